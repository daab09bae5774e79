/*
 * Turns the tests and inspections of a proposal line between ticked boxes and the rows stored in
 * SIMPLES_PCQ, and saves them with the price they give the line. One table, testes(), drives both
 * directions: programaDasLinhas reads rows into boxes and linhasDoPrograma builds rows from boxes,
 * so its names, words and order have to agree with what is stored. A save checks the methods,
 * opens a transaction, locks and reads the line, makes the details, queues the writes, sends them
 * together with a fresh read of the line, settles the line's price and commits. A stored row that
 * no box can show is carried along instead of being lost. The helpers in detalhe queue their
 * statements into a list the caller owns, and nothing is sent until escreve runs it.
 */
#include "scope/ProgramaTestes.h"

#include "pricing/PrecoLinha.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "text/Texto.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::escopo {

namespace {

const QString kTestesEnsaios = QStringLiteral("TESTES E ENSAIOS");

// Goes through fromUtf8 because the labels carry accents ("Água"), while the stored words are
// plain ("AGUA").
MetodoTeste m(const char* rotulo, const char* palavra, const char* caixa)
{
    return {QString::fromUtf8(rotulo), QString::fromUtf8(palavra), QString::fromUtf8(caixa)};
}

// A test given without the last two arguments has the standard detail and no method boxes, as
// "Balanceamento" does.
DescricaoTeste t(const char* rotulo, const char* nome, const char* sem, const char* com,
                 TipoDetalhe detalhe = TipoDetalhe::Padrao, std::vector<MetodoTeste> metodos = {})
{
    return {QString::fromUtf8(rotulo), QString::fromUtf8(nome), QString::fromUtf8(sem), QString::fromUtf8(com), detalhe,
            std::move(metodos)};
}

// The numbers are positions in the test's own list of methods in testes(): for "Ensaios
// Elétricos", {0, 1} asks whether Rotina or Tipo is ticked. Reordering that list changes what the
// callers ask.
bool algum(const ItemPrograma& i, std::initializer_list<int> caixas)
{
    for (int c : caixas)
        if (i.metodos[static_cast<size_t>(c)])
            return true;
    return false;
}

// Ticked as "Sem" counts as much as ticked as "Com": both order the test, and the letter written
// for it, S or C, is what tells them apart.
bool marcado(const ItemPrograma& i)
{
    return i.inspecao != Inspecao::Nenhuma;
}

} // namespace

