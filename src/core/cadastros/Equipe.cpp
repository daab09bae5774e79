/*
 * Reads, checks and writes the rows of COORDENADOR and DIV_VENDAS, and works out staff codes and
 * proposal counters. A form first reads a row together with its snapshot, and hands the snapshot
 * back when it changes or deletes the row; the write compares the two inside its transaction
 * before touching anything. A new person brings no code: it is derived from the codes already
 * stored for the division, under a lock shared by the inserts. Refusals foreseen by the checks
 * come back as a result whose message is built on demand, while a stale row, or a person still
 * named by proposals, leaves as an exception.
 */
#include "cadastros/Equipe.h"

#include "cadastros/Campos.h"
#include "cadastros/Clientes.h"
#include "db/Sql.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <limits>

namespace vortiga::cadastros {

namespace {

// Staff codes are given one at a time across every client of the database, so that two saves
// never compute the same code, nor a second manager for one division.
constexpr auto kBloqueioEquipe = static_cast<db::Bloqueio>(0x566f7274080110);

// The trimming here lets codes and kinds be compared exactly further on, even when the column
// stores them with surrounding blanks.
QString t(const QSqlRecord& r, const char* coluna)
{
    return db::text(r, QLatin1String(coluna)).trimmed();
}

// Compares UTF-8 bytes, so the order depends neither on the locale nor on the collation of the
// database. The choice of the lowest manager or coordinator rests on it.
bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

// A kind letter other than G, C or O leaves tipo empty; equipe and lePessoa use that to drop rows
// this register does not handle.
Pessoa pessoa(const QSqlRecord& r)
{
    Pessoa p;
    p.codigo = t(r, "COD_COORDENADOR");
    p.nome = t(r, "NOME");
    p.sobrenome = t(r, "SOBRENOME");
    p.tipo = tipoDaLetra(t(r, "COORDEN_ORCAMEN"));
    p.divisao = t(r, "COD_DIV_VENDAS");
    p.cargo = t(r, "CARGO");
    p.fone = t(r, "FONE");
    p.email = t(r, "EMAIL");
    return p;
}

// The codes of the division's people of one kind, lowest first (byte order).
QStringList codigosDaDivisao(const QSqlDatabase& db, const QString& letra, const QString& divisao)
{
    // Both arguments are matched exactly, so callers pass the division already trimmed and
    // upper-cased. The result may be empty, which proximoCodigo reads as nobody of that kind in
    // the division.
    QStringList codigos;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COD_COORDENADOR FROM COORDENADOR WHERE COORDEN_ORCAMEN = ? AND "
                                          "COD_DIV_VENDAS = ?"),
                           {letra, divisao});
    while (q.next()) {
        const QString c = q.value(0).toString().trimmed();
        if (!c.isEmpty())
            codigos << c;
    }
    // Sorted here and not by the statement, so that first() is the lowest code whatever collation
    // the database uses.
    std::sort(codigos.begin(), codigos.end(), menorBytes);
    return codigos;
}

// Every staff code that the database holds anywhere: staff rows, proposals, users and contacts.
QSet<QString> codigosEmUso(const QSqlDatabase& db)
{
    QSet<QString> codigos;
    // A code outlives its staff row: one still named by a proposal, a user or a contact stays
    // taken, otherwise a new person would inherit those records.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT COD_COORDENADOR FROM COORDENADOR "
                                              "UNION SELECT COD_COORDENADOR FROM PROPOSTA "
                                              "UNION SELECT COD_ORCAMENTISTA FROM PROPOSTA "
                                              "UNION SELECT COD_USUARIO FROM USUARIO "
                                              "UNION SELECT COORDENADOR1 FROM CONTATO "
                                              "UNION SELECT COORDENADOR2 FROM CONTATO "
                                              "UNION SELECT COORDENADOR3 FROM CONTATO"));
    while (q.next()) {
        const QString c = q.value(0).toString().trimmed();
        if (!c.isEmpty())
            codigos.insert(c);
    }
    return codigos;
}

// A code is free when no code in use begins with it, which covers both the code itself and those
// below it. With "123" in use and "12" stored nowhere, "12" is still taken, because its new holder
// would stand above a "123" that belongs to someone else's branch.
bool livre(const QSet<QString>& emUso, const QString& codigo)
{
    return std::none_of(emUso.begin(), emUso.end(), [&codigo](const QString& c) { return c.startsWith(codigo); });
}

