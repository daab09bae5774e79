// Every page a proposal prints, read in English as an English reader reads it: every number on it
// in the English number format ("1,234.50", never "164,00" nor "1.234,50") and every unit beside a
// figure, never alone, after a caption over a blank or after a text ("6 LEADS V"). The pages of
// every demo proposal, as they stand (and the pages of their figures once more under the unit
// standard "US"): the commercial
// part with the price sheet (the motor apart too), the technical part, the data sheets of every
// family, the fax cover, the follow-up sheet, the preview of the lines, the simplified proposal,
// the curve page of every item that has one, the listing's curve sheet and the system-curve page;
// the one-page sheets of a line of every manual editor; and every page of a line the selection made
// for a viscous liquid in a "US" proposal (its curves, its factors). The curve sheet the pump-curve
// view and the characteristic-curve form print are read by their form tests (tst_curva,
// tst_curva_caracteristica). A management report too: the hit rates per division over proposals of
// large totals.
#include "curves/Grafico.h"
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/ConsultaProposta.h"
#include "documents/CurvaProposta.h"
#include "documents/Fap.h"
#include "documents/FolhaManual.h"
#include "documents/FolhasDados.h"
#include "documents/Listagem.h"
#include "documents/Paginas.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "reports/RapD.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/LinhaSelecionada.h"
#include "support/LinhasManuais.h"
#include "support/NumerosImpressos.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

constexpr quint8 kIngles = 2;
const QDate kHoje(2031, 5, 7);

const auto medida = teste::medidaAproximada;
// The chart of the system-curve page: its plot, axis numbers and captions.
constexpr curvas::Retangulo kGraficoSistema{200, 1450, 4650, 3800};

std::vector<ChaveProposta> versoesComLinhas(const QSqlDatabase& d)
{
    std::vector<ChaveProposta> r;
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA FROM LINHA_PROPOSTA "
                                             "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA"));
    while (q.next())
        r.push_back({q.value(0).toString(), q.value(1).toString()});
    return r;
}

