#pragma once
// The figures of a proposal line that more than one page of an offer prints: the simplified
// proposal's pages, the one-page sheets of manual lines, the full data sheets and the preview of
// the lines. Each is read here, once, from what the line stores, so that every page prints the same
// value, in the order it was typed and in the unit it was typed or stored in.
#include "documents/Formato.h"
#include "documents/Valor.h"
#include "pricing/Decimal.h"
#include "proposals/Fornecimento.h"

#include <QChar>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace vortiga::documentos {

// The family table of a family letter: the catalogue's (TIPO_DATASHEET) or a manual editor's.
// "H", "E" and "F" HORIZONTAL, "B" and "D" SUBMERSIVEL, "S" SUBMERSA, "V" VERTICAIS, "L" POLPA;
// empty for any other letter.
QString tabelaDaFamilia(QChar letra);

// The parts of a compound value (a driver's data, a seal's maker and code) joined by " / ", the
// empty ones left out: a part the line does not store prints no empty place and no stray "/".
QString juntaPartes(const QStringList& partes);
// The same joined by "/" alone, as a caption of parts ("Norma/Classe/Posição") reads them: no
// stray "/" where a part is empty.
QString juntaComBarra(const QStringList& partes);

// ---------------------------------------------------------------------------------------------
// Design impeller diameters

// The columns of a family table's two design impeller diameters, in the order of the fields the
// forms type them in (the manual editors and the data-sheet forms alike): the first field, then
// the second. HORIZONTAL ROTOR_DIA_PROJ_INT_HOR, ROTOR_DIA_PROJ_EXT_HOR; SUBMERSIVEL
// ROTOR_DIA_SUBVEL, ROTOR_PROJETO_SUBVEL; SUBMERSA DIAM_ROTOR_PROJETO ("Diam. Rotor Interno"),
// DIAM_ROTOR_EXT_SUBSA ("Diam. Rotor Externo"); VERTICAIS DIA_ROTOR_PROJ_VER, DIA_ROTOR_PROJ_EXT_VER;
// POLPA ROTOR_DIAMETRO alone (no second). Both empty for another table.
struct ColunasDiametros {
    QString primeiro, segundo;
};
ColunasDiametros colunasDiametrosProjeto(const QString& tabela);

// Two printed diameters as the pages print them: "first/second"; one of them when they are equal
// or the other is empty; nothing when both are.
QString diametrosRotor(const QString& primeiro, const QString& segundo);