// Accepts ASCII digits alone, whereas QChar::isDigit would also take digits of other scripts. An
// empty text is refused, so callers need no separate test.
bool soDigitos(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Runs before confere, so that a field of blanks counts as empty and widths are measured on the
// text to be stored. The division is upper-cased to match the form in which proximoCodigo looks it
// up.
void normaliza(Pessoa& p)
{
    p.codigo = p.codigo.trimmed();
    p.nome = p.nome.trimmed();
    p.sobrenome = p.sobrenome.trimmed();
    p.divisao = p.divisao.trimmed().toUpper();
    p.cargo = p.cargo.trimmed();
    p.fone = p.fone.trimmed();
    p.email = p.email.trimmed();
}

// The required fields and the widths of a person (those of the columns of COORDENADOR); nothing
// when they pass.
std::optional<ResultadoPessoa> confere(const QSqlDatabase& db, const Pessoa& p)
{
    // The first empty field wins, in the order division, kind, name, and the form hears of one at
    // a time. Passing guarantees that p.tipo holds a value, which inserePessoa relies on when it
    // dereferences it. The code is not checked here.
    ResultadoPessoa r;
    if (p.divisao.isEmpty())
        r.campo = CampoPessoa::Divisao;
    else if (!p.tipo)
        r.campo = CampoPessoa::Tipo;
    else if (p.nome.isEmpty())
        r.campo = CampoPessoa::Nome;
    if (r.campo) {
        r.situacao = ResultadoPessoa::Situacao::CampoVazio;
        return r;
    }
    // Looked at only once the required fields are present, so an empty field is reported ahead of
    // a long one.
    if (const auto longo = passaDaColuna<const char*>(db, QStringLiteral("COORDENADOR"),
                                                      {{p.divisao, "COD_DIV_VENDAS", "Divisão de Vendas"},
                                                       {p.nome, "NOME", "Nome"},
                                                       {p.sobrenome, "SOBRENOME", "Sobrenome"},
                                                       {p.cargo, "CARGO", "Cargo"},
                                                       {p.fone, "FONE", "Fone"},
                                                       {p.email, "EMAIL", "e-mail"}})) {
        r.situacao = ResultadoPessoa::Situacao::TextoLongo;
        r.campoLongo = QString::fromUtf8(longo->campo);
        r.largura = longo->largura;
        return r;
    }
    return std::nullopt;
}

} // namespace

// The inverse of tipoDaLetra. Orcamentista leaves the switch and shares the final return, so every
// path yields a letter.
QString letraTipo(TipoPessoa t)
{
    switch (t) {
    case TipoPessoa::Gerente:
        return QStringLiteral("G");
    case TipoPessoa::Coordenador:
        return QStringLiteral("C");
    case TipoPessoa::Orcamentista:
        break;
    }
    return QStringLiteral("O");
}

// Case counts: "g" gives nothing, as do an empty text and the kind "A". Callers treat nothing as a
// row outside this register.
std::optional<TipoPessoa> tipoDaLetra(const QString& letra)
{
    const QString l = letra.trimmed();
    if (l == QLatin1String("G"))
        return TipoPessoa::Gerente;
    if (l == QLatin1String("C"))
        return TipoPessoa::Coordenador;
    if (l == QLatin1String("O"))
        return TipoPessoa::Orcamentista;
    return std::nullopt;
}

QStringList divisoesComEquipe(const QSqlDatabase& db)
{
    QStringList divisoes;
    // In SQL a NULL kind fails the <> test too, so such rows are left out along with those of kind
    // "A".
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT COD_DIV_VENDAS FROM COORDENADOR WHERE COORDEN_ORCAMEN <> 'A'"));
    while (q.next()) {
        const QString d = q.value(0).toString().trimmed();
        // DISTINCT compares the stored text, and two values that differ only in surrounding blanks
        // become equal once trimmed; the second test keeps the list free of repeats.
        if (!d.isEmpty() && !divisoes.contains(d))
            divisoes << d;
    }
    std::sort(divisoes.begin(), divisoes.end(), menorBytes);
    return divisoes;
}

std::vector<Pessoa> equipe(const QSqlDatabase& db)
{
    std::vector<Pessoa> pessoas;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM COORDENADOR WHERE COORDEN_ORCAMEN <> 'A'"));
    while (q.next()) {
        Pessoa p = pessoa(q.record());
        // The statement excludes only "A"; a row with any other unknown letter is dropped here, so
        // every person returned has a kind.
        if (p.tipo)
            pessoas.push_back(std::move(p));
    }
    std::sort(pessoas.begin(), pessoas.end(),
              [](const Pessoa& a, const Pessoa& b) { return menorBytes(a.codigo, b.codigo); });
    return pessoas;
}

// Finds the row by code alone and then judges the kind, so a row of kind "A" gives nothing just as
// a missing one does.
std::optional<Pessoa> lePessoa(const QSqlDatabase& db, const QString& codigo)
{
    const auto r = db::first(db, QStringLiteral("SELECT * FROM COORDENADOR WHERE COD_COORDENADOR = ?"), {codigo.trimmed()});
    if (!r)
        return std::nullopt;
    Pessoa p = pessoa(*r);
    if (!p.tipo)
        return std::nullopt;
    return p;
}

