#include "selection/RegPropCliente.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Estradas.h"
#include "install/Instalacao.h"
#include "proposals/Projeto.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"

#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vortiga::selecao {

namespace {

QLineEdit* edita(QWidget* pai, const char* nome, int maximo, const QRect& onde)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(maximo);
    e->setGeometry(onde);
    return e;
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, QLineEdit* campo, const QRect& onde)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setBuddy(campo);
    l->setGeometry(onde);
    return l;
}

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

} // namespace

TfRegPropCliente::TfRegPropCliente(QWidget* principal, QWidget* pai)
    : QWidget(pai, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fRegPropCliente"));
    setWindowTitle(QStringLiteral("Seleção de Bombas"));

    // Entry layout (535 x 258).
    eNome_Fantasia = edita(this, "eNome_Fantasia", 20, {16, 36, 240, 26});
    lblNome = rotulo(this, "lblNome", QStringLiteral("Nome do Projeto"), eNome_Fantasia, {16, 14, 240, 20});
    eContato = edita(this, "eContato", 30, {276, 36, 243, 26});
    lblContato = rotulo(this, "lblContato", QStringLiteral("Contato"), eContato, {276, 14, 243, 20});
    eFax = edita(this, "eFax", 18, {16, 100, 160, 26});
    Label2 = rotulo(this, "Label2", QStringLiteral("Fone"), eFax, {16, 78, 160, 20});
    eNum_Solicitacao_Cliente = edita(this, "eNum_Solicitacao_Cliente", 20, {192, 100, 190, 26});
    Label3 = rotulo(this, "Label3", QStringLiteral("Referência do Cliente"), eNum_Solicitacao_Cliente,
                    {192, 78, 190, 20});
    eTag = edita(this, "eTag", 15, {398, 100, 121, 26});
    Label1 = rotulo(this, "Label1", QStringLiteral("Tag"), eTag, {398, 78, 121, 20});
    btnAvancar = new QPushButton(QStringLiteral("&Próxima >>"), this);
    btnAvancar->setObjectName(QStringLiteral("btnAvancar"));
    btnAvancar->setGeometry(379, 200, 140, 34);
    btnAvancar->setDefault(true);

    // Today's date, kept outside the visible area.
    eData = new QLineEdit(this);
    eData->setObjectName(QStringLiteral("eData"));
    eData->setReadOnly(true);
    eData->setFocusPolicy(Qt::NoFocus);
    eData->setGeometry(600, 300, 100, 26);

    // Listing layout (240 x 150).
    rgImpressora = new ui::RadioGroup(QStringLiteral("Impressora"),
                                      {QStringLiteral("DeskJet (300 dpi)"), QStringLiteral("LaserJet (600 dpi)")}, 1, this);
    rgImpressora->setObjectName(QStringLiteral("rgImpressora"));
    rgImpressora->setItens(rgImpressora->itens());
    rgImpressora->layout()->setContentsMargins(8, 2, 8, 2);
    rgImpressora->layout()->setSpacing(2);
    rgImpressora->setGeometry(6, 0, 228, 64);
    rgImpressora->setItemIndex(0);
    rgTipo = new ui::RadioGroup(QStringLiteral("Tipo"), {QStringLiteral("Simplificada"), QStringLiteral("Completa")}, 2,
                                this);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    rgTipo->setItens(rgTipo->itens());
    rgTipo->layout()->setContentsMargins(8, 2, 8, 2);
    rgTipo->layout()->setSpacing(2);
    rgTipo->setGeometry(6, 66, 228, 46);
    rgTipo->setItemIndex(0);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setGeometry(6, 118, 110, 28);
    // The way out of both layouts.
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));

    setTabOrder(eNome_Fantasia, eContato);
    setTabOrder(eContato, eFax);
    setTabOrder(eFax, eNum_Solicitacao_Cliente);
    setTabOrder(eNum_Solicitacao_Cliente, eTag);
    setTabOrder(eTag, btnAvancar);
    setTabOrder(btnAvancar, btnSair);

    connect(btnAvancar, &QPushButton::clicked, this, &TfRegPropCliente::btnAvancarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfRegPropCliente::btnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &TfRegPropCliente::btnSairClick);

    layoutEntrada();
}

namespace {
// Shows the widgets of one layout; the other's are hidden and disabled too, so that nothing (an
// accessibility client presses hidden buttons) reaches them.
void mostraSo(std::initializer_list<QWidget*> mostrados, std::initializer_list<QWidget*> escondidos)
{
    for (QWidget* w : escondidos) {
        w->setVisible(false);
        w->setEnabled(false);
    }
    for (QWidget* w : mostrados) {
        w->setEnabled(true);
        w->setVisible(true);
    }
}
} // namespace

void TfRegPropCliente::layoutEntrada()
{
    mostraSo({lblNome, lblContato, eNome_Fantasia, eContato, Label2, eFax, Label3, eNum_Solicitacao_Cliente, Label1,
              eTag, btnAvancar, btnSair},
             {rgImpressora, rgTipo, btnImprimir});
    btnSair->setGeometry(231, 200, 140, 34);
    setFixedSize(535, 258);
}

