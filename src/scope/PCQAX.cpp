#include "scope/PCQAX.h"

#include "db/Connection.h"
#include "scope/AvisoPreco.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vortiga::escopo {

namespace {

// Ticking one box of a pair unticks the other; unticking a box leaves its partner alone.
void exclusivos(QCheckBox* a, QCheckBox* b)
{
    QObject::connect(a, &QCheckBox::toggled, b, [b](bool marcado) {
        if (marcado)
            b->setChecked(false);
    });
    QObject::connect(b, &QCheckBox::toggled, a, [a](bool marcado) {
        if (marcado)
            a->setChecked(false);
    });
}

QLabel* cabecalho(QWidget* pai, const QString& texto, const QString& nome)
{
    QLabel* l = ui::novoRotulo(pai, texto, nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

QString moedaDaLinha(const QSqlDatabase& db, const ChaveLinha& chave)
{
    const QString moeda = sessao().Moeda_Proposta;
    return moeda.isEmpty() ? moedaProposta(db, chave.numero, chave.versao) : moeda;
}

void avisaSemPreco(QWidget* form, const PrecoItens& p)
{
    if (p.semPreco.isEmpty())
        return;
    ui::avisa(form, Mensagem("Gravado. Itens sem preço no catálogo, somados como 0: %1.")
                        .arg(p.semPreco.join(QStringLiteral(", "))));
}

TfPCQAX::TfPCQAX(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fPCQAX"));
    setWindowTitle(QStringLiteral("Programa de Controle de Qualidade"));

    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Proposta"), this);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* linhaGrupo = new QHBoxLayout(grupo);
    eNum_Proposta = ui::novoEdit(grupo, QStringLiteral("eNum_Proposta"), 160);
    eNum_Proposta->setEnabled(false);
    eNum_Proposta->setReadOnly(true);
    linhaGrupo->addWidget(ui::novoRotulo(grupo, QStringLiteral("Numero"), QStringLiteral("Label1"), eNum_Proposta));
    linhaGrupo->addWidget(eNum_Proposta);
    linhaGrupo->addStretch(1);
    raiz->addWidget(grupo);

    auto* paineis = new QHBoxLayout;
    paineis->addWidget(painel(0, 11, "Panel1"), 1);
    paineis->addWidget(painel(12, 17, "Panel2"), 1);
    raiz->addLayout(paineis, 1);

    for (int i = 0; i < kNumTestes; ++i)
        exclusivos(caixaSem_[static_cast<size_t>(i)], caixaCom_[static_cast<size_t>(i)]);
    exclusivos(caixaMetodo_[posicao::Hidrostatico][posicao::Agua], caixaMetodo_[posicao::Hidrostatico][posicao::Querosene]);
    exclusivos(caixaMetodo_[posicao::StripTest][posicao::Parcial], caixaMetodo_[posicao::StripTest][posicao::Total]);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("btnExcluir"));
    btnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("btnVoltar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    for (QPushButton* b : {btnGravar, btnExcluir, btnVoltar, btnSair}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });

    ui::dimensionaJanela(this, QSize(1000, 640));
    setWindowState(windowState() | Qt::WindowMaximized);
}

TfPCQAX::~TfPCQAX() = default;

// One panel of tests: the headings, then per test its caption and its two boxes, and under the
// caption its method boxes.
QWidget* TfPCQAX::painel(int primeiro, int ultimo, const char* nome)
{
    auto* p = new QFrame(this);
    p->setObjectName(QLatin1String(nome));
    p->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(p);
    g->setVerticalSpacing(4);
    const QString sufixo = QLatin1String(nome).right(1);
    g->addWidget(cabecalho(p, QStringLiteral("Teste / Ensaio"), QStringLiteral("lblTeste") + sufixo), 0, 0);
    g->addWidget(cabecalho(p, QStringLiteral("S/ Inspetor"), QStringLiteral("lblSemInspetor") + sufixo), 0, 1,
                 Qt::AlignHCenter);
    g->addWidget(cabecalho(p, QStringLiteral("C/ Inspetor"), QStringLiteral("lblComInspetor") + sufixo), 0, 2,
                 Qt::AlignHCenter);
    int linha = 1;
    for (int i = primeiro; i <= ultimo; ++i) {
        const DescricaoTeste& d = testes()[static_cast<size_t>(i)];
        auto* sem = new QCheckBox(p);
        sem->setObjectName(d.caixaSem);
        auto* com = new QCheckBox(p);
        com->setObjectName(d.caixaCom);
        sem->setAccessibleName(d.rotulo + QStringLiteral(" - S/ Inspetor"));
        com->setAccessibleName(d.rotulo + QStringLiteral(" - C/ Inspetor"));
        caixaSem_[static_cast<size_t>(i)] = sem;
        caixaCom_[static_cast<size_t>(i)] = com;
        g->addWidget(ui::novoRotulo(p, d.rotulo, QStringLiteral("lblTeste%1").arg(i + 1)), linha, 0);
        g->addWidget(sem, linha, 1, Qt::AlignHCenter);
        g->addWidget(com, linha, 2, Qt::AlignHCenter);
        ++linha;
        if (!d.metodos.empty()) {
            auto* metodos = new QHBoxLayout;
            metodos->setContentsMargins(24, 0, 0, 4);
            for (size_t k = 0; k < d.metodos.size(); ++k) {
                auto* c = new QCheckBox(d.metodos[k].rotulo, p);
                c->setObjectName(d.metodos[k].caixa);
                QFont f = c->font();
                f.setPointSizeF(f.pointSizeF() * 0.9);
                c->setFont(f);
                caixaMetodo_[static_cast<size_t>(i)][k] = c;
                metodos->addWidget(c);
            }
            metodos->addStretch(1);
            g->addLayout(metodos, linha, 0, 1, 4);
            ++linha;
        }
    }
    g->setColumnStretch(3, 1);
    g->setColumnMinimumWidth(0, 260);
    g->setColumnMinimumWidth(1, 90);
    g->setColumnMinimumWidth(2, 90);
    g->setRowStretch(linha, 1);
    return p;
}

ProgramaTestes TfPCQAX::programa() const
{
    ProgramaTestes p;
    for (size_t i = 0; i < kNumTestes; ++i) {
        ItemPrograma& item = p.itens[i];
        item.inspecao = caixaCom_[i]->isChecked()   ? Inspecao::Com
                        : caixaSem_[i]->isChecked() ? Inspecao::Sem
                                                    : Inspecao::Nenhuma;
        for (size_t k = 0; k < kMaxMetodos; ++k)
            item.metodos[k] = caixaMetodo_[i][k] && caixaMetodo_[i][k]->isChecked();
    }
    return p;
}

void TfPCQAX::mostra(const ProgramaTestes& p)
{
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    for (size_t i = 0; i < kNumTestes; ++i) {
        const ItemPrograma& item = p.itens[i];
        if (item.inspecao == Inspecao::Sem)
            caixaSem_[i]->setChecked(true);
        else if (item.inspecao == Inspecao::Com)
            caixaCom_[i]->setChecked(true);
        for (size_t k = 0; k < kMaxMetodos; ++k)
            if (caixaMetodo_[i][k] && item.metodos[k])
                caixaMetodo_[i][k]->setChecked(true);
    }
}

void TfPCQAX::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window brought back from the task bar keeps what the user has ticked.
    if (!e->spontaneous())
        FormShow();
}

void TfPCQAX::FormShow()
{
    ui::Traduz_Form(this);
    const ChaveLinha chave = chaveLinhaAtual();
    eNum_Proposta->setText(chave.numero);
    mostra(ProgramaTestes{});
    if (chave.numero.isEmpty())
        return;
    try {
        mostra(carregaProgramaTestes(db::database(), propostas::autorDaSessao(), chave));
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
    }
}

void TfPCQAX::btnGravarClick()
{
    const Sessao& s = sessao();
    try {
        const QSqlDatabase banco = db::database();
        const ChaveLinha chave = chaveLinhaAtual();
        const PrecoItens preco = gravaProgramaTestes(banco, propostas::autorDaSessao(), chave,
                                                     {s.Modelo_Atual, s.Tamanho_Atual}, moedaDaLinha(banco, chave),
                                                     programa());
        sessao().Total_PCQ = preco.total.paraDouble();
        avisaSemPreco(this, preco);
        emit gravado();
        hide();
    } catch (const ProgramaRecusado& e) {
        ui::informa(this, e.aviso());
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
    }
}

void TfPCQAX::btnExcluirClick()
{
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?")))
        return;
    try {
        const QSqlDatabase banco = db::database();
        const ChaveLinha chave = chaveLinhaAtual();
        excluiProgramaTestes(banco, propostas::autorDaSessao(), chave, moedaDaLinha(banco, chave));
        m_excluido = true;
        emit excluiu();
        hide();
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
    }
}

void TfPCQAX::btnVoltarClick()
{
    hide();
}

void TfPCQAX::btnSairClick()
{
    hide();
}

} // namespace vortiga::escopo
