#pragma once
// The scope of supply of a vertical pump line (family "V"): the state of the two screens as a plain
// value, the motor cascade over the motor catalogue, the coupling list, the load of a line's stored
// rows, the save of its accessory rows with the pump code of LINHA_PROPOSTA, and the delete.
//
// The screens are thin shells over this: each reads its controls into `EstadoVertical`, calls one
// function and shows the value returned. Loads, saves and deletes check that the user may see (load)
// or change (save, delete) the proposal; a save checks the typed numbers first and runs in one
// transaction, so a failure changes nothing and says what failed.
#include "scope/Horizontal.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::escopo::vertical {

// Every supply choice: "WQB" (the maker supplies), "Cliente", "Não incluso".
enum class Fornec { WQB, Cliente, NaoIncluso };

// The shaft choices of the motor ("Oco", "Sólido"), as stored.
const QStringList& eixosMotor();
// The motor voltages the first screen offers before a motor is chosen.
const QStringList& voltagens();
// The coupling models the second screen offers before a line is loaded (the catalogue's models of
// the chosen maker replace them).
const QStringList& modelosLuvaIniciais();

// ---------------------------------------------------------------------------------------------
// First screen: motor, grease pump, lubrication, column, lifting tube, lantern, manifold, other items

struct Tela1 {
    Fornec fornecMotor = Fornec::WQB;
    QString potenciaConsumida; // absorbed power of the line, cut after two decimal places
    QString classArea;         // "Clas. da Área"
    QString rotacao;           // speed of the line, or the stored motor's
    QString frequencia;
    // Motor lists and their entries (an empty entry: nothing chosen).
    QStringList fabricantes, potencias, protecoes, carcacas, voltagens;
    QString fabricante, potencia, protecao, carcaca, voltagem;
    QString fases, polos, isolacao, forma, pesoMotor;
    QString eixo;              // "Oco", "Sólido" or empty
    QString codSymixMotor;     // item code of the motor chosen (or of the stored row)

    Fornec bombaGraxa = Fornec::NaoIncluso;
    QString fabrBG, tipoBG, ptlBG, vazBG, volBG, potBG, voltBG;
    Fornec disLub = Fornec::NaoIncluso;
    QString pressLub, vazLub;
    Fornec lubrOleo = Fornec::NaoIncluso;
    QString marcaLub, tipoLub, volLub, gotej;

    Fornec coluna = Fornec::NaoIncluso;
    Fornec tuboElevacao = Fornec::NaoIncluso;
    Fornec lanterna = Fornec::NaoIncluso;
    Fornec manifold = Fornec::NaoIncluso;

    QStringList outrosOferecidos;  // key words offered in the description boxes
    std::array<OutroItem, 3> outros;
};

// ---------------------------------------------------------------------------------------------
// Second screen: strainer, cone, rails, gauge, ring, coupling and guard, painting, services, tests

struct Tela2 {
    Fornec crivo = Fornec::NaoIncluso;
    QString tipoCrivo;
    Fornec cone = Fornec::NaoIncluso;
    QString tipoCone;
    Fornec trilho = Fornec::NaoIncluso;
    QString tipoTrilho;
    Fornec manometro = Fornec::NaoIncluso;
    QString tipoManometro;
    Fornec anel = Fornec::NaoIncluso;
    bool testes = false;
    bool desenhos = false;
    bool supMontagem = false;
    bool conjugacao = false;

    Fornec luva = Fornec::NaoIncluso;
    bool comProtetor = false;
    QString materialProtetor;      // one of materiaisProtetor(), or empty
    QStringList luvaFabricantes;
    QString luvaFabricante;
    std::vector<ModeloLuva> luvaModelos; // every matching model with its code, in key order
    QString luvaModelo;
    QString pesoLuva;
    QString codSymixLuva;          // code of the model chosen; empty when the list is empty

    Pintura pintura = Pintura::Padrao;
    QString normaPintura;          // at most 15 characters
};

struct EstadoVertical {
    LinhaEscopo linha;
    bool linhaCarregada = false; // a vertical line made by the selection is loaded
    std::optional<LidoDaLinha> lido; // what the page read of the line (its load): every save is given it
    Tela1 t1;
    Tela2 t2;
};

// The opening state of both screens (no line).
EstadoVertical estadoInicial();

// "Cancelar" (and the clearing after a save or delete): the fields and choices the screens clear,
// each changed choice with its handling. The area classification, the proposal and version, the
// column, lifting tube, lantern, manifold and ring choices, the services, painting, tests and
// drawings stay; the line has to be chosen again.
void zera(EstadoVertical& e);

// ---------------------------------------------------------------------------------------------
// Rules

