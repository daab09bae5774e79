#pragma once
// What every report run carries besides its own inputs: who runs it (the role rule limits the
// proposals every report reads), the installation's default currency, today, the print language
// and the measure the layout uses.
#include "documents/Relatorio.h"
#include "proposals/Alteracao.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace vortiga::gerencial {

struct ContextoRelatorio {
    propostas::Autor autor;
    QString moedaPadrao;            // gerencial::moedaPadrao of the running installation
    QDate hoje;                     // the issue date printed and the year digits' reference
    quint8 idioma = 0;              // print language: 0 Portuguese, 1 Spanish, 2 English
    const relatorio::Medidor* medidor = nullptr; // none: the default measure
};

// Layout options that translate every label from its Portuguese caption into `idioma` through the
// connection's dictionary (each run translates afresh; nothing is changed in place).
relatorio::Opcoes opcoesRelatorio(const QSqlDatabase& db, quint8 idioma, const relatorio::Medidor* medidor);

// The issue date as printed: "dd/mm/yyyy".
QString dataEmissao(const QDate& d);

} // namespace vortiga::gerencial
