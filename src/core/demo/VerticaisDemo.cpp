// The demo's lines from the selection: what the selected-pump form saves for their duty, the motor
// the borehole page gives them, the maker's motor the horizontal page chooses, and the base,
// coupling and guard every family's page chooses.
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "demo/DemoPropostas.h"
#include "hydraulics/Selecao.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Alteracao.h"
#include "proposals/GravaLinha.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Vertical.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QSqlQuery>

#include <cmath>
#include <vector>

namespace vortiga::demo {

namespace {

// One vertical line carried from the query to the update loop. `entrada` holds the figures as text
// for the selection run, while `altura` and `pFator` stay numeric because they go into the results
// without passing through that text.
struct LinhaVertical {
    QString numero, versao;
    int linha = 0;
    hidraulica::EntradaSelecao entrada;
    QString tamanho;
    double altura = 0; // the duty head as stored
    double pFator = 1;
};

// A null column gives empty text, so the run receives a blank field rather than a zero that would
// look like a typed value.
QString numeroTexto(const QVariant& v)
{
    return v.isNull() ? QString() : formataNumero(v.toDouble(), 6);
}

QString textoLinha(const QString& numero, const QString& versao, int linha)
{
    return QStringLiteral("%1 / %2 / %3").arg(numero, versao).arg(linha);
}

// The field order matters: `chavesDasLinhas` fills it by position, and the loops that unpack it
// with structured bindings take number, version and line in this order.
struct ChaveDaLinha {
    QString numero, versao;
    int linha = 0;
};

// The lines `sql` selects (number, version, line), read whole before any of them is changed.
std::vector<ChaveDaLinha> chavesDasLinhas(const QSqlDatabase& db, const QString& sql)
{
    std::vector<ChaveDaLinha> linhas;
    QSqlQuery q = db::exec(db, sql);
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()});
    return linhas;
}

// The pump of the line's size the run accepted; db::DbError naming the line and why otherwise.
const hidraulica::Candidato& candidatoDoTamanho(const hidraulica::ResultadoSelecao& r, const QString& tamanho,
                                                const QString& linha)
{
    // Points into `r.linhas`, so the reference returned below is valid only while the caller's run
    // result lives. Both callers keep that result in a local for the whole loop step.
    const hidraulica::Candidato* c = nullptr;
    // The reason starts as "size not listed", or as the run's own message when the run failed. A
    // refused row of the same size replaces it with the refusal of that pump, which tells more.
    QString motivo = r.ok ? QStringLiteral("tamanho não listado") : r.mensagem.texto();
    for (const hidraulica::Candidato& k : r.linhas)
        if (k.tamanho == tamanho) {
            // Only state "T" counts as accepted. If a size is listed more than once, an accepted
            // row wins over refused ones whatever their order, and the last accepted one is
            // returned.
            if (k.estado == QLatin1String("T"))
                c = &k;
            else
                motivo = k.mensagemRecusa().texto();
        }
    // A failed run is an error even when it lists an accepted pump of the size, so no figures of
    // an incomplete run reach the line.
    if (!r.ok || !c)
        throw db::DbError(
            QStringLiteral("A linha %1 de demonstração não tem a seleção do seu tamanho: %2").arg(linha, motivo));
    return *c;
}

