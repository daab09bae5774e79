#pragma once
// The data sheet of a slurry pump line (family "L"): the values of its two pages, the lists they
// offer, the proposal header with its unit standard and currency, the load of a line (every field
// reset first, then the line row, the catalogue defaults of the size, the materials of the
// combination and the POLPA row), the gland-water rule, the checks of a save in order, and the
// save and delete of the line.
#include "datasheets/Codigos.h"
#include "datasheets/Folha.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vortiga::folhas::polpa {

// The sieve labels a line starts with.
inline const std::array<QString, 6> kMalhas{QStringLiteral("#20"),  QStringLiteral("#35"),  QStringLiteral("#48"),
                                            QStringLiteral("#100"), QStringLiteral("#200"), QStringLiteral(">#200")};

// The material fields of the second page, in the page's order.
enum class Peca { Carcaca, Eixo, Revestimento, Rotor, Pedestal, Luva, Base, Gaxetas };
inline constexpr int kPecas = 8;

// The options of the editable lists: what each offers and the texts stored for them.
const ListaCodigos& listaServico();                // "PESADO", "MÉDIO", "LEVE"
const ListaCodigos& listaUnidadeViscosidade();     // "CST", "SSU"
const ListaCodigos& listaPosicaoSuccao();          // "HORIZONTAL", "VERTICAL"
const ListaCodigos& listaPosicaoDescarga();        // those, the angles and an empty item
const ListaCodigos& listaVedacao();                // "HIDRÁULICA", "CENTRÍFUGA"
const ListaCodigos& listaSelo();                   // "GAXETAS", "SELO MECÂNICO", "EXPELIDOR"
const ListaCodigos& listaLubrificacao();           // "GRAXA", "ÓLEO"
const ListaCodigos& listaPosicaoEixo();            // "HORIZONTAL", "VERTICAL"
// A stored text as its list shows it: the item it stands for, else the text as stored.
QString opcao(const ListaCodigos& lista, const QString& guardado);

// Everything both pages show, as typed (numbers with the decimal comma).
struct Valores {
    // The proposal: kept when a line is loaded.
    QString numero, versao;
    QString padraoUnitario, moeda;
    QString cliente;

    // The line: its number, kind and reference line (an alternative's).
    int linha = 0;
    bool alternativa = false;
    QString referencia;
    QString tag, qtd, modelo, tamanho;

    // Feed conditions.
    QString liquido, d50, densidadeSolidos, tamMaxParticula, pesoEspecifico;
    QString viscosidadeUnidade = QStringLiteral("CST");
    QString viscosidade, densidadePolpa, viscosidadePolpa, concSolidosPeso, concSolidosVol, vazao, vazaoSolidos;
    // Particle-size analysis: sieve labels and the share retained by each.
    std::array<QString, 6> malhas = kMalhas;
    std::array<QString, 6> retidas;

    // Operating conditions.
    QString cicloTrab, servico, temperatura, potenciaAbsorvida, pressaoSuccao, pressaoDescarga, altura;
    QString npshDisponivel, npshRequerido, velocSuccao, velocRecalque, velocPerif, pressMaxCarc;

    // Second page: nozzles and impeller from the catalogue (the positions and the diameter stored).
    QString succaoDiam, succaoNorma, succaoClasse, succaoPosicao;
    QString descargaDiam, descargaNorma, descargaClasse, descargaPosicao;
    QString rotorTipo, rotorDiametro;
    // Sealing; the gland-water fields are disabled by a seal other than packing.
    QString tipoVedacao, tipoSelo, vazaoAguaGaxeta, pressaoAguaGaxeta;
    bool aguaGaxetaHabilitada = true;
    // Materials.
    QString combinacao;
    QStringList combinacoes; // the series' combinations offered
    std::array<QString, kPecas> materiais;
    // Construction and design data.
    QString lubrificacao, posicaoEixo, rotacao, rendimento, frequencia, vazaoMinima;
    QString alturaMaxProj, potMaxEmAgua, rendimentoEmAgua;

    // The rotation of the stored line, written back unchanged ("H" for a new line).
    QString sentidoRotacao;

    QString& material(Peca p) { return materiais[static_cast<size_t>(p)]; }
    const QString& material(Peca p) const { return materiais[static_cast<size_t>(p)]; }
    // The line's rows as the load read them, which the save compares (empty: not loaded).
    LeituraDaLinha lida;
};

// Every field of the line on both pages back to a new page's value; the proposal fields stay.
void limpaLinha(Valores& v);

// ---------------------------------------------------------------------------------------------
// Lists

// The slurry series (MODELO_BOMBAS of letter "L"), the sizes of a series, the slurry types
// (LIQUIDO), the material combinations of a series (COMB_MATERIAIS_DETALHE); in text order, the
// slurry types in the catalogue's order.
QStringList modelos(const QSqlDatabase& db);
QStringList tamanhos(const QSqlDatabase& db, const QString& modelo);
QStringList liquidos(const QSqlDatabase& db);
QStringList combinacoes(const QSqlDatabase& db, const QString& modelo);
// The currencies: the installation's default (of the row `nomeInstalacao`), then "US$" and "FPK".
QStringList moedas(const QSqlDatabase& db, const QString& nomeInstalacao);

