#include "curves/FolhaCaracteristica.h"

namespace vortiga::curvas {

QString verificaFolhaSelecao(const QSqlDatabase&, const ArgumentosFolhaSelecao&) { return {}; }
void Imprime_Curva_Selecao(Canvas&, const QSqlDatabase&, const ArgumentosFolhaSelecao&) {}
void Imprime_Curva_Linha(Canvas&, const QSqlDatabase&, const QString&, const QString&, int, const Retangulo&, int, int,
                         int, int, const QString&)
{
}
void imprimeCabecalhoFolhaCurva(Canvas&, const QSqlDatabase&, const CabecalhoFolhaCurva&) {}

} // namespace vortiga::curvas
