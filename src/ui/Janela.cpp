#include "ui/Janela.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vortiga::ui {

namespace {
std::optional<QRect>& areaLivreDefinida()
{
    static std::optional<QRect> area;
    return area;
}
} // namespace

void defineAreaLivre(std::optional<QRect> livre)
{
    areaLivreDefinida() = livre;
}

QSize tamanhoNaTela(QSize desejado, QSize minimo, const QRect& livre)
{
    const QSize espaco = livre.size().shrunkBy(kMolduraJanela);
    const int largura = std::max(std::min(desejado.width(), espaco.width()), minimo.width());
    const int altura = std::max(std::min(desejado.height(), espaco.height()), minimo.height());
    return {largura, altura};
}

void dimensionaJanela(QWidget* janela, QSize desejado, std::optional<QRect> livre)
{
    if (!livre)
        livre = areaLivreDefinida();
    if (!livre) {
        const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
        if (!tela) {
            janela->resize(desejado);
            return;
        }
        livre = tela->availableGeometry();
    }
    const QSize tamanho = tamanhoNaTela(desejado, janela->minimumSizeHint().expandedTo(janela->minimumSize()), *livre);
    janela->resize(tamanho);
    // Centred in the free area, the title bar never above it.
    const QSize comMoldura = tamanho.grownBy(kMolduraJanela);
    const int x = livre->x() + std::max(0, (livre->width() - comMoldura.width()) / 2);
    const int y = livre->y() + std::max(0, (livre->height() - comMoldura.height()) / 2);
    janela->move(x, y);
}

void encerraEdicoes(QWidget* janela)
{
    const QList<QAbstractItemView*> vistas = janela->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* v : vistas) {
        // A view edits one cell at a time, the current one.
        const QModelIndex celula = v->currentIndex();
        QWidget* editor = celula.isValid() ? v->indexWidget(celula) : nullptr;
        if (!editor)
            continue;
        // As Esc in the cell does: the view takes the editor away without asking it for its value
        // (an editor shown for good, a persistent one, stays).
        if (QAbstractItemDelegate* d = v->itemDelegateForIndex(celula))
            emit d->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace vortiga::ui
