/*
 * Moves one borehole pump line between the database and a set of page texts. carrega fills Valores
 * from the line row and its SUBMERSA row and adds the lists to choose from; the edited values
 * later come back to grava beside the copy as loaded. There verifica refuses bad input, gravacao
 * turns texts into column values, and folhas::grava receives them with the reading kept in
 * Valores::lida. kDadosPecas ties each part to its catalogue name and column for reading and
 * writing, and numeros is the one list of number fields behind loading, checking and captions.
 */
#include "datasheets/Submersa.h"

#include "datasheets/Listas.h"

#include "db/Sql.h"
#include "scope/Comum.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vortiga::folhas::submersa {

namespace {

struct DadosPeca {
    Peca peca;
    const char* nome;   // NOME_PECA in MATERIAIS
    const char* coluna; // column of SUBMERSA
};

// Rows must follow the order of the Peca enumerators: dados() uses the enum value as index, so
// Peca::Rotor, value 1, has to be the second row. A new part needs an enumerator, a row here and a
// higher kPecas; a row left out would be zero-filled, with null names.
constexpr DadosPeca kDadosPecas[kPecas] = {
    {Peca::CorpoBomba, "CORPO BOMBA", "MATL_CORPO_BOMBA_SUBSA"},
    {Peca::Rotor, "ROTOR", "MATL_ROTOR_BOMBA_SUBSA"},
    {Peca::Difusor, "DIFUSOR", "MATL_DIFUSOR_SUBSA"},
    {Peca::EixoBomba, "EIXO BOMBA", "MATL_EIXO_BOMBA_SUBSA"},
    {Peca::BuchaMancal, "BUCHA MANCAL", "MATL_BUCHA_MANCAL_SUBSA"},
    {Peca::LuvaMancal, "LUVA MANCAL", "MATL_LUVA_MANCAL_SUBSA"},
    {Peca::CorpoMotor, "CORPO DO MOTOR", "MATL_CORPO_MOTOR_SUBSA"},
    {Peca::CamisaEstator, "CAMISA ESTATOR", "MATL_CAMISA_ESTATOR_SUBSA"},
    {Peca::EixoMotor, "EIXO MOTOR", "MATL_EIXO_MOTOR_SUBSA"},
    {Peca::BuchaMancalMotor, "BUCHA M MOTOR", "MATL_BUCHA_MANCAL_MOTOR_SUBSA"},
    {Peca::MancalAxial, "MANCAL AXIAL", "MATL_MANCAL_AXIAL_MOTOR_SUBSA"},
};

const DadosPeca& dados(Peca p)
{
    return kDadosPecas[static_cast<size_t>(p)];
}

// Shared by two checks in verifica, so that an empty reference and a "0" give the same message.
const Mensagem kSemReferencia("Linha de Referência obrigatória.");

} // namespace

QString nomePeca(Peca p)
{
    return QString::fromUtf8(dados(p).nome);
}

QString colunaPeca(Peca p)
{
    return QString::fromUtf8(dados(p).coluna);
}

// Both names go through chaveCodigo, so they are compared in the same normal form, whatever the
// spelling of the table.
std::optional<Peca> pecaDoNome(const QString& nome)
{
    const QString n = chaveCodigo(nome);
    for (const DadosPeca& d : kDadosPecas)
        if (n == chaveCodigo(QString::fromUtf8(d.nome)))
            return d.peca;
    return std::nullopt;
}

// A new text field of Valores is emptied only if it is added to this list. `lida` is left alone
// too, so the rows read by the load stay at hand for a later save.
void limpa(Valores& v)
{
    for (QString* t : {&v.qtd, &v.tag, &v.temperatura, &v.vazao, &v.altura, &v.npshRequerido, &v.npshDisponivel,
                       &v.rendimento, &v.potencia, &v.bocaRosqueada, &v.diamMinPoco, &v.diamMaxConjunto,
                       &v.diamRotorInterno, &v.diamRotorExterno, &v.rotacao, &v.frequencia, &v.referencia, &v.modelo,
                       &v.tamanho, &v.liquido})
        t->clear();
    for (QString& m : v.materiais)
        m.clear();
    v.comprimento = QStringLiteral("0");
}

