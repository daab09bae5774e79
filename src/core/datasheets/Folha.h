#pragma once
// What the data sheets of every pump family share: the family and its letter, the proposals and
// lines a sheet offers, the proposal's header and unit captions, the load of a line with its
// refusals, the checks of a save in order, and the one save and the one delete of a line, each
// in one transaction with the user's rights checked inside it.
#include "datasheets/Campos.h"
#include "datasheets/Codigos.h"
#include "db/Retrato.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "text/Mensagem.h"
#include "units/Unidades.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vortiga::folhas {

using propostas::Autor;

enum class Familia { Horizontal, Vertical, Submersivel, Submersa, Polpa };

// "H", "V", "B", "S", "L".
QString letra(Familia f);
// The family table: HORIZONTAL, VERTICAIS, SUBMERSIVEL, SUBMERSA, POLPA.
QString tabela(Familia f);
// "TipoDataSheet não é Horizontal." and its kin.
Mensagem mensagemOutraFamilia(Familia f);

// ---------------------------------------------------------------------------------------------
// Refusals

// Why a load, a save or a delete did not go on. The code decides; the message is shown.
enum class Motivo {
    Obrigatorio,    // a mandatory field is empty
    NaoNumero,      // a field that takes a number holds something else
    ForaDoLimite,   // a number beyond its digits
    SemReferencia,  // an alternative line without its reference line
    ForaDoVortiga,  // a line made outside this tool (TIPO_SELECAO "F")
    OutraFamilia,   // a line of another family
    SemAcesso,      // the user may not see or change the proposal
};

struct Recusa {
    Motivo motivo;
    Mensagem mensagem;
    QString campo; // objectName of the field to put the cursor in (may be empty)
};

// Thrown by the saves and deletes when a check refuses: nothing was written.
class FolhaRecusada : public db::DbError {
public:
    explicit FolhaRecusada(Recusa r);
    const Recusa& recusa() const { return recusa_; }

private:
    Recusa recusa_;
};

// A field that takes a number, with its caption and what it takes (whole numbers, decimals, a sign,
// limits), read through the one number reader in the interface language.
struct CampoNumero {
    const QString* texto;
    const char* campo; // objectName ("page/objectName" for a field of another page)
    const char* rotulo;
    numero::Campo tipo = numero::Campo::decimal();
    const char* dica = nullptr; // the format hint the field shows ("Number (4,2)"), when it has one
    // A nozzle's diameter: besides a number of millimetres it takes an inch size as the catalogue
    // writes a threaded nozzle ("1 1/4\""), which a change of size fills in and the pages print.
    bool polegadas = false;
    // A figure the selection works out (NPSH required, efficiency, powers, shut-off head, minimum
    // flow, peripheral speed): the decimals the family's printed sheet shows it with, which the form
    // shows it with too (arredondaCarregados); -1 for any other figure.
    int casasImpressas = -1;
};
// The field of a figure the selection works out, with the decimals its family's printed sheet shows.
inline CampoNumero comCasasImpressas(CampoNumero c, int casas)
{
    c.casasImpressas = casas;
    return c;
}
// A field whose kind is its format hint's (campoDaDica).
CampoNumero campoDaDica(const QString* texto, const char* campo, const char* rotulo, const char* dica,
                        Especie especie = Especie::Comum);
// The objectName of a field without the page that may lead it ("fDataSheetVert2/Edit7" -> "Edit7").
QString nomeDoCampo(const char* campo);

// A text field and the width of the column it is stored in.
struct CampoTexto {
    const QString* texto;
    const char* campo;
    const char* rotulo;
    int largura;
};

// The fields every sheet asks for first, and their objectNames on the family's page.
struct Preambulo {
    QString numero, versao;
    std::optional<int> linha; // the chosen line; nothing when none is chosen or it names no line
    QString modelo, tamanho, qtd;
};
struct CamposPreambulo {
    QString numero = QStringLiteral("cbNum_Proposta");
    QString versao = QStringLiteral("eVersao_Proposta");
    QString linha = QStringLiteral("cbLinha_Proposta");
    QString modelo = QStringLiteral("cbModelo");
    QString tamanho = QStringLiteral("cbTamanho");
    QString qtd = QStringLiteral("eQtd_Bombas");
};

