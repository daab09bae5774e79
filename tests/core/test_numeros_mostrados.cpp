// Every field shows a stored number with the digits it holds, never the noise a figure worked out in
// binary carries beyond them (the minimum flow the selection works out, 30,366000000000003, is
// 30,366): the one number form of the fields (numeroMensagem), on the data sheets of every family,
// the manual line editors and the scope pages. A data sheet shows a figure the selection works out
// with no more decimals than its printed sheet gives it (the minimum flow 30,4 where the sheet
// prints it with one).
#include "datasheets/Horizontal.h"
#include "datasheets/Polpa.h"
#include "datasheets/Submersa.h"
#include "datasheets/Submersivel.h"
#include "datasheets/Vertical.h"
#include "db/Sql.h"
#include "manual/Comum.h"
#include "scope/Comum.h"
#include "text/Texto.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlField>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;

namespace {

// Figures the selection works out, as binary doubles hold them, and what a field shows of each.
struct Figura {
    const char* coluna;
    double guardado;
    const char* mostrado;
};
const Figura kFiguras[] = {
    {"VAZAO_MINIMA_CONTINUA", 30.366000000000003, "30,366"},
    {"NPSH_REQUERIDO", 0.1 + 0.2, "0,3"},
    {"RENDIMENTO_NOMINAL", 71.83000000000001, "71,83"},
    {"POTENCIA_ABSORVIDA_NOMINAL", 20.549999999999997, "20,55"},
};

class NumerosMostrados : public teste::TesteComBanco {};

} // namespace

TEST(NumeroMensagem, DigitosGuardadosSemRuido)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {30.366000000000003, "30,366"}, {0.1 + 0.2, "0,3"},       {71.8376, "71,8376"},       {20.549999999999997, "20,55"},
        {-1.2345, "-1,2345"},           {0.0, "0"},               {-0.0, "0"},               {1234567.25, "1234567,25"},
        {0.00001, "0,00001"},           {62.294011955148804, "62,2940119551488"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(numeroMensagem(c.valor), QString::fromUtf8(c.texto)) << c.valor;
    // The form of every field that shows a stored number.
    EXPECT_EQ(folhas::numeroMostrado(30.366000000000003), QStringLiteral("30,366"));
    EXPECT_EQ(escopo::comVirgula(30.366000000000003), QStringLiteral("30,366"));
    QSqlRecord r;
    QSqlField f(QStringLiteral("VAZAO_MINIMA_CONTINUA"), QMetaType(QMetaType::Double));
    f.setValue(30.366000000000003);
    r.append(f);
    EXPECT_EQ(manual::campo(r, QStringLiteral("VAZAO_MINIMA_CONTINUA")), QStringLiteral("30,366"));
}

// The line of each data-sheet family, its figures as the selection stores them: every family's
// sheet shows them without the noise.
TEST_P(NumerosMostrados, FolhasDeCadaFamiliaMostramOsAlgarismosGuardados)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const auto linhaDe = [&d](const char* familia) {
        const auto r = db::first(d, "SELECT NUM_PROPOSTA, LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE TIPO_DATASHEET = ? "
                                    "AND VERSAO_PROPOSTA = '0' AND TIPO_SELECAO <> 'F' ORDER BY NUM_PROPOSTA, LINHA_PROPOSTA",
                                 {QString::fromLatin1(familia)});
        EXPECT_TRUE(r.has_value()) << familia;
        return r ? vortiga::ChaveLinha{r->value(0).toString(), QStringLiteral("0"), r->value(1).toInt(),
                                      QString::fromLatin1(familia)}
                 : vortiga::ChaveLinha{};
    };
    // What each family's load shows of the four figures (a family without one of them: a null text).
    using Mostra = std::function<std::vector<QString>(const vortiga::ChaveLinha&)>;
    const struct {
        const char* familia;
        Mostra mostra;
        const char* vazaoMinima = "30,366"; // as the family's sheet prints it, when it prints it
    } familias[] = {
        {"H",
         [&](const vortiga::ChaveLinha& k) {
             // Its required NPSH shows with the two decimals the printed sheet gives it (comCasas).
             const auto v = folhas::horizontal::carrega(d, teste::kAdministrador, k);
             return std::vector<QString>{v.vazaoMinima, {}, v.rendimento, v.potenciaAbsorvida};
         },
         "30,4"},
        {"B",
         [&](const vortiga::ChaveLinha& k) {
             // Its minimum flow with the one decimal every printed sheet gives that figure.
             const auto f = folhas::submersivel::carrega(d, teste::kAdministrador, k, QString::number(k.linha));
             return std::vector<QString>{f.p1.vazaoMinima, {}, f.p1.rendimento, f.p1.potenciaAbsorvida};
         },
         "30,4"},
        {"V",
         [&](const vortiga::ChaveLinha& k) {
             // The bowls' power, kept beside the line's whole with the same digits.
             db::exec(d,
                      "UPDATE VERTICAIS SET POTENCIA_ABSORVIDA_BOMBEADOR = ? WHERE NUM_PROPOSTA = ? AND "
                      "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                      {kFiguras[3].guardado, k.numero, k.versao, k.linha});
             const auto v = folhas::vertical::carrega(d, teste::kAdministrador, k.numero, k.versao, k.linha);
             return std::vector<QString>{{}, v.npshRequerido, v.rendimento, v.potenciaBombeador};
         }},
        {"L",
         [&](const vortiga::ChaveLinha& k) {
             folhas::polpa::Valores atual;
             atual.numero = k.numero;
             atual.versao = k.versao;
             const auto v = folhas::polpa::carregaLinha(d, teste::kAdministrador, atual, k.linha);
             return std::vector<QString>{v.vazaoMinima, v.npshRequerido, v.rendimento, v.potenciaAbsorvida};
         },
         "30,4"},
        {"S",
         [&](const vortiga::ChaveLinha& k) {
             const auto v = folhas::submersa::carrega(d, teste::kAdministrador, k).valores;
             return std::vector<QString>{{}, v.npshRequerido, v.rendimento, v.potencia};
         }},
    };
    for (const auto& f : familias) {
        SCOPED_TRACE(f.familia);
        const vortiga::ChaveLinha k = linhaDe(f.familia);
        for (const Figura& g : kFiguras)
            db::exec(d,
                     QStringLiteral("UPDATE LINHA_PROPOSTA SET %1 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                    "LINHA_PROPOSTA = ?")
                         .arg(QLatin1String(g.coluna)),
                     {g.guardado, k.numero, k.versao, k.linha});
        const std::vector<QString> mostrados = f.mostra(k);
        ASSERT_EQ(mostrados.size(), std::size(kFiguras));
        for (size_t i = 0; i < mostrados.size(); ++i)
            if (!mostrados[i].isNull()) {
                EXPECT_EQ(mostrados[i], QString::fromUtf8(i == 0 ? f.vazaoMinima : kFiguras[i].mostrado)) << kFiguras[i].coluna;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, NumerosMostrados, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
