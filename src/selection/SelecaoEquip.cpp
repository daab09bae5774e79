#include "selection/SelecaoEquip.h"

#include "catalogue/ListasSelecao.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/PedidoSelecao.h"
#include "install/Instalacao.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoCurva.h"
#include "session/Sessao.h"
#include "text/Texto.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vortiga::selecao {

namespace {

// Shows the total-head form of the selection (it writes its head back when it is left).
void mostraAmt(QWidget* pai, ContextoSelecao* contexto)
{
    QWidget* amt = contexto ? contexto->fAmt.data() : nullptr;
    if (!amt) {
        ui::informa(pai, ui::tr_(QStringLiteral("Este formulário ainda não está disponível nesta versão.")) +
                             QStringLiteral("\n\n") + ui::tr_(QStringLiteral("Cálculo AMT")));
        return;
    }
    amt->show();
    amt->raise();
    amt->activateWindow();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TfSelecaoEquip::TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai)
    : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setObjectName(QStringLiteral("TfSelecaoEquip"));
    setWindowTitle(QStringLiteral("Seleção do Equipamento"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(808, 580);
    monta();
    conecta();
    // Design state: the reference line "0" and disabled, "Básica", 60 Hz, "CST".
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    eLinha_Ref_Altern->setEnabled(false);
}

TfSelecaoEquip::~TfSelecaoEquip() = default;

void TfSelecaoEquip::conecta()
{
    // Every number typed on the form is read by the one reader, in the interface language's format.
    for (int i = 0; i < kCamposPonto; ++i) {
        const auto c = static_cast<CampoPonto>(i);
        ui::declaraNumero(edit(c), PontoTrabalho::campoNumero(c), PontoTrabalho::nomeCampo(c));
    }
    ui::declaraNumero(ComboBox2->lineEdit(), numero::Campo::inteiro(), QStringLiteral("Item"));
    ui::declaraNumero(Edit2, numero::Campo::inteiro(), QStringLiteral("Qtd"));
    ui::declaraNumero(eLinha_Ref_Altern, numero::Campo::inteiro(), QStringLiteral("Altern.do item"));
    ui::declaraNumero(cbRotacao->lineEdit(), numero::Campo::inteiro(), QStringLiteral("Rotação"));
    ui::declaraNumero(PROFU_POCO, numero::Campo::inteiro(), QStringLiteral("Profundidade do Poço"));
    ui::declaraNumero(eQtdAssoc, numero::Campo::inteiro(), QStringLiteral("Num. bombas associadas"));
    // A pump count that does not read is said when the edit is left (its change rule waits for one
    // that does).
    connect(Edit2, &QLineEdit::editingFinished, this, [this] {
        if (!liberado_)
            leInteiroDoCampo(Edit2);
    });

    // Duty-point edits: their change rules run on every text written, by the user or by code.
    for (int i = 0; i < kCamposPonto; ++i) {
        const auto c = static_cast<CampoPonto>(i);
        QLineEdit* e = edit(c);
        // Typing is told before the change rule runs: a text the user empties is not refilled.
        connect(e, &QLineEdit::textEdited, this, [this, c] { digitado_ = c; });
        if (c == CampoPonto::Vazao)
            connect(e, &QLineEdit::textChanged, this, [this] { eVazaoChange(); });
        else
            connect(e, &QLineEdit::textChanged, this, [this, c] { campoMudou(c); });
    }
    // Enter and exit rules.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, cbRotacao, cbModelo, eVazao, eAlt_Manom, Edit14, ePressao_Suc,
                                                      ePressao_Rec, eDensidade, Edit18, Edit25, eQtdAssoc})
        w->installEventFilter(this);

    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] {
        if (!carregando_)
            ComboBox2Change();
    });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(UpDown1, &TUpDown::passo, this, [this](int p) { Edit2->setText(QString::number(p)); });
    connect(rgTipo_Linha_Proposta, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipo_Linha_PropostaClick(); });
    connect(eLinha_Ref_Altern, &QLineEdit::textChanged, this, [this] { eLinha_Ref_AlternChange(); });
    connect(cbNome_Padrao_Unitario, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbNome_Padrao_UnitarioChange();
    });
    connect(cbAplicacao, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbAplicacaoClick();
    });
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] {
        if (carregando_)
            return;
        // What the series' row, picture, text, liquids and combinations below read, in one round trip.
        // A failure is not said here: the reads below, which run as ever, say it in their words.
        try {
            catalogo::antecipaSerie(db::database(), ui::valorDaLista(cbModelo), Cod_Liquido_Selecao);
        } catch (const db::DbError&) {
        }
        cbModeloClick();
        cbModeloChange();
    });
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            DBLookupComboBox1CloseUp();
    });
    connect(dblcbComb_Matl, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            dblcbComb_MatlClick();
    });
    connect(btnMatOk, &QPushButton::clicked, this, [this] { btnMatOkClick(); });
    connect(btnOKAlterta, &QPushButton::clicked, this, [this] { btnOKAltertaClick(); });
    connect(rgTipoAssoc, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipoAssocClick(); });
    connect(btnAssoc, &QPushButton::clicked, this, [this] { btnAssocClick(); });
    connect(rb50, &QRadioButton::clicked, this, [this] { rb50Click(); });
    connect(rb60, &QRadioButton::clicked, this, [this] { rb60Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(btnAmt, &QPushButton::clicked, this, [this] { mostraAmt(this, contexto_); }); // the button stays hidden
}

QLineEdit* TfSelecaoEquip::edit(CampoPonto c) const
{
    switch (c) {
    case CampoPonto::Vazao: return eVazao;
    case CampoPonto::Altura: return eAlt_Manom;
    case CampoPonto::Temperatura: return Edit14;
    case CampoPonto::PressaoSuc: return ePressao_Suc;
    case CampoPonto::PressaoRec: return ePressao_Rec;
    case CampoPonto::Diferencial: return Difer;
    case CampoPonto::Densidade: return eDensidade;
    case CampoPonto::Viscosidade: return Edit18;
    case CampoPonto::Npsh: return Edit25;
    }
    return nullptr;
}

hidraulica::ChaveLinha TfSelecaoEquip::chaveLinha() const
{
    const std::optional<double> item = ui::leituraNumero(ComboBox2->lineEdit()).valor;
    return {Edit22->text().trimmed(), Edit19->text().trimmed(), item && *item <= 1e9 ? int(*item) : 0};
}

// ---------------------------------------------------------------------------------------------
// Helpers

template <class F> void TfSelecaoEquip::protegido(F&& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfSelecaoEquip::focaSemRegra(QWidget* w)
{
    if (!w)
        return;
    semRegraEntrada_ = true;
    w->setFocus(Qt::OtherFocusReason);
    semRegraEntrada_ = false;
}

void TfSelecaoEquip::mostraFalha(QWidget* campo, const Mensagem& mensagem)
{
    ui::erro(this, mensagem);
    focaSemRegra(campo);
}

bool TfSelecaoEquip::leInteiroDoCampo(QLineEdit* e)
{
    const numero::Leitura l = ui::leituraNumero(e);
    if (!l.lido()) {
        mostraFalha(e, ui::recusaNumero(e));
        return false;
    }
    // Read: written as the rules read it ("1.200" is 1200), so that what follows reads the same.
    if (l.valor && l.texto != numero::mostra(*l.valor))
        e->setText(numero::mostra(*l.valor));
    return true;
}

void TfSelecaoEquip::preencheCombo(QComboBox* combo, const QStringList& itens, bool manterTexto)
{
    carregando_ = true;
    const QString anterior = ui::valorDaLista(combo);
    combo->clear();
    // Each item a value shown in the interface language where the dictionary translates it.
    for (int j = 0; j < itens.size(); ++j) {
        combo->addItem(QString());
        ui::defineValorDoItem(combo, j, itens[j]);
    }
    const int i = manterTexto ? ui::indiceDoValor(combo, anterior) : -1;
    combo->setCurrentIndex(i);
    if (combo->isEditable() && manterTexto && i < 0)
        combo->setEditText(anterior);
    carregando_ = false;
}

void TfSelecaoEquip::campoMudou(CampoPonto c)
{
    if (sincronizando_)
        return;
    // A text the user typed (the edit said so just before) or one the program wrote.
    const bool digitado = digitado_ == c;
    digitado_.reset();
    if (digitado)
        editando_ = c;
    ponto.escreve(c, edit(c)->text(), digitado ? PontoTrabalho::Origem::Digitacao : PontoTrabalho::Origem::Programa);
    sincronizaCampos();
}

bool TfSelecaoEquip::saiCampo(CampoPonto c)
{
    if (editando_ == c)
        editando_.reset();
    const std::optional<FalhaPonto> falha = ponto.sai(c);
    sincronizaCampos();
    if (falha)
        mostraFalha(edit(falha->campo), falha->aviso);
    // A head the rule moved (a density with the pressures held) is never moved without a word.
    if (const Mensagem aviso = ponto.tomaAviso(); !aviso.vazia())
        ui::informa(this, aviso);
    return !falha;
}

// Writes into the edits what the duty-point rules wrote (their change rules have already run).
void TfSelecaoEquip::sincronizaCampos()
{
    sincronizando_ = true;
    for (int i = 0; i < kCamposPonto; ++i) {
        const auto c = static_cast<CampoPonto>(i);
        QLineEdit* e = edit(c);
        if (e->text() != ponto.texto(c))
            ui::mostraTextoInteiro(e, ponto.texto(c));
    }
    sincronizando_ = false;
}

void TfSelecaoEquip::mostraPressoes(bool pressoes, bool npsh)
{
    // Where no pressure is shown, no density moves the head typed.
    ponto.mostraPressoes(pressoes);
    for (QWidget* w : std::initializer_list<QWidget*>{ePressao_Suc, ePressao_Rec, Difer, Label6, Label7, Label8, Label20, Label21,
                                                      Label22})
        w->setVisible(pressoes);
    // A figure shown is shown with its unit, on every family's layout.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit25, Label36, Label10})
        w->setVisible(npsh);
}

void TfSelecaoEquip::mostraPoco(bool visivel)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, Label19, PROFU_POCO, RadioGroup2, RadioGroup3})
        w->setVisible(visivel);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

