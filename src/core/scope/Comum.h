#pragma once
// Pieces shared by the scope of supply of every pump family: the key of a line's rows in SQL, the
// numbers as the pages type and show them, the texts of the stored choices, the stored rows of a
// line read by key word, the checks of a line before its save, the delete of a family's rows and
// the write of the rows, each failure naming what failed.
#include "db/Memoria.h"
#include "db/Sql.h"
#include "scope/Horizontal.h"
#include "scope/Motores.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vortiga::escopo {

// ---------------------------------------------------------------------------------------------
// SQL of a line's rows

inline const QString kAcesLinha = QStringLiteral("ACESSORIO_LIN_PROPOSTA");
inline const QString kChaveSql = QStringLiteral("NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");
// The tests rows of a line: "PCQ", a blank and exactly two more characters (as LIKE 'PCQ __', with
// the same case rule on both databases).
inline const QString kCondicaoPcq =
    QStringLiteral("(SUBSTR(ACESSORIO_PARA_BOMBA, 1, 4) = 'PCQ ' AND LENGTH(ACESSORIO_PARA_BOMBA) = 6)");

// The values of kChaveSql: number, version, line.
QVariantList chaveValores(const ChaveLinha& c);
// "number/version/line", naming the line in the messages of damaged rows.
QString nomeLinha(const ChaveLinha& c);

// A column of a family's row or of the line that a save derives from something else (the chosen
// motor's starting method, winding, code or diameter, the catalogue's item code of the pump): one
// rule for every family's save: it is written only when what it derives from is known, and keeps
// the stored value otherwise (no motor found, no motor chosen, a pump the catalogue does not hold),
// so that a save of pages nobody touched leaves it as it was. colunaDerivada gives the assignment
// "COLUNA = COALESCE(?, COLUNA)" of an UPDATE, valorDerivado its value: the derived text, or NULL
// when it is empty (its source not known).
QString colunaDerivada(const QString& coluna);
QVariant valorDerivado(const QString& valor);

// ---------------------------------------------------------------------------------------------
// Numbers and lists of the pages

// A number typed or shown with a decimal comma (or point); nothing when empty or not a finite number.
std::optional<double> paraNumero(const QString& texto);
// The same read as the typed fields of the selection read theirs (lerNumeroFinito); nothing when empty.
std::optional<double> numeroLido(const QString& texto);
// A number as the pages show it: as every field shows a stored number (numeroMensagem), decimal comma.
QString comVirgula(double v);
// A stored value as the pages show it: a number with a decimal comma, a text as it stands, NULL empty.
QString textoNumero(const QVariant& v);
// The unit of a line's powers (the absorbed power, the power at the curve's end): the power unit of
// its proposal's unit standard (P_ORIGEM), as the line keeps them; the motor catalogues' own unit
// (propostas::kUnidadePotenciaCatalogo) for a proposal without one. Every scope page shows a power
// with its unit. From the proposal's PROPOSTA row already read (none: the catalogue's unit) and the
// unit standards of the catalogue (kept for the session). Throws db::DbError.
QString unidadePotenciaDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta);
// Each field of the table in order (those of a group not chosen left aside): an empty one passes; the first text the reader refuses throws
// EntradaInvalida with the reader's reason, naming the field.
void exigeNumeros(std::span<const CampoNumero> campos);
// A typed number, read in the interface language (a sign taken); nothing when empty or not read.
std::optional<double> numeroDigitado(const QString& texto);
// The same value exactly, for quantities and lengths that count rows.
std::optional<Decimal> decimalDigitado(const QString& texto);
// A typed number as the rows and the family rows keep it in a text column: the value read, with
// the decimal comma and the decimals as typed ("1.200,5" -> "1200,5", "46,0" -> "46,0", in English
// "1,200.5" -> "1200,5"), the form every reader of those texts takes; an empty text stays empty, a
// text that is no number is kept as typed.
QString numeroGuardado(const QString& texto);
// A stored value (a number column or a text) as a field shows it: a number in the interface
// language's format, every digit it holds; a text as it stands; NULL empty.
QString textoMostrado(const QVariant& v);
// A number a row keeps as text, as a field shows it: in the interface language's format with the
// decimals stored ("1,5" shows "1.5" in English, "46,0" shows "46,0"), so that it is saved back as
// it stands; a text that is no number as it stands.
QString numeroMostrado(const QString& guardado);

