/*
 * Edits a fixed list of kNumDesenhos entries, each a check box in the list widget and a quantity
 * edit beside it. One index ties together the description, the list row, the edit and the element
 * of ListaDesenhos, and lista() and mostra() convert between widgets and list by it. Loading,
 * saving and deleting go through the ListaDesenhos functions, while the base class decides when
 * they run and what follows them.
 */
#include "scope/Desenhosa.h"
#include "ui/Traducao.h"

#include "db/Connection.h"
#include "scope/AvisoPreco.h"
#include "session/Sessao.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"

#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

TfDesenhosa::TfDesenhosa(QWidget* pai)
    : Companheiro(pai, QStringLiteral("fDesenhosa"), QStringLiteral("Lista de Desenhos e Documentos"))
{
    auto* raiz = new QVBoxLayout(this);
    poeProposta(raiz, QStringLiteral("Dados da Proposta"), QStringLiteral("Número "));

    QLabel* titulo = ui::novoRotulo(this, QStringLiteral("DESENHOS E DOCUMENTOS"), QStringLiteral("Label2"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignHCenter);
    raiz->addWidget(titulo);

    // The quantity edits stand left of the list, one on the row of each entry.
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // No spacing, equal rows and no scroll bars: the edits stand outside the list, so any
    // scrolling or gap would move the rows away from their quantities.
    CheckListBox1->setSpacing(0);
    CheckListBox1->setUniformItemSizes(true);
    CheckListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheckListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheckListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* colunaQtd = new QVBoxLayout;
    colunaQtd->setSpacing(0);
    auto* lblQtde = ui::novoRotulo(this, QStringLiteral("Qtde."), QStringLiteral("Label3"));
    auto* lblDescricao = ui::novoRotulo(this, QStringLiteral("Descrição"), QStringLiteral("Label4"));
    // A temporary edit gives the natural height in the current style; edits and list rows both
    // take it, which keeps them level.
    const int altura = QLineEdit().sizeHint().height();
    // Starts the edits below the thickness of the list's frame, where its first row begins.
    colunaQtd->addSpacing(CheckListBox1->frameWidth());
    for (int i = 0; i < kNumDesenhos; ++i) {
        const DescricaoDesenho& d = desenhos()[static_cast<size_t>(i)];
        QLineEdit* e = ui::novoEdit(this, d.quantidade, 70);
        e->setFixedHeight(altura);
        e->setAlignment(Qt::AlignRight);
        ui::defineNomeAcessivel(e, {d.rotulo});
        // A number field: what is typed is read at the save through the one number reader.
        ui::declaraNumero(e, escopo::campoQuantidadeDesenhos(), d.rotulo);
        quantidade_[static_cast<size_t>(i)] = e;
        colunaQtd->addWidget(e);
        // Passing the list as parent appends the item, so its row number equals `i`. lista() and
        // mostra() depend on that.
        auto* item = new QListWidgetItem(d.rotulo, CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, altura));
    }
    colunaQtd->addStretch(1);
    // Exactly all rows plus the frame above and below, since the list cannot scroll. For example,
    // 10 rows of 24 pixels with a 1-pixel frame would give 242.
    CheckListBox1->setFixedHeight(kNumDesenhos * altura + 2 * CheckListBox1->frameWidth());
    CheckListBox1->setMinimumWidth(380);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    grade->addWidget(lblQtde, 0, 0);
    grade->addWidget(lblDescricao, 0, 1);
    grade->addLayout(colunaQtd, 1, 0, Qt::AlignTop);
    grade->addWidget(CheckListBox1, 1, 1, Qt::AlignTop);
    grade->setColumnStretch(1, 1);
    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addLayout(grade, 4);
    centro->addStretch(1);
    raiz->addLayout(centro);
    raiz->addStretch(1);

    // Must come before the connect below: btnCancelar is null until poeBotoes makes it.
    poeBotoes(raiz, true);
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    ui::dimensionaJanela(this, QSize(800, 640));
}

TfDesenhosa::~TfDesenhosa() = default;

ListaDesenhos TfDesenhosa::lista() const
{
    ListaDesenhos l;
    for (int i = 0; i < kNumDesenhos; ++i) {
        ItemDesenho& item = l.itens[static_cast<size_t>(i)];
        item.marcado = CheckListBox1->item(i)->checkState() == Qt::Checked;
        // The text is taken as typed, even for an unchecked entry; a quantity that cannot be
        // accepted shows up at the save as ListaRecusada.
        item.quantidade = quantidade_[static_cast<size_t>(i)]->text();
    }
    return l;
}

void TfDesenhosa::mostra(const ListaDesenhos& l)
{
    // Sets every row, checked or not, so nothing of the line shown before remains.
    for (int i = 0; i < kNumDesenhos; ++i) {
        const ItemDesenho& item = l.itens[static_cast<size_t>(i)];
        CheckListBox1->item(i)->setCheckState(item.marcado ? Qt::Checked : Qt::Unchecked);
        quantidade_[static_cast<size_t>(i)]->setText(item.quantidade);
    }
}

void TfDesenhosa::esvazia()
{
    mostra(ListaDesenhos{});
}

// A DbError is not caught here: it reaches FormShow, which reports it and leaves saving disabled.
void TfDesenhosa::carrega(const ChaveLinha& linha)
{
    mostra(carregaListaDesenhos(db::database(), propostas::autorDaSessao(), linha));
}

void TfDesenhosa::btnGravarClick()
{
    if (!carregada())
        return;
    try {
        const PrecoItens preco = gravaListaDesenhos(db::database(), propostas::autorDaSessao(), chave(), lista(), lido());
        // Reached only when the save returned, so a refused list or a database error leaves the
        // session's total as it was.
        sessao().Total_Desenhos = preco.total.paraDouble();
        gravou(preco);
    } catch (const ListaRecusada& e) {
        ui::erro(this, e.aviso());
        // `indice` counts the entries from 0, as quantidade_ does. The window stays open with the
        // refused quantity selected, ready to be retyped.
        QLineEdit* q = quantidade_[static_cast<size_t>(e.indice)];
        q->setFocus();
        q->selectAll();
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

TrocasDaLinha TfDesenhosa::exclui()
{
    // What it returns goes to btnExcluirClick, which adopts the new reading and also handles a
    // DbError thrown here.
    return excluiListaDesenhos(db::database(), propostas::autorDaSessao(), chave(), lido());
}

// Saving stays enabled if the line was loaded, so a save after this sends the emptied list.
// Showing the window again brings the stored rows back.
void TfDesenhosa::btnCancelarClick()
{
    zera();
}

} // namespace vortiga::escopo