// The figures the line save writes for the pump `c` of the run `r` (propostas::figurasLinha),
// written into the line, in the unit standard `padrao` of its proposal.
void gravaFiguras(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, const QString& padrao,
                  const hidraulica::ResultadoSelecao& r, const hidraulica::Candidato& c)
{
    // When no standard is found for the name, the flow and head factors passed below are both 1.0,
    // which leaves the figures unscaled.
    const std::optional<PadraoUnitario> p = Carga_Padrao_Unitario(db, padrao);
    // The minimum flow comes from the pump's construction row, by model and size, and not from the
    // run. A null there reads as 0.
    const double vazaoMinima =
        db::scalar(db, QStringLiteral("SELECT VAZAO_MINIMA FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                   {c.modelo, c.tamanho})
            .toDouble();
    const propostas::FigurasLinha f = propostas::figurasLinha(c, r.Fatores_Viscosidade, r.Vazao_Corrigida, vazaoMinima,
                                                              p ? p->fatores.Q_Fator : 1.0, p ? p->fatores.H_Fator : 1.0);
    // Values bind by position: the six entries of `fatores` go to FQ, FR and FH1 to FH4 in that
    // order, and the line's key comes last for the WHERE. A missing end-of-curve power is bound as
    // a null of type double, so the column is emptied instead of showing 0.
    db::exec(db,
             QStringLiteral("UPDATE LINHA_PROPOSTA SET PERDA_COLUNA_CRIVO = ?, NPSH_REQUERIDO = ?, RENDIMENTO_NOMINAL = ?, "
                            "POTENCIA_ABSORVIDA_NOMINAL = ?, POTENCIA_FINAL_CURVA = ?, FQ = ?, FR = ?, FH1 = ?, FH2 = ?, "
                            "FH3 = ?, FH4 = ?, QC = ?, HC = ?, ROTACAO_CURVA = ?, AMT_SHUTOFF = ?, VAZAO_MINIMA_CONTINUA = ? "
                            "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
             {f.perdaColuna, f.npshRequerido, f.rendimento, f.potencia,
              f.potenciaFinalCurva ? QVariant(*f.potenciaFinalCurva) : QVariant(QMetaType(QMetaType::Double)), f.fatores[0],
              f.fatores[1], f.fatores[2], f.fatores[3], f.fatores[4], f.fatores[5], f.vazaoCorrigida, f.alturaCorrigida,
              f.rotacaoCurva, f.amtShutoff, f.vazaoMinima, numero, versao, linha});
}

} // namespace

// Runs the selection again for each vertical line chosen by selection and stores the result in two
// places: the common figures on LINHA_PROPOSTA through `gravaFiguras`, then the column, powers and
// diameters on VERTICAIS. A line without a VERTICAIS row drops out at the join. The first line
// whose size is not accepted stops the whole pass with an exception; no transaction is opened
// here, so whether the lines before it are kept depends on the caller.
void verticaisDaSelecaoDemo(const QSqlDatabase& db)
{
    std::vector<LinhaVertical> linhas;
    {
        // The query sits in its own block so that it is destroyed before the loop below updates
        // the tables it reads. The unit standard is a LEFT JOIN: a proposal whose standard has no
        // row still brings its lines, with a null factor.
        QSqlQuery q = db::exec(
            db, QStringLiteral(
                    "SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.MODELO, L.TAMANHO, L.COMB_MATLS, "
                    "L.VAZAO_NOMINAL, L.ALTURA_MANOMETRICA_TOTAL, L.NPSH_DISPONIVEL, L.TEMPERATURA_OPERACAO, "
                    "L.PESO_ESPECIFICO, L.ROTACAO_NOMINAL, L.FREQUENCIA, P.NOME_PADRAO_UNITARIO, V.COMPRIM_CRIVO_SUC_VER, "
                    "U.P_FATOR FROM LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                    "P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA JOIN VERTICAIS V ON V.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                    "V.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND V.LINHA_PROPOSTA = L.LINHA_PROPOSTA LEFT JOIN "
                    "PADROES_UNITARIOS U ON U.NOME_PADRAO_UNITARIO = P.NOME_PADRAO_UNITARIO WHERE "
                    "L.TIPO_DATASHEET = 'V' AND L.TIPO_SELECAO = 'A' ORDER BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, "
                    "L.LINHA_PROPOSTA"));
        // The indexes follow the order of the SELECT list, so a column added in the middle shifts
        // every index after it.
        while (q.next()) {
            LinhaVertical l;
            l.numero = q.value(0).toString();
            l.versao = q.value(1).toString();
            l.linha = q.value(2).toInt();
            l.tamanho = q.value(4).toString();
            hidraulica::EntradaSelecao& e = l.entrada;
            e.modelo = q.value(3).toString();
            e.combMatl = q.value(5).toString();
            e.vazao = numeroTexto(q.value(6));
            e.altura = numeroTexto(q.value(7));
            // The head is read a second time as a number, so that ALTURA_MANOM_NOMINAL receives
            // the stored value and not one rounded by the text format.
            l.altura = q.value(7).toDouble();
            e.npshDisponivel = numeroTexto(q.value(8));
            e.temperatura = numeroTexto(q.value(9));
            e.densidade = numeroTexto(q.value(10));
            // Viscosity and suction pressure are fixed for vertical lines. Whatever the line
            // stores for them has no effect on this run, unlike in `linhasDaSelecaoDemo`, which
            // reads both.
            e.viscosidade = QStringLiteral("1");
            e.pressaoSuccao = QStringLiteral("0");
            // A null speed becomes "0" here, not blank, because it goes through `toInt` instead of
            // `numeroTexto`.
            e.rotacao = QString::number(q.value(11).toInt());
            // Only the exact text "50", spaces aside, means 50. Null, blank or any other text
            // gives 60.
            e.frequencia = q.value(12).toString().trimmed() == QLatin1String("50") ? 50 : 60;
            e.padraoUnitario = q.value(13).toString();
            // The strainer length is both input and output: a positive value asks for a strainer
            // here, and the update below overwrites the same column with the length from the run.
            // A null counts as no strainer.
            e.comCrivo = q.value(14).toDouble() > 0;
            e.profundidadePoco = QStringLiteral("10000"); // a well of 10 m
            l.pFator = q.value(15).isNull() ? 1.0 : q.value(15).toDouble();
            linhas.push_back(std::move(l));
        }
    }
    for (const LinhaVertical& l : linhas) {
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(db, l.entrada);
        // `c` points into `r`, so `r` has to stay alive until the last update of this step.
        const hidraulica::Candidato* c = &candidatoDoTamanho(r, l.tamanho, textoLinha(l.numero, l.versao, l.linha));
        // Checked before anything is written, so a line without column data keeps all its old
        // figures, and `c->coluna` can be dereferenced further down.
        if (!c->coluna)
            throw db::DbError(QStringLiteral("A linha %1 de demonstração não tem a coluna da seleção do seu tamanho")
                                  .arg(textoLinha(l.numero, l.versao, l.linha)));
        const QVariantList chave{l.numero, l.versao, l.linha};
        gravaFiguras(db, l.numero, l.versao, l.linha, l.entrada.padraoUnitario, r, *c);
        // The pump's powers are worked out with the proposal's own power factor, which is 1 when
        // its standard has no row.
        const propostas::PotenciasVertical p = propostas::potenciasVertical(*c, l.pFator);
        const hidraulica::Dados_Coluna& dc = *c->coluna;
        // The column data is text. Blank is stored as 0 and not as null; other text is read with a
        // decimal point, so "2.5" gives 2.5, and text that is no number also gives 0.
        const auto n = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant(0.0) : QVariant(t.toDouble()); };
        // The key is appended after the fourteen values to match the three placeholders of the
        // WHERE. The tube lengths and the column type go in as the run holds them; the other
        // column fields pass through `n`.
        db::exec(db,
                 QStringLiteral("UPDATE VERTICAIS SET ALTURA_MANOM_NOMINAL = ?, POTENCIA_ABSORVIDA_BOMBEADOR = ?, "
                                "POTENCIA_DISSIP_MANCAIS_VER = ?, POTENCIA_ABSORVIDA_TOTAL = ?, DIA_ROTOR_PROJ_VER = ?, "
                                "DIA_ROTOR_PROJ_EXT_VER = ?, DIA_TUBO_COL_VER = ?, NUM_MANCAIS_COL_VER = ?, "
                                "COMPRIM_CRIVO_SUC_VER = ?, TUBOS_COL_COMPR = ?, NUM_VARIACAO = ?, COLUNA = ?, "
                                "TUBO_SUP_COMPR_VER = ?, TOTAL_HASTE_COMPR_VER = ? WHERE NUM_PROPOSTA = ? AND "
                                "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                 QVariantList{l.altura, p.bombeador, p.mancais, p.total, c->diamInterno, c->diamExt,
                              n(dc.Diametro_Coluna), n(dc.Num_Mancais_Coluna), n(dc.Comprimento_Crivo),
                              dc.Compr_Tubos_Coluna, n(dc.Num_Variacao), dc.Tipo_Coluna, n(dc.Compr_Tubo_Superior),
                              n(dc.Compr_Total_Haste)} +
                     chave);
    }
}

namespace {

// The duty a demo line of the selection was made for, by its series, size and speed, where the demo
// wrote the line without one: clean water at 25 °C with 8 m of NPSH available, as the duty-point form
// takes it in the SI standard.
struct Servico {
    // Model, size and speed together form the key, and all three must match exactly. The same size
    // at another speed is a different duty and needs its own row.
    const char *modelo, *tamanho;
    int rotacao;
    double vazao, altura; // m³/h, m
};
// A horizontal line with no row here stays without a duty, and `linhasDaSelecaoDemo` then passes
// it by. The lookup does not stop at the first match, so of two rows with the same key the later
// one would apply.
const Servico kServicos[] = {
    {"WQB-ETA", "50-160", 3500, 40, 30},
    {"WQB-ETA", "65-200", 3500, 80, 60},
    {"WQB-ETA", "80-200", 1750, 80, 15},
};

} // namespace

// Gives a duty to the horizontal lines that have none. It must run before `linhasDaSelecaoDemo`,
// which takes only lines whose flow is filled in. Because it selects on a null flow, a line it has
// filled is not touched by a second run.
void horizontaisDaSelecaoDemo(const QSqlDatabase& db)
{
    struct Linha {
        QString numero, versao;
        int linha = 0;
        QString modelo, tamanho;
        int rotacao = 0;
        // Factors that turn a value in the proposal's standard into the base unit when multiplied,
        // and the reverse when divided. They stay 1 for a proposal whose standard has no row or no
        // factor.
        double q = 1, h = 1, pr = 1;
    };
    std::vector<Linha> linhas;
    {
        QSqlQuery q = db::exec(
            db, QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.MODELO, L.TAMANHO, "
                               "L.ROTACAO_NOMINAL, U.Q_FATOR, U.H_FATOR, U.PR_FATOR FROM "
                               "LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = "
                               "L.VERSAO_PROPOSTA LEFT JOIN PADROES_UNITARIOS U ON U.NOME_PADRAO_UNITARIO = "
                               "P.NOME_PADRAO_UNITARIO WHERE L.TIPO_DATASHEET = 'H' AND L.TIPO_SELECAO = 'A' AND "
                               "L.VAZAO_NOMINAL IS NULL ORDER BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA"));
        while (q.next()) {
            Linha l;
            l.numero = q.value(0).toString();
            l.versao = q.value(1).toString();
            l.linha = q.value(2).toInt();
            l.modelo = q.value(3).toString();
            l.tamanho = q.value(4).toString();
            l.rotacao = q.value(5).toInt();
            l.q = q.value(6).isNull() ? 1.0 : q.value(6).toDouble();
            l.h = q.value(7).isNull() ? 1.0 : q.value(7).toDouble();
            l.pr = q.value(8).isNull() ? 1.0 : q.value(8).toDouble();
            linhas.push_back(l);
        }
    }
    for (const Linha& l : linhas) {
        const Servico* s = nullptr;
        for (const Servico& k : kServicos)
            if (l.modelo == QLatin1String(k.modelo) && l.tamanho == QLatin1String(k.tamanho) && l.rotacao == k.rotacao)
                s = &k;
        // A line outside the table is no error: it is left as it is, with its flow still null.
        if (!s)
            continue;
        // Typed in the proposal's standard, as its duty-point form takes them.
        const double vazao = std::round(s->vazao / l.q * 1000.0) / 1000.0;
        // Rounded to three decimals in the proposal's unit. With a head factor of 0.3048, 30 m
        // gives 30 / 0.3048 = 98.4252, stored as 98.425; with a factor of 1 it stays 30.
        const double altura = std::round(s->altura / l.h * 1000.0) / 1000.0;
        // NPSH is a head, so it takes the head factor: 8 m with a factor of 0.3048 is stored as
        // 26.247.
        const double npsh = std::round(8.0 / l.h * 1000.0) / 1000.0;
        // With density 1 and suction pressure 0, the discharge pressure is the head alone. The
        // head is turned back into metres, divided by 10 m of water per pressure unit, then
        // converted by the pressure factor: 30 m with all factors at 1 gives 3.0. Flow, head,
        // pressure and NPSH are in the proposal's standard, while the temperature is written as 25
        // for every line.
        db::exec(db,
                 QStringLiteral("UPDATE LINHA_PROPOSTA SET LIQUIDO_BOMBEAR = ?, TEMPERATURA_OPERACAO = ?, PESO_ESPECIFICO = ?, "
                                "DENSIDADE = ?, VISCOSIDADE_UNIDADE = ?, VISCOSIDADE = ?, VAZAO_NOMINAL = ?, "
                                "ALTURA_MANOMETRICA_TOTAL = ?, PRESSAO_SUCCAO = ?, PRESSAO_DESCARGA = ?, NPSH_DISPONIVEL = ? "
                                "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                 {QStringLiteral("Água limpa"), 25.0, 1.0, 1.0, QStringLiteral("cSt"), 1.0, vazao, altura, 0.0,
                  std::round(altura * l.h / 10.0 / l.pr * 1000.0) / 1000.0, npsh, l.numero, l.versao, l.linha});
    }
}

