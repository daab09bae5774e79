/*
 * Builds two fixed-size dialogs: the about box, and a credits window whose text scrolls upward
 * behind an animation. A press on the about box's icon reaches an event filter, which creates the
 * credits window on first use and shows the same one afterwards. Showing the credits rewinds a
 * counter and starts a timer, whose ticks turn the counter into the text's vertical position until
 * it nears the top. Both dialogs translate themselves when shown, and closing the about box closes
 * the credits first.
 */
#include "app/Recursos.h"
#include "app/Sobre.h"

#include "ui/Traducao.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vortiga::app {

TfApresent::TfApresent(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("fApresent"));
    setWindowTitle(QStringLiteral("Apresentação"));
    setFixedSize(437, 259);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // As tall as the window but placed at y=225, so just the top 259 - 225 = 34 pixels show until
    // the timer lifts it.
    Memo1->setGeometry(0, 225, 437, 259);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    Memo1->setFont(f);
    Memo1->setStyleSheet(QStringLiteral("color: rgb(0,128,128);"));
    // The credits, each line in the interface's language.
    ui::mostraValor(Memo1, QStringLiteral("VORTIGA - Seleção de Bombas Centrífugas\n"
                                          "Participaram deste projeto:\n"
                                          "Equipe de Engenharia de Aplicação (cálculos hidráulicos)\n"
                                          "Equipe de Vendas (propostas e relatórios)\n"
                                          "Área de Sistemas (desenvolvimento)\n"
                                          "WQB Bombas Centrífugas - www.wqb.example"));
    // Created after Memo1 and therefore stacked above it: the rising text passes behind this
    // label. Integer division centres it at x = (437 - 160) / 2 = 138.
    Animate1 = new QLabel(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setGeometry((437 - 160) / 2, 10, 160, 120);
    Animate1->setAlignment(Qt::AlignCenter);
    // Connected here but started in showEvent, so the scroll does not run before the window is
    // shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfApresent::Timer1Timer);
}

void TfApresent::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The animation plays from the working folder, or else from the program's folder;
    // without the file nothing is shown.
    QString arquivo = QDir::current().filePath(QStringLiteral("Fogos.gif"));
    if (!QFileInfo::exists(arquivo))
        arquivo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Fogos.gif"));
    if (QFileInfo::exists(arquivo)) {
        auto* filme = new QMovie(arquivo, QByteArray(), Animate1);
        // Existence is not enough: a file that cannot be read as an animation is not handed to the
        // label.
        if (filme->isValid()) {
            Animate1->setMovie(filme);
            filme->start();
        }
    }
    // Counter and position are reset together, so reopening the window replays the credits from
    // the bottom.
    contador_ = 225;
    Memo1->move(0, 225);
    Timer1->start();
    ui::Traduz_Form(this);
}

// Moves first, then tests: y runs 225, 224 and so on down to 3, which takes 223 ticks of 100 ms,
// about 22 seconds. The tick that reaches 3 stops the timer without decrementing, so the text
// rests there.
void TfApresent::Timer1Timer()
{
    Memo1->move(0, contador_);
    if (contador_ <= 3) {
        Timer1->stop();
        return;
    }
    --contador_;
}

TSobre_::TSobre_(QWidget* pai) : QDialog(pai)
{
    // Must come before the icon is loaded: its ":/images" path resolves only once the resource is
    // registered.
    iniciaRecursos();
    setObjectName(QStringLiteral("Sobre_"));
    setWindowTitle(QStringLiteral("Sobre"));
    setFixedSize(306, 240);
    setStyleSheet(QStringLiteral("QDialog { background: rgb(128,128,0); }"));
    auto* v = new QVBoxLayout(this);
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Raised);
    // QLabel derives from QFrame, so the first rule matches the labels too; the second lets the
    // panel's grey show through them.
    painel->setStyleSheet(QStringLiteral("QFrame { background: rgb(192,192,192); } QLabel { background: transparent; }"));
    auto* g = new QVBoxLayout(painel);
    auto* topo = new QHBoxLayout;
    ProgramIcon = new QLabel(painel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/images/icone.png")).scaled(65, 57));
    ProgramIcon->setFixedSize(65, 57);
    ProgramIcon->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
    ProgramIcon->installEventFilter(this);
    auto* nomes = new QVBoxLayout;
    auto* ProductName = new QLabel(QStringLiteral("Vortiga"), painel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont fn = ProductName->font();
    fn.setBold(true);
    fn.setPointSize(fn.pointSize() + 4);
    ProductName->setFont(fn);
    auto* Version = new QLabel(QStringLiteral("Versão 1.0.5"), painel);
    Version->setObjectName(QStringLiteral("Version"));
    nomes->addWidget(ProductName);
    nomes->addWidget(Version);
    topo->addWidget(ProgramIcon);
    topo->addLayout(nomes, 1);
    g->addLayout(topo);
    auto* Copyright = new QLabel(painel);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    ui::defineValor(Copyright, QStringLiteral("WQB Bombas Centrífugas Ltda.")); // the maker's name, in every language
    auto* Comments = new QLabel(QStringLiteral("Desenvolvido pela Área de Sistemas (Outubro/1999)"), painel);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    g->addWidget(Copyright);
    g->addWidget(Comments);
    v->addWidget(painel, 1);
    OKButton = new QPushButton(QStringLiteral("&Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    v->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
}

void TSobre_::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::Traduz_Form(this);
}

// Returning true consumes the press on the icon; other events take the default path.
bool TSobre_::eventFilter(QObject* o, QEvent* e)
{
    if (o == ProgramIcon && e->type() == QEvent::MouseButtonPress) {
        ProgramIconMouseDown();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TSobre_::ProgramIconMouseDown()
{
    // Owned by this dialog and kept after closing, so later presses reuse it.
    if (!apresent_)
        apresent_ = new TfApresent(this);
    apresent_->show();
    apresent_->raise();
}

void TSobre_::closeEvent(QCloseEvent* e)
{
    if (apresent_)
        apresent_->close();
    QDialog::closeEvent(e);
}

} // namespace vortiga::app
