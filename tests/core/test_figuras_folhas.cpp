// Figures every data sheet prints alike, whatever the family and the unit standard: a line's
// specific weight in the unit of its caption (water 62,43 lb/ft³ under "US", 1,00 kgf/dm³ under
// "SI", never "1,00 lb/ft³") with the digits stored (1,045, not 1,05), the pump's GD² as the moment of inertia it is (kg·m², metric in
// every standard) and the duty pressures with one precision (two decimals). Printed from the demo
// proposals that have lines of every family, made by the selection, typed on a sheet and written
// by hand, in their standard and again in "US". And every figure with a unit on every page of a
// line of every family the selection saves from a duty typed in "US", "SI l/s" and "SI", and of the
// lines written by hand on a "US" proposal: the simplified proposal, the data sheet, the one-page
// sheet, the curve page and the preview of the lines, each figure in the unit of its caption
// against the duty worked out by hand in base units, and the viscosity in the unit it was typed in
// (SSU under "US", cSt), never captioned in another. On SQLite and (when configured) PostgreSQL.
#include "datasheets/Folha.h"
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "documents/CurvaProposta.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "support/DadosFolhas.h"
#include "support/FigurasDaLinha.h"
#include "support/LinhaSelecionada.h"
#include "support/LinhasManuais.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace vortiga;

namespace {

class FigurasFolhas : public teste::TesteComBanco {};

// The proposal versions with lines, each with the specific weights its lines store.
std::vector<std::pair<documentos::ChaveProposta, std::vector<double>>> versoes(const QSqlDatabase& d)
{
    std::map<std::pair<QString, QString>, std::vector<double>> m;
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, DENSIDADE, PESO_ESPECIFICO FROM "
                                             "LINHA_PROPOSTA WHERE TIPO_SELECAO IN ('A', 'M', 'S')"));
    while (q.next()) {
        auto& v = m[{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()}];
        for (int i : {2, 3})
            if (const auto n = documentos::Formato::numero(q.value(i)))
                v.push_back(*n);
    }
    std::vector<std::pair<documentos::ChaveProposta, std::vector<double>>> r;
    for (const auto& [k, v] : m)
        r.push_back({{k.first, k.second}, v});
    return r;
}

// The items of a specific weight on each family's page: value and unit.
const std::pair<const char*, const char*> kPesoEspecifico[] = {
    {"valPesoEspecifico", "uniPesoEspecifico"},   // horizontal, submersible
    {"valDensidade", "uniDensidade"},             // vertical
    {"vPesoEspecifico", "uPesoEspecifico"},       // submersa
    {"vDensidadeFluido", "uDensidadeFluido"},     // slurry
    {"qrlPeso_Especifico", "uniPeso_Especifico"}, // one-page sheet of a line written by hand
};

// The duty pressures of the pages that print them.
const char* const kPressoes[] = {"valPressaoSuccao", "valPressaoDescarga", "valPressaoDiferencial", "vPressaoSuccao",
                                 "vPressaoDescarga"};

} // namespace

