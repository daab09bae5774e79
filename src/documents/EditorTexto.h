#pragma once
// The editor windows of a proposal's free texts: the rich-text editors (one class, set up per text
// by its descriptor) and the two annex lists. An editor knows its text files and its buttons; what
// its print and exit buttons lead to (the next editor of the complete-proposal chain, its own part
// printed by itself, or the stand-alone complement) is decided by whoever opened it, through its
// signals.
#include "documents/Contexto.h"
#include "documents/Editores.h"
#include "documents/Rtf.h"
#include "documents/TextosProposta.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::documentos {

// What an editor window is opened for: the proposal version whose texts it shows and the print
// language (it names the standards' language companions).
struct AlvoEditor {
    ChaveProposta chave;
    quint8 idioma = 0;
};

// The base of every editor window.
class JanelaEditor : public QWidget {
    Q_OBJECT
public:
    JanelaEditor(Editor tipo, bool liberaAoFechar);

    Editor tipo() const { return tipo_; }
    const AlvoEditor& alvo() const { return alvo_; }
    bool liberaAoFechar() const { return libera_; }

    // Shows the window for `alvo`: its captions translated into the interface's language, its
    // texts loaded from their files where the version has them.
    void mostra(const AlvoEditor& alvo);
    // The print language from now on (the proposal stays).
    void defineIdioma(quint8 idioma) { alvo_.idioma = idioma; }
    // Closes the window as the program does (hidden, or released where the editor releases on
    // closing); not counted as the user's closing.
    void fecha();

    // The print and exit buttons.
    virtual void imprime();
    void sai();

signals:
    void impresso(JanelaEditor* editor);   // the print button, after the texts were saved
    void saiu(JanelaEditor* editor);       // the exit button
    void fechadoPeloUsuario(JanelaEditor* editor); // closed from the title bar

protected:
    void closeEvent(QCloseEvent* e) override;
    // Loads the texts of `alvo_` (nothing for the annex lists); saves them before printing (false:
    // not saved, the user was told).
    virtual void carrega() {}
    virtual bool grava() { return true; }

    AlvoEditor alvo_;

private:
    Editor tipo_;
    bool libera_;
    bool fechandoPorCodigo_ = false;
};

// How a rich-text editor is set up: its window, its text controls and files, its standards.
struct DescritorEditor {
    Editor editor;
    QString nome;                        // object name of the window
    QString titulo;                      // caption
    struct Texto {
        QString controle;                // object name of the text control
        TextoProposta arquivo;           // its per-proposal file
        QString grupo;                   // caption of its group box (empty: none)
    };
    std::vector<Texto> textos;
    bool grava = true;                   // the print button saves the texts
    bool temPadrao = true;               // "&Carregar padrão"
    QString nomeGrupoPadroes;            // radio group of the standards (empty: one fixed standard)
    QString tituloGrupoPadroes;
    QStringList padroes;
    QList<int> padraoDoIdioma;           // the standard offered first for a print in Portuguese, Spanish and English
                                         // (by the print language's number; empty: the first for every print)
    bool botoesTela0 = false;            // "Imprimir" (BitBtn1) and "Sair" instead of the three buttons
    bool libera = false;                 // closing releases the window
};

// The descriptor of a rich-text editor (not of the annex lists).
DescritorEditor descritorEditor(Editor e);

// The stand-alone commercial-complement editor's descriptor.
DescritorEditor descritorComplCom1();

// A rich-text editor: commercial complement, scope, guarantee, comments, technical complement,
// painting plans, and the stand-alone commercial complement.
class TfEditorTexto : public JanelaEditor {
    Q_OBJECT
public:
    explicit TfEditorTexto(const DescritorEditor& d);

    const DescritorEditor& descritor() const { return d_; }
    QTextEdit* texto(int i = 0) const { return textos_.at(size_t(i)); }
    int quantosTextos() const { return int(textos_.size()); }
    // The text of a control as the rich-text files keep it.
    rtf::Documento documento(int i = 0) const;
    // The version's own file of a text as this editor last read or saved it (its save is given it).
    const ArquivoLido& lido(int i = 0) const { return lidos_.at(size_t(i)); }

    void btnCargaClick();

    QPushButton* btnCarga = nullptr;     // none without a standard
    QPushButton* btnImprimir = nullptr;  // "BitBtn1" in the comments editor
    QPushButton* btnSair = nullptr;
    ui::RadioGroup* padroes = nullptr;   // none without a choice of standard

    // The formatting tool bar (of the text that last had the focus).
    QComboBox* cbFonte = nullptr;
    QDoubleSpinBox* sbTamanho = nullptr;
    QToolButton *tbNegrito = nullptr, *tbItalico = nullptr, *tbSublinhado = nullptr;
    QToolButton *tbEsquerda = nullptr, *tbCentro = nullptr, *tbDireita = nullptr, *tbJustificado = nullptr;

protected:
    void carrega() override;
    bool grava() override;

private:
    void montaBarra(QHBoxLayout* barra);
    void mostraFormato();
    void aplicaFormato(const QTextCharFormat& f);
    QTextEdit* ativo() const;

    DescritorEditor d_;
    std::vector<QTextEdit*> textos_;
    QTextEdit* ultimo_ = nullptr;
    QString numeroDoTexto_;           // the proposal number whose texts the controls hold
    std::vector<ArquivoLido> lidos_;  // each text's own file as read or saved last
    // Why the user may not read or save this proposal's texts (told to him); false when he may.
    bool recusado();
};

// The commercial annex list: fifteen upper-case lines, the first four preset (in the print language).
class TfRelAnexCom : public JanelaEditor {
    Q_OBJECT
public:
    TfRelAnexCom();
    QStringList linhas() const;
    QList<QLineEdit*> eLin;              // eLin1 ... eLin15
    QPushButton* BitBtn1 = nullptr;      // "Imprimir"
    QPushButton* BitBtn2 = nullptr;      // "Sair"

protected:
    // The preset lines in the print language, as they print.
    void carrega() override;
};

// The technical annex list: fifteen lines, empty.
class TTela4 : public JanelaEditor {
    Q_OBJECT
public:
    TTela4();
    QStringList linhas() const;
    QLabel* titulo = nullptr;
    QList<QLineEdit*> Edit;              // Edit1 ... Edit15
    QPushButton* BitBtn1 = nullptr;      // "&Imprimir"
    QPushButton* BitBtn2 = nullptr;      // "&Sair"
};

// Creates a new, hidden instance of an editor of the complete proposal.
JanelaEditor* novoEditor(Editor e);

// The file picked in the dialog of "&Carregar padrão", started in `pasta` with `proposto` as the
// name; empty when the user cancels or the editor `pai` was asked to close meanwhile.
QString escolheArquivoPadrao(QWidget* pai, const QString& pasta, const QString& proposto);

} // namespace vortiga::documentos
