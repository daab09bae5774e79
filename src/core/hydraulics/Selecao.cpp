#include "hydraulics/Selecao.h"

#include "hydraulics/AlturaEntregue.h"

#include "db/Lote.h"
#include "db/Sql.h"
#include "text/Texto.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::hidraulica {

using catalogo::CurvaRotor;
using catalogo::Serie;
using catalogo::Tamanho;

std::vector<const Candidato*> ResultadoSelecao::aceitos() const
{
    std::vector<const Candidato*> v;
    for (const Candidato& c : linhas)
        if (c.estado == QLatin1String("T"))
            v.push_back(&c);
    std::stable_sort(v.begin(), v.end(), [](const Candidato* a, const Candidato* b) { return a->potencia < b->potencia; });
    return v;
}

std::vector<const Candidato*> ResultadoSelecao::recusados() const
{
    std::vector<const Candidato*> v;
    for (const Candidato& c : linhas)
        if (c.estado != QLatin1String("T"))
            v.push_back(&c);
    return v;
}

Mensagem ResultadoSelecao::motivoSemCandidatos() const
{
    if (!ok || !aceitos().empty())
        return {};
    if (limiteViscosidade != LimiteCartas::Nenhum)
        return mensagemLimiteCartas(limiteViscosidade, viscosidade, viscosidadeSSU, Vazao_Servico, Altura_Servico,
                                    UsoCartas::Selecao);
    if (Rotacao_Curva <= 0 && rotacaoDoCatalogo)
        return Mensagem("O modelo %1 não tem curvas a %2 Hz.").arg(modelo).arg(frequencia);
    if (Rotacao_Curva <= 0) {
        if (rotacoesCatalogo.empty())
            return Mensagem("O modelo %1 não tem curvas a %2 Hz.").arg(modelo).arg(frequencia);
        // The catalogue's speed of the typed speed's class at this frequency, below the typed one.
        int abaixo = 0;
        for (const int s : rotacoesCatalogo)
            if (s < Rotacao_Digitada && classeRotacao(s, frequencia, modelo) == std::optional<int>(Classe_Rotacao))
                abaixo = std::max(abaixo, s);
        if (abaixo > 0)
            return Mensagem("O modelo %1 tem curvas a %2 Hz a %3 rpm, abaixo de %4 rpm: as curvas do catálogo servem a "
                            "rotações até a sua, nunca acima. Digite %3 rpm ou menos.")
                .arg(modelo)
                .arg(frequencia)
                .arg(abaixo)
                .arg(Rotacao_Digitada);
        QStringList rotacoes;
        for (const int s : rotacoesCatalogo)
            rotacoes << QString::number(s);
        return Mensagem("O modelo %1 não tem curvas a %2 Hz para %3 rpm: suas rotações do catálogo a %2 Hz são %4 rpm.")
            .arg(modelo)
            .arg(frequencia)
            .arg(Rotacao_Digitada)
            .arg(rotacoes.join(QStringLiteral(", ")));
    }
    if (linhas.empty())
        return Mensagem("O modelo %1 não tem curvas na rotação de %2 rpm a %3 Hz.")
            .arg(modelo)
            .arg(Rotacao_Curva)
            .arg(frequencia);
    return Mensagem("Nenhum tamanho do modelo %1 atende ao ponto de trabalho. A lista mostra os tamanhos recusados "
                    "e o motivo de cada um.")
        .arg(modelo);
}

QString textoRecusa(Recusa r)
{
    switch (r) {
    case Recusa::Nenhuma: return {};
    case Recusa::SemCurvaAltura: return QStringLiteral("Sem curva do rotor menor ou maior nesta rotação");
    case Recusa::ForaDaCurva: return QStringLiteral("Vazão ou altura fora das curvas dos rotores");
    case Recusa::ForaDaCurvaComColuna:
        return QStringLiteral("Altura com a perda da coluna e do crivo acima das curvas dos rotores");
    case Recusa::AlturaExcessiva: return QStringLiteral("Altura mais de 15 m acima do ponto de trabalho");
    case Recusa::SemCurvaNPSH: return QStringLiteral("Sem curva de NPSH");
    case Recusa::NPSHAcimaDisponivel: return QStringLiteral("NPSH requerido acima do disponível");
    case Recusa::NPSHForaFaixa: return QStringLiteral("NPSH requerido fora da faixa de 0 a 40 m");
    case Recusa::SemPressaoTemperatura:
        return QStringLiteral("Sem limites de pressão e temperatura para a combinação de materiais");
    case Recusa::TemperaturaForaFaixa: return QStringLiteral("Temperatura fora dos limites de pressão e temperatura");
    case Recusa::PressaoAcimaLimite: return QStringLiteral("Pressão de sucção acima do limite");
    case Recusa::SemFlange: return QStringLiteral("Sem flange para a pressão e a temperatura");
    case Recusa::SemCurvaRendimento: return QStringLiteral("Sem curva de rendimento");
    case Recusa::RendimentoInvalido: return QStringLiteral("Rendimento corrigido igual ou menor que zero");
    case Recusa::PotenciaForaFaixa: return QStringLiteral("Potência fora da faixa calculável");
    case Recusa::VelocidadePeriferica: return QStringLiteral("Velocidade periférica acima do limite do material");
    case Recusa::MotorInsuficiente: return QStringLiteral("Motor do conjunto abaixo da potência necessária");
    }
    return {};
}

double arredondaPotencia(double p)
{
    const double d = p - 9.999;
    if (d >= 0 && d <= 0.005)
        return 9.99;
    if (!(p <= 9999.99))
        return 0.01;
    return p;
}

bool potenciaNaFaixa(double p)
{
    return p > 0 && p <= 9999.99;
}

double limiteVelocidadePeriferica(const QString& material, const QString& modelo)
{
    const QString m = material.trimmed().toUpper();
    const QString serie = modelo.trimmed().toUpper();
    if (m == QLatin1String("A48CL30") || m == QLatin1String("A536GR.60.40.18")) {
        if (serie == QLatin1String("OXRAKESTGOLT") || serie == QLatin1String("OXRAGOLT"))
            return 0; // not limited
        return 40;
    }
    if (m == QLatin1String("GCUSN10"))
        return 60;
    return 80;
}

double velocidadePeriferica(int diamInterno, int diamExterno, int rotacao)
{
    // The tip runs on the outer diameter: the larger of the two (a mixed-flow impeller's outer
    // diameter is larger than its inner one; a radial impeller's are one).
    return std::max(diamInterno, diamExterno) * 3.1416 * rotacao / 60000.0;
}

bool velocidadePerifericaAceita(double u, const QString& material, const QString& modelo)
{
    const double limite = limiteVelocidadePeriferica(material, modelo);
    return limite <= 0 || u <= limite;
}

// ---------------------------------------------------------------------------------------------
// Input checks

