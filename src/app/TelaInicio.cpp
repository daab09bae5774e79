#include "app/Recursos.h"
#include "app/TelaInicio.h"
#include "exchange/Utilitarios.h"
#include "reports/Abertura.h"
#include "vendas/Abertura.h"

#include "ajuda/Contextos.h"
#include "app/Configuracao.h"
#include "app/CurvaCaracteristica.h"
#include "app/PasswordDlg.h"
#include "app/Sobre.h"
#include "auth/Login.h"
#include "datasheets/ConjuntoFolhas.h"
#include "documents/Abertura.h"
#include "manual/PropSimples.h"
#include "documents/FolhaManual.h"
#include "documents/TextosProposta.h"
#include "db/Abertura.h"
#include "db/AcessoServidor.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "scope/AbrePrecos.h"
#include "scope/ConjuntoEscopo.h"
#include "selection/ConsultaProposta.h"
#include "selection/ContextoSelecao.h"
#include "selection/CorVisc.h"
#include "selection/RegPropCliente.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/Dialogos.h"
#include "ui/FilaEntrada.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace vortiga::app {

void Imagem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), figura_);
}

TTela_Inicio::TTela_Inicio(QWidget* pai) : QMainWindow(pai)
{
    iniciaRecursos();
    setObjectName(QStringLiteral("Tela_Inicio"));
    setWindowTitle(QStringLiteral("Tela Principal"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icone.png")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128)); // teal
    setPalette(pal);
    setAutoFillBackground(true);

    auto* centro = new QWidget(this);
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Label1 = new QLabel(QStringLiteral("WQB  VORTIGA PROJETISTA - 2013"), centro);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(29);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: black; background: white; padding: 6px;"));
    layout->addWidget(Label1);
    Image1 = new Imagem(QPixmap(QStringLiteral(":/images/principal.jpg")), centro);
    Image1->setObjectName(QStringLiteral("Image1"));
    layout->addWidget(Image1, 1);
    setCentralWidget(centro);
    Logotipo = QPixmap(QStringLiteral(":/images/logotipo.png"));

    montaMenu();
    resize(1024, 700);
    // F1 opens the help of the window it is pressed in; a database action shows the busy pointer
    // while it waits.
    ui::instalaTeclaAjuda();
    ui::instalaCursorDeEspera();
}

void TTela_Inicio::montaMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    QHash<QString, QMenu*> menus;
    for (const Comando& c : comandos()) {
        QAction* acao = nullptr;
        const bool ehGrupo = c.objeto.startsWith(QLatin1String("mnu"));
        if (ehGrupo) {
            auto* menu = new QMenu(c.legenda, MainMenu1);
            menu->setObjectName(c.objeto + QStringLiteral("Menu"));
            menus.insert(c.objeto, menu);
            acao = MainMenu1->addMenu(menu);
        } else {
            QWidget* dono = c.grupo.isEmpty() ? static_cast<QWidget*>(MainMenu1) : menus.value(c.grupo);
            acao = new QAction(c.legenda, dono);
            if (c.grupo.isEmpty())
                MainMenu1->addAction(acao);
            else
                menus.value(c.grupo)->addAction(acao);
            const QString objeto = c.objeto;
            connect(acao, &QAction::triggered, this, [this, objeto] { executa(objeto); });
        }
        acao->setObjectName(c.objeto);
        acao->setProperty("Tag", c.tag);
        acao->setEnabled(false); // until the rights walk says otherwise
        itens_.insert(c.objeto, acao);
    }
}

void TTela_Inicio::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (mostrado_)
        return;
    mostrado_ = true;
    if (!adiaInicio_) {
        inicia();
        return;
    }
    // Painted first: the start follows its first painting (or a moment, where nothing paints).
    installEventFilter(this);
    QTimer::singleShot(300, this, [this] { inicia(); });
}

bool TTela_Inicio::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == this && e->type() == QEvent::Paint && !iniciado_) {
        removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { inicia(); });
    }
    return QMainWindow::eventFilter(objeto, e);
}

