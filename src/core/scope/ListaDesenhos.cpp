/*
 * Holds the drawings list of a proposal line in memory and in SIMPLES_DESENHO. The fixed table of
 * kinds gives every list its order: a kind's place there is its index in ListaDesenhos and in a
 * refusal, while the stored rows carry its name. Loading turns names back into indexes. Saving
 * checks the typed quantities, then inside one transaction locks the line, prices the new list,
 * replaces the rows and reads the line again. Deleting is handed to apagaDesenhos.
 */
#include "scope/ListaDesenhos.h"

#include "text/Numero.h"

#include "pricing/PrecoLinha.h"
#include "scope/Horizontal.h"
#include "scope/ProgramaTestes.h"
#include "text/Texto.h"

#include <QSqlQuery>

namespace vortiga::escopo {

namespace {

const QString kDesenhosLinha = QStringLiteral("DESENHOS");

} // namespace

const std::array<DescricaoDesenho, kNumDesenhos>& desenhos()
{
    // Built on the first call and kept for the whole run, so the references handed out stay valid.
    static const std::array<DescricaoDesenho, kNumDesenhos> lista = [] {
        // Each pair is the label shown, then the name stored in TIPO_DESENHO. Changing a second
        // text cuts off the rows already stored under the old one, since indiceDesenho looks for
        // the exact name.
        const char* const tabela[kNumDesenhos][2] = {
            {"Composição em Corte da Bomba", "COMPOSIÇÃO EM CORTE DA BOMBA"},
            {"Cronograma de Fabricação", "CRONOGRAMA DE FABRICAÇÃO"},
            {"Curva de Conjugado - Bomba X Acionador", "CURVA DE CONJ. - BOMBA X ACION"},
            {"Curvas Características - Bomba", "CURVAS CARACTERÍSTICAS - BOMBA"},
            {"Data Book / Certificados de Ensaios e Testes", "DATA BOOK/CERTIFIC. DE ENSAIOS PCQ1"},
            {"Desenho Dimensional do Acionador", "DESENHO DIMENS. DO ACIONADOR"},
            {"Desenho do Sêlo Mecânico", "DESENHO DO SÊLO MECÂNICO"},
            {"Folha de Dados - Acionador", "FOLHA DE DADOS DO ACIONADOR"},
            {"Folha de Dados - Bomba", "FOLHA DE DADOS DA BOMBA"},
            {"Forças e Momentos nos Bocais", "FORÇAS E MOMENTOS NOS BOCAIS"},
            {"Índice de Desenhos/Documentos", "ÍNDICE DE DESENHOS/DOCUMENTOS"},
            {"Lista de Peças - Bomba", "LISTA DE PEÇAS DA BOMBA"},
            {"Lista de Peças - Sobressalentes", "LISTA DE PEÇAS SOBRESSALENTES"},
            {"Manual de Instalação, Operação e Manutenção", "MANUAL DE INSTALAÇÃO/OPERAÇÃO"},
            {"Plano de Controle de Qualidade", "PLANO DE CONTROLE DE QUALIDADE"},
            {"Plano de Fundação - Dimensional do Conjunto", "PLANO DE FUNDAÇÃO"},
            {"Plano de Pintura", "PLANO DE PINTURA"},
            {"Plaqueta de Identificação - Bomba", "PLAQUETA DE IDENTIF. DA BOMBA"},
        };
        std::array<DescricaoDesenho, kNumDesenhos> l;
        // The edit's name follows from the place: the first kind gets Edit26 and the last, at
        // index 17, Edit43. Moving or inserting a kind therefore shifts the edits of those after
        // it.
        for (int i = 0; i < kNumDesenhos; ++i)
            l[static_cast<size_t>(i)] = {QString::fromUtf8(tabela[i][0]), QString::fromUtf8(tabela[i][1]),
                                         QStringLiteral("Edit%1").arg(26 + i)};
        return l;
    }();
    return lista;
}

// Compares the whole name, with case and accents and without trimming.
int indiceDesenho(const QString& nome)
{
    for (int i = 0; i < kNumDesenhos; ++i)
        if (desenhos()[static_cast<size_t>(i)].nome == nome)
            return i;
    return -1;
}

// Compares the quantities as typed, not as numbers: "1" and "01" make two lists differ, and so
// does text left beside an unticked kind.
bool ListaDesenhos::operator==(const ListaDesenhos& o) const
{
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].marcado != o.itens[i].marcado || itens[i].quantidade != o.itens[i].quantidade)
            return false;
    return true;
}

// The one rule for a quantity, shared by the check and the conversion so that they cannot
// disagree. The upper limit is the largest 32-bit int, which lets quantidadeDesenhos narrow the
// value without overflow.
numero::Campo campoQuantidadeDesenhos()
{
    return numero::Campo::inteiro().exigido().entre(0, 2147483647.0);
}

std::optional<int> quantidadeDesenhos(const QString& texto)
{
    // Read as every typed number is, in the interface language.
    const numero::Leitura l = numero::le(texto, campoQuantidadeDesenhos());
    if (!l.valor)
        return std::nullopt;
    return static_cast<int>(*l.valor);
}

