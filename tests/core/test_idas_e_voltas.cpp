// The statements the common reads and saves send to the database, each a round trip to a server far
// away: what cannot change during a session (the tables and their columns, the pump catalogue) is
// read once and read anew after the program's own statement changed it; a proposal's sheets and the
// preview of its lines are read in as many statements for twelve lines as for two; the build-up
// sheet's save writes only the rows that changed; the selection's candidates go in a few statements;
// the horizontal page's motor lists, taken from one read of the motors at the line's speed, are the
// ones each list's own statement gives; the login and its rights are one statement.
// Counted at a relay of the test's own on the server (what the network sees), by the embedded
// database's trace on SQLite.
#include "auth/Login.h"
#include "cadastros/Clientes.h"
#include "catalogue/ListasSelecao.h"
#include "db/Abertura.h"
#include "db/ComandoServidor.h"
#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "hydraulics/Selecao.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Consulta.h"
#include "proposals/Pesquisa.h"
#include "proposals/Registro.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "scope/Pacote.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Polpa.h"
#include "scope/Vertical.h"
#include "scope/ListaDesenhos.h"
#include "scope/ProgramaTestes.h"
#include "scope/PrecosDaGravacao.h"
#include "session/Relogio.h"
#include "support/Consulta.h"
#include "support/Dados.h"
#include "support/Retransmissor.h"
#include "support/TesteBanco.h"
#include "text/Numero.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>
#include <sqlite3.h>

#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace vortiga;

namespace {

// The statements sent to the test's database: on the server through a relay of this counter's own
// (a second connection, db()), on the embedded database by its trace of the test's connection.
class Comandos {
public:
    // `comoOPrograma`: the connection opened as the program opens its own, with the start's reads
    // (db::abreBanco).
    explicit Comandos(const teste::BancoTeste& banco, bool comoOPrograma = false) : banco_(banco)
    {
        if (!db::isServer(banco.db())) {
            sqlite3_trace_v2(db::conexaoSqlite(banco.db()), SQLITE_TRACE_STMT, &Comandos::rastro, this);
            return;
        }
        db::AliasConfig cfg = banco.config();
        rele_ = std::make_unique<teste::Retransmissor>(cfg.host, cfg.port);
        rele_->registraTextos();
        cfg.alias = kAlias;
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.port = rele_->porta();
        aberta_ = comoOPrograma ? db::abreBanco(cfg, banco.opcoes()).ok : db::openAlias(cfg).ok;
    }
    ~Comandos()
    {
        if (rele_)
            db::closeAlias(kAlias);
        else
            sqlite3_trace_v2(db::conexaoSqlite(banco_.db()), 0, nullptr, nullptr);
    }
    Comandos(const Comandos&) = delete;
    Comandos& operator=(const Comandos&) = delete;

    bool aberta() const { return !rele_ || aberta_; }
    QSqlDatabase db() const { return rele_ ? db::database(kAlias) : banco_.db(); }
    void zera()
    {
        textos_.clear();
        if (rele_)
            rele_->zera();
    }
    // The texts of the statements since the last zera(): on the server each statement as it was
    // prepared (the driver's PREPARE of it, or the protocol's own) or sent whole; the driver's
    // EXECUTE and DEALLOCATE, and the connection's start-up, left out.
    QStringList textos() const
    {
        if (!rele_)
            return textos_;
        QStringList l;
        for (const QString& t : rele_->contagem().textos) {
            if (t.startsWith(QLatin1String("PREPARE "))) {
                l << t.mid(t.indexOf(QLatin1String(" AS ")) + 4);
                continue;
            }
            if (!t.startsWith(QLatin1String("EXECUTE ")) && !t.startsWith(QLatin1String("DEALLOCATE ")) &&
                !t.startsWith(QLatin1Char('(')))
                l << t;
        }
        return l;
    }
    int quantos() const { return rele_ ? rele_->contagem().comandos : int(textos_.size()); }
    // The round trips to the server since the last zera() (a request of the program and its answer)
    // on the connection of db(): the watch's attempts to connect, made beside a statement that runs
    // long (as under a loaded machine), are not the action's.
    int trocas() const
    {
        if (!rele_)
            return 0;
        sockaddr_in a{};
        socklen_t n = sizeof a;
        pg_conn* conexao = db::conexaoServidor(db());
        if (!conexao || ::getsockname(PQsocket(conexao), reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return -1;
        const auto contagem = rele_->contagem();
        const auto i = contagem.trocasDaConexao.find(ntohs(a.sin_port));
        return i == contagem.trocasDaConexao.end() ? 0 : i->second;
    }
    // How many statements began with `inicio`.
    int quantosComecam(const QString& inicio) const
    {
        int n = 0;
        for (const QString& t : textos())
            n += t.startsWith(inicio, Qt::CaseInsensitive);
        return n;
    }

private:
    static int rastro(unsigned tipo, void* contexto, void*, void* x)
    {
        // A trigger's program is reported by its comment; the statements of the program are counted.
        const QString texto = QString::fromUtf8(static_cast<const char*>(x)).simplified();
        if (tipo == SQLITE_TRACE_STMT && !texto.startsWith(QLatin1String("--")))
            static_cast<Comandos*>(contexto)->textos_ << texto;
        return 0;
    }

    static constexpr const char* kAlias = "idas_e_voltas";
    const teste::BancoTeste& banco_;
    std::unique_ptr<teste::Retransmissor> rele_;
    bool aberta_ = false;
    QStringList textos_;
};

// A proposal of `linhas` horizontal lines, eight priced rows each, the rows as the scope saves
// write them.
void insereProposta(const QSqlDatabase& d, const QString& numero, int linhas)
{
    db::Transaction t(d);
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
             "NOME_PADRAO_UNITARIO, UF_PROJETO) VALUES (?, '0', 'RE', '101', 'US$', ?, 'SI', 'SP')",
             {numero, linhas});
    const char* const chaves[] = {"BASE", "BOMBA", "DESENHOS", "LUVA ELASTICA", "MOTOR", "PINTURA", "SUPMONTAGEM",
                                  "TESTES E ENSAIOS"};
    for (int l = 1; l <= linhas; ++l) {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                 "TIPO_LINHA_PROPOSTA, QTD_BOMBAS, MODELO, TAMANHO, TAG) VALUES (?, '0', ?, 'H', 'B', 2, 'WQB-ETA', "
                 "'65-200', ?)",
                 {numero, l, QStringLiteral("B-%1").arg(l)});
        int k = 0;
        for (const char* chave : chaves)
            db::exec(d,
                     "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO) "
                     "VALUES (?, '0', ?, 'H', ?, ?, 2, ?, 1.15, 0.05)",
                     {numero, l, QString::fromLatin1(chave), QStringLiteral("ITEM %1 DA LINHA %2").arg(chave).arg(l),
                      100.0 * (++k) + l});
    }
    t.commit();
}

} // namespace

