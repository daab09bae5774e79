#pragma once
// The scope of supply of a borehole pump line (family "S", one page): the state of the page as a
// plain value, the catalogue look-ups (motor powers of the size, voltages, the motor by power,
// starting method and voltage, the winding, the set length), the load of a line's stored rows, the
// save of its accessory rows with its SUBMERSA row and LINHA_PROPOSTA, and the delete.
//
// The page reads its controls into `EstadoSubmersa`, calls one function and shows the value
// returned or the message. Every function that reads or writes a proposal checks that the user may
// see (load) or change (save, delete) it; a save or delete checks its inputs first and runs in one
// transaction, so a failure changes nothing and says what failed.
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/Horizontal.h"
#include "session/Sessao.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::escopo::submersa {

using propostas::Autor;

// ---------------------------------------------------------------------------------------------
// Choices of the page

enum class MetodoPartida { Nenhum, Autotransformada, Direta, EstrelaTriangulo }; // "Partida"; Nenhum: none chosen

// The starting methods as the list offers them (text order), and a method's text and back.
const QStringList& metodosPartida();
QString textoPartida(MetodoPartida m);
MetodoPartida partidaDe(const QString& texto); // Nenhum for any other text
struct EstadoSubmersa;
// The starting method that the box shows and the save writes: the stored text while it stands for
// the choice, or while no choice is made and it names no method of the list; else the choice's text.
QString textoPartida(const EstadoSubmersa& e);

// ---------------------------------------------------------------------------------------------
// The line being worked on

struct LinhaSubmersa {
    ChaveLinha chave;         // number, version, line, family letter
    QString moeda;            // PROPOSTA.MOEDA: price column of the rows
    QString cliente;          // PROPOSTA.NOME_FANTASIA
    QString tag, modelo, tamanho, combMatl, tipoSelecao;
    QString qtdBombas;        // QTD_BOMBAS as shown (the rows' quantity)
    QString frequencia;       // FREQUENCIA
    QString rotacao;          // ROTACAO_NOMINAL as shown
    QString potenciaAbsorvida; // POTENCIA_ABSORVIDA_NOMINAL, decimal comma
    QString potenciaFinalCurva; // POTENCIA_FINAL_CURVA, decimal comma
    int temperatura = 0;      // TEMPERATURA_OPERACAO, whole degrees
    // The catalogue speed the line belongs to (catalogo::rotacaoCatalogoDaLinha of its series, speed
    // and frequency; 0: none), at which the size's motors (BOMBA_MOTORSUB) are listed, and whether the
    // size has any motor at that speed, whatever its power.
    int rotacaoCatalogo = 0;
    bool motoresNaRotacao = false;
    bool temFolha = false;    // the line's SUBMERSA row exists
};

// The motor of the current choice (MOTOR_SUBMERSA): what the page shows and what the save writes.
// All empty when the choice is incomplete or no motor matches.
struct MotorSubmersa {
    QString modelo, tamanho;                         // MOTOR_MODELO, MOTOR_TAMANHO
    QString quantCabos, bitolaCabos, comprCabos;     // the motor's own cable (shown, not saved)
    QString codigo;                                  // COD_SYMIX_MOTOR
    QString diametro;                                // DIA_MOTOR: the set's largest diameter
    QString comprimento;                             // COMPRIM_TOTAL, a whole number
    QString peso, corrente, rendimento, fatorPotencia; // MOTSUB_PESO, CORRENTE_NOMINAL, RENDIMENTO_4_4, FATOR_POT_4_4
    bool operator==(const MotorSubmersa&) const = default;
};

// The supply groups: "Incluso" or "Não incluso" with the group's fields.
struct Abracadeiras { bool incluso = false; QString quantidade, diametro; };
struct Presilhas { bool incluso = false; QString quantidade; };
struct CaboAdicional { bool incluso = false; QString quantidade, bitola, comprimento; };
struct Emenda { bool incluso = false; QString quantidade, tipo; };
struct Rele { bool incluso = false; QString quantidade, voltagem, frequencia; };
struct Eletrodos { bool incluso = false; QString quantidade; };
struct FioEletrodo { bool incluso = false; QString quantidade, bitola; };

struct OutroSubmersa {
    QString descricao; // a row is written when it is filled
    QString codigo;    // typed item code, never priced
};

