// The manual proposal header.
#include "manual/Cabecalho.h"

#include "documents/Contexto.h"
#include "manual/Comum.h"
#include "proposals/Acesso.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace vortiga::manual {

namespace {

// The largest item count a proposal may hold.
constexpr int kMaxItens = 9999;

// Compares the UTF-8 bytes, independent of locale: "10" comes before "9", "Zeta" before "alfa",
// and accented capitals after all unaccented letters.
void ordenaBytes(QStringList& l)
{
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
}

// The texts of the first column, each once, in byte order.
QStringList distintosOrdenados(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = db::exec(db, sql, valores);
    QStringList r;
    while (q.next()) {
        const QString t = q.value(0).toString();
        // DISTINCT in the statement is not relied on: the sizes query has none, and a size
        // repeated over several rows is dropped here.
        if (!r.contains(t))
            r << t;
    }
    ordenaBytes(r);
    return r;
}

const QString kRegistrada = QStringLiteral("RE");

} // namespace

// Only the first comma is replaced: "12,5" becomes "12.5", but "1,234,5" becomes "1.234,5". Text
// without a comma comes back unchanged.
QString TrocaVirgula(const QString& texto)
{
    const int i = texto.indexOf(QLatin1Char(','));
    if (i < 0)
        return texto;
    return texto.left(i) + QLatin1Char('.') + texto.mid(i + 1);
}

// The model decides before the data sheet type: the models named here get a fixed letter whatever
// type is given. For the others it is the first character of the type, or a null QChar when the
// type is empty.
QChar letraEditor(const QString& modelo, const QString& tipoDatasheet)
{
    if (modelo == QLatin1String("ZOQ FENDRIX") || modelo == QLatin1String("TORVEGOLT FENDRIX"))
        return QLatin1Char('D');
    if (modelo == QLatin1String("OXRAPOLDEN"))
        return QLatin1Char('E');
    return tipoDatasheet.isEmpty() ? QChar() : tipoDatasheet.at(0);
}

// ---------------------------------------------------------------------------------------------
// Proposals

QStringList propostasCabecalho(const QSqlDatabase& db, const propostas::Autor& autor, StatusCabecalho status)
{
    // The condition 1 = 1 lets each later condition start with AND, whether or not the status
    // filter is present.
    QString sql = QStringLiteral("SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE 1 = 1");
    QVariantList valores;
    if (status == StatusCabecalho::EmAberto) {
        sql += QStringLiteral(" AND STATUS = ?");
        valores << kRegistrada;
    }
    // Appends to both the statement and the value list, so the status value must already be in
    // place to keep values and placeholders in the same order.
    propostas::acrescentaAcesso(sql, valores, autor.cargo, autor.codigo);
    return distintosOrdenados(db, sql, valores);
}

std::optional<QString> versaoCabecalho(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                                       StatusCabecalho status)
{
    // The order of this list decides which version is opened; the code below takes the first that
    // fits and does not sort again.
    const QStringList versoes = propostas::versoesProposta(db, autor, numero);
    if (versoes.isEmpty())
        return std::nullopt;
    if (status == StatusCabecalho::Todas)
        return versoes.constFirst();
    QHash<QString, QString> statusDe;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT VERSAO_PROPOSTA, STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?"),
                           {numero});
    while (q.next())
        statusDe.insert(q.value(0).toString(), q.value(1).toString().trimmed());
    // Example: with versions C, B, A where only B and A have status "RE", the result is B, while
    // StatusCabecalho::Todas would have given C above. A version without a status row compares as
    // empty text and is passed over.
    for (const QString& v : versoes)
        if (statusDe.value(v) == kRegistrada)
            return v;
    return std::nullopt;
}

RecusaCabecalho::RecusaCabecalho(MotivoCabecalho m, std::optional<propostas::MotivoRecusa> r, Mensagem aviso)
    : db::DbError(std::move(aviso)), motivo(m), recusa(r)
{
}

