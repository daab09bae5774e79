// Placeholder: the frame of the simplified proposal (request, lines, header, curve box).
#include "documents/FaxComum.h"

namespace vortiga::documentos {

PedidoFax pedidoProjetista(int divisor, quint8 idioma, const QString& versao)
{
    PedidoFax p;
    p.chave = {QStringLiteral("PROJETISTA"), versao};
    p.linha = 1;
    p.divisor = divisor;
    p.idioma = idioma;
    return p;
}

std::vector<int> linhasDoFax(const QSqlDatabase& db, const PedidoFax& p)
{
    (void)db;
    (void)p;
    return {};
}

int desenhaPropostaFax(Paginador& paginas, const QSqlDatabase& db, const PedidoFax& p)
{
    (void)paginas;
    (void)db;
    (void)p;
    return 0;
}

namespace fax {

void linhaFax(PaginaFax& p, int y, const QString& legenda, const QString& valor, const QString& unidade)
{
    (void)p;
    (void)y;
    (void)legenda;
    (void)valor;
    (void)unidade;
}

QString modeloDaLinha(PaginaFax& p)
{
    return p.registro.value(QStringLiteral("MODELO")).toString() + QLatin1Char(' ') + p.registro.value(QStringLiteral("TAMANHO")).toString() +
           sufixoModelo(p);
}

} // namespace fax

} // namespace vortiga::documentos