// The checks of a save in the order they are added; the first that fails is the result.
class Verificacao {
public:
    // The fields the user cannot change (filled from the catalogue or the stored line, shown
    // disabled): the checks of what may be typed there (numero, inteiro, ateh) pass them by, so a
    // value the program stored never blocks a save. Given before those checks.
    Verificacao& fixos(const QStringList& campos);
    // Proposal number, version, line, model, size and quantity, in this order, each with its message.
    Verificacao& preambulo(const Preambulo& p, const CamposPreambulo& campos = {});
    // The field must not be empty (blanks count as empty); `mensagem` is the message shown when it is.
    Verificacao& obrigatorio(const QString& texto, const QString& campo, const Mensagem& mensagem);
    // When not empty the field must hold a number the field of kind `tipo` takes, read in the
    // interface language; else the reader's refusal naming the field by its caption `rotulo`.
    Verificacao& numero(const QString& texto, const QString& campo, const QString& rotulo,
                        const numero::Campo& tipo = numero::Campo::decimal());
    // When not empty the field must hold a whole number.
    Verificacao& inteiro(const QString& texto, const QString& campo, const QString& rotulo);
    // When not empty the field must hold a number (a whole number when `inteiroSo`) not above
    // `maximo` (below it when `exclusivo`); else `mensagem`.
    Verificacao& ateh(const QString& texto, double maximo, bool exclusivo, bool inteiroSo, const QString& campo,
                      const Mensagem& mensagem);
    // Each field of the table, in its order, through `numero` with its kind and caption. With the
    // same table of the values as the line was loaded (`carregados`, entry for entry), a field that
    // still shows what the load put there passes, in these checks and the later ones (as `fixos`):
    // a value the program stored never blocks a save, whatever digits it holds.
    Verificacao& numeros(std::span<const CampoNumero> campos, std::span<const CampoNumero> carregados = {});
    // Each text of the table no longer, as stored, than its column; `modelo` is the message, with
    // the caption and the width for its values.
    Verificacao& larguras(std::span<const CampoTexto> campos,
                          const Mensagem& modelo = Mensagem("O texto de \"%1\" passa de %2 caracteres."));
    // A refusal of the caller's own.
    Verificacao& exige(bool condicao, Motivo motivo, const QString& campo, const Mensagem& mensagem);

    const std::optional<Recusa>& resultado() const { return recusa_; }
    // Throws FolhaRecusada with the first failure.
    void exige() const;

private:
    bool checa(const QString& campo) const { return !recusa_ && !fixos_.contains(campo); }

    std::optional<Recusa> recusa_;
    QStringList fixos_;
};

// ---------------------------------------------------------------------------------------------
// Values typed and stored

