/*
 * Works out the head a pump must overcome in one proposal line and keeps the figures in the
 * database. Three methods feed the same six-point system curve: catalogue coefficients per flow
 * band, Hazen-Williams friction, and a typed formula. The arithmetic functions take rows and
 * numbers and never touch the database, while the table functions load and save those rows under
 * the line's key. Saves go through one transaction wrapper that checks the user's right first and
 * turns a database error into a readable failure. Many sums are narrowed to single precision at
 * each step, so changing a cast can change stored and displayed figures.
 */
#include "hydraulics/PerdaCarga.h"

#include "text/Texto.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace vortiga::hidraulica {

namespace {

// The placeholders are positional: values for a SET list must be bound before the three key
// values, and values for further AND conditions after them.
const QString kChave = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

// Builds the bind list in the order `kChave` expects, with `mais` at the end. The INSERT
// statements rely on the same order, as their column lists start with the three key columns.
QVariantList chaveValores(const ChaveLinha& c, const QVariantList& mais = {})
{
    QVariantList v{c.numero, c.versao, c.linha};
    v += mais;
    return v;
}

// A text column goes through the reader of typed numbers and other types through Qt's conversion,
// so a numeric value is read whichever way the column stores it. Null or unconvertible values give
// nothing, which callers can tell from a real zero.
std::optional<double> numeroOuNada(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return lerNumero(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

double numeroOuZero(const QVariant& v)
{
    return numeroOuNada(v).value_or(0.0);
}

// An absent number is bound as a null that still carries the double type, so the column receives
// NULL and not zero.
QVariant valorOuNulo(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

// Reads by position, so it depends on the column order of `kColunasComponente`. The type is
// trimmed and upper-cased because the loss sums compare it with exactly "T" and "A". A fractional
// quantity is cut toward zero: 2.9 becomes 2.
ComponentePerda componenteDe(const QSqlQuery& q)
{
    ComponentePerda c;
    c.segmento = q.value(0).toInt();
    c.componente = q.value(1).toString();
    c.tipo = q.value(2).toString().trimmed().toUpper();
    c.quantidade = static_cast<int>(numeroOuZero(q.value(3)));
    c.diametro = numeroOuZero(q.value(4));
    c.coeficiente = numeroOuNada(q.value(5));
    c.comprEquiv = numeroOuNada(q.value(6));
    return c;
}

// Any change to this column order must be mirrored in `componenteDe`, which reads by index.
const QString kColunasComponente = QStringLiteral(
    "SELECT SEGMENTO, COMPONENTE, TIPO_COMPONENTE, QUANTIDADE, DIAMETRO, COEFICIENTE, COMPR_EQUIV FROM PERDA_CARGA_COMPONENTES");

// Runs `trabalho` in one transaction, once the user's right to change the line's proposal is
// checked; any failure rolls everything back and is reported as `modelo` (a refused change as itself).
template <class F>
void emTransacao(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, const QString& modelo,
                 const QString& argumento, F&& trabalho)
{
    // The handler order matters: `FalhaGravacao` is itself a `DbError`, so without its own handler
    // first, the message of a failed curve point would be wrapped a second time in the general
    // one.
    try {
        db::Transaction t(db);
        propostas::exigeAlteracao(db, autor, chave.numero, chave.versao);
        trabalho();
        t.commit();
    } catch (const FalhaGravacao&) {
        throw;
    } catch (const propostas::AlteracaoRecusada&) {
        throw;
    } catch (const db::RegistroDesatualizado&) {
        throw;
    } catch (const db::DbError& e) {
        // Errors for which `falhaDoBanco()` holds travel on unwrapped; the others gain the
        // caller's message in front of their own.
        if (e.falhaDoBanco())
            throw;
        throw FalhaGravacao(modelo, argumento, e);
    }
}

// The line's components, curve points and formula (inside the caller's transaction).
void apagaLinhasDoMetodo(const QSqlDatabase& db, const ChaveLinha& chave)
{
    // The line's PERDA_CARGA row itself stays; only what depends on the chosen method goes.
    for (const char* tabela : {"PERDA_CARGA_COMPONENTES", "CURVA_PERDA_CARGA", "PERDA_CARGA_FORMULA"})
        db::exec(db, QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kChave, chaveValores(chave));
}

const QString kFalhaCurva = QStringLiteral("Não foi possível gravar o ponto %1 da curva do sistema; nada foi gravado.");

// The DELETE and the six INSERTs of a line's curve (inside the caller's transaction).
void escreveCurva(const QSqlDatabase& db, const ChaveLinha& chave, const CurvaSistema& curva)
{
    // The old points go first, so the curve is replaced as a whole and the new rows cannot meet
    // leftovers with the same index.
    db::exec(db, QStringLiteral("DELETE FROM CURVA_PERDA_CARGA") + kChave, chaveValores(chave));
    for (const PontoSistema& p : curva) {
        try {
            db::exec(db,
                     QStringLiteral("INSERT INTO CURVA_PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                    "I_PERDA, Q_PERDA, H_PERDA) VALUES (?, ?, ?, ?, ?, ?)"),
                     chaveValores(chave, {p.indice, p.vazao, p.altura}));
        } catch (const db::DbError& e) {
            if (e.falhaDoBanco())
                throw;
            // Indices are stored from 0 but reported from 1: a failure at index 0 is shown as
            // point 1.
            throw FalhaGravacao(kFalhaCurva, QString::number(p.indice + 1), e);
        }
    }
}

// Sorting comes before `std::unique`, which removes only neighbouring duplicates. Duplicates can
// survive a DISTINCT in SQL when two different texts read as the same number. Unreadable values
// are skipped.
std::vector<double> listaNumeros(QSqlQuery q)
{
    std::vector<double> r;
    while (q.next())
        if (const auto v = numeroOuNada(q.value(0)))
            r.push_back(*v);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

QStringList listaTextos(QSqlQuery q)
{
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    r.removeDuplicates();
    std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return r;
}

} // namespace

// ---- Methods -------------------------------------------------------------------------------------

QString letraMetodo(int metodo)
{
    // The position in this array is the method's index (K is 0, C is 3), and `indiceMetodo`
    // searches the same array, so reordering it changes how stored letters are understood.
    static const char* const letras[] = {"K", "H", "F", "C"};
    if (metodo < 0 || metodo > 3)
        return {};
    return QString::fromLatin1(letras[metodo]);
}

// The inverse of `letraMetodo`, forgiving of spaces and case: " h" gives 1. An empty or unknown
// letter gives -1.
int indiceMetodo(const QString& letra)
{
    const QString l = letra.trimmed().toUpper();
    for (int i = 0; i < 4; ++i)
        if (l == letraMetodo(i))
            return i;
    return -1;
}

// ---- Arithmetic ----------------------------------------------------------------------------------

std::optional<double> lerVazao(const QString& texto)
{
    // An empty text and a refused one both give nothing, so a caller that must tell them apart has
    // to look at the text itself. Zero and the maximum itself are accepted.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> v = lerNumeroFinito(texto);
    if (!v || *v < 0 || *v > kVazaoMaxima)
        return std::nullopt;
    return v;
}

// The curve's step is a quarter of the service flow rounded to a whole number, with halves going
// to the even neighbour: 100 gives 25, 10 gives 2 (from 2.5) and 14 gives 4 (from 3.5). A service
// flow of 2 or less gives 0, which puts all six points at zero flow.
int passoCurva(double vazaoServico)
{
    if (!std::isfinite(vazaoServico) || vazaoServico <= 0)
        return 0;
    // A quarter is exact in binary, so a half is recognised exactly.
    const double quarto = std::min(vazaoServico, kVazaoMaxima) / 4.0;
    const double baixo = std::floor(quarto);
    const double fracao = quarto - baixo;
    if (fracao > 0.5)
        return static_cast<int>(baixo) + 1;
    if (fracao < 0.5)
        return static_cast<int>(baixo);
    // Reached only on an exact half: an even lower neighbour is kept, an odd one moves up by one.
    return static_cast<int>(std::fmod(baixo, 2.0) == 0.0 ? baixo : baixo + 1);
}

std::array<int, 6> vazoesCurva(double vazaoServico)
{
    // Multiples of the rounded step, not of the service flow: 100 gives 0, 25, 50, 75, 100, 125,
    // but 10 gives 0, 2, 4, 6, 8, 10, where the service flow lands on the last point instead of
    // the fifth.
    const int s = passoCurva(vazaoServico);
    return {0, s, 2 * s, 3 * s, 4 * s, 5 * s};
}

// With 12 on the discharge side and 3 on the suction side, the result is 9 when `positivo` is set
// and 15 otherwise.
float alturaGeometrica(double desnivelRecalque, double desnivelSuccao, bool positivo)
{
    return positivo ? static_cast<float>(desnivelRecalque - desnivelSuccao)
                    : static_cast<float>(desnivelRecalque + desnivelSuccao);
}

// Hazen-Williams loss in metres for a flow in m³/h, a length in metres and a diameter in
// millimetres. For example, 100 m³/h through 100 m of 150 mm pipe with C 100 loses about 2.84 m.
float perdaHazenWilliams(double vazao, float c, float comprimento, float diametroMm)
{
    // Written as negated comparisons so that a NaN is caught as well as zero and negative values;
    // each of them yields no loss instead of a division by zero or an invalid power.
    if (!(c > 0) || !(comprimento > 0) || !(diametroMm > 0) || !(vazao > 0) || !std::isfinite(vazao))
        return 0.0f;
    const float q = static_cast<float>(vazao / 3600.0); // m³/s, single precision
    const long double perda = 10.643L * std::pow(static_cast<long double>(q), 1.852L) /
                              (std::pow(static_cast<long double>(c), 1.852L) *
                               std::pow(static_cast<long double>(diametroMm) / 1000.0L, 4.87L)) *
                              static_cast<long double>(comprimento);
    return static_cast<float>(perda);
}

// Reduces a segment to one equivalent pipe. A "T" row gives C and diameter, and its quantity is
// the length; an "A" row adds its quantity times its equivalent length. A "T" of 100 and two "A"
// of 3.5 make 107. With several "T" rows the lengths add up, while C and diameter come from the
// last one, so row order counts.
float perdaSegmentoHW(const std::vector<ComponentePerda>& linhas, double vazao)
{
    float c = 0, l = 0, d = 0;
    for (const ComponentePerda& r : linhas) {
        if (r.tipo == QLatin1String("T")) {
            c = static_cast<float>(r.coeficiente.value_or(0.0));
            l = static_cast<float>(static_cast<double>(l) + r.quantidade);
            d = static_cast<float>(r.diametro);
        } else if (r.tipo == QLatin1String("A")) {
            l = static_cast<float>(static_cast<double>(l) + r.quantidade * r.comprEquiv.value_or(0.0));
        }
    }
    // Without a "T" row there is no C or diameter, so accessories alone lose nothing.
    if (c == 0 || l == 0 || d == 0)
        return 0.0f;
    return perdaHazenWilliams(vazao, c, l, d);
}

// Adds quantity times stored coefficient. The flow plays no part here, since the coefficient was
// already picked for one flow; a missing coefficient counts as zero.
float perdaSegmentoK(const std::vector<ComponentePerda>& linhas)
{
    float p = 0;
    for (const ComponentePerda& r : linhas)
        p = static_cast<float>(static_cast<double>(p) + r.quantidade * r.coeficiente.value_or(0.0));
    return p;
}

// Picks the lowest band whose top reaches the flow, top included. With tops 50 and 100, a flow of
// 50 takes the first band, 51 the second, and 101 none. The list is taken by value because it is
// sorted here; among equal tops the first given wins.
std::optional<double> coeficienteNaFaixa(std::vector<FaixaPerda> faixas, double vazao)
{
    std::stable_sort(faixas.begin(), faixas.end(),
                     [](const FaixaPerda& a, const FaixaPerda& b) { return a.vazaoMax < b.vazaoMax; });
    for (const FaixaPerda& f : faixas)
        if (f.vazaoMax >= vazao)
            return f.coeficiente;
    return std::nullopt;
}

// Above the last band the last coefficient is scaled with the square of the flow, so the curve can
// run past the catalogue: 0.8 at a top of 100 becomes 0.8 × 1.5² = 1.8 at 150. Nothing is returned
// only when there are no bands.
std::optional<double> coeficienteCurva(const std::vector<FaixaPerda>& faixas, double vazao)
{
    if (const auto c = coeficienteNaFaixa(faixas, vazao))
        return c;
    if (faixas.empty())
        return std::nullopt;
    const FaixaPerda ultima = *std::max_element(faixas.begin(), faixas.end(), [](const FaixaPerda& a, const FaixaPerda& b) {
        return a.vazaoMax < b.vazaoMax;
    });
    // A last top of zero or less cannot be divided by, so its coefficient is used unscaled.
    if (!(ultima.vazaoMax > 0))
        return ultima.coeficiente;
    const double razao = vazao / ultima.vazaoMax;
    return ultima.coeficiente * razao * razao;
}

// Sorted and without repeats, so each segment is summed once even when its rows are scattered
// through the list.
std::vector<int> segmentosDe(const std::vector<ComponentePerda>& linhas)
{
    std::vector<int> r;
    for (const ComponentePerda& c : linhas)
        r.push_back(c.segmento);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Keeps the rows in their given order, which `perdaSegmentoHW` depends on when a segment holds
// several "T" rows.
std::vector<ComponentePerda> doSegmento(const std::vector<ComponentePerda>& linhas, int segmento)
{
    std::vector<ComponentePerda> r;
    for (const ComponentePerda& c : linhas)
        if (c.segmento == segmento)
            r.push_back(c);
    return r;
}

// Uses the coefficients stored in the rows without consulting the catalogue. The total covers
// every segment of the line, not just the one asked for, and the geometric head is added to that
// total only.
ResultadoCalculo calculoTabela(const std::vector<ComponentePerda>& linha, int segmento, float hgeo)
{
    ResultadoCalculo r;
    r.perdaSegmento = perdaSegmentoK(doSegmento(linha, segmento));
    r.perdaTotal = perdaSegmentoK(linha);
    r.amt = static_cast<float>(static_cast<double>(r.perdaTotal) + hgeo);
    return r;
}

ResultadoCalculo calculoHazenWilliams(const std::vector<ComponentePerda>& linha, int segmento, float hgeo, double vazao)
{
    ResultadoCalculo r;
    r.perdaSegmento = perdaSegmentoHW(doSegmento(linha, segmento), vazao);
    // The total is built segment by segment because each has its own C and diameter; passing all
    // rows at once would apply the last pipe's values to the whole length.
    float total = 0;
    for (int s : segmentosDe(linha))
        total = static_cast<float>(static_cast<double>(total) + perdaSegmentoHW(doSegmento(linha, s), vazao));
    r.perdaTotal = total;
    r.amt = static_cast<float>(static_cast<double>(total) + hgeo);
    return r;
}

CurvaSistema curvaTabela(const std::vector<ComponentePerda>& linha, float hgeo, double vazaoServico,
                         const FonteFaixas& faixas)
{
    // The bands are fetched once per row before the loop, since `faixas` may query the database
    // and would otherwise run for each of the six points.
    std::vector<std::vector<FaixaPerda>> bandas;
    bandas.reserve(linha.size());
    for (const ComponentePerda& c : linha)
        bandas.push_back(faixas(c));
    const std::array<int, 6> q = vazoesCurva(vazaoServico);
    CurvaSistema curva{};
    for (int i = 0; i < 6; ++i) {
        float p = 0;
        for (size_t k = 0; k < linha.size(); ++k) {
            // The catalogue coefficient is a single-precision working value.
            const double coef = static_cast<float>(coeficienteCurva(bandas[k], q[static_cast<size_t>(i)]).value_or(0.0));
            p = static_cast<float>(static_cast<double>(p) + linha[k].quantidade * coef);
        }
        // At zero flow the lowest band still supplies its coefficient, so the first point can lie
        // above the geometric head.
        curva[static_cast<size_t>(i)] = {i, q[static_cast<size_t>(i)], static_cast<double>(static_cast<float>(p + hgeo))};
    }
    return curva;
}

// The flow up to which every row that has bands is covered by them: rows ending at 100 and 80 give
// 80. Rows without bands set no limit, and if none has any there is no limit to report.
std::optional<double> limiteTabela(const std::vector<ComponentePerda>& linha, const FonteFaixas& faixas)
{
    std::optional<double> limite;
    for (const ComponentePerda& c : linha) {
        const std::vector<FaixaPerda> f = faixas(c);
        if (f.empty())
            continue;
        const double ultima = std::max_element(f.begin(), f.end(), [](const FaixaPerda& a, const FaixaPerda& b) {
                                  return a.vazaoMax < b.vazaoMax;
                              })->vazaoMax;
        if (!limite || ultima < *limite)
            limite = ultima;
    }
    return limite;
}

// Recomputes every segment's friction at each curve flow. Zero flow has no friction, so the first
// point is exactly the geometric head.
CurvaSistema curvaHazenWilliams(const std::vector<ComponentePerda>& linha, float hgeo, double vazaoServico)
{
    const std::array<int, 6> q = vazoesCurva(vazaoServico);
    const std::vector<int> segs = segmentosDe(linha);
    CurvaSistema curva{};
    for (int i = 0; i < 6; ++i) {
        float p = 0;
        for (int s : segs)
            p = static_cast<float>(static_cast<double>(p) + perdaSegmentoHW(doSegmento(linha, s), q[static_cast<size_t>(i)]));
        curva[static_cast<size_t>(i)] = {i, q[static_cast<size_t>(i)], static_cast<double>(static_cast<float>(p + hgeo))};
    }
    return curva;
}

// The formula's value is taken as the whole head of the point: no geometric head is added, unlike
// the other two curves. The first flow that cannot be evaluated discards the curve; `erro` may be
// null when the caller does not need the reason.
std::optional<CurvaSistema> curvaFormula(const Expressao& formula, double vazaoServico, ErroExpressao* erro)
{
    const std::array<int, 6> q = vazoesCurva(vazaoServico);
    CurvaSistema curva{};
    for (int i = 0; i < 6; ++i) {
        const ValorExpressao v = formula.avalia(q[static_cast<size_t>(i)]);
        if (!v.ok()) {
            if (erro)
                *erro = v.erro;
            return std::nullopt;
        }
        curva[static_cast<size_t>(i)] = {i, q[static_cast<size_t>(i)], static_cast<double>(static_cast<float>(*v.valor))};
    }
    return curva;
}

// ---- Tables --------------------------------------------------------------------------------------

FalhaGravacao::FalhaGravacao(const QString& m, const QString& a, const db::DbError& causa)
    : db::DbError(Mensagem((a.isEmpty() ? m : m.arg(a)) + QStringLiteral("\n\n") + causa.message()), causa.codigo(),
                  causa.falha(), causa.detalhe()),
      modelo(m), argumento(a), detalhe(causa.message())
{
}

// Rebuilds the message around a translated template, which must keep the "%1" of the original
// whenever there is an argument. The database's own detail is appended as it came.
QString FalhaGravacao::mensagem(const QString& modeloTraduzido) const
{
    return (argumento.isEmpty() ? modeloTraduzido : modeloTraduzido.arg(argumento)) + QStringLiteral("\n\n") + detalhe;
}

// Unlike `leInstalacaoLida`, this one also brings the stored total head, but no snapshot to save
// against. No row gives nothing.
std::optional<InstalacaoPerda> carregaInstalacao(const QSqlDatabase& db, const ChaveLinha& chave)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DESNIVEL_SUCCAO, TIPO_DESNIVEL_SUCCAO, DESNIVEL_RECALQUE, METODO_CALCULO, "
                                          "AMT_CALCULADA FROM PERDA_CARGA") + kChave,
                           chaveValores(chave));
    if (!q.next())
        return std::nullopt;
    InstalacaoPerda i;
    i.desnivelSuccao = numeroOuZero(q.value(0));
    i.tipoDesnivelSuccao = q.value(1).toString().trimmed();
    i.desnivelRecalque = numeroOuZero(q.value(2));
    i.metodo = q.value(3).toString().trimmed();
    i.amtCalculada = numeroOuNada(q.value(4));
    return i;
}

namespace {

// The statement of the line's installation row as its form reads it: the key and the columns the
// save writes (AMT_CALCULADA, which the selection and the total head write, stays out of it).
db::Pedido leituraInstalacao(const QSqlDatabase& db, const ChaveLinha& chave, bool trava = false)
{
    return db::pedidoRetrato(db,
                             QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, DESNIVEL_SUCCAO, "
                                            "TIPO_DESNIVEL_SUCCAO, DESNIVEL_RECALQUE, METODO_CALCULO FROM PERDA_CARGA") +
                                 kChave,
                             chaveValores(chave), trava);
}

// These names must be among the columns selected by `leituraInstalacao`, because the row's key is
// taken from that record.
const QStringList& chaveInstalacao()
{
    static const QStringList c{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                               QStringLiteral("LINHA_PROPOSTA")};
    return c;
}

} // namespace

// Returns the values for the form together with a snapshot of the row, to be handed back to
// `gravaInstalacao`. A line without a row still yields a snapshot, with no rows in it, so the save
// has a state to compare with.
InstalacaoLida leInstalacaoLida(const QSqlDatabase& db, const ChaveLinha& chave)
{
    InstalacaoLida r;
    const db::Pedido p = leituraInstalacao(db, chave);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    if (q.next()) {
        const QSqlRecord rec = q.record();
        r.lido = db::RegistroLido{p, chaveInstalacao(), {{db::chaveDoRegistro(rec, chaveInstalacao()), db::textoDoRegistro(rec)}}};
        InstalacaoPerda i;
        i.desnivelSuccao = numeroOuZero(rec.value(QStringLiteral("DESNIVEL_SUCCAO")));
        i.tipoDesnivelSuccao = rec.value(QStringLiteral("TIPO_DESNIVEL_SUCCAO")).toString().trimmed();
        i.desnivelRecalque = numeroOuZero(rec.value(QStringLiteral("DESNIVEL_RECALQUE")));
        i.metodo = rec.value(QStringLiteral("METODO_CALCULO")).toString().trimmed();
        r.instalacao = i;
    } else {
        r.lido = db::RegistroLido{p, chaveInstalacao(), {}};
    }
    return r;
}

db::RegistroLido gravaInstalacao(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                                 const InstalacaoPerda& i, const db::RegistroLido& lido)
{
    emTransacao(db, autor, chave, QStringLiteral("Não foi possível gravar os dados da instalação; nada foi gravado."), {}, [&] {
        // The row as the form read it, unless another save changed it since (locked until the end).
        db::exigeRegistro(db, lido, leituraInstalacao(db, chave),
                          Mensagem("os dados da instalação do item %1").arg(chave.linha));
        // Another method: the rows of the one stored go with the same save.
        const int anterior = indiceMetodo(
            db::scalar(db, QStringLiteral("SELECT METODO_CALCULO FROM PERDA_CARGA") + kChave, chaveValores(chave)).toString());
        // The stored method has to be read before the UPDATE below overwrites it.
        const int novo = indiceMetodo(i.metodo);
        // Going from K to H deletes the old method's rows; keeping K, or having an unrecognised
        // letter on either side, deletes nothing.
        if (anterior != MetodoNenhum && novo != MetodoNenhum && anterior != novo)
            apagaLinhasDoMetodo(db, chave);
        // The order fits both the SET list and the end of the INSERT's column list, so one list
        // serves both statements.
        const QVariantList valores{i.desnivelSuccao, i.tipoDesnivelSuccao, i.desnivelRecalque, i.metodo};
        QSqlQuery u = db::exec(db,
                               QStringLiteral("UPDATE PERDA_CARGA SET DESNIVEL_SUCCAO = ?, TIPO_DESNIVEL_SUCCAO = ?, "
                                              "DESNIVEL_RECALQUE = ?, METODO_CALCULO = ?") + kChave,
                               valores + chaveValores(chave));
        if (u.numRowsAffected() == 0)
            db::exec(db,
                     QStringLiteral("INSERT INTO PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, DESNIVEL_SUCCAO, "
                                    "TIPO_DESNIVEL_SUCCAO, DESNIVEL_RECALQUE, METODO_CALCULO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     chaveValores(chave) + valores);
    });
    // Read again once the transaction has committed: the caller needs this new snapshot for its
    // next save, as the one it passed in describes the row before this change.
    return leInstalacaoLida(db, chave).lido;
}

// Without `segmento` it loads the whole line.
std::vector<ComponentePerda> carregaComponentes(const QSqlDatabase& db, const ChaveLinha& chave, std::optional<int> segmento)
{
    QString sql = kColunasComponente + kChave;
    QVariantList v = chaveValores(chave);
    if (segmento) {
        sql += QStringLiteral(" AND SEGMENTO = ?");
        v << *segmento;
    }
    sql += QStringLiteral(" ORDER BY SEGMENTO, COMPONENTE");
    QSqlQuery q = db::exec(db, sql, v);
    std::vector<ComponentePerda> r;
    while (q.next())
        r.push_back(componenteDe(q));
    return r;
}

std::vector<int> segmentos(const QSqlDatabase& db, const ChaveLinha& chave)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT SEGMENTO FROM PERDA_CARGA_COMPONENTES") + kChave +
                                   QStringLiteral(" ORDER BY SEGMENTO"),
                           chaveValores(chave));
    std::vector<int> r;
    while (q.next())
        r.push_back(q.value(0).toInt());
    return r;
}

std::optional<ComponentePerda> carregaComponente(const QSqlDatabase& db, const ChaveLinha& chave, int segmento,
                                                 const QString& componente)
{
    QSqlQuery q = db::exec(db, kColunasComponente + kChave + QStringLiteral(" AND SEGMENTO = ? AND COMPONENTE = ?"),
                           chaveValores(chave, {segmento, componente}));
    if (!q.next())
        return std::nullopt;
    return componenteDe(q);
}

// The row is found by segment and component name, so saving under another name or segment writes a
// second row and leaves the earlier one in place. The stored curve is not recalculated.
void gravaComponente(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                     const ComponentePerda& c)
{
    emTransacao(db, autor, chave, QStringLiteral("Não foi possível gravar o componente \"%1\"; nada foi gravado."), c.componente, [&] {
        const QVariantList valores{c.tipo, c.quantidade, c.diametro, valorOuNulo(c.coeficiente), valorOuNulo(c.comprEquiv)};
        QSqlQuery u = db::exec(db,
                               QStringLiteral("UPDATE PERDA_CARGA_COMPONENTES SET TIPO_COMPONENTE = ?, QUANTIDADE = ?, "
                                              "DIAMETRO = ?, COEFICIENTE = ?, COMPR_EQUIV = ?") + kChave +
                                   QStringLiteral(" AND SEGMENTO = ? AND COMPONENTE = ?"),
                               valores + chaveValores(chave, {c.segmento, c.componente}));
        if (u.numRowsAffected() == 0)
            db::exec(db,
                     QStringLiteral("INSERT INTO PERDA_CARGA_COMPONENTES (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                    "SEGMENTO, COMPONENTE, TIPO_COMPONENTE, QUANTIDADE, DIAMETRO, COEFICIENTE, COMPR_EQUIV) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     chaveValores(chave, {c.segmento, c.componente}) + valores);
    });
}

// Deleting a component that is not there counts as success, since the number of affected rows is
// not checked.
void excluiComponente(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, int segmento,
                      const QString& componente)
{
    emTransacao(db, autor, chave, QStringLiteral("Não foi possível excluir o componente \"%1\"; nada foi excluído."), componente, [&] {
        db::exec(db, QStringLiteral("DELETE FROM PERDA_CARGA_COMPONENTES") + kChave +
                         QStringLiteral(" AND SEGMENTO = ? AND COMPONENTE = ?"),
                 chaveValores(chave, {segmento, componente}));
    });
}

// No row gives nothing, while a row with a null formula gives an empty text.
std::optional<QString> carregaFormula(const QSqlDatabase& db, const ChaveLinha& chave)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT FORMULA FROM PERDA_CARGA_FORMULA") + kChave, chaveValores(chave));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void gravaFormula(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, const QString& formula,
                  const CurvaSistema& curva)
{
    emTransacao(db, autor, chave, QStringLiteral("Não foi possível gravar a fórmula; nada foi gravado."), {}, [&] {
        QSqlQuery u = db::exec(db, QStringLiteral("UPDATE PERDA_CARGA_FORMULA SET FORMULA = ?") + kChave,
                               QVariantList{formula} + chaveValores(chave));
        if (u.numRowsAffected() == 0)
            db::exec(db,
                     QStringLiteral("INSERT INTO PERDA_CARGA_FORMULA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, FORMULA) "
                                    "VALUES (?, ?, ?, ?)"),
                     chaveValores(chave, {formula}));
        // Written in the formula's transaction, so a point that fails also undoes the formula, and
        // the two cannot end up out of step.
        escreveCurva(db, chave, curva);
    });
}