// Does for the horizontal, B, S and L lines what `verticaisDaSelecaoDemo` does for the vertical
// ones, but takes viscosity and suction pressure from the line. Each line gets its common figures
// first and then the impeller diameters on the table of its family. As there, one line without an
// accepted pump of its size ends the pass with an exception.
void linhasDaSelecaoDemo(const QSqlDatabase& db)
{
    struct Linha {
        QString numero, versao;
        int linha = 0;
        // The family letter decides which table receives the impeller; `tamanho` picks the pump
        // out of the run's candidates.
        QString familia, tamanho;
        hidraulica::EntradaSelecao entrada;
    };
    std::vector<Linha> linhas;
    {
        // The standard's factors are not joined here because `gravaFiguras` loads them by name.
        // Lines with a null flow are left out, since there is no duty to run.
        QSqlQuery q = db::exec(
            db, QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.MODELO, L.TAMANHO, L.COMB_MATLS, "
                               "L.VAZAO_NOMINAL, L.ALTURA_MANOMETRICA_TOTAL, L.NPSH_DISPONIVEL, L.TEMPERATURA_OPERACAO, "
                               "L.DENSIDADE, L.VISCOSIDADE, L.VISCOSIDADE_UNIDADE, L.PRESSAO_SUCCAO, L.ROTACAO_NOMINAL, "
                               "L.FREQUENCIA, P.NOME_PADRAO_UNITARIO, L.TIPO_DATASHEET FROM LINHA_PROPOSTA L JOIN PROPOSTA P ON "
                               "P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA WHERE "
                               "L.TIPO_SELECAO = 'A' AND L.TIPO_DATASHEET IN ('H', 'B', 'S', 'L') AND L.VAZAO_NOMINAL IS NOT "
                               "NULL ORDER BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA"));
        while (q.next()) {
            Linha l;
            l.numero = q.value(0).toString();
            l.versao = q.value(1).toString();
            l.linha = q.value(2).toInt();
            l.tamanho = q.value(4).toString();
            hidraulica::EntradaSelecao& e = l.entrada;
            e.modelo = q.value(3).toString();
            e.combMatl = q.value(5).toString();
            e.vazao = numeroTexto(q.value(6));
            e.altura = numeroTexto(q.value(7));
            e.npshDisponivel = numeroTexto(q.value(8));
            e.temperatura = numeroTexto(q.value(9));
            e.densidade = numeroTexto(q.value(10));
            e.viscosidade = numeroTexto(q.value(11));
            // Only "SSU", in any letter case, marks the viscosity as SSU. A null, a blank or
            // another unit leaves the flag false.
            e.viscosidadeSSU = q.value(12).toString().trimmed().compare(QLatin1String("SSU"), Qt::CaseInsensitive) == 0;
            e.pressaoSuccao = numeroTexto(q.value(13));
            e.rotacao = QString::number(q.value(14).toInt());
            e.frequencia = q.value(15).toString().trimmed() == QLatin1String("50") ? 50 : 60;
            e.padraoUnitario = q.value(16).toString();
            // Trimmed because it is compared with single letters below; a padded value would match
            // no family and its impeller would not be written.
            l.familia = q.value(17).toString().trimmed();
            linhas.push_back(std::move(l));
        }
    }
    for (const Linha& l : linhas) {
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(db, l.entrada);
        const hidraulica::Candidato& c = candidatoDoTamanho(r, l.tamanho, textoLinha(l.numero, l.versao, l.linha));
        gravaFiguras(db, l.numero, l.versao, l.linha, l.entrada.padraoUnitario, r, c);
        // The impeller of the pump on its family row, as the save writes it there.
        const QVariantList chave{l.numero, l.versao, l.linha};
        // Shared by the four updates. It starts with a space because it is joined straight onto
        // the SET list, and its three placeholders are the reason `chave` closes each list of
        // values.
        const QString onde = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");
        if (l.familia == QLatin1String("H")) {
            // The helper takes the inner diameter first, while the UPDATE lists the outer one
            // first. Keep the values in the order of the SQL, not of the call.
            const propostas::DiametrosHorizontal d = propostas::diametrosHorizontal(c.diamInterno, c.diamExt);
            db::exec(db, QStringLiteral("UPDATE HORIZONTAL SET ROTOR_DIA_PROJ_EXT_HOR = ?, ROTOR_DIA_PROJ_INT_HOR = ?") + onde,
                     QVariantList{d.externo, d.interno} + chave);
        } else if (l.familia == QLatin1String("B")) {
            // The outer diameter is not copied from the candidate as for family S: it is worked
            // out for the pump at the line's frequency, with a look at the database.
            db::exec(db, QStringLiteral("UPDATE SUBMERSIVEL SET ROTOR_DIA_SUBVEL = ?, ROTOR_PROJETO_SUBVEL = ?") + onde,
                     QVariantList{propostas::diametroExternoSubmersivel(db, c, l.entrada.frequencia), c.diamInterno} + chave);
        } else if (l.familia == QLatin1String("S")) {
            db::exec(db, QStringLiteral("UPDATE SUBMERSA SET DIAM_ROTOR_PROJETO = ?, DIAM_ROTOR_EXT_SUBSA = ?") + onde,
                     QVariantList{c.diamInterno, c.diamExt} + chave);
        } else if (l.familia == QLatin1String("L")) {
            // A peripheral speed that is infinite or not a number is stored as 0, so that no such
            // value reaches the column.
            db::exec(db, QStringLiteral("UPDATE POLPA SET ROTOR_DIAMETRO = ?, VELOC_PERIF = ?") + onde,
                     QVariantList{c.diamInterno, std::isfinite(c.velocidadePeriferica) ? c.velocidadePeriferica : 0.0} + chave);
        }
    }
}