namespace {

// Stores a value that was read; false (and `v` unchanged) when nothing was read.
template <typename T>
bool le(const std::optional<T>& lido, T& v)
{
    if (!lido)
        return false;
    v = *lido;
    return true;
}

} // namespace

std::optional<ParametrosSelecao> validaEntrada(const QSqlDatabase& db, const EntradaSelecao& e, Mensagem& mensagem,
                                               QString& campo)
{
    auto falha = [&](const QString& c, const Mensagem& m) {
        campo = c;
        mensagem = m;
        return std::nullopt;
    };
    auto naoNumero = [&](const QString& c, const QString& nome, const QString& t) {
        return falha(c, Mensagem("O valor de \"%1\" não é um número: \"%2\".").termo(nome).arg(t));
    };
    ParametrosSelecao p;
    p.login = e.login;
    p.modelo = e.modelo.trimmed();
    p.combMatl = e.combMatl;
    p.viscosidadeSSU = e.viscosidadeSSU;
    p.frequencia = e.frequencia;
    p.comCrivo = e.comCrivo;

    if (p.modelo.isEmpty())
        return falha(QStringLiteral("modelo"), QStringLiteral("Escolha o modelo da bomba."));
    if (e.vazao.trimmed().isEmpty())
        return falha(QStringLiteral("vazao"), QStringLiteral("É obrigatório a informação da Vazão."));
    if (e.altura.trimmed().isEmpty())
        return falha(QStringLiteral("altura"), QStringLiteral("É obrigatório a informação da Altura."));
    if (e.temperatura.trimmed().isEmpty())
        return falha(QStringLiteral("temperatura"), QStringLiteral("É obrigatório a informação da Temperatura."));
    if (e.pressaoSuccao.trimmed().isEmpty())
        return falha(QStringLiteral("pressaoSuccao"), QStringLiteral("É obrigatório a informação da Pressão de Sucção."));
    if (e.densidade.trimmed().isEmpty())
        return falha(QStringLiteral("densidade"), QStringLiteral("É obrigatório a informação da Densidade."));
    if (e.combMatl.trimmed().isEmpty())
        return falha(QStringLiteral("combMatl"), QStringLiteral("É obrigatório a informação da Combinação de Materiais."));

    double vazao = 0, altura = 0, npsh = 0;
    if (!le(lerNumeroFinito(e.vazao), vazao))
        return naoNumero(QStringLiteral("vazao"), QStringLiteral("Vazão"), e.vazao);
    if (!le(lerNumeroFinito(e.altura), altura))
        return naoNumero(QStringLiteral("altura"), QStringLiteral("Altura manométrica"), e.altura);
    if (!le(lerNumeroFinito(e.npshDisponivel), npsh))
        return naoNumero(QStringLiteral("npshDisponivel"), QStringLiteral("NPSH disponível"), e.npshDisponivel);
    if (!le(lerNumeroFinito(e.temperatura), p.temperatura))
        return naoNumero(QStringLiteral("temperatura"), QStringLiteral("Temperatura"), e.temperatura);
    double pressao = 0;
    if (!le(lerNumeroFinito(e.pressaoSuccao), pressao))
        return naoNumero(QStringLiteral("pressaoSuccao"), QStringLiteral("Pressão de sucção"), e.pressaoSuccao);
    if (!le(lerNumeroFinito(e.densidade), p.densidade))
        return naoNumero(QStringLiteral("densidade"), QStringLiteral("Densidade"), e.densidade);
    if (!le(lerNumeroFinito(e.viscosidade), p.viscosidade))
        return naoNumero(QStringLiteral("viscosidade"), QStringLiteral("Viscosidade"), e.viscosidade);
    if (vazao <= 0)
        return falha(QStringLiteral("vazao"), QStringLiteral("A vazão deve ser maior que zero."));
    if (altura <= 0)
        return falha(QStringLiteral("altura"), QStringLiteral("A altura manométrica deve ser maior que zero."));
    if (p.densidade <= 0)
        return falha(QStringLiteral("densidade"), QStringLiteral("A densidade deve ser maior que zero."));

    const QString rot = e.rotacao.trimmed().isEmpty() ? QStringLiteral("1750") : e.rotacao.trimmed();
    if (!le(lerInteiro(rot), p.rotacaoDigitada))
        return falha(QStringLiteral("rotacao"), Mensagem("A rotação deve ser um número inteiro de rpm: \"%1\".").arg(rot));
    if (p.rotacaoDigitada < 0)
        return falha(QStringLiteral("rotacao"),
                     Mensagem("A rotação deve ser um número positivo de rpm (0 toma a rotação do catálogo): \"%1\".")
                         .arg(rot));
    const QString prof = e.profundidadePoco.trimmed().isEmpty() ? QStringLiteral("2000") : e.profundidadePoco.trimmed();
    if (!le(lerInteiro(prof), p.profundidadePoco))
        return falha(QStringLiteral("profundidadePoco"),
                     Mensagem("A profundidade do poço deve ser um número inteiro de mm: \"%1\".").arg(prof));
    if (p.frequencia != 50 && p.frequencia != 60)
        return falha(QStringLiteral("frequencia"), QStringLiteral("A frequência deve ser 50 ou 60 Hz."));

    // 0 asks for the catalogue speed, whose class the run takes from the catalogue.
    const auto classe = p.rotacaoDigitada == 0 ? std::optional<int>(0) : classeRotacao(p.rotacaoDigitada, p.frequencia, p.modelo);
    if (!classe)
        return falha(QStringLiteral("rotacao"), Mensagem("A rotação de %1 rpm não pertence a nenhuma classe de rotação de %2 Hz.")
                                                    .arg(p.rotacaoDigitada)
                                                    .arg(p.frequencia));
    p.classeRotacao = *classe;

    const auto padrao = Carga_Padrao_Unitario(db, e.padraoUnitario);
    if (!padrao)
        return falha(QStringLiteral("padraoUnitario"),
                     Mensagem("O padrão unitário \"%1\" não está cadastrado.").arg(e.padraoUnitario));
    p.fatores = padrao->fatores;
    p.unidadeVazao = padrao->Q_ORIGEM.trimmed();
    p.unidadeAltura = padrao->H_ORIGEM.trimmed();
    p.unidadePotencia = padrao->P_ORIGEM.trimmed();
    p.vazaoBase = paraBase(vazao, p.fatores.Q_Fator);
    p.alturaBase = paraBase(altura, p.fatores.H_Fator);
    p.npshDisponivel = paraBase(npsh, p.fatores.H_Fator);
    p.pressaoSuccao = paraBase(pressao, p.fatores.PR_Fator);
    return p;
}

// ---------------------------------------------------------------------------------------------
// The run over one series

