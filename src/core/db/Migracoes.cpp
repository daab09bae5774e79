/*
 * Keeps the ordered list of schema steps, whose length is the version the program knows and whose
 * entry v - 1 atualizaBanco runs to reach version v, with two small helpers that run SQL
 * statements.
 */
#include "db/Migracoes.h"

#include "db/Sql.h"

namespace vortiga::db {

const std::vector<Migracao>& migracoes()
{
    // Add new steps at the end only: moving or removing an entry renumbers those after it, while
    // databases already upgraded keep the old numbers in SCHEMA_VERSAO.
    static const std::vector<Migracao> lista = {
        migracao1Quadro,
        migracao2Catalogo,
        migracao3Propostas,
        migracao4SelecaoCatalogo,
        migracao5BombaSelecionada,
        migracao6Linhas,
        migracao7PerdaCarga,
        migracao8Catalogo,
        migracao9ProjetoUsuario,
        migracao10Escopo,
        migracao11EscopoFamilias,
        migracao12FolhasDados,
        migracao13Documentos,
        migracao14PropostaCompleta,
        migracao15LinhasManuais,
        migracao16Vendas,
        migracao17Relatorios,
        migracao18Troca,
        migracao19EncargosLinha,
        migracao20GrupoUsuarios,
        migracao21PrecoComOConjunto,
    };
    return lista;
}

void executaTodos(const QSqlDatabase& db, const QStringList& comandos)
{
    for (const QString& c : comandos)
        exec(db, c);
}

bool criaTabela(const QSqlDatabase& db, const QString& nome, const QString& ddl)
{
    if (tableExists(db, nome))
        return false;
    exec(db, ddl);
    return true;
}

} // namespace vortiga::db