TEST_P(FigurasFolhas, PesoEspecificoGd2EPressoesEmTodaFolhaETodoPadrao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // A line written by hand in each editor that has a one-page sheet.
    teste::gravaLinhasManuais(d, teste::digitaForaDoCatalogo);
    const auto todas = versoes(d);
    ASSERT_FALSE(todas.empty());
    const QRegularExpression duasCasas(QStringLiteral("^-?\\d+,\\d\\d$"));
    const QRegularExpression duasOuMais(QStringLiteral("^-?\\d+,\\d\\d+$"));
    for (const char* padrao : {"", "US"}) {
        SCOPED_TRACE(padrao);
        if (*padrao)
            db::exec(d, QStringLiteral("UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ?"), {QString::fromLatin1(padrao)});
        std::map<std::string, int> pesos; // pages that printed a specific weight, by item
        int gd2 = 0, pressoes = 0;
        for (const auto& [chave, guardados] : todas) {
            const documentos::ContextoImpressao c = documentos::contextoDaProposta(d, chave, 0, 1);
            const documentos::PadraoUnidades& u = c.unidades;
            const bool us = u.nome == QLatin1String("US");
            const relatorio::Documento doc = documentos::folhasDeDados(d, c);
            for (const relatorio::Pagina& p : doc.paginas) {
                const std::string onde = (chave.numero + QLatin1Char('/') + chave.versao + QLatin1Char(' ') + p.relatorio).toStdString();
                for (const auto& [valor, unidade] : kPesoEspecifico) {
                    const relatorio::ItemPosto* v = p.procura(QLatin1String(valor));
                    if (!v || v->texto.isEmpty())
                        continue;
                    ++pesos[valor];
                    // In the unit of its caption: the stored relative density divided by PE_FATOR.
                    ASSERT_NE(p.procura(QLatin1String(unidade)), nullptr) << onde << " " << unidade;
                    EXPECT_EQ(p.texto(QLatin1String(unidade)), us ? QStringLiteral("lb/ft³") : u.pe) << onde;
                    EXPECT_TRUE(duasOuMais.match(v->texto).hasMatch()) << onde << " " << v->texto.toStdString();
                    const double figura = documentos::Formato::numero(v->texto).value_or(-1);
                    const double fator = us ? 0.016018463 : 1.0;
                    bool guardado = false;
                    for (double g : guardados)
                        guardado = guardado || std::abs(figura - g / fator) <= 0.005 + 1e-9;
                    EXPECT_TRUE(guardado) << onde << " " << v->texto.toStdString();
                    if (us) {
                        EXPECT_GT(figura, 40.0) << onde; // no liquid of the demo is lighter than 0,64 kgf/dm³
                    }
                }
                // GD²: a moment of inertia, kg·m² in every standard (horizontal and vertical sheets).
                for (const char* nome : {"uniGd2", "uni2_8"})
                    if (const relatorio::ItemPosto* g = p.procura(QLatin1String(nome))) {
                        EXPECT_EQ(g->texto, QStringLiteral("kg·m²")) << onde << " " << nome;
                        ++gd2;
                    }
                for (const char* nome : kPressoes)
                    if (const relatorio::ItemPosto* i = p.procura(QLatin1String(nome)); i && !i->texto.isEmpty()) {
                        EXPECT_TRUE(duasCasas.match(i->texto).hasMatch()) << onde << " " << nome << " " << i->texto.toStdString();
                        ++pressoes;
                    }
            }
        }
        // Every family's sheet was printed.
        for (const auto& [valor, unidade] : kPesoEspecifico)
            EXPECT_GT(pesos[valor], 0) << valor;
        EXPECT_GT(gd2, 1);
        EXPECT_GT(pressoes, 0);
    }
}

// A specific weight stored with three decimals prints them on every page that prints it: the data
// sheets, the one-page sheets of the lines written by hand and the fax pages ("1,045", never
// "1,05"), under "US" the same digits of its lb/ft³ (65,237).
TEST_P(FigurasFolhas, PesoEspecificoImpressoComOsDigitosGuardados)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::gravaLinhasManuais(d, teste::digitaForaDoCatalogo);
    db::exec(d, QStringLiteral("UPDATE LINHA_PROPOSTA SET DENSIDADE = 1.045, PESO_ESPECIFICO = 1.045"));
    const auto todas = versoes(d);
    for (const char* padrao : {"SI", "US"}) {
        SCOPED_TRACE(padrao);
        db::exec(d, QStringLiteral("UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ?"), {QString::fromLatin1(padrao)});
        const QString esperado = QString::fromLatin1(padrao) == QLatin1String("US") ? QStringLiteral("65,237") : QStringLiteral("1,045");
        int folhas = 0, fax = 0;
        for (const auto& [chave, guardados] : todas) {
            const documentos::ContextoImpressao c = documentos::contextoDaProposta(d, chave, 0, 1);
            for (const relatorio::Pagina& p : documentos::folhasDeDados(d, c).paginas)
                for (const auto& [valor, unidade] : kPesoEspecifico)
                    if (const relatorio::ItemPosto* v = p.procura(QLatin1String(valor)); v && !v->texto.isEmpty()) {
                        EXPECT_EQ(v->texto, esperado) << chave.numero.toStdString() << " " << p.relatorio.toStdString();
                        ++folhas;
                    }
            documentos::PedidoFax f;
            f.chave = chave;
            f.divisor = 1;
            documentos::PaginasGravadas g(1);
            if (documentos::desenhaPropostaFax(g, d, f) == 0)
                continue;
            for (int i = 0; i < g.paginas(); ++i)
                for (const auto& cmd : g.pagina(i).comandos()) {
                    if (cmd.tipo != curvas::CanvasGravador::Tipo::Texto)
                        continue;
                    EXPECT_FALSE(cmd.texto.contains(QStringLiteral("1,05 ")) || cmd.texto.endsWith(QStringLiteral("1,05")))
                        << chave.numero.toStdString() << " " << cmd.texto.toStdString();
                    if (cmd.texto.contains(esperado))
                        ++fax;
                }
        }
        EXPECT_GT(folhas, 5);
        EXPECT_GT(fax, 0);
    }
}