// ---------------------------------------------------------------------------------------------
// Lists and look-ups

QStringList modelos(const QSqlDatabase& db)
{
    return modelosDaFamilia(db, Familia::Submersa);
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    return tamanhosDoModelo(db, modelo);
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    return combinacoesDoModelo(db, modelo);
}

QStringList liquidos(const QSqlDatabase& db)
{
    return liquidosDaFolha(db, OrdemLiquidos::PorCodigo);
}

// A blank name returns before any query. Descriptions may repeat, so the order by code makes the
// choice repeatable: the lowest code wins.
QString pesoEspecifico(const QSqlDatabase& db, const QString& liquido)
{
    if (liquido.trimmed().isEmpty())
        return {};
    const auto r = db::first(db, QStringLiteral("SELECT DENSIDADE FROM LIQUIDO WHERE DESC_LIQUIDO_PORT = ? ORDER BY COD_LIQUIDO"),
                             {liquido});
    return r ? mostra(*r, "DENSIDADE") : QString();
}

Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao)
{
    std::vector<QString> nomes;
    for (const DadosPeca& d : kDadosPecas)
        nomes.push_back(QString::fromUtf8(d.nome));
    // Names are asked for in table order and the answers are taken by position, so this relies on
    // one answer per name in the same order.
    const auto lidos = materiaisPorPeca(db, modelo, combinacao, nomes);
    Materiais m;
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = lidos[i];
    return m;
}

void aplica(Valores& v, const Materiais& m)
{
    // Only a missing optional is skipped; a row found with an empty text does overwrite the value.
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i])
            v.materiais[i] = *m[i];
}

QString sentidoRotacao(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    const auto r = construtivosDe(db, modelo.trimmed(), tamanho.trimmed());
    return r ? guardado(*r, "SENTIDO_ROTACAO") : QString();
}

// ---------------------------------------------------------------------------------------------
// Load

