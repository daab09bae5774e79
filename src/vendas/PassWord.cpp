#include "vendas/PassWord.h"

#include "cadastros/Campos.h"
#include "cadastros/Usuarios.h"
#include "db/Connection.h"
#include "session/Sessao.h"
#include "ui/FilaEntrada.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "vendas/Abertura.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::vendas {

using cadastros::UsuarioRecusado;
using cadastros::CampoUsuario;
using cadastros::MotivoUsuario;

namespace {

QStringList itens(const QListWidget* lista)
{
    QStringList nomes;
    for (int i = 0; i < lista->count(); ++i)
        nomes << lista->item(i)->text();
    return nomes;
}

// Moves the selected program of `origem` to `destino`, unless `destino` has it already.
void passaPrograma(QListWidget* origem, QListWidget* destino)
{
    QListWidgetItem* item = origem->currentItem();
    if (!item || !item->isSelected())
        return;
    if (!destino->findItems(item->text(), Qt::MatchExactly).isEmpty())
        return;
    destino->addItem(origem->takeItem(origem->row(item)));
}

QLineEdit* edit(QWidget* pai, const char* nome, int tamanho)
{
    QLineEdit* e = ui::novoEdit(pai, QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

} // namespace

// A window of its own, not a child of the main window: the main window is disabled while it is open.
TfPassWord::TfPassWord(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fPassWord"));
    setWindowTitle(QStringLiteral("Administração"));

    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral(" &Cadastro de:  "),
                                {QStringLiteral("Permissão"), QStringLiteral("Programa"), QStringLiteral("Usuário")}, 3, 0);
    Edit1 = edit(this, "Edit1", cadastros::kTamanhoNomeUsuario);
    cbLogin = ui::novoCombo(this, "cbLogin", true);
    cbLogin->lineEdit()->setMaxLength(cadastros::kTamanhoLogin);
    Edit3 = edit(this, "Edit3", cadastros::kTamanhoDepto);
    Edit4 = edit(this, "Edit4", 0);
    ui::declaraNumero(Edit4, numero::Campo::comSinal(), QStringLiteral("Desconto Autorizado"));
    Edit7 = edit(this, "Edit7", cadastros::kTamanhoCodigo);
    ComboBox1 = ui::novoCombo(this, "ComboBox1", false);
    ComboBox1->addItems(cadastros::cargosUsuario());
    ComboBox1->setCurrentIndex(-1);
    eSenha = edit(this, "eSenha", 0);
    eSenha->setEchoMode(QLineEdit::Password);
    Edit5 = edit(this, "Edit5", cadastros::kTamanhoPrograma);
    Edit6 = edit(this, "Edit6", cadastros::kTamanhoDescricao);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSortingEnabled(true);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setSortingEnabled(true);
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), "btnGravar");
    BitBtn6 = ui::novoBotao(this, QStringLiteral("&Excluir"), "BitBtn6");
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), "btnAjuda");
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), "btnSair");

    auto* campos = new QGridLayout;
    int linha = 0;
    const auto par = [&](const QString& rotulo, const char* nome, QWidget* campo, int coluna, int largura = 1) {
        campos->addWidget(ui::novoRotulo(this, rotulo, QLatin1String(nome), campo), linha, coluna);
        campos->addWidget(campo, linha, coluna + 1, 1, largura);
    };
    par(QStringLiteral("&Nome do Usuário"), "Label1", Edit1, 0, 3);
    ++linha;
    par(QStringLiteral("&Login"), "Label2", cbLogin, 0);
    par(QStringLiteral("&Departamento"), "Label3", Edit3, 2);
    ++linha;
    par(QStringLiteral("Desconto &Autorizado"), "Label4", Edit4, 0);
    par(QStringLiteral("&Código"), "Label7", Edit7, 2);
    ++linha;
    par(QStringLiteral("&Cargo"), "Label8", ComboBox1, 0);
    par(QStringLiteral("Senha"), "Label9", eSenha, 2);
    ++linha;
    par(QStringLiteral("Nome do &Programa . . . . . . . . . . ."), "Label5", Edit5, 0, 3);
    ++linha;
    par(QStringLiteral("D&escrição do Programa . . . . . . ."), "Label6", Edit6, 0, 3);
    campos->setColumnStretch(1, 1);
    campos->setColumnStretch(3, 1);

    auto* listas = new QGridLayout;
    listas->addWidget(ui::novoRotulo(this, QStringLiteral("L&ista de Programas"), QStringLiteral("Label10"), ListBox1), 0, 0);
    listas->addWidget(ui::novoRotulo(this, QStringLiteral("P&rogramas Acessíveis"), QStringLiteral("Label11"), ListBox2), 0, 2);
    listas->addWidget(ListBox1, 1, 0);
    auto* setas = ui::novoRotulo(this, QStringLiteral("<=>"), QStringLiteral("Label12"));
    setas->setAlignment(Qt::AlignCenter);
    listas->addWidget(setas, 1, 1);
    listas->addWidget(ListBox2, 1, 2);
    listas->setColumnStretch(0, 1);
    listas->setColumnStretch(2, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnGravar, BitBtn6, btnAjuda, btnSair})
        botoes->addWidget(b);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(RadioGroup1);
    coluna->addLayout(campos);
    coluna->addLayout(listas, 1);
    coluna->addLayout(botoes);

    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, [this] { RadioGroup1Click(); });
    // The login's row (or rights) looked up as it is typed.
    connect(cbLogin, &QComboBox::editTextChanged, this,
            ui::consultaAoDigitar(cbLogin, this, [this] { return cbLogin->currentText(); }, [this] { cbLoginChange(); }));
    connect(Edit5, &QLineEdit::textChanged, this, [this] {
        if (modo() == Programa)
            leProgramaNaTela();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentItemChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Inclui_Programa(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Retira_Programa(); });
    ListBox1->installEventFilter(this);
    ListBox2->installEventFilter(this);
    connect(btnGravar, &QPushButton::clicked, this, &TfPassWord::btnGravarClick);
    connect(BitBtn6, &QPushButton::clicked, this, &TfPassWord::BitBtn6Click);
    connect(btnAjuda, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);

    ui::dimensionaJanela(this, QSize(720, 600));
}