// Returns what is stored, which may be no point at all or other than six. Flows are rounded to
// whole numbers on reading: 24.6 becomes 25.
std::vector<PontoSistema> carregaCurva(const QSqlDatabase& db, const ChaveLinha& chave)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT I_PERDA, Q_PERDA, H_PERDA FROM CURVA_PERDA_CARGA") + kChave +
                                   QStringLiteral(" ORDER BY I_PERDA"),
                           chaveValores(chave));
    std::vector<PontoSistema> r;
    while (q.next())
        r.push_back({q.value(0).toInt(), static_cast<int>(std::lround(numeroOuZero(q.value(1)))), numeroOuZero(q.value(2))});
    return r;
}

void gravaCurva(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, const CurvaSistema& curva)
{
    // Failures outside the INSERTs, such as the DELETE or the commit, carry no point of their own
    // and are reported as point 1.
    emTransacao(db, autor, chave, kFalhaCurva, QStringLiteral("1"), [&] { escreveCurva(db, chave, curva); });
}

// ---- Catalogue -----------------------------------------------------------------------------------

std::vector<double> diametrosTabela(const QSqlDatabase& db)
{
    return listaNumeros(db::exec(db, QStringLiteral("SELECT DISTINCT DIAMETRO FROM PERDA_CARGA_WQB")));
}

