// Demo proposals of the printed documents, written into a new database only:
//
// - four registered proposals of the built-in user's division, in the three currencies the program
//   prices in ("R$", "US$" and "FPK"), with packing, freight and other charges;
// - a line of every family (H, V, B, S, L) made by the selection ("A", on a size and speed the demo
//   catalogue has curves for) and typed on a sheet ("M"), each with its family row and the scope rows
//   of every kind the pages print (a driver of the customer and one of none among them, and a line
//   with two rows of one priced kind); lines of the package series "TORVEGOLT", "TORVEGOLT FENDRIX"
//   and "TORVEGOLT SUBMERSA" and of "OXRATEMS"; a spare-parts line (TIPO_DATASHEET "P") named by
//   LINHA_VINCULO of the pump line it serves;
// - a three-line proposal for the fax road: a basic horizontal line, a submersible alternative of
//   it and a line made outside the program ("F");
// - what the fax cover reads: the contacts' fax numbers, the sales divisions of this year and the
//   next ones, and the letterhead of the south-east division (the other divisions print the maker's).
//
// The pump lines are priced as the price sheet writes them back (a line's pumps are its pump
// row's quantity) and the totals recomputed from the lines.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "demo/DemoPropostas.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Alteracao.h"
#include "proposals/Fornecimento.h"
#include "proposals/GravaLinha.h"
#include "proposals/Linhas.h"
#include "scope/Comum.h"
#include "scope/Pacote.h"
#include "scope/Submersa.h"
#include "session/Relogio.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vortiga::demo {

using namespace db;

namespace {

using apoio::Colunas;
using apoio::construtivo;
using apoio::insere;
using apoio::textoDe;

// insereProposta stores this in COMENTARIOS_PROPOSTA of each proposal it writes, which marks those
// rows as demo data in the database.
const QString kComentario = QStringLiteral("Proposta de demonstração dos documentos.");

// The demo data is kept in narrow string literals holding accented UTF-8 text, so it has to be
// decoded as UTF-8; reading it as Latin-1 would split a letter such as the Á of ÁGUA into two
// characters. A null pointer gives a null QString, so an optional text left unset needs no check
// here.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

double numeroDe(const QSqlRecord& r, const char* coluna)
{
    // QSqlRecord returns -1 for a column it does not have, so an empty record reads as 0, and a
    // NULL value converts to 0 as well. The family builders rely on this: a size without
    // construction data yields zero diameters and weights, not an error.
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 ? 0.0 : r.value(i).toDouble();
}

QString material(const QSqlDatabase& db, const QString& modelo, const QString& comb, const char* peca)
{
    // The part names carry accents (CARCAÇA, LUVA PROT. DO EIXO), so they go through u() before
    // the lookup. Passing them as Latin-1 would make the name differ from the catalogue's text.
    return apoio::material(db, modelo, comb, u(peca));
}

// A package line's scope as its one page saves it ("Acessórios para Torvegolt"): the motor's phases
// and voltage and the power cable chosen there, and the unit prices typed on the price sheet for
// its rows without an item code, which the package save does not price (it prices the pump row
// from the catalogue).
struct EscopoPacote {
    // The phases and the voltage choose the pump: escopoDoPacote passes both to
    // escopo::pacote::bomba before it asks for the priced rows.
    escopo::pacote::Fases fases;
    const char* tensao;
    bool cabo = false;
    const char* comprimentoCabo = "";
    // The key word is compared with ACESSORIO_PARA_BOMBA of the rows the package produces. A word
    // that matches no row is passed over silently, so a misspelt one leaves that row without its
    // typed price.
    std::vector<std::pair<const char*, double>> precos; // key word, unit price
};

// The rows the package save writes for the line, with the prices typed on the sheet.
void escopoDoPacote(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l, const EscopoPacote& p)
{
    // Rebuilds the state the package page would hold, from the demo line and the choices in p. The
    // proposal row must already exist, because its currency is read back through moedaProposta.
    // The frequency is the same 60 that insereLinha stores on the line, so the two have to be
    // changed together.
    escopo::pacote::EstadoPacote e;
    e.linha.chave = {numero, versao, l.linha, u(l.familia)};
    e.linha.modelo = u(l.modelo);
    e.linha.tamanho = u(l.tamanho);
    e.linha.frequencia = QStringLiteral("60");
    e.linha.qtdBombas = QString::number(l.bombas);
    e.fases = p.fases;
    e.tensao = u(p.tensao);
    e.cabo = p.cabo;
    e.comprimentoCabo = u(p.comprimentoCabo);
    for (Reg_Aces r : escopo::pacote::linhasComPreco(db, e, escopo::pacote::bomba(db, e.linha, e.fases, e.tensao),
                                                      moedaProposta(db, numero, versao))) {
        // The loop takes each row by value because its price may be replaced here. A typed price
        // goes only to a row whose key word matches and whose item code is empty, so a coded row
        // keeps the price it came with. With CABO and 447, a cable row without a code is stored
        // with the text 447. Twelve significant digits keep the cents: at the default six,
        // 12345.67 would become 12345.7.
        for (const auto& [chave, preco] : p.precos)
            if (r.ACESSORIO_PARA_BOMBA == u(chave) && r.CODIGO_SYMIX.isEmpty())
                r.VALOR_UNITARIO = QString::number(preco, 'g', 12);
        Insere_Reg_Aces(db, r, e.linha.chave);
    }
}

// Whether a demo row is outside the maker's supply: stored without a price, as every save stores it.
bool foraDoFornecimento(const Escopo& e)
{
    // The attribute lists are as short as each demo row needs, so an index past the end reads as
    // empty text. The index counts from zero: 0 is CA1 and 5 is CA6. A customer's pressure gauge
    // carries CLIENTE in CA1, while a customer's coupling carries it in CA6, which is why both are
    // passed on.
    const auto ca = [&e](size_t n) { return n < e.ca.size() ? u(e.ca[n]) : QString(); };
    return propostas::foraDoFornecimento(u(e.tipo), ca(0), ca(5));
}

} // namespace

// Demo lines shared with later steps (declared in db/DemoPropostas.h).
// ---------------------------------------------------------------------------------------------
// Lines with their scope rows

double potencia(const Linha& l)
{
    // The efficiency is given in percent, not as a fraction, and must not be zero because it
    // divides. The result is rounded to two decimals. Flow 90, head 68, specific gravity 1.0 and
    // efficiency 71 give 6120 / 191.7 = 31.92. The line row, the vertical row and the slurry row
    // all call this function, so their power figures agree.
    return std::round(l.vazao * l.altura * l.pesoEspecifico / (2.7 * l.rendimento) * 100.0) / 100.0;
}