// The data-sheet forms show the specific weight in the unit it is typed and stored in, whatever the
// standard, beside the standard's units of flow and head.
TEST_P(FigurasFolhas, FormaMostraOPesoEspecificoNaUnidadeEmQueEDigitado)
{
    if (!bancoDisponivel())
        return;
    for (const char* padrao : {"SI", "US", ""}) {
        const auto u = folhas::unidadesDoPadrao(banco.db(), QString::fromLatin1(padrao));
        EXPECT_EQ(u.pe, QStringLiteral("kgf/dm³")) << padrao;
    }
    EXPECT_EQ(folhas::unidadesDoPadrao(banco.db(), QStringLiteral("US")).q, QStringLiteral("gpm"));
}

namespace {

// ---------------------------------------------------------------------------------------------
// Every figure in the unit of its caption

using teste::Esperado;
using teste::Grandeza;
using teste::Legendas;
using teste::leFigura;
using teste::Impresso;
using teste::LinhaDeFamilia;
using teste::kLinhasDeFamilia;

// Checks one figure with its caption against the quantity worked out by hand in base units: the
// caption names a unit of that quantity, and the figure times its factor is the base figure within
// the half of the last decimal printed.
void confere(const Legendas& legendas, const std::string& onde, Grandeza g, const QString& figura, const QString& legenda,
             double base, int* conferidos)
{
    const QString falha = teste::confereFigura(legendas, g, figura, legenda, base);
    EXPECT_TRUE(falha.isEmpty()) << onde << " " << falha.toStdString();
    ++*conferidos;
}

// Saves a line of `l` typed in the unit standard `padrao` as the selected-pump form saves it (the
// first size the run accepts), and what its pages must print.
Esperado gravaLinhaDaSelecao(const QSqlDatabase& d, const QString& numero, int item, const QString& padrao, const LinhaDeFamilia& l)
{
    Esperado x = teste::gravaDaSelecao(d, numero, item, padrao, l);
    EXPECT_TRUE(x.falha.isEmpty()) << x.falha.toStdString();
    return x;
}

// The texts the simplified proposal's body writes on the row at `y`, left of its curve box, in
// the order of their places: caption, ":", value, unit.
QStringList linhaFax(const curvas::CanvasGravador& g, int y)
{
    return teste::textosDaLinha(g, y, 2300);
}

} // namespace

