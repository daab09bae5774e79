// Every printed document of every demo proposal, laid out in Spanish and in English, finds a
// translation for each text it translates and prints no Portuguese text that the dictionary
// translates. On SQLite and (when configured) PostgreSQL.
//
// What counts as "should have been translated and was not":
//  1. A text a document passes to the dictionary (a caption, a stored name such as a test, a
//     drawing or a scope description, a catalogue value, a liquid, a unit) that has no row, or
//     whose row has an empty column for the language. Language-neutral texts are let through:
//     those without a letter (numbers, dates), one-word codes holding a digit ("IP55",
//     "4X10MM2"), the series and sizes of the catalogue and of the lines, and the proper names
//     of kNeutros; so are the values of the fields the user types freely (kDigitados), which
//     print as typed when the dictionary does not hold them. A text the dictionary holds with
//     the same words in every language (a unit, a name) has its row, so it passes.
//  2. A caption or a value printed as a Portuguese key whose translation in the document's
//     language differs: a text that escaped the translation, on a banded page (its captions and
//     the values it prints from the database, header names included) or on the canvas of the fax
//     and curve pages.
//  3. A word printed (a run of letters, any case) that neither a translation the document looked
//     up in its language nor the database gave: a fixed Portuguese text written by the code, which
//     has no dictionary row and so escapes 1 and 2. A word passes when it is
//       - a word of a translation in the document's language the documents looked up;
//       - a word of a text stored in the registers a document prints from as typed (proposals,
//         their lines, clients, contacts, coordinators, divisions, installations, series):
//         names, addresses, applications, proposal numbers ("501SE00001" gives "SE");
//       - a word without a vowel: a unit or an abbreviation ("mm", "cSt", "BSP");
//       - in English, a word of the English letter bodies of the covers, written in English.
//     A Portuguese word that also happens to be stored in those registers passes this check;
//     a fixed text the dictionary holds as a whole is caught by 2.
#include "datasheets/Horizontal.h"
#include "datasheets/Polpa.h"
#include "datasheets/Submersivel.h"
#include "datasheets/Vertical.h"
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/CurvaProposta.h"
#include "documents/Fap.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "documents/TiposEscopo.h"
#include "documents/Valor.h"
#include "scope/Horizontal.h"
#include "scope/ListaDesenhos.h"
#include "scope/ListasOferecidas.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersa.h"
#include "translation/Dicionario.h"
#include "support/LinhasManuais.h"
#include "support/Palavras.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;
using teste::kNeutros;
using teste::neutro;
using teste::palavras;
using teste::palavrasDasTabelas;
using teste::semVogal;

namespace {

const QDate kHoje(2031, 5, 7);

// The fields the user types freely that documents print through the dictionary: their values
// print translated when the dictionary holds them and as typed otherwise, so they need no row.
// Every other value a document prints comes from the catalogue or from a list of a form and has
// its row (NomesGravadosEValoresDoCatalogoTemTraducao walks those).
struct Digitado {
    const char* campo;
    const char* sql; // the values of the field in the demo database
};
const Digitado kDigitados[] = {
    {"description of an \"other item\" of the scope",
     "SELECT DESCRICAO FROM ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA LIKE 'OUTROS%'"},
    {"observation of a manual line", "SELECT OBS1 FROM LINHA_PROPOSTA"},
};

// The proposal versions of the demo database that have lines, in key order.
std::vector<ChaveProposta> versoesComLinhas(const QSqlDatabase& db)
{
    std::vector<ChaveProposta> r;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA FROM LINHA_PROPOSTA "
                                              "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA"));
    while (q.next())
        r.push_back({q.value(0).toString(), q.value(1).toString()});
    return r;
}

// The values of a column of a catalogue table (blanks dropped).
QSet<QString> valores(const QSqlDatabase& db, const QString& sql)
{
    QSet<QString> r;
    QSqlQuery q = db::exec(db, sql);
    while (q.next()) {
        const QString v = q.value(0).toString().trimmed();
        if (!v.isEmpty())
            r.insert(v);
    }
    return r;
}

