/*
 * Holds the steps that the scope pages share: reading a proposal line in one batch, refusing lines
 * that may not be opened or saved, reading and showing numbers, ordering lists, and replacing a
 * line's accessory rows. A save runs in a fixed order. The old rows are first remembered by key
 * word, then insereLinhas settles price, factor and quantity for each new row and sends the
 * deletes, the inserts and the reading afterwards together. Several functions find results by
 * their position in such a batch, so the order of the requests matters. Database failures in a
 * save or an exclusion are rethrown with the line and the step that failed.
 */
#include "scope/Comum.h"

#include "proposals/Acionador.h"

#include "db/Connection.h"
#include "proposals/Acesso.h"
#include "proposals/Fornecimento.h"
#include "scope/Conjuntos.h"
#include "scope/Motores.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <tuple>

namespace vortiga::escopo {

// The order must be that of the placeholders in kChaveSql. Callers that add a condition put its
// values after these.
QVariantList chaveValores(const ChaveLinha& c) { return {c.numero, c.versao, c.linha}; }

// Gives texts such as "A/B/4" for item 4, passed along when a stored number is read, to tell which
// row it came from.
QString nomeLinha(const ChaveLinha& c) { return QStringLiteral("%1/%2/%3").arg(c.numero, c.versao).arg(c.linha); }

// Writes the new value when one is bound and leaves the column as it was when NULL is bound. It is
// meant to be used with valorDerivado, which turns a blank into that NULL.
QString colunaDerivada(const QString& coluna) { return QStringLiteral("%1 = COALESCE(?, %1)").arg(coluna); }

QVariant valorDerivado(const QString& valor)
{
    // A text of spaces counts as blank. Any other text goes through as it is, with its outer
    // spaces.
    return valor.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(valor);
}

// Tells, for a family letter, which table holds the line's own data, what narrows it and how the
// accessories are ordered. The condition begins with AND because it is pasted after the key's
// condition, and it binds no values.
FormaDaLinha formaDaLinha(const QSqlDatabase& db, const QString& familia)
{
    if (familia == QLatin1String("H"))
        return {QStringLiteral("HORIZONTAL"), QStringLiteral(" AND TIPO_DATASHEET = 'H'"),
                QStringLiteral("ACESSORIO_PARA_BOMBA, TIPO_DATASHEET")};
    // This family adds no condition to its table and asks for no order of its accessories.
    if (familia == QLatin1String("V"))
        return {QStringLiteral("VERTICAIS"), {}, {}};
    if (familia == QLatin1String("B"))
        return {QStringLiteral("SUBMERSIVEL"), QStringLiteral(" AND TIPO_DATASHEET = 'B'"),
                db::ordemBytes(db, QStringLiteral("ACESSORIO_PARA_BOMBA"))};
    if (familia == QLatin1String("S"))
        return {QStringLiteral("SUBMERSA"), QStringLiteral(" AND TIPO_DATASHEET = 'S'"), {}};
    if (familia == QLatin1String("L"))
        return {QStringLiteral("POLPA"), {}, QStringLiteral("ACESSORIO_PARA_BOMBA")};
    // An unknown letter has no table, and leiturasDaLinhaDaPagina then leaves the family's reading
    // out.
    return {};
}

QList<db::Leitura> leiturasDaLinhaDaPagina(const ChaveLinha& chave, const FormaDaLinha& forma)
{
    // leLinhaDaPagina finds the results by position: 0 the proposal, 1 the line, 2 its
    // accessories, 3 the family's row when there is a table. A new reading must not be put before
    // these without changing the numbers there.
    const QVariantList valores = chaveValores(chave);
    // The table's name comes from the program, never from the user.
    QList<db::Leitura> l{
        db::doPasso(QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                    {chave.numero, chave.versao}),
        db::doPasso(QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE ") + kChaveSql, valores),
        db::doPasso(QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE ") + kChaveSql +
                        (forma.ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + forma.ordem),
                    valores)};
    if (!forma.tabela.isEmpty())
        l << db::doPasso(QStringLiteral("SELECT * FROM %1 WHERE ").arg(forma.tabela) + kChaveSql + forma.condicao, valores);
    // With them, the rest of what the page read of the line (the reading its saves are given).
    for (const db::Pedido& p : pedidosDoLido(chave))
        l << db::doPasso(p.sql, p.valores);
    return l;
}

LeituraDaLinha leLinhaDaPagina(const QSqlDatabase& db, const ChaveLinha& chave, const FormaDaLinha& forma,
                               const QList<db::Leitura>& doCatalogo)
{
    // The place where the last group of readings begins is counted before the catalogue's are
    // added: 4 for a family with a table, 3 for one without.
    QList<db::Leitura> leituras = leiturasDaLinhaDaPagina(chave, forma);
    // The reading's own reads end the line's.
    const size_t doLido = size_t(leituras.size() - pedidosDoLido(chave).size());
    // Added at the end, so the catalogue's readings shift neither the fixed positions nor the one
    // just counted.
    leituras << doCatalogo;
    const std::vector<db::Linhas> q = db::leJuntos(db, leituras);
    LeituraDaLinha l;
    // A proposal or line that was not found stays empty instead of failing here;
    // exigeLeituraDaLinha and leLinhaProposta are where that becomes an error.
    if (!q[0].empty())
        l.proposta = q[0].front();
    if (!q[1].empty())
        l.linha = q[1].front();
    // Must be filled, like the line above it, before lidoDe is called, which takes both.
    l.acessorios = q[2];
    if (!forma.tabela.isEmpty() && !q[3].empty())
        l.familia = q[3].front();
    // The accessory rows of every family letter of the line are in what the page read.
    l.lido = lidoDe(chave, l.linha, l.acessorios, q, doLido);
    return l;
}

void exigeLeituraDaLinha(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida,
                         QString& cliente, QString& moeda)
{
    // Throws when the author may not open the proposal, so the client and currency are written
    // only for one that may be read.
    exigeLeitura(db, autor, chave.numero, chave.versao, lida.proposta);
    cliente = db::text(lida.proposta, QStringLiteral("NOME_FANTASIA"));
    moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
}

QSqlRecord leLinhaProposta(const std::optional<QSqlRecord>& lp, const ChaveLinha& chave)
{
    // The optional is empty when the batch found no such line. From here on callers hold a real
    // record and need no further test.
    if (!lp)
        throw db::DbError(Mensagem("O item %1 da proposta %2 revisão %3 não foi encontrado.")
                              .arg(chave.linha)
                              .arg(chave.numero)
                              .arg(chave.versao));
    return *lp;
}

bool foraDoVortiga(const QSqlRecord& linhaProposta)
{
    // The same test as in linhaDaGravacao, so a page can warn beforehand about a line that a save
    // would refuse.
    return mesmoCodigo(db::text(linhaProposta, QStringLiteral("TIPO_SELECAO")), QStringLiteral("F"));
}

Mensagem avisoForaDoVortiga() { return Mensagem("Este item não foi feito no Vortiga."); }

bool linhaDePacote(const QString& tipoDatasheet, const QString& modelo)
{
    // Both the family letter and the model are needed to tell: the letter alone does not decide
    // which set of accessories a line uses.
    return conjuntoDaLinha(tipoDatasheet, modelo) == Conjunto::Pacote;
}

Mensagem avisoPacote(int linha)
{
    return Mensagem("O item %1 é de uma bomba Torvegolt: o seu escopo é gravado em \"Acessórios para Torvegolt\".").arg(linha);
}

std::optional<double> numeroDaLinha(const QSqlRecord& linhaProposta, const char* coluna, const ChaveLinha& chave)
{
    // The table, the column and the line's key go along with the value, so that a complaint about
    // it can point to the exact cell.
    return db::finiteNumber(linhaProposta.value(QLatin1String(coluna)), QStringLiteral("LINHA_PROPOSTA"),
                            QLatin1String(coluna), nomeLinha(chave));
}

std::optional<double> paraNumero(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only the decimal comma is translated: "1,5" gives 1.5, while "1.234,5" becomes "1.234.5" and
    // is refused. No thousands mark is understood here.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The text "inf" or "nan" converts without an error, so the result must also be tested for
    // being finite.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> numeroLido(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return lerNumeroFinito(t);
}

QString comVirgula(double v) { return numeroMensagem(v); }

QString unidadePotenciaDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta)
{
    // With no default row, or with one whose unit is blank, the proposal falls back on the
    // catalogue's unit, so the result is never an empty stored text.
    const std::optional<QSqlRecord> padrao = linhaPadraoDaProposta(db, proposta);
    const QString u = padrao ? db::text(*padrao, QStringLiteral("P_ORIGEM")).trimmed() : QString();
    return u.isEmpty() ? propostas::kUnidadePotenciaCatalogo : u;
}

QString textoNumero(const QVariant& v)
{
    // NULL must be caught first: converted to a number it would not be told apart from a text that
    // is no number.
    if (v.isNull())
        return {};
    bool ok = false;
    // A number stored as text is rewritten as well; what cannot be read as a number is shown
    // trimmed, not dropped.
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d))
        return comVirgula(d);
    return v.toString().trimmed();
}