void TTela_Inicio::inicia()
{
    if (iniciado_)
        return;
    iniciado_ = true;
    // Its waits name it.
    const ui::AcaoDoPrograma acao(QStringLiteral("Início do programa"));
    aberto_ = FormShow();
    if (aberto_) {
        FormActivate();
        lidoNaAtivacao_ = true;
    }
    inicioFalhou_ = !aberto_ || ui::encerramentoPedido();
}

void TTela_Inicio::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    // Every activation reads again, once: the start's own reading serves the activation that
    // follows it, as it serves the one that came with the window's showing.
    if (!isActiveWindow())
        lidoNaAtivacao_ = false;
    else if (aberto_ && !std::exchange(lidoNaAtivacao_, true))
        FormActivate();
}

bool TTela_Inicio::FormShow()
{
    Sessao& s = sessao();
    const ConfiguracaoLocal cfg = carregaConfiguracaoLocal();
    s.Mostra_Login = cfg.mostraLogin;
    QSqlDatabase banco = db::database();
    const bool abertaAqui = !banco.isOpen();
    // The maker's installation row (and on the server kind the login and its rights), read with the
    // schema when the database is opened here.
    std::optional<QSqlQuery> linhasInstalacao;
    if (abertaAqui) {
        // Until the database is read, the start speaks the language of this workstation's last
        // session: a server that does not answer is said in it.
        s.Idioma_Sistema = static_cast<quint8>(cfg.idioma);
        ui::carregaTraducaoQt(s.Idioma_Sistema);
        db::OpcoesCarga opcoes = demo::opcoesCarga();
        opcoes.pastaDados = db::dataDir();
        const db::AliasConfig alias = db::readAlias(db::kAliasVortiga);
        // The built-in login of the settings file seeds the embedded database only; a server's
        // first user is the database user who creates the schema.
        if (!alias.isServer()) {
            opcoes.usuario = cfg.usuarioPadrao;
            opcoes.senha = cfg.senhaPadrao;
        }
        // The question says why the password is asked, in this workstation's language.
        auto pedeSenha = [this](const Mensagem& pergunta, QString& senha) {
            const ui::Escolha digitada = ui::textoDigitado(this, QStringLiteral("Vortiga"), ui::traduzida(pergunta),
                                                           QString(), QLineEdit::Password);
            senha = digitada.texto.value_or(QString());
            return digitada.texto.has_value();
        };
        db::ResultadoAbertura r = db::abreBanco(alias, opcoes, pedeSenha, {pedidoInstalacao(QStringLiteral("WQB")), auth::pedidoEntrada()});
        if (!r.ok) {
            // The driver's own text is for the developer only.
            if (!r.detalhe.isEmpty())
                qWarning("%s", qPrintable(r.detalhe));
            ui::erro(this, Mensagem("%1 %2").parte(r.falha).parte(Mensagem("O programa será encerrado.")));
            ui::encerraPrograma();
            return false;
        }
        banco = db::database();
        avisoInicial_ = r.aviso;
        if (r.lidas.size() == 2) {
            linhasInstalacao = std::move(r.lidas.front());
            entradaLida_ = auth::entradaLida(r.lidas[1]);
        }
    }
    // A database this login can only read is said once the interface speaks its language (the
    // opening above asked the server already).
    if (!abertaAqui)
        avisoInicial_ = db::avisoSomenteLeitura(banco);
    s.Tipo_Banco = db::tipoBanco(banco);
    try {
        const Instalacao inst = linhasInstalacao ? instalacaoLida(*linhasInstalacao, QStringLiteral("WQB"))
                                               : carregaInstalacao(banco, QStringLiteral("WQB"));
        instalacaoLida_ = inst;
        s.Pasta_Rtf = escolhePastaRtf(inst, s.Tipo_Banco, cfg.arquivoBaseLocal);
        // The standard texts the editors offer; a folder that cannot be written is no reason to stop.
        documentos::instalaPadroes(s.Pasta_Rtf);
        // The curve and dimension pictures of the manual lines' sheets, never over a file there.
        documentos::instalaCurvas(s.Pasta_Rtf);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        ui::encerraPrograma();
        return false;
    }
    return true;
}