class IdasEVoltas : public teste::TesteComBanco {};

// The catalogue is read once for the session: a second read of the same list asks nothing; a row
// the program writes into it (or a table it creates) is read anew, on every connection.
TEST_P(IdasEVoltas, CatalogoEEsquemaLidosUmaVez)
{
    if (!d().isOpen())
        return;
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const QSqlDatabase d = c.db();
    const QStringList antes = catalogo::aplicacoes(d);
    ASSERT_FALSE(antes.isEmpty());
    c.zera();
    EXPECT_EQ(catalogo::aplicacoes(d), antes);
    EXPECT_EQ(catalogo::modelosDaAplicacao(d, antes.first()), catalogo::modelosDaAplicacao(d, antes.first()));
    EXPECT_EQ(c.quantos(), 1) << c.textos().join(QLatin1Char('\n')).toStdString();

    // Written by the program (on the test's own connection): read anew.
    db::exec(banco.db(), "INSERT INTO APLICACAO (APLICACAO_APL) VALUES ('Teste de ida e volta')");
    EXPECT_TRUE(catalogo::aplicacoes(d).contains(QStringLiteral("Teste de ida e volta")));

    // The tables: listed once; one the program creates is found, one it drops is gone.
    EXPECT_TRUE(db::tableExists(d, QStringLiteral("PROPOSTA")));
    c.zera();
    EXPECT_TRUE(db::tableExists(d, QStringLiteral("LINHA_PROPOSTA")));
    EXPECT_FALSE(db::tableExists(d, QStringLiteral("IDA_E_VOLTA")));
    EXPECT_FALSE(db::tableRecord(d, QStringLiteral("PROPOSTA")).isEmpty());
    EXPECT_FALSE(db::tableRecord(d, QStringLiteral("PROPOSTA")).isEmpty());
    const int tabelas = c.quantos();
    EXPECT_LE(tabelas, 1) << c.textos().join(QLatin1Char('\n')).toStdString(); // the columns of PROPOSTA, once
    db::exec(banco.db(), "CREATE TABLE IDA_E_VOLTA (N INTEGER)");
    EXPECT_TRUE(db::tableExists(d, QStringLiteral("IDA_E_VOLTA")));
    EXPECT_EQ(db::tableRecord(d, QStringLiteral("IDA_E_VOLTA")).count(), 1);
    db::exec(banco.db(), "ALTER TABLE IDA_E_VOLTA ADD COLUMN M INTEGER");
    EXPECT_EQ(db::tableRecord(d, QStringLiteral("IDA_E_VOLTA")).count(), 2);
    db::exec(banco.db(), "DROP TABLE IDA_E_VOLTA");
    EXPECT_FALSE(db::tableExists(d, QStringLiteral("IDA_E_VOLTA")));
}

// The columns of the catalogue's tables come with the start's reads, each table's as the server's
// driver reads it: a save that checks them (the selected pump's) asks the server nothing for them.
TEST_P(IdasEVoltas, ColunasDoCatalogoLidasComOInicio)
{
    if (!d().isOpen() || !db::isServer(d()))
        return;
    Comandos c(banco, true);
    ASSERT_TRUE(c.aberta());
    c.zera();
    for (const QString& t : db::kTabelasCatalogo) {
        const QSqlRecord lidas = db::tableRecord(c.db(), t);
        const QSqlRecord doDriver = d().record(t.toLower());
        ASSERT_FALSE(doDriver.isEmpty()) << t.toStdString();
        ASSERT_EQ(lidas.count(), doDriver.count()) << t.toStdString();
        for (int i = 0; i < lidas.count(); ++i) {
            const QSqlField a = lidas.field(i), b = doDriver.field(i);
            const std::string nome = (t + QLatin1Char('.') + b.name()).toStdString();
            EXPECT_EQ(a.name(), b.name()) << nome;
            EXPECT_EQ(a.metaType(), b.metaType()) << nome;
            EXPECT_EQ(a.length(), b.length()) << nome;
            EXPECT_EQ(a.precision(), b.precision()) << nome;
            EXPECT_EQ(a.requiredStatus(), b.requiredStatus()) << nome;
            EXPECT_EQ(a.defaultValue(), b.defaultValue()) << nome;
            EXPECT_EQ(a.tableName(), b.tableName()) << nome;
        }
    }
    EXPECT_EQ(c.trocas(), 0) << c.textos().join(QLatin1Char('\n')).toStdString();
}

