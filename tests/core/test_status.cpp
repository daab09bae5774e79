// The outcome of a proposal: the split of value and pumps by status (on a status change, on loading
// and while typing), the reasons of each status, the save's checks, the discount figure and the
// appended comments; the save and the lists of the status form on SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Status.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid number. Both a comma and
// a point work as the decimal mark here, as in "100000,00" and "999999999999.99".
Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

// Puts a whole split on one line so that a failed comparison shows every part at once. Values go
// through textoValor, which rounds to cents, so two splits that differ by less than a cent can
// compare equal.
std::string txt(const Valores& v)
{
    return QStringLiteral("T %1 A %2 G %3 P %4 C %5")
        .arg(textoValor(v.total), textoValor(v.aberto), textoValor(v.ganho), textoValor(v.perdido), textoValor(v.cancelado))
        .toStdString();
}

std::string txt(const Bombas& b)
{
    return QStringLiteral("T %1 A %2 G %3 P %4 C %5")
        .arg(b.total)
        .arg(b.aberto)
        .arg(b.ganho)
        .arg(b.perdido)
        .arg(b.cancelado)
        .toStdString();
}

// The order is total, open, won, lost, cancelled, the same as in the printed text. Swapping two
// arguments still compiles, so keep to this order when adding rows to the tables below.
Valores valores(const char* t, const char* a, const char* g, const char* p, const char* c)
{
    return {dec(t), dec(a), dec(g), dec(p), dec(c)};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database.

TEST(Status, ItensEMotivosDeCadaStatus)
{
    ASSERT_EQ(itensStatus().size(), 7);
    EXPECT_EQ(itensStatus().at(0), "DE - Declinada");
    EXPECT_EQ(itensStatus().at(4), "GP - Ganha Parcial");
    // One row per status: its code, the two-digit codes of its first and last reason, how many
    // reasons it has, and the index selected at first, where -1 means that none is.
    struct Caso {
        Status s;
        const char *codigo, *primeiro, *ultimo;
        int quantos, inicial;
    };
    const Caso casos[] = {
        {Status::Declinada, "DE", "00", "01", 2, -1},   {Status::Registrada, "RE", "", "", 0, -1},
        {Status::Emitida, "EM", "", "", 0, -1},         {Status::GanhaTotal, "GT", "99", "99", 1, 0},
        {Status::GanhaParcial, "GP", "02", "06", 5, -1}, {Status::Perdida, "PE", "07", "11", 5, -1},
        {Status::Cancelada, "CA", "12", "16", 5, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(codigoStatus(c.s), c.codigo);
        // Round trip: the full item text, such as "GP - Ganha Parcial", must lead back to the same
        // status, since the form hands the item and not the bare code to the save.
        EXPECT_EQ(statusDoCodigo(itemStatus(c.s)), c.s);
        const QStringList m = motivosDoStatus(c.s);
        // Has to stop the test on a mismatch: first() and last() below may not be called on an
        // empty list.
        ASSERT_EQ(m.size(), c.quantos);
        EXPECT_EQ(motivoInicial(c.s), c.inicial);
        // A reason is required exactly when the status has a list of them. A total win requires
        // one too, but its single reason is already selected, hence the initial index 0.
        EXPECT_EQ(exigeMotivo(c.s), c.quantos > 0);
        if (c.quantos > 0) {
            EXPECT_EQ(m.first().left(2), c.primeiro);
            EXPECT_EQ(m.last().left(2), c.ultimo);
        }
    }
    EXPECT_EQ(motivosDoStatus(Status::GanhaTotal), QStringList{"99 - Ganha Total."});
    EXPECT_EQ(indiceMotivo(Status::GanhaTotal, "99"), 0);
    // Reason codes run on from one status to the next, so the index is relative to the status's
    // own list: the lost list starts at 07, which puts 09 at index 2, while 02 belongs to the
    // partial win and is not found.
    EXPECT_EQ(indiceMotivo(Status::Perdida, "09"), 2);
    EXPECT_EQ(indiceMotivo(Status::Perdida, "02"), -1);
    EXPECT_EQ(indiceMotivo(Status::Registrada, ""), -1);
    EXPECT_FALSE(statusDoCodigo("XX"));
    EXPECT_FALSE(statusDoCodigo(""));
}

// A partial win typed as the user does: the status, the totals, then the won part.
TEST(Status, GanhaParcialDigitada)
{
    const Status gp = Status::GanhaParcial;
    Valores v = alteraValores(gp, Valores{});
    Bombas b = alteraValores(gp, Bombas{});
    // With nothing won yet, the typed total goes wholly to the lost part; the won part typed next
    // takes its share out of it: 100000 - 30000 = 70000, and for the pumps 10 - 4 = 6.
    v = mudaTotal(gp, v, dec("100000,00"), true);
    b = mudaTotal(gp, b, 10, true);
    v = mudaGanho(gp, v, dec("30000,00"));
    b = mudaGanho(gp, b, 4);
    EXPECT_EQ(txt(v), txt(valores("100000", "0", "30000", "70000", "0")));
    EXPECT_EQ(txt(b), txt(Bombas{10, 0, 4, 6, 0}));
    EXPECT_EQ(textoValor(v.perdido), "70000,00");
    // The discount figure is not bounded by the total: it is 200000 for a total of 100000 here,
    // while a total that is wholly open gives 0 in a later test. The same 200000 is expected in
    // VALOR_DESCONTO after the save.
    EXPECT_EQ(valorDesconto(v), Decimal(200000));
    EXPECT_EQ(valorDesconto(v).textoCurto(), "200000");
}

// Altera_Valores: every part reset from the total by the status of the table.
TEST(Status, MudancaDeStatusRepartePeloTotal)
{
    // The four parts all differ and add up to the total, so an old part that survives the change
    // of status shows up in the comparison by its own number.
    const Valores antes = valores("100", "10", "20", "30", "40");
    const Bombas bAntes{10, 1, 2, 3, 4};
    struct Caso {
        Status s;
        Valores v;
        Bombas b;
    };
    // The whole total moves to the one part that belongs to the status and the others become zero.
    // A partial win starts as fully lost, because its won part has yet to be typed; a declined
    // proposal loses even its total.
    const Caso casos[] = {
        {Status::Declinada, valores("0", "0", "0", "0", "0"), {0, 0, 0, 0, 0}},
        {Status::Registrada, valores("100", "100", "0", "0", "0"), {10, 10, 0, 0, 0}},
        {Status::Emitida, valores("100", "100", "0", "0", "0"), {10, 10, 0, 0, 0}},
        {Status::GanhaTotal, valores("100", "0", "100", "0", "0"), {10, 0, 10, 0, 0}},
        {Status::GanhaParcial, valores("100", "0", "0", "100", "0"), {10, 0, 0, 10, 0}},
        {Status::Perdida, valores("100", "0", "0", "100", "0"), {10, 0, 0, 10, 0}},
        {Status::Cancelada, valores("100", "0", "0", "0", "100"), {10, 0, 0, 0, 10}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(codigoStatus(c.s).toStdString());
        EXPECT_EQ(txt(alteraValores(c.s, antes)), txt(c.v));
        EXPECT_EQ(txt(alteraValores(c.s, bAntes)), txt(c.b));
        // The total can be typed for every status but the declined one, and the won part for the
        // partial win alone.
        EXPECT_EQ(totaisEditaveis(c.s), c.s != Status::Declinada);
        EXPECT_EQ(ganhoEditavel(c.s), c.s == Status::GanhaParcial);
    }
}

// Mostra_Valores: the stored parts kept, only the derived one recomputed.
TEST(Status, CargaRecalculaSoAParteDerivada)
{
    // The same numbers as in the status change test, so the two tables can be read side by side:
    // there the old parts vanish, here they stay.
    const Valores guardado = valores("100", "10", "20", "30", "40");
    const Bombas bGuardado{10, 1, 2, 3, 4};
    struct Caso {
        Status s;
        Valores v;
        Bombas b;
    };
    // One part per status is worked out again and the rest is left alone, even if the parts then
    // add up to more than the total: an open 100 stands beside 20, 30 and 40. For the partial win
    // the lost part is total minus won, 100 - 20 = 80 and 10 - 2 = 8. A declined proposal has no
    // derived part and comes back as stored.
    const Caso casos[] = {
        {Status::Declinada, guardado, bGuardado},
        {Status::Registrada, valores("100", "100", "20", "30", "40"), {10, 10, 2, 3, 4}},
        {Status::Emitida, valores("100", "100", "20", "30", "40"), {10, 10, 2, 3, 4}},
        {Status::GanhaTotal, valores("100", "10", "100", "30", "40"), {10, 1, 10, 3, 4}},
        {Status::GanhaParcial, valores("100", "10", "20", "80", "40"), {10, 1, 2, 8, 4}},
        {Status::Perdida, valores("100", "10", "20", "100", "40"), {10, 1, 2, 10, 4}},
        {Status::Cancelada, valores("100", "10", "20", "30", "100"), {10, 1, 2, 3, 10}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(codigoStatus(c.s).toStdString());
        EXPECT_EQ(txt(mostraValores(c.s, guardado)), txt(c.v));
        EXPECT_EQ(txt(mostraValores(c.s, bGuardado)), txt(c.b));
    }
}

TEST(Status, TotalDigitadoSegueOStatus)
{
    // "RE" with a total of 100,00: open 100,00, discount figure 0.
    Valores v = mudaTotal(Status::Registrada, alteraValores(Status::Registrada, Valores{}), dec("100,00"), true);
    EXPECT_EQ(textoValor(v.aberto), "100,00");
    EXPECT_EQ(valorDesconto(v), Decimal());
    // "GP" without a won part: the lost part stays as it was.
    const Valores gp = valores("50", "0", "0", "50", "0");
    EXPECT_EQ(txt(mudaTotal(Status::GanhaParcial, gp, dec("80"), false)), txt(valores("80", "0", "0", "50", "0")));
    // The last argument decides whether the lost part follows the new total: the same call with
    // false left it at 50, with true it becomes 80.
    EXPECT_EQ(txt(mudaTotal(Status::GanhaParcial, gp, dec("80"), true)), txt(valores("80", "0", "0", "80", "0")));
    // A won part larger than the total leaves a negative lost part, which the save refuses.
    EXPECT_EQ(mudaGanho(Status::GanhaParcial, Bombas{3, 0, 0, 3, 0}, 5).perdido, -2);
    // Other statuses keep the lost part when the won part changes.
    EXPECT_EQ(txt(mudaGanho(Status::Perdida, valores("9", "0", "0", "9", "0"), dec("1"))),
              txt(valores("9", "0", "1", "9", "0")));
    // "DE" takes no typed total.
    EXPECT_EQ(txt(mudaTotal(Status::Declinada, Valores{}, dec("5"), true)), txt(Valores{}));
}

TEST(Status, TextosDosNumeros)
{
    EXPECT_EQ(textoValor(dec("100000")), "100000,00");
    EXPECT_EQ(textoValor(Decimal()), "0,00");
    EXPECT_EQ(textoValor(dec("-5,5")), "-5,50");
    // Display rounds to two decimals and writes no thousands points. Reading is stricter: a typed
    // third decimal is refused, not rounded, as the limit test shows.
    EXPECT_EQ(textoValor(dec("1234567,456")), "1234567,46");
    // Read by the one reader of typed numbers: a thousands point is read as such, never as a decimal
    // point, and never dropped ("1200.50" is not 120050).
    EXPECT_EQ(valorDigitado("100.000,00"), dec("100000"));
    // After a point the reader expects a group of three digits. "50" is not one, so the whole text
    // is refused instead of being taken as 1200,50 or 120050.
    EXPECT_EQ(valorDigitado("1200.50"), std::nullopt);
    EXPECT_EQ(valorDigitado("1e3"), std::nullopt);
    EXPECT_EQ(valorDigitado("30000,5"), dec("30000.5"));
    EXPECT_EQ(valorDigitado(""), std::nullopt);
    EXPECT_EQ(bombasDigitadas("6"), 6);
    // A negative count is read without complaint here; it is confereSituacao that refuses it
    // before the save.
    EXPECT_EQ(bombasDigitadas("-2"), -2);
    EXPECT_EQ(bombasDigitadas("2,5"), std::nullopt);
    // The same grouping rule holds for pump counts: "1.200" is twelve hundred, not 1.2 pumps.
    EXPECT_EQ(bombasDigitadas("1.200"), 1200);
    EXPECT_EQ(bombasDigitadas(""), std::nullopt);
}

// A value is money: cents at most, within the money limit; the refusal names the field and the limit.
TEST(Status, ValorDigitadoDentroDoLimite)
{
    EXPECT_EQ(valorDigitado("999.999.999.999,99"), dec("999999999999.99"));
    // One cent above the largest accepted value, which is read on the line before. Testing both
    // sides keeps the limit inclusive.
    EXPECT_EQ(valorDigitado("1.000.000.000.000"), std::nullopt);
    EXPECT_EQ(valorDigitado("10.000.000.000.000"), std::nullopt);
    for (const char* texto : {"1.000.000.000.000", "10.000.000.000.000"}) {
        // valorDigitado only says that nothing was read; the full reader also gives the cause, and
        // the message to the user is built from that cause and the typed text.
        const numero::Leitura l = numero::le(QString::fromUtf8(texto), campoValorDigitado(), 0);
        EXPECT_EQ(l.motivo, numero::Motivo::Maximo) << texto;
        EXPECT_EQ(numero::recusa(l, "Valor Total", campoValorDigitado(), 0).texto(),
                  QStringLiteral("\"Valor Total\" aceita valores até 999.999.999.999,99: \"%1\" não foi lido.")
                      .arg(QString::fromUtf8(texto)));
    }
    EXPECT_EQ(numero::le("1.200,555", campoValorDigitado(), 0).motivo, numero::Motivo::CasasDemais);
}

TEST(Status, ComentariosAnexados)
{
    // One line of previous comments and a one-line new comment.
    EXPECT_EQ(comentariosGravados("Primeira linha", "Nova linha"), "Primeira linha\n / Nova linha\n");
    // The line break after the previous comments is added only if it is lacking, so saving again
    // and again does not pile up empty lines.
    EXPECT_EQ(comentariosGravados("Primeira linha\n", "Nova linha"), "Primeira linha\n / Nova linha\n");
    // Windows line ends become plain line feeds, which keeps the stored text the same whatever the
    // source of the comments.
    EXPECT_EQ(comentariosGravados("a\r\nb", "c"), "a\nb\n / c\n");
    // Apostrophes are kept.
    EXPECT_EQ(comentariosGravados("D'Ávila", "l'eau"), "D'Ávila\n / l'eau\n");
    // No new comment: the previous ones only; none at all: empty.
    EXPECT_EQ(comentariosGravados("Antes", ""), "Antes\n");
    EXPECT_EQ(comentariosGravados("", ""), "");
    // The " / " mark is put before the new comment even when there is nothing to separate it from.
    EXPECT_EQ(comentariosGravados("", "Nova"), " / Nova\n");
}

TEST(Status, ConferenciaAntesDeGravar)
{
    // A valid partial win that the cases below copy and spoil in one place each, so that every
    // refusal can be traced to a single change.
    NovaSituacao n;
    n.status = "GP - Ganha Parcial";
    n.motivo = "02 - Parte perdida por preço.";
    n.valores = valores("10", "0", "4", "6", "0");
    n.bombas = {10, 0, 4, 6, 0};
    EXPECT_EQ(confereSituacao(n), std::nullopt);
    NovaSituacao negativo = n;
    // One cent below zero is enough. The sign is checked for money and for pumps separately, which
    // is why the next case spoils only the pump count.
    negativo.valores.perdido = dec("-0,01");
    EXPECT_EQ(confereSituacao(negativo), RecusaSituacao::ValoresNegativos);
    negativo = n;
    negativo.bombas.perdido = -1;
    EXPECT_EQ(confereSituacao(negativo), RecusaSituacao::ValoresNegativos);
    NovaSituacao semMotivo = n;
    semMotivo.motivo.clear();
    EXPECT_EQ(confereSituacao(semMotivo), RecusaSituacao::SemMotivo);
    for (const char* s : {"RE", "EM"}) {
        // Copied from the case without a reason, so just the status differs. It still carries the
        // won and lost parts of the partial win and is accepted: the check does not compare the
        // split with the status.
        NovaSituacao aberta = semMotivo;
        aberta.status = QString::fromLatin1(s);
        EXPECT_EQ(confereSituacao(aberta), std::nullopt) << s;
    }
    // Cleared fields (no status, no reason) stop at the reason.
    EXPECT_EQ(confereSituacao(NovaSituacao{}), RecusaSituacao::SemMotivo);
    NovaSituacao estranho = n;
    // An unknown status is refused as such here because a reason is filled in; the empty form
    // above has neither and is told about the reason.
    estranho.status = "XX";
    EXPECT_EQ(confereSituacao(estranho), RecusaSituacao::StatusInvalido);
    EXPECT_EQ(mensagemRecusa(RecusaSituacao::ValoresNegativos).texto(), "Erro nos valores.");
    EXPECT_EQ(mensagemRecusa(RecusaSituacao::SemMotivo).texto(), "É necessário informar o Motivo.");
}

// ---------------------------------------------------------------------------------------------
// On the databases.

namespace {

// The proposal that most of the database tests insert and save. Division, status and roles come
// from each test's own insert.
const Chave kGp{QStringLiteral("901SE00001"), QStringLiteral("0")};

void insereProposta(const QSqlDatabase& d, const Chave& c, const QString& status, const QString& coordenador,
                    const QString& orcamentista, const QString& comentarios = {})
{
    // The open, won, lost and cancelled columns are left out and stay NULL, as do their pump
    // counts; the first database test relies on this. The total of 100000 and the 10 pumps match
    // the figures that parcial() saves.
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, MOEDA, "
             "COMENTARIOS_PROPOSTA, VALOR_TOTAL_PROPOSTA, QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_SOBRESSALENTES) "
             "VALUES (?, ?, ?, ?, ?, 'R$', ?, 100000, 10, 1500)",
             {c.numero, c.versao, status, coordenador, orcamentista, comentarios});
}

NovaSituacao parcial(const QString& anteriores)
{
    // A save that passes every check: 30000 + 70000 = 100000 and 4 + 6 = 10. It has no reading
    // yet, and without one the save is refused as out of date, so pass it through lendo() or set
    // lida by hand.
    NovaSituacao n;
    n.chave = kGp;
    n.status = "GP - Ganha Parcial";
    n.motivo = "04 - Parte perdida por preço e prazo.";
    n.valores = valores("100000", "0", "30000", "70000", "0");
    n.bombas = {10, 0, 4, 6, 0};
    n.sobressalentes = dec("1500");
    n.alternativas = dec("250,5");
    n.comentariosAnteriores = anteriores;
    n.comentarioNovo = "Cliente comprou 4 bombas; a D'Ávila levou o resto.";
    return n;
}

// The save as the form makes it: with what the form read of the proposal just before.
NovaSituacao lendo(const QSqlDatabase& d, NovaSituacao n)
{
    // The reading is made as administrator whoever saves afterwards, so in the tests of access the
    // refusal comes from the save and not from this load.
    n.lida = leSituacao(d, teste::kAdministrador, n.chave).lida;
    return n;
}

QStringList numeros(const std::vector<Chave>& chaves)
{
    QStringList l;
    for (const Chave& c : chaves)
        l << textoChave(c);
    return l;
}

} // namespace

// Gives each test below a database through banco; the instantiation at the end of the file runs
// them once for every backend.
class StatusBanco : public teste::TesteComBanco {};

TEST_P(StatusBanco, GravaGanhaParcialNumaSoAtualizacao)
{
    const QSqlDatabase d = banco.db();
    insereProposta(d, kGp, "EM", "101", "1011", "Enviada ao cliente.");
    const SituacaoProposta antes = leSituacao(d, teste::kAdministrador, kGp);
    EXPECT_EQ(antes.status, "EM");
    EXPECT_EQ(antes.moeda, "R$");
    EXPECT_EQ(antes.valores.total, Decimal(100000));
    EXPECT_EQ(antes.bombas.total, 10);
    EXPECT_EQ(antes.bombas.ganho, 0); // NULL reads as 0

    // Takes the comments from the first reading and then reads once more for lida. That is fine
    // here because nothing writes in between; the next test shows what happens when something
    // does.
    gravaSituacao(d, teste::kAdministrador, lendo(d, parcial(antes.comentarios)));
    const auto r = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {kGp.numero, kGp.versao});
    ASSERT_TRUE(r);
    EXPECT_EQ(db::text(r, "STATUS"), "GP");
    // Only the two-digit code at the start of the chosen reason is stored. On loading, that code
    // is what indiceMotivo looks up again.
    EXPECT_EQ(db::text(r, "MOTIVO_PERDA_CANCELAMENTO"), "04");
    EXPECT_DOUBLE_EQ(r->value("VALOR_TOTAL_PROPOSTA").toDouble(), 100000);
    EXPECT_DOUBLE_EQ(r->value("VALOR_ABERTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r->value("VALOR_GANHO").toDouble(), 30000);
    EXPECT_DOUBLE_EQ(r->value("VALOR_PERDIDO").toDouble(), 70000);
    EXPECT_DOUBLE_EQ(r->value("VALOR_CANCELADO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r->value("VALOR_DESCONTO").toDouble(), 200000);
    EXPECT_DOUBLE_EQ(r->value("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 1500);
    EXPECT_DOUBLE_EQ(r->value("VALOR_TOTAL_ALTERNATIVA").toDouble(), 250.5);
    EXPECT_DOUBLE_EQ(r->value("QTD_BOMBAS_PROPOSTA").toDouble(), 10);
    EXPECT_DOUBLE_EQ(r->value("QTD_BOMBAS_GANHO").toDouble(), 4);
    EXPECT_DOUBLE_EQ(r->value("QTD_BOMBAS_PERDIDO").toDouble(), 6);
    EXPECT_DOUBLE_EQ(r->value("QTD_BOMBAS_ABERTO").toDouble(), 0);
    // The previous line, a line break, " / ", the new line (apostrophe kept) and a line break.
    EXPECT_EQ(db::text(r, "COMENTARIOS_PROPOSTA"),
              "Enviada ao cliente.\n / Cliente comprou 4 bombas; a D'Ávila levou o resto.\n");

    // Loaded again, the split is the saved one.
    const SituacaoProposta depois = leSituacao(d, teste::kAdministrador, kGp);
    // Applying the loading rule to the saved parts must change nothing: lost is worked out again
    // as 100000 - 30000 = 70000. If saving and loading disagreed, opening a proposal would alter
    // its figures.
    EXPECT_EQ(txt(mostraValores(Status::GanhaParcial, depois.valores)), txt(valores("100000", "0", "30000", "70000", "0")));
    EXPECT_EQ(depois.motivo, "04");
}

// Two workstations read the proposal; B appends a comment and saves; A's save from its older reading
// is refused and writes nothing, B's comment stays; the same when the build-up sheet changed the
// proposal's total meanwhile. A save without the form's reading is refused.
TEST_P(StatusBanco, GravacaoDeUmaLeituraAntigaERecusada)
{
    const QSqlDatabase d = banco.db();
    insereProposta(d, kGp, "EM", "101", "1011", "Enviada ao cliente.");
    // The whole row as text, taken before and after each refused save, so a change in any column
    // is noticed and not just in those the test names.
    const auto guardada = [&] {
        return db::textoDoRegistro(*db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                              {kGp.numero, kGp.versao}));
    };
    // Both readings are made before either save, so A and B start from the same state and the
    // first save makes the other reading stale.
    const SituacaoProposta a = leSituacao(d, teste::kAdministrador, kGp);
    const SituacaoProposta b = leSituacao(d, teste::kAdministrador, kGp);
    NovaSituacao deB;
    deB.chave = kGp;
    deB.status = "EM";
    // B sends back the values as read and adds only a comment. Even that small change must be
    // enough to turn A away, since A would write the old comments over it.
    deB.valores = b.valores;
    deB.bombas = b.bombas;
    deB.sobressalentes = b.sobressalentes;
    deB.alternativas = b.alternativas;
    deB.comentariosAnteriores = b.comentarios;
    deB.comentarioNovo = "Comentário de B.";
    deB.lida = b.lida;
    gravaSituacao(d, teste::kAdministrador, deB);
    const QString depoisDeB = guardada();
    ASSERT_TRUE(depoisDeB.contains("Comentário de B."));

    NovaSituacao deA = parcial(a.comentarios);
    deA.lida = a.lida;
    // Caught by hand rather than with EXPECT_THROW because the text is checked too: it has to name
    // the proposal.
    try {
        gravaSituacao(d, teste::kAdministrador, deA);
        ADD_FAILURE() << "A's save from its older reading went through";
    } catch (const SituacaoDesatualizada& e) {
        EXPECT_TRUE(e.aviso().texto().contains(kGp.numero)) << e.aviso().texto().toStdString();
    }
    EXPECT_EQ(guardada(), depoisDeB);

    // The build-up sheet changes the total after A read it again.
    deA.lida = leSituacao(d, teste::kAdministrador, kGp).lida;
    // A's reading is fresh at this point and already covers B's comment, so the refusal that
    // follows can only come from this change of the total.
    db::exec(d, "UPDATE PROPOSTA SET VALOR_TOTAL_PROPOSTA = 123456 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {kGp.numero, kGp.versao});
    const QString depoisDaPlanilha = guardada();
    EXPECT_THROW(gravaSituacao(d, teste::kAdministrador, deA), SituacaoDesatualizada);
    EXPECT_EQ(guardada(), depoisDaPlanilha);

    // An absent reading counts as stale and not as leave to overwrite, so a caller that forgets it
    // is refused.
    deA.lida.reset();
    EXPECT_THROW(gravaSituacao(d, teste::kAdministrador, deA), SituacaoDesatualizada);
    // Read again, A's save goes through.
    deA = lendo(d, parcial(leSituacao(d, teste::kAdministrador, kGp).comentarios));
    // The comments were read again along with lida. Renewing lida alone would pass the check while
    // still sending the older comments, and B's line would be lost.
    gravaSituacao(d, teste::kAdministrador, deA);
    EXPECT_TRUE(guardada().contains("Comentário de B."));
}

TEST_P(StatusBanco, DeclinadaGravaZeros)
{
    const QSqlDatabase d = banco.db();
    insereProposta(d, kGp, "EM", "101", "1011");
    NovaSituacao n;
    n.chave = kGp;
    n.status = "DE - Declinada";
    n.motivo = motivosDoStatus(Status::Declinada).at(1);
    // Starts from a fully open total, so the zeros found in the row come from the status change
    // and not from empty input.
    n.valores = alteraValores(Status::Declinada, valores("100000", "100000", "0", "0", "0"));
    n.bombas = alteraValores(Status::Declinada, Bombas{10, 10, 0, 0, 0});
    gravaSituacao(d, teste::kAdministrador, lendo(d, n));
    const auto r = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kGp.numero});
    // The total and pump count were 100000 and 10 in the inserted row, so the save must really
    // overwrite them with zeros rather than leave them as they were.
    for (const char* c : {"VALOR_TOTAL_PROPOSTA", "VALOR_ABERTO", "VALOR_GANHO", "VALOR_PERDIDO", "VALOR_CANCELADO",
                          "VALOR_DESCONTO", "QTD_BOMBAS_PROPOSTA", "QTD_BOMBAS_ABERTO", "QTD_BOMBAS_GANHO",
                          "QTD_BOMBAS_PERDIDO", "QTD_BOMBAS_CANCELADO"})
        EXPECT_DOUBLE_EQ(r->value(c).toDouble(), 0) << c;
    EXPECT_EQ(db::text(r, "STATUS"), "DE");
    EXPECT_EQ(db::text(r, "MOTIVO_PERDA_CANCELAMENTO"), "01");
    EXPECT_EQ(db::text(r, "COMENTARIOS_PROPOSTA"), "");
}

TEST_P(StatusBanco, RecusasNaoGravamNada)
{
    const QSqlDatabase d = banco.db();
    insereProposta(d, kGp, "EM", "101", "1011", "Antes.");
    // The row before the refusals; it is compared field by field once all of them have been tried.
    const auto antes = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kGp.numero});

    NovaSituacao negativo = parcial("Antes.");
    // The split still adds up, 120000 - 20000 = 100000, so it is the sign of the lost part that is
    // refused and not the sum.
    negativo.valores.ganho = dec("120000");
    negativo.valores.perdido = dec("-20000");
    NovaSituacao semMotivo = parcial("Antes.");
    semMotivo.motivo.clear();
    try {
        // The reading is renewed for each attempt, so that the refusal is about the contents and
        // not about a stale reading.
        gravaSituacao(d, teste::kAdministrador, lendo(d, negativo));
        ADD_FAILURE() << "negative lost value saved";
    } catch (const SituacaoRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaSituacao::ValoresNegativos);
        EXPECT_EQ(e.message(), "Erro nos valores.");
    }
    try {
        gravaSituacao(d, teste::kAdministrador, lendo(d, semMotivo));
        ADD_FAILURE() << "saved without a reason";
    } catch (const SituacaoRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaSituacao::SemMotivo);
        EXPECT_EQ(e.message(), "É necessário informar o Motivo.");
    }
    // A coordinator whose code does not reach the proposal: refused on loading and on saving.
    const Autor outro{QStringLiteral("lucia"), QStringLiteral("C"), QStringLiteral("102")};
    try {
        gravaSituacao(d, outro, lendo(d, parcial("Antes.")));
        ADD_FAILURE() << "saved by a role that does not reach the proposal";
    } catch (const AlteracaoRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoRecusa::SemAcesso);
    }
    EXPECT_THROW(leSituacao(d, outro, kGp), AlteracaoRecusada);
    const auto depois = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kGp.numero});
    // Both rows come from the same SELECT *, so equal positions are the same column.
    for (int i = 0; i < antes->count(); ++i)
        EXPECT_EQ(antes->value(i), depois->value(i)) << antes->fieldName(i).toStdString();
    // The estimator of the proposal reaches it.
    const Autor orcamentista{QStringLiteral("caio"), QStringLiteral("O"), QStringLiteral("1011")};
    // This save succeeds and changes the row, so it has to stay after the comparison.
    EXPECT_NO_THROW(gravaSituacao(d, orcamentista, lendo(d, parcial("Antes."))));
}

