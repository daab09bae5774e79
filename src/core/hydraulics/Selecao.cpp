#include "hydraulics/Selecao.h"

#include "db/Sql.h"
#include "text/Texto.h"

#include <algorithm>
#include <cmath>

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

double arredondaPotencia(double p)
{
    const double d = p - 9.999;
    if (d >= 0 && d <= 0.005)
        return 9.99;
    if (!(p <= 9999.99))
        return 0.01;
    return p;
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

std::optional<ParametrosSelecao> validaEntrada(const QSqlDatabase& db, const EntradaSelecao& e, QString& mensagem,
                                               QString& campo)
{
    auto falha = [&](const QString& c, const QString& m) {
        campo = c;
        mensagem = m;
        return std::nullopt;
    };
    auto naoNumero = [&](const QString& c, const QString& nome, const QString& t) {
        return falha(c, QStringLiteral("O valor de \"%1\" não é um número: \"%2\".").arg(nome, t));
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
    if (!le(lerInteiro(rot), p.rotacaoDigitada) || p.rotacaoDigitada <= 0)
        return falha(QStringLiteral("rotacao"), QStringLiteral("A rotação deve ser um número inteiro de rpm: \"%1\".").arg(rot));
    const QString prof = e.profundidadePoco.trimmed().isEmpty() ? QStringLiteral("2000") : e.profundidadePoco.trimmed();
    if (!le(lerInteiro(prof), p.profundidadePoco))
        return falha(QStringLiteral("profundidadePoco"),
                     QStringLiteral("A profundidade do poço deve ser um número inteiro de mm: \"%1\".").arg(prof));
    if (p.frequencia != 50 && p.frequencia != 60)
        return falha(QStringLiteral("frequencia"), QStringLiteral("A frequência deve ser 50 ou 60 Hz."));

    const auto classe = classeRotacao(p.rotacaoDigitada, p.frequencia, p.modelo);
    if (!classe)
        return falha(QStringLiteral("rotacao"), QStringLiteral("A rotação de %1 rpm não pertence a nenhuma classe de rotação de %2 Hz.")
                                                    .arg(p.rotacaoDigitada)
                                                    .arg(p.frequencia));
    p.classeRotacao = *classe;

    const auto padrao = Carga_Padrao_Unitario(db, e.padraoUnitario);
    if (!padrao)
        return falha(QStringLiteral("padraoUnitario"),
                     QStringLiteral("O padrão unitário \"%1\" não está cadastrado.").arg(e.padraoUnitario));
    p.fatores = padrao->fatores;
    p.vazaoBase = paraBase(vazao, p.fatores.Q_Fator);
    p.alturaBase = paraBase(altura, p.fatores.H_Fator);
    p.npshDisponivel = paraBase(npsh, p.fatores.H_Fator);
    p.pressaoSuccao = paraBase(pressao, p.fatores.PR_Fator);
    return p;
}

// ---------------------------------------------------------------------------------------------
// The run over one series

namespace {

// Loads a catalogue curve into the knots: a point after the first at flow 0 ends the reading
// and the curve counts as empty.
int carregaNos(const std::vector<Ponto>& pontos, Pontos& nos)
{
    nos = Pontos{};
    const int n = static_cast<int>(std::min<size_t>(pontos.size(), kMaxPontos));
    for (int i = 0; i < n; ++i) {
        if (i > 0 && pontos[static_cast<size_t>(i)].x == 0.0)
            return 0;
        nos[static_cast<size_t>(i)] = pontos[static_cast<size_t>(i)];
    }
    return n;
}

void copiaParaCurva(const Pontos& nos, int n, Curva& c)
{
    c.p = Pontos{};
    for (int i = 0; i < n; ++i)
        c.p[static_cast<size_t>(i)] = nos[static_cast<size_t>(i)];
    c.n = n;
}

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

struct Avaliador {
    Avaliador(const Serie& s, const ParametrosSelecao& par) : serie(s), p(par) {}
    const Serie& serie;
    const ParametrosSelecao& p;
    double FR = 1;
    double Qc = 0;
    double Qs = 0; // duty flow, m³/h
    ArmazemCurvas a;
    FatoresRotacao fr;
    Diametros d;
    double vazaoFinal = 0, alturaFinal = 0, vazaoContinua = 0;
    double Hmin = 0, Hmax = 0;
    double x1 = 0, xn = 0;

    double rotCurva() const { return serie.rotacaoCurva; }
    double rotDig() const { return p.rotacaoDigitada; }

    // Step 15: the smallest and the largest impeller at the duty flow.
    bool passes(const Tamanho& t, double Hc)
    {
        a = ArmazemCurvas{};
        const CurvaRotor* menor = t.rotor(t.minInterno, t.minExterno);
        const CurvaRotor* maior = t.rotor(t.maxInterno, t.maxExterno);
        if (!menor || !maior)
            return false;
        int n = carregaNos(menor->pontos, a.nos);
        copiaParaCurva(a.nos, n, a.curva(1));
        fr = Corrige_Rotacao(a.nos.data(), n, ModoEscala::Rotor, rotCurva(), rotDig());
        if (n < 2)
            return false;
        Hmin = valorSpline(a.nos.data(), n, Qc);
        n = carregaNos(maior->pontos, a.nos);
        copiaParaCurva(a.nos, n, a.curva(2));
        fr = Corrige_Rotacao(a.nos.data(), n, ModoEscala::Rotor, rotCurva(), rotDig());
        if (n < 2)
            return false;
        Hmax = valorSpline(a.nos.data(), n, Qc);
        a.nNos = n;
        x1 = a.nos[0].x;
        xn = a.nos[static_cast<size_t>(n - 1)].x;
        (void)Hc;
        return true;
    }

    // Steps 18 to 23 for a size whose curves were read; `recalculo` marks the re-evaluation of
    // vertical pumps (the shut-off head is not divided by r²; a failed head test changes nothing).
    void avaliaAltura(const Tamanho& t, Candidato& c, double Hc, bool naoRebaixavel, bool recalculo)
    {
        const bool passa = (Hmin <= Hc && Hc <= Hmax && x1 <= Qc && Qc <= xn) ||
                           (naoRebaixavel && Hc <= Hmin && x1 <= Qc && Qc <= xn);
        if (!passa) {
            if (!recalculo) {
                c.estado = QStringLiteral("F");
                c.motivo = QStringLiteral("altura ou vazão fora da curva");
            }
            return;
        }
        if (!recalculo)
            c.estado = QStringLiteral("T");
        Diametros preset;
        preset.intMaior = t.maxInterno;
        preset.intMenor = t.minInterno;
        preset.extMenor = t.minExterno;
        preset.extMaior = t.maxExterno;
        const ResultadoDiametro rd = Calcula_Diametro_Rotor(t.rotores, rotCurva(), rotDig(), Hc, Qc, naoRebaixavel, preset);
        d = rd.d;
        a.nos = rd.nos;
        a.nNos = rd.nNos;
        if (rd.hcalcNaoRebaixavel && !recalculo)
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
            if (!recalculo && serie.modelo.left(9).toUpper() == QLatin1String("TORVEGOLT") && Hc + 15 < Hmax) {
                c.estado = QStringLiteral("F");
                c.motivo = QStringLiteral("altura mais de 15 m acima do ponto de trabalho");
            }
        }
        const double H1 = a.curva(1).p[0].y, H2 = a.curva(2).p[0].y;
        if (Hmax == Hmin)
            c.amtShutoff = H1;
        else if (recalculo)
            c.amtShutoff = H2 - (H2 - H1) * (Hmax - Hc) / (Hmax - Hmin);
        else
            c.amtShutoff = H2 / fr.r2 - (H2 - H1) / fr.r2 * (Hmax - Hc) / (Hmax - Hmin);
        Curva_Rotor_Rebaixado(a, ModoRebaixado::QFinal, d.intMenor, d.intMaior, d.intRebaixado, vazaoFinal, alturaFinal,
                              vazaoContinua);
    }

    // Steps 24 to 28: NPSH required at the trimmed impeller.
    void avaliaNPSH(const Tamanho& t, Candidato& c)
    {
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
        auto npshEm = [&](const CurvaRotor* cv) {
            Pontos nos{};
            const int n = carregaNos(cv->pontos, nos);
            Corrige_Rotacao(nos.data(), n, ModoEscala::NPSH, rotCurva(), rotDig());
            double v = valorSpline(nos.data(), n, Qc);
            if (n > 0 && v > nos[static_cast<size_t>(n - 1)].y)
                v = nos[static_cast<size_t>(n - 1)].y;
            return v;
        };
        const CurvaRotor* baixo = curvaNpsh(false);
        const CurvaRotor* alto = curvaNpsh(true);
        if (!alto) {
            // Without NPSH data the size cannot be judged: it is refused, never shown with NPSH 0.
            c.estado = QStringLiteral("F");
            c.npsh = 0;
            c.motivo = QStringLiteral("sem curva de NPSH");
            return;
        }
        double lo = baixo ? npshEm(baixo) : 100.0;
        const double up = npshEm(alto);
        const double dmU = dm(d.intMaior, d.extMaior), dmT = dm(d.intRebaixado, d.extRebaixado),
                     dmL = dm(d.intMenor, d.extMenor);
        if (dmU == dmT)
            lo = up;
        double npshr;
        if (lo != up && d.extMaior != d.extMenor) {
            npshr = dmU == dmL ? up : up - (up - lo) * (dmU - dmT) / (dmU - dmL);
            if (npshr < -1000 || npshr > 1000)
                npshr = 999;
            c.npsh = npshr + 0.5;
            if (p.npshDisponivel < npshr || npshr < 0 || npshr > 40) {
                c.estado = QStringLiteral("F");
                c.motivo = QStringLiteral("NPSH requerido acima do disponível");
            }
        } else {
            npshr = lo;
            if (npshr >= 0) {
                c.npsh = npshr + 0.5;
                if (p.npshDisponivel < npshr || npshr > 40) {
                    c.estado = QStringLiteral("F");
                    c.motivo = QStringLiteral("NPSH requerido acima do disponível");
                }
            } else {
                c.npsh = -10;
                c.estado = QStringLiteral("F");
                c.motivo = QStringLiteral("NPSH requerido inválido");
            }
        }
    }

    // Steps 30 and 31: pressure-temperature band, then flange band. False ends the size.
    bool avaliaPressao(Candidato& c)
    {
        if (serie.pressaoTemp.empty()) {
            c.estado = QStringLiteral("F");
            c.motivo = QStringLiteral("sem limites de pressão e temperatura para a combinação de materiais");
            return false;
        }
        const catalogo::FaixaPressaoTemp* faixa = nullptr;
        for (const auto& f : serie.pressaoTemp)
            if (f.tempInicial <= p.temperatura && p.temperatura <= f.tempFinal) {
                faixa = &f;
                break;
            }
        if (!faixa) {
            c.estado = QStringLiteral("F");
            c.motivo = QStringLiteral("temperatura fora dos limites");
            return false;
        }
        if (p.pressaoSuccao > faixa->pressaoMax) {
            c.estado = QStringLiteral("F");
            c.motivo = QStringLiteral("pressão acima do limite");
        } else {
            c.estado = QStringLiteral("T");
        }
        for (const auto& f : serie.flanges)
            if (f.tempInicial <= p.temperatura && p.temperatura <= f.tempFinal && f.pressaoInicial <= p.pressaoSuccao &&
                p.pressaoSuccao <= f.pressaoFinal)
                return true;
        c.estado = QStringLiteral("F");
        c.motivo = QStringLiteral("sem flange para a pressão e a temperatura");
        return false;
    }

    // Efficiency at the end of the trimmed efficiency curve (family "S").
    void Rendimento_Final_Curva(const Tamanho& t, double& rendimentoFinal)
    {
        ArmazemCurvas b;
        const double r = fr.r;
        auto carrega = [&](int di, int de, Curva& cv) {
            cv.limpa();
            const CurvaRotor* cr = t.rendimento(di, de);
            if (!cr)
                return;
            const int n = static_cast<int>(std::min<size_t>(cr->pontos.size(), kMaxPontos));
            for (int i = 0; i < n; ++i)
                cv.p[static_cast<size_t>(i)] = {cr->pontos[static_cast<size_t>(i)].x / r,
                                                cr->pontos[static_cast<size_t>(i)].y * FR};
            cv.n = n;
        };
        Curva& c1 = b.curva(1);
        Curva& c2 = b.curva(2);
        carrega(d.intMenor, d.extMenor, c1);
        carrega(d.intMaior, d.extMaior, c2);
        if (d.intMenor == d.intMaior || c1.n == 0) {
            const int k = std::clamp(c1.n, 1, kMaxPontos);
            if (c2.n > 0)
                rendimentoFinal = c2.p[static_cast<size_t>(std::min(k, c2.n) - 1)].y;
            return;
        }
        if (c2.n == 0)
            return;
        // Flows merged as for the trimmed impeller, both curves evaluated by the spline.
        const std::vector<double> xs = mesclaVazoes(c1, c2);
        SplineCubica s1, s2;
        s1.ajusta(c1.p.data(), c1.n);
        s2.ajusta(c2.p.data(), c2.n);
        const double A = s2.avalia(0.0);
        s2.reinicia();
        const double B = s1.avalia(0.0);
        s1.reinicia();
        const double w = A == B ? 1.0 : (A - 0.0) / (A - B);
        Curva& c3 = b.curva(3);
        c3.p = Pontos{};
        const int M = static_cast<int>(xs.size());
        for (int k = 0; k < M; ++k) {
            const double x = xs[static_cast<size_t>(k)];
            const double y1 = s1.avalia(x), y2 = s2.avalia(x);
            c3.p[static_cast<size_t>(k)] = {x, y2 - (y2 - y1) * w};
        }
        if (M == 0)
            return;
        c3.p[0] = {std::fabs((c1.p[0].x + c2.p[0].x) / 2.0), std::fabs((c1.p[0].y + c2.p[0].y) / 2.0)};
        c3.n = M;
        Fim_Curva(b);
        const int n = b.curva(3).n;
        if (n > 0) {
            rendimentoFinal = b.nos[static_cast<size_t>(n - 1)].y;
            vazaoFinal = b.nos[static_cast<size_t>(n - 1)].x;
        }
    }

    // Efficiency, minimum continuous flow, peripheral speed and power.
    void avaliaRendimentoPotencia(const Tamanho& t, Candidato& c, bool recalculo)
    {
        const catalogo::Construtivo cons = t.construtivo.value_or(catalogo::Construtivo{});
        double eta[2] = {0, 0};
        bool tem[2] = {false, false};
        a.limpaNos();
        for (int j = 0; j < 2; ++j) {
            const int di = j == 0 ? c.rpMenor : c.rpMaior;
            const int de = j == 0 ? c.rpMenorExt : c.rpMaiorExt;
            Curva& cv = a.curva(j + 1);
            cv.limpa();
            const CurvaRotor* cr = t.rendimento(di, de);
            Pontos nos{};
            const int m = cr ? carregaNos(cr->pontos, nos) : 0;
            Corrige_Rotacao(nos.data(), m, ModoEscala::Rendimento, rotCurva(), rotDig());
            copiaParaCurva(nos, m, cv);
            a.nos = nos;
            a.nNos = m;
            if (m < 1)
                continue;
            tem[j] = true;
            const double xa = nos[0].x, ya = nos[0].y;
            eta[j] = (Qc >= xa || xa == 0.0) ? valorSpline(nos.data(), m, Qc) : ya - ya * (xa - Qc) / xa;
        }
        if (!tem[0] && !tem[1]) {
            // Without efficiency data no power can be given: the size is refused.
            c.estado = QStringLiteral("F");
            c.motivo = QStringLiteral("sem curva de rendimento");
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
            const double dmU = dm(c.rpMaior, c.rpMaiorExt), dmT = dm(c.diamInterno, c.diamExt), dmL = dm(c.rpMenor, c.rpMenorExt);
            if (etaUp == etaLo)
                rend = std::trunc(etaLo);
            else if (dmU == dmL)
                rend = std::trunc(etaUp);
            else
                rend = std::trunc(etaUp - (dmU - dmT) / (dmU - dmL) * (etaUp - etaLo));
            if (rend <= 0)
                rend = 1.0;
        }
        rend = rend * FR - cons.reducaoRendimento;

        if (serie.tipoDatasheet == QLatin1String("S") && serie.modelo.toUpper() != QLatin1String("TORVEGOLT SUBMERSA")) {
            double rendimentoFinal = 0;
            Rendimento_Final_Curva(t, rendimentoFinal);
            rendimentoFinal -= cons.reducaoRendimento;
            c.potenciaFinalCurva =
                rendimentoFinal > 0 ? p.densidade * vazaoFinal * alturaFinal / (rendimentoFinal * 2.7) : 0.0;
        }

        for (const QString& mat : serie.materiaisRotor) {
            const QString m = mat.trimmed().toUpper();
            if (m == QLatin1String("A743CF8") || m == QLatin1String("A743CF8M")) {
                const int largura = static_cast<int>(std::trunc(cons.larguraSolidos));
                if (largura <= 12)
                    rend -= serie.reducRend12;
                else if (largura <= 15)
                    rend -= serie.reducRend15;
            }
        }

        c.velPerif = QStringLiteral("F");
        c.velocidadePeriferica = c.diamInterno * 3.1416 * p.rotacaoDigitada / 60000.0;
        const QString material = serie.materiaisRotor.empty() ? QString() : serie.materiaisRotor.back();
        if (!velocidadePerifericaAceita(c.velocidadePeriferica, material, c.modelo)) {
            c.velPerif = QStringLiteral("F");
            c.estado = QStringLiteral("F");
            c.motivo = QStringLiteral("velocidade periférica acima do limite do material");
        } else {
            c.velPerif = QStringLiteral("T");
        }

        c.rendimento = rend;
        c.potencia = arredondaPotencia(p.densidade * Qs * c.hcalc / (rend * 2.7));
        const QString mod = serie.modelo.toUpper();
        if (!recalculo && (mod.left(9) == QLatin1String("TORVEGOLT") || mod.left(11) == QLatin1String("ZOQ FENDRIX")) &&
            cons.potenciaMaxEixo > 0) {
            c.potencia = cons.potenciaMaxEixo;
            c.rendimento = p.densidade * Qs * c.hcalc / (cons.potenciaMaxEixo * 2.7);
        }
    }

    // Re-evaluation of a vertical size at the head it had before the column losses: the losses
    // reach the power through HCALC, not the head test or the diameters; then the bearing losses
    // of the column are added to the power.
    void Recalculo(const Tamanho& t, Candidato& c, double hcAnterior, bool naoRebaixavel, double perdaMancal,
                   int numColunas)
    {
        if (passes(t, hcAnterior)) {
            const QString estado = c.estado;
            avaliaAltura(t, c, hcAnterior, naoRebaixavel, true);
            c.estado = estado;
            avaliaRendimentoPotencia(t, c, true);
        }
        Dados_Coluna& dc = *c.coluna;
        dc.Potencia_Bombeador = c.potencia;
        dc.Potencia_Dissip_Mancais = (numColunas + 1) * perdaMancal;
        c.potencia += dc.Potencia_Dissip_Mancais;
        c.potenciaDissipMancais = dc.Potencia_Dissip_Mancais;
    }

    // Column, strainer and bend losses of a vertical size, and the column data.
    void Calculo_K(const Tamanho& t, Candidato& c, double& perdaMancal, int& numColunas)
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
        if (p.comCrivo && !t.perdaBomba.empty()) {
            Pontos nos{};
            const int n = carregaNos(t.perdaBomba, nos);
            L1 = std::max(0.0, valorSpline(nos.data(), n, Qc));
        }
        auto faixas = [&](const char* componente) -> const std::vector<catalogo::FaixaPerda>* {
            auto it = serie.perdas.find({QString::fromUtf8(componente), static_cast<double>(DN3)});
            return it == serie.perdas.end() ? nullptr : &it->second;
        };
        const double L2 = coeficienteFaixa(faixas("TUBULAÇÃO"), Qc) * Lt / 1000.0;
        const double L3 = coeficienteFaixa(faixas("CURVA DE 90"), Qc);
        dc.Perda_Coluna_Crivo = L1 + L2 + L3;
        c.hcalc += dc.Perda_Coluna_Crivo;
        c.coluna = dc;
    }
};

} // namespace