bool TTela_Inicio::login()
{
    Sessao& s = sessao();
    const QSqlDatabase banco = db::database();
    auth::Usuario u;
    if (s.Tipo_Banco == QLatin1String("Oracle")) {
        auth::Entrada e = entradaLida_ ? std::move(*entradaLida_) : auth::entradaServidor(banco);
        entradaLida_.reset();
        u = e.usuario;
        direitosLidos_ = std::move(e.direitos);
        if (u.ok) {
            s.Usuario_Logado = u.login;
            s.Ultimo_Login = u.login;
            s.Nome_Instalacao = u.depto;
        }
    } else {
        if (s.Usuario_Logado == s.Ultimo_Login)
            return true;
        const ConfiguracaoLocal cfg = carregaConfiguracaoLocal();
        QString usuario = cfg.usuarioPadrao;
        QString senha = cfg.senhaPadrao;
        bool cancelado = false;
        if (s.Mostra_Login == QLatin1String("S")) {
            ui::DialogoModal<TPasswordDlg1> dlg(this);
            // Closing the main window meanwhile cancels the login too.
            cancelado = !dlg.executa().aceito();
            if (dlg.get()) {
                usuario = dlg->usuario();
                senha = dlg->senha();
            }
        }
        u = auth::loginLocal(banco, usuario, senha);
        s.Nome_Instalacao = cfg.nomeInstalacao;
        if (cancelado) {
            ui::encerraPrograma();
            return false;
        }
        if (u.ok) {
            s.Usuario_Logado = u.login;
            s.Ultimo_Login = u.login;
        }
    }
    s.Cod_Usuario = u.cod;
    s.Cargo_Usuario = u.cargo;
    if (!u.ok) {
        ui::erro(this, ui::tr_(u.mensagem) + QLatin1Char(' ') + ui::tr_(QStringLiteral("O programa será encerrado.")));
        ui::encerraPrograma();
        return false;
    }
    return true;
}

void TTela_Inicio::FormActivate()
{
    if (ativando_ || ui::encerramentoPedido())
        return;
    ativando_ = true;
    try {
        if (login()) {
            Sessao& s = sessao();
            const QSqlDatabase banco = db::database();
            // The interface language is the installation's as the session starts; a language saved
            // meanwhile (by another workstation's Configuração) is spoken from its next start on.
            if (!idiomaLido_) {
                // The maker's row read at start is the session's when the session is the maker's.
                const Instalacao inst = instalacaoLida_ && s.Nome_Instalacao == QLatin1String("WQB")
                                            ? *instalacaoLida_
                                            : carregaInstalacao(banco, s.Nome_Instalacao);
                s.Idioma_Sistema = static_cast<quint8>(inst.idioma);
                idiomaLido_ = true;
                ui::carregaTraducaoQt(s.Idioma_Sistema);
                // What the next start speaks before it has read the database.
                gravaIdiomaLocal(s.Idioma_Sistema);
            }
            aplicaDireitos();
            direitosAplicados_ = true;
            ui::Traduz_Form(this);
            if (s.Idioma_Sistema == 0)
                setWindowTitle(QStringLiteral("Tela Principal"));
            if (const std::optional<Mensagem> aviso = std::exchange(avisoInicial_, std::nullopt))
                ui::avisa(this, *aviso);
        }
    } catch (const db::DbError& e) {
        ativando_ = false;
        if (direitosAplicados_) {
            ui::erro(this, e);
            return;
        }
        // The rights never read (the start given up, the server lost): every menu command stays
        // disabled; the user is told why and may have them read again at once.
        if (ui::confirma(this, Mensagem("%1 %2").parte(e.aviso()).parte(Mensagem(
                                   "Os comandos do menu ficam desabilitados até que o programa leia os seus direitos: "
                                   "ele os lê quando esta janela voltar a ser ativada. Ler de novo agora?"))))
            QTimer::singleShot(0, this, [this] { FormActivate(); });
        return;
    }
    ativando_ = false;
}

