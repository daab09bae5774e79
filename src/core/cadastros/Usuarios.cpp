#include "cadastros/Usuarios.h"

#include "auth/Login.h"
#include "auth/Senha.h"
#include "cadastros/Campos.h"
#include "install/Comandos.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace vortiga::cadastros {

namespace {

// The main-menu command that opens the administration of users and rights.
const QString kComandoAdministracao = QStringLiteral("Permisses1");

bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

QStringList ordenados(QStringList lista)
{
    std::sort(lista.begin(), lista.end(), menorBytes);
    return lista;
}

QStringList coluna(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QStringList lista;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        lista << q.value(0).toString();
    return lista;
}

[[noreturn]] void recusa(MotivoUsuario motivo, CampoUsuario campo, Mensagem aviso)
{
    throw UsuarioRecusado(motivo, campo, std::move(aviso));
}

void exigeCampo(const QString& valor, CampoUsuario campo)
{
    if (valor.trimmed().isEmpty())
        recusa(MotivoUsuario::DadosInsuficientes, campo, mensagemObrigatorio(legendaCampo(campo)));
}

// The first text longer than its column of `tabela` on the database is refused, its field named.
void exigeLarguras(const QSqlDatabase& db, const QString& tabela, std::initializer_list<TextoColuna<CampoUsuario>> textos)
{
    if (const auto longo = passaDaColuna(db, tabela, textos))
        recusa(MotivoUsuario::TextoLongo, longo->campo, mensagemLargura(legendaCampo(longo->campo), longo->largura));
}

// The acting login must hold the right of the administration command, as the main menu requires.
void exigeDireito(const QSqlDatabase& db, const QString& ator)
{
    const Comando* c = comando(kComandoAdministracao);
    if (!c || !auth::temDireito(db, ator, c->programa))
        recusa(MotivoUsuario::SemDireito, CampoUsuario::Nenhum,
               Mensagem("O usuário \"%1\" não tem permissão para alterar usuários, programas e permissões.").arg(ator));
}

QVariant tagDoPrograma(const QSqlDatabase& db, const QString& programa)
{
    const auto r = db::first(db, QStringLiteral("SELECT NUMERO_ITEM FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {programa});
    if (!r || r->value(0).isNull())
        return QVariant(QMetaType(QMetaType::Int));
    return r->value(0).toInt();
}

// The login's database role joins the group of the program's tables (the server kind), inside the
// save's transaction.
void daAcesso(const QSqlDatabase& db, const QString& login, db::ResultadoAcesso* acesso)
{
    const db::ResultadoAcesso r = db::concedeAcesso(db, login);
    if (acesso)
        *acesso = r;
}

QString textoDesconto(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return v.toString();
    return numero::mostra(d);
}

} // namespace

QString legendaCampo(CampoUsuario campo)
{
    switch (campo) {
    case CampoUsuario::Nome: return QStringLiteral("Nome do Usuário");
    case CampoUsuario::Login: return QStringLiteral("Login");
    case CampoUsuario::Depto: return QStringLiteral("Departamento");
    case CampoUsuario::Desconto: return QStringLiteral("Desconto Autorizado");
    case CampoUsuario::Codigo: return QStringLiteral("Código");
    case CampoUsuario::Cargo: return QStringLiteral("Cargo");
    case CampoUsuario::Senha: return QStringLiteral("Senha");
    case CampoUsuario::Programa: return QStringLiteral("Nome do Programa");
    case CampoUsuario::Descricao: return QStringLiteral("Descrição do Programa");
    case CampoUsuario::Nenhum: break;
    }
    return {};
}

UsuarioRecusado::UsuarioRecusado(MotivoUsuario m, CampoUsuario c, Mensagem aviso)
    : db::DbError(std::move(aviso)), motivo(m), campo(c)
{
}

const QStringList& cargosUsuario()
{
    static const QStringList cargos{QStringLiteral("D"), QStringLiteral("G"), QStringLiteral("C"),
                                    QStringLiteral("O"), QStringLiteral("S"), QStringLiteral("A")};
    return cargos;
}

QStringList loginsUsuarios(const QSqlDatabase& db)
{
    return ordenados(coluna(db, QStringLiteral("SELECT LOGIN_USUARIO FROM USUARIO")));
}

std::optional<Usuario> leUsuario(const QSqlDatabase& db, const QString& login)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT LOGIN_USUARIO, NOME_USUARIO, DEPTO_USUARIO, DESCONTO_AUTORIZADO, "
                                            "COD_USUARIO, CARGO_USUARIO, SENHA_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = ?"),
                             {login});
    if (!r)
        return std::nullopt;
    Usuario u;
    u.login = db::text(*r, QStringLiteral("LOGIN_USUARIO"));
    u.nome = db::text(*r, QStringLiteral("NOME_USUARIO"));
    u.depto = db::text(*r, QStringLiteral("DEPTO_USUARIO"));
    u.desconto = textoDesconto(r->value(QStringLiteral("DESCONTO_AUTORIZADO")));
    u.codigo = db::text(*r, QStringLiteral("COD_USUARIO"));
    u.cargo = db::text(*r, QStringLiteral("CARGO_USUARIO"));
    u.temSenha = !db::text(*r, QStringLiteral("SENHA_USUARIO")).isEmpty();
    return u;
}

