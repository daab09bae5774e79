#pragma once
// The duty point as typed on the duty-point form: the texts of its edits and the values in base
// units that follow from them (flow m³/h, head and NPSH m, pressure kgf/cm²).
//
// Writing a text into an edit runs that edit's change rule, exactly as typing does; a rule that
// writes another edit runs that edit's change rule in turn. Leaving an edit runs its exit rule.
// Head, discharge pressure and differential pressure are derived from one another through the
// liquid's relative density:
//   rise (kgf/cm²) = density × head (m) / 10;  discharge = suction + rise;  differential = rise;
//   head = 10 × (discharge − suction) / density.
// Numbers written back into the edits have three decimals.
#include "text/Mensagem.h"
#include "units/Unidades.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vortiga {

enum class CampoPonto {
    Vazao,        // eVazao
    Altura,       // eAlt_Manom
    Temperatura,  // Edit14
    PressaoSuc,   // ePressao_Suc
    PressaoRec,   // ePressao_Rec
    Diferencial,  // Difer
    Densidade,    // eDensidade
    Viscosidade,  // Edit18
    Npsh,         // Edit25
};
inline constexpr int kCamposPonto = 9;

// A text that could not be used, reported when its edit is left: the field and the message (the
// field's caption and the text as its values, translated with it).
struct FalhaPonto {
    CampoPonto campo;
    Mensagem aviso;
    QString mensagem() const { return aviso.texto(); } // in Portuguese
};

class PontoTrabalho {
public:
    // Duty-point variables, in base units (all 0 at the start; never reset).
    double Vazao_Base = 0;
    double Altura_Base = 0;
    double Altura_Exibida = 0;       // head in the standard's unit, as shown
    double Pressao_Suc_Base = 0;
    double Pressao_Suc_Digitada = 0; // suction pressure in the standard's unit, as typed
    double Pressao_Rec_Base = 0;
    double Pressao_Dif_Base = 0;
    double NPSH_Disp_Base = 0;

    // The factors of the unit standard. When they change, the values shown are read again in the
    // new units: the flow, the head, the suction pressure and the NPSH available as their texts
    // stand, and the discharge and differential pressures that follow from the head (Algorithms of
    // the head's exit rule); without a usable density those two keep their values, shown in the
    // new unit.
    void defineFatores(const Fatores_Unidade& f);
    const Fatores_Unidade& fatores() const { return fatores_; }

    QString texto(CampoPonto c) const { return textos_[static_cast<size_t>(c)]; }

    // Who writes a text: the program (a rule, an opener) or the user typing.
    enum class Origem { Programa, Digitacao };

    // Writes the text into the edit as typing does: runs its change rule (and those of the edits the
    // rule writes). A text that is not a number leaves the variable as it was; it is reported when
    // the edit is left. A head or suction pressure emptied by the program becomes "0"; emptied by
    // the user it stays empty while typed into (its value is 0) and becomes "0" when left.
    void escreve(CampoPonto c, const QString& texto, Origem origem = Origem::Programa);

    // Leaves the edit: runs its exit rule. When the edit (or the density the rule needs) holds a text
    // that cannot be used, nothing is recomputed and the failure is returned.
    std::optional<FalhaPonto> sai(CampoPonto c);

    // Caption of the field on the form (Portuguese).
    static QString nomeCampo(CampoPonto c);

    // A number as written back into an edit: three decimals (decimal comma), never "-0,000".
    static QString formata(double valor);

private:
    QString& t(CampoPonto c) { return textos_[static_cast<size_t>(c)]; }
    void mudou(CampoPonto c, Origem origem);
    void leSuccao(double valor);
    void pressoesDaAltura(double rho);
    std::optional<FalhaPonto> falhaNumero(CampoPonto c, const QString& texto) const;
    std::optional<FalhaPonto> densidade(double& rho) const;

    Fatores_Unidade fatores_{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<QString, kCamposPonto> textos_{};
};

} // namespace vortiga