Carga carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    // The key, the reading and the lists of models and liquids are set before the state is tested,
    // so a line without a row still opens with its choices ready.
    const LinhaLida l = leLinha(db, autor, chave, Familia::Submersa);
    Carga c;
    Valores& v = c.valores;
    v.lida = l.lida;
    v.numero = chave.numero;
    v.versao = chave.versao;
    v.item = chave.linha;
    c.modelos = modelos(db);
    c.liquidos = liquidos(db);
    // On this exit both flags stay false, the sizes and combinations stay empty and `comprimento`
    // keeps its initial "0".
    if (l.estado != EstadoLinha::Existente)
        return c;

    c.linhaExiste = true;
    const QSqlRecord& r = l.linha;
    v.tag = guardado(r, "TAG");
    v.qtd = mostra(r, "QTD_BOMBAS");
    v.pesoEspecifico = mostra(r, "PESO_ESPECIFICO");
    v.liquido = guardado(r, "LIQUIDO_BOMBEAR");
    v.temperatura = mostra(r, "TEMPERATURA_OPERACAO");
    v.vazao = mostra(r, "VAZAO_NOMINAL");
    v.altura = mostra(r, "ALTURA_MANOMETRICA_TOTAL");
    v.npshRequerido = mostra(r, "NPSH_REQUERIDO");
    v.npshDisponivel = mostra(r, "NPSH_DISPONIVEL");
    v.rendimento = mostra(r, "RENDIMENTO_NOMINAL");
    v.potencia = mostra(r, "POTENCIA_ABSORVIDA_NOMINAL");
    v.referencia = mostra(r, "LINHA_REF_ALTERN");
    v.rotacao = mostra(r, "ROTACAO_NOMINAL");
    v.frequencia = guardado(r, "FREQUENCIA");
    // "A" and "a" load as an alternative; "B", an empty text or anything else loads as a basic
    // line.
    v.alternativa = guardado(r, "TIPO_LINHA_PROPOSTA").toUpper() == QLatin1String("A");
    v.modelo = guardado(r, "MODELO");
    v.tamanho = guardado(r, "TAMANHO");
    v.combinacao = guardado(r, "COMB_MATLS");
    // Sizes and combinations hang on the model, so these queries must follow the reading of
    // MODELO.
    c.tamanhos = tamanhos(db, v.modelo);
    c.combinacoes = combinacoes(db, v.modelo);
    // A stored choice the catalogue no longer lists is still shown, so that a save keeps it.
    if (!v.modelo.isEmpty())
        escopo::garanteNaLista(c.modelos, v.modelo);
    if (!v.tamanho.isEmpty())
        escopo::garanteNaLista(c.tamanhos, v.tamanho);
    if (!v.combinacao.isEmpty())
        escopo::garanteNaLista(c.combinacoes, v.combinacao);

    // The well data and materials come from the SUBMERSA row; without one they are empty.
    v.comprimento.clear();
    if (!l.familia) {
        // The numbers of the line row are already filled, so this early exit needs the same pass
        // as the full load.
        arredondaCarregados(numeros(v));
        return c;
    }
    c.folhaExiste = true;
    const QSqlRecord& f = *l.familia;
    v.bocaRosqueada = guardado(f, "DIAM_BOCA_ROSQUEADA_SUBSA");
    // Numbers kept in text columns: shown in the interface language's format (a text that is no
    // number, "6\"", as it stands).
    v.diamMinPoco = numeroEmTexto(guardado(f, "DIAM_MIN_POCO_SUBSA"));
    v.diamRotorInterno = mostra(f, "DIAM_ROTOR_PROJETO");
    v.diamRotorExterno = mostra(f, "DIAM_ROTOR_EXT_SUBSA");
    v.comprimento = mostra(f, "COMPR_TOT_GRUPO_SUBSA");
    v.diamMaxConjunto = numeroEmTexto(guardado(f, "DIAM_MAX_CONJ_SUBSA"));
    for (const DadosPeca& d : kDadosPecas)
        v.material(d.peca) = guardado(f, d.coluna);
    // numeros(v) holds pointers to the fields, not copies, so this has to come after the last
    // field is filled.
    arredondaCarregados(numeros(v));
    return c;
}

// ---------------------------------------------------------------------------------------------
// Save and delete

// The text fields a refusal names by their captions (rotuloDaColuna), besides the numbers.
static std::vector<CampoTexto> textos(const Valores& v)
{
    return {
        {&v.tag, "eTag", "Tag", 30},
        {&v.modelo, "cbModelo", "Modelo", 30},
        {&v.tamanho, "cbTamanho", "Tamanho", 30},
        {&v.liquido, "cbLiquido_Bombear", "Líquido a bombear", 60},
    };
}

// The entries point into `v`, so the list must not outlive it. The fields and their order do not
// depend on the values, which lets the lists of the current and the loaded values line up entry by
// entry. `referencia` is absent because it counts only for an alternative line and verifica
// handles it there.
std::vector<CampoNumero> numeros(const Valores& v)
{
    const numero::Campo decimal = numero::Campo::decimal();
    const numero::Campo inteiro = numero::Campo::inteiro();
    return {
        {&v.qtd, "eQtd_Bombas", "Qtde", inteiro},
        {&v.pesoEspecifico, "ePeso_Especifico", "Peso Específico", decimal},
        {&v.temperatura, "eTemperatura_Operacao", "Temperatura de Operação", numero::Campo::comSinal()},
        {&v.vazao, "eVazao_Nominal", "Vazão Nominal", decimal},
        {&v.altura, "eAltura_Manometrica_Total", "Altura Manométrica(*)", decimal},
        {&v.npshRequerido, "eNPSH_Requerido", "NPSH Requerido", decimal, nullptr, false, 2},
        {&v.npshDisponivel, "eNPSH_Disponivel", "NPSH Disponível", decimal},
        {&v.rendimento, "eRendimento_Nominal", "Rendimento", numero::Campo::decimal().entre(0, 100), nullptr, false, 2},
        {&v.potencia, "ePotencia_Absorvida_Nominal", "Consumo no Eixo", decimal, nullptr, false, 2},
        {&v.diamMinPoco, "eDiam_Min_Poco", "Diâm. Mínimo Requerido no Poço", decimal},
        {&v.diamMaxConjunto, "eDia_Max_Conjunto", "Diâm. Máximo Externo do Grupo (**)", decimal},
        {&v.comprimento, "eCompr_Tot_Grupo", "Comprimento Total do Grupo", decimal},
        {&v.diamRotorInterno, "eDiam_Rotor_Projeto", "Diam. Rotor Interno", decimal},
        {&v.diamRotorExterno, "eDiam_Rotor_Projeto_ext", "Diam. Rotor Externo", decimal},
        {&v.rotacao, "eRotacao_Nominal", "Velocidade Nominal", decimal},
        {&v.frequencia, "eFrequencia", "Frequência", numero::Campo::inteiro().entre(0, 99)},
    };
}

