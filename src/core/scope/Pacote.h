#pragma once
// The scope of supply of a package pump line (the series beginning "TORVEGOLT", delivered with its
// motor: the horizontal pumps, "TORVEGOLT FENDRIX" of the submersible family and "TORVEGOLT
// SUBMERSA" of the borehole family): the state of the one-page form as a plain value, the
// catalogue look-ups (motor phases, the voltages of a phases choice, the pump code), the load of a
// line's stored rows, the save of its accessory rows and the delete.
//
// The pump row carries the catalogue price of its item code (pump and motor sold as one item), in
// the proposal's currency; the motor (or driver) row and the mechanical seal are in that price and
// carry none of their own (VALOR_UNITARIO stored empty: no sheet asks a price for them); the other
// rows have no code and no price until one is typed on the sheet. The save checks the phases
// choice and the voltage against the catalogue, then writes in one transaction after the rights
// check; a failure changes nothing and says what failed.
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/Horizontal.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortiga::escopo::pacote {

using propostas::Autor;

// "Tipo Motor": nothing chosen until the user chooses.
enum class Fases { Nenhuma, Monofasica, Trifasica };

// The catalogue code of a choice: "1", "3"; empty for none.
QString codigoFases(Fases f);
// The text the rows store: "MONOFÁSICO", "TRIFÁSICO"; empty for none.
QString textoFases(Fases f);
// The choice of a catalogue code or stored text, read by meaning whatever the case, accents or
// gender ("1", "3", "MONOFÁSICO", "Trifásica", "TRIFASICO", the driver descriptions "MOTOR
// MONOFÁSICO", "MOTOR TRIFÁSICO"); Nenhuma for anything else.
Fases fasesDe(const QString& texto);

// The package series whose rows differ: the submersible and the borehole versions, the jet pump
// and the "M" series; any other package series is Comum.
enum class Serie { Comum, Fendrix, Submersa, Jet, M };
Serie serieDe(const QString& modelo);

// The line being worked on.
struct LinhaPacote {
    ChaveLinha chave;          // number, version, line, family letter ("H", "B" or "S")
    QString modelo, tamanho;
    QString frequencia;        // "50" or "60"
    QString qtdBombas;         // LINHA_PROPOSTA.QTD_BOMBAS as stored (the rows' quantity)
    QString tipoSelecao;
    QString tag, cliente, moeda;
};

struct EstadoPacote {
    LinhaPacote linha;
    bool linhaCarregada = false; // a package line made by the selection is loaded
    std::optional<LidoDaLinha> lido; // what the page read of the line (its load): every save is given it

    Fases fases = Fases::Nenhuma;
    QStringList tensoes; // the voltages of the phases choice, in catalogue order
    QString tensao;      // chosen or typed

    bool desenhos = false;
    bool testes = false;
    bool cabo = false;
    QString comprimentoCabo;      // typed number, may be empty
    bool chaveBoia = false;
    QString tensaoChaveBoia, correnteChaveBoia;
    // The float switch's voltage as its row held it when loaded: a stored text that is no number
    // ("250V") is kept whole while left as it is.
    QString tensaoChaveBoiaGuardada;
};

// The opening state: nothing chosen, nothing ticked, no line.
EstadoPacote estadoInicial();
// Every choice back to the opening state; the line stays.
void zera(EstadoPacote& e);

// What the form shows for the line and the proposal.
struct Apresentacao {
    bool caboEChaveBoia = false; // power cable and float switch ("TORVEGOLT FENDRIX" only)
    bool testes = true;          // tests box and "&PCQ" (not on "TORVEGOLT M")
    bool precos = true;          // "Gravar e &Definir Preços" (not in designer mode)
    bool finalizar = false;      // the save reads "Finalizar" (designer mode)
};
Apresentacao apresentacao(const LinhaPacote& linha);

// ---------------------------------------------------------------------------------------------
// Look-ups

// The phases codes ("1", "3") the catalogue has for the line's series, size and frequency, ascending.
QStringList fasesDoCatalogo(const QSqlDatabase& db, const LinhaPacote& linha);

struct ListaTensoes {
    QStringList tensoes; // VOLTAGEM_MOTOR of every matching pump, catalogue order, repeats kept
    Mensagem motivo;     // why the list is empty when a phases choice was made; empty otherwise
};
// The voltages of the pumps of the line's series, size and frequency with the phases chosen;
// an empty list (and no message) without a choice.
ListaTensoes tensoes(const QSqlDatabase& db, const LinhaPacote& linha, Fases fases);

// The pump row of the save: the first of the line's series, size, frequency, phases and voltage.
struct BombaPacote {
    QString codigo;    // COD_SYMIX_BOMBA
    QString fases;     // FASES_MOTOR
    QString voltagem;  // VOLTAGEM_MOTOR
    QString potencia;  // POTENCIA_MOTOR, decimal comma
    QString rotacao;   // ROTACAO_MOTOR
};
std::optional<BombaPacote> bomba(const QSqlDatabase& db, const LinhaPacote& linha, Fases fases, const QString& tensao);

// A phases choice made: the voltage list of that choice, no voltage chosen. Returns the reason when
// the list is empty.
std::optional<Mensagem> escolheFases(const QSqlDatabase& db, EstadoPacote& e, Fases fases);

// ---------------------------------------------------------------------------------------------
// Load

struct Carga {
    ResultadoCarga resultado = ResultadoCarga::Carregada;
    Mensagem aviso;      // the message of a refused line, empty when loaded
    EstadoPacote estado; // reset, then the line restored
};

// Loads a line: the form starts from its opening state, then the line and its stored rows of the
// line's family letter are put back (phases and voltage from the motor or driver row, the ticked
// items from their rows) with the voltage list of the stored phases. A line that the selection did
// not make (TIPO_SELECAO "F") and a line of another series are refused with their message, nothing
// of them restored. Throws propostas::AlteracaoRecusada when the proposal does not exist or the
// user may not see it, db::DbError when the line does not exist or a read fails.
Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// Puts the loaded line into the session, where the tests programme and the drawings list find it.
void gravaNaSessao(const LinhaPacote& linha, Sessao& s = sessao());

// ---------------------------------------------------------------------------------------------
// Save and delete

// The choices checked (the phases chosen; on a drainage set the typed cable length and float-switch
// current through the one number reader); the first refusal thrown as EntradaInvalida naming its
// field. The voltage is checked against the catalogue by the save.
void verificaEntradas(const EstadoPacote& e);

// The number fields of the form one may type into (the drainage set's cable length and float-switch
// current) with their captions and what they take.
std::vector<CampoNumero> numeros(const EstadoPacote& e);

// The rows of the line in their order for the pump row found (none: its values empty); no price.
std::vector<Reg_Aces> linhasAcessorio(const EstadoPacote& e, const std::optional<BombaPacote>& bomba);
// The same rows as the save writes them: every row with an item code priced from the catalogue in
// the currency `moeda` (Busca_Preco; a code the catalogue has no price for stays unpriced).
std::vector<Reg_Aces> linhasComPreco(const QSqlDatabase& db, const EstadoPacote& e, const std::optional<BombaPacote>& bomba,
                                     const QString& moeda);

// Saves the line's scope: checks the choices, then in one transaction checks that the user may
// change the proposal and that the line is still a package line of the selection, checks the
// voltage against the list of the phases chosen, deletes the line's accessory rows of its family
// letter (except the tests rows 'PCQ __') and writes the rows in order. Throws EntradaInvalida,
// propostas::AlteracaoRecusada or db::DbError (naming what failed); nothing is changed then.
Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoPacote& e);
// The same save inside the caller's transaction (the demo database's build, which runs in one).
Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoPacote& e);

// Deletes the line's tests (SIMPLES_PCQ and its 'PCQ __' rows), drawings (SIMPLES_DESENHO and its
// "DESENHOS" row) and accessory rows of its family letter, in one transaction after the rights
// check; the family row is not touched, the line's price follows its rows (what that did returned
// for the page to show).
TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido);

} // namespace vortiga::escopo::pacote
