/*
 * Reads, changes and deletes one item of the accessory catalogue. The form first gets the item
 * together with a copy of its editable columns; a save or a delete hands that copy back, and
 * inside one transaction it is compared with the stored row before anything is written. Refusals
 * are exceptions thrown before the commit. The weight travels as text in the interface's format,
 * so the save must tell an untouched weight from a typed one.
 */
#include "cadastros/AcessoriosCadastro.h"

#include "cadastros/Campos.h"
#include "db/Sql.h"
#include "documents/Formato.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace vortiga::cadastros {

namespace {

const QString kTabela = QStringLiteral("ACESSORIOS");

// What an item of the catalogue may weigh, in kg.
const FaixaCampo kFaixaPeso{"Peso", 0, 99999, "kg"};

// Compares UTF-8 bytes, whatever the locale or the database's collation: "Z" comes before "a", and
// "É" after "z".
bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

} // namespace

QStringList codigosCatalogo(const QSqlDatabase& db)
{
    QStringList codigos;
    // No ORDER BY, because the database's collation would decide the order; the codes are sorted
    // below instead.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT COD_SYMIX FROM ACESSORIOS"));
    while (q.next())
        codigos << q.value(0).toString();
    std::sort(codigos.begin(), codigos.end(), menorBytes);
    return codigos;
}

std::optional<ItemCatalogo> leItemCatalogo(const QSqlDatabase& db, const QString& codigo)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, "
                                            "DESC_MATL_ACE, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, "
                                            "PRECO_UNITARIO_FPK FROM ACESSORIOS WHERE COD_SYMIX = ?"),
                             {codigo});
    if (!r)
        return std::nullopt;
    ItemCatalogo i;
    i.codigo = r->value(0).toString();
    i.descricao = r->value(1).toString();
    i.norma = r->value(2).toString();
    i.peso = db::finiteNumber(r->value(3), kTabela, QStringLiteral("ACESSORIO_PESO"), codigo);
    i.material = r->value(4).toString();
    i.precoLocal = r->value(5);
    i.precoUss = r->value(6);
    i.precoFpk = r->value(7);
    return i;
}

namespace {

const QStringList kChaveItem{QStringLiteral("COD_SYMIX")};

// The columns of an item the register writes.
db::Pedido pedidoItem(const QString& codigo)
{
    // Must list each column that the UPDATE of gravaItemCatalogo sets: one left out here could be
    // overwritten without another save's change to it being noticed.
    return {QStringLiteral("SELECT COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, DESC_MATL_ACE, "
                           "DESC_ACES, TXT_ACES FROM ACESSORIOS WHERE COD_SYMIX = ?"),
            {codigo}};
}

} // namespace

ItemCatalogoLido leItemCatalogoLido(const QSqlDatabase& db, const QString& codigo)
{
    // What is compared is read first: the item shown is never older than it.
    ItemCatalogoLido l{std::nullopt, db::leRegistro(db, pedidoItem(codigo), kChaveItem)};
    // A change that lands between the two reads is shown but is not in the compared copy, so the
    // next save is refused rather than based on mixed data.
    l.item = leItemCatalogo(db, codigo);
    return l;
}

QString textoPeso(const std::optional<double>& peso)
{
    if (!peso)
        return {};
    return numero::mostra(*peso, 2);
}

namespace {

// The text the register shows for a stored weight; nothing for one that is no finite number.
std::optional<QString> textoPesoGuardado(const QVariant& v)
{
    // No weight reads as an empty text, which lets an untouched empty field match and keep its
    // NULL.
    if (v.isNull())
        return QString();
    bool ok = false;
    const double peso = v.toDouble(&ok);
    // Nothing is returned here, not an empty text, so a damaged weight equals no typed text and
    // the typed one has to pass the checks.
    if (!ok || !std::isfinite(peso))
        return std::nullopt;
    return textoPeso(peso);
}

} // namespace

QString textoPreco(const QVariant& preco)
{
    const numero::Separadores sep = numero::separadores();
    return documentos::Formato({}, sep.decimal, sep.milhar).gravado(preco);
}

PartesDescricao partesDescricao(const QString& descricao)
{
    // Positions count from 0: a description of 25 characters gives its first 19 and then the
    // remaining 6.
    return {descricao.left(19), descricao.mid(19, 21)};
}

