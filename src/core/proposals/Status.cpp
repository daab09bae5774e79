/*
 * Carries a proposal through its status: which share of the total amount and pump count each
 * status fills, which reasons it takes, and how the result is read from and written to PROPOSTA.
 * One set of templates applies the same splitting rule to money and to pump counts. leSituacao
 * loads the row together with a snapshot of it, the alteraValores, mudaTotal and mudaGanho
 * functions recompute the split as the user edits, and gravaSituacao validates and stores it. That
 * snapshot must travel back with the edited values, because the save is refused without it or when
 * the row has changed since.
 */
#include "proposals/Status.h"

#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace vortiga::propostas {

namespace {

// One status with its two texts. The item text has to begin with the two-letter code, because
// statusDoCodigo takes the first two characters of either form.
struct DadosStatus {
    Status status;
    const char* codigo;
    const char* item;
};

// The order matters twice: itensStatus lists the statuses in this order, and dados falls back on
// the second row.
constexpr DadosStatus kStatus[] = {
    {Status::Declinada, "DE", "DE - Declinada"},      {Status::Registrada, "RE", "RE - Registrada"},
    {Status::Emitida, "EM", "EM - Emitida"},          {Status::GanhaTotal, "GT", "GT - Ganha Total"},
    {Status::GanhaParcial, "GP", "GP - Ganha Parcial"}, {Status::Perdida, "PE", "PE - Perdida"},
    {Status::Cancelada, "CA", "CA - Cancelada"},
};

const DadosStatus& dados(Status s)
{
    for (const DadosStatus& d : kStatus)
        if (d.status == s)
            return d;
    // Row 1 is "RE". It is reached only for a value that no row of the table holds, so that a
    // reference can still be returned.
    return kStatus[1];
}

// The part of the split that follows the total under each status (nothing for "DE" and "GP").
template <typename T>
T* parteDoTotal(Status s, Partes<T>& p)
{
    // There is no default label, so a compiler that checks enum switches can point here when a
    // status is added.
    switch (s) {
    case Status::Registrada:
    case Status::Emitida: return &p.aberto;
    case Status::GanhaTotal: return &p.ganho;
    case Status::Perdida: return &p.perdido;
    case Status::Cancelada: return &p.cancelado;
    case Status::Declinada:
    case Status::GanhaParcial: break;
    }
    // Callers must test for null. "GP" gets its split from the won part instead, and "DE" has no
    // part to fill.
    return nullptr;
}

// Split after the user changes the status. It starts from a fresh Partes and takes only the total
// from `atual`, so the shares of the previous status are dropped. For example, 1000 held in aberto
// under "EM" becomes ganho 1000 under "GT", with aberto no longer filled.
template <typename T>
Partes<T> altera(Status s, const Partes<T>& atual)
{
    Partes<T> p;
    // Declining a proposal clears the total itself; going back to another status afterwards does
    // not bring it back from this split.
    p.total = s == Status::Declinada ? T{} : atual.total;
    if (T* parte = parteDoTotal(s, p))
        *parte = p.total;
    // Nothing has been won yet in the fresh split, so the whole total counts as lost until
    // mudaGanho sets the won part.
    if (s == Status::GanhaParcial)
        p.perdido = p.total - p.ganho;
    return p;
}

// Split for showing a stored row. Unlike altera, it keeps the stored figures and overwrites only
// what the status derives. With "GP", total 100 and ganho 30, perdido shows 70 whatever was stored
// there, while aberto and cancelado stay as read.
template <typename T>
Partes<T> mostra(Status s, const Partes<T>& guardado)
{
    Partes<T> p = guardado;
    if (T* parte = parteDoTotal(s, p))
        *parte = p.total;
    if (s == Status::GanhaParcial)
        p.perdido = p.total - p.ganho;
    return p;
}

// Split after the total is edited; the share that follows the total moves with it. Under "GP" the
// lost part is recomputed only when `ganhoPresente` holds. With ganho 30 and a total changed from
// 100 to 150, perdido becomes 120 if it holds, and otherwise keeps its former value.
template <typename T>
Partes<T> total(Status s, const Partes<T>& atual, T novo, bool ganhoPresente)
{
    // A declined proposal takes no new total, in step with totaisEditaveis.
    if (s == Status::Declinada)
        return atual;
    Partes<T> p = atual;
    p.total = novo;
    if (T* parte = parteDoTotal(s, p))
        *parte = novo;
    if (s == Status::GanhaParcial && ganhoPresente)
        p.perdido = p.total - p.ganho;
    return p;
}

// Split after the won part is edited. Only "GP" derives the lost part from it, and the result may
// go below zero: total 100 with ganho 120 gives perdido -20, which confereSituacao later refuses.
template <typename T>
Partes<T> ganho(Status s, const Partes<T>& atual, T novo)
{
    Partes<T> p = atual;
    p.ganho = novo;
    if (s == Status::GanhaParcial)
        p.perdido = p.total - novo;
    return p;
}

// A stored value; NULL reads as 0, a damaged one throws db::DataError.
Decimal valorGuardado(const QSqlRecord& r, const QString& coluna, const QString& linha)
{
    const std::optional<double> v =
        db::finiteNumber(db::columnValue(r, QStringLiteral("PROPOSTA"), coluna), QStringLiteral("PROPOSTA"), coluna, linha);
    if (!v)
        return Decimal();
    // A finite double can still have no Decimal form; it is then reported as a damaged value
    // rather than replaced by 0.
    const std::optional<Decimal> d = Decimal::deDouble(*v);
    if (!d)
        throw db::DataError::badValue(QStringLiteral("PROPOSTA"), coluna, QString::number(*v), linha);
    return *d;
}

// Pump counts are read as floating-point numbers and rounded to the nearest whole one, halves away
// from zero, so 2.5 reads as 3. NULL counts as 0.
std::int64_t bombasGuardadas(const QSqlRecord& r, const QString& coluna, const QString& linha)
{
    const std::optional<double> v =
        db::finiteNumber(db::columnValue(r, QStringLiteral("PROPOSTA"), coluna), QStringLiteral("PROPOSTA"), coluna, linha);
    if (!v)
        return 0;
    // Tested before rounding, because std::llround has no defined result for a value outside its
    // integer type. Up to this bound a double also holds whole numbers exactly.
    if (std::abs(*v) > 1e15)
        throw db::DataError::badValue(QStringLiteral("PROPOSTA"), coluna, QString::number(*v), linha);
    return std::llround(*v);
}

} // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const QStringList& itensStatus()
{
    static const QStringList itens = [] {
        QStringList l;
        for (const DadosStatus& d : kStatus)
            l << QString::fromUtf8(d.item);
        return l;
    }();
    return itens;
}