std::optional<ListaRecusada> verificaQuantidades(const ListaDesenhos& l)
{
    for (int i = 0; i < kNumDesenhos; ++i) {
        const ItemDesenho& item = l.itens[static_cast<size_t>(i)];
        // An unticked kind is not stored, so whatever its edit holds cannot block the save.
        if (!item.marcado)
            continue;
        // The reader's own refusal: the kind named, and why (no number, a fraction, a sign, its limit).
        const numero::Leitura lida = numero::le(item.quantidade, campoQuantidadeDesenhos());
        if (!lida.lido())
            return ListaRecusada(RecusaDesenhos::Quantidade, i,
                                 Mensagem("%1 Nada foi gravado.")
                                     .parte(numero::recusa(lida, desenhos()[static_cast<size_t>(i)].rotulo,
                                                           campoQuantidadeDesenhos())));
    }
    return std::nullopt;
}

ListaDesenhos carregaListaDesenhos(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave)
{
    // Comes before the query: a user without the right to see the proposal gets an exception and
    // no rows are read.
    detalhe::exigeLeitura(db, autor, chave);
    ListaDesenhos l;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPO_DESENHO, QTD_DESENHOS FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_DESENHO"),
                           {chave.numero, chave.versao, chave.linha});
    while (q.next()) {
        const int i = indiceDesenho(q.value(0).toString());
        // A stored name that is none of the 18 kinds has no place in the form and is passed over.
        if (i < 0)
            continue;
        ItemDesenho& item = l.itens[static_cast<size_t>(i)];
        item.marcado = true;
        // A NULL quantity leaves the kind ticked with an empty text, which the required field
        // refuses at the next save until a number is typed. Other values are written without
        // thousands separators, 1750 as "1750".
        item.quantidade = q.value(1).isNull() ? QString() : QString::number(q.value(1).toLongLong());
    }
    return l;
}

PrecoItens gravaListaDesenhos(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                              const ListaDesenhos& lista, const LidoDaLinha& lido)
{
    // Checked before the transaction opens, so a refused quantity takes no lock on the line.
    if (auto recusa = verificaQuantidades(lista))
        throw *recusa;

    db::Transaction t(db);
    // One round trip: the line locked, with its proposal and its rows.
    const LinhaParaAlterar inicio = leParaAlterar(db, autor, chave);
    // The line's price follows its priced rows when this changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, inicio.agora);
    const detalhe::DadosLinha linha = detalhe::dadosDaLinha(inicio.agora.linha, chave);
    const QVariantList k{chave.numero, chave.versao, chave.linha};
    // The delete stays first in the batch: the inserts that follow replace the whole stored list.
    // With no kind ticked it is the only statement about SIMPLES_DESENHO added here.
    QList<db::Pedido> escritas{{QStringLiteral("DELETE FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                               "LINHA_PROPOSTA = ?"),
                                k}};
    std::vector<std::pair<QString, int>> depois;
    for (int i = 0; i < kNumDesenhos; ++i) {
        const ItemDesenho& item = lista.itens[static_cast<size_t>(i)];
        if (!item.marcado)
            continue;
        const QString nome = desenhos()[static_cast<size_t>(i)].nome;
        // Dereferenced without a test, relying on verificaQuantidades having read this same text
        // with the same field above.
        const int quantidade = *quantidadeDesenhos(item.quantidade);
        escritas << db::Pedido{QStringLiteral("INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                              "TIPO_DESENHO, QTD_DESENHOS) VALUES (?, ?, ?, ?, ?)"),
                               k + QVariantList{nome, quantidade}};
        // Takes the same name and quantity as the insert, so the price is worked out on exactly
        // the rows to be stored.
        depois.emplace_back(nome, quantidade);
    }
    // Priced as it will be stored; the line's row priced with it; the writes and the line read again
    // in one round trip.
    const PrecoItens preco = precoDesenhosDe(db, chave, linha.moeda, linha.modelo, depois);
    // Must run before escreve sends the batch, because the line's repricing goes into the same
    // `escritas`.
    std::vector<SemPrecoDoCatalogo> semPreco =
        detalhe::reprecaLinha(inicio.agora.linha, chave, linha, TipoCompanheiro::Desenhos, preco.total, escritas);
    LinhaDoEscopo escrita = detalhe::escreve(db, chave, escritas);
    PrecoItens r = preco;
    // Needs the line as escreve read it back after the writes, still inside the transaction; an
    // exception here skips the commit.
    r.trocas = precosDaLinha.conclui(std::move(semPreco), std::move(escrita));
    r.trocas.jaGravado = true;
    t.commit();
    return r;
}

// Opens no transaction of its own and passes the window's reading on to apagaDesenhos unchanged.
TrocasDaLinha excluiListaDesenhos(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                                  const LidoDaLinha& lido)
{
    // What the page's "Sem" does, so that the page, which shows "Sem" at once, shows what is stored.
    return apagaDesenhos(db, autor, chave, lido);
}

} // namespace vortiga::escopo