// A proposal version as the first page shows it.
struct PropostaFolha {
    Cabecalho cabecalho;
    std::vector<ItemLinha> linhas; // "n _ letter"
    QStringList padroes;           // every unit standard
    QStringList moedas;
    // The unit standard and the currency may change only while the version has no line.
    bool listasLivres = true;
};
// Throws FolhaRecusada (SemAcesso) when the user may not see the version or it does not exist.
PropostaFolha leProposta(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                         const QString& nomeInstalacao);
// Whether the version has any line stored.
bool temLinhas(const QSqlDatabase& db, const QString& numero, const QString& versao);
// The flow unit caption of a unit standard (the label of "Vazão de polpa").
QString unidadeVazao(const QSqlDatabase& db, const QString& padrao);

// ---------------------------------------------------------------------------------------------
// Catalogue defaults and materials

// The nozzles, impeller type and diameter and the lubrication of the size (all empty without a
// catalogue row), and the combinations of the series.
void leConstrutivos(const QSqlDatabase& db, Valores& v);
// The material of each part (in the order of Peca) that the catalogue gives a model's combination,
// by part name; nothing for a part it does not name.
std::array<std::optional<QString>, kPecas> materiaisDaCombinacao(const QSqlDatabase& db, const QString& modelo,
                                                                const QString& combinacao);
// The POLPA column that keeps a part's material.
QString colunaMaterial(Peca p);
// The material of each part of the combination, by part name; a part without a row keeps its text.
void leMateriais(const QSqlDatabase& db, Valores& v);

// ---------------------------------------------------------------------------------------------
// Load

// Line `linha` of the proposal of `atual`: every line field reset, then the line row, the
// catalogue defaults of its size, the materials of its combination, and its POLPA row over
// them. Throws FolhaRecusada (SemAcesso, ForaDoVortiga, OutraFamilia); `atual` is not changed then.
Valores carregaLinha(const QSqlDatabase& db, const Autor& autor, const Valores& atual, int linha);

// ---------------------------------------------------------------------------------------------
// Gland water

// The seal changed by the user: packing ("GAXETAS") puts into the gland-water pressure the discharge
// pressure plus 1 kgf/cm², a pressure added in base units whatever the proposal's standard `u`
// (both typed and stored in the standard's pressure unit: 51,771 psi gives 65,994 psi), and enables
// both gland-water fields; any other seal disables them, keeping their values. A discharge pressure
// that is no number changes nothing and gives the refusal.
std::optional<Recusa> mudaSelo(Valores& v, const Unidades& u);

// The gland-water pressure of a discharge pressure (both in a standard's pressure unit, `fatorPR`
// to kgf/cm²): the discharge pressure plus 1 kgf/cm², three decimals.
double pressaoAguaGaxeta(double pressaoDescarga, double fatorPR);
// The kgf/cm² the gland water is above the discharge pressure.
inline constexpr double kAcrescimoAguaGaxeta = 1.0;

// ---------------------------------------------------------------------------------------------
// Save and delete

// The checks of a save in order: the ten mandatory fields, the reference of an alternative, then
// every number, whole number and text width. Nothing is read from the database.
// A number field that still shows what the load of `carregados` put there passes.
std::optional<Recusa> verifica(const Valores& v, const Valores* carregados = nullptr);

// Every number field of the two pages with its caption and what it takes, in the order of the
// checks: the one list the pages declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const Valores& v);

// What a save writes (after verifica): the line row, the POLPA row and, while the version has no
// line, its unit standard and currency. Throws FolhaRecusada when the version has lines and the
// unit standard or currency differ from the stored ones, or the unit standard does not exist.
Gravacao gravacao(const QSqlDatabase& db, const Valores& v);

// Checks, then writes the line, its POLPA row, the totals and the proposal's unit standard and
// currency in one transaction. Throws FolhaRecusada or db::DbError; nothing is written then.
// With `carregados`, the values as the line was loaded, an existing row keeps every column the user
// did not change (see folhas::grava).
// The values as the line was loaded (`carregad…`, from the load) carry the rows the load read
// (folhas::LeituraDaLinha): a field the user changed that another save changed too since refuses the
// save (db::RegistroDesatualizado, nothing written), naming the field by its caption; a field only
// the other save changed is kept. Returns the line's rows as the save left them, the reading a sheet
// that stays on the line keeps.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados);

// Deletes the line from every line table and recomputes the totals (the caller asks first).
// Throws FolhaRecusada (proposal, version or line missing, rights, kind) or db::DbError.
// `lida`: the sheet's reading of the line (see folhas::excluiLinha).
void exclui(const QSqlDatabase& db, const Autor& autor, const Valores& v, const LeituraDaLinha& lida);

} // namespace vortiga::folhas::polpa