TEST_P(FigurasFolhas, CadaFiguraNaUnidadeDaSuaLegendaEmTodaPaginaDeCadaFamilia)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const Legendas legendas(d);
    int conferidos = 0;
    int viscosidades = 0, previas = 0;
    for (const char* nomePadrao : {"US", "SI l/s", "SI"}) {
        const QString padrao = QString::fromUtf8(nomePadrao);
        SCOPED_TRACE(nomePadrao);
        teste::PropostaDeTeste proposta;
        proposta.numero = QStringLiteral("UNID-") + QString(padrao).remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
        proposta.padrao = padrao;
        proposta.itens = 20;
        proposta.insere(d);
        const documentos::ChaveProposta chave{proposta.numero, QStringLiteral("0")};
        std::map<int, Esperado> esperados;
        int item = 0;
        for (const LinhaDeFamilia& l : kLinhasDeFamilia) {
            SCOPED_TRACE(l.modelo);
            ++item;
            esperados[item] = gravaLinhaDaSelecao(d, proposta.numero, item, padrao, l);
        }
        // The lines written by hand on the "US" proposal: the figures typed in its units.
        const double fq = legendas.fator(Grandeza::Vazao, db::scalar(d, "SELECT Q_ORIGEM FROM PADROES_UNITARIOS WHERE "
                                                                         "NOME_PADRAO_UNITARIO = ?", {padrao}).toString()).value_or(1);
        const double fh = legendas.fator(Grandeza::Altura, db::scalar(d, "SELECT H_ORIGEM FROM PADROES_UNITARIOS WHERE "
                                                                          "NOME_PADRAO_UNITARIO = ?", {padrao}).toString()).value_or(1);
        const double fp = legendas.fator(Grandeza::Potencia, db::scalar(d, "SELECT P_ORIGEM FROM PADROES_UNITARIOS WHERE "
                                                                            "NOME_PADRAO_UNITARIO = ?", {padrao}).toString()).value_or(1);
        if (padrao == QLatin1String("US")) {
            const auto digita = [](QChar, manual::EstadoLinha& e) {
                e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("440");
                e.textos[QStringLiteral("eAltura_Manometrica_Total")] = QStringLiteral("164");
                e.textos[QStringLiteral("eNpsh_Requerido")] = QStringLiteral("12,5");
                e.textos[QStringLiteral("ePotencia_Absorvida_Nominal")] = QStringLiteral("20,55");
                e.textos[QStringLiteral("eMotor_Recomendado")] = QStringLiteral("30");
                e.textos[QStringLiteral("ePeso_Especifico")] = QStringLiteral("1,05");
                e.textos[QStringLiteral("eTemperatura_Operacao")] = QStringLiteral("20");
                e.textos[QStringLiteral("eViscosidade")] = QStringLiteral("12,5"); // in the editors' cSt
            };
            for (const teste::LinhaManualDeTeste& m : teste::gravaLinhasManuais(d, chave, digita)) {
                Esperado x;
                x.selecao = false;
                x.vazao = 440 * fq;
                x.altura = 164 * fh;
                x.npshRequerido = 12.5 * fh;
                x.potencia = 20.55 * fp;
                x.motor = 30 * fp;
                x.densidade = 1.05;
                x.viscosidade = 12.5;
                x.unidadeViscosidade = QStringLiteral("cSt");
                esperados[m.linha] = x;
            }
        }
        const auto base = [&](int linha) -> const Esperado& { return esperados.at(linha); };
        const auto linhaDaPagina = [&](const QString& item) { return item.toInt(); };
        // A viscosity in the unit it was typed in ("SSU" under "US", "cSt"), its figure as typed.
        const auto confereViscosidade = [&](const std::string& onde, const QString& figura, const QString& unidade,
                                            const Esperado& x) {
            const std::optional<Impresso> n = leFigura(figura);
            EXPECT_TRUE(n && std::abs(n->valor - x.viscosidade) < 0.005) << onde << " viscosity \"" << figura.toStdString()
                                                                           << "\"";
            EXPECT_EQ(unidade.trimmed(), x.unidadeViscosidade) << onde << " viscosity \"" << figura.toStdString() << "\"";
            ++conferidos;
            ++viscosidades;
        };

        // The data sheets (a page per line of each family, the one-page sheets of the lines written by hand).
        const documentos::ContextoImpressao c = documentos::contextoDaProposta(d, chave, 0, 1);
        const relatorio::Documento doc = documentos::folhasDeDados(d, c);
        struct ItemFolha {
            const char *valor, *unidade;
            Grandeza g;
            double Esperado::*base;
        };
        const std::map<QString, std::vector<ItemFolha>> itensFolha = {
            {QStringLiteral("DSheet_HP"),
             {{"valVazao", "uniVazao", Grandeza::Vazao, &Esperado::vazao},
              {"valAmt", "uniAmt", Grandeza::Altura, &Esperado::altura},
              {"valPressaoDescarga", "uniPressaoDescarga", Grandeza::Pressao, &Esperado::pressaoDescarga},
              {"valNpshRequerido", "uniNpshRequerido", Grandeza::Altura, &Esperado::npshRequerido},
              {"valNpshDisponivel", "uniNpshDisponivel", Grandeza::Altura, &Esperado::npshDisponivel},
              {"valPotenciaConsumida", "uniPotenciaConsumida", Grandeza::Potencia, &Esperado::potencia},
              {"valPotenciaMotor", "uniPotenciaMotor", Grandeza::Potencia, &Esperado::motor},
              {"valAmtShutoff", "uniAmtShutoff", Grandeza::Altura, &Esperado::shutoff},
              {"valPesoEspecifico", "uniPesoEspecifico", Grandeza::PesoEspecifico, &Esperado::densidade},
              {"valTemperatura", "uniTemperatura", Grandeza::Temperatura, &Esperado::temperatura}}},
            {QStringLiteral("DSheet_VP"),
             {{"valVazao", "uniVazao", Grandeza::Vazao, &Esperado::vazao},
              {"valAlturaNominal", "uniAlturaNominal", Grandeza::Altura, &Esperado::altura},
              {"valPerdaColuna", "uniPerdaColuna", Grandeza::Altura, &Esperado::perda},
              {"valAlturaTotal", "uniAlturaTotal", Grandeza::Altura, &Esperado::alturaTotal},
              {"valNpshRequerido", "uniNpshRequerido", Grandeza::Altura, &Esperado::npshRequerido},
              {"valNpshDisponivel", "uniNpshDisponivel", Grandeza::Altura, &Esperado::npshDisponivel},
              {"valPotTotal", "uniPotTotal", Grandeza::Potencia, &Esperado::potencia},
              {"valMotorRecomendado", "uniMotorRecomendado", Grandeza::Potencia, &Esperado::motor},
              {"valAmtShutoff", "uniAmtShutoff", Grandeza::Altura, &Esperado::shutoff},
              {"valDensidade", "uniDensidade", Grandeza::PesoEspecifico, &Esperado::densidade},
              {"valTemperatura", "uniTemperatura", Grandeza::Temperatura, &Esperado::temperatura}}},
            {QStringLiteral("DSheet_BP"),
             {{"valVazao", "uniVazao", Grandeza::Vazao, &Esperado::vazao},
              {"valAltura", "uniAltura", Grandeza::Altura, &Esperado::altura},
              {"valPotConsumida", "uniPotConsumida", Grandeza::Potencia, &Esperado::potencia},
              {"valMotorRecomendado", "uniMotorRecomendado", Grandeza::Potencia, &Esperado::motor},
              {"valAmtShutoff", "uniAmtShutoff", Grandeza::Altura, &Esperado::shutoff},
              {"valPesoEspecifico", "uniPesoEspecifico", Grandeza::PesoEspecifico, &Esperado::densidade},
              {"valTemperatura", "uniTemperatura", Grandeza::Temperatura, &Esperado::temperatura}}},
            {QStringLiteral("DSheet_SP"),
             {{"vVazao", "uVazao", Grandeza::Vazao, &Esperado::vazao},
              {"vAltura", "uAltura", Grandeza::Altura, &Esperado::altura},
              {"vNpshReq", "uNpshReq", Grandeza::Altura, &Esperado::npshRequerido},
              {"vNpshDisp", "uNpshDisp", Grandeza::Altura, &Esperado::npshDisponivel},
              {"vPotConsumida", "uPotConsumida", Grandeza::Potencia, &Esperado::potencia},
              {"vPotenciaMotor", "uPotenciaMotor", Grandeza::Potencia, &Esperado::motor},
              {"vPesoEspecifico", "uPesoEspecifico", Grandeza::PesoEspecifico, &Esperado::densidade},
              {"vTemperatura", "uTemperatura", Grandeza::Temperatura, &Esperado::temperatura}}},
            {QStringLiteral("DSheet_LP"),
             {{"vVazaoPolpa", "uVazaoPolpa", Grandeza::Vazao, &Esperado::vazao},
              {"vAmt", "uAmt", Grandeza::Altura, &Esperado::altura},
              {"vNpshDisp", "uNpshDisp", Grandeza::Altura, &Esperado::npshDisponivel},
              {"vNpshReq", "uNpshReq", Grandeza::Altura, &Esperado::npshRequerido},
              {"vPressaoDescarga", "uPressaoDescarga", Grandeza::Pressao, &Esperado::pressaoDescarga},
              {"vPotAbsorvida", "uPotAbsorvida", Grandeza::Potencia, &Esperado::potencia},
              {"vDensidadeFluido", "uDensidadeFluido", Grandeza::PesoEspecifico, &Esperado::densidade},
              {"vTemperatura", "uTemperatura", Grandeza::Temperatura, &Esperado::temperatura}}},
            {QStringLiteral("qrDS"),
             {{"qrlVazao_Nominal", "uniVazao_Nominal", Grandeza::Vazao, &Esperado::vazao},
              {"qrlAltura_Manometrica_Total", "uniAltura_Manometrica_Total", Grandeza::Altura, &Esperado::altura},
              {"qrlNpsh_Requerido", "uniNpsh_Requerido", Grandeza::Altura, &Esperado::npshRequerido},
              {"qrlPotencia_Absorvida_Nominal", "uniPotencia_Absorvida_Nominal", Grandeza::Potencia, &Esperado::potencia},
              {"qrlMotor_Recomendado", "uniMotor_Recomendado", Grandeza::Potencia, &Esperado::motor},
              {"qrlPeso_Especifico", "uniPeso_Especifico", Grandeza::PesoEspecifico, &Esperado::densidade},
              {"qrlTemperatura_Operacao", "uniTemperatura_Operacao", Grandeza::Temperatura, &Esperado::temperatura}}},
        };
        // The viscosity of each family's page (the submersa sheet prints none).
        const std::map<QString, std::pair<const char*, const char*>> viscosidadeFolha = {
            {QStringLiteral("DSheet_HP"), {"valViscosidade", "uniViscosidade"}},
            {QStringLiteral("DSheet_VP"), {"valViscosidade", "uniViscosidade"}},
            {QStringLiteral("DSheet_BP"), {"valViscosidade", "uniViscosidade"}},
            {QStringLiteral("DSheet_LP"), {"vViscosidadeFluido", "uViscosidadeFluido"}},
            {QStringLiteral("qrDS"), {"qrlViscosidade", "uniViscosidade"}},
        };
        std::map<QString, int> paginas;
        for (const relatorio::Pagina& p : doc.paginas) {
            const QString relatorio = p.relatorio.startsWith(QLatin1String("qrDS")) ? QStringLiteral("qrDS") : p.relatorio;
            const QString itemTexto = p.texto(QStringLiteral("valItem")).isEmpty()
                                          ? (p.texto(QStringLiteral("vItem")).isEmpty() ? p.texto(QStringLiteral("qrlLinha_Proposta"))
                                                                                        : p.texto(QStringLiteral("vItem")))
                                          : p.texto(QStringLiteral("valItem"));
            const int linha = linhaDaPagina(itemTexto);
            ASSERT_TRUE(esperados.count(linha)) << p.relatorio.toStdString() << " " << itemTexto.toStdString();
            ASSERT_TRUE(itensFolha.count(relatorio)) << p.relatorio.toStdString();
            ++paginas[relatorio];
            const std::string onde = (p.relatorio + QStringLiteral(" item ") + itemTexto).toStdString();
            if (relatorio == QLatin1String("DSheet_VP")) {
                // The losses added to the rated head in the unit of both: the total is their sum as printed.
                EXPECT_EQ(p.texto(QStringLiteral("uniPerdaColuna")), p.texto(QStringLiteral("uniAlturaNominal"))) << onde;
                EXPECT_EQ(p.texto(QStringLiteral("uniAlturaTotal")), p.texto(QStringLiteral("uniAlturaNominal"))) << onde;
                const auto n = [&p](const char* item) { return leFigura(p.texto(QLatin1String(item))).value_or(Impresso{}).valor; };
                EXPECT_NEAR(n("valAlturaNominal") + n("valPerdaColuna"), n("valAlturaTotal"), 0.0021) << onde;
            }
            for (const ItemFolha& i : itensFolha.at(relatorio)) {
                const relatorio::ItemPosto* v = p.procura(QLatin1String(i.valor));
                if (!v || v->texto.trimmed().isEmpty())
                    continue; // a figure the page leaves out for this model
                const relatorio::ItemPosto* un = p.procura(QLatin1String(i.unidade));
                confere(legendas, onde + " " + i.valor, i.g, v->texto, un ? un->texto : QString(), base(linha).*i.base,
                        &conferidos);
            }
            if (const auto vi = viscosidadeFolha.find(relatorio); vi != viscosidadeFolha.end()) {
                const relatorio::ItemPosto* un = p.procura(QLatin1String(vi->second.second));
                confereViscosidade(onde, p.texto(QLatin1String(vi->second.first)), un ? un->texto : QString(),
                                   base(linha));
            }
        }
        for (const char* r : {"DSheet_HP", "DSheet_VP", "DSheet_BP", "DSheet_SP", "DSheet_LP"})
            EXPECT_EQ(paginas[QString::fromLatin1(r)], 1) << r;
        if (padrao == QLatin1String("US")) {
            EXPECT_GE(paginas[QStringLiteral("qrDS")], 5);
        }
        // In English a specific weight is captioned as the weight per volume it is, never as the
        // ratio "Specific Gravity" over a figure in lb/ft³.
        for (const relatorio::Pagina& p : documentos::folhasDeDados(d, documentos::contextoDaProposta(d, chave, 2, 1)).paginas)
            for (const relatorio::ItemPosto& i : p.itens)
                EXPECT_NE(i.texto, QStringLiteral("Specific Gravity")) << p.relatorio.toStdString() << " " << i.nome.toStdString();

        // The simplified proposal: every line's page.
        documentos::PedidoFax pedido;
        pedido.chave = chave;
        pedido.divisor = 1;
        documentos::PaginasGravadas gravadas(1);
        const int impressas = documentos::desenhaPropostaFax(gravadas, d, pedido);
        ASSERT_EQ(impressas, int(esperados.size()));
        const std::vector<int> linhas = documentos::linhasDoFax(d, pedido);
        struct LinhaFax {
            const char* legenda;
            Grandeza g;
            double Esperado::*base;
        };
        const LinhaFax linhasFax[] = {
            {"Vazão", Grandeza::Vazao, &Esperado::vazao},
            {"Amt", Grandeza::Altura, &Esperado::altura},
            {"NPSH (Requerido)", Grandeza::Altura, &Esperado::npshRequerido},
            {"Pot.Consumida", Grandeza::Potencia, &Esperado::potencia},
            {"Potência Consumida", Grandeza::Potencia, &Esperado::potencia},
            {"Potência do Motor", Grandeza::Potencia, &Esperado::motor},
            {"Potência Motor", Grandeza::Potencia, &Esperado::motor},
            {"Densidade", Grandeza::PesoEspecifico, &Esperado::densidade},
            {"Temperatura", Grandeza::Temperatura, &Esperado::temperatura},
        };
        for (int i = 0; i < gravadas.paginas(); ++i) {
            const int linha = linhas.at(size_t(i));
            const std::string onde = "fax page of item " + std::to_string(linha);
            int linhasLidas = 0;
            for (int y = 1350; y <= 2550; y += 100) {
                const QStringList t = linhaFax(gravadas.pagina(i), y);
                if (t.size() < 3 || t.at(1) != QLatin1String(":"))
                    continue;
                for (const LinhaFax& l : linhasFax)
                    if (t.at(0) == QString::fromUtf8(l.legenda)) {
                        confere(legendas, onde + " " + l.legenda, l.g, t.at(2), t.value(3), base(linha).*l.base, &conferidos);
                        ++linhasLidas;
                    }
                if (t.at(0) == QLatin1String("Viscosidade"))
                    confereViscosidade(onde, t.at(2), t.value(3), base(linha));
            }
            EXPECT_GE(linhasLidas, 2) << onde; // a valve's page: its density and temperature
        }
        {
            documentos::PedidoFax ingles = pedido;
            ingles.idioma = 2;
            documentos::PaginasGravadas en(1);
            documentos::desenhaPropostaFax(en, d, ingles);
            for (int i = 0; i < en.paginas(); ++i)
                for (const auto& c : en.pagina(i).comandos())
                    EXPECT_NE(c.texto, QStringLiteral("Specific Gravity")) << "English fax page " << i;
        }

        // The curve page of each line the selection saved: the duty and the NPSH required in its header.
        for (const auto& [linha, x] : esperados) {
            if (!x.selecao)
                continue;
            const documentos::PaginaCurva pc = documentos::lePaginaCurva(d, chave, linha, 0);
            if (pc.falha != documentos::FalhaCurva::Nenhuma)
                continue;
            const std::string onde = "curve page of item " + std::to_string(linha);
            confere(legendas, onde, Grandeza::Vazao, pc.cabecalho.vazao, pc.cabecalho.unidadeVazao, x.vazao, &conferidos);
            confere(legendas, onde, Grandeza::Altura, pc.cabecalho.altura, pc.cabecalho.unidadeAltura, x.altura, &conferidos);
            if (pc.cabecalho.mostraNpsh)
                confere(legendas, onde, Grandeza::Altura, pc.cabecalho.npsh, pc.cabecalho.unidadeAltura, x.npshRequerido,
                        &conferidos);
            confereViscosidade(onde, pc.cabecalho.viscosidade, pc.cabecalho.unidadeViscosidade, x);
        }

        // The preview of the lines ("Visualizar proposta"): each figure with its unit in one text,
        // as the pages print it (the NPSH required to the hundredth, as every page prints it).
        const documentos::ConsultaProposta previa = documentos::leConsultaProposta(d, chave, 0, 0, {});
        ASSERT_EQ(previa.paginas.size(), esperados.size());
        const auto divide = [](const QString& t) {
            const qsizetype i = t.lastIndexOf(QLatin1Char(' '));
            return i < 0 ? std::pair{t, QString()} : std::pair{t.left(i), t.mid(i + 1)};
        };
        for (const documentos::PaginaConsulta& pp : previa.paginas) {
            const int linha = pp.item.section(QLatin1Char(' '), -1).toInt();
            ASSERT_TRUE(esperados.count(linha)) << pp.item.toStdString();
            const Esperado& x = esperados.at(linha);
            const std::string onde = "preview of item " + std::to_string(linha);
            const struct {
                const char* nome;
                QString texto;
                Grandeza g;
                double base;
            } figuras[] = {{"flow", pp.vazao, Grandeza::Vazao, x.vazao},
                           {"head", pp.amt, Grandeza::Altura, x.altura},
                           {"NPSH", pp.npsh, Grandeza::Altura, x.npshRequerido},
                           {"density", pp.densidade, Grandeza::PesoEspecifico, x.densidade},
                           {"temperature", pp.temperatura, Grandeza::Temperatura, x.temperatura},
                           {"power", pp.potencia, Grandeza::Potencia, x.potencia},
                           {"motor", pp.motor, Grandeza::Potencia, x.motor}};
            for (const auto& f : figuras) {
                if (f.texto.isEmpty())
                    continue;
                const auto [figura, unidade] = divide(f.texto);
                confere(legendas, onde + " " + f.nome, f.g, figura, unidade, f.base, &conferidos);
            }
            if (!pp.npsh.isEmpty()) {
                EXPECT_LE(leFigura(divide(pp.npsh).first).value_or(Impresso{}).casas, 2) << onde << " " << pp.npsh.toStdString();
            }
            const auto [figura, unidade] = divide(pp.viscosidade);
            confereViscosidade(onde, figura, unidade, x);
            ++previas;
        }
    }
    EXPECT_GT(conferidos, 150);
    // Every page that prints a viscosity, in each standard: the data sheets, the fax pages, the curve
    // pages and the preview of every line.
    EXPECT_GT(viscosidades, 60);
    EXPECT_GE(previas, 3 * 5 + 6);
}

