/*
 * Reads and changes the users, the programs and the permissions that link a login to a program. A
 * form first takes a reading of the rows it edits, or a "not read" one for a new key, and hands it
 * back to the save or delete. The writing functions check the fields, then the acting login's
 * right, and open a transaction that compares the reading with the stored rows before writing.
 * Saves that would overwrite something ask their question before the transaction opens. Refusals
 * leave as UsuarioRecusado exceptions, while an overwrite not agreed to is an ordinary result.
 */
#include "cadastros/Usuarios.h"

#include "auth/Login.h"
#include "auth/Senha.h"
#include "cadastros/Campos.h"
#include "install/Comandos.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace vortiga::cadastros {

namespace {

// The main-menu command that opens the administration of users and rights.
const QString kComandoAdministracao = QStringLiteral("Permisses1");

// Compares the UTF-8 bytes, so case and accents count: "Z" comes before "a", and "É" (first byte
// C3) after "z" (7A). QString's own comparison works on UTF-16 units and differs for characters
// outside the basic plane.
bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

QStringList ordenados(QStringList lista)
{
    // Sorting here rather than in the SQL keeps the order independent of the database's collation.
    std::sort(lista.begin(), lista.end(), menorBytes);
    return lista;
}

// Collects the first column of each row. A NULL becomes an empty string and keeps its place in the
// list.
QStringList coluna(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QStringList lista;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        lista << q.value(0).toString();
    return lista;
}

// Callers rely on this not returning: the code after a refusal uses values that the refused test
// has just ruled out, such as an empty optional.
[[noreturn]] void recusa(MotivoUsuario motivo, CampoUsuario campo, Mensagem aviso)
{
    throw UsuarioRecusado(motivo, campo, std::move(aviso));
}

void exigeCampo(const QString& valor, CampoUsuario campo)
{
    // Blanks alone count as empty, but the value is only tested, not trimmed: the saves write it
    // with any surrounding blanks.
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
    // A command that is not found refuses everyone, instead of letting the change pass without a
    // right to test.
    const Comando* c = comando(kComandoAdministracao);
    if (!c || !auth::temDireito(db, ator, c->programa))
        recusa(MotivoUsuario::SemDireito, CampoUsuario::Nenhum,
               Mensagem("O usuário \"%1\" não tem permissão para alterar usuários, programas e permissões.").arg(ator));
}

// Gives the program's item number as the value for ORDEM_TAG. A missing program and a NULL number
// both give a null of integer type, which binds as NULL rather than as 0.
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

// The text of a stored discount, as the form shows it. gravaUsuario compares the typed text with
// this same function's result to recognise an untouched discount, so both uses must keep one
// format. NULL gives an empty text; a value that is no finite number is shown as stored.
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

// The rows a form reads of a user, a program and a login's rights, whole, and the columns that tell
// them apart: the saves compare them with the rows stored then (db::exigeRegistro).
const QStringList kChaveUsuario{QStringLiteral("LOGIN_USUARIO")};
const QStringList kChavePrograma{QStringLiteral("NOME_PROGRAMA")};
// One login can hold the same program under two tags, so the program name alone would not tell its
// rows apart. The login is not part of the key because the request already fixes it.
const QStringList kChavePermissao{QStringLiteral("NOME_PROGRAMA"), QStringLiteral("ORDEM_TAG")};

// The reading and the later comparison both use this request. With every column selected, a change
// to a column the form does not show is compared as well.
db::Pedido pedidoUsuario(const QString& login)
{
    return {QStringLiteral("SELECT * FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login}};
}

db::Pedido pedidoPrograma(const QString& nome)
{
    return {QStringLiteral("SELECT * FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {nome}};
}

db::Pedido pedidoPermissoes(const QString& login)
{
    return {QStringLiteral("SELECT * FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login}};
}

Usuario usuarioDoRegistro(const QSqlRecord& r)
{
    Usuario u;
    u.login = db::text(r, QStringLiteral("LOGIN_USUARIO"));
    u.nome = db::text(r, QStringLiteral("NOME_USUARIO"));
    u.depto = db::text(r, QStringLiteral("DEPTO_USUARIO"));
    u.desconto = textoDesconto(r.value(QStringLiteral("DESCONTO_AUTORIZADO")));
    u.codigo = db::text(r, QStringLiteral("COD_USUARIO"));
    u.cargo = db::text(r, QStringLiteral("CARGO_USUARIO"));
    // Only the presence of a password is passed on; the stored value itself does not enter the
    // Usuario. A NULL and an empty column both mean no password.
    u.temSenha = !db::text(r, QStringLiteral("SENHA_USUARIO")).isEmpty();
    return u;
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
    // Nenhum stands for a refusal tied to no field, such as a missing right, and has no caption.
    case CampoUsuario::Nenhum: break;
    }
    return {};
}

// Being a db::DbError, this is also caught by a handler for database errors; a caller that wants
// the reason and the field must catch UsuarioRecusado first.
UsuarioRecusado::UsuarioRecusado(MotivoUsuario m, CampoUsuario c, Mensagem aviso)
    : db::DbError(std::move(aviso)), motivo(m), campo(c)
{
}

// The list is built once and lives until the program ends, so the reference stays valid.
// gravaUsuario accepts exactly these letters, case included: "g" is refused.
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
    return usuarioDoRegistro(*r);
}

UsuarioLido leUsuarioLido(const QSqlDatabase& db, const QString& login)
{
    UsuarioLido l;
    // One read fills both the user for the form and the reading for the save, so the two cannot
    // describe different states of the row. With no row stored, usuario stays empty.
    l.lido = db::leRegistro(db, pedidoUsuario(login), kChaveUsuario, [&](const QSqlRecord& r) { l.usuario = usuarioDoRegistro(r); });
    return l;
}

db::RegistroLido usuarioNaoLido(const QString& login)
{
    // The empty last member says that no row was seen. The save then takes the insert path, and
    // its comparison refuses if somebody has stored that login meanwhile.
    return {pedidoUsuario(login), kChaveUsuario, {}};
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
    // A NULL item number leaves the field at its default; toInt would turn it into 0, which could
    // pass for a real number.
    if (!r->value(QStringLiteral("NUMERO_ITEM")).isNull())
        p.numeroItem = r->value(QStringLiteral("NUMERO_ITEM")).toInt();
    return p;
}

db::RegistroLido leProgramaLido(const QSqlDatabase& db, const QString& nome)
{
    return db::leRegistro(db, pedidoPrograma(nome), kChavePrograma);
}

db::RegistroLido programaNaoLido(const QString& nome)
{
    return {pedidoPrograma(nome), kChavePrograma, {}};
}

db::RegistroLido permissoesNaoLidas(const QString& login)
{
    return {pedidoPermissoes(login), kChavePermissao, {}};
}

// Splits the programs into granted and not granted for one login. The granted ones come from
// PERMISSAO, so a name no longer in PROGRAMAS is still listed there; the others are the names in
// PROGRAMAS that are left over, with or without a permission row.
Permissoes carregaPermissoes(const QSqlDatabase& db, const QString& login)
{
    Permissoes p;
    p.nomeUsuario = db::text(
        db::first(db, QStringLiteral("SELECT NOME_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login}),
        QStringLiteral("NOME_USUARIO"));
    // Every row of the login, kept as read for the save; the granted programs among them.
    QStringList concedidos;
    const db::RegistroLido naoLidas = permissoesNaoLidas(login);
    p.lido = db::leRegistro(db, naoLidas.leitura, naoLidas.chave, [&](const QSqlRecord& r) {
        // Only an exact "T" grants. NULL, "F" and a lower-case "t" all leave the program among
        // those not granted.
        if (!r.isNull(QStringLiteral("TIPO_PERMISSAO")) && r.value(QStringLiteral("TIPO_PERMISSAO")).toString() == QLatin1String("T"))
            concedidos << r.value(QStringLiteral("NOME_PROGRAMA")).toString();
    });
    // A program granted under two tags is listed once.
    const QSet<QString> vistos(concedidos.cbegin(), concedidos.cend());
    // The set removes duplicates but has no defined order, hence the sort afterwards.
    p.concedidos = ordenados(QStringList(vistos.cbegin(), vistos.cend()));
    for (const QString& programa : nomesProgramas(db))
        if (!vistos.contains(programa))
            p.naoConcedidos << programa;
    return p;
}

// Works in two passes: the first plans a step for each program and asks the questions, the second
// carries the steps out in the transaction. The result counts steps inserted, overwritten and left
// alone.
ResultadoPermissoes gravaPermissoes(const QSqlDatabase& db, const QString& ator, const QString& login,
                                    const QStringList& naoConcedidos, const QStringList& concedidos,
                                    const db::RegistroLido& lido, const PerguntaSobrepor& sobrepor)
{
    exigeCampo(login, CampoUsuario::Login);
    exigeLarguras(db, QStringLiteral("PERMISSAO"), {{login, "LOGIN_USUARIO", CampoUsuario::Login}});
    exigeDireito(db, ator);

    // The questions first, in the order the rows are written, so that no dialog waits while the
    // transaction is open.
    struct Passo {
        QString programa;
        QString letra;
        // True when the login had a row for the program at planning time, or when an earlier step
        // of this plan already covers it.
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
                // One Yes holds for the rest of the save, while a No holds for that program only.
                // With three existing programs and the answers No, Yes, the first is kept and the
                // other two are overwritten after two questions. Without a callback the answer is
                // No.
                if (!sim)
                    sim = sobrepor && sobrepor();
                passo.sobrepoe = sim;
            }
            // Makes a second mention of the program count as existing. A new program in both lists
            // is planned as an insert with "F", then as an overwrite with "T" that needs a Yes.
            existentes.insert(programa);
            passos.push_back(passo);
        }
    };
    planeja(naoConcedidos, QStringLiteral("F"));
    // The granted list goes last, so for a program in both lists "T" is what remains once the
    // overwrite is agreed to.
    planeja(concedidos, QStringLiteral("T"));

    ResultadoPermissoes r;
    db::Transaction t(db);
    // The login's rows as the form read them, or nothing is written: another save's change is kept.
    db::exigeRegistro(db, lido, pedidoPermissoes(login), Mensagem("as permissões do login \"%1\"").arg(login));
    for (const Passo& passo : passos) {
        const QVariant tag = tagDoPrograma(db, passo.programa);
        // Looked up again for each step, because an earlier step of this loop may have inserted
        // the row since the plan was made.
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

// Takes away all rows of the login, granted or not. The user itself stays, and a login without
// rows passes through with nothing deleted.
void excluiPermissoes(const QSqlDatabase& db, const QString& ator, const QString& login, const db::RegistroLido& lido)
{
    exigeCampo(login, CampoUsuario::Login);
    exigeDireito(db, ator);
    db::Transaction t(db);
    // The rows as the form read them, or nothing is deleted: another save's change is kept.
    db::exigeRegistro(db, lido, pedidoPermissoes(login), Mensagem("as permissões do login \"%1\"").arg(login),
                      db::Escrita::Exclusao);
    db::exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login});
    t.commit();
}

GravacaoUsuario gravaPrograma(const QSqlDatabase& db, const QString& ator, const QString& nome, const QString& descricao,
                              const db::RegistroLido& lido, const PerguntaSobrepor& sobrepor)
{
    exigeCampo(nome, CampoUsuario::Programa);
    exigeCampo(descricao, CampoUsuario::Descricao);
    exigeLarguras(db, QStringLiteral("PROGRAMAS"),
                  {{nome, "NOME_PROGRAMA", CampoUsuario::Programa}, {descricao, "DESCRICAO_PROGRAMA", CampoUsuario::Descricao}});
    exigeDireito(db, ator);
    // The question first (no dialog waits while the transaction is open), for the row the form read.
    const bool existe = lido.existe();
    // Without a callback an existing program is not overwritten. This return comes before the
    // transaction, so nothing has been compared or written.
    if (existe && (!sobrepor || !sobrepor()))
        return GravacaoUsuario::Mantida;
    db::Transaction t(db);
    // This comparison is what makes the choice below valid: existe comes from the form's earlier
    // reading, and a row inserted or deleted since then is refused here.
    db::exigeRegistro(db, lido, pedidoPrograma(nome), Mensagem("o programa \"%1\"").arg(nome));
    // An overwrite changes the description alone and keeps NUMERO_ITEM. A new program starts with
    // a NULL number, which tagDoPrograma then passes on as a NULL tag for its permissions.
    if (existe)
        db::exec(db, QStringLiteral("UPDATE PROGRAMAS SET DESCRICAO_PROGRAMA = ? WHERE NOME_PROGRAMA = ?"),
                 {descricao, nome});
    else
        db::exec(db,
                 QStringLiteral("INSERT INTO PROGRAMAS (NOME_PROGRAMA, DESCRICAO_PROGRAMA, NUMERO_ITEM) VALUES (?, ?, ?)"),
                 {nome, descricao, QVariant(QMetaType(QMetaType::Int))});
    t.commit();
    return existe ? GravacaoUsuario::Sobreposta : GravacaoUsuario::Inserida;
}

void excluiPrograma(const QSqlDatabase& db, const QString& ator, const QString& nome, const db::RegistroLido& lido)
{
    exigeCampo(nome, CampoUsuario::Programa);
    exigeDireito(db, ator);
    db::Transaction t(db);
    db::exigeRegistro(db, lido, pedidoPrograma(nome), Mensagem("o programa \"%1\"").arg(nome), db::Escrita::Exclusao);
    // Removes the program from every login's permissions, not just the acting one's, before the
    // program row goes.
    db::exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE NOME_PROGRAMA = ?"), {nome});
    db::exec(db, QStringLiteral("DELETE FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {nome});
    t.commit();
}

std::optional<double> leDesconto(const QString& texto)
{
    // Only the value is returned. The reason for a refused text is lost here, which is why
    // gravaUsuario reads the discount through FaixaCampo, whose refusal it can show.
    return numero::le(texto, numero::Campo::comSinal()).valor;
}

// The order of the steps matters: cheap field checks first, then the right, the discount's range,
// the question, the password hash, and only then the transaction. The answer Mantida means that
// nothing was written.
GravacaoUsuario gravaUsuario(const QSqlDatabase& db, const QString& ator, const DadosUsuario& d,
                             const db::RegistroLido& lido, const PerguntaSobrepor& sobrepor,
                             db::ResultadoAcesso* acesso)
{
    exigeCampo(d.nome, CampoUsuario::Nome);
    exigeCampo(d.login, CampoUsuario::Login);
    exigeCampo(d.depto, CampoUsuario::Depto);
    exigeCampo(d.desconto, CampoUsuario::Desconto);
    exigeCampo(d.codigo, CampoUsuario::Codigo);
    exigeCampo(d.cargo, CampoUsuario::Cargo);
    // A letter outside the list gets the same message as an empty field, as if no position had
    // been chosen.
    if (!cargosUsuario().contains(d.cargo))
        recusa(MotivoUsuario::DadosInsuficientes, CampoUsuario::Cargo,
               mensagemObrigatorio(legendaCampo(CampoUsuario::Cargo)));
    // The discount and the position are absent here: the first is written as a number, the second
    // has just been limited to the fixed letters.
    exigeLarguras(db, QStringLiteral("USUARIO"),
                  {{d.nome, "NOME_USUARIO", CampoUsuario::Nome},
                   {d.login, "LOGIN_USUARIO", CampoUsuario::Login},
                   {d.depto, "DEPTO_USUARIO", CampoUsuario::Depto},
                   {d.codigo, "COD_USUARIO", CampoUsuario::Codigo}});
    // A discount is a percentage; the one stored is written back as it reads, whatever it is.
    static const FaixaCampo kFaixaDesconto{"Desconto Autorizado", 0, 100, "%"};
    const FaixaCampo::Lido digitado = kFaixaDesconto.le(d.desconto);
    // Two failures are told apart: a text that could not be read brings its own explanation, while
    // one that was read but holds no value gets the message built here. The range is tested
    // further down.
    if (!digitado.lido() || !digitado.valor)
        recusa(MotivoUsuario::DescontoInvalido, CampoUsuario::Desconto,
               digitado.lido() ? Mensagem("Desconto Autorizado inválido: \"%1\". Digite um número.").arg(d.desconto)
                               : digitado.recusa);
    const std::optional<double> desconto = digitado.valor;
    exigeDireito(db, ator);

    // Read before the range test because a stored discount outside 0 to 100 must not block a
    // change to the user's other fields.
    const auto guardado =
        db::first(db, QStringLiteral("SELECT DESCONTO_AUTORIZADO FROM USUARIO WHERE LOGIN_USUARIO = ?"), {d.login});
    // An out-of-range number passes only if its text equals what the form shows for the stored
    // one. If 150 is stored and shown as "150", then "150" is accepted and "151" refused. A new
    // login has nothing stored, so the range is strict for it.
    if (!kFaixaDesconto.contem(*desconto) && !(guardado && d.desconto.trimmed() == textoDesconto(guardado->value(0))))
        recusa(MotivoUsuario::DescontoInvalido, CampoUsuario::Desconto, kFaixaDesconto.mensagem());
    // The question for the row the form read; the save then compares that reading with the row.
    const bool existe = lido.existe();
    if (existe && (!sobrepor || !sobrepor()))
        return GravacaoUsuario::Mantida;
    // The hash is made only when the row is to be written (it takes a noticeable moment).
    const QVariant senha =
        d.senha.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(auth::hashSenha(d.senha));
    db::Transaction t(db);
    db::exigeRegistro(db, lido, pedidoUsuario(d.login), Mensagem("o usuário \"%1\"").arg(d.login));
    if (existe) {
        QString sql = QStringLiteral("UPDATE USUARIO SET NOME_USUARIO = ?, DESCONTO_AUTORIZADO = ?, DEPTO_USUARIO = ?, "
                                     "COD_USUARIO = ?, CARGO_USUARIO = ?");
        QVariantList valores{d.nome, *desconto, d.depto, d.codigo, d.cargo};
        // An empty password field means "leave it unchanged", so the column enters the statement
        // only when something was typed.
        if (!d.senha.isEmpty()) {
            sql += QStringLiteral(", SENHA_USUARIO = ?");
            valores << senha;
        }
        sql += QStringLiteral(" WHERE LOGIN_USUARIO = ?");
        // The login is appended last because its placeholder stands in the WHERE clause; the
        // values must follow the order of the question marks, with or without the password.
        valores << d.login;
        db::exec(db, sql, valores);
        // Access is granted on an overwrite too, not just for a new user. It comes before the
        // commit, so an exception from it leaves the row's change uncommitted.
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

void excluiUsuario(const QSqlDatabase& db, const QString& ator, const QString& login, const db::RegistroLido& lido,
                   db::ResultadoAcesso* acesso)
{
    exigeCampo(login, CampoUsuario::Login);
    // Keeps an administrator from removing the account in use. The comparison is exact, so a login
    // that differs only in case is treated as another user.
    if (login == ator)
        recusa(MotivoUsuario::ProprioLogin, CampoUsuario::Login,
               Mensagem("Não é possível excluir o próprio login (\"%1\").").arg(login));
    exigeDireito(db, ator);
    db::Transaction t(db);
    db::exigeRegistro(db, lido, pedidoUsuario(login), Mensagem("o usuário \"%1\"").arg(login), db::Escrita::Exclusao);
    // The permissions go first and in the same transaction, so no rights are left behind for a
    // later user who receives the same login.
    db::exec(db, QStringLiteral("DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?"), {login});
    db::exec(db, QStringLiteral("DELETE FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login});
    // Runs before the commit: if it throws, the deletes are not committed either.
    const db::ResultadoAcesso r = db::retiraAcesso(db, login);
    t.commit();
    // Handed out only after the commit, so the caller's result is not touched when the delete
    // fails. A null pointer means the caller does not want it.
    if (acesso)
        *acesso = r;
}

} // namespace vortiga::cadastros
