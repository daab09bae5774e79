// The figures the selection derives by a rule, and the motor speed every family's page derives from
// the pump's, checked for bounds that hold whatever the size: over every size, impeller and
// catalogue speed of the demo catalogue (found by the test itself), at 50 and 60 Hz and under every
// unit standard; and against values worked out by hand for the borehole power at the end of the
// curve.
//
// The hand values read the demo catalogue's points (speed 3500 rpm, 60 Hz, density 1, water). Every
// borehole size of the demo has a stainless impeller ("A743CF8" in "AI", "A743CF8M" in "AA") and a
// solids passage up to 12 mm, which takes the series' 3 points (REDUC_REND12) off the efficiency at
// the duty and at the end of the curve alike:
// - 4S05-20 (not trimmable) supplied with Ø67: the last point of its curves is 6,51 m³/h, 103,75 m,
//   43,8 %: 6,51 × 103,75 / ((43,8 − 3) × 2,7) = 6,1312 cv (4,5095 kW);
// - 6S30-08 trimmed to Ø90 between Ø89 (end 35,6 m³/h, 73,17 m, 55,8 %) and Ø94 (37,6 m³/h,
//   81,62 m, 56,2 %): weight (94 − 90) / (94 − 89) = 0,8 from the upper end, so 36,0 m³/h,
//   74,86 m, 55,88 %: 36,0 × 74,86 / (52,88 × 2,7) = 18,875 cv;
// - 6S17-10 trimmed to Ø87 between Ø84 (20,19 m³/h, 80,86 m, 53,4 %) and Ø89 (21,4 m³/h, 90,78 m,
//   53,8 %): weight 0,4, so 20,916 m³/h, 86,812 m, 53,64 %: 13,280 cv = 13,098 hp;
// - 6S17-10 supplied with Ø89 itself: its own end, 21,4 × 90,78 / (50,8 × 2,7) = 14,164 cv, also
//   at 80 gpm, 350 ft in US with "AA" (13,970 hp; the duty's 64 % is 61 % with the same 3 points);
// - 6S17-10 at 22,7 m³/h, 91,4 m works beyond the end of its Ø91 impeller: the power at the duty,
//   16,705 cv, is the larger;
// - 6S17-10 at 17 m³/h, 145 m (the demo's borehole line) trimmed to Ø98 between Ø94 (22,6 m³/h,
//   101,26 m, 54,2 %) and Ø99 (23,8 m³/h, 112,32 m, 54,6 %): weight (99 − 98) / (99 − 94) = 0,2, so
//   23,56 m³/h, 110,108 m, 54,52 %: 23,56 × 110,108 / (51,52 × 2,7) = 18,649 cv, above the 14,05 cv
//   at the duty: its 15 cv motor of before is not offered, 20 cv is the first.
#include "catalogue/CatalogoSerie.h"
#include "hydraulics/CartasViscosidade.h"
#include "hydraulics/Rotacao.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "scope/Horizontal.h"
#include "scope/Motores.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/LinhaSelecionada.h"
#include "support/TesteBanco.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QSet>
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
    const char* comb = "AI";
    double rendimento = 0; // at the duty, % (0: not checked)
};