// A total beyond the money limit is refused by the save, naming the field and the limit; nothing is
// written.
TEST_P(StatusBanco, ValorAlemDoLimiteNaoGrava)
{
    const QSqlDatabase d = banco.db();
    insereProposta(d, kGp, "EM", "101", "1011", "Antes.");
    const auto antes = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kGp.numero});
    NovaSituacao n = parcial("Antes.");
    n.status = "GT - Ganha Total";
    n.motivo = motivosDoStatus(Status::GanhaTotal).at(0);
    // One cent over the limit. For a total win the amount goes to the total and to the won part
    // alike, and the refusal names the total.
    n.valores = alteraValores(Status::GanhaTotal, valores("1000000000000", "0", "0", "0", "0"));
    try {
        gravaSituacao(d, teste::kAdministrador, lendo(d, n));
        ADD_FAILURE() << "a total beyond the money limit saved";
    } catch (const SituacaoRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaSituacao::AlemDoLimite);
        EXPECT_EQ(e.message(), "\"Valor Total\" passa do maior valor que o programa guarda, 999.999.999.999,99: nada "
                               "foi gravado.");
    }
    const auto depois = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kGp.numero});
    for (int i = 0; i < antes->count(); ++i)
        EXPECT_EQ(antes->value(i), depois->value(i)) << antes->fieldName(i).toStdString();
    // The limit itself is kept.
    n.valores = alteraValores(Status::GanhaTotal, valores("999999999999.99", "0", "0", "0", "0"));
    gravaSituacao(d, teste::kAdministrador, lendo(d, n));
    // Read back as text to the cent: the fourteen digits must survive storage on each backend
    // without being rounded up to the next unit.
    EXPECT_EQ(textoValor(leSituacao(d, teste::kAdministrador, kGp).valores.total), "999999999999,99");
}