// A typed number read in the interface language (numero::le, a sign taken); nothing when empty or
// not a number.
std::optional<double> numeroDigitado(const QString& texto);
// A typed whole number as stored: empty gives 0, a text that is none NULL (callers check it first).
QVariant inteiroOuZero(const QString& texto);
// A typed number as stored: empty gives 0 (as the sheets store an empty number), else the number
// read in the interface language; callers check the text first (Verificacao::numero).
QVariant numero(const QString& texto);
// The same, empty giving NULL.
QVariant numeroOuNulo(const QString& texto);
// A typed text as stored (trailing blanks removed).
QVariant texto(const QString& t);
// A stored value as the sheets show it: numbers in the interface language's format (numero::mostra)
// with every digit they hold (a line saved untouched keeps the stored number:
// Gravacao::comCarregada), texts as they stand, NULL empty.
QString mostra(const QVariant& v);
// A number in the interface language's format with every digit it holds, in plain notation
// ("71,8376", "12"; "71.8376" in English), as every field shows a stored number (never the noise a
// figure worked out in binary holds, 30,366000000000003 showing 30,366).
QString numeroMostrado(double v);
// A stored number shown with at least `casas` decimals and never fewer digits than it holds
// (5 -> "5,00", 71.8376 -> "71,8376"), in the interface language's format; empty for NULL; a text
// that is no number as it stands.
QString comCasas(const QSqlRecord& r, const char* coluna, int casas);
// A number the sheet keeps whole (as mostra or comCasas give it) shown rounded to `casas`
// decimals, as the printed sheet shows it ("4,581585316583696" -> "4,58", "62" -> "62,00"), in the
// interface language's format; an empty text or one that is no number as it stands.
QString arredondado(const QString& guardado, int casas);
// The most decimals a loaded figure shows: no duty, pressure, power or dimension a sheet records is
// known to more; more come only from a figure the program worked out, converted or imported
// ("22,685408593762826"), never from one a user typed.
inline constexpr int kCasasMostradas = 6;
// Shows the numbers of values just loaded as a user reads them: a figure the selection works out (a
// field with casasImpressas) that holds more decimals than the printed sheet shows it with, rounded
// to those ("21,157089" -> "21,16", as the sheet prints it); any other stored figure with more than
// kCasasMostradas decimals rounded to them ("22,685409"), never with fifteen digits a field cannot
// show whole; one with fewer with every digit it holds ("30,366", "21,5"). The fields are `campos`
// of values the caller owns and changes here (a family's numeros of them). An untouched save keeps
// the stored figure whole: it writes only what differs from the values as loaded
// (Gravacao::comCarregada).
void arredondaCarregados(const std::vector<CampoNumero>& campos);
// What a field shown rounded (arredondado of `guardado`) gives back: `guardado` itself while the
// field still shows it so, whatever digits it holds beyond the shown ones (a line saved untouched
// keeps them); otherwise the text typed.
QString lidoArredondado(const QString& campo, const QString& guardado, int casas);
// A column of a record as the sheets show it (empty when the record lacks it).
QString mostra(const QSqlRecord& r, const char* coluna);
// A column of a record as stored, whole (a number-looking text such as "06" stays as it is),
// blanks trimmed; empty for NULL and when the record lacks it.
QString guardado(const QSqlRecord& r, const char* coluna);
// A number a text column keeps (a nozzle's or a well's diameter, in mm), as its number field shows
// it: in the interface language's format with the decimals stored; the catalogue's millimetres
// ("80m") as their number; a text that is no number ("3\"", "150 MM MINIMO") as it stands, so that
// it is shown and saved back whole.
QString numeroEmTexto(const QString& guardado);
// Whether `texto` is an inch size as the catalogue writes a threaded nozzle ("1 1/2\"").
bool ehPolegadas(const QString& texto);
// What such a field stores: the number read by the one reader, as every reader of those texts takes
// it ("1.200,5" -> "1200,5"); a text that is no number (one loaded and left as it was) as it stands.
QString textoDoNumero(const QString& campo);
// The unit shown beside the viscosity of a sheet without a unit field (vertical, submersible):
// the unit the line stores (VISCOSIDADE_UNIDADE, which the save keeps), "cst" for a line without one.
QString unidadeViscosidade(const QString& guardada);
// The option a column of a record stores (see Escolha::de).
Escolha escolhaGuardada(const ListaCodigos& lista, const QSqlRecord& r, const char* coluna);
// Today as stored in DATA_LINHA (an ISO date).
QVariant hoje();

// ---------------------------------------------------------------------------------------------
// Proposal, versions and lines offered

// The proposals a sheet of `familia` offers the user, in text order: the role rule (propostas::
// condicaoAcesso) with the family's status limit: H and V as Carga_cbNum_Proposta (role "A" every
// proposal, the others registered or issued), B and L any status, S registered only.
QStringList propostasDaFolha(const QSqlDatabase& db, const Autor& autor, Familia familia);

// The versions of the number the user may see, the highest first (the default).
QStringList versoesDaFolha(const QSqlDatabase& db, const Autor& autor, const QString& numero);

struct Cabecalho {
    QString numero, versao;
    QString nomeFantasia;
    QString padraoUnitario;
    QString moeda;
    QString status;
    int quantidadeItens = 0;
};
// The proposal's header. Throws FolhaRecusada (SemAcesso) when the user may not see it or it does
// not exist, db::DataError when QUANTIDADE_ITENS is damaged.
Cabecalho leCabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao);

// One entry of a sheet's line list.
struct ItemLinha {
    int linha = 0;
    QString familia; // TIPO_DATASHEET of the stored line (empty: none or no row)
    bool existe = false;
    QString texto; // as the list shows it: "3" or, for B and L, "3 _ H"
};
// The lines 1 … QUANTIDADE_ITENS of the version, and any stored line beyond them; B and L show
// "n _ letter", S offers only the lines without a row or of letter "S" (or empty).
std::vector<ItemLinha> linhasDaFolha(const QSqlDatabase& db, const Cabecalho& cab, Familia familia);
// The line number of a list entry ("3 _ H" -> 3); nothing when it has none.
std::optional<int> numeroDoItem(const QString& texto);