ResultadoSelecao calculaSelecao(const Serie& serie, const ParametrosSelecao& p, const FatoresCorrecao& fv)
{
    ResultadoSelecao r;
    r.ok = true;
    r.Rotacao_Digitada = p.rotacaoDigitada;
    r.Rotacao_Curva = serie.rotacaoCurva;
    r.Classe_Rotacao = p.classeRotacao;
    r.Fatores_Unidade_ = p.fatores;
    r.Vazao_Servico = p.vazaoBase;
    r.Altura_Servico = p.alturaBase;
    for (int i = 0; i < 6; ++i)
        r.Fatores_Viscosidade[static_cast<size_t>(i)] = fv[static_cast<size_t>(i)];
    for (int i = 2; i < 6; ++i)
        if (r.Fatores_Viscosidade[static_cast<size_t>(i)] == 0)
            r.Fatores_Viscosidade[static_cast<size_t>(i)] = 1.0;
    r.abscissaViscosidade = fv[6];
    const double FQ = r.Fatores_Viscosidade[0] == 0 ? 1.0 : r.Fatores_Viscosidade[0];
    const double FH1 = r.Fatores_Viscosidade[2];
    r.Vazao_Corrigida = r.Vazao_Servico / FQ;
    r.Altura_Corrigida = r.Altura_Servico / FH1;
    if (FQ != 1.0 || FH1 != 1.0)
        r.avisoViscosidade = QStringLiteral("Correção Viscosidade: Q=%1 e H=%2")
                                 .arg(QString::number(r.Vazao_Corrigida, 'f', 1), QString::number(r.Altura_Corrigida, 'f', 1));

    Avaliador av(serie, p);
    av.FR = r.Fatores_Viscosidade[1];
    av.Qc = r.Vazao_Corrigida;
    av.Qs = r.Vazao_Servico;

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
        if (t.perdaBomba.size() >= 2) {
            Pontos nos{};
            const int n = carregaNos(t.perdaBomba, nos);
            if (n >= 2 && nos[0].x <= av.Qc && av.Qc <= nos[static_cast<size_t>(n - 1)].x)
                Hc += valorSpline(nos.data(), n, av.Qc);
        }
        r.Altura_Corrigida = Hc;
        c.alturaCorrigida = Hc;
        c.hcalc = Hc;
        const bool naoRebaixavel = t.construtivo && t.construtivo->rotorRebaixavel == QLatin1String("N");
        if (!av.passes(t, Hc)) {
            c.estado = QStringLiteral("F");
            c.motivo = QStringLiteral("curva de altura incompleta");
            r.linhas.push_back(c);
            continue;
        }
        if (naoRebaixavel) {
            if (av.Hmax >= -9999 && av.Hmax <= 9999)
                c.hcalc = av.Hmax;
            else
                av.Hmax = -9999;
        }
        av.avaliaAltura(t, c, Hc, naoRebaixavel, false);
        if (c.estado == QLatin1String("F") && c.motivo == QLatin1String("altura ou vazão fora da curva")) {
            r.linhas.push_back(c);
            continue;
        }
        av.avaliaNPSH(t, c);
        if (c.estado == QLatin1String("T") && av.avaliaPressao(c))
            av.avaliaRendimentoPotencia(t, c, false);
        if (c.estado == QLatin1String("T") && serie.tipoDatasheet == QLatin1String("V")) {
            double perdaMancal = 0;
            int numColunas = 0;
            const double hcOriginal = c.hcalc;
            av.Calculo_K(t, c, perdaMancal, numColunas);
            av.Recalculo(t, c, hcOriginal, naoRebaixavel, perdaMancal, numColunas);
        }
        r.Velocidade_Periferica = c.velocidadePeriferica;
        r.linhas.push_back(c);
    }
    // Power and NPSH of the accepted sizes in the units of the standard.
    for (Candidato& c : r.linhas)
        if (c.estado == QLatin1String("T")) {
            c.potencia = daBase(c.potencia, p.fatores.P_Fator);
            c.npsh = daBase(c.npsh, p.fatores.H_Fator);
        }
    return r;
}

