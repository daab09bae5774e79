/*
 * Builds the pieces a curve view is assembled from and prepares the figures for its printed sheet.
 * divideVista hands out the side panel's layout, and the header, legend and closing functions each
 * append to it, so the order of the calls is the order on screen from top to bottom. The header
 * and print panel come back as small structs of widget pointers, which the view then fills, shows
 * or connects. The chart goes its own way: AreaGrafico holds a drawing function and runs it at
 * each paint event. corrigeEVerificaFolha stands apart from the widgets and works on the sheet's
 * arguments and the database.
 */
#include "selection/PainelCurva.h"

#include "catalogue/DadosBombaSelecionada.h"
#include "curves/FolhaCaracteristica.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/CartasViscosidade.h"
#include "hydraulics/Selecao.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "units/Unidades.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::selecao {

namespace {

// A plain child widget does not paint its palette's Window colour by itself, so without
// autoFillBackground the colour set here would not show. The legend bars depend on this, since
// they are bare widgets with nothing else to draw.
void fundo(QWidget* w, const QColor& cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

QLineEdit* campo(QWidget* pai, const char* nome)
{
    auto* e = ui::novoEdit(pai, QLatin1String(nome), 120);
    e->setReadOnly(true);
    return e;
}

} // namespace

void preparaJanelaCurva(QWidget* janela, const char* nome)
{
    janela->setObjectName(QLatin1String(nome));
    janela->setWindowTitle(QStringLiteral("Visualização da curva"));
    fundo(janela, Qt::white);
}

// ---------------------------------------------------------------------------------------------
// Chart area

AreaGrafico::AreaGrafico(QWidget* pai, QSize minimo, Pintura pinta) : QWidget(pai), pinta_(std::move(pinta))
{
    setObjectName(QStringLiteral("areaGrafico"));
    setMinimumSize(minimo);
    // Tells Qt not to erase the area before painting. In return paintEvent must cover every pixel,
    // which its white fill does before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaGrafico::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QFont f = font();
    // pointSize() is -1 for a font sized in pixels, so the maximum also covers that case: -1 and 8
    // both become 10, while 12 stays 12.
    f.setPointSize(std::max(f.pointSize(), 10));
    p.setFont(f);
    // An empty function would throw when called; without one the area just stays white.
    if (pinta_)
        pinta_(p, rect());
}

QVBoxLayout* divideVista(QWidget* vista, QWidget* area)
{
    auto* raiz = new QHBoxLayout(vista);
    // The chart has stretch 1 and the side panel 0, so extra width goes to the chart when the
    // window grows.
    raiz->addWidget(area, 1);
    auto* lado = new QVBoxLayout;
    raiz->addLayout(lado);
    return lado;
}

// ---------------------------------------------------------------------------------------------
// Header of the candidate

std::array<QLineEdit*, 9> CabecalhoCurva::campos() const
{
    // Follows the row order of montaCabecalhoCurva. The pointers are null until that function has
    // run, so limpa, preenche and defineUnidades may be called only on a header it returned.
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, diametro, Edit8, npsh};
}

void CabecalhoCurva::limpa() const
{
    for (QLineEdit* e : campos())
        e->clear();
}

// Leaves the speed (Edit3), the head (Edit5) and the impeller diameter untouched: the view must
// set these itself, or they keep the previous candidate's text. The method can be const because it
// changes the widgets, not the pointers.
void CabecalhoCurva::preenche(const hidraulica::Candidato& c, const QString& vazao,
                              const catalogo::FigurasCandidato& figuras) const
{
    Edit1->setText(c.modelo);
    Edit2->setText(c.tamanho);
    Edit4->setText(vazao);
    // Figures in the interface language's number format.
    Edit6->setText(numero::mostra(figuras.rendimento.valor, 2));
    Edit8->setText(numero::mostra(figuras.potencia.valor, 2));
    npsh->setText(numero::mostra(figuras.npsh.valor, 2));
}

void CabecalhoCurva::defineUnidades(const QString& rotacao, const QString& vazao,
                                    const catalogo::FigurasCandidato& figuras) const
{
    Label14->setText(rotacao);
    Label15->setText(vazao);
    Label16->setText(figuras.altura.unidade);
    Label17->setText(figuras.rendimento.unidade);
    // Fixed, unlike its neighbours: the diameter's unit does not follow the unit standard.
    Label18->setText(QStringLiteral("mm"));
    Label19->setText(figuras.potencia.unidade);
    Label20->setText(figuras.npsh.unidade);
}

