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
#include "support/PaginasDeFamilia.h"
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

using Familia = teste::PaginaDeFamilia;

// The families whose tests choice is a group "Com"/"Sem" (the package set's is a box).
bool comGrupo(const Familia& f) { return f.conjunto != Conjunto::Pacote; }

} // namespace

class TstCompanheirosNaPagina : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // The family's set opened on its line, and the page that shows the tests choice.
    static QWidget* abre(const Familia& f)
    {
        ConjuntoEscopo* c = teste::abreNaLinha(f);
        return f.proxima ? c->pagina2.data() : c->pagina1.data();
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
        teste::registraPropostasDasPaginas(banco->db());
        for (const Familia& f : teste::kPaginasDeFamilia) {
            if (!comGrupo(f))
                continue;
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
