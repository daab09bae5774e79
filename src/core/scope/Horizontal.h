#pragma once
// The scope of supply of a horizontal pump line: the state of the two accessory pages as a plain
// value, every catalogue look-up the pages make, the load of a line's stored rows, the save of the
// line's accessory rows with its HORIZONTAL row and LINHA_PROPOSTA, and the deletes.
//
// A page is a thin shell over this: it reads its controls into `EstadoEscopo`, calls one function
// and shows the value returned (lists, selections, codes) or the message. Choices are codes; the
// captions of the pages are theirs. Every function that reads or writes a proposal checks that the
// user may see (load) or change (save, delete) it; a save or delete checks the typed numbers first
// and runs in one transaction, so a failure changes nothing and says what failed.
#include "pricing/Decimal.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/Motores.h"
#include "scope/PrecosDaGravacao.h"
#include "units/Unidades.h"
#include "session/Sessao.h"
#include "text/Mensagem.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::escopo {

using propostas::Autor;

// ---------------------------------------------------------------------------------------------
// Choices of the pages

enum class FornecMotor { MotorWQB, MotorCliente, SelecaoWEG, SemMotor };            // "Fornecimento"
enum class TipoAcionador { Nenhum, Eletrico, Gasolina, Diesel, Turbina };           // "Acionador"; Nenhum after "Sem Motor"
enum class FornecLuva { LuvaWQB, LuvaCliente, SemLuva };                            // coupling "Fornecimento"
enum class TipoBase { Dobrada, Estrutural, Leve, Sem };                             // "Base"
enum class Pintura { Padrao, Especial };                                            // "Pintura"
enum class Vedacao { Gaxeta, SeloMecanico };                                        // "Vedação"
enum class TipoSelo { Nenhum, Especial, Padrao };                                   // no choice until one is made
enum class FornecInstrumento { WQB, Cliente, NaoIncluso };                          // gauges "Fornecimento"

// The guard materials, in the order offered ("Aço Carbono" first).
const QStringList& materiaisProtetor();
// The packing materials, in the order offered.
const QStringList& materiaisGaxeta();
// The motor voltages the first page offers before a motor is chosen.
const QStringList& voltagensMotor();

// ---------------------------------------------------------------------------------------------
// The line being worked on: what the load reads of the proposal, the line and the construction row

struct LinhaEscopo {
    ChaveLinha chave;            // number, version, line, family letter of the line
    QString moeda;               // PROPOSTA.MOEDA: price column of the rows
    QString cliente;             // PROPOSTA.NOME_FANTASIA
    QString tag, modelo, tamanho;
    QString qtdBombas;           // LINHA_PROPOSTA.QTD_BOMBAS as stored (the rows' quantity)
    QString tipoSelecao;         // "A", "M"; "F" is refused
    int temperatura = 0;         // TEMPERATURA_OPERACAO, whole degrees
    QString combMatl;            // COMB_MATLS
    QString roscadaFlangeada;    // "R" or "F"
    QString frequencia;          // "50" or "60"
    QString potenciaConsumida;   // POTENCIA_ABSORVIDA_NOMINAL as the page shows it (interface language)
    int rotacaoNominal = 0;      // ROTACAO_NOMINAL
    double potenciaRecomendada = 0; // MOTOR_RECOMENDADO, 0 when empty
    QString motorRecomendado;    // MOTOR_RECOMENDADO as stored (kept when the save has no power)
    motor::PotenciasDaLinha potencias; // those powers against the motor catalogue's unit
    // The units page 2 shows the external liquids' figures in (kept in l/min and kgf/cm²): those of
    // the proposal's standard (unidadesGuardadas).
    UnidadesGuardadas unidades;
    QString liquido;             // LIQUIDO_BOMBEAR
    QString codLiquido;          // LIQUIDO.COD_LIQUIDO of that liquid, empty when not found
    // From CONSTRUTIVOS of the model and size.
    int comprEspacador = 0;      // COMPR_ESPACADOR
    int diamEixoCon = 0;         // DIAM_EIXO_CON
    QString suporteMancal;       // SUPORTE_MANCAL
    QString codSymixPnt2, codSymixPnt3;
};

