#pragma once
// The scope of supply of a submersible (drainage) pump line: the state of the two accessory pages
// as a plain value, the motor look-ups (powers of the pump-to-motor catalogue, the motor's data by
// code and voltage), the load of a line's stored rows, the save of its accessory rows with the
// SUBMERSIVEL row and LINHA_PROPOSTA, and the delete.
//
// The pages read their controls into `Estado`, call one function and show the value returned.
// Every function that reads or writes a proposal checks that the user may see (load) or change
// (save, delete) it; the save checks the typed lengths and quantities first and runs in one
// transaction, so a failure changes nothing and says what failed.
#include "scope/Horizontal.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::escopo::submersivel {

using propostas::Autor;

// A supply choice ("Fornecimento"): "Incluso" (index 0) or "Não incluso" (index 1).
enum class Fornec { Incluso, NaoIncluso };
// "Segurança": "Standard" or "Explosão".
enum class Seguranca { Standard, Explosao };
// "Tipo" of the installation kit: "Fixa", "Móvel", or no choice while the kit is not included.
enum class TipoKit { Nenhum, Fixa, Movel };

// The voltage codes offered ("M" single phase, "T" three phase).
const QStringList& tensoes();

// ---------------------------------------------------------------------------------------------
// The line being worked on

struct Linha {
    ChaveLinha chave;        // number, version, line, family letter
    QString moeda;           // PROPOSTA.MOEDA: price column of the rows
    QString cliente;         // PROPOSTA.NOME_FANTASIA
    QString tag, modelo, tamanho;
    QString qtdBombas;       // LINHA_PROPOSTA.QTD_BOMBAS as shown
    QString combMatl, roscadaFlangeada;
    int temperatura = 0;     // TEMPERATURA_OPERACAO, whole degrees
    motor::PotenciasDaLinha potencias; // the line's powers against the motor catalogue's unit
    // The catalogue speed the line belongs to (motor::rotacaoCatalogoDaLinha; 0: none), at which the
    // size's motors are listed and looked up, and whether the size has any motor at it.
    int rotacaoCatalogo = 0;
    bool motoresNaRotacao = false;
};

// The motor found for the choices of page 1; every field empty when none is found.
struct Motor {
    QString codigo;          // CODIGO_MOTOR ("Tipo Motor")
    QString tipoPartida, enrolamento, classeIsolacao, classeProtecao;
    QString correnteNominal; // CORRENTE_NOMINAL_100
    QString tipoCaboForca, tipoCaboControle;
    bool operator==(const Motor&) const = default;
};

struct Pagina1 {
    // Motor
    QString potenciaAbsorvida; // "Potencia abs." (decimal comma)
    QString rotacao;           // "Rotação", rpm as text
    QString temperatura;       // "Temperatura"
    QString numPolos, frequencia; // hidden
    QStringList potencias;     // motor powers offered (decimal comma), ascending
    QString potencia;          // "Potência" chosen or typed
    QString tensao;            // "Tensão de operação"
    Seguranca seguranca = Seguranca::Standard;
    Motor motor;

    // Execution, cable, chain, hose
    Fornec kit = Fornec::NaoIncluso;
    TipoKit tipoKit = TipoKit::Fixa;
    Fornec cabo = Fornec::Incluso;
    QString caboComprimento = QStringLiteral("10"), caboBitola, caboCodigo;
    Fornec corrente = Fornec::Incluso;
    QString correnteComprimento = QStringLiteral("5"), correnteMaterial = QStringLiteral("Aço Galvanizado"), correnteCodigo;
    Fornec mangueira = Fornec::NaoIncluso;
    QString mangueiraComprimento, mangueiraDiametro, mangueiraMaterial, mangueiraCodigo;
};

struct Outro {
    QString descricao; // typed or chosen; a row is written when it is not empty
    QString codigo;    // typed item code, never priced
};

