// A server that answers but does not answer the session's action: the session's own server process
// stopped (SIGSTOP of that process only, the server taking new connections as before), or a lock
// another session's open transaction holds. Vendas › Status da Proposta, "Pesquisar" and "Excluir
// Proposta": while the action waits, the windows stay painted and take no input (a click on the
// form starts no second action); after a moment a small window names the action and the server and
// counts the seconds, and says, once the server has answered the program's watch, that the server is
// up but has not answered the action; its "Desistir" answers at once and the action ends within a
// second, cancelled on the server (the stopped process's connection cut), saying so in one box and
// leaving nothing half-written; a second give-up started by a screen reader says so again; the next
// action works; an action whose server answers meanwhile ends as it would, its window gone. A
// statement run through a query of its own waits the same way; so does the attempt to connect
// again to a server that stopped answering altogether, given up at once, and, on the embedded
// database, a save waiting for the file's write lock another connection holds.
// The session's own server process is stopped on the test server, never the server itself; a
// server that stops answering altogether is a relay between the program and the test server that
// stops passing anything on.
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Vigia.h"
#include "proposals/Lista.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/JanelaDeEspera.h"
#include "support/OutraConexao.h"
#include "support/Retransmissor.h"
#include "support/Modais.h"
#include "ui/EsperaServidor.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/StatConsulta.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

using namespace vortiga;
using vendas::TfStatConsulta;

namespace {

using teste::ContaPinturas;
using teste::janelaEspera;

// One process of the server stopped where it stands (SIGSTOP), as a process stuck in the kernel:
// it goes on (SIGCONT) when this goes, or after `ateMs` whatever happens.
class ProcessoParado {
public:
    explicit ProcessoParado(pid_t pid, int ateMs = 30000) : pid_(pid)
    {
        parado_ = ::kill(pid_, SIGSTOP) == 0;
        limite_ = std::thread([this, ateMs] {
            std::unique_lock trava(mutex_);
            fim_.wait_for(trava, std::chrono::milliseconds(ateMs), [this] { return retomado_; });
            if (!retomado_)
                ::kill(pid_, SIGCONT);
        });
    }
    ~ProcessoParado() { retoma(); }
    ProcessoParado(const ProcessoParado&) = delete;
    ProcessoParado& operator=(const ProcessoParado&) = delete;

    bool parado() const { return parado_; }
    void retoma()
    {
        {
            const std::lock_guard trava(mutex_);
            if (!retomado_)
                ::kill(pid_, SIGCONT);
            retomado_ = true;
        }
        fim_.notify_all();
        if (limite_.joinable())
            limite_.join();
    }

private:
    pid_t pid_;
    bool parado_ = false;
    bool retomado_ = false;
    std::mutex mutex_;
    std::condition_variable fim_;
    std::thread limite_;
};

enum class Espera {
    ProcessoParado, // the session's own server process stopped
    Bloqueio,       // a lock another session's open transaction holds
};

} // namespace

Q_DECLARE_METATYPE(Espera)

namespace {

// What the test saw of a wait, looking every 20 ms from the interface's own events while the action
// ran: `aoVer` is shown the small window on each look until it returns true (done with it).
class OlhaEspera : public QObject {
public:
    explicit OlhaEspera(std::function<bool(ui::JanelaEspera*)> aoVer) : aoVer_(std::move(aoVer))
    {
        relogio_.start();
        olho_.setInterval(20);
        connect(&olho_, &QTimer::timeout, this, [this] {
            ++olhadas;
            ui::JanelaEspera* j = janelaEspera();
            if (!j || feito_)
                return;
            if (apareceu < 0) {
                apareceu = relogio_.elapsed();
                primeiro = j->texto();
            }
            feito_ = aoVer_(j);
        });
        olho_.start();
    }
    qint64 agora() const { return relogio_.elapsed(); }

    int olhadas = 0;      // the looks: the interface's events ran
    qint64 apareceu = -1; // when the small window showed (ms since this began)
    QString primeiro;     // what it said then

private:
    std::function<bool(ui::JanelaEspera*)> aoVer_;
    QElapsedTimer relogio_;
    QTimer olho_;
    bool feito_ = false;
};

} // namespace