namespace {

// A catalogue curve as knots: a point after the first at flow 0 ends the reading and the curve
// counts as empty.
Pontos carregaNos(const std::vector<Ponto>& pontos)
{
    for (std::size_t i = 1; i < pontos.size(); ++i)
        if (pontos[i].x == 0.0)
            return {};
    return pontos;
}

// The same moved to the typed speed by the affinity law of the mode (none without a curve).
Pontos carregaNaRotacao(const CurvaRotor* cr, ModoEscala modo, double rotCurva, double rotDigitada)
{
    return cr ? curvaNaRotacao(carregaNos(cr->pontos), modo, rotCurva, rotDigitada) : Pontos{};
}

int contagem(const Pontos& p) { return static_cast<int>(p.size()); }

double dm(int interno, int externo) { return (interno + externo) / 2.0; }

// Bracketing on a ladder of (flow limit, coefficient) rows, as the loss tables are read.
double coeficienteFaixa(const std::vector<catalogo::FaixaPerda>* faixas, double Qc)
{
    double v1 = 0, c1 = 0, v2 = 0, c2 = 0;
    bool tem1 = false, tem2 = false;
    if (faixas) {
        for (const auto& f : *faixas) {
            if (f.vazaoMax <= Qc && (!tem1 || f.vazaoMax > v1)) {
                v1 = f.vazaoMax;
                c1 = f.coeficiente;
                tem1 = true;
            }
            if (f.vazaoMax >= Qc && (!tem2 || f.vazaoMax < v2)) {
                v2 = f.vazaoMax;
                c2 = f.coeficiente;
                tem2 = true;
            }
        }
    }
    if (v2 == v1)
        return c2;
    return c2 - (v2 - Qc) / (v2 - v1) * (c2 - c1);
}

// Refuses the size; the first reason found is the one kept.
void recusa(Candidato& c, Recusa motivo)
{
    c.estado = QStringLiteral("F");
    if (c.recusa == Recusa::Nenhuma)
        c.recusa = motivo;
}

struct Avaliador {
    Avaliador(const Serie& s, const ParametrosSelecao& par) : serie(s), p(par) {}
    const Serie& serie;
    const ParametrosSelecao& p;
    double FR = 1;
    double FQ = 1, FH = 1; // flow and head factors of the viscosity correction
    double Qc = 0;
    double Qs = 0; // duty flow, m³/h
    ArmazemCurvas a;
    FatoresRotacao fr;
    Diametros d;
    double vazaoFinal = 0, alturaFinal = 0, vazaoContinua = 0;
    double Hmin = 0, Hmax = 0;
    double x1 = 0, xn = 0;
    // First heads of the smallest and the largest impeller as stored (catalogue speed).
    double H1inicial = 0, H2inicial = 0;

    double rotCurva() const { return serie.rotacaoCurva; }
    double rotDig() const { return p.rotacaoDigitada; }

    // The heads of the smallest and the largest impeller at the duty flow; false when either
    // curve is missing or has fewer than two points.
    bool passes(const Tamanho& t)
    {
        a = ArmazemCurvas{};
        const CurvaRotor* menor = t.rotor(t.minInterno, t.minExterno);
        const CurvaRotor* maior = t.rotor(t.maxInterno, t.maxExterno);
        if (!menor || !maior)
            return false;
        const Pontos pMenor = carregaNos(menor->pontos);
        const Pontos pMaior = carregaNos(maior->pontos);
        if (pMenor.size() < 2 || pMaior.size() < 2)
            return false;
        H1inicial = pMenor[0].y;
        H2inicial = pMaior[0].y;
        Pontos nos = pMenor;
        fr = Corrige_Rotacao(nos.data(), contagem(nos), ModoEscala::Rotor, rotCurva(), rotDig());
        Hmin = valorSpline(nos, Qc);
        nos = pMaior;
        fr = Corrige_Rotacao(nos.data(), contagem(nos), ModoEscala::Rotor, rotCurva(), rotDig());
        Hmax = valorSpline(nos, Qc);
        x1 = nos.front().x;
        xn = nos.back().x;
        a.defineNos(std::move(nos));
        return true;
    }

    // Whether the impellers reach the head Hc at the duty flow (the heads of the last `passes`).
    bool passaAltura(double Hc, bool naoRebaixavel) const
    {
        return (Hmin <= Hc && Hc <= Hmax && x1 <= Qc && Qc <= xn) ||
               (naoRebaixavel && Hc <= Hmin && x1 <= Qc && Qc <= xn);
    }

    // The shut-off head (m, typed speed) of the impeller the size is supplied with.
    double shutoff(const Tamanho& t, const Candidato& c, double Hc, bool naoRebaixavel) const
    {
        if (naoRebaixavel)
            if (const CurvaRotor* fornecido = t.rotor(c.diamInterno, c.diamExt)) {
                const Pontos nos = carregaNos(fornecido->pontos);
                if (!nos.empty())
                    return nos.front().y / fr.r2;
            }
        if (Hmax == Hmin)
            return H1inicial / fr.r2;
        return H2inicial / fr.r2 - (H2inicial - H1inicial) / fr.r2 * (Hmax - Hc) / (Hmax - Hmin);
    }

    // Head test, impeller brackets, trimmed diameter, shut-off head and end of the trimmed curve
    // for the head Hc the size must deliver. False when the head or the flow lies outside the
    // curves: the size is refused and finished.
    bool avaliaAltura(const Tamanho& t, Candidato& c, double Hc, bool naoRebaixavel)
    {
        if (!passaAltura(Hc, naoRebaixavel)) {
            recusa(c, Recusa::ForaDaCurva);
            return false;
        }
        c.estado = QStringLiteral("T");
        Diametros preset;
        preset.intMaior = t.maxInterno;
        preset.intMenor = t.minInterno;
        preset.extMenor = t.minExterno;
        preset.extMaior = t.maxExterno;
        const ResultadoDiametro rd = Calcula_Diametro_Rotor(t.rotores, rotCurva(), rotDig(), Hc, Qc, naoRebaixavel, preset);
        d = rd.d;
        if (rd.hcalcNaoRebaixavel)
            c.hcalc = *rd.hcalcNaoRebaixavel;
        c.rpMaior = d.intMaior;
        c.rpMenor = d.intMenor;
        c.rpMenorExt = d.extMenor;
        c.rpMaiorExt = d.extMaior;
        if (!naoRebaixavel) {
            c.diamInterno = d.intRebaixado;
            c.diamExt = d.extRebaixado;
            c.rotorRebaixavel = QStringLiteral("S");
        } else {
            c.diamInterno = d.intMaior;
            c.diamExt = d.extMaior;
            c.rotorRebaixavel = QStringLiteral("N");
            if (Hc < Hmin) {
                c.rpMaior = c.rpMenor = d.intMenor;
                c.rpMenorExt = c.rpMaiorExt = d.extMenor;
            }
            if (serie.modelo.left(9).toUpper() == QLatin1String("TORVEGOLT") && Hc + kAlturaAcimaPacote < Hmax)
                recusa(c, Recusa::AlturaExcessiva);
        }
        // Shut-off head of the chosen impeller at the typed speed. A trimmed impeller's lies between
        // those of the smallest and the largest impeller, as its head at the duty flow does; an
        // impeller that is not trimmed is supplied as the catalogue draws it: its own curve's.
        c.amtShutoff = shutoff(t, c, Hc, naoRebaixavel);
        // End of the trimmed curve, built between the bracketing impellers at the typed speed.
        Pontos L = carregaNaRotacao(t.rotor(d.intMenor, d.extMenor), ModoEscala::Rotor, rotCurva(), rotDig());
        Pontos U = carregaNaRotacao(t.rotor(d.intMaior, d.extMaior), ModoEscala::Rotor, rotCurva(), rotDig());
        a = ArmazemCurvas{};
        a.defineNos(U);
        a.curva(1).define(std::move(L));
        a.curva(2).define(std::move(U));
        Curva_Rotor_Rebaixado(a, ModoRebaixado::QFinal, d.intMenor, d.intMaior, d.intRebaixado, vazaoFinal, alturaFinal,
                              vazaoContinua);
        c.fimCurva = {vazaoFinal, alturaFinal};
        return true;
    }