// A sheet opens on the session's current line (the one the scope forms or the price sheet worked
// on last). The version it chooses: `atual` when `versoes` offers it, else the first (the highest).
QString versaoDaSessao(const QStringList& versoes, const QString& atual);
// The entry of `itens` for the session's line `linha`: only a stored line of the family, so that a
// free item or a line of another family is never loaded by itself; nothing otherwise.
std::optional<ItemLinha> linhaDaSessao(const std::vector<ItemLinha>& itens, const QString& linha, Familia familia);

// The unit captions of the proposal's unit standard and its flow, head and pressure factors; the
// base units of the stored values ("kgf/dm3", "m3/h", "m", "kgf/cm2", "cv") and factors 1 when the
// standard is missing.
struct Unidades {
    // The specific weight is typed and stored in kgf/dm³ whatever the standard.
    QString pe = QString::fromUtf8(kUnidadePesoEspecifico), q = QStringLiteral("m3/h"), h = QStringLiteral("m"),
            pr = QStringLiteral("kgf/cm2"), p = QStringLiteral("cv");
    double fatorQ = 1.0, fatorH = 1.0, fatorPR = 1.0;
};
Unidades unidadesDoPadrao(const QSqlDatabase& db, const QString& padrao);
// Appends to a line's columns the correction factors FQ, FR, FH1 … FH4 of a line typed by hand (1)
// and its flow and head in base units (QC, HC: typed value × the standard's factor), as the
// selection's line save writes them.
void acrescentaFatores(std::vector<std::pair<QString, QVariant>>& linha, const QString& vazao, const QString& altura,
                       const Unidades& u);
// Every unit standard name, in text order (the slurry sheet's list).
QStringList padroesUnitarios(const QSqlDatabase& db);

// ---------------------------------------------------------------------------------------------
// Load of a line

// The line's rows as a sheet read them when it loaded the line: its LINHA_PROPOSTA row and its family
// row (each missing when not stored), kept by the sheet with the values it loaded and given to its
// save. Only a load makes one that names a line (leLinha, leLeitura).
struct LeituraDaLinha {
    ChaveLinha chave;          // number, version, line and the family letter read
    db::RetratoLinhas linhas;  // by table: "LINHA_PROPOSTA" and the family table
};
// The line's rows as stored now (what a sheet that stays open after its save keeps for the next one).
LeituraDaLinha leLeitura(const QSqlDatabase& db, const ChaveLinha& chave, Familia familia);
// What a sheet keeps when it clears its pages while a line stays chosen (`linha`): the line's rows
// as stored now, so that the next save of the cleared pages compares with them; none (a save is then
// refused, asking to choose the line again) when no line is chosen or the read fails.
LeituraDaLinha leituraDaEscolha(const QSqlDatabase& db, const QString& numero, const QString& versao,
                                std::optional<int> linha, Familia familia);

enum class EstadoLinha { Nova, Existente };
struct LinhaLida {
    EstadoLinha estado = EstadoLinha::Nova;
    QSqlRecord linha;                   // the LINHA_PROPOSTA row (empty record when new)
    std::optional<QSqlRecord> familia;  // the family row, when it exists
    LeituraDaLinha lida;                // both rows as read, for the save
};
// Reads the line and its family row. Throws FolhaRecusada: SemAcesso when the user may not see the
// proposal, ForaDoVortiga for a "F" line, OutraFamilia for a line whose TIPO_DATASHEET is neither
// the family's letter nor empty.
LinhaLida leLinha(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, Familia familia);

// ---------------------------------------------------------------------------------------------
// Save and delete

using Colunas = std::vector<std::pair<QString, QVariant>>;

struct Gravacao {
    ChaveLinha chave; // number, version, line; the family letter is the sheet's
    Familia familia = Familia::Horizontal;
    Colunas linha;          // LINHA_PROPOSTA columns written to a new and an existing row
    Colunas linhaSoNova;    // written only when the row is new (TIPO_SELECAO "M" is added)
    Colunas familiaRow;     // columns of the family row, new or existing
    Colunas familiaSoNova;  // only when the family row is new
    Colunas proposta;       // PROPOSTA columns of the version (the slurry sheet's unit standard, currency)
    // A check of the sheet's own that reads the database, run inside the save's transaction after
    // the rights; it throws FolhaRecusada to refuse.
    std::function<void(const QSqlDatabase&)> confere;
    // What the same save writes from the values as the sheet loaded them (see carregada). On an
    // existing row a column with the same value here is left as stored: nothing the user changed
    // feeds it, so a line loaded and saved without typing keeps every row as it was.
    std::optional<Colunas> linhaCarregada, familiaCarregada;
    // Fills linhaCarregada and familiaCarregada from `carregada()`, the save of the values as
    // loaded, when it is the save of the same line; values as loaded that make no save (a check
    // refuses them) are left aside, and every column is written.
    void comCarregada(const std::function<Gravacao()>& carregada);
    // The caption of the field that fills a column, as the sheet labels it (rotuloDaColuna), which
    // a refusal names; empty (or unset) for a column no field of the sheet's tables fills.
    std::function<QString(const QString& coluna)> rotulo;
};

