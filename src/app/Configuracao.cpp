#include "app/Configuracao.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Instalacao.h"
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

void TfConfiguracao::FormShow()
{
    ui::Traduz_Form(this);
    const QSqlDatabase banco = db::database();
    try {
        cbPadrao_Unitario->clear();
        cbPadrao_Unitario->addItems(nomesPadroesUnitarios(banco));
        cbPadrao_Unitario->setCurrentIndex(-1);
        const Instalacao inst = carregaInstalacao(banco, QStringLiteral("WQB"));
        if (!inst.existe || inst.nomeFantasia != QLatin1String("WQB"))
            return;
        rgIdioma->setItemIndex(inst.idioma);
        cbPadrao_Unitario->setCurrentIndex(cbPadrao_Unitario->findText(inst.padraoUnitario));
    } catch (const db::DbError& e) {
        ui::erro(this, e.message());
    }
}

void TfConfiguracao::btnSalvarClick()
{
    try {
        gravaConfiguracao(db::database(), qMax(0, rgIdioma->itemIndex()), cbPadrao_Unitario->currentText());
    } catch (const db::DbError& e) {
        ui::erro(this, e.message());
        return;
    }
    ui::informa(this, QStringLiteral("Configuração gravada. O programa será encerrado; o novo idioma vale a partir da próxima abertura."));
    ui::encerraPrograma();
}

} // namespace vortiga::app
