// The inquiry form: the five searches in the grid (a proposal per matching line by model), the
// header and items of the row chosen, the grid switch, and the delete: enabled by the right read at
// show, read again when pressed, done only on an explicit yes, the search run again after it;
// SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Versoes.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/StatConsulta.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using vendas::TfStatConsulta;

namespace {

void proposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& cliente,
              const QString& coordenador)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, CONTATO, DEPTO, NOME_PROJETO, "
             "COD_COORDENADOR, COD_ORCAMENTISTA, CLASSE_PROPOSTA, COMENTARIOS_PROPOSTA, CARGO_CONTATO) "
             "VALUES (?, ?, 'EM', ?, 'Ana', 'COMPRAS', 'OBRA Z', ?, '1011', 'E', 'Notas da proposta.', 'Compradora')",
             {numero, versao, cliente, coordenador});
    for (int n : {1, 2, 3})
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, TAG, "
                 "QTD_BOMBAS, TIPO_DATASHEET, LIQUIDO_BOMBEAR) VALUES (?, ?, ?, 'ZZ-MOD', '65-200', 'B-1', 1, 'H', 'AGUA')",
                 {numero, versao, n});
}

} // namespace

class TstStatConsulta : public QObject {
    Q_OBJECT
    teste::Tela1366 tela; // windows sized for a 1366 x 768 screen
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    bool resposta = true;