// Turns the count into the item numbers offered: 3 gives "1", "2", "3", and 0 or no value gives an
// empty list. The parameter nome only identifies the proposal in an error.
QStringList itensDaQuantidade(const QVariant& quantidade, const QString& nome)
{
    const std::optional<double> n = db::finiteNumber(quantidade, QStringLiteral("PROPOSTA"),
                                                     QStringLiteral("QUANTIDADE_ITENS"), nome);
    if (!n)
        return {};
    // Negative, fractional or too large counts, such as -1, 2.5 or 10000, are reported as bad data
    // instead of being rounded or cut. The limit also keeps the conversion to int below within
    // range.
    if (*n < 0 || *n > kMaxItens || std::floor(*n) != *n)
        throw db::DataError::badValue(QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS"),
                                      quantidade.toString(), nome);
    QStringList itens;
    for (int i = 1; i <= int(*n); ++i)
        itens << QString::number(i);
    return itens;
}

// Returns silently when reading is allowed and otherwise throws, with the reason kept in the
// exception so that a caller can tell the cases apart without parsing the text.
void exigeLeitura(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero, const QString& versao)
{
    if (const std::optional<propostas::MotivoRecusa> m = propostas::recusaLeitura(db, autor, numero, versao))
        throw RecusaCabecalho(MotivoCabecalho::Recusada, m,
                              documentos::mensagemRecusaImpressao(*m, documentos::ChaveProposta{numero, versao}));
}

