/*
 * Calculates the six viscosity correction factors for a flow, a head and a viscosity typed in the
 * units the user chooses. BitBtn1Click does the work: it reads the three fields, brings flow and
 * head to both unit systems, refuses values outside the charts, and otherwise asks
 * Correcao_Viscosidade for the factors and writes them into the one-row grid. Results live only in
 * that grid. Showing the window resets the headings and grid size, and each activation translates
 * the form.
 */
#include "selection/CorVisc.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/CartasViscosidade.h"
#include "text/Numero.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace vortiga::selecao {

namespace {

// Both factors go from metric to US units by multiplication and back by division: 100 m³/h is
// 440.3 GPM and 10 m is 32.81 ft.
constexpr double kGpmPorM3h = 4.403;
constexpr double kFtPorM = 3.281;

// Builds a two-item unit choice with the first item checked. BitBtn1Click tests for index 1, so
// the order of the items passed in decides which conversion is applied.
ui::RadioGroup* grupoUnidade(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens)
{
    auto* g = new ui::RadioGroup(titulo, itens, 2, pai);
    g->setObjectName(QLatin1String(nome));
    // Setting the same items again looks redundant, but the item names follow the name of the
    // group, which has only just been given.
    g->setItens(g->itens());
    g->setItemIndex(0);
    g->layout()->setContentsMargins(8, 2, 8, 2);
    return g;
}

} // namespace

TCor_Visc::TCor_Visc(QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Cor_Visc"));
    setWindowTitle(QStringLiteral("Correção de Viscosidade"));

    auto campo = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(12);
        e->setMinimumWidth(110);
        return e;
    };
    // The buddy link makes the & shortcut in the label move the focus to its field.
    auto rotulo = [this](const char* nome, const QString& texto, QLineEdit* buddy) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nome));
        l->setBuddy(buddy);
        return l;
    };
    eVazao = campo("eVazao");
    Vazao = rotulo("Vazao", QStringLiteral("&Vazão:"), eVazao);
    rgUnidVaz = grupoUnidade(this, "rgUnidVaz", QStringLiteral("Unidade de Vazão"),
                             {QStringLiteral("m³/h"), QStringLiteral("GPM")});
    eAltura = campo("eAltura");
    Altura = rotulo("Altura", QStringLiteral("&Altura:"), eAltura);
    rgUnidAlt = grupoUnidade(this, "rgUnidAlt", QStringLiteral("Unidade de Altura"),
                             {QStringLiteral("m"), QStringLiteral("ft")});
    eViscosidade = campo("eViscosidade");
    Viscosidade = rotulo("Viscosidade", QStringLiteral("&Viscosidade:"), eViscosidade);
    ui::declaraNumero(eVazao, numero::Campo::decimal().exigido(), QStringLiteral("Vazão"));
    ui::declaraNumero(eAltura, numero::Campo::decimal().exigido(), QStringLiteral("Altura"));
    ui::declaraNumero(eViscosidade, numero::Campo::decimal().exigido(), QStringLiteral("Viscosidade"));
    // SSU must stay first and CST second: index 1 is what the calculation takes as centistokes.
    rgUnidVisc = grupoUnidade(this, "rgUnidVisc", QStringLiteral("Unidade de Viscosidade"),
                              {QStringLiteral("SSU"), QStringLiteral("CST")});

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Panel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Resultados = new QTableWidget(1, 6, Bevel1);
    Resultados->setObjectName(QStringLiteral("Resultados"));
    Resultados->verticalHeader()->setVisible(false);
    // Scroll bars can be off because FormShow fixes the grid to the exact size of its single row.
    Resultados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Resultados->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Resultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Resultados->setSelectionMode(QAbstractItemView::NoSelection);
    Resultados->setFocusPolicy(Qt::NoFocus);
    Resultados->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #808080; }"));
    // The width of 64 here and the row height of 26 below are repeated in FormShow's size
    // calculation; change them together or the grid will be cut off or show a gap.
    for (int c = 0; c < 6; ++c)
        Resultados->setColumnWidth(c, 64);
    Resultados->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Resultados->verticalHeader()->setDefaultSectionSize(26);
    {
        auto* l = new QVBoxLayout(Bevel1);
        l->setContentsMargins(8, 8, 8, 8);
        l->addWidget(Resultados, 0, Qt::AlignCenter);
    }

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("     &Calcula"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Sair"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setMinimumWidth(110);

    auto* grade = new QGridLayout;
    grade->addWidget(Vazao, 0, 0);
    grade->addWidget(eVazao, 0, 1);
    grade->addWidget(rgUnidVaz, 0, 2);
    grade->addWidget(Altura, 1, 0);
    grade->addWidget(eAltura, 1, 1);
    grade->addWidget(rgUnidAlt, 1, 2);
    grade->addWidget(Viscosidade, 2, 0);
    grade->addWidget(eViscosidade, 2, 1);
    grade->addWidget(rgUnidVisc, 2, 2);
    grade->setColumnStretch(2, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grade);
    principal->addWidget(Bevel1);
    principal->addStretch();
    principal->addLayout(botoes);

    setTabOrder(eVazao, eAltura);
    setTabOrder(eAltura, eViscosidade);
    setTabOrder(eViscosidade, BitBtn1);

    connect(BitBtn1, &QPushButton::clicked, this, &TCor_Visc::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);

    resize(429, 279);
}

