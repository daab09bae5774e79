// Schema version 18, a new database only: the demo rows of the usage statistics: an estimator's
// proposals of this month and last, with lines made by the selection tool and manual ("F") lines,
// one announcing more items than it has, one issued the month after its registration; then the
// scope rows, the totals of every demo proposal written line by line and the prices of the
// registered ones as the program's own saves leave them, and the yearly objectives worked out
// again with them.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Linhas.h"
#include "scope/Conjuntos.h"
#include "scope/Horizontal.h"
#include "scope/Pacote.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace vortiga::demo {

using namespace db;

namespace {

struct PropostaEstatistica {
    int itens;              // QUANTIDADE_ITENS
    const char* linhas;     // TIPO_SELECAO of each line present ("A" the selection tool, "F" manual)
    int mesesAtras;         // registration month: this month minus this
    int emitidaDepois;      // issued this many months after the registration month (-1: not issued)
    const char* status;
};

void trocaDemoEstatisticas(const QSqlDatabase& db)
{
    const PropostaEstatistica propostas[] = {
        {2, "AA", 0, 0, "EM"},
        {3, "AF", 0, 0, "EM"},  // announces three items, has two
        {1, "F", 0, -1, "RE"},
        {2, "", 0, -1, "RE"},   // no line yet
        {2, "AF", 1, 1, "EM"},  // registered last month, issued this month
        {1, "A", 0, 0, "DE"},   // declined: never counted
    };
    const int quantas = int(std::size(propostas));
    const QDate hoje = relogio::hoje();
    for (int i = 0; i < quantas; ++i) {
        const PropostaEstatistica& p = propostas[i];
        const QString numero = apoio::numerosPropostas(db, 1, QStringLiteral("SE")).constFirst();
        // The number names the registration month.
        const QDate registro = QDate(hoje.year(), hoje.month(), 1).addMonths(-p.mesesAtras);
        const QString numeroMes = QString::number(registro.year() % 10) +
                                  QStringLiteral("%1").arg(registro.month(), 2, 10, QLatin1Char('0')) + numero.mid(3);
        const QDate emissao = p.emitidaDepois < 0 ? QDate() : registro.addMonths(p.emitidaDepois).addDays(2);
        apoio::insere(db, QStringLiteral("PROPOSTA"),
                      {{QStringLiteral("NUM_PROPOSTA"), numeroMes},
                       {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
                       {QStringLiteral("STATUS"), QString::fromLatin1(p.status)},
                       {QStringLiteral("QUANTIDADE_ITENS"), p.itens},
                       {QStringLiteral("COD_COORDENADOR"), QStringLiteral("101")},
                       {QStringLiteral("COD_ORCAMENTISTA"), QStringLiteral("1011")},
                       {QStringLiteral("NOME_FANTASIA"), QStringLiteral("AGUAS DO VALE")},
                       {QStringLiteral("CONTATO"), QStringLiteral("Paulo Rezende")},
                       {QStringLiteral("DEPTO"), QStringLiteral("ENGENHARIA")},
                       {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("C")},
                       {QStringLiteral("MOEDA"), QStringLiteral("R$")},
                       {QStringLiteral("NOME_PROJETO"), QStringLiteral("Uso da seleção %1").arg(i + 1)},
                       {QStringLiteral("COMENTARIOS_PROPOSTA"), QStringLiteral("Proposta de demonstração do escritório de vendas (estatísticas de uso).\n")},
                       {QStringLiteral("DATA_CONSULTA"), registro.addDays(1)},
                       {QStringLiteral("DATA_PROPOSTA"), emissao.isValid() ? QVariant(emissao)
                                                                           : QVariant(QMetaType(QMetaType::QDate))}});
        const QString tipos = QString::fromLatin1(p.linhas);
        for (int k = 0; k < tipos.size(); ++k)
            apoio::insere(db, QStringLiteral("LINHA_PROPOSTA"),
                          {{QStringLiteral("NUM_PROPOSTA"), numeroMes},
                           {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
                           {QStringLiteral("LINHA_PROPOSTA"), k + 1},
                           {QStringLiteral("TIPO_SELECAO"), tipos.mid(k, 1)},
                           {QStringLiteral("TIPO_LINHA_PROPOSTA"), QStringLiteral("B")},
                           {QStringLiteral("MODELO"), tipos.at(k) == u'F' ? QStringLiteral("VÁRIOS MODELOS")
                                                                          : QStringLiteral("WQB-ETA")},
                           {QStringLiteral("TAMANHO"), QStringLiteral("50-200")},
                           {QStringLiteral("OBS9"), QStringLiteral("Bomba de serviço")},
                           {QStringLiteral("OBS10"), QStringLiteral("sem seleção")},
                           {QStringLiteral("QTD_BOMBAS"), 1 + k}});
    }
}

// The versions of the demo proposals written line by line (the generated proposals of the
// management reports carry their own totals and prices): every one, or the registered ones.
std::vector<std::pair<QString, QString>> versoesDemo(const QSqlDatabase& db, bool soRegistradas)
{
    std::vector<std::pair<QString, QString>> versoes;
    QSqlQuery q = exec(db,
                       QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA <> 'PROJETISTA' "
                                      "AND (COMENTARIOS_PROPOSTA IS NULL OR COMENTARIOS_PROPOSTA NOT LIKE ?)%1")
                           .arg(soRegistradas ? QStringLiteral(" AND STATUS = 'RE'") : QString()),
                       {QStringLiteral("%relatórios gerenciais%")});
    while (q.next())
        versoes.emplace_back(q.value(0).toString(), q.value(1).toString());
    return versoes;
}

// The rows of a line by family letter and key word.
QStringList tiposDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    QStringList tipos;
    QSqlQuery q = exec(db,
                       QStringLiteral("SELECT TIPO_DATASHEET, ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA WHERE "
                                      "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                       {numero, versao, linha});
    while (q.next())
        tipos << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return tipos;
}

// One line loaded by its family's `carrega` and saved untouched by `grava`. A line its set refuses
// to save keeps its rows, as the set leaves them; so does a line holding kinds of rows its pages
// cannot show again (of its family or another), which the printed documents of the demo need.
template <typename Carrega, typename Grava>
void regrava(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero, const QString& versao, int linha,
             Carrega carrega, Grava grava)
{
    const auto carga = carrega(db, autor, numero, versao, linha);
    if (carga.resultado != decltype(carga.resultado)::Carregada)
        return;
    const QStringList antes = tiposDaLinha(db, numero, versao, linha);
    sobPontoDeSalvamento(db, [&] {
        try {
            // The demo's build tells nobody what a save did to a price.
            static_cast<void>(grava(db, autor, carga.estado));
        } catch (const DbError& recusa) {
            // A refusal of the pages' values writes nothing; a failed statement is not a refusal.
            if (!recusa.codigo().isEmpty())
                throw;
            return false;
        }
        const QStringList depois = tiposDaLinha(db, numero, versao, linha);
        return std::all_of(antes.cbegin(), antes.cend(), [&](const QString& t) { return depois.contains(t); });
    });
}

// The scope rows of the registered demo lines are what their family's scope save writes: each line
// is loaded and saved, as "Próxima" then "Gravar e Voltar" do with pages nobody touched (the save
// prices its rows from the catalogue), so that a user's first untouched save changes nothing.
void escoposDemo(const QSqlDatabase& db, const propostas::Autor& autor)
{
    for (const auto& chave : versoesDemo(db, true)) {
        // Named copies: the lambdas below capture them.
        const QString numero = chave.first, versao = chave.second;
        // Every line its set takes (not one made outside the program), its scope written or not: a
        // line whose scope was never saved gets what its pages propose, as their first save writes it.
        QSqlQuery q = exec(db,
                           QStringLiteral("SELECT L.LINHA_PROPOSTA, L.TIPO_DATASHEET, L.MODELO FROM LINHA_PROPOSTA L "
                                          "WHERE L.NUM_PROPOSTA = ? AND L.VERSAO_PROPOSTA = ? AND (L.TIPO_SELECAO IS NULL "
                                          "OR L.TIPO_SELECAO <> 'F') ORDER BY L.LINHA_PROPOSTA"),
                           {numero, versao});
        std::vector<std::pair<int, escopo::Conjunto>> linhas;
        while (q.next())
            linhas.emplace_back(q.value(0).toInt(), escopo::conjuntoDaLinha(q.value(1).toString().trimmed(), q.value(2).toString()));
        for (const auto& [item, conjunto] : linhas) {
            const int linha = item;
            const auto com = [&](auto carrega, auto grava) { regrava(db, autor, numero, versao, linha, carrega, grava); };
            switch (conjunto) {
            case escopo::Conjunto::Horizontal: com(escopo::carregaLinha, escopo::gravaNaTransacao); break;
            case escopo::Conjunto::Vertical: com(escopo::vertical::carregaLinha, escopo::vertical::gravaNaTransacao); break;
            case escopo::Conjunto::Submersivel:
                // Its second page, shown by "Próxima", starts from the first page's choices.
                com(escopo::submersivel::carregaLinha,
                    [](const QSqlDatabase& b, const propostas::Autor& a, escopo::submersivel::Estado e) {
                        escopo::submersivel::ativaPagina2(e);
                        return escopo::submersivel::gravaNaTransacao(b, a, e);
                    });
                break;
            case escopo::Conjunto::Submersa: com(escopo::submersa::carregaLinha, escopo::submersa::gravaNaTransacao); break;
            case escopo::Conjunto::Pacote:
                // A line whose motor was never chosen: the one an estimator picks first, three-phase
                // (else single-phase) at the first voltage the catalogue lists for it.
                com(escopo::pacote::carregaLinha,
                    [](const QSqlDatabase& b, const propostas::Autor& a, escopo::pacote::EstadoPacote e) {
                        namespace pc = escopo::pacote;
                        for (const pc::Fases f : {pc::Fases::Trifasica, pc::Fases::Monofasica}) {
                            if (e.fases != pc::Fases::Nenhuma)
                                break;
                            static_cast<void>(pc::escolheFases(b, e, f));
                            if (e.tensoes.isEmpty())
                                e.fases = pc::Fases::Nenhuma;
                            else
                                e.tensao = e.tensoes.first();
                        }
                        return pc::gravaNaTransacao(b, a, e);
                    });
                break;
            case escopo::Conjunto::Polpa: com(escopo::polpa::carregaLinha, escopo::polpa::gravaNaTransacao); break;
            case escopo::Conjunto::Nenhum: break;
            }
        }
    }
}

// Their totals are what every save of a line leaves (Atualiza_Totais); the registered ones hold the
// prices their price build-up sheet writes back (the charges it applies, each line's total and price
// of one pump from its priced rows), as after the first print of the sheet, which writes them back.
void totaisEPrecosDemo(const QSqlDatabase& db)
{
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    escoposDemo(db, demonstracao);
    for (const auto& [numero, versao] : versoesDemo(db, false))
        Atualiza_Totais(db, numero, versao);
    for (const auto& [numero, versao] : versoesDemo(db, true))
        precos::escrevePlanilha(db, demonstracao, precos::montaPlanilha(db, demonstracao, numero, versao));
}

} // namespace

void trocaDemo(const QSqlDatabase& db)
{
    trocaDemoEstatisticas(db);
    verticaisDaSelecaoDemo(db);
    horizontaisDaSelecaoDemo(db);
    linhasDaSelecaoDemo(db);
    submersasDaSelecaoDemo(db);
    motoresHorizontaisDemo(db);
    acoplamentosDemo(db);
    totaisEPrecosDemo(db);
    // The yearly objectives are worked out from the demo proposals present: again, with these.
    exec(db, QStringLiteral("DELETE FROM OBJETIVO_VENDAS"));
    relatoriosDemoObjetivos(db);
}

} // namespace vortiga::demo
