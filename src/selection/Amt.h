#pragma once
// The total-head form "Cálculo da Altura Manométrica Total": the installation of the proposal line
// shown on the duty-point form (suction and discharge levels, the method of calculation), its pipe
// segments with their pipe runs and fittings, a head formula or six typed points; the total head at
// the duty flow that the form computed goes back into the duty-point form's head when the user
// leaves by "Sair" (any other closing leaves the head as typed), and the six-point system curve
// goes into CURVA_PERDA_CARGA. The arithmetic and the tables live in hydraulics/PerdaCarga.h.
//
// A change of the method of calculation is recorded by the next "&Gravar" of the installation data,
// which deletes the old method's rows in the same transaction; until then the stored rows stay.
//
// The form is created with the other forms of a selection and hidden, not freed, when closed, so
// that its fields keep their state between showings. Its widgets are built in AmtTela.cpp.
#include "hydraulics/AlturaTotal.h"
#include "hydraulics/PerdaCarga.h"
#include "selection/ContextoSelecao.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::selecao {

class TfSelecaoEquip;

// The types of a component as the panel lists them (data "A" and "T").
inline const QString kTipoAcessorio = QStringLiteral("ACESSÓRIO");
inline const QString kTipoTubulacao = QStringLiteral("TUBULAÇÃO");

class TfAmt : public QWidget {
    Q_OBJECT
public:
    explicit TfAmt(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_.data(); }

    // ---- Components --------------------------------------------------------------------------------
    QGroupBox* gbInstalacao = nullptr;
    QLineEdit* eDesnivel_Recalque = nullptr;
    QLineEdit* eDesnivel_Succao = nullptr;
    ui::RadioGroup* rgTipo_Desnivel_Succao = nullptr; // "Positivo", "Negativo"
    ui::RadioGroup* rgMetodo = nullptr;               // K, H, F, C
    QPushButton* btnGravar = nullptr;
    QPushButton* btnAlterar = nullptr;

    QFrame* pInstalacaoTipica = nullptr; // the picture and its three labels
    QLabel* Image1 = nullptr;
    QLabel* lDr = nullptr;
    QLabel* lDs = nullptr;
    QLabel* lHgeo = nullptr;

    QGroupBox* gbSegmentos = nullptr;
    QComboBox* cbSegmento = nullptr;
    QComboBox* cbDiametro = nullptr;
    QTableWidget* dbgListaComp = nullptr;
    QLabel* lPerda_Segmento = nullptr;
    QPushButton* btnComponentes = nullptr;

    QFrame* pComponentes = nullptr;
    QComboBox* cbTipo = nullptr; // "ACESSÓRIO" (data "A"), "TUBULAÇÃO" (data "T")
    QComboBox* cbComponente = nullptr;
    QLabel* lQuant = nullptr;
    QLineEdit* eQuantidade = nullptr;
    QLabel* lUnidq = nullptr;
    QLabel* lCoef = nullptr;
    QLineEdit* eCoeficiente = nullptr;
    QLabel* lCompr_equiv = nullptr;
    QLineEdit* eCompr_Equiv = nullptr;
    QLabel* lUnidCompr = nullptr;
    QPushButton* btnGravarComp = nullptr;
    QPushButton* btnExcluirComp = nullptr;
    QPushButton* btnSairComp = nullptr;

    QFrame* pFormula = nullptr;
    QLabel* lFormula = nullptr;
    QPlainTextEdit* dbmFormula = nullptr;
    QPushButton* btnGravarFormula = nullptr;
    QFrame* pHelp = nullptr;
    QLineEdit* eQ_Perda[6] = {};
    QLineEdit* eH_Perda[6] = {};
    QPushButton* btnCoord = nullptr;

    QLineEdit* eVazao = nullptr;
    QLineEdit* eAmt = nullptr;
    QPushButton* btnCurva = nullptr;
    QPushButton* btnSair = nullptr;

