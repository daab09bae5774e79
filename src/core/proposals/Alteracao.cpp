/*
 * Decides whether a user may change or see a proposal and turns a refusal into an exception with a
 * ready message. The checks all sit in one function, le(), which the two recusa functions and the
 * exigeAlteracao overloads call; exigeVisivel reaches it through recusaLeitura. Each public check
 * comes in two forms: one reads the PROPOSTA row itself, the other takes a row the caller already
 * holds. The rest builds the lists of proposals and versions a user may pick, adding the role's
 * access condition to the SQL, and takes snapshots of a proposal row for a later comparison.
 */
#include "proposals/Alteracao.h"

#include "proposals/Acesso.h"
#include "proposals/Projeto.h"
#include "text/Texto.h"

#include <QSqlQuery>

#include <algorithm>

namespace vortiga::propostas {

namespace {

// In each pattern %1 is the number and %2 the version; only the Status pattern has a %3, which
// exigeAlteracao fills with the stored status. The empty return after the switch is reached only
// by a value outside the enumeration.
QString modeloDe(MotivoRecusa m)
{
    switch (m) {
    case MotivoRecusa::PropostaInexistente: return QStringLiteral("A proposta %1 revisão %2 não foi encontrada.");
    case MotivoRecusa::SemAcesso:
        return QStringLiteral("O seu cargo não permite alterar a proposta %1 revisão %2: nada foi gravado.");
    case MotivoRecusa::Status:
        return QStringLiteral("A proposta %1 revisão %2 não está mais registrada (status \"%3\") e não pode ser alterada: "
                              "nada foi gravado.");
    case MotivoRecusa::ProjetoDeOutroLogin:
        return QStringLiteral("A proposta %1 revisão %2 é o projeto de outro usuário e não pode ser alterada: nada foi "
                              "gravado.");
    }
    return {};
}

// Result of one check: no motivo means the change is allowed. The status travels along, trimmed,
// so that the message can quote it without a second read. Not to be confused with db::Leitura,
// which carries a statement and its values.
struct Leitura {
    std::optional<MotivoRecusa> motivo;
    QString status;
};

// The order of the checks matters. Existence comes first because the others need the row, and the
// status comes last because recusaLeitura drops that reason alone; a status test placed before the
// access test would let a hidden proposal pass as readable.
Leitura le(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
           const std::optional<QSqlRecord>& p)
{
    if (!p)
        return {MotivoRecusa::PropostaInexistente, {}};
    const QString status = db::text(p, QStringLiteral("STATUS")).trimmed();
    // The scratch proposal leaves by this branch, so neither role nor status is looked at. A login
    // without a version of its own is refused just like one that asks for another login's version.
    if (numero == kNumProjeto) {
        const std::optional<QString> propria = versaoProjeto(db, autor.login);
        if (!propria || *propria != versao)
            return {MotivoRecusa::ProjetoDeOutroLogin, status};
        return {std::nullopt, status};
    }
    if (!podeVer(autor.cargo, autor.codigo, db::text(p, QStringLiteral("COD_COORDENADOR")),
                 db::text(p, QStringLiteral("COD_ORCAMENTISTA"))))
        return {MotivoRecusa::SemAcesso, status};
    if (!statusPermiteAlteracao(status))
        return {MotivoRecusa::Status, status};
    return {std::nullopt, status};
}

// Reads just the three columns that the checks use. A pair of number and version that is not found
// arrives as an empty row and becomes PropostaInexistente.
Leitura le(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    return le(db, autor, numero, versao,
              db::first(db,
                        QStringLiteral("SELECT STATUS, COD_COORDENADOR, COD_ORCAMENTISTA FROM PROPOSTA "
                                       "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                        {numero, versao}));
}

} // namespace

Autor autorDaSessao(const Sessao& s)
{
    return {s.Usuario_Logado, s.Cargo_Usuario, s.Cod_Usuario};
}

// Blanks around the stored status do not count, so "RE " still allows changes; the letters must
// match exactly, so "re" does not.
bool statusPermiteAlteracao(const QString& status)
{
    return status.trimmed() == QLatin1String("RE");
}

std::optional<MotivoRecusa> recusaAlteracao(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                            const QString& versao)
{
    return le(db, autor, numero, versao).motivo;
}

std::optional<MotivoRecusa> recusaLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                          const QString& versao)
{
    // The status is the last check of a change: any earlier refusal is one of reading too.
    const std::optional<MotivoRecusa> motivo = le(db, autor, numero, versao).motivo;
    if (motivo == MotivoRecusa::Status)
        return std::nullopt;
    return motivo;
}

// The row passed in must hold STATUS, COD_COORDENADOR and COD_ORCAMENTISTA, which the checks read
// by name.
std::optional<MotivoRecusa> recusaLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                          const QString& versao, const std::optional<QSqlRecord>& proposta)
{
    const std::optional<MotivoRecusa> motivo = le(db, autor, numero, versao, proposta).motivo;
    if (motivo == MotivoRecusa::Status)
        return std::nullopt;
    return motivo;
}

// The condition 1 = 1 holds for each row and only provides a WHERE clause that acrescentaAcesso
// can extend. It extends the bound values together with the SQL, so both must come from the same
// call.
db::Leitura leituraPropostasVisiveis(const Autor& autor)
{
    db::Leitura l = db::doPasso(QStringLiteral("SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE 1 = 1"));
    acrescentaAcesso(l.sql, l.valores, autor.cargo, autor.codigo);
    return l;
}

QStringList propostasVisiveis(const db::Linhas& linhas)
{
    QStringList numeros;
    for (const QSqlRecord& r : linhas)
        numeros << r.value(0).toString();
    // Comparing the UTF-8 bytes makes the order independent of the locale and of the database's
    // collation: "B" comes before "a", and an accented letter after both.
    std::sort(numeros.begin(), numeros.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return numeros;
}

QStringList propostasVisiveis(const QSqlDatabase& db, const Autor& autor)
{
    const db::Leitura l = leituraPropostasVisiveis(autor);
    return propostasVisiveis(db::leDoPasso(db, l.sql, l.valores));
}

// The values follow the order of the placeholders: the number in the JOIN stands before the login
// in the WHERE. The join drops a PROJETO_USUARIO row whose version has no PROPOSTA row.
db::Leitura leituraVersaoDoProjeto(const QString& login)
{
    return db::doPasso(QStringLiteral("SELECT U.VERSAO_PROPOSTA FROM PROJETO_USUARIO U JOIN PROPOSTA P ON P.NUM_PROPOSTA = ? "
                                      "AND P.VERSAO_PROPOSTA = U.VERSAO_PROPOSTA WHERE U.LOGIN_USUARIO = ?"),
                       {kNumProjeto, login});
}

db::Leitura leituraVersoes(const Autor& autor, const QString& numero)
{
    if (numero == kNumProjeto)
        return leituraVersaoDoProjeto(autor.login); // the designer's project: only the login's own version
    db::Leitura l = db::doPasso(QStringLiteral("SELECT VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero});
    acrescentaAcesso(l.sql, l.valores, autor.cargo, autor.codigo);
    return l;
}

QStringList versoesProposta(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& preferida)
{
    QStringList versoes;
    const db::Leitura l = leituraVersoes(autor, numero);
    for (const QSqlRecord& r : db::leDoPasso(db, l.sql, l.valores))
        versoes << r.value(0).toString();
    // The project read is already limited to the login's own version, so there is nothing to sort
    // and `preferida` plays no part.
    if (numero == kNumProjeto)
        return versoes;
    // The highest first: numbers by value, other texts after them in reverse text order.
    std::sort(versoes.begin(), versoes.end(), [](const QString& a, const QString& b) {
        const std::optional<int> na = lerInteiro(a), nb = lerInteiro(b);
        if (na && nb)
            return *na > *nb;
        // Here at most one of the two is a number, and that one goes first. Versions "2", "B",
        // "10" and "A" therefore end up as "10", "2", "B", "A". Numbers need the comparison by
        // value, since as text "2" would stand above "10".
        if (na != std::nullopt || nb != std::nullopt)
            return na.has_value();
        return a.compare(b) > 0;
    });
    // A preferred version is only moved, never added: one that the access condition left out stays
    // out of the list.
    if (versoes.contains(preferida)) {
        versoes.removeAll(preferida);
        versoes.prepend(preferida);
    }
    return versoes;
}

AlteracaoRecusada::AlteracaoRecusada(MotivoRecusa m, Mensagem a) : db::DbError(std::move(a)), motivo(m)
{
}

// An empty std::function tests as false, and then the message is built from the untranslated
// pattern.
QString AlteracaoRecusada::mensagem(const std::function<QString(const QString&)>& traduz) const
{
    return traduz ? aviso().texto(traduz) : aviso().texto();
}

void exigeAlteracao(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    exigeAlteracao(db, autor, numero, versao,
                   db::first(db,
                             QStringLiteral("SELECT STATUS, COD_COORDENADOR, COD_ORCAMENTISTA FROM PROPOSTA "
                                            "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {numero, versao}));
}

void exigeAlteracao(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                    const std::optional<QSqlRecord>& proposta)
{
    const Leitura l = le(db, autor, numero, versao, proposta);
    if (!l.motivo)
        return;
    // The order of the arg calls fixes which placeholder each value fills. The status is added
    // only for its own reason, because the other patterns have no %3.
    Mensagem aviso = Mensagem(modeloDe(*l.motivo)).arg(numero).arg(versao);
    if (*l.motivo == MotivoRecusa::Status)
        aviso.arg(l.status);
    throw AlteracaoRecusada(*l.motivo, std::move(aviso));
}

namespace {

// The refusal for lack of access gets a text about opening, as the shared one speaks of changing.
// Two values are enough here: recusaLeitura has already turned a Status refusal into none, so the
// pattern with %3 does not arrive.
void recusaVisivel(const std::optional<MotivoRecusa>& motivo, const QString& numero, const QString& versao)
{
    if (!motivo)
        return;
    const QString modelo = *motivo == MotivoRecusa::SemAcesso
                               ? QStringLiteral("O seu cargo não permite abrir a proposta %1 revisão %2.")
                               : modeloDe(*motivo);
    throw AlteracaoRecusada(*motivo, Mensagem(modelo).arg(numero).arg(versao));
}

} // namespace

void exigeVisivel(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    recusaVisivel(recusaLeitura(db, autor, numero, versao), numero, versao);
}

void exigeVisivel(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                  const std::optional<QSqlRecord>& proposta)
{
    recusaVisivel(recusaLeitura(db, autor, numero, versao, proposta), numero, versao);
}

// Uses the same "PROPOSTA" key as retrataProposta, so that a snapshot from a row in hand and one
// read at save time can be set side by side.
db::RetratoLinhas retratoDaProposta(const QSqlRecord& proposta)
{
    return {{QStringLiteral("PROPOSTA"), db::textoDoRegistro(proposta)}};
}

db::RetratoLinhas retrataProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, bool trava)
{
    db::RetratoLinhas r;
    db::retrata(r, db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), {numero, versao}, {},
                QStringLiteral("PROPOSTA"), trava);
    return r;
}

} // namespace vortiga::propostas