TEST_P(StatusBanco, ListasDaDivisao)
{
    const QSqlDatabase d = banco.db();
    // Issued proposals of division SE in other years and months, one of NE, one registered.
    insereProposta(d, {"001SE00001", "0"}, "EM", "101", "1011");
    // Version 1 and coordinator 102: this row shows that the version is part of the key in the
    // list, and it is the one row here that the coordinator below may see.
    insereProposta(d, {"912SE00002", "1"}, "EM", "102", "1012");
    insereProposta(d, {"912SE00003", "0"}, "RE", "101", "1011");
    insereProposta(d, {"912NE00004", "0"}, "EM", "111", "1111");
    // The underscore is a wildcard in SQL LIKE. Unescaped, a search for "S_" would also return the
    // SE proposals, so this row serves both as the one wanted match and, for "SE", as one to leave
    // out.
    insereProposta(d, {"912S_00005", "0"}, "EM", "101", "1011");
    // A second year of the division (the demo may hold it already).
    db::exec(d, "DELETE FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = 'SE'", {relogio::hoje().year() - 1});
    // DIV_VENDAS has a row per division and year. With SE present for last year as well, the list
    // must still name the division once.
    db::exec(d,
             "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, INICIO_NUM_PROPOSTA, ULTIMO_NUM_PROPOSTA) "
             "VALUES (?, 'SE', 'DIVISÃO SUDESTE', 1, 40)",
             {relogio::hoje().year() - 1});
    const QStringList divisoes = divisoesVendas(d);
    EXPECT_EQ(divisoes.count("SE"), 1);
    EXPECT_TRUE(divisoes.contains("NE"));

    // The last argument limits the list to issued proposals: the registered one is absent here and
    // appears when the argument is false.
    const QStringList emAberto = numeros(propostasDaDivisao(d, teste::kAdministrador, "SE", true));
    EXPECT_TRUE(emAberto.contains("001SE00001 / 0"));
    EXPECT_TRUE(emAberto.contains("912SE00002 / 1"));
    EXPECT_FALSE(emAberto.contains("912SE00003 / 0"));
    EXPECT_FALSE(emAberto.contains("912NE00004 / 0"));
    EXPECT_FALSE(emAberto.contains("912S_00005 / 0"));
    // Goes through every returned key, including rows the demo already held, so a wrong one is
    // caught even if the test did not insert it. The division is the fourth and fifth characters
    // of the number: "912SE00002" gives "SE".
    for (const Chave& c : propostasDaDivisao(d, teste::kAdministrador, "SE", true)) {
        EXPECT_EQ(c.numero.mid(3, 2), "SE") << c.numero.toStdString();
        EXPECT_EQ(db::scalar(d, "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {c.numero, c.versao})
                      .toString(),
                  "EM");
    }
    const QStringList todas = numeros(propostasDaDivisao(d, teste::kAdministrador, "SE", false));
    EXPECT_TRUE(todas.contains("912SE00003 / 0"));
    EXPECT_TRUE(todas.contains("001SE00001 / 0"));
    // A typed "_" matches itself only.
    EXPECT_EQ(numeros(propostasDaDivisao(d, teste::kAdministrador, "S_", false)), QStringList{"912S_00005 / 0"});
    // The role rule: coordinator 102 sees his own only.
    const Autor lucia{QStringLiteral("lucia"), QStringLiteral("C"), QStringLiteral("102")};
    // This loop would pass on an empty list; the two checks after it make sure that her own
    // proposal is found and that of coordinator 101 is not.
    for (const Chave& c : propostasDaDivisao(d, lucia, "SE", false))
        EXPECT_TRUE(db::scalar(d, "SELECT COD_COORDENADOR FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                               {c.numero, c.versao})
                        .toString()
                        .startsWith("102"));
    EXPECT_TRUE(numeros(propostasDaDivisao(d, lucia, "SE", true)).contains("912SE00002 / 1"));
    EXPECT_FALSE(numeros(propostasDaDivisao(d, lucia, "SE", true)).contains("001SE00001 / 0"));
}

// The demo database holds a proposal of division SE in every status, with the split of each.
TEST_P(StatusBanco, DemoTemUmaPropostaEmCadaStatus)
{
    const QSqlDatabase d = banco.db();
    for (const char* codigo : {"RE", "EM", "DE", "GT", "GP", "PE", "CA"}) {
        const QString s = QString::fromLatin1(codigo);
        SCOPED_TRACE(s.toStdString());
        // The request numbers narrow the search to the demo's own examples. In the pattern, the
        // three underscores stand for the first three characters of the number, whatever they are.
        const auto r = db::first(d,
                                 "SELECT * FROM PROPOSTA WHERE STATUS = ? AND NUM_PROPOSTA LIKE '___SE%' "
                                 "AND COD_COORDENADOR IN ('101', '102') AND COD_ORCAMENTISTA IN ('1011', '1012') "
                                 "AND NUM_SOLICITACAO_CLIENTE IN ('RFQ-2310', 'RFQ-2311', 'US-0460', 'RFQ-2312', "
                                 "'US-0461', 'RFQ-2313', 'US-0462')",
                                 {s});
        // Ends the whole test when a status has no example, because the row is read right after.
        ASSERT_TRUE(r);
        const Chave c{db::text(r, "NUM_PROPOSTA"), db::text(r, "VERSAO_PROPOSTA")};
        const SituacaoProposta p = leSituacao(d, teste::kAdministrador, c);
        const Status st = *statusDoCodigo(s);
        if (exigeMotivo(st)) {
            // The stored reason must belong to this very status: a lost proposal with code 02
            // would give -1.
            EXPECT_GE(indiceMotivo(st, p.motivo), 0) << p.motivo.toStdString();
        }
        // The stored split is the one the status gives.
        EXPECT_EQ(txt(mostraValores(st, p.valores)), txt(p.valores));
        // A split that obeys its status passes through the loading rule unchanged. For the
        // declined status this proves nothing, as the rule returns the stored parts untouched.
        EXPECT_EQ(txt(mostraValores(st, p.bombas)), txt(p.bombas));
        // A declined proposal is left out since its total is set to zero.
        if (st != Status::Declinada) {
            EXPECT_GT(p.valores.total, Decimal());
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {c.numero}), 0);
        }
        if (st == Status::GanhaTotal) {
            EXPECT_EQ(p.motivo, "99");
        }
        if (st == Status::GanhaParcial) {
            // Both parts must be above zero, otherwise the example would look like a total win or
            // a total loss.
            EXPECT_GT(p.valores.ganho, Decimal());
            EXPECT_GT(p.valores.perdido, Decimal());
        }
    }
}

// Runs each StatusBanco test once per entry of backends(), with nomeBanco giving the suffix of the
// test name, so a failure tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Bancos, StatusBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