namespace {

// The column by which the snapshot tells its rows apart; the reading and the empty reading must
// both use it.
const QStringList kChavePessoa{QStringLiteral("COD_COORDENADOR")};

// The row of a person this register keeps (never one of kind "A").
db::Pedido pedidoPessoa(const QString& codigo)
{
    // Reading, change and deletion all build their statement here, so the snapshot and the later
    // comparison ask the same question with the same trimmed code. The kind filter matches that of
    // the UPDATE and the DELETE.
    return {QStringLiteral("SELECT * FROM COORDENADOR WHERE COD_COORDENADOR = ? AND COORDEN_ORCAMEN IN ('G', 'C', 'O')"),
            {codigo.trimmed()}};
}

} // namespace

// One query feeds both the person shown and the snapshot compared later, so the two cannot
// disagree about what was stored.
PessoaLida lePessoaLida(const QSqlDatabase& db, const QString& codigo)
{
    PessoaLida l;
    l.lido = db::leRegistro(db, pedidoPessoa(codigo), kChavePessoa, [&](const QSqlRecord& r) { l.pessoa = pessoa(r); });
    return l;
}

// Same statement and key as a real reading but with no rows, which stands for a person not stored.
db::RegistroLido pessoaNaoLida(const QString& codigo)
{
    return {pedidoPessoa(codigo), kChavePessoa, {}};
}

// The new code is the parent's code plus one digit. With manager "12" and codes "121" and "123" in
// use, a new coordinator tries "121", finds it taken, and gets "122". It takes no lock itself, so
// the answer is only firm while the caller holds kBloqueioEquipe, as inserePessoa does; elsewhere
// another save may take the code first.
CodigoNovo proximoCodigo(const QSqlDatabase& db, TipoPessoa tipo, const QString& divisao)
{
    const QString div = divisao.trimmed().toUpper();
    CodigoNovo novo;
    const QStringList gerentes = codigosDaDivisao(db, QStringLiteral("G"), div);
    switch (tipo) {
    case TipoPessoa::Gerente:
        // One manager per division: a second one is refused before any code is looked for.
        if (!gerentes.isEmpty()) {
            novo.recusa = RecusaCodigo::GerenteExiste;
            return novo;
        }
        novo.pai = kCodigoRaiz;
        break;
    case TipoPessoa::Coordenador:
        if (gerentes.isEmpty()) {
            novo.recusa = RecusaCodigo::SemGerente;
            return novo;
        }
        // Should the division hold several managers, the lowest code is the parent.
        novo.pai = gerentes.first();
        break;
    case TipoPessoa::Orcamentista: {
        const QStringList coordenadores = codigosDaDivisao(db, QStringLiteral("C"), div);
        if (coordenadores.isEmpty()) {
            novo.recusa = RecusaCodigo::SemCoordenador;
            return novo;
        }
        // Only the lowest coordinator is tried as parent. When the codes under it are exhausted
        // the answer is SemCodigoLivre, even if another coordinator of the division still has
        // room.
        novo.pai = coordenadores.first();
        break;
    }
    }
    // The child has one character more than its parent. pai is already set at this point because
    // the refusal message names it.
    if (novo.pai.size() + 1 > kTamanhoMaximoCodigo) {
        novo.recusa = RecusaCodigo::CodigoLongo;
        return novo;
    }
    const QSet<QString> emUso = codigosEmUso(db);
    // Managers may end in 0, the other kinds start at 1, so a parent has ten children at most in
    // the first case and nine in the second.
    for (int digito = tipo == TipoPessoa::Gerente ? 0 : 1; digito <= 9; ++digito) {
        const QString codigo = novo.pai + QString::number(digito);
        if (livre(emUso, codigo)) {
            novo.codigo = codigo;
            return novo;
        }
    }
    novo.recusa = RecusaCodigo::SemCodigoLivre;
    return novo;
}

// Only some texts use divisao or pai, so a caller may leave the others empty: the missing manager
// or coordinator names the division, the exhausted or overlong code names the parent.
Mensagem mensagemRecusa(RecusaCodigo recusa, const QString& divisao, const QString& pai)
{
    switch (recusa) {
    case RecusaCodigo::GerenteExiste:
        return Mensagem("Já existe Gerente para esta Divisão.");
    case RecusaCodigo::SemGerente:
        return Mensagem("A divisão %1 não tem Gerente: cadastre o Gerente antes dos Coordenadores.").arg(divisao);
    case RecusaCodigo::SemCoordenador:
        return Mensagem("A divisão %1 não tem Coordenador: cadastre um Coordenador antes dos Orçamentistas.").arg(divisao);
    case RecusaCodigo::SemCodigoLivre:
        return Mensagem("Não há código livre sob o código %1: todos estão em uso.").arg(pai);
    case RecusaCodigo::CodigoLongo:
        break;
    }
    return Mensagem("Um código sob o código %1 passaria de %2 caracteres.").arg(pai).arg(kTamanhoMaximoCodigo);
}