// A quantity typed for an item the rows count (other items, the borehole supplies): a whole number
// of 1 or more, blanks around allowed. Otherwise throws EntradaInvalida naming `campo` (its
// caption), saying whether the text is not a number at all or not such a whole number: a row with
// a quantity of 1,5 or -3 would keep the price sheet of the proposal from opening.
void exigeQuantidade(const QString& valor, const QString& campo);
// Whether `a` comes before `b` in a list the pages offer, in the order a reader expects, the same
// on both databases: numbers (in the interface language's format, as the lists show them: "5,5",
// "10") by their value ("5,5, 7,5, 10", never "10, 5,5, 7,5"); other texts by character codes, a
// run of digits in them by its value ("90S" before "100L", "220/380" before "440"); texts that
// compare alike, by character codes.
bool antesNaLista(const QString& a, const QString& b);
// A list in that order.
void ordena(QStringList& l);
// Whether every field is filled in (blanks do not count).
bool cheio(std::initializer_list<const QString*> campos);
// Puts `valor` into `lista` when it is not there (first with `noInicio`; otherwise in its place of a
// list in the order of antesNaLista, at the end of any other), so that a stored choice can be shown.
void garanteNaLista(QStringList& lista, const QString& valor, bool noInicio = false);

// The speed bands 880-960, to 1200, 1500, 1800, 3000 and 3600 give `classes` in that order; 0 outside.
int classePorFaixa(int rotacao, const std::array<int, 6>& classes);
// Why a coupling list is empty for a motor of `rotacao` rpm (as the page shows it) that no coupling
// speed class takes (classePorFaixa: 880 to 3600 rpm; a 750 rpm motor at 50 Hz, a 720 rpm one at
// 60 Hz): the coupling catalogue rates its models by those classes, so no maker lists one. Every
// family's coupling list says it before anything else.
Mensagem motivoSemClasseLuva(const QString& rotacao);

// ---------------------------------------------------------------------------------------------
// Texts of the stored driver rows ("ACIONADOR": CA5 the driver, CA6 the supply), for each family's
// choices of the same names. A stored text is read by mesmoCodigo: "ELETRICO" is the electric
// driver as "ELÉTRICO" is.

template <typename Acionador>
QString textoAcionador(Acionador a)
{
    if (a == Acionador::Eletrico)
        return QStringLiteral("ELÉTRICO");
    if (a == Acionador::Gasolina)
        return QStringLiteral("A GASOLINA");
    if (a == Acionador::Diesel)
        return QStringLiteral("A DIESEL");
    if (a == Acionador::Turbina)
        return QStringLiteral("TURBINA");
    return {};
}

template <typename Acionador>
Acionador acionadorDe(const QString& ca5)
{
    if (mesmoCodigo(ca5, QStringLiteral("ELÉTRICO")))
        return Acionador::Eletrico;
    if (mesmoCodigo(ca5, QStringLiteral("A GASOLINA")))
        return Acionador::Gasolina;
    if (mesmoCodigo(ca5, QStringLiteral("A DIESEL")))
        return Acionador::Diesel;
    return Acionador::Turbina;
}

template <typename Fornec>
QString textoFornecMotor(Fornec f)
{
    if (f == Fornec::MotorWQB)
        return QStringLiteral("MOTOR WQB");
    if (f == Fornec::MotorCliente)
        return QStringLiteral("MOTOR CLIENTE");
    if (f == Fornec::SelecaoWEG)
        return QStringLiteral("SELECAO WEG");
    return {};
}

template <typename Fornec>
Fornec fornecMotorDe(const QString& ca6)
{
    if (mesmoCodigo(ca6, QStringLiteral("MOTOR WQB")))
        return Fornec::MotorWQB;
    if (mesmoCodigo(ca6, QStringLiteral("MOTOR CLIENTE")))
        return Fornec::MotorCliente;
    if (mesmoCodigo(ca6, QStringLiteral("SELECAO WEG")))
        return Fornec::SelecaoWEG;
    return Fornec::SemMotor;
}

// ---------------------------------------------------------------------------------------------
// Proposal lists and rights

// The proposal numbers of escopo::listaPropostas narrowed to `somente` when it is given: when the
// user does not reach it, every number (`todasSemEla`) or none.
QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor, const QString& somente, bool todasSemEla);