    // NPSH required at the trimmed impeller, between the NPSH curves of the smallest and the
    // largest NPSH impeller. A submersible series (family "B") works submerged: the duty point has
    // no NPSH available to compare with, and a size of it without NPSH data needs none.
    void avaliaNPSH(const Tamanho& t, Candidato& c)
    {
        const bool submersa = serie.tipoDatasheet == QLatin1String("B");
        auto curvaNpsh = [&](bool maior) -> const CurvaRotor* {
            if (t.npsh.empty())
                return nullptr;
            int di = t.npsh.front().diamInterno, de = t.npsh.front().diamExterno;
            for (const CurvaRotor& cv : t.npsh) {
                di = maior ? std::max(di, cv.diamInterno) : std::min(di, cv.diamInterno);
                de = maior ? std::max(de, cv.diamExterno) : std::min(de, cv.diamExterno);
            }
            for (const CurvaRotor& cv : t.npsh)
                if (cv.diamInterno == di && cv.diamExterno == de)
                    return &cv;
            return nullptr;
        };
        // The NPSH required at the duty flow. Beyond the last point of the curve (a trimmed impeller
        // past its own end of curve) it goes on straight along the last interval: never less
        // than at the last point, and never bent by the spline.
        auto npshEm = [&](const CurvaRotor* cv) {
            const Pontos nos = carregaNaRotacao(cv, ModoEscala::NPSH, rotCurva(), rotDig());
            if (nos.size() >= 2 && Qc > nos.back().x) {
                const Ponto& a = nos[nos.size() - 2];
                const Ponto& b = nos.back();
                const double inclinacao = b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0.0;
                return b.y + std::max(0.0, inclinacao) * (Qc - b.x);
            }
            double v = valorSpline(nos, Qc);
            if (!nos.empty() && v > nos.back().y)
                v = nos.back().y;
            return v;
        };
        const CurvaRotor* baixo = curvaNpsh(false);
        const CurvaRotor* alto = curvaNpsh(true);
        if (!alto) {
            if (submersa) {
                c.npsh = 0.5; // no NPSH required, as for a size whose NPSH curves give 0
                return;
            }
            // Without NPSH data the size cannot be judged: it is refused, never shown with NPSH 0.
            c.npsh = 0;
            recusa(c, Recusa::SemCurvaNPSH);
            return;
        }
        double lo = baixo ? npshEm(baixo) : 100.0;
        const double up = npshEm(alto);
        // The impeller chosen lies between the two NPSH impellers by its mean diameter, and so does
        // its NPSH required (the head brackets may be other impellers than those two).
        const double dmA = dm(alto->diamInterno, alto->diamExterno);
        const double dmB = baixo ? dm(baixo->diamInterno, baixo->diamExterno) : dmA;
        const double dmT = dm(c.diamInterno, c.diamExt);
        if (dmA == dmT)
            lo = up;
        // The NPSH required is shown with its margin, and the NPSH available is compared with
        // what is shown: a size whose shown NPSH required exceeds it is never offered.
        double npshr;
        if (lo != up && dmA != dmB) {
            npshr = up - (up - lo) * (dmA - dmT) / (dmA - dmB);
            if (npshr < -1000 || npshr > 1000)
                npshr = 999;
            c.npsh = npshr + kMargemNpsh;
            if (!submersa && p.npshDisponivel < c.npsh)
                recusa(c, Recusa::NPSHAcimaDisponivel);
            else if (npshr < 0 || npshr > kNpshRequeridoMaximo)
                recusa(c, Recusa::NPSHForaFaixa);
        } else {
            npshr = lo;
            if (npshr >= 0) {
                c.npsh = npshr + kMargemNpsh;
                if (!submersa && p.npshDisponivel < c.npsh)
                    recusa(c, Recusa::NPSHAcimaDisponivel);
                else if (npshr > kNpshRequeridoMaximo)
                    recusa(c, Recusa::NPSHForaFaixa);
            } else {
                c.npsh = -10;
                recusa(c, Recusa::NPSHForaFaixa);
            }
        }
    }

    // Pressure-temperature band, then flange band. False ends the size.
    bool avaliaPressao(Candidato& c)
    {
        if (serie.pressaoTemp.empty()) {
            recusa(c, Recusa::SemPressaoTemperatura);
            return false;
        }
        const catalogo::FaixaPressaoTemp* faixa = nullptr;
        for (const auto& f : serie.pressaoTemp)
            if (f.tempInicial <= p.temperatura && p.temperatura <= f.tempFinal) {
                faixa = &f;
                break;
            }
        if (!faixa) {
            recusa(c, Recusa::TemperaturaForaFaixa);
            return false;
        }
        if (p.pressaoSuccao > faixa->pressaoMax)
            recusa(c, Recusa::PressaoAcimaLimite);
        for (const auto& f : serie.flanges)
            if (f.tempInicial <= p.temperatura && p.temperatura <= f.tempFinal && f.pressaoInicial <= p.pressaoSuccao &&
                p.pressaoSuccao <= f.pressaoFinal)
                return true;
        recusa(c, Recusa::SemFlange);
        return false;
    }

