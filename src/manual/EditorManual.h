#pragma once
// The manual line editor: one form built from the family's descriptor (pages of duty data,
// materials, construction and scope of supply, the price sheet and the print page).
#include "manual/Linha.h"

#include <QDialog>
#include <QHash>

#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::manual {

class VisaoPlanilha;

// How the editor was left.
enum class SaidaEditor { Fechado, Gravado, Excluido };

// Shows the editor of the line (new or stored, by cab.linhaExiste) modally over `pai` and
// returns when it closes: Gravado when a save went through while it was open, Excluido when the
// line was deleted. A letter without a family opens nothing (Fechado); a line that cannot be read
// says so and opens nothing either. `pai` is kept while the editor runs (ui/Dialogos.h); when it was
// asked to close meanwhile, it goes as the editor closes, and ui::saindo(pai) says so.
SaidaEditor abreEditorManual(QWidget* pai, const CabecalhoLinha& cab);

// The editor window of one line. Everything it shows is the family's EstadoLinha: the widgets are
// written from it after the load and after every reaction, and what the user types goes back into
// it.
class EditorManual : public QDialog {
    Q_OBJECT
public:
    EditorManual(QWidget* pai, const Familia& familia, const CabecalhoLinha& cab);
    // A cell of the price sheet still being edited ends before the line's state it writes into.
    ~EditorManual() override;

    // Reads the line (a new line's catalogue data, or the stored line) and shows it on page 0.
    // A database failure is shown as a message and gives false: the editor is not to be shown.
    bool carrega();

    SaidaEditor saida() const { return saida_; }
    // Escape, the close box and "Sair": typed values not saved (those differing from the values
    // as loaded or last saved, mesmaEdicao) are not dropped without asking; "Não" keeps the editor.
    void reject() override;
    const EstadoLinha& estado() const { return estado_; }
    QTabWidget* paginas() const { return paginas_; }

    // The commands of the pages "Preços" and "Impressão".
    void pesquisaUPK();
    void aplicaUPK();
    void aplicaFatorDesc();
    void grava();
    void exclui();
    void imprimeFolha();
    void imprimeCapa();
    void imprimeMemorial();
    void abreComplCom();
    void imprimeFap();

private:
    // One control of the descriptor and its widgets.
    struct Widgets {
        const Controle* controle = nullptr;
        QWidget* campo = nullptr;   // the edit, combo box, check box, radio group or value label
        QLabel* unidade = nullptr;  // the unit label behind it, when it has one
        int pagina = 0;             // index of its page
    };

    void montaPaginaDados(const Pagina& p, int indice);
    QWidget* criaCampo(const Controle& c, QWidget* pai);
    // The caption of the last control made whose caption has a word: it names a numeric field whose
    // own caption is a sign ("/" between the inner and outer diameters).
    QString ultimaLegenda_;
    void montaPrecos();
    void montaImpressao();
    void liga(const Controle& c, QWidget* campo);

    // Writes every widget from the state (signals blocked; widgets already showing the value are
    // left alone).
    void atualizaTela();
    void atualizaCampo(const Widgets& w);
    // The user changed `nome`: the family's reaction, then the screen.
    void reage(const QString& nome);
    void paginaMudou(int indice);
    void saiDoUltimo(int pagina);
    void focaCampo(const QString& nome);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    quint8 idioma() const;
    QString linhaTexto() const { return QString::number(estado_.cab.linha); }

    const Familia& familia_;
    EstadoLinha estado_;
    EstadoLinha gravado_; // the values as loaded or last saved
    SaidaEditor saida_ = SaidaEditor::Fechado;
    bool carregado_ = false;

    QTabWidget* paginas_ = nullptr;
    QHash<QString, Widgets> widgets_;     // by control name
    // The last field of each page (and its inner widgets) -> its page and the field itself.
    QHash<QObject*, std::pair<int, QWidget*>> ultimos_;
    int indicePrecos_ = -1;
    VisaoPlanilha* plPrecos = nullptr;
    QLineEdit* eValorUPK = nullptr;
    QLineEdit* eFator = nullptr;
    QLineEdit* eDesconto = nullptr;
    QPushButton* btnImprFD = nullptr;
    QPushButton* btnImprCapa = nullptr;
    QPushButton* btnComplCom = nullptr;
    QPushButton* btnMemoPrecos = nullptr;
    QPushButton* btnFap = nullptr;
    ui::RadioGroup* rgIdioma = nullptr;
};

} // namespace vortiga::manual