// Every line of a version with its family letter (TIPO_DATASHEET), ascending.
std::vector<std::pair<int, QString>> linhasComFamilia(const QSqlDatabase& db, const QString& numero, const QString& versao);

// Throws propostas::AlteracaoRecusada (PropostaInexistente, SemAcesso, ProjetoDeOutroLogin) when
// the proposal version does not exist or the user may not see it.
void exigeLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao);
// The same from the proposal's PROPOSTA row already read (LeituraDaLinha::proposta).
void exigeLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                  const std::optional<QSqlRecord>& proposta);

// ---------------------------------------------------------------------------------------------
// The load of a line

// The line's LINHA_PROPOSTA row from the row every family's load read first (LeituraDaLinha).
// Throws db::DbError naming the item when the line does not exist.
QSqlRecord leLinhaProposta(const std::optional<QSqlRecord>& lida, const ChaveLinha& chave);

// How a family's page reads a line's own rows: the family's table (none: the line has no row of its
// own there), the condition on that row (" AND ..."), the order of the accessory rows (an ORDER BY
// list; none: as the database gives them).
struct FormaDaLinha {
    QString tabela, condicao, ordem;
};
// The page of family letter `familia`: "H", "V", "B", "S", "L"; any other, the package set's.
FormaDaLinha formaDaLinha(const QSqlDatabase& db, const QString& familia);

// A line's own rows as its page's load reads them, together in one round trip on the server
// (db::leJuntos): its proposal's PROPOSTA row, its LINHA_PROPOSTA row, its row of the family's
// table (FormaDaLinha), whole, none when missing; and its accessory rows, of every family letter. The
// reads of the catalogue the load makes whatever the line (`doCatalogo`) go in the same round trip
// when they are not kept yet, and are kept (db::leCatalogo finds them). The line's reads are a step's
// (db::doPasso): a page opening on the line sends them ahead with its own (preleAbertura).
struct LeituraDaLinha {
    std::optional<QSqlRecord> proposta, linha, familia;
    std::vector<QSqlRecord> acessorios;
    std::optional<LidoDaLinha> lido; // what the page read, taken with these rows
};
LeituraDaLinha leLinhaDaPagina(const QSqlDatabase& db, const ChaveLinha& chave, const FormaDaLinha& forma,
                               const QList<db::Leitura>& doCatalogo = {});
QList<db::Leitura> leiturasDaLinhaDaPagina(const ChaveLinha& chave, const FormaDaLinha& forma);
// The user's right to read the line's proposal, checked from the proposal's row `lida` holds
// (propostas::AlteracaoRecusada, as cabecalho throws it), and the proposal's client and currency.
void exigeLeituraDaLinha(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida,
                         QString& cliente, QString& moeda);
// A line entered outside this tool (TIPO_SELECAO "F") and the message that refuses it.
bool foraDoVortiga(const QSqlRecord& linhaProposta);
Mensagem avisoForaDoVortiga();
// Whether the line (family letter and series as stored) is of the package series, whose scope is
// written by the package page ("Acessórios para Torvegolt") whatever its family; and what a
// family's set says of such a line.
bool linhaDePacote(const QString& tipoDatasheet, const QString& modelo);
Mensagem avisoPacote(int linha);
// A stored number of the line (nothing when empty); db::DataError naming the line when damaged.
std::optional<double> numeroDaLinha(const QSqlRecord& linhaProposta, const char* coluna, const ChaveLinha& chave);

// ---------------------------------------------------------------------------------------------
// The stored rows of a line

// A line's accessory rows by key word (ACESSORIO_PARA_BOMBA), of the family letter `familia` when
// given; of rows with the same key word the first in the order `ordem` (an ORDER BY list) counts.
class LinhasGravadas {
public:
    LinhasGravadas(const QSqlDatabase& db, const ChaveLinha& chave, const QString& familia = {}, const QString& ordem = {});
    // The same from the rows already read (LeituraDaLinha::acessorios), in their order; of the
    // family letter `familia` only when given.
    explicit LinhasGravadas(const std::vector<QSqlRecord>& registros, const QString& familia = {});
    std::optional<QSqlRecord> linha(const char* chave) const;
    bool vazia() const { return linhas_.empty(); }
    // Column CA<n> of a row.
    static QString ca(const QSqlRecord& r, int n);

private:
    std::map<QString, QSqlRecord> linhas_;
};