bool TfSelecaoEquip::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && !semRegraEntrada_ && !liberado_) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            if (objeto == ComboBox2)
                ComboBox2Enter();
            else if (objeto == cbRotacao)
                cbRotacaoEnter();
        }
    } else if (evento->type() == QEvent::FocusOut && !liberado_) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            // The exit rule runs once the focus has moved, so that its messages do not interrupt the move.
            void (TfSelecaoEquip::*regra)() = nullptr;
            if (objeto == cbModelo) regra = &TfSelecaoEquip::cbModeloExit;
            else if (objeto == eVazao) regra = &TfSelecaoEquip::eVazaoExit;
            else if (objeto == eAlt_Manom) regra = &TfSelecaoEquip::eAlt_ManomExit;
            else if (objeto == Edit14) regra = &TfSelecaoEquip::Edit14Exit;
            else if (objeto == ePressao_Suc) regra = &TfSelecaoEquip::ePressao_SucExit;
            else if (objeto == ePressao_Rec) regra = &TfSelecaoEquip::ePressao_RecExit;
            else if (objeto == eDensidade) regra = &TfSelecaoEquip::eDensidadeExit;
            else if (objeto == Edit18) regra = &TfSelecaoEquip::Edit18Exit;
            else if (objeto == Edit25) regra = &TfSelecaoEquip::Edit25Exit;
            else if (objeto == eQtdAssoc) regra = &TfSelecaoEquip::eQtdAssocExit;
            if (regra)
                QTimer::singleShot(0, this, [this, regra] {
                    if (!liberado_)
                        (this->*regra)();
                });
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfSelecaoEquip::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfSelecaoEquip::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !liberado_)
        FormActivate();
}