// Accepts "GT" as well as "GT - Ganha Total". The comparison is case-sensitive and does not trim,
// so a leading blank gives no status; leSituacao trims the stored code for that reason.
std::optional<Status> statusDoCodigo(const QString& codigoOuItem)
{
    const QString c = codigoOuItem.left(2);
    for (const DadosStatus& d : kStatus)
        if (c == QLatin1String(d.codigo))
            return d.status;
    return std::nullopt;
}

QString codigoStatus(Status s)
{
    return QString::fromLatin1(dados(s).codigo);
}

QString itemStatus(Status s)
{
    return QString::fromUtf8(dados(s).item);
}

// The first two characters of each text are the code that gravaSituacao stores, and no code is
// repeated between statuses. The position in the list is the index that indiceMotivo returns, so
// reordering the texts changes the indexes but not the stored codes.
QStringList motivosDoStatus(Status s)
{
    switch (s) {
    case Status::Declinada:
        return {QStringLiteral("00 - Declinada por não possuimos equipamento adequado às condições propostas."),
                QStringLiteral("01 - Declinada por não possuimos tempo hábil para a elaboração da proposta.")};
    case Status::GanhaParcial:
        return {QStringLiteral("02 - Parte perdida por preço."), QStringLiteral("03 - Parte perdida por prazo."),
                QStringLiteral("04 - Parte perdida por preço e prazo."),
                QStringLiteral("05 - Parte perdida por razão técnica."),
                QStringLiteral("06 - Parte perdida por outros motivos.")};
    case Status::Perdida:
        return {QStringLiteral("07 - Perdida por preço."), QStringLiteral("08 - Perdida por prazo."),
                QStringLiteral("09 - Perdida por preço e prazo."), QStringLiteral("10 - Perdida por razão técnica."),
                QStringLiteral("11 - Perdida por outros motivos.")};
    case Status::Cancelada:
        return {QStringLiteral("12 - Compra cancelada."), QStringLiteral("13 - Cliente perdeu a concorrência."),
                QStringLiteral("14 - Estimativa de custo."), QStringLiteral("15 - Projeto."),
                QStringLiteral("16 - Cancelada por outros motivos.")};
    case Status::GanhaTotal: return {QStringLiteral("99 - Ganha Total.")};
    case Status::Registrada:
    case Status::Emitida: break;
    }
    return {};
}

