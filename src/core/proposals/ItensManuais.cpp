/*
 * Loads, checks, saves and deletes hand-typed items stored as LINHA_PROPOSTA rows, and supplies
 * the header, item numbers, models and sizes that their form offers. A read returns the parsed
 * item together with the row as it was read; the caller keeps that reading and hands it back to
 * the save or the delete. Both of those open a transaction, check the user's reach, compare the
 * kept reading with the stored row, and write after that. Item rules are tested before the
 * transaction starts, and the save relies on them when it takes the total and the unit price. No
 * state is kept between calls: what links a read to a later save is the reading held by the
 * caller.
 */
#include "proposals/ItensManuais.h"

#include "catalogue/ListasSelecao.h"
#include "db/Sql.h"
#include "proposals/Alteracao.h"
#include "proposals/Linhas.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::propostas {

namespace {

const QString kTabelaLinha = QStringLiteral("LINHA_PROPOSTA");

// Texts in byte order, as both databases would sort them.
QStringList emOrdemDeBytes(QStringList l)
{
    // Comparing the UTF-8 bytes puts accented letters after plain ones: "VÁ" sorts after "VZ",
    // because Á begins with byte C3 and Z is 5A. A locale-aware comparison would give another
    // order.
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return l;
}

// Returns the first column of the query as a list. Values are trimmed before the blank and
// duplicate tests, so "A" and "A " become one entry even when the SQL says DISTINCT.
QStringList coluna(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QStringList l;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next()) {
        const QString t = q.value(0).toString().trimmed();
        if (!t.isEmpty() && !l.contains(t))
            l << t;
    }
    return emOrdemDeBytes(l);
}

// A whole number stored in a line column (empty: 0); a damaged one stops the read.
int inteiroDaLinha(const QSqlRecord& r, const char* nome, const QString& linha)
{
    const QString col = QString::fromLatin1(nome);
    // QSqlRecord gives an invalid, and so null, value for a column it does not hold. A column left
    // out of the SELECT would therefore read as 0 instead of failing, so each query feeding this
    // function must list the columns asked for.
    const QVariant v = r.value(col);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return 0;
    bool ok = false;
    // A decimal comma is accepted: "3,0" gives 3, while "2,5" is refused because it has a
    // fraction. The finiteness and range tests must come before the cast, since converting a
    // double outside the range of int is undefined behaviour.
    const double d = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > std::numeric_limits<int>::max())
        throw db::DataError::badValue(kTabelaLinha, col, v.toString(), linha);
    return static_cast<int>(d);
}

} // namespace

