#include "selection/SCurva.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "print/Impressao.h"
#include "selection/ContextoSelecao.h"
#include "selection/Curva.h"
#include "selection/SelecaoEquip.h"
#include "text/Texto.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/PintorGrafico.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vortiga::selecao {

using curvas::FalhaAssociacao;
using curvas::TipoAssociacao;

namespace {

const QString kSerie = QStringLiteral("Curva da Associação de %1 Bombas em Série");
const QString kParalelo = QStringLiteral("Curva da Associação de %1 Bombas em Paralelo");
const QString kPontoD = QStringLiteral("Ponto D = (%1, %2)");

QString textoFalha(const FalhaAssociacao& f) { return f.preenche(ui::tr_(f.modelo)); }

// The chart, painted at every paint event from the view's last reading and never kept.
class AreaAssociacao : public QWidget {
public:
    explicit AreaAssociacao(Tfscurva* vista) : QWidget(vista), vista_(vista)
    {
        setObjectName(QStringLiteral("areaGrafico"));
        setMinimumSize(640, 400);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont f = font();
        f.setPointSize(std::max(f.pointSize(), 10));
        p.setFont(f);
        if (!vista_->dados()) {
            p.setPen(Qt::black);
            p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, vista_->aviso());
            return;
        }
        const curvas::DesenhoAssociacao d = vista_->desenho(Tfscurva::quadroPara(size()));
        ui::PintorGrafico pintor(p);
        pintor.grade(d.grade);
        pintor.curva(d.sistema, ui::PintorGrafico::azul());
        pintor.curva(d.bomba, ui::PintorGrafico::lima());
        pintor.curva(d.associacao, ui::PintorGrafico::vermelho());
        pintor.curva(d.agua, ui::PintorGrafico::vermelho());
        const struct {
            const std::optional<curvas::Marcador>& m;
            const char* letra;
        } marcadores[] = {{d.marcadorA, "A"}, {d.marcadorB, "B"}, {d.marcadorC, "C"}, {d.marcadorD, "D"}};
        for (const auto& m : marcadores)
            if (m.m)
                pintor.marcador(*m.m, QLatin1String(m.letra));
        if (d.legendas) {
            const QString linhas[] = {curvas::kLegendaA, curvas::kLegendaB, curvas::kLegendaC};
            for (int i = 0; i < 3; ++i)
                pintor.texto(curvas::legenda(d.escala.quadro, i + 1), ui::tr_(linhas[i]), ui::PintorGrafico::preto());
        }
    }

private:
    Tfscurva* vista_;
};

QLineEdit* campo(QWidget* pai, const char* nome)
{
    auto* e = ui::novoEdit(pai, QLatin1String(nome), 120);
    e->setReadOnly(true);
    return e;
}