PropostaCabecalho abrePropostaCabecalho(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                                        StatusCabecalho status)
{
    // The steps build on each other: first the version that the status and the author allow, then
    // the reading right for exactly that version, then its row.
    const std::optional<QString> versao = versaoCabecalho(db, autor, numero, status);
    if (!versao)
        throw RecusaCabecalho(MotivoCabecalho::SemRevisao, std::nullopt,
                              status == StatusCabecalho::EmAberto
                                  ? Mensagem("A proposta %1 não tem revisão em aberto que o seu cargo permita abrir.")
                                        .arg(numero)
                                  : Mensagem("A proposta %1 não tem revisão que o seu cargo permita abrir.").arg(numero));
    exigeLeitura(db, autor, numero, *versao);
    const std::optional<QSqlRecord> r = db::first(
        db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), {numero, *versao});
    // The row can be deleted between the version query and this one, so its absence is reported as
    // a nonexistent proposal.
    if (!r)
        throw RecusaCabecalho(MotivoCabecalho::Recusada, propostas::MotivoRecusa::PropostaInexistente,
                              documentos::mensagemRecusaImpressao(propostas::MotivoRecusa::PropostaInexistente,
                                                                  documentos::ChaveProposta{numero, *versao}));
    PropostaCabecalho p;
    p.numero = numero;
    p.versao = *versao;
    p.status = db::text(*r, QStringLiteral("STATUS"));
    p.cliente = db::text(*r, QStringLiteral("NOME_FANTASIA"));
    p.referencia = db::text(*r, QStringLiteral("NUM_SOLICITACAO_CLIENTE"));
    p.padraoUnitario = db::text(*r, QStringLiteral("NOME_PADRAO_UNITARIO"));
    p.itens = itensDaQuantidade(db::columnValue(*r, QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS")),
                                numero + QLatin1Char('/') + *versao);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Items

ItemCabecalho leItem(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    // Only the three key fields are filled in, to serve as the search key for linhaGravada.
    CabecalhoLinha c;
    c.numero = numero;
    c.versao = versao;
    c.linha = linha;
    const std::optional<QSqlRecord> r = linhaGravada(db, c);
    ItemCabecalho i;
    // An item without a stored line is normal for a new one: the default record goes back with
    // existe false, and no exception is thrown.
    if (!r)
        return i;
    i.existe = true;
    // Trimmed because letraEditor looks at the first character, where a leading blank would be
    // taken as the letter.
    i.tipoDatasheet = campo(*r, QStringLiteral("TIPO_DATASHEET")).trimmed();
    i.alternativa = campo(*r, QStringLiteral("TIPO_LINHA_PROPOSTA")).trimmed() == QLatin1String("A");
    i.refAltern = campo(*r, QStringLiteral("LINHA_REF_ALTERN"));
    i.tag = campo(*r, QStringLiteral("TAG"));
    i.qtdBombas = campo(*r, QStringLiteral("QTD_BOMBAS"));
    i.modelo = campo(*r, QStringLiteral("MODELO"));
    i.tamanho = campo(*r, QStringLiteral("TAMANHO"));
    return i;
}

// The data sheet type is not copied. The letters of the header come from the catalogue, so
// completaLetras has to run after this, once the model is set.
void aplicaItem(CabecalhoLinha& cab, const ItemCabecalho& item)
{
    cab.tag = item.tag;
    cab.qtdBombas = item.qtdBombas;
    cab.modelo = item.modelo;
    cab.tamanho = item.tamanho;
    cab.alternativa = item.alternativa;
    cab.refAltern = item.refAltern;
    cab.linhaExiste = item.existe;
}

bool itemRecusado(const ItemCabecalho& item)
{
    // Uses the type stored with the line, not the catalogue's. An item with no stored line is not
    // refused, whatever its model.
    return item.existe && familia(letraEditor(item.modelo, item.tipoDatasheet)) == nullptr;
}

// ---------------------------------------------------------------------------------------------
// Models

QStringList modelosOferecidos(const QSqlDatabase& db)
{
    return distintosOrdenados(
        db, QStringLiteral("SELECT DISTINCT MODELO FROM MODELO_BOMBAS WHERE SELECAO_SIMPLIFICADA = ?"), {QStringLiteral("S")});
}

QStringList tamanhosDoModelo(const QSqlDatabase& db, const QString& modelo)
{
    return distintosOrdenados(db, QStringLiteral("SELECT TAMANHO FROM CONSTRUTIVOS WHERE MODELO = ?"), {modelo});
}

QString letraCatalogo(const QSqlDatabase& db, const QString& modelo)
{
    return db::text(db::first(db, QStringLiteral("SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = ?"), {modelo}),
                    QStringLiteral("TIPO_DATASHEET"))
        .trimmed();
}

void completaLetras(const QSqlDatabase& db, CabecalhoLinha& cab)
{
    // Without a model the catalogue is not queried and the type is empty, which also clears any
    // letter left from the previous item.
    cab.tipoDatasheet = cab.modelo.isEmpty() ? QString() : letraCatalogo(db, cab.modelo);
    cab.letraEditor = letraEditor(cab.modelo, cab.tipoDatasheet);
}

DestinoItem destinoDoItem(const QStringList& oferecidos, const CabecalhoLinha& cab)
{
    // Needs both conditions: a stored line with a blank model goes on to the next test, so that
    // the user is told about it. The order of the tests also means that a model which is neither
    // offered nor has an editor is reported as not offered.
    if (cab.modelo.isEmpty() && !cab.linhaExiste)
        return DestinoItem::SemModelo;
    if (!oferecidos.contains(cab.modelo))
        return DestinoItem::NaoOferecido;
    // Relies on the letter set by completaLetras for the current model; a stale one would choose
    // the wrong family.
    if (familia(cab.letraEditor) == nullptr)
        return DestinoItem::SemEditor;
    return DestinoItem::Editor;
}

Mensagem mensagemDestino(DestinoItem destino, const CabecalhoLinha& cab)
{
    switch (destino) {
    case DestinoItem::NaoOferecido:
        return Mensagem("O modelo \"%1\" do item %2 não é oferecido na proposta manual: nenhum editor foi aberto.")
            .arg(cab.modelo)
            .arg(cab.linha);
    case DestinoItem::SemEditor:
        return Mensagem("O modelo \"%1\" (tipo \"%2\") não tem editor de proposta manual: nenhum editor foi aberto.")
            .arg(cab.modelo)
            .arg(cab.tipoDatasheet);
    // These two outcomes have nothing to report and give the empty message below. Both are listed,
    // without a default, so that the compiler can warn when a new DestinoItem value is not
    // handled.
    case DestinoItem::Editor:
    case DestinoItem::SemModelo:
        break;
    }
    return {};
}

Mensagem mensagemItemRecusado()
{
    return Mensagem("Usar Proposta Automatica ou Manual para este item.");
}

} // namespace vortiga::manual