// The position of a test here is its index everywhere else: in ProgramaTestes::itens, in the
// posicao constants and in the order linhasDoPrograma writes its rows. Moving or inserting an
// entry means changing those constants and kNumTestes with it.
const std::array<DescricaoTeste, kNumTestes>& testes()
{
    using T = TipoDetalhe;
    // Built once, on the first call, and shared by reference afterwards. The second text of each
    // test is what TIPO_TESTE holds: change one and rows already stored under the old name stop
    // matching, and load as rows without a box. Method words are looked for inside the stored
    // detail, so no word may be part of another word of the same test.
    static const std::array<DescricaoTeste, kNumTestes> lista{
        t("Certificado de Materiais", "CERTIFICADO MATERIAIS", "CheckBox1", "CheckBox2"),
        t("Ensaio de Dureza", "ENSAIO DE DUREZA", "CheckBox3", "CheckBox4"),
        t("Partículas Magnéticas", "PARTICULAS MAGNETICAS", "CheckBox5", "CheckBox6"),
        t("Verif. Folgas Tolerâncias", "VERIF. FOLGAS TOLERANCIAS", "CheckBox7", "CheckBox8"),
        // On load "AGUA" ticks "Água" whatever the class that followed it.
        t("Hidrostático", "HIDROSTATICO", "CheckBox9", "CheckBox11", T::Hidrostatico,
          {m("Água", "AGUA", "CheckBox25"), m("Querosene", "QUEROZENE", "CheckBox26")}),
        t("Balanceamento", "BALANCEAMENTO", "CheckBox14", "CheckBox19"),
        t("Performance", "PERFORMANCE", "CheckBox21", "CheckBox22", T::Tamanho),
        t("Funcionamento", "FUNCIONAMENTO", "CheckBox23", "CheckBox24"),
        t("NPSH", "NPSH", "CheckBox27", "CheckBox28", T::Tamanho),
        t("Vibração", "VIBRACAO", "CheckBox29", "CheckBox42"),
        t("Temperatura", "TEMPERATURA", "CheckBox47", "CheckBox48"),
        t("Ruído", "RUIDO", "CheckBox10", "CheckBox38"),
        t("Strip-Test", "STRIP-TEST", "CheckBox40", "CheckBox13", T::Palavras,
          {m("Parcial", "PARCIAL", "CheckBox30"), m("Total", "TOTAL", "CheckBox31"),
           m("Pto. Contrat.", "PTO.CONTRATUAL", "CheckBox32"), m("Preservação", "PRESERVACAO", "CheckBox33")}),
        t("Pintura", "PINTURA", "CheckBox34", "CheckBox35", T::Palavras,
          {m("Aderência", "ADERENCIA", "CheckBox36"), m("Visual", "VISUAL", "CheckBox41"),
           m("Espessura", "ESPESSURA", "CheckBox37")}),
        t("Inspeção Final", "INSPECAO FINAL", "CheckBox12", "CheckBox39", T::Palavras,
          {m("Embalagem", "EMBALAGEM", "CheckBox49"), m("Embarque", "EMBARQUE", "CheckBox50"),
           m("Dimensional", "DIMENSIONAL", "CheckBox51")}),
        t("Ensaios Elétricos", "ENSAIOS ELETRICOS", "CheckBox15", "CheckBox43", T::Palavras,
          {m("Rotina", "ROTINA", "CheckBox52"), m("Tipo", "TIPO", "CheckBox53")}),
        t("Qualificação Proc. Solda", "QUALIFICACAO PROC. SOLDA", "CheckBox45", "CheckBox17"),
        t("Data Book", "DATA BOOK", "CheckBox16", "CheckBox44", T::Palavras,
          {m("Cert. Testes", "CERT.TESTES", "CheckBox54"), m("Man. Operação", "MAN.OPER.", "CheckBox55"),
           m("Des. Certif.", "DES.CERTIFIC.", "CheckBox57")}),
    };
    return lista;
}

// The match is exact, with case and blanks counted, against the stored name and not the label:
// "HIDROSTATICO" is found, "Hidrostático" gives -1. Callers test for -1 before using the result as
// an index.
int indiceTeste(const QString& nome)
{
    for (int i = 0; i < kNumTestes; ++i)
        if (testes()[static_cast<size_t>(i)].nome == nome)
            return i;
    return -1;
}

// Rows in mantidas do not count: a programme made up of nothing but rows without a box is still
// empty here.
bool ProgramaTestes::vazio() const
{
    for (const ItemPrograma& i : itens)
        if (marcado(i))
            return false;
    return true;
}

// The kept rows are compared in order as well as in content, so the same rows in another order
// make two programmes differ. The read sorts by TIPO_TESTE, which keeps that order steady between
// loads.
bool ProgramaTestes::operator==(const ProgramaTestes& o) const
{
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].inspecao != o.itens[i].inspecao || itens[i].metodos != o.itens[i].metodos)
            return false;
    if (mantidas.size() != o.mantidas.size())
        return false;
    for (size_t i = 0; i < mantidas.size(); ++i)
        if (mantidas[i].tipo != o.mantidas[i].tipo || mantidas[i].inspecao != o.mantidas[i].inspecao ||
            mantidas[i].detalhe != o.mantidas[i].detalhe)
            return false;
    return true;
}

// A row has a box when its test is in the table and its letter, blanks cut, is S or C.
// "HIDROSTATICO" with " S " has one; the same test with an empty letter has none, nor has an
// unlisted test with "C".
bool linhaSemCaixa(const LinhaPcq& l)
{
    const QString letra = l.inspecao.trimmed();
    return indiceTeste(l.tipo) < 0 || (letra != QLatin1String("S") && letra != QLatin1String("C"));
}