// The coupling speed class of a speed text (960 … 3500; 0 when empty or outside 880 to 3600).
int classeRotacaoLuva(const QString& rotacao);

// ---------------------------------------------------------------------------------------------
// The load of a line

enum class ResultadoCarga {
    Carregada,     // a vertical line: both screens restored
    ForaDoVortiga, // TIPO_SELECAO "F": "Este item não foi feito no Vortiga."
    OutraFamilia,  // not "V": "TipoDataSheet não é Vertical."
};

struct Carga {
    ResultadoCarga resultado = ResultadoCarga::Carregada;
    Mensagem aviso;
    EstadoVertical estado; // both screens from their opening state, then the line restored
};

// Loads a line by number, version and line: both screens start from their opening state, then the
// line and its vertical rows are put back. Motor and coupling codes come from the stored rows; the
// motor and coupling lists are filled from the catalogues with the stored entries in them. A line
// without rows gets the first motor maker and the cascade below it.
// Throws propostas::AlteracaoRecusada when the proposal does not exist or the user may not see it,
// db::DbError when the line does not exist or a read fails, db::DataError for a damaged number.
Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// "&Próxima" and the saves need a loaded vertical line: the message when there is none.
std::optional<Mensagem> exigeLinha(const EstadoVertical& e);

// ---------------------------------------------------------------------------------------------
// Handling of a change on the screens: runs what the change of that control runs (dependent lists,
// codes, weights) on the state.

enum class Mudanca {
    FornecMotor, Fabricante, Potencia, Protecao, Carcaca, Voltagem, EixoMotor,
    FornecLuva, LuvaFabricante, LuvaModelo, Protetor, Pintura,
};
void aplica(const QSqlDatabase& db, EstadoVertical& e, Mudanca m);

// Why the power list or the coupling model list is empty or has nothing chosen.
enum class MotivoLista {
    Nenhum,                // the list has its choice, or needs no word (no line, a supply not the maker's)
    SemFabricante,         // no motor maker chosen
    SemFrequencia,         // the line has no frequency
    SemRotacao,            // the line has no speed
    RotacaoForaDasClasses, // the speed is outside the motor classes
    SemMotor,              // no motor of the maker at the class and frequency, not below the absorbed power
    RecomendadaAcima,      // every listed power is below the recommended one
    SemFabricanteLuva,     // no coupling maker chosen
    SemPotencia,           // no motor power to match a coupling
    RotacaoForaDasLuvas,   // the speed is outside the coupling classes
    SemLuva,               // no model of the coupling maker for the motor power, speed and shafts
};

struct Motivo {
    MotivoLista codigo = MotivoLista::Nenhum;
    Mensagem aviso; // empty with MotivoLista::Nenhum
};

// The reason shown by the power list ("Potência") and by the coupling model list ("Modelo").
Motivo motivoPotencias(const EstadoVertical& e);
Motivo motivoModelosLuva(const EstadoVertical& e);

// Which fields are enabled for the choices.
struct Habilitacao {
    bool motor = true;          // the motor fields (the area classification always)
    bool bombaGraxa = false, disLub = false, lubrOleo = false;
    bool tipoCrivo = false, tipoCone = false, tipoTrilho = false, tipoManometro = false;
    bool luva = false;          // guard choice, coupling maker, model and weight
    bool materialProtetor = false;
    bool normaPintura = false;
    bool pcq = false, botaoDesenhos = false;
};
Habilitacao habilitacao(const EstadoVertical& e);

// ---------------------------------------------------------------------------------------------
// Save and delete

// Every number field of both screens one may type into (absorbed power, speed, frequency, motor and
// coupling weights, grease pump and lubrication figures, other items' quantities) with its caption
// and what it takes: the one list the screens declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const EstadoVertical& e);

// The typed numbers checked (the first bad one thrown as EntradaInvalida): the other items'
// quantities, each a whole number of 1 or more when typed.
void verificaEntradas(const EstadoVertical& e);

// The rows of the line as the save writes them, in order (no database change).
std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoVertical& e);

// Saves the line's scope: checks the loaded line and the typed numbers, then in one transaction
// checks that the user may change the proposal, deletes the line's vertical rows (the tests rows
// 'PCQ __' stay), writes the rows in order and the pump code into LINHA_PROPOSTA. Throws
// EntradaInvalida, propostas::AlteracaoRecusada or db::DbError (naming what failed); nothing is
// changed then.
Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoVertical& e);
// The same save inside the caller's transaction (the demo database's build, which runs in one).
Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoVertical& e);

// The delete of "&Excluir" is escopo::exclui (tests, drawings and every row of the line).

} // namespace vortiga::escopo::vertical