// ---------------------------------------------------------------------------------------------
// Page 1: driver, motor, coupling, base, painting

// A coupling model of the list with its item code (the list is never cut).
struct ModeloLuva {
    QString modelo; // LUVA_MODELO
    QString codigo; // COD_SYMIX
    bool operator==(const ModeloLuva&) const = default;
};

struct Pagina1 {
    // Driver
    FornecMotor fornecMotor = FornecMotor::MotorWQB;
    TipoAcionador tipoAcionador = TipoAcionador::Eletrico;
    // The driver "Sem Motor" left unticked: a motor supplied again runs with it (electric when the
    // line was loaded without a motor).
    TipoAcionador acionadorAntesSemMotor = TipoAcionador::Eletrico;
    QString rotacao;           // synchronous speed shown ("Rotação"), empty until a line is loaded
    QString potenciaConsumida; // "Pot.Cons."
    QString frequencia;        // "Freq."
    // Cascaded motor lists and their entries (an empty entry: nothing chosen).
    QStringList fabricantes, potencias, protecoes, carcacas, voltagens, isolacoes, formas;
    QString fabricante, potencia, protecao, carcaca, voltagem, isolacao, forma;
    QString numPolos, pesoMotor, motorModelo, classArea;

    // Coupling
    FornecLuva fornecLuva = FornecLuva::LuvaWQB;
    bool comEspacador = false;
    QString tamanhoEspacador = QStringLiteral("0"); // "mm"
    bool comProtetor = false;
    QString materialProtetor;
    QStringList luvaFabricantes;
    QString luvaFabricante;
    std::vector<ModeloLuva> luvaModelos;
    QString luvaModelo;
    QString pesoLuva;

    // Base
    TipoBase base = TipoBase::Estrutural;
    QString baseDescricao, pesoBase;

    // Painting
    Pintura pintura = Pintura::Padrao;
    QString normaPintura; // at most 15 characters

    // Item codes picked on the page (empty: none).
    QString codSymixMotor, codSymixLuva, codSymixBase, codSymixBomba;
    // The maker's motor last chosen (loaded or picked) and the motor boxes it was chosen with: a
    // supply turned back to "Motor WQB" that shows that same motor takes its code, and with it its
    // catalogue price, again.
    QString motorDoFabricante;
    QStringList motorDoFabricanteCom;
    int rotacaoNominal = 0;
    int rotacaoSincrona = 0;        // 0 until a line is loaded
    double potenciaRecomendada = 0; // the line's recommended motor, in the line's unit
    // The line's powers (the consumed power above, the recommended motor) against the motor
    // catalogue's unit, in which the powers are listed and chosen.
    motor::PotenciasDaLinha potenciasDaLinha;
};

// ---------------------------------------------------------------------------------------------
// Page 2: sealing, instruments, tests, drawings, other items

struct OutroItem {
    QString quantidade; // typed; a row is written when description and quantity are filled
    QString descricao;
    QString codigo;     // typed item code, never priced
};

struct Pagina2 {
    Vedacao vedacao = Vedacao::Gaxeta;
    QString materialGaxeta;
    QStringList execucoes;   // COD_EXEC of the series, stored order
    QString execucaoGaxeta;
    QString textoGaxeta;     // EXEC_GAXETA_APLIC of the execution

    TipoSelo tipoSelo = TipoSelo::Nenhum;
    QStringList fichas;      // seal data sheets offered
    QString fichaTecSelo, fabricanteSelo, tipoSeloTexto, materialSelo, codApiSelo, planoApiSelo;
    QString codSymixSelo;

