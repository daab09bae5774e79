/*
 * Lists the proposal versions a user may choose from, converts a version to and from its list
 * text, and words the question asked before an item is deleted. The list is filtered in SQL but
 * sorted in memory, because versions are ordered by numeric value. textoChave and chaveDoTexto are
 * inverses that depend on the same separator, so a chosen entry can be turned back into its key.
 */
#include "proposals/Lista.h"

#include "db/Retrato.h"
#include "db/Sql.h"
#include "pricing/Decimal.h"
#include "text/Numero.h"
#include "proposals/Acesso.h"
#include "proposals/Projeto.h"

#include <QSqlQuery>

#include <algorithm>

namespace vortiga::propostas {

namespace {

const QString kSeparador = QStringLiteral(" / ");

// A version by value: numbers before other texts.
bool versaoMaior(const QString& a, const QString& b)
{
    // Compared as numbers, version 10 comes before 9; as text it would come after. A version that
    // is not a number goes below those that are.
    bool okA = false, okB = false;
    const int na = a.trimmed().toInt(&okA), nb = b.trimmed().toInt(&okB);
    if (okA && okB)
        return na > nb;
    if (okA != okB)
        return okA;
    return a.compare(b) > 0;
}

} // namespace

std::vector<Chave> listaPropostas(const QSqlDatabase& db, const Autor& autor, const FiltroLista& filtro)
{
    QString sql = QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA <> ?");
    QVariantList valores{kNumProjeto};
    // An empty filter adds no condition, since IN with an empty list is not valid standard SQL.
    // Otherwise one marker is added for each status.
    if (!filtro.status.isEmpty()) {
        QStringList marcas;
        for (const QString& s : filtro.status) {
            marcas << QStringLiteral("?");
            valores << s;
        }
        sql += QStringLiteral(" AND STATUS IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!filtro.padraoNumero.isEmpty()) {
        sql += QStringLiteral(" AND NUM_PROPOSTA LIKE ? ESCAPE '!'");
        valores << filtro.padraoNumero;
    }
    if (!filtro.excluiNumero.isEmpty()) {
        sql += QStringLiteral(" AND NUM_PROPOSTA <> ?");
        valores << filtro.excluiNumero;
    }
    acrescentaAcesso(sql, valores, autor.cargo, autor.codigo);
    std::vector<Chave> chaves;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        chaves.push_back({q.value(0).toString(), q.value(1).toString()});
    // Comparing UTF-8 bytes makes the order of numbers independent of the database's collation.
    std::sort(chaves.begin(), chaves.end(), [](const Chave& a, const Chave& b) {
        const QByteArray na = a.numero.toUtf8(), nb = b.numero.toUtf8();
        if (na != nb)
            return na < nb;
        return versaoMaior(a.versao, b.versao);
    });
    return chaves;
}

QString textoChave(const Chave& c)
{
    return c.numero + kSeparador + c.versao;
}

std::optional<Chave> chaveDoTexto(const QString& texto)
{
    // Searches from the end, so a number that itself contains the separator stays whole: "A / B /
    // 0" gives "A / B" and "0". An index of 0 would mean an empty number and is rejected together
    // with -1.
    const qsizetype i = texto.lastIndexOf(kSeparador);
    if (i <= 0)
        return std::nullopt;
    Chave c{texto.left(i), texto.mid(i + kSeparador.size())};
    if (c.numero.isEmpty() || c.versao.isEmpty())
        return std::nullopt;
    return c;
}

Mensagem perguntaExclusaoItem(const Chave& chave, int item, const QString& modelo, const QString& tamanho,
                              const QString& linhaLida, const QString& moeda)
{
    // The outer trim removes the space left by join when the model or the size is empty; with both
    // empty the question names the item by its number alone.
    const QString descricao = QStringList{modelo.trimmed(), tamanho.trimmed()}.join(QLatin1Char(' ')).trimmed();
    const Mensagem pergunta = descricao.isEmpty() ? Mensagem("Confirma Exclusão do item %1 da proposta %2 revisão %3 ?")
                                                        .arg(item)
                                                        .arg(chave.numero)
                                                        .arg(chave.versao)
                                                  : Mensagem("Confirma Exclusão do item %1 (%2) da proposta %3 revisão %4 ?")
                                                        .arg(item)
                                                        .arg(descricao)
                                                        .arg(chave.numero)
                                                        .arg(chave.versao);
    // If the row text yields no readable price, as with the default empty linhaLida, the question
    // is returned without the sentence about the amount.
    const std::optional<Decimal> valor = Decimal::deTexto(db::valorRetratado(linhaLida, QStringLiteral("VALOR_UNITARIO")));
    if (!valor)
        return pergunta;
    const QString quantia = moeda.trimmed().isEmpty() ? numero::quantiaExata(*valor)
                                                      : moeda.trimmed() + QLatin1Char(' ') + numero::quantiaExata(*valor);
    return Mensagem("%1 O item está gravado a %2; o total da proposta perde esse valor.").parte(pergunta).arg(quantia);
}

} // namespace vortiga::propostas