// A stored person gives an empty message, which the caller can take as nothing to show. The code
// of the final text must have been set by alteraPessoa, which does so before opening its
// transaction.
Mensagem ResultadoPessoa::mensagem() const
{
    switch (situacao) {
    case Situacao::Gravada:
        return {};
    case Situacao::CampoVazio:
        // A missing campo is treated as the name, so an empty-field result always yields a text.
        switch (campo.value_or(CampoPessoa::Nome)) {
        case CampoPessoa::Divisao: return mensagemObrigatorio(QStringLiteral("Divisão de Vendas"));
        case CampoPessoa::Tipo: return mensagemObrigatorio(QStringLiteral("Tipo"));
        case CampoPessoa::Nome: break;
        }
        return mensagemObrigatorio(QStringLiteral("Nome"));
    case Situacao::TextoLongo:
        return mensagemLargura(campoLongo, largura);
    case Situacao::CodigoRecusado:
        return recusa ? mensagemRecusa(*recusa, divisao, pai) : Mensagem();
    case Situacao::Inexistente:
        break;
    }
    return Mensagem("O código %1 não está mais cadastrado.").arg(codigo);
}

// Any code in p is ignored and replaced by the computed one, returned in r.codigo.
ResultadoPessoa inserePessoa(const QSqlDatabase& db, Pessoa p)
{
    normaliza(p);
    if (auto falha = confere(db, p))
        return *falha;
    // The lock must come before proximoCodigo: two inserts reading the codes side by side would
    // both find the same one free, or both find the division without a manager. It is held until
    // the row is committed.
    db::Transaction tr(db, kBloqueioEquipe);
    const CodigoNovo novo = proximoCodigo(db, *p.tipo, p.divisao);
    ResultadoPessoa r;
    if (novo.recusa) {
        r.situacao = ResultadoPessoa::Situacao::CodigoRecusado;
        r.recusa = novo.recusa;
        r.divisao = p.divisao;
        r.pai = novo.pai;
        // Leaves without a commit; nothing has been written by then.
        return r;
    }
    db::exec(db,
             QStringLiteral("INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS, "
                            "CARGO, FONE, EMAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {novo.codigo, p.nome, db::textNotNull(p.sobrenome), letraTipo(*p.tipo), p.divisao, db::textNotNull(p.cargo),
              db::textNotNull(p.fone), db::textNotNull(p.email)});
    tr.commit();
    r.codigo = novo.codigo;
    return r;
}

// Division and kind are not written, since the code was derived from them and would no longer fit.
// confere still requires both, so the caller must fill them in. No staff lock is needed, as no
// code is computed.
ResultadoPessoa alteraPessoa(const QSqlDatabase& db, Pessoa p, const db::RegistroLido& lido)
{
    normaliza(p);
    if (auto falha = confere(db, p))
        return *falha;
    ResultadoPessoa r;
    r.codigo = p.codigo;
    db::Transaction tr(db);
    // Comes before the UPDATE, so that another save made since the form read the row is not
    // overwritten.
    db::exigeRegistro(db, lido, pedidoPessoa(p.codigo), Mensagem("a pessoa de código %1 da equipe de vendas").arg(p.codigo));
    QSqlQuery q = db::exec(db,
                           QStringLiteral("UPDATE COORDENADOR SET NOME = ?, SOBRENOME = ?, CARGO = ?, FONE = ?, EMAIL = ? "
                                          "WHERE COD_COORDENADOR = ? AND COORDEN_ORCAMEN IN ('G', 'C', 'O')"),
                           {db::textNotNull(p.nome), db::textNotNull(p.sobrenome), db::textNotNull(p.cargo),
                            db::textNotNull(p.fone), db::textNotNull(p.email), p.codigo});
    // Qt gives -1 when the driver cannot tell how many rows changed, and that counts as none here.
    // The return skips the commit.
    if (q.numRowsAffected() <= 0) {
        r.situacao = ResultadoPessoa::Situacao::Inexistente;
        return r;
    }
    // Closes the statement before the commit, so no query is still active on the connection when
    // the transaction ends.
    q.finish();
    tr.commit();
    return r;
}

// Counts proposals, not rows: one with several rows counts once, and so does one where the person
// is both coordinator and estimator.
int propostasDaPessoa(const QSqlDatabase& db, const QString& codigo)
{
    const QString c = codigo.trimmed();
    // An empty code would match every proposal whose coordinator or estimator is blank.
    if (c.isEmpty())
        return 0;
    return db::scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE "
                                     "TRIM(COD_COORDENADOR) = ? OR TRIM(COD_ORCAMENTISTA) = ?) p"),
                      {c, c})
        .toInt();
}

