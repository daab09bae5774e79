#pragma once
// The rows that the schema steps have written by the code above this layer: the password hash of
// the login that holds every right, the hydraulic charts and the demo catalogue, and the demo rows
// of a new database. A step calls its entry at the point where it writes those rows, inside the
// step's transaction, so a new database holds the same rows whoever provides them; the steps
// decide when (a new database only, or a table just created) and the entry only writes.
//
// The program's rows are provided by demo::cargaDemo() (src/core/demo); atualizaBanco refuses to
// run a step without them.
#include "db/Schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga::db {

class CargaInicial {
public:
    virtual ~CargaInicial() = default;

    // Version 1: the stored hash of the built-in login's password.
    virtual QString hashSenha(const QString& senha) const = 0;
    // Version 2: the viscosity correction charts and the demo catalogue (the tables exist).
    virtual void catalogo(const QSqlDatabase& db) const = 0;
    // Version 8: the values of the construction columns `colunas`, just added, for the catalogue's
    // sizes; the demo item codes of the pump code table, just created.
    virtual void construtivosLinha(const QSqlDatabase& db, const QStringList& colunas) const = 0;
    virtual void codigosBomba(const QSqlDatabase& db) const = 0;
    // Version 11: the motor power (cv) of the pump codes the step makes for a size of a package
    // series (pump and motor sold as one item); none when the size cannot be given one.
    virtual std::optional<double> motorPacote(const QSqlDatabase& db, const QString& modelo,
                                              const QString& tamanho) const = 0;
    // Version 12: construction and material values of the data sheets, the demo proposals with
    // typed lines (these on a new database only, see OpcoesCarga::bancoNovo).
    virtual void folhasDados(QSqlDatabase& db, const OpcoesCarga& opcoes) const = 0;
    // Version 13: construction and motor values the documents print, and the demo proposals of the
    // documents (these on a new database only).
    virtual void documentos(QSqlDatabase& db, const OpcoesCarga& opcoes) const = 0;
    // Versions 14 to 18, a new database only: the demo proposal of the complete proposal; the
    // catalogue rows and the proposal of the manual lines; the sales office (staff, users, parts,
    // proposals in every status); the proposals, objectives and plans of the management reports;
    // the usage statistics' proposals, the totals and prices of the demo proposals as the program's
    // saves leave them, and the objectives worked out again with them.
    virtual void propostaCompleta(const QSqlDatabase& db) const = 0;
    virtual void linhasManuais(const QSqlDatabase& db) const = 0;
    virtual void vendas(const QSqlDatabase& db, const OpcoesCarga& opcoes) const = 0;
    virtual void relatorios(const QSqlDatabase& db) const = 0;
    virtual void troca(const QSqlDatabase& db) const = 0;
};

// The rows of `opcoes`; throws DbError when none were given.
const CargaInicial& carga(const OpcoesCarga& opcoes);

} // namespace vortiga::db
