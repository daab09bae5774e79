// Schema version 18, a new database only: the demo rows of the usage statistics: an estimator's
// proposals of this month and last, with lines made by the selection tool and manual ("F") lines,
// one announcing more items than it has, one issued the month after its registration; then the
// totals of every demo proposal written line by line and the prices of the registered ones as the
// program's own saves leave them, and the yearly objectives worked out again with them.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Linhas.h"

#include <QDate>
#include <QSqlQuery>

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

// Their totals are what every save of a line leaves (Atualiza_Totais); the registered ones hold the
// prices their price build-up sheet writes back (the charges it applies, each line's total and price
// of one pump from its priced rows), as after the first print of the sheet, which writes them back.
void totaisEPrecosDemo(const QSqlDatabase& db)
{
    for (const auto& [numero, versao] : versoesDemo(db, false))
        Atualiza_Totais(db, numero, versao);
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    for (const auto& [numero, versao] : versoesDemo(db, true))
        precos::escrevePlanilha(db, demonstracao, precos::montaPlanilha(db, demonstracao, numero, versao));
}

} // namespace

void trocaDemo(const QSqlDatabase& db)
{
    trocaDemoEstatisticas(db);
    totaisEPrecosDemo(db);
    // The yearly objectives are worked out from the demo proposals present: again, with these.
    exec(db, QStringLiteral("DELETE FROM OBJETIVO_VENDAS"));
    relatoriosDemoObjetivos(db);
}

} // namespace vortiga::demo