// Must run before the DELETE and in the same transaction, as excluiPessoa does; the exception then
// leaves with nothing deleted.
void exigePessoaSemPropostas(const QSqlDatabase& db, const QString& codigo)
{
    const int n = propostasDaPessoa(db, codigo);
    if (n == 0)
        return;
    const std::optional<Pessoa> p = lePessoa(db, codigo);
    // The name may be missing, when the row is gone or is of a kind lePessoa leaves out; the
    // message then shows the code in its place.
    const QString nome = p ? (p->nome + QLatin1Char(' ') + p->sobrenome).trimmed() : QString();
    throw CadastroRecusado(
        MotivoCadastro::EmUso, QStringLiteral("COD_COORDENADOR"),
        Mensagem("%1 (código %2) é coordenador ou orçamentista de %3 proposta(s): a exclusão deixaria essas propostas "
                 "sem ninguém. Nada foi excluído.")
            .arg(nome.isEmpty() ? codigo.trimmed() : nome)
            .arg(codigo.trimmed())
            .arg(n));
}

bool excluiPessoa(const QSqlDatabase& db, const QString& codigo, const db::RegistroLido& lido)
{
    db::Transaction tr(db);
    // The row as the form read it, or nothing is deleted: another save's change is kept.
    db::exigeRegistro(db, lido, pedidoPessoa(codigo),
                      Mensagem("a pessoa de código %1 da equipe de vendas").arg(codigo.trimmed()), db::Escrita::Exclusao);
    exigePessoaSemPropostas(db, codigo);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("DELETE FROM COORDENADOR WHERE COD_COORDENADOR = ? AND "
                                          "COORDEN_ORCAMEN IN ('G', 'C', 'O')"),
                           {codigo.trimmed()});
    // False means that no row was deleted. The count is taken before finish(), while the query
    // still holds its result.
    const bool excluida = q.numRowsAffected() > 0;
    q.finish();
    tr.commit();
    return excluida;
}

// ---------------------------------------------------------------------------------------------
// Sales divisions

namespace {

// What the division's counter takes: the sequence numbers that fit the proposal number.
const FaixaCampo kFaixaContador{"Num. de proposta inicial", 1, kMaiorContador};

} // namespace

namespace {

// The year comes from the caller, who selected the row by it. A NULL counter reads as 0.
Divisao divisao(const QSqlRecord& r, int ano)
{
    Divisao d;
    d.ano = ano;
    d.codigo = t(r, "COD_DIV_VENDAS");
    d.nome = t(r, "DIV_VENDAS");
    d.contador = r.value(QStringLiteral("ULTIMO_NUM_PROPOSTA")).toInt();
    d.gerente = t(r, "GERENTE");
    d.cargo = t(r, "CARGO");
    d.email = t(r, "EMAIL");
    return d;
}

// Year and code together make the key: the same division has one row, and one counter, for each
// year.
const QStringList kChaveDivisao{QStringLiteral("ANO"), QStringLiteral("COD_DIV_VENDAS")};
const QString kColunaContador = QStringLiteral("ULTIMO_NUM_PROPOSTA");

// What the register edits of a division's row; with the counter, always the last column.
db::Pedido pedidoDivisao(int ano, const QString& codigo, bool comContador)
{
    // The counter goes last so that semContador can cut it off the end of the row's text. Moving
    // it, or adding a column after it, would make that cut drop other values from the comparison.
    return {QStringLiteral("SELECT ANO, COD_DIV_VENDAS, DIV_VENDAS, GERENTE, CARGO, EMAIL%1 FROM DIV_VENDAS WHERE ANO = ? "
                           "AND COD_DIV_VENDAS = ?")
                .arg(comContador ? QStringLiteral(", ") + kColunaContador : QString()),
            {ano, codigo.trimmed().toUpper()}};
}

// The reading of the division without its counter: the rows of pedidoDivisao without their last
// column. A reading of another statement stays as it is (exigeRegistro refuses it).
db::RegistroLido semContador(const db::RegistroLido& lido)
{
    // The SQL text does not depend on the values bound, so a dummy year and code are enough to
    // recognise the statement.
    if (lido.leitura.sql != pedidoDivisao(0, {}, true).sql)
        return lido;
    // The statement is swapped for the one without the counter while the bound values stay, so the
    // result still stands for the same division and matches pedidoDivisao(..., false).
    db::RegistroLido l{{pedidoDivisao(0, {}, false).sql, lido.leitura.valores}, lido.chave, {}};
    for (const auto& [chave, texto] : lido.linhas) {
        // Searched from the end because a name or e-mail could itself contain the column's name;
        // the counter is the last occurrence. The text left must equal what the shorter statement
        // gives for an unchanged row.
        const qsizetype i = texto.lastIndexOf(kColunaContador + QLatin1Char('='));
        l.linhas[chave] = i < 0 ? texto : texto.left(i);
    }
    return l;
}

// The counter as the form read it (its text as stored); nothing when it read no row.
std::optional<QString> contadorLido(const db::RegistroLido& lido)
{
    // Nothing means that there was no row, which differs from a row whose counter is empty;
    // gravaDivisao treats the two differently.
    if (lido.linhas.empty())
        return std::nullopt;
    return db::valorRetratado(lido.linhas.begin()->second, kColunaContador);
}

} // namespace

