#pragma once
// A manual proposal line as its editor holds it, and the description of each family's editor.
//
// The editors of the six families (horizontal "H", submersible "B", drainage "D", engine-driven
// "E", valve "F", submersa "S") are one form built from a descriptor: its pages and controls, the
// price sheet's item rows. Everything the form shows is an EstadoLinha: texts of the edits, combo
// boxes and unit labels, ticks of the check boxes, chosen items of the radio groups, which fields
// are disabled, the lists of the combo boxes and the price sheet. Loading, the reactions of the
// fields, the scope rows, the price lookup and the save are functions of the family over that
// state (Familia), so they run and are tested without a screen.
#include "db/Retrato.h"
#include "manual/Planilha.h"
#include "proposals/Alteracao.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vortiga::manual {

struct GravacaoManual; // what a save writes (Gravacao.h)

// ---------------------------------------------------------------------------------------------
// The header's part of a line: the proposal, the item and its key data.
struct CabecalhoLinha {
    QString numero;       // NUM_PROPOSTA
    QString versao;       // VERSAO_PROPOSTA
    int linha = 0;        // LINHA_PROPOSTA
    QString tag;          // TAG (at most 15 characters)
    QString qtdBombas;    // QTD_BOMBAS as typed
    QString modelo;       // MODELO
    QString tamanho;      // TAMANHO
    bool alternativa = false; // TIPO_LINHA_PROPOSTA "A" (else "B")
    QString refAltern = QStringLiteral("0"); // LINHA_REF_ALTERN as typed
    QString padraoUnitario;  // NOME_PADRAO_UNITARIO of the proposal
    QString tipoDatasheet;   // the model's catalogue letter (MODELO_BOMBAS.TIPO_DATASHEET)
    QChar letraEditor;       // the editor's letter (H, B, D, E, F, S)
    bool linhaExiste = false;    // the LINHA_PROPOSTA row exists
};

// Everything an editor shows.
struct EstadoLinha {
    CabecalhoLinha cab;
    QHash<QString, QString> textos;   // edits, combo boxes and unit labels, by control name
    QHash<QString, bool> marcas;      // check boxes, by name
    QHash<QString, int> escolhas;     // radio groups: chosen item, -1 none
    QSet<QString> desabilitados;      // controls disabled now (besides those the descriptor fixes)
    QHash<QString, QStringList> listas; // combo lists filled at run time (they replace the fixed items)
    PlanilhaManual planilha;
    bool familiaExiste = false;        // the family row exists (known after the load)
    // The line's stored rows as the editor read them (abreLinha, then each save): its save refuses
    // when another save changed, deleted or added one since. Nothing: no comparison.
    std::optional<db::RetratoLinhas> lida;

    QString texto(const QString& nome) const { return textos.value(nome); }
    bool marcado(const QString& nome) const { return marcas.value(nome); }
    int escolha(const QString& nome) const { return escolhas.value(nome, -1); }
    // Ticks or unticks a check box; enables (ticked) or empties and disables (unticked) its
    // detail fields. The caller runs the scope rows afterwards.
    void marca(const QString& caixa, bool marcado, const QStringList& detalhes = {});
};

// Whether two states hold the same typed values: the edits and combo boxes, the boxes ticked, the
// choices and every cell of the price sheet. An editor closed with values that differ from those
// it loaded or last saved asks before they are dropped.
bool mesmaEdicao(const EstadoLinha& a, const EstadoLinha& b);

// ---------------------------------------------------------------------------------------------
// Descriptor of an editor's screen.

enum class TipoControle {
    Edit,        // QLineEdit
    Combo,       // editable drop-down
    ComboLista,  // pick-only drop-down
    Caixa,       // check box (caption in `rotulo`)
    Grupo,       // radio group (title in `rotulo`, items in `itens`)
    Rotulo,      // a caption whose text is state (a unit label)
};

struct Controle {
    QString nome;          // objectName
    TipoControle tipo = TipoControle::Edit;
    QString rotulo;        // caption in front ("&" marks the buddy's shortcut), or the box's caption
    QString unidade;       // caption of the unit label behind it (stored caption)
    QString nomeUnidade;   // name of that unit label when the unit standard overwrites it ("lblQ1")
    QStringList itens;     // fixed items of a combo box or radio group
    bool ordenado = false; // combo keeps its list sorted
    int maxLen = 0;        // combo / edit length limit (0 none)
    bool fixoDesabilitado = false; // always disabled (display only, or the always-ticked boxes)
    int colunas = 1;       // radio group columns
    bool temReacao = false; // a change of this control runs Familia::reage (combo OnChange, box and radio click)
    int colunaPagina = 0;   // the page's column it goes into: 0 left, 1 right (pages are two columns)
    bool mesmaLinha = false; // on the row of the control before it (the second of "Norma / Classe / Posição")
    bool maiusculas = false; // typed letters become capitals
};