// Makes sure that each family S line from the selection has a motor strong enough for its pump. It
// loads the line into the page's state, keeps a sufficient motor, and otherwise lets the page
// choose one and saves the whole state. The line is read from the database as it stands, so the
// selection figures should be stored beforehand.
void submersasDaSelecaoDemo(const QSqlDatabase& db)
{
    namespace sa = escopo::submersa;
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    for (const auto& [numero, versao, linha] :
         chavesDasLinhas(db, QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA FROM LINHA_PROPOSTA "
                                            "WHERE TIPO_SELECAO = 'A' AND TIPO_DATASHEET = 'S' ORDER BY NUM_PROPOSTA, "
                                            "VERSAO_PROPOSTA, LINHA_PROPOSTA"))) {
        const sa::Carga c = sa::carregaLinha(db, demonstracao, numero, versao, linha);
        // A line that does not load is skipped without an error, unlike a loaded line for which no
        // motor is found.
        if (c.resultado != sa::ResultadoCarga::Carregada)
            continue;
        sa::EstadoSubmersa e = c.estado;
        // A motor at or above the least power the line's motor must carry stays.
        const std::optional<double> escolhida = escopo::numeroLido(e.potencia);
        // Either power may be unreadable and give no number. The motor is then not kept, and the
        // page chooses again.
        const std::optional<double> minima = escopo::numeroLido(sa::potenciaMinimaMotor(e.linha));
        // The least power is raised by the line's power factor before comparing. With a minimum of
        // 10 and a factor of 1.15 the motor needs 11.5: one of 12.5 stays, one of 11 is replaced.
        if (!e.motor.codigo.isEmpty() && escolhida && minima && *escolhida >= e.fatorPotencia * *minima)
            continue;
        motorDaPagina(db, e);
        // An empty code after the choice means that the catalogue gave nothing. Throwing here
        // comes before the save, so the line keeps what it had.
        if (e.motor.codigo.isEmpty())
            throw db::DbError(QStringLiteral("A linha %1 de demonstração não tem motor do catálogo que a página ofereça")
                                  .arg(textoLinha(numero, versao, linha)));
        // The demo's build tells nobody what a save did to a price.
        static_cast<void>(sa::gravaNaTransacao(db, demonstracao, e));
    }
}