struct Pagina2 {
    Fornec chavePartida = Fornec::NaoIncluso;
    QString chavePartidaMarca, chavePartidaPotencia, chavePartidaCorrente, chavePartidaTensao, chavePartidaCodigo;
    Fornec chaveBoia = Fornec::NaoIncluso;
    QString chaveBoiaMarca, chaveBoiaCorrente, chaveBoiaTensao, chaveBoiaTemperatura, chaveBoiaCodigo;
    // The starter's current and the float switch's voltage and current as the line's rows held them
    // when loaded: a stored text that is no number ("250V", "10A") is kept whole while left as it is.
    QString chavePartidaCorrenteGuardada, chaveBoiaTensaoGuardada, chaveBoiaCorrenteGuardada;
    Fornec sensorUmidade = Fornec::NaoIncluso;
    QString sensorUmidadeCodigo;
    Fornec sensorTermico = Fornec::Incluso;
    QString sensorTermicoCodigo;
    Fornec sensorNivel = Fornec::NaoIncluso;
    QString sensorNivelCodigo;
    std::array<Outro, 2> outros;
    QStringList outrosOferecidos; // key words offered in the description boxes
    Pintura pintura = Pintura::Padrao;
    bool supervisao = false;
    bool testes = false;
    bool desenhos = false;
};

struct Estado {
    Linha linha;
    bool linhaCarregada = false; // a submersible line of the selection, with its SUBMERSIVEL row, is loaded
    std::optional<LidoDaLinha> lido; // what the page read of the line (its load): every save is given it
    Pagina1 p1;
    Pagina2 p2;
};

// The opening state of both pages (no line).
Estado estadoInicial();

// The reset of both pages ("Cancelar" of either page, a proposal chosen, after a save or a delete):
// no line is loaded any more; the safety choice and the supervision keep their values. Asks about
// and deletes nothing.
void zeraCampos(Estado& e);

// Page 2 shown: the starter takes page 1's motor power and voltage.
void ativaPagina2(Estado& e);

// ---------------------------------------------------------------------------------------------
// Proposal, version and line lists

struct LinhaDaProposta {
    int linha = 0;
    QString familia; // TIPO_DATASHEET
    bool operator==(const LinhaDaProposta&) const = default;
};

struct CabecalhoSub {
    QString cliente, moeda;
    std::vector<LinhaDaProposta> linhas; // every line of the version, ascending, with its family letter
    QString unidadePotencia;             // of the proposal's powers (unidadePotenciaDaProposta)
};

// The header of one version. Throws propostas::AlteracaoRecusada when it does not exist or the user
// may not see it.
CabecalhoSub cabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao);

// The proposal numbers the user reaches, narrowed to `numero` when it is given and one of them.
QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor, const QString& numero = QString());

// ---------------------------------------------------------------------------------------------
// Rules and look-ups

// Poles of a speed and a mains frequency as the page holds them: those of the synchronous speed of
// the frequency (motor::polosDaRotacao): 3500, 1750, 1160, 880, 710, 580 rpm at 60 Hz and 2900,
// 1450, 960, 730, 590 rpm at 50 Hz are 2 … 12; empty for a speed that is not a whole number.
QString numPolos(const QString& rotacao, const QString& frequencia);

// Motor phases of the pump code by the voltage code: "3" when it has a "T", else "2".
QString fases(const QString& tensao);

// Why the motor list of a loaded line is empty: the line has no speed, temperature or absorbed
// power; its series has no catalogue speed for the line's speed and frequency, or the size no motor
// at it (motor::motivoDaRotacaoCatalogo); or no motor there is for the line's temperature and not
// below its absorbed power. Empty when the list has motors, and when no line is loaded.
struct Estado;
Mensagem motivoSemPotencias(const Estado& e);

// The motor powers of the model and size at the speed (880 also 875, 710 also 700) not below the
// absorbed power, for a liquid temperature up to the motor's, ascending, as the page shows them
// (interface language). An empty or non-numeric speed, temperature or power (as the page shows
// them) gives an empty list.
QStringList potenciasMotor(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& rotacao,
                           const QString& temperatura, const QString& potenciaAbsorvida);

// The motor of the power, speed, safety and (when given) temperature, first in key order, with its
// data at the voltage; empty when speed, voltage or power is empty or no motor fits.
Motor motorEscolhido(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& potencia,
                     const QString& rotacao, const QString& temperatura, Seguranca seguranca, const QString& tensao);

// The motor of a code at the voltage (MOTOR_SUBMERSIVEL); empty when the catalogue has none.
Motor motorDoCodigo(const QSqlDatabase& db, const QString& codigo, const QString& tensao);