// The code is upper-cased because gravaDivisao stores it so; the same holds for the other lookups
// by division.
std::optional<Divisao> leDivisao(const QSqlDatabase& db, int ano, const QString& codigo)
{
    const auto r = db::first(db, QStringLiteral("SELECT * FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
                             {ano, codigo.trimmed().toUpper()});
    if (!r)
        return std::nullopt;
    return divisao(*r, ano);
}

DivisaoLida leDivisaoLida(const QSqlDatabase& db, int ano, const QString& codigo)
{
    DivisaoLida l;
    l.lido = db::leRegistro(db, pedidoDivisao(ano, codigo, true), kChaveDivisao, [&](const QSqlRecord& r) { l.divisao = divisao(r, ano); });
    return l;
}

// Uses the statement with the counter, the one gravaDivisao compares for a new division: with no
// row read there is no counter to be unchanged, so the save takes the full path that can insert.
db::RegistroLido divisaoNaoLida(int ano, const QString& codigo)
{
    return {pedidoDivisao(ano, codigo, true), kChaveDivisao, {}};
}

// Takes the lowest manager code when there are several. Nothing is returned when the division has
// no manager.
std::optional<Responsavel> gerenteDaDivisao(const QSqlDatabase& db, const QString& codigo)
{
    const QStringList gerentes = codigosDaDivisao(db, QStringLiteral("G"), codigo.trimmed().toUpper());
    if (gerentes.isEmpty())
        return std::nullopt;
    const std::optional<Pessoa> p = lePessoa(db, gerentes.first());
    if (!p)
        return std::nullopt;
    return Responsavel{p->nome + QLatin1Char(' ') + p->sobrenome, p->cargo, p->email};
}

// A number is read as the last digit of the year, two digits of month, the division and the
// counter: for 2024 and "SP", "403SP00017" gives 17. Only the last digit of the year is in the
// number, so those of 2014 count for 2024 as well. Returns 0 when none matches.
int maiorContadorUsado(const QSqlDatabase& db, int ano, const QString& codigo)
{
    const QString div = codigo.trimmed().toUpper();
    if (div.isEmpty())
        return 0;
    const QString digito = QString::number(ano % 10);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? ESCAPE '!'"),
                           {db::likeEscapado(digito) + QStringLiteral("__") + db::likePrefixo(div)});
    qint64 maior = 0;
    // LIKE only narrows the rows, since its two wildcards take any character; each part is checked
    // again here. Under division "S", "403SP00017" also matches the pattern, but leaves "P00017"
    // as its counter and is skipped.
    while (q.next()) {
        const QString n = q.value(0).toString().trimmed();
        if (!n.startsWith(digito))
            continue;
        const QString mes = n.mid(1, 2);
        if (!soDigitos(mes) || mes.toInt() < 1 || mes.toInt() > 12)
            continue;
        if (n.mid(3, div.size()) != div)
            continue;
        const QString contador = n.mid(3 + div.size());
        if (contador.size() < 5 || !soDigitos(contador))
            continue;
        bool ok = false;
        const qint64 v = contador.toLongLong(&ok);
        // A run of digits too long for 64 bits fails to convert and is passed over.
        if (ok)
            maior = std::max(maior, v);
    }
    // Clamped, because a plain cast of a larger value could turn negative and make every counter
    // look unused.
    return static_cast<int>(std::min<qint64>(maior, std::numeric_limits<int>::max()));
}