// The external sealing and cooling liquids of a horizontal line, kept in l/min and kgf/cm², print in
// the standard's flow and pressure units where it has its own (gpm and psi under "US", l/s and bar
// under "SI l/s"), as the scope page shows them, and as kept under "SI".
TEST_P(FigurasFolhas, LiquidosExternosNaUnidadeDoPadrao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const Legendas legendas(d);
    struct Caso {
        const char* padrao;
        const char *vazao, *pressao;
    };
    for (const Caso& caso : {Caso{"US", "gpm", "psi"}, Caso{"SI l/s", "l/s", "bar"}, Caso{"SI", "l/min", "kgf/cm2"}}) {
        const QString padrao = QString::fromUtf8(caso.padrao);
        SCOPED_TRACE(caso.padrao);
        teste::PropostaDeTeste proposta;
        proposta.numero = QStringLiteral("LIQ-") + QString(padrao).remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
        proposta.padrao = padrao;
        proposta.insere(d);
        gravaLinhaDaSelecao(d, proposta.numero, 1, padrao, kLinhasDeFamilia[0]);
        db::exec(d,
                 "UPDATE HORIZONTAL SET VEDACAO_LIQ_EXT_HOR = 'S', VEDACAO_VAZAO_HOR = 3.5, VEDACAO_PRESSAO_HOR = 2.25, "
                 "LIQ_REFRIG_BOMBA_VAZAO = 6, LIQ_REFRIG_BOMBA_PRESSAO = 1.75 WHERE NUM_PROPOSTA = ?",
                 {proposta.numero});
        const documentos::ChaveProposta chave{proposta.numero, QStringLiteral("0")};
        const relatorio::Documento doc = documentos::folhasDeDados(d, documentos::contextoDaProposta(d, chave, 0, 1));
        int lidas = 0;
        for (const relatorio::Pagina& p : doc.paginas) {
            if (p.relatorio != QLatin1String("DSheet_HP"))
                continue;
            const struct {
                const char* nome;
                Grandeza g;
                double base;
                const char* unidade;
            } figuras[] = {{"LiqVedacaoVazao", Grandeza::Vazao, 3.5 * 0.06, caso.vazao},
                           {"LiqVedacaoPressao", Grandeza::Pressao, 2.25, caso.pressao},
                           {"RefrigeracaoVazao", Grandeza::Vazao, 6 * 0.06, caso.vazao},
                           {"RefrigeracaoPressao", Grandeza::Pressao, 1.75, caso.pressao}};
            for (const auto& f : figuras) {
                const QString valor = p.texto(QStringLiteral("val") + QLatin1String(f.nome));
                const QString unidade = p.texto(QStringLiteral("uni") + QLatin1String(f.nome));
                EXPECT_EQ(unidade, QString::fromUtf8(f.unidade)) << f.nome;
                const QString falha = teste::confereFigura(legendas, f.g, valor, unidade, f.base, 1e-4);
                EXPECT_TRUE(falha.isEmpty()) << f.nome << " " << falha.toStdString();
                ++lidas;
            }
        }
        EXPECT_EQ(lidas, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, FigurasFolhas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