// Replaces the motor of the horizontal lines that already have an ACIONADOR row by the one the
// page finds in the catalogue, then prices the line again. Only the code, the unit value and the
// attributes CA1 to CA15 change on that row.
void motoresHorizontaisDemo(const QSqlDatabase& db)
{
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    for (const auto& [numero, versao, linha] :
         chavesDasLinhas(db, QStringLiteral("SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA FROM "
                                            "ACESSORIO_LIN_PROPOSTA WHERE TIPO_DATASHEET = 'H' AND ACESSORIO_PARA_BOMBA = "
                                            "'ACIONADOR' ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA"))) {
        const escopo::Carga c = escopo::carregaLinha(db, demonstracao, numero, versao, linha);
        // Lines whose motor is supplied in another way keep their row untouched.
        if (c.resultado != escopo::ResultadoCarga::Carregada || c.estado.p1.fornecMotor != escopo::FornecMotor::MotorWQB)
            continue;
        // The maker's motor chosen again on the page: the one of the catalogue for the motor's data.
        escopo::EstadoEscopo e = c.estado;
        // Cleared so that the checks on `codSymixMotor` below can tell a motor found now from the
        // code the line came with.
        e.p1.codSymixMotor.clear();
        e.p1.motorDoFabricante.clear();
        escopo::aplica(db, e, escopo::Mudanca::FornecMotor);
        // A motor whose data the catalogue has no motor for: the maker's motor of its power, the
        // rest of its data the page's first choice, as an estimator who picks maker and power gets.
        if (e.p1.codSymixMotor.isEmpty())
            escopo::aplica(db, e, escopo::Mudanca::Potencia);
        // Reached with an empty code only after both attempts, by the motor's data and then by its
        // power, have failed.
        if (e.p1.codSymixMotor.isEmpty())
            throw db::DbError(QStringLiteral("A linha %1 de demonstração não tem motor do catálogo para os dados do seu motor")
                                  .arg(textoLinha(numero, versao, linha)));
        // The page builds all accessory rows from its state; just the motor's row is taken, so the
        // others remain as stored.
        for (const Reg_Aces& r : escopo::linhasAcessorio(db, e)) {
            if (r.ACESSORIO_PARA_BOMBA != QLatin1String("ACIONADOR"))
                continue;
            QString sql = QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET CODIGO_SYMIX = ?, VALOR_UNITARIO = ?");
            QVariantList valores{r.CODIGO_SYMIX, r.VALOR_UNITARIO.toDouble()};
            Reg_Aces a = r;
            // Column and value are added in the same step, which keeps the fifteen placeholders
            // and their values in line. The key values must be appended after this loop.
            for (int n = 1; n <= 15; ++n) {
                sql += QStringLiteral(", CA%1 = ?").arg(n);
                valores << a.ca(n);
            }
            // A plain UPDATE is enough, with no insert for a missing row, because the query of the
            // loop returns only lines that already hold this row.
            sql += QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND "
                                  "TIPO_DATASHEET = 'H' AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'");
            valores << numero << versao << linha;
            db::exec(db, sql, valores);
        }
        // The line's price, what the build-up sheet writes for its rows (the totals follow).
        precos::regravaPrecoDaLinha(db, numero, versao, linha);
    }
}

