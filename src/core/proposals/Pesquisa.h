#pragma once
// The inquiry of proposals: the five searches (by number, client, pump model, client reference or
// project), and the header and items of the version found. Every search and every open goes
// through the role rule (condicaoAcesso); the designer's scratch proposal is never found.
#include "pricing/Decimal.h"
#include "proposals/Alteracao.h"
#include "proposals/Lista.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

namespace vortiga::propostas {

enum class TipoPesquisa { Numero, Cliente, Modelo, ReferenciaCliente, Projeto };
// How the typed text is compared: equal, or as the beginning of the value.
enum class Palavra { Exata, Aproximada };

// The caption of the searched field: "Num.Prop", "Cliente", "Modelo", "Ref.Cli." or "Projeto".
QString rotuloPesquisa(TipoPesquisa t);
// The column titles of the result grid of a search kind.
QStringList titulosPesquisa(TipoPesquisa t);

// A result row: the cells in the order of the titles, and the version it names.
struct ResultadoPesquisa {
    QStringList celulas;
    Chave chave;
};

// The proposal versions (a search by model: the lines) whose searched column equals the text
// ("Exata") or begins with it ("Aproximada"; "%" and "_" typed match themselves), compared in
// capitals, that the user's role reaches; in the order of the kind, then by number and version.
// An empty text with "Aproximada" finds everything the role reaches. Throws db::DbError.
std::vector<ResultadoPesquisa> pesquisaConsulta(const QSqlDatabase& db, const Autor& autor, TipoPesquisa tipo,
                                                Palavra palavra, const QString& texto);

// A line of a proposal as the item grids show it (numbers as text, decimal comma).
struct ItemConsulta {
    QString linha, tag, quantidade, modelo, tamanho, valorTotal, valorUnitario, rotacao; // technical grid
    QString datasheet, selecao, liquido, temperatura, vazao, altura, rendimento, motor;  // commercial grid
};

// The header and the items of a proposal version.
struct DetalheConsulta {
    Chave chave;
    QString cliente, contato, cargo, depto, projeto, cidade, estado, solicitacao;
    QDate dataConsulta, dataVencimento, dataProposta;
    QString quantidadeItens, valorTotal, status, comentarios;
    QString coordenador, orcamentista; // "NOME SOBRENOME"
    QString classe;                    // "Compra", "Estimativa", "Projeto", "Concorrencia"; empty for another code
    QString cargoCadastro;             // CARGO of the proposal's contact row; empty without a row
    std::vector<ItemConsulta> itens;   // by line number
    db::RetratoLinhas lida;            // the PROPOSTA row as read (retratoDaProposta): the delete compares it
};

// Reads a version for the inquiry. Throws AlteracaoRecusada when it does not exist or the user's role
// does not reach it, db::DbError when it cannot be read.
DetalheConsulta leConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave);

// The text of a class code ("C" "Compra" ...); empty for another code.
QString textoClasse(const QString& codigo);

} // namespace vortiga::propostas