void TfPassWord::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

bool TfPassWord::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && (objeto == ListBox1 || objeto == ListBox2)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            if (objeto == ListBox1)
                Inclui_Programa();
            else
                Retira_Programa();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

TfPassWord::Modo TfPassWord::modo() const
{
    const int i = RadioGroup1->itemIndex();
    return i == Programa ? Programa : i == Usuario ? Usuario : Permissao;
}

void TfPassWord::FormShow()
{
    // Typing stops at the width of each field's column.
    const QSqlDatabase banco = db::database();
    ui::limitaPelasColunas(banco, QStringLiteral("USUARIO"),
                           {{Edit1, "NOME_USUARIO"}, {cbLogin, "LOGIN_USUARIO"}, {Edit3, "DEPTO_USUARIO"},
                            {Edit7, "COD_USUARIO"}});
    ui::limitaPelasColunas(banco, QStringLiteral("PROGRAMAS"), {{Edit5, "NOME_PROGRAMA"}, {Edit6, "DESCRICAO_PROGRAMA"}});
    {
        const QSignalBlocker bloqueio(RadioGroup1);
        RadioGroup1->setItemIndex(Permissao);
    }
    carregaLogins();
    preparaModo();
}

void TfPassWord::carregaLogins()
{
    const QString texto = cbLogin->currentText();
    carregando_ = true;
    cbLogin->clear();
    try {
        cbLogin->addItems(cadastros::loginsUsuarios(db::database()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    cbLogin->setCurrentIndex(-1);
    ui::admiteTextoInteiro(cbLogin, texto);
    cbLogin->setEditText(texto);
    carregando_ = false;
}

void TfPassWord::limpaCampos()
{
    for (QLineEdit* e : {Edit1, Edit3, Edit4, Edit7, eSenha, Edit5, Edit6})
        e->clear();
    ListBox1->clear();
    ListBox2->clear();
}

void TfPassWord::Habilita_Campos()
{
    const Modo m = modo();
    cbLogin->setEnabled(m != Programa);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit3, Edit4, eSenha})
        w->setEnabled(m == Usuario);
    Edit5->setEnabled(m == Programa);
    Edit6->setEnabled(m == Programa);
    ListBox1->setEnabled(m == Permissao);
    ListBox2->setEnabled(m == Permissao);
    // Code and role stay enabled in every mode.
    Edit7->setEnabled(true);
    ComboBox1->setEnabled(true);
    if (m == Programa)
        Edit5->setFocus(Qt::OtherFocusReason);
    else
        cbLogin->setFocus(Qt::OtherFocusReason);
}

// The mode on screen set up again: the fields enabled for it, the lists of the login reloaded.
void TfPassWord::preparaModo()
{
    Habilita_Campos();
    if (modo() == Permissao)
        Carga_Permissoes();
    else if (modo() == Usuario)
        leUsuarioNaTela();
    else
        leProgramaNaTela();
}

// The user's row of the login on screen, kept as read for the save (the fields are left as they are).
void TfPassWord::leUsuarioNaTela()
{
    usuarioLido_.reset();
    try {
        usuarioLido_ = cadastros::leUsuarioLido(db::database(), cbLogin->currentText()).lido;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// The program's row of the name typed, kept as read for the save.
void TfPassWord::leProgramaNaTela()
{
    programaLido_.reset();
    try {
        programaLido_ = cadastros::leProgramaLido(db::database(), Edit5->text());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfPassWord::RadioGroup1Click()
{
    limpaCampos();
    preparaModo();
}

void TfPassWord::cbLoginChange()
{
    if (carregando_)
        return;
    const QString login = cbLogin->currentText();
    if (modo() == Permissao) {
        Carga_Permissoes();
    } else if (modo() == Usuario) {
        usuarioLido_.reset();
        try {
            cadastros::UsuarioLido l = cadastros::leUsuarioLido(db::database(), login);
            usuarioLido_ = std::move(l.lido);
            const auto& u = l.usuario;
            if (!u)
                return;
            ui::mostraTextoInteiro(Edit1, u->nome);
            ui::mostraTextoInteiro(Edit3, u->depto);
            ui::mostraTextoInteiro(Edit4, u->desconto);
            ui::mostraTextoInteiro(Edit7, u->codigo);
            eSenha->clear(); // the stored password is never shown
            ComboBox1->setCurrentIndex(ComboBox1->findText(u->cargo));
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
}

void TfPassWord::Carga_Permissoes()
{
    ListBox1->clear();
    ListBox2->clear();
    permissoesLidas_.reset();
    try {
        const cadastros::Permissoes p = cadastros::carregaPermissoes(db::database(), cbLogin->currentText());
        permissoesLidas_ = p.lido;
        ListBox2->addItems(p.concedidos);
        ListBox1->addItems(p.naoConcedidos);
        ui::mostraTextoInteiro(Edit1, p.nomeUsuario);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfPassWord::ListBox1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    try {
        const auto p = cadastros::lePrograma(db::database(), item->text());
        ui::mostraTextoInteiro(Edit5, item->text());
        ui::mostraTextoInteiro(Edit6, p ? p->descricao : QString());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfPassWord::Inclui_Programa()
{
    passaPrograma(ListBox1, ListBox2);
}

void TfPassWord::Retira_Programa()
{
    passaPrograma(ListBox2, ListBox1);
}

namespace {

// What the form read of the record of `chave`, or, when it read another one or none, the reading of
// a record it did not read (a new one to it).
const db::RegistroLido& lidoDa(const std::optional<db::RegistroLido>& lido, const QString& chave,
                               const db::RegistroLido& naoLido)
{
    const bool leu = lido && !lido->leitura.valores.isEmpty() && lido->leitura.valores.first().toString() == chave;
    return leu ? *lido : naoLido;
}

} // namespace

bool TfPassWord::gravaPermissoes()
{
    const auto pergunta = [this] {
        return ui::confirma(this, Mensagem("Permissão já cadastrada! Deseja sobrepor?"));
    };
    const QString login = cbLogin->currentText();
    const db::RegistroLido naoLido = cadastros::permissoesNaoLidas(login);
    cadastros::gravaPermissoes(db::database(), sessao().Usuario_Logado, login, itens(ListBox1), itens(ListBox2),
                               lidoDa(permissoesLidas_, login, naoLido), pergunta);
    return true;
}

bool TfPassWord::gravaPrograma()
{
    const auto pergunta = [this] {
        return ui::confirma(this, Mensagem("Programa já cadastrado! Deseja sobrepor a Descrição?"));
    };
    const db::RegistroLido naoLido = cadastros::programaNaoLido(Edit5->text());
    cadastros::gravaPrograma(db::database(), sessao().Usuario_Logado, Edit5->text(), Edit6->text(),
                             lidoDa(programaLido_, Edit5->text(), naoLido), pergunta);
    return true;
}

bool TfPassWord::gravaUsuario()
{
    cadastros::DadosUsuario d;
    d.nome = Edit1->text();
    d.login = cbLogin->currentText();
    d.depto = Edit3->text();
    d.desconto = Edit4->text();
    d.codigo = Edit7->text();
    d.cargo = ComboBox1->currentText();
    d.senha = eSenha->text();
    const auto pergunta = [this] {
        return ui::confirma(this, Mensagem("Usuário já cadastrado! Deseja sobrepor as informações?"));
    };
    db::ResultadoAcesso acesso;
    const db::RegistroLido naoLido = cadastros::usuarioNaoLido(d.login);
    cadastros::gravaUsuario(db::database(), sessao().Usuario_Logado, d, lidoDa(usuarioLido_, d.login, naoLido), pergunta,
                            &acesso);
    // Saved; the server refused the database role its access: what to run there.
    if (!acesso.ok())
        ui::avisa(this, acesso.aviso);
    return true;
}

QWidget* TfPassWord::campoDe(CampoUsuario c) const
{
    switch (c) {
    case CampoUsuario::Nome: return Edit1;
    case CampoUsuario::Login: return cbLogin;
    case CampoUsuario::Depto: return Edit3;
    case CampoUsuario::Desconto: return Edit4;
    case CampoUsuario::Codigo: return Edit7;
    case CampoUsuario::Cargo: return ComboBox1;
    case CampoUsuario::Senha: return eSenha;
    case CampoUsuario::Programa: return Edit5;
    case CampoUsuario::Descricao: return Edit6;
    case CampoUsuario::Nenhum: break;
    }
    return nullptr;
}

void TfPassWord::btnGravarClick()
{
    const Modo m = modo();
    try {
        if (m == Permissao)
            gravaPermissoes();
        else if (m == Programa)
            gravaPrograma();
        else
            gravaUsuario();
    } catch (const UsuarioRecusado& e) {
        if (e.motivo == MotivoUsuario::DadosInsuficientes) {
            // The message names the empty field; the cursor goes there.
            ui::informa(this, e.aviso());
            if (QWidget* campo = campoDe(e.campo))
                campo->setFocus(Qt::OtherFocusReason);
        } else {
            ui::avisa(this, e.aviso());
            if (e.motivo == MotivoUsuario::DescontoInvalido)
                Edit4->setFocus(Qt::OtherFocusReason);
        }
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    limpaCampos();
    if (m == Usuario) {
        ComboBox1->setCurrentIndex(-1);
        carregaLogins(); // a new login is offered at once
    }
    preparaModo();
}

void TfPassWord::BitBtn6Click()
{
    const Modo m = modo();
    const QString chave = m == Programa ? Edit5->text() : cbLogin->currentText();
    if (chave.trimmed().isEmpty()) {
        ui::informa(this, cadastros::mensagemObrigatorio(
                              cadastros::legendaCampo(m == Programa ? CampoUsuario::Programa : CampoUsuario::Login)));
        if (m == Programa)
            Edit5->setFocus(Qt::OtherFocusReason);
        else
            cbLogin->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui::confirma(this, Mensagem("Confirma Exclusão?"))) {
        try {
            const QSqlDatabase banco = db::database();
            const QString ator = sessao().Usuario_Logado;
            // What the form read of the record, compared by the delete: another workstation's change
            // meanwhile refuses it with one sentence, and nothing is deleted.
            if (m == Permissao) {
                const db::RegistroLido naoLido = cadastros::permissoesNaoLidas(chave);
                cadastros::excluiPermissoes(banco, ator, chave, lidoDa(permissoesLidas_, chave, naoLido));
            } else if (m == Programa) {
                const db::RegistroLido naoLido = cadastros::programaNaoLido(chave);
                cadastros::excluiPrograma(banco, ator, chave, lidoDa(programaLido_, chave, naoLido));
            } else {
                db::ResultadoAcesso acesso;
                const db::RegistroLido naoLido = cadastros::usuarioNaoLido(chave);
                cadastros::excluiUsuario(banco, ator, chave, lidoDa(usuarioLido_, chave, naoLido), &acesso);
                if (!acesso.ok())
                    ui::avisa(this, acesso.aviso);
            }
        } catch (const UsuarioRecusado& e) {
            ui::avisa(this, e.aviso());
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
        if (m == Usuario)
            carregaLogins();
    }
    limpaCampos();
    preparaModo();
}

void abrePassWord(QWidget* principal)
{
    auto* f = new TfPassWord(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
