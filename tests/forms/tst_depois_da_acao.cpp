// After every action that changes a line, the form shows what a fresh load of the same line shows,
// and the line's stored price is the one the user was told, on both databases:
// - on the scope pages of every family (horizontal, vertical, slurry, drainage, borehole, package
//   set), a demo line: the tests programme's "Gravar" and "Excluir", the drawings list's "Gravar"
//   and "Excluir", the page's "Sem" for each of them (asked and carried out at once, or carried out
//   by the page's save where it does not ask), and an untouched "Gravar e Voltar";
// - the spare parts of a demo item: "Selecionar" and "Excluir Peças Selecionadas" (whose question
//   names the price the item is stored at).
#include "db/Sql.h"
#include "pricing/Decimal.h"
#include "proposals/Lista.h"
#include "proposals/Sobressalentes.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Desenhosa.h"
#include "scope/PCQAX.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/EstadoDaForma.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/PaginasDeFamilia.h"
#include "text/Numero.h"
#include "ui/RadioGroup.h"
#include "vendas/Sobressalentes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;

namespace {

const QString kVer = QStringLiteral("0");

using Familia = teste::PaginaDeFamilia;

} // namespace

class TstDepoisDaAcao : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    static ConjuntoEscopo* abre(const Familia& f) { return teste::abreNaLinha(f); }
    // The page of the set that holds the control `nome`, the last page first (where the tests,
    // drawings and save are; a first page may have a control of the same name).
    static QWidget* paginaCom(ConjuntoEscopo* c, const char* nome)
    {
        for (QWidget* p : {c->pagina2.data(), c->pagina1.data()})
            if (p && p->findChild<QWidget*>(QString::fromLatin1(nome)))
                return p;
        qFatal("no page has %s", nome);
    }
    // What the set's pages show.
    static teste::EstadoDaForma estado(ConjuntoEscopo* c)
    {
        teste::EstadoDaForma e;
        int n = 1;
        for (QWidget* p : {c->pagina1.data(), c->pagina2.data()}) {
            if (p) {
                const teste::EstadoDaForma da = teste::estadoDaForma(p);
                for (auto i = da.cbegin(); i != da.cend(); ++i)
                    e.insert(QStringLiteral("%1:%2").arg(n).arg(i.key()), i.value());
            }
            ++n;
        }
        return e;
    }
    // "Com" (true) or "Sem" chosen as the user does, on a group or a box.
    static void escolhe(ConjuntoEscopo* c, const char* nome, bool com)
    {
        QWidget* w = paginaCom(c, nome)->findChild<QWidget*>(QString::fromLatin1(nome));
        if (auto* g = qobject_cast<ui::RadioGroup*>(w)) {
            if (g->itemIndex() != (com ? 0 : 1))
                g->botao(com ? 0 : 1)->click();
        } else if (auto* x = qobject_cast<QCheckBox*>(w)) {
            if (x->isChecked() != com)
                x->click();
        }
    }
    Decimal preco(const Familia& f) const
    {
        return precoDe(QString::fromLatin1(f.numero), f.item);
    }
    Decimal precoDe(const QString& numero, int item) const
    {
        const QVariant v = db::scalar(banco->db(),
                                      "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                      "LINHA_PROPOSTA = ?",
                                      {numero, kVer, item});
        if (!v.isValid() || v.isNull())
            return Decimal();
        const auto d = Decimal::deTexto(v.toString());
        if (!d)
            qFatal("price not read: %s", qPrintable(v.toString()));
        return *d;
    }
    QString textos() const
    {
        QStringList t;
        for (const auto& m : mensagens)
            t << m.second;
        return t.join(QStringLiteral("\n--\n"));
    }
    // The stored price of the item is the one the boxes gave: "O item N passa de A a B" when it
    // changed, no such sentence when it did not. Empty when so; else what differs.
    QString precoDito(int item, const Decimal& antes, const Decimal& depois) const
    {
        const QString t = textos();
        static const QRegularExpression passa(QStringLiteral("O item (?:(\\d+) )?passa de (?:\\S+ )?(-?[\\d.,]+) a (?:\\S+ )?(-?[\\d.,]+) \\("));
        const QRegularExpressionMatch m = passa.match(t);
        if (antes == depois)
            return m.hasMatch() ? QStringLiteral("price unchanged, yet told: ") + t : QString();
        if (!m.hasMatch())
            return QStringLiteral("price %1 -> %2 and no box says it: %3")
                .arg(numero::quantiaExata(antes), numero::quantiaExata(depois), t);
        // The item named in the sentence, or before it ("Peça … acrescentada ao item N: … O item passa de").
        if ((!m.captured(1).isEmpty() && m.captured(1).toInt() != item) || m.captured(2) != numero::quantiaExata(antes) || m.captured(3) != numero::quantiaExata(depois))
            return QStringLiteral("stored %1 -> %2, told: %3").arg(numero::quantiaExata(antes), numero::quantiaExata(depois), t);
        return {};
    }
    // After an action on the set `c` of `f` whose line was priced `antes`: the price said is the
    // price stored, and the pages show what the line opened again shows. Returns the set opened again.
    ConjuntoEscopo* confere(const Familia& f, ConjuntoEscopo* c, const Decimal& antes, const char* acao, QStringList& falhas)
    {
        const QString onde = QStringLiteral("%1, %2").arg(QLatin1String(f.nome), QLatin1String(acao));
        for (const auto& m : mensagens)
            if (m.first == ui::TipoMensagem::Erro)
                falhas << onde + QStringLiteral(": refused: ") + m.second;
        if (const QString p = precoDito(f.item, antes, preco(f)); !p.isEmpty())
            falhas << onde + QStringLiteral(": ") + p;
        const teste::EstadoDaForma agora = estado(c);
        mensagens.clear();
        c = abre(f);
        if (const QString d = teste::diferencas(agora, estado(c)); !d.isEmpty())
            falhas << onde + QStringLiteral(": the page (left) is not what opening the line again shows (right):\n") + d;
        mensagens.clear();
        return c;
    }
    // The tests programme of the set opened by its button, `marcar` ticked.
    TfPCQAX* programa(const Familia& f, ConjuntoEscopo* c)
    {
        botao(paginaCom(c, f.pcq), QString::fromLatin1(f.pcq))->click();
        TfPCQAX* pcq = ConjuntoEscopo::atual(f.conjunto)->fPCQAX;
        if (!pcq || !pcq->isVisible())
            qFatal("%s: no tests programme: %s", f.nome, qPrintable(textos()));
        return pcq;
    }
    TfDesenhosa* lista(const Familia& f, ConjuntoEscopo* c)
    {
        botao(paginaCom(c, f.bDesenhos), QString::fromLatin1(f.bDesenhos))->click();
        TfDesenhosa* d = ConjuntoEscopo::atual(f.conjunto)->fDesenhosa;
        if (!d || !d->isVisible())
            qFatal("%s: no drawings list: %s", f.nome, qPrintable(textos()));
        return d;
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::calaAvisosDaPlataforma();
    }
    void init() { mensagens.clear(); }
    void cleanup()
    {
        teste::liberaEscopo();
        banco.reset();
    }

    void paginasDoEscopo_data() { teste::linhasBanco(); }
    void paginasDoEscopo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        teste::registraPropostasDasPaginas(banco->db());
        QStringList falhas;
        for (const Familia& f : teste::kPaginasDeFamilia) {
            ConjuntoEscopo* c = abre(f);
            // Opened twice, the line shows the same.
            {
                const teste::EstadoDaForma primeira = estado(c);
                c = abre(f);
                if (const QString d = teste::diferencas(primeira, estado(c)); !d.isEmpty())
                    falhas << QStringLiteral("%1: opened twice:\n%2").arg(QLatin1String(f.nome), d);
            }

            // The tests programme: a test ticked and saved, then the programme deleted.
            Decimal antes = preco(f);
            escolhe(c, f.testes, true);
            TfPCQAX* pcq = programa(f, c);
            teste::em<QCheckBox>(pcq, QStringLiteral("CheckBox34"))->setChecked(true);
            teste::em<QCheckBox>(pcq, QStringLiteral("CheckBox37"))->setChecked(true);
            botao(pcq, QStringLiteral("btnGravar"))->click();
            c = confere(f, c, antes, "tests programme saved", falhas);
            antes = preco(f);
            pcq = programa(f, c);
            botao(pcq, QStringLiteral("btnExcluir"))->click();
            c = confere(f, c, antes, "tests programme deleted", falhas);

            // The drawings list: a drawing ticked with its quantity and saved, then the list deleted.
            antes = preco(f);
            escolhe(c, f.desenhos, true);
            TfDesenhosa* d = lista(f, c);
            teste::em<QListWidget>(d, QStringLiteral("CheckListBox1"))->item(4)->setCheckState(Qt::Checked);
            teste::em<QLineEdit>(d, QStringLiteral("Edit30"))->setText(QStringLiteral("2"));
            botao(d, QStringLiteral("btnGravar"))->click();
            c = confere(f, c, antes, "drawings list saved", falhas);
            antes = preco(f);
            d = lista(f, c);
            botao(d, QStringLiteral("btnExcluir"))->click();
            c = confere(f, c, antes, "drawings list deleted", falhas);

            // The page's "Sem" for each, once saved "Com": a group deletes at once (the question
            // answered yes); a box is saved with the page.
            for (const bool testes : {true, false}) {
                const char* escolha = testes ? f.testes : f.desenhos;
                antes = preco(f);
                escolhe(c, escolha, true);
                if (testes) {
                    pcq = programa(f, c);
                    teste::em<QCheckBox>(pcq, QStringLiteral("CheckBox34"))->setChecked(true);
                    teste::em<QCheckBox>(pcq, QStringLiteral("CheckBox37"))->setChecked(true);
                    botao(pcq, QStringLiteral("btnGravar"))->click();
                } else {
                    d = lista(f, c);
                    teste::em<QListWidget>(d, QStringLiteral("CheckListBox1"))->item(4)->setCheckState(Qt::Checked);
                    teste::em<QLineEdit>(d, QStringLiteral("Edit30"))->setText(QStringLiteral("3"));
                    botao(d, QStringLiteral("btnGravar"))->click();
                }
                c = confere(f, c, antes, testes ? "tests saved before \"Sem\"" : "drawings saved before \"Sem\"", falhas);
                antes = preco(f);
                mensagens.clear();
                escolhe(c, escolha, false);
                // A choice that asks deletes at once; one that does not (a box, the drainage
                // drawings) is carried out by the page's save.
                const bool perguntou = std::any_of(mensagens.cbegin(), mensagens.cend(),
                                                   [](const auto& m) { return m.first == ui::TipoMensagem::Confirmacao; });
                if (!perguntou) {
                    botao(paginaCom(c, f.gravar), QString::fromLatin1(f.gravar))->click();
                    c = abre(f);
                }
                c = confere(f, c, antes, testes ? "tests \"Sem\"" : "drawings \"Sem\"", falhas);
            }

            // An untouched "Gravar e Voltar": the same price, nothing said of it, the same page.
            antes = preco(f);
            const teste::EstadoDaForma antesDaGravacao = estado(c);
            botao(paginaCom(c, f.gravar), QString::fromLatin1(f.gravar))->click();
            if (const QString p = precoDito(f.item, antes, preco(f)); !p.isEmpty())
                falhas << QStringLiteral("%1, untouched save: %2").arg(QLatin1String(f.nome), p);
            mensagens.clear();
            c = abre(f);
            if (const QString dif = teste::diferencas(antesDaGravacao, estado(c)); !dif.isEmpty())
                falhas << QStringLiteral("%1, untouched save: the page before (left) and opened again (right):\n%2")
                              .arg(QLatin1String(f.nome), dif);
            teste::liberaEscopo();
        }
        // Said whole: a message of the test framework is cut short.
        for (const QString& falha : falhas)
            std::fprintf(stderr, "%s\n\n", qPrintable(falha));
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 differences, above").arg(falhas.size())));
    }

    // The spare parts of demo item 612SE00014 7: a part selected, then the item's parts deleted.
    // After each, the form shows what the form opened again on the same proposal and item shows,
    // and the price said is the one stored.
    void pecasSobressalentes_data() { teste::linhasBanco(); }
    void pecasSobressalentes()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        const QString numero = QStringLiteral("612SE00014");
        const int item = 7;
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {numero});
        const auto abreItem = [&](vendas::TfSobressalentes& f) {
            f.show();
            QVERIFY(teste::tentaEscolher(f.cbNum_Proposta, propostas::textoChave({numero, kVer})));
            QVERIFY(teste::tentaEscolher(f.ComboBox2, QString::number(item)));
        };
        QStringList falhas;
        const auto comparaComOutra = [&](vendas::TfSobressalentes& f, const char* acao, bool comItem) {
            vendas::TfSobressalentes outra;
            outra.show();
            if (comItem) {
                teste::escolhe(outra.cbNum_Proposta, propostas::textoChave({numero, kVer}));
                teste::escolhe(outra.ComboBox2, QString::number(item));
            }
            if (const QString d = teste::diferencas(teste::estadoDaForma(&f), teste::estadoDaForma(&outra)); !d.isEmpty())
                falhas << QStringLiteral("%1: the form (left) is not what the form opened again shows (right):\n%2").arg(QLatin1String(acao), d);
        };

        vendas::TfSobressalentes f;
        abreItem(f);
        QVERIFY(f.linhaExiste());
        const Decimal antes = precoDe(numero, item);
        QVERIFY(antes > Decimal());
        const QList<QListWidgetItem*> eixo = f.DBLookupListBox1->findItems(QStringLiteral("ZN0301"), Qt::MatchStartsWith);
        QCOMPARE(eixo.size(), 1);
        f.DBLookupListBox1->setCurrentItem(eixo.first());
        f.DBLookupListBox1Click();
        QVERIFY(f.ComboBox1->count() > 0);
        teste::escolhe(f.ComboBox1, 0);
        f.Edit4->setText(QStringLiteral("3"));
        mensagens.clear();
        f.Button2Click();
        const Decimal depois = precoDe(numero, item);
        QVERIFY2(depois > antes, qPrintable(textos()));
        if (const QString p = precoDito(item, antes, depois); !p.isEmpty())
            falhas << QStringLiteral("part selected: ") + p;
        comparaComOutra(f, "part selected", true);

        // The delete asks naming the item, its parts and the price stored; the line is gone after.
        const int pecas = f.DBGrid1->rowCount();
        mensagens.clear();
        f.BitBtn7Click();
        const QString pergunta = mensagens.value(0).second;
        const QString esperada = QStringLiteral("Excluir as peças sobressalentes do item %1 (%2 peças, R$ %3)?")
                                     .arg(item)
                                     .arg(pecas)
                                     .arg(numero::quantiaExata(depois));
        if (!pergunta.startsWith(esperada))
            falhas << QStringLiteral("delete: asked \"%1\", not \"%2\"").arg(pergunta, esperada);
        QCOMPARE(db::scalar(banco->db(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                            {numero, kVer, item})
                     .toInt(),
                 0);
        comparaComOutra(f, "parts deleted", false);
        for (const QString& falha : falhas)
            std::fprintf(stderr, "%s\n\n", qPrintable(falha));
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 differences, above").arg(falhas.size())));
    }
};

QTEST_MAIN(TstDepoisDaAcao)
#include "tst_depois_da_acao.moc"