    // ---- State ---------------------------------------------------------------------------------------
    int Metodo_Atual = hidraulica::MetodoNenhum; // method stored for the line: 0 K, 1 H, 2 F, 3 C, -1 none
    float Hgeo = 0;
    float Perda_Segmento = 0;
    float Perda_Total = 0;
    bool temInstalacao() const { return temInstalacao_; } // the line's PERDA_CARGA row exists
    bool painelComponentesAberto() const;
    // Another method is chosen than the one stored: it is recorded by the next save.
    bool mudancaDeMetodoPendente() const;
    // eAmt holds a total head the form computed for the line shown.
    bool amtCalculada() const { return amtCalculada_; }

    // ---- Handlers ------------------------------------------------------------------------------------
    void FormShow();
    void FormActivate();
    // "Sair": the total head the form computed goes into the duty-point form's head; the form closes.
    void btnSairClick();
    void eDesnivel_RecalqueChange();
    void btnGravarClick();
    void btnAlterarClick();
    void rgMetodoClick();
    void rgMetodoExit();
    void cbSegmentoChange();
    void btnComponentesClick();
    void TelaCompInic();
    void cbTipoChange();
    void cbComponenteChange();
    void cbComponenteExit();
    void btnGravarCompClick();
    void btnExcluirCompClick();
    void btnSairCompClick();
    void TelaCompFim();
    void ListaComp();
    void CheckFormula();
    void btnGravarFormulaClick();
    void dbmFormulaChange();
    void btnCoordClick();
    void btnCurvaClick();
    void Calculo();
    // Writes the line's system curve by the method in effect; false (with a message) when nothing
    // could be written.
    bool CalcCurva();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void monta();
    void conecta();
    QWidget* montaInstalacao();
    QWidget* montaFiguraInstalacao();
    QWidget* montaSegmentos();
    QWidget* montaComponentes();
    QWidget* montaFormula();
    QWidget* montaRodape();

    TfSelecaoEquip* selecao() const;
    std::optional<hidraulica::ChaveLinha> chave(bool avisar);
    std::optional<double> vazaoServico(bool avisar);
    QString vazaoDoPontoDeTrabalho(const TfSelecaoEquip& s) const;
    std::optional<int> segmentoAtual() const;
    std::optional<double> diametroAtual() const;
    QString tipoAtual() const; // "A", "T" or empty

    void modoTravado();
    void modoEntrada();
    void preencheDiametros();
    void selecionaDiametro(double diametro);
    // A segment that has rows keeps the diameter of its first row: chosen and locked.
    void diametroDoSegmento();
    void preencheSegmentos();
    void posicionaFormula(bool larguraToda);
    void mostraSegmentos(bool visivel);
    void limpaPontos();
    void mostraPontos(const std::vector<hidraulica::PontoSistema>& pontos);
    void mostraCurva(const hidraulica::CurvaSistema& curva);
    void habilitaSegmentos(bool habilita);
    void restauraAmt();
    void mostraAmt(const QString& texto); // a head computed by the form
    void limpaAmt();
    // The stored rows of the line's method: its segments (the first shown), the grid and the head.
    void mostraDadosGravados();
    bool recusaSeMetodoPendente();
    void falha(QWidget* campo, const QString& mensagem);
    void mostraErro(const db::DbError& e);
    void mostraErroExpressao(const hidraulica::ErroExpressao& e);
    template <class F> bool protegido(F&& f);

    QPointer<ContextoSelecao> contexto_;
    QVBoxLayout* meio_ = nullptr;          // the segment group or, for method F, the formula panel
    QVBoxLayout* direita_ = nullptr;       // the picture or, for method C, the coordinates panel
    QWidget* textoFormula_ = nullptr;      // the formula's label, memo, button and help (hidden for method C)
    bool temInstalacao_ = false;           // the line's PERDA_CARGA row exists
    // The line's PERDA_CARGA row as the form read it (none before a line is shown), for its save.
    std::optional<db::RegistroLido> lidoInstalacao_;
    bool componenteExiste_ = false;        // the component chosen in the panel exists in the segment
    bool curvaMarcada_ = false;            // the memo changed since the curve was written
    bool amtCalculada_ = false;            // eAmt holds a head the form computed for the line shown
    int metodoConfirmado_ = hidraulica::MetodoNenhum; // the new method the user confirmed, not yet saved
    bool carregando_ = false;              // fields written by the form: no change rules
};

} // namespace vortiga::selecao
