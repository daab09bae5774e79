#include "app/Configuracao.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vortiga::app {

TfConfiguracao::TfConfiguracao(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fConfiguracao"));
    setWindowTitle(QStringLiteral("Configuração"));
    auto* grade = new QGridLayout(this);
    rgIdioma = new ui::RadioGroup(QStringLiteral("Idioma"),
                                  {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}, 1, this);
    rgIdioma->setObjectName(QStringLiteral("rgIdioma"));
    rgIdioma->setItemIndex(0);
    Label16 = new QLabel(QStringLiteral("Padrão unitário"), this);
    Label16->setObjectName(QStringLiteral("Label16"));
    cbPadrao_Unitario = new QComboBox(this);
    cbPadrao_Unitario->setObjectName(QStringLiteral("cbPadrao_Unitario"));
    cbPadrao_Unitario->setMinimumWidth(200);
    Label16->setBuddy(cbPadrao_Unitario);
    btnSalvar = new QPushButton(QStringLiteral("Gravar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    grade->addWidget(rgIdioma, 0, 0, 1, 2);
    grade->addWidget(Label16, 1, 0);
    grade->addWidget(cbPadrao_Unitario, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    grade->addLayout(botoes, 2, 0, 1, 2);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(2, 1);
    connect(btnSalvar, &QPushButton::clicked, this, &TfConfiguracao::btnSalvarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TfConfiguracao::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!carregado_) {
        carregado_ = true;
        FormShow();
    }
}

// The installation row the session reads: the one named at login, or the maker's.
static QString nomeInstalacao()
{
    const QString nome = sessao().Nome_Instalacao;
    return nome.isEmpty() ? QStringLiteral("WQB") : nome;
}

void TfConfiguracao::FormShow()
{
    ui::Traduz_Form(this);
    const QSqlDatabase banco = db::database();
    try {
        cbPadrao_Unitario->clear();
        cbPadrao_Unitario->addItems(nomesPadroesUnitarios(banco));
        cbPadrao_Unitario->setCurrentIndex(-1);
        InstalacaoLida l = leInstalacaoLida(banco, nomeInstalacao());
        const Instalacao inst = l.instalacao;
        antes_ = inst;
        lido_ = std::move(l.lido);
        if (!inst.existe)
            return;
        rgIdioma->setItemIndex(inst.idioma);
        cbPadrao_Unitario->setCurrentIndex(cbPadrao_Unitario->findText(inst.padraoUnitario));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfConfiguracao::btnSalvarClick()
{
    // Nothing saved: the user is told why and the program goes on.
    auto naoGravou = [this](const QString& motivo) {
        ui::erro(this, ui::tr_(QStringLiteral("Os dados não foram Gravados.")) + QStringLiteral("\n\n") + motivo);
    };
    ResultadoConfiguracao r = ResultadoConfiguracao::SemInstalacao;
    const int idioma = qMax(0, rgIdioma->itemIndex());
    try {
        // Only what this form changed is written; a field another workstation changed too refuses
        // the save with one sentence, and the form keeps what was chosen.
        r = gravaConfiguracao(db::database(), idioma, cbPadrao_Unitario->currentText(),
                              lido_ ? *lido_ : instalacaoNaoLida(nomeInstalacao()));
    } catch (const db::RegistroDesatualizado& e) {
        ui::erro(this, e);
        return;
    } catch (const db::DbError& e) {
        // A failure of the database itself says by its sentence that nothing was saved.
        if (e.falhaDoBanco())
            ui::erro(this, e);
        else
            naoGravou(ui::textoFalha(e));
        return;
    }
    switch (r) {
    case ResultadoConfiguracao::PadraoVazio:
        ui::avisa(this, QStringLiteral("Padrão unitário obrigatório."));
        cbPadrao_Unitario->setFocus(Qt::OtherFocusReason);
        return;
    case ResultadoConfiguracao::SemInstalacao:
        naoGravou(ui::tr_(QStringLiteral("A instalação \"%1\" não está cadastrada.")).arg(nomeInstalacao()));
        return;
    case ResultadoConfiguracao::Gravada:
        break;
    }
    const Mensagem aviso = avisoConfiguracaoGravada(antes_, idioma, cbPadrao_Unitario->currentText());
    // The row as stored now (another workstation's language kept where this form left it as read):
    // the next start speaks that language also before it reads the database. When it cannot be
    // read again, the language chosen here.
    int idiomaGravado = idioma;
    try {
        InstalacaoLida l = leInstalacaoLida(db::database(), nomeInstalacao());
        if (l.instalacao.existe)
            idiomaGravado = l.instalacao.idioma;
        antes_ = l.instalacao;
        lido_ = std::move(l.lido);
    } catch (const db::DbError&) {
    }
    gravaIdiomaLocal(idiomaGravado);
    ui::informa(this, aviso);
    ui::encerraPrograma();
}

} // namespace vortiga::app