void gravaTemporal(const QSqlDatabase& db, const QString& login, const ResultadoSelecao& r)
{
    db::Transaction t(db);
    db::exec(db, QStringLiteral("DELETE FROM TEMPORAL WHERE LOGIN_USUARIO = ?"), {login});
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral(
            "INSERT INTO TEMPORAL (LOGIN_USUARIO, MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXT, "
            "MINIMO_ROTOR, MAXIMO_ROTOR, MINIMO_ROTOR_EXT, MAXIMO_ROTOR_EXT, RPMENOR, RPMAIOR, RPMENOR_EXT, RPMAIOR_EXT, "
            "ROTOR_REBAIXAVEL, HCALC, AMT_SHUTOFF, NPSH, RENDIMENTO, POTENCIA, POTENCIA_FINAL_CURVA, POTENCIA_DISSIP_MANCAIS, "
            "VAZAO_MIN_CONTINUA, ESTADO, VELPERIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        throw db::DbError(QStringLiteral("Erro ao preparar a gravação dos candidatos."));
    auto finito = [](double v) { return std::isfinite(v) ? v : 0.0; };
    for (const Candidato& c : r.linhas) {
        const QVariantList valores{login, c.modelo, c.tamanho, c.rotacao, c.freq, c.diamInterno, c.diamExt, c.minimoRotor,
                                   c.maximoRotor, c.minimoRotorExt, c.maximoRotorExt, c.rpMenor, c.rpMaior, c.rpMenorExt,
                                   c.rpMaiorExt, c.rotorRebaixavel, finito(c.hcalc), finito(c.amtShutoff), finito(c.npsh),
                                   finito(c.rendimento), finito(c.potencia), finito(c.potenciaFinalCurva),
                                   finito(c.potenciaDissipMancais), finito(c.vazaoMinContinua), c.estado, c.velPerif};
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores[i]);
        if (!q.exec())
            throw db::DbError(QStringLiteral("Erro ao gravar os candidatos: %1").arg(c.tamanho));
    }
    t.commit();
}

ResultadoSelecao executaSelecao(const QSqlDatabase& db, const EntradaSelecao& e)
{
    ResultadoSelecao r;
    const auto p = validaEntrada(db, e, r.mensagem, r.campo);
    if (!p)
        return r;
    try {
        const int rotCurva = catalogo::rotacaoCatalogo(db, p->modelo, p->frequencia, p->rotacaoDigitada, p->classeRotacao);
        const catalogo::Serie serie = catalogo::carregaSerie(db, p->modelo, rotCurva, p->frequencia, p->combMatl);
        if (!serie.existe) {
            r.campo = QStringLiteral("modelo");
            r.mensagem = QStringLiteral("O modelo \"%1\" não está cadastrado.").arg(p->modelo);
            return r;
        }
        const FatoresCorrecao fv = Correcao_Viscosidade(db, p->viscosidadeSSU ? QStringLiteral("SSU") : QStringLiteral("cSt"),
                                                        p->alturaBase, p->vazaoBase, p->viscosidade);
        r = calculaSelecao(serie, *p, fv);
        gravaTemporal(db, p->login, r);
    } catch (const db::DbError& err) {
        r = ResultadoSelecao{};
        r.mensagem = err.message();
    }
    return r;
}

} // namespace vortiga::hidraulica