    bool liqExtVedacao = false;
    // Typed numbers in the units shown (LinhaEscopo::unidades), empty counts as 0.
    QString vedacaoVazao, vedacaoPressao;
    QString liqRefrigVazao, liqRefrigPressao;
    // Those four as the line loaded them, in that order: a figure nobody changed is saved as stored.
    std::array<FiguraCarregada, 4> liquidosCarregados{};

    FornecInstrumento manometro = FornecInstrumento::NaoIncluso;
    FornecInstrumento manovacuometro = FornecInstrumento::NaoIncluso;
    bool supervisao = false;
    bool testes = false;
    bool desenhos = false;

    QStringList outrosOferecidos; // key words offered in the description boxes
    std::array<OutroItem, 3> outros;
};

// The whole set: the line and both pages.
struct EstadoEscopo {
    LinhaEscopo linha;
    bool linhaCarregada = false; // a horizontal line made by the selection is loaded
    std::optional<LidoDaLinha> lido; // what the page read of the line (its load): every save is given it
    Pagina1 p1;
    Pagina2 p2;
};

// The opening state of both pages (no line).
EstadoEscopo estadoInicial();

// The page-1 reset ("&Cancelar" of page 1, a new proposal number) and the page-2 reset (after a
// save, "&Cancelar" of page 2, "&Excluir"); each resets controls of both pages, as its own list
// says, and each changed choice runs its handling. Neither asks about or deletes tests or drawings.
// After either no line is loaded: the pages no longer show the line, so "Próxima" and the save wait
// for a line to be chosen again.
void zeraPagina1(EstadoEscopo& e);
void zeraPagina2(EstadoEscopo& e);
// The same, with the catalogue look-ups of the handlers (motor and coupling makers, the base).
// Without the database those lists are left empty and the base code cleared.
void zeraPagina1(const QSqlDatabase& db, EstadoEscopo& e);
void zeraPagina2(const QSqlDatabase& db, EstadoEscopo& e);

// ---------------------------------------------------------------------------------------------
// Proposal, version and line lists

// The proposal numbers the user's role reaches, any status, with the login's own project whatever
// the role.
QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor);

// What the page of the family letter `familia` opened on the proposal `numero` (version `versao`)
// reads first, in one round trip, kept for the db::Passo the caller holds while it opens: the
// proposals list, the proposal's versions and the header (listaPropostas, versoesProposta, cabecalho
// find them; the vertical page's header lists its own family's lines), the horizontal and vertical
// pages' first catalogue lists; and, when the page opens on its line `linha`, the line's own rows as
// its load reads them (leLinhaDaPagina finds them). Throws db::DbError.
void preleAbertura(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                   const QString& familia = {}, int linha = 0);

// The versions of a number the user may see (shared with the price sheet).
using propostas::versoesProposta;

struct CabecalhoProposta {
    QString cliente;        // NOME_FANTASIA
    QString moeda;          // MOEDA
    std::vector<int> linhas; // line numbers of the version (of the family asked for), ascending
    QStringList familias;    // the family letter (TIPO_DATASHEET) of each of those lines
    QString unidadePotencia; // the unit of the proposal's powers (unidadePotenciaDaProposta)
};

// The header of one version with every line of it, or only the lines of the family letter
// `familia` when given. Throws propostas::AlteracaoRecusada (PropostaInexistente, SemAcesso, or
// ProjetoDeOutroLogin for another login's project) when it does not exist or the user may not see it.
CabecalhoProposta cabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                            const QString& familia = {});

// ---------------------------------------------------------------------------------------------
// The load of a line

enum class ResultadoCarga {
    Carregada,    // a horizontal line: both pages restored
    ForaDoVortiga, // TIPO_SELECAO "F": "Este item não foi feito no Vortiga."
    OutraFamilia, // not "H": "TipoDataSheet não é Horizontal."; header and line values set, rows not loaded
    Pacote,       // a line of the package series: its scope is the package page's, nothing loaded here
};

