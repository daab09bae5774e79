// Demo proposals of the data sheets, written into a new database only. Each pump family has one
// registered proposal whose item count is above its lines, so that its sheet offers lines still to
// be typed; some lines were typed on the family's sheet ("M", with their family row), and among them
// are a line of another family, a line made outside the program ("F"), alternative lines that name
// their basic line, and a vertical line made by the selection whose construction row holds the
// texts of the selection's construction form. The horizontal proposal has two versions.
//
// The proposals belong to the built-in user's sales division, numbered after its last proposal of
// this year; the totals are recomputed from the lines.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "proposals/GravaLinha.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <utility>
#include <vector>

namespace vortiga::demo {

using namespace db;

namespace {

using apoio::Colunas;
using apoio::construtivo;
using apoio::insere;
using apoio::material;
using apoio::textoDe;

// ---------------------------------------------------------------------------------------------
// Catalogue values the lines copy

QVariant valor(const QSqlRecord& r, const char* coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 ? QVariant() : r.value(i);
}

// ---------------------------------------------------------------------------------------------
// Lines

struct Linha {
    // Line number within its proposal version, also the number that an alternative's `referencia`
    // points at. DemoPropostas.h declares another Linha in the enclosing namespace; if it were
    // included here, the unqualified name in folhasPropostasDemo would become ambiguous. The
    // tables below fill this struct by position, so a field added or moved here shifts the values
    // of each row.
    int linha;
    const char* familia;   // TIPO_DATASHEET
    const char* selecao;   // TIPO_SELECAO: "M" typed on a sheet, "A" made by the selection, "F" made outside
    const char* tipoLinha; // "B" basic, "A" alternative
    int referencia;        // the basic line of an alternative (0: none)
    const char* modelo;
    const char* tamanho;
    const char* comb;
    const char* tag;
    // Multiplies `preco` in insereLinha to give the line's total; the powers and the motor stay
    // those of one pump.
    int bombas;
    const char* servico;
    const char* liquido;
    // The specific weight is in kgf/dm³ (1.0 for water, 1.3 for the slurry lines below). It enters
    // the absorbed power and the discharge pressure, and is stored as the density too.
    double temperatura, pesoEspecifico;
    // Flow in m³/h and head in m, the units potencia() expects. The submersible lines below give 0
    // as their required NPSH.
    double vazao, altura, npshDisponivel, npshRequerido;
    int rotacao;
    // Written as 70, not 0.70, and never 0, because potencia() divides by it.
    double rendimento; // %
    double preco;      // one pump, local currency
};

// Absorbed power in cv of a duty point (m³/h, m, kgf/dm³, %).
double potencia(double vazao, double altura, double pesoEspecifico, double rendimento)
{
    // With flow in m³/h, head in m and weight in kgf/dm³, the power in cv is their product over
    // 270 times the efficiency as a fraction, hence 2.7 with a percentage. 90 m³/h at 68 m and 70
    // % gives 6120 / 189 = 32.38 cv; the factor 100 inside and outside the rounding keeps two
    // decimals.
    return std::round(vazao * altura * pesoEspecifico / (2.7 * rendimento) * 100.0) / 100.0;
}

// The next standard motor above a power, cv.
double motorAcima(double cv)
{
    // Must stay in ascending order, since the loop returns the first power that fits. The motor
    // has to carry the absorbed power plus 10 %: 32.38 cv asks for 35.62 and gets 40, while 11.52
    // cv asks for 12.67 and so passes over 12.5 to get 15.
    static const double potencias[] = {1, 1.5, 2, 3, 4, 5, 6, 7.5, 10, 12.5, 15, 20, 25, 30, 40, 50, 60, 75, 100, 125, 150, 200, 250};
    for (const double p : potencias)
        if (p >= cv * 1.1)
            return p;
    // Reached when the power with its margin is above 250 cv, that is from about 227 cv absorbed;
    // the value is fixed and is not compared with the margin again.
    return 300;
}

// LINHA_REF_ALTERN as each writer stores it: an alternative names its basic line; a basic line
// typed on the submersible, borehole or slurry sheet names itself, any other 0.
int referencia(const Linha& l)
{
    if (l.referencia > 0)
        return l.referencia;
    const QString f = QString::fromLatin1(l.familia);
    // QLatin1String compares the characters; comparing the two const char* directly would compare
    // addresses.
    const bool propria = QLatin1String(l.selecao) == QLatin1String("M") &&
                         (f == QLatin1String("B") || f == QLatin1String("S") || f == QLatin1String("L"));
    return propria ? l.linha : 0;
}

// Writes the LINHA_PROPOSTA row from three sources: the values typed in the table, the figures
// computed from the duty point, and the rotation and connection kind read from the catalogue. The
// family row is left to linhaComFamilia.
void insereLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString familia = QString::fromLatin1(l.familia);
    // Computed once so that the stored absorbed power and the recommended motor come from the same
    // rounded figure.
    const double pot = potencia(l.vazao, l.altura, l.pesoEspecifico, l.rendimento);
    const QSqlRecord c = construtivo(db, QString::fromUtf8(l.modelo), QString::fromUtf8(l.tamanho));
    // A size without a rotation in the catalogue gets "H". folhasConstrutivosDemo fills the column
    // for the demo sizes where it is empty, so the fallback serves a catalogue it has not
    // completed.
    const QString sentido = textoDe(c, "SENTIDO_ROTACAO").isEmpty() ? QStringLiteral("H") : textoDe(c, "SENTIDO_ROTACAO");
    // A model the catalogue does not know leaves this empty, and the row then stores "F".
    const QString roscada =
        scalar(db, QStringLiteral("SELECT ROSCADA_FLANGEADA FROM MODELO_BOMBAS WHERE MODELO = ?"), {QString::fromUtf8(l.modelo)})
            .toString();
    // For 90 m³/h at 68 m of water: the discharge pressure is head times weight over ten, 6.8; the
    // shut-off head is 125 % of the head, 85.0; the minimum continuous flow is 30 % of the flow,
    // 27.0; each is rounded to one decimal. Two pumps at 14250 store 14250 in
    // VALOR_UNIT_LIN_PROPOSTA and the total 28500 in VALOR_UNITARIO, despite the latter's name.
    // The line date comes from relogio::hoje(), as the proposal's dates do.
    insere(db, QStringLiteral("LINHA_PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), versao},
            {QStringLiteral("LINHA_PROPOSTA"), l.linha},
            {QStringLiteral("TAG"), QString::fromUtf8(l.tag)},
            {QStringLiteral("COMB_MATLS"), QString::fromLatin1(l.comb)},
            {QStringLiteral("QTD_BOMBAS"), l.bombas},
            {QStringLiteral("TIPO_SELECAO"), QString::fromLatin1(l.selecao)},
            {QStringLiteral("FREQUENCIA"), QStringLiteral("60")},
            {QStringLiteral("SERVICO"), QString::fromUtf8(l.servico)},
            {QStringLiteral("LIQUIDO_BOMBEAR"), QString::fromUtf8(l.liquido)},
            {QStringLiteral("TEMPERATURA_OPERACAO"), l.temperatura},
            {QStringLiteral("PESO_ESPECIFICO"), l.pesoEspecifico},
            {QStringLiteral("DENSIDADE"), l.pesoEspecifico},
            {QStringLiteral("VISCOSIDADE"), 1.0},
            {QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
            {QStringLiteral("VAZAO_NOMINAL"), l.vazao},
            {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), l.altura},
            {QStringLiteral("PRESSAO_SUCCAO"), 0.0},
            {QStringLiteral("PRESSAO_DESCARGA"), std::round(l.altura * l.pesoEspecifico) / 10.0},
            {QStringLiteral("NPSH_DISPONIVEL"), l.npshDisponivel},
            {QStringLiteral("NPSH_REQUERIDO"), l.npshRequerido},
            {QStringLiteral("ROTACAO_NOMINAL"), l.rotacao},
            {QStringLiteral("ROTACAO_CURVA"), l.rotacao},
            {QStringLiteral("RENDIMENTO_NOMINAL"), l.rendimento},
            {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), pot},
            {QStringLiteral("MOTOR_RECOMENDADO"), motorAcima(pot)},
            {QStringLiteral("AMT_SHUTOFF"), std::round(l.altura * 12.5) / 10.0},
            {QStringLiteral("VAZAO_MINIMA_CONTINUA"), std::round(l.vazao * 3.0) / 10.0},
            {QStringLiteral("TIPO_DATASHEET"), familia},
            {QStringLiteral("TIPO_LINHA_PROPOSTA"), QString::fromLatin1(l.tipoLinha)},
            {QStringLiteral("LINHA_REF_ALTERN"), referencia(l)},
            {QStringLiteral("MODELO"), QString::fromUtf8(l.modelo)},
            {QStringLiteral("TAMANHO"), QString::fromUtf8(l.tamanho)},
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
            {QStringLiteral("VALOR_UNITARIO"), l.preco * l.bombas},
            {QStringLiteral("VALOR_ARREDONDAMENTO"), 0.0}});
}