void gravaItemCatalogo(const QSqlDatabase& db, const EdicaoItemCatalogo& e, const db::RegistroLido& lido)
{
    // Opened before the comparison, so that comparison, weight lookup and update belong to the
    // same transaction.
    db::Transaction t(db);
    db::exigeRegistro(db, lido, pedidoItem(e.codigo), Mensagem("o acessório %1").arg(e.codigo));
    // The weight as the register shows it is the stored one, written back as it is stored.
    const auto guardado =
        db::first(db, QStringLiteral("SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?"), {e.codigo});
    QVariant peso;
    // Two decimals can hide digits: a stored 12.346 shows as "12,35", and saving that text
    // unchanged writes 12.346 back, not 12.35. The range is not checked on this branch, so an old
    // weight outside it does not block a change of description.
    if (guardado && e.peso.trimmed() == textoPesoGuardado(guardado->value(0))) {
        peso = guardado->value(0);
    } else {
        // This lido is the reading of the typed weight and hides the parameter of the same name,
        // which has already served its comparison above.
        const FaixaCampo::Lido lido = kFaixaPeso.le(e.peso);
        if (!lido.lido())
            throw CadastroRecusado(MotivoCadastro::NaoNumero, QStringLiteral("ACESSORIO_PESO"), lido.recusa);
        // Clearing a stored weight of 12.5 therefore writes 0, while a field that was already
        // empty took the branch above and stays NULL.
        const std::optional<double> digitado = lido.valor.value_or(0.0); // empty is 0
        if (!kFaixaPeso.contem(*digitado))
            throw CadastroRecusado(MotivoCadastro::ForaDaFaixa, QStringLiteral("ACESSORIO_PESO"), kFaixaPeso.mensagem());
        peso = *digitado;
    }
    // The first text too long in this order is the one named. The two parts of the description are
    // not listed, since partesDescricao limits them to 19 and 21 characters.
    if (const auto longo = passaDaColuna<const char*>(db, QStringLiteral("ACESSORIOS"),
                                                      {{e.descricao, "DESCRICAO_ACESSORIO", "Descrição"},
                                                       {e.norma, "NORMA_ACESSORIO", "Norma"},
                                                       {e.material, "DESC_MATL_ACE", "Material"}}))
        throw CadastroRecusado(MotivoCadastro::Longo, QLatin1String(longo->coluna),
                               mensagemLargura(QString::fromUtf8(longo->campo), longo->largura));

    const PartesDescricao partes = partesDescricao(e.descricao);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("UPDATE ACESSORIOS SET DESCRICAO_ACESSORIO = ?, NORMA_ACESSORIO = ?, "
                                          "ACESSORIO_PESO = ?, DESC_MATL_ACE = ?, DESC_ACES = ?, TXT_ACES = ? "
                                          "WHERE COD_SYMIX = ?"),
                           {db::textNotNull(e.descricao), db::textNotNull(e.norma), peso, db::textNotNull(e.material),
                            db::textNotNull(partes.descAces), db::textNotNull(partes.txtAces), e.codigo});
    // An UPDATE that matches no row is no error to the database, so only the row count shows that
    // the item is missing.
    if (q.numRowsAffected() == 0)
        throw CadastroRecusado(MotivoCadastro::Inexistente, QStringLiteral("COD_SYMIX"),
                               Mensagem("O item %1 não está no cadastro de acessórios.").arg(e.codigo));
    // Releases the statement, so that it is no longer active when the transaction commits.
    q.finish();
    t.commit();
}

void excluiItemCatalogo(const QSqlDatabase& db, const QString& codigo, const db::RegistroLido& lido)
{
    db::Transaction t(db);
    // The item as the form read it, or nothing is deleted: another save's change is kept.
    db::exigeRegistro(db, lido, pedidoItem(codigo), Mensagem("o acessório %1").arg(codigo), db::Escrita::Exclusao);
    // The row count is not looked at, unlike in the save: an item already absent is the result
    // asked for.
    db::exec(db, QStringLiteral("DELETE FROM ACESSORIOS WHERE COD_SYMIX = ?"), {codigo});
    t.commit();
}

} // namespace vortiga::cadastros
