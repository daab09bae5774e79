#pragma once
// The figures of a line, read wherever they are printed or shown: the quantities a figure may be
// given in, the captions of each with its factor to the base unit (the base unit's and every unit
// standard's, read from the database as a reader would look them up), a figure checked against its
// caption and the value worked out by hand in base units, and the lines of every family that the
// selection saves from a duty typed in a unit standard, with what their figures must be. Used by
// the core test of the printed pages and the form test of the forms alike.
#include "catalogue/DadosBombaSelecionada.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "support/Dados.h"
#include "text/Texto.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace vortiga::teste {

// The quantities a page or form shows with a unit, and the base unit a figure times its caption's
// factor is in.
enum class Grandeza { Vazao, Altura, Pressao, Potencia, PesoEspecifico, Temperatura, Comprimento, Velocidade };

inline const char* nomeGrandeza(Grandeza g)
{
    switch (g) {
    case Grandeza::Vazao: return "flow";
    case Grandeza::Altura: return "head";
    case Grandeza::Pressao: return "pressure";
    case Grandeza::Potencia: return "power";
    case Grandeza::PesoEspecifico: return "specific weight";
    case Grandeza::Temperatura: return "temperature";
    case Grandeza::Comprimento: return "length";
    case Grandeza::Velocidade: return "speed";
    }
    return "";
}

// Every caption a page or form may show for a quantity, with its factor to the base unit (flow m³/h,
// head m, pressure kgf/cm², power cv, specific weight kgf/dm³, temperature °C, length m, speed m/s):
// the base unit's, the fixed units a figure is kept in (l/min, mm), and every unit standard's (a
// speed in its length unit per second).
class Legendas {
public:
    explicit Legendas(const QSqlDatabase& d)
    {
        for (const char* u : {"m³/h", "m3/h"})
            poe(Grandeza::Vazao, u, 1);
        poe(Grandeza::Vazao, "l/min", 0.06);
        for (const char* u : {"m", "mca", "mcl"})
            poe(Grandeza::Altura, u, 1);
        for (const char* u : {"kgf/cm²", "kgf/cm2"})
            poe(Grandeza::Pressao, u, 1);
        for (const char* u : {"cv", "CV"})
            poe(Grandeza::Potencia, u, 1);
        for (const char* u : {"kgf/dm³", "Kgf/dm3", "Kg/dm3"})
            poe(Grandeza::PesoEspecifico, u, 1);
        poe(Grandeza::Temperatura, "°C", 1);
        poe(Grandeza::Comprimento, "m", 1);
        poe(Grandeza::Comprimento, "mm", 0.001);
        poe(Grandeza::Velocidade, "m/s", 1);
        QSqlQuery q = db::exec(d, "SELECT Q_ORIGEM, Q_FATOR, H_ORIGEM, H_FATOR, PR_ORIGEM, PR_FATOR, P_ORIGEM, P_FATOR, "
                                  "PE_ORIGEM, PE_FATOR, L_ORIGEM, L_FATOR FROM PADROES_UNITARIOS");
        while (q.next()) {
            const Grandeza gs[] = {Grandeza::Vazao, Grandeza::Altura, Grandeza::Pressao, Grandeza::Potencia,
                                   Grandeza::PesoEspecifico, Grandeza::Comprimento};
            for (int i = 0; i < 6; ++i)
                poe(gs[i], q.value(2 * i).toString().trimmed(), q.value(2 * i + 1).toDouble());
            poe(Grandeza::Velocidade, q.value(10).toString().trimmed() + QStringLiteral("/s"), q.value(11).toDouble());
        }
    }
    // The factor of a caption for a quantity; nothing when it is no unit of that quantity (or one
    // unit standard names it with another factor than another: none does).
    std::optional<double> fator(Grandeza g, const QString& legenda) const
    {
        const auto i = m_.find({g, legenda.trimmed()});
        if (i == m_.end())
            return std::nullopt;
        return i->second;
    }

private:
    void poe(Grandeza g, const QString& u, double f)
    {
        if (!u.isEmpty() && f > 0)
            m_[{g, u}] = f;
    }
    std::map<std::pair<Grandeza, QString>, double> m_;
};