namespace {

// The rows of kind BASE, LUVA ELASTICA and PROTETOR of `regs` (as a page writes them) in place of the
// line's: each keeps its quantity, factor and discount; an item of the catalogue takes its code,
// price, attributes and the description the page writes for it, one the catalogue has none for holds
// no code and keeps the rest.
void acoplamentoDaPagina(const QSqlDatabase& db, const ChaveDaLinha& l, const QString& familia, const std::vector<Reg_Aces>& regs)
{
    // Nothing is deleted here: a base, coupling or guard the line holds but the page does not
    // write stays as it was.
    for (const Reg_Aces& r : regs) {
        if (r.ACESSORIO_PARA_BOMBA != QLatin1String("BASE") && r.ACESSORIO_PARA_BOMBA != QLatin1String("LUVA ELASTICA") &&
            r.ACESSORIO_PARA_BOMBA != QLatin1String("PROTETOR"))
            continue;
        // Five values, not three: family and kind complete the key, so each update reaches one
        // kind of row of the line.
        const QVariantList chave{l.numero, l.versao, l.linha, familia, r.ACESSORIO_PARA_BOMBA};
        const QString onde = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND "
                                            "TIPO_DATASHEET = ? AND ACESSORIO_PARA_BOMBA = ?");
        // A kind the line does not hold yet is inserted whole from the page's row, so there is no
        // quantity or discount of its own to preserve.
        if (!db::first(db, QStringLiteral("SELECT 1 FROM ACESSORIO_LIN_PROPOSTA") + onde, chave)) {
            Insere_Reg_Aces(db, r, ChaveLinha{l.numero, l.versao, l.linha, familia});
            continue;
        }
        // The code is written in every case. An empty one from the page therefore clears a code
        // that the row held before.
        QString sql = QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET CODIGO_SYMIX = ?");
        QVariantList valores{r.CODIGO_SYMIX};
        // An item of the catalogue brings its price and data; one the catalogue has none for keeps
        // what was typed for it (its price on the sheet, its weight on the page).
        if (r.doCatalogo && !r.CODIGO_SYMIX.trimmed().isEmpty()) {
            sql += QStringLiteral(", VALOR_UNITARIO = ?, DESCRICAO = ?");
            valores << r.VALOR_UNITARIO.toDouble() << r.DESCRICAO;
            for (int n = 1; n <= 15; ++n) {
                sql += QStringLiteral(", CA%1 = ?").arg(n);
                valores << r.ca(n);
            }
        }
        db::exec(db, sql + onde, valores + chave);
    }
}

