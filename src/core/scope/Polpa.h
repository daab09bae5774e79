#pragma once
// The scope of supply of a slurry pump line (family "L"): the state of the two accessory pages as
// a plain value, the look-ups of the driver (motor catalogue MOTOR), the coupling (LUVA) and the
// pulley drive, the load of a line's stored rows, the save of the line's accessory rows with the
// pump code and recommended motor of LINHA_PROPOSTA, and the delete.
//
// The pages are thin shells over this: they read their controls into `EstadoPolpa`, call one
// function and show what it returns. Every function that reads or writes a proposal checks that
// the user may see (load) or change (save, delete) it; a save or delete checks the typed values
// first and runs in one transaction, so a failure changes nothing and says what failed.
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/Horizontal.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::escopo::polpa {

using propostas::Autor;

// ---------------------------------------------------------------------------------------------
// Choices of the pages (in the order the pages offer them)

enum class Fornecimento { MotorWQB, MotorCliente, SelecaoWEG, SemMotor }; // "Fornecimento"
enum class Acionador { Eletrico, Gasolina, Diesel, Turbina };             // "Acionador"
enum class Transmissao { Sem, LuvaElastica, Polia };                      // "Luva Elástica"
enum class Base { Sem, AoLado, OverHead, AtrasElevado, AtrasAlinhado };   // "Base"

// The coupling makers offered: with a spacer four, without five ("TETEFLEX" has no spacer).
QStringList fabricantesLuva(bool comEspacador);

// ---------------------------------------------------------------------------------------------
// The line being worked on

struct LinhaPolpa {
    ChaveLinha chave;          // number, version, line, family letter of the line
    QString moeda, cliente;    // PROPOSTA.MOEDA, NOME_FANTASIA
    QString tag, modelo, tamanho;
    QString qtdBombas;         // QTD_BOMBAS as stored
    QString tipoSelecao;       // "F" is refused
    int temperatura = 0;
    QString combMatl;          // COMB_MATLS
    QString frequencia;        // FREQUENCIA
    QString motorRecomendado;  // MOTOR_RECOMENDADO as stored (empty when none)
    motor::PotenciasDaLinha potencias; // the line's powers against the motor catalogue's unit
    int comprEspacador = 0;    // CONSTRUTIVOS.COMPR_ESPACADOR
    int diamEixoCon = 0;       // CONSTRUTIVOS.DIAM_EIXO_CON
};

// ---------------------------------------------------------------------------------------------
// Page 1: driver, coupling or pulleys, base

struct Polias {
    QString motoraDiametro, motoraCanais, motoraPerfil; // driving pulley ("Motora")
    QString movidaDiametro, movidaCanais, movidaPerfil; // driven pulley ("Movida"): grooves and profile follow the driving one
};

struct Pagina1 {
    Fornecimento fornecimento = Fornecimento::MotorWQB;
    Acionador acionador = Acionador::Eletrico;
    QString modeloAcionador;   // "Modelo" of an engine or turbine
    QString rotacao;           // "Rotação", rpm
    QString potenciaConsumida; // "Pot.Cons.", in the interface language, cut at two decimal places
    QString frequencia;        // "Frequência"
    // Cascaded motor lists and their entries (empty: nothing chosen).
    QStringList fabricantes, potencias, protecoes, carcacas, voltagens;
    QString fabricante, potencia, protecao, carcaca, voltagem;
    QString fases, polos, isolacao, forma, classArea, pesoMotor;

    Transmissao transmissao = Transmissao::Sem;
    bool comEspacador = false;
    bool comProtetor = true;
    QString tamanhoEspacador = QStringLiteral("0"); // "mm"
    QString materialProtetor;                        // "Aço Carbono" or "Latão"
    QStringList luvaFabricantes;
    QString luvaFabricante;
    std::vector<ModeloLuva> luvaModelos;             // every model found, never cut
    QString luvaModelo;
    QString pesoLuva;
    Polias polias;

    Base base = Base::Sem;

    // Page state: speed class of the motor catalogue, lower bound of the power list, the line's
    // recommended power (both in the catalogue's unit), and the item codes picked (empty: none).
    int classeRotacao = 0;
    double potenciaBase = 0;
    double potenciaRecomendada = 0;
    QString codSymixBomba, codSymixMotor, codSymixLuva;
    // The maker's motor last chosen (loaded or picked) and the motor boxes it was chosen with: a
    // supply turned back to "Motor WQB" that shows that same motor takes its code, and with it its
    // catalogue price, again.
    QString motorDoFabricante;
    QStringList motorDoFabricanteCom;
};

// ---------------------------------------------------------------------------------------------
// Page 2: drawings, tests, other items

struct Pagina2 {
    bool desenhos = false;
    bool testes = false;
    QStringList outrosOferecidos; // key words offered as descriptions
    std::array<OutroItem, 3> outros;
};

struct EstadoPolpa {
    LinhaPolpa linha;
    bool linhaCarregada = false; // a slurry line made by the selection is loaded
    std::optional<LidoDaLinha> lido; // what the page read of the line (its load): every save is given it
    Pagina1 p1;
    Pagina2 p2;
};

// Both pages as they open (no line).
EstadoPolpa estadoInicial();

// "&Cancelar" of page 1 and a new proposal: both pages' choices back to their opening values. The
// proposal stays chosen; no line is loaded afterwards (the pages no longer show it).
void zera(EstadoPolpa& e);

// ---------------------------------------------------------------------------------------------
// Rules

// Poles shown for the page: those of the synchronous speed of the line's frequency
// (motor::polosDaRotacao: 3500 rpm at 60 Hz and 2900 rpm at 50 Hz are "2"), and empty without a
// speed, for an engine or turbine, or without a motor.
QString polos(const Pagina1& p);

// A motor power of the page as stored in MOTOR_RECOMENDADO ("7,5" -> 7.5); nothing when empty or
// not a number.
std::optional<double> potenciaComoNumero(const QString& texto);

// Why a list of a loaded line is empty; an empty message when it is not, or when the list is not
// in use. The motor powers (with a motor): not an electric driver, no maker or frequency, a speed outside the catalogue's
// classes, no consumed power or recommended motor on the line, or no motor of the maker at that
// speed and frequency. The coupling models (elastic coupling): a speed outside the coupling classes
// (said first: no maker has one), no coupling maker, the motor not chosen to its voltage, or no
// coupling of the maker for the power, speed, spacer and shafts.
Mensagem motivoSemPotencias(const EstadoPolpa& e);
Mensagem motivoSemModelosLuva(const EstadoPolpa& e);

// ---------------------------------------------------------------------------------------------
// Handling of a change on the pages: each runs what the change of that control runs on the state
// (dependent lists, codes, weights) and returns a message to show when there is one.

enum class Mudanca {
    Fornecimento, Acionador, Fabricante, Potencia, Protecao, Carcaca, Voltagem, Frequencia,
    Transmissao, Espacador, Protetor, LuvaFabricante, LuvaModelo, TamanhoEspacador, PoliaMotora,
};
std::optional<Mensagem> aplica(const QSqlDatabase& db, EstadoPolpa& e, Mudanca m);

// Which controls are enabled.
struct Habilitacao {
    bool acionador = true;          // driver kind (greyed with "Sem Motor")
    bool motor = true;              // maker, power, speed, consumed power, weight
    bool eletrico = true;           // frequency, phases, poles, insulation, mounting form, voltage, frame, protection
    bool modeloAcionador = false;   // "Modelo" of an engine or turbine
    bool espacador = false;         // spacer choice
    bool protetor = false;          // guard choice
    bool luva = false;              // coupling maker, model, weight
    bool tamanhoEspacador = false;  // spacer length
    bool materialProtetor = false;
    bool polias = false;            // the pulley fields (the driven grooves and profile always follow)
    bool pcq = false, botaoDesenhos = false;
};
Habilitacao habilitacao(const EstadoPolpa& e);

// ---------------------------------------------------------------------------------------------
// Load, save, delete

enum class ResultadoCarga {
    Carregada,     // a slurry line: both pages restored
    ForaDoVortiga, // TIPO_SELECAO "F": "Este item não foi feito no Vortiga."
    OutraFamilia,  // not "L": "TipoDataSheet não é Polpa."; the header is set, nothing else
};

struct Carga {
    ResultadoCarga resultado = ResultadoCarga::Carregada;
    Mensagem aviso;
    EstadoPolpa estado;
};

// Loads a line: both pages start from their opening state, then the line, its slurry rows and its
// pump code are put back. Motor, coupling and pump codes come from the stored rows and the
// catalogue, never from an earlier line. Throws propostas::AlteracaoRecusada when the proposal
// does not exist or the user may not see it, db::DbError when the line does not exist or a read
// fails, db::DataError when a stored number of the line is damaged.
Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// Puts the loaded line into the session (proposal, version, line, family, model, size,
// temperature, material combination, frequency, currency, pumps, tag, client).
void gravaNaSessao(const LinhaPolpa& linha, Sessao& s = sessao());

// Every number field of both pages one may type into (speed, absorbed power, frequency, motor
// weight, spacer length, pulleys, other items' quantities) with its caption and what it takes: the
// one list the pages declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const EstadoPolpa& e);

// The typed values checked through the one number reader: every number field, the quantities of
// the other items (each a whole number of 1 or more when typed), the motor power (the first bad one
// thrown as EntradaInvalida naming its field).
void verificaEntradas(const EstadoPolpa& e);

// The rows of the line as the save writes them, in order (no database change), with the line's
// own currency, pumps and tests programme.
std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoPolpa& e);

using escopo::Gravacao; // no designer mode on slurry lines

// Saves the line's scope: needs a loaded slurry line; checks the typed values, then in one
// transaction checks that the user may change the proposal and that the line is still a slurry
// line of the selection, deletes the line's slurry rows (the tests rows 'PCQ __' stay), writes
// the rows in order and updates BOMBA_COD_SYMIX and, when a motor power is chosen,
// MOTOR_RECOMENDADO of LINHA_PROPOSTA. Throws EntradaInvalida, propostas::AlteracaoRecusada or
// db::DbError (naming what failed); nothing is changed then.
Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoPolpa& e);
// The same save inside the caller's transaction (the demo database's build, which runs in one).
Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoPolpa& e);

// "&Excluir": the tests, the drawings and the slurry rows of the line, in one transaction; the
// line's price follows its rows, and what that did is returned for the page to show.
TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido);

} // namespace vortiga::escopo::polpa