void verifica(const Valores& v, const Valores* carregados)
{
    Verificacao c;
    // Item 0 means no line chosen and is passed as an absent value; item 3 is passed as 3.
    c.preambulo({v.numero, v.versao, v.item > 0 ? std::optional<int>(v.item) : std::nullopt, v.modelo, v.tamanho, v.qtd})
        .obrigatorio(v.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão Nominal obrigatória."))
        .obrigatorio(v.altura, QStringLiteral("eAltura_Manometrica_Total"), Mensagem("Altura Manométrica Total obrigatória."))
        .obrigatorio(v.npshDisponivel, QStringLiteral("eNPSH_Disponivel"), Mensagem("NPSH Disponível obrigatório."));
    if (v.alternativa) {
        // The reference is a line number: empty, or no line ("0" as the field starts), is none.
        const QVariant referencia = inteiroOuZero(v.referencia);
        // The three checks split the cases. An empty text fails the first; "abc" is left to the
        // integer check, since its null value lets the third one pass; "0" is an integer but not
        // above zero, so the third refuses it; "4" passes them all.
        c.exige(!v.referencia.trimmed().isEmpty(), Motivo::SemReferencia, QStringLiteral("eLinha_Ref_Altern"), kSemReferencia)
            .inteiro(v.referencia, QStringLiteral("eLinha_Ref_Altern"), QStringLiteral("Linha de Referência"))
            .exige(referencia.isNull() || referencia.toInt() > 0, Motivo::SemReferencia, QStringLiteral("eLinha_Ref_Altern"),
                   kSemReferencia);
    }
    // Without loaded values the second list is empty, so no number is excused for being unchanged.
    c.numeros(numeros(v), carregados ? numeros(*carregados) : std::vector<CampoNumero>{});
    c.exige();
}

Gravacao gravacao(const QSqlDatabase& db, const Valores& v, const Valores* carregados)
{
    // The checks come first because the conversions below expect texts that passed them. Nothing
    // is written here; the database is only read, for the sense of rotation.
    verifica(v, carregados);
    Gravacao g;
    g.chave = ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), v.item, QStringLiteral("S")};
    g.familia = Familia::Submersa;
    // A blank combination is stored as "XX", and the next load shows that "XX" as the line's
    // combination.
    const QString comb = v.combinacao.trimmed().isEmpty() ? QStringLiteral("XX") : v.combinacao.trimmed();
    const QVariant qtd = inteiroOuZero(v.qtd);
    const QString frequencia = inteiroOuZero(v.frequencia).toString();
    // A basic line stands for itself; an alternative for the line it names.
    const int referencia = v.alternativa ? inteiroOuZero(v.referencia).toInt() : v.item;
    g.linha = {
        {QStringLiteral("TAG"), texto(v.tag)},
        {QStringLiteral("COMB_MATLS"), comb},
        {QStringLiteral("QTD_BOMBAS"), qtd},
        {QStringLiteral("PESO_ESPECIFICO"), numero(v.pesoEspecifico)},
        {QStringLiteral("MODELO"), texto(v.modelo.trimmed())},
        {QStringLiteral("TAMANHO"), texto(v.tamanho.trimmed())},
        {QStringLiteral("LIQUIDO_BOMBEAR"), texto(v.liquido)},
        {QStringLiteral("TEMPERATURA_OPERACAO"), numero(v.temperatura)},
        {QStringLiteral("DATA_LINHA"), hoje()},
        {QStringLiteral("VAZAO_NOMINAL"), numero(v.vazao)},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), numero(v.altura)},
        {QStringLiteral("NPSH_REQUERIDO"), numero(v.npshRequerido)},
        {QStringLiteral("NPSH_DISPONIVEL"), numero(v.npshDisponivel)},
        {QStringLiteral("RENDIMENTO_NOMINAL"), numero(v.rendimento)},
        {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), numero(v.potencia)},
        {QStringLiteral("ROTACAO_NOMINAL"), numero(v.rotacao)},
        {QStringLiteral("FREQUENCIA"), frequencia},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), v.alternativa ? QStringLiteral("A") : QStringLiteral("B")},
        {QStringLiteral("LINHA_REF_ALTERN"), referencia},
    };
    // The sense of rotation of the chosen model and size, read now; a catalogue row without one
    // leaves the line's stored sense as it is.
    const QString sentido = sentidoRotacao(db, v.modelo, v.tamanho);
    if (!sentido.isEmpty())
        g.linha.emplace_back(QStringLiteral("SENTIDO_ROTACAO"), sentido);

    g.familiaRow = {
        // Numbers kept in text columns as every reader of them takes them ("1200", "152,5"); a
        // stored text that is no number, shown and left as it was, stays as it is.
        {QStringLiteral("DIAM_MIN_POCO_SUBSA"), texto(textoDoNumero(v.diamMinPoco))},
        {QStringLiteral("DIAM_BOCA_ROSQUEADA_SUBSA"), texto(v.bocaRosqueada)},
        {QStringLiteral("COMPR_TOT_GRUPO_SUBSA"), numeroOuNulo(v.comprimento)},
        {QStringLiteral("DIAM_MAX_CONJ_SUBSA"), texto(textoDoNumero(v.diamMaxConjunto))},
        {QStringLiteral("DIAM_ROTOR_PROJETO"), numeroOuNulo(v.diamRotorInterno)},
        {QStringLiteral("DIAM_ROTOR_EXT_SUBSA"), numeroOuNulo(v.diamRotorExterno)},
    };
    // The eleven material columns are listed even when their text is empty, so clearing a material
    // counts as a value for its column.
    for (const DadosPeca& d : kDadosPecas)
        g.familiaRow.emplace_back(QString::fromUtf8(d.coluna), texto(v.material(d.peca)));
    return g;
}

LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados)
{
    // The loaded values are put through the same gravacao, which gives two sets of columns built
    // by the same rules to compare. The lambdas capture by reference, so `g` must not be kept
    // beyond this call.
    Gravacao g = gravacao(db, v, &carregados);
    g.comCarregada([&] { return gravacao(db, carregados, &carregados); });
    // The caption of a column is worked out from two views of the same values, the captioned
    // fields and the columns they produce, so no separate table of columns and captions has to be
    // maintained.
    g.rotulo = [&](const QString& coluna) {
        return rotuloDaColuna<Valores>(
            coluna, v, [](const Valores& x) { return rotulados(numeros(x), textos(x)); },
            [&](const Valores& x) { return gravacao(db, x, &carregados); });
    };
    return folhas::grava(db, autor, g, carregados.lida);
}

void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida)
{
    // `chave` and `lida` must belong to the same line, as the reading describes the rows about to
    // go.
    excluiLinha(db, autor, chave, Familia::Submersa, lida);
}

} // namespace vortiga::folhas::submersa
