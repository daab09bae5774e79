#pragma once
// The duty-point form "Seleção do Equipamento": the item of the proposal, the application and the pump
// series, the liquid and the material combination, the duty point, the frequency and the speed, and an
// association of pumps; "&Seleção" runs the catalogue search and hands the candidates to the candidate
// list. The duty-point rules (head, pressures and density) live in vortiga::PontoTrabalho; the queries in
// catalogue/ListasSelecao.h.
//
// The components keep the names by which the other forms of the selection read them (header, item,
// unit labels, duty-point edits), and are public for that reason.
#include "catalogue/ListasSelecao.h"
#include "hydraulics/PedidoSelecao.h"
#include "hydraulics/PerdaCarga.h"
#include "text/Mensagem.h"
#include "units/PontoTrabalho.h"
#include "units/Unidades.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::selecao {

class ContextoSelecao;

// Two arrow buttons that step a whole number up or down (from `minimo`, no wrap).
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* pai = nullptr);
    int posicao() const { return posicao_; }
    void definePosicao(int p);
    int minimo = 0;
    int maximo = 9999;
    QToolButton* acima = nullptr;
    QToolButton* abaixo = nullptr;
signals:
    void passo(int posicao); // the user stepped to `posicao`
private:
    int posicao_ = 1;
};

class TfSelecaoEquip : public QWidget {
    Q_OBJECT
public:
    explicit TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ~TfSelecaoEquip() override;
    ContextoSelecao* contexto() const { return contexto_.data(); }

    // What an opener does: the proposal header (number, version, status), the item, the form shown
    // with its duty-point edits reset. `projeto` is the designer's road (one item, header hidden).
    void abreParaProposta(const QString& numero, const QString& versao, const QString& linha, const QString& status,
                          bool projeto);

    // ---- Components ------------------------------------------------------------------------------
    // Group "Proposta"
    QGroupBox* GroupBox4 = nullptr;
    QLineEdit* Edit22 = nullptr; // number
    QLineEdit* Edit19 = nullptr; // version
    QLineEdit* Edit20 = nullptr; // status
    QLineEdit* Edit24 = nullptr; // items
    QLineEdit* Edit1 = nullptr;  // client
    QLineEdit* Edit23 = nullptr; // project
    QComboBox* ComboBox2 = nullptr; // item (line number)
    QLineEdit* Edit2 = nullptr;     // quantity
    TUpDown* UpDown1 = nullptr;
    QLineEdit* Edit5 = nullptr;     // tag
    ui::RadioGroup* rgTipo_Linha_Proposta = nullptr;
    QLineEdit* eLinha_Ref_Altern = nullptr;
    QComboBox* cbNome_Padrao_Unitario = nullptr;

    // Group "Equipamento"
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* cbAplicacao = nullptr;
    QComboBox* cbModelo = nullptr;
    QLabel* DBImage1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label25 = nullptr; // power unit (invisible)
    QLabel* Label26 = nullptr; // velocity unit (invisible)

    // Group "Dados Operacionais"
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr; // liquids
    QComboBox* dblcbComb_Matl = nullptr;    // material combinations
    QLineEdit* eDensidade = nullptr;
    ui::RadioGroup* rgTipoAssoc = nullptr;
    QLabel* Label35 = nullptr; // "Vazão"
    QLineEdit* eVazao = nullptr;
    QLabel* Label38 = nullptr; // flow unit
    QLabel* Label4 = nullptr;  // "Altura manométrica"
    QLineEdit* eAlt_Manom = nullptr;
    QLabel* Label39 = nullptr; // head unit
    QPushButton* btnAmt = nullptr;
    QLineEdit* Edit14 = nullptr; // temperature
    QPushButton* BitBtn5 = nullptr; // calculator
    QLabel* Label20 = nullptr;
    QLineEdit* ePressao_Suc = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* ePressao_Rec = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Difer = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit18 = nullptr; // viscosity
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton3 = nullptr; // SSU
    QRadioButton* RadioButton4 = nullptr; // CST
    QLabel* Label36 = nullptr;
    QLineEdit* Edit25 = nullptr; // NPSH available
    QLabel* Label10 = nullptr;
    QRadioButton* rb50 = nullptr;
    QRadioButton* rb60 = nullptr;
    QComboBox* cbRotacao = nullptr;
    QLabel* Label11 = nullptr; // speed unit "rpm"
    QLabel* Label18 = nullptr;
    QLineEdit* PROFU_POCO = nullptr;
    QLabel* Label19 = nullptr;
    ui::RadioGroup* RadioGroup2 = nullptr; // "Com Crivo?"
    ui::RadioGroup* RadioGroup3 = nullptr; // "Tubo de Elevação"