    std::unique_ptr<TfStatConsulta> abre(const std::string& backend, const propostas::Autor& autor)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        proposta(banco->db(), "998ZZ00001", "0", "CLIENTE Z", "101");
        proposta(banco->db(), "998ZZ00001", "1", "CLIENTE Z", "101");
        proposta(banco->db(), "998ZZ00002", "0", "CLIENTE Y", "102");
        // An empty login: the one the database gives every right to.
        teste::entraComo(autor.login.isEmpty() ? propostas::Autor{banco->login(), autor.cargo, autor.codigo} : autor);
        auto f = std::make_unique<TfStatConsulta>();
        f->show();
        return f;
    }

    static void pesquisa(TfStatConsulta* f, int tipo, int palavra, const QString& texto)
    {
        f->rgTipoPesq->setItemIndex(tipo);
        f->rgPalavra->setItemIndex(palavra);
        f->ePesquisa->clear();
        QTest::keyClicks(f->ePesquisa, texto);
        f->btnPesquisar->click();
    }

    static QStringList coluna(const QTableWidget* g, int c)
    {
        QStringList l;
        for (int r = 0; r < g->rowCount(); ++r)
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return l;
    }

    int linhas(const QString& numero, const QString& versao) const
    {
        return teste::conta(banco->db(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                            {numero, versao}) +
               teste::conta(banco->db(), "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                            {numero, versao});
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return t == ui::TipoMensagem::Confirmacao ? resposta : true;
        });
    }
    void init()
    {
        mensagens.clear();
        resposta = true;
    }
    void cleanup() { banco.reset(); }

    void pesquisasEDetalhe_data() { teste::linhasBanco(); }
    void pesquisasEDetalhe()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend, teste::kAdministrador);
        // The form opens on the search by number: "Pesquisar" finds the number typed.
        QCOMPARE(f->rgTipoPesq->itemIndex(), 0);
        QCOMPARE(f->lblPesquisa->text(), QStringLiteral("Num.Prop"));
        QTest::keyClicks(f->ePesquisa, "998zz00002");
        f->btnPesquisar->click();
        QCOMPARE(coluna(f->dbgPesq, 0), QStringList{"998ZZ00002"});
        QVERIFY(mensagens.isEmpty());
        // Without a kind the search says which to choose, and the grid stays as it was.
        f->rgTipoPesq->setItemIndex(-1);
        f->btnPesquisar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Escolha o tipo de pesquisa."});
        QCOMPARE(coluna(f->dbgPesq, 0), QStringList{"998ZZ00002"});
        mensagens.clear();

        f->rgTipoPesq->setItemIndex(2);
        QCOMPARE(f->lblPesquisa->text(), QStringLiteral("Modelo"));
        pesquisa(f.get(), 2, 0, "zz-mod");
        QCOMPARE(f->ePesquisa->text(), QStringLiteral("ZZ-MOD")); // typed in capitals
        QCOMPARE(f->dbgPesq->horizontalHeaderItem(0)->text(), QStringLiteral("Modelo"));
        QCOMPARE(coluna(f->dbgPesq, 2), (QStringList{"998ZZ00001", "998ZZ00001", "998ZZ00001", "998ZZ00001", "998ZZ00001",
                                                     "998ZZ00001", "998ZZ00002", "998ZZ00002", "998ZZ00002"}));
        QCOMPARE(f->dbeNum_Proposta->text(), QStringLiteral("998ZZ00001"));
        QCOMPARE(f->dbeVersao_Proposta->text(), QStringLiteral("0"));
        QCOMPARE(f->dbtNome_Fantasia->text(), QStringLiteral("CLIENTE Z"));
        QCOMPARE(f->dbtCargo_Contato->text(), QStringLiteral("Compradora"));
        QCOMPARE(f->lblClasse_Proposta->text(), QStringLiteral("Estimativa"));
        QCOMPARE(f->lblCoordenador->text(), QStringLiteral("Otávio Mendes"));
        QCOMPARE(f->lblOrcamentista->text(), QStringLiteral("Caio Bastos"));
        QCOMPARE(f->dbmComentarios->toPlainText(), QStringLiteral("Notas da proposta."));
        QCOMPARE(f->dbgTec->rowCount(), 3);
        QVERIFY(f->dbgTec->isVisible());
        f->btnTecCom->click();
        QVERIFY(f->dbgCom->isVisible() && !f->dbgTec->isVisible());
        QCOMPARE(f->btnTecCom->text(), QStringLiteral("&Comercial"));
        QCOMPARE(f->dbgCom->item(0, 3)->text(), QStringLiteral("AGUA"));
        // Another row: the technical grid again.
        f->dbgPesq->setCurrentCell(6, 0);
        QCOMPARE(f->dbeNum_Proposta->text(), QStringLiteral("998ZZ00002"));
        QCOMPARE(f->btnTecCom->text(), QStringLiteral("&Técnica"));
        QVERIFY(f->dbgTec->isVisible());

        // "Aproximada" with an empty text lists every proposal.
        pesquisa(f.get(), 0, 1, "");
        QCOMPARE(f->dbgPesq->rowCount(),
                 teste::conta(banco->db(), "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA <> 'PROJETISTA'"));
        // A typed "%" is no wildcard: nothing found, and the form says so; to the administrator, whose
        // role reaches every proposal, without naming the role's reach.
        pesquisa(f.get(), 1, 1, "%");
        QCOMPARE(f->dbgPesq->rowCount(), 0);
        QCOMPARE(f->lblResultado->text(), QStringLiteral("Nenhuma proposta atende à pesquisa."));
        QVERIFY(f->dbeNum_Proposta->text().isEmpty());
        QCOMPARE(teste::foraDaTela(f.get(), QStringLiteral("stat_consulta_") + QString::fromStdString(backend)), QString());
    }

    void cargoVeSoAsSuas_data() { teste::linhasBanco(); }
    void cargoVeSoAsSuas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend, {QStringLiteral("lucia"), QStringLiteral("C"), QStringLiteral("102")});
        pesquisa(f.get(), 0, 1, "998ZZ");
        QCOMPARE(coluna(f->dbgPesq, 0), QStringList{"998ZZ00002"});
        // No right: the delete stays disabled.
        QVERIFY(!f->btnExcProp->isEnabled());
        // A proposal out of the role's reach is not found, and the reason names the reach.
        pesquisa(f.get(), 0, 0, "998ZZ00001");
        QCOMPARE(f->dbgPesq->rowCount(), 0);
        QCOMPARE(f->lblResultado->text(), QStringLiteral("Nenhuma proposta ao alcance do seu cargo atende à pesquisa."));
    }

    // A role that reaches no proposal finds nothing, and is told that its role is why.
    void cargoSemAcessoDizPorQue_data() { teste::linhasBanco(); }
    void cargoSemAcessoDizPorQue()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend, {QStringLiteral("consulta"), QStringLiteral("S"), QString()});
        pesquisa(f.get(), 0, 1, "");
        QCOMPARE(f->dbgPesq->rowCount(), 0);
        QCOMPARE(f->lblResultado->text(), QStringLiteral("O seu cargo não dá acesso a propostas: a pesquisa não mostra nenhuma."));
        QVERIFY(f->lblResultado->isVisible());
    }

    // The real question box: it names the version it deletes, and Enter answers "Não".
    void perguntaDeExclusaoNomeiaAVersaoEPadraoNao_data() { teste::linhasBanco(); }
    void perguntaDeExclusaoNomeiaAVersaoEPadraoNao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend, {QString(), "A", "1"});
        pesquisa(f.get(), 0, 0, "998ZZ00001");
        f->dbgPesq->setCurrentCell(1, 0);
        QCOMPARE(f->dbeVersao_Proposta->text(), QStringLiteral("1"));
        const ui::TratadorMensagem anterior = ui::defineTratadorMensagem(nullptr);
        QString texto, padrao, titulo;
        QTimer::singleShot(0, this, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            texto = caixa->text();
            titulo = caixa->windowTitle();
            padrao = caixa->defaultButton() ? caixa->defaultButton()->text() : QString();
            QTest::keyClick(caixa, Qt::Key_Return); // Enter: the default answer
        });
        f->btnExcProp->click();
        ui::defineTratadorMensagem(anterior);
        QCOMPARE(texto, QStringLiteral("Confirma Exclusão da proposta 998ZZ00001 revisão 1 ?"));
        QCOMPARE(titulo, QStringLiteral("Atenção"));
        QCOMPARE(padrao, QStringLiteral("&Não"));
        QCOMPARE(linhas("998ZZ00001", "1"), 4); // nothing deleted
    }

    // A form closed (or released by its owner) while its own message box runs, from inside the
    // box's event loop as an accessibility client would: the form stays until the box has ended
    // and the code that opened it is done, then goes.
    void fechadoComACaixaAbertaEsperaACaixa_data()
    {
        QTest::addColumn<bool>("apagaDireto");
        QTest::newRow("fechado") << false;
        QTest::newRow("liberado pelo dono") << true;
    }
    void fechadoComACaixaAbertaEsperaACaixa()
    {
        QFETCH(bool, apagaDireto);
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        teste::entraComo(propostas::Autor{banco->login(), "A", "1"});
        QPointer<TfStatConsulta> f = new TfStatConsulta;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        const ui::TratadorMensagem anterior = ui::defineTratadorMensagem(nullptr);
        bool caixaVista = false, vivaDuranteACaixa = false;
        QTimer::singleShot(0, this, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            caixaVista = caixa != nullptr;
            if (apagaDireto)
                f->deleteLater();
            else
                f->close();
            // What the box's own loop would do next: run the deletions posted meanwhile.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(10);
            vivaDuranteACaixa = !f.isNull();
            if (caixa)
                caixa->accept();
        });
        f->btnExcProp->setEnabled(true);
        f->btnExcProp->click(); // nothing chosen: an information box
        ui::defineTratadorMensagem(anterior);
        QVERIFY(caixaVista);
        QVERIFY(vivaDuranteACaixa);
        QTRY_VERIFY(f.isNull()); // closed or released once the box has ended
    }

    void excluiSoComSimEDireito_data() { teste::linhasBanco(); }
    void excluiSoComSimEDireito()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend, {QString(), "A", "1"});
        QVERIFY(f->btnExcProp->isEnabled());
        pesquisa(f.get(), 0, 0, "998ZZ00001");
        QCOMPARE(f->dbgPesq->rowCount(), 2);
        QCOMPARE(f->dbeVersao_Proposta->text(), QStringLiteral("0"));
        // "Não": nothing deleted.
        resposta = false;
        f->btnExcProp->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Confirma Exclusão da proposta 998ZZ00001 revisão 0 ?"});
        QCOMPARE(linhas("998ZZ00001", "0"), 4);
        // "Sim": the version goes, the other stays, and the search runs again.
        mensagens.clear();
        resposta = true;
        f->btnExcProp->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Confirma Exclusão da proposta 998ZZ00001 revisão 0 ?"});
        QCOMPARE(linhas("998ZZ00001", "0"), 0);
        QCOMPARE(linhas("998ZZ00001", "1"), 4);
        QCOMPARE(coluna(f->dbgPesq, 1), QStringList{"1"});

        // The right revoked while the form is open: the button still enabled, the delete refused.
        db::exec(banco->db(), "DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ? AND NOME_PROGRAMA = ?",
                 {sessao().Usuario_Logado, propostas::kDireitoExcluir});
        QVERIFY(f->btnExcProp->isEnabled());
        mensagens.clear();
        f->btnExcProp->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[1].first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens[1].second.contains("EXCLUIR PROPOSTAS"));
        QCOMPARE(linhas("998ZZ00001", "1"), 4);
        QCOMPARE(f->dbgPesq->rowCount(), 1);

        // Opened again, the form reads the right again: disabled.
        auto g = std::make_unique<TfStatConsulta>();
        g->show();
        QVERIFY(!g->btnExcProp->isEnabled());
    }
};

QTEST_MAIN(TstStatConsulta)
#include "tst_stat_consulta.moc"
