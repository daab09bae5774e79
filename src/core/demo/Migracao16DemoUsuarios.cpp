// Demo rows of the sales office (version 16): group "Usuarios", one user of every role that sees
// proposals, and one of role "S", each with the rights of the menu commands his work needs.
#include "auth/Senha.h"
#include "db/Connection.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "install/Comandos.h"
#include "proposals/Versoes.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace vortiga::demo {

using namespace db;

namespace {

// What a person of a role works with on the main menu.
enum class Perfil { Administrador, Vendas, Gerencia, Consulta };

// The commands of the designer's own work, which everybody but the consultation user gets whole.
bool doProjeto(const Comando& c)
{
    static const QSet<QString> menus{QStringLiteral("mnuTecnico"), QStringLiteral("mnuEscopo"),
                                     QStringLiteral("mnuFolhas"), QStringLiteral("mnuDocumentos")};
    return menus.contains(c.objeto) || menus.contains(c.grupo);
}

bool concede(Perfil perfil, const Comando& c)
{
    const auto noMenu = [&c](const char* menu) {
        return c.objeto == QLatin1String(menu) || c.grupo == QLatin1String(menu);
    };
    // Everybody selects, lists, sets the program up, reads the help and leaves.
    static const QSet<QString> comuns{QStringLiteral("Seleo1"), QStringLiteral("Listagem1"),
                                      QStringLiteral("Configurao1"), QStringLiteral("Sair1")};
    if (comuns.contains(c.objeto) || noMenu("mnuAjuda"))
        return true;
    switch (perfil) {
    case Perfil::Administrador:
        return true;
    case Perfil::Gerencia:
        return doProjeto(c) || noMenu("mnuVendas") || noMenu("mnuRelatorios");
    case Perfil::Vendas:
        return doProjeto(c) || noMenu("mnuVendas");
    case Perfil::Consulta:
        return noMenu("mnuTecnico");
    }
    return false;
}

struct UsuarioDemo {
    const char *login, *senha, *nome, *codigo, *cargo;
    Perfil perfil;
    bool excluiPropostas; // the right "EXCLUIR PROPOSTAS"
};

} // namespace

void vendasDemoUsuarios(const QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    const UsuarioDemo usuarios[] = {
        {"admin", "admin123", "Administrador de Vendas", "1", "A", Perfil::Administrador, true},
        {"renata", "renata123", "Renata Albuquerque", "10", "G", Perfil::Gerencia, true},
        {"otavio", "otavio123", "Otávio Mendes", "101", "C", Perfil::Vendas, false},
        {"caio", "caio123", "Caio Bastos", "1011", "O", Perfil::Vendas, false},
        {"consulta", "consulta123", "Consulta Técnica", "", "S", Perfil::Consulta, false},
    };

    // Every program of the catalogue with its tag; the commands by the program that guards them.
    std::vector<std::pair<QString, QVariant>> programas;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT NOME_PROGRAMA, NUMERO_ITEM FROM PROGRAMAS"));
        while (q.next())
            programas.emplace_back(q.value(0).toString(), q.value(1));
    }
    QHash<QString, const Comando*> porPrograma;
    for (const Comando& c : comandos())
        porPrograma.insert(c.programa, &c);

    // On the server kind the server checks the password of the database role of that login: no
    // hash is kept for it.
    const bool servidor = isServer(db);
    for (const UsuarioDemo& u : usuarios) {
        const QString login = QString::fromUtf8(u.login);
        // The built-in login of the embedded database, seeded with every right, that bears the name
        // of a demo user is that user: it takes his name, code, role and rights and keeps the
        // password it was seeded with (the one the settings give it). A login of the server kind,
        // or any other existing one, is left as it is.
        const bool existe = first(db, QStringLiteral("SELECT 1 FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login}).has_value();
        const bool embutido = existe && !servidor && login == opcoes.usuario;
        if (existe && !embutido)
            continue;
        if (embutido) {
            exec(db,
                 QStringLiteral("UPDATE USUARIO SET NOME_USUARIO = ?, DEPTO_USUARIO = ?, DESCONTO_AUTORIZADO = ?, "
                                "COD_USUARIO = ?, CARGO_USUARIO = ? WHERE LOGIN_USUARIO = ?"),
                 {QString::fromUtf8(u.nome), QStringLiteral("WQB"), 0.0, QString::fromUtf8(u.codigo),
                  QString::fromUtf8(u.cargo), login});
            exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login});
        } else {
            const QVariant senha = servidor ? QVariant(QMetaType(QMetaType::QString))
                                            : QVariant(auth::hashSenha(QString::fromUtf8(u.senha)));
            exec(db,
                 QStringLiteral("INSERT INTO USUARIO (LOGIN_USUARIO, SENHA_USUARIO, NOME_USUARIO, DEPTO_USUARIO, "
                                "DESCONTO_AUTORIZADO, COD_USUARIO, CARGO_USUARIO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {login, senha, QString::fromUtf8(u.nome), QStringLiteral("WQB"), 0.0, QString::fromUtf8(u.codigo),
                  QString::fromUtf8(u.cargo)});
        }
        for (const auto& [programa, tag] : programas) {
            bool concedido = false;
            if (programa == propostas::kDireitoExcluir)
                concedido = u.excluiPropostas;
            else if (const Comando* c = porPrograma.value(programa))
                concedido = concede(u.perfil, *c);
            exec(db,
                 QStringLiteral("INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) "
                                "VALUES (?, ?, ?, ?)"),
                 {login, programa, concedido ? QStringLiteral("T") : QStringLiteral("F"),
                  tag.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(tag.toInt())});
        }
    }
}

} // namespace vortiga::demo