// A failed read and an unknown name look the same to the caller. Only DbError is absorbed; other
// exceptions pass through.
std::optional<PadraoUnitario> padraoDasFiguras(const QString& nome)
{
    try {
        return Carga_Padrao_Unitario(db::database(), nome);
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

CabecalhoCurva montaCabecalhoCurva(QWidget* pai, QVBoxLayout* lado, const char* nomeDiametro, const char* nomeNpsh)
{
    CabecalhoCurva c;
    // Each row refers to members of `c`, so the loop below fills the struct through the table. A
    // new field needs its row here and its place in campos().
    const struct {
        QLineEdit*& campo;
        const char* nomeCampo;
        const char* nomeRotulo;
        const char* texto;
        QLabel** unidade;      // none for the model and the size
        const char* nomeUnidade;
        QLabel** rotulo;       // where the view keeps the caption, if it does
    } filas[] = {
        {c.Edit1, "Edit1", "Label5", "Modelo . . .", nullptr, nullptr, nullptr},
        {c.Edit2, "Edit2", "Label6", "Tamanho . . .", nullptr, nullptr, nullptr},
        {c.Edit3, "Edit3", "Label7", "Rotação . . .", &c.Label14, "Label14", nullptr},
        {c.Edit4, "Edit4", "Label8", "Q . . . . . . .", &c.Label15, "Label15", nullptr},
        {c.Edit5, "Edit5", "Label9", "H . . . . . . . .", &c.Label16, "Label16", nullptr},
        {c.Edit6, "Edit6", "Label10", "Rend. . . .", &c.Label17, "Label17", &c.Label10},
        {c.diametro, nomeDiametro, "Label11", "Diam. Rotor . . .", &c.Label18, "Label18", nullptr},
        {c.Edit8, "Edit8", "Label12", "Potência . . . . . . . .", &c.Label19, "Label19", nullptr},
        {c.npsh, nomeNpsh, "Label13", "NPSH Req. . . .", &c.Label20, "Label20", &c.Label13},
    };
    auto* grade = new QGridLayout;
    int linha = 0;
    for (const auto& f : filas) {
        f.campo = campo(pai, f.nomeCampo);
        QLabel* rotulo = ui::novoRotulo(pai, QString::fromUtf8(f.texto), QLatin1String(f.nomeRotulo), f.campo);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(f.campo, linha, 1);
        // Model and size have no unit, so their third column stays empty.
        if (f.unidade) {
            *f.unidade = ui::novoRotulo(pai, QString(), QLatin1String(f.nomeUnidade));
            grade->addWidget(*f.unidade, linha, 2);
        }
        if (f.rotulo)
            *f.rotulo = rotulo;
        ++linha;
    }
    lado->addLayout(grade);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Legend

std::vector<QLabel*> montaLegenda(QWidget* pai, QVBoxLayout* lado, std::initializer_list<LinhaLegenda> linhas)
{
    auto* grade = new QGridLayout;
    grade->addWidget(ui::novoRotulo(pai, QStringLiteral("Legenda:"), QStringLiteral("Label1")), 0, 0, 1, 2);
    std::vector<QLabel*> rotulos;
    // Row 0 holds the heading across both columns, so curves start at row 1: the caption in grid
    // row 1 is element 0 of the returned vector.
    int l = 1;
    for (const LinhaLegenda& linha : linhas) {
        auto* barra = new QWidget(pai);
        barra->setObjectName(QLatin1String(linha.barra));
        barra->setFixedSize(40, 6);
        fundo(barra, linha.cor);
        grade->addWidget(barra, l, 0, Qt::AlignVCenter);
        auto* r = ui::novoRotulo(pai, QString::fromUtf8(linha.texto), QLatin1String(linha.rotulo));
        r->setWordWrap(true);
        grade->addWidget(r, l, 1);
        rotulos.push_back(r);
        ++l;
    }
    lado->addSpacing(12);
    lado->addLayout(grade);
    return rotulos;
}

// ---------------------------------------------------------------------------------------------
// Print panel and buttons

PainelImpressao montaPainelImpressao(QWidget* pai, const char* nomeIdioma, const char* nomeImpressora,
                                     const char* nomeOk)
{
    PainelImpressao p;
    p.painel = new QFrame(pai);
    p.painel->setObjectName(QStringLiteral("PImpressao"));
    p.painel->setFrameShape(QFrame::StyledPanel);
    p.idioma = ui::novoGrupo(p.painel, nomeIdioma, QStringLiteral(" &I&dioma "),
                             {QStringLiteral("&Português"), QStringLiteral("&Espanhol"), QStringLiteral("&Inglês")}, 1, 0);
    p.impressora = ui::novoGrupo(p.painel, nomeImpressora, QStringLiteral(" Imp&ressora "),
                                 {QStringLiteral("Laser"), QStringLiteral("DeskJet")}, 1, 0);
    p.ok = ui::novoBotao(p.painel, QStringLiteral("&Ok"), QLatin1String(nomeOk));
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(p.idioma);
    grupos->addWidget(p.impressora);
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    linha->addWidget(p.ok);
    auto* l = new QVBoxLayout(p.painel);
    l->addLayout(grupos);
    l->addLayout(linha);
    // A hidden widget takes no room in its layout, so the side panel shows no gap until the view
    // makes this one visible.
    p.painel->setVisible(false);
    return p;
}

void fechaPainelLateral(QVBoxLayout* lado, QWidget* painelImpressao, std::initializer_list<QPushButton*> botoes)
{
    // The stretch absorbs the spare height, keeping the header and legend at the top and the
    // buttons at the bottom.
    lado->addStretch(1);
    lado->addWidget(painelImpressao);
    auto* linha = new QHBoxLayout;
    for (QPushButton* b : botoes)
        linha->addWidget(b);
    lado->addLayout(linha);
}

QString corrigeEVerificaFolha(curvas::ArgumentosFolhaSelecao& a, const QString& unidadeVisc, double altura,
                              double vazao, const std::optional<QString>& padrao)
{
    const QSqlDatabase banco = db::database();
    double qFator = 1, hFator = 1;
    if (padrao) {
        const std::optional<PadraoUnitario> p = Carga_Padrao_Unitario(banco, *padrao);
        // The test covers both a standard that was not found and a factor of zero or less; either
        // way the factor becomes 1 and the typed value counts as being in base units. Flow and
        // head are judged separately, so one can fall back while the other keeps its factor.
        qFator = p && p->fatores.Q_Fator > 0 ? p->fatores.Q_Fator : 1;
        hFator = p && p->fatores.H_Fator > 0 ? p->fatores.H_Fator : 1;
    }
    // The correction charts read the duty point in base units.
    a.fatores = hidraulica::Correcao_Viscosidade(banco, unidadeVisc, paraBase(altura, hFator), paraBase(vazao, qFator),
                                                 a.viscosidade);
    // Runs last because the check receives `a` with the viscosity factors just stored in it.
    return curvas::verificaFolhaSelecao(banco, a);
}

} // namespace vortiga::selecao
