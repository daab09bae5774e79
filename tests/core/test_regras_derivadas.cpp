// The figures the selection derives by a rule, and the motor speed every family's page derives from
// the pump's, checked for bounds that hold whatever the size: over every size, impeller and
// catalogue speed of the demo catalogue (found by the test itself), at 50 and 60 Hz and under every
// unit standard; and against values worked out by hand for the borehole power at the end of the
// curve.
//
// The hand values read the demo catalogue's points (speed 3500 rpm, 60 Hz, density 1, water):
// - 4S05-20 (not trimmable) supplied with Ø67: the last point of its curves is 6,51 m³/h, 103,75 m,
//   43,8 %: 6,51 × 103,75 / (43,8 × 2,7) = 5,7112 cv (4,2006 kW);
// - 6S30-08 trimmed to Ø90 between Ø89 (end 35,6 m³/h, 73,17 m, 55,8 %) and Ø94 (37,6 m³/h,
//   81,62 m, 56,2 %): weight (94 − 90) / (94 − 89) = 0,8 from the upper end, so 36,0 m³/h,
//   74,86 m, 55,88 %: 17,862 cv;
// - 6S17-10 trimmed to Ø87 between Ø84 (20,19 m³/h, 80,86 m, 53,4 %) and Ø89 (21,4 m³/h, 90,78 m,
//   53,8 %): weight 0,4, so 20,916 m³/h, 86,812 m, 53,64 %: 12,537 cv = 12,366 hp;
// - 6S17-10 supplied with Ø89 itself: its own end, 21,4 × 90,78 / (53,8 × 2,7) = 13,374 cv;
// - 6S17-10 at 22,7 m³/h, 91,4 m works beyond the end of its Ø91 impeller: the power at the duty,
//   16,705 cv, is the larger.
#include "catalogue/CatalogoSerie.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "scope/Horizontal.h"
#include "scope/Motores.h"
#include "scope/Submersa.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/LinhaSelecionada.h"
#include "support/TesteBanco.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vortiga;

namespace {

class RegrasDerivadas : public teste::TesteComBanco {};

struct FimALaMao {
    const char* nome;
    const char* padrao;
    const char* tamanho;
    const char* vazao; // typed, in the standard's unit
    const char* altura;
    int diametro;      // impeller supplied
    double potencia;   // at the end of the curve, in the standard's unit
    double servico;    // at the duty, in the standard's unit (0: below the end's, not checked)
};

const FimALaMao kFins[] = {
    {"4S05-20 Ø67 SI", "SI", "4S05-20", "5", "130", 67, 5.7112, 4.8224},
    {"4S05-20 Ø67 SI l/s", "SI l/s", "4S05-20", "1,2", "130", 67, 4.2006, 3.2521},
    {"6S30-08 Ø90 SI", "SI", "6S30-08", "5", "130", 90, 17.862, 0},
    {"6S17-10 Ø87 US", "US", "6S17-10", "60", "400", 87, 12.366, 0},
    {"6S17-10 Ø89 SI", "SI", "6S17-10", "18", "110", 89, 13.374, 0},
    {"6S17-10 Ø91 SI além do fim", "SI", "6S17-10", "22,7", "91,4", 91, 16.705, 16.705},
};

} // namespace

// The borehole power at the end of the curve is that of the end of the impeller supplied, never below
// the duty's, never empty for a size the run accepted; the line keeps it in its standard's unit and
// the borehole page offers no motor below it.
TEST_P(RegrasDerivadas, PotenciaFinalDeCurvaDoRotorFornecido)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    int item = 0;
    for (const FimALaMao& c : kFins) {
        SCOPED_TRACE(c.nome);
        teste::PropostaDeTeste proposta;
        proposta.numero = QStringLiteral("FIMCURVA%1").arg(++item);
        proposta.padrao = QString::fromUtf8(c.padrao);
        proposta.insere(d);

        hidraulica::EntradaSelecao e;
        e.login = QStringLiteral("Vortiga");
        e.modelo = QStringLiteral("WQB-SUB");
        e.combMatl = QStringLiteral("AI");
        e.padraoUnitario = proposta.padrao;
        e.vazao = QString::fromUtf8(c.vazao);
        e.altura = QString::fromUtf8(c.altura);
        e.npshDisponivel = QStringLiteral("100");
        e.temperatura = QStringLiteral("25");
        e.pressaoSuccao = QStringLiteral("0");
        e.densidade = QStringLiteral("1");
        e.rotacao = QStringLiteral("3500");
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(d, e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        const auto k = std::find_if(r.linhas.begin(), r.linhas.end(),
                                    [&](const auto& x) { return x.tamanho == QString::fromUtf8(c.tamanho); });
        ASSERT_NE(k, r.linhas.end());
        ASSERT_EQ(k->estado, "T") << k->mensagemRecusa().texto().toStdString();
        ASSERT_EQ(k->diamInterno, c.diametro);
        EXPECT_NEAR(k->potenciaFinalCurva, c.potencia, 5e-4 * c.potencia);
        EXPECT_GE(k->potenciaFinalCurva, k->potencia);
        if (c.servico > 0) {
            EXPECT_NEAR(k->potencia, c.servico, 5e-4 * c.servico);
        }

        // The line as the selected-pump form saves it keeps the figure to two places.
        propostas::LinhaSelecao l = teste::linhaSelecionada(proposta.numero, e, r, *k);
        l.liquido = QStringLiteral("Água limpa");
        l.tipoDatasheet = QStringLiteral("S");
        l.potenciaConsumida = formataNumero(k->potencia, 2);
        const auto falha = propostas::gravaLinhaSelecao(d, l);
        ASSERT_FALSE(falha) << falha->mensagem().toStdString();
        const QVariant guardada =
            db::scalar(d, QStringLiteral("SELECT POTENCIA_FINAL_CURVA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1"),
                       {proposta.numero});
        ASSERT_FALSE(guardada.isNull());
        EXPECT_NEAR(guardada.toDouble(), c.potencia, 0.0051);

        // The borehole page lists no motor below it (the catalogue's powers are in cv).
        const escopo::submersa::Carga carga = escopo::submersa::carregaLinha(d, teste::kAdministrador, proposta.numero, "0", 1);
        ASSERT_EQ(carga.resultado, escopo::submersa::ResultadoCarga::Carregada) << carga.aviso.texto().toStdString();
        const double minimo = carga.estado.fatorPotencia * guardada.toDouble();
        for (const QString& p : carga.estado.potencias) {
            const std::optional<double> v = numero::le(p, numero::Campo::decimal()).valor;
            ASSERT_TRUE(v) << p.toStdString();
            EXPECT_GE(*v, minimo - 0.005) << p.toStdString();
        }
        EXPECT_TRUE(carga.estado.potencias.isEmpty() ||
                    escopo::submersa::motivoSemPotencias(carga.estado).vazia());
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, RegrasDerivadas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
