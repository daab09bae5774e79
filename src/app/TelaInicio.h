#pragma once
// The main window: opens the database, logs the user in, enables the menu by the user's rights
// and translates itself at every activation.
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <optional>

#include "auth/Login.h"
#include "install/Instalacao.h"
#include "scope/Conjuntos.h"
#include "text/Mensagem.h"
#include "selection/RegPropCliente.h"

class QLabel;
class QMenuBar;

namespace vortiga::app {

// A picture stretched over the whole widget.
class Imagem : public QWidget {
    Q_OBJECT
public:
    explicit Imagem(const QPixmap& figura, QWidget* pai = nullptr) : QWidget(pai), figura_(figura) {}
    const QPixmap& figura() const { return figura_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QPixmap figura_;
};

class TTela_Inicio : public QMainWindow {
    Q_OBJECT
public:
    explicit TTela_Inicio(QWidget* pai = nullptr);

    // Once, when first shown: connection to "vortiga" (unless already open) and the maker's
    // installation row. False when the program cannot go on (the user has been told).
    bool FormShow();
    // At every activation: login (once), installation row, language, rights and translation.
    void FormActivate();

    // The program's own start: the window is painted first, and the start (FormShow, then the first
    // activation) follows at once, its statements waited for with the window alive and, after half a
    // second, a small window naming the start. Without it (a window shown by other code) the start
    // runs as the window is shown.
    void iniciaDepoisDePintada() { adiaInicio_ = true; }
    // The start failed and the program ends (its exit status says so).
    bool inicioFalhou() const { return inicioFalhou_; }

    QAction* item(const QString& objeto) const { return itens_.value(objeto); }
    QMenuBar* menu() const { return MainMenu1; }

    // The project form opened by "&Seleção" and not yet closed, or nullptr.
    selecao::TfRegPropCliente* formProjeto() const { return fRegPropCliente_.data(); }

    // The menu commands that open the selection's forms.
    void Seleo1Click();
    void Seleo3Click();
    void CorreodeViscosidade1Click();
    void CurvaCaracteristica1Click();
    // The "Escopo" commands: the horizontal scope set and the price sheet.
    void abreEscopo(escopo::Conjunto familia);
    void Preos1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void inicia();
    void montaMenu();
    bool login();
    void aplicaDireitos();
    void executa(const QString& objeto);
    void Listagem1Click();
    void Configurao1Click();
    void Sair1Click();
    void Sobre1Click();
    void Ajuda2Click();
    void formularioIndisponivel(const QString& titulo);

    QMenuBar* MainMenu1 = nullptr;
    QLabel* Label1 = nullptr;
    Imagem* Image1 = nullptr;
    QPixmap Logotipo;
    QHash<QString, QAction*> itens_;
    QPointer<selecao::TfRegPropCliente> fRegPropCliente_;
    bool mostrado_ = false;
    bool adiaInicio_ = false;
    bool iniciado_ = false;
    bool inicioFalhou_ = false;
    bool aberto_ = false;
    bool ativando_ = false;
    // The user's rights have been read and applied to the menu commands at least once.
    bool direitosAplicados_ = false;
    // The reading of the activation (installation, language, rights) was done since the window last
    // became active.
    bool lidoNaAtivacao_ = false;
    // The session's interface language has been read (at its first activation): it stays what it
    // was when the session started, whatever another workstation saves meanwhile.
    bool idiomaLido_ = false;
    // Said once the first activation has set the interface language: a database that cannot be
    // written.
    std::optional<Mensagem> avisoInicial_;
    // Read with the login on the server kind, in the same statement, for the rights walk that follows
    // it; the maker's installation row read at start, for the first activation when it is the
    // session's.
    std::optional<QHash<int, bool>> direitosLidos_;
    std::optional<Instalacao> instalacaoLida_;
    // On the server kind, the login and its rights as the start read them with the schema, for the
    // login that follows it.
    std::optional<auth::Entrada> entradaLida_;
};

} // namespace vortiga::app