void TfSelecaoEquip::closeEvent(QCloseEvent* e)
{
    e->accept();
    BitBtn1Click();
}

void TfSelecaoEquip::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A focused button is pressed; anywhere else Enter presses "&Seleção".
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled()) {
            b->click();
            return;
        }
        if (BitBtn3->isEnabled() && BitBtn3->isVisible()) {
            BitBtn3->click();
            return;
        }
    } else if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        BitBtn4->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The lists are loaded when the form is first shown; coming back from the candidate list keeps the
// choices made.
void TfSelecaoEquip::FormShow()
{
    Cod_Liquido_Selecao = 0;
    protegido([&] { preencheCombo(cbAplicacao, catalogo::ordenada(catalogo::aplicacoes(db::database())), false); });
}

// On every activation. The frequency and the line type are left as the user set them.
void TfSelecaoEquip::FormActivate()
{
    eVazao->setEnabled(true);
    eAlt_Manom->setEnabled(true);
    DBLookupComboBox1->setEnabled(true);
    sessao().Frequencia_Atual = rb50->isChecked() ? QStringLiteral("50") : QStringLiteral("60");
    ui::Traduz_Form(this);
    BitBtn5->setToolTip(ui::tr_(QStringLiteral("Calculadora")));
    BitBtn5->setAccessibleName(BitBtn5->toolTip());
}

void TfSelecaoEquip::BitBtn1Click()
{
    if (liberado_)
        return;
    liberado_ = true;
    if (contexto_)
        contexto_->liberaTodos();
    else
        hide();
}

void TfSelecaoEquip::BitBtn4Click()
{
    ui::mostraValor(Memo1, QString());
    // Nothing of the cancelled duty point stays: its texts and every value derived from them. The
    // emptied flow fixes the unit standard as any flow written does. The liquid shown stays, and
    // with it its density.
    novoPonto();
    if (DBLookupComboBox1->currentIndex() >= 0 && Cod_Liquido_Selecao != 0) {
        ponto.escreve(CampoPonto::Densidade, densidadeMostrada(Densidade_Liquido));
        sincronizaCampos();
    }
    cbNome_Padrao_Unitario->setEnabled(false);
    focaSemRegra(eVazao);
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
    eAlt_Manom->setEnabled(true);
}

void TfSelecaoEquip::BitBtn5Click()
{
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!programa.isEmpty() && QProcess::startDetached(programa, {}))
            return;
    }
    ui::avisa(this, QStringLiteral("Nenhuma calculadora está instalada neste computador."));
}

void TfSelecaoEquip::BitBtn6Click()
{
    ui::abreAjudaDoFormulario(this);
}

// ---------------------------------------------------------------------------------------------
// Item and header