struct Carga {
    ResultadoCarga resultado = ResultadoCarga::Carregada;
    Mensagem aviso;      // the message of a refused line, empty when loaded
    EstadoEscopo estado; // both pages reset, then the line restored
};

// Loads a line: both pages start from their opening state, then the line, its construction row,
// its accessory rows and its HORIZONTAL row are put back. Motor, coupling, base and seal codes
// come from the stored rows. On a line saved before (its "BOMBA" row exists) a missing "ACIONADOR"
// row loads as "Sem Motor", a missing "LUVA ELASTICA" as "Sem Luva" and a missing "BASE" as base
// "Sem", each with its handling; a line never saved keeps the opening choices. Every list holds
// its stored entry (a stored choice that the catalogue no longer offers is added to its list, a
// stored coupling model with its code), so a list box can show it. Read rights: the user's role
// reaches the proposal, or it is the login's own project version; an issued proposal is loaded too
// (its save is refused).
// Throws propostas::AlteracaoRecusada when the proposal does not exist or the user may not see it,
// db::DbError when the line does not exist or a read fails, db::DataError when a stored number of
// the line is damaged.
Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// Puts the loaded line into the session, where the tests programme and the drawings list find it:
// proposal, version, line, family letter, model, size, temperature, material combination, nozzles,
// frequency, currency, bearing support, liquid code, pumps, tag and client.
void gravaNaSessao(const LinhaEscopo& linha, Sessao& s = sessao());

// ---------------------------------------------------------------------------------------------
// Rules and look-ups (plain values in, plain values out)

// Synchronous speed of a line of frequency "50" or "60" whose pump runs at `rotacaoNominal`: the
// lowest of the frequency at or above it (motor::rotacaoSincrona; 0 outside 2 to 12 poles); any
// other frequency text keeps `anterior`.
int rotacaoSincrona(const QString& frequencia, int rotacaoNominal, int anterior = 0);
// Poles of a synchronous speed of either frequency (motor::polos): "8", "6", "4", "2" for 900, 1200,
// 1800, 3600 (60 Hz) and 750, 1000, 1500, 3000 (50 Hz); empty otherwise.
QString numPolos(int rotacaoSincrona);
// Speed class of the couplings (960 … 3500), 0 outside 880 to 3600.
int classeRotacaoLuva(int rotacao);

// The motor attributes chosen so far (empty: not chosen); numbers as shown (decimal comma).
struct FiltroMotor {
    QString rotacao, frequencia, fabricante, potencia, protecao, carcaca, voltagem, isolacao, forma;
};

enum class ColunaMotor { Protecao, Carcaca, Voltagem, Isolacao, Forma };

// The motor makers, ascending.
QStringList fabricantesMotor(const QSqlDatabase& db);

struct ListaPotencias {
    QStringList potencias; // with decimal comma, ascending, every suitable one
    int selecionada = -1;  // index of the smallest not below the recommended power; -1 none
};
// The powers of the maker at the speed (and frequency when given) not below the absorbed power.
ListaPotencias potenciasMotor(const QSqlDatabase& db, const FiltroMotor& f, const QString& potenciaConsumida,
                              double potenciaRecomendada);

// The distinct values of one column among the motors matching the attributes above it, ascending.
QStringList listaMotor(const QSqlDatabase& db, ColunaMotor coluna, const FiltroMotor& f);

struct MotorEscolhido {
    QString codigo;  // COD_SYMIX of the first motor in key order; empty unless "Motor WQB"
    QString peso;    // ACESSORIO_PESO of the motor's code, as stored
    QString polos;   // the poles of the synchronous speed at the frequency (motor::polosDaRotacao)
};
MotorEscolhido motorEscolhido(const QSqlDatabase& db, const FiltroMotor& f, FornecMotor fornec);

// Coupling makers: without spacer those with a coupling of spacer 0, with spacer all; row order.
QStringList fabricantesLuva(const QSqlDatabase& db, bool comEspacador);

