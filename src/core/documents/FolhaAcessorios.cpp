/*
 * Builds a report with one page per pump line and fills it by item name: the report carries a
 * callback, and that callback hands each page's band and line number to the sheet's own fill
 * function. The other functions serve such a fill function, writing header values and scope texts
 * into the band or turning stored values into text. They keep no state of their own; what has been
 * filled so far lives in the band's items.
 */
#include "documents/FolhaAcessorios.h"

#include "db/Sql.h"

#include <algorithm>
#include <utility>

namespace vortiga::documentos::folhasVB {

relatorio::Relatorio folhaPorLinha(const AmbienteFolhas& a, const std::vector<int>& linhas, const QString& nome,
                                   const QString& titulo, relatorio::Banda detalhe,
                                   void (*prepara)(const AmbienteFolhas&, relatorio::Banda&, int))
{
    relatorio::Relatorio r;
    r.nome = nome;
    r.titulo = titulo;
    r.linhas = int(linhas.size());
    r.detalhe = std::move(detalhe);
    // The report outlives this call, so the callback holds its own copies of the environment and
    // the line list; references would dangle. The index i is a position in linhas, not a line
    // number.
    r.antesDetalhe = [a, linhas, prepara](relatorio::Banda& b, int i, const relatorio::InfoPagina&) {
        prepara(a, b, linhas.at(i));
    };
    return r;
}

void poeCabecalho(relatorio::Banda& b, const AmbienteFolhas& a, const DadosPagina& d)
{
    const QSqlRecord& l = d.linha;
    const auto poe = [&b](const QString& nome, const QString& t) { b.item(nome).com(t); };
    poe(QStringLiteral("valCliente"), campo(d.proposta, QStringLiteral("NOME_FANTASIA")));
    poe(QStringLiteral("valReferencia"), campo(d.proposta, QStringLiteral("NUM_SOLICITACAO_CLIENTE")));
    poe(QStringLiteral("valItem"), textoItemFolha(l, a.traduz));
    poe(QStringLiteral("valQtde"), valorGravado(a.formato, l, QStringLiteral("QTD_BOMBAS")));
    poe(QStringLiteral("valTag"), campo(l, QStringLiteral("TAG")));
    poe(QStringLiteral("valProposta"), campo(d.proposta, QStringLiteral("NUM_PROPOSTA")));
    poe(QStringLiteral("valModelo"), campo(l, QStringLiteral("MODELO")));
    poe(QStringLiteral("valTamanho"), campo(l, QStringLiteral("TAMANHO")));
}

QStringList nomesDaLista(const QString& prefixo, int n)
{
    QStringList l;
    // Numbers are zero-padded to two digits: 3 gives "03", 12 gives "12". An n below one gives an
    // empty list.
    for (int i = 1; i <= n; ++i)
        l << prefixo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

void acrescentaNaLista(relatorio::Banda& b, const QStringList& nomes, const QString& texto)
{
    for (const QString& n : nomes) {
        relatorio::Item& i = b.item(n);
        // An item's own text marks it as taken, so an empty texto uses up no line.
        if (i.texto.isEmpty()) {
            i.com(texto);
            return;
        }
    }
}

std::vector<QSqlRecord> emOrdemDaChave(std::vector<QSqlRecord> rows)
{
    const auto chave = [](const QSqlRecord& r) {
        return std::make_pair(db::text(r, QStringLiteral("TIPO_DATASHEET")),
                              db::text(r, QStringLiteral("ACESSORIO_PARA_BOMBA")));
    };
    // Family letter decides first, so ("H", "MOTOR") precedes ("V", "BASE"); rows with equal keys
    // keep their incoming order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const QSqlRecord& x, const QSqlRecord& y) { return chave(x) < chave(y); });
    return rows;
}

QString valorGravado(const Formato& f, const QVariant& v)
{
    return f.gravado(v);
}

QString valorGravado(const Formato& f, const QSqlRecord& r, const QString& coluna)
{
    return r.contains(coluna) ? valorGravado(f, r.value(coluna)) : QString();
}

QString numeroDaLinha(const Formato& f, const QSqlRecord* r, const QString& coluna, const QString& figura)
{
    // A missing row prints a formatted zero, but a row without the column prints nothing.
    if (!r)
        return f.figura(0.0, figura);
    return r->contains(coluna) ? f.figura(r->value(coluna), figura) : QString();
}

QString traduzido(const std::function<QString(const QString&)>& traduz, const QString& texto)
{
    // Calling an empty std::function would throw, so without a translator the text passes through
    // unchanged.
    return texto.isEmpty() || !traduz ? texto : traduz(texto);
}

} // namespace vortiga::documentos::folhasVB