void TfSelecaoEquip::abreParaProposta(const QString& numero, const QString& versao, const QString& linha,
                                      const QString& status, bool projeto)
{
    Sessao& s = sessao();
    s.Num_Proposta_Atual = numero;
    s.Versao_Proposta_Atual = versao;
    s.Linha_Proposta_Atual = linha;
    s.Status_Proposta_Atual = status;

    // The header, the lines, the installation and the lists of the form, in one round trip.
    std::optional<catalogo::AberturaPonto> lido;
    protegido([&] { lido = catalogo::leAberturaPonto(db::database(), numero, versao, s.Nome_Instalacao); });
    const catalogo::CabecalhoProposta cab = lido ? lido->cabecalho : catalogo::CabecalhoProposta{};
    Edit22->setText(numero);
    Edit19->setText(versao);
    Edit20->setText(status.isEmpty() ? cab.status : status);
    Edit24->setText(cab.itensDanificados.isEmpty() ? QString::number(cab.quantidadeItens) : cab.itensDanificados);
    Edit1->setText(cab.cliente);
    Edit23->setText(cab.projeto);
    ComboBox2->setEditText(linha);

    for (QLineEdit* e : {Edit1, Edit19, Edit20, Edit22, Edit23, Edit24})
        e->setEnabled(false);
    // A new duty point, in the unit standard of this proposal.
    editando_.reset();
    ponto.limpa();
    sincronizaCampos();
    carregando_ = true;
    cbNome_Padrao_Unitario->setCurrentIndex(-1);
    carregando_ = false;
    // The item box as entered, on what was just read.
    if (lido)
        protegido([&] { carregaItens(*lido); });
    eAlt_Manom->setText(QStringLiteral("0"));
    ePressao_Suc->setText(QStringLiteral("0"));
    if (projeto)
        BitBtn3->setEnabled(false);
    for (QLineEdit* e : {Edit5, Edit2})
        e->clear();
    // The item is emptied; its list keeps the items the proposal offers.
    carregando_ = true;
    ComboBox2->setCurrentIndex(-1);
    carregando_ = false;
    ComboBox2->setEditText(QString());
    ui::mostraValor(Memo1, QString());
    for (QLineEdit* e : {eVazao, eAlt_Manom, Edit14, ePressao_Rec, Edit18, Edit25})
        e->setText(QString());
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
    if (projeto) {
        ComboBox2->setEditText(QStringLiteral("1"));
        GroupBox4->setFixedHeight(0);
        GroupBox4->setVisible(false);
        Edit2->setText(QStringLiteral("1"));
        Memo1->setFixedHeight(170);
    }
    showMaximized();
    raise();
    activateWindow();
    focaSemRegra(projeto ? static_cast<QWidget*>(cbAplicacao) : ComboBox2);
}

void TfSelecaoEquip::ComboBox2Enter()
{
    protegido([&] {
        carregaItens(catalogo::leAberturaPonto(db::database(), Edit22->text(), Edit19->text(), sessao().Nome_Instalacao));
    });
}

void TfSelecaoEquip::entraNosItens(const catalogo::AberturaPonto& lido)
{
    protegido([&] { carregaItens(lido); });
}

// Each thing read once, together (given): the header, the proposal's lines, the installation, and the
// unit standards (kept for the session).
void TfSelecaoEquip::carregaItens(const catalogo::AberturaPonto& lido)
{
    {
        const QSqlDatabase banco = db::database();
        const QString numero = Edit22->text();
        const QString versao = Edit19->text();
        const catalogo::CabecalhoProposta& cab = lido.cabecalho;
        const QList<int>& linhas = lido.linhas;
        // The items without a line, or the next item when every one has its line. A damaged item
        // count leaves the list empty and says why; the rest of the header loads.
        QStringList itens;
        try {
            itens = catalogo::itensOferecidos(cab, linhas, numero, versao);
        } catch (const db::DataError& e) {
            ui::erro(this, e);
        }
        preencheCombo(ComboBox2, itens, true);

        // The unit standard the user chose stays; the proposal's is taken when none is chosen yet,
        // and always once the proposal has lines (a figure shown in another standard is then
        // converted, and the form says so).
        const QString escolhido = ui::valorDaLista(cbNome_Padrao_Unitario);
        const QStringList padroes = nomesPadroesUnitarios(banco);
        const Instalacao& inst = lido.instalacao;
        const bool comLinhas = !linhas.isEmpty();
        preencheCombo(cbNome_Padrao_Unitario, padroes, false);
        carregando_ = true;
        cbNome_Padrao_Unitario->setCurrentIndex(cbNome_Padrao_Unitario->findText(
            padraoDoItem(padroes, escolhido, cab.nomePadraoUnitario, inst.padraoUnitario, comLinhas)));
        carregando_ = false;

        cbNome_Padrao_Unitario->setEnabled(!comLinhas);
        cargaPadraoUnitario();
    }
}

void TfSelecaoEquip::ComboBox2Change()
{
    Linha_Ref_Altern_Atual = ui::valorDaLista(ComboBox2);
    sessao().Linha_Proposta_Atual = ui::valorDaLista(ComboBox2);
}

