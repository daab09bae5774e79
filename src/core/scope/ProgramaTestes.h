#pragma once
// The tests and inspections programme of a proposal line (SIMPLES_PCQ): the 18 tests, which of them
// are ordered without or with the client's inspector and with which methods; its load, the checks
// before a save, the method list stored for each test, the save and the delete.
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/LidoDaLinha.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vortiga::escopo {

// Separator of the method words in DETALHE_INSPECAO: the currency sign (U+00A4).
inline const QChar kSeparadorMetodos{0x00A4};

// The detail stored for a test without methods.
inline const QString kDetalhePadrao = QStringLiteral("STD");

enum class Inspecao { Nenhuma, Sem, Com };

// How a test's detail is made.
enum class TipoDetalhe {
    Padrao,       // "STD"
    Hidrostatico, // "AGUA STD" / "AGUA ESP" by the series' class, or "QUEROZENE"
    Tamanho,      // the test size "100", "250", "400" or "500" from the discharge flange
    Palavras,     // the words of the ticked method boxes, in table order, joined by the separator
};

constexpr int kNumTestes = 18;
constexpr int kMaxMetodos = 4;

struct MetodoTeste {
    QString rotulo;  // caption of its box
    QString palavra; // the word stored (and looked for on load)
    QString caixa;   // object name of its box
};

struct DescricaoTeste {
    QString rotulo;         // caption of the test's row
    QString nome;           // stored name (TIPO_TESTE)
    QString caixaSem, caixaCom;
    TipoDetalhe detalhe;
    std::vector<MetodoTeste> metodos; // at most kMaxMetodos
};

// The 18 tests in the order of saving.
const std::array<DescricaoTeste, kNumTestes>& testes();

// Index of a test in testes() by its stored name; -1 when unknown.
int indiceTeste(const QString& nome);

// Indices of the tests whose checks and details the rules name.
namespace posicao {
constexpr int Hidrostatico = 4, Performance = 6, Npsh = 8, StripTest = 12, Pintura = 13, InspecaoFinal = 14,
              EnsaiosEletricos = 15, DataBook = 17;
// Method boxes of the hydrostatic test and of the Strip-Test.
constexpr int Agua = 0, Querosene = 1;
constexpr int Parcial = 0, Total = 1, PtoContratual = 2, Preservacao = 3;
} // namespace posicao

struct ItemPrograma {
    Inspecao inspecao = Inspecao::Nenhuma;
    std::array<bool, kMaxMetodos> metodos{};
};

// One stored row of a programme (SIMPLES_PCQ).
struct LinhaPcq {
    QString tipo, inspecao, detalhe;
};

// Whether a stored row has no box of the form to show it: a test the list does not hold, or an
// inspection letter other than "S" and "C" (as "D", inspection by documents). A save keeps such a
// row as it is stored unless the user ticks its test, whose new row then replaces it.
bool linhaSemCaixa(const LinhaPcq& l);

// The programme as the form holds it.
struct ProgramaTestes {
    std::array<ItemPrograma, kNumTestes> itens{};
    // The stored rows that no box shows (linhaSemCaixa), in the order read; the form names them.
    std::vector<LinhaPcq> mantidas;
    bool vazio() const;
    bool operator==(const ProgramaTestes& o) const;
};

// Why a programme is not saved; nothing has been written then.
enum class RecusaTestes {
    MetodoHidrostatico,     // hydrostatic test without "Água" or "Querosene"
    MetodoStripTest,        // Strip-Test without "Parcial" or "Total"
    DetalheStripTest,       // "Parcial" or "Total" without "Pto. Contrat." or "Preservação"
    MetodoPintura,
    MetodoInspecaoFinal,
    MetodoEnsaiosEletricos,
    MetodoDataBook,
    ClasseHidrostatico,     // "Água" for a series whose class is neither "STD" nor "ESP"
};

Mensagem mensagemRecusa(RecusaTestes motivo, const QString& modelo = {}, const QString& classe = {});

class ProgramaRecusado : public db::DbError {
public:
    ProgramaRecusado(RecusaTestes motivo, Mensagem aviso) : db::DbError(std::move(aviso)), motivo(motivo) {}
    RecusaTestes motivo;
};

// The first check of the methods that fails, in the order the user is told them; nothing when all pass.
std::optional<RecusaTestes> verificaMetodos(const ProgramaTestes& p);

// The test size of a discharge flange text ("150m", "6\"", ...): its nominal diameter read from the
// text before the first inch mark (through Polegada_DN; a whole number of inches that table does not
// hold counts 25 mm to the inch, 10" -> 250) or else before the first "m"; a text of plain digits
// is millimetres ("150"); 0 for an empty text or one with neither mark; nothing when the part
// before the mark is not a size (a damaged value).
std::optional<int> diametroDescarga(const QString& flange);
// "500" above 500 mm, "400" above 299, "250" above 124, else "100".
QString tamanhoTeste(int diametro);

// The stored detail of one ticked test. `classe` is the series' class (for "Água"), `flange` the
// size's discharge flange text (for the test size). Throws ProgramaRecusado (ClasseHidrostatico)
// and db::DataError for a flange text whose size is not a whole number.
QString detalheTeste(int indice, const ItemPrograma& item, const QString& modelo, const QString& classe,
                     const QString& flange);

// The programme of the stored rows: a test gets its box by TIPO_INSPECAO ("S", "C"), and each of
// its method boxes whose word occurs in DETALHE_INSPECAO; the rows no box shows are kept in
// `mantidas` (their known tests' method boxes still ticked from their detail).
ProgramaTestes programaDasLinhas(const std::vector<LinhaPcq>& linhas);

// The rows a save writes for a programme (in the order of the tests), the details already made.
std::vector<LinhaPcq> linhasDoPrograma(const ProgramaTestes& p, const QString& modelo, const QString& classe,
                                       const QString& flange);

// Reads the line's stored programme. Throws db::DbError when the user may not see the proposal or
// the rows cannot be read.
ProgramaTestes carregaProgramaTestes(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave);

// Saves the programme in place of the line's stored one (the stored rows no box shows are kept,
// but for a test the programme ticks), in one transaction: the methods are
// checked first (ProgramaRecusado), then the user's right to change the proposal
// (propostas::AlteracaoRecusada); the series and size of the details are the line's own
// (LINHA_PROPOSTA) and the prices are in the proposal's currency (PROPOSTA.MOEDA), both read inside
// the transaction. The line's "TESTES E ENSAIOS" accessory row, when it exists, is priced again
// from the new rows when the line's family prices it (companheiroComPreco), at 0 otherwise. Returns the price of the new programme. On any failure nothing is changed.
PrecoItens gravaProgramaTestes(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                               const ProgramaTestes& programa, const LidoDaLinha& lido);

// Deletes the line's stored programme and its "TESTES E ENSAIOS" accessory row in one transaction,
// the rights checked first, as the page's "Sem" does (apagaTestes). Returns what that did to the
// line's price, for the form to show.
TrocasDaLinha excluiProgramaTestes(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                                  const LidoDaLinha& lido);

// The price of the programme as it is to be stored (`linhas`, in any order), before it is written:
// what precoTestes gives once it is. Throws as precoTestes.
PrecoItens precoTestesDe(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, std::vector<LinhaPcq> linhas);

// Shared by the tests programme and the drawings list.
namespace detalhe {
// Throws db::DbError unless the user may see the proposal of the line (an issued proposal may be
// seen, not changed).
void exigeLeitura(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave);
// The line's series, size and family letter (LINHA_PROPOSTA) and its proposal's currency
// (PROPOSTA.MOEDA).
struct DadosLinha {
    QString modelo, tamanho, moeda, tipoDatasheet;
    QString qtdBombas; // as the scope pages read it (textoNumero)
};
// The line's data from a save's read of it (leParaAlterar), once the line's rows were compared with what the form read
// (PrecosDaGravacao): db::DbError unless the line exists.
DadosLinha dadosDaLinha(const precos::LinhaLida& lida, const ChaveLinha& chave);
// The writes that set the unit price of the line's companion row ("TESTES E ENSAIOS" or "DESENHOS"),
// of any family letter, added to `escritas`: `preco` when the line's family prices that row
// (companheiroComPreco), otherwise 0. A line without the row (as `lida`, the save's read, holds its
// rows) gets it, as its family's scope page writes it (linhaDoCompanheiro), at that price; a row so
// added at 0 is returned, to be named as left to price on the build-up sheet. A drainage line's
// choice says "Com" (pedidoEscolhaDaFamilia).
std::vector<SemPrecoDoCatalogo> reprecaLinha(const precos::LinhaLida& lida, const ChaveLinha& chave, const DadosLinha& linha,
                                             TipoCompanheiro c, Decimal preco, QList<db::Pedido>& escritas);
// The save's writes in one round trip on the server, the line read again after them in it (for
// PrecosDaGravacao::conclui). Throws db::DbError as the writes do.
LinhaDoEscopo escreve(const QSqlDatabase& db, const ChaveLinha& chave, const QList<db::Pedido>& escritas);
} // namespace detalhe

} // namespace vortiga::escopo
