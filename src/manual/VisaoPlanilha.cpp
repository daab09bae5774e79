// The price sheet of a manual line on screen.
#include "manual/VisaoPlanilha.h"

namespace vortiga::manual {

VisaoPlanilha::VisaoPlanilha(QWidget* pai) : QTableView(pai)
{
    setObjectName(QStringLiteral("plPrecos"));
}

void VisaoPlanilha::mostra(PlanilhaManual* p)
{
    p_ = p;
}

void VisaoPlanilha::defineNome(const QString& nome)
{
    nome_ = nome;
}

QString VisaoPlanilha::nome() const
{
    return nome_;
}

} // namespace vortiga::manual