void TfSelecaoEquip::Edit2Change()
{
    const QString texto = Edit2->text();
    sessao().Qtd_Bombas_Atual = texto;
    // A count that does not read (yet) changes nothing; leaving the edit says why.
    const numero::Leitura l = ui::leituraNumero(Edit2);
    if (!l.lido() || !l.valor || *l.valor > 1e9)
        return;
    const auto n = std::optional<int>(int(*l.valor));
    UpDown1->definePosicao(*n);
    if (*n >= 2) {
        rgTipoAssoc->setEnabled(true);
    } else if (*n == 1) {
        rgTipoAssoc->setEnabled(false);
        rgTipoAssoc->setItemIndex(0);
        rgTipoAssocClick();
    }
}

void TfSelecaoEquip::rgTipo_Linha_PropostaClick()
{
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    if (rgTipo_Linha_Proposta->itemIndex() == 1) {
        eLinha_Ref_Altern->setEnabled(true);
        focaSemRegra(eLinha_Ref_Altern);
    } else {
        eLinha_Ref_Altern->setEnabled(false);
    }
}

void TfSelecaoEquip::eLinha_Ref_AlternChange()
{
    Linha_Ref_Altern_Atual = eLinha_Ref_Altern->text();
}

void TfSelecaoEquip::cbNome_Padrao_UnitarioChange()
{
    protegido([&] { cargaPadraoUnitario(); });
}

// The chosen standard's unit captions into the unit labels and its factors into Fatores_Unidade; a
// standard that is not found leaves the captions empty and the factors 0.
void TfSelecaoEquip::cargaPadraoUnitario()
{
    const auto p = Carga_Padrao_Unitario(db::database(), ui::valorDaLista(cbNome_Padrao_Unitario));
    const PadraoUnitario padrao = p.value_or(PadraoUnitario{});
    ui::defineLegenda(Label38, padrao.Q_ORIGEM);
    ui::defineLegenda(Label39, padrao.H_ORIGEM);
    ui::defineLegenda(Label10, padrao.H_ORIGEM);
    ui::defineLegenda(Label6, padrao.PR_ORIGEM);
    ui::defineLegenda(Label7, padrao.PR_ORIGEM);
    ui::defineLegenda(Label8, padrao.PR_ORIGEM);
    ui::defineLegenda(Label25, padrao.P_ORIGEM);
    ui::defineLegenda(lblUnidPot, padrao.P_ORIGEM);
    ui::defineLegenda(Label26, padrao.V_ORIGEM);
    // The viscosity unit opens on the standard's own (SSU under US: water is 31 SSU there) while no
    // viscosity is typed.
    if (p && Edit18->text().trimmed().isEmpty())
        (viscosidadeEmSSU(padrao) ? RadioButton3 : RadioButton4)->setChecked(true);
    Fatores_Unidade_ = padrao.fatores;
    // The well depth, kept in mm, in the standard's length unit; a depth shown goes into the new unit.
    const UnidadeGuardada poco = unidadesGuardadas(p).profundidade;
    if (poco.legenda != unidadePoco_.legenda || poco.porGuardada != unidadePoco_.porGuardada) {
        const std::optional<double> mm = unidadePoco_.guarda(PROFU_POCO->text(), numero::Campo::decimal());
        unidadePoco_ = poco;
        ui::declaraNumero(PROFU_POCO, poco.convertida() ? numero::Campo::decimal(3) : numero::Campo::inteiro(),
                          QStringLiteral("Profundidade do Poço"));
        if (mm)
            PROFU_POCO->setText(poco.mostra(poco.convertida() ? *mm : std::round(*mm)));
    }
    ui::defineLegenda(Label19, poco.legenda);
    // The figures shown are converted into the new standard's units, and the form says so.
    const Mensagem aviso = ponto.definePadrao(ui::valorDaLista(cbNome_Padrao_Unitario), padrao.fatores, padrao.H_ORIGEM);
    sincronizaCampos();
    if (!aviso.vazia())
        ui::informa(this, aviso);
}

// A new duty point: nothing of the one before; the head and the suction pressure show "0".
QString TfSelecaoEquip::densidadeMostrada(double densidade)
{
    // Every digit the catalogue holds (two decimals at least), in the interface language's format.
    const QString t = numero::mostra(densidade);
    const qsizetype marca = t.indexOf(numero::separadores().decimal);
    return marca >= 0 && t.size() - marca - 1 > 2 ? t : numero::mostra(densidade, 2);
}

void TfSelecaoEquip::novoPonto()
{
    editando_.reset();
    ponto.limpa();
    ponto.escreve(CampoPonto::Altura, QStringLiteral("0"));
    ponto.escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
    sincronizaCampos();
}

// ---------------------------------------------------------------------------------------------
// Application, series, liquid and materials

void TfSelecaoEquip::cbAplicacaoClick()
{
    protegido([&] {
        preencheCombo(cbModelo, catalogo::ordenada(catalogo::modelosDaAplicacao(db::database(), ui::valorDaLista(cbAplicacao))),
                      false);
    });
}

