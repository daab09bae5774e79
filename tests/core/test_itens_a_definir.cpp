// A motor and a coupling the maker supplies, left to choose on the horizontal scope's first page (a
// line of the selection saved as the page opens): the save says what was left to choose, and every
// page of the line prints "a definir" where the choice goes (the simplified proposal's motor and
// coupling rows, the data sheet's motor, power, coupling maker and model), in Portuguese, Spanish
// and English; no page prints the line's recommended power as the motor's. Once chosen, nothing is
// said and the pages print the choice. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "pricing/PlanilhaPrecos.h"
#include "scope/Horizontal.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::escopo;
using curvas::CanvasGravador;
using documentos::PaginasGravadas;
using teste::kAdministrador;

namespace {

const QString kNum = QStringLiteral("T3101");
const QString kVersao = QStringLiteral("0");

class ItensADefinir : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        db::exec(d(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, "
                 "COD_ORCAMENTISTA, NOME_PADRAO_UNITARIO) VALUES (?, '0', 'AGUAS DO VALE', 'RE', 'R$', '12', '77', 'SI')",
                 {kNum});
        // A line of the selection of 2 pumps absorbing 27,40 cv: 31,51 cv recommended.
        db::exec(d(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, "
                 "MOTOR_RECOMENDADO, TEMPERATURA_OPERACAO, LIQUIDO_BOMBEAR, COMB_MATLS, ROSCADA_FLANGEADA, "
                 "VALOR_UNIT_LIN_PROPOSTA) VALUES (?, '0', 1, 'H', 'A', 'WQB-ETA', '65-200', 'B-1', 2, '60', 1750, 27.4, "
                 "31.51, 20, 'Água limpa', 'FF', 'F', 10000)",
                 {kNum});
        db::exec(d(),
                 "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, VEDACAO_GAXETA_HOR) "
                 "VALUES (?, '0', 1, 'H', 'G')",
                 {kNum});
        dic = Dicionario::le(d());
    }

    EstadoEscopo carrega() const
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, kVersao, 1);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }

    QString tr(const char* t, quint8 idioma) const { return dic->traduz(QString::fromUtf8(t), idioma); }

    PaginasGravadas fax(quint8 idioma) const
    {
        documentos::PedidoFax p;
        p.chave = {kNum, kVersao};
        p.linha = 1;
        p.divisor = 1;
        p.idioma = p.idiomaFormulario = idioma;
        PaginasGravadas g(1);
        documentos::desenhaPropostaFax(g, d(), p);
        return g;
    }

    relatorio::Pagina folha(quint8 idioma) const
    {
        documentos::ContextoImpressao c = documentos::contextoDaProposta(d(), {kNum, kVersao}, idioma, 1);
        c.partes.dsheet = true;
        const relatorio::Documento doc = documentos::compostoFolhas(d(), c);
        EXPECT_EQ(doc.paginas.size(), 1u);
        return doc.paginas.empty() ? relatorio::Pagina{} : doc.paginas.front();
    }

    std::shared_ptr<const Dicionario> dic;
};

QString textoEm(const CanvasGravador& g, int x, int y)
{
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y)
            return c.texto;
    return QStringLiteral("<nada>");
}

// No text of the page names the recommended power (31,51 / 31.51).
void semPotenciaRecomendada(const QStringList& textos)
{
    for (const QString& t : textos)
        EXPECT_FALSE(t.contains(QStringLiteral("31,51")) || t.contains(QStringLiteral("31.51"))) << t.toStdString();
}

QStringList textosDe(const CanvasGravador& g)
{
    QStringList r;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto)
            r << c.texto;
    return r;
}

const char* const kADefinir[] = {"a definir", "a definir", "to be defined"};

// The note printed right under the set price (at its left, below it, before the next price row);
// "<nada>" when there is none.
QString notaSobOPreco(const CanvasGravador& g)
{
    int yPreco = -1;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == 1870)
            yPreco = c.oy1;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && yPreco >= 0 && c.ox1 == 250 && c.oy1 > yPreco && c.oy1 < yPreco + 150 &&
            c.estado.estiloFonte == curvas::Italico)
            return c.texto;
    return QStringLiteral("<nada>");
}

} // namespace

