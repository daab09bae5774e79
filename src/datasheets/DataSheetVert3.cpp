/*
 * Builds the nine option groups of the third page and exchanges their chosen indexes with
 * v.opcoes. One number ties everything together: position i picks the group's caption, its Opcao,
 * its object name, its place in grupos and its entry in v.opcoes, so these must stay in the same
 * order. mostraValores selects the index of each option, and leValores writes back only the groups
 * that have a choice.
 */
#include "datasheets/DataSheetVert3.h"

#include "datasheets/DataSheetVert2.h"
#include "datasheets/DataSheetVert4.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

using namespace vertical;

TfDataSheetVert3::TfDataSheetVert3(ConjuntoFolhas* conjunto)
    : PaginaVertical(conjunto, "fDataSheetVert3", QStringLiteral("Folha de Dados - Verticais 3"))
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(cabecalho());

    // Option i of the page is RadioGroup<i+1>, with the caption of its group.
    const char* legendas[] = {"Tipo", "Acionamento", "Tipo", "Fluxo", "Lubrificação dos mancais da coluna",
                              "Lubrificação", "Câmara de refrigeração", "Acoplamento", "Tubo protetor"};
    // Creates the group of option i inside pai and records it in grupos, with its choices taken
    // from the list of that option. For i = 4 this is "RadioGroup5", captioned "Lubrificação dos
    // mancais da coluna". Each i from 0 to 8 has to be built once, since mostraValores and
    // leValores go through every entry of grupos.
    auto grupoDe = [this, &legendas](QWidget* pai, int i) {
        const QByteArray nome = "RadioGroup" + QByteArray::number(i + 1);
        grupos[static_cast<size_t>(i)] =
            ui::novoGrupo(pai, nome.constData(), QString::fromUtf8(legendas[i]), lista(static_cast<Opcao>(i)).itens(), 1, 0);
        return grupos[static_cast<size_t>(i)];
    };
    // A titled frame for two related groups; the caller gives it a layout and passes it as their
    // parent.
    auto caixa = [this](const char* nome, const QString& titulo) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(QLatin1String(nome));
        return g;
    };

    auto* grade = new QGridLayout;
    grade->addWidget(grupoDe(this, 0), 0, 0);
    grade->addWidget(grupoDe(this, 1), 0, 1);
    auto* rotor = caixa("gbRotor", QStringLiteral("Rotor"));
    {
        auto* h = new QHBoxLayout(rotor);
        h->addWidget(grupoDe(rotor, 2));
        h->addWidget(grupoDe(rotor, 3));
    }
    grade->addWidget(rotor, 1, 0);
    grade->addWidget(grupoDe(this, 4), 1, 1);
    auto* escora = caixa("gbMancais_Escora", QStringLiteral("Mancais escora"));
    {
        auto* h = new QHBoxLayout(escora);
        h->addWidget(grupoDe(escora, 5));
        h->addWidget(grupoDe(escora, 6));
    }
    grade->addWidget(escora, 2, 0);
    auto* eixos = caixa("gbEixos", QStringLiteral("Eixos"));
    {
        auto* h = new QHBoxLayout(eixos);
        h->addWidget(grupoDe(eixos, 7));
        h->addWidget(grupoDe(eixos, 8));
    }
    grade->addWidget(eixos, 2, 1);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    raiz->addLayout(grade);
    raiz->addStretch(1);

    BitBtn1 = ui::novoBotao(this, QStringLiteral("Voltar"), QStringLiteral("BitBtn1"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("BitBtn2"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("BitBtn3"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn4"));
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn7"));
    raiz->addLayout(linhaBotoes(nullptr, {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn7}));

    // Page 1 in this count from 0 is the second page, and its first nozzle field is the target; a
    // failed cast gives null instead of a wrong page.
    ligaVoltar(BitBtn1, 1, [this]() -> QWidget* {
        auto* p2 = conjunto_ ? qobject_cast<TfDataSheetVert2*>(conjunto_->pagina(1)) : nullptr;
        return p2 ? p2->Edit5 : nullptr;
    });
    ligaProxima(BitBtn2, 3, [this]() -> QWidget* {
        auto* p4 = conjunto_ ? qobject_cast<TfDataSheetVert4*>(conjunto_->pagina(3)) : nullptr;
        return p4 ? p4->RadioGroup1 : nullptr;
    });
    ligaCancelar(BitBtn3);
    ligaSair(BitBtn4);
    ligaAjuda(BitBtn7);
    declaraNumeros(vertical::numeros(vertical::Valores{}));
}

// Only the index reaches the screen; the stored text of an option is not shown here.
void TfDataSheetVert3::mostraValores(const Valores& v)
{
    for (int i = 0; i < static_cast<int>(grupos.size()); ++i)
        grupos[static_cast<size_t>(i)]->setItemIndex(v.opcoes[static_cast<size_t>(i)].indice);
}

// v should arrive already holding the loaded options, because a skipped group leaves its entry
// untouched. Index 0 is a real choice, the first item, so the test is k >= 0: a group at -1
// changes nothing, one at 2 stores 2.
void TfDataSheetVert3::leValores(Valores& v) const
{
    // A group without a choice keeps the stored text it was loaded with.
    for (int i = 0; i < static_cast<int>(grupos.size()); ++i)
        if (const int k = grupos[static_cast<size_t>(i)]->itemIndex(); k >= 0)
            v.opcoes[static_cast<size_t>(i)].indice = k;
}

} // namespace vortiga::folhas