// "GT" has a single reason, so it starts chosen at index 0. For the others -1 stands for no
// choice.
int motivoInicial(Status s)
{
    return s == Status::GanhaTotal ? 0 : -1;
}

// Looks only among the reasons of the given status: "09" gives 2 under "PE" and -1 under "CA".
// Anything after the first two characters is ignored.
int indiceMotivo(Status s, const QString& codigo)
{
    const QString c = codigo.left(2);
    if (c.size() < 2)
        return -1;
    const QStringList motivos = motivosDoStatus(s);
    for (int i = 0; i < motivos.size(); ++i)
        if (motivos[i].left(2) == c)
            return i;
    return -1;
}

// True for exactly the statuses to which motivosDoStatus gives reasons. Keep the two in step, or
// confereSituacao will demand a reason that the list cannot offer.
bool exigeMotivo(Status s)
{
    return s != Status::Registrada && s != Status::Emitida;
}

bool totaisEditaveis(Status s)
{
    return s != Status::Declinada;
}

// Only "GP" divides the total by hand; elsewhere the won part either follows the total or is not
// derived.
bool ganhoEditavel(Status s)
{
    return s == Status::GanhaParcial;
}

Valores alteraValores(Status s, const Valores& atual) { return altera(s, atual); }
Bombas alteraValores(Status s, const Bombas& atual) { return altera(s, atual); }
Valores mostraValores(Status s, const Valores& guardado) { return mostra(s, guardado); }
Bombas mostraValores(Status s, const Bombas& guardado) { return mostra(s, guardado); }

Valores mudaTotal(Status s, const Valores& atual, Decimal t, bool ganhoPresente)
{
    return total(s, atual, t, ganhoPresente);
}

Bombas mudaTotal(Status s, const Bombas& atual, std::int64_t t, bool ganhoPresente)
{
    return total(s, atual, t, ganhoPresente);
}

Valores mudaGanho(Status s, const Valores& atual, Decimal g) { return ganho(s, atual, g); }
Bombas mudaGanho(Status s, const Bombas& atual, std::int64_t g) { return ganho(s, atual, g); }

QString textoValor(Decimal v)
{
    return numero::mostra(v, 2);
}

numero::Campo campoValor()
{
    return precos::campoDinheiro(true);
}

numero::Campo campoValorDigitado()
{
    return precos::campoDinheiro().exigido();
}

// l.valor only tells whether the text could be read. The amount comes from l.decimal, so this
// function does not convert it from a double.
std::optional<Decimal> valorDigitado(const QString& texto)
{
    const numero::Leitura l = numero::le(texto, campoValor());
    if (!l.valor)
        return std::nullopt;
    return l.decimal;
}

numero::Campo campoBombas()
{
    return numero::Campo::comSinal(0);
}

std::optional<std::int64_t> bombasDigitadas(const QString& texto)
{
    const numero::Leitura l = numero::le(texto, campoBombas());
    // The bound keeps the cast below within the range where a double holds whole numbers exactly.
    if (!l.valor || std::fabs(*l.valor) >= 1e15)
        return std::nullopt;
    return static_cast<std::int64_t>(*l.valor);
}

Decimal valorDesconto(const Valores& v)
{
    return v.total - v.aberto + v.ganho + v.perdido + v.cancelado;
}

// Brings line breaks to "\n" and ends any non-empty text with one, so "a\r\nb" becomes "a\nb\n".
// Applying it again changes nothing, which lets stored comments pass through it at every save.
QString textoMemo(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    QString t = texto;
    // The pairs must go first; replacing single "\r" before them would turn each "\r\n" into two
    // line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!t.endsWith(QLatin1Char('\n')))
        t += QLatin1Char('\n');
    return t;
}

// Appends the new comment after " / ": "A" and "B" give "A\n / B\n". The separator is written even
// when there were no earlier comments. Without a new comment only the line breaks of the old text
// are normalised.
QString comentariosGravados(const QString& anteriores, const QString& novo)
{
    if (novo.isEmpty())
        return textoMemo(anteriores);
    return textoMemo(anteriores) + QStringLiteral(" / ") + textoMemo(novo);
}

QStringList divisoesVendas(const QSqlDatabase& db)
{
    QStringList l;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT COD_DIV_VENDAS FROM DIV_VENDAS"));
    while (q.next()) {
        const QString d = q.value(0).toString();
        if (!d.isEmpty() && !l.contains(d))
            l << d;
    }
    // Byte order of the UTF-8 text, so the list does not depend on the server's collation or the
    // user's locale.
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return l;
}

