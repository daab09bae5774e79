// A package drainage set has one discharge nozzle, the pump's: the selected pump saved as the
// selected-pump form hands it over keeps that nozzle as the pump's, and every page of the line (the
// data sheet and the simplified proposal, in Portuguese and English) prints it as the pump's, with
// its size and position, never the size of a nozzle the set does not have. On SQLite and (when
// configured) PostgreSQL.
#include "catalogue/DadosBombaSelecionada.h"
#include "curves/Canvas.h"
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "documents/Relatorio.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/LinhaSelecionada.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;

namespace {

class BocalDescarga : public teste::TesteComBanco {};

const QString kProposta = QStringLiteral("BOCAL-1");

// The texts of a fax row, left to right, left of the value column's end.
QStringList linhaFax(const curvas::CanvasGravador& g, int y)
{
    return teste::textosDaLinha(g, y, 2300);
}

} // namespace

TEST_P(BocalDescarga, ConjuntoDeDrenagemImprimeOBocalDaBombaEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::PropostaDeTeste proposta;
    proposta.numero = kProposta;
    proposta.itens = 2;
    proposta.padrao = QStringLiteral("US");
    proposta.insere(d);

    // TF-60 at 242 gpm and 100 ft.
    hidraulica::EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = QStringLiteral("TORVEGOLT FENDRIX");
    e.combMatl = QStringLiteral("AI");
    e.padraoUnitario = QStringLiteral("US");
    e.vazao = QStringLiteral("242");
    e.altura = QStringLiteral("100");
    e.npshDisponivel = QStringLiteral("0");
    e.temperatura = QStringLiteral("25");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = QStringLiteral("1,01");
    e.viscosidade = QStringLiteral("1");
    e.rotacao = QStringLiteral("3500");
    const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(d, e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    const auto c = std::find_if(r.linhas.begin(), r.linhas.end(), [](const auto& x) { return x.tamanho == "TF-60"; });
    ASSERT_NE(c, r.linhas.end());
    ASSERT_EQ(c->estado, "T") << c->mensagemRecusa().texto().toStdString();

    // The nozzle rows as the selected-pump form fills them: the first (hidden for a package set)
    // with the catalogue's other nozzle, the second, shown, with its discharge nozzle.
    const catalogo::ConstrutivoBocais k = catalogo::carregaConstrutivo(d, e.modelo, c->tamanho);
    const catalogo::Flanges f = catalogo::Carga_Flange(k, false);
    ASSERT_NE(f.diametroSuccao, f.diametroDescarga);
    propostas::LinhaSelecao l = teste::linhaSelecionada(kProposta, e, r, *c);
    l.liquido = QStringLiteral("Esgoto sanitário");
    l.tipoDatasheet = QStringLiteral("B");
    l.potenciaConsumida = QStringLiteral("5");
    l.motorRecomendado = QStringLiteral("6");
    l.succao = {f.diametroSuccao, f.normaSuccao, f.classeSuccao, QStringLiteral("Horiz. a Direita")};
    l.descarga = {f.diametroDescarga, f.normaDescarga, f.classeDescarga, QStringLiteral("Vertical")};
    l.pFator = 1.0138697;
    const auto falha = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(falha) << falha->mensagem().toStdString();

    // Kept as the pump's discharge nozzle; no bend's.
    const auto s = db::first(d, QStringLiteral("SELECT * FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?"), {kProposta});
    ASSERT_TRUE(s);
    EXPECT_EQ(db::text(*s, QStringLiteral("FLANGE_BOMBA_DIAM_SUBVEL")), f.diametroDescarga);
    EXPECT_EQ(db::text(*s, QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL")), QStringLiteral("Vertical"));
    EXPECT_EQ(db::text(*s, QStringLiteral("FLANGE_BOMBA_CLASSE_SUBVEL")), f.classeDescarga);
    EXPECT_TRUE(db::text(*s, QStringLiteral("FLANGE_CURVA_DIAM_SUBVEL")).trimmed().isEmpty());
    EXPECT_TRUE(db::text(*s, QStringLiteral("FLANGE_CURVA_POSICAO_SUBVEL")).trimmed().isEmpty());

    const QString dn = QString(f.diametroDescarga).remove(QStringLiteral("mm")).trimmed();
    const QString outro = QString(f.diametroSuccao).remove(QStringLiteral("mm")).trimmed();
    for (const quint8 idioma : {quint8(0), quint8(2)}) {
        SCOPED_TRACE(int(idioma));
        // The data sheet: the one nozzle on the pump's row.
        const documentos::ContextoImpressao ctx = documentos::contextoDaProposta(d, {kProposta, QStringLiteral("0")}, idioma, 1);
        const relatorio::Documento folhas = documentos::folhasDeDados(d, ctx);
        ASSERT_EQ(folhas.paginas.size(), 1u);
        const relatorio::Pagina& p = folhas.paginas[0];
        EXPECT_TRUE(p.texto(QStringLiteral("FLANGE_BOMBA_DIAM_SUBVEL")).startsWith(dn))
            << p.texto(QStringLiteral("FLANGE_BOMBA_DIAM_SUBVEL")).toStdString();
        EXPECT_FALSE(p.texto(QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL")).isEmpty());
        EXPECT_EQ(p.procura(QStringLiteral("FLANGE_CURVA_DIAM_SUBVEL")), nullptr);
        for (const relatorio::ItemPosto& i : p.itens)
            EXPECT_FALSE(i.texto.trimmed() == outro) << i.nome.toStdString();

        // The simplified proposal: the discharge nozzle row names the same nozzle.
        documentos::PedidoFax pedido;
        pedido.chave = {kProposta, QStringLiteral("0")};
        pedido.divisor = 1;
        pedido.idioma = idioma;
        documentos::PaginasGravadas gravadas(1);
        ASSERT_EQ(documentos::desenhaPropostaFax(gravadas, d, pedido), 1);
        const QStringList diametro = linhaFax(gravadas.pagina(0), 2900);
        ASSERT_GE(diametro.size(), 3) << diametro.join('|').toStdString();
        EXPECT_TRUE(diametro.at(2).startsWith(dn)) << diametro.join('|').toStdString();
        const QStringList posicao = linhaFax(gravadas.pagina(0), 3000);
        ASSERT_GE(posicao.size(), 3) << posicao.join('|').toStdString();
        EXPECT_EQ(posicao.at(2), p.texto(QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL")));
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, BocalDescarga, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