void exigeQuantidade(const QString& valor, const QString& campo)
{
    const numero::Leitura l = numero::le(valor, numero::Campo::inteiro());
    // The upper limit is the largest 32-bit signed integer, so an accepted quantity always fits an
    // int.
    if (l.valor && *l.valor >= 1 && *l.valor <= 2147483647.0)
        return;
    // Two refusals: a text that could not be read gets the reader's own reason, while a number
    // that was read but lies outside the range, such as 0 or 3000000000, gets the message below.
    if (!l.lido())
        throw EntradaInvalida(campo, Mensagem("%1 Nada foi gravado.").parte(numero::recusa(l, campo, numero::Campo::inteiro())));
    throw EntradaInvalida(campo, Mensagem("O valor \"%1\" do campo %2 deve ser um número inteiro de 1 em diante: nada foi gravado.")
                                     .arg(valor)
                                     .termo(campo));
}

void exigeNumeros(std::span<const CampoNumero> campos)
{
    // Stops at the first field that fails, so the user is told of one at a time, in the order of
    // the list.
    for (const CampoNumero& c : campos) {
        // Fields marked as not read are skipped, so a bad text in one of them does not block the
        // save. For the others the text pointer must be set.
        if (!c.lido)
            continue;
        const numero::Leitura l = numero::le(*c.texto, c.tipo);
        // The label is for the message; the field's own name goes along separately as the last
        // argument.
        if (!l.lido())
            throw EntradaInvalida(QString::fromUtf8(c.rotulo),
                                  Mensagem("%1 Nada foi gravado.").parte(numero::recusa(l, QString::fromUtf8(c.rotulo), c.tipo)),
                                  QLatin1String(c.campo));
    }
}

std::optional<double> numeroDigitado(const QString& texto)
{
    // Empty for anything the reader does not accept, so callers cannot confuse a bad text with
    // zero.
    return numero::le(texto, numero::Campo::comSinal()).valor;
}

std::optional<Decimal> decimalDigitado(const QString& texto)
{
    // The same reading as numeroDigitado, taken as a Decimal for amounts that must not pass
    // through binary fractions.
    return numero::le(texto, numero::Campo::comSinal()).decimal;
}

namespace {

// The decimals written after the decimal mark `marca` of a number as written ("46,0" -> 1).
int casasEscritas(const QString& texto, QChar marca)
{
    const QString t = texto.trimmed();
    const qsizetype i = t.lastIndexOf(marca);
    if (i < 0)
        return 0;
    // Counting stops at the first character that is not a digit, so a unit written after the
    // number adds no places: "46,0 kW" gives 1.
    int n = 0;
    for (qsizetype j = i + 1; j < t.size() && t[j].isDigit(); ++j)
        ++n;
    return n;
}

} // namespace

QString numeroGuardado(const QString& texto)
{
    const numero::Leitura l = numero::le(texto, numero::Campo::comSinal());
    // A text that is not a number is given back exactly as typed, not lost; only a blank one
    // becomes empty.
    if (!l.valor)
        return texto.trimmed().isEmpty() ? QString() : texto;
    // The digits as typed ("46,0" stays "46,0"), so that a field saved untouched writes its text again.
    return numero::mostra(*l.valor, casasEscritas(l.texto, numero::separadores().decimal), 0);
}