    // Panels
    QFrame* pAssociacao = nullptr;
    QLineEdit* eQtdAssoc = nullptr;
    QCheckBox* chbCurvaSistema = nullptr;
    QPushButton* btnAssoc = nullptr;
    QLabel* lblUnidPot = nullptr;
    QFrame* pMateriais = nullptr;
    QLabel* lblMatCorpo = nullptr;
    QLabel* lblMatRotor = nullptr;
    QLabel* lblMatEixo = nullptr;
    QPushButton* btnMatOk = nullptr;
    QFrame* pAlerta = nullptr;
    QPushButton* btnOKAlterta = nullptr;

    // Bottom panel
    QPushButton* BitBtn6 = nullptr; // "&Ajuda"
    QPushButton* BitBtn3 = nullptr; // "&Seleção"
    QPushButton* BitBtn4 = nullptr; // "&Cancelar"
    QPushButton* BitBtn1 = nullptr; // "&Sair"

    // ---- State kept for the other forms -----------------------------------------------------------
    int Cod_Liquido_Selecao = 0;     // COD_LIQUIDO of the chosen liquid, 0 until one is chosen
    double Densidade_Liquido = 0;    // DENSIDADE of the chosen liquid
    QString Linha_Ref_Altern_Atual;  // the line an alternative line refers to
    Fatores_Unidade Fatores_Unidade_{}; // factors of the chosen unit standard
    UnidadeGuardada unidadePoco_ = UnidadesGuardadas{}.profundidade; // the well depth's unit shown (kept in mm)
    PontoTrabalho ponto;             // duty-point values in base units (Vazao_Base, Altura_Base, ...)

    // ---- Event handlers ---------------------------------------------------------------------------
    void FormShow();
    void FormActivate();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void ComboBox2Enter();
    // The item box entered on what was just read of the proposal (leAberturaPonto); a failure is said.
    void entraNosItens(const catalogo::AberturaPonto& lido);
    void ComboBox2Change();
    void Edit2Change();
    void rgTipo_Linha_PropostaClick();
    void eLinha_Ref_AlternChange();
    void cbNome_Padrao_UnitarioChange();
    void cbAplicacaoClick();
    void cbModeloClick();
    void cbModeloChange();
    void cbModeloExit();
    void CargaLiquido();
    void CargaCombMat();
    void DBLookupComboBox1CloseUp();
    void dblcbComb_MatlClick();
    void btnMatOkClick();
    void btnOKAltertaClick();
    void rgTipoAssocClick();
    void eQtdAssocExit();
    void btnAssocClick();
    void rb50Click();
    void rb60Click();
    void cbRotacaoEnter();
    void eVazaoChange();
    // Exit rules of the duty-point edits.
    void eVazaoExit();
    void eAlt_ManomExit();
    void Edit14Exit();
    void ePressao_SucExit();
    void ePressao_RecExit();
    void eDensidadeExit();
    void Edit18Exit();
    void Edit25Exit();

    // The edit of a duty-point field.
    QLineEdit* edit(CampoPonto c) const;
    // The proposal line of the form: number, version and item (0 when the item is not a number).
    hidraulica::ChaveLinha chaveLinha() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void monta();
    void conecta();
    void campoMudou(CampoPonto c);
    bool saiCampo(CampoPonto c); // false when the exit rule refused the text (its message shown)
    void novoPonto();
    // A liquid's density as the form shows it when the liquid is chosen.
    static QString densidadeMostrada(double densidade);
    void sincronizaCampos();
    void cargaPadraoUnitario();
    void mostraFalha(QWidget* campo, const Mensagem& mensagem);
    // Reads a whole-number field; a refused text is named (false), a read one shown as read.
    bool leInteiroDoCampo(QLineEdit* e);
    void focaSemRegra(QWidget* w);
    void mostraAlerta();
    void mostraPressoes(bool pressoes, bool npsh);
    void mostraPoco(bool visivel);
    QWidget* campoDaSelecao(hidraulica::CampoSelecao campo) const;
    void preencheCombo(QComboBox* combo, const QStringList& itens, bool manterTexto);
    void carregaItens(const catalogo::AberturaPonto& lido); // the item box entered, the proposal read
    template <class F> void protegido(F&& f);

    QPointer<ContextoSelecao> contexto_;
    bool mostrado_ = false;
    bool sincronizando_ = false;
    bool carregando_ = false;     // combos being refilled: their change rules do not run
    bool semRegraEntrada_ = false; // focus moved by the form itself: no enter rule
    bool liberado_ = false;
    std::optional<CampoPonto> digitado_; // the duty-point edit the user is typing in, until its change rule runs
    std::optional<CampoPonto> editando_; // the duty-point edit typed in whose exit rule has not run yet
    QList<QLabel*> contatos_;     // name and phone/e-mail lines of the alert panel, per division
};

} // namespace vortiga::selecao