std::vector<double> diametrosHazenWilliams(const QSqlDatabase& db)
{
    return listaNumeros(db::exec(db, QStringLiteral("SELECT DISTINCT DIAMETRO FROM PERDA_CARGA_HWA")));
}

// Lists a component when at least one of its bands reaches the flow. One whose bands all end below
// it is left out, even though the curve could extrapolate it.
QStringList componentesTabela(const QSqlDatabase& db, double diametro, double vazao, const QString& tipo)
{
    // The bands are compared in the program, as numbers, whatever the column holds.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COMPONENTE, VAZAO_MAX FROM PERDA_CARGA_WQB WHERE DIAMETRO = ? "
                                          "AND TIPO_COMPONENTE = ?"),
                           {diametro, tipo});
    QStringList r;
    while (q.next()) {
        const std::optional<double> topo = numeroOuNada(q.value(1));
        if (topo && *topo >= vazao)
            r << q.value(0).toString();
    }
    r.removeDuplicates();
    std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return r;
}

// A band without a readable top is dropped, as no flow could be matched to it; an unreadable
// coefficient counts as zero.
std::vector<FaixaPerda> faixasTabela(const QSqlDatabase& db, const QString& componente, double diametro, const QString& tipo)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT VAZAO_MAX, COEFICIENTE_PERDA FROM PERDA_CARGA_WQB WHERE COMPONENTE = ? "
                                          "AND DIAMETRO = ? AND TIPO_COMPONENTE = ?"),
                           {componente, diametro, tipo});
    std::vector<FaixaPerda> r;
    while (q.next())
        if (const auto topo = numeroOuNada(q.value(0)))
            r.push_back({*topo, numeroOuZero(q.value(1))});
    std::stable_sort(r.begin(), r.end(), [](const FaixaPerda& a, const FaixaPerda& b) { return a.vazaoMax < b.vazaoMax; });
    return r;
}

