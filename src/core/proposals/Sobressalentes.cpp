/*
 * Keeps the spare parts of a proposal: a line of family "P" in LINHA_PROPOSTA stands for the item,
 * and its parts are numbered rows in SOBRESSALENTES. The look-ups feed a form step by step, from
 * the proposals open to the role, through the free item, model, size, part and material, to the
 * code and its price. The form keeps a snapshot of the item's row and hands it back to
 * adicionaPeca or excluiLinhaSobressalentes, which read the row again inside a transaction and
 * refuse when it changed. Adding a part writes the rows first, then the line's price, then the
 * proposal's totals, since each figure builds on the one before. The message builders at the end
 * word the outcome and the delete question from the same typed texts and snapshot.
 */
#include "proposals/Sobressalentes.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acessorios.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::propostas {

namespace {

// The table names here serve the error messages; the statements spell the tables out themselves.
// kFamilia is the mark that separates the two kinds of line: "P" holds spare parts, and any other
// value, NULL included, is treated as a pump line.
const QString kPecas = QStringLiteral("SOBRESSALENTES");
const QString kLinhas = QStringLiteral("LINHA_PROPOSTA");
const QString kFamilia = QStringLiteral("P");

// Widest texts the tables keep.
constexpr int kLarguraTag = 30;
// Widths count UTF-16 units, as QString::size does. They must follow the columns: exigeLargura
// uses them to refuse a long text with the field's name before any statement runs.
constexpr int kLarguraObservacao = 255;
constexpr int kLarguraModelo = 20;
constexpr int kLarguraTamanho = 15;
constexpr int kLarguraDescricao = 60;
constexpr int kLarguraMaterial = 30;
constexpr int kLarguraCodigo = 20;

QString nomeLinha(const Chave& c, int linha)
{
    return QStringLiteral("%1 / %2 / %3").arg(c.numero, c.versao).arg(linha);
}

// A stored whole number (a line number, a quantity); nothing for NULL or an empty text.
std::optional<int> inteiroGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha)
{
    // An absent value comes back as nothing, so that each caller picks its own fallback: 0 for a
    // count, the line's own number for a reference.
    const std::optional<double> d = db::finiteNumber(v, tabela, coluna, linha);
    if (!d)
        return std::nullopt;
    // The range is tested before the cast because converting a double outside int's range is
    // undefined in C++. A stored 3.0 gives 3; 2.5 or 3000000000 is reported as bad data, not
    // rounded or cut.
    if (*d != std::trunc(*d) || *d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
        throw db::DataError::badValue(tabela, coluna, v.toString(), linha);
    return static_cast<int>(*d);
}

// LINHA_VINCULO is a text column: a line number, or empty.
std::optional<int> vinculoDe(const QVariant& v)
{
    // Unlike inteiroGuardado, this raises no error: " 12 " gives 12, while NULL, an empty text or
    // letters all mean that there is no tie.
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The stored letter of the line type. leLinhaSobressalentes reads it back, taking "B" as Basica
// and everything else as Alternativa.
QString letraTipo(TipoLinha t)
{
    return t == TipoLinha::Basica ? QStringLiteral("B") : QStringLiteral("A");
}

// The first column of each row, in the statement's order. A NULL becomes an empty text, which is
// why the model and size queries filter NULLs out themselves.
QStringList lista(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QStringList l;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// A text of exactly the width passes. The label arrives as UTF-8 bytes because some labels have
// accents, such as "Observação".
void exigeLargura(const QString& texto, int largura, const char* campo)
{
    if (texto.size() > largura)
        throw PecaRecusada(RecusaPeca::Texto, Mensagem("A peça não foi gravada: %1 tem mais de %2 caracteres.")
                                                  .termo(QString::fromUtf8(campo))
                                                  .arg(largura));
}

// The line row of the item: its family and what the spare-parts form reads.
// The item as the form and its saves read it, its stored price with it (said before a part is added
// and asked with the delete).
const QString kSqlItem = QStringLiteral("SELECT TIPO_DATASHEET, TAG, OBS1, LINHA_REF_ALTERN, MODELO, TAMANHO, "
                                        "TIPO_LINHA_PROPOSTA, LINHA_VINCULO, VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                        "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

// Nothing when the line does not exist. It shares kSqlItem with retrataItemSobressalentes, so a
// column added there also joins the comparison that detects another save's change.
std::optional<QSqlRecord> linhaDoItem(const QSqlDatabase& db, const Chave& chave, int linha)
{
    return db::first(db, kSqlItem, {chave.numero, chave.versao, linha});
}

// The stored family is trimmed, so a padded "P " still counts; a NULL reads as an empty text and
// makes the line a pump line.
bool ehPecas(const QSqlRecord& r)
{
    return r.value(QStringLiteral("TIPO_DATASHEET")).toString().trimmed() == kFamilia;
}

// Both saves give this refusal, so that neither adds parts to a pump line nor deletes one as if it
// held parts.
Mensagem outraFamilia(int linha)
{
    return Mensagem("O item %1 é uma linha de outra família e não recebe peças sobressalentes: nada foi gravado.")
        .arg(linha);
}

// Σ quantity x unit price of the line's parts.
// A statement of the part's save; a failure names the table (or the totals) it failed on.
QSqlQuery grava(const QSqlDatabase& db, const QString& tabela, const QString& sql, const QVariantList& valores)
{
    try {
        return db::exec(db, sql, valores);
    } catch (const db::DbError& e) {
        throw e.noPasso(Mensagem("A peça não foi gravada (tabela %1): %2").arg(tabela));
    }
}

} // namespace

// Only the roles "A", "C", "G" and "O" get a list. Any other role returns before a query is made,
// and `vazia` lets the caller tell a role without access from a role that has no proposals in
// status "RE".
PropostasSobressalentes propostasSobressalentes(const QSqlDatabase& db, const Autor& autor)
{
    PropostasSobressalentes r;
    const QString cargo = autor.cargo.trimmed();
    if (cargo != QLatin1String("A") && cargo != QLatin1String("C") && cargo != QLatin1String("G") &&
        cargo != QLatin1String("O")) {
        r.vazia = ListaVazia::Cargo;
        return r;
    }
    r.chaves = listaPropostas(db, autor, FiltroLista{{QStringLiteral("RE")}, {}, {}});
    if (r.chaves.empty())
        r.vazia = ListaVazia::SemPropostas;
    return r;
}

// The line numbers a spare-parts item may use: 1 to QUANTIDADE_ITENS without the pump lines. With
// 5 items and pumps on 2 and 4 it gives 1, 3 and 5, even if 3 already holds parts, since more can
// be added there. An unknown proposal or a NULL count gives an empty list.
std::vector<int> itensSobressalentes(const QSqlDatabase& db, const Chave& chave)
{
    const auto p = db::first(db,
                             QStringLiteral("SELECT QUANTIDADE_ITENS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                            "VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao});
    if (!p)
        return {};
    const QString nome = QStringLiteral("%1 / %2").arg(chave.numero, chave.versao);
    const int itens = inteiroGuardado(p->value(0), QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS"), nome)
                          .value_or(0);
    // A negative count would simply produce no items in the loop below, so it is raised as bad
    // data to keep it from looking like a full proposal.
    if (itens < 0)
        throw db::DataError::badValue(QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS"),
                                      p->value(0).toString(), nome);
    // The binary search below needs these numbers in ascending order, which the ORDER BY in
    // linhasDeBombas provides.
    const std::vector<int> bombas = linhasDeBombas(db, chave);
    std::vector<int> livres;
    for (int i = 1; i <= itens; ++i)
        if (!std::binary_search(bombas.begin(), bombas.end(), i))
            livres.push_back(i);
    return livres;
}

// Lines of any family but "P". The COALESCE matters: in SQL, NULL <> 'P' is not true, so a line
// without a family would otherwise drop out and its number would be offered as free.
std::vector<int> linhasDeBombas(const QSqlDatabase& db, const Chave& chave)
{
    std::vector<int> linhas;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                          "VERSAO_PROPOSTA = ? AND COALESCE(TIPO_DATASHEET, '') <> ? "
                                          "ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao, kFamilia});
    while (q.next())
        linhas.push_back(q.value(0).toInt());
    return linhas;
}

// Nothing both for a line that does not exist and for a pump line. A NULL reference falls back to
// the line's own number, the same default adicionaPeca uses.
std::optional<LinhaSobressalentes> leLinhaSobressalentes(const QSqlDatabase& db, const Chave& chave, int linha)
{
    const auto r = linhaDoItem(db, chave, linha);
    if (!r || !ehPecas(*r))
        return std::nullopt;
    LinhaSobressalentes l;
    l.tag = r->value(QStringLiteral("TAG")).toString();
    l.observacao = r->value(QStringLiteral("OBS1")).toString();
    l.referencia = inteiroGuardado(r->value(QStringLiteral("LINHA_REF_ALTERN")), kLinhas,
                                   QStringLiteral("LINHA_REF_ALTERN"), nomeLinha(chave, linha))
                       .value_or(linha);
    l.modelo = r->value(QStringLiteral("MODELO")).toString();
    l.tamanho = r->value(QStringLiteral("TAMANHO")).toString();
    l.tipo = r->value(QStringLiteral("TIPO_LINHA_PROPOSTA")).toString().trimmed() == QLatin1String("B")
                 ? TipoLinha::Basica
                 : TipoLinha::Alternativa;
    l.vinculo = vinculoDe(r->value(QStringLiteral("LINHA_VINCULO")));
    return l;
}

// Reads the row through the same statement as linhaDoItem, so the snapshot covers the nine columns
// the form and its saves work from, the price among them. Both saves pass `trava` as true when
// they compare, asking for the row to be locked until their transaction ends.
db::RetratoLinhas retrataItemSobressalentes(const QSqlDatabase& db, const Chave& chave, int linha, bool trava)
{
    db::RetratoLinhas r;
    db::retrata(r, db, kSqlItem, {chave.numero, chave.versao, linha}, {}, {}, trava);
    return r;
}

// The counterpart of leLinhaSobressalentes: nothing for a spare-parts line, so one can't be taken
// as the pump of another. A NULL reference stays empty here and is not replaced by the line
// number.
std::optional<LinhaBomba> leLinhaBomba(const QSqlDatabase& db, const Chave& chave, int linha)
{
    const auto r = linhaDoItem(db, chave, linha);
    if (!r || ehPecas(*r))
        return std::nullopt;
    LinhaBomba b;
    b.modelo = r->value(QStringLiteral("MODELO")).toString();
    b.tamanho = r->value(QStringLiteral("TAMANHO")).toString();
    b.referencia = inteiroGuardado(r->value(QStringLiteral("LINHA_REF_ALTERN")), kLinhas,
                                   QStringLiteral("LINHA_REF_ALTERN"), nomeLinha(chave, linha));
    return b;
}

// GROUP BY gives each model once, however many rows MODELO_BOMBAS has for it;
// tamanhosSobressalentes does the same with sizes.
QStringList modelosSobressalentes(const QSqlDatabase& db)
{
    return lista(db,
                 QStringLiteral("SELECT MODELO FROM MODELO_BOMBAS WHERE MODELO IS NOT NULL GROUP BY MODELO ORDER BY ") +
                     db::ordemBytes(db, QStringLiteral("MODELO")),
                 {});
}

QStringList tamanhosSobressalentes(const QSqlDatabase& db, const QString& modelo)
{
    return lista(db,
                 QStringLiteral("SELECT TAMANHO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO IS NOT NULL "
                                "GROUP BY TAMANHO ORDER BY ") +
                     db::ordemBytes(db, QStringLiteral("TAMANHO")),
                 {modelo});
}

// The application table can hold a part several times for one size, once per material. Selecting
// from ZN with IN keeps the part to its own catalogue row instead of repeating it as a join would.
std::vector<PecaCatalogo> pecasDoTamanho(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    std::vector<PecaCatalogo> pecas;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT CODIGO_ZN, DESCRICAO_PECA FROM ZN WHERE CODIGO_ZN IN (SELECT CODIGO_ZN "
                                          "FROM SOBRESSALENTES_APLICACAO WHERE MODELO = ? AND TAMANHO = ?) ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("DESCRICAO_PECA, CODIGO_ZN")),
                           {modelo, tamanho});
    while (q.next())
        pecas.push_back({q.value(0).toString(), q.value(1).toString()});
    return pecas;
}

QStringList materiaisDaPeca(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                            const QString& codigoZn)
{
    return lista(db,
                 QStringLiteral("SELECT MATERIAL FROM SOBRESSALENTES_APLICACAO WHERE MODELO = ? AND TAMANHO = ? AND "
                                "CODIGO_ZN = ? ORDER BY ") +
                     db::ordemBytes(db, QStringLiteral("MATERIAL")),
                 {modelo, tamanho, codigoZn});
}

// Model, size, part and material together select the code. A NULL code comes back as an empty
// text, which codigoDivergente treats as nothing to compare.
QString codigoDaPeca(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& codigoZn,
                     const QString& material)
{
    return db::scalar(db,
                      QStringLiteral("SELECT COD_SYMIX FROM SOBRESSALENTES_APLICACAO WHERE MODELO = ? AND TAMANHO = ? "
                                     "AND CODIGO_ZN = ? AND MATERIAL = ?"),
                      {modelo, tamanho, codigoZn, material})
        .toString();
}

// Busca_Preco fills the record's price as text. An empty text means no price and returns the
// default Decimal; a text that is present but unreadable is an error, so that it can't pass for a
// missing price.
Decimal precoDaPeca(const QSqlDatabase& db, const QString& codSymix, const QString& moeda)
{
    Reg_Aces r;
    r.CODIGO_SYMIX = codSymix;
    Busca_Preco(db, r, moeda);
    if (r.VALOR_UNITARIO.isEmpty())
        return {};
    // Two steps can fail, reading the text as a finite number and turning that number into a
    // Decimal. Either leaves `d` empty, and the error names the price column of the currency asked
    // for.
    const std::optional<double> v = lerNumeroFinito(r.VALOR_UNITARIO);
    const std::optional<Decimal> d = v ? Decimal::deDouble(*v) : std::nullopt;
    if (!d)
        throw db::DataError::badValue(QStringLiteral("ACESSORIOS"), colunaPreco(moeda), r.VALOR_UNITARIO, codSymix);
    return *d;
}

// The parts in the order they were added, as adicionaPeca numbers them upwards. A NULL quantity or
// price is read as 0, while a value that can't be held stops the whole list with an error.
std::vector<PecaGravada> pecasDaLinha(const QSqlDatabase& db, const Chave& chave, int linha)
{
    std::vector<PecaGravada> pecas;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT SEQUENCIA, COD_SYMIX, DESCRICAO, MATERIAL, QUANTIDADE, VALOR_UNITARIO "
                                          "FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                          "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ? ORDER BY SEQUENCIA"),
                           {chave.numero, chave.versao, linha, kFamilia});
    while (q.next()) {
        PecaGravada p;
        p.sequencia = q.value(0).toInt();
        const QString nome = QStringLiteral("%1 / %2").arg(nomeLinha(chave, linha)).arg(p.sequencia);
        p.codSymix = q.value(1).toString();
        p.descricao = q.value(2).toString();
        p.material = q.value(3).toString();
        p.quantidade = inteiroGuardado(q.value(4), kPecas, QStringLiteral("QUANTIDADE"), nome).value_or(0);
        const std::optional<double> v = db::finiteNumber(q.value(5), kPecas, QStringLiteral("VALOR_UNITARIO"), nome);
        const std::optional<Decimal> d = Decimal::deDouble(v.value_or(0.0));
        if (!d)
            throw db::DataError::badValue(kPecas, QStringLiteral("VALOR_UNITARIO"), q.value(5).toString(), nome);
        p.valorUnitario = *d;
        pecas.push_back(p);
    }
    return pecas;
}

// True when the typed material or description differs from what the tables hold for the code and
// the catalogue part; one difference is enough. A blank code can't diverge, so a part without a
// code raises no question.
bool codigoDivergente(const QSqlDatabase& db, const NovaPeca& p)
{
    if (p.codSymix.trimmed().isEmpty())
        return false;
    // One code may appear under several models, sizes and materials. The fixed order makes the row
    // used for the comparison the same on each call.
    const QString material =
        db::scalar(db, QStringLiteral("SELECT MATERIAL FROM SOBRESSALENTES_APLICACAO WHERE COD_SYMIX = ? ORDER BY ") +
                           db::ordemBytes(db, QStringLiteral("MODELO, TAMANHO, CODIGO_ZN, MATERIAL")),
                   {p.codSymix})
            .toString();
    const QString descricao =
        db::scalar(db, QStringLiteral("SELECT DESCRICAO_PECA FROM ZN WHERE CODIGO_ZN = ?"), {p.codigoZn}).toString();
    return p.material != material || p.descricao != descricao;
}

namespace {

// The refusal of a part whose line's price, with the charges, would pass the money limit.
Mensagem valorDaLinhaAlem(int linha)
{
    return Mensagem("\"%1\" não foi aceito: com esta peça, o valor do item %2 (com os encargos da proposta) passaria "
                    "do maior valor que o programa guarda, %3. Nada foi gravado.")
        .termo(QStringLiteral("Valor"))
        .arg(linha)
        .arg(precos::textoLimiteDinheiro());
}

} // namespace

// The upper bound is int's maximum, which is what makes the cast of the quantity in adicionaPeca
// lossless. The same field words the refusal and is used again by avisoPecaAdicionada.
numero::Campo campoQuantidadePeca()
{
    return numero::Campo::inteiro().exigido().entre(1, std::numeric_limits<int>::max());
}

numero::Campo campoValorPeca()
{
    return precos::campoDinheiro().exigido();
}

// Adds one part, creating the item's line when it does not exist yet. Typed values and widths are
// checked first, then the code question is asked, and only then does the transaction open. The
// commit is the last step before the return, so the refusals thrown after some rows were written,
// such as a price beyond the limit, depend on the transaction being left uncommitted.
PecaAdicionada adicionaPeca(const QSqlDatabase& db, const Autor& autor, const NovaPeca& peca,
                            const std::function<bool()>& manterCodigo)
{
    // What was typed is checked before anything is read or written.
    // Both read by the one reader of typed numbers, in the interface language's format.
    const numero::Leitura q = numero::le(peca.quantidade, campoQuantidadePeca());
    if (!q.valor)
        throw PecaRecusada(RecusaPeca::Quantidade,
                           numero::recusa(q.lido() ? numero::le(QString(), campoQuantidadePeca()) : q,
                                          QStringLiteral("Qtd."), campoQuantidadePeca()));
    const int quantidade = int(*q.valor);
    const numero::Leitura v = numero::le(peca.valor, campoValorPeca());
    // A number that was read but has no exact decimal is refused too, because the limit check and
    // the stored price work from the Decimal, not from the double.
    if (!v.lido() || (v.valor && !v.decimal))
        throw PecaRecusada(RecusaPeca::Valor, numero::recusa(v, QStringLiteral("Valor"), campoValorPeca()));
    const std::optional<Decimal> valor = v.decimal;
    // The part's total (the quantity at the unit value) is a figure the program holds.
    bool alem = false;
    // The product can leave Decimal's own range before it can be compared with the money limit.
    // Both cases end in the same refusal, so the exception is turned into the flag.
    try {
        alem = precos::alemDoLimite(*valor * Decimal::deInteiro(quantidade));
    } catch (const Decimal::ForaDoAlcance&) {
        alem = true;
    }
    if (alem)
        throw PecaRecusada(RecusaPeca::Valor,
                           Mensagem("A peça não foi gravada: %1 × %2 passa do maior valor aceito, %3.")
                               .arg(numero::mostra(double(quantidade), 0))
                               .arg(numero::citado(peca.valor))
                               .arg(precos::textoLimiteDinheiro()));
    if (peca.linha < 1)
        throw PecaRecusada(RecusaPeca::Item, Mensagem("Escolha o item da proposta: nada foi gravado."));
    // Without a typed reference the line refers to itself for now; an existing line's stored
    // reference replaces this further down. Zero is accepted only for a Basica line, and a
    // negative number for neither type.
    int referencia = peca.referencia.value_or(peca.linha);
    if (referencia < 0 || (referencia == 0 && peca.tipo != TipoLinha::Basica))
        throw PecaRecusada(RecusaPeca::Referencia,
                           Mensagem("A linha de referência %1 não é um número de linha: nada foi gravado.")
                               .arg(referencia));
    exigeLargura(peca.tag, kLarguraTag, "Tag");
    exigeLargura(peca.observacao, kLarguraObservacao, "Observação");
    exigeLargura(peca.modelo, kLarguraModelo, "Modelo da bomba");
    exigeLargura(peca.tamanho, kLarguraTamanho, "Tamanho");
    exigeLargura(peca.descricao, kLarguraDescricao, "Descrição");
    exigeLargura(peca.material, kLarguraMaterial, "Material");
    exigeLargura(peca.codSymix, kLarguraCodigo, "Codigo");

    // The question is asked before the transaction opens, so that no lock waits for the user.
    QString codigo = peca.codSymix;
    // The order of the conditions counts: without a callback the code is kept and no query is
    // made, and the user is asked only when the code diverges. A "no" still saves the part, but
    // with an empty code.
    if (manterCodigo && codigoDivergente(db, peca) && !manterCodigo())
        codigo.clear();

    db::Transaction t(db);
    // The role check runs inside the transaction, before the item is compared or written. The
    // comparison that follows takes place only when the caller supplied a snapshot.
    exigeAlteracao(db, autor, peca.chave.numero, peca.chave.versao);
    // The line as the form read it, unless another save changed it since.
    if (peca.lida)
        if (const std::optional<db::DiferencaRetrato> d =
                db::diferenca(*peca.lida, retrataItemSobressalentes(db, peca.chave, peca.linha, true)))
            throw PecaRecusada(RecusaPeca::Desatualizada,
                               Mensagem("A peça não foi gravada: %1 depois que o item foi escolhido. Escolha o item de "
                                        "novo para ver o que está gravado.")
                                   .parte(db::mudancaDaLinha(d->mudanca, Mensagem("o item %1").arg(peca.linha))));

    PecaAdicionada r;
    std::optional<int> bomba;
    // The line is read again even after a successful comparison, because the snapshot is optional
    // and the next steps need to know whether the line exists and which family it has.
    const auto existente = linhaDoItem(db, peca.chave, peca.linha);
    if (existente && !ehPecas(*existente))
        throw PecaRecusada(RecusaPeca::LinhaOutraFamilia, outraFamilia(peca.linha));
    if (existente) {
        // The price before this part, kept for avisoPecaAdicionada. For a new line or a NULL price
        // valorAntes keeps its initial value.
        if (const auto v = db::finiteNumber(existente->value(QStringLiteral("VALOR_UNITARIO")), kLinhas,
                                            QStringLiteral("VALOR_UNITARIO"), nomeLinha(peca.chave, peca.linha)))
            r.valorAntes = Decimal::deDouble(*v).value_or(Decimal());
        // An existing line keeps the pump it is already tied to; peca.linhaBomba is looked at only
        // when the line is created.
        bomba = vinculoDe(existente->value(QStringLiteral("LINHA_VINCULO")));
        // A typed reference wins over the stored one, and the stored one over the line's own
        // number.
        if (!peca.referencia)
            referencia = inteiroGuardado(existente->value(QStringLiteral("LINHA_REF_ALTERN")), kLinhas,
                                         QStringLiteral("LINHA_REF_ALTERN"), nomeLinha(peca.chave, peca.linha))
                             .value_or(peca.linha);
    } else {
        // The tie to a pump is optional, but a pump that is named must exist, be of another family
        // and be selected, otherwise nothing is created.
        if (peca.linhaBomba) {
            const std::optional<LinhaBomba> b = leLinhaBomba(db, peca.chave, *peca.linhaBomba);
            if (!b || !b->selecionada())
                throw PecaRecusada(RecusaPeca::Bomba, Mensagem("A Bomba ainda não foi selecionada!"));
            bomba = peca.linhaBomba;
        }
        // The line starts with a price of 0, which the recalculation below replaces. Model, size
        // and tag are written only here: adding a part to an existing line does not change them.
        grava(db, kLinhas,
                 QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                "TIPO_DATASHEET, TIPO_SELECAO, MODELO, TAMANHO, TAG, QTD_BOMBAS, COMB_MATLS, DATA_LINHA, "
                                "VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, VALOR_UNITARIO, "
                                "VALOR_UNIT_LIN_PROPOSTA, LINHA_VINCULO, LINHA_REF_ALTERN, TIPO_LINHA_PROPOSTA) "
                                "VALUES (?, ?, ?, ?, 'M', ?, ?, ?, 0, '99', ?, 0, 0, 0, 0, 0, ?, ?, ?)"),
                 {peca.chave.numero, peca.chave.versao, peca.linha, kFamilia, db::textNotNull(peca.modelo),
                  db::textNotNull(peca.tamanho), db::textNotNull(peca.tag), relogio::hoje(),
                  bomba ? QString::number(*bomba) : QString(QLatin1String("")), referencia, letraTipo(peca.tipo)});
        r.linhaCriada = true;
    }

    // The next number follows the highest one in use, and MAX over no rows is NULL, so the first
    // part gets 1. With parts 1, 2 and 4 the new one is 5; the gap is not filled.
    const QVariant maior = db::scalar(db,
                                      QStringLiteral("SELECT MAX(SEQUENCIA) FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? "
                                                     "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ?"),
                                      {peca.chave.numero, peca.chave.versao, peca.linha, kFamilia});
    r.sequencia = (maior.isNull() ? 0 : maior.toInt()) + 1;
    // Stores `codigo`, not peca.codSymix, since the user's answer may have cleared it. The part
    // starts with discount 0 and factor 1.
    grava(db, kPecas,
             QStringLiteral("INSERT INTO SOBRESSALENTES (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                            "SEQUENCIA, COD_SYMIX, DESCRICAO, MATERIAL, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1)"),
             {peca.chave.numero, peca.chave.versao, peca.linha, kFamilia, r.sequencia, db::textNotNull(codigo),
              db::textNotNull(peca.descricao), db::textNotNull(peca.material), quantidade, valor->paraDouble()});

    // Runs for a new line as well, because the INSERT above leaves OBS1 out. On an existing line
    // the form's type and note replace the stored ones, an empty note included.
    grava(db, kLinhas,
             QStringLiteral("UPDATE LINHA_PROPOSTA SET LINHA_REF_ALTERN = ?, TIPO_LINHA_PROPOSTA = ?, OBS1 = ? WHERE "
                            "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
             {referencia, letraTipo(peca.tipo), db::textNotNull(peca.observacao), peca.chave.numero, peca.chave.versao,
              peca.linha});
    // The line's price is what the price build-up sheet writes for its parts: with the charges. It
    // is a figure the program keeps, within the money limit.
    bool valorAlem = false;
    // Must follow the insert of the part, or the new part would be missing from the price, and
    // come before Atualiza_Totais. The price is read back because the form shows the resulting
    // figure, not just quantity times value.
    try {
        precos::regravaPrecoDaLinha(db, peca.chave.numero, peca.chave.versao, peca.linha);
        if (const std::optional<precos::PrecoLinha> preco =
                precos::precoDasLinhasGuardadas(db, peca.chave.numero, peca.chave.versao, peca.linha)) {
            r.valorLinha = preco->total;
            valorAlem = precos::alemDoLimite(preco->total);
        }
    } catch (const precos::PrecoForaDoAlcance&) {
        valorAlem = true;
    }
    if (valorAlem)
        throw PecaRecusada(RecusaPeca::Valor, valorDaLinhaAlem(peca.linha));
    if (bomba)
        grava(db, kLinhas,
                 QStringLiteral("UPDATE LINHA_PROPOSTA SET LINHA_VINCULO = ? WHERE NUM_PROPOSTA = ? AND "
                                "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND COALESCE(TIPO_DATASHEET, '') <> ?"),
                 {QString::number(peca.linha), peca.chave.numero, peca.chave.versao, *bomba, kFamilia});
    // The order of the handlers matters: a status conflict passes on unchanged and a total beyond
    // the limit becomes a refusal of the value, before the general handler would reword either as
    // a failed step.
    try {
        Atualiza_Totais(db, peca.chave.numero, peca.chave.versao);
    } catch (const StatusDesatualizado&) {
        throw;
    } catch (const ValorAlemDoLimite& e) {
        throw PecaRecusada(RecusaPeca::Valor, Mensagem("\"%1\" não foi aceito: %2").termo(QStringLiteral("Valor")).parte(e.aviso()));
    } catch (const db::DbError& e) {
        throw e.noPasso(Mensagem("A peça não foi gravada (totais da proposta): %1"));
    }
    // Taken after the last write and before the commit, so it holds this save's own changes. The
    // form can pass it with the next part; its older snapshot would be refused as outdated.
    r.lida = retrataItemSobressalentes(db, peca.chave, peca.linha);
    t.commit();
    return r;
}

// Deletes the item's line with its parts. The snapshot is mandatory here, unlike in adicionaPeca,
// because the user confirmed an amount taken from it. The ties from the pump lines are cleared
// before the line goes, so that no pump keeps pointing to a number that may later be used again.
void excluiLinhaSobressalentes(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha,
                               const db::RetratoLinhas& lida)
{
    db::Transaction t(db);
    exigeAlteracao(db, autor, chave.numero, chave.versao);
    if (const std::optional<db::DiferencaRetrato> d = db::diferenca(lida, retrataItemSobressalentes(db, chave, linha, true)))
        throw PecaRecusada(RecusaPeca::Desatualizada,
                           Mensagem("As peças do item não foram excluídas: %1 depois que o item foi escolhido. Escolha o "
                                    "item de novo para ver o que está gravado.")
                               .parte(db::mudancaDaLinha(d->mudanca, Mensagem("o item %1").arg(linha))));
    const auto existente = linhaDoItem(db, chave, linha);
    if (existente && !ehPecas(*existente))
        throw PecaRecusada(RecusaPeca::LinhaOutraFamilia, outraFamilia(linha));
    // The pump lines tied to this one lose the tie.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, LINHA_VINCULO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? AND COALESCE(TIPO_DATASHEET, '') <> ? AND "
                                          "LINHA_VINCULO IS NOT NULL"),
                           {chave.numero, chave.versao, kFamilia});
    std::vector<int> vinculadas;
    while (q.next())
        if (vinculoDe(q.value(1)) == linha)
            vinculadas.push_back(q.value(0).toInt());
    // The rows are collected first and the query is released before the updates run on the same
    // connection, so no open result set stands in their way.
    q.finish();
    for (int bomba : vinculadas) {
        try {
            db::exec(db,
                     QStringLiteral("UPDATE LINHA_PROPOSTA SET LINHA_VINCULO = '' WHERE NUM_PROPOSTA = ? AND "
                                    "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                     {chave.numero, chave.versao, bomba});
        } catch (const db::DbError& e) {
            throw e.noPasso(Mensagem("A linha %1 da proposta %2 versão %3 não foi excluída (tabela %4): %5")
                                .arg(linha)
                                .arg(chave.numero)
                                .arg(chave.versao)
                                .arg(kLinhas));
        }
    }
    // Runs before the commit, so the cleared ties and the deletion take effect together or not at
    // all.
    Exclui_Linha_Proposta(db, chave.numero, chave.versao, linha);
    t.commit();
}

namespace {

// A blank currency leaves the amount alone, without a leading space.
QString comMoeda(const QString& moeda, const Decimal& v)
{
    return moeda.trimmed().isEmpty() ? numero::quantiaExata(v) : moeda.trimmed() + QLatin1Char(' ') + numero::quantiaExata(v);
}

} // namespace

// Reads the typed texts again with the fields adicionaPeca accepted them by, so the zero fallbacks
// matter only if it is called without a successful save.
Mensagem avisoPecaAdicionada(const NovaPeca& peca, const PecaAdicionada& r, const QString& moeda)
{
    const numero::Leitura q = numero::le(peca.quantidade, campoQuantidadePeca());
    const numero::Leitura v = numero::le(peca.valor, campoValorPeca());
    // The change in the item's price, charges included, so it can differ from quantity times
    // value. From 100 to 250 it is shown with a "+"; a zero or negative difference is shown as it
    // is.
    const Decimal diferenca = r.valorLinha - r.valorAntes;
    return Mensagem("Peça \"%1\" acrescentada ao item %2: %3 × %4. O item passa de %5 a %6 (%7), com os encargos.")
        .arg(peca.descricao.trimmed())
        .arg(peca.linha)
        .arg(numero::mostra(q.valor.value_or(0), 0))
        .arg(numero::quantiaExata(v.decimal.value_or(Decimal())))
        .arg(comMoeda(moeda, r.valorAntes))
        .arg(comMoeda(moeda, r.valorLinha))
        .arg(diferenca > Decimal() ? QStringLiteral("+") + numero::quantiaExata(diferenca) : numero::quantiaExata(diferenca));
}

// The amount comes from the form's snapshot and not from a new query, so the user confirms the
// same price excluiLinhaSobressalentes then compares with the stored row.
Mensagem perguntaExclusaoSobressalentes(int linha, int pecas, const db::RetratoLinhas& lida, const QString& moeda)
{
    Decimal valor;
    // The item's key selects a single row, so the first entry is the whole snapshot. An empty
    // snapshot or an unreadable price leaves the default amount in the question.
    if (!lida.empty())
        if (const auto d = Decimal::deTexto(db::valorRetratado(lida.begin()->second, QStringLiteral("VALOR_UNITARIO"))))
            valor = *d;
    return Mensagem("Excluir as peças sobressalentes do item %1 (%2 peças, %3)? O total da proposta perde esse valor.")
        .arg(linha)
        .arg(pecas)
        .arg(comMoeda(moeda, valor));
}

} // namespace vortiga::propostas