// The OUTROS1..3 rows into the three other items (quantity, description, code).
void leOutros(const LinhasGravadas& linhas, std::array<OutroItem, 3>& outros);

// The OUTROS1..3 rows of the other items with a description, each made by `novo` from its key word.
// An item without quantity is left out, or with `quantidadePadrao` takes that quantity.
void acrescentaOutros(std::vector<Reg_Aces>& regs, const std::array<OutroItem, 3>& outros,
                      const std::function<Reg_Aces(const char*)>& novo, const QString* quantidadePadrao = nullptr);

// ---------------------------------------------------------------------------------------------
// Save and delete

// The line's LINHA_PROPOSTA row at a save (QTD_BOMBAS, TIPO_DATASHEET, TIPO_SELECAO, MODELO and the
// columns `colunas`, comma-led): throws db::DbError when it does not exist, when `familia` is given
// and the line is of another family (`outraFamilia` said) or of the package series (avisoPacote),
// or when it was not made by the selection.
QSqlRecord linhaDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave, const QString& familia, const Mensagem& outraFamilia,
                           const QString& colunas = {});
// The same checks of the line's row already read whole (PrecosDaGravacao::lida).
QSqlRecord linhaDaGravacao(const std::optional<QSqlRecord>& lida, const ChaveLinha& chave, const QString& familia,
                           const Mensagem& outraFamilia);
// QTD_BOMBAS of that row as the rows' quantity ("0" when empty); db::DataError when damaged.
QString qtdBombas(const QSqlRecord& linha, const ChaveLinha& chave);

// The error of a save that failed at `passo` (a table or a row's key word).
db::DbError falhaGravacao(const ChaveLinha& chave, const QString& passo, const db::DbError& erro);

// What the price build-up sheet left on a row that a save deletes, as stored text: its factor and
// discount, its unit price (nothing when empty or damaged), its quantity (nothing when damaged),
// its description and its attributes CA1 to CA15.
struct ValoresGuardados {
    QString fator, desconto;
    std::optional<QString> preco;
    std::optional<QString> quantidade;
    QString descricao;
    QStringList atributos;
    QString familia; // TIPO_DATASHEET of the row
};
// The deleted rows' values by what each row is: its key word (its group and place on the page; an
// other item's place "OUTROS1".."OUTROS3" is told apart by its description as well), never its item
// code, which a save may change or leave empty. In a fixed order.
using GuardadosDaPlanilha = QHash<QString, QList<ValoresGuardados>>;

// Before the rows are written again: what the line's accessory rows of the family letter `familia`
// (every family when empty) hold, the tests rows kept or not, from the action's locked read of the
// line (precos::leLinha with `trava`: every accessory row of the line, which no other save changes
// until the transaction ends), ordered an empty value before any number, on both databases; their
// DELETE (pedidoApagaLinhas) goes before the rows' writes in their round trip (insereLinhas'
// `antes`).
GuardadosDaPlanilha guardadosDaLeitura(const std::vector<QSqlRecord>& acessorios, const QString& familia, bool mantemTestes);
// guardadosDaLeitura of a save's locked read of the line, the tests rows kept; a damaged row fails
// the save naming the accessory rows (falhaGravacao).
GuardadosDaPlanilha guardadosDaGravacao(const std::vector<QSqlRecord>& acessorios, const ChaveLinha& chave, const QString& familia);
db::Pedido pedidoApagaLinhas(const ChaveLinha& chave, const QString& familia, bool mantemTestes);

// Prices row `r` from the accessory catalogue as the item `codigo` of the maker's that the save
// chose (Busca_Preco in the currency `moeda`), marked so (Reg_Aces::doCatalogo): when the catalogue
// gives it no price, for want of a code (`semCodigo` says why) or of a price for the code, the row
// keeps the price it had and the save names it (insereLinhas).
void precoDoCatalogo(const QSqlDatabase& db, Reg_Aces& r, const QString& codigo, const QString& moeda,
                     const Mensagem& semCodigo = {});
// The same, the price looked up later with the other rows' of the save in one read of the catalogue
// (Busca_Precos), before the rows are written or shown.
void precoAdiadoDoCatalogo(Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo = {});

