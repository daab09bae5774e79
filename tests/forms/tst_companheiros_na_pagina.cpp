// The tests programme's own "Excluir" seen on the scope page of every family that has one
// (horizontal, vertical, slurry, drainage, borehole), on a demo line, on SQLite and PostgreSQL: the
// page that shows the tests choice shows "Sem" at once, its next save leaves the tests out (no
// "TESTES E ENSAIOS" row, no programme), and the line opened again shows what is stored. Before that,
// the page's own "Com" saved gives the line a tests row that opening the line again shows; after it,
// the programme's "Gravar" on the line without a tests row adds the row at once and names it.
#include "db/Sql.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/PCQAX.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;
using teste::grupo;

namespace {

const QString kVer = QStringLiteral("0");

// A family's demo line and the names of the controls the road goes through.
struct Familia {
    const char* nome;
    Conjunto conjunto;
    const char* numero;
    int item;
    const char* comboLinha; // the first page's line list, for the set that opens without a line
    const char* proxima;    // the first page's "Próxima" (none: one page)
    const char* testes;     // the tests choice ("Com", "Sem")
    const char* pcq;        // the button of the tests programme
    const char* gravar;     // "Gravar e Voltar"
};

const Familia kFamilias[] = {
    {"horizontal", Conjunto::Horizontal, "612SE00014", 1, nullptr, "BitBtn2", "RadioGroup1", "bPCQ", "BitBtn5"},
    {"vertical", Conjunto::Vertical, "612SE00014", 5, nullptr, "btnProxima", "rgTestes", "bPCQ", "BitBtn4"},
    {"slurry", Conjunto::Polpa, "612SE00016", 1, "dblcbLinha_Proposta", "BitBtn2", "RadioGroup1", "bPCQ", "BitBtn5"},
    {"drainage", Conjunto::Submersivel, "612SE00015", 1, nullptr, "btnProxima", "rgTestes", "btnPcq", "btnGravar"},
    {"borehole", Conjunto::Submersa, "612SE00012", 1, nullptr, nullptr, "rgTestes", "btnPcq", "btnGravar"},
};

} // namespace

class TstCompanheirosNaPagina : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // The family's set opened on its line, and the page that shows the tests choice.
    QWidget* abre(const Familia& f)
    {
        teste::liberaEscopo();
        ConjuntoEscopo* c = abreConjunto(f.conjunto, nullptr, QString::fromLatin1(f.numero), kVer, false, f.item);
        if (!c || !c->pagina1)
            qFatal("%s: no set", f.nome);
        if (f.comboLinha)
            teste::escolhe(teste::em<QComboBox>(c->pagina1, QString::fromLatin1(f.comboLinha)), QString::number(f.item));
        if (!f.proxima)
            return c->pagina1;
        botao(c->pagina1, QString::fromLatin1(f.proxima))->click();
        if (!c->pagina2 || !c->pagina2->isVisible())
            qFatal("%s: no second page", f.nome);
        return c->pagina2;
    }

    int conta(const char* sql, const Familia& f) const
    {
        return teste::conta(banco->db(), sql, {QString::fromLatin1(f.numero), kVer, f.item});
    }
    int linhasTestes(const Familia& f) const
    {
        return conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                     "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'TESTES E ENSAIOS'",
                     f);
    }
    int programa(const Familia& f) const
    {
        return conta("SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?", f);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        mensagens.clear();
    }

    void cleanup()
    {
        teste::liberaEscopo();
        banco.reset();
    }

    void excluirDoProgramaApareceNaPaginaENaoVolta_data() { teste::linhasBanco(); }
    void excluirDoProgramaApareceNaPaginaENaoVolta()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        // The demo's proposals registered, so that their lines take changes.
        for (const Familia& f : kFamilias)
            db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {QString::fromLatin1(f.numero)});
        for (const Familia& f : kFamilias) {
            const QByteArray onde = f.nome;
            // "Com" saved: the line has its tests row, and shows "Com" when opened again.
            QWidget* pagina = abre(f);
            grupo(pagina, QString::fromLatin1(f.testes))->botao(0)->click();
            botao(pagina, QString::fromLatin1(f.gravar))->click();
            QVERIFY2(linhasTestes(f) == 1, onde);
            pagina = abre(f);
            QVERIFY2(grupo(pagina, QString::fromLatin1(f.testes))->itemIndex() == 0, onde);

            // The programme's own "Excluir": the page shows "Sem" at once, its button off.
            auto* pcqBotao = botao(pagina, QString::fromLatin1(f.pcq));
            QVERIFY2(pcqBotao->isEnabled(), onde);
            pcqBotao->click();
            TfPCQAX* pcq = ConjuntoEscopo::atual(f.conjunto)->fPCQAX;
            QVERIFY2(pcq && pcq->isVisible(), onde);
            mensagens.clear();
            botao(pcq, QStringLiteral("btnExcluir"))->click();
            QVERIFY2(!pcq->isVisible(), onde);
            QVERIFY2(grupo(pagina, QString::fromLatin1(f.testes))->itemIndex() == 1, onde);
            QVERIFY2(!pcqBotao->isEnabled(), onde);

            // The page's save leaves the tests out; opened again, the line shows "Sem".
            mensagens.clear();
            botao(pagina, QString::fromLatin1(f.gravar))->click();
            QVERIFY2(linhasTestes(f) == 0, onde);
            QVERIFY2(programa(f) == 0, onde);
            pagina = abre(f);
            QVERIFY2(grupo(pagina, QString::fromLatin1(f.testes))->itemIndex() == 1, onde);

            // "Com" again and a test saved in the programme: the line gets its tests row at once, named
            // in the box of the save, and the page shows "Com".
            grupo(pagina, QString::fromLatin1(f.testes))->botao(0)->click();
            botao(pagina, QString::fromLatin1(f.pcq))->click();
            pcq = ConjuntoEscopo::atual(f.conjunto)->fPCQAX;
            QVERIFY2(pcq && pcq->isVisible(), onde);
            teste::em<QCheckBox>(pcq, QStringLiteral("CheckBox34"))->setChecked(true);
            teste::em<QCheckBox>(pcq, QStringLiteral("CheckBox37"))->setChecked(true);
            mensagens.clear();
            botao(pcq, QStringLiteral("btnGravar"))->click();
            QVERIFY2(linhasTestes(f) == 1, onde);
            QVERIFY2(programa(f) > 0, onde);
            QStringList textos;
            for (const auto& m : mensagens)
                textos << m.second;
            QVERIFY2(textos.join(QLatin1Char('\n')).contains(QStringLiteral("TESTES E ENSAIOS: acrescentado")),
                     qPrintable(f.nome + QStringLiteral(": ") + textos.join(QLatin1Char('|'))));
            QVERIFY2(grupo(pagina, QString::fromLatin1(f.testes))->itemIndex() == 0, onde);
        }
    }
};

QTEST_MAIN(TstCompanheirosNaPagina)
#include "tst_companheiros_na_pagina.moc"