// Division "12" searches for "___12%". An empty division leaves "___%", which matches any number
// of at least three characters. With `emAberto` only issued proposals ("EM") are listed, not
// registered ones.
std::vector<Chave> propostasDaDivisao(const QSqlDatabase& db, const Autor& autor, const QString& divisao, bool emAberto)
{
    FiltroLista f;
    if (emAberto)
        f.status = QStringList{QStringLiteral("EM")};
    // Year digit and month (three characters of any value), then the division code as typed.
    f.padraoNumero = QStringLiteral("___") + db::likeEscapado(divisao) + QLatin1Char('%');
    return listaPropostas(db, autor, f);
}

SituacaoProposta leSituacao(const QSqlDatabase& db, const Autor& autor, const Chave& chave)
{
    // The check comes before the read, so the user's reach is settled before any value of the row
    // is used.
    exigeVisivel(db, autor, chave.numero, chave.versao);
    const auto r = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao});
    if (!r)
        throw AlteracaoRecusada(MotivoRecusa::PropostaInexistente,
                                Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(chave.numero).arg(chave.versao));
    const QString linha = textoChave(chave);
    SituacaoProposta s;
    s.chave = chave;
    // Taken from the same row as the values below. A second query could already include another
    // save, and gravaSituacao would then miss that change.
    s.lida = retratoDaProposta(*r);
    s.status = db::text(*r, QStringLiteral("STATUS")).trimmed();
    s.motivo = db::text(*r, QStringLiteral("MOTIVO_PERDA_CANCELAMENTO")).trimmed();
    s.moeda = db::text(*r, QStringLiteral("MOEDA"));
    s.comentarios = db::text(*r, QStringLiteral("COMENTARIOS_PROPOSTA"));
    s.valores.total = valorGuardado(*r, QStringLiteral("VALOR_TOTAL_PROPOSTA"), linha);
    s.valores.aberto = valorGuardado(*r, QStringLiteral("VALOR_ABERTO"), linha);
    s.valores.ganho = valorGuardado(*r, QStringLiteral("VALOR_GANHO"), linha);
    s.valores.perdido = valorGuardado(*r, QStringLiteral("VALOR_PERDIDO"), linha);
    s.valores.cancelado = valorGuardado(*r, QStringLiteral("VALOR_CANCELADO"), linha);
    s.sobressalentes = valorGuardado(*r, QStringLiteral("VALOR_TOTAL_SOBRESSALENTES"), linha);
    s.alternativas = valorGuardado(*r, QStringLiteral("VALOR_TOTAL_ALTERNATIVA"), linha);
    s.bombas.total = bombasGuardadas(*r, QStringLiteral("QTD_BOMBAS_PROPOSTA"), linha);
    s.bombas.aberto = bombasGuardadas(*r, QStringLiteral("QTD_BOMBAS_ABERTO"), linha);
    s.bombas.ganho = bombasGuardadas(*r, QStringLiteral("QTD_BOMBAS_GANHO"), linha);
    s.bombas.perdido = bombasGuardadas(*r, QStringLiteral("QTD_BOMBAS_PERDIDO"), linha);
    s.bombas.cancelado = bombasGuardadas(*r, QStringLiteral("QTD_BOMBAS_CANCELADO"), linha);
    return s;
}

SituacaoRecusada::SituacaoRecusada(RecusaSituacao m, Mensagem aviso) : db::DbError(std::move(aviso)), motivo(m)
{
}

// The first failing check decides the answer. An empty status with an empty reason gives
// SemMotivo, while an empty status with reason "07" gives StatusInvalido. Only the length of the
// reason is tested here, so the caller has to pass one that belongs to the status.
std::optional<RecusaSituacao> confereSituacao(const NovaSituacao& n)
{
    if (n.bombas.perdido < 0 || n.valores.perdido < Decimal())
        return RecusaSituacao::ValoresNegativos;
    // No status at all needs a reason too: cleared fields stop here.
    const std::optional<Status> s = statusDoCodigo(n.status);
    // The test of `s` must stay on the left: it keeps an absent status from being dereferenced.
    if ((!s || exigeMotivo(*s)) && n.motivo.left(2).size() < 2)
        return RecusaSituacao::SemMotivo;
    if (!s)
        return RecusaSituacao::StatusInvalido;
    return std::nullopt;
}