    // Efficiency, minimum continuous flow, peripheral speed and power. The power of a vertical
    // pump is that of its own head (its bearings are added afterwards), never the series' maximum
    // shaft power.
    void avaliaRendimentoPotencia(const Tamanho& t, Candidato& c, bool vertical)
    {
        const catalogo::Construtivo cons = t.construtivo.value_or(catalogo::Construtivo{});
        double eta[2] = {0, 0};
        bool tem[2] = {false, false};
        a.limpaNos();
        for (int j = 0; j < 2; ++j) {
            const int di = j == 0 ? c.rpMenor : c.rpMaior;
            const int de = j == 0 ? c.rpMenorExt : c.rpMaiorExt;
            Pontos nos = carregaNaRotacao(t.rendimento(di, de), ModoEscala::Rendimento, rotCurva(), rotDig());
            a.curva(j + 1).define(nos);
            a.defineNos(nos);
            if (nos.empty())
                continue;
            tem[j] = true;
            const double xa = nos[0].x, ya = nos[0].y;
            eta[j] = (Qc >= xa || xa == 0.0) ? valorSpline(nos, Qc) : ya - ya * (xa - Qc) / xa;
        }
        if (!tem[0] && !tem[1]) {
            // Without efficiency data no power can be given: the size is refused.
            recusa(c, Recusa::SemCurvaRendimento);
            c.vazaoMinContinua = 0;
            return;
        }
        if (!tem[0])
            eta[0] = eta[1];
        if (!tem[1])
            eta[1] = eta[0];
        c.vazaoMinContinua = 0;
        Curva_Rotor_Rebaixado(a, ModoRebaixado::VazaoContinua, d.intMenor, d.intMaior, d.intRebaixado, vazaoFinal,
                              alturaFinal, vazaoContinua);
        c.vazaoMinContinua = vazaoContinua;

        const double etaLo = eta[0], etaUp = eta[1];
        double rend;
        if (etaLo >= 101 || etaUp >= 101) {
            rend = 1.0;
        } else {
            // The impeller supplied lies between its brackets by its mean diameter, and so does its
            // efficiency: the weight never leaves 0…1.
            const double w = pesoDiametro(c.rpMenor, c.rpMenorExt, c.rpMaior, c.rpMaiorExt, c.diamInterno, c.diamExt);
            rend = etaUp == etaLo ? std::trunc(etaLo) : std::trunc(etaUp - w * (etaUp - etaLo));
            if (rend <= 0)
                rend = 1.0;
        }
        const double reducaoMaterial = reducaoMaterialRotor(serie, cons.larguraSolidos);
        rend = rend * FR - cons.reducaoRendimento - reducaoMaterial;

        c.velPerif = QStringLiteral("F");
        c.velocidadePeriferica = velocidadePeriferica(c.diamInterno, c.diamExt, p.rotacaoDigitada);
        const QString material = serie.materiaisRotor.empty() ? QString() : serie.materiaisRotor.back();
        if (!velocidadePerifericaAceita(c.velocidadePeriferica, material, c.modelo))
            recusa(c, Recusa::VelocidadePeriferica);
        else
            c.velPerif = QStringLiteral("T");

        c.rendimento = rend;
        // The power of the liquid pumped: its flow, the head the pump delivers in it (HCALC is the
        // water head the impeller works against; times the head factor it is the duty head) and
        // the corrected efficiency. For water the factors are 1.
        const double alturaLiquido = c.hcalc * FH;
        const double bruta = rend > 0 ? p.densidade * Qs * alturaLiquido / (rend * 2.7) : 0.0;
        c.potencia = potenciaNaFaixa(bruta) ? arredondaPotencia(bruta) : 0.0;
        const QString mod = serie.modelo.toUpper();
        const bool potenciaDoEixo = !vertical && cons.potenciaMaxEixo > 0 &&
                                    (mod.left(9) == QLatin1String("TORVEGOLT") || mod.left(11) == QLatin1String("ZOQ FENDRIX"));
        if (potenciaDoEixo) {
            c.potencia = cons.potenciaMaxEixo;
            c.rendimento = p.densidade * Qs * alturaLiquido / (cons.potenciaMaxEixo * 2.7);
        }
        if (serie.tipoDatasheet == QLatin1String("S") && serie.modelo.toUpper() != QLatin1String("TORVEGOLT SUBMERSA"))
            c.potenciaFinalCurva = potenciaFinalCurva(fimDoRotorFornecido(t, c, rotCurva(), rotDig()), c.potencia,
                                                      {p.densidade, FQ, FH, FR, cons.reducaoRendimento, reducaoMaterial});
        // A size whose efficiency or power makes no sense is refused, never listed with a power of
        // 0.01 or below zero.
        if (!(c.rendimento > 0) || !std::isfinite(c.rendimento))
            recusa(c, Recusa::RendimentoInvalido);
        else if (!potenciaNaFaixa(potenciaDoEixo ? c.potencia : bruta))
            recusa(c, Recusa::PotenciaForaFaixa);
        else
            avaliaMotorFixo(t, c);
    }

    // A package size is sold with the motor of its pump codes: one smaller than the motor its power
    // needs (the power with the series' reserve, as the selected-pump form shows it) cannot drive
    // it. The largest motor the codes offer at the frequency counts.
    void avaliaMotorFixo(const Tamanho& t, Candidato& c) const
    {
        if (t.motoresFixos.empty())
            return;
        c.motorFixo = t.motoresFixos.back();
        c.motorNecessario = catalogo::motorComReserva(serie.reservas, c.potencia);
        if (!catalogo::motorAciona(serie.reservas, c.potencia, c.motorFixo))
            recusa(c, Recusa::MotorInsuficiente);
    }

    // The bearing losses of a vertical size's column added to its power.
    static void somaMancais(Candidato& c, double perdaMancal, int numColunas)
    {
        Dados_Coluna& dc = *c.coluna;
        dc.Potencia_Bombeador = c.potencia;
        dc.Potencia_Dissip_Mancais = (numColunas + 1) * perdaMancal;
        c.potencia += dc.Potencia_Dissip_Mancais;
        c.potenciaDissipMancais = dc.Potencia_Dissip_Mancais;
        if (c.estado == QLatin1String("T") && !potenciaNaFaixa(c.potencia))
            recusa(c, Recusa::PotenciaForaFaixa);
    }

