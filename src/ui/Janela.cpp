#include "ui/Janela.h"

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

} // namespace vortiga::ui