const FimALaMao kFins[] = {
    {"4S05-20 Ø67 SI", "SI", "4S05-20", "5", "130", 67, 6.1312, 4.8224},
    {"4S05-20 Ø67 SI l/s", "SI l/s", "4S05-20", "1,2", "130", 67, 4.5095, 3.2521},
    {"6S30-08 Ø90 SI", "SI", "6S30-08", "5", "130", 90, 18.875, 0},
    {"6S17-10 Ø87 US", "US", "6S17-10", "60", "400", 87, 13.098, 0},
    {"6S17-10 Ø89 SI", "SI", "6S17-10", "18", "110", 89, 14.164, 0},
    {"6S17-10 Ø89 US AA", "US", "6S17-10", "80", "350", 89, 13.970, 0, "AA", 61},
    {"6S17-10 Ø91 SI além do fim", "SI", "6S17-10", "22,7", "91,4", 91, 16.705, 16.705},
    {"6S17-10 Ø98 SI da demonstração", "SI", "6S17-10", "17", "145", 98, 18.649, 0},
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
        e.combMatl = QString::fromUtf8(c.comb);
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
        if (c.rendimento > 0) {
            EXPECT_DOUBLE_EQ(k->rendimento, c.rendimento);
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

namespace {

struct Padrao {
    QString nome;
    Fatores_Unidade f;
};

// A catalogue impeller's end as a pump engineer reads it: the last point of its head curve, and its
// efficiency curve read straight between its points there (flows / r, heads / r², r the catalogue
// speed over the typed one).
struct Fim {
    double q = 0, h = 0, eta = 0;
    double potencia(double rho) const { return rho * q * h / (eta * 2.7); }
};

double linear(const std::vector<hidraulica::Ponto>& p, double x)
{
    std::size_t i = 1;
    while (i + 1 < p.size() && x > p[i].x)
        ++i;
    const auto& a = p[i - 1];
    const auto& b = p[i];
    return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

std::optional<Fim> fimDoRotor(const catalogo::Tamanho& t, int interno, int externo, double r)
{
    const hidraulica::CurvaRotor* h = t.rotor(interno, externo);
    const hidraulica::CurvaRotor* e = t.rendimento(interno, externo);
    if (!h || !e || h->pontos.size() < 2 || e->pontos.size() < 2)
        return std::nullopt;
    const double q = std::min(h->pontos.back().x, e->pontos.back().x);
    return Fim{q / r, linear(h->pontos, q) / (r * r), linear(e->pontos, q)};
}

bool entre(double v, double a, double b, double folga)
{
    return v >= std::min(a, b) - folga && v <= std::max(a, b) + folga;
}

// The duty points of a size at the catalogue speed (m³/h, m): on each impeller's curve at half or
// nine tenths of its last flow, and halfway between the heads of two neighbouring impellers at half
// the smaller one's last flow or near the larger one's.
std::vector<hidraulica::Ponto> pontosDoTamanho(const catalogo::Tamanho& t)
{
    std::vector<hidraulica::Ponto> v;
    const hidraulica::CurvaRotor* anterior = nullptr;
    int k = 0;
    for (const hidraulica::CurvaRotor& c : t.rotores) {
        if (c.pontos.size() < 2)
            continue;
        const double fim = c.pontos.back().x;
        // Towards the end of the curve on every other impeller.
        const double f = k % 2 == 0 ? 0.5 : 0.9;
        v.push_back({f * fim, linear(c.pontos, f * fim)});
        if (anterior) {
            // Past the end of the smaller one's curve (its head carried on along its last interval)
            // on every other pair: a trimmed impeller may work beyond the end of its own curve.
            const double q = k % 2 == 1 ? 0.97 * fim : 0.5 * anterior->pontos.back().x;
            v.push_back({q, (linear(anterior->pontos, q) + linear(c.pontos, q)) / 2});
        }
        anterior = &c;
        ++k;
    }
    return v;
}

struct Contagem {
    QSet<QString> tamanhos, tamanhosAceitos;
    int rotores = 0, rotacoes = 0, pontos = 0, corridas = 0, aceitos = 0, fimDeCurva = 0, viscosos = 0;
    int fimDeCurvaComMaterial = 0; // end-of-curve checks on a size whose impeller material takes efficiency off
    QSet<int> frequencias;
};

} // namespace

// Every size, impeller and catalogue speed of the demo catalogue (read from it, so that a new size is
// taken in), at the speed of its curves and 3 % below it, under every unit standard (each on every
// other duty point at the catalogue speed), at 50 and 60 Hz as the catalogue has them, water of
// density 1,1 and, once per size where the viscosity charts reach it, a liquid of 100 cSt: every
// figure the run derives by a rule stays within the bounds that hold whatever the size.
// - the efficiency at the duty, and at the end of the curve (water and liquid), lies in 0…100 %;
// - a borehole size's power at the end of the curve is at or above the power at the duty, and
//   otherwise within the powers at the ends of its bracketing impellers' own curves (the impeller
//   supplied's own, for an impeller that is not trimmed) worked out with every efficiency correction
//   the power at the duty takes (the viscous factor, the size's reduction and its stainless
//   impeller's for a narrow solids passage), its end flow, head and efficiency each within theirs;
//   no other family has one;
// - the motor of every catalogue speed (and of every speed from 400 to 3700 rpm) runs at the lowest
//   synchronous speed of the frequency at or above it, with the poles of that speed, by the same
//   rule on every family's page, and every motor of the motor catalogues is at a synchronous speed.
TEST_P(RegrasDerivadas, CadaTamanhoRotorERotacaoDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    std::vector<Padrao> padroes;
    {
        QStringList nomes;
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT NOME_PADRAO_UNITARIO FROM PADROES_UNITARIOS ORDER BY NOME_PADRAO_UNITARIO"));
        while (q.next())
            nomes << q.value(0).toString();
        for (const QString& nome : nomes)
            if (const auto u = Carga_Padrao_Unitario(d, nome))
                padroes.push_back({u->nome, u->fatores});
    }
    ASSERT_GE(padroes.size(), 3u);
    const Padrao* si = nullptr;
    for (const Padrao& u : padroes)
        if (u.f.Q_Fator == 1 && u.f.H_Fator == 1 && u.f.P_Fator == 1)
            si = &u;
    ASSERT_TRUE(si);

    struct Serie {
        QString modelo, familia, comb;
        std::vector<std::pair<int, int>> rotacoes; // catalogue speed, frequency
        // The efficiency points a stainless impeller ("A743CF8", "A743CF8M") of the combination takes
        // off a size whose solids passage is up to 12 mm, and up to 15 mm (REDUC_REND12, REDUC_REND15;
        // 0 for another impeller material).
        double reducao12 = 0, reducao15 = 0;
    };
    std::vector<Serie> series;
    {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS ORDER BY MODELO"));
        while (q.next())
            series.push_back({q.value(0).toString(), q.value(1).toString().trimmed(), {}, {}});
    }
    Contagem n;
    for (Serie& s : series) {
        s.comb = db::scalar(d, QStringLiteral("SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?"), {s.modelo}).toString();
        {
            QStringList materiais;
            QSqlQuery m = db::exec(d, QStringLiteral("SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? AND NOME_PECA = 'ROTOR'"),
                                   {s.modelo, s.comb});
            while (m.next())
                materiais << m.value(0).toString().trimmed().toUpper();
            const auto r = db::first(d, QStringLiteral("SELECT REDUC_REND12, REDUC_REND15 FROM MODELO_BOMBAS WHERE MODELO = ?"), {s.modelo});
            ASSERT_TRUE(r);
            for (const QString& material : materiais)
                if (material == QLatin1String("A743CF8") || material == QLatin1String("A743CF8M")) {
                    s.reducao12 += r->value(0).toDouble();
                    s.reducao15 += r->value(1).toDouble();
                }
        }
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT DISTINCT ROTACAO, FREQ FROM CURVA_BOMBA WHERE MODELO = ? ORDER BY FREQ, ROTACAO"),
                               {s.modelo});
        while (q.next())
            s.rotacoes.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    }
    const double rho = 1.1;
    QSet<QString> viscososFeitos;

    for (const Serie& s : series) {
        const bool fimDeCurva = s.familia == QLatin1String("S") && s.modelo.toUpper() != QLatin1String("TORVEGOLT SUBMERSA");
        for (const auto& [rotacaoCurva, frequencia] : s.rotacoes) {
            const catalogo::Serie serie = catalogo::carregaSerie(d, s.modelo, rotacaoCurva, frequencia, s.comb);
            ASSERT_TRUE(serie.existe) << s.modelo.toStdString();
            n.frequencias.insert(frequencia);
            ++n.rotacoes;
            for (const catalogo::Tamanho& t : serie.tamanhos) {
                const std::string nome = QStringLiteral("%1 %2 %3 rpm %4 Hz").arg(s.modelo, t.nome).arg(rotacaoCurva).arg(frequencia).toStdString();
                SCOPED_TRACE(nome);
                const QString chave = s.modelo + QLatin1Char('|') + t.nome;
                n.tamanhos.insert(chave);
                n.rotores += static_cast<int>(t.rotores.size());
                catalogo::Serie umTamanho = serie;
                umTamanho.tamanhos = {t};
                const std::vector<hidraulica::Ponto> pontos = pontosDoTamanho(t);
                n.pontos += static_cast<int>(pontos.size());
                for (const int rotacao : {rotacaoCurva, static_cast<int>(std::lround(rotacaoCurva * 0.97))}) {
                    const double k = double(rotacao) / rotacaoCurva;
                    const double r = double(rotacaoCurva) / rotacao;
                    for (std::size_t i = 0; i < pontos.size(); ++i) {
                        const hidraulica::Ponto ponto{pontos[i].x * k, pontos[i].y * k * k};
                        // A liquid of 100 cSt once per size, where the charts reach it.
                        const bool viscoso = !viscososFeitos.contains(chave) && rotacao == rotacaoCurva && i == pontos.size() / 2 &&
                                             hidraulica::limiteCartas(QStringLiteral("cSt"), ponto.y, ponto.x, 100) ==
                                                 hidraulica::LimiteCartas::Nenhum;
                        hidraulica::FatoresCorrecao fv{1, 1, 1, 0, 0, 0, 1};
                        if (viscoso) {
                            fv = hidraulica::Correcao_Viscosidade(d, QStringLiteral("cSt"), ponto.y, ponto.x, 100);
                            ++n.viscosos;
                            viscososFeitos.insert(chave);
                        }
                        for (const Padrao& u : padroes) {
                            // Every standard at the catalogue speed on every other point; the speed
                            // below it and the viscous liquid in SI.
                            if (&u != si && (viscoso || rotacao != rotacaoCurva || i % 2 == 1))
                                continue;
                            // The duty as typed in the standard's units, to four places.
                            hidraulica::ParametrosSelecao p;
                            p.login = QStringLiteral("Vortiga");
                            p.modelo = s.modelo;
                            p.combMatl = s.comb;
                            p.fatores = u.f;
                            p.vazaoBase = paraBase(std::round(daBase(ponto.x, u.f.Q_Fator) * 1e4) / 1e4, u.f.Q_Fator);
                            p.alturaBase = paraBase(std::round(daBase(ponto.y, u.f.H_Fator) * 1e4) / 1e4, u.f.H_Fator);
                            p.npshDisponivel = 1000;
                            p.temperatura = 25;
                            p.densidade = viscoso ? 0.9 : rho;
                            p.viscosidade = viscoso ? 100 : 0;
                            p.rotacaoDigitada = rotacao;
                            p.frequencia = frequencia;
                            p.classeRotacao = hidraulica::classeRotacao(rotacao, frequencia, s.modelo).value_or(0);
                            const hidraulica::ResultadoSelecao res = hidraulica::calculaSelecao(umTamanho, p, fv);
                            ++n.corridas;
                            ASSERT_EQ(res.linhas.size(), 1u);
                            const hidraulica::Candidato& c = res.linhas.front();
                            if (c.estado != QLatin1String("T"))
                                continue;
                            ++n.aceitos;
                            n.tamanhosAceitos.insert(chave);
                            const std::string onde = QStringLiteral("%1 at %2 m³/h, %3 m, %4 rpm, Ø%5")
                                                         .arg(u.nome)
                                                         .arg(ponto.x)
                                                         .arg(ponto.y)
                                                         .arg(rotacao)
                                                         .arg(c.diamInterno)
                                                         .toStdString();
                            EXPECT_GT(c.rendimento, 0) << onde;
                            EXPECT_LE(c.rendimento, 100) << onde;
                            EXPECT_GT(c.potencia, 0) << onde;
                            if (!fimDeCurva) {
                                EXPECT_EQ(c.potenciaFinalCurva, 0) << onde;
                                continue;
                            }
                            ++n.fimDeCurva;
                            const double FR = res.Fatores_Viscosidade[1], FQ = res.Fatores_Viscosidade[0] == 0 ? 1 : res.Fatores_Viscosidade[0],
                                         FH = res.Fatores_Viscosidade[2];
                            // Every efficiency correction the power at the duty takes: the size's
                            // reduction and its impeller material's for the solids passage.
                            const double largura = t.construtivo ? std::trunc(t.construtivo->larguraSolidos) : 99;
                            const double material = largura <= 12 ? s.reducao12 : largura <= 15 ? s.reducao15 : 0;
                            const double reducao = (t.construtivo ? t.construtivo->reducaoRendimento : 0) + material;
                            if (material > 0)
                                ++n.fimDeCurvaComMaterial;
                            // In the standard's unit, never below the duty's; in cv, within the bracket ends.
                            EXPECT_GE(c.potenciaFinalCurva, c.potencia) << onde;
                            const double final = paraBase(c.potenciaFinalCurva, u.f.P_Fator);
                            const double servico = paraBase(c.potencia, u.f.P_Fator);
                            const std::optional<hidraulica::FimDeCurva> fim = hidraulica::fimDoRotorFornecido(t, c, rotacaoCurva, rotacao);
                            ASSERT_TRUE(fim) << onde;
                            EXPECT_GT(fim->rendimento, 0) << onde;
                            EXPECT_LE(fim->rendimento, 100) << onde;
                            const double rendimentoLiquido = fim->rendimento * FR - reducao;
                            EXPECT_GT(rendimentoLiquido, 0) << onde;
                            EXPECT_LE(rendimentoLiquido, 100) << onde;
                            const bool proprio = c.rotorRebaixavel == QLatin1String("N");
                            const auto baixo = fimDoRotor(t, proprio ? c.diamInterno : c.rpMenor, proprio ? c.diamExt : c.rpMenorExt, r);
                            const auto alto = fimDoRotor(t, proprio ? c.diamInterno : c.rpMaior, proprio ? c.diamExt : c.rpMaiorExt, r);
                            ASSERT_TRUE(baixo && alto) << onde;
                            EXPECT_TRUE(entre(fim->vazao, baixo->q, alto->q, 1e-9)) << onde;
                            EXPECT_TRUE(entre(fim->altura, baixo->h, alto->h, 1e-9)) << onde;
                            EXPECT_TRUE(entre(fim->rendimento, baixo->eta, alto->eta, 1e-9)) << onde;
                            // The ends' powers in the liquid pumped.
                            auto noLiquido = [&](Fim f) {
                                f.q *= FQ;
                                f.h *= FH;
                                f.eta = f.eta * FR - reducao;
                                return f.potencia(p.densidade);
                            };
                            const double pBaixo = noLiquido(*baixo), pAlto = noLiquido(*alto);
                            if (final > servico * (1 + 1e-9)) {
                                EXPECT_TRUE(entre(final, pBaixo, pAlto, 1e-6 * final))
                                    << onde << ": " << final << " cv outside " << pBaixo << " … " << pAlto;
                            } else {
                                EXPECT_NEAR(final, servico, 1e-9 * servico) << onde;
                            }
                        }
                    }
                }
            }
        }
    }
    // Every size of the catalogue was checked, and accepted for some duty.
    const int tamanhos = db::scalar(d, QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT MODELO, TAMANHO FROM CURVA_BOMBA) t")).toInt();
    EXPECT_EQ(n.tamanhos.size(), tamanhos);
    EXPECT_EQ(n.tamanhosAceitos, n.tamanhos);
    EXPECT_EQ(n.frequencias, (QSet<int>{50, 60}));
    EXPECT_GT(n.viscosos, 0);
    EXPECT_GT(n.fimDeCurva, 0);
    // The end of the curve takes the impeller material's reduction as the duty does, on such sizes.
    EXPECT_GT(n.fimDeCurvaComMaterial, 0);

    // The motor of a pump's speed: every catalogue speed, and every speed from 400 to 3700 rpm.
    std::vector<std::pair<int, int>> rotacoes;
    for (const Serie& s : series)
        rotacoes.insert(rotacoes.end(), s.rotacoes.begin(), s.rotacoes.end());
    for (int f : {50, 60})
        for (int rpm = 400; rpm <= 3700; ++rpm)
            rotacoes.emplace_back(rpm, f);
    for (const auto& [rotacao, frequencia] : rotacoes) {
        const int s = escopo::motor::rotacaoSincrona(rotacao, frequencia);
        const QString freq = QString::number(frequencia), rpm = QString::number(rotacao);
        const QString polos = escopo::motor::polosDaRotacao(rotacao, frequencia);
        if (s == 0) {
            // Beyond two poles, or below twelve.
            EXPECT_TRUE(rotacao > 120 * frequencia / 2 || rotacao <= 120 * frequencia / 14) << rotacao << " rpm " << frequencia << " Hz";
            EXPECT_TRUE(polos.isEmpty());
            continue;
        }
        const int p = polos.toInt();
        ASSERT_TRUE(p >= 2 && p <= 12 && p % 2 == 0) << rotacao << " rpm " << frequencia << " Hz";
        EXPECT_EQ(s, 120 * frequencia / p);
        EXPECT_GE(s, rotacao);
        EXPECT_LT(120 * frequencia / (p + 2), rotacao) << "the lowest at or above the speed";
        // Every family's page: horizontal, vertical and slurry, submersible.
        EXPECT_EQ(escopo::rotacaoSincrona(freq, rotacao), s);
        EXPECT_EQ(escopo::motor::rotacaoSincrona(rpm, freq), s);
        EXPECT_EQ(escopo::motor::polosDaRotacao(QString::number(s), freq), polos);
        EXPECT_EQ(escopo::submersivel::numPolos(rpm, freq), polos);
        escopo::polpa::Pagina1 pagina;
        pagina.rotacao = rpm;
        pagina.frequencia = freq;
        EXPECT_EQ(escopo::polpa::polos(pagina), polos);
    }
    // Every motor of the catalogues runs at a synchronous speed of its frequency.
    for (const char* sql : {"SELECT DISTINCT ROTACAO, FREQUENCIA FROM MOTORX", "SELECT DISTINCT MOTOR_ROTACAO, MOTOR_FREQUENCIA FROM MOTOR"}) {
        QSqlQuery q = db::exec(d, QString::fromLatin1(sql));
        while (q.next())
            EXPECT_EQ(escopo::motor::rotacaoSincrona(q.value(0).toInt(), q.value(1).toInt()), q.value(0).toInt()) << sql;
    }
    // What the table ran, in the test's report.
    RecordProperty("tamanhos", int(n.tamanhos.size()));
    RecordProperty("rotores", n.rotores);
    RecordProperty("rotacoes_de_serie", n.rotacoes);
    RecordProperty("pontos", n.pontos);
    RecordProperty("corridas", n.corridas);
    RecordProperty("aceitos", n.aceitos);
    RecordProperty("fim_de_curva", n.fimDeCurva);
    RecordProperty("fim_de_curva_com_material", n.fimDeCurvaComMaterial);
    RecordProperty("viscosos", n.viscosos);
    RecordProperty("padroes", int(padroes.size()));
    RecordProperty("frequencias", int(n.frequencias.size()));
}

INSTANTIATE_TEST_SUITE_P(Bancos, RegrasDerivadas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