// The series and its class are used for ClasseHidrostatico alone; the other reasons can be asked
// for without them, as gravaProgramaTestes does.
Mensagem mensagemRecusa(RecusaTestes motivo, const QString& modelo, const QString& classe)
{
    switch (motivo) {
    case RecusaTestes::MetodoHidrostatico: return Mensagem("Método do Teste Hidrostático deve ser especificado.");
    case RecusaTestes::MetodoStripTest: return Mensagem("Método do Teste Strip-Test deve ser especificado.");
    case RecusaTestes::DetalheStripTest: return Mensagem("Detalhe do Teste Strip-Test deve ser especificado.");
    case RecusaTestes::MetodoPintura: return Mensagem("Método do Teste Pintura deve ser especificado.");
    case RecusaTestes::MetodoInspecaoFinal: return Mensagem("Método do Teste Inspeção Final deve ser especificado.");
    case RecusaTestes::MetodoEnsaiosEletricos:
        return Mensagem("Método do Teste Ensaios Elétricos deve ser especificado.");
    case RecusaTestes::MetodoDataBook: return Mensagem("Método do Teste Data Book deve ser especificado.");
    case RecusaTestes::ClasseHidrostatico:
        return Mensagem("O Teste Hidrostático com Água exige a classe \"STD\" ou \"ESP\" da série %1, cuja classe é "
                        "\"%2\": nada foi gravado.")
            .arg(modelo)
            .arg(classe);
    }
    return {};
}

// Gives the first reason found, so the order of the checks decides which message the user sees
// when several tests are incomplete. It needs no database. The pump class that "Água" demands is
// not checked here, since it has to be read first: detalheTeste refuses that case.
std::optional<RecusaTestes> verificaMetodos(const ProgramaTestes& p)
{
    const auto& i = p.itens;
    using namespace posicao;
    if (marcado(i[Hidrostatico]) && !algum(i[Hidrostatico], {Agua, Querosene}))
        return RecusaTestes::MetodoHidrostatico;
    if (marcado(i[StripTest]) && !algum(i[StripTest], {Parcial, Total}))
        return RecusaTestes::MetodoStripTest;
    // The method boxes alone decide this one, the test ticked or not.
    if (algum(i[StripTest], {Parcial, Total}) && !algum(i[StripTest], {PtoContratual, Preservacao}))
        return RecusaTestes::DetalheStripTest;
    if (marcado(i[posicao::Pintura]) && !algum(i[posicao::Pintura], {0, 1, 2}))
        return RecusaTestes::MetodoPintura;
    if (marcado(i[InspecaoFinal]) && !algum(i[InspecaoFinal], {0, 1, 2}))
        return RecusaTestes::MetodoInspecaoFinal;
    if (marcado(i[EnsaiosEletricos]) && !algum(i[EnsaiosEletricos], {0, 1}))
        return RecusaTestes::MetodoEnsaiosEletricos;
    if (marcado(i[DataBook]) && !algum(i[DataBook], {0, 1, 2}))
        return RecusaTestes::MetodoDataBook;
    return std::nullopt;
}

// Reads the discharge size in millimetres from a flange text in inches, in "mm" or as a plain
// number. The inch mark is looked for first. Nothing is returned when a marked size cannot be
// read, which detalheTeste turns into an error; unmarked text that gives no positive number is 0,
// which tamanhoTeste puts in its smallest size.
std::optional<int> diametroDescarga(const QString& flange)
{
    const qsizetype polegada = flange.indexOf(QLatin1Char('"'));
    if (polegada >= 0) {
        const QString polegadas = flange.left(polegada).trimmed();
        const QString dn = Polegada_DN(polegadas);
        // A text that comes back unchanged is taken as not held by the table, and is then worked
        // out below: 12" gives 12 x 25 = 300, which tamanhoTeste turns into "400".
        if (dn != polegadas)
            return lerInteiro(dn);
        // A size the inch table does not hold (10", 12", ...): 25 mm to the inch.
        const std::optional<int> inteiro = lerInteiro(polegadas);
        if (!inteiro || *inteiro < 0)
            return std::nullopt;
        // Multiplied in 64 bits and then capped, so that a huge number typed before the inch mark
        // cannot overflow int.
        return static_cast<int>(std::min<qint64>(qint64(*inteiro) * 25, std::numeric_limits<int>::max()));
    }
    const qsizetype mm = flange.indexOf(QLatin1Char('m'));
    // What stands before the first "m" is the number: "150mm" is read as 150.
    if (mm >= 0)
        return lerInteiro(flange.left(mm));
    // A size written in plain millimetres, as the suction size beside it.
    if (const std::optional<int> inteiro = lerInteiro(flange); inteiro && *inteiro > 0)
        return inteiro;
    return 0;
}

