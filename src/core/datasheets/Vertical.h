#pragma once
// The data sheet of a vertical pump line ("V"): the values of its four pages, the option lists of
// pages 3 and 4 (shared with the selection's construction form), the load of a line with its
// VERTICAIS row and the catalogue defaults, the checks of a save in order, the save of the line
// row and the VERTICAIS row, and the delete.
#include "datasheets/Codigos.h"
#include "datasheets/Folha.h"
#include "units/Unidades.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>

namespace vortiga::folhas::vertical {

// The construction options of pages 3 and 4, in page order.
enum class Opcao {
    Tipo,           // BOMBA_TIPO_VER
    Acionamento,    // ACIONAMENTO_VER
    RotorTipo,      // ROTOR_TIPO_VER
    RotorFluxo,     // ROTOR_FLUXO_VER
    LubrifColuna,   // MANC_COL_LUBRIF_VER
    LubrifEscora,   // MANC_ESCORA_LUBRIF_VER
    RefrigEscora,   // MANC_ESCORA_REFRIG_VER
    Acoplamento,    // EIXO_ACOPLADOS_VER
    TuboProtetor,   // EIXO_TUBO_VER
    BocaDescarga,   // BOCA_DESC_VER
    Vedacao,        // VEDACAO_VER
    InjecaoLiquido, // VEDACAO_LIQUIDO_VER
};
inline constexpr int kOpcoes = 12;

// The auxiliary connections of page 4.
enum class Conexao { Manometro, Dreno, Agua, PreLubrificacao };
inline constexpr int kConexoes = 4;

// The VERTICAIS column of an option or a connection.
QString coluna(Opcao o);
QString coluna(Conexao c);

// The sheet's items of an option with the codes it stores, and as variants the texts the
// selection's construction form stores for the same choice.
const ListaCodigos& lista(Opcao o);
// The construction form's own items (each stored as it reads), with the sheet's codes as variants.
const ListaCodigos& listaConstrucao(Opcao o);
// A connection: "Sim" / "Não" on the sheet ("SIM" / "NÃO" of the construction form as variants).
const ListaCodigos& listaConexao();
// The construction form's "SIM" / "NÃO", with the sheet's texts as variants.
const ListaCodigos& listaConexaoConstrucao();
// The sense of rotation: "Horário" stored "H", "Anti-horário" stored "A".
const ListaCodigos& listaSentido();

// Everything the four pages hold, as typed or shown.
struct Valores {
    // Page 1: the proposal.
    QString numero, versao;
    QString linha; // the entry of the line list ("3")
    bool alternativa = false; // "Altern." chosen (TIPO_LINHA_PROPOSTA "A")
    QString linhaRefAltern = QStringLiteral("0");
    QString nomeFantasia, padraoUnitario;
    QString tag, qtd, modelo, tamanho;
    // Page 1: service and operating data.
    QString liquido, solidos, temperatura, pesoEspecifico, viscosidade, vazao, alturaNominal, perdas, alturaTotal,
        npshRequerido, npshDisponivel, rotacao, rendimento, potenciaBombeador, potenciaMancais, potenciaTotal,
        motorRecomendado, amtShutoff, submergencia;
    // The losses are kept in metres and shown in the head unit of the proposal's standard; as loaded,
    // so that an untouched save keeps them.
    UnidadeGuardada unidadePerdas = UnidadesGuardadas{}.perda;
    FiguraCarregada perdasCarregadas;
    QString viscosidadeUnidade; // the stored unit of the viscosity, shown beside it and kept by the save
    QString frequencia = QStringLiteral("60"); // "50", "60" or empty (none chosen)
    QString frequenciaGuardada;                // the stored text, written back when none is chosen
    // Page 2: nozzles.
    QString sucDiametro, sucNorma, sucClasse, sucPosicao, descDiametro, descNorma, descClasse, descPosicao;
    // Page 2: impeller diameters and dimensions.
    QString diametroMax, diametroMin, projInterno, projExterno;
    QString comprBombeador, qtdTubos, comprTubos, estagios, comprTuboSuperior, diametroTubos, comprHaste,
        mancaisColuna, comprCrivo, peso, gd2;
    // Pages 3 and 4: options, connections, rotation.
    std::array<Escolha, kOpcoes> opcoes;
    std::array<Escolha, kConexoes> conexoes;
    Escolha sentido;
    // Page 4: materials.
    QString combinacao;
    QString matlCorpo, matlRotor, matlEixo, matlLuva, matlAnelCorpo, matlAnelRotor;

