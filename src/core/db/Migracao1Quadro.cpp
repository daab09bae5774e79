// Schema version 1: the application frame's tables and the seed of a new database.
#include "db/CargaInicial.h"
#include "db/Migracoes.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Comandos.h"

#include <QDir>

namespace vortiga::db {

// Width of LOGIN_USUARIO.
static constexpr int kTamanhoLogin = 15;

// Creates the tables with plain CREATE statements that make no existence test, so it needs a
// database that has none of them yet. cargaInicial fills several of these tables right afterwards.
static void criaTabelas(const QSqlDatabase& db)
{
    // PERMISSAO has a unique index instead of a primary key because ORDEM_TAG may be null:
    // versions 16 and 18 insert rights without a tag. Many engines treat nulls as distinct in a
    // unique index, so those versions look for an existing row before inserting one.
    executaTodos(db, {
        QStringLiteral("CREATE TABLE INSTALACAO ("
                       "NOME_FANTASIA VARCHAR(20) NOT NULL PRIMARY KEY, RAZAO_SOCIAL VARCHAR(60), ENDERECO1 VARCHAR(60), "
                       "ENDERECO2 VARCHAR(60), CEP VARCHAR(10), MUNICIPIO VARCHAR(40), UF VARCHAR(2), PAIS VARCHAR(30), "
                       "FONE VARCHAR(30), FAX VARCHAR(30), HOME_PAGE VARCHAR(40), EMAIL VARCHAR(40), IDIOMA INTEGER, "
                       "MOEDA_PADRAO VARCHAR(5), PADRAO_UNITARIO VARCHAR(30), TIPO_PRECO VARCHAR(5), FATOR DOUBLE PRECISION, "
                       "PASTA_RTF VARCHAR(255), PASTA_RTF_EST VARCHAR(255), RODAPE_CARTA TEXT)"),
        QStringLiteral("CREATE TABLE USUARIO ("
                       "LOGIN_USUARIO VARCHAR(15) NOT NULL PRIMARY KEY, SENHA_USUARIO VARCHAR(200), NOME_USUARIO VARCHAR(40), "
                       "DEPTO_USUARIO VARCHAR(5), DESCONTO_AUTORIZADO DOUBLE PRECISION, COD_USUARIO VARCHAR(20), "
                       "CARGO_USUARIO VARCHAR(1))"),
        QStringLiteral("CREATE TABLE PROGRAMAS ("
                       "NOME_PROGRAMA VARCHAR(40) NOT NULL PRIMARY KEY, DESCRICAO_PROGRAMA VARCHAR(40), NUMERO_ITEM INTEGER)"),
        QStringLiteral("CREATE TABLE PERMISSAO ("
                       "LOGIN_USUARIO VARCHAR(15) NOT NULL, NOME_PROGRAMA VARCHAR(40) NOT NULL, TIPO_PERMISSAO VARCHAR(1), "
                       "ORDEM_TAG INTEGER)"),
        QStringLiteral("CREATE UNIQUE INDEX PERMISSAO_CHAVE ON PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, ORDEM_TAG)"),
        QStringLiteral("CREATE TABLE DICIONARIO ("
                       "DIC_PORTUGUES VARCHAR(255) NOT NULL PRIMARY KEY, DIC_ESPANHOL VARCHAR(255), DIC_INGLES VARCHAR(255))"),
        QStringLiteral("CREATE TABLE PADROES_UNITARIOS ("
                       "NOME_PADRAO_UNITARIO VARCHAR(30) NOT NULL PRIMARY KEY, "
                       "Q_ORIGEM VARCHAR(10), H_ORIGEM VARCHAR(10), PR_ORIGEM VARCHAR(10), P_ORIGEM VARCHAR(10), "
                       "V_ORIGEM VARCHAR(10), L_ORIGEM VARCHAR(10), PE_ORIGEM VARCHAR(10), "
                       "Q_FATOR DOUBLE PRECISION, H_FATOR DOUBLE PRECISION, L_FATOR DOUBLE PRECISION, W_FATOR DOUBLE PRECISION, "
                       "V_FATOR DOUBLE PRECISION, PR_FATOR DOUBLE PRECISION, P_FATOR DOUBLE PRECISION, PE_FATOR DOUBLE PRECISION)"),
        QStringLiteral("CREATE TABLE ESQUEMA (TABELA VARCHAR(40) NOT NULL, CAMPO VARCHAR(40) NOT NULL, TIPO VARCHAR(1), "
                       "PRIMARY KEY (TABELA, CAMPO))"),
    });
}

// Writes the installation row, the three unit standards, one user and that user's rights. The
// login is settled before the user is inserted, because each PERMISSAO row repeats it. A server
// login that is too long ends the load with a DbError after the first inserts, so undoing those is
// up to the caller.
static void cargaInicial(const QSqlDatabase& db, const OpcoesCarga& o)
{
    const QString pastaRtf = QDir(o.pastaDados).filePath(QStringLiteral("rtf"));
    const QString pastaRtfEst = QDir(o.pastaDados).filePath(QStringLiteral("rtf"));
    // One call serves both columns, since the two paths are equal. mkpath also creates missing
    // parent folders and accepts a folder that already exists.
    QDir().mkpath(pastaRtf);
    // PADRAO_UNITARIO "SI" has to match the name of one of the standards inserted below; no
    // foreign key checks it.
    exec(db,
         QStringLiteral("INSERT INTO INSTALACAO (NOME_FANTASIA, RAZAO_SOCIAL, ENDERECO1, MUNICIPIO, UF, PAIS, FONE, HOME_PAGE, "
                        "EMAIL, IDIOMA, MOEDA_PADRAO, PADRAO_UNITARIO, TIPO_PRECO, FATOR, PASTA_RTF, PASTA_RTF_EST, RODAPE_CARTA) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {QStringLiteral("WQB"), QStringLiteral("WQB Bombas Centrífugas Ltda."), QStringLiteral("Rua das Turbinas, 1200"),
          QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("Brasil"), QStringLiteral("+55 11 4000-1200"),
          QStringLiteral("www.wqb.example"), QStringLiteral("vendas@wqb.example"), 0, QStringLiteral("R$"),
          QStringLiteral("SI"), QStringLiteral("R$"), 1.0, pastaRtf, pastaRtfEst,
          QStringLiteral("WQB Bombas Centrífugas Ltda. - Departamento de Vendas")});

    // Unit standards: captions and factors to base units (m³/h, m, kgf/cm², cv, cSt, m, kg, kgf/dm³).
    const QString insPadrao = QStringLiteral(
        "INSERT INTO PADROES_UNITARIOS (NOME_PADRAO_UNITARIO, Q_ORIGEM, H_ORIGEM, PR_ORIGEM, P_ORIGEM, V_ORIGEM, L_ORIGEM, "
        "PE_ORIGEM, Q_FATOR, H_FATOR, L_FATOR, W_FATOR, V_FATOR, PR_FATOR, P_FATOR, PE_FATOR) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Values are bound by position, and the captions run Q, H, PR, P, V, L, PE while the factors
    // run Q, H, L, W, V, PR, P, PE. W has a factor but no caption. This standard is the base
    // itself, so every factor is 1.
    exec(db, insPadrao, {QStringLiteral("SI"), QStringLiteral("m³/h"), QStringLiteral("m"), QStringLiteral("kgf/cm²"),
                         QStringLiteral("cv"), QStringLiteral("cSt"), QStringLiteral("m"), QStringLiteral("kgf/dm³"),
                         1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    // A factor multiplies the shown value to give the base unit: 10 l/s * 3.6 = 36 m³/h, 1 bar =
    // 1.0197162 kgf/cm² and 1 kW = 1.3596216 cv.
    exec(db, insPadrao, {QStringLiteral("SI l/s"), QStringLiteral("l/s"), QStringLiteral("mca"), QStringLiteral("bar"),
                         QStringLiteral("kW"), QStringLiteral("cSt"), QStringLiteral("m"), QStringLiteral("kgf/dm³"),
                         3.6, 1.0, 1.0, 1.0, 1.0, 1.0197162, 1.3596216, 1.0});
    // Here 100 gpm become 22.712471 m³/h. The SSU factor is linear (100 SSU give about 21.6 cSt),
    // an approximation that fits high viscosities better than low ones.
    exec(db, insPadrao, {QStringLiteral("US"), QStringLiteral("gpm"), QStringLiteral("ft"), QStringLiteral("psi"),
                         QStringLiteral("hp"), QStringLiteral("SSU"), QStringLiteral("ft"), QStringLiteral("lb/ft³"),
                         0.22712471, 0.3048, 0.3048, 0.45359237, 0.21645022, 0.070306958, 1.0138697, 0.016018463});

    // Every right of the menu goes to one user. On the embedded kind that is the built-in login,
    // checked against its password hash. On the server kind it is the database user who creates the
    // schema: the server checks that user's password, and no fixed name is registered that any
    // server role of that name could take.
    QString login = o.usuario;
    // Stays a null of string type on the server kind, where the program stores no password.
    QVariant senha = QVariant(QMetaType(QMetaType::QString));
    if (!isServer(db)) {
        senha = carga(o).hashSenha(o.senha);
    } else {
        // Versions 16 and 18 find the login by the same rule, so they must run as the same
        // database user to reach this row.
        login = scalar(db, QStringLiteral("SELECT CURRENT_USER")).toString();
        // Tested before the insert because the login is a key in USUARIO and PERMISSAO: 15
        // characters pass, 16 throw.
        if (login.size() > kTamanhoLogin)
            throw DbError(QStringLiteral("O usuário \"%1\" do banco de dados tem mais de %2 caracteres e não pode ser "
                                         "cadastrado como usuário do programa. Crie o banco com um usuário de nome mais curto.")
                              .arg(login)
                              .arg(kTamanhoLogin));
    }
    exec(db,
         QStringLiteral("INSERT INTO USUARIO (LOGIN_USUARIO, SENHA_USUARIO, NOME_USUARIO, DEPTO_USUARIO, DESCONTO_AUTORIZADO, "
                        "COD_USUARIO, CARGO_USUARIO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {login, senha, QStringLiteral("Projetista"), QStringLiteral("WQB"), 0.0, QStringLiteral("1"), QStringLiteral("A")});
    for (const Comando& c : comandos()) {
        // The mnemonic mark is removed before the cut to 40, the column width, so it takes no room
        // from the text: "&Abc" is stored as "Abc". NOME_PROGRAMA is the primary key, so two
        // commands with the same programa would make this insert fail.
        exec(db, QStringLiteral("INSERT INTO PROGRAMAS (NOME_PROGRAMA, DESCRICAO_PROGRAMA, NUMERO_ITEM) VALUES (?, ?, ?)"),
             {c.programa, QString(c.legenda).remove(QLatin1Char('&')).left(40), c.tag});
        // "T" means granted. Version 18 counts a user's rows with another value and grants its new
        // right only when there are none.
        exec(db,
             QStringLiteral("INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) VALUES (?, ?, ?, ?)"),
             {login, c.programa, QStringLiteral("T"), c.tag});
    }
}

// The tables must exist before the load, which inserts into them straight away.
void migracao1Quadro(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    criaTabelas(db);
    cargaInicial(db, opcoes);
}

} // namespace vortiga::db