void TfSelecaoEquip::cbModeloClick()
{
    pAlerta->setVisible(false);
    protegido([&] {
        const QSqlDatabase banco = db::database();
        const QString modelo = ui::valorDaLista(cbModelo);
        const catalogo::SerieInfo s = catalogo::serie(banco, modelo);
        if (catalogo::mostraAlerta(s, sessao().Num_Proposta_Atual))
            mostraAlerta();
        sessao().Tipo_Datasheet_Atual = s.tipoDatasheet;
        sessao().Roscada_Flangeada_Atual = s.roscadaFlangeada;
        mostraPoco(s.tipoDatasheet == QLatin1String("V"));
        QPixmap figura;
        const QByteArray dados = catalogo::imagemSerie(banco, modelo);
        if (!dados.isEmpty() && figura.loadFromData(dados))
            DBImage1->setPixmap(figura);
        else
            DBImage1->clear();
        ui::mostraValor(Memo1, catalogo::textoSerie(banco, modelo));
    });
}

void TfSelecaoEquip::cbModeloChange()
{
    CargaLiquido();
    CargaCombMat();
}

void TfSelecaoEquip::CargaLiquido()
{
    protegido([&] {
        const QList<catalogo::Liquido> liquidos = catalogo::liquidosDaSerie(db::database(), ui::valorDaLista(cbModelo));
        carregando_ = true;
        const QString anterior = ui::valorDaLista(DBLookupComboBox1);
        DBLookupComboBox1->clear();
        // Each liquid by its name as stored, shown in the interface language.
        for (const catalogo::Liquido& l : liquidos) {
            DBLookupComboBox1->addItem(QString(), l.codigo);
            ui::defineValorDoItem(DBLookupComboBox1, DBLookupComboBox1->count() - 1, l.descricao);
        }
        DBLookupComboBox1->setCurrentIndex(ui::indiceDoValor(DBLookupComboBox1, anterior));
        carregando_ = false;
        // A box holds what it shows: a liquid the series does not pump is no longer shown, nor held.
        if (DBLookupComboBox1->currentIndex() < 0) {
            Cod_Liquido_Selecao = 0;
            Densidade_Liquido = 0;
        }
    });
}

void TfSelecaoEquip::CargaCombMat()
{
    protegido([&] {
        const QList<catalogo::CombinacaoMateriais> combinacoes =
            catalogo::combinacoesMateriais(db::database(), ui::valorDaLista(cbModelo), Cod_Liquido_Selecao);
        carregando_ = true;
        const QString anterior = ui::valorDaLista(dblcbComb_Matl);
        dblcbComb_Matl->clear();
        for (const catalogo::CombinacaoMateriais& c : combinacoes) {
            dblcbComb_Matl->addItem(c.codigo);
            dblcbComb_Matl->setItemData(dblcbComb_Matl->count() - 1, c.descricao, Qt::ToolTipRole);
        }
        dblcbComb_Matl->setCurrentIndex(dblcbComb_Matl->findText(anterior));
        // The one combination offered for the liquid is its combination: shown and held.
        const bool unica = dblcbComb_Matl->currentIndex() < 0 && dblcbComb_Matl->count() == 1;
        if (unica)
            dblcbComb_Matl->setCurrentIndex(0);
        carregando_ = false;
        // A box holds what it shows (nothing when it shows none).
        if (unica)
            dblcbComb_MatlClick();
        else
            sessao().Comb_Matl_Atual = ui::valorDaLista(dblcbComb_Matl);
    });
}

void TfSelecaoEquip::cbModeloExit()
{
    BitBtn3->setEnabled(true);
    protegido([&] {
        const QString tipo = catalogo::serie(db::database(), ui::valorDaLista(cbModelo)).tipoDatasheet;
        mostraPressoes(true, true);
        if (sessao().Tipo_Datasheet_Atual == QLatin1String("B")) {
            ePressao_Suc->setText(QStringLiteral("0"));
            ePressao_Rec->setText(QStringLiteral("0"));
            Edit25->setText(QStringLiteral("0"));
            mostraPressoes(false, false);
        }
        if (tipo == QLatin1String("S"))
            mostraPressoes(false, Edit25->isVisibleTo(this));
    });
}

void TfSelecaoEquip::DBLookupComboBox1CloseUp()
{
    protegido([&] {
        const catalogo::Liquido l = catalogo::liquidoPorNome(db::database(), ui::valorDaLista(DBLookupComboBox1));
        Cod_Liquido_Selecao = l.codigo;
        Densidade_Liquido = l.densidade;
        CargaCombMat();
        // The liquid's density ...
        eDensidade->setText(densidadeMostrada(l.densidade));
        focaSemRegra(DBLookupComboBox1);
        // ... is a density change like a typed one: its rule runs now, not when the edit is left
        // (a density it cannot take says so and takes the focus).
        saiCampo(CampoPonto::Densidade);
    });
}