// The lines that hold a base, a coupling or a guard of the family letter `familia`.
std::vector<ChaveDaLinha> linhasComAcoplamento(const QSqlDatabase& db, const char* familia)
{
    // DISTINCT matters: a line with a base, a coupling and a guard has three matching rows but
    // must be handled and priced once. The family letter is placed into the SQL text itself, so
    // pass only a fixed literal.
    return chavesDasLinhas(db, QStringLiteral("SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA FROM "
                                              "ACESSORIO_LIN_PROPOSTA WHERE TIPO_DATASHEET = '%1' AND ACESSORIO_PARA_BOMBA IN "
                                              "('BASE', 'LUVA ELASTICA', 'PROTETOR') ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA, "
                                              "LINHA_PROPOSTA")
                                   .arg(QLatin1String(familia)));
}

} // namespace

// Three passes, for families H, V and L, with the same steps: load the page's state, choose the
// coupling again, put back the guard as it was, write the rows through `acoplamentoDaPagina` and
// price the line. A horizontal base depends on the motor's frame, so the motors should be settled
// first.
void acoplamentosDemo(const QSqlDatabase& db)
{
    const propostas::Autor demonstracao{QString(), QStringLiteral("A"), QString()};
    // Horizontal lines: the base of its type for the motor's frame, the maker's coupling of the
    // same maker (its model when the page offers it, else the first it offers) and its guard.
    for (const ChaveDaLinha& l : linhasComAcoplamento(db, "H")) {
        const escopo::Carga c = escopo::carregaLinha(db, demonstracao, l.numero, l.versao, l.linha);
        if (c.resultado != escopo::ResultadoCarga::Carregada)
            continue;
        using namespace escopo;
        EstadoEscopo e = c.estado;
        // A reference into `e`, so it shows at once what each `aplica` call changes in the state.
        Pagina1& p = e.p1;
        // A line without a base is not given one. For the others the old code is cleared before
        // the page chooses again for the same base type.
        if (p.base != TipoBase::Sem) {
            p.codSymixBase.clear();
            aplica(db, e, Mudanca::Base);
        }
        if (p.fornecLuva == FornecLuva::LuvaWQB) {
            // Taken as copies before `aplica` runs, because choosing the maker again can change
            // these same fields of the state. They are needed afterwards to look for the old model
            // and restore the guard.
            const QString modelo = p.luvaModelo, material = p.materialProtetor;
            const bool protetor = p.comProtetor;
            p.codSymixLuva.clear();
            aplica(db, e, Mudanca::LuvaFabricante);
            // The list is the one the page offers after the maker was applied. The old model is
            // set only if it is on it; otherwise the page's own choice stands.
            if (std::any_of(p.luvaModelos.begin(), p.luvaModelos.end(), [&](const ModeloLuva& m) { return m.modelo == modelo; })) {
                p.luvaModelo = modelo;
                aplica(db, e, Mudanca::LuvaModelo);
            }
            p.comProtetor = protetor;
            // A guard needs a material: when the line has a guard but no material, the first of
            // the list is used. Without a guard, an empty material stays empty.
            p.materialProtetor = material.isEmpty() && protetor ? materiaisProtetor().first() : material;
        }
        acoplamentoDaPagina(db, l, QStringLiteral("H"), linhasAcessorio(db, e));
        // Runs after the rows are written, because the line's price is built from them.
        precos::regravaPrecoDaLinha(db, l.numero, l.versao, l.linha);
    }
    // Vertical lines: the maker's coupling and its guard.
    for (const ChaveDaLinha& l : linhasComAcoplamento(db, "V")) {
        namespace v = escopo::vertical;
        const v::Carga c = v::carregaLinha(db, demonstracao, l.numero, l.versao, l.linha);
        if (c.resultado != v::ResultadoCarga::Carregada)
            continue;
        v::EstadoVertical e = c.estado;
        if (e.t2.luva == v::Fornec::WQB) {
            const QString modelo = e.t2.luvaModelo, material = e.t2.materialProtetor;
            const bool protetor = e.t2.comProtetor;
            // Unlike in the horizontal and slurry passes, no code is cleared beforehand; the
            // change of maker alone starts the new choice.
            v::aplica(db, e, v::Mudanca::LuvaFabricante);
            if (std::any_of(e.t2.luvaModelos.begin(), e.t2.luvaModelos.end(), [&](const auto& m) { return m.modelo == modelo; })) {
                e.t2.luvaModelo = modelo;
                v::aplica(db, e, v::Mudanca::LuvaModelo);
            }
            e.t2.comProtetor = protetor;
            // An empty material is not put back, so the one the page set while choosing the
            // coupling remains. The slurry pass does the same.
            if (!material.isEmpty())
                e.t2.materialProtetor = material;
        }
        acoplamentoDaPagina(db, l, QStringLiteral("V"), v::linhasAcessorio(db, e));
        precos::regravaPrecoDaLinha(db, l.numero, l.versao, l.linha);
    }
    // Slurry lines: the maker's coupling and its guard (a slurry base is priced on the sheet).
    for (const ChaveDaLinha& l : linhasComAcoplamento(db, "L")) {
        namespace po = escopo::polpa;
        const po::Carga c = po::carregaLinha(db, demonstracao, l.numero, l.versao, l.linha);
        if (c.resultado != po::ResultadoCarga::Carregada)
            continue;
        po::EstadoPolpa e = c.estado;
        po::Pagina1& p = e.p1;
        // Both conditions are needed: a slurry line driven through an elastic coupling but without
        // a catalogue code is not given a new coupling.
        if (p.transmissao == po::Transmissao::LuvaElastica && !p.codSymixLuva.isEmpty()) {
            const QString modelo = p.luvaModelo, material = p.materialProtetor;
            const bool protetor = p.comProtetor;
            p.codSymixLuva.clear();
            po::aplica(db, e, po::Mudanca::LuvaFabricante);
            if (std::any_of(p.luvaModelos.begin(), p.luvaModelos.end(), [&](const auto& m) { return m.modelo == modelo; })) {
                p.luvaModelo = modelo;
                po::aplica(db, e, po::Mudanca::LuvaModelo);
            }
            p.comProtetor = protetor;
            if (!material.isEmpty())
                p.materialProtetor = material;
        }
        // Runs for every loaded slurry line, even when no coupling was chosen again: the rows are
        // then written from the state as it was loaded.
        acoplamentoDaPagina(db, l, QStringLiteral("L"), po::linhasAcessorio(db, e));
        precos::regravaPrecoDaLinha(db, l.numero, l.versao, l.linha);
    }
}

} // namespace vortiga::demo