// What one check found: the text and where ("document, language").
using Achados = std::map<QString, QSet<QString>>;

QString listagem(const Achados& a)
{
    QStringList l;
    for (const auto& [texto, onde] : a) {
        QStringList w = onde.values();
        w.sort();
        l << QStringLiteral("\"%1\" in %2").arg(texto, w.join(QStringLiteral(", ")));
    }
    return l.join(QLatin1Char('\n'));
}

class DocumentosTraducao : public teste::TesteComBanco {};

// Every part of the complete proposal ticked.
PartesProposta todasAsPartes()
{
    PartesProposta p;
    p.capaCom = p.complCom = p.escopoForn = p.precos = p.anexosCom = p.garantia = p.comentarios = true;
    p.capaTec = p.complTec = p.dsheet = p.pintura = p.anexosTec = p.desenhos = p.pcq = true;
    return p;
}

} // namespace

TEST_P(DocumentosTraducao, DocumentosDasPropostasDeDemonstracaoTraduzemTudo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const auto dic = Dicionario::daConexao(d);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());

    // Names that read the same in every language.
    QSet<QString> neutros = valores(d, QStringLiteral("SELECT DISTINCT MODELO FROM CURVA_BOMBA"));
    neutros += valores(d, QStringLiteral("SELECT DISTINCT TAMANHO FROM CURVA_BOMBA"));
    neutros += valores(d, QStringLiteral("SELECT DISTINCT MODELO FROM LINHA_PROPOSTA"));
    neutros += valores(d, QStringLiteral("SELECT DISTINCT TAMANHO FROM LINHA_PROPOSTA"));
    for (const char* n : kNeutros)
        neutros.insert(QString::fromUtf8(n));
    // A typed value is looked up as typed and in capitals.
    QSet<QString> digitados;
    for (const Digitado& c : kDigitados)
        for (const QString& v : valores(d, QString::fromUtf8(c.sql)))
            digitados << v << v.toUpper();

    // The demo proposals have no line entered by hand: one of every editor is saved, every scope
    // box ticked, so that their one-page sheets print every scope line.
    teste::gravaLinhasManuais(d);
    const std::vector<ChaveProposta> versoes = versoesComLinhas(d);
    ASSERT_GE(versoes.size(), 3u);
    const QSet<QString> gravadas = palavrasDasTabelas(d, {"PROPOSTA", "LINHA_PROPOSTA", "CLIENTES", "CONTATO",
                                                          "COORDENADOR", "DIV_VENDAS", "INSTALACAO", "MODELO_BOMBAS"});

    Achados semTraducao, impressosSemTraduzir, fixos;
    std::size_t consultas = 0;
    for (const ChaveProposta& k : versoes)
        for (const quint8 idioma : {quint8(Espanhol), quint8(Ingles)}) {
            const QString lingua = idioma == Espanhol ? QStringLiteral("ES") : QStringLiteral("EN");
            const QString id = k.numero + QLatin1Char('/') + k.versao + QLatin1Char(' ') + lingua;
            const auto traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };

            ConsultasDicionario notas;
            std::vector<std::pair<QString, QStringList>> impressos; // document, its captions

            ContextoImpressao ctx = contextoDaProposta(d, k, idioma, 1);
            ctx.partes = todasAsPartes();
            ctx.pastaRtf = pasta.path();
            EntradaParte e;
            e.ctx = ctx;
            e.pasta = pasta.path();
            e.hoje = kHoje;
            e.traduz = traduz;
            // Captions, values and memos such as a letter's body (a text broken over lines is
            // checked line by line too).
            auto guarda = [&impressos](const QString& nome, const relatorio::Documento& doc) {
                QStringList t;
                for (const relatorio::Pagina& p : doc.paginas)
                    for (const relatorio::ItemPosto& i : p.itens)
                        if (i.tipo == relatorio::TipoItem::Rotulo || i.tipo == relatorio::TipoItem::Texto ||
                            i.tipo == relatorio::TipoItem::Memo)
                            t << i.texto << i.texto.split(QLatin1Char('\n'));
                impressos.emplace_back(nome, t);
            };
            auto guardaTela = [&impressos](const QString& nome, const PaginasGravadas& paginas) {
                QStringList t;
                for (int i = 0; i < paginas.paginas(); ++i)
                    for (const QString& x : paginas.pagina(i).textos())
                        t << x;
                impressos.emplace_back(nome, t);
            };
            guarda(QStringLiteral("commercial part"),
                   parteComercial(d, e, documentosComerciais(ctx.partes)));
            // The price sheet again with the motor apart: the motor's description prints too.
            EntradaParte motorApart = e;
            motorApart.ctx.precoMotorSeparado = true;
            guarda(QStringLiteral("price sheet, motor apart"), parteComercial(d, motorApart, {DocComercial::Precos}));
            guarda(QStringLiteral("technical part"),
                   parteTecnica(d, e, documentosTecnicosDaVersao(d, k, ctx.partes)));
            guarda(QStringLiteral("data sheets"), folhasDeDados(d, ctx));
            guarda(QStringLiteral("fax cover"), capaFax(d, k, idioma, kHoje));
            if (const std::optional<DadosFap> fap = leDadosFap(d, k))
                guarda(QStringLiteral("follow-up sheet"), montaFap(*fap, kHoje, traduz));

            PedidoFax pedido;
            pedido.chave = k;
            pedido.divisor = 1;
            pedido.idioma = idioma;
            pedido.idiomaFormulario = idioma;
            pedido.hoje = kHoje;
            PaginasGravadas fax(1);
            desenhaPropostaFax(fax, d, pedido);
            guardaTela(QStringLiteral("fax proposal"), fax);
            // The curve page of each line that has one (drawn on the canvas too).
            for (const int linha : itensDaProposta(d, k)) {
                const PaginaCurva pc = lePaginaCurva(d, k, linha, idioma);
                if (pc.falha != FalhaCurva::Nenhuma)
                    continue;
                PaginasGravadas curva(1);
                desenhaPaginaCurva(curva.tela(), d, k, linha, pc, idioma, 1, traduz);
                guardaTela(QStringLiteral("curve page"), curva);
            }

            // 1. Texts passed to the dictionary without a translation.
            QSet<QString> traducoes;
            // A stored value without a row of its own is looked up in capitals too
            // (valorImpresso): that second look-up finding nothing leaves the value as it is.
            QSet<QString> emMaiusculas;
            for (const ConsultasDicionario::Consulta& c : notas.consultas())
                if (c.texto.toUpper() != c.texto)
                    emMaiusculas.insert(c.texto.toUpper());
            for (const ConsultasDicionario::Consulta& c : notas.consultas()) {
                ++consultas;
                traducoes.insert(c.traducao);
                if (c.resultado == ConsultasDicionario::Resultado::Traduzido)
                    continue;
                const QString t = c.texto.trimmed();
                if (neutro(t) || neutros.contains(t) || digitados.contains(t) ||
                    (c.resultado == ConsultasDicionario::Resultado::SemLinha && emMaiusculas.contains(c.texto)))
                    continue;
                semTraducao[c.texto].insert(id);
            }
            // 2. Portuguese keys printed as they stand (a text that is itself the translation of
            // one the document looked up is not one, nor a name that reads alike in every language).
            for (const auto& [documento, textos] : impressos)
                for (const QString& t : textos) {
                    if (t.isEmpty() || traducoes.contains(t) || neutros.contains(t.trimmed()))
                        continue;
                    if (dic->traduz(t, idioma) != t)
                        impressosSemTraduzir[t].insert(documento + QStringLiteral(", ") + id);
                }
            // 3. Words printed that come neither from a translation nor from the database (see above).
            QSet<QString> traduzidas;
            for (const QString& t : traducoes)
                for (const QString& w : palavras(t))
                    traduzidas.insert(w);
            // The covers' English letter is written in English by the documents themselves.
            if (idioma == Ingles)
                for (const QString& l : corpoCapaIngles() + corpoCartaIngles())
                    for (const QString& w : palavras(l))
                        traduzidas.insert(w);
            for (const auto& [documento, textos] : impressos)
                for (const QString& t : textos)
                    for (const QString& w : palavras(t)) {
                        if (traduzidas.contains(w) || gravadas.contains(w) || semVogal(w))
                            continue;
                        fixos[w + QStringLiteral(" <") + t + QStringLiteral(">")].insert(documento + QStringLiteral(", ") +
                                                                                         lingua);
                    }
        }
    // The documents did look texts up (the check is not empty).
    EXPECT_GT(consultas, 1000u);
    EXPECT_TRUE(semTraducao.empty()) << "Texts without a translation:\n" << listagem(semTraducao).toStdString();
    EXPECT_TRUE(fixos.empty()) << "Fixed texts:\n" << listagem(fixos).toStdString();
    EXPECT_TRUE(impressosSemTraduzir.empty())
        << "Portuguese texts printed untranslated:\n" << listagem(impressosSemTraduzir).toStdString();
}