struct FiltroLuva {
    QString fabricante;            // coupling maker
    FiltroMotor motor;             // motor of page 1 (power, maker, frame, …)
    int rotacaoSincrona = 0;
    bool comEspacador = false;
    int comprEspacadorBomba = 0;   // CONSTRUTIVOS.COMPR_ESPACADOR
    int diamEixoBomba = 0;         // CONSTRUTIVOS.DIAM_EIXO_CON
};
// The coupling models for the motor and pump, in key order (no limit).
std::vector<ModeloLuva> modelosLuva(const QSqlDatabase& db, const FiltroLuva& f);
// The coupling models of a maker rated at least `potencia` at the coupling speed class `classe`
// (0 finds none), of spacer length `comprEspacador` (0: without spacer), taking both shafts, in key
// order (no limit).
std::vector<ModeloLuva> modelosLuva(const QSqlDatabase& db, const QString& fabricante, double potencia, int classe,
                                    int comprEspacador, int eixoMotor, int eixoBomba);
// Weight of a coupling by its code, "##0.0"; empty when not found.
QString pesoLuva(const QSqlDatabase& db, const QString& codigo);

struct BaseEscolhida {
    QString codigo, descricao, peso; // peso "###0.0", "0" when none
};
BaseEscolhida baseEscolhida(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                            const QString& carcaca, bool comEspacador, TipoBase tipo);
// Power above 75 forbids "Dobrada": the message "Tipo de Base deve ser Estrutural!" and the base
// becomes "Estrutural". Nothing when the base stands. A power that is not a number: nothing.
std::optional<Mensagem> regraBase(const QString& potencia, TipoBase& base);

// Packing executions of a series (COD_EXEC, stored order) and the text of one.
QStringList execucoesGaxeta(const QSqlDatabase& db, const QString& modelo);
QString textoGaxeta(const QSqlDatabase& db, const QString& modelo, const QString& execucao);

// Seal data sheets for the liquid at the temperature ("99" only for "OXRAKEST").
QStringList fichasSelo(const QSqlDatabase& db, const QString& codLiquido, const QString& modelo, int temperatura);

struct SeloEscolhido {
    QString fabricante, tipo, material, codApi, codigo;
    std::optional<QString> plano; // the seal plan, nothing when it is left as it is
};
SeloEscolhido seloEscolhido(const QSqlDatabase& db, const QString& ficha, const QString& suporteMancal,
                            const QString& modelo, const QString& codLiquido);

// The key words offered as other items of a line of the family letter ('PCQ __' and "DESENHO" left
// out), in text order.
QStringList outrosAcessorios(const QSqlDatabase& db, const QString& familia = QStringLiteral("H"));

// Pump code of the series "OXRAGOLT" by motor power and speed (the power with at most three
// decimal places), at the line's frequency or at `frequencia`; empty when none.
QString codigoBombaPorMotor(const QSqlDatabase& db, const LinhaEscopo& linha, const QString& potencia,
                            const QString& rotacao);
QString codigoBombaPorMotor(const QSqlDatabase& db, const LinhaEscopo& linha, const QString& frequencia,
                            const QString& potencia, const QString& rotacao);

// ---------------------------------------------------------------------------------------------
// Handling of a change on the pages: each runs what the change of that control runs (dependent
// lists, codes, weights) on the state, and returns a message to show when there is one.

enum class Mudanca {
    FornecMotor, TipoAcionador, FabricanteMotor, Potencia, Protecao, Carcaca, Voltagem, Isolacao, Forma,
    FornecLuva, Espacador, Protetor, LuvaFabricante, LuvaModelo, TamanhoEspacador, Base, Pintura,
    Vedacao, ExecucaoGaxeta, TipoSelo, FichaSelo,
};
std::optional<Mensagem> aplica(const QSqlDatabase& db, EstadoEscopo& e, Mudanca m);