Mensagem ResultadoDivisao::mensagem() const
{
    switch (situacao) {
    case Situacao::Gravada:
        return {};
    case Situacao::AnoInvalido:
        return Mensagem("Ano deve ser > 1999.");
    case Situacao::CampoVazio:
        return mensagemObrigatorio(campo == CampoDivisao::Codigo ? QStringLiteral("Sigla da Divisão")
                                                                 : QStringLiteral("Descrição da Divisão"));
    case Situacao::ContadorInvalido:
        // The number reader's own refusal is more precise and is preferred; the general text
        // serves when it gave none.
        return recusa.vazia() ? Mensagem("O número de proposta inicial deve ser um número inteiro.") : recusa;
    case Situacao::ContadorLongo:
        return kFaixaContador.mensagem();
    case Situacao::ContadorUsado:
        // minimo is the highest counter used plus one: 18 gives "até 17" and "18 ou maior".
        return Mensagem("Esta divisão já tem propostas numeradas até %1 neste ano: o número de proposta inicial deve "
                        "ser %2 ou maior.")
            .arg(minimo - 1)
            .arg(minimo);
    case Situacao::TextoLongo:
        break;
    }
    const char* legenda = "Descrição da Divisão";
    // The caption starts as that of the description, which also serves a missing campo and the
    // fields not listed.
    switch (campo.value_or(CampoDivisao::Nome)) {
    case CampoDivisao::Codigo:
        legenda = "Sigla da Divisão";
        break;
    case CampoDivisao::Gerente:
        legenda = "Responsável";
        break;
    case CampoDivisao::Cargo:
        legenda = "Cargo";
        break;
    case CampoDivisao::Email:
        legenda = "e-mail";
        break;
    default:
        break;
    }
    return mensagemLargura(QString::fromUtf8(legenda), largura);
}