// The build-up sheets of a proposal and the preview of its lines are read in as many statements for
// twelve lines as for two; a save that changes one row writes that row and its line, nothing else.
TEST_P(IdasEVoltas, PlanilhaEPreviaPorPropostaGravacaoDoQueMudou)
{
    if (!d().isOpen())
        return;
    insereProposta(d(), QStringLiteral("599ZZ00002"), 2);
    insereProposta(d(), QStringLiteral("599ZZ00012"), 12);
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const QSqlDatabase d = c.db();
    // Counted the second time: what the session keeps (the unit standards, the tables' columns) is
    // read by the first.
    std::map<QString, int> planilha, previa;
    for (int vez = 0; vez < 2; ++vez)
    for (const QString& numero : {QStringLiteral("599ZZ00002"), QStringLiteral("599ZZ00012")}) {
        c.zera();
        const precos::PlanilhaPrecos p = precos::montaPlanilha(d, teste::kAdministrador, numero, QStringLiteral("0"));
        planilha[numero] = c.quantos();
        EXPECT_EQ(p.folhas.size(), numero.endsWith(QLatin1String("12")) ? 12u : 2u);
        c.zera();
        const documentos::ConsultaProposta v =
            documentos::leConsultaProposta(d, {numero, QStringLiteral("0")}, 0, 0, {});
        previa[numero] = c.quantos();
        EXPECT_EQ(v.paginas.size(), p.folhas.size());
    }
    EXPECT_EQ(planilha[QStringLiteral("599ZZ00002")], planilha[QStringLiteral("599ZZ00012")]);
    EXPECT_EQ(previa[QStringLiteral("599ZZ00002")], previa[QStringLiteral("599ZZ00012")]);
    EXPECT_LE(planilha[QStringLiteral("599ZZ00012")], 8);
    EXPECT_LE(previa[QStringLiteral("599ZZ00012")], 8);

    // The lines hold no price yet: a first save writes every line's, all in one round trip on the
    // server with the reads of the proposal's totals (the rights and the comparison with what was
    // read before them; the totals, the reading of what is stored and the commit after).
    precos::PlanilhaPrecos primeira =
        precos::montaPlanilha(d, teste::kAdministrador, QStringLiteral("599ZZ00012"), QStringLiteral("0"));
    c.zera();
    ASSERT_TRUE(precos::gravaPlanilha(d, teste::kAdministrador, primeira));
    EXPECT_EQ(c.quantosComecam(QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA")), 0);
    EXPECT_EQ(c.quantosComecam(QStringLiteral("UPDATE LINHA_PROPOSTA")), 12);
    if (db::isServer(d)) {
        EXPECT_LE(c.trocas(), 6) << c.textos().join(QLatin1Char('\n')).toStdString();
    }
    // Every factor of every sheet changed ("Aplicar Fatores"): as many round trips.
    precos::PlanilhaPrecos todas = precos::montaPlanilha(d, teste::kAdministrador, QStringLiteral("599ZZ00012"), QStringLiteral("0"));
    for (size_t f = 0; f < todas.folhas.size(); ++f)
        for (size_t i = 0; i < todas.folhas[f].itens.size(); ++i)
            ASSERT_FALSE(precos::editaCelula(todas, int(f), int(i), 3, QStringLiteral("1,25")).has_value());
    c.zera();
    ASSERT_TRUE(precos::gravaPlanilha(d, teste::kAdministrador, todas));
    EXPECT_EQ(c.quantosComecam(QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA")), 96);
    if (db::isServer(d)) {
        EXPECT_LE(c.trocas(), 6) << c.textos().join(QLatin1Char('\n')).toStdString();
    }
    // One factor typed on the seventh sheet: its row and its line are written, and the totals.
    precos::PlanilhaPrecos p = precos::montaPlanilha(d, teste::kAdministrador, QStringLiteral("599ZZ00012"), QStringLiteral("0"));
    ASSERT_FALSE(precos::editaCelula(p, 6, 0, 3, QStringLiteral("1,3")).has_value());
    c.zera();
    ASSERT_TRUE(precos::gravaPlanilha(d, teste::kAdministrador, p));
    EXPECT_EQ(c.quantosComecam(QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA")), 1) << c.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c.quantosComecam(QStringLiteral("UPDATE LINHA_PROPOSTA")), 1);
    const QSqlDatabase t = banco.db();
    EXPECT_EQ(db::scalar(t,
                         "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = '599ZZ00012' AND FATOR = 1.3")
                  .toInt(),
              1);
    // What the sheet shows is what is stored: the sheets built again are the sheets saved.
    const precos::PlanilhaPrecos depois =
        precos::montaPlanilha(t, teste::kAdministrador, QStringLiteral("599ZZ00012"), QStringLiteral("0"));
    EXPECT_EQ(depois.totalBasico(), p.totalBasico());
    EXPECT_FALSE(depois.alterada());
}

// The candidates of a run are written in statements of many rows.
TEST_P(IdasEVoltas, CandidatosEmPoucosComandos)
{
    if (!d().isOpen())
        return;
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    hidraulica::ResultadoSelecao r;
    for (int i = 0; i < 40; ++i) {
        hidraulica::Candidato k;
        k.modelo = QStringLiteral("WQB-ETA");
        k.tamanho = QStringLiteral("T-%1").arg(i);
        k.rotacao = 3500;
        k.freq = 60;
        k.hcalc = 50 + i;
        r.linhas.push_back(k);
    }
    c.zera();
    hidraulica::gravaTemporal(c.db(), QStringLiteral("Vortiga"), r);
    // The transaction, the delete of the login's earlier candidates and two inserts (of 34 and 6).
    EXPECT_EQ(c.quantos(), 5) << c.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c.quantosComecam(QStringLiteral("INSERT INTO TEMPORAL")), 2);
    EXPECT_EQ(db::scalar(d(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = 'Vortiga'").toInt(), 40);
    EXPECT_EQ(db::scalar(d(), "SELECT HCALC FROM TEMPORAL WHERE LOGIN_USUARIO = 'Vortiga' AND TAMANHO = 'T-39'").toDouble(), 89.0);
}

// Every list of the horizontal page's motor is what its own statement on the table gives, at every
// speed, frequency and maker of the catalogue and down every first choice; all of them from one
// read of the motors at the speed.
TEST_P(IdasEVoltas, ListasDoMotorComoOsSeusComandos)
{
    if (!d().isOpen())
        return;
    const QSqlDatabase t = d();
    // The list as its own statement on the table gives it (the program's statements before the lists
    // were taken from one read), sorted as the page sorts it.
    const auto direta = [&t](const char* coluna, const QString& condicao, const QVariantList& valores) {
        QStringList l;
        QSqlQuery q = db::exec(t, QStringLiteral("SELECT DISTINCT %1 FROM MOTORX WHERE %2").arg(QLatin1String(coluna), condicao),
                               valores);
        while (q.next())
            l << q.value(0).toString();
        escopo::ordena(l);
        return l;
    };
    int listas = 0;
    QSqlQuery m = db::exec(t, "SELECT DISTINCT ROTACAO, FREQUENCIA, FABRICANTE FROM MOTORX");
    std::vector<std::tuple<double, double, QString>> casos;
    while (m.next())
        casos.emplace_back(m.value(0).toDouble(), m.value(1).toDouble(), m.value(2).toString());
    ASSERT_FALSE(casos.empty());
    for (const auto& [rotacao, frequencia, fabricante] : casos) {
        escopo::FiltroMotor f;
        f.rotacao = QString::number(rotacao);
        f.frequencia = QString::number(frequencia);
        f.fabricante = fabricante;
        // The powers not below 5 cv, ascending, as "ORDER BY POTENCIA" gives them.
        QStringList potencias;
        QSqlQuery q = db::exec(t,
                               "SELECT DISTINCT POTENCIA FROM MOTORX WHERE ROTACAO = ? AND FREQUENCIA = ? AND FABRICANTE = ? "
                               "AND POTENCIA >= ? ORDER BY POTENCIA",
                               {rotacao, frequencia, fabricante, 5.0});
        while (q.next())
            potencias << numero::mostra(q.value(0).toDouble());
        const escopo::ListaPotencias lp = escopo::potenciasMotor(t, f, QStringLiteral("5"), 7.5);
        EXPECT_EQ(lp.potencias, potencias) << f.rotacao.toStdString() << ' ' << fabricante.toStdString();
        // Down the first choice of each list.
        QString condicao = QStringLiteral("ROTACAO = ? AND FREQUENCIA = ? AND FABRICANTE = ?");
        QVariantList valores{rotacao, frequencia, fabricante};
        f.potencia = potencias.isEmpty() ? QString() : QString(potencias.first()).replace(QLatin1Char('.'), QString());
        if (!potencias.isEmpty()) {
            condicao += QStringLiteral(" AND POTENCIA = ?");
            valores << escopo::paraNumero(f.potencia).value_or(0);
        }
        const std::pair<escopo::ColunaMotor, const char*> colunas[] = {
            {escopo::ColunaMotor::Protecao, "PROTECAO"}, {escopo::ColunaMotor::Carcaca, "CARCACA"},
            {escopo::ColunaMotor::Voltagem, "VOLTAGEM"}, {escopo::ColunaMotor::Isolacao, "ISOLACAO"},
            {escopo::ColunaMotor::Forma, "FORMA_CONSTRUTIVA"}};
        QString* escolhas[] = {&f.protecao, &f.carcaca, &f.voltagem, &f.isolacao, &f.forma};
        for (size_t i = 0; i < std::size(colunas); ++i) {
            const QStringList esperada = direta(colunas[i].second, condicao, valores);
            EXPECT_EQ(escopo::listaMotor(t, colunas[i].first, f), esperada)
                << colunas[i].second << ' ' << fabricante.toStdString() << ' ' << f.rotacao.toStdString();
            ++listas;
            if (esperada.isEmpty() || esperada.first().isEmpty())
                break;
            *escolhas[i] = esperada.first();
            condicao += QStringLiteral(" AND %1 = ?").arg(QLatin1String(colunas[i].second));
            valores << esperada.first();
        }
    }
    EXPECT_GT(listas, 20);

    // At one speed, the powers and every list of the motor in one statement.
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    db::esqueceMemoria(c.db().connectionName());
    const auto& [rotacao, frequencia, fabricante] = casos.front();
    escopo::FiltroMotor f;
    f.rotacao = QString::number(rotacao);
    f.frequencia = QString::number(frequencia);
    f.fabricante = fabricante;
    c.zera();
    escopo::potenciasMotor(c.db(), f, QString(), 0);
    for (escopo::ColunaMotor coluna : {escopo::ColunaMotor::Protecao, escopo::ColunaMotor::Carcaca, escopo::ColunaMotor::Voltagem,
                                       escopo::ColunaMotor::Isolacao, escopo::ColunaMotor::Forma})
        escopo::listaMotor(c.db(), coluna, f);
    EXPECT_EQ(c.quantos(), 1) << c.textos().join(QLatin1Char('\n')).toStdString();
}

// The server's login and its rights in one statement, as the two reads gave them.
TEST_P(IdasEVoltas, EntradaComSeusDireitos)
{
    if (!d().isOpen() || !db::isServer(d()))
        return;
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    c.zera();
    const auth::Entrada e = auth::entradaServidor(c.db());
    EXPECT_EQ(c.quantos(), 1);
    const auth::Usuario u = auth::loginServidor(d());
    ASSERT_TRUE(e.usuario.ok);
    EXPECT_EQ(e.usuario.login, u.login);
    EXPECT_EQ(e.usuario.cod, u.cod);
    EXPECT_EQ(e.usuario.cargo, u.cargo);
    EXPECT_EQ(e.usuario.depto, u.depto);
    EXPECT_EQ(e.direitos, auth::direitos(d(), u.login));
    EXPECT_FALSE(e.direitos.isEmpty());
    // A database user without a USUARIO row: the same sentence, no rights.
    db::exec(d(), "DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?", {u.login});
    db::exec(d(), "DELETE FROM USUARIO WHERE LOGIN_USUARIO = ?", {u.login});
    const auth::Entrada sem = auth::entradaServidor(c.db());
    EXPECT_FALSE(sem.usuario.ok);
    EXPECT_EQ(sem.usuario.mensagem, auth::loginServidor(d()).mensagem);
    EXPECT_TRUE(sem.direitos.isEmpty());
}

// A horizontal line of the demo loaded and saved, once the catalogue was read: the load reads the
// line, its proposal, its rows and its HORIZONTAL row together, then the weights of its coupling and
// base together; the save reads the line (its row
// locked) once before and once after its writes, prices its rows from the catalogue in one read and
// sends the rows with its other writes together; a save that changes the line's price reads the
// line once more after writing it. What the page shows and what the save names are the same on both
// databases, where the embedded one runs the same statements one by one.
TEST_P(IdasEVoltas, LinhaHorizontalCarregadaEGravadaEmPoucasIdas)
{
    if (!d().isOpen())
        return;
    const QString numero =
        db::scalar(d(), "SELECT MIN(P.NUM_PROPOSTA) FROM PROPOSTA P JOIN LINHA_PROPOSTA L ON L.NUM_PROPOSTA = P.NUM_PROPOSTA AND "
                        "L.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA WHERE P.STATUS = 'RE' AND P.VERSAO_PROPOSTA = '0' AND "
                        "L.LINHA_PROPOSTA = 1 AND L.TIPO_DATASHEET = 'H' AND EXISTS (SELECT 1 FROM HORIZONTAL H WHERE "
                        "H.NUM_PROPOSTA = L.NUM_PROPOSTA AND H.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND H.LINHA_PROPOSTA = 1) "
                        "AND EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA A WHERE A.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                        "A.VERSAO_PROPOSTA = '0' AND A.LINHA_PROPOSTA = 1 AND A.ACESSORIO_PARA_BOMBA = 'BOMBA')")
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const auto trocas = [&] { return db::isServer(d()) ? c.trocas() : c.quantos(); };
    const auto lista = [&] { return c.textos().join(QLatin1Char('\n')).toStdString(); };

    // The catalogue's lists of the line, read once for the session: the first load reads them after
    // the line's own rows, together with the stored coupling's and base's weights, then the coupling
    // models of the stored motor's shaft.
    c.zera();
    escopo::carregaLinha(c.db(), teste::kAdministrador, numero, QStringLiteral("0"), 1);
    if (db::isServer(d())) {
        EXPECT_EQ(trocas(), 3) << lista();
    }
    c.zera();
    const escopo::Carga carga = escopo::carregaLinha(c.db(), teste::kAdministrador, numero, QStringLiteral("0"), 1);
    ASSERT_EQ(carga.resultado, escopo::ResultadoCarga::Carregada);
    ASSERT_TRUE(carga.estado.linhaCarregada);
    if (db::isServer(d())) {
        EXPECT_EQ(trocas(), 2) << lista();
    }

    // A save that changes nothing: its transaction begun with the locked read of the line, the
    // tests programme's and drawings list's rows together, their prices, the rows' prices, the
    // writes with the line read again, the commit. The first save also reads what it keeps of the
    // catalogue (the coupling's guards, the tests and drawings kinds) with those reads.
    c.zera();
    escopo::Gravacao g = escopo::grava(c.db(), teste::kAdministrador, carga.estado);
    if (db::isServer(d())) {
        EXPECT_EQ(trocas(), 6) << lista();
    }
    c.zera();
    g = escopo::grava(c.db(), teste::kAdministrador, carga.estado);
    EXPECT_TRUE(g.trocas.vazia()) << g.avisoTrocas.texto().toStdString();
    const int semMudanca = trocas();
    if (db::isServer(d())) {
        EXPECT_EQ(semMudanca, 6) << lista();
    }

    // A save that turns the maker's motor to the client's: the line's price written with the reads of
    // the totals, the totals written with the line read again; the motor named.
    escopo::EstadoEscopo e = carga.estado;
    ASSERT_EQ(e.p1.fornecMotor, escopo::FornecMotor::MotorWQB);
    e.p1.fornecMotor = escopo::FornecMotor::MotorCliente;
    c.zera();
    g = escopo::grava(c.db(), teste::kAdministrador, e);
    ASSERT_EQ(g.trocas.linhas.size(), 1u) << g.avisoTrocas.texto().toStdString();
    EXPECT_EQ(g.trocas.linhas.front().chave, QStringLiteral("ACIONADOR"));
    EXPECT_EQ(g.trocas.linhas.front().troca, escopo::TipoTroca::DoCliente);
    EXPECT_EQ(g.trocas.precoDepois - g.trocas.precoAntes, g.trocas.somaDasLinhas() + g.trocas.encargos + g.trocas.foraDasLinhas);
    EXPECT_LT(g.trocas.precoDepois, g.trocas.precoAntes);
    if (db::isServer(d())) {
        EXPECT_EQ(trocas(), semMudanca + 2) << lista();
    }
}

// The tests programme's and the drawings list's "Gravar" and "Excluir" on a demo line, each in one
// transaction on the server: the line read with its row locked (its proposal, its rows and the stored
// programme with it, the rights checked from them), the catalogue's prices of what is to be stored
// (the first time only, the catalogue's lists the codes come from), the writes with the line read
// again, the line's price with the reads of the proposal's totals, the totals with the line read
// again, the commit. A delete has no prices to read.
TEST_P(IdasEVoltas, ProgramaEListaGravadosEmPoucasIdas)
{
    if (!d().isOpen() || !db::isServer(d()))
        return;
    const ChaveLinha chave{QStringLiteral("612SE00014"), QStringLiteral("0"), 1, QStringLiteral("H")};
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {chave.numero});
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const auto lista = [&] { return c.textos().join(QLatin1Char('\n')).toStdString(); };
    escopo::ProgramaTestes programa;
    programa.itens[0].inspecao = escopo::Inspecao::Com;
    programa.itens[5].inspecao = escopo::Inspecao::Sem;
    escopo::ListaDesenhos desenhos;
    desenhos.itens[8] = {true, QStringLiteral("5")};
    desenhos.itens[4] = {true, QStringLiteral("2")};
    struct Acao {
        const char* nome;
        std::function<void(const escopo::LidoDaLinha&)> faz;
        int primeira, depois; // round trips the first time, and the next
    };
    const Acao acoes[] = {
        {"tests saved", [&](const escopo::LidoDaLinha& l) { escopo::gravaProgramaTestes(c.db(), teste::kAdministrador, chave, programa, l); }, 7, 6},
        {"drawings saved", [&](const escopo::LidoDaLinha& l) { escopo::gravaListaDesenhos(c.db(), teste::kAdministrador, chave, desenhos, l); }, 7, 6},
        {"tests deleted", [&](const escopo::LidoDaLinha& l) { escopo::excluiProgramaTestes(c.db(), teste::kAdministrador, chave, l); }, 5, 5},
        {"drawings deleted", [&](const escopo::LidoDaLinha& l) { escopo::excluiListaDesenhos(c.db(), teste::kAdministrador, chave, l); }, 5, 5},
    };
    for (int vez = 0; vez < 2; ++vez)
        for (const Acao& a : acoes) {
            // What the form read when it opened the line.
            const escopo::LidoDaLinha lido = escopo::leLidoDaLinha(c.db(), chave);
            c.zera();
            a.faz(lido);
            EXPECT_EQ(c.trocas(), vez == 0 ? a.primeira : a.depois) << a.nome << ", time " << vez + 1 << "\n" << lista();
        }
}

// Every family's scope page loads a line in few round trips on the server (the line's own rows,
// family row, proposal and what the page read of them in one, with the catalogue's lists of every
// line; the catalogue's reads after the line's values together; the rows of the catalogue the
// session keeps not asked again), and saves it untouched in few, as the
// horizontal page does: the line read with its row locked (its proposal, rows and family row with it, the rights checked
// from it); the catalogue's prices of every row, with the tests programme's and drawings list's rows
// and the catalogue's lists their codes come from; the rows, the family row, the pump code and the
// motor written with the line read again; the commit.
TEST_P(IdasEVoltas, CadaFamiliaCarregadaEGravadaEmPoucasIdas)
{
    if (!d().isOpen() || !db::isServer(d()))
        return;
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const auto lista = [&] { return c.textos().join(QLatin1Char('\n')).toStdString(); };
    const auto familia = [&](auto carregaLinha, auto grava) {
        return [&c, carregaLinha, grava](const char* numero, int item) -> std::function<void()> {
            auto carga = carregaLinha(c.db(), teste::kAdministrador, QString::fromLatin1(numero), QStringLiteral("0"), item);
            return [&c, grava, estado = carga.estado] { grava(c.db(), teste::kAdministrador, estado); };
        };
    };
    struct Caso {
        const char* nome;
        const char* numero;
        int item;
        std::function<std::function<void()>(const char*, int)> abre;
        int primeira, carga, idas; // the first load's, a load's again and the save's round trips
    };
    // In this order on one connection: a family's first load finds kept what the families before it
    // read of the catalogue they share.
    const Caso casos[] = {
        {"horizontal", "612SE00014", 1, familia(&escopo::carregaLinha, &escopo::grava), 3, 2, 5},
        {"vertical", "612SE00014", 5, familia(&escopo::vertical::carregaLinha, &escopo::vertical::grava), 4, 2, 6},
        {"slurry", "612SE00016", 1, familia(&escopo::polpa::carregaLinha, &escopo::polpa::grava), 4, 3, 5},
        {"drainage", "612SE00015", 1, familia(&escopo::submersivel::carregaLinha, &escopo::submersivel::grava), 3, 1, 6},
        {"borehole", "612SE00012", 1, familia(&escopo::submersa::carregaLinha, &escopo::submersa::grava), 3, 1, 5},
        {"package set", "612SE00011", 2, familia(&escopo::pacote::carregaLinha, &escopo::pacote::grava), 2, 1, 5},
    };
    for (const Caso& k : casos) {
        db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {QString::fromLatin1(k.numero)});
        c.zera();
        k.abre(k.numero, k.item);
        EXPECT_EQ(c.trocas(), k.primeira) << k.nome << " loaded the first time\n" << lista();
        // Loaded again, what the session keeps of the catalogue kept by the first load.
        c.zera();
        const std::function<void()> grava = k.abre(k.numero, k.item);
        EXPECT_EQ(c.trocas(), k.carga) << k.nome << " loaded\n" << lista();
        c.zera();
        grava();
        EXPECT_EQ(c.trocas(), k.idas) << k.nome << " saved\n" << lista();
    }
}

// A scope page opening on a proposal: its proposals list, the proposal's versions and header in one
// round trip, kept while the opening lasts (the same as read one by one); once it ends, what
// another workstation changed meanwhile is read fresh.
TEST_P(IdasEVoltas, AberturaDaPaginaNumaIdaELidaDeNovoDepois)
{
    if (!d().isOpen() || !db::isServer(d()))
        return;
    const QString numero = QStringLiteral("612SE00014"), versao = QStringLiteral("0");
    const propostas::Autor& autor = teste::kAdministrador;
    const QStringList propostasAntes = escopo::listaPropostas(d(), autor);
    const QStringList versoesAntes = escopo::versoesProposta(d(), autor, numero, versao);
    const escopo::CabecalhoProposta antes = escopo::cabecalho(d(), autor, numero, versao);
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    {
        const db::Passo passo(c.db());
        c.zera();
        escopo::preleAbertura(c.db(), autor, numero, versao, QStringLiteral("H"));
        EXPECT_EQ(escopo::listaPropostas(c.db(), autor), propostasAntes);
        EXPECT_EQ(escopo::versoesProposta(c.db(), autor, numero, versao), versoesAntes);
        const escopo::CabecalhoProposta lido = escopo::cabecalho(c.db(), autor, numero, versao);
        EXPECT_EQ(lido.cliente, antes.cliente);
        EXPECT_EQ(lido.linhas, antes.linhas);
        EXPECT_EQ(lido.familias, antes.familias);
        EXPECT_EQ(lido.unidadePotencia, antes.unidadePotencia);
        EXPECT_EQ(c.trocas(), 1) << c.textos().join(QLatin1Char('\n')).toStdString();
    }
    // Another workstation renames the client; the next step reads the proposal again.
    db::exec(d(), "UPDATE PROPOSTA SET NOME_FANTASIA = 'OUTRO CLIENTE' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {numero, versao});
    c.zera();
    EXPECT_EQ(escopo::cabecalho(c.db(), autor, numero, versao).cliente, QStringLiteral("OUTRO CLIENTE"));
    EXPECT_EQ(c.trocas(), 1);
}

// A page opened on its line, as "Gravar e Selec. Acessórios" opens it: the line's own rows go with
// the opening's reads (one round trip), and its load, in the same step, asks for none of them again;
// what it loads is what a load alone reads. Every family, the package set too.
TEST_P(IdasEVoltas, PaginaAbertaNaLinhaLeALinhaComAAbertura)
{
    if (!d().isOpen() || !db::isServer(d()))
        return;
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const propostas::Autor& autor = teste::kAdministrador;
    using Carrega = std::function<db::RetratoLinhas(const QSqlDatabase&, const QString&, int)>;
    const auto familia = [](auto carregaLinha) -> Carrega {
        return [carregaLinha](const QSqlDatabase& db, const QString& numero, int item) {
            const auto carga = carregaLinha(db, teste::kAdministrador, numero, QStringLiteral("0"), item);
            return carga.estado.lido ? carga.estado.lido->linhas() : db::RetratoLinhas{};
        };
    };
    struct Caso {
        const char* letra;
        const char* numero;
        int item;
        Carrega carrega;
    };
    const Caso casos[] = {
        {"H", "612SE00014", 1, familia(&escopo::carregaLinha)},
        {"V", "612SE00014", 5, familia(&escopo::vertical::carregaLinha)},
        {"L", "612SE00016", 1, familia(&escopo::polpa::carregaLinha)},
        {"B", "612SE00015", 1, familia(&escopo::submersivel::carregaLinha)},
        {"S", "612SE00012", 1, familia(&escopo::submersa::carregaLinha)},
        {"", "612SE00011", 2, familia(&escopo::pacote::carregaLinha)},
    };
    for (const Caso& k : casos) {
        const QString numero = QString::fromLatin1(k.numero);
        // A load alone, once to keep the catalogue it reads, then counted.
        const db::RetratoLinhas sozinha = k.carrega(c.db(), numero, k.item);
        ASSERT_FALSE(sozinha.empty()) << k.numero;
        c.zera();
        k.carrega(c.db(), numero, k.item);
        const int idasSozinha = c.trocas();
        const db::Passo passo(c.db());
        c.zera();
        escopo::preleAbertura(c.db(), autor, numero, QStringLiteral("0"), QString::fromLatin1(k.letra), k.item);
        EXPECT_EQ(c.trocas(), 1) << k.numero;
        c.zera();
        EXPECT_EQ(k.carrega(c.db(), numero, k.item), sozinha) << k.numero;
        EXPECT_EQ(c.trocas(), idasSozinha - 1) << k.numero << '\n' << c.textos().join(QLatin1Char('\n')).toStdString();
        for (const QString& t : c.textos())
            for (const char* tabela : {"FROM LINHA_PROPOSTA", "FROM ACESSORIO_LIN_PROPOSTA", "FROM SIMPLES_"})
                EXPECT_FALSE(t.contains(QLatin1String(tabela))) << k.numero << ": " << t.toStdString();
    }
}

// Status da Proposta: a proposal's detail in two round trips on the server (its row, which the
// visibility check reads, with its lines; then its coordinator's and estimator's names, one read for
// both, with its contact's position), the same as read one by one.
TEST_P(IdasEVoltas, DetalheDoStatusEmDuasIdas)
{
    if (!d().isOpen())
        return;
    const propostas::Chave chave{QStringLiteral("612SE00014"), QStringLiteral("0")};
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    c.zera();
    const propostas::DetalheConsulta det = propostas::leConsulta(c.db(), teste::kAdministrador, chave);
    if (db::isServer(d())) {
        EXPECT_EQ(c.trocas(), 2) << c.textos().join(QLatin1Char('\n')).toStdString();
    }
    const auto p = db::first(d(), "SELECT COD_COORDENADOR, COD_ORCAMENTISTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {chave.numero, chave.versao});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(det.coordenador, propostas::nomeCoordenador(d(), p->value(0).toString()));
    EXPECT_EQ(det.orcamentista, propostas::nomeCoordenador(d(), p->value(1).toString()));
    EXPECT_FALSE(det.coordenador.isEmpty());
    EXPECT_EQ(det.itens.size(), size_t(db::scalar(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                                  {chave.numero, chave.versao})
                                           .toInt()));
}

// Registro de Consulta: an enquiry picked for a change loads in two round trips on the server (the
// proposal's row, which the role check reads, with the staff, the clients' names and its items; then
// its client's row with the client's contact rows, which give the contact's row and names), and
// gives what the form's reads one by one give; a registration takes four (the counter advanced and
// read back with the BEGIN; the check that the number is free with the client's and the contact's
// reads; the writes; the commit), two more for a number passed over; a change three.
TEST_P(IdasEVoltas, ConsultaDoRegistroCarregadaEGravadaEmPoucasIdas)
{
    if (!d().isOpen())
        return;
    const QString numero =
        db::scalar(d(), "SELECT MIN(P.NUM_PROPOSTA) FROM PROPOSTA P WHERE P.STATUS = 'RE' AND P.VERSAO_PROPOSTA = '0' AND "
                        "P.NOME_FANTASIA = 'AGUAS DO VALE' AND P.CONTATO = 'Paulo Rezende' AND EXISTS (SELECT 1 FROM "
                        "LINHA_PROPOSTA L WHERE L.NUM_PROPOSTA = P.NUM_PROPOSTA AND L.VERSAO_PROPOSTA = '0')")
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    const propostas::Chave k{numero, QStringLiteral("0")};
    Comandos c(banco);
    ASSERT_TRUE(c.aberta());
    const auto lista = [&] { return c.textos().join(QLatin1Char('\n')).toStdString(); };
    const auto idas = [&](int esperadas) {
        if (db::isServer(d())) {
            EXPECT_EQ(c.trocas(), esperadas) << lista();
        }
    };

    // The contact's row of the stored department, then (the department gone) the first of that name.
    for (const char* depto : {"ENGENHARIA", "OBRAS"}) {
        SCOPED_TRACE(depto);
        db::exec(d(), "UPDATE PROPOSTA SET DEPTO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'",
                 {QString::fromLatin1(depto), numero});
        c.zera();
        const propostas::ConsultaCarregada l = propostas::carregaConsulta(c.db(), teste::kAdministrador, k);
        idas(2);
        const propostas::Consulta& q = l.consulta;
        EXPECT_EQ(q.nomeFantasia, "AGUAS DO VALE");
        EXPECT_EQ(q.depto, QString::fromLatin1(depto));
        EXPECT_EQ(q.deptoCarregado, "ENGENHARIA");
        EXPECT_EQ(q.email, "paulo@aguas.example");
        EXPECT_EQ(q.razaoSocial, "Águas do Vale Saneamento S.A.");
        EXPECT_EQ(q.fone, "+55 12 3900-0500");
        EXPECT_EQ(l.contatos.join(QLatin1Char('|')).toStdString(), "Paulo Rezende|Sílvia Moraes");
        EXPECT_EQ(l.clientes.join(QLatin1Char('|')).toStdString(),
                  cadastros::nomesClientes(d()).join(QLatin1Char('|')).toStdString());
        EXPECT_TRUE(l.clientes.contains("AGUAS DO VALE"));
        const propostas::EquipeRegistro equipe = propostas::equipeRegistro(d());
        ASSERT_EQ(l.equipe.coordenadores.size(), equipe.coordenadores.size());
        for (size_t i = 0; i < equipe.coordenadores.size(); ++i)
            EXPECT_EQ(l.equipe.coordenadores[i].rotulo(), equipe.coordenadores[i].rotulo());
        ASSERT_EQ(l.equipe.orcamentistas.size(), equipe.orcamentistas.size());
        ASSERT_TRUE(l.equipe.pessoa("101").has_value());
        EXPECT_EQ(l.equipe.pessoa("101")->rotulo(), "101-Otávio Mendes - SE");
        const std::vector<propostas::ItemRegistro> itens = propostas::itensConsulta(d(), k);
        ASSERT_FALSE(itens.empty());
        ASSERT_EQ(l.itens.size(), itens.size());
        for (size_t i = 0; i < itens.size(); ++i)
            EXPECT_EQ(std::tie(l.itens[i].linha, l.itens[i].modelo, l.itens[i].tamanho),
                      std::tie(itens[i].linha, itens[i].modelo, itens[i].tamanho));
    }

    // A registration of a new client and contact; of a client that exists, with a contact that exists
    // under another department; one whose first number is stored already.
    const QDate hoje = relogio::hoje();
    const auto contador = [&] {
        return db::scalar(d(), "SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = 'SE'",
                          {hoje.year()})
            .toLongLong();
    };
    propostas::Consulta existente = teste::consultaNova("AGUAS DO VALE");
    existente.contato = QStringLiteral("Paulo Rezende");
    existente.deptoCarregado = QStringLiteral("ENGENHARIA");
    existente.depto = QStringLiteral("PROJETOS");
    existente = teste::lidaDoCadastro(d(), existente); // as the form looked the client up
    for (const propostas::Consulta& nova : {teste::consultaNova(), existente}) {
        SCOPED_TRACE(nova.nomeFantasia.toStdString());
        const qint64 antes = contador();
        c.zera();
        EXPECT_EQ(propostas::registraConsulta(c.db(), nova, hoje), propostas::numeroProposta(hoje, "SE", antes));
        idas(4);
        EXPECT_EQ(contador(), antes + 1);
        EXPECT_TRUE(cadastros::leContato(d(), nova.nomeFantasia, nova.contato, nova.depto).has_value());
    }
    const qint64 antes = contador();
    db::exec(d(), "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES (?, '0', 'RE')",
             {propostas::numeroProposta(hoje, "SE", antes)});
    c.zera();
    EXPECT_EQ(propostas::registraConsulta(c.db(), existente, hoje), propostas::numeroProposta(hoje, "SE", antes + 1));
    idas(6);

    // A change of the enquiry loaded.
    propostas::ConsultaCarregada l = propostas::carregaConsulta(d(), teste::kAdministrador, k);
    l.consulta.nomeProjeto = QStringLiteral("PROJETO RENOMEADO");
    c.zera();
    propostas::alteraConsulta(c.db(), teste::kAdministrador, k, l.consulta);
    idas(3);
    EXPECT_EQ(db::scalar(d(), "SELECT NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {numero})
                  .toString(),
              "PROJETO RENOMEADO");
}

INSTANTIATE_TEST_SUITE_P(Bancos, IdasEVoltas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
