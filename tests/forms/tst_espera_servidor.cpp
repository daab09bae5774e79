// A server that answers but does not answer the session's action: the session's own server process
// stopped (SIGSTOP of that process only, the server taking new connections as before), or a lock
// another session's open transaction holds. Vendas › Status da Proposta, "Pesquisar" and "Excluir
// Proposta": once the action has waited the program's bound, the user is asked, saying how many
// seconds the server has not answered, whether to keep waiting; giving up cancels the statement on
// the server (the stopped process's connection cut), says so in one box and leaves nothing
// half-written, and the next action works; keeping on waiting lets a long action end as it would.
// The tests run on a server of their own, whose processes they may stop.
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Vigia.h"
#include "proposals/Lista.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/OutraConexao.h"
#include "support/ServidorProprio.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/StatConsulta.h"

#include <QElapsedTimer>
#include <QPushButton>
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

class TstEsperaServidor : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::ServidorProprio> servidor;
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    // The answer to the question of the wait (true: keep waiting); what else is asked is answered yes.
    bool continuaEsperando = false;
    // Runs when the question of the wait is asked, before it is answered.
    std::function<void()> aoPerguntar;
    QStringList perguntas;

    static Mensagem pergunta(int segundos)
    {
        return Mensagem("O servidor do banco de dados está no ar, mas não responde a esta operação há %1 segundos: ele "
                        "pode estar sobrecarregado, ou à espera de outro usuário que prende os mesmos dados. Continuar "
                        "esperando? Se não, a operação é abandonada e nada dela é gravado.")
            .arg(segundos);
    }

    std::unique_ptr<TfStatConsulta> abre()
    {
        auto f = std::make_unique<TfStatConsulta>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    static void pesquisa(TfStatConsulta* f, const QString& texto)
    {
        f->rgTipoPesq->setItemIndex(0);
        f->ePesquisa->setText(texto);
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

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            if (t == ui::TipoMensagem::Confirmacao && texto.startsWith(QStringLiteral("O servidor do banco de dados está no ar"))) {
                perguntas << texto;
                if (aoPerguntar)
                    aoPerguntar();
                return continuaEsperando;
            }
            return true;
        });
        const teste::Impedimento impedimento = teste::impedimento("postgres");
        if (!impedimento.vazio())
            return; // each test says why
        servidor = std::make_unique<teste::ServidorProprio>();
        QVERIFY2(servidor->motivo().isEmpty(), qPrintable(servidor->motivo()));
        // The test databases of this program live on its own server.
        qputenv("PGHOST", "127.0.0.1");
        qputenv("PGPORT", QByteArray::number(servidor->config({}, {}).port));
        qputenv("PGUSER", "postgres");
        qputenv("PGDATABASE", "postgres");
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        perguntas.clear();
        continuaEsperando = false;
        aoPerguntar = nullptr;
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
    }

    void cleanupTestCase()
    {
        banco.reset();
        servidor.reset();
    }

    // "Pesquisar" on a server that answers but not this action: the question after the bound,
    // naming the seconds; given up, one box saying so within the cancel's wait; the next search,
    // once the server goes on, finds the proposals without a box.
    void pesquisaSemRespostaPerguntaEDesiste_data()
    {
        QTest::addColumn<Espera>("espera");
        QTest::newRow("processo-parado") << Espera::ProcessoParado;
        QTest::newRow("bloqueio") << Espera::Bloqueio;
    }
    void pesquisaSemRespostaPerguntaEDesiste()
    {
        QFETCH(Espera, espera);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal; // the program's window: the busy pointer and the question come with it
        const QSqlDatabase d = banco->db();
        const QString numero = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE STATUS = 'RE'").toString();
        QVERIFY(!numero.isEmpty());
        auto f = abre();
        std::optional<teste::OutraConexao> outra;
        std::optional<ProcessoParado> parado;
        if (espera == Espera::ProcessoParado) {
            const pid_t pid = pid_t(db::scalar(d, "SELECT pg_backend_pid()").toInt());
            parado.emplace(pid);
            QVERIFY(parado->parado());
        } else {
            outra.emplace(*banco);
            // Whatever happens, the lock goes after a while (the server ends the other session).
            db::exec(outra->db(), "SET idle_in_transaction_session_timeout = '30s'");
            db::exec(outra->db(), "BEGIN");
            db::exec(outra->db(), "LOCK TABLE PROPOSTA IN ACCESS EXCLUSIVE MODE");
        }
        mensagens.clear();
        QElapsedTimer relogio;
        relogio.start();
        pesquisa(f.get(), numero);
        const qint64 esperou = relogio.elapsed();
        if (parado)
            parado->retoma();
        if (outra)
            termina(outra->db());
        // Asked once, after the bound, naming the seconds; then the box of what was given up.
        QCOMPARE(perguntas, QStringList{pergunta(db::kEsperaPergunta / 1000).texto()});
        QVERIFY2(esperou >= db::kEsperaPergunta && esperou < db::kEsperaPergunta + db::kEsperaCancelamento + 3000,
                 qPrintable(QStringLiteral("answered in %1 ms").arg(esperou)));
        const Mensagem frase = db::fraseFalha(d, db::Falha::Desistencia);
        QCOMPARE(teste::textosMensagens(mensagens), (QStringList{perguntas.first(), frase.texto()}));
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
        QVERIFY(f->isVisible() && f->isEnabled());
        QCOMPARE(f->dbgPesq->rowCount(), 0);
        // The next search works, on the connection opened again where it was cut.
        mensagens.clear();
        pesquisa(f.get(), numero);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QVERIFY(f->dbgPesq->rowCount() > 0);
        f->close();
    }

    // "Excluir Proposta" held by a row another session's open transaction locks, after the
    // version's other tables were emptied: given up, nothing of the delete is kept; waited for, the
    // delete goes through once the other session lets the row go.
    void exclusaoPresaPorOutraSessao_data()
    {
        QTest::addColumn<bool>("espera");
        QTest::newRow("desiste") << false;
        QTest::newRow("continua-esperando") << true;
    }
    void exclusaoPresaPorOutraSessao()
    {
        QFETCH(bool, espera);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        // The database user, who has every right there (the delete's among them).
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
        db::exec(outra.db(), "SET idle_in_transaction_session_timeout = '30s'");
        db::exec(outra.db(), "BEGIN");
        db::exec(outra.db(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? FOR UPDATE",
                 {numero, versao});
        continuaEsperando = espera;
        if (espera) // the other session ends its work while the question is shown
            aoPerguntar = [&outra] { db::exec(outra.db(), "COMMIT"); };
        mensagens.clear();
        QElapsedTimer relogio;
        relogio.start();
        QTest::mouseClick(f->btnExcProp, Qt::LeftButton);
        const qint64 esperou = relogio.elapsed();
        if (!espera)
            termina(outra.db());
        QCOMPARE(perguntas.size(), 1);
        QVERIFY2(esperou >= db::kEsperaPergunta, qPrintable(QString::number(esperou)));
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
            QVERIFY2(esperou < db::kEsperaPergunta + db::kEsperaCancelamento + 3000, qPrintable(QString::number(esperou)));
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