// Does not extrapolate: above the last band it returns nothing, where `coeficienteCurva` would
// scale the last coefficient.
std::optional<double> coeficienteTabela(const QSqlDatabase& db, const QString& componente, double diametro, double vazao,
                                        const QString& tipo)
{
    return coeficienteNaFaixa(faixasTabela(db, componente, diametro, tipo), vazao);
}

QStringList tubosHazenWilliams(const QSqlDatabase& db)
{
    return listaTextos(db::exec(db, QStringLiteral("SELECT DISTINCT COMPONENTE FROM PERDA_CARGA_HWT")));
}

QStringList acessoriosHazenWilliams(const QSqlDatabase& db, double diametro)
{
    return listaTextos(
        db::exec(db, QStringLiteral("SELECT DISTINCT COMPONENTE FROM PERDA_CARGA_HWA WHERE DIAMETRO = ?"), {diametro}));
}

std::optional<double> coeficienteHazenWilliams(const QSqlDatabase& db, const QString& tubo)
{
    return numeroOuNada(db::scalar(db, QStringLiteral("SELECT COEFICIENTE_C FROM PERDA_CARGA_HWT WHERE COMPONENTE = ?"), {tubo}));
}

// Depends on the diameter as well as the accessory, whereas a pipe's C is looked up by name alone.
std::optional<double> comprimentoEquivalente(const QSqlDatabase& db, const QString& acessorio, double diametro)
{
    return numeroOuNada(db::scalar(db,
                                   QStringLiteral("SELECT COMPR_EQUIV FROM PERDA_CARGA_HWA WHERE COMPONENTE = ? AND DIAMETRO = ?"),
                                   {acessorio, diametro}));
}

