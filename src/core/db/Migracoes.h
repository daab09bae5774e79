#pragma once
// The migration steps, one per schema version (index 0 is version 1).
#include "db/CargaInicial.h"
#include "db/Schema.h"

#include <functional>
#include <vector>

namespace vortiga::db {

using Migracao = std::function<void(QSqlDatabase&, const OpcoesCarga&)>;

const std::vector<Migracao>& migracoes();

// Runs each statement of a list, in order.
void executaTodos(const QSqlDatabase& db, const QStringList& comandos);

// Creates the table when it does not exist; true when it was created here.
bool criaTabela(const QSqlDatabase& db, const QString& nome, const QString& ddl);

// The steps, defined beside the data they create.
void migracao1Quadro(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao2Catalogo(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao3Propostas(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao4SelecaoCatalogo(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao5BombaSelecionada(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao6Linhas(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao7PerdaCarga(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao8Catalogo(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao9ProjetoUsuario(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao10Escopo(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao11EscopoFamilias(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao12FolhasDados(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao13Documentos(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao14PropostaCompleta(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao15LinhasManuais(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao16Vendas(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao17Relatorios(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao18Troca(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao19EncargosLinha(QSqlDatabase& db, const OpcoesCarga& opcoes);
void migracao20GrupoUsuarios(QSqlDatabase& db, const OpcoesCarga& opcoes);
// The schema version whose step creates the group role of the program's users on the server.
inline constexpr int kVersaoGrupoUsuarios = 20;
void migracao21PrecoComOConjunto(QSqlDatabase& db, const OpcoesCarga& opcoes);

// The groups of tables of version 10 (scope of supply, tests and drawings, price sheet).
void escopoAcessorios(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoTestesDesenhos(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoPrecos(QSqlDatabase& db, const OpcoesCarga& opcoes);

// The groups of tables of version 11 (scope of supply of the other pump families): the motor
// catalogue of vertical and slurry pumps, then one group per family.
void escopoMotores(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoVertical(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoPacote(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoSubmersivel(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoSubmersa(QSqlDatabase& db, const OpcoesCarga& opcoes);
void escopoPolpa(QSqlDatabase& db, const OpcoesCarga& opcoes);

// The groups of version 15 (manual proposal lines): the catalogue tables completed and the
// SUBMERSIVEL widths (every database).
void manualCatalogo(QSqlDatabase& db, const OpcoesCarga& opcoes);
void manualSubmersivel(const QSqlDatabase& db);

// Statements that create the catalogue tables (also used by the benchmark catalogues).
QStringList ddlCatalogo();

} // namespace vortiga::db