QString textoMostrado(const QVariant& v)
{
    // NULL shows as an empty field, not as 0.
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d))
        return numero::mostra(d);
    // Reached for texts that do not convert to a finite number; they go through the same
    // formatting as any stored text.
    return numeroMostrado(v.toString().trimmed());
}

QString numeroMostrado(const QString& guardado)
{
    return numero::mostraGuardado(guardado);
}

namespace {

// A number as a list shows it; nothing for another text.
std::optional<double> numeroDaLista(const QString& t)
{
    const numero::Leitura l = numero::le(t, numero::Campo::comSinal());
    if (!l.valor || !std::isfinite(*l.valor))
        return std::nullopt;
    return l.valor;
}

// Texts by character codes, a run of digits by its value: -1, 0 or 1.
int comparaNatural(const QString& a, const QString& b)
{
    // Two cursors move together. Where both stand on a digit, the whole runs are compared by
    // value, so "M9" comes before "M10"; elsewhere one character is compared with one.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype fi = i, fj = j;
            while (fi < a.size() && a[fi].isDigit())
                ++fi;
            while (fj < b.size() && b[fj].isDigit())
                ++fj;
            // The value of each run: without its leading zeros, the longer run is the larger.
            QStringView da = QStringView(a).mid(i, fi - i), db = QStringView(b).mid(j, fj - j);
            // At least one digit is kept, so "000" becomes "0" and not an empty run.
            while (da.size() > 1 && da.front() == QLatin1Char('0'))
                da = da.mid(1);
            while (db.size() > 1 && db.front() == QLatin1Char('0'))
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size() ? -1 : 1;
            // The runs now have equal length, so comparing them character by character is the same
            // as comparing their values. No number is built, so very long runs cannot overflow.
            if (const int c = da.compare(db); c != 0)
                return c < 0 ? -1 : 1;
            // Equal runs are passed over whole, even if their lengths differ: "A07" and "A7" reach
            // the end together and count as equal here.
            i = fi;
            j = fj;
            continue;
        }
        if (a[i] != b[j])
            return a[i].unicode() < b[j].unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    // One text has run out. The one with something left comes after, so "A" goes before "A1".
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

bool antesNaLista(const QString& a, const QString& b)
{
    const std::optional<double> na = numeroDaLista(a), nb = numeroDaLista(b);
    // Two numbers go by value, so "9" comes before "10" and "-2" before "1".
    if (na && nb && *na != *nb)
        return *na < *nb;
    if (!(na && nb))
        if (const int c = comparaNatural(a, b); c != 0)
            return c < 0;
    // The last resort for texts that compare equal above, such as two ways of writing one number
    // or "A07" and "A7": plain character order gives them a fixed place.
    return a.compare(b) < 0;
}

void ordena(QStringList& l)
{
    std::stable_sort(l.begin(), l.end(), antesNaLista);
}

bool cheio(std::initializer_list<const QString*> campos)
{
    // Spaces alone do not fill a field. An empty list counts as filled, and none of the pointers
    // may be null.
    return std::all_of(campos.begin(), campos.end(), [](const QString* s) { return !s->trimmed().isEmpty(); });
}

void garanteNaLista(QStringList& lista, const QString& valor, bool noInicio)
{
    // Comparison is exact, so a value differing only in case or spaces is added as another entry.
    if (valor.isEmpty() || lista.contains(valor))
        return;
    // The value goes first when asked. Otherwise it goes to its place if the list is already in
    // order, "15" between "10" and "20", and to the end if not, because the search for a place
    // works only in an ordered list.
    if (noInicio)
        lista.prepend(valor);
    else if (std::is_sorted(lista.begin(), lista.end(), antesNaLista))
        lista.insert(std::lower_bound(lista.begin(), lista.end(), valor, antesNaLista), valor);
    else
        lista << valor;
}

int classePorFaixa(int n, const std::array<int, 6>& classes)
{
    // Each limit is the highest speed of the class in the same position, so this array and the
    // parameter must keep the same length and order.
    static const int limites[] = {960, 1200, 1500, 1800, 3000, 3600};
    // Below 880, and above the last limit, the answer is 0, which stands for no class. In between
    // the first limit not exceeded decides: 1750 passes 1500, stops at 1800 and gives classes[3].
    if (n < 880)
        return 0;
    for (size_t i = 0; i < classes.size(); ++i)
        if (n <= limites[i])
            return classes[i];
    return 0;
}

Mensagem motivoSemClasseLuva(const QString& rotacao)
{
    return Mensagem("Nenhuma luva para um motor de %1 rpm: as luvas do catálogo têm classes de rotação de 960 a 3500 rpm, "
                    "e nenhuma serve a essa rotação")
        .arg(rotacao.trimmed());
}

// ---------------------------------------------------------------------------------------------

QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor, const QString& somente, bool todasSemEla)
{
    // The filter is applied to the author's own list, so a proposal missing from it is never
    // returned just because it was asked for by number.
    const QStringList todas = listaPropostas(db, autor);
    if (somente.isEmpty())
        return todas;
    // When the wanted proposal is not in the list, todasSemEla chooses between offering all the
    // others and offering nothing.
    if (todas.contains(somente))
        return {somente};
    return todasSemEla ? todas : QStringList{};
}

std::vector<std::pair<int, QString>> linhasComFamilia(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    std::vector<std::pair<int, QString>> l;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {numero, versao});
    // The family letter is trimmed so that it can be compared directly with a single letter, even
    // when the column pads it with spaces.
    while (q.next())
        l.emplace_back(q.value(0).toInt(), q.value(1).toString().trimmed());
    return l;
}

namespace {

// Turns a reason into the exception the user sees, and does nothing when there is none. The reason
// stays in the exception, so callers can tell the cases apart without reading the text.
void recusaLeitura(std::optional<propostas::MotivoRecusa> motivo, const QString& numero, const QString& versao)
{
    if (!motivo)
        return;
    switch (*motivo) {
    case propostas::MotivoRecusa::PropostaInexistente:
        throw propostas::AlteracaoRecusada(*motivo,
                                           Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(numero).arg(versao));
    case propostas::MotivoRecusa::ProjetoDeOutroLogin:
        throw propostas::AlteracaoRecusada(
            *motivo,
            Mensagem("A proposta %1 revisão %2 é o projeto de outro usuário e não pode ser aberta.").arg(numero).arg(versao));
    // Every other reason ends here, including any added later, so an unforeseen refusal is still a
    // refusal.
    default:
        throw propostas::AlteracaoRecusada(
            *motivo, Mensagem("O seu cargo não permite abrir a proposta %1 revisão %2.").arg(numero).arg(versao));
    }
}

} // namespace

void exigeLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    recusaLeitura(propostas::recusaLeitura(db, autor, numero, versao), numero, versao);
}

void exigeLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                  const std::optional<QSqlRecord>& proposta)
{
    // For callers that already hold the proposal's row, as after the batch of leLinhaDaPagina; the
    // refusal and its messages are the same as above.
    recusaLeitura(propostas::recusaLeitura(db, autor, numero, versao, proposta), numero, versao);
}

// ---------------------------------------------------------------------------------------------

LinhasGravadas::LinhasGravadas(const QSqlDatabase& db, const ChaveLinha& chave, const QString& familia, const QString& ordem)
{
    QString sql = QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE ") + kChaveSql;
    QVariantList valores = chaveValores(chave);
    // An empty family means the rows of all letters. The letter is bound after the key's values,
    // as its placeholder comes after theirs.
    if (!familia.isEmpty()) {
        sql += QStringLiteral(" AND TIPO_DATASHEET = ?");
        valores << familia;
    }
    if (!ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordem;
    QSqlQuery r = db::exec(db, sql, valores);
    while (r.next())
        linhas_.emplace(r.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString(), r.record());
}

LinhasGravadas::LinhasGravadas(const std::vector<QSqlRecord>& registros, const QString& familia)
{
    // The same filter on rows already in memory, without a query. The letters are compared
    // exactly, spaces included.
    for (const QSqlRecord& r : registros)
        if (familia.isEmpty() || r.value(QStringLiteral("TIPO_DATASHEET")).toString() == familia)
            linhas_.emplace(r.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString(), r);
}

std::optional<QSqlRecord> LinhasGravadas::linha(const char* chave) const
{
    const auto it = linhas_.find(QString::fromUtf8(chave));
    if (it == linhas_.end())
        return std::nullopt;
    return it->second;
}

QString LinhasGravadas::ca(const QSqlRecord& r, int n) { return db::text(r, QStringLiteral("CA%1").arg(n)); }

namespace {
// Position i is the key word of entry i in the array of other items, for reading and for writing
// alike. Changing the order would move stored items to another field of the page.
const char* const kOutros[] = {"OUTROS1", "OUTROS2", "OUTROS3"};
}

void leOutros(const LinhasGravadas& linhas, std::array<OutroItem, 3>& outros)
{
    // An item with no stored row leaves its entry untouched, so defaults set by the caller remain.
    for (size_t i = 0; i < outros.size(); ++i)
        if (const auto r = linhas.linha(kOutros[i]))
            outros[i] = {textoMostrado(r->value(QStringLiteral("QUANTIDADE"))), db::text(*r, QStringLiteral("DESCRICAO")),
                         db::text(*r, QStringLiteral("CODIGO_SYMIX"))};
}

void acrescentaOutros(std::vector<Reg_Aces>& regs, const std::array<OutroItem, 3>& outros,
                      const std::function<Reg_Aces(const char*)>& novo, const QString* quantidadePadrao)
{
    for (size_t i = 0; i < outros.size(); ++i) {
        const OutroItem& o = outros[i];
        const QString quantidade = o.quantidade.trimmed();
        // An item needs a description. It also needs a quantity, unless the caller gives a
        // default; otherwise it is passed over without an error.
        if (o.descricao.trimmed().isEmpty() || (quantidade.isEmpty() && !quantidadePadrao))
            continue;
        Reg_Aces r = novo(kOutros[i]);
        r.DESCRICAO = o.descricao;
        r.QUANTIDADE = quantidade.isEmpty() ? *quantidadePadrao : numeroGuardado(quantidade);
        // The origin matters later: insereLinhas lets a typed quantity win over the stored one,
        // while one that follows the pumps is first checked against the change in their number.
        r.origemQuantidade = quantidade.isEmpty() ? OrigemQuantidade::Bombas : OrigemQuantidade::Digitada;
        r.CODIGO_SYMIX = o.codigo;
        regs.push_back(r);
    }
}

// ---------------------------------------------------------------------------------------------

QSqlRecord linhaDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave, const QString& familia, const Mensagem& outraFamilia,
                           const QString& colunas)
{
    // The extra columns are pasted right after MODELO, so a text that is not empty must begin with
    // a comma.
    return linhaDaGravacao(db::first(db,
                                     QStringLiteral("SELECT QTD_BOMBAS, TIPO_DATASHEET, TIPO_SELECAO, MODELO") + colunas +
                                         QStringLiteral(" FROM LINHA_PROPOSTA WHERE ") + kChaveSql,
                                     chaveValores(chave)),
                           chave, familia, outraFamilia);
}

QSqlRecord linhaDaGravacao(const std::optional<QSqlRecord>& lp, const ChaveLinha& chave, const QString& familia,
                           const Mensagem& outraFamilia)
{
    // The tests go from the general to the particular, each relying on the one before: the line
    // exists, it is of the page's family, it is not a package line, and it was made in Vortiga.
    if (!lp)
        throw db::DbError(Mensagem("O item %1 da proposta %2 revisão %3 não foi encontrado.").arg(chave.linha).arg(chave.numero).arg(chave.versao));
    // Fails when the line changed family since the page was opened. An empty family skips this
    // test and the package test, for callers not tied to one family.
    if (!familia.isEmpty() && db::text(*lp, QStringLiteral("TIPO_DATASHEET")).trimmed() != familia)
        throw db::DbError(outraFamilia);
    if (!familia.isEmpty() && linhaDePacote(familia, db::text(*lp, QStringLiteral("MODELO"))))
        throw db::DbError(avisoPacote(chave.linha));
    if (mesmoCodigo(db::text(*lp, QStringLiteral("TIPO_SELECAO")), QStringLiteral("F")))
        throw db::DbError(avisoForaDoVortiga());
    return *lp;
}