void TfSelecaoEquip::dblcbComb_MatlClick()
{
    protegido([&] {
        sessao().Comb_Matl_Atual = ui::valorDaLista(dblcbComb_Matl);
        const catalogo::MateriaisCombinacao m =
            catalogo::materiaisDaCombinacao(db::database(), ui::valorDaLista(cbModelo), sessao().Comb_Matl_Atual);
        ui::defineLegenda(lblMatCorpo, m.corpo);
        ui::defineLegenda(lblMatRotor, m.rotor);
        ui::defineLegenda(lblMatEixo, m.eixo);
        pMateriais->setVisible(true);
    });
}

void TfSelecaoEquip::btnMatOkClick()
{
    pMateriais->setVisible(false);
    focaSemRegra(dblcbComb_Matl);
}

void TfSelecaoEquip::btnOKAltertaClick()
{
    pAlerta->setVisible(false);
    focaSemRegra(cbModelo);
}

// ---------------------------------------------------------------------------------------------
// Association of pumps

void TfSelecaoEquip::rgTipoAssocClick()
{
    const int i = rgTipoAssoc->itemIndex();
    if (i == 1 || i == 2) {
        chbCurvaSistema->setChecked(false);
        pAssociacao->setVisible(true);
        focaSemRegra(eQtdAssoc);
        ui::defineLegenda(Label4, QStringLiteral("Alt.man. p/ 1 bomba"));
        ui::defineLegenda(Label35, QStringLiteral("Vazão p/ 1 bomba"));
    } else {
        pAssociacao->setVisible(false);
        ui::defineLegenda(Label4, QStringLiteral("Altura manométrica"));
        ui::defineLegenda(Label35, QStringLiteral("Vazão"));
    }
}

void TfSelecaoEquip::eQtdAssocExit()
{
    if (!leInteiroDoCampo(eQtdAssoc) || !leInteiroDoCampo(Edit2))
        return;
    using hidraulica::FalhaAssociacao;
    switch (const FalhaAssociacao f = hidraulica::checaAssociacao(eQtdAssoc->text(), Edit2->text())) {
    case FalhaAssociacao::Nenhuma: break;
    case FalhaAssociacao::AssociadasNaoInteiro:
        mostraFalha(eQtdAssoc, hidraulica::mensagemAssociacao(f, eQtdAssoc->text()));
        break;
    case FalhaAssociacao::QuantidadeNaoInteiro:
        mostraFalha(Edit2, hidraulica::mensagemAssociacao(f, Edit2->text()));
        break;
    case FalhaAssociacao::NumeroInvalido:
        ui::avisa(this, hidraulica::mensagemAssociacao(f));
        focaSemRegra(eQtdAssoc);
        break;
    }
}

void TfSelecaoEquip::btnAssocClick()
{
    if (!eQtdAssoc->text().isEmpty()) {
        pAssociacao->setVisible(false);
        focaSemRegra(eVazao);
    } else {
        focaSemRegra(eQtdAssoc);
    }
}

// ---------------------------------------------------------------------------------------------
// Frequency and speed

void TfSelecaoEquip::rb50Click()
{
    if (rb50->isChecked())
        sessao().Frequencia_Atual = QStringLiteral("50");
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
}

void TfSelecaoEquip::rb60Click()
{
    if (rb60->isChecked())
        sessao().Frequencia_Atual = QStringLiteral("60");
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
}