// The limits belong to the lower size: 124 gives "100", 125 and 299 give "250", 300 and 500 give
// "400", 501 gives "500".
QString tamanhoTeste(int diametro)
{
    if (diametro > 500)
        return QStringLiteral("500");
    if (diametro > 299)
        return QStringLiteral("400");
    if (diametro > 124)
        return QStringLiteral("250");
    return QStringLiteral("100");
}

// Makes the text stored in DETALHE_INSPECAO for one test, by its kind of detail. It throws instead
// of returning a doubtful text, so a caller has to run it before writing. It relies on
// verificaMetodos having passed: it does not itself check that a method was chosen.
QString detalheTeste(int indice, const ItemPrograma& item, const QString& modelo, const QString& classe,
                     const QString& flange)
{
    const DescricaoTeste& d = testes()[static_cast<size_t>(indice)];
    switch (d.detalhe) {
    case TipoDetalhe::Padrao: return kDetalhePadrao;
    case TipoDetalhe::Hidrostatico:
        // "Água" takes in the class of the series: class "STD" is stored as "AGUA STD". Without
        // "Água" the result is "QUEROZENE" whatever the other box says, which is right because
        // verificaMetodos has already asked for one of the two.
        if (item.metodos[posicao::Agua]) {
            const QString c = classe.trimmed();
            if (c == QLatin1String("STD") || c == QLatin1String("ESP"))
                return QStringLiteral("AGUA ") + c;
            throw ProgramaRecusado(RecusaTestes::ClasseHidrostatico,
                                   mensagemRecusa(RecusaTestes::ClasseHidrostatico, modelo, classe));
        }
        return QStringLiteral("QUEROZENE");
    case TipoDetalhe::Tamanho: {
        const std::optional<int> diametro = diametroDescarga(flange);
        // An unreadable flange stops the save with the table, column and model at fault named,
        // since the test size would otherwise be a guess.
        if (!diametro)
            throw db::DataError::badValue(QStringLiteral("CONSTRUTIVOS"), QStringLiteral("FLANGE_DESCARGA_DN2"), flange,
                                          modelo);
        return tamanhoTeste(*diametro);
    }
    case TipoDetalhe::Palavras: {
        QStringList palavras;
        // Words follow the table's order, not the order of the clicks, so the same boxes give the
        // same text: Aderência and Espessura give "ADERENCIA", the separator and "ESPESSURA".
        for (size_t k = 0; k < d.metodos.size(); ++k)
            if (item.metodos[k])
                palavras << d.metodos[k].palavra;
        return palavras.join(kSeparadorMetodos);
    }
    }
    return kDetalhePadrao;
}

// The way back from linhasDoPrograma. When a test has more than one row, their methods add up and
// the last S or C wins.
ProgramaTestes programaDasLinhas(const std::vector<LinhaPcq>& linhas)
{
    ProgramaTestes p;
    for (const LinhaPcq& l : linhas) {
        // A known test with another letter is kept here and still goes on: its methods are ticked
        // below, but its inspection is not set, so it does not count as ticked through this row.
        if (linhaSemCaixa(l))
            p.mantidas.push_back(l);
        const int i = indiceTeste(l.tipo);
        if (i < 0)
            continue;
        ItemPrograma& item = p.itens[static_cast<size_t>(i)];
        const QString letra = l.inspecao.trimmed();
        if (letra == QLatin1String("S"))
            item.inspecao = Inspecao::Sem;
        else if (letra == QLatin1String("C"))
            item.inspecao = Inspecao::Com;
        const auto& metodos = testes()[static_cast<size_t>(i)].metodos;
        // Searching inside the text serves both forms of detail: "AGUA STD" ticks "Água", and a
        // joined list ticks each word it holds.
        for (size_t k = 0; k < metodos.size(); ++k)
            if (l.detalhe.contains(metodos[k].palavra))
                item.metodos[k] = true;
    }
    // Ticked boxes of an exclusive pair: the later one wins, as a click on it would untick the first.
    for (auto [indice, a, b] : {std::tuple{posicao::Hidrostatico, posicao::Agua, posicao::Querosene},
                               std::tuple{posicao::StripTest, posicao::Parcial, posicao::Total}}) {
        auto& met = p.itens[static_cast<size_t>(indice)].metodos;
        if (met[static_cast<size_t>(a)] && met[static_cast<size_t>(b)])
            met[static_cast<size_t>(a)] = false;
    }
    return p;
}