// The flanged pump code of the line for the motor phases, power and speed (first in key order);
// empty when none.
QString codigoBomba(const QSqlDatabase& db, const Linha& linha, const QString& frequencia, const QString& tensao,
                    const QString& potencia, const QString& rotacao);

// The special-painting code: up to 60 degrees COD_SYMIX_PNT2, above COD_SYMIX_PNT3; empty
// without a construction row.
QString codigoPintura(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, int temperatura);

// The key words offered as other items of a submersible line ('PCQ __' and "DESENHO" left out).
QStringList outrosAcessorios(const QSqlDatabase& db);

// A length as typed (in the interface language) times the pumps as stored ("12" x "3" is "36"); the
// pumps alone when the length is empty. Nothing when either is not a number.
std::optional<QString> quantidadePorComprimento(const QString& comprimento, const QString& qtdBombas);

// Handling of a change on the pages.
enum class Mudanca {
    Motor,      // power, voltage, speed, temperature or safety: the motor look-up again
    Kit, Cabo, Corrente, Mangueira,
    ChavePartida, ChaveBoia, SensorUmidade, SensorTermico, SensorNivel,
};
void aplica(const QSqlDatabase& db, Estado& e, Mudanca m);

// What is enabled for the state.
struct Habilitacao {
    bool tipoKit = false;
    bool cabo = true, corrente = true, mangueira = false;
    bool chavePartida = false, chaveBoia = false, sensorUmidade = false, sensorTermico = true, sensorNivel = false;
    bool pcq = false;
};
Habilitacao habilitacao(const Estado& e);

// What page 2 locks in designer mode: the tests and drawings choices disabled, their buttons hidden,
// the price, delete and exit buttons hidden and the save reading "Finalizar".
struct Travas {
    bool testesDesenhos = false;
    bool ocultaPrecoExcluirSair = false;
};
Travas travas(const QString& numero);

// ---------------------------------------------------------------------------------------------
// The load

struct Carga {
    ResultadoCarga resultado = ResultadoCarga::Carregada;
    Mensagem aviso; // the message of a refused line, empty when loaded
    Estado estado;  // both pages reset, then the line restored
};

// Loads a line: both pages reset first, then the line, its SUBMERSIVEL row and its "B" accessory
// rows are put back. A motor the "MOTOR" row names is the line's motor with the power, starting
// type, winding and classes stored with it (its current and cables from the catalogue's motor of
// that code); a row naming none gives the catalogue's motor of the line's recommended power.
// A line of another family or made outside the selection is refused (its pages stay reset).
// Throws propostas::AlteracaoRecusada when the user may not see the proposal, db::DbError when the
// line does not exist or a read fails, db::DataError when a stored number of the line is damaged.
Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// Puts the loaded line into the session, where the tests programme and the drawings list find it.
void gravaNaSessao(const Estado& e, Sessao& s = sessao());

// ---------------------------------------------------------------------------------------------
// Save and delete

using escopo::Gravacao;

// Every number field of both pages one may type into (the motor power, the lengths, the starter's
// and float switch's figures), with its caption and what it takes: the one list the pages declare
// their number fields from and the save checks.
std::vector<CampoNumero> numeros(const Estado& e);

// The typed numbers checked through the one number reader (the first refused thrown as
// EntradaInvalida naming its field), and the voltage's width.
void verificaEntradas(const Estado& e);

// The rows of the line as the save writes them, in order (no database change).
std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const Estado& e);

// Saves the line's scope: checks the typed numbers, then in one transaction checks the rights and
// the line (still a submersible line of the selection with its SUBMERSIVEL row), deletes the line's
// "B" accessory rows (except the tests rows 'PCQ __'), writes the rows, updates SUBMERSIVEL and,
// when a motor power is chosen, LINHA_PROPOSTA.MOTOR_RECOMENDADO. Throws EntradaInvalida,
// propostas::AlteracaoRecusada or db::DbError naming what failed; nothing is changed then.
Gravacao grava(const QSqlDatabase& db, const Autor& autor, const Estado& e);
// The same save inside the caller's transaction (the demo database's build, which runs in one).
Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const Estado& e);

// "&Excluir": the line's tests, drawings and "B" accessory rows, in one transaction after the
// rights check; SUBMERSIVEL is not touched, the line's price follows its rows (what that did
// returned for the page to show).
TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido);

} // namespace vortiga::escopo::submersivel
