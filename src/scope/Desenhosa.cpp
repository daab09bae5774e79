#include "scope/Desenhosa.h"

#include "db/Connection.h"
#include "scope/AvisoPreco.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vortiga::escopo {

TfDesenhosa::TfDesenhosa(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fDesenhosa"));
    setWindowTitle(QStringLiteral("Lista de Desenhos e Documentos"));

    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Dados da Proposta"), this);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* linhaGrupo = new QHBoxLayout(grupo);
    eNum_Proposta = ui::novoEdit(grupo, QStringLiteral("eNum_Proposta"), 160);
    eNum_Proposta->setEnabled(false);
    eNum_Proposta->setReadOnly(true);
    linhaGrupo->addWidget(ui::novoRotulo(grupo, QStringLiteral("Número "), QStringLiteral("Label1"), eNum_Proposta));
    linhaGrupo->addWidget(eNum_Proposta);
    linhaGrupo->addStretch(1);
    raiz->addWidget(grupo);

    QLabel* titulo = ui::novoRotulo(this, QStringLiteral("DESENHOS E DOCUMENTOS"), QStringLiteral("Label2"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignHCenter);
    raiz->addWidget(titulo);

    // The quantity edits stand left of the list, one on the row of each entry.
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setSpacing(0);
    CheckListBox1->setUniformItemSizes(true);
    CheckListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheckListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheckListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* colunaQtd = new QVBoxLayout;
    colunaQtd->setSpacing(0);
    auto* lblQtde = ui::novoRotulo(this, QStringLiteral("Qtde."), QStringLiteral("Label3"));
    auto* lblDescricao = ui::novoRotulo(this, QStringLiteral("Descrição"), QStringLiteral("Label4"));
    const int altura = QLineEdit().sizeHint().height();
    colunaQtd->addSpacing(CheckListBox1->frameWidth());
    for (int i = 0; i < kNumDesenhos; ++i) {
        const DescricaoDesenho& d = desenhos()[static_cast<size_t>(i)];
        QLineEdit* e = ui::novoEdit(this, d.quantidade, 70);
        e->setFixedHeight(altura);
        e->setAlignment(Qt::AlignRight);
        e->setAccessibleName(d.rotulo);
        quantidade_[static_cast<size_t>(i)] = e;
        colunaQtd->addWidget(e);
        auto* item = new QListWidgetItem(d.rotulo, CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, altura));
    }
    colunaQtd->addStretch(1);
    CheckListBox1->setFixedHeight(kNumDesenhos * altura + 2 * CheckListBox1->frameWidth());
    CheckListBox1->setMinimumWidth(380);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    grade->addWidget(lblQtde, 0, 0);
    grade->addWidget(lblDescricao, 0, 1);
    grade->addLayout(colunaQtd, 1, 0, Qt::AlignTop);
    grade->addWidget(CheckListBox1, 1, 1, Qt::AlignTop);
    grade->setColumnStretch(1, 1);
    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addLayout(grade, 4);
    centro->addStretch(1);
    raiz->addLayout(centro);
    raiz->addStretch(1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("btnExcluir"));
    btnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("btnVoltar"));
    btnCancelar = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    for (QPushButton* b : {btnGravar, btnExcluir, btnVoltar, btnCancelar, btnSair}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });

    ui::dimensionaJanela(this, QSize(800, 640));
}

TfDesenhosa::~TfDesenhosa() = default;

ListaDesenhos TfDesenhosa::lista() const
{
    ListaDesenhos l;
    for (int i = 0; i < kNumDesenhos; ++i) {
        ItemDesenho& item = l.itens[static_cast<size_t>(i)];
        item.marcado = CheckListBox1->item(i)->checkState() == Qt::Checked;
        item.quantidade = quantidade_[static_cast<size_t>(i)]->text();
    }
    return l;
}

void TfDesenhosa::mostra(const ListaDesenhos& l)
{
    for (int i = 0; i < kNumDesenhos; ++i) {
        const ItemDesenho& item = l.itens[static_cast<size_t>(i)];
        CheckListBox1->item(i)->setCheckState(item.marcado ? Qt::Checked : Qt::Unchecked);
        quantidade_[static_cast<size_t>(i)]->setText(item.quantidade);
    }
}

void TfDesenhosa::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window brought back from the task bar keeps what the user has typed.
    if (!e->spontaneous())
        FormShow();
}

void TfDesenhosa::Zera_Campos()
{
    mostra(ListaDesenhos{});
    eNum_Proposta->setText(sessao().Num_Proposta_Atual);
}

void TfDesenhosa::FormShow()
{
    ui::Traduz_Form(this);
    Zera_Campos();
    const ChaveLinha chave = chaveLinhaAtual();
    if (chave.numero.isEmpty())
        return;
    try {
        mostra(carregaListaDesenhos(db::database(), propostas::autorDaSessao(), chave));
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
    }
}

void TfDesenhosa::btnGravarClick()
{
    try {
        const QSqlDatabase banco = db::database();
        const ChaveLinha chave = chaveLinhaAtual();
        const PrecoItens preco = gravaListaDesenhos(banco, propostas::autorDaSessao(), chave, sessao().Modelo_Atual,
                                                    moedaDaLinha(banco, chave), lista());
        sessao().Total_Desenhos = preco.total.paraDouble();
        avisaSemPreco(this, preco);
        emit gravado();
        hide();
    } catch (const ListaRecusada& e) {
        ui::erro(this, e.aviso());
        QLineEdit* q = quantidade_[static_cast<size_t>(e.indice)];
        q->setFocus();
        q->selectAll();
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
    }
}

void TfDesenhosa::btnExcluirClick()
{
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?")))
        return;
    try {
        excluiListaDesenhos(db::database(), propostas::autorDaSessao(), chaveLinhaAtual());
        m_excluido = true;
        emit excluiu();
        hide();
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
    }
}

void TfDesenhosa::btnCancelarClick()
{
    Zera_Campos();
}

void TfDesenhosa::btnVoltarClick()
{
    hide();
}

void TfDesenhosa::btnSairClick()
{
    hide();
}

} // namespace vortiga::escopo