CurvaSistema curvaTabela(const QSqlDatabase& db, const std::vector<ComponentePerda>& linha, float hgeo, double vazaoServico)
{
    // Rows that share component, diameter and type, often across segments, cost one query
    // together. The cache lasts for this call only, so later catalogue changes are seen by the
    // next one.
    std::map<std::tuple<QString, double, QString>, std::vector<FaixaPerda>> cache;
    return curvaTabela(linha, hgeo, vazaoServico, [&](const ComponentePerda& c) {
        const auto chave = std::make_tuple(c.componente, c.diametro, c.tipo);
        auto it = cache.find(chave);
        if (it == cache.end())
            it = cache.emplace(chave, faixasTabela(db, c.componente, c.diametro, c.tipo)).first;
        return it->second;
    });
}

// Tells whether a curve runs past the catalogue, and from which flow: with a limit of 80 and
// points up to 125 it returns 80. A point exactly on the limit does not count. Only the table
// method has bands, so the others return nothing.
std::optional<double> extrapolacaoCurva(const QSqlDatabase& db, const ChaveLinha& chave,
                                        const std::vector<PontoSistema>& curva)
{
    if (curva.empty())
        return std::nullopt;
    const std::optional<InstalacaoPerda> instalacao = carregaInstalacao(db, chave);
    if (!instalacao || indiceMetodo(instalacao->metodo) != MetodoTabela)
        return std::nullopt;
    const std::optional<double> limite =
        limiteTabela(carregaComponentes(db, chave), [&](const ComponentePerda& c) {
            return faixasTabela(db, c.componente, c.diametro, c.tipo);
        });
    if (!limite)
        return std::nullopt;
    for (const PontoSistema& p : curva)
        if (p.vazao > *limite)
            return limite;
    return std::nullopt;
}

// `digitos` counts significant digits, and large values turn to exponent form: 1234.5 with 3 gives
// "1,23e+03". A value that is not finite gives an empty text.
QString numeroGeral(double valor, int digitos)
{
    if (!std::isfinite(valor))
        return {};
    // Rounding residue such as 1e-15, and a negative zero, are shown as a plain "0".
    if (std::fabs(valor) < 1e-12)
        valor = 0;
    return QString::number(valor, 'g', digitos).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace vortiga::hidraulica
