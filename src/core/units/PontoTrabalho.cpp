#include "units/PontoTrabalho.h"

#include "text/Texto.h"

#include <cmath>

namespace vortiga {

namespace {

const char* const kSemDensidade = "É obrigatório a informação da Densidade.";
const char* const kDensidadeZero = "A densidade deve ser maior que zero.";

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
    return formataNumero(valor, 3);
}

std::optional<FalhaPonto> PontoTrabalho::falhaNumero(CampoPonto c, const QString& texto) const
{
    return FalhaPonto{c, Mensagem("O valor de \"%1\" não é um número: \"%2\".").termo(nomeCampo(c)).arg(texto)};
}

// The density typed in its edit; a failure when it is empty or not a number.
std::optional<FalhaPonto> PontoTrabalho::densidade(double& rho) const
{
    const QString d = texto(CampoPonto::Densidade).trimmed();
    if (d.isEmpty())
        return FalhaPonto{CampoPonto::Densidade, Mensagem(kSemDensidade)};
    const auto v = lerNumeroFinito(d);
    if (!v)
        return falhaNumero(CampoPonto::Densidade, d);
    rho = *v;
    return std::nullopt;
}

void PontoTrabalho::escreve(CampoPonto c, const QString& texto, Origem origem)
{
    t(c) = texto;
    mudou(c, origem);
}

void PontoTrabalho::leSuccao(double valor)
{
    Pressao_Suc_Base = paraBase(valor, fatores_.PR_Fator);
    Pressao_Suc_Digitada = valor;
}

void PontoTrabalho::mudou(CampoPonto c, Origem origem)
{
    const QString s = texto(c).trimmed();
    const Fatores_Unidade& f = fatores_;
    switch (c) {
    case CampoPonto::Vazao:
        if (!s.isEmpty())
            if (const auto v = lerNumeroFinito(s))
                Vazao_Base = paraBase(*v, f.Q_Fator);
        break;
    case CampoPonto::Altura:
        if (s.isEmpty() && origem == Origem::Programa) {
            escreve(CampoPonto::Altura, QStringLiteral("0"));
            return;
        }
        if (s.isEmpty())
            Altura_Exibida = 0; // typed empty: refilled when the edit is left
        else if (const auto v = lerNumeroFinito(s))
            Altura_Exibida = *v;
        Altura_Base = paraBase(Altura_Exibida, f.H_Fator);
        break;
    case CampoPonto::PressaoSuc:
        if (s.isEmpty() && origem == Origem::Programa) {
            escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
            return;
        }
        if (s.isEmpty()) {
            leSuccao(0); // typed empty: refilled when the edit is left
        } else if (s != QLatin1String("-")) {
            const auto v = lerNumeroFinito(s);
            if (!v)
                return; // the discharge pressure is kept
            leSuccao(*v);
        }
        escreve(CampoPonto::PressaoRec, QString());
        break;
    case CampoPonto::PressaoRec:
        if (!s.isEmpty() && s != QLatin1String("-"))
            if (const auto v = lerNumeroFinito(s))
                Pressao_Rec_Base = paraBase(*v, f.PR_Fator);
        break;
    case CampoPonto::Diferencial:
        if (!s.isEmpty())
            if (const auto v = lerNumeroFinito(s))
                Pressao_Dif_Base = paraBase(*v, f.PR_Fator);
        break;
    case CampoPonto::Npsh:
        if (!s.isEmpty())
            if (const auto v = lerNumeroFinito(s))
                NPSH_Disp_Base = paraBase(*v, f.H_Fator);
        break;
    case CampoPonto::Temperatura:
    case CampoPonto::Densidade:
    case CampoPonto::Viscosidade:
        break;
    }
}

// The discharge and differential pressures that follow from the head, in the unit of the standard.
void PontoTrabalho::pressoesDaAltura(double rho)
{
    const Fatores_Unidade& f = fatores_;
    Pressao_Rec_Base = rho * Altura_Base / 10.0;
    Pressao_Dif_Base = Pressao_Rec_Base - Pressao_Suc_Base;
    const double dif = Pressao_Dif_Base;
    escreve(CampoPonto::PressaoRec, formata(daBase(Pressao_Rec_Base, f.PR_Fator) + Pressao_Suc_Digitada));
    escreve(CampoPonto::Diferencial, formata(daBase(dif, f.PR_Fator) + Pressao_Suc_Digitada));
}

namespace {

bool mesmosFatores(const Fatores_Unidade& a, const Fatores_Unidade& b)
{
    return a.Q_Fator == b.Q_Fator && a.H_Fator == b.H_Fator && a.L_Fator == b.L_Fator && a.W_Fator == b.W_Fator &&
           a.V_Fator == b.V_Fator && a.P_Fator == b.P_Fator && a.PE_Fator == b.PE_Fator && a.PR_Fator == b.PR_Fator;
}

} // namespace

void PontoTrabalho::defineFatores(const Fatores_Unidade& f)
{
    if (mesmosFatores(f, fatores_))
        return;
    const double rec = Pressao_Rec_Base, dif = Pressao_Dif_Base;
    fatores_ = f;
    // The typed values as they stand, in the new units.
    for (const CampoPonto c : {CampoPonto::Vazao, CampoPonto::Npsh})
        mudou(c, Origem::Programa);
    const QString altura = texto(CampoPonto::Altura).trimmed();
    if (!altura.isEmpty())
        mudou(CampoPonto::Altura, Origem::Programa);
    if (const auto v = lerNumeroFinito(texto(CampoPonto::PressaoSuc).trimmed()))
        leSuccao(*v);
    // The pressures that follow from the head; without a head or a density to derive them, the
    // pressures shown keep their values, in the new unit.
    double rho = 0;
    if (lerNumeroFinito(altura) && !densidade(rho)) {
        pressoesDaAltura(rho);
        return;
    }
    Pressao_Rec_Base = rec;
    Pressao_Dif_Base = dif;
    if (!texto(CampoPonto::PressaoRec).trimmed().isEmpty())
        t(CampoPonto::PressaoRec) = formata(daBase(rec, f.PR_Fator));
    if (!texto(CampoPonto::Diferencial).trimmed().isEmpty())
        t(CampoPonto::Diferencial) = formata(daBase(dif, f.PR_Fator));
}

std::optional<FalhaPonto> PontoTrabalho::sai(CampoPonto c)
{
    const QString s = texto(c).trimmed();
    const Fatores_Unidade& f = fatores_;
    switch (c) {
    case CampoPonto::Vazao:
    case CampoPonto::Diferencial:
        if (!s.isEmpty() && !lerNumeroFinito(s))
            return falhaNumero(c, s);
        return std::nullopt;

    case CampoPonto::Altura: {
        if (s.isEmpty()) {
            escreve(CampoPonto::Altura, QStringLiteral("0"));
            return std::nullopt;
        }
        if (!lerNumeroFinito(s))
            return falhaNumero(c, s);
        double rho = 0;
        if (auto falha = densidade(rho))
            return falha;
        // The discharge and differential pressures follow from the head.
        pressoesDaAltura(rho);
        Altura_Exibida = daBase(Altura_Base, f.H_Fator);
        escreve(CampoPonto::Altura, formata(Altura_Exibida));
        return std::nullopt;
    }

    case CampoPonto::PressaoSuc:
        if (s.isEmpty()) {
            escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
            return std::nullopt;
        }
        if (!lerNumeroFinito(s))
            return falhaNumero(c, s);
        return std::nullopt;

    case CampoPonto::PressaoRec: {
        if (s.isEmpty()) {
            // Filled from the head and the suction pressure; a density that is not a number keeps the
            // discharge pressure as it was.
            double rho = 0;
            if (!densidade(rho))
                Pressao_Rec_Base = rho * Altura_Base / 10.0 + Pressao_Suc_Base;
            escreve(CampoPonto::PressaoRec, formata(daBase(Pressao_Rec_Base, f.PR_Fator)));
        } else if (!lerNumeroFinito(s)) {
            return falhaNumero(c, s);
        }
        Pressao_Dif_Base = Pressao_Rec_Base - Pressao_Suc_Base;
        escreve(CampoPonto::Diferencial, formata(daBase(Pressao_Dif_Base, f.PR_Fator)));
        double rho = 0;
        if (densidade(rho))
            return std::nullopt; // the head stays as it was
        if (rho == 0.0)
            return FalhaPonto{CampoPonto::Densidade, Mensagem(kDensidadeZero)};
        Altura_Base = 10.0 * Pressao_Dif_Base / rho;
        Altura_Exibida = daBase(Altura_Base, f.H_Fator);
        escreve(CampoPonto::Altura, formata(Altura_Exibida));
        return std::nullopt;
    }

    case CampoPonto::Densidade: {
        double rho = 0;
        if (auto falha = densidade(rho))
            return falha;
        if (rho == 0.0)
            return FalhaPonto{c, Mensagem(kDensidadeZero)};
        // The pressures are held and the head follows the density.
        Altura_Base = 10.0 * Pressao_Dif_Base / rho;
        escreve(CampoPonto::Altura, formata(daBase(Altura_Base, f.H_Fator)));
        return std::nullopt;
    }

    case CampoPonto::Temperatura:
    case CampoPonto::Viscosidade:
    case CampoPonto::Npsh:
        if (s.isEmpty()) {
            escreve(c, c == CampoPonto::Temperatura ? QStringLiteral("25")
                       : c == CampoPonto::Viscosidade ? QStringLiteral("1")
                                                       : QStringLiteral("10"));
            return std::nullopt;
        }
        if (!lerNumeroFinito(s))
            return falhaNumero(c, s);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vortiga