std::vector<int> itens(const QSqlDatabase& d, const ChaveProposta& k)
{
    std::vector<int> r;
    QSqlQuery q = db::exec(d,
                           QStringLiteral("SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                          "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {k.numero, k.versao});
    while (q.next())
        r.push_back(q.value(0).toInt());
    return r;
}

// Every part of the complete proposal ticked.
PartesProposta todasAsPartes()
{
    PartesProposta p;
    p.capaCom = p.complCom = p.escopoForn = p.precos = p.anexosCom = p.garantia = p.comentarios = true;
    p.capaTec = p.complTec = p.dsheet = p.pintura = p.anexosTec = p.desenhos = p.pcq = true;
    return p;
}

// A horizontal line the selection makes for a viscous liquid (60 cSt) in a "US" proposal: flow and
// head in gpm and ft, the correction factors on its pages. False (with the reason) when the run or
// the save failed.
testing::AssertionResult gravaLinhaViscosaUS(const QSqlDatabase& d, const QString& numero)
{
    const teste::LinhaViscosa l = teste::gravaLinhaViscosa(d, numero, QStringLiteral("US"), 0.22712471, 0.3048);
    if (!l.candidato)
        return testing::AssertionFailure() << l.falha.toStdString();
    return testing::AssertionSuccess();
}

class NumerosDasPaginas : public teste::TesteComBanco {
protected:
    QStringList achados;
    QSet<QString> lidas; // the kinds of page read

    void le(const QString& tipo, const QString& onde, const relatorio::Documento& doc)
    {
        const relatorio::Medidor m;
        for (std::size_t i = 0; i < doc.paginas.size(); ++i)
            achados << teste::faltasDeNumeros(teste::textosImpressos(doc.paginas[i], m), kIngles,
                                              QStringLiteral("%1 %2 p.%3 (%4)").arg(tipo, onde).arg(i + 1).arg(doc.paginas[i].relatorio));
        if (!doc.paginas.empty())
            lidas.insert(tipo);
    }
    // A page drawn on the canvas; `graficos`, its charts.
    void le(const QString& tipo, const QString& onde, const PaginasGravadas& g, const std::vector<curvas::Retangulo>& graficos)
    {
        for (int i = 0; i < g.paginas(); ++i)
            achados << teste::faltasDeNumeros(teste::textosImpressos(g.pagina(i), medida, graficos), kIngles,
                                              QStringLiteral("%1 %2 p.%3").arg(tipo, onde).arg(i + 1));
        if (!g.vazio())
            lidas.insert(tipo);
    }

    // Every page of a proposal version in English; with `soFiguras`, only the pages that print its
    // duty figures in the units of its standard (data sheets, simplified proposal, curve pages).
    void leProposta(const ChaveProposta& k, const QString& pasta, bool soFiguras = false)
    {
        const QSqlDatabase b = d();
        const auto dic = Dicionario::daConexao(b);
        const auto traduz = [dic](const QString& t) { return dic->traduz(t, kIngles); };
        const QString onde = k.numero + QLatin1Char('/') + k.versao + QLatin1Char(' ') +
                             db::scalar(b, "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                        {k.numero, k.versao})
                                 .toString();
        ContextoImpressao ctx = contextoDaProposta(b, k, kIngles, 1);
        ctx.partes = todasAsPartes();
        ctx.pastaRtf = pasta;
        EntradaParte e;
        e.ctx = ctx;
        e.pasta = pasta;
        e.hoje = kHoje;
        e.traduz = traduz;
        if (!soFiguras) {
            le(QStringLiteral("commercial part"), onde, parteComercial(b, e, documentosComerciais(ctx.partes)));
            EntradaParte motorApart = e;
            motorApart.ctx.precoMotorSeparado = true;
            le(QStringLiteral("price sheet (motor apart)"), onde, parteComercial(b, motorApart, {DocComercial::Precos}));
            le(QStringLiteral("technical part"), onde, parteTecnica(b, e, documentosTecnicosDaVersao(b, k, ctx.partes)));
            le(QStringLiteral("fax cover"), onde, capaFax(b, k, kIngles, kHoje));
            if (std::optional<DadosFap> fap = leDadosFap(b, k)) {
                fap->idioma = kIngles;
                le(QStringLiteral("follow-up sheet"), onde, montaFap(*fap, kHoje, traduz));
            }
        }
        le(QStringLiteral("data sheets"), onde, folhasDeDados(b, ctx));
        if (!soFiguras)
            le(QStringLiteral("preview of the lines"), onde, consultaProposta(b, k, 0, kIngles));

        PedidoFax pedido;
        pedido.chave = k;
        pedido.divisor = 1;
        pedido.idioma = kIngles;
        pedido.idiomaFormulario = kIngles;
        pedido.precoMotor = true;
        pedido.precoTestes = true;
        pedido.hoje = kHoje;
        PaginasGravadas fax(1);
        fax.defineMedida(medida);
        desenhaPropostaFax(fax, b, pedido);
        le(QStringLiteral("simplified proposal"), onde, fax, {curvas::kAreaFax});

        for (const int linha : itens(b, k)) {
            const QString item = onde + QStringLiteral(" item %1").arg(linha);
            const PaginaCurva pc = lePaginaCurva(b, k, linha, kIngles);
            if (pc.falha == FalhaCurva::Nenhuma) {
                PaginasGravadas curva(1);
                curva.defineMedida(medida);
                desenhaPaginaCurva(curva.tela(), b, k, linha, pc, kIngles, 1, traduz);
                le(QStringLiteral("curve page"), item, curva, {curvas::kAreaPadrao});
            }
            if (listagemTemCurva(b, k, linha)) {
                PaginasGravadas listagem(1);
                listagem.defineMedida(medida);
                desenhaCurvaListagem(listagem, b, k, linha, kIngles, 1);
                le(QStringLiteral("listing's curve sheet"), item, listagem, {curvas::kAreaPadrao});
            }
            const FolhaSistemaLinha sistema = preparaSistemaLinha(b, k, linha, kIngles, 1);
            if (sistema.folha) {
                PaginasGravadas s(1);
                s.defineMedida(medida);
                curvas::Imprime_Curva_Sistema(s.tela(), b, *sistema.folha);
                le(QStringLiteral("system-curve page"), item, s, {kGraficoSistema});
            }
        }
    }
};

} // namespace

TEST_P(NumerosDasPaginas, PaginasEmInglesNoFormatoInglesEUnidadesAoLadoDeFiguras)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase b = d();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // A line of every manual editor (their one-page sheets), and a line the selection made for a
    // viscous liquid in US units.
    teste::gravaLinhasManuais(b);
    ASSERT_TRUE(gravaLinhaViscosaUS(b, QStringLiteral("NUM-US-1")));
    db::exec(b, "UPDATE MODELO_BOMBAS SET COM_CURVA = 'S' WHERE MODELO = 'WQB-ETA'");

    const std::vector<ChaveProposta> versoes = versoesComLinhas(b);
    ASSERT_GE(versoes.size(), 4u);
    for (const ChaveProposta& k : versoes)
        leProposta(k, pasta.path());
    // Once more with every proposal under the unit standard "US": the pages of its figures, in gpm,
    // ft, psi, hp.
    db::exec(b, "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US'");
    for (const ChaveProposta& k : versoes)
        leProposta(k, pasta.path(), true);

    // A management report: its money and shares in the English format.
    {
        const auto dec = [](const char* t) { return *Decimal::deTexto(QString::fromLatin1(t)); };
        std::vector<gerencial::PropostaRap> ps;
        for (const auto& [numero, status, total, ganho] :
             {std::tuple{"811SE00001", "GT", "1234567.5", "1234567.5"}, std::tuple{"811SE00002", "GP", "2500.25", "1000.1"},
              std::tuple{"811SE00003", "PE", "98765.4", "0"}}) {
            gerencial::PropostaRap p;
            p.numero = QString::fromLatin1(numero);
            p.versao = QStringLiteral("0");
            p.data = QStringLiteral("14/03/2031");
            p.status = QString::fromLatin1(status);
            p.classe = QStringLiteral("C");
            p.moeda = QStringLiteral("R$");
            p.total = dec(total);
            p.ganho = dec(ganho);
            p.perdido = p.total - p.ganho;
            ps.push_back(p);
        }
        gerencial::EntradasRapD e;
        e.divisao = QStringLiteral("SE");
        e.moeda = QStringLiteral("R$");
        e.prefixoInicial = QStringLiteral("811");
        e.prefixoFinal = QStringLiteral("902");
        gerencial::ContextoRelatorio c;
        c.autor = teste::kAdministrador;
        c.moedaPadrao = QStringLiteral("R$");
        c.hoje = kHoje;
        c.idioma = kIngles;
        le(QStringLiteral("management report"), QStringLiteral("RAP-D"),
           gerencial::documentoRapD(b, gerencial::conteudoRapD(e, ps, gerencial::Fatores(), c), nullptr));
    }

    for (const char* tipo : {"management report", "commercial part", "price sheet (motor apart)", "technical part", "data sheets", "fax cover",
                             "follow-up sheet", "preview of the lines", "simplified proposal", "curve page",
                             "listing's curve sheet", "system-curve page"})
        EXPECT_TRUE(lidas.contains(QString::fromUtf8(tipo))) << tipo;
    achados.removeDuplicates();
    EXPECT_TRUE(achados.isEmpty()) << achados.size() << " found:\n" << achados.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bancos, NumerosDasPaginas, ::testing::Values(std::string("sqlite")), teste::nomeBanco);
