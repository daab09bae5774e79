#include "units/PontoTrabalho.h"

#include "text/Numero.h"
#include "text/Texto.h"

#include <cmath>

namespace vortiga {

namespace {

const char* const kSemDensidade = "É obrigatório a informação da Densidade.";
const char* const kDensidadeZero = "A densidade deve ser maior que zero.";

// The fields whose figures are in a unit of the standard, with the factor of each.
double fatorDo(CampoPonto c, const Fatores_Unidade& f)
{
    switch (c) {
    case CampoPonto::Vazao: return f.Q_Fator;
    case CampoPonto::Altura:
    case CampoPonto::Npsh: return f.H_Fator;
    case CampoPonto::PressaoSuc:
    case CampoPonto::PressaoRec:
    case CampoPonto::Diferencial: return f.PR_Fator;
    case CampoPonto::Temperatura:
    case CampoPonto::Densidade:
    case CampoPonto::Viscosidade: break;
    }
    return 0;
}

constexpr CampoPonto kComUnidade[] = {CampoPonto::Vazao,       CampoPonto::Altura,      CampoPonto::PressaoSuc,
                                      CampoPonto::PressaoRec, CampoPonto::Diferencial, CampoPonto::Npsh};

bool mesmosFatores(const Fatores_Unidade& a, const Fatores_Unidade& b)
{
    return a.Q_Fator == b.Q_Fator && a.H_Fator == b.H_Fator && a.L_Fator == b.L_Fator && a.W_Fator == b.W_Fator &&
           a.V_Fator == b.V_Fator && a.P_Fator == b.P_Fator && a.PE_Fator == b.PE_Fator && a.PR_Fator == b.PR_Fator;
}

// A standard whose duty-point factors can convert (a missing standard has factors 0).
bool converte(const Fatores_Unidade& f)
{
    return f.Q_Fator > 0 && f.H_Fator > 0 && f.PR_Fator > 0;
}

} // namespace

QString PontoTrabalho::nomeCampo(CampoPonto c)
{
    switch (c) {
    case CampoPonto::Vazao: return QStringLiteral("Vazão");
    case CampoPonto::Altura: return QStringLiteral("Altura manométrica");
    case CampoPonto::Temperatura: return QStringLiteral("Temperatura");
    case CampoPonto::PressaoSuc: return QStringLiteral("Pressão de sucção");
    case CampoPonto::PressaoRec: return QStringLiteral("Pressão de recalque");
    case CampoPonto::Diferencial: return QStringLiteral("Pressão diferencial");
    case CampoPonto::Densidade: return QStringLiteral("Densidade");
    case CampoPonto::Viscosidade: return QStringLiteral("Viscosidade");
    case CampoPonto::Npsh: return QStringLiteral("NPSH disponível");
    }
    return {};
}

QString PontoTrabalho::formata(double valor)
{
    if (!std::isfinite(valor) || std::fabs(valor) < 0.0005)
        valor = 0.0;
    return numero::mostra(valor, 3);
}

Mensagem PontoTrabalho::avisoConversao(const QString& de, const QString& para)
{
    return Mensagem("Os valores do ponto de trabalho foram convertidos do padrão unitário \"%1\" para o padrão \"%2\".")
        .arg(de)
        .arg(para);
}

numero::Campo PontoTrabalho::campoNumero(CampoPonto c)
{
    switch (c) {
    case CampoPonto::Temperatura:
    case CampoPonto::PressaoSuc:
    case CampoPonto::PressaoRec:
    case CampoPonto::Diferencial: return numero::Campo::comSinal();
    default: return numero::Campo::decimal();
    }
}

std::optional<double> PontoTrabalho::le(CampoPonto c, const QString& texto)
{
    return numero::le(texto, campoNumero(c)).valor;
}

std::optional<FalhaPonto> PontoTrabalho::falhaNumero(CampoPonto c, const QString& texto) const
{
    return FalhaPonto{c, numero::recusa(numero::le(texto, campoNumero(c)), nomeCampo(c), campoNumero(c))};
}

// The density typed in its edit; a failure when it is empty or not a number.
std::optional<FalhaPonto> PontoTrabalho::densidade(double& rho) const
{
    const QString d = texto(CampoPonto::Densidade).trimmed();
    if (d.isEmpty())
        return FalhaPonto{CampoPonto::Densidade, Mensagem(kSemDensidade)};
    const auto v = le(CampoPonto::Densidade, d);
    if (!v)
        return falhaNumero(CampoPonto::Densidade, d);
    rho = *v;
    return std::nullopt;
}

// The density when it can derive anything: a number above 0.
std::optional<double> PontoTrabalho::densidadeValida() const
{
    double rho = 0;
    if (densidade(rho) || rho <= 0)
        return std::nullopt;
    return rho;
}

void PontoTrabalho::limpa()
{
    Vazao_Base = Altura_Base = Altura_Exibida = vazaoAceita_ = 0;
    Pressao_Suc_Base = Pressao_Rec_Base = Pressao_Dif_Base = 0;
    NPSH_Disp_Base = 0;
    textos_ = {};
    derivados_ = {};
    fonte_ = Fonte::Altura;
    densidadeVinculo_.reset();
    aviso_ = {};
}

void PontoTrabalho::escreve(CampoPonto c, const QString& texto, Origem origem)
{
    t(c) = texto;
    derivado(c) = false;
    mudou(c, origem);
}

void PontoTrabalho::leSuccao(double valor)
{
    Pressao_Suc_Base = paraBase(valor, fatores_.PR_Fator);
}

// A text the rules write: the figure of its exact base value in the standard's unit.
void PontoTrabalho::poeDerivado(CampoPonto c, double base, double fator)
{
    t(c) = formata(daBase(base, fator));
    derivado(c) = true;
}

// No pressure belongs to the head shown: none is shown.
void PontoTrabalho::esvaziaPressoes()
{
    for (const CampoPonto c : {CampoPonto::PressaoRec, CampoPonto::Diferencial}) {
        t(c).clear();
        derivado(c) = false;
    }
    Pressao_Dif_Base = 0;
    densidadeVinculo_.reset();
}

// The discharge and differential pressures that follow from the head and the suction pressure.
void PontoTrabalho::pressoesDaAltura(double rho)
{
    Pressao_Dif_Base = rho * Altura_Base / 10.0;
    Pressao_Rec_Base = Pressao_Suc_Base + Pressao_Dif_Base;
    poeDerivado(CampoPonto::PressaoRec, Pressao_Rec_Base, fatores_.PR_Fator);
    poeDerivado(CampoPonto::Diferencial, Pressao_Dif_Base, fatores_.PR_Fator);
    densidadeVinculo_ = rho;
    fonte_ = Fonte::Altura;
}

// The differential pressure that follows from the discharge and suction pressures.
void PontoTrabalho::diferencialDoRecalque()
{
    Pressao_Dif_Base = Pressao_Rec_Base - Pressao_Suc_Base;
    poeDerivado(CampoPonto::Diferencial, Pressao_Dif_Base, fatores_.PR_Fator);
}

bool PontoTrabalho::recalqueAbaixoDaSuccao() const
{
    return Pressao_Rec_Base < Pressao_Suc_Base;
}

std::optional<FalhaPonto> PontoTrabalho::confere() const
{
    const QString recalque = texto(CampoPonto::PressaoRec).trimmed();
    if (recalque.isEmpty() || !le(CampoPonto::PressaoRec, recalque) || !recalqueAbaixoDaSuccao())
        return std::nullopt;
    return FalhaPonto{CampoPonto::PressaoRec,
                      Mensagem("\"%1\" (%2) é menor que \"%3\" (%4): a altura manométrica ficaria negativa. Digite "
                               "uma pressão de recalque igual ou maior que a de sucção.")
                          .termo(nomeCampo(CampoPonto::PressaoRec))
                          .arg(recalque)
                          .termo(nomeCampo(CampoPonto::PressaoSuc))
                          .arg(texto(CampoPonto::PressaoSuc).trimmed())};
}

// The head that follows from the differential pressure.
void PontoTrabalho::alturaDasPressoes(double rho)
{
    Altura_Base = 10.0 * Pressao_Dif_Base / rho;
    Altura_Exibida = daBase(Altura_Base, fatores_.H_Fator);
    poeDerivado(CampoPonto::Altura, Altura_Base, fatores_.H_Fator);
    densidadeVinculo_ = rho;
}

void PontoTrabalho::mudou(CampoPonto c, Origem origem)
{
    const QString s = texto(c).trimmed();
    const Fatores_Unidade& f = fatores_;
    switch (c) {
    case CampoPonto::Vazao:
        if (!s.isEmpty())
            if (const auto v = le(c, s))
                Vazao_Base = paraBase(*v, f.Q_Fator);
        if (origem == Origem::Programa)
            vazaoAceita_ = Vazao_Base;
        break;
    case CampoPonto::Altura: {
        if (s.isEmpty() && origem == Origem::Programa) {
            escreve(CampoPonto::Altura, QStringLiteral("0"));
            return;
        }
        fonte_ = Fonte::Altura;
        const auto v = s.isEmpty() ? std::optional<double>(0.0) : le(c, s); // typed empty: 0 until left
        if (!v) {
            // Not a number: the last head stays, and its pressures with it; leaving says why.
            Altura_Base = paraBase(Altura_Exibida, f.H_Fator);
            break;
        }
        Altura_Exibida = *v;
        Altura_Base = paraBase(Altura_Exibida, f.H_Fator);
        // The pressures follow the head at once; without a density none belongs to it.
        if (const auto rho = densidadeValida())
            pressoesDaAltura(*rho);
        else
            esvaziaPressoes();
        break;
    }
    case CampoPonto::PressaoSuc:
        if (s.isEmpty() && origem == Origem::Programa) {
            escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
            return;
        }
        if (s.isEmpty()) {
            leSuccao(0); // typed empty: refilled when the edit is left
        } else if (s != QLatin1String("-")) {
            const auto v = le(c, s);
            if (!v)
                return; // the discharge pressure is kept
            leSuccao(*v);
        }
        // The discharge pressure is emptied; the head holds, with the differential pressure that
        // belongs to it, and leaving the empty discharge edit adds the new suction pressure.
        fonte_ = Fonte::Altura;
        if (!densidadeVinculo_) {
            esvaziaPressoes();
        } else {
            t(CampoPonto::PressaoRec).clear();
            derivado(CampoPonto::PressaoRec) = false;
        }
        break;
    case CampoPonto::PressaoRec: {
        if (s.isEmpty() || s == QLatin1String("-")) {
            if (origem == Origem::Digitacao)
                fonte_ = Fonte::Altura; // emptied: refilled from the head when left
            break;
        }
        const auto v = le(c, s);
        if (!v)
            break;
        Pressao_Rec_Base = paraBase(*v, f.PR_Fator);
        if (origem == Origem::Programa)
            break; // written by the program (a family without pressures): nothing follows
        // Below the suction pressure it would give a negative head: the head stays as it was, and
        // leaving the edit says why.
        if (recalqueAbaixoDaSuccao())
            break;
        // Typed: the differential and the head follow at once; without a density the head waits for one.
        fonte_ = Fonte::Recalque;
        diferencialDoRecalque();
        if (const auto rho = densidadeValida())
            alturaDasPressoes(*rho);
        else
            densidadeVinculo_.reset();
        break;
    }
    case CampoPonto::Diferencial:
        if (!s.isEmpty())
            if (const auto v = le(c, s))
                Pressao_Dif_Base = paraBase(*v, f.PR_Fator);
        break;
    case CampoPonto::Npsh:
        if (!s.isEmpty())
            if (const auto v = le(c, s))
                NPSH_Disp_Base = paraBase(*v, f.H_Fator);
        break;
    case CampoPonto::Temperatura:
    case CampoPonto::Densidade:
    case CampoPonto::Viscosidade:
        break;
    }
}

Mensagem PontoTrabalho::avisoAlturaPelaDensidade(double densidade, const QString& antes, const QString& depois)
{
    return Mensagem("Com a densidade %1, a altura manométrica passou de %2 para %3 (as pressões foram mantidas).")
        .arg(numeroMensagem(densidade))
        .arg(antes)
        .arg(depois);
}

Mensagem PontoTrabalho::tomaAviso()
{
    Mensagem m = aviso_;
    aviso_ = {};
    return m;
}

Mensagem PontoTrabalho::definePadrao(const QString& nome, const Fatores_Unidade& f, const QString& unidadeAltura)
{
    unidadeAltura_ = unidadeAltura.trimmed();
    const QString anterior = nome_;
    const Fatores_Unidade antes = fatores_;
    nome_ = nome;
    if (mesmosFatores(f, antes))
        return {};
    fatores_ = f;

    if (!converte(antes) || !converte(f)) {
        // Figures typed without a standard, or a standard that is missing: the texts stay, read in
        // the new factors, and the pressures follow the head again.
        for (const CampoPonto c : kComUnidade)
            if (const auto v = le(c, texto(c).trimmed()))
                switch (c) {
                case CampoPonto::Vazao: vazaoAceita_ = Vazao_Base = paraBase(*v, f.Q_Fator); break;
                case CampoPonto::Altura:
                    Altura_Exibida = *v;
                    Altura_Base = paraBase(*v, f.H_Fator);
                    break;
                case CampoPonto::PressaoSuc: leSuccao(*v); break;
                case CampoPonto::PressaoRec: Pressao_Rec_Base = paraBase(*v, f.PR_Fator); break;
                case CampoPonto::Diferencial: Pressao_Dif_Base = paraBase(*v, f.PR_Fator); break;
                case CampoPonto::Npsh: NPSH_Disp_Base = paraBase(*v, f.H_Fator); break;
                default: break;
                }
        densidadeVinculo_.reset();
        if (le(CampoPonto::Altura, texto(CampoPonto::Altura).trimmed()))
            if (const auto rho = densidadeValida())
                pressoesDaAltura(*rho);
        return {};
    }

    // Every figure shown keeps its value in base units and is shown in the new unit.
    auto base = [this](CampoPonto c) -> double {
        switch (c) {
        case CampoPonto::Vazao: return Vazao_Base;
        case CampoPonto::Altura: return Altura_Base;
        case CampoPonto::PressaoSuc: return Pressao_Suc_Base;
        case CampoPonto::PressaoRec: return Pressao_Rec_Base;
        case CampoPonto::Diferencial: return Pressao_Dif_Base;
        case CampoPonto::Npsh: return NPSH_Disp_Base;
        default: return 0;
        }
    };
    bool convertido = false;
    for (const CampoPonto c : kComUnidade) {
        const auto v = le(c, texto(c).trimmed());
        if (!v || *v == 0.0)
            continue; // empty, not a number (reported when left) or 0 in every unit
        t(c) = formata(daBase(base(c), fatorDo(c, f)));
        convertido = true;
    }
    Altura_Exibida = daBase(Altura_Base, f.H_Fator);
    if (!convertido)
        return {};
    return avisoConversao(anterior, nome);
}

std::optional<FalhaPonto> PontoTrabalho::sai(CampoPonto c)
{
    const QString s = texto(c).trimmed();
    const Fatores_Unidade& f = fatores_;
    switch (c) {
    case CampoPonto::Vazao:
        if (!s.isEmpty() && !le(c, s)) {
            Vazao_Base = vazaoAceita_; // what was typed on the way to the refused text is not kept
            return falhaNumero(c, s);
        }
        vazaoAceita_ = Vazao_Base;
        return std::nullopt;
    case CampoPonto::Diferencial:
        if (!s.isEmpty() && !le(c, s))
            return falhaNumero(c, s);
        return std::nullopt;

    case CampoPonto::Altura: {
        if (s.isEmpty()) {
            escreve(CampoPonto::Altura, QStringLiteral("0"));
            return std::nullopt;
        }
        const auto v = le(c, s);
        if (!v)
            return falhaNumero(c, s);
        double rho = 0;
        if (auto falha = densidade(rho))
            return falha;
        if (rho <= 0)
            return FalhaPonto{CampoPonto::Densidade, Mensagem(kDensidadeZero)};
        if (derivado(CampoPonto::Altura) && densidadeVinculo_ == rho)
            return std::nullopt; // the head the pressures gave, untouched
        // The head as shown, three decimals; the pressures follow it.
        const QString mostrada = formata(*v);
        Altura_Exibida = le(c, mostrada).value_or(*v);
        const double base = paraBase(Altura_Exibida, f.H_Fator);
        t(CampoPonto::Altura) = mostrada;
        if (base != Altura_Base || densidadeVinculo_ != rho || fonte_ != Fonte::Altura) {
            Altura_Base = base;
            pressoesDaAltura(rho);
        }
        return std::nullopt;
    }

    case CampoPonto::PressaoSuc:
        if (s.isEmpty()) {
            escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
            return std::nullopt;
        }
        if (!le(c, s))
            return falhaNumero(c, s);
        return std::nullopt;

    case CampoPonto::PressaoRec: {
        if (s.isEmpty()) {
            // Filled from the head and the suction pressure; without a density nothing belongs to
            // the head, and the edit stays empty.
            const auto rho = densidadeValida();
            if (!rho)
                return std::nullopt;
            if (densidadeVinculo_ == *rho) {
                Pressao_Rec_Base = Pressao_Suc_Base + Pressao_Dif_Base;
                poeDerivado(CampoPonto::PressaoRec, Pressao_Rec_Base, f.PR_Fator);
                fonte_ = Fonte::Altura;
            } else {
                pressoesDaAltura(*rho);
            }
            return std::nullopt;
        }
        if (!le(c, s))
            return falhaNumero(c, s);
        double rho = 0;
        const bool semDensidade = densidade(rho).has_value();
        if (derivado(CampoPonto::PressaoRec) && !semDensidade && densidadeVinculo_ == rho)
            return std::nullopt; // the discharge pressure the head gave, untouched
        // A discharge pressure below the suction pressure would make the head negative.
        if (recalqueAbaixoDaSuccao())
            return confere();
        // The head follows the pressures.
        fonte_ = Fonte::Recalque;
        diferencialDoRecalque();
        if (semDensidade) {
            densidadeVinculo_.reset(); // the head follows once a density is left
            return std::nullopt;
        }
        if (rho <= 0) {
            densidadeVinculo_.reset();
            return FalhaPonto{CampoPonto::Densidade, Mensagem(kDensidadeZero)};
        }
        alturaDasPressoes(rho);
        return std::nullopt;
    }

    case CampoPonto::Densidade: {
        double rho = 0;
        if (auto falha = densidade(rho))
            return falha;
        if (rho <= 0)
            return FalhaPonto{c, Mensagem(kDensidadeZero)};
        // A head shown before that the rule moves is named, with the one it became.
        const std::optional<double> antes = le(CampoPonto::Altura, texto(CampoPonto::Altura).trimmed());
        if (!pressoesVisiveis_) {
            // No pressure is shown that could be held: the head given stays, and the pressures
            // follow it (the same density changes nothing).
            if (antes && densidadeVinculo_ != rho)
                pressoesDaAltura(rho);
        } else if (densidadeVinculo_) {
            // The pressures that belong to the head are held and the head follows the density; the
            // same density changes nothing.
            if (*densidadeVinculo_ != rho)
                alturaDasPressoes(rho);
        } else if (fonte_ == Fonte::Recalque && le(CampoPonto::PressaoRec, texto(CampoPonto::PressaoRec).trimmed()) &&
                   !recalqueAbaixoDaSuccao()) {
            // No pressure belongs to the head yet: a discharge pressure typed gives the head;
            // otherwise the head stays and the pressures follow it.
            diferencialDoRecalque();
            alturaDasPressoes(rho);
        } else if (antes) {
            pressoesDaAltura(rho);
        }
        const std::optional<double> depois = le(CampoPonto::Altura, texto(CampoPonto::Altura).trimmed());
        if (antes && *antes != 0 && depois && formata(*antes) != formata(*depois)) {
            auto comUnidade = [this](double v) { return (formata(v) + QLatin1Char(' ') + unidadeAltura_).trimmed(); };
            aviso_ = avisoAlturaPelaDensidade(rho, comUnidade(*antes), comUnidade(*depois));
        }
        return std::nullopt;
    }

    case CampoPonto::Viscosidade:
        // A viscosity left empty stays empty: it is water's in the unit chosen when the selection
        // runs (hidraulica::pedeSelecao), and the unit may still change until then.
        if (s.isEmpty())
            return std::nullopt;
        if (!le(c, s))
            return falhaNumero(c, s);
        return std::nullopt;

    case CampoPonto::Temperatura:
    case CampoPonto::Npsh:
        if (s.isEmpty()) {
            escreve(c, c == CampoPonto::Temperatura ? QStringLiteral("25") : QStringLiteral("10"));
            return std::nullopt;
        }
        if (!le(c, s))
            return falhaNumero(c, s);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vortiga
