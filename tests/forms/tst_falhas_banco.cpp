// Database failures as the user meets them in the forms, in the three interface languages: every
// kind of failure (a lost connection, a busy database, a full disk, a database that may only be
// read, a right the server refuses, a server refused at start) with the connection in the state
// the failure leaves it (closed, in a commit, behind a printer dialog, not opened) reads one box per
// action, its sentence in the interface's language and never the driver's text; forms opened while
// the server is away keep the interface's language; a language saved by another workstation leaves
// a running session's language as it started; every document and report built after its printer
// dialog says a database failure through the one call of database failures; every report of the
// menu "Relatórios", its login's rights taken or its server stopped as "Imprimir" is pressed, says its
// failure's sentence and stays usable, the program living on. A server that stops
// answering under a session (its connections kept, nothing answered) holds an action no longer than
// the program's bound, under the busy pointer, and the next action once it answers works; at
// start, a server that does not answer, another service on its port, and a password the server
// refuses (typed, or kept in the password file) are each told as what they are, the questions of
// the password in the workstation's language.
#include "app/TelaInicio.h"
#include "db/AcessoServidor.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Vigia.h"
#include "documents/Contexto.h"
#include "documents/Estradas.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "print/Relatorios.h"
#include "reports/Abertura.h"
#include "reports/FormRelatorio.h"
#include "selection/Curva.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DiscoQueFalha.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/OutroServico.h"
#include "support/Preenche.h"
#include "support/Retransmissor.h"
#include "support/ServidorProprio.h"
#include "translation/Dicionario.h"
#include "ui/EsperaServidor.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/Abertura.h"
#include "vendas/Registro.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <QHostAddress>

#include <cerrno>
#include <optional>
#include <thread>

using namespace vortiga;
using vendas::TfRegistro;

namespace {

// Texts of the drivers and of the server that no box may carry.
const char* const kTextosDoDriver[] = {"QPSQL", "QSQLITE", "Connection refused", "connection to server", "FATAL",
                                       "ERROR:", "server closed", "terminating connection", "database is locked",
                                       "database or disk is full", "disk I/O error", "readonly database", "permission denied",
                                       "Unable to connect", "Could not commit", "Unable to fetch"};

// Why the box `texto` carries a driver's text; empty when it carries none.
QString textoDoDriver(const QString& texto)
{
    for (const char* t : kTextosDoDriver)
        if (texto.contains(QLatin1String(t), Qt::CaseInsensitive))
            return QString::fromLatin1(t);
    return {};
}

// `m` in the interface language `idioma` as the dictionary's rows `dic` give it.
QString naLingua(const Mensagem& m, int idioma, const teste::Dicionario& dic)
{
    return m.texto([&](const QString& t) {
        if (idioma == 0 || !dic.contains(t))
            return t;
        return dic.value(t).value(idioma - 1);
    });
}

// What the user does between two actions: a mouse button pressed on `w`.
void acao(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// The kinds of failure, with the state each leaves the connection in.
enum class Tipo {
    ConexaoPerdida,  // the server went: the connection found closed, not opened again
    Ocupado,         // another workstation's save holds the embedded file past the wait
    DiscoCheio,      // the disk refuses the commit's writes for want of space
    SomenteLeitura,  // the file system turned read-only under the commit
    SemDireito,      // the server refuses a right to what a document reads after its printer dialog
    ServidorFora,    // at start, nothing listens at the server's address
    LoginRecusado,   // at start, the server refuses the login
};

// Roads of a start on a server that does not answer as the program expects.
enum class Inicio {
    ServidorParado, // the server's processes stopped: the connection taken, nothing answered
    OutroServico,   // another service on the server's port (a web server's "HTTP/1.0 400")
    OutroCalado,    // another program on the server's port that waits silently (a web server waiting for a request)
    SenhaDigitada,  // the server asks for the password, refuses the one typed
    SenhaGuardada,  // the server refuses the password kept in the password file
};

// Answers the start's password questions as the user does, in order: a text typed and OK, or
// Cancel (nothing); notes each question's text and the text of its Cancel button.
class RespondeSenhas : public QObject {
public:
    // `nome` names the pictures of the questions where VORTIGA_CAPTURAS asks for them.
    RespondeSenhas(QList<std::optional<QString>> respostas, QString nome)
        : respostas_(std::move(respostas)), nome_(std::move(nome))
    {
        vigia_.setInterval(10);
        connect(&vigia_, &QTimer::timeout, this, &RespondeSenhas::verifica);
        vigia_.start();
    }
    QStringList perguntas;
    QStringList cancelar;

private:
    void verifica()
    {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d || d->property("respondida").toBool())
            return;
        d->setProperty("respondida", true);
        perguntas << d->labelText();
        const auto* botoes = d->findChild<QDialogButtonBox*>();
        const QAbstractButton* c = botoes ? botoes->button(QDialogButtonBox::Cancel) : nullptr;
        cancelar << (c ? c->text().remove(QLatin1Char('&')) : QString());
        if (const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS"); !capturas.isEmpty()) {
            QDir().mkpath(capturas);
            d->grab().save(QDir(capturas).filePath(QStringLiteral("senha_%1_%2.png").arg(nome_).arg(perguntas.size())));
        }
        const std::optional<QString> r = respostas_.isEmpty() ? std::nullopt : respostas_.takeFirst();
        if (r) {
            d->setTextValue(*r);
            d->accept();
        } else {
            d->reject();
        }
    }
    QList<std::optional<QString>> respostas_;
    QString nome_;
    QTimer vigia_;
};

} // namespace

