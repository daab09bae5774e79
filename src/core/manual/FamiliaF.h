#pragma once
// The valve family "F" of the manual line editor: the rules of its fields that depend on no
// database, shared by its load, its reactions and its save, and tested on their own.
//
// A valve line keeps its data in the horizontal family table: the valve's materials in the pump's
// material columns, the material combination of each part in other columns of that row
// (colunasValvula), the body type in GAXETA_MAT_HOR and the valve designation in
// LINHA_PROPOSTA.OBS10.
#include "manual/Linha.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vortiga::manual::valvula {

// The five parts of a valve, each with its material combination combo, its material edit, the
// MATERIAIS piece name and the HORIZONTAL columns of material and combination.
struct Parte {
    const char* combo;    // "cbComb_Matl_Corpo"
    const char* edit;     // "eMatl_Corpo_Hor"
    const char* peca;     // NOME_PECA: "CORPO"
    const char* rotulo;   // the caption: "Corpo"
    const char* colunaMaterial;   // MATL_CORPO_HOR
    const char* colunaCombinacao; // MATL_LUVA_PROTETORA_EIXO_HOR
    int larguraCombinacao;        // that column's width
};
const std::vector<Parte>& partes();

// The flange norms a catalogue code string allows ("152": "ISO PN 6", "ANSI B16.5 150# RF",
// "ISO PN 10"), one item per code character in their order; characters without a norm add nothing.
QStringList normas(const QString& codigos);

// The norm and class a norm item stands for ("ANSI B16.1 125# FF": "ANSI B16.1", "125# FF");
// nothing for a text that is no norm item.
struct NormaClasse {
    QString norma;
    QString classe;
};
std::optional<NormaClasse> normaClasse(const QString& item);

// The body types a catalogue code string allows ("146": "WAFER", "LUG", "SECÇÃO U"), one item per
// code character in their order; characters without a body type ("3" ...) add nothing.
QStringList tiposCorpo(const QString& codigos);

// The code of a body type in the valve's item code ("LUG": "T4"); empty for any other text.
QString codigoCorpo(const QString& tipo);

// The valve designation chosen with the body type: the body code and a blank, the five
// combinations separated by blanks, then the size without a blank ("WAFER", A..E, "DN100":
// "T1 A B C D EDN100"). A text that is no body type has no code and no blank.
QString designacao(const QString& tipo, const QStringList& combinacoes, const QString& tamanho);

// The material combination of the valve's item code (BOMBA_SYMIX.COMB_MATL): the body code, then
// the combinations of body, shaft and disc without separators ("LUG", A, B, C: "T4ABC").
QString combinacaoCodigo(const EstadoLinha& e);

// Control names.
inline constexpr const char* kTipoCorpo = "cbTipo_Corpo";
inline constexpr const char* kNorma = "cbNorma";
inline constexpr const char* kDesignacao = "eObs10";
inline constexpr const char* kDiametro = "eFlange_Succao_Diam_Hor";
inline constexpr const char* kNormaFlange = "eFlange_Succao_Norma_Hor";
inline constexpr const char* kClasseFlange = "eFlange_Succao_Classe_Hor";
inline constexpr const char* kPressaoMaxima = "ePressao_Max_Descarga";
inline constexpr const char* kValvula = "cbxValvula";
inline constexpr const char* kAtuador = "cbxAtuador";
inline constexpr const char* kCaixa = "cbxCaixa";
inline constexpr const char* kDesenhos = "cbxDesenhos";
inline constexpr const char* kTestes = "cbxTestes";

// The detail fields of the actuator and of the accessory box.
const QStringList& detalhesAtuador();
const QStringList& detalhesCaixa();

// The number of item rows of the price sheet: valve, actuator, box, drawings, tests.
inline constexpr int kItens = 5;

class FamiliaValvula : public Familia {
public:
    const Descritor& descritor() const override;
    int itens() const override { return kItens; }
    EstadoLinha nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const override;
    EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const override;
    void reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const override;
    std::vector<LinhaPlano> plano(const EstadoLinha& e) const override;
    void pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const override;
    GravacaoManual gravacao(const QSqlDatabase& db, const EstadoLinha& e) const override;

private:
    // The lists, construction data and empty sheet every showing starts from (`nova` adds the
    // catalogue's nominal diameter of a new line).
    EstadoLinha inicio(const QSqlDatabase& db, const CabecalhoLinha& cab) const;
};

} // namespace vortiga::manual::valvula