// The design diameters of a line's family row (of `tabela`) as every page prints them, in the
// order typed (diametrosRotor), each number as typed with the page's decimal separator ("209",
// "312,5" in Portuguese, "312.5" in English; one the selection worked out, to five significant
// digits: Formato::geral). A value that is empty or 0 (an empty field is saved as 0) counts as not
// typed. Nothing without the row. The family rows keep millimetres whatever the unit standard: the
// pages print the unit "mm".
QString diametrosProjeto(const QString& tabela, const std::optional<QSqlRecord>& familia, const Formato& f,
                         const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// Solids

// The largest solid the pump passes (mm) as every page prints it (valorImpresso): the size the line
// stores (LINHA_PROPOSTA.SOLIDO_SUSPENSAO, typed on the submersible and engine-driven editors, or
// copied there from the catalogue by the drainage editor) when it holds one; the catalogue's
// (CONSTRUTIVOS.LARGURA_SOLIDOS of the line's model and size) only when the line holds none (empty,
// or 0 as an empty field is saved). Not for a vertical line, whose SOLIDO_SUSPENSAO is the suspended
// solids in ppm.
QString solidosDaLinha(const QSqlRecord& linha, const std::optional<QSqlRecord>& construtivos, const Formato& f,
                       const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// A total beside its unit price

// What a page prints right under a total it prints beside a unit price of `quantidade` units:
// when the unit price as printed (to the cent) times the quantity is not the total as printed, the
// translated "Total arredondado de" and that product, so that the page says what its total was
// rounded from; nothing when they agree (or without a quantity).
QString notaTotalArredondado(const Decimal& unitario, const Decimal& quantidade, const Decimal& total, const Formato& f,
                             const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// What a line holds

// What a line holds, as every page that prints it after "Quantidade:" prints it: its number of pump
// sets (QTD_BOMBAS as a whole number; nothing when empty); for a spare-parts line (TIPO_DATASHEET
// "P"), whose price is that of its whole list of parts, the one set of parts it is ("1 jogo",
// translated), whatever its QTD_BOMBAS holds (the spare-parts form writes 0 there).
QString quantidadeDaLinha(const QVariant& tipoDatasheet, const QVariant& qtdBombas, const Formato& f,
                          const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// Operating figures

// The absorbed power (POTENCIA_ABSORVIDA_NOMINAL) as every page prints it: to the hundredth of the
// unit it is held in, two decimals always ("20,55", "7,50"), the page's decimal separator; nothing
// for a value that is empty or no number. The selection keeps the power it worked out to the
// hundredth, as its candidate list shows it, and the editors and sheets take it as "Number (7,2)".
QString potenciaAbsorvidaImpressa(const QSqlRecord& linha, const Formato& f);
// The NPSH required (NPSH_REQUERIDO) and the efficiency (RENDIMENTO_NOMINAL) as every page prints
// them: the selection keeps the figures it worked out to every digit ("3,68672087154677"); a page
// prints them to the hundredth, as the selection shows them ("3,69", "71,26"), the page's decimal
// separator; nothing for a value that is empty or no number.
QString npshRequeridoImpresso(const QSqlRecord& linha, const Formato& f);
QString rendimentoImpresso(const QSqlRecord& linha, const Formato& f);
// Whether the line holds an absorbed power (a number other than 0, as an empty field is saved):
// every page that prints the line's operating data prints it then, with its caption, whatever the
// model (a package set's too); a page leaves the row out for a line that holds none.
bool temPotenciaAbsorvida(const QSqlRecord& linha);

// The operating temperature (TEMPERATURA_OPERACAO) as every page prints it: the value as the line
// stores it ("72,5", "25"; valorImpresso), never rounded to whole degrees, in degrees Celsius
// whatever the unit standard, with this caption on every page.
inline constexpr const char* kUnidadeTemperatura = "°C";
QString temperaturaImpressa(const QSqlRecord& linha, const Formato& f, const Tradutor& traduz = {});

// Whether a page prints the viscosity factors of a stored line (FQ, FR, FH1 … FH4; one not stored
// reads as 1): curvas::imprimeFatoresViscosidade.
bool imprimeFatoresDaLinha(const QSqlRecord& linha);
// The viscosity factors a page prints for a stored line: fq, fr and the head factors at 0,6, 0,8,
// 1,0 and 1,2 times the best-efficiency flow, each worked out from FH1, the one the selection used
// (hidraulica::fatoresImpressos); a factor not stored reads as 1.
std::array<double, 6> fatoresImpressosDaLinha(const QSqlRecord& linha);

// ---------------------------------------------------------------------------------------------
// Nozzles

// The group of nozzle columns of a submersible line's row (SUBMERSIVEL) that holds the pump's
// discharge nozzle, which every page prints as the pump's: "BOMBA" (FLANGE_BOMBA_*). A drainage
// model (`umBocal`) has one discharge nozzle, the pump's; a row of one that keeps nothing in the
// pump's columns keeps it in the bend's (as its data-sheet form types it): "CURVA" then.
QString grupoBocalDaBomba(const std::optional<QSqlRecord>& submersivel, bool umBocal);

// ---------------------------------------------------------------------------------------------
// Shaft sealing

enum class VedacaoEixo { Nenhuma, Gaxeta, SeloMecanico };

// The shaft sealing of a line whose family row is HORIZONTAL (the selection's horizontal pumps,
// the horizontal and engine-driven editors, the horizontal data sheet) as every page prints it: a
// mechanical seal where the model has one by construction (an "OXRAGOLT" with threaded suction,
// "ROSCA BSP"; a size of the compact series "TORVEGOLT" beginning with "M"); else the sealing the
// family row keeps (VEDACAO_GAXETA_HOR "G" packing, "M" mechanical seal), which every save of such
// a line writes together with its sealing row; for a row holding neither, the line's "SELO
// MECANICO" or "GAXETA" scope row (the later one standing); else none.
VedacaoEixo vedacaoDaLinha(const QSqlRecord& linha, const std::optional<QSqlRecord>& familia,
                           const std::vector<QSqlRecord>& acessorios);

// The Portuguese name of a sealing as the pages print it in their own case ("Gaxeta", "Selo
// Mecânico"); empty for none.
QString nomeVedacao(VedacaoEixo v);

// The shaft seal of a slurry line (family row POLPA) as every page prints it (valorImpresso): the
// seal its row keeps (TIPO_SELO: "GAXETAS", "SELO MECÂNICO", "EXPELIDOR", as the slurry data sheet
// offers them); for a row that keeps none but names the packing's material (MATL_GAXETAS, which the
// selection's save writes from the combination), the packings ("GAXETAS"); nothing otherwise.
QString vedacaoDaPolpa(const std::optional<QSqlRecord>& polpa, const Formato& f, const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// Installation of a submersible line

// The installation of a submersible line ("FIXA", "MÓVEL") as every page prints it (valorImpresso):
// the one the line stores (SUBMERSIVEL.CARCACA_MONTAGEM_SUBVEL, the installation chosen on the
// manual editor, the scope pages or the data sheet) when it holds one; the catalogue's mounting
// (CONSTRUTIVOS.CARCACA_MONTAGEM of the line's model and size) only when the line holds none.
QString montagemDaLinha(const std::optional<QSqlRecord>& familia, const std::optional<QSqlRecord>& construtivos,
                        const Formato& f, const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// The driver's power

// A power as a page prints it: the number as stored (valorImpresso) and the unit it is held in.
// Every page that prints a line's driver prints `valor`, so that one driver reads one figure.
struct PotenciaImpressa {
    QString valor;
    QString unidade;
    // "30 cv"; nothing without a value; a value without a unit ("a definir") alone.
    QString texto() const { return valor.isEmpty() || unidade.isEmpty() ? valor : valor + QLatin1Char(' ') + unidade; }
};

// The power of a line's driver as every page that prints a driver prints it. `acionador` is the
// driver row ("ACIONADOR", or the "MOTOR" row of a submersible or submersa set), none when the line
// has none; `unidadeProposta` the power unit of the proposal's unit standard (P_ORIGEM).
//
// The row's power: CA4 of an engine-driven set's driver (the engine-driven editor keeps the engine
// there), CA9 of another "ACIONADOR" row, CA2 of a vertical set's "MOTOR" row, CA3 of another
// "MOTOR" row. Its unit is the one the row was
// written in: a row the manual editors write holds the power typed on the editor, in the
// proposal's power unit; a row a scope form writes holds the power of its motor catalogue, in the
// catalogue's unit (propostas::kUnidadePotenciaCatalogo). What a manual editor wrote is told by the
// row itself: the line is typed by hand (TIPO_SELECAO "S") and the row bears none of the scope
// forms' marks (the driver kind a scope form keeps in an "ACIONADOR" row's CA5; the starting method
// and winding, or the length and weight, in a "MOTOR" row's CA1 and CA2; a power in the "MOTOR"
// row of a submersa set, which the submersa editor keeps on the line).
//
// A driver row ("ACIONADOR") a scope form wrote that holds no power (a motor whose power was left
// to choose) prints "a definir" (textoADefinir), with no unit: never the line's recommended motor,
// which is no motor anyone offers. A line without such a row, a "MOTOR" row without a power (the
// submersible and submersa sets print the line's motor there), or a manual editor's row without one
// (the editor keeps the motor's power on the line) prints the recommended motor (MOTOR_RECOMENDADO),
// typed in the proposal's power unit.
PotenciaImpressa potenciaDoAcionador(const QSqlRecord& linha, const std::optional<QSqlRecord>& acionador,
                                     const QString& unidadeProposta, const Formato& f, const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// An item the maker supplies whose choice the scope left open

// What every page prints for a value the scope forms left to choose on an item the maker supplies
// (a driver's maker or power, a coupling's maker or model): "a definir", in the print language.
QString textoADefinir(const Tradutor& traduz);

// The base of a line's scope ("BASE" row) as every page prints it: `tipo`, the page's own text of
// its stored type, or, for a base stored without a type, "Incluso" in the print language: a base in
// the scope is in the price, never "not included".
QString baseImpressa(const QString& tipo, const Tradutor& traduz);

// Whether a scope row is an item the maker supplies, written by a scope form
// (propostas::escolhidoPeloFabricante). A manual editor's row (the line typed by hand, TIPO_SELECAO
// "S") is none: its editor asks for what it prices.
bool itemDoFabricante(const QSqlRecord& linha, const QSqlRecord& acessorio);

// A column of a scope row as every page prints it: the stored value (valorImpresso), or "a definir"
// when the row is an item the maker supplies (itemDoFabricante) and the column was left empty.
QString valorDoItem(const QSqlRecord& linha, const QSqlRecord& acessorio, const QString& coluna, const Formato& f,
                    const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// Who supplies an item

// Who supplies the item of kind `tipo` (ACESSORIO_PARA_BOMBA) a page of a line prints, from the
// line's scope rows: the supplier of its first row of that kind (propostas::fornecedor). An item the
// line has no row of is not included when the line's scope was saved (it holds rows); on a line
// without any row nothing was chosen yet, and nothing is returned.
std::optional<propostas::Fornecedor> fornecedorDoItem(const std::vector<QSqlRecord>& acessorios, const QString& tipo);

// The words every page prints, in the print language, for an item the maker does not supply: the
// client's "CLIENTE", one not included "Não Incluso". Nothing for the maker's item, whose page
// prints its own values. One function for every page, so that one choice reads alike everywhere.
QString textoDoFornecedor(propostas::Fornecedor f, const Tradutor& traduz);

// Whether a driver of the maker's was left to choose whole: neither its maker (CA2) nor its power
// (CA9) chosen. Its pages print "a definir" as the motor and no details of it.
bool acionadorADefinir(const QSqlRecord& linha, const QSqlRecord& acionador);

} // namespace vortiga::documentos
