// Demo rows of the sales office (version 16): group "Itens". The construction-catalogue entry that
// stands for several models and several sizes (never offered by the selection, which lists the
// models of the applications and the sizes that have curves), a registered proposal whose items
// were typed by hand (a pump item, an item of several models and sizes, a spare-parts item), and
// a registered proposal announcing more items than it has lines (both export enquiries priced in
// dollars).
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"

#include <QDate>

namespace vortiga::demo {

using namespace db;

namespace {

const QString kVariosModelos = QStringLiteral("VÁRIOS MODELOS");
const QString kVariosTamanhos = QStringLiteral("VÁRIOS TAMANHOS");

void proposta(const QSqlDatabase& db, const QString& numero, int itens, const QString& projeto, const QString& referencia)
{
    const QDate hoje = relogio::hoje();
    apoio::insere(db, QStringLiteral("PROPOSTA"),
                  {{QStringLiteral("NUM_PROPOSTA"), numero},
                   {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
                   {QStringLiteral("DATA_CONSULTA"), hoje.addDays(-4)},
                   {QStringLiteral("NOME_PROJETO"), projeto},
                   {QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(26)},
                   {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), referencia},
                   {QStringLiteral("STATUS"), QStringLiteral("RE")},
                   {QStringLiteral("QUANTIDADE_ITENS"), double(itens)},
                   {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QString()},
                   {QStringLiteral("COD_ORCAMENTISTA"), QStringLiteral("1011")},
                   {QStringLiteral("UF_PROJETO"), QStringLiteral("SP")},
                   {QStringLiteral("PERCENTO_EMBALAGEM"), 0.0},
                   {QStringLiteral("PERCENTO_FRETE"), 0.0},
                   {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
                   {QStringLiteral("PERCENTO_COMISSAO"), 0.0},
                   {QStringLiteral("PERCENTO_OUTROS"), 0.0},
                   {QStringLiteral("COD_COORDENADOR"), QStringLiteral("101")},
                   {QStringLiteral("NOME_FANTASIA"), QStringLiteral("AGUAS DO VALE")},
                   {QStringLiteral("CONTATO"), QStringLiteral("Paulo Rezende")},
                   {QStringLiteral("DEPTO"), QStringLiteral("ENGENHARIA")},
                   {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("C")},
                   {QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("SI")},
                   {QStringLiteral("MOEDA"), QStringLiteral("US$")}});
}

// A manual item: its total in VALOR_UNITARIO, the price of one pump in VALOR_UNIT_LIN_PROPOSTA
// (the total for spare parts).
struct Item {
    int linha;
    QString familia, modelo, tamanho, obs9, obs10;
    int quantidade;
    double total;
    int vinculo;
};

void item(const QSqlDatabase& db, const QString& numero, const Item& i)
{
    const bool pecas = i.familia == QLatin1String("P");
    apoio::insere(db, QStringLiteral("LINHA_PROPOSTA"),
                  {{QStringLiteral("NUM_PROPOSTA"), numero},
                   {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
                   {QStringLiteral("LINHA_PROPOSTA"), i.linha},
                   {QStringLiteral("COMB_MATLS"), QStringLiteral("99")},
                   {QStringLiteral("QTD_BOMBAS"), i.quantidade},
                   {QStringLiteral("TIPO_SELECAO"), QStringLiteral("F")},
                   {QStringLiteral("DATA_LINHA"), relogio::hoje()},
                   {QStringLiteral("VAZAO_NOMINAL"), 0.0},
                   {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), 0.0},
                   {QStringLiteral("NPSH_DISPONIVEL"), 0.0},
                   {QStringLiteral("TIPO_DATASHEET"), i.familia},
                   {QStringLiteral("VALOR_UNITARIO"), i.total},
                   {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), pecas ? i.total : i.total / i.quantidade},
                   {QStringLiteral("MODELO"), i.modelo},
                   {QStringLiteral("TAMANHO"), i.tamanho},
                   {QStringLiteral("OBS9"), i.obs9},
                   {QStringLiteral("OBS10"), i.obs10},
                   {QStringLiteral("LINHA_VINCULO"), QString::number(i.vinculo)},
                   {QStringLiteral("TIPO_LINHA_PROPOSTA"), QStringLiteral("B")},
                   {QStringLiteral("LINHA_REF_ALTERN"), i.linha}});
}

} // namespace

void vendasDemoItens(const QSqlDatabase& db)
{
    // A model row of its own, without curves (as the catalogue's other models without curves) and
    // without a family letter, so that no data sheet or selection lists it: its items are pump
    // items of family "H".
    if (!first(db, QStringLiteral("SELECT 1 FROM MODELO_BOMBAS WHERE MODELO = ?"), {kVariosModelos}))
        apoio::insere(db, QStringLiteral("MODELO_BOMBAS"),
                      {{QStringLiteral("MODELO"), kVariosModelos},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("Vários modelos de um item da FAP")},
                       {QStringLiteral("COM_CURVA"), QStringLiteral("N")},
                       {QStringLiteral("SELECAO_PROJETISTA"), QStringLiteral("N")}});
    if (!first(db, QStringLiteral("SELECT 1 FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
               {kVariosModelos, kVariosTamanhos}))
        exec(db, QStringLiteral("INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES (?, ?)"),
             {kVariosModelos, kVariosTamanhos});

    // The first size of the catalogue, in the same order on both databases.
    const std::vector<apoio::DadosTamanho> tamanhos = apoio::tamanhos(db);
    if (tamanhos.empty())
        return;
    const apoio::DadosTamanho& t = tamanhos.front();

    const QStringList numeros = apoio::numerosPropostas(db, 2, QStringLiteral("SE"));
    proposta(db, numeros.at(0), 3, QStringLiteral("Adutora Leste"), QStringLiteral("RFQ-2230"));
    item(db, numeros.at(0), {1, t.familia, t.modelo, t.tamanho, {}, {}, 4, 10000.0, 0});
    item(db, numeros.at(0), {2, QStringLiteral("H"), kVariosModelos, kVariosTamanhos, QStringLiteral("WQB 40 / WQB 65"),
                             QStringLiteral("125 a 200"), 2, 9000.0, 0});
    item(db, numeros.at(0), {3, QStringLiteral("P"), t.modelo, t.tamanho, {}, {}, 0, 800.0, 1});
    Atualiza_Totais(db, numeros.at(0), QStringLiteral("0"));

    // Five items announced, two typed so far.
    proposta(db, numeros.at(1), 5, QStringLiteral("Reservatório Alto"), QStringLiteral("RFQ-2231"));
    item(db, numeros.at(1), {1, t.familia, t.modelo, t.tamanho, {}, {}, 2, 5000.0, 0});
    item(db, numeros.at(1), {2, QStringLiteral("P"), t.modelo, t.tamanho, {}, {}, 0, 350.0, 1});
    Atualiza_Totais(db, numeros.at(1), QStringLiteral("0"));
}

} // namespace vortiga::demo