// Gives rows for the ticked tests alone. The rows in mantidas are left out: the save takes those
// from its own read of the table. A detail that cannot be made throws out of here, with no partial
// list returned.
std::vector<LinhaPcq> linhasDoPrograma(const ProgramaTestes& p, const QString& modelo, const QString& classe,
                                       const QString& flange)
{
    std::vector<LinhaPcq> linhas;
    for (int i = 0; i < kNumTestes; ++i) {
        const ItemPrograma& item = p.itens[static_cast<size_t>(i)];
        if (!marcado(item))
            continue;
        linhas.push_back({testes()[static_cast<size_t>(i)].nome,
                          item.inspecao == Inspecao::Com ? QStringLiteral("C") : QStringLiteral("S"),
                          detalheTeste(i, item, modelo, classe, flange)});
    }
    return linhas;
}

namespace detalhe {

// Returns quietly when reading is allowed and throws with the user's message when it is not, so
// callers put it before their first read of the line.
void exigeLeitura(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave)
{
    const auto motivo = propostas::recusaLeitura(db, autor, chave.numero, chave.versao);
    if (!motivo)
        return;
    switch (*motivo) {
    case propostas::MotivoRecusa::PropostaInexistente:
        throw db::DbError(Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(chave.numero).arg(chave.versao));
    case propostas::MotivoRecusa::SemAcesso:
        throw db::DbError(Mensagem("O seu cargo não permite ver a proposta %1 revisão %2.").arg(chave.numero).arg(chave.versao));
    default:
        throw db::DbError(
            Mensagem("A proposta %1 revisão %2 é o projeto de outro usuário.").arg(chave.numero).arg(chave.versao));
    }
}

// The values are filled by position, so they have to stay in the order DadosLinha declares its
// fields. A line that is gone throws; a proposal that is absent only leaves the currency empty.
// The datasheet type is trimmed here, and the later steps rely on that.
DadosLinha dadosDaLinha(const precos::LinhaLida& lida, const ChaveLinha& chave)
{
    const std::optional<QSqlRecord>& linha = lida.linha;
    if (!linha)
        throw db::DbError(Mensagem("O item %3 da proposta %1 revisão %2 não foi encontrado: nada foi gravado.")
                              .arg(chave.numero)
                              .arg(chave.versao)
                              .arg(chave.linha));
    const std::optional<QSqlRecord>& proposta = lida.proposta;
    return {db::text(*linha, QStringLiteral("MODELO")), db::text(*linha, QStringLiteral("TAMANHO")),
            proposta ? db::text(*proposta, QStringLiteral("MOEDA")) : QString(),
            db::text(*linha, QStringLiteral("TIPO_DATASHEET")).trimmed(), textoNumero(linha->value(QStringLiteral("QTD_BOMBAS")))};
}

// Queues the writes that price the companion's row and runs none of them. An existing row is
// updated; otherwise the one its page would write is inserted. The result is empty unless a new
// row goes in at price 0, which the user is told is left to price on the sheet.
std::vector<SemPrecoDoCatalogo> reprecaLinha(const precos::LinhaLida& lida, const ChaveLinha& chave, const DadosLinha& linha,
                                             TipoCompanheiro c, Decimal preco, QList<db::Pedido>& escritas)
{
    const QString tipo = c == TipoCompanheiro::Testes ? QStringLiteral("TESTES E ENSAIOS") : QStringLiteral("DESENHOS");
    // A line whose type and model do not take a price for this companion is stored at 0, whatever
    // price was worked out.
    const Decimal valor = companheiroComPreco(linha.tipoDatasheet, linha.modelo, c) ? preco : Decimal();
    ChaveLinha k = chave;
    // The choice and the new row are keyed by the datasheet type stored on the line, which
    // replaces whatever type the caller's key came with.
    k.tipoDatasheet = linha.tipoDatasheet;
    // The line has the companion now: its family's choice says so.
    if (const std::optional<db::Pedido> e = pedidoEscolhaDaFamilia(k, c, true))
        escritas << *e;
    const bool existe = std::any_of(lida.acessorios.begin(), lida.acessorios.end(), [&tipo](const QSqlRecord& r) {
        return r.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString() == tipo;
    });
    if (existe) {
        // Sets the unit price and nothing else, so the quantity and other values of the row stay
        // as they were.
        escritas << db::Pedido{QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = ? WHERE NUM_PROPOSTA = ? AND "
                                              "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?"),
                               QVariantList{valor.paraDouble(), chave.numero, chave.versao, chave.linha, tipo}};
        return {};
    }
    // No row yet (a line whose page chose "Sem", or never saved it): the one its page writes.
    Reg_Aces r = linhaDoCompanheiro(linha.tipoDatasheet, c, linha.qtdBombas);
    r.VALOR_UNITARIO = valor.textoCurto();
    escritas << pedidoReg_Aces(r, k);
    if (!valor.ehZero())
        return {};
    SemPrecoDoCatalogo s;
    s.chave = r.ACESSORIO_PARA_BOMBA;
    s.item = precos::nomeDoItem(r.ACESSORIO_PARA_BOMBA, r.DESCRICAO, linha.tipoDatasheet);
    // The quantity is text in the record: it is rounded to a whole number, and text that gives no
    // number counts as 0.
    s.quantidade = static_cast<qint64>(std::llround(numeroLido(r.QUANTIDADE).value_or(0)));
    s.naPlanilha = true;
    return {s};
}