TEST_P(ItensADefinir, MotorELuvaNaoEscolhidosImprimemADefinir)
{
    // The first page as it opens: the maker supplies motor and coupling, neither chosen.
    EstadoEscopo e = carrega();
    ASSERT_EQ(e.p1.fornecMotor, FornecMotor::MotorWQB);
    ASSERT_EQ(e.p1.fornecLuva, FornecLuva::LuvaWQB);
    ASSERT_TRUE(e.p1.fabricante.isEmpty() && e.p1.potencia.isEmpty());
    ASSERT_TRUE(e.p1.luvaFabricante.isEmpty() && e.p1.luvaModelo.isEmpty());
    const Gravacao g = grava(d(), kAdministrador, e);
    EXPECT_EQ(g.avisoADefinir.texto(),
              QStringLiteral("Gravado. Ficou por escolher, e as páginas da proposta imprimem \"a definir\" no seu lugar: "
                             "Motor (fabricante e potência); Luva Elástica (fabricante e modelo)."));
    EXPECT_EQ(g.avisoADefinir.texto([this](const QString& t) { return dic->traduz(t, 2); }),
              QStringLiteral("Saved. Left to choose, and printed \"to be defined\" in its place on the proposal's pages: "
                             "Motor (maker and power); Flexible Coupling (maker and model)."));

    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        const QString aDefinir = QString::fromUtf8(kADefinir[idioma]);
        // The simplified proposal: the motor and the coupling model to be defined, no details line.
        const PaginasGravadas f = fax(idioma);
        const CanvasGravador& p = f.pagina(0);
        EXPECT_EQ(textoEm(p, 1130, 4300), aDefinir);
        EXPECT_EQ(textoEm(p, 1130, 4200), aDefinir);
        EXPECT_EQ(textoEm(p, 350, 4400), QStringLiteral("<nada>"));
        semPotenciaRecomendada(textosDe(p));
        // The set price holds neither (no price of theirs yet): the page says so right under it.
        const QString nota = tr("O preço não inclui os itens a definir: %1.", idioma);
        const QString motor = tr("Motor Elétrico", idioma), luva = tr("Luva Elástica", idioma);
        EXPECT_EQ(notaSobOPreco(p), nota.arg(Capitaliza(motor) + QStringLiteral(", ") + Capitaliza(luva)));
        // The data sheet: the same words where the choice goes.
        const relatorio::Pagina s = folha(idioma);
        EXPECT_EQ(s.texto(QStringLiteral("valMotor")), aDefinir);
        EXPECT_EQ(s.texto(QStringLiteral("valPotenciaMotor")), aDefinir);
        EXPECT_EQ(s.texto(QStringLiteral("valLuva")), aDefinir);
        EXPECT_EQ(s.texto(QStringLiteral("valLuvaModelo")), aDefinir);
        semPotenciaRecomendada(s.textos());
    }
    EXPECT_EQ(notaSobOPreco(fax(0).pagina(0)),
              QStringLiteral("O preço não inclui os itens a definir: Motor elétrico, Luva elástica."));

    // A price typed on the build-up sheet for the motor puts it in the set price: the note names the
    // coupling alone, though both still read "a definir".
    precos::PlanilhaPrecos planilha = precos::montaPlanilha(d(), kAdministrador, kNum, kVersao);
    const int f = planilha.folhaDaLinha(1);
    ASSERT_GE(f, 0);
    for (int i = 0; i < int(planilha.folhas[size_t(f)].itens.size()); ++i)
        if (planilha.folhas[size_t(f)].itens[size_t(i)].chave == QLatin1String("ACIONADOR")) {
            ASSERT_FALSE(precos::editaCelula(planilha, f, i, 2, QStringLiteral("4.100,00")));
        }
    ASSERT_TRUE(precos::gravaPlanilha(d(), kAdministrador, planilha));
    const PaginasGravadas depois = fax(0);
    EXPECT_EQ(textoEm(depois.pagina(0), 1130, 4300), QStringLiteral("a definir"));
    EXPECT_EQ(notaSobOPreco(depois.pagina(0)), QStringLiteral("O preço não inclui os itens a definir: Luva elástica."));
}

// The maker chosen, the power not: the maker prints, the power reads "a definir", never 31,51.
TEST_P(ItensADefinir, PotenciaNaoEscolhidaNuncaAPotenciaRecomendada)
{
    EstadoEscopo e = carrega();
    ASSERT_FALSE(e.p1.fabricantes.isEmpty());
    e.p1.fabricante = e.p1.fabricantes.first();
    aplica(d(), e, Mudanca::FabricanteMotor);
    e.p1.potencia.clear();
    const Gravacao g = grava(d(), kAdministrador, e);
    EXPECT_TRUE(g.avisoADefinir.texto().contains(QStringLiteral("Motor (potência)"))) << g.avisoADefinir.texto().toStdString();
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        const QString aDefinir = QString::fromUtf8(kADefinir[idioma]);
        const PaginasGravadas f = fax(idioma);
        EXPECT_EQ(textoEm(f.pagina(0), 1130, 4300), e.p1.fabricante);
        EXPECT_TRUE(textoEm(f.pagina(0), 350, 4400).startsWith(aDefinir)) << textoEm(f.pagina(0), 350, 4400).toStdString();
        semPotenciaRecomendada(textosDe(f.pagina(0)));
        const relatorio::Pagina s = folha(idioma);
        EXPECT_TRUE(s.texto(QStringLiteral("valMotor")).startsWith(e.p1.fabricante + QStringLiteral(" / ") + aDefinir))
            << s.texto(QStringLiteral("valMotor")).toStdString();
        semPotenciaRecomendada(s.textos());
    }
}

// Everything chosen: nothing said, nothing to be defined on the pages.
TEST_P(ItensADefinir, EscolhidosNadaADefinir)
{
    EstadoEscopo e = carrega();
    e.p1.fabricante = e.p1.fabricantes.value(0);
    aplica(d(), e, Mudanca::FabricanteMotor);
    ASSERT_FALSE(e.p1.potencia.isEmpty());
    e.p1.luvaFabricante = e.p1.luvaFabricantes.value(0);
    aplica(d(), e, Mudanca::LuvaFabricante);
    ASSERT_FALSE(e.p1.luvaModelo.isEmpty());
    const Gravacao g = grava(d(), kAdministrador, e);
    EXPECT_TRUE(g.avisoADefinir.vazia()) << g.avisoADefinir.texto().toStdString();
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        const QString aDefinir = QString::fromUtf8(kADefinir[idioma]);
        for (const QString& t : textosDe(fax(idioma).pagina(0)))
            EXPECT_FALSE(t.contains(aDefinir)) << t.toStdString();
        for (const QString& t : folha(idioma).textos())
            EXPECT_FALSE(t.contains(aDefinir)) << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, ItensADefinir, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
