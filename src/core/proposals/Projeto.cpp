/*
 * Validates a designer's project and replaces the login's previous scratch proposal with it.
 * gravaProjeto leads: it checks the values, opens a transaction under a lock, finds or takes the
 * login's version, compares the stored line count with the confirmed one, deletes the old rows and
 * inserts the new client, contact and proposal. projetoAnterior is meant to be called before it,
 * as it supplies the line count the user confirms. The column table of colunasProjeto drives the
 * length checks, so it has to follow the inserts.
 */
#include "proposals/Projeto.h"

#include "cadastros/Campos.h"
#include "db/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace vortiga::propostas {

namespace {

// The client and contact key of a scratch proposal, held in memory because the row that names them
// is deleted before they are.
struct Vinculo {
    QString cliente, contato, depto;
};

// Expects a statement whose first column is a count, such as SELECT COUNT(*); zero means that
// nothing matches.
bool existe(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    return db::scalar(db, sql, valores).toInt() > 0;
}

} // namespace

// LINHA_PROPOSTA stands last so that the rows belonging to a line go before the line itself. Keep
// that order when adding a table.
const QStringList& tabelasLinhaProjeto()
{
    // The head-loss input of the scratch line stays on purpose: the login's next project finds it again.
    // The slurry rows and spare parts go with the lines, so that a new line 1 can be written.
    static const QStringList t{QStringLiteral("SIMPLES_DESENHO"), QStringLiteral("SIMPLES_PCQ"),
                               QStringLiteral("ACESSORIO_LIN_PROPOSTA"), QStringLiteral("SOBRESSALENTES"),
                               QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAIS"),
                               QStringLiteral("SUBMERSIVEL"), QStringLiteral("SUBMERSA"), QStringLiteral("POLPA"),
                               QStringLiteral("LINHA_PROPOSTA")};
    return t;
}

// Each entry ties a member of Projeto to every column gravaProjeto writes it into. If an insert
// there starts to store a field in another column, that column must be added here, or a text too
// long for it would pass validation.
const std::vector<ColunaProjeto>& colunasProjeto()
{
    static const std::vector<ColunaProjeto> c{
        {CampoProjeto::Nome,
         &Projeto::nome,
         "Nome do Projeto",
         {{"CLIENTES", "NOME_FANTASIA"},
          {"CLIENTES", "RAZAO_SOCIAL"},
          {"CONTATO", "NOME_FANTASIA"},
          {"PROPOSTA", "NOME_FANTASIA"}}},
        {CampoProjeto::Contato, &Projeto::contato, "Contato", {{"CONTATO", "CONTATO"}, {"PROPOSTA", "CONTATO"}}},
        {CampoProjeto::Fone, &Projeto::fone, "Fone", {{"PROPOSTA", "CARGO_CONTATO"}}},
        {CampoProjeto::Referencia, &Projeto::referencia, "Referência do Cliente", {{"PROPOSTA", "NUM_SOLICITACAO_CLIENTE"}}},
    };
    return c;
}

// Takes the smallest declared width over the field's columns: widths of 40, 60 and 0 give 40, as 0
// means that none is known. The local map lets a table named twice, as CLIENTES is for the project
// name, be looked up once.
int larguraProjeto(const QSqlDatabase& db, const ColunaProjeto& c)
{
    QHash<QString, QHash<QString, int>> tabelas;
    int menor = 0;
    for (const auto& [tabela, coluna] : c.colunas) {
        const QString t = QLatin1String(tabela);
        if (!tabelas.contains(t))
            tabelas.insert(t, db::largurasTexto(db, t));
        // A column missing from the map yields 0 through value(), so it leaves the limit as it is.
        const int largura = tabelas.value(t).value(QLatin1String(coluna));
        if (largura > 0 && (menor == 0 || largura < menor))
            menor = largura;
    }
    return menor;
}

// Stops at the first problem, in the order name, contact, lengths, date. Required fields are
// tested after trimming, but lengths count the text as typed, blanks included, because that is
// what gets stored.
ResultadoProjeto validaProjeto(const QSqlDatabase& db, const Projeto& p)
{
    if (p.nome.trimmed().isEmpty())
        return {Mensagem("Nome do Projeto obrigatório."), CampoProjeto::Nome};
    if (p.contato.trimmed().isEmpty())
        return {Mensagem("Contato obrigatório."), CampoProjeto::Contato};
    for (const ColunaProjeto& c : colunasProjeto())
        if (const int largura = larguraProjeto(db, c); largura > 0 && (p.*c.valor).size() > largura)
            return {cadastros::mensagemLargura(QString::fromUtf8(c.legenda), largura), c.campo};
    // No field is named here, since CampoProjeto has no entry for the date; campo keeps its
    // default Nenhum.
    if (!p.data.isValid())
        return {Mensagem("Data inválida.")};
    return {};
}