void TfSelecaoEquip::cbRotacaoEnter()
{
    const int frequencia = rb50->isChecked() ? 50 : 60;
    sessao().Frequencia_Atual = QString::number(frequencia);
    protegido([&] {
        QStringList itens;
        for (int r : catalogo::rotacoes(db::database(), ui::valorDaLista(cbModelo), frequencia))
            itens << QString::number(r);
        preencheCombo(cbRotacao, itens, false);
        cbRotacao->setEditText(QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Duty-point edits

void TfSelecaoEquip::eVazaoChange()
{
    if (sincronizando_)
        return;
    cbNome_Padrao_Unitario->setEnabled(false); // the unit standard is fixed once a flow is typed
    campoMudou(CampoPonto::Vazao);
}

void TfSelecaoEquip::eVazaoExit()
{
    BitBtn3->setEnabled(true);
    saiCampo(CampoPonto::Vazao);
    if (chbCurvaSistema->isChecked())
        mostraAmt(this, contexto_);
}

void TfSelecaoEquip::eAlt_ManomExit() { saiCampo(CampoPonto::Altura); }

void TfSelecaoEquip::Edit14Exit()
{
    saiCampo(CampoPonto::Temperatura);
    BitBtn3->setEnabled(true);
}

void TfSelecaoEquip::ePressao_SucExit() { saiCampo(CampoPonto::PressaoSuc); }

void TfSelecaoEquip::ePressao_RecExit() { saiCampo(CampoPonto::PressaoRec); }

void TfSelecaoEquip::eDensidadeExit()
{
    saiCampo(CampoPonto::Densidade);
    if (chbCurvaSistema->isChecked())
        mostraAmt(this, contexto_);
}

void TfSelecaoEquip::Edit18Exit()
{
    saiCampo(CampoPonto::Viscosidade);
    BitBtn3->setEnabled(true);
}

void TfSelecaoEquip::Edit25Exit()
{
    BitBtn3->setEnabled(true);
    saiCampo(CampoPonto::Npsh);
}

// ---------------------------------------------------------------------------------------------
// The selection run

QWidget* TfSelecaoEquip::campoDaSelecao(hidraulica::CampoSelecao campo) const
{
    using hidraulica::CampoSelecao;
    switch (campo) {
    case CampoSelecao::Nenhum: return nullptr;
    case CampoSelecao::Modelo: return cbModelo;
    case CampoSelecao::Vazao: return eVazao;
    case CampoSelecao::Altura: return eAlt_Manom;
    case CampoSelecao::NpshDisponivel: return Edit25;
    case CampoSelecao::Temperatura: return Edit14;
    case CampoSelecao::PressaoSuccao: return ePressao_Suc;
    case CampoSelecao::Densidade: return eDensidade;
    case CampoSelecao::Viscosidade: return Edit18;
    case CampoSelecao::Rotacao: return cbRotacao;
    case CampoSelecao::ProfundidadePoco: return PROFU_POCO;
    case CampoSelecao::Frequencia: return rb60;
    case CampoSelecao::PadraoUnitario: return cbNome_Padrao_Unitario;
    case CampoSelecao::CombMatl: return dblcbComb_Matl;
    }
    return nullptr;
}

void TfSelecaoEquip::BitBtn3Click()
{
    // The edit being typed in is left first (Enter presses the button without leaving it): the run
    // is made for the duty point shown, with everything that follows from it.
    if (editando_ && !saiCampo(*editando_))
        return;
    // Every figure shown is read before the run: a text the reader refuses is named, nothing runs.
    for (int i = 0; i < kCamposPonto; ++i) {
        QLineEdit* campo = edit(static_cast<CampoPonto>(i));
        if (!ui::leituraNumero(campo).lido()) {
            mostraFalha(campo, ui::recusaNumero(campo));
            return;
        }
    }
    // A duty point the rules refuse (a discharge pressure below the suction pressure) names the field
    // typed, never the head it would give.
    if (const std::optional<FalhaPonto> falha = ponto.confere()) {
        mostraFalha(edit(falha->campo), falha->aviso);
        return;
    }
    for (QLineEdit* campo : {Edit2, cbRotacao->lineEdit(), PROFU_POCO})
        if (!leInteiroDoCampo(campo))
            return;
    // The well depth in the unit shown, as the run takes it: whole millimetres.
    QString profundidade = PROFU_POCO->text();
    if (unidadePoco_.convertida())
        if (const std::optional<double> mm = unidadePoco_.guarda(profundidade, numero::Campo::decimal()))
            profundidade = QString::number(std::lround(*mm));
    Sessao& s = sessao();
    hidraulica::EntradaSelecao e;
    e.login = s.Usuario_Logado;
    e.modelo = ui::valorDaLista(cbModelo);
    e.combMatl = ui::valorDaLista(dblcbComb_Matl);
    hidraulica::pontoNaEntrada(ponto, e);
    e.viscosidadeSSU = RadioButton3->isChecked();
    e.rotacao = ui::valorDaLista(cbRotacao);
    e.frequencia = rb50->isChecked() ? 50 : 60;
    e.profundidadePoco = profundidade;
    e.comCrivo = RadioGroup2->itemIndex() != 1;

    hidraulica::SelecaoPedida p = hidraulica::pedeSelecao(db::database(), std::move(e));
    if (!p.ok) {
        mostraFalha(campoDaSelecao(p.campo), p.falha);
        return;
    }
    // The values the run used are those shown.
    if (p.mostrar.rotacao)
        cbRotacao->setEditText(*p.mostrar.rotacao);
    if (p.mostrar.profundidadePoco)
        PROFU_POCO->setText(unidadePoco_.mostra(paraNumero(*p.mostrar.profundidadePoco)));
    if (p.mostrar.npshDisponivel)
        Edit25->setText(*p.mostrar.npshDisponivel);
    if (p.mostrar.viscosidade)
        Edit18->setText(*p.mostrar.viscosidade);
    s.Frequencia_Atual = QString::number(p.entrada.frequencia);
    s.Modelo_Atual = p.entrada.modelo;
    s.Comb_Matl_Atual = p.entrada.combMatl;

    if (!p.resultado.avisoViscosidade.vazia())
        ui::informa(this, p.resultado.avisoViscosidade);
    if (!contexto_)
        return;
    contexto_->entrada = std::move(p.entrada);
    contexto_->resultado = std::move(p.resultado); // the rows keep their order: the index stays valid
    contexto_->candidato = p.candidato;
    hide();
    if (contexto_->fselecaocurva)
        contexto_->fselecaocurva->mostraCandidatos();
}

} // namespace vortiga::selecao