// Writes the line row, then its scope rows, then the power of the chosen motor. The family row is
// left to linhaComFamilia, and sobressalentes calls this function directly for a line that has
// none. The family and selection texts must be non-null, and the family not empty, since the first
// letter decides several values below.
void insereLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString modelo = u(l.modelo);
    const QSqlRecord c = construtivo(db, modelo, u(l.tamanho));
    // An empty rotation direction in the construction data, as for a size the catalogue lacks, is
    // stored as H. The threaded or flanged flag read next falls back to F in the same way, so
    // neither column is left blank.
    const QString sentido = textoDe(c, "SENTIDO_ROTACAO").isEmpty() ? QStringLiteral("H") : textoDe(c, "SENTIDO_ROTACAO");
    const QString roscada =
        scalar(db, QStringLiteral("SELECT ROSCADA_FLANGEADA FROM MODELO_BOMBAS WHERE MODELO = ?"), {modelo}).toString();
    const double pot = potencia(l);
    // Only horizontal lines get a suction pressure. The discharge pressure adds the head times the
    // specific gravity, rounded to a whole number and divided by ten. For a horizontal line with
    // head 68 and gravity 1.0 that is 0.5 + 6.8 = 7.3, and a vertical line with the same head gets
    // 6.8.
    const double pressaoSuccao = l.familia[0] == 'H' ? 0.5 : 0.0;
    // Several columns are derived, so a change of duty in the demo data moves them too. For flow
    // 90, head 68 and power 31.92, the recommended motor is 36.708 rounded up to 37, the shut-off
    // head is 85.0 and the minimum flow is 27.0. VALOR_UNITARIO holds the value of the whole line:
    // 28500 for each of two pumps gives 57000. The capacity and head corrections are all 1.0, so
    // QC and HC equal the nominal duty.
    insere(db, QStringLiteral("LINHA_PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), versao},
            {QStringLiteral("LINHA_PROPOSTA"), l.linha},
            {QStringLiteral("TAG"), u(l.tag)},
            {QStringLiteral("COMB_MATLS"), u(l.comb)},
            {QStringLiteral("QTD_BOMBAS"), l.bombas},
            {QStringLiteral("TIPO_SELECAO"), u(l.selecao)},
            {QStringLiteral("FREQUENCIA"), QStringLiteral("60")},
            {QStringLiteral("SERVICO"), u(l.servico)},
            {QStringLiteral("LIQUIDO_BOMBEAR"), u(l.liquido)},
            {QStringLiteral("TEMPERATURA_OPERACAO"), l.temperatura},
            {QStringLiteral("PESO_ESPECIFICO"), l.pesoEspecifico},
            {QStringLiteral("DENSIDADE"), l.pesoEspecifico},
            {QStringLiteral("VISCOSIDADE"), 1.0},
            {QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
            {QStringLiteral("SOLIDO_SUSPENSAO"), 0.0},
            {QStringLiteral("VAZAO_NOMINAL"), l.vazao},
            {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), l.altura},
            {QStringLiteral("PRESSAO_SUCCAO"), pressaoSuccao},
            {QStringLiteral("PRESSAO_DESCARGA"), pressaoSuccao + std::round(l.altura * l.pesoEspecifico) / 10.0},
            {QStringLiteral("NPSH_DISPONIVEL"), l.npshDisponivel},
            {QStringLiteral("NPSH_REQUERIDO"), l.npshRequerido},
            {QStringLiteral("ROTACAO_NOMINAL"), l.rotacao},
            {QStringLiteral("ROTACAO_CURVA"), l.rotacao},
            {QStringLiteral("RENDIMENTO_NOMINAL"), l.rendimento},
            {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), pot},
            {QStringLiteral("MOTOR_RECOMENDADO"), std::ceil(pot * 1.15)},
            {QStringLiteral("AMT_SHUTOFF"), std::round(l.altura * 12.5) / 10.0},
            {QStringLiteral("VAZAO_MINIMA_CONTINUA"), std::round(l.vazao * 3.0) / 10.0},
            {QStringLiteral("PERDA_COLUNA_CRIVO"), l.familia[0] == 'V' ? 1.25 : 0.0},
            {QStringLiteral("TIPO_DATASHEET"), u(l.familia)},
            {QStringLiteral("TIPO_LINHA_PROPOSTA"), u(l.tipoLinha)},
            {QStringLiteral("LINHA_REF_ALTERN"), l.referencia},
            {QStringLiteral("LINHA_VINCULO"), u(l.vinculo)},
            {QStringLiteral("MODELO"), modelo},
            {QStringLiteral("TAMANHO"), u(l.tamanho)},
            {QStringLiteral("ROSCADA_FLANGEADA"), roscada.isEmpty() ? QStringLiteral("F") : roscada},
            {QStringLiteral("SENTIDO_ROTACAO"), sentido},
            {QStringLiteral("DATA_LINHA"), relogio::hoje()},
            {QStringLiteral("FQ"), 1.0},
            {QStringLiteral("FR"), 1.0},
            {QStringLiteral("FH1"), 1.0},
            {QStringLiteral("FH2"), 1.0},
            {QStringLiteral("FH3"), 1.0},
            {QStringLiteral("FH4"), 1.0},
            {QStringLiteral("QC"), l.vazao},
            {QStringLiteral("HC"), l.altura},
            {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), l.preco},
            // A spare-parts line has no pumps: its value is the parts' total.
            {QStringLiteral("VALOR_UNITARIO"), l.familia[0] == 'P' ? l.preco : l.preco * l.bombas},
            {QStringLiteral("VALOR_ARREDONDAMENTO"), 0.0}});

    for (const Escopo& e : l.escopo) {
        // A scope row normally takes the family of its line, and e.familia overrides it for a row
        // kept from another family. A row outside the supply gets a typed null as its price, which
        // reaches the database as NULL. That differs from a supplied item priced at 0, which is
        // stored as 0.
        Colunas r{{QStringLiteral("NUM_PROPOSTA"), numero},
                  {QStringLiteral("VERSAO_PROPOSTA"), versao},
                  {QStringLiteral("LINHA_PROPOSTA"), l.linha},
                  {QStringLiteral("TIPO_DATASHEET"), u(e.familia ? e.familia : l.familia)},
                  {QStringLiteral("ACESSORIO_PARA_BOMBA"), u(e.tipo)},
                  {QStringLiteral("DESCRICAO"), u(e.descricao)},
                  {QStringLiteral("QUANTIDADE"), e.quantidade},
                  {QStringLiteral("VALOR_UNITARIO"), foraDoFornecimento(e) ? QVariant(QMetaType(QMetaType::Double))
                                                                            : QVariant(e.preco)},
                  {QStringLiteral("PERC_DESCONTO"), e.desconto},
                  {QStringLiteral("FATOR"), e.fator},
                  {QStringLiteral("CODIGO_SYMIX"), u(e.codigo)}};
        // The columns are numbered from 1 and the list from 0, so its first text goes to CA1.
        // Columns beyond the end of the list are not named in the insert at all, whereas an empty
        // text inside the list is written, to keep the later ones in their places.
        for (size_t i = 0; i < e.ca.size(); ++i)
            r.emplace_back(QStringLiteral("CA%1").arg(i + 1), u(e.ca[i]));
        insere(db, QStringLiteral("ACESSORIO_LIN_PROPOSTA"), r);
    }
    // A line whose scope a scope form saved keeps the motor chosen there, as the save writes it: the
    // power of its driver row ("ACIONADOR" CA9, a vertical set's "MOTOR" CA2, another "MOTOR" CA3).
    if (u(l.selecao) != QLatin1String("S"))
        for (const Escopo& e : l.escopo) {
            const QString tipo = u(e.tipo);
            // This is a column number counted from 1, and 0 means the row is not a driver. The
            // position depends on the row type and the family because each scope lays out its
            // attributes differently: 40 is the ninth text of the horizontal ACIONADOR row, 50 the
            // second of the vertical MOTOR row and 10 the third of the submersible one.
            size_t coluna = 0;
            if (tipo == QLatin1String("ACIONADOR"))
                coluna = 9;
            else if (tipo == QLatin1String("MOTOR"))
                coluna = l.familia[0] == 'V' ? 2 : 3;
            // A row that is not a driver, or whose list ends before the power, is passed over and
            // the search goes on with the next one. Without the length test the index below could
            // run past the end of the list.
            if (coluna == 0 || e.ca.size() < coluna)
                continue;
            // The first driver row that holds a power wins, and the break keeps a later one from
            // replacing it. A line without such a row, like the slurry pump on pulleys or a line
            // with an empty scope, does not reach this call.
            escopo::gravaMotorEscolhido(db, {numero, versao, l.linha, u(l.familia)}, escopo::paraNumero(u(e.ca[coluna - 1])));
            break;
        }
}

Colunas chaveFamilia(const QString& numero, const QString& versao, const Linha& l)
{
    // Gives the family builders the key columns they start from, before they append the columns of
    // their own table. The key is taken from the same line data as the line row, so the two rows
    // match.
    return apoio::chaveFamilia(numero, versao, l.linha, u(l.familia));
}

// ---------------------------------------------------------------------------------------------
// Family rows