// A figure as a page or form shows it, with the decimals it shows.
struct Impresso {
    double valor = 0;
    int casas = 0;
};
// In the Portuguese format: a decimal comma; a point beside a comma is a thousands separator.
inline std::optional<Impresso> leFigura(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.'));
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    Impresso r;
    r.casas = virgula < 0 ? 0 : int(t.size() - virgula - 1);
    bool ok = false;
    r.valor = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return r;
}

// What is wrong with one figure shown with its caption, against the quantity worked out by hand in
// base units: the caption names a unit of that quantity, and the figure times its factor is the
// base figure within the half of the last decimal shown (or `folgaRelativa` of it, for a figure the
// program rounds on its way). Empty when it is right.
inline QString confereFigura(const Legendas& legendas, Grandeza g, const QString& figura, const QString& legenda,
                             double base, double folgaRelativa = 1e-6)
{
    const QString onde = QStringLiteral("%1: \"%2\" \"%3\"").arg(QString::fromLatin1(nomeGrandeza(g)), figura, legenda);
    const std::optional<Impresso> n = leFigura(figura);
    if (!n)
        return onde + QStringLiteral(": no figure");
    const std::optional<double> f = legendas.fator(g, legenda);
    if (!f)
        return onde + QStringLiteral(": no unit of ") + QString::fromLatin1(nomeGrandeza(g));
    const double folga = 0.5 * std::pow(10.0, -n->casas) * *f + folgaRelativa * std::abs(base) + 1e-9;
    if (std::abs(n->valor * *f - base) > folga)
        return onde + QStringLiteral(": %1 in base units, expected %2").arg(n->valor * *f).arg(base);
    return {};
}

// A line the selection saves, its duty in base units (m³/h, m) and the liquid's density.
struct LinhaDeFamilia {
    const char* modelo;
    const char* familia; // TIPO_DATASHEET
    double vazao, altura, npsh;
    const char* rotacao;
    double densidade;
};

inline const LinhaDeFamilia kLinhasDeFamilia[] = {
    {"WQB-ETA", "H", 100, 50, 10, "3500", 1.33},
    {"WQB-VT", "V", 30, 55, 10, "3500", 1.0},
    {"WQB-DRENO", "B", 55, 24, 10, "3500", 1.01},
    {"WQB-SUB", "S", 17, 150, 20, "3500", 1.0},
    {"WQB-POLPA", "L", 100, 32, 9, "1750", 1.3},
};

// What the pages and forms of a line must show, in base units.
struct Esperado {
    double vazao = 0, altura = 0, npshDisponivel = 0, npshRequerido = 0, potencia = 0, motor = 0;
    double pressaoDescarga = 0, densidade = 1, perda = 0, alturaTotal = 0, shutoff = 0, temperatura = 20;
    double vazaoMinima = 0; // the minimum continuous flow: the size's minimum flow times the curve's share
    // A vertical line's bowls' power: its whole less its bearings'.
    double potenciaBombeador = 0;
    // The viscosity as typed and the unit it was typed in ("SSU", the "US" standard's own, or "cSt"):
    // every page prints it so, never converted.
    double viscosidade = 1;
    QString unidadeViscosidade = QStringLiteral("cSt");
    bool selecao = true;
    QString falha; // why the line could not be saved as asked; empty when saved
};