struct Pagina {
    QString nome;   // objectName of the page ("tsPerformance")
    QString titulo; // caption ("Performance")
    std::vector<Controle> controles; // in tab order
    QString primeiroCampo; // focused when the page is entered
    QString ultimoCampo;   // leaving it shows and focuses the next page
};

struct Descritor {
    QChar letra;            // editor letter
    QString nomeForma;      // "TfPropSimplesH"
    QString nomePaginas;    // page control's name ("pcHorizontal")
    QString titulo;         // window caption
    std::vector<Pagina> paginas; // the four data pages before "Preços" and "Impressão"
    QString botaoFatorDesc; // "Button1" (H, F, S) or "Button2" (B, D, E)
};

// One item row of a family's scope table as the choices make it.
struct LinhaPlano {
    QString descricao;        // column B when in use
    bool emUso = false;
    bool sempreQuantidade = false; // takes the pump quantity even when A is not 0
    bool umaUnidade = false;  // "DESENHOS": 1 instead of the pump quantity
    QString chave{};          // the kind of the scope row the save writes from it (ACESSORIO_PARA_BOMBA)
    // The control whose tick or choice puts the row in use and has the save write its scope row
    // ("cbxAtuador", "rgTipoKit", "cbSelPlanoSel"); empty for a row always in use with nothing to
    // choose. `opcao`: the item of that radio group that puts it in use, when only one does.
    QString controle{};
    QString opcao{};
};

// ---------------------------------------------------------------------------------------------
// One family's behaviour.
class Familia {
public:
    virtual ~Familia() = default;
    virtual const Descritor& descritor() const = 0;
    // Number of item rows of the price sheet (N).
    virtual int itens() const = 0;

    // The state of a new line (the header's data in `e.cab`): catalogue lists, construction data
    // read from the catalogue, the empty sheet with its default charges, the scope rows.
    virtual EstadoLinha nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const = 0;
    // The state of a stored line: as `nova`, then the stored line, its family row and scope rows,
    // the proposal's charges, then the scope rows. Throws db::DbError when rows cannot be read.
    virtual EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const = 0;

    // The user changed `controle` (a combo's text, a box's tick, a radio's choice, or entered the
    // page "Preços" with controle == "TabSheet5"): what follows in the other fields and the rows.
    virtual void reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const = 0;
    // The item rows of the price sheet as the current choices make them: in row order, each with
    // the control that puts it in use.
    virtual std::vector<LinhaPlano> plano(const EstadoLinha& e) const = 0;
    // The item rows from the current choices ("AlteraPlan"): the rows of `plano` applied to the
    // sheet (aplicaPlano).
    virtual void alteraPlan(EstadoLinha& e) const;
    // "Pesquisa preços em UPK": catalogue prices into column C.
    virtual void pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const = 0;

    // What "Gravar" writes for `e`: checks the typed values first (throws EntradaInvalida naming
    // the field) and gives the line's LINHA_PROPOSTA columns, its family row and its scope rows.
    // Writes nothing.
    virtual GravacaoManual gravacao(const QSqlDatabase& db, const EstadoLinha& e) const = 0;
    // "Gravar": checks the typed values (throws EntradaInvalida naming the field, nothing written),
    // then writes what changed of the line, its family row and scope rows, and the proposal
    // totals, in one transaction (gravaLinhaManual with this family). Returns the line's rows as
    // stored after the save (for EstadoLinha::lida). Throws propostas::AlteracaoRecusada or
    // db::DbError; nothing is changed then.
    virtual db::RetratoLinhas grava(const QSqlDatabase& db, const propostas::Autor& autor, const EstadoLinha& e) const;
};

// The family of an editor letter (H, B, D, E, F, S); nullptr for any other letter.
const Familia* familia(QChar letraEditor);

// The families, each defined in its own source file.
const Familia& familiaH();
const Familia& familiaB();
const Familia& familiaD();
const Familia& familiaE();
const Familia& familiaF();
const Familia& familiaS();

} // namespace vortiga::manual