// The reads are put after the writes in the same round trip, so the line comes back as the writes
// left it.
LinhaDoEscopo escreve(const QSqlDatabase& db, const ChaveLinha& chave, const QList<db::Pedido>& escritas)
{
    QList<db::Pedido> p = escritas;
    p << pedidosLinhaDoEscopo(db, chave);
    std::vector<QSqlQuery> q = db::execJuntos(db, p);
    // The results come in the order of the requests, so those of the line start after one result
    // per write: with 5 writes, at index 5.
    return linhaDoEscopoDe(chave, q, size_t(escritas.size()));
}

} // namespace detalhe

namespace {

// The line's stored rows, as stored: their read, and the rows it gave.
db::Pedido pedidoLinhasGuardadas(const ChaveLinha& chave)
{
    // linhasDe takes the columns by position, so test, letter and detail must stay in this order.
    return {QStringLiteral("SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE "
                           "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_TESTE"),
            {chave.numero, chave.versao, chave.linha}};
}

// Walks the query to its end, so a result can be turned into rows once.
std::vector<LinhaPcq> linhasDe(QSqlQuery& q)
{
    std::vector<LinhaPcq> linhas;
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return linhas;
}

std::vector<LinhaPcq> linhasGuardadas(const QSqlDatabase& db, const ChaveLinha& chave)
{
    const db::Pedido p = pedidoLinhasGuardadas(chave);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return linhasDe(q);
}

} // namespace

// The right to read is checked first, so a refused user gets the message and no rows.
ProgramaTestes carregaProgramaTestes(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave)
{
    detalhe::exigeLeitura(db, autor, chave);
    return programaDasLinhas(linhasGuardadas(db, chave));
}