struct EstadoSubmersa {
    LinhaSubmersa linha;
    bool linhaCarregada = false; // a borehole line made by the selection is loaded
    std::optional<LidoDaLinha> lido; // what the page read of the line (its load): every save is given it

    // Motor: the line's values shown (its powers to the hundredth, as the pages print them), then the
    // choices.
    QString rotacao, frequencia, potenciaAbsorvida, potenciaFinalCurva;
    double fatorPotencia = 1.0; // a power of the line times it is the motor catalogue's
    QStringList potencias; // text order
    QString potencia;      // empty: none chosen
    MetodoPartida partida = MetodoPartida::Nenhum;
    QString partidaGuardada; // the starting method as the line stored it
    QStringList tensoes;   // text order
    QString tensao;        // empty: none chosen
    MotorSubmersa motor;

    Abracadeiras abracadeiras;
    Presilhas presilhas;
    CaboAdicional cabo;
    Emenda emenda;
    Rele rele;
    Eletrodos eletrodos;
    FioEletrodo fio;
    bool supervisao = false, testes = false, desenhos = false;

    QStringList outrosOferecidos; // the family's key words, offered as descriptions
    std::array<OutroSubmersa, 2> outros;
};

// The opening state of the page (no line).
EstadoSubmersa estadoInicial();

// The reset of the page ("Cancelar", after "&Gravar e Voltar" and "&Excluir", and first of every
// load): the line's speed, frequency and absorbed power emptied, no power, starting method or
// voltage chosen (their lists stay), no motor, every supply "Não incluso" with its fields emptied,
// supervision, tests and drawings "Sem", the other items emptied. The header, tag, quantity and
// final power stay. No line is loaded afterwards. It asks nothing and deletes nothing.
void zeraCampos(EstadoSubmersa& e);

// ---------------------------------------------------------------------------------------------
// Proposal, version and line lists

// The proposal numbers the user's role reaches (with the login's own project); narrowed to
// `somente` when given (empty when the user may not reach that one).
QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor, const QString& somente = {});

struct ItemLinha {
    int linha = 0;
    QString familia; // TIPO_DATASHEET
    bool operator==(const ItemLinha&) const = default;
};

struct CabecalhoSubmersa {
    QString cliente;              // NOME_FANTASIA
    QString moeda;                // MOEDA
    std::vector<ItemLinha> linhas; // every line of the version with its family letter, ascending
    QString unidadePotencia;       // of the proposal's powers (unidadePotenciaDaProposta)
};

// The header of one version. Throws propostas::AlteracaoRecusada when the proposal does not exist
// or the user may not see it.
CabecalhoSubmersa cabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao);

// ---------------------------------------------------------------------------------------------
// Rules and look-ups

// The motor powers of the pump size at the speed (the catalogue speed the line belongs to) not below
// a power (the least power the line's motor must carry, in the catalogue's unit), as texts with a
// decimal comma in the order of their values. An empty or non-numeric speed or power gives an empty
// list.
QStringList potenciasMotor(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& rotacao,
                           const QString& potenciaAbsorvida);

// The least power a motor of the line must carry, in the line's unit: its power at the end of the
// curve when it has one above its absorbed power, else its absorbed power (as the texts stand).
QString potenciaMinimaMotor(const LinhaSubmersa& l);

// What the page says beside the motor power list of a loaded line: why it is empty (the line has no
// speed or absorbed power; its series has no catalogue speed for the line's speed and frequency; the
// size has no motor at that catalogue speed; or none there is not below the least power its motor
// must carry), or that the motor chosen (one the line stored) is below the line's power at the end
// of the curve. Empty otherwise, and when no line is loaded.
Mensagem motivoSemPotencias(const EstadoSubmersa& e);

// The voltage codes of the motor catalogue, in text order.
QStringList tensoesMotor(const QSqlDatabase& db);

// The motor of the power, starting method and voltage; empty when one is missing or no motor
// matches.
MotorSubmersa motorSubmersa(const QSqlDatabase& db, const QString& potencia, MetodoPartida partida, const QString& tensao);

// The winding of a voltage code and starting method ("380T" star-delta: "380/660V"); empty outside
// the table.
QString enrolamento(const QString& tensao, MetodoPartida partida);

// The set length: the pump length (empty counts as 0) plus the motor length when given, both whole
// numbers; nothing when one of them is not a whole number.
std::optional<int> comprimentoConjunto(const QString& comprBomba, const QString& comprMotor);