// Checks the typed fields first, then opens the transaction and takes one of two paths. A counter
// typed back as it was read is left alone, and only the other columns are compared and written. A
// changed counter, or a new division, has the whole row compared and the counter checked against
// its range and the proposals already numbered.
ResultadoDivisao gravaDivisao(const QSqlDatabase& db, const EntradaDivisao& e, const db::RegistroLido& lido)
{
    ResultadoDivisao r;
    const QString anoTexto = e.ano.trimmed();
    const std::optional<double> anoLido = numero::le(anoTexto, numero::Campo::inteiro().entre(0, 9999)).valor;
    // A year that cannot be read becomes 0 and falls into the same refusal as one before 2000.
    const int ano = anoLido ? int(*anoLido) : 0;
    if (ano < 2000) {
        r.situacao = ResultadoDivisao::Situacao::AnoInvalido;
        r.campo = CampoDivisao::Ano;
        return r;
    }
    const QString codigo = e.codigo.trimmed().toUpper();
    const QString nome = e.nome.trimmed().toUpper();
    if (codigo.isEmpty() || nome.isEmpty()) {
        r.situacao = ResultadoDivisao::Situacao::CampoVazio;
        r.campo = codigo.isEmpty() ? CampoDivisao::Codigo : CampoDivisao::Nome;
        return r;
    }
    const QString contadorTexto = e.contador.trimmed();
    // The value a blank field stands for, unless the stored counter was blank as well.
    qint64 contador = 1;
    // The counter as the form read it, typed back unchanged: not the form's to write.
    const std::optional<QString> lidoContador = contadorLido(lido);
    // A field left blank over a blank stored counter is unchanged, so it does not become 1.
    bool comoLido = lidoContador && contadorTexto.isEmpty() && lidoContador->isEmpty();
    if (!contadorTexto.isEmpty()) {
        // Read by the one reader of typed numbers: "1.500" is 1500 in Portuguese, "1.5" is refused.
        const FaixaCampo::Lido lido = kFaixaContador.le(contadorTexto, true);
        // Inside this block lido is the typed number and hides the parameter; the counter of the
        // snapshot was taken out beforehand.
        if (!lido.lido()) {
            r.situacao = ResultadoDivisao::Situacao::ContadorInvalido;
            r.campo = CampoDivisao::Contador;
            r.recusa = lido.recusa;
            return r;
        }
        // A value past what a counter holds passes every counter anyway.
        const double v = lido.valor.value_or(1.0);
        // Casting a double outside the 64-bit range is undefined in C++. The bound of 9e18 lies
        // just inside it, and anything beyond goes to the extreme value.
        contador = v >= 9e18 ? std::numeric_limits<qint64>::max() : v <= -9e18 ? std::numeric_limits<qint64>::min()
                                                                             : static_cast<qint64>(v);
        bool ok = false;
        // Compared as numbers, not as text: a stored "1500" and a typed "1.500" are the same
        // counter. Without a row read, or with a blank counter, ok stays false and the value
        // counts as changed.
        const qint64 lidoValor = lidoContador ? lidoContador->toLongLong(&ok) : 0;
        comoLido = ok && lidoValor == contador;
        // Turned into 1 only after the comparison, so a stored 0 typed back still counts as
        // unchanged.
        if (contador == 0)
            contador = 1;
    }
    const QString gerente = e.gerente.trimmed(), cargo = e.cargo.trimmed(), email = e.email.trimmed();
    if (const auto longo = passaDaColuna<CampoDivisao>(db, QStringLiteral("DIV_VENDAS"),
                                                       {{codigo, "COD_DIV_VENDAS", CampoDivisao::Codigo},
                                                        {nome, "DIV_VENDAS", CampoDivisao::Nome},
                                                        {gerente, "GERENTE", CampoDivisao::Gerente},
                                                        {cargo, "CARGO", CampoDivisao::Cargo},
                                                        {email, "EMAIL", CampoDivisao::Email}})) {
        r.situacao = ResultadoDivisao::Situacao::TextoLongo;
        r.campo = longo->campo;
        r.largura = longo->largura;
        return r;
    }

    db::Transaction tr(db);
    const Mensagem nomeDivisao = Mensagem("a divisão de vendas %1 de %2").arg(codigo).arg(ano);
    // Suppose the form read 41 and the stored counter has since reached 44: saving a new e-mail
    // with 41 still in the field must neither be refused nor bring the counter back to 41.
    if (comoLido) {
        // The other columns compared; the counter stays as stored, advanced meanwhile or not.
        db::exigeRegistro(db, semContador(lido), pedidoDivisao(ano, codigo, false), nomeDivisao);
        // Read again so that the result carries the counter now stored, 44 in that case, and not
        // the one on the form.
        const auto guardado = db::first(
            db, QStringLiteral("SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
            {ano, codigo});
        r.contador = guardado ? guardado->value(0).toInt() : 0;
        db::exec(db,
                 QStringLiteral("UPDATE DIV_VENDAS SET DIV_VENDAS = ?, GERENTE = ?, CARGO = ?, EMAIL = ? WHERE ANO = ? AND "
                                "COD_DIV_VENDAS = ?"),
                 {nome, db::textNotNull(gerente), db::textNotNull(cargo), db::textNotNull(email), ano, codigo});
        tr.commit();
        return r;
    }
    // The counter is to be overwritten, so here it is compared too: if it moved since the reading,
    // the save is refused.
    db::exigeRegistro(db, lido, pedidoDivisao(ano, codigo, true), nomeDivisao);
    const auto guardada = db::first(
        db, QStringLiteral("SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"), {ano, codigo});
    // The counter the row stores (one the registration ran up to the end of the numbers, say) is
    // written back as it is; a typed one fits the number.
    const bool guardado = guardada && !guardada->value(0).isNull() && guardada->value(0).toLongLong() == contador;
    if (!guardado && !kFaixaContador.contem(static_cast<double>(contador))) {
        r.situacao = ResultadoDivisao::Situacao::ContadorLongo;
        r.campo = CampoDivisao::Contador;
        return r;
    }
    // Counted inside the transaction, just before the write. With 17 the highest number used, 17
    // is refused and 18 is the least accepted.
    const int usado = maiorContadorUsado(db, ano, codigo);
    if (contador <= usado) {
        r.situacao = ResultadoDivisao::Situacao::ContadorUsado;
        r.campo = CampoDivisao::Contador;
        r.minimo = usado + 1;
        return r;
    }
    // Only the value reported is clamped to int; the statements below bind the full 64-bit
    // counter.
    r.contador = static_cast<int>(std::min<qint64>(contador, std::numeric_limits<int>::max()));
    // The row's presence chooses between UPDATE and INSERT. INICIO_NUM_PROPOSTA is set to 1 on
    // insertion and left alone by later saves.
    if (guardada) {
        db::exec(db,
                 QStringLiteral("UPDATE DIV_VENDAS SET DIV_VENDAS = ?, ULTIMO_NUM_PROPOSTA = ?, GERENTE = ?, CARGO = ?, "
                                "EMAIL = ? WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
                 {nome, contador, db::textNotNull(gerente), db::textNotNull(cargo), db::textNotNull(email), ano, codigo});
    } else {
        db::exec(db,
                 QStringLiteral("INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, INICIO_NUM_PROPOSTA, "
                                "ULTIMO_NUM_PROPOSTA, GERENTE, CARGO, EMAIL) VALUES (?, ?, ?, 1, ?, ?, ?, ?)"),
                 {ano, codigo, nome, contador, db::textNotNull(gerente), db::textNotNull(cargo), db::textNotNull(email)});
        r.inserida = true;
    }
    tr.commit();
    return r;
}

bool excluiDivisao(const QSqlDatabase& db, int ano, const QString& codigo, const db::RegistroLido& lido)
{
    const QString div = codigo.trimmed().toUpper();
    db::Transaction tr(db);
    // The counter is left out of the comparison, so numbers given since the form read the row do
    // not block the deletion. The trimmed snapshot must be paired with the statement without the
    // counter, or the two would not match.
    db::exigeRegistro(db, semContador(lido), pedidoDivisao(ano, div, false),
                      Mensagem("a divisão de vendas %1 de %2").arg(div).arg(ano), db::Escrita::Exclusao);
    QSqlQuery q = db::exec(db, QStringLiteral("DELETE FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"), {ano, div});
    const bool excluida = q.numRowsAffected() > 0;
    q.finish();
    tr.commit();
    return excluida;
}

} // namespace vortiga::cadastros