// ---------------------------------------------------------------------------------------------
// Family rows

Colunas chaveFamilia(const QString& numero, const QString& versao, const Linha& l)
{
    // The apoio:: qualifier is needed: without it the name would find this three-argument function
    // and not the helper that builds the key columns.
    return apoio::chaveFamilia(numero, versao, l.linha, QString::fromLatin1(l.familia));
}

// Builds the HORIZONTAL row from the line's key, the materials of its combination and the nozzles
// of its size. The cooling options and the gland material are constants, the same for each
// horizontal line.
void horizontal(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString m = QString::fromUtf8(l.modelo), comb = QString::fromLatin1(l.comb);
    const QSqlRecord c = construtivo(db, m, QString::fromUtf8(l.tamanho));
    const double projeto = valor(c, "DIAM_ROTOR_INTERNO_MAX").toDouble() * 0.95;
    // The key columns come first and the rest are appended, so the row carries the same proposal,
    // version and line number as its LINHA_PROPOSTA row.
    Colunas r = chaveFamilia(numero, versao, l);
    // The part names must match NOME_PECA letter for letter, as pecasDaFamilia lists them for
    // family "H". The nozzle positions are put in upper case for this table only: "Horiz. a
    // Direita" in the catalogue becomes "HORIZ. A DIREITA" here, while the vertical and
    // submersible rows keep the catalogue's spelling. The internal and external design diameters
    // take the same rounded value.
    r.insert(r.end(),
             {{QStringLiteral("MATL_CORPO_HOR"), material(db, m, comb, QStringLiteral("CORPO"))},
              {QStringLiteral("MATL_ROTOR_HOR"), material(db, m, comb, QStringLiteral("ROTOR"))},
              {QStringLiteral("MATL_ANEL_DESGASTE_CORPO_HOR"), material(db, m, comb, QStringLiteral("ANEL DESG. CORPO"))},
              {QStringLiteral("MATL_ANEL_DESGASTE_ROTOR_HOR"), material(db, m, comb, QStringLiteral("ANEL DESG. ROTOR"))},
              {QStringLiteral("MATL_EIXO_HOR"), material(db, m, comb, QStringLiteral("EIXO"))},
              {QStringLiteral("MATL_LUVA_PROTETORA_EIXO_HOR"), material(db, m, comb, QStringLiteral("LUVA"))},
              {QStringLiteral("MATL_SOBREPOSTA_HOR"), QStringLiteral("A48CL30")},
              {QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_SUCCAO_DN1"))},
              {QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), textoDe(c, "FLANGE_SUCCAO_NORMA_CON")},
              {QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"), textoDe(c, "FLANGE_SUCCAO_CLASSE_CON")},
              {QStringLiteral("FLANGE_SUCCAO_POSICAO_HOR"), textoDe(c, "FLANGE_SUCCAO_POSICAO_CON").toUpper()},
              {QStringLiteral("FLANGE_DESCARGA_DIAM_HOR"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_DESCARGA_NORMA_HOR"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_DESCARGA_CLASSE_HOR"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_DESCARGA_POSICAO_HOR"), textoDe(c, "FLANGE_DESCARGA_POSICAO_CON").toUpper()},
              {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), std::round(projeto)},
              {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), std::round(projeto)},
              {QStringLiteral("RESF_CX_GAX_HOR"), QStringLiteral("N")},
              {QStringLiteral("RESF_AP_GAX"), QStringLiteral("N")},
              {QStringLiteral("RESF_SUPORTE_HOR"), QStringLiteral("S")},
              {QStringLiteral("RESF_PEDESTAL_HOR"), QStringLiteral("N")},
              {QStringLiteral("RESFRIAMENTO_CONSUMO_AGUA_HOR"), 2.0}});
    // The pump's item code, as the line save writes it.
    r.emplace_back(QStringLiteral("COD_SYMIX_HOR"), propostas::codigoBombaCatalogo(db, m, QString::fromUtf8(l.tamanho), comb));
    insere(db, QStringLiteral("HORIZONTAL"), r);
}

// The construction options of a vertical line: as the selection's construction form writes them
// (upper case, "SIM"/"NÃO") or as the vertical sheet writes them.
enum class Escritor { Selecao, Folha };

// Writes the VERTICAIS row. `e` changes the option texts and the lubrication connection; the
// materials, nozzles, dimensions and powers are the same for both writers.
void vertical(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l, Escritor e)
{
    const QString m = QString::fromUtf8(l.modelo), comb = QString::fromLatin1(l.comb);
    const QSqlRecord c = construtivo(db, m, QString::fromUtf8(l.tamanho));
    const bool selecao = e == Escritor::Selecao;
    // Takes the selection's text first and the sheet's second. Both are spelled out because they
    // differ in more than case: "ACOPLADOS COM LUVAS ROSQUEADAS" stands against "Com luvas
    // rosqueadas", so upper-casing one would not produce the other.
    auto t = [selecao](const char* daSelecao, const char* daFolha) {
        return QString::fromUtf8(selecao ? daSelecao : daFolha);
    };
    // The yes and no texts for the auxiliary connections follow the writer too. The lubrication
    // connection also changes its answer: yes from the selection, no from the sheet.
    const QString sim = t("SIM", "Sim"), nao = t("NÃO", "Não");
    // This family takes its diameters from the external impeller columns, where the horizontal,
    // submersible and slurry rows start from the internal maximum. A missing value reads as 0 and
    // makes the design diameters 0 as well.
    const double dMax = valor(c, "DIAM_ROTOR_EXTERNO_MAX").toDouble();
    const double dMin = valor(c, "DIAM_ROTOR_EXTERNO_MIN").toDouble();
    // The fallback here is "A", while insereLinha uses "H"; a size with a rotation in the
    // catalogue gets that same text in both rows.
    const QString sentido = textoDe(c, "SENTIDO_ROTACAO").isEmpty() ? QStringLiteral("A") : textoDe(c, "SENTIDO_ROTACAO");
    Colunas r = chaveFamilia(numero, versao, l);
    // The total power is the line's absorbed power plus 0.5 cv lost in the bearings, and that 0.5
    // is also stored on its own, so the two must change together. For VT100-3 at 50 m³/h, 80 m and
    // 72 % it is 20.58 + 0.5 = 21.08 cv. The nominal head is the line's head less 4 m, here 76.
    // The column, shaft and strainer lengths are fixed figures, but the bowl length, weight,
    // stages and submergence come from the size.
    r.insert(r.end(),
             {{QStringLiteral("BOMBA_TIPO_VER"), t("VERTICAL TIPO TURBINA", "Vertical tipo turbina")},
              {QStringLiteral("ACIONAMENTO_VER"),
               t("MOTOR ELÉTRICO VERTICAL COM EIXO OCO", "Motor elétrico vertical com eixo oco")},
              {QStringLiteral("ROTOR_TIPO_VER"), t("FECHADO", "Fechado")},
              {QStringLiteral("ROTOR_FLUXO_VER"), t("MISTO", "Misto")},
              {QStringLiteral("MANC_COL_LUBRIF_VER"), t("PELO PRÓPRIO LÍQUIDO BOMBEADO", "Pelo próprio líquido bombeado")},
              {QStringLiteral("MANC_ESCORA_LUBRIF_VER"), t("ÓLEO", "Óleo")},
              {QStringLiteral("MANC_ESCORA_REFRIG_VER"), t("SEM", "Sem")},
              {QStringLiteral("EIXO_ACOPLADOS_VER"), t("ACOPLADOS COM LUVAS ROSQUEADAS", "Com luvas rosqueadas")},
              {QStringLiteral("EIXO_TUBO_VER"), t("COM", "Com")},
              {QStringLiteral("BOCA_DESC_VER"), t("ACIMA DA PLACA BASE", "Acima da placa base")},
              {QStringLiteral("VEDACAO_VER"), t("SELO MECÂNICO", "Sêlo mecânico")},
              {QStringLiteral("VEDACAO_LIQUIDO_VER"), t("SEM INJEÇÃO DE LÍQUIDO EXTERNO", "Sem")},
              {QStringLiteral("CONEXAO_AUX_VER_MANOMETRO"), sim},
              {QStringLiteral("CONEXAO_AUX_VER_DRENO"), sim},
              {QStringLiteral("CONEXAO_AUX_VER_AGUA"), nao},
              {QStringLiteral("CONEXAO_AUX_VER_LUB"), selecao ? sim : nao},
              {QStringLiteral("SENTIDO_ROTAC_VER"), sentido},
              {QStringLiteral("COD_COMBINACAO_VER"), comb},
              {QStringLiteral("MATL_CORPO_VER"), material(db, m, comb, QStringLiteral("CORPO"))},
              {QStringLiteral("MATL_ROTOR_VER"), material(db, m, comb, QStringLiteral("ROTOR"))},
              {QStringLiteral("MATL_EIXO_VER"), material(db, m, comb, QStringLiteral("EIXO"))},
              {QStringLiteral("MATL_LUVA_VER"), material(db, m, comb, QStringLiteral("LUVA"))},
              {QStringLiteral("MATL_ANEL_DESG_CORPO_VER"), material(db, m, comb, QStringLiteral("ANEL DESG. CORPO"))},
              {QStringLiteral("MATL_ANEL_DESG_ROTOR_VER"), material(db, m, comb, QStringLiteral("ANEL DESG. ROTOR"))},
              {QStringLiteral("FLANGE_SUC_DIA_VER"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_SUCCAO_DN1"))},
              {QStringLiteral("FLANGE_SUC_NORMA_VER"), textoDe(c, "FLANGE_SUCCAO_NORMA_CON")},
              {QStringLiteral("FLANGE_SUC_CLASS_VER"), textoDe(c, "FLANGE_SUCCAO_CLASSE_CON")},
              {QStringLiteral("FLANGE_SUC_POSICAO_VER"), textoDe(c, "FLANGE_SUCCAO_POSICAO_CON")},
              {QStringLiteral("FLANGE_DESC_DIA_VER"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_DESC_NORMA_VER"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_DESC_CLASS_VER"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_DESC_POSICAO_VER"), textoDe(c, "FLANGE_DESCARGA_POSICAO_CON")},
              {QStringLiteral("DIA_ROTOR_MAX_VER"), dMax},
              {QStringLiteral("DIA_ROTOR_MIN_VER"), dMin},
              {QStringLiteral("DIA_ROTOR_PROJ_VER"), std::round(dMax * 0.95)},
              {QStringLiteral("DIA_ROTOR_PROJ_EXT_VER"), std::round(dMax * 0.95)},
              {QStringLiteral("NUM_ESTAG_VER"), valor(c, "NUM_ESTAGIOS_CON").toDouble()},
              {QStringLiteral("SUBMERGENCIA_MIN_VER"), valor(c, "SUBMERGENCIA_MIN").toDouble()},
              {QStringLiteral("ALTURA_MANOM_NOMINAL"), l.altura - 4.0},
              {QStringLiteral("POTENCIA_ABSORVIDA_TOTAL"), potencia(l.vazao, l.altura, l.pesoEspecifico, l.rendimento) + 0.5},
              {QStringLiteral("POTENCIA_DISSIP_MANCAIS_VER"), 0.5},
              {QStringLiteral("DIA_TUBO_COL_VER"), 100.0},
              {QStringLiteral("TUBO_COL_QTD_VER"), 4.0},
              {QStringLiteral("TUBO_COL_COMPRIM_VER"), 3000.0},
              {QStringLiteral("TUBO_SUP_COMPR_VER"), 1500.0},
              {QStringLiteral("TOTAL_HASTE_COMPR_VER"), 14000.0},
              {QStringLiteral("NUM_MANCAIS_COL_VER"), 5.0},
              {QStringLiteral("COMPRIM_BOMBEADOR_VER"), valor(c, "COMPRIM_TOTAL_CON").toDouble()},
              {QStringLiteral("COMPRIM_CRIVO_SUC_VER"), 400.0},
              {QStringLiteral("PESO_TOTAL_VER"), valor(c, "CONSTRUTIVOS_PESO").toDouble()}});
    insere(db, QStringLiteral("VERTICAIS"), r);
}

// Writes the SUBMERSIVEL row. The motor data and the casing, impeller and seal texts are
// constants, so a change to the catalogue's construction does not reach them; the nozzles,
// submergence, design impeller and materials do follow the catalogue.
void submersivel(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString m = QString::fromUtf8(l.modelo), comb = QString::fromLatin1(l.comb);
    const QSqlRecord c = construtivo(db, m, QString::fromUtf8(l.tamanho));
    Colunas r = chaveFamilia(numero, versao, l);
    // The catalogue's suction nozzle fills the FLANGE_BOMBA columns and its discharge nozzle the
    // FLANGE_CURVA columns; the names alone do not show this pairing.
    r.insert(r.end(),
             {{QStringLiteral("NUM_POLOS"), QStringLiteral("2")},
              {QStringLiteral("TENSAO_OPERACAO"), QStringLiteral("380")},
              {QStringLiteral("TIPO_PARTIDA"), QStringLiteral("DIRETA")},
              {QStringLiteral("SUBMERGENCIA_MINIMA"), valor(c, "SUBMERGENCIA_MIN").toDouble()},
              {QStringLiteral("FLANGE_BOMBA_DIAM_SUBVEL"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_SUCCAO_DN1"))},
              {QStringLiteral("FLANGE_BOMBA_NORMA_SUBVEL"), textoDe(c, "FLANGE_SUCCAO_NORMA_CON")},
              {QStringLiteral("FLANGE_BOMBA_CLASSE_SUBVEL"), textoDe(c, "FLANGE_SUCCAO_CLASSE_CON")},
              {QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL"), textoDe(c, "FLANGE_SUCCAO_POSICAO_CON")},
              {QStringLiteral("FLANGE_CURVA_DIAM_SUBVEL"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
              {QStringLiteral("FLANGE_CURVA_NORMA_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_NORMA_CON")},
              {QStringLiteral("FLANGE_CURVA_CLASSE_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_CLASSE_CON")},
              {QStringLiteral("FLANGE_CURVA_POSICAO_SUBVEL"), textoDe(c, "FLANGE_DESCARGA_POSICAO_CON")},
              {QStringLiteral("CARCACA_SUBVEL"), QStringLiteral("Radialmente")},
              {QStringLiteral("CARCACA_MONTAGEM_SUBVEL"), QStringLiteral("Móvel")},
              {QStringLiteral("ROTOR_TIPO_SUBVEL"), QStringLiteral("Pá única")},
              {QStringLiteral("ROTOR_ENTRADA_SUBVEL"), QStringLiteral("Simples")},
              {QStringLiteral("ROTOR_FLUXO_RADIAL_SUBVEL"), QStringLiteral("Radial")},
              {QStringLiteral("ROTOR_PROJETO_SUBVEL"), std::round(valor(c, "DIAM_ROTOR_INTERNO_MAX").toDouble() * 0.95)},
              {QStringLiteral("VEDACAO_SUPERIOR_SUBVEL"), QStringLiteral("Selo mecânico aço/carvão")},
              {QStringLiteral("VEDACAO_INFERIOR_SUBVEL"), QStringLiteral("Selo mecânico carb.sil.")},
              {QStringLiteral("MATL_CORPO_SUBVEL"), material(db, m, comb, QStringLiteral("CORPO"))},
              {QStringLiteral("MATL_ROTOR_BOMBA_SUBVEL"), material(db, m, comb, QStringLiteral("ROTOR"))},
              {QStringLiteral("MATL_EIXO_SUBVEL"), material(db, m, comb, QStringLiteral("EIXO"))},
              {QStringLiteral("MATL_LUVA_PROT_EIXO_SUBVEL"), material(db, m, comb, QStringLiteral("LUVA"))}});
    insere(db, QStringLiteral("SUBMERSIVEL"), r);
}

// Writes the SUBMERSA row, where pump and motor form one set: the materials cover both, and the
// set's diameter is derived from the impeller.
void submersa(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString m = QString::fromUtf8(l.modelo), comb = QString::fromLatin1(l.comb);
    const QSqlRecord c = construtivo(db, m, QString::fromUtf8(l.tamanho));
    // Kept unrounded because it serves twice: cut to whole millimetres for the set's diameter, and
    // at 95 % for the design impeller.
    const double d = valor(c, "DIAM_ROTOR_INTERNO_MAX").toDouble();
    // Each column of the row with the part that fills it. The eleven part names are those
    // pecasDaFamilia gives for family "S", so folhasMateriaisDemo supplies a material for each one
    // a demo combination lacks. A part renamed there must be renamed here.
    const std::pair<const char*, const char*> materiais[] = {
        {"MATL_CORPO_BOMBA_SUBSA", "CORPO BOMBA"},        {"MATL_ROTOR_BOMBA_SUBSA", "ROTOR"},
        {"MATL_DIFUSOR_SUBSA", "DIFUSOR"},                {"MATL_EIXO_BOMBA_SUBSA", "EIXO BOMBA"},
        {"MATL_BUCHA_MANCAL_SUBSA", "BUCHA MANCAL"},      {"MATL_LUVA_MANCAL_SUBSA", "LUVA MANCAL"},
        {"MATL_CORPO_MOTOR_SUBSA", "CORPO DO MOTOR"},     {"MATL_CAMISA_ESTATOR_SUBSA", "CAMISA ESTATOR"},
        {"MATL_EIXO_MOTOR_SUBSA", "EIXO MOTOR"},          {"MATL_BUCHA_MANCAL_MOTOR_SUBSA", "BUCHA M MOTOR"},
        {"MATL_MANCAL_AXIAL_MOTOR_SUBSA", "MANCAL AXIAL"},
    };
    Colunas r = chaveFamilia(numero, versao, l);
    // The well and set diameters are stored as text, the other measures as numbers.
    r.insert(r.end(), {{QStringLiteral("DIAM_MIN_POCO_SUBSA"), textoDe(c, "DIAM_MIN_POCO")},
                       {QStringLiteral("DIAM_BOCA_ROSQUEADA_SUBSA"), apoio::bocalEmMilimetros(textoDe(c, "FLANGE_DESCARGA_DN2"))},
                       {QStringLiteral("COMPR_TOT_GRUPO_SUBSA"), valor(c, "COMPRIM_TOTAL_CON").toDouble()},
                       {QStringLiteral("DIAM_MAX_CONJ_SUBSA"), QString::number(apoio::diametroConjuntoDemo(int(d)))},
                       {QStringLiteral("DIAM_ROTOR_PROJETO"), std::round(d * 0.95)},
                       {QStringLiteral("DIAM_ROTOR_EXT_SUBSA"), std::round(valor(c, "DIAM_ROTOR_EXTERNO_MAX").toDouble())}});
    // The loop appends to the same row before the single insert, so the materials do not need an
    // update of their own.
    for (const auto& [coluna, peca] : materiais)
        r.emplace_back(QLatin1String(coluna), material(db, m, comb, QString::fromUtf8(peca)));
    insere(db, QStringLiteral("SUBMERSA"), r);
}

// Writes the POLPA row. The solids data are one fixed example used for each slurry line; only the
// slurry's density follows the line's specific weight.
void polpa(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    const QString m = QString::fromUtf8(l.modelo), comb = QString::fromLatin1(l.comb);
    const QSqlRecord c = construtivo(db, m, QString::fromUtf8(l.tamanho));
    // The same eight parts as pecasDaFamilia gives for family "L". The casing is "CARCAÇA" here,
    // not the "CORPO" of the horizontal and vertical families.
    const std::pair<const char*, const char*> materiais[] = {
        {"MATL_CARCACA", "CARCAÇA"}, {"MATL_REVESTIMENTO", "REVESTIMENTO"}, {"MATL_GAXETAS", "GAXETAS"},
        {"MATL_BASE", "BASE"},       {"MATL_PEDESTAL", "PEDESTAL"},         {"MATL_EIXO", "EIXO"},
        {"MATL_ROTOR", "ROTOR"},     {"MATL_LUVA", "LUVA PROT. DO EIXO"},
    };
    // The same formula as the line's discharge pressure, repeated so that the gland water can be
    // set 1.0 above it: 32 m at 1.3 rounds 41.6 to 42, giving 4.2, and the water is stored at 5.2.
    // A change to the formula in insereLinha belongs here too.
    const double pressao = std::round(l.altura * l.pesoEspecifico) / 10.0;
    Colunas r = chaveFamilia(numero, versao, l);
    // The power in water repeats the duty point with a weight of 1.0 and then picks a motor: 100
    // m³/h at 32 m and 66 % takes 17.96 cv and gives 20, whereas the line itself, at 1.3, takes
    // 23.34 cv and recommends 30. The largest design head is 120 % of the head in whole metres, 38
    // here, and the efficiency in water is set 4 points above the line's.
    r.insert(r.end(), {{QStringLiteral("D50"), 0.15},
                       {QStringLiteral("DENSIDADE_SOLIDOS"), 2.8},
                       {QStringLiteral("TAM_MAX_PARTICULA"), 6.0},
                       {QStringLiteral("DENSIDADE_POLPA"), l.pesoEspecifico},
                       {QStringLiteral("VISCOSIDADE_POLPA"), 4.0},
                       {QStringLiteral("CONC_SOLIDOS_PESO"), 35.0},
                       {QStringLiteral("CONC_SOLIDOS_VOL"), 16.0},
                       {QStringLiteral("CICLO_TRAB"), QStringLiteral("CONTÍNUO")},
                       {QStringLiteral("ALTURA_MAX_PROJ"), std::round(l.altura * 1.2)},
                       {QStringLiteral("POT_MAX_EM_AGUA"), motorAcima(potencia(l.vazao, l.altura, 1.0, l.rendimento))},
                       {QStringLiteral("RENDIMENTO_EM_AGUA"), l.rendimento + 4.0},
                       {QStringLiteral("FLANGE_SUCCAO_POSICAO_POLP"), QStringLiteral("HORIZONTAL")},
                       {QStringLiteral("FLANGE_DESCARGA_POSICAO_POLP"), QStringLiteral("VERTICAL")},
                       {QStringLiteral("ROTOR_DIAMETRO"), std::round(valor(c, "DIAM_ROTOR_INTERNO_MAX").toDouble() * 0.95)},
                       // As the slurry data sheet saves them: the sealing of its list, the seal of its own.
                       {QStringLiteral("TIPO_VEDACAO"), QStringLiteral("HIDRÁULICA")},
                       {QStringLiteral("TIPO_SELO"), QStringLiteral("GAXETAS")},
                       {QStringLiteral("VAZAO_AGUA_GAXETA"), 0.5},
                       {QStringLiteral("PRESSAO_AGUA_GAXETA"), pressao + 1.0},
                       {QStringLiteral("MANCAIS_LUBRIFICACAO"), textoDe(c, "MANCAIS_LUBRIFICACAO")},
                       {QStringLiteral("POSICAO_EIXO"), QStringLiteral("HORIZONTAL")}});
    // The part name has to go through fromUtf8: "CARCAÇA" holds a character of two bytes, and read
    // as Latin-1 it would not match the stored name. The column names are plain ASCII.
    for (const auto& [coluna, peca] : materiais)
        r.emplace_back(QLatin1String(coluna), material(db, m, comb, QString::fromUtf8(peca)));
    insere(db, QStringLiteral("POLPA"), r);
}

// The family row of a line that has one: typed lines and the selection's; a line made outside the
// program has none.
void linhaComFamilia(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l)
{
    // The line goes in before its family row and for each way of making it, so a line made outside
    // still counts in the proposal and its totals.
    insereLinha(db, numero, versao, l);
    const QString selecao = QString::fromLatin1(l.selecao);
    if (selecao == QLatin1String("F"))
        return;
    const QString f = QString::fromLatin1(l.familia);
    // The family letter picks the table; a letter not listed here leaves the line without a family
    // row. Only the vertical writer needs to know whether the selection or the sheet made the
    // line, since the others write the same texts for both.
    if (f == QLatin1String("H"))
        horizontal(db, numero, versao, l);
    else if (f == QLatin1String("V"))
        vertical(db, numero, versao, l, selecao == QLatin1String("A") ? Escritor::Selecao : Escritor::Folha);
    else if (f == QLatin1String("B"))
        submersivel(db, numero, versao, l);
    else if (f == QLatin1String("S"))
        submersa(db, numero, versao, l);
    else if (f == QLatin1String("L"))
        polpa(db, numero, versao, l);
}

// ---------------------------------------------------------------------------------------------
// Proposals

struct Proposta {
    // Filled by position in the table of folhasPropostasDemo, so the order of the fields matters.
    // These texts are repeated on each version of the proposal.
    const char* projeto;
    const char* cliente;
    const char* contato;
    const char* depto;
    // The coordinator and estimator codes are digits kept as text, and are stored as text.
    const char* coordenador;
    const char* orcamentista;
    const char* padrao;
    const char* moeda;
    // Each entry becomes a PROPOSTA row of its own under the same proposal number.
    std::vector<std::pair<QString, int>> versoes; // version and its item count
};

// Writes the header row of one version. `itens` is the declared count and is not checked against
// the lines inserted afterwards; the extra percentages are written as 0 and not left empty.
void insereProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, int itens, const Proposta& p)
{
    // Read once, so that both dates count from the same day. Created on 10 March, a proposal has
    // its inquiry on 8 March and falls due on 7 April; relative dates keep the demo current
    // whenever the database is made.
    const QDate hoje = relogio::hoje();
    insere(db, QStringLiteral("PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), versao},
            {QStringLiteral("DATA_CONSULTA"), hoje.addDays(-2)},
            {QStringLiteral("NOME_PROJETO"), QString::fromUtf8(p.projeto)},
            {QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(28)},
            {QStringLiteral("STATUS"), QStringLiteral("RE")},
            {QStringLiteral("QUANTIDADE_ITENS"), double(itens)},
            {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QString()},
            {QStringLiteral("COD_ORCAMENTISTA"), QString::fromLatin1(p.orcamentista)},
            {QStringLiteral("UF_PROJETO"), QStringLiteral("SP")},
            {QStringLiteral("PERCENTO_EMBALAGEM"), 0.0},
            {QStringLiteral("PERCENTO_FRETE"), 0.0},
            {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
            {QStringLiteral("PERCENTO_COMISSAO"), 0.0},
            {QStringLiteral("PERCENTO_OUTROS"), 0.0},
            {QStringLiteral("COD_COORDENADOR"), QString::fromLatin1(p.coordenador)},
            {QStringLiteral("NOME_FANTASIA"), QString::fromUtf8(p.cliente)},
            {QStringLiteral("CONTATO"), QString::fromUtf8(p.contato)},
            {QStringLiteral("DEPTO"), QString::fromUtf8(p.depto)},
            {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("R")},
            {QStringLiteral("COMENTARIOS_PROPOSTA"), QStringLiteral("Proposta de demonstração das folhas de dados.")},
            {QStringLiteral("NOME_PADRAO_UNITARIO"), QString::fromUtf8(p.padrao)},
            {QStringLiteral("MOEDA"), QString::fromUtf8(p.moeda)}});
}

} // namespace

// Writes the demo proposals in three stages: check the database, lay out the lines of each
// proposal, then insert them version by version. The lines copy materials, diameters and nozzles
// from the catalogue as it stands, so values added by folhasConstrutivosDemo and
// folhasMateriaisDemo show up only if those steps ran before.
void folhasPropostasDemo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    // Demo proposals go into a new database only, never into one in use.
    if (!opcoes.bancoNovo)
        return;
    // Each table is looked for before the first insert, so a database lacking one gets no
    // proposals at all instead of lines without their family rows.
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA",
                          "CONSTRUTIVOS", "MATERIAIS", "DIV_VENDAS"})
        if (!tableExists(db, QLatin1String(t)))
            return;

    // The lines keep only the pointer; a string literal lives as long as the program, which a
    // temporary buffer would not.
    const char* agua = "Água limpa";
    // The same text that folhasMateriaisDemo looks for in the catalogue's liquids.
    const char* polpaMinerio = "Polpa de minério";
    // clang-format off
    // line, family, made, kind, reference, series, size, combination, tag, pumps, service, liquid,
    // temperature, specific weight, flow, head, NPSH available and required, speed, efficiency, price
    const std::vector<Linha> linhasH1 = {
        {1, "H", "M", "B", 0, "WQB-ETA", "65-200", "FF", "B-101A/B", 2, "ÁGUA TRATADA", agua, 25, 1.0, 90, 68, 8, 3.2, 3500, 70, 14250},
        {2, "H", "M", "A", 1, "WQB-ETA", "80-200", "FB", "B-101A/B", 2, "ÁGUA TRATADA", agua, 25, 1.0, 90, 68, 8, 2.9, 3500, 72, 15980},
        {3, "V", "A", "B", 0, "WQB-VT", "VT100-3", "FB", "B-102", 1, "CAPTAÇÃO", agua, 25, 1.0, 50, 80, 12, 4.1, 3500, 72, 38700},
        {4, "H", "F", "B", 0, "OXRAGOLT", "50-260", "NN", "B-103", 1, "LAVAGEM", agua, 40, 1.0, 40, 105, 9, 3.8, 3500, 58, 21400},
    };
    // The earlier version of the same proposal: one line, at 85 m³/h and 65 m where version 1 asks
    // for 90 and 68, so the two versions differ in duty as well as in number of lines.
    const std::vector<Linha> linhasH0 = {
        {1, "H", "M", "B", 0, "WQB-ETA", "65-200", "FF", "B-101A/B", 2, "ÁGUA TRATADA", agua, 25, 1.0, 85, 65, 8, 3.1, 3500, 70, 14250},
    };
    const std::vector<Linha> linhasV = {
        {1, "V", "A", "B", 0, "WQB-VT", "VT100-5", "FB", "BV-201A/B", 2, "CAPTAÇÃO DE POÇO", agua, 25, 1.0, 55, 135, 15, 5.0, 3500, 73, 46900},
        {2, "V", "M", "B", 0, "ZOQ", "150-350", "FB", "BV-202", 1, "ÁGUA BRUTA", agua, 25, 1.0, 210, 12, 6, 3.6, 880, 81, 52300},
        {3, "H", "A", "B", 0, "WQB-ETA", "50-160", "FF", "B-203", 1, "RECALQUE", agua, 25, 1.0, 40, 45, 7, 2.6, 3500, 63, 9870},
    };
    const std::vector<Linha> linhasB = {
        {1, "B", "M", "B", 0, "WQB-DRENO", "D80-160", "FF", "BS-301A/B", 2, "DRENAGEM", "Esgoto sanitário", 25, 1.01, 55, 24, 10, 0, 3500, 60, 11300},
        {2, "B", "M", "A", 1, "TORVEGOLT FENDRIX", "TF-60", "AI", "BS-301A/B", 2, "DRENAGEM", "Esgoto sanitário", 25, 1.01, 55, 24, 10, 0, 3500, 68, 13650},
        {3, "B", "F", "B", 0, "WQB-DRENO", "D50-120", "FF", "BS-302", 1, "ÁGUAS PLUVIAIS", agua, 25, 1.0, 15, 14, 10, 0, 3500, 53, 6400},
    };
    // The borehole line stores itself as its reference, the horizontal one stores 0. At 17 m³/h,
    // 150 m and 68 % the first absorbs 13.89 cv, needs 15.28 with the margin and so is given a 20
    // cv motor.
    const std::vector<Linha> linhasS = {
        {1, "S", "M", "B", 0, "WQB-SUB", "6S17-10", "AI", "BP-401", 1, "ABASTECIMENTO", agua, 25, 1.0, 17, 150, 20, 4.0, 3500, 68, 18900},
        {2, "H", "A", "B", 0, "WQB-ETA", "32-160", "FF", "B-402", 1, "PRESSURIZAÇÃO", agua, 25, 1.0, 14, 44, 6, 2.2, 3500, 54, 6150},
    };
    // Here the alternative has a duty of its own, 60 m³/h at 100 m against 100 at 32, so its
    // pressure, power and motor differ from those of its basic line.
    const std::vector<Linha> linhasL = {
        {1, "L", "M", "B", 0, "WQB-POLPA", "80-315P", "HC", "BP-501A/B", 2, "REJEITO", polpaMinerio, 35, 1.3, 100, 32, 9, 4.2, 1750, 66, 27800},
        {2, "L", "M", "A", 1, "OXRAKESTGOLT", "65-270K", "HC", "BP-501A/B", 2, "REJEITO", polpaMinerio, 35, 1.3, 60, 100, 9, 4.8, 3500, 58, 33400},
        {3, "L", "F", "B", 0, "WQB-POLPA", "40-250P", "FF", "BP-502", 1, "LAVAGEM", agua, 30, 1.0, 25, 20, 9, 3.0, 1750, 55, 12100},
    };
    // clang-format on

    struct Conjunto {
        Proposta proposta;
        // Read with the same index as `versoes` and without a bounds check: a version added to one
        // list needs its lines in the other at the same position.
        std::vector<std::vector<Linha>> linhas; // per version, in the order of `proposta.versoes`
    };
    // The number after each version is its item count. When lines are added, raise it to stay
    // above them: version 1 of the first proposal declares 6 for 4 lines, which leaves 2 to be
    // typed.
    const std::vector<Conjunto> conjuntos = {
        {{"Adutora Oeste", "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "101", "1011", "SI", "R$",
          {{QStringLiteral("0"), 3}, {QStringLiteral("1"), 6}}},
         {linhasH0, linhasH1}},
        {{"Captação Rio Claro", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "102", "1012", "SI", "R$",
          {{QStringLiteral("0"), 4}}},
         {linhasV}},
        {{"Drenagem Pátio", "AGUAS DO VALE", "Sílvia Moraes", "COMPRAS", "101", "1012", "SI", "US$",
          {{QStringLiteral("0"), 4}}},
         {linhasB}},
        {{"Poço Profundo P-4", "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "101", "1011", "SI", "R$",
          {{QStringLiteral("0"), 4}}},
         {linhasS}},
        {{"Rejeito Barragem", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "102", "1011", "SI", "R$",
          {{QStringLiteral("0"), 5}}},
         {linhasL}},
    };

    // One number is requested for each proposal, not for each version; n[i] is then used without a
    // check, so the list must hold as many as were asked for.
    const QStringList n = apoio::numerosPropostas(db, static_cast<int>(conjuntos.size()));
    for (size_t i = 0; i < conjuntos.size(); ++i) {
        const Conjunto& c = conjuntos[i];
        for (size_t v = 0; v < c.proposta.versoes.size(); ++v) {
            const auto& [versao, itens] = c.proposta.versoes[v];
            // The header is written before its lines, and both take the same number and version,
            // which is what ties them together.
            insereProposta(db, n[int(i)], versao, itens, c.proposta);
            for (const Linha& l : c.linhas[v])
                linhaComFamilia(db, n[int(i)], versao, l);
            // Has to come after the last line of the version: the totals are worked out from the
            // stored lines, so a line inserted later would be left out of them.
            Atualiza_Totais(db, n[int(i)], versao);
        }
    }
}

} // namespace vortiga::demo
