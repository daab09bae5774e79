#pragma once
// Enquiry registration: the proposal number from the division's yearly counter, the checks of an
// enquiry, its registration (client, contact and the new header in one transaction), the change
// of a registered enquiry, its decline, the delete of one of its items, and the lists the
// registration form offers.
#include "db/Retrato.h"
#include "cadastros/Clientes.h"
#include "db/Sql.h"
#include "proposals/Lista.h"
#include "session/Relogio.h"
#include "text/Mensagem.h"
#include "text/Numero.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace vortiga::propostas {

// How the registration reads the typed numbers of items of the proposal and of spare parts: the one
// reader of typed numbers, a whole number from 0 to 999999; an empty text is 0.
numero::Campo campoQuantidadeItens();

// The number of a new proposal: the last digit of the year, the month in two digits, the
// division code and the counter padded with zeros to five digits (a longer counter whole):
// July 2003, "AB", 42 -> "307AB00042".
QString numeroProposta(const QDate& data, const QString& divisao, qint64 contador);

// What the registration form holds: the client page, the contact page and the proposal page.
struct Consulta {
    // Client page (the key and RAZAO_SOCIAL … FONE of CLIENTES).
    QString nomeFantasia, razaoSocial, endereco1, endereco2, municipio, cep, uf, pais, fone;
    // Contact page.
    QString contato, depto, cargo, foneContato, faxContato, email;
    QString deptoCarregado; // DEPTO of the contact row found when the contact was chosen; empty: none
    // The client's row and the client's contact rows as the form's look-up read them
    // (leCadastroDaConsulta, leContatosDaConsulta, carregaConsulta). The registration and the change
    // write a column of the client's row or of the contact's row only where the form's value differs
    // from the one read, and refuse, writing nothing, where another save changed such a column to a
    // third value meanwhile or deleted a row that was read. A reading of another client, or none,
    // reads no row: then a stored value that differs from the form's refuses.
    db::RegistroLido clienteLido, contatosLidos;
    // For a change: the proposal's row as the form read it (carregaConsulta). alteraConsulta compares
    // it with the row stored then and refuses when another save changed it meanwhile.
    std::optional<db::RetratoLinhas> lida;
    // Proposal page.
    QString nomeProjeto, cidadeProjeto, ufProjeto, moeda, padraoUnitario, referenciaCliente;
    QString dataVencimento;          // as typed: "dd/mm/yy" or "dd/mm/yyyy"; empty: not given
    QString quantidadeItens;         // digits
    QString quantidadeSobressalentes; // digits; empty counts as 0
    QString classe = QStringLiteral("C"); // "C", "E", "R" or "P"
    QString codCoordenador, codOrcamentista;
    QString status; // change of a registered enquiry only: "DE", "EM" or "RE"
};

enum class Acao { Registrar, Alterar };

// A field the registration cannot go without, or a value it cannot take: the checks run in this
// order and the first that fails stops the save.
enum class Pendencia {
    NomeFantasia,
    RazaoSocial,
    Endereco,
    Cidade,
    Cep,
    Pais,
    Estado,
    Contato,
    Departamento,
    Cargo,                  // a title longer than the contact row keeps
    EstadoProjeto,
    DataVencimento,         // empty
    DataVencimentoInvalida, // not a real date
    QuantidadeItens,        // empty
    QuantidadeInvalida,     // an item count that is not a whole number
    Coordenador,            // registration only
    Orcamentista,           // registration only
    Moeda,
    PadraoUnitario,
    Classe,                 // not one of "C", "E", "R", "P"
    Status,                 // change only: not one of "DE", "EM", "RE"
};

// The contact's title: CONTATO.CARGO keeps it whole (30 characters); the copy in the proposal
// header (PROPOSTA.CARGO_CONTATO) is cut to that column's 15.
inline constexpr int kLarguraCargo = 30;
inline constexpr int kLarguraCargoProposta = 15;
// The state of a client or project abroad, offered with the states of the country.
inline const QString kEstadoExterior = QStringLiteral("EX");