// Why the motor of a loaded line with an electric motor is left to choose, said beside its power
// list ("Potência"): no maker chosen (whatever the lists hold: the line's pages would print the
// motor "a definir"); else why the list is empty or has nothing chosen: the line has no frequency or
// no speed, its speed has no synchronous speed of 2 to 12 poles, no motor of the maker at the line's
// synchronous speed and frequency is not below the consumed power, or the recommended power is
// above every listed one. Empty when maker and power are chosen, and without a line, for
// "Sem Motor", an engine or a turbine.
Mensagem motivoSemPotencias(const EstadoEscopo& e);
// Why the coupling model list ("Modelo") of a loaded line with the maker's coupling is empty: no
// coupling class takes the motor's speed (motivoSemClasseLuva, whatever maker is chosen), no coupling
// maker is chosen, the motor is not chosen down to its voltage, or no model of the maker takes the
// motor's power, speed class, spacer and both shafts. Empty when the list has models, and without a
// line or for a coupling that is not the maker's.
Mensagem motivoSemModelosLuva(const EstadoEscopo& e);

// Which controls are enabled for the state (choices, the line's series and designer mode).
struct Habilitacao {
    // page 1
    bool fornecMotor = true, tipoAcionador = true;
    bool listasMotor = true;        // maker, power, protection, frame, voltage, insulation, mounting
    bool motorModelo = false;       // engine or turbine model ("Modelo")
    bool fornecLuva = true;
    bool luva = true;               // spacer and guard choices, maker, model, weight ("Luva WQB")
    bool tamanhoEspacador = false;  // spacer length
    bool materialProtetor = false;
    bool base = true;
    bool baseCampos = false;        // base description and weight
    bool normaPintura = false;
    // page 2
    bool vedacao = true;
    bool gaxeta = true;             // packing material, execution and its text
    bool selo = false;              // seal type, data sheet, maker, type, material, API code, plan
    bool tipoSelo = true;
    bool testesDesenhos = true;     // tests and drawings choices
    bool pcq = false, botaoDesenhos = false; // "&PCQ", "&Desenhos"
};
Habilitacao habilitacao(const EstadoEscopo& e);

// ---------------------------------------------------------------------------------------------
// Designer mode ("PROJETISTA")

bool modoProjetista(const QString& numero);

// What the pages lock in designer mode (and for the series that fix their driver and seal).
struct Travas {
    bool fornecMotor = false, tipoAcionador = false, base = false; // page 1 disabled
    bool vedacao = false, tipoSelo = false;                        // page 2 disabled
    bool testesDesenhos = false;   // tests and drawings choices disabled, "&PCQ"/"&Desenhos" hidden
    bool ocultaPrecoExcluirSair = false; // price, delete and exit buttons hidden; save reads "Finalizar"
};
Travas travas(const EstadoEscopo& e);

// Applies the designer-mode presets of page 2 (mechanical seal, standard seal type) where they apply.
void aplicaProjetista(const QSqlDatabase& db, EstadoEscopo& e);

// ---------------------------------------------------------------------------------------------
// Save and deletes

// A number field a page lets one type into: what was typed, the field's objectName, its caption and
// what it takes. Every typed number of every scope page is read through the one number reader
// (numero::le) in the interface language: "1.200" is 1200 in Portuguese, "1,200" in English;
// nothing typed is dropped; a text it cannot take is refused naming the field.
struct CampoNumero {
    const QString* texto;
    const char* campo;  // objectName ("page/objectName" for a field another page has a namesake of)
    const char* rotulo; // caption, as the pages' refusal names it
    numero::Campo tipo = numero::Campo::decimal();
    bool lido = true;   // false: the field's group is not chosen, its text is not read
};
// A typed number that is not a number: nothing was written.
class EntradaInvalida : public db::DbError {
public:
    EntradaInvalida(QString campo, Mensagem aviso, QString objeto = {});
    QString campo;  // caption of the field
    QString objeto; // objectName of the field, for the cursor (empty when not known)
};