void TfRegPropCliente::layoutListagem()
{
    // The entry fields that the listing does not use lie outside its small window: they are hidden.
    mostraSo({rgImpressora, rgTipo, btnImprimir, btnSair},
             {lblNome, lblContato, eNome_Fantasia, eContato, Label2, eFax, Label3, eNum_Solicitacao_Cliente, Label1,
              eTag, btnAvancar});
    btnSair->setGeometry(124, 118, 110, 28);
    setFixedSize(240, 150);
}

void TfRegPropCliente::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TfRegPropCliente::FormShow()
{
    // Typing stops at the width each field is held to on the database, as the save checks it.
    const QSqlDatabase banco = db::database();
    try {
        for (const propostas::ColunaProjeto& c : propostas::colunasProjeto())
            ui::limitaALargura(campo(c.campo), propostas::larguraProjeto(banco, c));
    } catch (const db::DbError&) {
        // the limits the fields were built with stay
    }
    Sessao& s = sessao();
    eData->setText(relogio::hoje().toString(kFormatoData));
    // The login's own scratch proposal; a login that has not started a project yet has none.
    s.Num_Proposta_Atual = propostas::kNumProjeto;
    try {
        s.Versao_Proposta_Atual = propostas::versaoProjeto(db::database(), s.Usuario_Logado).value_or(QString());
    } catch (const db::DbError& e) {
        s.Versao_Proposta_Atual.clear();
        ui::erro(this, e);
    }
    s.Linha_Proposta_Atual = propostas::kLinhaProjeto;
    ui::Traduz_Form(this);
    if (eNome_Fantasia->isVisible())
        eNome_Fantasia->setFocus();
}

QLineEdit* TfRegPropCliente::campo(propostas::CampoProjeto c) const
{
    switch (c) {
    case propostas::CampoProjeto::Contato: return eContato;
    case propostas::CampoProjeto::Fone: return eFax;
    case propostas::CampoProjeto::Referencia: return eNum_Solicitacao_Cliente;
    case propostas::CampoProjeto::Nome:
    case propostas::CampoProjeto::Nenhum: break;
    }
    return eNome_Fantasia;
}

void TfRegPropCliente::btnAvancarClick()
{
    Sessao& s = sessao();
    s.Tag_Atual = eTag->text();
    propostas::Projeto p;
    p.nome = eNome_Fantasia->text();
    p.contato = eContato->text();
    p.fone = eFax->text();
    p.referencia = eNum_Solicitacao_Cliente->text();
    p.data = QDate::fromString(eData->text(), kFormatoData);
    if (!p.data.isValid())
        p.data = relogio::hoje();
    const QSqlDatabase banco = db::database();
    propostas::ResultadoProjeto r;
    QString versao;
    try {
        // The values are checked before anything is asked.
        r = propostas::validaProjeto(banco, p);
        // The project is typed and kept in the unit standard the installation is configured with.
        p.padraoUnitario = carregaInstalacao(banco, s.Nome_Instalacao).padraoUnitario;
        if (!r.recusado()) {
            // The login's earlier project is replaced; its saved lines only when the user says so.
            int substitui = 0;
            if (const auto anterior = propostas::projetoAnterior(banco, s.Usuario_Logado);
                anterior && anterior->linhas > 0) {
                const QString pergunta =
                    ui::tr_(QStringLiteral("O projeto anterior \"%1\" tem %2 linha(s) gravada(s), que serão apagadas. "
                                           "Iniciar o novo projeto?"))
                        .arg(anterior->nome, QString::number(anterior->linhas));
                if (!ui::confirma(this, pergunta))
                    return; // nothing changes
                substitui = anterior->linhas;
            }
            r = propostas::gravaProjeto(banco, s.Usuario_Logado, p, substitui);
            if (!r.recusado())
                versao = propostas::versaoProjeto(banco, s.Usuario_Logado).value_or(QString());
        }
    } catch (const db::DbError& e) {
        r = {e.aviso()};
    }
    if (r.recusado()) {
        // The cursor goes to the field the refusal is about (the project name when none).
        ui::erro(this, r.mensagem);
        campo(r.campo)->setFocus();
        return;
    }
    s.Num_Proposta_Atual = propostas::kNumProjeto;
    s.Versao_Proposta_Atual = versao;
    s.Linha_Proposta_Atual = propostas::kLinhaProjeto;
    s.Status_Proposta_Atual = QStringLiteral("RE");

    ContextoSelecao* contexto = ContextoSelecao::cria(principal_.data());
    contexto->fSelecaoEquip->abreParaProposta(propostas::kNumProjeto, versao, propostas::kLinhaProjeto,
                                              s.Status_Proposta_Atual, true);
    close();
}

void TfRegPropCliente::btnSairClick()
{
    close();
}

// The designer's listing of the project: "Simplificada" or "Completa", on a DeskJet (300 dpi,
// divisor 2) or a LaserJet (600 dpi, divisor 1). The main window waits while it prints.
void TfRegPropCliente::btnImprimirClick()
{
    const bool completa = rgTipo->itemIndex() == 1;
    const int divisor = rgImpressora->itemIndex() == 1 ? 1 : 2;
    const QPointer<QWidget> principal = principal_;
    if (principal)
        principal->setEnabled(false);
    documentos::imprimeListagem(this, completa, divisor);
    if (principal)
        principal->setEnabled(true);
}

} // namespace vortiga::selecao