    Escolha& opcao(Opcao o) { return opcoes[static_cast<size_t>(o)]; }
    const Escolha& opcao(Opcao o) const { return opcoes[static_cast<size_t>(o)]; }
    Escolha& conexao(Conexao c) { return conexoes[static_cast<size_t>(c)]; }
    const Escolha& conexao(Conexao c) const { return conexoes[static_cast<size_t>(c)]; }
    // The line's rows as the load read them, which the save compares (empty: not loaded).
    LeituraDaLinha lida;
};

// A sheet with nothing typed: every option at its first item, the connections "Não", "Horário",
// 60 Hz, the reference line "0".
Valores valoresIniciais();
// Clears everything but the proposal (number, version, client, unit standard).
void limpa(Valores& v);

// ---------------------------------------------------------------------------------------------
// Lists

// The vertical series of MODELO_BOMBAS, in text order.
QStringList modelos(const QSqlDatabase& db);
// The sizes of a series in CONSTRUTIVOS, in text order.
QStringList tamanhos(const QSqlDatabase& db, const QString& modelo);
// The material combinations of a series in MATERIAIS, in text order.
QStringList combinacoes(const QSqlDatabase& db, const QString& modelo);
// Every liquid (DESC_LIQUIDO_PORT), in text order.
QStringList liquidos(const QSqlDatabase& db);

// The materials of a combination, by part name.
struct Materiais {
    QString corpo, rotor, eixo, luva, anelCorpo, anelRotor;
};
Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao);
void aplicaMateriais(Valores& v, const Materiais& m);

// The catalogue defaults of a model and size: weight, GD2, nozzles, the outer maximum and minimum
// impeller diameters and the stages. A size without a CONSTRUTIVOS row empties them.
void aplicaConstrutivos(const QSqlDatabase& db, Valores& v);

// ---------------------------------------------------------------------------------------------
// Load, checks, save, delete

// The line `linha` of the proposal version as the pages show it: a new line shows the sheet's
// initial values; a stored one its LINHA_PROPOSTA row (line kind included), the catalogue defaults
// of its model and size and then its VERTICAIS row. Options, connections and rotation are read
// through the lists: a stored text no item matches chooses nothing and is kept. Throws
// FolhaRecusada for a proposal the user may not see, a line made outside the tool or of another
// family.
Valores carrega(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha);

// The checks of a save in order: the nine mandatory fields, then every number and text width.
Verificacao verifica(const Valores& v, const Valores* carregados = nullptr);

// Every number field of the four pages with its caption and what it takes, in the order of the
// checks: the one list the pages declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const Valores& v);

// What the save writes (after the checks).
Gravacao gravacao(const Valores& v);

// Checks, then writes the line, the totals and the VERTICAIS row in one transaction. With
// `carregados`, the values as the line was loaded, an existing row keeps every column the user did
// not change (see folhas::grava). Throws FolhaRecusada for a refused check or right, db::DbError
// naming the failed step (nothing written).
// The values as the line was loaded (`carregad…`, from the load) carry the rows the load read
// (folhas::LeituraDaLinha): a field the user changed that another save changed too since refuses the
// save (db::RegistroDesatualizado, nothing written), naming the field by its caption; a field only
// the other save changed is kept. Returns the line's rows as the save left them, the reading a sheet
// that stays on the line keeps.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados);

// Deletes the line from every line table (totals recomputed), after the rights check.
// `lida`: the sheet's reading of the line (see folhas::excluiLinha).
void exclui(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha,
            const LeituraDaLinha& lida);

} // namespace vortiga::folhas::vertical