void TTela_Inicio::aplicaDireitos()
{
    const QHash<int, bool> direitos = direitosLidos_ ? *std::exchange(direitosLidos_, std::nullopt)
                                                     : auth::direitos(db::database(), sessao().Usuario_Logado);
    for (QAction* acao : std::as_const(itens_))
        acao->setEnabled(direitos.value(acao->property("Tag").toInt(), false));
}

// The scope sets the "Escopo" menu opens.
static escopo::Conjunto conjuntoDoMenu(const QString& objeto)
{
    static const QHash<QString, escopo::Conjunto> conjuntos{
        {QStringLiteral("Horizontais1"), escopo::Conjunto::Horizontal},
        {QStringLiteral("Verticais1"), escopo::Conjunto::Vertical},
        {QStringLiteral("Submersiveis1"), escopo::Conjunto::Submersivel},
        {QStringLiteral("Submersas1"), escopo::Conjunto::Submersa},
        {QStringLiteral("Polpa2"), escopo::Conjunto::Polpa},
    };
    return conjuntos.value(objeto, escopo::Conjunto::Nenhum);
}

// The data sheets the "&Folhas de Dados" menu opens.
static std::optional<folhas::Familia> folhaDoMenu(const QString& objeto)
{
    static const QHash<QString, folhas::Familia> folhasMenu{
        {QStringLiteral("Horizontal1"), folhas::Familia::Horizontal},
        {QStringLiteral("Vertical1"), folhas::Familia::Vertical},
        {QStringLiteral("Submersvel1"), folhas::Familia::Submersivel},
        {QStringLiteral("Submersa1"), folhas::Familia::Submersa},
        {QStringLiteral("Polpa1"), folhas::Familia::Polpa},
    };
    const auto i = folhasMenu.constFind(objeto);
    if (i == folhasMenu.constEnd())
        return std::nullopt;
    return *i;
}

void TTela_Inicio::executa(const QString& objeto)
{
    QAction* acao = item(objeto);
    if (!acao || !acao->isEnabled())
        return;
    // No command runs while a modal dialog runs (the dialog is brought forward) or a work form holds
    // the main window disabled: the menu is out of reach then, but an accessibility client still
    // triggers its items, and a command would open a second form beside the first.
    if (ui::dialogoModalEmCurso()) {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->activateWindow();
        return;
    }
    if (!isEnabled())
        return;
    if (objeto == QLatin1String("Seleo1"))
        Seleo1Click();
    else if (objeto == QLatin1String("Listagem1"))
        Listagem1Click();
    else if (objeto == QLatin1String("Configurao1"))
        Configurao1Click();
    else if (objeto == QLatin1String("Sair1"))
        Sair1Click();
    else if (objeto == QLatin1String("Seleo3"))
        Seleo3Click();
    else if (objeto == QLatin1String("CorreodeViscosidade1"))
        CorreodeViscosidade1Click();
    else if (objeto == QLatin1String("CurvaCaracteristica1"))
        CurvaCaracteristica1Click();
    else if (objeto == QLatin1String("Sobre1"))
        Sobre1Click();
    else if (objeto == QLatin1String("Ajuda2"))
        Ajuda2Click();
    else if (const escopo::Conjunto familia = conjuntoDoMenu(objeto); familia != escopo::Conjunto::Nenhum)
        abreEscopo(familia);
    else if (objeto == QLatin1String("Preos1"))
        Preos1Click();
    else if (objeto == QLatin1String("PropostaCompleta1"))
        documentos::abreCompleta(this);
    else if (objeto == QLatin1String("PropostaFax1"))
        documentos::abreImprimePropSimples(this);
    else if (objeto == QLatin1String("SeleoSimplificada1"))
        manual::abrePropSimples(this);
    else if (const auto folha = folhaDoMenu(objeto); folha && folhas::abreFolhas(*folha, this))
        return;
    else if (vendas::abreComando(objeto, this))
        return;
    else if (relatorios::abreComando(objeto, this))
        return;
    else if (objeto == QLatin1String("Utilitrios1"))
        troca::abreUtilitarios(this);
    else if (const Comando* c = comando(objeto))
        formularioIndisponivel(c->titulo);
}