QStringList nomesProgramas(const QSqlDatabase& db)
{
    return ordenados(coluna(db, QStringLiteral("SELECT NOME_PROGRAMA FROM PROGRAMAS")));
}

std::optional<Programa> lePrograma(const QSqlDatabase& db, const QString& nome)
{
    const auto r = db::first(
        db, QStringLiteral("SELECT NOME_PROGRAMA, DESCRICAO_PROGRAMA, NUMERO_ITEM FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"),
        {nome});
    if (!r)
        return std::nullopt;
    Programa p;
    p.nome = db::text(*r, QStringLiteral("NOME_PROGRAMA"));
    p.descricao = db::text(*r, QStringLiteral("DESCRICAO_PROGRAMA"));
    if (!r->value(QStringLiteral("NUMERO_ITEM")).isNull())
        p.numeroItem = r->value(QStringLiteral("NUMERO_ITEM")).toInt();
    return p;
}

Permissoes carregaPermissoes(const QSqlDatabase& db, const QString& login)
{
    Permissoes p;
    p.nomeUsuario = db::text(
        db::first(db, QStringLiteral("SELECT NOME_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login}),
        QStringLiteral("NOME_USUARIO"));
    const QStringList concedidos = coluna(
        db, QStringLiteral("SELECT NOME_PROGRAMA FROM PERMISSAO WHERE LOGIN_USUARIO = ? AND TIPO_PERMISSAO = 'T'"), {login});
    // A program granted under two tags is listed once.
    const QSet<QString> vistos(concedidos.cbegin(), concedidos.cend());
    p.concedidos = ordenados(QStringList(vistos.cbegin(), vistos.cend()));
    for (const QString& programa : nomesProgramas(db))
        if (!vistos.contains(programa))
            p.naoConcedidos << programa;
    return p;
}

ResultadoPermissoes gravaPermissoes(const QSqlDatabase& db, const QString& ator, const QString& login,
                                    const QStringList& naoConcedidos, const QStringList& concedidos,
                                    const PerguntaSobrepor& sobrepor)
{
    exigeCampo(login, CampoUsuario::Login);
    exigeLarguras(db, QStringLiteral("PERMISSAO"), {{login, "LOGIN_USUARIO", CampoUsuario::Login}});
    exigeDireito(db, ator);

    // The questions first, in the order the rows are written, so that no dialog waits while the
    // transaction is open.
    struct Passo {
        QString programa;
        QString letra;
        bool existia = false;
        bool sobrepoe = false;
    };
    std::vector<Passo> passos;
    QSet<QString> existentes;
    for (const QString& p :
         coluna(db, QStringLiteral("SELECT NOME_PROGRAMA FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login}))
        existentes.insert(p);
    bool sim = false;
    const auto planeja = [&](const QStringList& programas, const QString& letra) {
        for (const QString& programa : programas) {
            Passo passo{programa, letra, existentes.contains(programa), false};
            if (passo.existia) {
                if (!sim)
                    sim = sobrepor && sobrepor();
                passo.sobrepoe = sim;
            }
            existentes.insert(programa);
            passos.push_back(passo);
        }
    };
    planeja(naoConcedidos, QStringLiteral("F"));
    planeja(concedidos, QStringLiteral("T"));

    ResultadoPermissoes r;
    db::Transaction t(db);
    for (const Passo& passo : passos) {
        const QVariant tag = tagDoPrograma(db, passo.programa);
        const bool existe = db::first(db,
                                      QStringLiteral("SELECT 1 FROM PERMISSAO WHERE LOGIN_USUARIO = ? AND NOME_PROGRAMA = ?"),
                                      {login, passo.programa})
                                .has_value();
        if (!existe) {
            db::exec(db,
                     QStringLiteral("INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) "
                                    "VALUES (?, ?, ?, ?)"),
                     {login, passo.programa, passo.letra, tag});
            ++r.inseridas;
        } else if (passo.existia && passo.sobrepoe) {
            db::exec(db,
                     QStringLiteral("UPDATE PERMISSAO SET TIPO_PERMISSAO = ?, ORDEM_TAG = ? "
                                    "WHERE LOGIN_USUARIO = ? AND NOME_PROGRAMA = ?"),
                     {passo.letra, tag, login, passo.programa});
            ++r.sobrepostas;
        } else {
            // Answered No, or written by someone else since the question: left as it is.
            ++r.mantidas;
        }
    }
    t.commit();
    return r;
}

void excluiPermissoes(const QSqlDatabase& db, const QString& ator, const QString& login)
{
    exigeCampo(login, CampoUsuario::Login);
    exigeDireito(db, ator);
    db::exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login});
}

GravacaoUsuario gravaPrograma(const QSqlDatabase& db, const QString& ator, const QString& nome, const QString& descricao,
                       const PerguntaSobrepor& sobrepor)
{
    exigeCampo(nome, CampoUsuario::Programa);
    exigeCampo(descricao, CampoUsuario::Descricao);
    exigeLarguras(db, QStringLiteral("PROGRAMAS"),
                  {{nome, "NOME_PROGRAMA", CampoUsuario::Programa}, {descricao, "DESCRICAO_PROGRAMA", CampoUsuario::Descricao}});
    exigeDireito(db, ator);
    if (db::first(db, QStringLiteral("SELECT 1 FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {nome})) {
        if (!sobrepor || !sobrepor())
            return GravacaoUsuario::Mantida;
        db::exec(db, QStringLiteral("UPDATE PROGRAMAS SET DESCRICAO_PROGRAMA = ? WHERE NOME_PROGRAMA = ?"),
                 {descricao, nome});
        return GravacaoUsuario::Sobreposta;
    }
    db::exec(db, QStringLiteral("INSERT INTO PROGRAMAS (NOME_PROGRAMA, DESCRICAO_PROGRAMA, NUMERO_ITEM) VALUES (?, ?, ?)"),
             {nome, descricao, QVariant(QMetaType(QMetaType::Int))});
    return GravacaoUsuario::Inserida;
}

void excluiPrograma(const QSqlDatabase& db, const QString& ator, const QString& nome)
{
    exigeCampo(nome, CampoUsuario::Programa);
    exigeDireito(db, ator);
    db::Transaction t(db);
    db::exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE NOME_PROGRAMA = ?"), {nome});
    db::exec(db, QStringLiteral("DELETE FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {nome});
    t.commit();
}

std::optional<double> leDesconto(const QString& texto)
{
    return numero::le(texto, numero::Campo::comSinal()).valor;
}

GravacaoUsuario gravaUsuario(const QSqlDatabase& db, const QString& ator, const DadosUsuario& d,
                      const PerguntaSobrepor& sobrepor, db::ResultadoAcesso* acesso)
{
    exigeCampo(d.nome, CampoUsuario::Nome);
    exigeCampo(d.login, CampoUsuario::Login);
    exigeCampo(d.depto, CampoUsuario::Depto);
    exigeCampo(d.desconto, CampoUsuario::Desconto);
    exigeCampo(d.codigo, CampoUsuario::Codigo);
    exigeCampo(d.cargo, CampoUsuario::Cargo);
    if (!cargosUsuario().contains(d.cargo))
        recusa(MotivoUsuario::DadosInsuficientes, CampoUsuario::Cargo,
               mensagemObrigatorio(legendaCampo(CampoUsuario::Cargo)));
    exigeLarguras(db, QStringLiteral("USUARIO"),
                  {{d.nome, "NOME_USUARIO", CampoUsuario::Nome},
                   {d.login, "LOGIN_USUARIO", CampoUsuario::Login},
                   {d.depto, "DEPTO_USUARIO", CampoUsuario::Depto},
                   {d.codigo, "COD_USUARIO", CampoUsuario::Codigo}});
    // A discount is a percentage; the one stored is written back as it reads, whatever it is.
    static const FaixaCampo kFaixaDesconto{"Desconto Autorizado", 0, 100, "%"};
    const FaixaCampo::Lido lido = kFaixaDesconto.le(d.desconto);
    if (!lido.lido() || !lido.valor)
        recusa(MotivoUsuario::DescontoInvalido, CampoUsuario::Desconto,
               lido.lido() ? Mensagem("Desconto Autorizado inválido: \"%1\". Digite um número.").arg(d.desconto)
                           : lido.recusa);
    const std::optional<double> desconto = lido.valor;
    exigeDireito(db, ator);

    const auto guardado =
        db::first(db, QStringLiteral("SELECT DESCONTO_AUTORIZADO FROM USUARIO WHERE LOGIN_USUARIO = ?"), {d.login});
    const bool existe = guardado.has_value();
    if (!kFaixaDesconto.contem(*desconto) && !(existe && d.desconto.trimmed() == textoDesconto(guardado->value(0))))
        recusa(MotivoUsuario::DescontoInvalido, CampoUsuario::Desconto, kFaixaDesconto.mensagem());
    if (existe && (!sobrepor || !sobrepor()))
        return GravacaoUsuario::Mantida;
    // The hash is made only when the row is to be written (it takes a noticeable moment).
    const QVariant senha =
        d.senha.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(auth::hashSenha(d.senha));
    db::Transaction t(db);
    if (existe) {
        QString sql = QStringLiteral("UPDATE USUARIO SET NOME_USUARIO = ?, DESCONTO_AUTORIZADO = ?, DEPTO_USUARIO = ?, "
                                     "COD_USUARIO = ?, CARGO_USUARIO = ?");
        QVariantList valores{d.nome, *desconto, d.depto, d.codigo, d.cargo};
        if (!d.senha.isEmpty()) {
            sql += QStringLiteral(", SENHA_USUARIO = ?");
            valores << senha;
        }
        sql += QStringLiteral(" WHERE LOGIN_USUARIO = ?");
        valores << d.login;
        db::exec(db, sql, valores);
        daAcesso(db, d.login, acesso);
        t.commit();
        return GravacaoUsuario::Sobreposta;
    }
    // A new user with no password typed gets none: he cannot log in on the embedded database until
    // one is set (on the server kind the server checks the password).
    db::exec(db,
             QStringLiteral("INSERT INTO USUARIO (LOGIN_USUARIO, SENHA_USUARIO, NOME_USUARIO, DEPTO_USUARIO, "
                            "DESCONTO_AUTORIZADO, COD_USUARIO, CARGO_USUARIO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {d.login, senha, d.nome, d.depto, *desconto, d.codigo, d.cargo});
    daAcesso(db, d.login, acesso);
    t.commit();
    return GravacaoUsuario::Inserida;
}

void excluiUsuario(const QSqlDatabase& db, const QString& ator, const QString& login, db::ResultadoAcesso* acesso)
{
    exigeCampo(login, CampoUsuario::Login);
    if (login == ator)
        recusa(MotivoUsuario::ProprioLogin, CampoUsuario::Login,
               Mensagem("Não é possível excluir o próprio login (\"%1\").").arg(login));
    exigeDireito(db, ator);
    db::Transaction t(db);
    db::exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login});
    db::exec(db, QStringLiteral("DELETE FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login});
    const db::ResultadoAcesso r = db::retiraAcesso(db, login);
    t.commit();
    if (acesso)
        *acesso = r;
}

} // namespace vortiga::cadastros