    // Column, strainer and bend losses of a vertical size at the duty flow, and the column data.
    Dados_Coluna Calculo_K(const Tamanho& t, double& perdaMancal, int& numColunas) const
    {
        Dados_Coluna dc;
        auto dim = [&](const char* nome) { return t.dimensoes.value(QLatin1String(nome)); };
        auto dimInt = [&](const char* nome) { return static_cast<int>(paraNumero(dim(nome))); };
        const int DN3 = dimInt("DN3"), e1 = dimInt("e1"), F = dimInt("F"), L = dimInt("L"), t1 = dimInt("t1"),
                  t2 = dimInt("t2"), g1 = dimInt("g1");
        const QString tipo = dim("COLUNA").trimmed();
        dc.Comprimento_Crivo = dim("F");
        if (tipo == QLatin1String("V30"))
            dc.Diametro_Coluna = QStringLiteral("75");
        else if (tipo == QLatin1String("V40") || tipo == QLatin1String("V40R") || tipo == QLatin1String("V50"))
            dc.Diametro_Coluna = QStringLiteral("100");
        else if (tipo == QLatin1String("V60"))
            dc.Diametro_Coluna = QStringLiteral("150");
        const int D = p.profundidadePoco;
        dc.Compr_Total_Haste = QString::number(D - e1);
        const int limite = D - e1 - F - L;
        const catalogo::LinhaColuna* linha = nullptr;
        if (auto it = serie.colunas.find(tipo); it != serie.colunas.end())
            for (const auto& lc : it->second)
                if (lc.comprimento <= limite && (!linha || lc.comprimento > linha->comprimento))
                    linha = &lc;
        const double Lt = std::nearbyint((D - e1 - F - L + t1 + t2 + g1) * 1.05); // halves to even
        numColunas = 0;
        if (linha) {
            numColunas = linha->numColunas;
            dc.Tipo_Coluna = linha->coluna;
            dc.Compr_Tubos_Coluna = linha->comprTubosCol;
            dc.Compr_Tubo_Superior = linha->comprTuboSup;
            dc.Num_Mancais_Coluna = QString::number(linha->numColunas);
            dc.Num_Variacao = linha->numVariacao;
        }
        perdaMancal = (tipo == QLatin1String("V30") || tipo == QLatin1String("V40") || tipo == QLatin1String("V40R") ||
                       tipo == QLatin1String("V50"))
                          ? 0.27
                          : 0.4;
        double L1 = 0;
        if (p.comCrivo && !t.perdaBomba.empty())
            L1 = std::max(0.0, valorSpline(carregaNos(t.perdaBomba), Qc));
        auto faixas = [&](const char* componente) -> const std::vector<catalogo::FaixaPerda>* {
            auto it = serie.perdas.find({QString::fromUtf8(componente), static_cast<double>(DN3)});
            return it == serie.perdas.end() ? nullptr : &it->second;
        };
        const double L2 = coeficienteFaixa(faixas("TUBULAÇÃO"), Qc) * Lt / 1000.0;
        const double L3 = coeficienteFaixa(faixas("CURVA DE 90"), Qc);
        dc.Perda_Coluna_Crivo = L1 + L2 + L3;
        return dc;
    }
};

} // namespace

std::optional<FimDeCurva> fimDasCurvas(const CurvaRotor* altura, const CurvaRotor* rendimento, double rotacaoCurva,
                                       double rotacaoDigitada)
{
    if (!altura || !rendimento)
        return std::nullopt;
    const Pontos h = carregaNaRotacao(altura, ModoEscala::Rotor, rotacaoCurva, rotacaoDigitada);
    const Pontos r = carregaNaRotacao(rendimento, ModoEscala::Rendimento, rotacaoCurva, rotacaoDigitada);
    if (h.size() < 2 || r.size() < 2)
        return std::nullopt;
    // Where the shorter of the two curves ends: its own last point, the other curve read there.
    FimDeCurva f;
    f.vazao = std::min(h.back().x, r.back().x);
    f.altura = f.vazao == h.back().x ? h.back().y : valorSpline(h, f.vazao);
    f.rendimento = f.vazao == r.back().x ? r.back().y : valorSpline(r, f.vazao);
    return f;
}

double pesoDiametro(int internoMenor, int externoMenor, int internoMaior, int externoMaior, int interno, int externo)
{
    const double dmL = dm(internoMenor, externoMenor), dmU = dm(internoMaior, externoMaior), dmT = dm(interno, externo);
    if (dmU == dmL)
        return 0.0;
    return std::clamp((dmU - dmT) / (dmU - dmL), 0.0, 1.0);
}

std::optional<FimDeCurva> fimDoRotorFornecido(const Tamanho& t, const Candidato& c, double rotacaoCurva,
                                              double rotacaoDigitada)
{
    auto fimDe = [&](int interno, int externo) {
        return fimDasCurvas(t.rotor(interno, externo), t.rendimento(interno, externo), rotacaoCurva, rotacaoDigitada);
    };
    // An impeller that is not trimmed is supplied as the catalogue draws it.
    if (c.rotorRebaixavel == QLatin1String("N"))
        return fimDe(c.diamInterno, c.diamExt);
    const std::optional<FimDeCurva> menor = fimDe(c.rpMenor, c.rpMenorExt);
    const std::optional<FimDeCurva> maior = fimDe(c.rpMaior, c.rpMaiorExt);
    if (!menor || !maior)
        return maior ? maior : menor;
    const double w = pesoDiametro(c.rpMenor, c.rpMenorExt, c.rpMaior, c.rpMaiorExt, c.diamInterno, c.diamExt);
    auto entre = [w](double baixo, double alto) { return alto - w * (alto - baixo); };
    return FimDeCurva{entre(menor->vazao, maior->vazao), entre(menor->altura, maior->altura),
                      entre(menor->rendimento, maior->rendimento)};
}

double reducaoMaterialRotor(const Serie& serie, double larguraSolidos)
{
    double r = 0;
    for (const QString& mat : serie.materiaisRotor) {
        const QString m = mat.trimmed().toUpper();
        if (m == QLatin1String("A743CF8") || m == QLatin1String("A743CF8M")) {
            const int largura = static_cast<int>(std::trunc(larguraSolidos));
            if (largura <= 12)
                r += serie.reducRend12;
            else if (largura <= 15)
                r += serie.reducRend15;
        }
    }
    return r;
}

double potenciaFinalCurva(const std::optional<FimDeCurva>& fim, double potenciaServico, const LiquidoFimDeCurva& l)
{
    double p = 0;
    if (fim) {
        const double rendimento = fim->rendimento * l.FR - l.reducaoRendimento - l.reducaoMaterial;
        if (rendimento > 0)
            p = l.densidade * (fim->vazao * l.FQ) * (fim->altura * l.FH) / (rendimento * 2.7);
    }
    return std::max(std::isfinite(p) ? p : 0.0, potenciaServico);
}

Mensagem avisoViscosidade(double vazaoCorrigida, double alturaCorrigida, const Fatores_Unidade& fatores,
                          const QString& unidadeVazao, const QString& unidadeAltura)
{
    // A standard without factors shows base units.
    const double qF = fatores.Q_Fator > 0 ? fatores.Q_Fator : 1.0;
    const double hF = fatores.H_Fator > 0 ? fatores.H_Fator : 1.0;
    auto figura = [](double valor, const QString& unidade) {
        return (numeroMensagem(valor, 1) + QLatin1Char(' ') + unidade.trimmed()).trimmed();
    };
    return Mensagem(kAvisoViscosidade)
        .arg(figura(daBase(vazaoCorrigida, qF), unidadeVazao))
        .arg(figura(daBase(alturaCorrigida, hF), unidadeAltura));
}