// A field of a sheet (its value in the sheet's values) with its caption as the sheet labels it.
struct CampoRotulado {
    const QString* texto;
    const char* rotulo;
};
// The fields of a family's number table (numeros) and text table, for rotuloDaColuna.
std::vector<CampoRotulado> rotulados(const std::vector<CampoNumero>& numeros, std::span<const CampoTexto> textos = {});

// The caption of the field of `v` whose value the save writes to column `coluna` of the line or its
// family row: each field of `campos(v)` in turn given a value of its own, the first whose save
// (`gravacao`) then writes something else to that column. Empty when none does.
template <class V>
QString rotuloDaColuna(const QString& coluna, const V& v, const std::function<std::vector<CampoRotulado>(const V&)>& campos,
                       const std::function<Gravacao(const V&)>& gravacao)
{
    auto valor = [&coluna](const Gravacao& g) -> std::optional<QVariant> {
        for (const Colunas* cs : {&g.linha, &g.familiaRow})
            for (const auto& [nome, valor] : *cs)
                if (nome.compare(coluna, Qt::CaseInsensitive) == 0)
                    return valor;
        return std::nullopt;
    };
    std::optional<QVariant> antes;
    try {
        antes = valor(gravacao(v));
    } catch (const db::DbError&) {
        return {};
    }
    const size_t n = campos(v).size();
    for (size_t i = 0; i < n; ++i) {
        V outro = v;
        const CampoRotulado c = campos(outro)[i];
        // The field lives in `outro`, which this copy owns.
        QString& texto = *const_cast<QString*>(c.texto);
        texto = texto == QLatin1String("7654") ? QStringLiteral("4567") : QStringLiteral("7654");
        try {
            if (valor(gravacao(outro)) != antes)
                return QString::fromUtf8(c.rotulo);
        } catch (const db::DbError&) {
        }
    }
    return {};
}
// Writes the proposal columns, the line row (inserted or updated by its existence read inside the
// save), the proposal totals and the family row, in one transaction, after the user's right to
// change the proposal and the line's kind (not "F", not of another family) were checked inside it.
// An existing row is updated in the columns the user changed (every column without the values as
// loaded) and in those the save sets itself when the stored row holds another value: TIPO_DATASHEET
// the family letter (over an empty one), FQ, FR and FH1 to FH4 the 1 of a line typed by hand;
// DATA_LINHA takes today's date only when some other column of the line or its family row changes.
// `lida` is what the sheet read of the line when it loaded it (LinhaLida::lida): a column the user
// changed that another save changed too since that reading (its stored value is no longer the one
// read, nor the one typed) refuses the save, naming the column; a column only the other save changed
// is left as it stored it; a row deleted or added since the reading refuses the save as well. The
// refusal is db::RegistroDesatualizado, and nothing is written.
// Throws FolhaRecusada for a refusal, StatusDesatualizado when the proposal totals refuse the change
// (Atualiza_Totais), db::DbError naming the table that failed; nothing is written then.
// The refusal names the field by its caption (Gravacao::rotulo), else by the column.
// Returns the line's rows as stored once the save wrote them (read inside its transaction): the
// reading a sheet that stays on the line keeps for its next save.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Gravacao& g, const LeituraDaLinha& lida);

// Deletes the line from every line table and recomputes the totals, in one transaction, after the
// user's right and the line's kind were checked. `lida` is the sheet's reading of the line (as for
// grava): when another save changed, deleted or added the line or its family row since, the delete
// is refused (db::RegistroDesatualizado) and nothing is deleted. Throws as grava.
void excluiLinha(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, Familia familia,
                 const LeituraDaLinha& lida);

} // namespace vortiga::folhas