// Saves a line of `l` typed in the unit standard `padrao` as the selected-pump form saves it (the
// first size the run accepts), and what its pages must print.
inline Esperado gravaDaSelecao(const QSqlDatabase& d, const QString& numero, int item, const QString& padrao,
                               const LinhaDeFamilia& l)
{
    Esperado x;
    const auto u = db::first(d, "SELECT Q_FATOR, H_FATOR, PR_FATOR, P_FATOR, V_ORIGEM FROM PADROES_UNITARIOS WHERE "
                                "NOME_PADRAO_UNITARIO = ?",
                             {padrao});
    const double fq = u->value(0).toDouble(), fh = u->value(1).toDouble(), fpr = u->value(2).toDouble(),
                 fp = u->value(3).toDouble();
    hidraulica::EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = QString::fromUtf8(l.modelo);
    e.combMatl = db::scalar(d, "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {e.modelo}).toString();
    e.padraoUnitario = padrao;
    // Typed in the standard's units, three decimals, as the duty-point form writes them.
    e.vazao = formataNumero(l.vazao / fq, 3);
    e.altura = formataNumero(l.altura / fh, 3);
    e.npshDisponivel = formataNumero(l.npsh / fh, 3);
    e.temperatura = QStringLiteral("20");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = formataNumero(l.densidade, 3);
    // The viscosity in the standard's own unit (35 SSU under "US"), as thin as water (below the
    // correction charts): no factor moves the duty.
    e.viscosidadeSSU = u->value(4).toString().trimmed() == QLatin1String("SSU");
    e.viscosidade = e.viscosidadeSSU ? QStringLiteral("35") : QStringLiteral("3,5");
    e.rotacao = QString::fromLatin1(l.rotacao);
    e.frequencia = 60;
    e.profundidadePoco = QStringLiteral("2000");
    e.comCrivo = true;
    const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(d, e);
    if (!r.ok) {
        x.falha = QString::fromUtf8(l.modelo) + QStringLiteral(": ") + r.mensagem.texto();
        return x;
    }
    const auto aceitos = r.aceitos();
    if (aceitos.empty()) {
        x.falha = QString::fromUtf8(l.modelo) + QStringLiteral(": ") + r.motivoSemCandidatos().texto();
        return x;
    }
    const hidraulica::Candidato& c = *aceitos.front();
    const std::optional<PadraoUnitario> pu = Carga_Padrao_Unitario(d, padrao);
    const catalogo::FigurasCandidato fig = catalogo::figurasCandidato(c, r.Fatores_Unidade_, pu);
    const catalogo::PotenciaMotor m = catalogo::potenciaMotor(catalogo::carregaFaixasReserva(d, c.modelo), fig.potencia.valor, fp);
    propostas::LinhaSelecao s;
    s.autor = kAdministrador;
    s.numero = numero;
    s.versao = QStringLiteral("0");
    s.item = QString::number(item);
    s.padraoUnitario = padrao;
    s.combMatl = e.combMatl;
    s.qtdBombas = QStringLiteral("2");
    s.frequencia = 60;
    s.liquido = QStringLiteral("Água limpa");
    s.temperatura = e.temperatura;
    s.densidade = e.densidade;
    s.pesoEspecifico = l.densidade;
    s.viscosidade = e.viscosidade;
    s.viscosidadeSSU = e.viscosidadeSSU;
    s.vazao = e.vazao;
    s.altura = e.altura;
    s.pressaoSuccao = e.pressaoSuccao;
    s.pressaoDescarga = formataNumero(l.densidade * l.altura / 10.0 / fpr, 3);
    s.npshDisponivel = e.npshDisponivel;
    s.rotacao = e.rotacao;
    s.tipoDatasheet = QString::fromLatin1(l.familia);
    s.potenciaConsumida = formataNumero(fig.potencia.valor, 2);
    s.motorRecomendado = formataNumero(m.potencia, 2);
    s.combMatlBomba = e.combMatl;
    s.candidato = c;
    s.fatoresViscosidade = r.Fatores_Viscosidade;
    s.vazaoCorrigida = r.Vazao_Corrigida;
    s.pFator = fp;
    if (const auto falha = propostas::gravaLinhaSelecao(d, s)) {
        x.falha = falha->mensagem();
        return x;
    }
    x.viscosidade = paraNumero(e.viscosidade);
    x.unidadeViscosidade = e.viscosidadeSSU ? QStringLiteral("SSU") : QStringLiteral("cSt");
    x.vazao = paraNumero(e.vazao) * fq;
    x.altura = paraNumero(e.altura) * fh;
    x.npshDisponivel = paraNumero(e.npshDisponivel) * fh;
    x.npshRequerido = c.npsh * fh;
    x.potencia = c.potencia * fp;
    x.potenciaBombeador = propostas::potenciasVertical(c, fp).bombeador * fp;
    x.motor = paraNumero(s.motorRecomendado) * fp;
    x.pressaoDescarga = paraNumero(s.pressaoDescarga) * fpr;
    x.densidade = l.densidade;
    x.perda = c.perdaSobreServico;
    x.alturaTotal = x.altura + c.perdaSobreServico * r.Fatores_Viscosidade[2];
    x.shutoff = c.amtShutoff;
    x.vazaoMinima = db::scalar(d, "SELECT VAZAO_MINIMA FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?", {c.modelo, c.tamanho})
                        .toDouble() *
                    c.vazaoMinContinua / 100.0;
    return x;
}

} // namespace vortiga::teste