ResultadoSelecao calculaSelecao(const Serie& serie, const ParametrosSelecao& parametros, const FatoresCorrecao& fv)
{
    ResultadoSelecao r;
    r.ok = true;
    ParametrosSelecao p = parametros;
    // A typed speed of 0 runs at the catalogue speed: that of the first size.
    r.rotacaoDoCatalogo = p.rotacaoDigitada == 0;
    if (r.rotacaoDoCatalogo && !serie.tamanhos.empty())
        p.rotacaoDigitada = serie.tamanhos.front().rotacao;
    r.modelo = serie.modelo.isEmpty() ? p.modelo : serie.modelo;
    r.frequencia = p.frequencia;
    r.Rotacao_Digitada = p.rotacaoDigitada;
    r.Rotacao_Curva = serie.rotacaoCurva;
    r.Classe_Rotacao = p.classeRotacao;
    r.Fatores_Unidade_ = p.fatores;
    r.Vazao_Servico = p.vazaoBase;
    r.Altura_Servico = p.alturaBase;
    r.Fatores_Viscosidade = fatoresDaSelecao(fv);
    r.abscissaViscosidade = fv[6];
    r.viscosidade = p.viscosidade;
    r.viscosidadeSSU = p.viscosidadeSSU;
    // A viscous liquid the charts cannot correct is not selected as water: no size is judged.
    r.limiteViscosidade = limiteCartas(p.viscosidadeSSU ? QStringLiteral("SSU") : QStringLiteral("cSt"), p.alturaBase,
                                       p.vazaoBase, p.viscosidade);
    if (r.limiteViscosidade != LimiteCartas::Nenhum)
        return r;
    const double FQ = r.Fatores_Viscosidade[0] == 0 ? 1.0 : r.Fatores_Viscosidade[0];
    const double FH1 = r.Fatores_Viscosidade[2];
    r.Vazao_Corrigida = r.Vazao_Servico / FQ;
    r.Altura_Corrigida = r.Altura_Servico / FH1;
    if (FQ != 1.0 || FH1 != 1.0)
        r.avisoViscosidade =
            avisoViscosidade(r.Vazao_Corrigida, r.Altura_Corrigida, p.fatores, p.unidadeVazao, p.unidadeAltura);

    Avaliador av(serie, p);
    av.FR = r.Fatores_Viscosidade[1];
    av.FQ = FQ;
    av.FH = FH1;
    av.Qc = r.Vazao_Corrigida;
    av.Qs = r.Vazao_Servico;

    const bool vertical = serie.tipoDatasheet == QLatin1String("V");
    for (const Tamanho& t : serie.tamanhos) {
        Candidato c;
        c.modelo = serie.modelo;
        c.tamanho = t.nome;
        c.rotacao = t.rotacao;
        c.freq = serie.frequencia;
        c.diamInterno = t.minInterno;
        c.minimoRotor = t.minInterno;
        c.maximoRotor = t.maxInterno;
        c.minimoRotorExt = t.minExterno;
        c.maximoRotorExt = t.maxExterno;
        double Hc = r.Altura_Servico / FH1;
        // The pump's own loss, within the range of its points.
        double perdaPropria = 0;
        if (t.perdaBomba.size() >= 2) {
            const Pontos nos = carregaNos(t.perdaBomba);
            if (nos.size() >= 2 && nos.front().x <= av.Qc && av.Qc <= nos.back().x)
                perdaPropria = valorSpline(nos, av.Qc);
        }
        Hc += perdaPropria;
        r.Altura_Corrigida = Hc;
        c.alturaCorrigida = Hc;
        c.hcalc = Hc;
        const bool naoRebaixavel = t.construtivo && t.construtivo->rotorRebaixavel == QLatin1String("N");
        av.vazaoFinal = av.alturaFinal = av.vazaoContinua = 0;
        if (!av.passes(t)) {
            recusa(c, Recusa::SemCurvaAltura);
            r.linhas.push_back(c);
            continue;
        }
        // A vertical pump also lifts the liquid through its strainer, column and bend: the head
        // test, the trimmed impeller and the power all take the head it must really deliver.
        double perdaMancal = 0;
        int numColunas = 0;
        double Hbomba = Hc;
        if (vertical) {
            c.coluna = av.Calculo_K(t, perdaMancal, numColunas);
            // With the strainer the column's loss holds the pump's own loss as well, which the head
            // above already counts: it is counted once.
            c.perdaSobreServico = c.coluna->Perda_Coluna_Crivo + (p.comCrivo ? 0.0 : perdaPropria);
            Hbomba = alturaEntregue(r.Altura_Servico, c.perdaSobreServico, FH1).agua;
            c.hcalc = Hbomba;
        }
        if (naoRebaixavel) {
            if (av.Hmax >= -9999 && av.Hmax <= 9999)
                c.hcalc = av.Hmax;
            else
                av.Hmax = -9999;
        }
        // A size refused at the head test is finished: no later test runs for it.
        if (!av.avaliaAltura(t, c, Hbomba, naoRebaixavel)) {
            // The impellers reach the duty head but not the column and strainer loss on top of it.
            if (vertical && av.passaAltura(Hc, naoRebaixavel))
                c.recusa = Recusa::ForaDaCurvaComColuna;
            r.linhas.push_back(c);
            continue;
        }
        av.avaliaNPSH(t, c);
        if (c.estado == QLatin1String("T") && av.avaliaPressao(c))
            av.avaliaRendimentoPotencia(t, c, vertical);
        if (c.estado == QLatin1String("T") && vertical)
            Avaliador::somaMancais(c, perdaMancal, numColunas);
        r.Velocidade_Periferica = c.velocidadePeriferica;
        r.linhas.push_back(c);
    }
    // Powers and NPSH of the accepted sizes in the units of the standard; a size refused for its
    // NPSH says both figures in the head unit of the standard.
    for (Candidato& c : r.linhas) {
        if (c.estado == QLatin1String("T")) {
            c.potencia = daBase(c.potencia, p.fatores.P_Fator);
            c.potenciaFinalCurva = daBase(c.potenciaFinalCurva, p.fatores.P_Fator);
            c.npsh = daBase(c.npsh, p.fatores.H_Fator);
        } else if (c.recusa == Recusa::NPSHAcimaDisponivel) {
            // Both figures tell apart however close they are: the refusal never reads as none.
            const FigurasComparadas f = figurasComparadas(daBase(c.npsh, p.fatores.H_Fator),
                                                          daBase(p.npshDisponivel, p.fatores.H_Fator), 2);
            auto figura = [&](const QString& numero) { return (numero + QLatin1Char(' ') + p.unidadeAltura).trimmed(); };
            c.detalheRecusa = Mensagem(kRecusaNpshFiguras).arg(figura(f.maior)).arg(figura(f.menor));
        } else if (c.recusa == Recusa::MotorInsuficiente) {
            // The set's motor against the motor the duty needs, told apart as the NPSH figures are.
            const FigurasComparadas f = figurasComparadas(daBase(c.motorNecessario, p.fatores.P_Fator),
                                                          daBase(c.motorFixo, p.fatores.P_Fator), 2);
            auto figura = [&](const QString& numero) { return (numero + QLatin1Char(' ') + p.unidadePotencia).trimmed(); };
            c.detalheRecusa = Mensagem(kRecusaMotorFiguras).arg(figura(f.menor)).arg(figura(f.maior));
        } else if (c.recusa == Recusa::AlturaExcessiva || c.recusa == Recusa::NPSHForaFaixa) {
            // The heads a rule allows, said in the head unit of the standard (15 m is 49,21 ft).
            auto altura = [&](double metros) {
                return (numeroMensagem(std::round(daBase(metros, p.fatores.H_Fator) * 100.0) / 100.0) + QLatin1Char(' ') +
                        p.unidadeAltura)
                    .trimmed();
            };
            c.detalheRecusa = c.recusa == Recusa::AlturaExcessiva
                                  ? Mensagem(kRecusaAlturaFiguras).arg(altura(kAlturaAcimaPacote))
                                  : Mensagem(kRecusaNpshFaixaFiguras).arg(numeroMensagem(0)).arg(altura(kNpshRequeridoMaximo));
        }
    }
    return r;
}