CabecalhoItens leCabecalhoItens(const QSqlDatabase& db, const Autor& autor, const Chave& chave)
{
    // Runs before the SELECT, so a user whose role does not reach the proposal is turned away
    // before any of its header is read.
    exigeVisivel(db, autor, chave.numero, chave.versao);
    const auto r = db::first(db,
                             QStringLiteral("SELECT NOME_FANTASIA, NUM_SOLICITACAO_CLIENTE, MOEDA, QUANTIDADE_ITENS "
                                            "FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao});
    if (!r)
        throw AlteracaoRecusada(MotivoRecusa::PropostaInexistente,
                                Mensagem("A proposta %1 revisão %2 não existe.").arg(chave.numero).arg(chave.versao));
    CabecalhoItens c;
    c.chave = chave;
    c.cliente = r->value(0).toString().trimmed();
    c.referencia = r->value(1).toString().trimmed();
    c.moeda = r->value(2).toString().trimmed();
    const std::optional<int> itens = catalogo::quantidadeItens(r->value(3));
    if (!itens)
        throw db::DataError::badValue(QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS"),
                                      r->value(3).toString(), textoChave(chave));
    c.quantidadeItens = *itens;
    // An aggregate without GROUP BY returns one row even when the version has no lines. MAX is
    // then null and converts to 0, and COUNT is 0.
    const auto linhas = db::first(db,
                                  QStringLiteral("SELECT MAX(LINHA_PROPOSTA), COUNT(*) FROM LINHA_PROPOSTA "
                                                 "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                  {chave.numero, chave.versao});
    if (linhas) {
        c.maiorLinha = std::max(0, linhas->value(0).toInt());
        c.linhas = linhas->value(1).toInt();
    }
    return c;
}

// With a highest line of 7 and 5 announced items the result is 1 to 7; with 3 lines and 5
// announced it is 1 to 5. Numbers in the range that have no line yet are included, so new items
// can be placed there. Both at 0 give an empty list.
QList<int> itensOferecidos(const CabecalhoItens& c)
{
    QList<int> l;
    for (int i = 1; i <= std::max(c.maiorLinha, c.quantidadeItens); ++i)
        l << i;
    return l;
}

QList<int> itensAnunciados(const CabecalhoItens& c)
{
    QList<int> l;
    for (int i = 1; i <= c.quantidadeItens; ++i)
        l << i;
    return l;
}

QStringList modelosItens(const QSqlDatabase& db)
{
    return coluna(db, QStringLiteral("SELECT DISTINCT MODELO FROM CONSTRUTIVOS"));
}

QStringList tamanhosItens(const QSqlDatabase& db, const QString& modelo)
{
    // The query has no DISTINCT because coluna already drops repeated sizes.
    return coluna(db, QStringLiteral("SELECT TAMANHO FROM CONSTRUTIVOS WHERE MODELO = ?"), {modelo});
}

QString familiaDoModelo(const QSqlDatabase& db, const QString& modelo)
{
    const QString f =
        db::scalar(db, QStringLiteral("SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = ?"), {modelo})
            .toString()
            .trimmed();
    return f.isEmpty() ? QStringLiteral("H") : f;
}

// The spare-parts test must come before the quantity test: such an item has no pumps and would
// otherwise get no price. For a pump item, a total of 1000 over 4 pumps gives 250; a quantity of
// zero or less returns nothing, which also keeps the division from having a zero divisor.
std::optional<Decimal> valorUnitarioItem(const ItemManual& item)
{
    if (!item.total)
        return std::nullopt;
    if (item.sobressalentes)
        return item.total;
    if (item.quantidade <= 0)
        return std::nullopt;
    return *item.total / Decimal::deInteiro(item.quantidade);
}

namespace {

const QStringList kChaveItem{QStringLiteral("LINHA_PROPOSTA")};

// Shared by the form's read, the empty reading of a new item and the comparison at save or delete,
// so that all of them ask for the same row. SELECT * brings in columns the form does not show as
// well.
db::Pedido pedidoItem(const Chave& chave, int linha)
{
    return {QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                           "LINHA_PROPOSTA = ?"),
            {chave.numero, chave.versao, linha}};
}

// Carries its own article because it is handed to exigeRegistro as the name of the record, to be
// used within a message.
Mensagem nomeDoItem(const Chave& chave, int linha)
{
    return Mensagem("o item %1 da proposta %2 revisão %3").arg(linha).arg(chave.numero).arg(chave.versao);
}

ItemManual itemDaLinha(const QSqlRecord& r, const Chave& chave, int linha)
{
    // Names the proposal and line in any DataError raised below, so a damaged value can be traced
    // to its row.
    const QString onde = QStringLiteral("%1 / %2").arg(textoChave(chave)).arg(linha);
    ItemManual item;
    item.linha = linha;
    item.quantidade = inteiroDaLinha(r, "QTD_BOMBAS", onde);
    const QVariant total = r.value(QStringLiteral("VALOR_UNITARIO"));
    if (!total.isNull()) {
        const std::optional<double> d =
            db::finiteNumber(total, kTabelaLinha, QStringLiteral("VALOR_UNITARIO"), onde);
        const std::optional<Decimal> v = d ? Decimal::deDouble(*d) : std::nullopt;
        // A number that was read but cannot be held as a Decimal counts as damaged. A null column,
        // or one that yields no number, leaves the total empty instead, and confereItem later
        // reports it as a missing value.
        if (d && !v)
            throw db::DataError::badValue(kTabelaLinha, QStringLiteral("VALOR_UNITARIO"), total.toString(), onde);
        item.total = v;
    }
    item.modelo = db::text(r, QStringLiteral("MODELO"));
    item.obs9 = db::text(r, QStringLiteral("OBS9"));
    item.familia = db::text(r, QStringLiteral("TIPO_DATASHEET"));
    item.tamanho = db::text(r, QStringLiteral("TAMANHO"));
    item.obs10 = db::text(r, QStringLiteral("OBS10"));
    // A row whose type is empty loads as an alternative. If its reference is also 0, confereItem
    // refuses the save until a reference is given or the item is made basic.
    item.alternativa = db::text(r, QStringLiteral("TIPO_LINHA_PROPOSTA")) != QLatin1String("B");
    item.referencia = inteiroDaLinha(r, "LINHA_REF_ALTERN", onde);
    item.vinculo = inteiroDaLinha(r, "LINHA_VINCULO", onde);
    item.sobressalentes = item.familia == QLatin1String("P");
    return item;
}

} // namespace

ItemLido leItemLido(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha)
{
    exigeVisivel(db, autor, chave.numero, chave.versao);
    ItemLido l;
    // The item is parsed from the same row that goes into the kept reading, so what the user sees
    // and what the save later compares cannot come from two different moments. Without a row the
    // callback leaves the item empty.
    l.lido = db::leRegistro(db, pedidoItem(chave, linha), kChaveItem, [&](const QSqlRecord& r) { l.item = itemDaLinha(r, chave, linha); });
    return l;
}

db::RegistroLido itemNaoLido(const Chave& chave, int linha)
{
    // The empty last member stands for "no row was there". When gravaItem receives it, a line
    // inserted under that number in the meantime makes the save fail instead of being overwritten.
    return {pedidoItem(chave, linha), kChaveItem, {}};
}

std::optional<ItemManual> leItem(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha)
{
    return leItemLido(db, autor, chave, linha).item;
}

std::optional<ModeloTamanho> modeloTamanhoDoItem(const QSqlDatabase& db, const Chave& chave, int linha)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT MODELO, TAMANHO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                            "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                             {chave.numero, chave.versao, linha});
    // No row and a row with blank columns are told apart: the first returns nothing, the second a
    // value holding empty texts.
    if (!r)
        return std::nullopt;
    return ModeloTamanho{r->value(0).toString().trimmed(), r->value(1).toString().trimmed()};
}

// The tests run in a fixed order and the first failure is returned, so the order decides which
// message the user sees. The missing total must be tested before the negative one, which
// dereferences it. gravaItem depends on these rules, so loosening one means checking what it
// dereferences.
std::optional<FalhaItem> confereItem(const ItemManual& item)
{
    // Zero is the default line of a new ItemManual and means that no item was chosen.
    if (item.linha <= 0)
        return FalhaItem::Item;
    if (item.modelo.trimmed().isEmpty())
        return FalhaItem::Modelo;
    if (item.tamanho.trimmed().isEmpty())
        return FalhaItem::Tamanho;
    if (!item.sobressalentes && item.quantidade <= 0)
        return FalhaItem::Quantidade;
    if (!item.total)
        return FalhaItem::Valor;
    // A total of exactly zero is accepted.
    if (*item.total < Decimal())
        return FalhaItem::ValorNegativo;
    if (item.alternativa && item.referencia == 0)
        return FalhaItem::Referencia;
    // The length matters just under this model entry, because gravaItem stores an empty OBS9 for
    // an item with any other model. A text of 20 characters passes and one of 21 is refused;
    // spaces at the ends count, as the text is not trimmed.
    if (item.modelo.trimmed() == kVariosModelos && item.obs9.size() > kLarguraObs9)
        return FalhaItem::Obs9;
    if (item.tamanho.trimmed() == kVariosTamanhos && item.obs10.size() > kLarguraObs10)
        return FalhaItem::Obs10;
    return std::nullopt;
}

Mensagem mensagemFalha(FalhaItem f)
{
    switch (f) {
    case FalhaItem::Item:
        return Mensagem("Escolha um item da proposta.");
    case FalhaItem::Modelo:
        return Mensagem("Modelo obrigatório.");
    case FalhaItem::Tamanho:
        return Mensagem("Tamanho obrigatório.");
    case FalhaItem::Quantidade:
        return Mensagem("Um item de bombas precisa de uma quantidade de bombas maior que zero.");
    case FalhaItem::Valor:
        return Mensagem("Valor obrigatório.");
    case FalhaItem::ValorNegativo:
        return Mensagem("O valor do item não pode ser negativo.");
    case FalhaItem::Referencia:
        return Mensagem("Obrigatorio: Alternativa do Ítem");
    case FalhaItem::Obs9:
        return Mensagem("A Observação 9 tem no máximo %1 caracteres.").arg(kLarguraObs9);
    case FalhaItem::Obs10:
        return Mensagem("A Observação 10 tem no máximo %1 caracteres.").arg(kLarguraObs10);
    }
    // Reached just for a value outside the enumerators. The switch has no default, which lets
    // compilers warn when a new fault is added without a message.
    return Mensagem("Valor obrigatório.");
}

Gravacao gravaItem(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const ItemManual& item,
                   const db::RegistroLido& lido, const QDate& hoje)
{
    if (const std::optional<FalhaItem> f = confereItem(item))
        throw ItemRecusado(*f, mensagemFalha(*f));
    // Both optionals hold a value here because confereItem passed: the total is present, and the
    // item is either spare parts or has at least one pump.
    const Decimal total = *item.total;
    const Decimal unitario = *valorUnitarioItem(item);

    db::Transaction t(db);
    exigeVisivel(db, autor, chave.numero, chave.versao);
    // Must precede the reads and writes below: it stops the save when the stored row no longer
    // matches what the form was showing.
    db::exigeRegistro(db, lido, pedidoItem(chave, item.linha), nomeDoItem(chave, item.linha));
    // Spare parts are forced to "P". A pump item with no letter, or with a "P" left from when it
    // was a spare-parts item, takes its model's letter; any other letter is kept, even if the
    // model was changed.
    QString familia = item.familia.trimmed();
    if (item.sobressalentes)
        familia = QStringLiteral("P");
    else if (familia.isEmpty() || familia == QLatin1String("P"))
        familia = familiaDoModelo(db, item.modelo.trimmed());
    const QString modelo = item.modelo.trimmed();
    const QString tamanho = item.tamanho.trimmed();
    const QString obs9 = modelo == kVariosModelos ? item.obs9 : QString();
    const QString obs10 = tamanho == kVariosTamanhos ? item.obs10 : QString();
    const QString tipoLinha = item.alternativa ? QStringLiteral("A") : QStringLiteral("B");
    const int referencia = item.alternativa ? item.referencia : item.linha;
    const int quantidade = item.sobressalentes ? 0 : item.quantidade;
    // The link is bound as text, and the update below converts it back to a number for its
    // comparison. A pump item's 0 reaches the table on insert but not on update.
    const QString vinculo = QString::number(item.sobressalentes ? item.vinculo : 0);

    const auto guardada = db::first(db,
                                    QStringLiteral("SELECT QTD_BOMBAS, VALOR_UNITARIO, MODELO, TAMANHO, OBS9, OBS10, "
                                                   "TIPO_DATASHEET, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, LINHA_VINCULO "
                                                   "FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                                   "LINHA_PROPOSTA = ?"),
                                    {chave.numero, chave.versao, item.linha});
    const bool existe = guardada.has_value();
    if (existe) {
        // A line made elsewhere (the selection, a manual editor) keeps everything the item form
        // does not show (duty point, materials, date, how it was made); of what it shows only
        // what changed is written, so saving an item unchanged changes no row.
        const QSqlRecord& r = *guardada;
        const QString onde = QStringLiteral("%1 / %2").arg(textoChave(chave)).arg(item.linha);
        QStringList sets;
        QVariantList v;
        // Adds a column and its value together, so the placeholders and the bound values stay in
        // the same order. The three key values for the WHERE clause must be appended after the
        // last call.
        const auto poe = [&](const char* coluna, const QVariant& valor) {
            sets << QLatin1String(coluna) + QStringLiteral(" = ?");
            v << valor;
        };
        const auto texto = [&](const char* coluna) { return db::text(r, QLatin1String(coluna)); };
        // Stays empty when the stored value is null, blank or cannot be held as a Decimal, which
        // makes the price columns be written again below.
        std::optional<Decimal> totalGuardado;
        const QVariant tg = r.value(QStringLiteral("VALOR_UNITARIO"));
        if (!tg.isNull() && !tg.toString().trimmed().isEmpty())
            if (const std::optional<double> d = db::finiteNumber(tg, kTabelaLinha, QStringLiteral("VALOR_UNITARIO"), onde))
                totalGuardado = Decimal::deDouble(*d);
        const int qtdGuardada = inteiroDaLinha(r, "QTD_BOMBAS", onde);
        if (quantidade != qtdGuardada)
            poe("QTD_BOMBAS", quantidade);
        // The quantity is part of the test because the unit price depends on it: with a total of
        // 1000, going from 4 to 5 pumps leaves the total as it was but moves the unit price from
        // 250 to 200.
        if (!totalGuardado || *totalGuardado != total || quantidade != qtdGuardada) {
            poe("VALOR_UNITARIO", total.paraDouble());
            poe("VALOR_UNIT_LIN_PROPOSTA", unitario.paraDouble());
        }
        if (texto("TIPO_DATASHEET").trimmed() != familia)
            poe("TIPO_DATASHEET", familia);
        const QString modeloGuardado = texto("MODELO").trimmed();
        const QString tamanhoGuardado = texto("TAMANHO").trimmed();
        if (modeloGuardado != modelo)
            poe("MODELO", modelo);
        if (tamanhoGuardado != tamanho)
            poe("TAMANHO", tamanho);
        // The free texts are the item's only under "VÁRIOS MODELOS" / "VÁRIOS TAMANHOS"; another
        // form's use of the columns is left alone.
        if (modelo == kVariosModelos ? texto("OBS9") != obs9 : modeloGuardado == kVariosModelos)
            poe("OBS9", obs9);
        // Two cases cause a write: the item is under the several-sizes entry and its text differs,
        // or it has just left that entry and the old text must be cleared. A line with an ordinary
        // size before and after keeps whatever OBS10 holds.
        if (tamanho == kVariosTamanhos ? texto("OBS10") != obs10 : tamanhoGuardado == kVariosTamanhos)
            poe("OBS10", obs10);
        // Only a spare-parts item shows the pump item it serves; a pump item keeps the spare-parts
        // line its LINHA_VINCULO names.
        if (item.sobressalentes && inteiroDaLinha(r, "LINHA_VINCULO", onde) != vinculo.toInt())
            poe("LINHA_VINCULO", vinculo);
        const bool tipoMudou = texto("TIPO_LINHA_PROPOSTA") != tipoLinha;
        if (tipoMudou)
            poe("TIPO_LINHA_PROPOSTA", tipoLinha);
        // A basic line's reference is its own number; a basic line that stays basic keeps the one
        // it has.
        if ((tipoMudou || item.alternativa) && inteiroDaLinha(r, "LINHA_REF_ALTERN", onde) != referencia)
            poe("LINHA_REF_ALTERN", referencia);
        if (!sets.isEmpty()) {
            v << chave.numero << chave.versao << item.linha;
            db::exec(db,
                     QStringLiteral("UPDATE LINHA_PROPOSTA SET ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                     v);
        }
    } else {
        // The values are bound by position and must follow the column list of the INSERT exactly,
        // 20 of each. The three 0.0 fill flow, head and NPSH, which a manual item does not have.
        const QVariantList v{chave.numero, chave.versao, item.linha, QStringLiteral("99"), quantidade,
                             QStringLiteral("F"), hoje, 0.0, 0.0, 0.0, familia, total.paraDouble(),
                             unitario.paraDouble(), modelo, tamanho, obs9, obs10, vinculo, tipoLinha, referencia};
        db::exec(db,
                 QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, COMB_MATLS, "
                                "QTD_BOMBAS, TIPO_SELECAO, DATA_LINHA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, "
                                "NPSH_DISPONIVEL, TIPO_DATASHEET, VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA, MODELO, TAMANHO, "
                                "OBS9, OBS10, LINHA_VINCULO, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 v);
    }
    // Runs after the line is written and before the commit, so the line and the totals become
    // visible together. It also runs when no column of the line changed.
    Atualiza_Totais(db, chave.numero, chave.versao);
    t.commit();
    // Tells whether the row existed, not whether anything was written: an unchanged item also
    // returns Alterado.
    return existe ? Gravacao::Alterado : Gravacao::Inserido;
}

void excluiItemManual(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha,
                      const db::RegistroLido& lido)
{
    db::Transaction t(db);
    exigeVisivel(db, autor, chave.numero, chave.versao);
    // The comparison comes before the deletion, so a line altered since the form read it is not
    // removed. An exception here or above leaves before the commit.
    db::exigeRegistro(db, lido, pedidoItem(chave, linha), nomeDoItem(chave, linha));
    Exclui_Linha_Proposta(db, chave.numero, chave.versao, linha);
    t.commit();
}

} // namespace vortiga::propostas