Q_DECLARE_METATYPE(Tipo)
Q_DECLARE_METATYPE(Inicio)

class TstFalhasBanco : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    // A server of the test's own, for the roads that stop it or change what it asks of a login;
    // made at its first use.
    std::unique_ptr<teste::ServidorProprio> proprio;
    bool proprioComSenha = false;

    teste::ServidorProprio* servidorProprio()
    {
        if (!proprio)
            proprio = std::make_unique<teste::ServidorProprio>();
        if (!proprio->motivo().isEmpty())
            return nullptr;
        if (!proprioComSenha)
            proprioComSenha = proprio->exigeSenha(QStringLiteral("maria"), QStringLiteral("senha-da-maria"));
        return proprioComSenha ? proprio.get() : nullptr;
    }

    std::unique_ptr<TfRegistro> abreRegistro()
    {
        auto f = std::make_unique<TfRegistro>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    // A new client's enquiry typed on the three pages, as the user does.
    static void preencheConsulta(TfRegistro* f)
    {
        f->cbNome_Fantasia->setEditText(QStringLiteral("CLIENTE DA FALHA"));
        f->eRazao_Social->setText(QStringLiteral("Cliente da Falha Ltda."));
        f->eEndereco1->setText(QStringLiteral("Rua A, 1"));
        f->eMunicipio->setText(QStringLiteral("Campinas"));
        f->eCep->setText(QStringLiteral("13000-000"));
        f->cbUf->setCurrentIndex(f->cbUf->findText(QStringLiteral("SP")));
        f->ePais->setText(QStringLiteral("BRASIL"));
        f->eFone->setText(QStringLiteral("+55 19 3000-0000"));
        f->cbContato->setEditText(QStringLiteral("ANA SOUZA"));
        f->eDepto->setText(QStringLiteral("COMPRAS"));
        f->eCargo->setText(QStringLiteral("Compradora"));
        f->eEmail->setText(QStringLiteral("ana@falha.example"));
        f->eNome_Projeto->setText(QStringLiteral("Adutora da Falha"));
        f->cbUf_Projeto->setCurrentIndex(f->cbUf_Projeto->findText(QStringLiteral("SP")));
        f->cbNome_Padrao_Unitario->setCurrentIndex(f->cbNome_Padrao_Unitario->findText(QStringLiteral("SI")));
        f->meData_Vencimento->setText(QStringLiteral("30/06/2031"));
        f->eQuantidade_Itens->setText(QStringLiteral("3"));
        f->eQtd_Itens_Sobre->setText(QStringLiteral("2"));
        for (QComboBox* c : {f->cbCoordenador, f->cbOrcamentista}) {
            const QString prefixo = c == f->cbCoordenador ? QStringLiteral("101 ") : QStringLiteral("1011 ");
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i).startsWith(prefixo)) {
                    c->setCurrentIndex(i);
                    emit c->activated(i);
                    break;
                }
        }
    }

    // The server as it is when it stops: every connection of the test's database ended, and none
    // taken again until servidorVolta().
    void servidorFora(bool fora)
    {
        db::AliasConfig c = banco->config();
        c.alias = QStringLiteral("administrador_servidor");
        c.database = QStringLiteral("postgres");
        QVERIFY(db::openAlias(c).ok);
        {
            const QSqlDatabase a = db::database(c.alias);
            const QString base = banco->config().database;
            db::exec(a, QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2").arg(base, fora ? "false" : "true"));
            if (fora)
                db::exec(a, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ?", {base});
        }
        db::closeAlias(c.alias);
    }

    // A role of the server without any right to the program's tables, which the program's
    // connection takes on while a printer dialog is open (as a login an administrator removed).
    QString papelSemDireito() const { return banco->config().database + QStringLiteral("_sem_direito"); }
    void criaPapelSemDireito()
    {
        db::exec(banco->db(), QStringLiteral("CREATE ROLE \"%1\" NOLOGIN").arg(papelSemDireito()));
    }
    void tiraDireito() { db::exec(banco->db(), QStringLiteral("SET ROLE \"%1\"").arg(papelSemDireito())); }
    void devolveDireito()
    {
        db::exec(banco->db(), "RESET ROLE");
    }
    void removePapelSemDireito()
    {
        db::exec(banco->db(), "RESET ROLE");
        db::exec(banco->db(), QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(papelSemDireito()));
    }

    // The sentence of a statement the server refuses for want of a right, as the program tells it.
    Mensagem fraseSemDireito()
    {
        tiraDireito();
        Mensagem m;
        try {
            db::exec(banco->db(), "SELECT count(*) FROM PROPOSTA");
        } catch (const db::DbError& e) {
            m = e.aviso();
        }
        devolveDireito();
        return m;
    }

    // A proposal version of the demo with a line of a family that has a full data sheet.
    documentos::ChaveProposta propostaDemo()
    {
        const auto r = db::first(banco->db(), "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM LINHA_PROPOSTA WHERE "
                                              "TIPO_DATASHEET = 'H' AND TIPO_SELECAO <> 'F' ORDER BY NUM_PROPOSTA, "
                                              "VERSAO_PROPOSTA");
        if (!r)
            return {};
        return {r->value(0).toString(), r->value(1).toString()};
    }

    // The alias file of this workstation pointing the alias "vortiga" at a server.
    static void aliasServidor(const QString& host, int porta, const QString& usuario)
    {
        QSettings s(db::aliasFile(), QSettings::IniFormat);
        s.beginGroup(db::kAliasVortiga);
        s.setValue(QStringLiteral("driver"), QStringLiteral("QPSQL"));
        s.setValue(QStringLiteral("host"), host);
        s.setValue(QStringLiteral("port"), porta);
        s.setValue(QStringLiteral("database"), QStringLiteral("vortiga"));
        s.setValue(QStringLiteral("user"), usuario);
        s.endGroup();
        s.sync();
    }

    // One box of an error, reading `esperado`, no driver's text in it, and in another language than
    // Portuguese not the Portuguese sentence `portugues`.
    void umaCaixa(const QString& esperado, const QString& portugues, int idioma)
    {
        const QStringList vistas = teste::textosMensagens(mensagens);
        QVERIFY2(mensagens.size() == 1, qPrintable(QStringLiteral("%1 boxes: ").arg(mensagens.size()) +
                                                   vistas.join(QStringLiteral(" | "))));
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens.first().second, esperado);
        QVERIFY2(textoDoDriver(esperado).isEmpty(), qPrintable(esperado));
        if (idioma != 0)
            QVERIFY2(mensagens.first().second != portugues, qPrintable(mensagens.first().second));
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        ui::limpaEncerramento();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
        QFile::remove(db::aliasFile());
        sessao().Idioma_Sistema = 0;
        ui::limpaEncerramento();
    }

    // Every kind of failure, each in the state it leaves the connection in, in each language: one
    // action shows one box, its sentence in the interface's language, never the driver's text.
    void cadaFalhaUmaCaixaNaLinguaDaInterface_data()
    {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<int>("idioma");
        const struct {
            const char* nome;
            Tipo tipo;
        } tipos[] = {{"conexao-perdida", Tipo::ConexaoPerdida}, {"ocupado", Tipo::Ocupado},
                     {"disco-cheio", Tipo::DiscoCheio},         {"somente-leitura", Tipo::SomenteLeitura},
                     {"sem-direito", Tipo::SemDireito},         {"servidor-fora-ao-iniciar", Tipo::ServidorFora},
                     {"login-recusado-ao-iniciar", Tipo::LoginRecusado}};
        for (const auto& t : tipos)
            for (int idioma = 0; idioma < 3; ++idioma)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(t.nome), teste::kSufixosIdioma[idioma])))
                    << t.tipo << idioma;
    }
    void cadaFalhaUmaCaixaNaLinguaDaInterface()
    {
        QFETCH(Tipo, tipo);
        QFETCH(int, idioma);
        const bool servidor = tipo == Tipo::ConexaoPerdida || tipo == Tipo::SemDireito || tipo == Tipo::LoginRecusado;
        if (tipo == Tipo::ServidorFora) {
            // Nothing opened: the start finds nothing at the server's address, in the language of
            // this workstation's last session.
            const teste::Dicionario dic = [] {
                teste::BancoTeste b("sqlite");
                return teste::dicionario(b.db());
            }();
            const int porta = teste::ServidorProprio::portaLivre();
            aliasServidor(QStringLiteral("127.0.0.1"), porta, QStringLiteral("maria"));
            gravaIdiomaLocal(idioma);
            db::AliasConfig cfg = db::readAlias(db::kAliasVortiga);
            const Mensagem frase = Mensagem("%1 %2")
                                       .parte(db::fraseConexaoRecusada(cfg, db::Alcance::Recusada))
                                       .parte(Mensagem("O programa será encerrado."));
            mensagens.clear();
            {
                app::TTela_Inicio w;
                QVERIFY(!w.FormShow());
            }
            QVERIFY(ui::encerramentoPedido());
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            QVERIFY2(mensagens.first().second.contains(QStringLiteral("127.0.0.1:%1").arg(porta)),
                     qPrintable(mensagens.first().second));
            QVERIFY2(mensagens.first().second.contains(QStringLiteral("aliases.ini")), qPrintable(mensagens.first().second));
            return;
        }
        EXIGE_BANCO(servidor ? "postgres" : "sqlite");
        if (tipo == Tipo::LoginRecusado) {
            // The server answers at its address and refuses the login: said apart from a server not
            // running.
            banco = std::make_unique<teste::BancoTeste>("postgres");
            const teste::Dicionario dic = teste::dicionario(banco->db());
            const db::AliasConfig teste = banco->config();
            banco.reset();
            aliasServidor(teste.host, teste.port, QStringLiteral("vortiga_login_que_nao_ha"));
            gravaIdiomaLocal(idioma);
            // The server's code for a login it does not have.
            const Mensagem frase =
                Mensagem("%1 %2")
                    .parte(db::fraseLoginRecusado(db::readAlias(db::kAliasVortiga), QStringLiteral("28000")))
                    .parte(Mensagem("O programa será encerrado."));
            mensagens.clear();
            {
                app::TTela_Inicio w;
                QVERIFY(!w.FormShow());
            }
            QVERIFY(ui::encerramentoPedido());
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            QVERIFY2(mensagens.first().second.contains(QStringLiteral("vortiga_login_que_nao_ha")),
                     qPrintable(mensagens.first().second));
            return;
        }

        std::optional<teste::DiscoQueFalha> disco;
        const auto fechaDisco = qScopeGuard([&] {
            // The files go before the layer they were opened through.
            if (disco)
                db::closeAlias(db::kAliasVortiga);
        });
        banco = std::make_unique<teste::BancoTeste>(servidor ? "postgres" : "sqlite");
        if (tipo == Tipo::DiscoCheio || tipo == Tipo::SomenteLeitura) {
            disco.emplace();
            const db::OpenResult r = disco->abre(banco->config());
            QVERIFY2(r.ok, qPrintable(r.message));
        }
        const QSqlDatabase d = banco->db();
        const teste::Dicionario dic = teste::dicionario(d);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        (void)ui::tr_(QStringLiteral("Vortiga")); // the interface's dictionary read, as at start

        switch (tipo) {
        case Tipo::ConexaoPerdida: {
            // Vendas › Registro de Consulta open, the server stops, one click on "Alterar consulta".
            auto f = abreRegistro();
            servidorFora(true);
            const auto volta = qScopeGuard([this] { servidorFora(false); });
            const Mensagem frase = db::fraseFalha(d, db::Falha::ConexaoPerdida, {}, true);
            mensagens.clear();
            acao(f->rgAcao->botao(1));
            QVERIFY(f->rgAcao->botao(1)->isChecked());
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            f->close();
            break;
        }
        case Tipo::Ocupado: {
            // Another workstation's save holds the file past the wait; one click on the save.
            auto f = abreRegistro();
            preencheConsulta(f.get());
            db::exec(d, "PRAGMA busy_timeout = 200");
            const auto espera = qScopeGuard([&d] { db::exec(d, "PRAGMA busy_timeout = 5000"); });
            db::AliasConfig c = banco->config();
            c.alias = QStringLiteral("outra_estacao");
            QVERIFY(db::openAlias(c).ok);
            {
                QSqlQuery outra(db::database(c.alias));
                QVERIFY(outra.exec(QStringLiteral("BEGIN IMMEDIATE")));
                mensagens.clear();
                acao(f->btnRegistrar);
                outra.exec(QStringLiteral("ROLLBACK"));
            }
            db::closeAlias(c.alias);
            const Mensagem frase = db::fraseFalha(d, db::Falha::Ocupado);
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            f->close();
            break;
        }
        case Tipo::DiscoCheio:
        case Tipo::SomenteLeitura: {
            // The save's writes reach the disk at its commit, which the disk refuses.
            const db::Falha falha = tipo == Tipo::DiscoCheio ? db::Falha::DiscoCheio : db::Falha::SomenteLeitura;
            const int antes = db::scalar(d, "SELECT count(*) FROM PROPOSTA").toInt();
            auto f = abreRegistro();
            preencheConsulta(f.get());
            mensagens.clear();
            disco->recusaEscritas(tipo == Tipo::DiscoCheio ? ENOSPC : EROFS);
            acao(f->btnRegistrar);
            disco->recusaEscritas(0);
            const Mensagem frase = db::fraseFalha(d, falha);
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            QCOMPARE(db::scalar(d, "SELECT count(*) FROM PROPOSTA").toInt(), antes);
            f->close();
            break;
        }
        case Tipo::SemDireito: {
            // Documentos › Proposta-Fax, "Capa": the right is taken while the printer dialog is open.
            criaPapelSemDireito();
            const auto remove = qScopeGuard([this] { removePapelSemDireito(); });
            const documentos::ChaveProposta chave = propostaDemo();
            QVERIFY(!chave.numero.isEmpty());
            const Mensagem frase = fraseSemDireito();
            QVERIFY(!frase.vazia());
            const QString pdf = pasta.filePath(QStringLiteral("capa.pdf"));
            teste::imprimeEmPdf(pdf, true, nullptr, [this] { tiraDireito(); });
            QWidget janela;
            janela.show();
            mensagens.clear();
            acao(&janela);
            documentos::imprimeCapaFax(&janela, chave, quint8(idioma));
            devolveDireito();
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            QVERIFY(!QFile::exists(pdf));
            break;
        }
        case Tipo::ServidorFora:
        case Tipo::LoginRecusado:
            break;
        }
    }

    // Every report of the menu "Relatórios" on the server, its inputs filled as a user does: the
    // login's rights taken (as Cadastros › Permissões takes them), or the server stopped (every
    // connection of the database ended, none taken again), as "Imprimir" is pressed. One box, the
    // failure's sentence; the program lives (nothing leaves the button's action) and the form
    // stays usable: once the server answers again its "Imprimir" runs without a failure.
    void relatorioComFalhaDizSuaFraseEFicaUsavel_data()
    {
        QTest::addColumn<bool>("parado");
        QTest::newRow("sem-direito") << false;
        QTest::newRow("servidor-parado") << true;
    }
    void relatorioComFalhaDizSuaFraseEFicaUsavel()
    {
        QFETCH(bool, parado);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const QSqlDatabase d = banco->db();
        criaPapelSemDireito();
        const auto remove = qScopeGuard([this] { removePapelSemDireito(); });
        const Mensagem semDireito = fraseSemDireito();
        // Nothing is printed: the printer dialog is cancelled; a factor question answers 1.
        impressao::defineTratadorConfiguracao([](QWidget*, QPrinter&) { return false; });
        relatorios::definePerguntadorFator([](const gerencial::PerguntaFator&) { return std::optional<QString>(QStringLiteral("1")); });
        const auto semFator = qScopeGuard([] { relatorios::definePerguntadorFator(nullptr); });
        const QStringList esperadas =
            parado ? QStringList{db::fraseFalha(d, db::Falha::ConexaoPerdida, {}, true).texto(),
                                 db::fraseFalha(d, db::Falha::ConexaoPerdida).texto()}
                   : QStringList{semDireito.texto()};
        QStringList relatorios, fins, falhas;
        for (const Comando& c : comandos()) {
            if (c.grupo != QLatin1String("mnuRelatorios"))
                continue;
            relatorios << c.objeto;
            QWidget principal;
            principal.show();
            QVERIFY2(relatorios::abreComando(c.objeto, &principal), qPrintable(c.objeto));
            QCoreApplication::processEvents();
            QPointer<relatorios::FormRelatorio> f = principal.findChild<relatorios::FormRelatorio*>();
            QVERIFY2(f && f->isVisible(), qPrintable(c.objeto));
            teste::preencheEntradas(f, relogio::hoje());
            QVERIFY2(mensagens.isEmpty(), qPrintable(c.objeto + QStringLiteral(": ") + teste::textosMensagens(mensagens).join(QLatin1Char('|'))));
            const auto imprime = [&] {
                acao(&principal);
                try {
                    QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
                } catch (const std::exception& e) {
                    // Out of the button's action: the program would end here.
                    fins << c.objeto + QStringLiteral(": ") + QString::fromUtf8(e.what());
                }
            };
            mensagens.clear();
            if (parado)
                servidorFora(true);
            else
                tiraDireito();
            imprime();
            if (parado)
                servidorFora(false);
            else
                devolveDireito();
            const QStringList vistas = teste::textosMensagens(mensagens);
            if (vistas.size() != 1 || mensagens.first().first != ui::TipoMensagem::Erro || !esperadas.contains(vistas.first()))
                falhas << c.objeto + QStringLiteral(": ") + vistas.join(QStringLiteral(" | "));
            QVERIFY2(f && f->isVisible() && f->isEnabled(), qPrintable(c.objeto));
            // Usable: the same inputs, the server answering again, and no failure.
            mensagens.clear();
            imprime();
            for (const auto& [tipo, texto] : std::as_const(mensagens))
                if (tipo == ui::TipoMensagem::Erro)
                    falhas << c.objeto + QStringLiteral(" afterwards: ") + texto;
            if (f)
                f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            mensagens.clear();
        }
        QCOMPARE(relatorios.size(), 10);
        QVERIFY2(fins.isEmpty(), qPrintable(QStringLiteral("the program ends: ") + fins.join(QStringLiteral("; "))));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // Vendas › Registro de Consulta open, its server stops answering (the program's connection goes
    // through a relay that stops passing anything on, as a server whose processes were stopped: the
    // connection stays, nothing answers; the test server is shared and is never stopped itself):
    // "Alterar consulta" in PT, ES and EN against the one stopped server. The first action shows
    // the busy pointer from its first statement on, is ended within the program's bound and reads
    // one box, the lost server's sentence; the next ones say it at once. The form is usable
    // meanwhile, and the next action once the server answers again works, with no box.
    void servidorQueParaDeResponderNaSessao()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const teste::Dicionario dic = teste::dicionario(banco->db());
        db::AliasConfig viaRele = banco->config();
        QHostAddress enderecoTeste;
        QVERIFY2(enderecoTeste.setAddress(viaRele.host), "the test server is not on a numeric address");
        teste::Retransmissor rele(viaRele.host, viaRele.port);
        QVERIFY(rele.porta() > 0);
        viaRele.port = rele.porta();
        QVERIFY(db::openAlias(viaRele).ok);
        app::TTela_Inicio principal; // the program's window: the busy pointer is installed with it
        // What the interface is told, on top of the busy pointer.
        QList<QPair<bool, qint64>> avisos;
        QElapsedTimer relogio;
        relogio.start();
        db::AvisoEspera cursor = db::defineAvisoEspera(nullptr);
        db::defineAvisoEspera([&](bool esperando) {
            avisos.append({esperando, relogio.elapsed()});
            cursor(esperando);
        });
        const auto restaura = qScopeGuard([&] {
            // The end of the last wait is told before the notice goes.
            QCoreApplication::processEvents();
            db::defineAvisoEspera(cursor);
        });
        auto f = abreRegistro();
        QCoreApplication::processEvents();
        rele.para();
        const auto segue = qScopeGuard([&] { rele.segue(); });
        const Mensagem frase = db::fraseFalha(banco->db(), db::Falha::ConexaoPerdida, {}, true);
        for (int idioma = 0; idioma < 3; ++idioma) {
            sessao().Idioma_Sistema = static_cast<quint8>(idioma);
            (void)ui::tr_(QStringLiteral("Vortiga"));
            acao(f->rgAcao->botao(0));
            QCoreApplication::processEvents();
            mensagens.clear();
            avisos.clear();
            const qint64 inicio = relogio.elapsed();
            acao(f->rgAcao->botao(1));
            const qint64 fim = relogio.elapsed();
            QVERIFY2(fim - inicio < db::kEsperaMaxima + 2000,
                     qPrintable(QStringLiteral("%1: answered in %2 ms").arg(teste::kSufixosIdioma[idioma]).arg(fim - inicio)));
            // The busy pointer from the action's first statement on, until the events run again.
            QVERIFY(!avisos.isEmpty() && avisos.first().first);
            QVERIFY(avisos.first().second - inicio < 500);
            QCOMPARE(avisos.size(), 1);
            QVERIFY(QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
            umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
            QCoreApplication::processEvents();
            QCOMPARE(avisos.size(), 2);
            QVERIFY(!avisos.last().first);
            QVERIFY(!QGuiApplication::overrideCursor());
            QVERIFY(f->isEnabled() && f->rgAcao->botao(1)->isChecked());
        }
        // The server answers again: after the pause that keeps an action from asking a server that
        // did not answer twice in a row, the next action works, without a box.
        rele.segue();
        sessao().Idioma_Sistema = 0;
        QTest::qWait(2100);
        acao(f->rgAcao->botao(0));
        mensagens.clear();
        acao(f->rgAcao->botao(1));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QVERIFY(f->cbNum_Proposta->count() > 0);
        f->close();
        f.reset();
        // The database goes while the relay still passes its connection's last words on.
        banco.reset();
    }

    // A start on a server that does not answer as the program expects: its processes stopped (the
    // test's own server, really stopped), and, each in PT, ES and EN, another service on its port, a
    // password it refuses, typed or kept in the password file. One box, its words those of
    // the road in the workstation's language, never the driver's text; the password's questions in
    // that language, saying why they are asked; the program's time to answer bounded.
    void inicioComServidorQueNaoResponde_data()
    {
        QTest::addColumn<Inicio>("inicio");
        QTest::addColumn<int>("idioma");
        const struct {
            const char* nome;
            Inicio inicio;
        } roads[] = {{"servidor-parado", Inicio::ServidorParado},
                     {"outro-servico", Inicio::OutroServico},
                     {"outro-programa-calado", Inicio::OutroCalado},
                     {"senha-digitada-recusada", Inicio::SenhaDigitada},
                     {"senha-guardada-recusada", Inicio::SenhaGuardada}};
        for (const auto& r : roads)
            for (int idioma = 0; idioma < 3; ++idioma)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(r.nome), teste::kSufixosIdioma[idioma])))
                    << r.inicio << idioma;
    }
    void inicioComServidorQueNaoResponde()
    {
        QFETCH(Inicio, inicio);
        QFETCH(int, idioma);
        const teste::Dicionario dic = [] {
            teste::BancoTeste b("sqlite");
            return teste::dicionario(b.db());
        }();
        std::optional<teste::OutroServico> web;
        teste::ServidorProprio* s = nullptr;
        if (inicio == Inicio::OutroServico || inicio == Inicio::OutroCalado) {
            web.emplace(inicio == Inicio::OutroCalado);
            QVERIFY(web->porta() > 0);
            aliasServidor(QStringLiteral("127.0.0.1"), web->porta(), QStringLiteral("maria"));
        } else {
            EXIGE_BANCO("postgres");
            s = servidorProprio();
            QVERIFY2(s, qPrintable(proprio->motivo() + proprio->saida()));
            aliasServidor(QStringLiteral("127.0.0.1"), s->config({}, {}).port, QStringLiteral("maria"));
        }
        // The password file of this workstation: none, or one that keeps a stale password.
        const QByteArray arquivoAntes = qgetenv("PGPASSFILE");
        const bool tinhaArquivo = qEnvironmentVariableIsSet("PGPASSFILE");
        const auto volta = qScopeGuard([&] {
            if (tinhaArquivo)
                qputenv("PGPASSFILE", arquivoAntes);
            else
                qunsetenv("PGPASSFILE");
        });
        const QString senhas = pasta.filePath(QStringLiteral("pgpass"));
        QFile::remove(senhas);
        qputenv("PGPASSFILE", senhas.toUtf8());
        if (inicio == Inicio::SenhaGuardada) {
            QFile f(senhas);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("127.0.0.1:%1:*:maria:senha-velha\n").arg(s->config({}, {}).port).toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        gravaIdiomaLocal(idioma);
        const db::AliasConfig cfg = db::readAlias(db::kAliasVortiga);
        Mensagem falha;
        QList<Mensagem> perguntas;
        QList<std::optional<QString>> respostas;
        switch (inicio) {
        case Inicio::ServidorParado:
            falha = db::fraseConexaoRecusada(cfg, db::Alcance::Calada);
            QVERIFY(s->suspende());
            break;
        case Inicio::OutroServico:
            falha = db::fraseConexaoRecusada(cfg, db::Alcance::NaoEServidor);
            break;
        case Inicio::OutroCalado:
            falha = db::fraseConexaoRecusada(cfg, db::Alcance::Calada);
            break;
        case Inicio::SenhaDigitada:
            falha = db::fraseLoginRecusado(cfg, QStringLiteral("28P01"));
            perguntas = {db::perguntaSenha(cfg, db::MotivoSenha::Pedida),
                         db::perguntaSenha(cfg, db::MotivoSenha::DigitadaRecusada)};
            respostas = {QStringLiteral("senha-errada"), std::nullopt};
            break;
        case Inicio::SenhaGuardada:
            falha = db::fraseLoginRecusado(cfg, QStringLiteral("28P01"), true);
            perguntas = {db::perguntaSenha(cfg, db::MotivoSenha::GuardadaRecusada)};
            respostas = {std::nullopt};
            break;
        }
        const auto retoma = qScopeGuard([&] {
            if (s)
                s->retoma();
        });
        const Mensagem frase = Mensagem("%1 %2").parte(falha).parte(Mensagem("O programa será encerrado."));
        RespondeSenhas responde(respostas, QString::fromLatin1(QTest::currentDataTag()));
        mensagens.clear();
        QElapsedTimer relogio;
        relogio.start();
        {
            app::TTela_Inicio w;
            QVERIFY(!w.FormShow());
        }
        const qint64 esperou = relogio.elapsed();
        if (s)
            s->retoma();
        QVERIFY(ui::encerramentoPedido());
        QVERIFY2(esperou < db::kEsperaResposta + 2000, qPrintable(QStringLiteral("answered in %1 ms").arg(esperou)));
        umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
        QVERIFY2(mensagens.first().second.contains(QStringLiteral("127.0.0.1:%1").arg(cfg.port)),
                 qPrintable(mensagens.first().second));
        if (inicio == Inicio::ServidorParado || inicio == Inicio::OutroCalado) {
            // Nothing tells a stopped server from another program that waits silently: both are
            // named, with where the port is set.
            const char* const outroPrograma[] = {"outro programa ocupa esse endereço e porta",
                                                 "otro programa ocupa esa dirección y puerto",
                                                 "another program holds that host and port"};
            QVERIFY2(mensagens.first().second.contains(QString::fromUtf8(outroPrograma[idioma])) &&
                         mensagens.first().second.contains(QStringLiteral("aliases.ini")),
                     qPrintable(mensagens.first().second));
        }
        QStringList esperadas;
        for (const Mensagem& p : std::as_const(perguntas))
            esperadas << naLingua(p, idioma, dic);
        QCOMPARE(responde.perguntas, esperadas);
        for (int i = 0; i < perguntas.size(); ++i)
            if (idioma != 0)
                QVERIFY2(responde.perguntas.at(i) != perguntas.at(i).texto(), qPrintable(responde.perguntas.at(i)));
        const QString cancelar = idioma == 2 ? QStringLiteral("Cancel") : QStringLiteral("Cancelar");
        for (const QString& c : std::as_const(responde.cancelar))
            QCOMPARE(c, cancelar);
    }

    // A start whose server takes the connection and never answers (another program holding the
    // port): the main window painted while the program waits, the small window of the wait shows
    // after a moment; given up, the start ends at once, saying so in one box.
    void inicioDesisteDaEspera()
    {
        teste::OutroServico calado(true);
        QVERIFY(calado.porta() > 0);
        aliasServidor(QStringLiteral("127.0.0.1"), calado.porta(), QStringLiteral("maria"));
        gravaIdiomaLocal(0);
        mensagens.clear();
        QElapsedTimer relogio;
        qint64 apareceu = -1;
        qint64 desistiu = -1;
        QString texto;
        int olhadas = 0;
        QTimer olho;
        olho.setInterval(20);
        connect(&olho, &QTimer::timeout, [&] {
            ++olhadas;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* j = qobject_cast<ui::JanelaEspera*>(w); j && j->isVisible() && apareceu < 0) {
                    apareceu = relogio.elapsed();
                    texto = j->texto();
                    QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
                    desistiu = relogio.elapsed();
                }
        });
        olho.start();
        relogio.start();
        qint64 fim = 0;
        {
            app::TTela_Inicio w;
            w.show(); // the start runs as the main window shows
            fim = relogio.elapsed();
        }
        olho.stop();
        QVERIFY(ui::encerramentoPedido());
        QVERIFY2(apareceu >= 0 && apareceu < 1000, qPrintable(QString::number(apareceu)));
        QVERIFY2(texto.contains(QStringLiteral("127.0.0.1:%1").arg(calado.porta())), qPrintable(texto));
        QVERIFY2(fim - desistiu < 500, qPrintable(QStringLiteral("ended %1 ms after giving up").arg(fim - desistiu)));
        QVERIFY(olhadas >= 10);
        const Mensagem frase = Mensagem("%1 %2")
                                   .parte(db::fraseFalha(QSqlDatabase(), db::Falha::Desistencia))
                                   .parte(Mensagem("O programa será encerrado."));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{frase.texto()});
    }

    // While the server is away, a form opened shows every caption in the interface's language (the
    // dictionary is in memory), and says once, in that language, why its lists are empty.
    void formaAbertaComServidorForaNaLingua_data() { teste::linhasIdioma(); }
    void formaAbertaComServidorForaNaLingua()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const QSqlDatabase d = banco->db();
        const teste::Dicionario dic = teste::dicionario(d);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        (void)ui::tr_(QStringLiteral("Vortiga"));
        servidorFora(true);
        const auto volta = qScopeGuard([this] { servidorFora(false); });
        // An action found the connection gone: it is closed now.
        try {
            db::scalar(d, "SELECT count(*) FROM PROPOSTA");
        } catch (const db::DbError&) {
        }
        QVERIFY(!d.isOpen());
        QWidget janela;
        janela.show();
        acao(&janela);
        mensagens.clear();
        auto f = abreRegistro();
        const Mensagem frase = db::fraseFalha(d, db::Falha::ConexaoPerdida, {}, true);
        umaCaixa(naLingua(frase, idioma, dic), frase.texto(), idioma);
        QCOMPARE(teste::textosForaDoDicionario(f.get(), dic, idioma), QStringList());
        if (const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS"); !capturas.isEmpty()) {
            QDir().mkpath(capturas);
            f->grab().save(QDir(capturas).filePath(
                QStringLiteral("registro_servidor_fora_%1.png").arg(teste::kSufixosIdioma[idioma])));
        }
        f->close();
    }

    // The session's interface language is the installation's as the session starts: a language
    // another workstation saves meanwhile in Configuração ("vale a partir da próxima abertura")
    // leaves it, on the main window's next activation and in the next form opened; this
    // workstation's next start speaks the session's language before it reads the database.
    void idiomaDaSessaoFixoAoIniciar_data() { teste::linhasBancoEIdioma(); }
    void idiomaDaSessaoFixoAoIniciar()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const teste::Dicionario dic = teste::dicionario(d);
        teste::entraComo(teste::kAdministrador);
        QCOMPARE(gravaConfiguracao(d, idioma, QStringLiteral("SI"), leInstalacaoLida(d).lido), ResultadoConfiguracao::Gravada);
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(int(sessao().Idioma_Sistema), idioma);
        QCOMPARE(carregaConfiguracaoLocal().idioma, idioma);
        // Another workstation's Configuração saves another language for the installation.
        const int outro = (idioma + 1) % 3;
        QCOMPARE(gravaConfiguracao(d, outro, QStringLiteral("SI"), leInstalacaoLida(d).lido), ResultadoConfiguracao::Gravada);
        // A work form closes: the main window is active again.
        w.FormActivate();
        QCOMPARE(int(sessao().Idioma_Sistema), idioma);
        auto f = abreRegistro();
        QCOMPARE(teste::textosForaDoDicionario(f.get(), dic, idioma), QStringList());
        f->close();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // A database failure met while a document or report is built after its printer dialog (the
    // right taken meanwhile, as Cadastros › Permissões takes it): every road says it in one box,
    // the failure's own sentence in the interface's language, and prints nothing.
    void falhaAposADialogoDeImpressoraNaLingua_data() { teste::linhasIdioma(); }
    void falhaAposADialogoDeImpressoraNaLingua()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const QSqlDatabase d = banco->db();
        const teste::Dicionario dic = teste::dicionario(d);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        sessao().Pasta_Rtf = pasta.filePath(QStringLiteral("rtf"));
        criaPapelSemDireito();
        const auto remove = qScopeGuard([this] { removePapelSemDireito(); });
        const documentos::ChaveProposta chave = propostaDemo();
        QVERIFY(!chave.numero.isEmpty());
        const Mensagem frase = fraseSemDireito();
        const QString esperado = naLingua(frase, idioma, dic);
        const QString pdf = pasta.filePath(QStringLiteral("documento.pdf"));
        teste::imprimeEmPdf(pdf, true, nullptr, [this] { tiraDireito(); });
        const documentos::ContextoImpressao ctx = documentos::contextoDaProposta(d, chave, 0, 1);
        QWidget janela;
        janela.show();

        // Each road; every one but the curve view's (which draws on the job it began) builds its
        // document whole before the job, so nothing is printed.
        struct Estrada {
            const char* nome;
            std::function<void()> imprime;
            bool desenhaNoTrabalho = false; // draws on the print job as it goes
        };
        const std::vector<Estrada> estradas = {
            {"capa do fax", [&] { documentos::imprimeCapaFax(&janela, chave, 0); }},
            {"Proposta-Fax",
             [&] {
                 documentos::PedidoFax p;
                 p.chave = chave;
                 documentos::imprimePropostaFax(&janela, p);
             }},
            {"FAP", [&] { documentos::imprimeFap(&janela, chave, 0); }},
            {"folhas de dados", [&] { documentos::imprimeFolhasDados(&janela, ctx); }},
            {"parte comercial",
             [&] {
                 documentos::EntradaParte e;
                 e.ctx = ctx;
                 e.pasta = sessao().Pasta_Rtf;
                 e.hoje = relogio::hoje();
                 documentos::imprimeParteComercial(&janela, e, {documentos::DocComercial::Precos});
             }},
            {"complemento comercial", [&] { documentos::imprimeComplementoComercial(&janela, chave, 0); }},
            {"carta de declínio", [&] { vendas::imprimeCartaDeclinio(&janela, {chave.numero, chave.versao}); }},
            {"relatório",
             [&] {
                 // What every report form does after its printer dialog (FormRelatorio::saida).
                 const impressao::SaidaImpressao s = impressao::visualizaComConfiguracao(
                     &janela, relatorio::Papel::A4, true, [&](const relatorio::Medidor&) -> relatorio::Documento {
                         db::exec(d, "SELECT count(*) FROM PROPOSTA");
                         return {};
                     });
                 impressao::avisaFalha(&janela, s, Mensagem("O relatório não foi impresso: %1"));
             }},
            {"curva característica",
             [&] {
                 selecao::FolhaCurva folha;
                 folha.argumentos.modelo = QStringLiteral("WQB-ETA");
                 folha.argumentos.tamanho = QStringLiteral("32-160");
                 folha.argumentos.rotacaoCurva = 3500;
                 folha.argumentos.rotacaoImpressao = 3500;
                 folha.argumentos.diamInterno = 160;
                 folha.argumentos.diamExterno = 160;
                 folha.argumentos.vazao = 10;
                 folha.argumentos.altura = 30;
                 folha.argumentos.padraoUnitario = QStringLiteral("SI");
                 folha.argumentos.frequencia = QStringLiteral("60");
                 selecao::imprimeFolhaCurva(&janela, folha);
             },
             true},
        };
        for (const auto& [nome, imprime, desenhaNoTrabalho] : estradas) {
            QFile::remove(pdf);
            mensagens.clear();
            acao(&janela);
            imprime();
            devolveDireito();
            const QStringList vistas = teste::textosMensagens(mensagens);
            QVERIFY2(vistas == QStringList{esperado},
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(nome), vistas.join(QStringLiteral(" | ")))));
            if (!desenhaNoTrabalho)
                QVERIFY2(!QFile::exists(pdf), nome);
        }
        QFile::remove(pdf);
    }
};

QTEST_MAIN(TstFalhasBanco)
#include "tst_falhas_banco.moc"