// The page of the form that holds the field (0 client, 1 contact, 2 proposal).
int paginaDa(Pendencia p);
// The message shown for it.
Mensagem mensagemDa(Pendencia p);

// The first check the enquiry fails; nothing when it passes them all.
std::optional<Pendencia> confere(const Consulta& c, Acao acao);

// The date of a typed "dd/mm/yy" (years 2000 to 2099) or "dd/mm/yyyy"; nothing for any other
// text or a day that does not exist.
std::optional<QDate> dataDigitada(const QString& texto);

// Why a registration, change, decline or item delete wrote nothing.
enum class MotivoRegistro {
    Pendencia,              // a check failed (see pendencia)
    CoordenadorInexistente, // the coordinator code names no staff row
    SemDivisao,             // no DIV_VENDAS row for the year and the coordinator's division
    Status,                 // the proposal's status does not allow the operation
    MotivoDeclinio,         // no reason (or not "00"/"01") given for a decline
    ContadorForaDosNumeros, // the division's counter makes no five-digit proposal number
};

class RegistroRecusado : public db::DbError {
public:
    RegistroRecusado(MotivoRegistro motivo, Mensagem aviso, std::optional<Pendencia> pendencia = std::nullopt);
    MotivoRegistro motivo;
    std::optional<Pendencia> pendencia;
};

// The look-ups of the registration form, with the rows they read (Consulta::clienteLido,
// contatosLidos): the client's row with its contact rows when a trade name is chosen (one round
// trip), the contact rows again when a contact is chosen.
struct CadastroDaConsulta {
    std::optional<cadastros::Cliente> cliente;
    std::vector<cadastros::Contato> contatos; // by contact name then department
    QStringList nomesContatos;                // each once, in byte order
    db::RegistroLido clienteLido, contatosLidos;
};
CadastroDaConsulta leCadastroDaConsulta(const QSqlDatabase& db, const QString& nomeFantasia);
struct ContatosDaConsulta {
    std::vector<cadastros::Contato> contatos;
    db::RegistroLido lido;
};
ContatosDaConsulta leContatosDaConsulta(const QSqlDatabase& db, const QString& nomeFantasia);

// Registers a new enquiry in one transaction and returns its number (version "0", status "RE"):
// the checks first (RegistroRecusado, nothing written); then the counter of the coordinator's
// division for the year of `hoje` is advanced (which holds the row against every other
// registration of that division until the end), read back, the number built from the counter
// it had, the counter moved on again while that number is stored already; then the client and the
// contact are written (as Consulta::clienteLido tells: another save's change of what the form
// changes refuses the registration with db::RegistroDesatualizado, nothing written and no number
// consumed) and the header inserted. No division row for the year, or a counter that
// makes no five-digit number (cadastros::kMaiorContador): RegistroRecusado, nothing written and no
// number consumed. Throws db::DbError (nothing written) when a statement
// fails. Four round trips on the server: the counter advanced and read back (with the BEGIN); the
// check that the number is free with the reads of the client and the contact (once more for each
// number passed over, with the counter's); the writes; the commit.
QString registraConsulta(const QSqlDatabase& db, const Consulta& c, const QDate& hoje = relogio::hoje());

// The registrations and changes of enquiries on one connection: a workstation that registers many
// enquiries, or a client of the benchmark, keeps one. Not to be shared between threads (nor is its
// connection).
class Registrador {
public:
    explicit Registrador(const QSqlDatabase& db);
    ~Registrador();
    Registrador(const Registrador&) = delete;
    Registrador& operator=(const Registrador&) = delete;

    // As registraConsulta below.
    QString registra(const Consulta& c, const QDate& hoje = relogio::hoje());
    // As alteraConsulta below.
    void altera(const Autor& autor, const Chave& chave, const Consulta& c);

private:
    QSqlDatabase db_;
};

// Rewrites the header of a registered enquiry (the sixteen columns of the form, the status among
// "DE", "EM", "RE"), with its client and contact, in one transaction, after the role check
// (AlteracaoRecusada) and the check that the proposal is one the form offers (status "RE", "DE"
// or "EM"; RegistroRecusado otherwise). Three round trips on the server: the proposal's row (both
// checks read it) with the client's and the contact's (with the BEGIN); the writes; the commit.
// The proposal's row, locked, is compared with what the form read (Consulta::lida): another save's
// change meanwhile, or no reading, refuses the change (ConsultaDesatualizada), nothing written.
void alteraConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const Consulta& c);