std::optional<int> inteiro(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

Tfscurva::Tfscurva(Tfcurva* vista) : QWidget(vista, Qt::Window), vista_(vista)
{
    setObjectName(QStringLiteral("fscurva"));
    setWindowTitle(QStringLiteral("Visualização da curva"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    montaTela();
    resize(1280, 800);
}

ContextoSelecao* Tfscurva::contexto() const { return vista_ ? vista_->contexto() : nullptr; }

const hidraulica::Candidato* Tfscurva::candidato() const { return vista_ ? vista_->candidato() : nullptr; }

curvas::QuadroTela Tfscurva::quadroPara(QSize area)
{
    curvas::QuadroTela q;
    q.x0 = 60;
    q.w = std::max(520, area.width() - q.x0 - 40);
    q.y0 = std::max(280, area.height() - 120);
    q.h = std::max(200, q.y0 - 30);
    return q;
}

curvas::DesenhoAssociacao Tfscurva::desenho(const curvas::QuadroTela& quadro) const
{
    return dados_ ? curvas::desenhaAssociacao(*dados_, quadro) : curvas::DesenhoAssociacao{};
}

void Tfscurva::montaTela()
{
    auto* raiz = new QHBoxLayout(this);
    area_ = new AreaAssociacao(this);
    raiz->addWidget(area_, 1);

    auto* lado = new QVBoxLayout;
    auto* cab = new QGridLayout;
    int linha = 0;
    auto fila = [&](const char* nomeRotulo, const char* texto, QLineEdit* e, QLabel* unidade) {
        cab->addWidget(ui::novoRotulo(this, QString::fromUtf8(texto), QLatin1String(nomeRotulo), e), linha, 0);
        cab->addWidget(e, linha, 1);
        if (unidade)
            cab->addWidget(unidade, linha, 2);
        ++linha;
    };
    auto unidade = [&](const char* nome) { return ui::novoRotulo(this, QString(), QLatin1String(nome)); };
    Edit1 = campo(this, "Edit1");
    Edit2 = campo(this, "Edit2");
    Edit3 = campo(this, "Edit3");
    Edit4 = campo(this, "Edit4");
    Edit5 = campo(this, "Edit5");
    Edit6 = campo(this, "Edit6");
    Edit7 = campo(this, "Edit7");
    Edit8 = campo(this, "Edit8");
    Edit9 = campo(this, "Edit9");
    Label14 = unidade("Label14");
    Label15 = unidade("Label15");
    Label16 = unidade("Label16");
    Label17 = unidade("Label17");
    Label18 = unidade("Label18");
    Label19 = unidade("Label19");
    Label20 = unidade("Label20");
    fila("Label5", "Modelo . . .", Edit1, nullptr);
    fila("Label6", "Tamanho . . .", Edit2, nullptr);
    fila("Label7", "Rotação . . .", Edit3, Label14);
    fila("Label8", "Q . . . . . . .", Edit4, Label15);
    fila("Label9", "H . . . . . . . .", Edit5, Label16);
    fila("Label10", "Rend. . . .", Edit6, Label17);
    fila("Label11", "Diam. Rotor . . .", Edit7, Label18);
    fila("Label12", "Potência . . . . . . . .", Edit8, Label19);
    fila("Label13", "NPSH Req. . . .", Edit9, Label20);
    lado->addLayout(cab);

    // Legend of the curves.
    auto* legenda = new QGridLayout;
    legenda->addWidget(ui::novoRotulo(this, QStringLiteral("Legenda:"), QStringLiteral("Label1")), 0, 0, 1, 2);
    auto barra = [&](int l, const char* nome, const QColor& cor, const char* nomeRotulo, const char* texto) {
        auto* b = new QWidget(this);
        b->setObjectName(QLatin1String(nome));
        b->setFixedSize(40, 6);
        b->setAutoFillBackground(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Window, cor);
        b->setPalette(p);
        legenda->addWidget(b, l, 0, Qt::AlignVCenter);
        auto* r = ui::novoRotulo(this, QString::fromUtf8(texto), QLatin1String(nomeRotulo));
        r->setWordWrap(true);
        legenda->addWidget(r, l, 1);
        return r;
    };
    Label2 = barra(1, "Shape1", ui::PintorGrafico::vermelho(), "Label2", "Curva da Associação de x Bombas em Modo");
    barra(2, "Shape2", ui::PintorGrafico::lima(), "Label3", "Curva de 1 Bomba");
    barra(3, "Shape3", ui::PintorGrafico::azul(), "Label4", "Curva do Sistema");
    lado->addSpacing(12);
    lado->addLayout(legenda);
    lado->addSpacing(12);
    Label21 = ui::novoRotulo(this, QStringLiteral("Ponto D = ()"), QStringLiteral("Label21"));
    Label21->setWordWrap(true);
    lado->addWidget(Label21);
    lado->addStretch(1);

    montaPainelImpressao();
    lado->addWidget(PImpressao);

    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Imprimir"), "BitBtn2");
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Voltar"), "BitBtn1");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    lado->addLayout(botoes);
    raiz->addLayout(lado);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

void Tfscurva::montaPainelImpressao()
{
    PImpressao = new QFrame(this);
    PImpressao->setObjectName(QStringLiteral("PImpressao"));
    PImpressao->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(PImpressao);
    RadioGroup1 = new ui::RadioGroup(QStringLiteral(" &I&dioma "),
                                     {QStringLiteral("&Português"), QStringLiteral("&Espanhol"), QStringLiteral("&Inglês")},
                                     1, PImpressao);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(0);
    RadioGroup2 = new ui::RadioGroup(QStringLiteral(" Imp&ressora "), {QStringLiteral("Laser"), QStringLiteral("DeskJet")},
                                     1, PImpressao);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setItemIndex(0);
    BitBtn3 = ui::novoBotao(PImpressao, QStringLiteral("&Ok"), "BitBtn3");
    l->addWidget(RadioGroup1);
    l->addWidget(RadioGroup2);
    l->addWidget(BitBtn3, 0, Qt::AlignRight);
    PImpressao->hide();
}

void Tfscurva::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormActivate();
}

void Tfscurva::closeEvent(QCloseEvent* e)
{
    // Closing the window is "&Voltar".
    e->accept();
    BitBtn1Click();
}

void Tfscurva::BitBtn1Click()
{
    if (liberada_)
        return;
    liberada_ = true;
    if (vista_) {
        vista_->show();
        vista_->raise();
        vista_->activateWindow();
    }
    hide();
    deleteLater();
}

void Tfscurva::BitBtn2Click() { PImpressao->setVisible(true); }

void Tfscurva::semGrafico(const QString& motivo)
{
    dados_.reset();
    aviso_ = motivo;
    if (area_)
        area_->update();
}

void Tfscurva::preencheCabecalho(const hidraulica::Candidato* c)
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        e->clear();
    ContextoSelecao* ctx = contexto();
    if (!c || !ctx)
        return;
    Edit1->setText(c->modelo);
    Edit2->setText(c->tamanho);
    Edit3->setText(QString::number(c->rotacao));
    Edit4->setText(ctx->entrada.vazao);
    Edit5->setText(ctx->entrada.altura);
    Edit6->setText(formataNumero(c->rendimento, 2));
    Edit7->setText(QString::number(c->diamInterno));
    Edit8->setText(formataNumero(c->potencia, 2));
    Edit9->setText(formataNumero(c->npsh, 2));
}

bool Tfscurva::leAssociacao(TipoAssociacao& tipo, int& n)
{
    const TfSelecaoEquip* f = contexto()->fSelecaoEquip;
    const int indice = f->rgTipoAssoc->itemIndex();
    tipo = indice == 1 ? TipoAssociacao::Serie : indice == 2 ? TipoAssociacao::Paralelo : TipoAssociacao::Nenhuma;
    n = 1;
    if (tipo == TipoAssociacao::Nenhuma)
        return true;
    const QString texto = f->eQtdAssoc->text();
    const auto v = inteiro(texto);
    if (!v || *v < 1) {
        semGrafico(v ? ui::tr_(curvas::textos::kBombasInvalido) : ui::tr_(curvas::textos::kNaoInteiro).arg(texto));
        ui::erro(this, aviso_);
        return false;
    }
    n = *v;
    Label2->setText(ui::tr_(tipo == TipoAssociacao::Serie ? kSerie : kParalelo).arg(texto.trimmed()));
    return true;
}

void Tfscurva::FormActivate()
{
    dados_.reset();
    aviso_.clear();
    ui::Traduz_Form(this);
    ContextoSelecao* ctx = contexto();
    const TfSelecaoEquip* f = ctx ? ctx->fSelecaoEquip.data() : nullptr;
    Label14->setText(f ? f->Label11->text() : QStringLiteral("rpm"));
    Label15->setText(f ? f->Label38->text() : QString());
    Label16->setText(f ? f->Label39->text() : QString());
    Label17->setText(QStringLiteral("%"));
    Label18->setText(QStringLiteral("mm"));
    Label19->setText(QStringLiteral("CV"));
    Label20->setText(QStringLiteral("m"));
    const hidraulica::Candidato* c = candidato();
    preencheCabecalho(c);
    if (!c || !f) {
        semGrafico(ui::tr_(curvas::textos::kSemCatalogo));
        return;
    }
    TipoAssociacao tipo;
    int n;
    if (!leAssociacao(tipo, n))
        return;

    auto& r = ctx->resultado;
    // The efficiency factor of the viscosity correction is never above 1.
    double& FR = r.Fatores_Viscosidade[1];
    if (FR == 0 || FR > 1)
        FR = 1;
    curvas::EntradaVistaAssociacao e;
    e.modelo = c->modelo;
    e.tamanho = c->tamanho;
    e.frequencia = c->freq > 0 ? c->freq : ctx->entrada.frequencia;
    e.rotacaoCurva = r.Rotacao_Curva > 0 ? r.Rotacao_Curva : c->rotacao;
    e.rotacaoServico = r.Rotacao_Digitada > 0 ? r.Rotacao_Digitada : e.rotacaoCurva;
    e.menorInterno = c->rpMenor;
    e.menorExterno = c->rpMenorExt;
    e.maiorInterno = c->rpMaior;
    e.maiorExterno = c->rpMaiorExt;
    e.projetoInterno = c->diamInterno;
    e.projetoExterno = c->diamExt;
    e.maximoInterno = c->maximoRotor;
    e.maximoExterno = c->maximoRotorExt;
    e.tipo = tipo;
    e.n = n;
    e.vazaoCorrigida = r.Vazao_Corrigida;
    e.vazaoServico = r.Vazao_Servico;
    e.alturaServico = r.Altura_Servico;
    e.qFator = r.Fatores_Unidade_.Q_Fator;
    e.hFator = r.Fatores_Unidade_.H_Fator;
    e.linha = {f->Edit22->text(), f->Edit19->text(), inteiro(f->ComboBox2->currentText()).value_or(0)};

    FalhaAssociacao falha;
    try {
        dados_ = curvas::carregaAssociacao(db::database(), e, &falha);
    } catch (const db::DbError& x) {
        falha = {x.message(), QString()};
    }
    if (!dados_) {
        semGrafico(textoFalha(falha));
        ui::avisa(this, aviso_);
        return;
    }
    const curvas::PontosAssociacao p = curvas::calculaPontos(*dados_);
    if (p.D) {
        auto numero = [](double v, double fator, const QLabel* u) {
            return QString::number(static_cast<long long>(std::trunc(daBase(v, fator)))) + QLatin1Char(' ') + u->text();
        };
        Label21->setText(ui::tr_(kPontoD).arg(numero(p.D->Q, dados_->qFator, Label15),
                                                  numero(p.D->H, dados_->hFator, Label16)));
    } else {
        Label21->setText(ui::tr_(curvas::textos::kSemPontoOperacao));
    }
    if (area_)
        area_->update();
}

std::optional<curvas::EntradaFolhaSistema> Tfscurva::entradaFolha(FalhaAssociacao* falha) const
{
    ContextoSelecao* ctx = contexto();
    const TfSelecaoEquip* f = ctx ? ctx->fSelecaoEquip.data() : nullptr;
    const hidraulica::Candidato* c = candidato();
    if (!f || !c) {
        if (falha)
            *falha = {curvas::textos::kSemCatalogo, QString()};
        return std::nullopt;
    }
    const auto& r = ctx->resultado;
    curvas::EntradaFolhaSistema e;
    e.origem = curvas::OrigemFolha::Telas;
    e.idioma = std::clamp(RadioGroup1->itemIndex(), 0, 2);
    e.divisor = RadioGroup2->itemIndex() <= 0 ? 1 : 2;
    e.numProposta = f->Edit22->text();
    e.linha = f->ComboBox2->currentText();
    e.tag = f->Edit5->text();
    e.modelo = Edit1->text();
    e.tamanho = Edit2->text();
    e.vazaoTexto = f->eVazao->text();
    e.unidadeVazao = f->Label38->text();
    e.unidadeAltura = f->Label39->text();
    e.unidadeViscosidade = f->RadioButton3->isChecked() ? QStringLiteral("SSU") : QStringLiteral("CS");
    e.fatores = r.Fatores_Viscosidade;
    const int indice = f->rgTipoAssoc->itemIndex();
    e.tipo = indice == 1 ? TipoAssociacao::Serie : indice == 2 ? TipoAssociacao::Paralelo : TipoAssociacao::Nenhuma;
    e.frequencia = c->freq > 0 ? c->freq : ctx->entrada.frequencia;
    e.qFator = r.Fatores_Unidade_.Q_Fator;
    e.hFator = r.Fatores_Unidade_.H_Fator;
    e.chave = {f->Edit22->text(), f->Edit19->text(), inteiro(f->ComboBox2->currentText()).value_or(0)};
    QString rotacao = f->cbRotacao->currentText().trimmed();
    if (rotacao.isEmpty())
        rotacao = QString::number(r.Rotacao_Digitada > 0 ? r.Rotacao_Digitada : 1750);
    const curvas::TextosFolhaTelas t{f->eQtdAssoc->text(), rotacao,         Edit3->text(), Edit4->text(),
                                     Edit5->text(),        Edit7->text(),   Edit9->text(), f->Edit18->text()};
    if (const auto x = curvas::leTextosTelas(t, e)) {
        if (falha)
            *falha = *x;
        return std::nullopt;
    }
    return e;
}

void Tfscurva::BitBtn3Click()
{
    PImpressao->hide();
    // Every number is read and the curves are read before the printer is asked for.
    FalhaAssociacao falha;
    std::optional<curvas::FolhaSistema> folha;
    try {
        if (const auto entrada = entradaFolha(&falha))
            folha = curvas::preparaFolhaSistema(db::database(), *entrada, &falha);
    } catch (const db::DbError& x) {
        falha = {x.message(), QString()};
    }
    if (!folha) {
        ui::erro(this, textoFalha(falha));
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressao::preparaImpressora(impressora);
    const QSqlDatabase banco = db::database();
    QString erro;
    const bool impresso = impressao::imprime(
        this, impressora,
        [&](impressao::Trabalho& t) {
            try {
                curvas::Imprime_Curva_Sistema(t.tela(), banco, *folha);
            } catch (const db::DbError& x) {
                erro = x.message();
            }
        },
        folha->entrada.divisor);
    if (!erro.isEmpty())
        ui::erro(this, erro);
    else if (impresso)
        BitBtn1Click();
}

QWidget* abreAssociacao(Tfcurva* vista)
{
    if (!vista)
        return nullptr;
    auto* f = new Tfscurva(vista);
    vista->hide();
    f->show();
    return f;
}

} // namespace vortiga::selecao