// Writes the rows in order under the line's key (its family letter in `chave`). A row that is the
// same as a deleted one (the same key word, of the line's family letter first; an other item
// ("OUTROS1".."OUTROS3") also of the same description), whatever its item code, keeps what the price
// build-up sheet gave that row, so that a save of pages nobody touched loses nothing typed on the
// sheet:
// - its factor and discount;
// - its unit price when the save gives it none (a row it does not price, or priced from a code the
//   catalogue has no price for): a price typed on the sheet is the only price such a row has. A row
//   the save priced keeps the save's price;
// - its quantity, by where the save takes the row's quantity from (Reg_Aces::origemQuantidade): a
//   quantity of the family's own (the line's pumps, one set) gives way to the one stored; one
//   worked out from a measure the row keeps gives way while the row's attributes are as stored; a
//   quantity typed on the page, and the pump row's ("BOMBA": the line's number of pumps), are the
//   save's.
// A row the save prices from the catalogue (precoDoCatalogo) that the catalogue does not price keeps
// the price it had, never 0 in silence: it is returned (Trocas::semCatalogo), with why and what it
// kept, to be named. A row outside the maker's supply (propostas::foraDoFornecimento: the client's,
// not included) keeps no price. What each change does to the line's price is named by the
// comparison of the line's rows before and after the save (PrecosDaGravacao).
// The rows go to the database together, in one round trip on the server (db::execJuntos).
// A failure throws falhaGravacao naming the row's key word.
// `depois`: the save's other writes (its family's row, the line's row), each with the step a failure
// of it names, sent with the rows in the same round trip. With `releLinha`, the line is read again
// after them in that round trip too (Trocas::linhaDepois, for PrecosDaGravacao::conclui): only for
// a save that writes nothing more of the line before it concludes.
Trocas insereLinhas(const QSqlDatabase& db, const std::vector<Reg_Aces>& regs, const ChaveLinha& chave,
                    GuardadosDaPlanilha guardados = {}, const QList<QPair<db::Pedido, QString>>& depois = {},
                    bool releLinha = false, const QList<QPair<db::Pedido, QString>>& antes = {});

// The result of a save, after the line's price was brought in line with its rows: rows written, the
// items without price and their message, what the save did to the line's price (`trocas`,
// PrecosDaGravacao::compara) and its message, designer mode.
Gravacao gravacao(int linhas, const QStringList& semPreco, bool projetista, const TrocasDaLinha& trocas = {});

// The message of a save whose rows leave an item the maker supplies to choose, which every page of
// the line then prints as "a definir": a driver ("ACIONADOR" neither the client's motor nor none)
// without its maker (CA2) or power (CA9), a coupling the maker supplies ("LUVA ELASTICA" with CA6
// "WQB") without its maker (CA5) or model (CA3). Empty when the rows leave nothing to choose.
Mensagem avisoADefinir(const std::vector<Reg_Aces>& regs);

// The motor a scope page chose for the line, as every family's save keeps it (one rule): the power
// of a motor in the line's scope (the maker's or the client's), as the page lists it in the motor
// catalogue's unit, becomes the line's motor (LINHA_PROPOSTA.MOTOR_RECOMENDADO), in the line's own
// power unit (motor::PotenciasDaLinha::naLinha), so that every page and every form prints the motor
// chosen. No motor in the scope, or no power chosen (nothing), leaves the line's motor as it was. A
// failure throws falhaGravacao.
void gravaMotorEscolhido(const QSqlDatabase& db, const ChaveLinha& chave, std::optional<double> potenciaDoCatalogo);
// The UPDATE of that rule, for the powers of the line's proposal `potencias`; nothing to write
// without a power chosen.
std::optional<db::Pedido> motorEscolhido(const motor::PotenciasDaLinha& potencias, const ChaveLinha& chave,
                                         std::optional<double> potenciaDoCatalogo);

// A delete's statements ("DELETE FROM …", and the "UPDATE …" that go with it) together, one round
// trip on the server, then `depois` in the same round trip; the queries of `depois`. A failure says
// the item was not deleted and names the table of the statement that failed.
std::vector<QSqlQuery> excluiJuntos(const QSqlDatabase& db, const ChaveLinha& chave, const QList<db::Pedido>& exclusoes,
                                    const QList<db::Pedido>& depois = {});
// Deletes the line's rows of `tabela` matching the key and `condicao`, as excluiJuntos.
void excluiDaLinha(const QSqlDatabase& db, const ChaveLinha& chave, const QString& tabela, const QString& condicao = {},
                   const QVariantList& valores = {});

} // namespace vortiga::escopo