class ConsultaDesatualizada : public db::DbError {
public:
    using db::DbError::DbError;
};

// The enquiries the form offers for a change: status "RE", "DE" or "EM", through the role rule.
std::vector<Chave> consultasRegistradas(const QSqlDatabase& db, const Autor& autor);

// Declines the enquiry with the reason "00" or "01": status "DE", after the role check, for a
// proposal in "RE", "DE" or "EM" (RegistroRecusado otherwise).
// `lida`: the form's reading of the proposal's row (Consulta::lida), carried over the decline (the
// row after it when the reading held before it, dropped otherwise).
void declinaConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const QString& motivo,
                     std::optional<db::RetratoLinhas>* lida = nullptr);

// Deletes one item (every line table, totals recomputed) in one transaction, after the role check,
// for a proposal still registered or issued ("RE" or "EM"; RegistroRecusado otherwise).
// `lida` as for declinaConsulta (the proposal's totals change with the item).
void excluiItem(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha,
                std::optional<db::RetratoLinhas>* lida = nullptr);

// An item of the grid: line number, model and size.
struct ItemRegistro {
    int linha = 0;
    QString modelo, tamanho;
};
std::vector<ItemRegistro> itensConsulta(const QSqlDatabase& db, const Chave& chave);

// A coordinator or an estimator of the lists: code, name, surname and division.
struct Pessoa {
    QString codigo, nome, sobrenome, divisao;
    QString item() const;   // "101 Otávio Mendes"
    QString rotulo() const; // "101-Otávio Mendes - SE"
};
// The staff of kind "C" (coordinators) or "O" (estimators), by name.
std::vector<Pessoa> pessoasRegistro(const QSqlDatabase& db, const QString& tipo);
std::optional<Pessoa> lePessoa(const QSqlDatabase& db, const QString& codigo);
// Both lists and every person by code, from one read of the staff: what pessoasRegistro and lePessoa
// give, without a statement each.
struct EquipeRegistro {
    std::vector<Pessoa> coordenadores, orcamentistas;
    std::vector<std::pair<QString, Pessoa>> porCodigo; // by the code as stored, in the order read
    std::optional<Pessoa> pessoa(const QString& codigo) const;
};
EquipeRegistro equipeRegistro(const QSqlDatabase& db);

// A registered enquiry as the form shows it (item count: QUANTIDADE_ITENS, spare items "0"), with
// the lists the form shows with it.
struct ConsultaCarregada {
    Consulta consulta;
    QString status, motivo; // STATUS and MOTIVO_PERDA_CANCELAMENTO as stored
    QStringList clientes;   // every trade name, as cadastros::nomesClientes
    QStringList contatos;   // the contact names of its client, as nomesContatos
    EquipeRegistro equipe;  // as equipeRegistro
    std::vector<ItemRegistro> itens; // as itensConsulta
};
// Reads the enquiry after the role check (AlteracaoRecusada, from the proposal's row); its client
// and contact (the row of the stored department, else the first of that name) fill the pages. Two
// round trips on the server: the proposal's row with the staff, the clients' names and its items;
// then its client's row with the client's contact rows.
ConsultaCarregada carregaConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave);

// The states (UF of ESTADO) and the state abroad ("EX"), in byte order.
QStringList estadosRegistro(const QSqlDatabase& db);
// The unit standards, in byte order.
QStringList padroesRegistro(const QSqlDatabase& db);
// The currencies offered: the installation's default, "FPK", then "US$" for a default "R$" or
// "R$" for a default "US$". The default first.
QStringList moedasRegistro(const QSqlDatabase& db, const QString& nomeInstalacao);
// The contact names of a client, each once, in byte order.
QStringList nomesContatos(const QSqlDatabase& db, const QString& nomeFantasia);

} // namespace vortiga::propostas
