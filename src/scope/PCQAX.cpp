/*
 * Builds the quality programme window as two panels of check boxes and moves its state between
 * those boxes and the stored rows of one proposal line. painel creates the boxes and files them by
 * test index in the arrays that the constructor then pairs and that programa and mostra use, so
 * the panels have to exist before the rest runs. A load goes from carregaProgramaTestes through
 * mostra into the boxes; a save goes from programa, with the line's key and what was last read of
 * it, to gravaProgramaTestes. The save reports its own failures, while loading and deleting leave
 * theirs to the caller.
 */
#include "scope/PCQAX.h"
#include "ui/Traducao.h"

#include "db/Connection.h"
#include "scope/AvisoPreco.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

namespace {

// Ticking one box of a pair unticks the other; unticking a box leaves its partner alone.
void exclusivos(QCheckBox* a, QCheckBox* b)
{
    // The two handlers cannot chase each other: unticking the partner emits toggled(false), which
    // its own handler ignores. The box to be changed is also the context object, so the connection
    // ends with it.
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

TfPCQAX::TfPCQAX(QWidget* pai)
    : Companheiro(pai, QStringLiteral("fPCQAX"), QStringLiteral("Programa de Controle de Qualidade"))
{
    auto* raiz = new QVBoxLayout(this);
    poeProposta(raiz, QStringLiteral("Proposta"), QStringLiteral("Numero"));

    auto* paineis = new QHBoxLayout;
    // Both ranges are inclusive, 12 tests and then 6. Together they must cover each index below
    // kNumTestes, because the pairing loop below, programa and mostra use caixaSem_ and caixaCom_
    // without a null check.
    paineis->addWidget(painel(0, 11, "Panel1"), 1);
    paineis->addWidget(painel(12, 17, "Panel2"), 1);
    raiz->addLayout(paineis, 1);
    // The stored rows that no box shows: named here, kept by the save.
    lblMantidas_ = ui::novoRotulo(this, QString(), QStringLiteral("lblMantidas"));
    lblMantidas_->setWordWrap(true);
    lblMantidas_->hide();
    raiz->addWidget(lblMantidas_);

    for (int i = 0; i < kNumTestes; ++i)
        exclusivos(caixaSem_[static_cast<size_t>(i)], caixaCom_[static_cast<size_t>(i)]);
    // Only these two pairs of methods exclude each other; other method boxes stay unpaired and can
    // be ticked together. The posicao values must match the order of the methods in testes(),
    // since painel files each box under its place in that list.
    exclusivos(caixaMetodo_[posicao::Hidrostatico][posicao::Agua], caixaMetodo_[posicao::Hidrostatico][posicao::Querosene]);
    exclusivos(caixaMetodo_[posicao::StripTest][posicao::Parcial], caixaMetodo_[posicao::StripTest][posicao::Total]);

    poeBotoes(raiz, false);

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
    g->setHorizontalSpacing(18); // the inspector headings stay apart in every language
    // "Panel1" gives "1", which keeps heading names such as lblSemInspetor1 and lblSemInspetor2
    // apart.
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
        // Each box named by its test and its column, in the interface's language.
        ui::defineNomeAcessivel(sem, {d.rotulo, QStringLiteral("S/ Inspetor")});
        ui::defineNomeAcessivel(com, {d.rotulo, QStringLiteral("C/ Inspetor")});
        // The arrays only point at the boxes; the frame, as their parent, owns them.
        caixaSem_[static_cast<size_t>(i)] = sem;
        caixaCom_[static_cast<size_t>(i)] = com;
        g->addWidget(ui::novoRotulo(p, d.rotulo, QStringLiteral("lblTeste%1").arg(i + 1)), linha, 0);
        g->addWidget(sem, linha, 1, Qt::AlignHCenter);
        g->addWidget(com, linha, 2, Qt::AlignHCenter);
        ++linha;
        // A test with methods takes two grid rows: if the first test has some, it fills rows 1 and
        // 2 and the next test starts on row 3.
        if (!d.metodos.empty()) {
            auto* metodos = new QHBoxLayout;
            metodos->setContentsMargins(24, 0, 0, 4);
            for (size_t k = 0; k < d.metodos.size(); ++k) {
                auto* c = new QCheckBox(d.metodos[k].rotulo, p);
                c->setObjectName(d.metodos[k].caixa);
                QFont f = c->font();
                f.setPointSizeF(f.pointSizeF() * 0.9);
                c->setFont(f);
                // k must stay below kMaxMetodos, the width of the array. Places beyond the test's
                // own methods remain null, which is why programa and mostra test the pointer
                // first.
                caixaMetodo_[static_cast<size_t>(i)][k] = c;
                metodos->addWidget(c);
            }
            metodos->addStretch(1);
            g->addLayout(metodos, linha, 0, 1, 4);
            ++linha;
        }
    }
    // Column 3 holds no box of its own and takes the spare width, so the two box columns stay next
    // to the captions. The first unused row takes the spare height in the same way and keeps the
    // tests packed at the top.
    g->setColumnStretch(3, 1);
    g->setColumnMinimumWidth(0, 260);
    g->setColumnMinimumWidth(1, 90);
    g->setColumnMinimumWidth(2, 90);
    g->setRowStretch(linha, 1);
    return p;
}

// Reads the boxes only: the rows that no box shows are not put into the result. A ticked method is
// reported even when neither inspector box of its test is ticked.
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
    // Everything is cleared before anything is ticked, so no tick of the previous line survives.
    // The ticks below run the pairing handlers: if a programme carries both methods of an
    // exclusive pair, the one with the higher index is ticked last and remains.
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
    QStringList nomes;
    for (const LinhaPcq& l : p.mantidas) {
        // A type that matches no test gives a negative index and is named by its stored text,
        // trimmed; a known one by its translated caption. Type "X " with inspection "Y " reads "X
        // (Y)".
        const int i = indiceTeste(l.tipo);
        const QString nome = i < 0 ? l.tipo.trimmed() : ui::traduzida(Mensagem(testes()[static_cast<size_t>(i)].rotulo));
        nomes << QStringLiteral("%1 (%2)").arg(nome, l.inspecao.trimmed());
    }
    lblMantidas_->setText(nomes.isEmpty() ? QString()
                                          : ui::traduzida(Mensagem("Gravados sem marcação de inspetor e mantidos como "
                                                                   "estão ao gravar: %1. Marque S/ ou C/ Inspetor de um "
                                                                   "teste para substituí-lo.")
                                                              .arg(nomes.join(QStringLiteral(", ")))));
    lblMantidas_->setVisible(!nomes.isEmpty());
}

void TfPCQAX::esvazia()
{
    // An empty programme unticks the boxes and, having no kept rows, also hides the notice.
    mostra(ProgramaTestes{});
}

void TfPCQAX::carrega(const ChaveLinha& linha)
{
    // mostra runs only once the read has returned, so a read that throws leaves the boxes as they
    // were.
    mostra(carregaProgramaTestes(db::database(), propostas::autorDaSessao(), linha));
}

void TfPCQAX::btnGravarClick()
{
    if (!carregada())
        return;
    try {
        const PrecoItens preco = gravaProgramaTestes(db::database(), propostas::autorDaSessao(), chave(), programa(), lido());
        // Reached only when the save returned: a refused or failed save leaves the session's total
        // as it was and does not get to gravou.
        sessao().Total_PCQ = preco.total.paraDouble();
        gravou(preco);
    } catch (const ProgramaRecusado& e) {
        ui::informa(this, e.aviso());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

TrocasDaLinha TfPCQAX::exclui()
{
    return excluiProgramaTestes(db::database(), propostas::autorDaSessao(), chave(), lido());
}

} // namespace vortiga::escopo