// The limit message here names no field; gravaSituacao builds its own to say which figure is too
// large.
Mensagem mensagemRecusa(RecusaSituacao r)
{
    switch (r) {
    case RecusaSituacao::ValoresNegativos: return Mensagem("Erro nos valores.");
    case RecusaSituacao::SemMotivo: return Mensagem("É necessário informar o Motivo.");
    case RecusaSituacao::StatusInvalido: return Mensagem("Escolha o status da proposta.");
    case RecusaSituacao::AlemDoLimite:
        return Mensagem("Um valor passa do maior valor que o programa guarda, %1: nada foi gravado.")
            .arg(precos::textoLimiteDinheiro());
    }
    return {};
}

// Checks that need no database run first; then reach, comparison and update share one transaction.
// A missing snapshot is refused just like a changed row. Each refusal throws before the UPDATE.
void gravaSituacao(const QSqlDatabase& db, const Autor& autor, const NovaSituacao& n)
{
    if (const std::optional<RecusaSituacao> r = confereSituacao(n))
        throw SituacaoRecusada(*r, mensagemRecusa(*r));
    // Cannot be empty here, because confereSituacao has already refused a text without a status.
    const Status s = *statusDoCodigo(n.status);
    const QString motivo = n.motivo.left(2);
    // Every value typed or split here is money the program keeps: within its limit, the field named
    // (the spare-parts and alternatives totals are the stored ones, written back as read).
    const std::pair<const char*, Decimal> figuras[] = {
        {"Valor Total", n.valores.total},     {"Valor Ganho", n.valores.ganho},
        {"Valor Aberto", n.valores.aberto},   {"Valor Cancelado", n.valores.cancelado},
        {"Valor Perdido", n.valores.perdido},
    };
    // Stops at the first figure over the limit, so the order of the table decides which field the
    // message names.
    for (const auto& [rotulo, valor] : figuras)
        if (precos::alemDoLimite(valor))
            throw SituacaoRecusada(RecusaSituacao::AlemDoLimite,
                                   Mensagem("\"%1\" passa do maior valor que o programa guarda, %2: nada foi gravado.")
                                       .termo(QString::fromUtf8(rotulo))
                                       .arg(precos::textoLimiteDinheiro()));
    db::Transaction t(db);
    // Asked again at the time of saving, since the user's reach or the proposal may have changed
    // after the form was loaded.
    exigeVisivel(db, autor, n.chave.numero, n.chave.versao);
    // The row as the form read it, or nothing is written: another save's comment or total is kept.
    if (!n.lida || db::diferenca(*n.lida, retrataProposta(db, n.chave.numero, n.chave.versao, true)))
        throw SituacaoDesatualizada(Mensagem("A proposta %1 revisão %2 não foi gravada: outra gravação a alterou depois que o "
                                             "formulário a leu. Escolha a proposta de novo para ver o que está gravado.")
                                        .arg(n.chave.numero)
                                        .arg(n.chave.versao));
    const auto valor = [](Decimal d) { return QVariant(d.paraDouble()); };
    const auto bombas = [](std::int64_t b) { return QVariant(static_cast<double>(b)); };
    // Values bind by position. Here cancelado and perdido come before ganho, unlike the order used
    // when reading, so a column added or moved needs the same change in the list of values.
    db::exec(db,
             QStringLiteral("UPDATE PROPOSTA SET VALOR_TOTAL_PROPOSTA = ?, VALOR_ABERTO = ?, VALOR_CANCELADO = ?, "
                            "VALOR_PERDIDO = ?, VALOR_GANHO = ?, VALOR_TOTAL_SOBRESSALENTES = ?, VALOR_TOTAL_ALTERNATIVA = ?, "
                            "VALOR_DESCONTO = ?, QTD_BOMBAS_PROPOSTA = ?, QTD_BOMBAS_ABERTO = ?, QTD_BOMBAS_CANCELADO = ?, "
                            "QTD_BOMBAS_PERDIDO = ?, QTD_BOMBAS_GANHO = ?, STATUS = ?, MOTIVO_PERDA_CANCELAMENTO = ?, "
                            "COMENTARIOS_PROPOSTA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {valor(n.valores.total), valor(n.valores.aberto), valor(n.valores.cancelado), valor(n.valores.perdido),
              valor(n.valores.ganho), valor(n.sobressalentes), valor(n.alternativas), valor(valorDesconto(n.valores)),
              bombas(n.bombas.total), bombas(n.bombas.aberto), bombas(n.bombas.cancelado), bombas(n.bombas.perdido),
              bombas(n.bombas.ganho), codigoStatus(s), motivo,
              comentariosGravados(n.comentariosAnteriores, n.comentarioNovo), n.chave.numero, n.chave.versao});
    t.commit();
}

} // namespace vortiga::propostas
