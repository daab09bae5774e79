#pragma once
// What the duty-point form reads from the database: the proposal header and its free items, the
// applications and their series, the series master row, picture and text, the liquids and material
// combinations of a series, the materials of a combination, the catalogue speeds and the contacts
// of the maker's sales divisions. A lookup that finds no row reads as empty text or 0.
#include "db/Memoria.h"
#include "install/Instalacao.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vortiga::catalogo {

// Key that sorts names the way a person expects: accents and case ignored ("Água" beside "Agua").
QString chaveOrdem(const QString& texto);
// The list sorted by chaveOrdem.
QStringList ordenada(QStringList lista);

// ---- Proposal header and items ----------------------------------------------------------------

// The most items a proposal announces: 999 pump items and 999 spare-part items, the two
// three-digit counts of the enquiry's registration.
constexpr int kMaxItensProposta = 1998;

// QUANTIDADE_ITENS as a number of items: truncated to a whole number, 0 for NULL and for 0 or
// less; nothing when the stored value is damaged (not a finite number, or above kMaxItensProposta).
std::optional<int> quantidadeItens(const QVariant& valor);

struct CabecalhoProposta {
    bool existe = false;
    int quantidadeItens = 0; // QUANTIDADE_ITENS truncated to a whole number; 0 when damaged
    QString itensDanificados; // QUANTIDADE_ITENS as stored when it is damaged, else empty
    QString moeda, nomePadraoUnitario, status;
    QString cliente;         // NOME_FANTASIA
    QString projeto;         // NOME_PROJETO (empty when the table has no such column)
};

// The header of a proposal (number and version); not `existe` when there is no such row or table.
CabecalhoProposta cabecalhoProposta(const QSqlDatabase& db, const QString& numero, const QString& versao);

// The line numbers of the proposal, ascending.
QList<int> linhasDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao);

// Both in one round trip.
struct CabecalhoELinhas {
    CabecalhoProposta cabecalho;
    QList<int> linhas;
};
CabecalhoELinhas leCabecalhoELinhas(const QSqlDatabase& db, const QString& numero, const QString& versao);

// What the duty-point form reads as it opens on a proposal, or as its item box is entered, in one
// round trip: the header and the lines of the proposal, the installation's row (the one
// carregaInstalacao reads for `nomeInstalacao`), and, kept for the session, the unit standards and
// the applications, which the form then lists without a statement.
struct AberturaPonto {
    CabecalhoProposta cabecalho;
    QList<int> linhas;
    Instalacao instalacao;
};
AberturaPonto leAberturaPonto(const QSqlDatabase& db, const QString& numero, const QString& versao,
                              const QString& nomeInstalacao);

// The items 1..QUANTIDADE_ITENS of the proposal that have no line yet, ascending, as text.
// Throws db::DataError when the proposal's QUANTIDADE_ITENS is damaged.
QStringList itensSemLinha(const QSqlDatabase& db, const QString& numero, const QString& versao);

// The items the duty point offers for a new line: those of itensSemLinha; when the proposal exists
// and every announced item has a line, the next item number, one after the highest line (saving
// a line there raises the item count). Nothing beyond kMaxItensProposta. Throws db::DataError when
// QUANTIDADE_ITENS is damaged.
QStringList itensOferecidos(const QSqlDatabase& db, const QString& numero, const QString& versao);

// The same from the header and the lines already read (cabecalhoProposta, linhasDaProposta) of the
// proposal `numero` / `versao`, without reading them again.
QStringList itensSemLinha(const CabecalhoProposta& c, const QList<int>& linhas, const QString& numero,
                          const QString& versao);
QStringList itensOferecidos(const CabecalhoProposta& c, const QList<int>& linhas, const QString& numero,
                            const QString& versao);

// ---- Applications and series ------------------------------------------------------------------

QStringList aplicacoes(const QSqlDatabase& db);                                  // APLICACAO_APL of every row
db::Leitura leituraAplicacoes(); // the read of aplicacoes(), to be sent with others (db::leJuntos)
QStringList modelosDaAplicacao(const QSqlDatabase& db, const QString& aplicacao); // MODELO of each row

struct SerieInfo {
    bool existe = false;
    QString modelo, comCurva, selecaoProjetista, tipoDatasheet, roscadaFlangeada;
};

SerieInfo serie(const QSqlDatabase& db, const QString& modelo);

// What the form reads of a series as it is chosen, read ahead in one round trip and kept for the
// session, so that the calls that follow answer from memory: its row (serie), its picture and text,
// its liquids, and its material combinations for the liquid `codLiquido` (and for none, 0).
void antecipaSerie(const QSqlDatabase& db, const QString& modelo, int codLiquido);

// The alert panel rule: a series without catalogue curves (COM_CURVA "N"), or, for the designer's
// scratch proposal "PROJETISTA", a series not offered to designers (SELECAO_PROJETISTA "N").
bool mostraAlerta(const SerieInfo& s, const QString& numeroProposta);

QByteArray imagemSerie(const QSqlDatabase& db, const QString& modelo); // BLOB_IMAGEM (empty when none)
QString textoSerie(const QSqlDatabase& db, const QString& modelo);      // BLOB_MEMO as text

// ---- Liquids and materials --------------------------------------------------------------------

struct Liquido {
    int codigo = 0;
    QString descricao;
    double densidade = 0;
};

// The liquids COMB_MATERIAIS allows for the series, sorted by name.
QList<Liquido> liquidosDaSerie(const QSqlDatabase& db, const QString& modelo);

// The liquid of that Portuguese name; code 0 and density 0 when there is none.
Liquido liquidoPorNome(const QSqlDatabase& db, const QString& descricao);

struct CombinacaoMateriais {
    QString codigo;    // COMB_MATL
    QString descricao; // COMB_DESC_MATL
};

// The distinct material combinations of the series for the liquid, ordered by code.
QList<CombinacaoMateriais> combinacoesMateriais(const QSqlDatabase& db, const QString& modelo, int codLiquido);

struct MateriaisCombinacao {
    QString corpo, rotor, eixo;
};

// Materials of the body, impeller and shaft of a combination (NOME_PECA "CORPO", "ROTOR", "EIXO"); a later
// row for the same part wins. A combination without a "CORPO" row shows its casing ("CARCAÇA") as the body.
MateriaisCombinacao materiaisDaCombinacao(const QSqlDatabase& db, const QString& modelo, const QString& combMatl);

// ---- Speeds -----------------------------------------------------------------------------------

// The catalogue speeds of the series at that frequency, ascending.
QList<int> rotacoes(const QSqlDatabase& db, const QString& modelo, int frequencia);

// ---- Characteristic curves ------------------------------------------------------------------------

// The models that have curve points.
QStringList modelosComCurva(const QSqlDatabase& db);
// The sizes of a model that have a curve, ascending.
QStringList tamanhosDoModelo(const QSqlDatabase& db, const QString& modelo);
// The speeds of a model's size at that frequency that have a curve, ascending.
QStringList rotacoesDoTamanho(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, int frequencia);

// ---- Contacts of the sales divisions ----------------------------------------------------------

struct ContatoDivisao {
    QString divisao, nome, fone, email;
};

// The contact of a division ("Indústrias", "Águas", "Energia", "Mineração"); empty when none.
ContatoDivisao contatoDivisao(const QSqlDatabase& db, const QString& divisao);

} // namespace vortiga::catalogo
