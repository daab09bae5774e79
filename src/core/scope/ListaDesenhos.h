#pragma once
// The drawings and documents list of a proposal line (SIMPLES_DESENHO): which of the 18 kinds are
// ordered and how many copies of each; its load, the check of the quantities, the save and the
// delete.
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Mensagem.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::escopo {

constexpr int kNumDesenhos = 18;

struct DescricaoDesenho {
    QString rotulo;     // entry of the list
    QString nome;       // stored name (TIPO_DESENHO)
    QString quantidade; // object name of its quantity edit
};

// The 18 kinds in the order of the list (the order of saving).
const std::array<DescricaoDesenho, kNumDesenhos>& desenhos();

// Index of a kind by its stored name; -1 when unknown.
int indiceDesenho(const QString& nome);

// The kind whose extra copies are priced with the data-book item.
inline const QString kDesenhoDataBook = QStringLiteral("DATA BOOK/CERTIFIC. DE ENSAIOS PCQ1");
// Items of one copy beyond the third: of the data book, and of any other kind.
inline const QString kCopiaDataBook = QStringLiteral("DES098");
inline const QString kCopiaDesenho = QStringLiteral("DES099");
// Copies the kind's own item pays for.
constexpr int kCopiasIncluidas = 3;

struct ItemDesenho {
    bool marcado = false;
    QString quantidade; // as typed
};

// The list as the form holds it.
struct ListaDesenhos {
    std::array<ItemDesenho, kNumDesenhos> itens{};
    bool operator==(const ListaDesenhos& o) const;
};

// Why a list is not saved; nothing has been written then.
enum class RecusaDesenhos {
    Quantidade, // a ticked kind whose quantity is not a whole number of 0 or more
};

class ListaRecusada : public db::DbError {
public:
    ListaRecusada(RecusaDesenhos motivo, int indice, Mensagem aviso)
        : db::DbError(std::move(aviso)), motivo(motivo), indice(indice)
    {
    }
    RecusaDesenhos motivo;
    int indice; // the kind refused
};

// What the quantity of a kind takes: a whole number from 0 to 2.147.483.647, required.
numero::Campo campoQuantidadeDesenhos();
// The quantity of a ticked kind: a whole number of 0 or more (blanks around allowed); nothing otherwise.
std::optional<int> quantidadeDesenhos(const QString& texto);

// The first ticked kind whose quantity is refused, with the message naming it; nothing when all pass.
std::optional<ListaRecusada> verificaQuantidades(const ListaDesenhos& l);

// Reads the line's stored list (quantities as stored). Throws db::DbError when the user may not see
// the proposal or the rows cannot be read.
ListaDesenhos carregaListaDesenhos(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave);

// The price of the list as it is to be stored (`linhas`: each kind ticked with its copies, in any
// order), before it is written: what precoDesenhos gives once it is. Throws as precoDesenhos.
PrecoItens precoDesenhosDe(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo,
                           std::vector<std::pair<QString, int>> linhas);

// Saves the list in place of the line's stored one, in one transaction: the quantities are checked
// first (ListaRecusada), then the user's right to change the proposal (propostas::AlteracaoRecusada);
// the line's "DESENHOS" accessory row, when it exists, is kept and priced again from the new rows
// when the line's family prices it (companheiroComPreco), at 0 otherwise.
// Returns the price of the new list for the line's own series (LINHA_PROPOSTA) in the proposal's
// currency (PROPOSTA.MOEDA), both read inside the transaction. On any failure nothing is changed.
PrecoItens gravaListaDesenhos(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                              const ListaDesenhos& lista, const LidoDaLinha& lido);

// Deletes the line's stored list and its "DESENHOS" accessory row in one transaction, the rights
// checked first, as the page's "Sem" does (apagaDesenhos). Returns what that did to the line's
// price, for the form to show.
TrocasDaLinha excluiListaDesenhos(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                                  const LidoDaLinha& lido);

} // namespace vortiga::escopo