void TTela_Inicio::formularioIndisponivel(const QString& titulo)
{
    ui::informa(this, ui::tr_(QStringLiteral("Este formulário ainda não está disponível nesta versão.")) +
                          QStringLiteral("\n\n") + ui::tr_(titulo));
}

// One project form and one selection at a time: a command that would open a second one brings
// the open one forward instead.
static bool trazSelecaoAberta(selecao::TfRegPropCliente* projeto)
{
    if (projeto && projeto->isVisible()) {
        projeto->raise();
        projeto->activateWindow();
        return true;
    }
    if (selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual()) {
        c->trazParaFrente();
        return true;
    }
    return false;
}

void TTela_Inicio::Seleo1Click()
{
    if (trazSelecaoAberta(fRegPropCliente_.data()))
        return;
    // The main window stays enabled while the project form is open; the selection disables it.
    // The form is a window of its own, owned by the main window so that it ends with the program.
    auto* f = new selecao::TfRegPropCliente(this, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    fRegPropCliente_ = f;
    f->show();
    f->raise();
    f->activateWindow();
}

void TTela_Inicio::Seleo3Click()
{
    if (trazSelecaoAberta(fRegPropCliente_.data()))
        return;
    selecao::ContextoSelecao* contexto = selecao::ContextoSelecao::cria(this);
    contexto->consulta->abre();
}

// The scope set of a family, on the session's current proposal; the main window waits until the set
// is released.
void TTela_Inicio::abreEscopo(escopo::Conjunto familia)
{
    const Sessao& s = sessao();
    escopo::abreConjunto(familia, this, s.Num_Proposta_Atual, s.Versao_Proposta_Atual);
}

// The price build-up sheet; the main window waits until it is closed.
void TTela_Inicio::Preos1Click()
{
    if (QWidget* f = escopo::abrePrecos())
        ui::abreFormTrabalho(this, f);
}

void TTela_Inicio::CorreodeViscosidade1Click()
{
    ui::abreFormTrabalho(this, new selecao::TCor_Visc(nullptr));
}

void TTela_Inicio::CurvaCaracteristica1Click()
{
    ui::abreFormTrabalho(this, new TfCurvaCaracteristica(nullptr));
}

// The designer's listing: the project form in its listing layout (printer, kind, "Imprimir").
void TTela_Inicio::Listagem1Click()
{
    if (trazSelecaoAberta(fRegPropCliente_.data()))
        return;
    auto* f = new selecao::TfRegPropCliente(this, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->layoutListagem();
    fRegPropCliente_ = f;
    f->show();
    f->raise();
    f->activateWindow();
}

void TTela_Inicio::Configurao1Click()
{
    auto* f = new TfConfiguracao(nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->showMaximized();
    f->activateWindow();
}

void TTela_Inicio::Sair1Click()
{
    close();
}

// Closing the main window, by "S&air" or from its title bar (also while a work form holds it
// disabled), ends the program with every window it opened: help, settings and work forms close with
// it, whatever is open. A modal dialog holds the close back until it ends.
void TTela_Inicio::closeEvent(QCloseEvent* e)
{
    QMainWindow::closeEvent(e);
    if (!e->isAccepted())
        return;
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            janelas.append(w);
    for (const QPointer<QWidget>& w : std::as_const(janelas))
        if (w && w->isVisible())
            w->close();
    ui::encerraPrograma();
}

void TTela_Inicio::Sobre1Click()
{
    ui::abreFormTrabalho(this, new TSobre_(nullptr));
}

void TTela_Inicio::Ajuda2Click()
{
    ui::abreAjuda(this, ajuda::kConteudo);
}

} // namespace vortiga::app