class TstEsperaServidor : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    std::unique_ptr<TfStatConsulta> abre()
    {
        auto f = std::make_unique<TfStatConsulta>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    static void preparaPesquisa(TfStatConsulta* f, const QString& texto)
    {
        f->rgTipoPesq->setItemIndex(0);
        f->ePesquisa->setText(texto);
    }

    static void pesquisa(TfStatConsulta* f, const QString& texto)
    {
        preparaPesquisa(f, texto);
        QTest::mouseClick(f->btnPesquisar, Qt::LeftButton);
    }

    // The other session's transaction ends (the server may have ended it already).
    static void termina(const QSqlDatabase& outra)
    {
        try {
            db::exec(outra, "ROLLBACK");
        } catch (const db::DbError& e) {
            qWarning("%s", qPrintable(e.detalhe()));
        }
    }

    int linhasDa(const QString& numero)
    {
        return db::scalar(banco->db(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toInt();
    }

    // The server, as the small window names it.
    QString nomeServidor() const
    {
        const QSqlDatabase d = banco->db();
        return QStringLiteral("%1:%2").arg(d.hostName()).arg(d.port());
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
    }

    void cleanupTestCase() { banco.reset(); }

    // "Pesquisar" on a server that answers but not this action: the form painted while it waits, a
    // click on it starting nothing; the small window after a moment, naming the action and the
    // server, its seconds going on and, once the watch has found the server up, saying so; its
    // "Desistir" answering at once, the action ended within a second with one box saying it was
    // given up. A second search started by a screen reader and given up says so again; the next
    // search, once the server goes on, finds the proposals without a box.
    void pesquisaSemRespostaMostraJanelaEDesiste_data()
    {
        QTest::addColumn<Espera>("espera");
        QTest::newRow("processo-parado") << Espera::ProcessoParado;
        QTest::newRow("bloqueio") << Espera::Bloqueio;
    }
    void pesquisaSemRespostaMostraJanelaEDesiste()
    {
        QFETCH(Espera, espera);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal; // the program's window: the wait's window comes with it
        const QSqlDatabase d = banco->db();
        const QString numero = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE STATUS = 'RE'").toString();
        QVERIFY(!numero.isEmpty());
        auto f = abre();
        std::optional<teste::OutraConexao> outra;
        std::optional<ProcessoParado> parado;
        // The server stops answering the session's next statement.
        const auto prende = [&] {
            if (espera == Espera::ProcessoParado) {
                const pid_t pid = pid_t(db::scalar(d, "SELECT pg_backend_pid()").toInt());
                parado.emplace(pid);
                QVERIFY(parado->parado());
            } else if (!outra) {
                outra.emplace(*banco);
                // Whatever happens, the lock goes after a while (the server ends the other session).
                db::exec(outra->db(), "SET idle_in_transaction_session_timeout = '30s'");
                db::exec(outra->db(), "BEGIN");
                db::exec(outra->db(), "LOCK TABLE PROPOSTA IN ACCESS EXCLUSIVE MODE");
            }
        };
        prende();
        const Mensagem frase = db::fraseFalha(d, db::Falha::Desistencia);
        const QString acao = QStringLiteral("\"Pesquisar\"");
        const QString respondeu = ui::traduzida(Mensagem("O servidor está no ar, mas ainda não respondeu a esta operação: "
                                                         "ele pode estar sobrecarregado, ou à espera de outro usuário que "
                                                         "prende os mesmos dados."));
        const ContaPinturas pintura(f.get());
        mensagens.clear();
        int pinturasAoAparecer = -1;
        QString ultimo;
        qint64 desistiu = -1;
        bool respondeuNaHora = false;
        OlhaEspera olho([&](ui::JanelaEspera* j) {
            if (pinturasAoAparecer < 0) {
                pinturasAoAparecer = pintura.pinturas;
                f->update();
                // The form takes no input meanwhile: this click starts no second search.
                QTest::mouseClick(f->btnPesquisar, Qt::LeftButton);
                return false;
            }
            // Once the seconds went on, the form was painted again and the server was found up.
            const bool visto = j->texto() != olho.primeiro && pintura.pinturas > pinturasAoAparecer &&
                               j->texto().contains(respondeu);
            if (!visto && olho.agora() < 6000)
                return false;
            ultimo = j->texto();
            QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
            desistiu = olho.agora();
            // Answered at once: the window says it is giving up, its button done.
            respondeuNaHora = !j->botaoDesistir()->isEnabled() && j->texto() != ultimo;
            return true;
        });
        pesquisa(f.get(), numero);
        const qint64 fim = olho.agora();
        QVERIFY2(olho.apareceu >= db::kEsperaSemEventos && olho.apareceu < teste::prazo(1000),
                 qPrintable(QStringLiteral("the window showed after %1 ms").arg(olho.apareceu)));
        QVERIFY2(olho.primeiro.contains(acao) && olho.primeiro.contains(nomeServidor()), qPrintable(olho.primeiro));
        QVERIFY2(ultimo != olho.primeiro && ultimo.contains(respondeu), qPrintable(ultimo));
        QVERIFY2(pintura.pinturas > pinturasAoAparecer, "the form was not painted while it waited");
        QVERIFY2(olho.olhadas >= 20, qPrintable(QString::number(olho.olhadas)));
        QVERIFY(desistiu > 0 && respondeuNaHora);
        QVERIFY2(fim - desistiu < teste::prazo(1000), qPrintable(QStringLiteral("ended %1 ms after giving up").arg(fim - desistiu)));
        // The small window goes with its action, as the events run again after it.
        QCoreApplication::processEvents();
        QVERIFY(!janelaEspera());
        // One box: what was given up (the click meanwhile started nothing).
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{frase.texto()});
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
        QVERIFY(f->isVisible() && f->isEnabled());
        QCOMPARE(f->dbgPesq->rowCount(), 0);

        // The same search again, started by a screen reader, and given up: said again.
        prende();
        mensagens.clear();
        OlhaEspera deNovo([](ui::JanelaEspera* j) {
            QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
            return true;
        });
        QVERIFY(teste::pressionaPelaAcessibilidade(f->btnPesquisar));
        QVERIFY(QTest::qWaitFor([&] { return !mensagens.isEmpty(); }, 10000));
        QVERIFY(deNovo.apareceu > 0);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{frase.texto()});

        if (parado)
            parado->retoma();
        if (outra)
            termina(outra->db());
        // The next search works, on the connection opened again where it was cut.
        mensagens.clear();
        pesquisa(f.get(), numero);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QVERIFY(f->dbgPesq->rowCount() > 0);
        f->close();
    }

    // A statement run through a query of its own (a batch, a statement run for many rows, a
    // register's prepared statements) waits as every statement does: held by a row another
    // session locks, its window shows and giving up ends it, nothing of it kept.
    void comandoPreparadoEsperaComAJanela()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        const QSqlDatabase d = banco->db();
        const QString numero = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE STATUS = 'RE'").toString();
        const QString antes = db::scalar(d, "SELECT NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString();
        teste::OutraConexao outra(*banco);
        db::exec(outra.db(), "SET idle_in_transaction_session_timeout = '30s'");
        db::exec(outra.db(), "BEGIN");
        db::exec(outra.db(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? FOR UPDATE", {numero});
        OlhaEspera olho([](ui::JanelaEspera* j) {
            QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
            return true;
        });
        std::optional<db::Falha> falha;
        bool fim = false;
        // Run from the interface's events, as an action is.
        QTimer::singleShot(0, [&] {
            try {
                db::Instrucao c(d, QStringLiteral("UPDATE PROPOSTA SET NOME_PROJETO = ? WHERE NUM_PROPOSTA = ?"));
                c.executa({QStringLiteral("gravado"), numero});
            } catch (const db::DbError& e) {
                falha = e.falha();
            }
            fim = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return fim; }, 10000));
        termina(outra.db());
        QVERIFY(olho.apareceu > 0);
        QCOMPARE(falha, std::optional<db::Falha>(db::Falha::Desistencia));
        QCOMPARE(db::scalar(d, "SELECT NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString(), antes);
    }

    // The server stops answering altogether (the program's connection goes through a relay that
    // stops passing anything on, as a hung machine): the statement's wait given up cuts the
    // connection; the next action's attempt to connect again, which nothing answers, shows the
    // same window and is given up at once, saying so; once the server answers again, the next
    // search works.
    void novaConexaoSemRespostaDesiste()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        db::AliasConfig viaRele = banco->config();
        teste::Retransmissor rele(viaRele.host, viaRele.port);
        QVERIFY(rele.porta() > 0);
        viaRele.port = rele.porta();
        QVERIFY(db::openAlias(viaRele).ok);
        app::TTela_Inicio principal;
        const QSqlDatabase d = banco->db();
        const QString numero = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE STATUS = 'RE'").toString();
        auto f = abre();
        rele.para();
        auto segue = qScopeGuard([&] { rele.segue(); });
        const Mensagem frase = db::fraseFalha(d, db::Falha::Desistencia);
        for (int vez = 0; vez < 2; ++vez) {
            mensagens.clear();
            OlhaEspera olho([](ui::JanelaEspera* j) {
                QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
                return true;
            });
            pesquisa(f.get(), numero);
            const qint64 fim = olho.agora();
            QVERIFY2(olho.apareceu > 0 && fim - olho.apareceu < teste::prazo(1000),
                     qPrintable(QStringLiteral("%1: shown at %2 ms, ended at %3 ms").arg(vez).arg(olho.apareceu).arg(fim)));
            QVERIFY2(olho.primeiro.contains(QStringLiteral("\"Pesquisar\"")) && olho.primeiro.contains(nomeServidor()),
                     qPrintable(olho.primeiro));
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{frase.texto()});
            QVERIFY(!d.isOpen());
        }
        rele.segue();
        mensagens.clear();
        pesquisa(f.get(), numero);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QVERIFY(f->dbgPesq->rowCount() > 0);
        f->close();
        f.reset();
        // The database goes while the relay still passes its connection's last words on.
        banco.reset();
    }

    // "Excluir Proposta" held by a row another session's open transaction locks, after the
    // version's other tables were emptied, or, on the embedded database, by another connection's
    // save holding the file's write lock before it begins: given up, nothing of the delete is kept;
    // waited for, the delete goes through once the other session lets go, and its window goes by
    // itself.
    void exclusaoPresaPorOutraSessao_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("espera");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-desiste").c_str()) << b << false;
            QTest::newRow((b + "-continua-esperando").c_str()) << b << true;
        }
    }
    void exclusaoPresaPorOutraSessao()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, espera);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const bool servidor = backend == "postgres";
        // The database user, who has every right there (the delete's among them).
        if (servidor)
            sessao().Usuario_Logado = sessao().Ultimo_Login = banco->login();
        app::TTela_Inicio principal;
        const QSqlDatabase d = banco->db();
        const auto chave = db::first(d, "SELECT P.NUM_PROPOSTA, P.VERSAO_PROPOSTA FROM PROPOSTA P JOIN LINHA_PROPOSTA L "
                                        "ON L.NUM_PROPOSTA = P.NUM_PROPOSTA AND L.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA "
                                        "WHERE P.STATUS = 'RE' ORDER BY 1, 2");
        QVERIFY(chave);
        const QString numero = chave->value(0).toString();
        const QString versao = chave->value(1).toString();
        const int linhas = linhasDa(numero);
        QVERIFY(linhas > 0);
        auto f = abre();
        pesquisa(f.get(), numero);
        QVERIFY(f->dbgPesq->rowCount() > 0);
        for (int r = 0; r < f->dbgPesq->rowCount(); ++r)
            if (f->dbgPesq->item(r, 1) && f->dbgPesq->item(r, 1)->text() == versao)
                f->dbgPesq->setCurrentCell(r, 0);
        QCOMPARE(f->dbeVersao_Proposta->text(), versao);
        QVERIFY(f->btnExcProp->isEnabled());
        teste::OutraConexao outra(*banco);
        if (servidor) {
            db::exec(outra.db(), "SET idle_in_transaction_session_timeout = '30s'");
            db::exec(outra.db(), "BEGIN");
            db::exec(outra.db(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? FOR UPDATE",
                     {numero, versao});
        } else {
            db::exec(outra.db(), "BEGIN IMMEDIATE");
        }
        mensagens.clear();
        bool visto = false;
        OlhaEspera olho([&](ui::JanelaEspera* j) {
            visto = true;
            if (espera) // the other session ends its work while the action waits
                db::exec(outra.db(), "COMMIT");
            else
                QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
            return true;
        });
        QTest::mouseClick(f->btnExcProp, Qt::LeftButton);
        const qint64 esperou = olho.agora();
        if (!espera)
            termina(outra.db());
        QVERIFY(visto);
        QVERIFY2(olho.primeiro.contains(QStringLiteral("\"Excluir Proposta\"")) &&
                     olho.primeiro.contains(servidor ? nomeServidor() : d.databaseName()),
                 qPrintable(olho.primeiro));
        // The small window goes with its action, as the events run again after it.
        QCoreApplication::processEvents();
        QVERIFY(!janelaEspera());
        QVERIFY2(esperou < olho.apareceu + 1000, qPrintable(QString::number(esperou)));
        const QStringList vistas = teste::textosMensagens(mensagens);
        if (espera) {
            // Deleted whole, and said as the form says a delete.
            for (const auto& [tipo, texto] : std::as_const(mensagens))
                QVERIFY2(tipo != ui::TipoMensagem::Erro, qPrintable(texto));
            QCOMPARE(linhasDa(numero) < linhas, true);
            QCOMPARE(db::scalar(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                {numero, versao})
                         .toInt(),
                     0);
        } else {
            QCOMPARE(vistas.last(), db::fraseFalha(d, db::Falha::Desistencia).texto());
            QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
            // Nothing half-written: the lines the delete had emptied are there.
            QCOMPARE(linhasDa(numero), linhas);
            QCOMPARE(db::scalar(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                {numero, versao})
                         .toInt(),
                     1);
        }
        f->close();
    }
};

QTEST_MAIN(TstEsperaServidor)
#include "tst_espera_servidor.moc"
