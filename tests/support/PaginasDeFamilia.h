#pragma once
// The scope page of every family on a demo line, with the names of the controls the tests go
// through, and the set opened on that line as the user opens it.
#include "db/Sql.h"
#include "scope/ConjuntoEscopo.h"
#include "support/FormasEscopo.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QString>

namespace vortiga::teste {

// A family's demo line and the names of the controls of its pages.
struct PaginaDeFamilia {
    const char* nome;
    escopo::Conjunto conjunto;
    const char* numero;
    int item;
    const char* comboLinha; // the first page's line list, for the set that opens without a line
    const char* proxima;    // the first page's "Próxima" (none: one page)
    const char* testes;     // the tests choice: a group "Com"/"Sem", or a box
    const char* pcq;        // the button of the tests programme
    const char* desenhos;   // the drawings choice
    const char* bDesenhos;  // the button of the drawings list
    const char* gravar;     // "Gravar e Voltar"
};

inline const PaginaDeFamilia kPaginasDeFamilia[] = {
    {"horizontal", escopo::Conjunto::Horizontal, "612SE00014", 1, nullptr, "BitBtn2", "RadioGroup1", "bPCQ", "rgDesenhos", "bDesenhos",
     "BitBtn5"},
    {"vertical", escopo::Conjunto::Vertical, "612SE00014", 5, nullptr, "btnProxima", "rgTestes", "bPCQ", "rgDesenhos", "bDesenhos",
     "BitBtn4"},
    {"slurry", escopo::Conjunto::Polpa, "612SE00016", 1, "dblcbLinha_Proposta", "BitBtn2", "RadioGroup1", "bPCQ", "RadioGroup2",
     "bDesenhos", "BitBtn5"},
    {"drainage", escopo::Conjunto::Submersivel, "612SE00015", 1, nullptr, "btnProxima", "rgTestes", "btnPcq", "rgDesenhos", "btnDesenhos",
     "btnGravar"},
    {"borehole", escopo::Conjunto::Submersa, "612SE00012", 1, nullptr, nullptr, "rgTestes", "btnPcq", "rgDesenhos", "btnDesenhos",
     "btnGravar"},
    {"package set", escopo::Conjunto::Pacote, "612SE00011", 2, nullptr, nullptr, "cbxTestes", "btnPCQ", "cbxDesenhos", "btnDesenhos",
     "btnGravar"},
};

// The demo proposals of those lines registered, so that their lines take changes.
inline void registraPropostasDasPaginas(const QSqlDatabase& d)
{
    for (const PaginaDeFamilia& f : kPaginasDeFamilia)
        db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {QString::fromLatin1(f.numero)});
}

// The family's set opened on its line (every set open before ended), its second page shown when it
// has one; ends the program when the set or the page does not open.
inline escopo::ConjuntoEscopo* abreNaLinha(const PaginaDeFamilia& f)
{
    liberaEscopo();
    escopo::ConjuntoEscopo* c =
        escopo::abreConjunto(f.conjunto, nullptr, QString::fromLatin1(f.numero), QStringLiteral("0"), false, f.item);
    if (!c || !c->pagina1)
        qFatal("%s: no set", f.nome);
    if (f.comboLinha)
        escolhe(em<QComboBox>(c->pagina1, QString::fromLatin1(f.comboLinha)), QString::number(f.item));
    if (f.proxima) {
        botao(c->pagina1, QString::fromLatin1(f.proxima))->click();
        if (!c->pagina2 || !c->pagina2->isVisible())
            qFatal("%s: no second page", f.nome);
    }
    return c;
}

} // namespace vortiga::teste