// Every kind of scope row the demo proposals store has its name in the table of kinds, so that a
// row saved without a description prints a name, not its key word.
TEST_P(DocumentosTraducao, CadaTipoDeEscopoDaDemonstracaoTemNome)
{
    if (!bancoDisponivel())
        return;
    QStringList semNome;
    for (const QString& tipo :
         valores(banco.db(), QStringLiteral("SELECT DISTINCT ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA")))
        if (nomeDoTipo(tipo) == tipo)
            semNome << tipo;
    EXPECT_TRUE(semNome.isEmpty()) << semNome.join(QLatin1Char(' ')).toStdString();
}

// Every name the tests programme and the drawings list can store, every method word of a test's
// detail and the inspection words, whether or not a demo proposal holds them, has a Spanish and an
// English row; and so has every value a document prints from the catalogue or from the lists of
// the forms: the options of the data sheets and the scope forms, and the values of the catalogue
// columns the documents print (the demo catalogue walked column by column), the staff titles and
// the divisions. What reads alike in every language (codes, makers) passes as in the check above.
TEST_P(DocumentosTraducao, NomesGravadosEValoresDoCatalogoTemTraducao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const auto dic = Dicionario::daConexao(d);

    QStringList nomes{QStringLiteral("COM INSPETOR"), QStringLiteral("SEM INSPETOR"), escopo::kDetalhePadrao,
                      QStringLiteral("AGUA STD"), QStringLiteral("AGUA ESP"), QStringLiteral("QUEROZENE")};
    for (const escopo::DescricaoTeste& t : escopo::testes()) {
        nomes << t.nome;
        // Only tests whose detail is made of their method words store those words.
        if (t.detalhe == escopo::TipoDetalhe::Palavras)
            for (const escopo::MetodoTeste& m : t.metodos)
                nomes << m.palavra;
    }
    for (const escopo::DescricaoDesenho& k : escopo::desenhos())
        nomes << k.nome;
    // The options the data-sheet forms store, codes and the variants other forms store for them.
    namespace fh = folhas::horizontal;
    namespace fs = folhas::submersivel;
    namespace fp = folhas::polpa;
    namespace fv = folhas::vertical;
    std::vector<const folhas::ListaCodigos*> listas{
        &fh::carcacaTipo(), &fh::carcacaMontagem(), &fh::rotorTipo(), &fh::rotorEntrada(), &fh::rotorMontagem(),
        &fh::rotorFluxo(), &fh::mancaisTipo(), &fh::mancaisLubrificacao(), &fs::listaBipartida(), &fs::listaMontagem(),
        &fs::listaRotorTipo(), &fs::listaRotorEntrada(), &fs::listaRotorFluxo(), &fs::listaVedacaoSuperior(),
        &fs::listaVedacaoInferior(), &fp::listaServico(), &fp::listaUnidadeViscosidade(), &fp::listaPosicaoSuccao(),
        &fp::listaPosicaoDescarga(), &fp::listaVedacao(), &fp::listaSelo(), &fp::listaLubrificacao(),
        &fp::listaPosicaoEixo(), &fv::listaConexao(), &fv::listaConexaoConstrucao()};
    for (int o = 0; o < fv::kOpcoes; ++o) {
        listas.push_back(&fv::lista(fv::Opcao(o)));
        listas.push_back(&fv::listaConstrucao(fv::Opcao(o)));
    }
    for (const folhas::ListaCodigos* l : listas)
        for (int i = 0; i < l->tamanho(); ++i) {
            nomes << l->codigo(i);
            nomes += l->opcao(i).variantes;
        }
    // The names documents give the scope kinds, and the key words the scope saves for its rows (the
    // build-up sheet names a row of no description by its key word).
    for (const auto& [tipo, nome] : tiposDeEscopo())
        nomes << nome << tipo;
    // What the scope forms store from their own lists.
    nomes += escopo::submersa::metodosPartida();
    nomes += escopo::materiaisProtetor();
    nomes += escopo::materiaisGaxeta();

    // The catalogue and register columns the documents print.
    struct Coluna {
        const char *tabela, *coluna;
    };
    const Coluna colunas[] = {
        {"CONSTRUTIVOS", "CARCACA_TIPO"},
        {"CONSTRUTIVOS", "CARCACA_MONTAGEM"},
        {"CONSTRUTIVOS", "ROTOR_TIPO_CON"},
        {"CONSTRUTIVOS", "ROTOR_ENTRADA"},
        {"CONSTRUTIVOS", "ROTOR_FLUXO_CON"},
        {"CONSTRUTIVOS", "ROTOR_MONTAGEM"},
        {"CONSTRUTIVOS", "MANCAIS_TIPO"},
        {"CONSTRUTIVOS", "MANCAIS_LUBRIFICACAO"},
        {"CONSTRUTIVOS", "FLANGE_SUCCAO_NORMA_CON"},
        {"CONSTRUTIVOS", "FLANGE_SUCCAO_CLASSE_CON"},
        {"CONSTRUTIVOS", "FLANGE_SUCCAO_POSICAO_CON"},
        {"CONSTRUTIVOS", "FLANGE_DESCARGA_NORMA_CON"},
        {"CONSTRUTIVOS", "FLANGE_DESCARGA_CLASSE_CON"},
        {"CONSTRUTIVOS", "FLANGE_DESCARGA_POSICAO_CON"},
        {"LIQUIDO", "DESC_LIQUIDO_PORT"},
        {"MATERIAIS", "NOME_MATERIAL"},
        {"MOTOR_SUBMERSIVEL", "ENROLAMENTO"},
        {"MOTOR_SUBMERSIVEL", "LIGACAO"},
        {"MOTOR_SUBMERSIVEL", "TIPO_PARTIDA"},
        {"MOTOR_SUBMERSIVEL", "TIPO_CABO_CONTROLE"},
        {"MOTOR_SUBMERSIVEL", "CLASSE_ISOLACAO"},
        {"MOTOR_SUBMERSIVEL", "CLASSE_PROTECAO"},
        {"MOTOR_SUBMERSA", "METODO_PARTIDA"},
        {"MOTOR_COMBUSTAO", "COMBUSTIVEL"},
        {"MOTOR", "MOTOR_FABRICANTE"},
        {"LUVA", "LUVA_FABRICANTE"},
        {"SELO", "FABRICANTE_SELO"},
        {"ZN", "DESCRICAO_PECA"},
        {"SOBRESSALENTES_APLICACAO", "MATERIAL"},
        {"COORDENADOR", "CARGO"},
        {"DIV_VENDAS", "CARGO"},
        {"DIV_VENDAS", "DIV_VENDAS"},
        // What the forms show of the catalogue in their boxes and lists: a packing's execution, a
        // seal's data sheet.
        {"GAXETA_COD_EXEC", "EXEC_GAXETA_APLIC"},
        {"LIQUIDO", "FICHA_TEC_SELO"},
        {"SELO", "FICHA_TEC_SELO"},
    };
    for (const Coluna& c : colunas) {
        const QSet<QString> v = valores(d, QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(QLatin1String(c.coluna),
                                                                                            QLatin1String(c.tabela)));
        ASSERT_FALSE(v.isEmpty()) << c.tabela << "." << c.coluna;
        nomes += v.values();
    }
    // The description of a series, each of its lines (the duty point's equipment box shows it).
    for (const QString& texto : valores(d, QStringLiteral("SELECT BLOB_MEMO FROM MODELO_BOMBAS_MEMO")))
        for (const QString& linha : texto.split(QLatin1Char('\n')))
            if (!linha.trimmed().isEmpty())
                nomes << linha;

    QSet<QString> neutros;
    for (const char* n : kNeutros)
        neutros.insert(QString::fromUtf8(n));
    QStringList faltam;
    for (const QString& bruto : nomes) {
        const QString n = bruto.trimmed();
        if (neutro(n) || neutros.contains(n))
            continue;
        for (const quint8 idioma : {quint8(Espanhol), quint8(Ingles)}) {
            ConsultasDicionario notas;
            dic->traduz(n, idioma);
            if (notas.consultas().at(0).resultado != ConsultasDicionario::Resultado::Traduzido)
                faltam << QStringLiteral("%1 (%2)").arg(n, idioma == Espanhol ? QStringLiteral("ES") : QStringLiteral("EN"));
        }
    }
    faltam.removeDuplicates();
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(QLatin1Char('\n')).toStdString();
}