namespace {

// What the details of the programme need of the series: its class (only with "Água") and the
// discharge flange of its size (only for the tests whose detail is the test size).
struct DadosSerie {
    QString classe, flange;
};

// Reads the catalogue for what the ticked tests use and leaves the rest empty. An empty class
// where "Água" is ticked is not let through: it is neither "STD" nor "ESP", so detalheTeste
// refuses it.
DadosSerie dadosSerie(const QSqlDatabase& db, const ProgramaTestes& p, const detalhe::DadosLinha& serie)
{
    DadosSerie d;
    if (marcado(p.itens[posicao::Hidrostatico]) && p.itens[posicao::Hidrostatico].metodos[posicao::Agua]) {
        db::requireColumns(db, QStringLiteral("MODELO_BOMBAS"), {QStringLiteral("CLASSE_BOMBA")});
        d.classe = db::escalarDoCatalogo(db, QStringLiteral("SELECT CLASSE_BOMBA FROM MODELO_BOMBAS WHERE MODELO = ?"), {serie.modelo})
                       .toString();
    }
    // Performance and NPSH share one read, as both take their detail from the same flange.
    if (marcado(p.itens[posicao::Performance]) || marcado(p.itens[posicao::Npsh]))
        d.flange = db::escalarDoCatalogo(db,
                                         QStringLiteral("SELECT FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                                         {serie.modelo, serie.tamanho})
                       .toString();
    return d;
}

} // namespace

// Saves the programme and returns its price with what the save did to the line's price. The commit
// comes last, so an exception from any earlier step leaves before anything is committed. The kept
// rows are those found in the table under the lock; programa.mantidas is not used.
PrecoItens gravaProgramaTestes(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                               const ProgramaTestes& programa, const LidoDaLinha& lido)
{
    // Checked before the transaction opens, so an incomplete programme locks nothing.
    if (const auto recusa = verificaMetodos(programa))
        throw ProgramaRecusado(*recusa, mensagemRecusa(*recusa));

    db::Transaction t(db);
    // One round trip: the line locked, with its proposal, its rows and its stored programme.
    LinhaParaAlterar inicio = leParaAlterar(db, autor, chave, {pedidoLinhasGuardadas(chave)});
    // The line's price follows its priced rows when this changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, inicio.agora);
    const detalhe::DadosLinha linha = detalhe::dadosDaLinha(inicio.agora.linha, chave);
    // Every detail is made, and refused when it cannot be, before anything is written.
    const DadosSerie dados = dadosSerie(db, programa, linha);
    const std::vector<LinhaPcq> linhas = linhasDoPrograma(programa, linha.modelo, dados.classe, dados.flange);

    const QVariantList k{chave.numero, chave.versao, chave.linha};
    QList<db::Pedido> escritas;
    // The stored rows give way to the new ones, but for those no box shows whose test stays unticked.
    std::vector<LinhaPcq> depois = linhas;
    for (const LinhaPcq& l : linhasDe(inicio.extra[0])) {
        const int i = indiceTeste(l.tipo);
        // A row without a box survives while its test is unticked: "HIDROSTATICO" with an empty
        // letter stays, but once Hidrostático is ticked it is deleted and the new row takes its
        // place. Rows with S or C are deleted in any case, which is how unticking a test removes
        // it.
        if (linhaSemCaixa(l) && (i < 0 || !marcado(programa.itens[static_cast<size_t>(i)]))) {
            depois.push_back(l);
            continue;
        }
        escritas << db::Pedido{QStringLiteral("DELETE FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                              "LINHA_PROPOSTA = ? AND TIPO_TESTE = ?"),
                               k + QVariantList{l.tipo}};
    }
    // Queued after the deletes, which go by the test's name: in the other order a delete would
    // take away the row just inserted for the same test.
    for (const LinhaPcq& l : linhas)
        escritas << db::Pedido{QStringLiteral("INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, "
                                              "TIPO_INSPECAO, DETALHE_INSPECAO) VALUES (?, ?, ?, ?, ?, ?)"),
                               k + QVariantList{l.tipo, l.inspecao, l.detalhe}};
    // Priced as it will be stored; the line's row priced with it; the writes and the line read again
    // in one round trip.
    const PrecoItens preco = precoTestesDe(db, chave, linha.moeda, depois);
    // Has to run before escreve, because it adds the price writes to the same list.
    std::vector<SemPrecoDoCatalogo> semPreco =
        detalhe::reprecaLinha(inicio.agora.linha, chave, linha, TipoCompanheiro::Testes, preco.total, escritas);
    LinhaDoEscopo escrita = detalhe::escreve(db, chave, escritas);
    PrecoItens r = preco;
    // Settles the price before the commit, so tests and price are stored together. Handing over
    // the line just read spares conclui a read of its own.
    r.trocas = precosDaLinha.conclui(std::move(semPreco), std::move(escrita));
    r.trocas.jaGravado = true;
    t.commit();
    return r;
}

// Checks nothing and opens no transaction itself: the whole action, with the changes it reports
// for the caller to show, is that of apagaTestes.
TrocasDaLinha excluiProgramaTestes(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                                  const LidoDaLinha& lido)
{
    // The tests are no longer ordered: what the page's "Sem" does, so that the page, which shows
    // "Sem" at once, shows what is stored.
    return apagaTestes(db, autor, chave, lido);
}

} // namespace vortiga::escopo