QString qtdBombas(const QSqlRecord& linha, const ChaveLinha& chave)
{
    const std::optional<double> qtd =
        db::finiteNumber(linha.value(QStringLiteral("QTD_BOMBAS")), QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("QTD_BOMBAS"), nomeLinha(chave));
    // Written as plain text with up to 12 significant digits, so 3 gives "3". A line without a
    // quantity counts as "0" and does not fail.
    return qtd ? QString::number(*qtd, 'g', 12) : QStringLiteral("0");
}

db::DbError falhaGravacao(const ChaveLinha& chave, const QString& passo, const db::DbError& erro)
{
    // Only four of the five places are filled here; the message goes to noPasso with the fifth
    // still open.
    return erro.noPasso(Mensagem("O escopo do item %1 da proposta %2 revisão %3 não foi gravado (%4): %5")
                            .arg(chave.linha)
                            .arg(chave.numero)
                            .arg(chave.versao)
                            .arg(passo));
}

namespace {

// A stored number as text; nothing when damaged, and when empty unless `nuloEhZero`.
std::optional<QString> numeroGuardado(const QVariant& v, bool nuloEhZero)
{
    // The caller chooses what NULL means: zero for a price or quantity, nothing for a factor or
    // discount.
    if (v.isNull())
        return nuloEhZero ? std::optional<QString>(QStringLiteral("0")) : std::nullopt;
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    // 17 significant digits are enough for any double to be read back as exactly the same value,
    // so carrying a stored number over does not change it.
    return QString::number(x, 'g', 17);
}

// The free "other items" are told apart by their description as well: another description is
// another item.
bool outroItem(const QString& palavra)
{
    return std::any_of(std::begin(kOutros), std::end(kOutros), [&](const char* o) { return palavra == QLatin1String(o); });
}

// A price as a row holds it; nothing when it is not a number.
std::optional<Decimal> precoDe(const QString& texto)
{
    const std::optional<double> v = lerNumeroFinito(texto);
    // Goes through a double, then to Decimal, and either step may give nothing, so callers always
    // test the result.
    return v ? Decimal::deDouble(*v) : std::nullopt;
}

// q x antes / agora; nothing when it leaves the range.
std::optional<Decimal> porProporcao(Decimal q, Decimal antes, Decimal agora)
{
    try {
        // Multiplies before dividing, so that 4 x 3 / 6 gives 2 without passing through the
        // endless fraction 4/6. The caller must make sure that the divisor is not zero.
        return q * antes / agora;
    } catch (const Decimal::ForaDoAlcance&) {
        return std::nullopt;
    }
}

} // namespace

namespace {

// The condition of the rows a save replaces: the line's, of the family letter `familia` (every
// family when empty), the tests rows kept or not.
std::pair<QString, QVariantList> condicaoApagadas(const ChaveLinha& chave, const QString& familia, bool mantemTestes)
{
    QString condicao = kChaveSql;
    QVariantList valores = chaveValores(chave);
    if (!familia.isEmpty()) {
        condicao += QStringLiteral(" AND TIPO_DATASHEET = ?");
        valores << familia;
    }
    // guardadosDaLeitura makes the same exception in memory. The two must agree: a row deleted
    // here but skipped there would lose what it held.
    if (mantemTestes)
        condicao += QStringLiteral(" AND NOT ") + kCondicaoPcq;
    return {condicao, valores};
}

// What a replaced row held, from its columns by name.
ValoresGuardados valoresGuardados(const QSqlRecord& r)
{
    ValoresGuardados v;
    // An empty or damaged stored factor or discount leaves the save's own; an empty price is 0.
    v.fator = numeroGuardado(r.value(QStringLiteral("FATOR")), false).value_or(QString());
    v.desconto = numeroGuardado(r.value(QStringLiteral("PERC_DESCONTO")), false).value_or(QString());
    // Stays empty only for a damaged price; a NULL one is already "0" at this point.
    v.preco = numeroGuardado(r.value(QStringLiteral("VALOR_UNITARIO")), true);
    v.descricao = r.value(QStringLiteral("DESCRICAO")).toString();
    v.quantidade = numeroGuardado(r.value(QStringLiteral("QUANTIDADE")), true);
    // CA1 goes to position 0, so attribute n is found at n - 1 when insereLinhas compares it.
    for (int n = 1; n <= 15; ++n)
        v.atributos << r.value(QStringLiteral("CA%1").arg(n)).toString().trimmed();
    v.familia = r.value(QStringLiteral("TIPO_DATASHEET")).toString().trimmed();
    return v;
}

} // namespace