// Every entry of every list of fixed texts that a form offers, a scope form of any family or a
// manual line editor (the descriptions of other items each family reads from its catalogue of key
// words, the materials, the starting methods, the shafts, the voltages, a guard's material, a
// valve's actuator, its box's components and its body type) has a Spanish and an English row: what
// the user picks there is stored and prints in the document's language. What reads alike in every
// language passes as above.
TEST_P(DocumentosTraducao, CadaListaDosFormulariosTemTraducao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const auto dic = Dicionario::daConexao(d);
    QSet<QString> neutros;
    for (const char* n : kNeutros)
        neutros.insert(QString::fromUtf8(n));
    const std::vector<escopo::ListaOferecida> listas = escopo::listasOferecidas(d);
    QSet<QString> familias;
    QStringList faltam;
    for (const escopo::ListaOferecida& l : listas) {
        ASSERT_FALSE(l.textos.isEmpty()) << l.formulario.toStdString() << "." << l.lista.toStdString();
        familias.insert(l.formulario.left(l.formulario.size() - 1));
        for (const QString& bruto : l.textos) {
            const QString t = bruto.trimmed();
            if (neutro(t) || neutros.contains(t))
                continue;
            for (const quint8 idioma : {quint8(Espanhol), quint8(Ingles)}) {
                ConsultasDicionario notas;
                dic->traduz(t, idioma);
                if (notas.consultas().at(0).resultado != ConsultasDicionario::Resultado::Traduzido)
                    faltam << QStringLiteral("%1 (%2) in %3.%4")
                                  .arg(t, idioma == Espanhol ? QStringLiteral("ES") : QStringLiteral("EN"),
                                       l.formulario, l.lista);
            }
        }
    }
    // The scope forms of every family with a list: horizontal, vertical, submersible, borehole, slurry;
    // and the manual line editors with lists of their own: horizontal, drainage, engine-driven,
    // valve (the submersible and borehole editors' lists come from the catalogue).
    for (const char* f : {"TfAcesHoriz", "TfAcesVert", "TfAcesSubm", "TfAcesSubmersa", "TfAcesPolpa", "TfPropSimples"})
        EXPECT_TRUE(familias.contains(QString::fromLatin1(f))) << f;
    QSet<QString> editores;
    for (const escopo::ListaOferecida& l : listas)
        if (l.formulario.startsWith(QLatin1String("TfPropSimples")))
            editores.insert(l.formulario);
    for (const char* f : {"TfPropSimplesH", "TfPropSimplesD", "TfPropSimplesE", "TfPropSimplesF"})
        EXPECT_TRUE(editores.contains(QString::fromLatin1(f))) << f;
    faltam.removeDuplicates();
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(QLatin1Char('\n')).toStdString();

    // The free items of the submersible and borehole pumps print in the document's language.
    const struct {
        const char* pt;
        quint8 idioma;
        const char* traduzido;
    } casos[] = {
        {"QUADRO", Espanhol, "TABLERO ELÉCTRICO"}, {"QUADRO", Ingles, "CONTROL PANEL"},
        {"FILTRO Y", Espanhol, "FILTRO EN Y"},     {"FILTRO Y", Ingles, "Y-STRAINER"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valorImpresso(QString::fromUtf8(c.pt), Formato::doIdioma(c.idioma),
                                [&](const QString& t) { return dic->traduz(t, c.idioma); }),
                  QString::fromUtf8(c.traduzido));
}

// The notes of the dictionary's lookups: the text, the language and what was found, only while
// the notes live, on their own thread, the innermost of nested notes taking them.
TEST(ConsultasDicionario, AnotaCadaConsultaEmEspanholEIngles)
{
    BancoTeste b;
    const auto dic = Dicionario::daConexao(b.db());
    using R = ConsultasDicionario::Resultado;
    dic->traduz(QStringLiteral("SIM"), Ingles); // nobody listening: nothing to note
    ConsultasDicionario externas;
    {
        ConsultasDicionario internas;
        dic->traduz(QStringLiteral("SIM"), Ingles);
        EXPECT_EQ(internas.consultas().size(), 1u);
    }
    struct Caso {
        const char* texto;
        const char* contexto; // "": the plain text
        quint8 idioma;
        bool anotado;
        R resultado;
        const char* traducao;
    };
    const Caso casos[] = {
        {"SIM", "", Ingles, true, R::Traduzido, "YES"},
        {"SIM", "", Espanhol, true, R::Traduzido, "SÍ"},
        {"SIM", "", Portugues, false, R::Traduzido, "SIM"},
        {"Texto que o dicionário não tem", "", Ingles, true, R::SemLinha, "Texto que o dicionário não tem"},
        // A caption in a named sense: its own row, else the plain text's translation, noted as missing.
        {"Projeto:", "", Ingles, true, R::Traduzido, "Project:"},
        {"Projeto:", "diâmetro do rotor", Ingles, true, R::Traduzido, "Design:"},
        {"Projeto:", "diâmetro do rotor", Espanhol, true, R::Traduzido, "Proyecto:"},
        {"Projeto:", "diâmetro do rotor", Portugues, false, R::Traduzido, "Projeto:"},
        {"SIM", "sentido sem linha", Ingles, true, R::SemContexto, "YES"},
    };
    for (const Caso& c : casos) {
        const std::size_t antes = externas.consultas().size();
        const QString texto = QString::fromUtf8(c.texto), contexto = QString::fromUtf8(c.contexto);
        EXPECT_EQ(dic->traduz(texto, contexto, c.idioma), QString::fromUtf8(c.traducao)) << c.texto << c.contexto;
        ASSERT_EQ(externas.consultas().size(), antes + (c.anotado ? 1 : 0)) << c.texto;
        if (!c.anotado)
            continue;
        const ConsultasDicionario::Consulta& n = externas.consultas().back();
        EXPECT_EQ(n.texto, contexto.isEmpty() ? texto : chaveContexto(contexto, texto));
        EXPECT_EQ(n.traducao, QString::fromUtf8(c.traducao));
        EXPECT_EQ(n.idioma, c.idioma);
        EXPECT_EQ(n.resultado, c.resultado) << c.texto;
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, DocumentosTraducao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
