#pragma once
// The proposal search: the codes a role may search, the proposals of a status that the user
// may work on, the names of their coordinator and estimator, and the open of one proposal.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <utility>
#include <optional>
#include <vector>

namespace vortiga::propostas {

// The statuses the search offers, in the order of its list: registered, declined, issued.
const QStringList& statusConsulta();

// One proposal of the search list.
struct ResumoProposta {
    QString numero;
    QString versao; // as stored ("01" stays "01")
    QString status;
    QString nomeFantasia;
    QString nomeProjeto;
    QDate dataProposta;   // the day the proposal was issued; none until then
    QDate dataConsulta;   // the day the enquiry was registered
    QDate dataVencimento;
    QString motivo;
    QString codCoordenador;
    QString codOrcamentista;
    int quantidadeItens = 0;

    // The proposal's date as the search shows it: the day it was issued, and before that (a new
    // proposal, registered and not issued yet) the day it was registered.
    QDate data() const { return dataProposta.isValid() ? dataProposta : dataConsulta; }
};

// The user codes that the code list offers: every coordinator code for role "A" (sorted); the
// user's own code (trimmed) for "O", "C" and "G" when the user may see some proposal; nothing
// for any other role.
QStringList codigosConsulta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario);

// The proposals of `status` that the user may see, ordered by number and version. For roles
// other than "A" an empty `codEscolhido` finds nothing, and the chosen code narrows the list as
// the user's own code does. A status outside statusConsulta() finds nothing.
std::vector<ResumoProposta> pesquisaPropostas(const QSqlDatabase& db, const QString& cargo,
                                              const QString& codUsuario, const QString& codEscolhido,
                                              const QString& status);

// "NOME SOBRENOME" of a coordinator or estimator code; empty when there is no such row.
QString nomeCoordenador(const QSqlDatabase& db, const QString& codigo);
// The names of two people (a proposal's coordinator and estimator), as nomeCoordenador gives each,
// read in one statement.
std::pair<QString, QString> nomesCoordenadores(const QSqlDatabase& db, const QString& primeiro, const QString& segundo);
// That statement, to be sent with others (db::execJuntos), and the names from its query.
db::Pedido pedidoNomesCoordenadores(const QString& primeiro, const QString& segundo);
std::pair<QString, QString> nomesCoordenadoresDe(QSqlQuery& q, const QString& primeiro, const QString& segundo);

// The proposal of that number and version when the user may see it; nothing otherwise.
std::optional<ResumoProposta> abreProposta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario,
                                           const QString& numero, const QString& versao);

} // namespace vortiga::propostas