// The key words offered as other items of a borehole line, in text order.
QStringList outrosAcessorios(const QSqlDatabase& db);

// ---------------------------------------------------------------------------------------------
// Handling of a change on the page: each runs what the change of that control runs on the state.

enum class Mudanca {
    Potencia,   // the voltages reloaded (none chosen), then the motor
    Partida,    // the motor
    Tensao,     // the motor
    Abracadeiras, Presilhas, Cabo, Emenda, Rele, Eletrodos, Fio, // a supply choice: its fields
};
void aplica(const QSqlDatabase& db, EstadoSubmersa& e, Mudanca m);

// What the page enables and locks.
struct Habilitacao {
    bool abracadeiras = false, presilhas = false, cabo = false, emenda = false, rele = false, eletrodos = false, fio = false;
    bool testesDesenhos = true;              // tests and drawings choices
    bool pcq = false, botaoDesenhos = false; // "&PCQ", "&Desenhos" enabled
    bool ocultaPcqDesenhos = false;          // "&PCQ", "&Desenhos" hidden (designer mode)
    bool ocultaPrecoExcluir = false;         // price and delete hidden; the save reads "Finalizar" ("&Sair"
                                             // stays: the page is its set's only one)
    bool gravar = false;                     // "&Gravar e Voltar", "&Excluir": a loaded line with its SUBMERSA row
    bool definirPrecos = false;              // "Gravar e &Definir Preços": a loaded line
};
Habilitacao habilitacao(const EstadoSubmersa& e);

// ---------------------------------------------------------------------------------------------
// The load of a line

enum class ResultadoCarga {
    Carregada,     // a borehole line: the page restored
    ForaDoVortiga, // TIPO_SELECAO "F": "Este item não foi feito no Vortiga."
    OutraFamilia,  // not "S": nothing loaded
    Pacote,        // a line of the package series: its scope is the package page's, nothing loaded here
};

struct Carga {
    ResultadoCarga resultado = ResultadoCarga::Carregada;
    Mensagem aviso;        // why a line was refused, empty when loaded
    EstadoSubmersa estado; // the page reset, then the line restored
};

// Loads a line: the page is reset, then the line's values, the motor powers and voltages, the
// starting method and voltage of its SUBMERSA row, and its rows of letter "S" by key word are put
// back; a stored power or voltage the lists no longer hold is added to its list and chosen; a motor
// the "MOTOR" row names is the line's motor as the row stored it (code, length, weight, model,
// current, efficiency, power factor) with the set's diameter of the SUBMERSA row, whatever the
// catalogue now lists for the choice (a row naming none takes the catalogue's motor). Throws propostas::AlteracaoRecusada when the proposal does
// not exist or the user may not see it, db::DbError when the line does not exist or a read fails,
// db::DataError when a stored number of the line is damaged.
Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// Puts the loaded line into the session, where the tests programme and the drawings list find it.
void gravaNaSessao(const LinhaSubmersa& linha, Sessao& s = sessao());

// ---------------------------------------------------------------------------------------------
// Save and delete

// Every number field of the supply groups with its caption and what it takes: the one list the page
// declares its number fields from and the save checks.
std::vector<CampoNumero> numeros(const EstadoSubmersa& e);

// The typed numbers checked through the one number reader, then the quantities of the included
// groups: a whole number of 1 or more (the first bad one thrown as escopo::EntradaInvalida naming
// its field).
void verificaEntradas(const EstadoSubmersa& e);

// The rows of the line as the save writes them, in order (no database change).
std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoSubmersa& e);

// Saves the line's scope: checks the typed quantities and the lengths, then in one transaction checks
// that the user may change the proposal and that the line is still a borehole line with its
// SUBMERSA row ("DataSheet da Proposta Inexistente!" without it), deletes the line's rows of letter "S" (its tests rows
// 'PCQ __' stay), writes the rows in order, updates SUBMERSA and LINHA_PROPOSTA.BOMBA_COD_SYMIX.
// Throws escopo::EntradaInvalida, propostas::AlteracaoRecusada or db::DbError (naming what failed);
// nothing is changed then.
Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoSubmersa& e);
// The same save inside the caller's transaction (the demo database's build, which runs in one).
Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoSubmersa& e);

// "&Excluir": the line's tests, drawings and rows of letter "S", in one transaction after the
// rights check; SUBMERSA is not touched, the line's price follows its rows (what that did returned
// for the page to show).
TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido);

} // namespace vortiga::escopo::submersa