void horizontal(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l, const Familia& f)
{
    // Materials come from the model and the material combination, flanges and diameters from the
    // construction data of the model and size. What the catalogue does not hold stays empty or
    // zero until the overrides in f replace it.
    const QString m = u(l.modelo), comb = u(l.comb);
    const QSqlRecord c = construtivo(db, m, u(l.tamanho));
    // The design diameter is taken as 95 % of the largest rotor, rounded to a whole number: a
    // maximum of 209 gives 198.55, stored as 199. It stands in for the inner and the outer
    // diameter separately, each only when f gives no positive value for it. Without catalogue data
    // this fallback is 0, so such a model needs its diameters set in f.
    const double catalogo = std::round(numeroDe(c, "DIAM_ROTOR_INTERNO_MAX") * 0.95);
    Colunas r = chaveFamilia(numero, versao, l);
    // A sealing text that starts with G means packing, and only then do the sealing flow and
    // pressure get values. The text must not be null or empty, as its first letter is read. The
    // overrides in f.materiais run after this list is filled because they replace the value of a
    // column already present; a column name not in the list is ignored. They reach flange columns
    // as well as materials.
    r.insert(r.end(),
             {{QStringLiteral("MATL_CORPO_HOR"), material(db, m, comb, "CORPO")},
              {QStringLiteral("MATL_ROTOR_HOR"), material(db, m, comb, "ROTOR")},
              {QStringLiteral("MATL_ANEL_DESGASTE_CORPO_HOR"), material(db, m, comb, "ANEL DESG. CORPO")},
              {QStringLiteral("MATL_ANEL_DESGASTE_ROTOR_HOR"), material(db, m, comb, "ANEL DESG. ROTOR")},
              {QStringLiteral("MATL_EIXO_HOR"), material(db, m, comb, "EIXO")},
              {QStringLiteral("MATL_LUVA_PROTETORA_EIXO_HOR"), material(db, m, comb, "LUVA")},
              {QStringLiteral("MATL_SOBREPOSTA_HOR"), QStringLiteral("A48CL30")},
              {QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_SUCCAO_DN1"))},
              {QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), textoDe(c, "FLANGE_SUCCAO_NORMA_CON")},
              {QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"), textoDe(c, "FLANGE_SUCCAO_CLASSE_CON")},
              {QStringLiteral("FLANGE_SUCCAO_POSICAO_HOR"), QStringLiteral("HORIZONTAL")},
              {QStringLiteral("FLANGE_DESCARGA_DIAM_HOR"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_DESCARGA_NORMA_HOR"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_DESCARGA_CLASSE_HOR"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_DESCARGA_POSICAO_HOR"), QStringLiteral("VERTICAL")},
              {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), f.diamProjeto > 0 ? double(f.diamProjeto) : catalogo},
              {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), f.diamProjetoExterno > 0 ? double(f.diamProjetoExterno) : catalogo},
              {QStringLiteral("VEDACAO_GAXETA_HOR"), u(f.vedacao)},
              {QStringLiteral("GAXETA_MAT_HOR"), u(f.gaxeta)},
              {QStringLiteral("VEDACAO_VAZAO_HOR"), f.vedacao[0] == 'G' ? 3.0 : 0.0},
              {QStringLiteral("VEDACAO_PRESSAO_HOR"), f.vedacao[0] == 'G' ? 1.5 : 0.0},
              {QStringLiteral("LIQ_REFRIG_BOMBA_VAZAO"), 2.0},
              {QStringLiteral("LIQ_REFRIG_BOMBA_PRESSAO"), 2.5},
              {QStringLiteral("PINTURA"), u(f.pintura)},
              {QStringLiteral("PINTURA_NORMA_HOR"), u(f.normaPintura)}});
    // A model the catalogue lacks keeps the materials typed on its sheet.
    for (const auto& [coluna, valor] : f.materiais)
        for (auto& [nome, v] : r)
            if (nome == QLatin1String(coluna))
                v = u(valor);
    // The pump's item code, as the line save writes it.
    r.emplace_back(QStringLiteral("COD_SYMIX_HOR"), propostas::codigoBombaCatalogo(db, m, u(l.tamanho), comb));
    // The item code was appended after the override pass, so f.materiais cannot replace it. It is
    // looked up by model, size and combination, independently of any material typed over the
    // catalogue's.
    insere(db, QStringLiteral("HORIZONTAL"), r);
}

// The vertical options as the selection's construction form writes them ("A" lines, upper case)
// or as the vertical sheet does.
void vertical(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString m = u(l.modelo), comb = u(l.comb);
    const QSqlRecord c = construtivo(db, m, u(l.tamanho));
    // The first letter of the selection type decides the wording for the whole row. Any value
    // other than A takes the sheet's texts.
    const bool selecao = l.selecao[0] == 'A';
    // Takes both wordings side by side so that one list of columns serves both kinds of line. The
    // pairs are not only a change of case: the selection stores a mechanical seal where the sheet
    // stores packing, and the answers for the water and lubrication connections differ too.
    // Upper-casing one text would therefore not give the other.
    auto t = [selecao](const char* daSelecao, const char* daFolha) { return u(selecao ? daSelecao : daFolha); };
    const double pot = potencia(l);
    // The outer diameter may be missing from the construction data and then reads as 0. The
    // projected outer diameter falls back to the inner one in that case, so both are then 95 % of
    // the same figure.
    const double dExt = numeroDe(c, "DIAM_ROTOR_EXTERNO_MAX");
    const double dInt = numeroDe(c, "DIAM_ROTOR_INTERNO_MAX");
    Colunas r = chaveFamilia(numero, versao, l);
    // The absorbed power is stored twice, once for the pump end and once with the bearing loss of
    // 0.35 added, and the loss has its own column; the three have to stay consistent. A duty of 55
    // by 135 at 73 % gives 37.67 and a total of 38.02. The total weight adds a fixed 420 to the
    // catalogue weight, so it is 420 when the catalogue has none.
    r.insert(r.end(),
             {{QStringLiteral("BOMBA_TIPO_VER"), t("VERTICAL TIPO TURBINA", "Vertical tipo turbina")},
              {QStringLiteral("ACIONAMENTO_VER"), t("MOTOR ELÉTRICO VERTICAL COM EIXO OCO", "Motor elétrico vertical com eixo oco")},
              {QStringLiteral("ROTOR_TIPO_VER"), t("FECHADO", "Fechado")},
              {QStringLiteral("ROTOR_FLUXO_VER"), t("MISTO", "Misto")},
              {QStringLiteral("MANC_COL_LUBRIF_VER"), t("PELO PRÓPRIO LÍQUIDO BOMBEADO", "Pelo próprio líquido bombeado")},
              {QStringLiteral("MANC_ESCORA_LUBRIF_VER"), t("ÓLEO", "Óleo")},
              {QStringLiteral("MANC_ESCORA_REFRIG_VER"), t("SEM", "Sem")},
              {QStringLiteral("EIXO_ACOPLADOS_VER"), t("ACOPLADOS COM LUVAS ROSQUEADAS", "Com luvas rosqueadas")},
              {QStringLiteral("EIXO_TUBO_VER"), t("COM", "Com")},
              {QStringLiteral("BOCA_DESC_VER"), t("ACIMA DA PLACA BASE", "Acima da placa base")},
              {QStringLiteral("VEDACAO_VER"), t("SELO MECÂNICO", "Gaxeta")},
              {QStringLiteral("VEDACAO_LIQUIDO_VER"), t("SEM INJEÇÃO DE LÍQUIDO EXTERNO", "Com")},
              {QStringLiteral("CONEXAO_AUX_VER_MANOMETRO"), t("SIM", "Sim")},
              {QStringLiteral("CONEXAO_AUX_VER_DRENO"), t("SIM", "Sim")},
              {QStringLiteral("CONEXAO_AUX_VER_AGUA"), t("NÃO", "Sim")},
              {QStringLiteral("CONEXAO_AUX_VER_LUB"), t("SIM", "Não")},
              {QStringLiteral("SENTIDO_ROTAC_VER"), selecao ? QStringLiteral("A") : QStringLiteral("H")},
              {QStringLiteral("COD_COMBINACAO_VER"), comb},
              {QStringLiteral("MATL_CORPO_VER"), material(db, m, comb, "CORPO")},
              {QStringLiteral("MATL_ROTOR_VER"), material(db, m, comb, "ROTOR")},
              {QStringLiteral("MATL_EIXO_VER"), material(db, m, comb, "EIXO")},
              {QStringLiteral("MATL_LUVA_VER"), material(db, m, comb, "LUVA")},
              {QStringLiteral("MATL_ANEL_DESG_CORPO_VER"), material(db, m, comb, "ANEL DESG. CORPO")},
              {QStringLiteral("MATL_ANEL_DESG_ROTOR_VER"), material(db, m, comb, "ANEL DESG. ROTOR")},
              {QStringLiteral("FLANGE_SUC_DIA_VER"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_SUCCAO_DN1"))},
              {QStringLiteral("FLANGE_SUC_NORMA_VER"), textoDe(c, "FLANGE_SUCCAO_NORMA_CON")},
              {QStringLiteral("FLANGE_SUC_CLASS_VER"), textoDe(c, "FLANGE_SUCCAO_CLASSE_CON")},
              {QStringLiteral("FLANGE_SUC_POSICAO_VER"), QStringLiteral("VERTICAL")},
              {QStringLiteral("FLANGE_DESC_DIA_VER"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_DESC_NORMA_VER"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_DESC_CLASS_VER"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_DESC_POSICAO_VER"), QStringLiteral("HORIZONTAL")},
              {QStringLiteral("DIA_ROTOR_PROJ_VER"), std::round(dInt * 0.95)},
              {QStringLiteral("DIA_ROTOR_PROJ_EXT_VER"), std::round((dExt > 0 ? dExt : dInt) * 0.95)},
              {QStringLiteral("NUM_ESTAG_VER"), numeroDe(c, "NUM_ESTAGIOS_CON")},
              {QStringLiteral("SUBMERGENCIA_MIN_VER"), numeroDe(c, "SUBMERGENCIA_MIN")},
              {QStringLiteral("DIA_TUBO_COL_VER"), 150.0},
              {QStringLiteral("COMPRIM_CRIVO_SUC_VER"), 600.0},
              {QStringLiteral("NUM_MANCAIS_COL_VER"), 4.0},
              {QStringLiteral("COMPRIM_BOMBEADOR_VER"), 1450.0},
              {QStringLiteral("TUBO_SUP_COMPR_VER"), 1500.0},
              {QStringLiteral("TOTAL_HASTE_COMPR_VER"), 9200.0},
              {QStringLiteral("TUBOS_COL_COMPR"), QStringLiteral("3 x 3000 mm")},
              {QStringLiteral("PESO_TOTAL_VER"), numeroDe(c, "CONSTRUTIVOS_PESO") + 420.0},
              {QStringLiteral("ALTURA_MANOM_NOMINAL"), l.altura},
              {QStringLiteral("POTENCIA_ABSORVIDA_BOMBEADOR"), pot},
              {QStringLiteral("POTENCIA_DISSIP_MANCAIS_VER"), 0.35},
              {QStringLiteral("POTENCIA_ABSORVIDA_TOTAL"), pot + 0.35}});
    insere(db, QStringLiteral("VERTICAIS"), r);
}

void submersivel(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l, const Familia& f)
{
    const QString m = u(l.modelo), comb = u(l.comb);
    const QSqlRecord c = construtivo(db, m, u(l.tamanho));
    // Stored as it is for the rotor diameter and at 95 %, rounded, for the projected one. No
    // override exists here as in the horizontal row, so a size without construction data stores 0
    // in both.
    const double d = numeroDe(c, "DIAM_ROTOR_INTERNO_MAX");
    Colunas r = chaveFamilia(numero, versao, l);
    // The pump flange and the flange of the discharge bend are both filled from the discharge side
    // of the construction data, and differ only in position: vertical on the pump, horizontal on
    // the bend. The number of poles and the direct start are fixed for the demo, while the voltage
    // and the painting come from f.
    r.insert(r.end(),
             {{QStringLiteral("NUM_POLOS"), QStringLiteral("2")},
              {QStringLiteral("TENSAO_OPERACAO"), u(f.tensao)},
              {QStringLiteral("TIPO_PARTIDA"), QStringLiteral("DIRETA")},
              {QStringLiteral("FLANGE_BOMBA_DIAM_SUBVEL"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_BOMBA_NORMA_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_BOMBA_CLASSE_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL"), QStringLiteral("VERTICAL")},
              {QStringLiteral("FLANGE_CURVA_DIAM_SUBVEL"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_CURVA_NORMA_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_CURVA_CLASSE_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_CURVA_POSICAO_SUBVEL"), QStringLiteral("HORIZONTAL")},
              {QStringLiteral("CARCACA_SUBVEL"), QStringLiteral("Radialmente")},
              {QStringLiteral("CARCACA_MONTAGEM_SUBVEL"), QStringLiteral("Fixa")},
              {QStringLiteral("ROTOR_TIPO_SUBVEL"), QStringLiteral("Pá única")},
              {QStringLiteral("ROTOR_ENTRADA_SUBVEL"), QStringLiteral("Simples")},
              {QStringLiteral("ROTOR_FLUXO_RADIAL_SUBVEL"), QStringLiteral("Radial")},
              {QStringLiteral("ROTOR_DIA_SUBVEL"), d},
              {QStringLiteral("ROTOR_PROJETO_SUBVEL"), std::round(d * 0.95)},
              {QStringLiteral("VEDACAO_SUPERIOR_SUBVEL"), QStringLiteral("SELO MECÂNICO AÇO/CARVÃO")},
              {QStringLiteral("VEDACAO_INFERIOR_SUBVEL"), QStringLiteral("SELO MECÂNICO CARB.SIL.")},
              {QStringLiteral("MATL_CORPO_SUBVEL"), material(db, m, comb, "CORPO")},
              {QStringLiteral("MATL_ROTOR_BOMBA_SUBVEL"), material(db, m, comb, "ROTOR")},
              {QStringLiteral("MATL_EIXO_SUBVEL"), material(db, m, comb, "EIXO")},
              {QStringLiteral("MATL_ANEL_DESG_CORPO_SUBVEL"), material(db, m, comb, "ANEL DESG. CORPO")},
              {QStringLiteral("MATL_ANEL_DESG_ROTOR_SUBVEL"), material(db, m, comb, "ANEL DESG. ROTOR")},
              {QStringLiteral("MATL_LUVA_PROT_EIXO_SUBVEL"), material(db, m, comb, "LUVA")},
              {QStringLiteral("PINTURA_SUBVEL"), u(f.pintura)}});
    // A null pointer means the option was not given, and its column is then left out of the insert
    // instead of being written as empty text. The drawing option below follows the same rule.
    if (f.pcq)
        r.emplace_back(QStringLiteral("PCQ_SUBVEL"), u(f.pcq));
    if (f.desenho)
        r.emplace_back(QStringLiteral("DESENHO_SUBVEL"), u(f.desenho));
    insere(db, QStringLiteral("SUBMERSIVEL"), r);
}

void submersa(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l, const Familia& f)
{
    const QString m = u(l.modelo), comb = u(l.comb);
    const QSqlRecord c = construtivo(db, m, u(l.tamanho));
    const double d = numeroDe(c, "DIAM_ROTOR_INTERNO_MAX");
    // Pairs each column with the part name under which the catalogue lists its material. Pump and
    // motor parts are looked up under the same model and combination. The names on the right are
    // lookup keys, so a changed spelling would no longer match the catalogue's part.
    const std::pair<const char*, const char*> materiais[] = {
        {"MATL_CORPO_BOMBA_SUBSA", "CORPO BOMBA"},    {"MATL_ROTOR_BOMBA_SUBSA", "ROTOR"},
        {"MATL_DIFUSOR_SUBSA", "DIFUSOR"},            {"MATL_EIXO_BOMBA_SUBSA", "EIXO BOMBA"},
        {"MATL_BUCHA_MANCAL_SUBSA", "BUCHA MANCAL"},  {"MATL_LUVA_MANCAL_SUBSA", "LUVA MANCAL"},
        {"MATL_CORPO_MOTOR_SUBSA", "CORPO DO MOTOR"}, {"MATL_CAMISA_ESTATOR_SUBSA", "CAMISA ESTATOR"},
        {"MATL_EIXO_MOTOR_SUBSA", "EIXO MOTOR"},      {"MATL_BUCHA_MANCAL_MOTOR_SUBSA", "BUCHA M MOTOR"},
        {"MATL_MANCAL_AXIAL_MOTOR_SUBSA", "MANCAL AXIAL"},
    };
    Colunas r = chaveFamilia(numero, versao, l);
    // The diameter of the set comes from f when the motor is known, as with 142 on the selected
    // borehole line. Otherwise it is worked out from the rotor diameter, cut to a whole number.
    // For the line that goes through escopoDaSubmersa, the voltage, start method, winding and set
    // diameter written here are starting values which its update replaces.
    r.insert(r.end(), {{QStringLiteral("TENSAO_OPERACAO_SUBSA"), u(f.tensao)},
                       {QStringLiteral("METODO_PARTIDA_SUBSA"), QStringLiteral("DIRETA")},
                       {QStringLiteral("ENROLAMENTO_SUBSA"), QStringLiteral("TRIFÁSICO 6 PONTAS")},
                       {QStringLiteral("TIPO_LIGACAO_SUBSA"), QStringLiteral("ESTRELA")},
                       {QStringLiteral("DIAM_MIN_POCO_SUBSA"), textoDe(c, "DIAM_MIN_POCO")},
                       {QStringLiteral("DIAM_BOCA_ROSQUEADA_SUBSA"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
                       {QStringLiteral("COMPR_TOT_GRUPO_SUBSA"), numeroDe(c, "COMPRIM_TOTAL_CON")},
                       {QStringLiteral("DIAM_MAX_CONJ_SUBSA"),
                        f.diametroConjunto ? u(f.diametroConjunto) : QString::number(apoio::diametroConjuntoDemo(int(d)))},
                       {QStringLiteral("DIAM_ROTOR_PROJETO"), std::round(d * 0.95)},
                       {QStringLiteral("DIAM_ROTOR_EXT_SUBSA"), std::round(numeroDe(c, "DIAM_ROTOR_EXTERNO_MAX"))}});
    for (const auto& [coluna, peca] : materiais)
        r.emplace_back(QLatin1String(coluna), material(db, m, comb, peca));
    insere(db, QStringLiteral("SUBMERSA"), r);
}

void polpa(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString m = u(l.modelo), comb = u(l.comb);
    const QSqlRecord c = construtivo(db, m, u(l.tamanho));
    // The lining, the pedestal and the other slurry parts have names of their own in the
    // catalogue, so this table is separate from the borehole one. The column names are plain ASCII
    // and can be used as Latin-1; the part names cannot.
    const std::pair<const char*, const char*> materiais[] = {
        {"MATL_CARCACA", "CARCAÇA"}, {"MATL_REVESTIMENTO", "REVESTIMENTO"}, {"MATL_GAXETAS", "GAXETAS"},
        {"MATL_BASE", "BASE"},       {"MATL_PEDESTAL", "PEDESTAL"},         {"MATL_EIXO", "EIXO"},
        {"MATL_ROTOR", "ROTOR"},     {"MATL_LUVA", "LUVA PROT. DO EIXO"},
    };
    Colunas r = chaveFamilia(numero, versao, l);
    // The six retained shares of the sieve analysis, 5, 12, 18, 25, 22 and 18, add up to 100 and
    // should still do so after a change. Other figures follow the duty. For flow 100, head 32 and
    // gravity 1.3 the power is 23.34, so the maximum power in water is 30.34 rounded up to 31 and
    // the maximum head is 38. The gland water pressure is the line's discharge pressure plus one:
    // 4.2 + 1.0 = 5.2.
    r.insert(r.end(), {{QStringLiteral("D50"), 150.0},
                       {QStringLiteral("DENSIDADE_SOLIDOS"), 2.8},
                       {QStringLiteral("TAM_MAX_PARTICULA"), 6.0},
                       {QStringLiteral("DENSIDADE_POLPA"), l.pesoEspecifico},
                       {QStringLiteral("VISCOSIDADE_POLPA"), 4.0},
                       {QStringLiteral("CONC_SOLIDOS_PESO"), 35.0},
                       {QStringLiteral("CONC_SOLIDOS_VOL"), 16.0},
                       {QStringLiteral("VAZAO_SOLIDOS"), std::round(l.vazao * 0.455)},
                       {QStringLiteral("LB_RET_MALHA_20"), QStringLiteral("#20")},
                       {QStringLiteral("LB_RET_MALHA_35"), QStringLiteral("#35")},
                       {QStringLiteral("LB_RET_MALHA_48"), QStringLiteral("#48")},
                       {QStringLiteral("LB_RET_MALHA_100"), QStringLiteral("#100")},
                       {QStringLiteral("LB_RET_MALHA_200"), QStringLiteral("#200")},
                       {QStringLiteral("LB_RET_MALHA_M200"), QStringLiteral(">#200")},
                       {QStringLiteral("RET_MALHA_20"), 5.0},
                       {QStringLiteral("RET_MALHA_35"), 12.0},
                       {QStringLiteral("RET_MALHA_48"), 18.0},
                       {QStringLiteral("RET_MALHA_100"), 25.0},
                       {QStringLiteral("RET_MALHA_200"), 22.0},
                       {QStringLiteral("RET_MALHA_M200"), 18.0},
                       {QStringLiteral("CICLO_TRAB"), QStringLiteral("24")},
                       {QStringLiteral("VELOC_SUCCAO"), 2.1},
                       {QStringLiteral("VELOC_RECALQUE"), 3.4},
                       {QStringLiteral("VELOC_PERIF"), 27.5},
                       {QStringLiteral("PRESS_MAX_CARC"), numeroDe(c, "PRESSAO_MAX_DESCARGA")},
                       {QStringLiteral("ALTURA_MAX_PROJ"), std::round(l.altura * 1.2)},
                       {QStringLiteral("POT_MAX_EM_AGUA"), std::ceil(potencia(l) * 1.3)},
                       {QStringLiteral("RENDIMENTO_EM_AGUA"), l.rendimento + 4.0},
                       {QStringLiteral("FLANGE_SUCCAO_POSICAO_POLP"), QStringLiteral("HORIZONTAL")},
                       {QStringLiteral("FLANGE_DESCARGA_POSICAO_POLP"), QStringLiteral("VERTICAL")},
                       {QStringLiteral("ROTOR_DIAMETRO"), std::round(numeroDe(c, "DIAM_ROTOR_INTERNO_MAX") * 0.95)},
                       // As the slurry data sheet saves them: the sealing of its list, the seal of its own.
                       {QStringLiteral("TIPO_VEDACAO"), QStringLiteral("HIDRÁULICA")},
                       {QStringLiteral("TIPO_SELO"), QStringLiteral("GAXETAS")},
                       {QStringLiteral("VAZAO_AGUA_GAXETA"), 0.5},
                       {QStringLiteral("PRESSAO_AGUA_GAXETA"), std::round(l.altura * l.pesoEspecifico) / 10.0 + 1.0},
                       {QStringLiteral("MANCAIS_LUBRIFICACAO"), textoDe(c, "MANCAIS_LUBRIFICACAO")},
                       {QStringLiteral("POSICAO_EIXO"), QStringLiteral("HORIZONTAL")}});
    for (const auto& [coluna, peca] : materiais)
        r.emplace_back(QLatin1String(coluna), material(db, m, comb, peca));
    insere(db, QStringLiteral("POLPA"), r);
}

void linhaComFamilia(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l,
                     const Familia& f)
{
    // The line row goes in first, and the family row then repeats its key. Scope steps that read
    // the line back, such as escopoDaSubmersa, have to be called after this function returns.
    insereLinha(db, numero, versao, l);
    // A line made outside the program has no data sheet here, so it ends with its line row and
    // whatever scope it was given. The test comes before the switch because such a line still
    // carries a family letter, which would otherwise produce a family row.
    if (l.selecao[0] == 'F')
        return;
    // Each family letter leads to one table. Vertical and slurry rows take nothing from f, so
    // options set there for such a line have no effect. A letter without a case, like the P of
    // spare parts, writes no family row and raises no error.
    switch (l.familia[0]) {
    case 'H':
        horizontal(db, numero, versao, l, f);
        break;
    case 'V':
        vertical(db, numero, versao, l);
        break;
    case 'B':
        submersivel(db, numero, versao, l, f);
        break;
    case 'S':
        submersa(db, numero, versao, l, f);
        break;
    case 'L':
        polpa(db, numero, versao, l);
        break;
    default:
        break;
    }
}

void motorDaPagina(const QSqlDatabase& db, escopo::submersa::EstadoSubmersa& e)
{
    namespace sa = escopo::submersa;
    // The smallest power the page offers, started direct at 380 V three-phase, as the demo's other
    // borehole motors; another method and voltage its catalogue has a motor for otherwise.
    QStringList potencias = e.potencias;
    // The powers are texts and have to be compared as numbers: in text order 10 would come before
    // 5. A text that cannot be read counts as 0 and so sorts to the front.
    std::sort(potencias.begin(), potencias.end(), [](const QString& a, const QString& b) {
        return escopo::numeroLido(a).value_or(0) < escopo::numeroLido(b).value_or(0);
    });
    // The lists keep their order except that the preferred start method and voltage move to the
    // front, so they are tried first for each power. When the preferred text is not in the list,
    // indexOf gives -1, which max turns into 0, and the move changes nothing.
    QStringList partidas = sa::metodosPartida(), tensoes = sa::tensoesMotor(db);
    partidas.move(std::max<qsizetype>(0, partidas.indexOf(QStringLiteral("DIRETA"))), 0);
    tensoes.move(std::max<qsizetype>(0, tensoes.indexOf(QStringLiteral("380T"))), 0);
    // The loops treat an empty motor code as not found yet, so a motor already held by the loaded
    // state has to be cleared or no search would take place. Power is the outer loop, so a smaller
    // motor with another start or voltage wins over a larger one with the preferred pair. Once a
    // code is found the remaining passes do nothing. If none is found, the state keeps the last
    // combination tried and an empty code.
    e.motor = {};
    for (const QString& potencia : potencias)
        for (const QString& partida : partidas)
            for (const QString& tensao : tensoes)
                if (e.motor.codigo.isEmpty()) {
                    // The order of these steps matters. The power is applied first, then the start
                    // method and voltage are set and applied, so the second call works on exactly
                    // the pair being tried whatever the first one changed. The loop condition then
                    // reads the motor code left by that second call.
                    e.potencia = potencia;
                    sa::aplica(db, e, sa::Mudanca::Potencia);
                    e.partida = sa::partidaDe(partida);
                    e.tensao = tensao;
                    sa::aplica(db, e, sa::Mudanca::Tensao);
                }
}

void escopoDaSubmersa(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                      const std::vector<const char*>& incluidos)
{
    namespace sa = escopo::submersa;
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    // Reads the line back from the database as the borehole page does, so the line and its
    // SUBMERSA row must already be stored.
    const sa::Carga c = sa::carregaLinha(db, demonstracao, numero, versao, linha);
    // A line that cannot be loaded is left as it is: no scope rows, no motor and no error. A
    // borehole line without accessories after the demo load points to this return.
    if (c.resultado != sa::ResultadoCarga::Carregada)
        return;
    sa::EstadoSubmersa e = c.estado;
    // The motor is settled before the accessory rows are built, because those rows are made from
    // the whole state, and the power and voltage saved further down are read from it as well.
    motorDaPagina(db, e);
    for (const char* item : incluidos) {
        // Key words not listed here are ignored. The quantities and attributes match the scope
        // rows typed by hand for the selected borehole line: 12 clamps with 2, 30 clips, one
        // heat-shrink splice and one relay at 220 and 60. Text values are used because the page
        // state holds what would be typed in its fields.
        const QString i = u(item);
        if (i == QLatin1String("BRACADEIRA")) {
            e.abracadeiras = {true, QStringLiteral("12"), QStringLiteral("2")};
        } else if (i == QLatin1String("PRESILHA")) {
            e.presilhas = {true, QStringLiteral("30")};
        } else if (i == QLatin1String("EMENDA")) {
            e.emenda = {true, QStringLiteral("1"), QStringLiteral("TERMOCONTRÁTIL")};
        } else if (i == QLatin1String("RELE")) {
            e.rele = {true, QStringLiteral("1"), QStringLiteral("220"), QStringLiteral("60")};
        } else if (i == QLatin1String("TESTES E ENSAIOS")) {
            e.testes = true;
        }
    }
    for (const Reg_Aces& r : sa::linhasAcessorio(db, e))
        Insere_Reg_Aces(db, r, e.linha.chave);
    // Records the power of the motor found by motorDaPagina. The update that follows replaces what
    // submersa() wrote for voltage, start method, winding and set diameter, and adds the motor's
    // item code. Being an update, it changes nothing if the family row is not there yet.
    escopo::gravaMotorEscolhido(db, e.linha.chave, escopo::numeroLido(e.potencia));
    // The motor chosen on the family row, as the save keeps it.
    exec(db,
         QStringLiteral("UPDATE SUBMERSA SET TENSAO_OPERACAO_SUBSA = ?, METODO_PARTIDA_SUBSA = ?, ENROLAMENTO_SUBSA = ?, "
                        "COD_SYMIX_MOTOR_SUBSA = ?, DIAM_MAX_CONJ_SUBSA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                        "AND LINHA_PROPOSTA = ?"),
         {e.tensao, sa::textoPartida(e), sa::enrolamento(e.tensao, e.partida), e.motor.codigo, e.motor.diametro, numero,
          versao, linha});
}

// Calculates the price sheet from the stored rows and writes its results back to the lines. It has
// to run after the lines and scope rows of the proposal are in place, and before Atualiza_Totais,
// which works from the line values. The prices given in the demo lines are therefore starting
// figures for the lines processed here.
void precosDaPlanilha(const QSqlDatabase& db, const QString& numero, const QString& versao, bool sobressalentesTambem)
{
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    const precos::PlanilhaPrecos p = precos::montaPlanilha(db, demonstracao, numero, versao);
    for (size_t n = 0; n < p.folhas.size(); ++n) {
        // A line without a sheet to price keeps the value it was inserted with. Spare-parts lines
        // are skipped unless asked for, so their value stays the total that sobressalentes
        // calculated.
        if (p.folhas[n].vazia() || (p.folhas[n].sobressalentes() && !sobressalentesTambem))
            continue;
        const precos::PrecoLinha l = precos::precoDaLinha(p, int(n));
        // The values are bound by position, so their order must follow the question marks of the
        // statement: total, rounding, price per pump, then the optional pump count, then the key.
        // Adding a column means changing the list and the text in step.
        QVariantList valores{l.total.paraDouble(), l.arredondamento.paraDouble(), l.porBomba.paraDouble()};
        // The pump count is present only when the sheet yields one. Without it the QTD_BOMBAS part
        // is also left out of the statement below, which keeps the number of values equal to the
        // number of marks and leaves the stored count untouched. Both places test the same
        // optional.
        if (l.bombas)
            valores << *l.bombas;
        valores << numero << versao << p.folhas[n].linha;
        exec(db,
             QStringLiteral("UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = ?, VALOR_ARREDONDAMENTO = ?, "
                            "VALOR_UNIT_LIN_PROPOSTA = ?%1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                            "LINHA_PROPOSTA = ?")
                 .arg(l.bombas ? QStringLiteral(", QTD_BOMBAS = ?") : QString()),
             valores);
    }
}

void sobressalentes(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, const Linha& bomba,
                    const std::vector<Peca>& pecas, const char* vinculo)
{
    // Each part adds quantity by price by factor, less its discount, which is a fraction: 0.1
    // takes off 10 %. Two each at 1450, 380, 420 and 260, with factor 1 and no discount, make 2900
    // + 760 + 840 + 520 = 5020.
    double total = 0;
    for (const Peca& p : pecas)
        total += p.quantidade * p.preco * p.fator * (1.0 - p.desconto);
    // An amount in cents, as the item forms show and save it.
    total = std::round(total * 100.0) / 100.0;
    // Starts from a copy of the pump line, so the parts line keeps its model, size, combination,
    // tag and duty. The fields set below are those that must differ. A new field in Linha is
    // carried over from the pump unless it is reset here too.
    Linha l = bomba;
    l.linha = linha;
    l.familia = "P";
    l.selecao = "M";
    l.tipoLinha = "B";
    l.referencia = 0;
    l.bombas = 0; // as the spare-parts form writes the line
    l.servico = "SOBRESSALENTES";
    l.preco = total;
    // The scope belongs to the pump line. Left in the copy, insereLinha would store the pump's
    // accessories and motor a second time under the parts line.
    l.escopo.clear();
    l.vinculo = vinculo;
    insereLinha(db, numero, versao, l);
    // The parts are numbered from 1 in the order given. The increment comes before the value is
    // used, so the first part gets 1, and the sequence tells apart the rows of one line.
    int sequencia = 0;
    for (const Peca& p : pecas)
        insere(db, QStringLiteral("SOBRESSALENTES"),
               {{QStringLiteral("NUM_PROPOSTA"), numero},
                {QStringLiteral("VERSAO_PROPOSTA"), versao},
                {QStringLiteral("LINHA_PROPOSTA"), linha},
                {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("P")},
                {QStringLiteral("SEQUENCIA"), ++sequencia},
                {QStringLiteral("DESCRICAO"), u(p.descricao)},
                {QStringLiteral("MATERIAL"), u(p.material)},
                {QStringLiteral("QUANTIDADE"), p.quantidade},
                {QStringLiteral("VALOR_UNITARIO"), p.preco},
                {QStringLiteral("PERC_DESCONTO"), p.desconto},
                {QStringLiteral("FATOR"), p.fator}});
}

namespace {


// ---------------------------------------------------------------------------------------------
// Proposals

struct Proposta {
    // These texts are pointers to string literals and are not copied, so a proposal built from a
    // temporary string would be left with a dangling pointer.
    const char* projeto;
    const char* referencia;
    const char* cliente;
    const char* contato;
    const char* depto;
    const char* coordenador;
    const char* orcamentista;
    // The currency is stored in MOEDA and read back by moedaProposta when package rows are priced,
    // so it affects prices as well as the printed text.
    const char* moeda;
    // These are fractions although their columns are named PERCENTO: 0.02 is 2 %. The five values
    // are given by position, and since they share one type the compiler would not notice two of
    // them swapped.
    double embalagem, frete, encargos, comissao, outros;
    // Stored as the number of items and not counted from the lines, so it must be kept equal to
    // what is inserted. The first proposal has 7: six pump lines and the spare-parts line.
    int itens;
};

void insereProposta(const QSqlDatabase& db, const QString& numero, const Proposta& p)
{
    // The dates are relative to the day of loading, read once so that both match: the enquiry is
    // three days old and the due date is 27 days ahead, which puts 30 days between them whenever
    // the demo is created.
    const QDate hoje = relogio::hoje();
    // The version is fixed at 0 here and must match the version that documentosPropostasDemo gives
    // to the lines, or they would not belong to this proposal. No totals are written at this
    // point; Atualiza_Totais is called once the lines have their prices.
    insere(db, QStringLiteral("PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
            {QStringLiteral("DATA_CONSULTA"), hoje.addDays(-3)},
            {QStringLiteral("NOME_PROJETO"), u(p.projeto)},
            {QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(27)},
            {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), u(p.referencia)},
            {QStringLiteral("STATUS"), QStringLiteral("RE")},
            {QStringLiteral("QUANTIDADE_ITENS"), double(p.itens)},
            {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QString()},
            {QStringLiteral("COD_ORCAMENTISTA"), u(p.orcamentista)},
            {QStringLiteral("UF_PROJETO"), QStringLiteral("SP")},
            {QStringLiteral("PERCENTO_EMBALAGEM"), p.embalagem},
            {QStringLiteral("PERCENTO_FRETE"), p.frete},
            {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), p.encargos},
            {QStringLiteral("PERCENTO_COMISSAO"), p.comissao},
            {QStringLiteral("PERCENTO_OUTROS"), p.outros},
            {QStringLiteral("COD_COORDENADOR"), u(p.coordenador)},
            {QStringLiteral("NOME_FANTASIA"), u(p.cliente)},
            {QStringLiteral("CONTATO"), u(p.contato)},
            {QStringLiteral("DEPTO"), u(p.depto)},
            {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("R")},
            {QStringLiteral("COMENTARIOS_PROPOSTA"), kComentario},
            {QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("SI")},
            {QStringLiteral("MOEDA"), u(p.moeda)}});
}

// ---------------------------------------------------------------------------------------------
// What the fax cover reads

void dadosDaCapa(const QSqlDatabase& db)
{
    // The contacts' fax numbers.
    const std::pair<const char*, const char*> faxes[] = {
        {"Paulo Rezende", "+55 12 3900-0511"},
        {"Sílvia Moraes", "+55 12 3900-0521"},
        {"Ricardo Tavares", "+55 71 3600-1211"},
        {"Beatriz Campos", "+55 16 3500-7011"},
    };
    // The update matches on the contact's name alone, without the customer. It fills a fax number
    // only where it is NULL or empty, so one that is already stored stays. A contact that does not
    // exist is not created.
    for (const auto& [contato, fax] : faxes)
        exec(db, QStringLiteral("UPDATE CONTATO SET FAX = ? WHERE CONTATO = ? AND (FAX IS NULL OR FAX = '')"), {u(fax), u(contato)});

    // The divisions of this year again for the next three years, with their manager; the
    // proposal counter starts anew each year.
    const int ano = relogio::hoje().year();
    struct Divisao {
        QString codigo, nome, gerente, cargo, email;
    };
    // The divisions are read into memory first, and the query lives in a block of its own, so it
    // is finished before the loop below inserts into the same table. If this year has no
    // divisions, nothing is copied.
    std::vector<Divisao> divisoes;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT COD_DIV_VENDAS, DIV_VENDAS, GERENTE, CARGO, EMAIL FROM DIV_VENDAS "
                                              "WHERE ANO = ? ORDER BY COD_DIV_VENDAS"),
                           {ano});
        while (q.next())
            divisoes.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                q.value(4).toString()});
    }
    // If the load takes place in 2030, this adds 2031, 2032 and 2033. Each division is counted
    // before it is inserted, so one already present for a year is neither duplicated nor has its
    // counter reset. The new rows start at 1 with 0 as the last number used.
    for (int a = ano + 1; a <= ano + 3; ++a)
        for (const Divisao& d : divisoes)
            if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"), {a, d.codigo})
                    .toInt() == 0)
                exec(db,
                     QStringLiteral("INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, INICIO_NUM_PROPOSTA, "
                                    "ULTIMO_NUM_PROPOSTA, GERENTE, CARGO, EMAIL) VALUES (?, ?, ?, 1, 0, ?, ?, ?)"),
                     {a, d.codigo, d.nome, d.gerente, d.cargo, d.email});

    // The letterhead of the south-east division, with the rich-text folders of the maker's row.
    const auto fabricante =
        first(db, QStringLiteral("SELECT PASTA_RTF, PASTA_RTF_EST FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'"));
    // The letterhead is inserted only when no row of that name exists, so one already there is
    // left alone. If the maker's row was not found, the two folder columns are written as null
    // texts and the rest of the letterhead is stored all the same.
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM INSTALACAO WHERE NOME_FANTASIA = 'SE'")).toInt() == 0)
        insere(db, QStringLiteral("INSTALACAO"),
               {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("SE")},
                {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("WQB Bombas Centrífugas Ltda. - Divisão Sudeste")},
                {QStringLiteral("ENDERECO1"), QStringLiteral("Av. das Indústrias, 850")},
                {QStringLiteral("MUNICIPIO"), QStringLiteral("Campinas")},
                {QStringLiteral("UF"), QStringLiteral("SP")},
                {QStringLiteral("PAIS"), QStringLiteral("Brasil")},
                {QStringLiteral("FONE"), QStringLiteral("+55 19 3200-8500")},
                {QStringLiteral("FAX"), QStringLiteral("+55 19 3200-8501")},
                {QStringLiteral("HOME_PAGE"), QStringLiteral("www.wqb.example/sudeste")},
                {QStringLiteral("EMAIL"), QStringLiteral("sudeste@wqb.example")},
                {QStringLiteral("IDIOMA"), 0},
                {QStringLiteral("MOEDA_PADRAO"), QStringLiteral("R$")},
                {QStringLiteral("PADRAO_UNITARIO"), QStringLiteral("SI")},
                {QStringLiteral("TIPO_PRECO"), QStringLiteral("R$")},
                {QStringLiteral("FATOR"), 1.0},
                {QStringLiteral("PASTA_RTF"), fabricante ? fabricante->value(0) : QVariant(QMetaType(QMetaType::QString))},
                {QStringLiteral("PASTA_RTF_EST"), fabricante ? fabricante->value(1) : QVariant(QMetaType(QMetaType::QString))},
                {QStringLiteral("RODAPE_CARTA"), QStringLiteral("WQB Bombas Centrífugas Ltda. - Divisão Sudeste")}});
}

} // namespace

// Writes the cover data and then four proposals, each in the same order: proposal row, lines with
// their families, scopes chosen on pages, prices from the sheet, totals. Each step reads what the
// earlier ones stored, so this order has to be kept when a line is added.
void documentosPropostasDemo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    // Demo proposals go into a new database only, never into one in use.
    if (!opcoes.bancoNovo)
        return;
    // The tables are checked before the first write, so a database that lacks one of them gets
    // none of this data instead of half of it. The return is silent. A table newly used by a
    // builder should be added to this list.
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "ACESSORIO_LIN_PROPOSTA", "SOBRESSALENTES", "HORIZONTAL", "VERTICAIS",
                          "SUBMERSIVEL", "SUBMERSA", "POLPA", "CONSTRUTIVOS", "MATERIAIS", "DIV_VENDAS", "CONTATO", "INSTALACAO"})
        if (!tableExists(db, QLatin1String(t)))
            return;
    dadosDaCapa(db);

    // The lines below keep these pointers and do not copy the text, which works because they refer
    // to string literals that last as long as the program.
    const char* agua = "Água limpa";
    const char* esgoto = "Esgoto sanitário";
    const char* minerio = "Polpa de minério";

    // Scope rows of a horizontal line with everything its pages print.
    const std::vector<Escopo> escopoH = {
        {"BOMBA", "BOMBA CENTRÍFUGA", 2, 9800, "", {}},
        {"ACIONADOR", "MOTOR ELÉTRICO", 2, 12703.8, "MBS602-0400",
         {"200M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F", "220/380", "40", "3", "2", "3600", "215"}},
        {"BASE", "BASE METÁLICA", 2, 1150, "BAS0102", {"DOBRADA", "46"}},
        {"LUVA ELASTICA", "LUVA ELÁSTICA", 2, 690, "LUV0102", {"SEM", "COM", "H-90", "AÇO CARBONO", "VULKAN NOR-MEX", "WQB"}},
        {"SELO MECANICO", "SELO MECÂNICO", 2, 640, "SEL0101", {"BXH", "SELOTEC", "SIMPLES", "PLANO 11", "CARVÃO/CERÂMICA"}},
        {"MANOMETRO", "MANÔMETRO", 2, 185, "", {"WQB"}},
        {"MANOVACUOMETRO", "MANOVACUÔMETRO", 2, 0, "", {"CLIENTE"}},
        {"OUTROS1", "PLACA DE IDENTIFICAÇÃO EM AÇO INOX", 1, 90, "", {}},
        {"OUTROS2", "CHUMBADORES", 1, 120, "", {}},
        {"OUTROS3", "FERRAMENTAS ESPECIAIS", 1, 350, "", {}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 2, 2100, "", {"COM"}},
        {"SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM", 2, 1800, "", {"INCLUSO"}},
    };
    // The customer's motor, a packing, a base of another kind and a coupling of the customer.
    const std::vector<Escopo> escopoCliente = {
        {"BOMBA", "BOMBA CENTRÍFUGA", 2, 11200, "", {}},
        {"ACIONADOR", "MOTOR DO CLIENTE", 2, 0, "", {"200M", "", "", "IP55", "ELÉTRICO", "Motor Cliente", "", "440", "40", "3", "2"}},
        {"GAXETA", "GAXETA", 2, 0, "", {"PTFE"}},
        {"BASE", "BASE METÁLICA", 2, 3450, "BAS0201", {"ESTRUTURAL", "140"}},
        {"LUVA ELASTICA", "LUVA ELÁSTICA DO CLIENTE", 2, 0, "", {"SEM", "", "", "", "", "CLIENTE"}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 2, 1200, "", {"COM"}},
    };
    // The ninth text of the driver row is the motor power, 30, and insereLinha passes it on as the
    // chosen motor. It covers the duty: 120 by 28 at gravity 1.15 and 64 % needs 22.36, for which
    // the recommended size is 26.
    const std::vector<Escopo> escopoOxratems = {
        {"BOMBA", "BOMBA DE POLPA LEVE", 1, 16400, "", {}},
        {"ACIONADOR", "MOTOR ELÉTRICO", 1, 11947.15, "MBS604-0300",
         {"180M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F", "440", "30", "3", "4", "1800", "170"}},
        {"BASE", "BASE METÁLICA", 1, 3450, "BAS0201", {"ESTRUTURAL", "140"}},
    };
    // Vertical pumps as the vertical scope saves them: each supplied item marked "WQB", the motor
    // and coupling of the catalogue for the line's power, a pump row of its own.
    const std::vector<Escopo> escopoV = {
        {"ANEL FUNDACAO", "", 1, 0, "", {"WQB"}},
        {"BOMBA", "BOMBEADOR", 1, 10000, "BB000118", {}},
        {"COLUNA", "", 1, 0, "", {"WQB"}},
        {"CRIVO DE SUCCAO", "", 1, 0, "", {"WQB", "CESTO"}},
        {"DESENHOS", "JOGO DE DESENHOS", 1, 0, "", {}},
        {"LUVA ELASTICA", "", 1, 775, "LV3500-000-2", {"WQB", "C", "Aço Carbono", "VULKAN NOR-MEX", "H-110"}},
        {"MOTOR", "", 1, 21293.28, "MVS602-0500",
         {"WQB", "50", "440", "SULMOTOR", "3500", "3", "2", "326TP", "F", "IP55", "V1", "", "306,3", ""}},
        {"OUTROS1", "Placa de identificação em aço inox", 1, 0, "", {}},
        {"PINTURA", "Pintura Especial", 1, 0, "", {"ISO 12944"}},
        {"PROTETOR", "", 1, 260, "PRT0101", {}},
        {"SUPMONTAGEM", "Supervisão de Montagem", 1, 0, "", {}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 0, "", {"COM"}},
    };
    // In a vertical MOTOR row the power is the second text, here 15. The duty of 210 by 12 at 81 %
    // absorbs 11.52, so the recommended size is 14 and this is a motor above it. Texts must keep
    // their positions in the list, and unknown ones are given as empty.
    const std::vector<Escopo> escopoVFolha = {
        {"BOMBA", "BOMBEADOR", 1, 12400, "BB000128", {}},
        {"BOMBA DE GRAXA", "", 1, 0, "", {"WQB", "LINCOLN", "ELÉTRICA", "4", "0,15", "2", "0,37", "440"}},
        {"MOTOR", "", 1, 12562.02, "MVW608-0150",
         {"WQB", "15", "440", "WEG/STANDARD", "880", "3", "8", "284TP", "F", "IP55", "V1", "Oco", "156,3", ""}},
        {"TRILHO FUNDACAO", "", 1, 0, "", {"WQB", "PERFIL U"}},
        {"TUBO ELEVACAO", "", 1, 0, "", {"WQB"}},
    };
    // The submersible motor of a drainage pump and every accessory its pages write (the control
    // cable is the manual sheet's row; the scope keeps its type with the power cable).
    const std::vector<Escopo> escopoB = {
        {"BOMBA", "BOMBA + MOTOR", 2, 12400, "", {}},
        {"MOTOR", "MOTOR", 2, 0, "",
         {"DIRETA", "TRIFÁSICO 6 PONTAS", "10", "380T", "3500", "MSB021000S40", "S", "IP68", "F", "3"}},
        {"KIT", "KIT DE INSTALAÇÃO", 2, 0, "", {"INCLUSO", "FIXA"}},
        {"CABO", "CABO ELÉTRICO", 20, 46.2, "", {"INCLUSO", "10", "4X10MM2", "2070010", "3X1,5MM2"}},
        {"CORRENTE", "CORRENTE", 10, 2.5, "", {"INCLUSO", "5", "Aço Galvanizado", "2071001"}},
        {"MANGUEIRA", "MANGUEIRA", 40, 38, "", {"INCLUSO", "20", "50", "BORRACHA", "2072050"}},
        {"CHAVE DE PARTIDA", "CHAVE DE PARTIDA", 2, 1280, "", {"INCLUSO", "PARTEC", "10", "380", "15", "2074001"}},
        {"CHAVE BOIA", "CHAVE BÓIA", 2, 210, "", {"INCLUSO", "NIVELTEC", "250V", "60", "10A", "2075001"}},
        {"SENSOR TERMICO", "SENSOR TÉRMICO", 2, 190, "", {"INCLUSO", "2073002"}},
        {"SENSOR DE UMIDADE", "SENSOR DE UMIDADE", 2, 340, "", {"INCLUSO", "2073001"}},
        {"SENSOR NIVEL OLEO", "SENSOR DE NÍVEL DE ÓLEO", 2, 410, "", {"INCLUSO", "2073003"}},
        {"DESENHOS", "DESENHOS", 1, 350, "", {"COM"}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 2, 1200, "", {"COM"}},
        {"OUTROS1", "CURVA DE DESCARGA", 2, 480, "", {}},
        {"OUTROS2", "GUIAS DE IÇAMENTO", 2, 260, "", {}},
    };
    // The cable quantity is the length for the whole line, the length per pump times the pumps: 10
    // for one pump here, against 20 for two pumps with 10 each in the list above. The motor has a
    // price of 0 because the pump row is described as pump and motor together, yet its third text
    // still supplies the power, 4.
    const std::vector<Escopo> escopoBPequena = {
        {"BOMBA", "BOMBA + MOTOR", 1, 6400, "", {}},
        {"MOTOR", "MOTOR", 1, 0, "",
         {"DIRETA", "TRIFÁSICO 3 PONTAS", "4", "380T", "3500", "MSB020400S40", "S", "IP68", "F", "3"}},
        {"CABO", "CABO ELÉTRICO", 10, 21.4, "", {"INCLUSO", "10", "4X4MM2", "2070004"}},
        {"SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM", 1, 600, "", {"INCLUSO"}},
    };
    // A borehole pump: its pump's weight and the fittings. Its motor is the one its page gives it
    // once the line holds the figures of its selection (submersasDaSelecaoDemo): none below the
    // power at the end of its curve.
    const std::vector<Escopo> escopoS = {
        {"BOMBA", "BOMBEADOR", 1, 9800, "", {"", "38"}},
        {"BRACADEIRA", "BRAÇADEIRAS", 12, 18, "", {"INCLUSO", "2"}},
        {"EMENDA", "EMENDA DO CABO", 1, 160, "", {"INCLUSO", "TERMOCONTRÁTIL"}},
        {"PRESILHA", "PRESILHAS DE FIXAÇÃO", 30, 2.5, "", {"INCLUSO"}},
        {"RELE", "RELÉ DE NÍVEL", 1, 390, "", {"INCLUSO", "220", "60"}},
        {"CABO", "CABO ADICIONAL", 1, 3700, "", {"INCLUSO", "4X10MM2", "80"}},
        {"ELETRODO", "ELETRODOS DE CONTATO", 3, 45, "", {"INCLUSO"}},
        {"FIO PARA ELETRODO", "FIO PARA ELETRODOS", 1, 160, "", {"INCLUSO", "1,5MM2"}},
        {"OUTROS1", "VÁLVULA DE RETENÇÃO", 1, 620, "", {}},
        {"OUTROS2", "TAMPA DE POÇO", 1, 0, "", {}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 1200, "", {"COM"}},
    };
    // Slurry pumps: the coupling as the slurry scope stores it, the motor in line behind the pump;
    // a pump without motor (a pump row and no driver row) on pulleys with the motor overhead. The
    // demo's last step saves them through the slurry scope, which prices them from the catalogue.
    const std::vector<Escopo> escopoL = {
        {"BOMBA", "BOMBA DE POLPA", 2, 21800, "", {}},
        {"ACIONADOR", "MOTOR ELÉTRICO", 2, 29400, "MOT0175",
         {"225S/M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F", "440", "75", "3", "4", "1750", "390"}},
        {"BASE", "BASE METÁLICA", 2, 5890, "", {"ATRÁS ALINHADO"}},
        {"LUVA ELASTICA", "LUVA ELÁSTICA", 2, 2180, "LUV0202", {"COM", "COM", "E-110", "AÇO CARBONO", "VULKAN NOR-MEX", "WQB"}},
        {"OUTROS1", "CARRETEL DE DESMONTAGEM", 1, 1250, "", {}},
        {"OUTROS2", "REVESTIMENTO SOBRESSALENTE", 1, 4300, "", {}},
        {"OUTROS3", "CHAVE DE AJUSTE DO ROTOR", 1, 180, "", {}},
    };
    // With no ACIONADOR or MOTOR row, insereLinha finds no driver and records no chosen motor. The
    // coupling holds CLIENTE in its sixth text, the position foraDoFornecimento reads, so the
    // empty texts before it must stay.
    const std::vector<Escopo> escopoLPolias = {
        {"BOMBA", "BOMBA DE POLPA", 2, 26900, "", {}},
        {"BASE", "BASE METÁLICA", 2, 1150, "", {"EM CIMA"}},
        {"LUVA ELASTICA", "", 2, 0, "", {"SEM", "", "", "", "", "CLIENTE", "5"}},
        {"POLIAS", "POLIAS E CORREIAS", 1, 2450, "", {"COM", "250", "4", "B", "315", "4", "B"}},
        {"OUTROS1", "PROTETOR DAS CORREIAS", 1, 380, "", {}},
    };
    // The fax proposal's basic line: a motor priced with factor and discount. Its submersible
    // alternative has the site supervision in two rows (one kept from the line's earlier family,
    // which the submersible scope save leaves).
    std::vector<Escopo> escopoFax = {
        {"BOMBA", "BOMBA CENTRÍFUGA", 1, 6200, "", {}},
        {"ACIONADOR", "MOTOR ELÉTRICO", 1, 6565.8, "MBS602-0200",
         {"160M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F", "220/380", "20", "3", "2", "3600", "105"}, 1.2, 0.1},
        {"BASE", "BASE METÁLICA", 1, 780, "BAS0101", {"DOBRADA", "28"}},
        {"LUVA ELASTICA", "LUVA ELÁSTICA", 1, 410, "LUV0101", {"SEM", "COM", "H-55", "AÇO CARBONO", "VULKAN NOR-MEX", "WQB"}},
        {"SELO MECANICO", "SELO MECÂNICO", 1, 640, "SEL0101", {"BXH", "SELOTEC", "SIMPLES", "PLANO 11"}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 800, "", {"COM"}},
        {"SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM", 1, 300, "", {"INCLUSO"}},
    };
    // The last value of the second supervision row is its family, E, while the other rows take B
    // from the line. The two rows share one key word and differ in price, 300 and 200, so code
    // that reads this scope cannot assume one row per key word.
    const std::vector<Escopo> escopoFaxB = {
        {"BOMBA", "BOMBA + MOTOR", 1, 6400, "", {}},
        {"MOTOR", "MOTOR", 1, 0, "",
         {"DIRETA", "TRIFÁSICO 3 PONTAS", "4", "380T", "3500", "MSB020400S40", "S", "IP68", "F", "3"}},
        {"KIT", "KIT DE INSTALAÇÃO", 1, 0, "", {"INCLUSO", "FIXA"}},
        {"CABO", "CABO ELÉTRICO", 10, 21.4, "", {"INCLUSO", "10", "4X4MM2", "2070004"}},
        {"SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM", 1, 300, "", {"INCLUSO"}},
        {"SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM ADICIONAL", 1, 200, "", {"INCLUSO"}, 1.0, 0.0, "E"},
    };

    // clang-format off
    const Linha h1{1, "H", "A", "B", 0, "WQB-ETA", "65-200", "FF", "B-601A/B", 2, "ÁGUA TRATADA", agua, 25, 1.0, 90, 68, 8, 3.2, 3500, 71, 28500, escopoH, "7"};
    const Linha h2{2, "H", "M", "A", 1, "WQB-ETA", "80-200", "FB", "B-601A/B", 2, "ÁGUA TRATADA", agua, 25, 1.0, 90, 68, 8, 2.9, 3500, 72, 16800, escopoCliente};
    // The scope is empty on purpose: escopoDoPacote writes the rows of this line after its family
    // row. Rows listed here as well would be stored in addition to those.
    const Linha h3{3, "H", "M", "B", 0, "TORVEGOLT", "TV-20", "FF", "B-602", 1, "RECALQUE", agua, 25, 1.0, 16, 32, 7, 2.1, 3500, 60, 3720, {}};
    // The specific gravity of 1.15 enters the power and the discharge pressure. For head 28 that
    // is 32.2, rounded to 32, so the pressure is 0.5 + 3.2 = 3.7.
    const Linha h4{4, "H", "M", "B", 0, "OXRATEMS", "100-315", "HC", "B-603", 1, "LAVAGEM DE AREIA", "Água com areia", 30, 1.15, 120, 28, 9, 4.5, 1750, 64, 28800, escopoOxratems};
    // The duty gives an absorbed power of 37.67 and a recommended motor of 44, below the 50 in the
    // motor row of its scope. A change of duty should be checked against that motor.
    const Linha v5{5, "V", "A", "B", 0, "WQB-VT", "VT100-5", "FB", "BV-604", 1, "CAPTAÇÃO DE POÇO", agua, 25, 1.0, 55, 135, 15, 5.0, 3500, 73, 41200, escopoV};
    const Linha v6{6, "V", "M", "B", 0, "ZOQ", "150-350", "FB", "BV-605", 1, "ÁGUA BRUTA", agua, 25, 1.0, 210, 12, 6, 3.6, 880, 81, 36400, escopoVFolha};
    // Two pumps at 21300 are first stored as a line value of 42600. The scope quantities are
    // written for two pumps as well, so a change of the pump count has to be carried into the
    // scope list.
    const Linha b1{1, "B", "A", "B", 0, "WQB-DRENO", "D80-160", "FF", "BS-701", 2, "DRENAGEM", esgoto, 25, 1.01, 55, 24, 10, 0, 3500, 60, 21300, escopoB};
    const Linha b2{2, "B", "M", "A", 1, "TORVEGOLT FENDRIX", "TF-60", "AI", "BS-701", 2, "DRENAGEM", esgoto, 25, 1.01, 55, 24, 10, 0, 3500, 68, 15800, {}};
    const Linha b3{3, "B", "M", "B", 0, "WQB-DRENO", "D50-120", "FF", "BS-702", 1, "ÁGUAS PLUVIAIS", agua, 25, 1.0, 15, 14, 10, 0, 3500, 53, 7300, escopoBPequena};
    // This scope has no MOTOR or ACIONADOR row, so insereLinha records no chosen motor for the
    // line. The recommended size of 16, from an absorbed power of 13.43, stands after this step.
    const Linha s4{4, "S", "A", "B", 0, "WQB-SUB", "6S17-10", "AI", "BP-703", 1, "ABASTECIMENTO", agua, 25, 1.0, 17, 145, 20, 4.0, 3500, 68, 33400, escopoS};
    // The empty scope is filled by escopoDaSubmersa, which loads the stored line, picks a motor
    // and writes the accessories. The price is a starting figure until the sheet is calculated.
    const Linha s5{5, "S", "M", "B", 0, "WQB-SUB", "4S08-14", "AA", "BP-704", 1, "ABASTECIMENTO", agua, 25, 1.0, 8, 120, 20, 3.5, 3500, 62, 19800, {}};
    const Linha s6{6, "S", "M", "B", 0, "TORVEGOLT SUBMERSA", "TS-06", "AI", "BP-705", 1, "IRRIGAÇÃO", agua, 25, 1.0, 6, 48, 20, 3.0, 3500, 58, 5800, {}};
    const Linha l1{1, "L", "A", "B", 0, "WQB-POLPA", "80-315P", "HC", "BP-801A/B", 2, "REJEITO", minerio, 35, 1.3, 100, 32, 9, 4.2, 1750, 66, 60500, escopoL};
    // An alternative of the slurry line on the same tag but with a different duty, 60 by 100. The
    // power is 49.81 and the recommended motor 58, and no driver row in its scope replaces that
    // figure.
    const Linha l2{2, "L", "M", "A", 1, "OXRAKESTGOLT", "65-270K", "HC", "BP-801A/B", 2, "REJEITO", minerio, 35, 1.3, 60, 100, 9, 4.8, 3500, 58, 30900, escopoLPolias};
    const Linha f1{1, "H", "A", "B", 0, "WQB-ETA", "50-160", "FF", "B-901", 1, "RECALQUE", agua, 25, 1.0, 40, 45, 7, 2.6, 3500, 63, 10000, escopoFax};
    const Linha f2{2, "B", "M", "A", 1, "WQB-DRENO", "D50-120", "FF", "B-901", 1, "RECALQUE", agua, 25, 1.0, 15, 14, 10, 0, 3500, 53, 8650, escopoFaxB};
    // The selection type F makes linhaComFamilia stop after the line row, so the H only labels the
    // line and creates no HORIZONTAL row. With no scope either, the line row is the whole of what
    // is inserted for it.
    const Linha f3{3, "H", "F", "B", 0, "OXRAGOLT", "50-260", "NN", "B-902", 1, "LAVAGEM", agua, 40, 1.0, 40, 105, 9, 3.8, 3500, 58, 21400, {}};
    // clang-format on

    // project, reference, client, contact, department, coordinator, estimator, currency, packing,
    // freight, financial charges, commission, other, items; the financial charges of the proposals
    // without their own are the 2,5 % the price sheet shows and writes back for a charge of 0
    const Proposta pH{"Estação Elevatória Norte", "RFQ-3310", "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "101", "1011",
                      "R$", 0.02, 0.03, 0.01, 0.05, 0.01, 7};
    // The count of 6 stands for three submersible and three borehole lines, numbered through from
    // 1 to 6 in one proposal.
    const Proposta pB{"Drenagem da Unidade 2", "PQ-8120", "PETROQUIMA", "Ricardo Tavares", "SUPRIMENTOS", "111", "1111", "US$",
                      0.015, 0.04, 0.025, 0.03, 0.0, 6};
    const Proposta pL{"Rejeito Barragem Sul", "US-0520", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "102", "1012", "FPK",
                      0.02, 0.05, 0.02, 0.0, 0.0, 2};
    const Proposta pF{"Recalque Vila Nova", "RFQ-3320", "AGUAS DO VALE", "Sílvia Moraes", "COMPRAS", "101", "1012", "R$", 0.02,
                      0.03, 0.025, 0.0, 0.0, 3};

    // The four numbers are taken in one call before any proposal is stored, and n[0] to n[3] are
    // used below in that order. A fifth proposal needs a larger count here.
    const QStringList n = apoio::numerosPropostas(db, 4);
    const QString versao = QStringLiteral("0");

    insereProposta(db, n[0], pH);
    // Only the painting differs from the defaults of Familia. Options not set keep those defaults,
    // so the sealing and the diameters of this line come from them and from the catalogue.
    Familia pintada;
    pintada.pintura = "E";
    pintada.normaPintura = "ISO 12944";
    linhaComFamilia(db, n[0], versao, h1, pintada);
    // The G switches on the sealing flow of 3.0 and pressure of 1.5 in horizontal(). The two
    // diameters are given outright, so the 95 % rule is not applied to this line.
    Familia gaxeta;
    gaxeta.vedacao = "G";
    gaxeta.gaxeta = "ARAMIDA C/ PTFE";
    gaxeta.diamProjeto = 200;
    gaxeta.diamProjetoExterno = 210;
    linhaComFamilia(db, n[0], versao, h2, gaxeta);
    linhaComFamilia(db, n[0], versao, h3);
    // The package pump with its three-phase motor at 380 V, its pump priced from the catalogue (its
    // motor and seal come with it).
    escopoDoPacote(db, n[0], versao, h3, {escopo::pacote::Fases::Trifasica, "380", false, "", {}});
    Familia placas;
    // Both diameters are set because without catalogue data the fallback would be 0. The chained
    // assignment gives the two the same value.
    placas.diamProjeto = placas.diamProjetoExterno = 300;
    // Each name must be a column that horizontal() already lists, otherwise the entry is dropped
    // without notice. The rotor wear ring is not among them and so keeps whatever the catalogue
    // lookup returned.
    placas.materiais = {{"MATL_CORPO_HOR", "A532 III A"},        {"MATL_ROTOR_HOR", "A532 III A"},
                        {"MATL_ANEL_DESGASTE_CORPO_HOR", "A532 III A"}, {"MATL_EIXO_HOR", "SAE 4140"},
                        {"MATL_LUVA_PROTETORA_EIXO_HOR", "AISI 420"},     {"FLANGE_SUCCAO_DIAM_HOR", "125"},
                        {"FLANGE_DESCARGA_DIAM_HOR", "100"},           {"FLANGE_SUCCAO_NORMA_HOR", "ANSI B16.1"},
                        {"FLANGE_DESCARGA_NORMA_HOR", "ANSI B16.1"},    {"FLANGE_SUCCAO_CLASSE_HOR", "125#"},
                        {"FLANGE_DESCARGA_CLASSE_HOR", "125#"}};
    linhaComFamilia(db, n[0], versao, h4, placas);
    linhaComFamilia(db, n[0], versao, v5);
    linhaComFamilia(db, n[0], versao, v6);
    sobressalentes(db, n[0], versao, 7, h1,
                   {{"ROTOR", "A48CL30", 2, 1450}, {"ANÉIS DE DESGASTE (JOGO)", "A48CL30", 2, 380},
                    {"LUVA PROTETORA DO EIXO", "AISI 420", 2, 420}, {"ROLAMENTOS (JOGO)", "", 2, 260}});
    // With false the spare-parts line is left out, and its value of 5020 stays as calculated from
    // the parts.
    precosDaPlanilha(db, n[0], versao, false);
    // The totals come last in each proposal, because the sheet has just changed the line values
    // they are worked out from.
    Atualiza_Totais(db, n[0], versao);

    insereProposta(db, n[1], pB);
    Familia trifasica;
    trifasica.tensao = "380T";
    Familia fendrix;
    fendrix.tensao = "380T";
    fendrix.pintura = "E";
    // A copy of the three-phase options with the two optional columns added. The plain version is
    // used for the small drainage line and for the fax alternative, whose rows therefore leave
    // those columns out.
    Familia trifasicaCompleta = trifasica;
    trifasicaCompleta.pcq = "C";
    trifasicaCompleta.desenho = "C";
    linhaComFamilia(db, n[1], versao, b1, trifasicaCompleta);
    linhaComFamilia(db, n[1], versao, b2, fendrix);
    // The drainage package pump: three-phase at 380 V, 15 m of power cable each, the cable priced on
    // the sheet.
    escopoDoPacote(db, n[1], versao, b2, {escopo::pacote::Fases::Trifasica, "380", true, "15", {{"CABO", 447}}});
    linhaComFamilia(db, n[1], versao, b3, trifasica);
    // The two borehole options differ in the voltage text, 380 against 380T, and in the set
    // diameter. The typed line starts with the plain 380, and escopoDaSubmersa then overwrites it
    // with the voltage of the motor it finds; the package line keeps it.
    Familia submersa380;
    submersa380.tensao = "380";
    Familia submersa380T;
    submersa380T.tensao = "380T";
    submersa380T.diametroConjunto = "142"; // its motor's
    linhaComFamilia(db, n[1], versao, s4, submersa380T);
    linhaComFamilia(db, n[1], versao, s5, submersa380);
    // The borehole line typed on its sheet, its scope chosen on the borehole page.
    escopoDaSubmersa(db, n[1], versao, s5.linha, {"BRACADEIRA", "EMENDA", "TESTES E ENSAIOS"});
    // The package borehole line shares its options with the typed one but gets its scope from
    // escopoDoPacote, so nothing here replaces the voltage on its family row.
    linhaComFamilia(db, n[1], versao, s6, submersa380);
    escopoDoPacote(db, n[1], versao, s6, {escopo::pacote::Fases::Trifasica, "380", false, "", {}});
    precosDaPlanilha(db, n[1], versao, false);
    Atualiza_Totais(db, n[1], versao);

    insereProposta(db, n[2], pL);
    // No options are passed for the slurry lines because polpa() takes none: its values come from
    // the line, the catalogue and fixed figures.
    linhaComFamilia(db, n[2], versao, l1);
    linhaComFamilia(db, n[2], versao, l2);
    precosDaPlanilha(db, n[2], versao, false);
    Atualiza_Totais(db, n[2], versao);

    insereProposta(db, n[3], pF);
    linhaComFamilia(db, n[3], versao, f1);
    // The alternative is submersible, so it needs the voltage that submersivel() copies from the
    // options. The basic horizontal line above it does without.
    linhaComFamilia(db, n[3], versao, f2, trifasica);
    linhaComFamilia(db, n[3], versao, f3);
    precosDaPlanilha(db, n[3], versao, false);
    // Ends the last proposal. The four are independent of each other once their numbers are taken,
    // so one can be changed without recalculating the rest.
    Atualiza_Totais(db, n[3], versao);
}

} // namespace vortiga::demo