// What a save of the rows found of the catalogue's prices (insereLinhas): the rows of the maker's the
// catalogue could not price, each keeping the price it had.
struct Trocas {
    std::vector<SemPrecoDoCatalogo> semCatalogo;
    // The line read again right after the writes, in their round trip, when the save asked for it.
    std::optional<LinhaDoEscopo> linhaDepois;
};

// The result of a save of any family.
struct [[nodiscard]] Gravacao {
    int linhas = 0;        // accessory rows written
    QStringList semPreco;  // tests and drawings items that added nothing for want of a price
    Mensagem aviso;        // for the user when items have no price; empty otherwise
    // What the save did to the line's price, row by row (PrecosDaGravacao): every row added,
    // dropped, re-priced or of another quantity, and the rows the catalogue could not price.
    TrocasDaLinha trocas;
    Mensagem avisoTrocas;  // naming them (TrocasDaLinha::aviso); empty when the price is as it was, and
                           // for the designer's project, which shows no prices
    Mensagem avisoADefinir; // the items left to choose, printed "a definir" (avisoADefinir); empty when none
    bool projetista = false; // the designer's proposal: the set ends, the export may follow

    // All a save has to tell, in one message: the prices it changed, the items without a price, the
    // items left to choose. Empty when there is nothing to tell.
    Mensagem mensagem() const;
};

// Every number field of both pages one may type into (spacer length, base weight, the seal and
// cooling liquids' flows and pressures, the other items' quantities) with its caption and what it
// takes: the one list the pages declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const EstadoEscopo& e);

// The typed numbers of the pages checked through the one number reader (the first refused thrown as
// EntradaInvalida naming its field); the other items' quantities, when typed, are whole numbers of
// 1 or more.
void verificaEntradas(const EstadoEscopo& e);

// The rows of the line as the save writes them, in order (no database change).
std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoEscopo& e);

// Saves the line's scope: checks the typed numbers, then in one transaction checks that the user
// may change the proposal, deletes the line's accessory rows except the tests rows ('PCQ __'),
// writes the rows in order, updates HORIZONTAL and LINHA_PROPOSTA. Throws EntradaInvalida,
// propostas::AlteracaoRecusada or db::DbError (naming what failed); nothing is changed then.
Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoEscopo& e);
// The same save inside the caller's transaction (the demo database's build, which runs in one).
Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoEscopo& e);

// Whether the line has tests (SIMPLES_PCQ) / drawings (SIMPLES_DESENHO) rows: ask before deleting.
bool temTestes(const QSqlDatabase& db, const ChaveLinha& chave);
bool temDesenhos(const QSqlDatabase& db, const ChaveLinha& chave);

// Deletes the line's tests (SIMPLES_PCQ, its 'PCQ __' rows and its "TESTES E ENSAIOS" row) /
// drawings (SIMPLES_DESENHO and its "DESENHOS" row), in one transaction, after the rights check:
// the choice "Sem" confirmed, or the companion's own "Excluir"; a drainage line's choice is written
// "Sem" with them (pedidoEscolhaDaFamilia).
// What the delete did to the line's price is returned for the page to show (written at once: the
// page's "Cancelar" does not undo it).
TrocasDaLinha apagaTestes(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido);
TrocasDaLinha apagaDesenhos(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido);
// The same two deletes inside the caller's transaction, after the caller's rights check.
void excluiTestes(const QSqlDatabase& db, const ChaveLinha& chave);
void excluiDesenhos(const QSqlDatabase& db, const ChaveLinha& chave);

// "&Excluir": the tests, the drawings and every accessory row of the line (with `familia`, only
// the rows of that family letter), in one transaction; the family row is not touched, the line's
// price follows its rows (what that did returned for the page to show).
TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido,
                     const QString& familia = {});

} // namespace vortiga::escopo
