#include "documents/ImprimePropSimples.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Abertura.h"
#include "documents/Editores.h"
#include "documents/Estradas.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::documentos {

namespace {

QLabel* rotuloNegrito(QWidget* pai, const char* texto, const char* nome, QWidget* parceiro)
{
    QLabel* l = ui::novoRotulo(pai, QString::fromUtf8(texto), QLatin1String(nome), parceiro);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}


} // namespace

TfImprimePropSimples::TfImprimePropSimples(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fImprimePropSimples"));
    setWindowTitle(QStringLiteral("Emissão de Proposta-Fax"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
}

TfImprimePropSimples::~TfImprimePropSimples()
{
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

void TfImprimePropSimples::montaTela()
{
    cbNum_Proposta = ui::novoCombo(this, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(130);
    eVersao_Proposta = ui::novoCombo(this, "eVersao_Proposta", false);
    eVersao_Proposta->setMinimumWidth(70);
    cbLinha_Proposta = ui::novoCombo(this, "cbLinha_Proposta", false);
    cbLinha_Proposta->setMinimumWidth(70);
    auto* chaves = new QGridLayout;
    chaves->addWidget(rotuloNegrito(this, "&Número da Proposta", "Label1", cbNum_Proposta), 0, 0);
    chaves->addWidget(rotuloNegrito(this, "&Versão da Proposta", "Label2", eVersao_Proposta), 0, 1);
    chaves->addWidget(rotuloNegrito(this, "Item da Proposta", "Label3", cbLinha_Proposta), 0, 2);
    chaves->addWidget(cbNum_Proposta, 1, 0);
    chaves->addWidget(eVersao_Proposta, 1, 1);
    chaves->addWidget(cbLinha_Proposta, 1, 2);
    chaves->setHorizontalSpacing(14);
    chaves->setColumnStretch(0, 2);
    chaves->setColumnStretch(1, 1);
    chaves->setColumnStretch(2, 1);

    cbxPrec_Mot = ui::novaCaixa(this, QStringLiteral("&Preço do Motor separado"), QStringLiteral("cbxPrec_Mot"));
    cbxPrec_Tes = ui::novaCaixa(this, QStringLiteral("&Preço de Testes separado"), QStringLiteral("cbxPrec_Tes"));
    auto* precos = new QHBoxLayout;
    precos->addWidget(cbxPrec_Mot);
    precos->addSpacing(12);
    precos->addWidget(cbxPrec_Tes);
    precos->addStretch(1);

    RadioButton1 = new QRadioButton(QStringLiteral("Laser"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Deskjet"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setChecked(true);
    auto* impressora = new QHBoxLayout;
    impressora->addWidget(ui::novoRotulo(this, QStringLiteral("Impressora:"), QStringLiteral("Label4")));
    impressora->addWidget(RadioButton1);
    impressora->addWidget(RadioButton2);
    impressora->addStretch(1);

    rgIdioma = ui::novoGrupo(this, "rgIdioma", QStringLiteral("Idioma do Relatório"),
                             {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}, 3, 0);

    btnCapaFax = ui::novoBotao(this, QStringLiteral("&Capa"), QStringLiteral("btnCapaFax"));
    btnFolhaDados = ui::novoBotao(this, QStringLiteral("&Folha de Dados"), QStringLiteral("btnFolhaDados"));
    btnVisualizar = ui::novoBotao(this, QStringLiteral("Visualizar proposta"), QStringLiteral("btnVisualizar"));
    btnFap = ui::novoBotao(this, QStringLiteral("FAP"), QStringLiteral("btnFap"));
    btnComplCom = ui::novoBotao(this, QStringLiteral("Compl.Comercial"), QStringLiteral("btnComplCom"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn3"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    auto* impressos = new QHBoxLayout;
    for (QPushButton* b : {btnCapaFax, btnFolhaDados, btnVisualizar})
        impressos->addWidget(b);
    auto* outros = new QHBoxLayout;
    for (QPushButton* b : {btnFap, btnComplCom, BitBtn3, bbtnSair})
        outros->addWidget(b);

    // A dialog-sized block kept at the top left when the window is made larger.
    auto* corpo = new QVBoxLayout;
    corpo->addLayout(chaves);
    corpo->addLayout(precos);
    corpo->addLayout(impressora);
    corpo->addWidget(rgIdioma);
    corpo->addSpacing(8);
    corpo->addLayout(impressos);
    corpo->addLayout(outros);
    auto* linha = new QHBoxLayout;
    linha->addLayout(corpo, 0);
    linha->addStretch(1);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(linha);
    coluna->addStretch(1);

    cbNum_Proposta->installEventFilter(this);
    connect(cbNum_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbNum_PropostaClick(); });
    connect(eVersao_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { versaoClick(); });
    connect(cbLinha_Proposta, &QComboBox::currentIndexChanged, this, [this] { cbLinha_PropostaChange(); });
    connect(rgIdioma, &ui::RadioGroup::itemIndexChanged, this, [this] { rgIdiomaClick(); });
    connect(btnCapaFax, &QPushButton::clicked, this, &TfImprimePropSimples::btnCapaFaxClick);
    connect(btnFolhaDados, &QPushButton::clicked, this, &TfImprimePropSimples::btnFolhaDadosClick);
    connect(btnVisualizar, &QPushButton::clicked, this, &TfImprimePropSimples::btnVisualizarClick);
    connect(btnFap, &QPushButton::clicked, this, &TfImprimePropSimples::btnFapClick);
    connect(btnComplCom, &QPushButton::clicked, this, &TfImprimePropSimples::btnComplComClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TfImprimePropSimples::BitBtn3Click);
    connect(bbtnSair, &QPushButton::clicked, this, &TfImprimePropSimples::bbtnSairClick);
}

void TfImprimePropSimples::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfImprimePropSimples::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TfImprimePropSimples::eventFilter(QObject* objeto, QEvent* e)
{
    // Entering the box, not the window's return to the front (a dialog closed over the form).
    if (objeto == cbNum_Proposta && e->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            cbNum_PropostaEnter();
    }
    return QWidget::eventFilter(objeto, e);
}

void TfImprimePropSimples::FormShow()
{
    sessao().Idioma_Impressao = idioma();
    ui::Traduz_Form(this);
    // Every proposal the user's role reaches, of any status.
    QStringList numeros;
    bool lida = true;
    try {
        numeros = propostasParaImpressao(db::database(), propostas::autorDaSessao(), ListaImpressao::Fax);
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    const QSignalBlocker b(cbNum_Proposta);
    cbNum_Proposta->clear();
    cbNum_Proposta->addItems(numeros);
    cbNum_Proposta->setCurrentIndex(-1);
    // An empty list says why.
    ui::mostraMotivoPropostas(cbNum_Proposta, lida);
}

void TfImprimePropSimples::FormActivate()
{
    ui::Traduz_Form(this);
}

void TfImprimePropSimples::cbNum_PropostaEnter()
{
    {
        const QSignalBlocker b(eVersao_Proposta);
        eVersao_Proposta->clear();
    }
    const QSignalBlocker b(cbLinha_Proposta);
    cbLinha_Proposta->clear();
}

void TfImprimePropSimples::cbNum_PropostaClick()
{
    const QString numero = cbNum_Proposta->currentText();
    sessao().Num_Proposta_Atual = numero;
    QStringList versoes;
    if (!numero.isEmpty()) {
        try {
            versoes = propostas::versoesProposta(db::database(), propostas::autorDaSessao(), numero);
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    {
        const QSignalBlocker b(eVersao_Proposta);
        eVersao_Proposta->clear();
        eVersao_Proposta->addItems(versoes);
        eVersao_Proposta->setCurrentIndex(versoes.isEmpty() ? -1 : 0);
    }
    preencheItens();
}

void TfImprimePropSimples::versaoClick()
{
    preencheItens();
}

void TfImprimePropSimples::preencheItens()
{
    const ChaveProposta c = chave();
    std::vector<int> linhas;
    if (!c.numero.isEmpty() && !c.versao.isEmpty()) {
        try {
            linhas = itensDaProposta(db::database(), c);
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    // The current item of the session keeps its value until the user picks another.
    const QSignalBlocker b(cbLinha_Proposta);
    cbLinha_Proposta->clear();
    if (c.versao.isEmpty())
        return;
    cbLinha_Proposta->addItem(QString());
    for (int l : linhas)
        cbLinha_Proposta->addItem(QString::number(l));
    cbLinha_Proposta->setCurrentIndex(0);
}

void TfImprimePropSimples::cbLinha_PropostaChange()
{
    sessao().Linha_Proposta_Atual = cbLinha_Proposta->currentText();
}

void TfImprimePropSimples::rgIdiomaClick()
{
    sessao().Idioma_Impressao = idioma();
}

bool TfImprimePropSimples::propostaEscolhida()
{
    // Said before any printer set-up or editor: what is missing, or why the list is empty.
    if (cbNum_Proposta->currentText().isEmpty()) {
        ui::informa(this, ui::faltaProposta(cbNum_Proposta, Mensagem("Escolha a proposta.")));
        cbNum_Proposta->setFocus();
        return false;
    }
    if (eVersao_Proposta->currentText().isEmpty()) {
        ui::informa(this, Mensagem("Escolha a versão da proposta %1.").arg(cbNum_Proposta->currentText()));
        eVersao_Proposta->setFocus();
        return false;
    }
    return true;
}

void TfImprimePropSimples::btnFolhaDadosClick()
{
    if (propostaEscolhida())
        imprimePropostaFax(this, pedido());
}

void TfImprimePropSimples::btnCapaFaxClick()
{
    if (propostaEscolhida())
        imprimeCapaFax(this, chave(), sessao().Idioma_Impressao);
}

void TfImprimePropSimples::btnFapClick()
{
    if (propostaEscolhida())
        imprimeFap(this, chave(), idioma());
}

void TfImprimePropSimples::btnComplComClick()
{
    if (!propostaEscolhida())
        return;
    // The complement prints in the language chosen on this form when it prints.
    abreComplCom1(this, chave(), [form = QPointer<TfImprimePropSimples>(this)] { return form ? form->idioma() : quint8(0); });
}

void TfImprimePropSimples::btnVisualizarClick()
{
    if (propostaEscolhida())
        visualizaProposta(this, chave(), item().value_or(0), idioma());
}

void TfImprimePropSimples::BitBtn3Click()
{
    ui::abreAjudaDoFormulario(this);
}

void TfImprimePropSimples::bbtnSairClick()
{
    close();
}

void TfImprimePropSimples::indisponivel()
{
    ui::informaIndisponivel(this);
}

ChaveProposta TfImprimePropSimples::chave() const
{
    return {cbNum_Proposta->currentText(), eVersao_Proposta->currentText()};
}

std::optional<int> TfImprimePropSimples::item() const
{
    bool ok = false;
    const int l = cbLinha_Proposta->currentText().toInt(&ok);
    return ok ? std::optional<int>(l) : std::nullopt;
}

quint8 TfImprimePropSimples::idioma() const
{
    const int i = rgIdioma->itemIndex();
    return quint8(i < 0 ? 0 : i);
}

int TfImprimePropSimples::divisor() const
{
    return RadioButton1->isChecked() ? 1 : 2;
}

PedidoFax TfImprimePropSimples::pedido(const QDate& hoje) const
{
    PedidoFax p;
    p.chave = chave();
    p.linha = item();
    p.divisor = divisor();
    p.idioma = sessao().Idioma_Impressao;
    p.idiomaFormulario = idioma();
    p.precoMotor = cbxPrec_Mot->isChecked();
    p.precoTestes = cbxPrec_Tes->isChecked();
    p.hoje = hoje;
    return p;
}

void abreImprimePropSimples(QWidget* principal)
{
    auto* f = new TfImprimePropSimples(principal);
    if (principal)
        principal->setEnabled(false);
    ui::dimensionaJanela(f, QSize(520, 300));
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace vortiga::documentos