std::optional<QString> versaoProjeto(const QSqlDatabase& db, const QString& login)
{
    const QVariant v =
        db::scalar(db, QStringLiteral("SELECT VERSAO_PROPOSTA FROM PROJETO_USUARIO WHERE LOGIN_USUARIO = ?"), {login});
    // Covers both a login without a row and a row whose version is NULL.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<ProjetoAnterior> projetoAnterior(const QSqlDatabase& db, const QString& login)
{
    // A login can own a version with no proposal in it, so the version and the proposal are looked
    // up separately and either one missing gives nothing.
    const std::optional<QString> versao = versaoProjeto(db, login);
    if (!versao)
        return std::nullopt;
    const auto proposta = db::first(db,
                                    QStringLiteral("SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                   "VERSAO_PROPOSTA = ?"),
                                    {kNumProjeto, *versao});
    if (!proposta)
        return std::nullopt;
    ProjetoAnterior a;
    a.versao = *versao;
    a.nome = db::text(proposta, QStringLiteral("NOME_FANTASIA"));
    // This count is what the user is asked to confirm, and gravaProjeto compares it with a fresh
    // count before deleting.
    a.linhas = db::scalar(db,
                          QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                          {kNumProjeto, *versao})
                   .toInt();
    return a;
}

namespace {

// The login's version, taken now when the login has none: the lowest version no login owns.
// Runs under the lock of the scratch versions, inside the caller's transaction.
std::optional<QString> tomaVersao(const QSqlDatabase& db, const QString& login)
{
    // A login keeps its version for good once taken, so repeated project starts reuse it and do
    // not use up the limited range.
    if (const std::optional<QString> propria = versaoProjeto(db, login))
        return propria;
    QSet<QString> ocupadas;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT VERSAO_PROPOSTA FROM PROJETO_USUARIO"));
    // Trimmed so that a version padded by the column still equals the plain number it is compared
    // with below.
    while (q.next())
        ocupadas.insert(q.value(0).toString().trimmed());
    // With "0", "1" and "3" taken, the loop settles on "2". When all kVersoesProjeto versions are
    // owned, it ends without a result and the caller refuses the project.
    for (int i = 0; i < kVersoesProjeto; ++i) {
        const QString v = QString::number(i);
        if (ocupadas.contains(v))
            continue;
        // The insert belongs to the caller's transaction, so a project refused further on does not
        // leave the login with a version.
        db::exec(db, QStringLiteral("INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES (?, ?)"), {login, v});
        return v;
    }
    return std::nullopt;
}

} // namespace

// The order of steps matters. Old rows are deleted before the new name is checked against existing
// clients, so a login can start again under the same project name without colliding with its own
// leftovers. Every refusal after the transaction opens returns without a commit.
ResultadoProjeto gravaProjeto(const QSqlDatabase& db, const QString& login, const Projeto& p, int linhasConfirmadas)
{
    // Done before the transaction opens, so plain entry errors are answered without taking the
    // lock.
    if (ResultadoProjeto r = validaProjeto(db, p); r.recusado())
        return r;

    // One login's version is taken at a time, so two logins starting together get different ones.
    db::Transaction t(db, db::Bloqueio::ProjetoLogin);

    if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login}))
        return {Mensagem("O usuário não está cadastrado: o projeto não foi gravado.")};
    const std::optional<QString> tomada = tomaVersao(db, login);
    if (!tomada)
        return {Mensagem("Todas as revisões da proposta do projetista já pertencem a outros usuários: "
                         "o projeto não foi gravado.")};
    const QString versao = *tomada;

    // The login's earlier project: its saved lines go only when the user has agreed to delete as
    // many as are stored now.
    const int linhas = db::scalar(db,
                                  QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                 "VERSAO_PROPOSTA = ?"),
                                  {kNumProjeto, versao})
                           .toInt();
    // The default of linhasConfirmadas is 0, so a caller that never asked the user cannot delete
    // saved lines.
    if (linhas > 0 && linhasConfirmadas <= 0)
        return {Mensagem("O projeto anterior tem linhas gravadas: confirme a substituição para iniciar um novo "
                         "projeto.")};
    // If the user agreed to 3 lines and 5 are stored now, the save is refused. If none are left it
    // goes ahead, as there is nothing to lose.
    if (linhas > 0 && linhas != linhasConfirmadas)
        return {Mensagem("O projeto anterior tem agora %1 linha(s) gravada(s), não as %2 cuja substituição foi "
                         "confirmada (outra gravação as mudou): nada foi gravado. Grave de novo para confirmar o que "
                         "está gravado.")
                    .arg(linhas)
                    .arg(linhasConfirmadas)};

    // The client and contact named by the login's previous scratch proposal.
    std::vector<Vinculo> anteriores;
    {
        // Read before the deletes below, since the scratch proposal's row is what links the login
        // to its old client and contact.
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT DISTINCT NOME_FANTASIA, CONTATO, DEPTO FROM PROPOSTA "
                                              "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                               {kNumProjeto, versao});
        while (q.next())
            anteriores.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    }

    // The login's previous scratch proposal with its lines; the other logins' versions stay.
    for (const QString& tabela : tabelasLinhaProjeto())
        if (db::tableExists(db, tabela))
            db::exec(db, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                     {kNumProjeto, versao});
    // Comes after the line tables and before the cleanup of contact and client, whose counts would
    // otherwise still find this very proposal.
    db::exec(db, QStringLiteral("DELETE FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {kNumProjeto, versao});

    // Its scratch contact and client, unless another proposal or contact still refers to them.
    for (const Vinculo& v : anteriores) {
        // The full three-part key is used, so another contact of the same client neither blocks
        // this delete nor is hit by it.
        if (!existe(db,
                    QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                    {v.cliente, v.contato, v.depto}))
            db::exec(db, QStringLiteral("DELETE FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                     {v.cliente, v.contato, v.depto});
        // Must follow the contact's delete: the scratch contact, if still there, would count as a
        // reference and keep the client alive.
        if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NOME_FANTASIA = ?"), {v.cliente}) &&
            !existe(db, QStringLiteral("SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?"), {v.cliente}))
            db::exec(db, QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA = ?"), {v.cliente});
    }

    // A client of that name that is not the project's own stays untouched: the project is refused.
    if (existe(db, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?"), {p.nome}) ||
        existe(db, QStringLiteral("SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?"), {p.nome}))
        return {Mensagem("Já existe um cliente com este Nome do Projeto. Escolha outro nome."), CampoProjeto::Nome};

    // The configured unit standard, when the database has it; else the maker's.
    const QString padrao =
        !p.padraoUnitario.trimmed().isEmpty() &&
                existe(db, QStringLiteral("SELECT COUNT(*) FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?"),
                       {p.padraoUnitario.trimmed()})
            ? p.padraoUnitario.trimmed()
            : kPadraoFabricante;

    // The client goes in first, then its contact, then the proposal that names both. The project
    // name fills both the trade and the legal name; the remaining values are fixed fillers.
    db::exec(db,
             QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, RAZAO_SOCIAL, ENDERECO1, CEP, MUNICIPIO, PAIS, "
                            "SEGMENTO_MERCADO, INSCRITO_NO_ESTADO, UF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {p.nome, p.nome, QStringLiteral("ENDERECO"), QStringLiteral("12345-678"), QStringLiteral("CIDADE"),
              QStringLiteral("PAIS"), QStringLiteral("W-ED"), QStringLiteral("S"), QStringLiteral("SP")});
    // The department is the same "COMPRAS" the proposal gets below. The two must agree, because
    // the next project start finds this contact through the proposal's client, contact and
    // department.
    db::exec(db,
             QStringLiteral("INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, COORDENADOR1) VALUES (?, ?, ?, ?)"),
             {p.nome, p.contato, QStringLiteral("COMPRAS"), QStringLiteral("1")});
    // The 21 values are bound by position and must keep the order of the column list. The one
    // project date fills both the enquiry and the proposal date, and the telephone goes into
    // CARGO_CONTATO, where colunasProjeto also measures it.
    db::exec(db,
             QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, DATA_PROPOSTA, "
                            "NUM_SOLICITACAO_CLIENTE, STATUS, QUANTIDADE_ITENS, UF_PROJETO, PERCENTO_EMBALAGEM, "
                            "PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, PERCENTO_OUTROS, COD_COORDENADOR, "
                            "NOME_FANTASIA, CONTATO, CARGO_CONTATO, DEPTO, CLASSE_PROPOSTA, NOME_PADRAO_UNITARIO, MOEDA) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {kNumProjeto, versao, p.data, p.data, p.referencia, QStringLiteral("RE"), 1.0,
              QStringLiteral("SP"), 0.0, 0.0, 0.0, 0.0, 0.0, QStringLiteral("1"), p.nome, p.contato, p.fone,
              QStringLiteral("COMPRAS"), QStringLiteral("C"), padrao, QStringLiteral("R$")});
    // The only commit: the version taken, the deletes and the three inserts take effect together
    // here.
    t.commit();
    // A default result has an empty message, which recusado() reads as success.
    return {};
}

} // namespace vortiga::propostas