db::Pedido pedidoApagaLinhas(const ChaveLinha& chave, const QString& familia, bool mantemTestes)
{
    const auto [condicao, valores] = condicaoApagadas(chave, familia, mantemTestes);
    // Only builds the request. It runs when the caller executes it, normally in the same batch as
    // the inserts, so what the rows held must be taken before.
    return {QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE ") + condicao, valores};
}

GuardadosDaPlanilha guardadosDaLeitura(const std::vector<QSqlRecord>& acessorios, const QString& familia, bool mantemTestes)
{
    // Pointers into the caller's list: they allow sorting without copying the records, and are
    // used only within this call.
    std::vector<const QSqlRecord*> linhas;
    for (const QSqlRecord& r : acessorios) {
        const QString palavra = r.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString();
        if (!familia.isEmpty() && r.value(QStringLiteral("TIPO_DATASHEET")).toString() != familia)
            continue;
        // The tests rows are not being replaced, so what they hold must not be offered to the new
        // rows. They are recognised by their form, "PCQ " and two more characters.
        if (mantemTestes && palavra.size() == 6 && palavra.startsWith(QLatin1String("PCQ ")))
            continue;
        linhas.push_back(&r);
    }
    // By factor, discount and price, an empty value first: one rule on both databases.
    const auto menor = [](const QVariant& a, const QVariant& b) {
        // NULL is tested before the conversion, which would otherwise make it equal to 0.
        if (a.isNull() || b.isNull())
            return a.isNull() && !b.isNull();
        return a.toDouble() < b.toDouble();
    };
    // insereLinhas takes the first stored row that fits, so with several rows of one key word this
    // order decides which is used. Sorting here makes the choice independent of the order the
    // database gave.
    std::stable_sort(linhas.begin(), linhas.end(), [&](const QSqlRecord* a, const QSqlRecord* b) {
        for (const char* c : {"FATOR", "PERC_DESCONTO", "VALOR_UNITARIO"}) {
            const QVariant x = a->value(QLatin1String(c)), y = b->value(QLatin1String(c));
            if (menor(x, y))
                return true;
            if (menor(y, x))
                return false;
        }
        return false;
    });
    GuardadosDaPlanilha guardados;
    // Rows are grouped by key word, and within each group they keep the order just made.
    for (const QSqlRecord* r : linhas)
        guardados[r->value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString()].append(valoresGuardados(*r));
    return guardados;
}

GuardadosDaPlanilha guardadosDaGravacao(const std::vector<QSqlRecord>& acessorios, const ChaveLinha& chave, const QString& familia)
{
    try {
        // A save always leaves the tests rows in place, hence the fixed true.
        return guardadosDaLeitura(acessorios, familia, true);
    } catch (const db::DbError& erro) {
        throw falhaGravacao(chave, kAcesLinha, erro);
    }
}


void precoDoCatalogo(const QSqlDatabase& db, Reg_Aces& r, const QString& codigo, const QString& moeda, const Mensagem& semCodigo)
{
    // Sets the same marks as the deferred way, then clears the deferral and looks the price up at
    // once.
    precoAdiadoDoCatalogo(r, codigo, semCodigo);
    r.precoAdiado = false;
    Busca_Preco(db, r, moeda);
}

void precoAdiadoDoCatalogo(Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo)
{
    r.CODIGO_SYMIX = codigo;
    r.precoAdiado = true;
    // insereLinhas reads this mark to choose between reporting a missing catalogue price and
    // reporting a row left to price on the sheet.
    r.doCatalogo = true;
    // The reason is kept only when the code is blank; otherwise a missing price is explained by
    // naming the code.
    r.semCodigo = codigo.trimmed().isEmpty() ? semCodigo : Mensagem();
}

Trocas insereLinhas(const QSqlDatabase& db, const std::vector<Reg_Aces>& regs, const ChaveLinha& chave,
                    GuardadosDaPlanilha guardados, const QList<QPair<db::Pedido, QString>>& depois, bool releLinha,
                    const QList<QPair<db::Pedido, QString>>& antes)
{
    Trocas trocas;
    // The line's pumps as its rows were written (the pump row's stored quantity) and as this save
    // writes them.
    std::optional<Decimal> bombasAntes, bombasAgora;
    // Takes the first stored pump row of the line's own family that has a readable quantity.
    // Without it the quantities below cannot be scaled to the former number of pumps.
    for (const ValoresGuardados& v : guardados.value(QStringLiteral("BOMBA")))
        if (!bombasAntes && v.quantidade && v.familia == chave.tipoDatasheet)
            bombasAntes = precoDe(*v.quantidade);
    for (const Reg_Aces& r : regs)
        if (!bombasAgora && r.ACESSORIO_PARA_BOMBA == QLatin1String("BOMBA"))
            bombasAgora = precoDe(r.QUANTIDADE);
    // The order is the order of execution: first what the caller wants done before, usually the
    // deletes, then the new rows, then what must follow them.
    QList<db::Pedido> insercoes;
    QStringList palavras; // the key word of each insert, to name the row the database refused
    for (const auto& [pedido, passo] : antes) {
        // Each request gets its name in palavras at the same position, so the index of a failed
        // one leads straight to the name.
        insercoes << pedido;
        palavras << passo;
    }
    for (Reg_Aces r : regs) {
        // A reference, since a stored row is removed from the list once it is used. The lists
        // belong to this call's own copy of guardados.
        QList<ValoresGuardados>& mesmos = guardados[r.ACESSORIO_PARA_BOMBA];
        const bool outro = outroItem(r.ACESSORIO_PARA_BOMBA);
        const auto mesmoItem = [&](const ValoresGuardados& v) { return !outro || v.descricao.trimmed() == r.DESCRICAO.trimmed(); };
        // The row of the line's own family letter first (a horizontal save deletes rows of every letter).
        auto g = std::find_if(mesmos.begin(), mesmos.end(),
                              [&](const ValoresGuardados& v) { return mesmoItem(v) && v.familia == chave.tipoDatasheet; });
        // No row of the line's letter fits, so one of another letter may serve.
        if (g == mesmos.end())
            g = std::find_if(mesmos.begin(), mesmos.end(), mesmoItem);
        const std::optional<Decimal> novo = precoDe(r.VALOR_UNITARIO);
        // Rows outside the supply, or marked as having no price, neither take over an old price
        // nor are reported as lacking one.
        const bool doFabricante = !propostas::foraDoFornecimento(r) && !r.semPreco;
        const bool semPrecoDoCatalogo = r.doCatalogo && doFabricante && (!novo || novo->ehZero());
        std::optional<Decimal> mantido;
        if (g != mesmos.end()) {
            // Factor and discount are taken over together or not at all, since one without the
            // other would give a price nobody had set.
            if (!g->fator.isEmpty() && !g->desconto.isEmpty())
                std::tie(r.FATOR, r.PERC_DESCONTO) = std::pair(g->fator, g->desconto);
            if (doFabricante && (!novo || novo->ehZero()) && g->preco) {
                // The save gives the row no price: the one it had stays (typed on the sheet, or a
                // catalogue's price the catalogue no longer gives it).
                r.VALOR_UNITARIO = *g->preco;
                // Only a price other than zero counts as kept; taking over a stored 0 still leaves
                // the row to be reported.
                if (const std::optional<Decimal> p = precoDe(*g->preco); p && !p->ehZero())
                    mantido = p;
            }
            const std::optional<Decimal> qtdAntes = g->quantidade ? precoDe(*g->quantidade) : std::nullopt;
            const std::optional<Decimal> qtdNova = precoDe(r.QUANTIDADE);
            // With equal quantities there is nothing to decide. When either cannot be read, the
            // new one is written as it stands.
            if (qtdAntes && qtdNova && *qtdAntes != *qtdNova) {
                // What the save would have written with the pumps the rows were written with: a stored
                // quantity that is not that one was typed on the sheet.
                const bool medida = r.origemQuantidade == OrigemQuantidade::Medida;
                // For a row counted by measure, the attributes show whether the page changed it.
                // If one differs from the stored row, the new quantity comes from that change and
                // must win.
                bool mesmosAtributos = true;
                for (int n = 1; n <= 15 && medida; ++n)
                    mesmosAtributos = mesmosAtributos && r.ca(n).trimmed() == g->atributos.value(n - 1);
                const bool paginaMudou = medida && !mesmosAtributos;
                // Without pumps to scale by, the expected quantity is the new one, already known
                // to differ, so the stored one counts as typed.
                std::optional<Decimal> esperada = *qtdNova;
                if ((r.origemQuantidade == OrigemQuantidade::Bombas || medida) && bombasAntes && bombasAgora &&
                    !bombasAgora->ehZero())
                    esperada = porProporcao(*qtdNova, *bombasAntes, *bombasAgora);
                // Example: pumps go from 2 to 3 and the page now gives 6. The old save would have
                // written 6 x 2 / 3 = 4. A stored 4 just followed the pumps and becomes 6; a
                // stored 5 was typed on the sheet and stays 5.
                const bool seguiuBombas = !paginaMudou && esperada && *qtdAntes == *esperada;
                // The pump row itself, quantities typed on the page and measures changed there
                // always take the page's value.
                const bool daPagina = r.ACESSORIO_PARA_BOMBA == QLatin1String("BOMBA") ||
                                      r.origemQuantidade == OrigemQuantidade::Digitada || paginaMudou;
                if (!seguiuBombas && !daPagina)
                    r.QUANTIDADE = *g->quantidade; // typed on the sheet: it stays
            }
            // Each stored row serves one new row, so two new rows with the same key word do not
            // both take over the same price. This must be the last use of g, which the removal
            // invalidates.
            mesmos.erase(g);
        }
        // A row priced on the sheet counts as open only if the old row had no price to hand on
        // either.
        const bool aPrecificar = !r.doCatalogo && doFabricante && (!novo || novo->ehZero()) && !mantido;
        // A row priced by its measure (a length times the pumps) written without it is counted one
        // unit a pump: named with what it lacks, whatever its price.
        const bool semMedida = doFabricante && r.origemQuantidade == OrigemQuantidade::Medida && !r.falta.vazia();
        if (semPrecoDoCatalogo || aPrecificar || semMedida) {
            // Never priced 0 in silence: named with why and what it kept, or, for a row priced on the
            // build-up sheet that has no price there, as left to price with what it lacks.
            SemPrecoDoCatalogo s;
            s.chave = r.ACESSORIO_PARA_BOMBA;
            s.item = precos::nomeDoItem(r.ACESSORIO_PARA_BOMBA, r.DESCRICAO, chave.tipoDatasheet);
            s.naPlanilha = aPrecificar;
            // True only when the row is listed just for its missing measure and does have a price.
            s.comPreco = !semPrecoDoCatalogo && !aPrecificar;
            // The most specific reason wins: what the row itself lacks, then the reason given with
            // a blank code, then the code without a price, then the general text.
            if (aPrecificar || s.comPreco)
                s.motivo = r.falta;
            else if (!r.semCodigo.vazia())
                s.motivo = r.semCodigo;
            else if (!r.CODIGO_SYMIX.trimmed().isEmpty())
                s.motivo = Mensagem("o código %1 não tem preço no catálogo").arg(r.CODIGO_SYMIX.trimmed());
            else
                s.motivo = Mensagem("sem código do catálogo");
            const std::optional<Decimal> q = precoDe(r.QUANTIDADE);
            // Rounded to a whole number for the notice only; the row is written with its exact
            // quantity.
            s.quantidade = q ? static_cast<qint64>(std::llround(q->paraDouble())) : 0;
            s.mantido = mantido;
            const std::optional<Decimal> fator = precoDe(r.FATOR), desconto = precoDe(r.PERC_DESCONTO);
            // The discount is a fraction: a factor of 1.2 with a discount of 0.1 gives 1.2 x 0.9 =
            // 1.08. If either is unreadable the field keeps its default.
            if (fator && desconto)
                s.fator = *fator * (Decimal(1) - *desconto);
            trocas.semCatalogo.push_back(s);
        }
        try {
            insercoes << pedidoReg_Aces(r, chave);
            palavras << r.ACESSORIO_PARA_BOMBA;
        } catch (const db::DbError& erro) {
            // Building the request can already fail, before anything runs; the error then names
            // this row's key word, as a failure in the database would.
            throw falhaGravacao(chave, r.ACESSORIO_PARA_BOMBA, erro);
        }
    }
    for (const auto& [pedido, passo] : depois) {
        insercoes << pedido;
        palavras << passo;
    }
    // The number of writes is also the position where the results of the reading afterwards begin.
    const qsizetype escritas = insercoes.size();
    const QList<db::Pedido> releitura =
        releLinha ? precos::pedidosLeLinha(db, chave.numero, chave.versao, chave.linha) : QList<db::Pedido>{};
    // Read in the same batch, after the writes, so the result shows the line as this save left it.
    // The price readings come first, which fixes the positions used below.
    if (releLinha)
        insercoes << releitura << pedidosDoLido(chave);
    qsizetype falhou = -1;
    try {
        std::vector<QSqlQuery> q = db::execJuntos(db, insercoes, &falhou);
        if (releLinha) {
            precos::LinhaLida l = precos::linhaLidaDe(q, size_t(escritas));
            LidoDaLinha lido = lidoDe(chave, l.linha, l.acessorios, q, size_t(escritas + releitura.size()));
            trocas.linhaDepois = LinhaDoEscopo{std::move(l), std::move(lido)};
        }
    } catch (const db::DbError& erro) {
        // The readings have no name in palavras. A failure in one of them, or one that belongs to
        // no request, is reported under the accessory table instead.
        throw falhaGravacao(chave, falhou >= 0 && falhou < palavras.size() ? palavras.at(falhou) : kAcesLinha, erro);
    }
    return trocas;
}

Gravacao gravacao(int linhas, const QStringList& semPreco, bool projetista, const TrocasDaLinha& trocas)
{
    Gravacao g;
    g.linhas = linhas;
    g.semPreco = semPreco;
    // These rows were saved all the same, so this is a notice and not an error.
    if (!g.semPreco.isEmpty())
        g.aviso = Mensagem("Itens sem preço no catálogo, somados como 0: %1").arg(g.semPreco.join(QStringLiteral(", ")));
    g.trocas = trocas;
    // The designer's project shows no prices: its save names none.
    if (!projetista)
        g.avisoTrocas = trocas.aviso();
    g.projetista = projetista;
    return g;
}

Mensagem Gravacao::mensagem() const
{
    Mensagem m;
    // From the exchanges to what is still to be chosen, leaving out the empty ones and putting a
    // blank line between the others. With none at all the message is empty.
    for (const Mensagem* p : {&avisoTrocas, &aviso, &avisoADefinir})
        if (!p->vazia())
            m = m.vazia() ? *p : Mensagem("%1\n\n%2").parte(m).parte(*p);
    return m;
}

void gravaMotorEscolhido(const QSqlDatabase& db, const ChaveLinha& chave, std::optional<double> potenciaDoCatalogo)
{
    if (!potenciaDoCatalogo)
        return;
    try {
        // Always holds a request here, since motorEscolhido gives nothing only for a missing
        // power, and that case has already returned.
        const std::optional<db::Pedido> p =
            motorEscolhido(motor::potenciasDaProposta(db, chave.numero, chave.versao), chave, potenciaDoCatalogo);
        db::exec(db, p->sql, p->valores);
    } catch (const db::DbError& erro) {
        throw falhaGravacao(chave, QStringLiteral("LINHA_PROPOSTA"), erro);
    }
}

std::optional<db::Pedido> motorEscolhido(const motor::PotenciasDaLinha& potencias, const ChaveLinha& chave,
                                         std::optional<double> potenciaDoCatalogo)
{
    if (!potenciaDoCatalogo)
        return std::nullopt;
    // The power is bound before the key's values because SET comes before WHERE in the text.
    return db::Pedido{QStringLiteral("UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = ? WHERE ") + kChaveSql,
                      QVariantList{potencias.naLinha(*potenciaDoCatalogo)} + chaveValores(chave)};
}

Mensagem avisoADefinir(const std::vector<Reg_Aces>& regs)
{
    // "Motor (fabricante e potência); Luva Elástica (modelo)", each word in the user's language.
    std::optional<Mensagem> itens;
    // Each row left open adds one part to the sentence, in the order of the rows.
    for (const Reg_Aces& r : regs) {
        if (!propostas::deixadoADefinir(r.ACESSORIO_PARA_BOMBA, r.CA6, [&r](int n) { return r.ca(n); }))
            continue;
        const char* item = nullptr;
        std::vector<const char*> faltam;
        const auto falta = [&faltam](const QString& valor, const char* nome) {
            if (valor.trimmed().isEmpty())
                faltam.push_back(nome);
        };
        if (r.ACESSORIO_PARA_BOMBA == QLatin1String("ACIONADOR")) {
            item = "Motor";
            falta(r.CA2, "fabricante");
            falta(r.CA9, "potência");
        } else {
            // Everything deixadoADefinir picks besides the drive is described as a coupling, so
            // another kind of row there would need its own branch.
            item = "Luva Elástica";
            falta(r.CA5, "fabricante");
            falta(r.CA3, "modelo");
        }
        // A row can be picked for something other than these two fields; with neither blank there
        // is nothing to name.
        if (faltam.empty())
            continue;
        // Each branch tests two fields, so one or two names are all there can be: "fabricante", or
        // "fabricante e potência".
        Mensagem oQue = Mensagem("%1").termo(QString::fromUtf8(faltam.front()));
        if (faltam.size() > 1)
            oQue = Mensagem("%1 e %2").termo(QString::fromUtf8(faltam[0])).termo(QString::fromUtf8(faltam[1]));
        const Mensagem m = Mensagem("%1 (%2)").termo(QString::fromUtf8(item)).parte(oQue);
        itens = itens ? Mensagem("%1; %2").parte(*itens).parte(m) : m;
    }
    // An empty message means that nothing is left open, and Gravacao::mensagem then skips it.
    if (!itens)
        return {};
    return Mensagem("Gravado. Ficou por escolher, e as páginas da proposta imprimem \"a definir\" no seu lugar: %1.")
        .parte(*itens);
}

std::vector<QSqlQuery> excluiJuntos(const QSqlDatabase& db, const ChaveLinha& chave, const QList<db::Pedido>& exclusoes,
                                    const QList<db::Pedido>& depois)
{
    qsizetype falhou = -1;
    try {
        std::vector<QSqlQuery> q = db::execJuntos(db, exclusoes + depois, &falhou);
        // Callers get the results of their own later requests alone, counted from 0; those of the
        // deletions are dropped.
        q.erase(q.begin(), q.begin() + exclusoes.size());
        return q;
    } catch (const db::DbError& erro) {
        // "DELETE FROM T …", "UPDATE T …": the table the failed statement writes (the first one's when
        // none is to blame, the connection).
        const qsizetype i = falhou < 0 ? 0 : falhou;
        // A failure among the later requests leaves this text empty, and the message then names
        // LINHA_PROPOSTA.
        const QString sql = i < exclusoes.size() ? exclusoes[i].sql : QString();
        // The words are counted from 0: in "UPDATE T" the table is word 1, in "DELETE FROM T" word
        // 2. The statements must therefore use single spaces.
        const int palavra = sql.startsWith(QLatin1String("UPDATE")) ? 1 : 2;
        const QString tabela = sql.section(QLatin1Char(' '), palavra, palavra);
        throw erro.noPasso(Mensagem("O item %1 da proposta %2 revisão %3 não foi excluído (%4): %5")
                               .arg(chave.linha)
                               .arg(chave.numero)
                               .arg(chave.versao)
                               .arg(tabela.isEmpty() ? QStringLiteral("LINHA_PROPOSTA") : tabela));
    }
}

void excluiDaLinha(const QSqlDatabase& db, const ChaveLinha& chave, const QString& tabela, const QString& condicao,
                   const QVariantList& valores)
{
    // The table and the condition are pasted into the statement, so they must come from the
    // program and not from typed text. The condition begins with AND, and its values follow the
    // key's.
    excluiJuntos(db, chave, {{QStringLiteral("DELETE FROM %1 WHERE ").arg(tabela) + kChaveSql + condicao, chaveValores(chave) + valores}});
}

} // namespace vortiga::escopo