void gravaTemporal(const QSqlDatabase& db, const QString& login, const ResultadoSelecao& r)
{
    // The candidates in as few statements as the bound values allow, sent with the delete of the
    // login's earlier ones in one round trip.
    const QStringList colunas{QStringLiteral("LOGIN_USUARIO"), QStringLiteral("MODELO"), QStringLiteral("TAMANHO"),
                   QStringLiteral("ROTACAO"), QStringLiteral("FREQ"), QStringLiteral("DIAM_ROTOR_INTERNO"),
                   QStringLiteral("DIAM_ROTOR_EXT"), QStringLiteral("MINIMO_ROTOR"), QStringLiteral("MAXIMO_ROTOR"),
                   QStringLiteral("MINIMO_ROTOR_EXT"), QStringLiteral("MAXIMO_ROTOR_EXT"), QStringLiteral("RPMENOR"),
                   QStringLiteral("RPMAIOR"), QStringLiteral("RPMENOR_EXT"), QStringLiteral("RPMAIOR_EXT"),
                   QStringLiteral("ROTOR_REBAIXAVEL"), QStringLiteral("HCALC"), QStringLiteral("AMT_SHUTOFF"),
                   QStringLiteral("NPSH"), QStringLiteral("RENDIMENTO"), QStringLiteral("POTENCIA"),
                   QStringLiteral("POTENCIA_FINAL_CURVA"), QStringLiteral("POTENCIA_DISSIP_MANCAIS"),
                   QStringLiteral("VAZAO_MIN_CONTINUA"), QStringLiteral("ESTADO"), QStringLiteral("VELPERIF")};
    auto finito = [](double v) { return std::isfinite(v) ? v : 0.0; };
    QList<QVariantList> linhas;
    linhas.reserve(qsizetype(r.linhas.size()));
    for (const Candidato& c : r.linhas)
        linhas.append({login, c.modelo, c.tamanho, c.rotacao, c.freq, c.diamInterno, c.diamExt, c.minimoRotor,
                       c.maximoRotor, c.minimoRotorExt, c.maximoRotorExt, c.rpMenor, c.rpMaior, c.rpMenorExt, c.rpMaiorExt,
                       c.rotorRebaixavel, finito(c.hcalc), finito(c.amtShutoff), finito(c.npsh), finito(c.rendimento),
                       finito(c.potencia), finito(c.potenciaFinalCurva), finito(c.potenciaDissipMancais),
                       finito(c.vazaoMinContinua), c.estado, c.velPerif});
    QList<db::Pedido> comandos{{QStringLiteral("DELETE FROM TEMPORAL WHERE LOGIN_USUARIO = ?"), {login}}};
    comandos += db::Lote::comandos(QStringLiteral("TEMPORAL"), colunas, linhas);
    db::Transaction t(db);
    db::execJuntos(db, comandos);
    t.commit();
}

namespace {

ResultadoSelecao selecao(const QSqlDatabase& db, const EntradaSelecao& e, bool grava)
{
    ResultadoSelecao r;
    const auto p = validaEntrada(db, e, r.mensagem, r.campo);
    if (!p)
        return r;
    try {
        ParametrosSelecao par = *p;
        int rotCurva = 0;
        if (par.rotacaoDigitada == 0) {
            // The lowest catalogue speed of the series at the frequency, and its class.
            rotCurva = catalogo::rotacaoCatalogo(db, par.modelo, par.frequencia, 0, std::numeric_limits<int>::max());
            par.classeRotacao = classeRotacao(rotCurva, par.frequencia, par.modelo).value_or(rotCurva);
        } else {
            rotCurva = catalogo::rotacaoCatalogo(db, par.modelo, par.frequencia, par.rotacaoDigitada, par.classeRotacao);
        }
        const catalogo::Serie serie = catalogo::carregaSerie(db, par.modelo, rotCurva, par.frequencia, par.combMatl);
        if (!serie.existe) {
            r.campo = QStringLiteral("modelo");
            r.mensagem = Mensagem("O modelo \"%1\" não está cadastrado.").arg(p->modelo);
            return r;
        }
        const FatoresCorrecao fv = Correcao_Viscosidade(db, par.viscosidadeSSU ? QStringLiteral("SSU") : QStringLiteral("cSt"),
                                                        par.alturaBase, par.vazaoBase, par.viscosidade);
        r = calculaSelecao(serie, par, fv);
        if (rotCurva <= 0) {
            QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT ROTACAO FROM CURVA_BOMBA WHERE MODELO = ? AND FREQ = ? "
                                                      "ORDER BY ROTACAO"),
                                   {par.modelo, par.frequencia});
            while (q.next())
                r.rotacoesCatalogo.push_back(q.value(0).toInt());
        }
        if (grava)
            gravaTemporal(db, par.login, r);
    } catch (const db::DbError& err) {
        r = ResultadoSelecao{};
        r.mensagem = err.aviso();
    }
    return r;
}

} // namespace

ResultadoSelecao executaSelecao(const QSqlDatabase& db, const EntradaSelecao& e)
{
    return selecao(db, e, true);
}

ResultadoSelecao calculaSelecao(const QSqlDatabase& db, const EntradaSelecao& e)
{
    return selecao(db, e, false);
}

} // namespace vortiga::hidraulica