// FormShow puts back the untranslated headings, so the translation in FormActivate has to come
// after it.
void TCor_Visc::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
    FormActivate();
}

// Qt sends ActivationChange both when the window gains and when it loses activation; the second
// test keeps only the gain.
void TCor_Visc::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TCor_Visc::FormShow()
{
    Resultados->setHorizontalHeaderLabels({QStringLiteral("Fq"), QStringLiteral("Fr"), QStringLiteral("Fh"),
                                           QStringLiteral("Fh1"), QStringLiteral("Fh2"), QStringLiteral("Fh3")});
    Resultados->setRowCount(1);
    // Six columns of 64 give 384 pixels, plus the frame on both sides; the height is the header,
    // one row of 26 and the frame.
    Resultados->setFixedSize(6 * 64 + 2 * Resultados->frameWidth(),
                             Resultados->horizontalHeader()->sizeHint().height() + 26 + 2 * Resultados->frameWidth());
}

// The flag stops a nested call, should translating the form cause another activation change while
// it is still running.
void TCor_Visc::FormActivate()
{
    if (ativando_)
        return;
    ativando_ = true;
    ui::Traduz_Form(this);
    ativando_ = false;
}

// Finds the field to correct for a chart limit, whether the value is below or above it. Viscosity
// is the fallback and so also answers for Nenhum, a case BitBtn1Click rules out before calling.
QLineEdit* TCor_Visc::campoDoLimite(hidraulica::LimiteCartas limite) const
{
    switch (limite) {
    case hidraulica::LimiteCartas::VazaoAbaixo:
    case hidraulica::LimiteCartas::VazaoAcima: return eVazao;
    case hidraulica::LimiteCartas::AlturaAbaixo:
    case hidraulica::LimiteCartas::AlturaAcima: return eAltura;
    case hidraulica::LimiteCartas::Nenhum:
    case hidraulica::LimiteCartas::ViscosidadeAbaixo:
    case hidraulica::LimiteCartas::ViscosidadeAcima: break;
    }
    return eViscosidade;
}

void TCor_Visc::BitBtn1Click()
{
    // The factors shown are always those of the values typed now: a refusal leaves the grid empty.
    Resultados->clearContents();
    struct Entrada {
        QLineEdit* campo;
        double valor = 0;
    };
    // The later code uses fixed positions: 0 is the flow, 1 the head and 2 the viscosity. Reading
    // stops at the first field that gives no value, before anything is calculated.
    Entrada entradas[] = {{eVazao}, {eAltura}, {eViscosidade}};
    for (Entrada& e : entradas) {
        const std::optional<double> v = ui::leValor(e.campo);
        if (!v)
            return;
        e.valor = *v;
    }

    // Both unit systems are needed, since the limit check takes GPM and feet as well as m³/h and
    // metres. The typed value is used as it is and only the other is derived: 440.3 GPM gives q =
    // 100, while 30 m gives ft = 98.43.
    double q = 0, gpm = 0, h = 0, ft = 0;
    if (rgUnidVaz->itemIndex() == 1) {
        gpm = entradas[0].valor;
        q = gpm / kGpmPorM3h;
    } else {
        q = entradas[0].valor;
        gpm = q * kGpmPorM3h;
    }
    if (rgUnidAlt->itemIndex() == 1) {
        ft = entradas[1].valor;
        h = ft / kFtPorM;
    } else {
        h = entradas[1].valor;
        ft = h * kFtPorM;
    }
    // The viscosity is not converted; it goes on in the typed unit, and cst tells the calls below
    // which one that is.
    const double visc = entradas[2].valor;
    const bool cst = rgUnidVisc->itemIndex() == 1;
    // Beyond the charts the field and the limit are named, as the selection run names them, instead
    // of factors of 1 that would take the liquid for water.
    const hidraulica::LimiteCartas limite = hidraulica::limiteCalculadora(!cst, visc, gpm, ft, q, h);
    // Must come before the factors are requested. The focus then goes to the field whose value is
    // out of range, ready for a new entry.
    if (limite != hidraulica::LimiteCartas::Nenhum) {
        ui::informa(this, hidraulica::mensagemLimiteCartas(limite, visc, !cst, q, h, hidraulica::UsoCartas::Calculadora));
        campoDoLimite(limite)->setFocus();
        return;
    }
    const QString unidade = cst ? QStringLiteral("cSt") : QStringLiteral("SSU");
    hidraulica::FatoresCorrecao f{};
    try {
        // The head comes before the flow here, the reverse of the limit check above. Both are
        // doubles, so swapping them would compile and give wrong factors. Both must be in metric
        // units, whatever was typed.
        f = hidraulica::Correcao_Viscosidade(db::database(), unidade, h, q, visc);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The factors are placed by position, so their order in the result must match the headings set
    // in FormShow, from Fq to Fh3. The table takes ownership of each item, and the clearContents
    // at the next calculation deletes it.
    for (int c = 0; c < 6; ++c) {
        const QString t = numero::mostra(f[static_cast<size_t>(c)], 3);
        auto* item = new QTableWidgetItem(t);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Resultados->setItem(0, c, item);
    }
}

} // namespace vortiga::selecao
