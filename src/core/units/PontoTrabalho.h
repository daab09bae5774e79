#pragma once
// The duty point as typed on the duty-point form: what the user typed, in the units of which
// standard, and what the rules derived from it, with the values in base units (flow m³/h, head and
// NPSH m, pressure kgf/cm²). The form shows the texts of this object and nothing else; the duty
// the selection runs is read from them (hidraulica::pontoNaEntrada).
//
// Writing a text into an edit runs that edit's change rule, exactly as typing does; leaving an edit
// runs its exit rule. The texts the rules write are not read back: a derived value keeps its
// exact base value, so that a figure does not drift by its last decimal when it is derived again.
// Head, discharge pressure and differential pressure are derived from one another through the
// liquid's relative density (a discharge pressure below the suction pressure gives no head: it is
// refused when its edit is left, naming both pressures, and the head stays as it was):
//   rise (kgf/cm²) = density × head (m) / 10;  discharge = suction + rise;  differential = rise;
//   head = 10 × (discharge − suction) / density.
// The pressures shown always belong to the head shown: a head typed (or written by the total-head
// form) brings its pressures with it at once when there is a density, and empties them when there
// is none; a discharge pressure typed brings its head with it. Leaving the density then re-derives
// the head from the pressures that belong to it (the pressures are held and the head follows the
// density); with no such pressure the head stays and the pressures follow it. The same density
// again changes nothing. A density written by the program (a liquid chosen) follows the same rule
// once its edit's exit rule runs; when the rule moves a head given before, its notice names both.
// Where the form shows no pressure, a density never moves the head: the pressures follow it.
//
// Another unit standard converts the figures shown into its units, so the duty stays the same
// physical point; it is never the same digits read in other units.
// Numbers written back into the edits have three decimals, in the interface language's format.
#include "text/Mensagem.h"
#include "text/Numero.h"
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
    // Duty-point variables, in base units (all 0 at the start and after limpa()).
    double Vazao_Base = 0;
    double Altura_Base = 0;
    double Altura_Exibida = 0;       // head in the standard's unit, as shown
    double Pressao_Suc_Base = 0;
    double Pressao_Rec_Base = 0;
    double Pressao_Dif_Base = 0;
    double NPSH_Disp_Base = 0;

    // A new duty point: every text empty, every value 0, nothing derived; the unit standard and
    // whether the pressures are shown stay.
    void limpa();

    // Whether the form shows the pressures (the suction, discharge and differential pressures; a
    // family without pressures hides them). Where it shows none, the head given stays whatever the
    // density (a liquid chosen after it never moves it), and the pressures follow it unseen.
    void mostraPressoes(bool sim) { pressoesVisiveis_ = sim; }
    bool pressoesVisiveis() const { return pressoesVisiveis_; }

    // The unit standard in whose units the figures are shown. A figure already shown is converted
    // into the new units (its value in base units stays); the message says so, naming both
    // standards, and is empty when no figure other than 0 was shown. A standard that is missing
    // (a factor of 0) converts nothing: the texts stay and count 0 until another standard is chosen.
    // `unidadeAltura` is the standard's head caption, named with the heads of a notice.
    Mensagem definePadrao(const QString& nome, const Fatores_Unidade& f, const QString& unidadeAltura = {});
    // The same without a name (tests of the rules).
    Mensagem defineFatores(const Fatores_Unidade& f, const QString& unidadeAltura = {})
    {
        return definePadrao(nome_, f, unidadeAltura);
    }
    const Fatores_Unidade& fatores() const { return fatores_; }
    const QString& padrao() const { return nome_; }

    QString texto(CampoPonto c) const { return textos_[static_cast<size_t>(c)]; }

    // Who writes a text: the program (an opener, "Cancelar", another form) or the user typing.
    enum class Origem { Programa, Digitacao };

    // Writes the text into the edit as typing does and runs its change rule. A text that is not a
    // number leaves the variable as it was; it is reported when the edit is left. A head or suction
    // pressure emptied by the program becomes "0"; emptied by the user it stays empty while typed
    // into (its value is 0) and becomes "0" when left. A discharge pressure written by the program
    // (a family without pressures writes "0") derives nothing.
    void escreve(CampoPonto c, const QString& texto, Origem origem = Origem::Programa);

    // Leaves the edit: runs its exit rule. When the edit (or the density the rule needs) holds a text
    // that cannot be used, nothing is recomputed and the failure is returned. Leaving an edit whose
    // text the rules wrote, untouched since, changes nothing.
    std::optional<FalhaPonto> sai(CampoPonto c);

    // What the selection run refuses of the duty point shown, before it runs: a discharge pressure
    // below the suction pressure (a negative head), named as leaving its edit names it.
    std::optional<FalhaPonto> confere() const;

    // The notice of the last exit rule that moved a head given before (a density change with the
    // pressures held): both heads with their unit, in one sentence. Taking it empties it; empty
    // when no rule moved a head since.
    Mensagem tomaAviso();

    // The message that says a density moved the head from `antes` to `depois` (texts with unit).
    static Mensagem avisoAlturaPelaDensidade(double densidade, const QString& antes, const QString& depois);

    // Caption of the field on the form (Portuguese).
    static QString nomeCampo(CampoPonto c);
    // What the field takes: a temperature and the pressures may be negative. Every text is read
    // through the one reader of typed numbers, in the interface language's format.
    static numero::Campo campoNumero(CampoPonto c);

    // A number as written back into an edit: three decimals (the interface language's decimal
    // mark), never "-0,000".
    static QString formata(double valor);

    // The message that says which standard the figures shown were converted from and to.
    static Mensagem avisoConversao(const QString& de, const QString& para);

private:
    QString& t(CampoPonto c) { return textos_[static_cast<size_t>(c)]; }
    bool& derivado(CampoPonto c) { return derivados_[static_cast<size_t>(c)]; }
    bool derivado(CampoPonto c) const { return derivados_[static_cast<size_t>(c)]; }
    void mudou(CampoPonto c, Origem origem);
    void leSuccao(double valor);
    void poeDerivado(CampoPonto c, double base, double fator);
    void esvaziaPressoes();
    void pressoesDaAltura(double rho);
    void diferencialDoRecalque();
    void alturaDasPressoes(double rho);
    // The discharge pressure typed is below the suction pressure: it would give a negative head.
    bool recalqueAbaixoDaSuccao() const;
    std::optional<double> densidadeValida() const;
    static std::optional<double> le(CampoPonto c, const QString& texto);
    std::optional<FalhaPonto> falhaNumero(CampoPonto c, const QString& texto) const;
    std::optional<FalhaPonto> densidade(double& rho) const;

    // Which of head and discharge pressure the user gave last: the other follows from it.
    enum class Fonte { Altura, Recalque };

    Fatores_Unidade fatores_{1, 1, 1, 1, 1, 1, 1, 1};
    QString nome_;
    std::array<QString, kCamposPonto> textos_{};
    std::array<bool, kCamposPonto> derivados_{}; // the text was written by the rules, untouched since
    Fonte fonte_ = Fonte::Altura;
    // The density through which the differential pressure shown belongs to the head shown; none
    // while no pressure belongs to it.
    std::optional<double> densidadeVinculo_;
    QString unidadeAltura_;
    Mensagem aviso_;
    bool pressoesVisiveis_ = true;
    // The flow as last read whole (written by the program or left accepted): a flow typed and
    // refused when left changes nothing.
    double vazaoAceita_ = 0;
};

} // namespace vortiga
