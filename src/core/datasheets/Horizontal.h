#pragma once
// The data sheet of a horizontal pump line: the values of its three pages, the construction
// options with their stored codes, the catalogue defaults of a size, the load of a line, the checks
// of a save in order, the save of the line row and the HORIZONTAL row, and the delete.
#include "datasheets/Codigos.h"
#include "datasheets/Folha.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>

namespace vortiga::folhas::horizontal {

// ---------------------------------------------------------------------------------------------
// Options (catalogue codes of CONSTRUTIVOS and the line's sense of rotation)

const ListaCodigos& carcacaTipo();          // "BIPARTIDA AXIALMENTE", "BIPARTIDA RADIALMENTE"
const ListaCodigos& carcacaMontagem();      // "SUPORTE", "EM PÉS", "LINHA CENTRO"
const ListaCodigos& rotorTipo();            // "FECHADO", "ABERTO", "TUBULAR"
const ListaCodigos& rotorEntrada();         // "SIMPLES", "DUPLA"
const ListaCodigos& rotorMontagem();        // "EM BALANÇO", "ENTRE MANCAIS"
const ListaCodigos& rotorFluxo();           // "RADIAL", "MISTO"
const ListaCodigos& mancaisTipo();          // "ROLAMENTOS", "DESLIZANTES"
const ListaCodigos& mancaisLubrificacao();  // "ÓLEO", "GRAXA"
const ListaCodigos& copoRessuprimento();    // "S", "N"
const ListaCodigos& sentidoRotacao();       // "H", "A"

// The auxiliary connections, in the order of the page: respiro, dreno, gotejamento, refrigeração,
// manômetro, selagem.
constexpr int kConexoes = 6;
extern const std::array<const char*, kConexoes> kColunasConexao;

// ---------------------------------------------------------------------------------------------
// Values of the three pages, as typed or shown

struct Bocal {
    QString diametro, norma, classe, posicao;
};

struct Materiais {
    QString corpo, rotor, anelCorpo, anelRotor, eixo, luva, sobreposta;
};

struct Valores {
    // Page 1: key and line.
    QString numero, versao, linha;
    bool basica = true;
    QString linhaRefAltern = QStringLiteral("0");
    QString tag, qtdBombas, modelo, tamanho;
    QString servico, liquido, temperatura, pesoEspecifico, viscosidade, viscosidadeUnidade, vazao, altura;
    QString pressaoSuccao, pressaoDescarga, npshRequerido, npshDisponivel, rotacao, rendimento;
    QString potenciaAbsorvida, motorRecomendado, amtShutoff, gd2, vazaoMinima, frequencia;
    // Page 2: nozzles (stored) and construction (shown from the catalogue).
    Bocal succao, descarga;
    QString numEstagios;
    Escolha carcacaTipo, carcacaMontagem, rotorTipo, rotorEntrada, rotorMontagem, rotorFluxo;
    Escolha mancaisTipo, mancaisLubrificacao, copo;
    QString diamMaxInt, diamMaxExt, diamMinInt, diamMinExt;
    QString diamProjInt, diamProjExt;
    // Page 3: cooling, connections (from the catalogue), materials, sense of rotation.
    bool resfCxGax = false, resfApGax = false, resfSuporte = false, resfPedestal = false;
    QString consumoAgua;
    std::array<bool, kConexoes> conexoes{};
    QString combinacao;
    Materiais materiais;
    Escolha sentido;
    // The line's rows as the load read them, which the save compares (empty: not loaded).
    LeituraDaLinha lida;
};

// The clear routine of the pages ("Cancelar", after a save or a delete): every value of the line
// is reset; the proposal, version and line chosen stay.
void limpa(Valores& v);

// ---------------------------------------------------------------------------------------------
// Catalogue

// The construction data of a size (CONSTRUTIVOS), as the pages show it.
struct Construtivos {
    bool existe = false;
    QString gd2; // "#0.000" in the interface language; "0,000" when the size has no row or no GD2
    Bocal succao, descarga;
    QString numEstagios;
    QString carcacaTipo, carcacaMontagem, rotorTipo, rotorEntrada, rotorMontagem, rotorFluxo;
    QString mancaisTipo, mancaisLubrificacao, copo;
    QString diamMaxInt, diamMaxExt, diamMinInt, diamMinExt;
    std::array<QString, kConexoes> conexoes;
    QString sentido;
};
Construtivos leConstrutivos(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

// The catalogue data of a size put into the pages: the texts replaced (emptied for a size without
// a row), each option set to the item of its code (left as it was when the code matches none),
// each connection ticked when it holds "S" (left as it was otherwise), the sense of rotation of the
// catalogue when its code matches an item.
void aplicaConstrutivos(Valores& v, const Construtivos& c);

// The horizontal series (MODELO_BOMBAS of letter "H"), their sizes, a series' material
// combinations, the liquids; each in text order.
QStringList modelos(const QSqlDatabase& db);
QStringList tamanhos(const QSqlDatabase& db, const QString& modelo);
QStringList combinacoes(const QSqlDatabase& db, const QString& modelo);
QStringList liquidos(const QSqlDatabase& db);

// The materials of a combination by part name ("CORPO", "ROTOR", "EIXO", "ANEL DESG. CORPO",
// "ANEL DESG. ROTOR", "LUVA"); parts it does not name stay empty; the gland is typed.
Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao);

// Discharge less suction pressure, as shown (decimal comma); empty unless both are numbers (an
// empty text or a lone "-" is none).
QString pressaoDiferencial(const QString& succao, const QString& descarga);

// ---------------------------------------------------------------------------------------------
// Load, checks, save, delete

// The line `chave` with its HORIZONTAL row and the catalogue defaults of its size, on fresh values
// (nothing of a line loaded before stays). The sense of rotation is the line's, the catalogue's for
// a line without one. Throws FolhaRecusada (no right, "F" line, other family).
Valores carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave);

// Every number field of the three pages with its caption, its format hint and what it takes, in the
// order of the checks: the one list the pages declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const Valores& v);

// The checks of a save in order: the ten mandatory fields, then every number field (one that still
// shows what the load of `carregados` put there passes).
Verificacao verifica(const Valores& v, const Valores* carregados = nullptr);

// The save as the shared frame writes it (the flow and head of the base units from the factors of
// the proposal's unit standard).
Gravacao gravacao(const Valores& v, const Unidades& unidades);

// Checks, then saves the line row, the totals and the HORIZONTAL row in one transaction. With `carregados`, the values as the line was loaded, an existing row keeps every
// column the user did not change (see folhas::grava). Throws FolhaRecusada (a check, no right, the
// line's kind) or db::DbError.
// The values as the line was loaded (`carregad…`, from the load) carry the rows the load read
// (folhas::LeituraDaLinha): a field the user changed that another save changed too since refuses the
// save (db::RegistroDesatualizado, nothing written), naming the field by its caption; a field only
// the other save changed is kept. Returns the line's rows as the save left them (its key in
// `chave`), the reading a sheet that stays on the line keeps.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados);

// Deletes the line from every line table, totals recomputed. Throws as grava.
// `lida`: the sheet's reading of the line (see folhas::excluiLinha).
void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida);

} // namespace vortiga::folhas::horizontal
