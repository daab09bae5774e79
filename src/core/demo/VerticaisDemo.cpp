// The demo's lines from the selection: what the selected-pump form saves for their duty.
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "text/Texto.h"

#include <QSqlQuery>

#include <cmath>
#include <vector>

namespace vortiga::demo {

namespace {

struct LinhaVertical {
    QString numero, versao;
    int linha = 0;
    hidraulica::EntradaSelecao entrada;
    QString tamanho;
    double altura = 0; // the duty head as stored
    double pFator = 1;
};

QString numeroTexto(const QVariant& v)
{
    return v.isNull() ? QString() : formataNumero(v.toDouble(), 6);
}

} // namespace

void verticaisDaSelecaoDemo(const QSqlDatabase& db)
{
    std::vector<LinhaVertical> linhas;
    {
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
            l.altura = q.value(7).toDouble();
            e.npshDisponivel = numeroTexto(q.value(8));
            e.temperatura = numeroTexto(q.value(9));
            e.densidade = numeroTexto(q.value(10));
            e.viscosidade = QStringLiteral("1");
            e.pressaoSuccao = QStringLiteral("0");
            e.rotacao = QString::number(q.value(11).toInt());
            e.frequencia = q.value(12).toString().trimmed() == QLatin1String("50") ? 50 : 60;
            e.padraoUnitario = q.value(13).toString();
            e.comCrivo = q.value(14).toDouble() > 0;
            e.profundidadePoco = QStringLiteral("10000"); // a well of 10 m
            l.pFator = q.value(15).isNull() ? 1.0 : q.value(15).toDouble();
            linhas.push_back(std::move(l));
        }
    }
    for (const LinhaVertical& l : linhas) {
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(db, l.entrada);
        const hidraulica::Candidato* c = nullptr;
        QString motivo = r.ok ? QStringLiteral("tamanho não listado") : r.mensagem.texto();
        for (const hidraulica::Candidato& k : r.linhas)
            if (k.tamanho == l.tamanho) {
                if (k.estado == QLatin1String("T"))
                    c = &k;
                else
                    motivo = k.mensagemRecusa().texto();
            }
        if (!r.ok || !c || !c->coluna)
            throw db::DbError(QStringLiteral("A linha %1 / %2 / %3 de demonstração não tem a seleção do seu tamanho: %4")
                                  .arg(l.numero, l.versao)
                                  .arg(l.linha)
                                  .arg(motivo));
        const QVariantList chave{l.numero, l.versao, l.linha};
        db::exec(db,
                 QStringLiteral("UPDATE LINHA_PROPOSTA SET QC = ?, HC = ?, FQ = ?, FH1 = ?, FR = ?, PERDA_COLUNA_CRIVO = ?, "
                                "NPSH_REQUERIDO = ?, RENDIMENTO_NOMINAL = ?, POTENCIA_ABSORVIDA_NOMINAL = ?, "
                                "AMT_SHUTOFF = ?, ROTACAO_CURVA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                "LINHA_PROPOSTA = ?"),
                 QVariantList{r.Vazao_Corrigida, c->alturaCorrigida, r.Fatores_Viscosidade[0], r.Fatores_Viscosidade[2],
                              r.Fatores_Viscosidade[1], c->perdaSobreServico, c->npsh, c->rendimento, c->potencia,
                              c->amtShutoff, c->rotacao} +
                     chave);
        const propostas::PotenciasVertical p = propostas::potenciasVertical(*c, l.pFator);
        const hidraulica::Dados_Coluna& dc = *c->coluna;
        const auto n = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant(0.0) : QVariant(t.toDouble()); };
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
    const char *modelo, *tamanho;
    int rotacao;
    double vazao, altura; // m³/h, m
};
const Servico kServicos[] = {
    {"WQB-ETA", "50-160", 3500, 40, 30},
    {"WQB-ETA", "65-200", 3500, 80, 60},
    {"WQB-ETA", "80-200", 1750, 80, 15},
};

} // namespace

void horizontaisDaSelecaoDemo(const QSqlDatabase& db)
{
    struct Linha {
        QString numero, versao;
        int linha = 0;
        QString modelo, tamanho, comb, padrao;
        int rotacao = 0;
        int frequencia = 60;
        double q = 1, h = 1, pr = 1;
    };
    std::vector<Linha> linhas;
    {
        QSqlQuery q = db::exec(
            db, QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.MODELO, L.TAMANHO, L.COMB_MATLS, "
                               "L.ROTACAO_NOMINAL, L.FREQUENCIA, P.NOME_PADRAO_UNITARIO, U.Q_FATOR, U.H_FATOR, U.PR_FATOR FROM "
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
            l.comb = q.value(5).toString();
            l.rotacao = q.value(6).toInt();
            l.frequencia = q.value(7).toString().trimmed() == QLatin1String("50") ? 50 : 60;
            l.padrao = q.value(8).toString();
            l.q = q.value(9).isNull() ? 1.0 : q.value(9).toDouble();
            l.h = q.value(10).isNull() ? 1.0 : q.value(10).toDouble();
            l.pr = q.value(11).isNull() ? 1.0 : q.value(11).toDouble();
            linhas.push_back(l);
        }
    }
    for (const Linha& l : linhas) {
        const Servico* s = nullptr;
        for (const Servico& k : kServicos)
            if (l.modelo == QLatin1String(k.modelo) && l.tamanho == QLatin1String(k.tamanho) && l.rotacao == k.rotacao)
                s = &k;
        if (!s)
            continue;
        hidraulica::EntradaSelecao e;
        e.modelo = l.modelo;
        e.combMatl = l.comb;
        e.padraoUnitario = l.padrao;
        // Typed in the proposal's standard, as its duty-point form takes them.
        const double vazao = std::round(s->vazao / l.q * 1000.0) / 1000.0;
        const double altura = std::round(s->altura / l.h * 1000.0) / 1000.0;
        const double npsh = std::round(8.0 / l.h * 1000.0) / 1000.0;
        e.vazao = formataNumero(vazao, 3);
        e.altura = formataNumero(altura, 3);
        e.npshDisponivel = formataNumero(npsh, 3);
        e.temperatura = QStringLiteral("25");
        e.densidade = QStringLiteral("1");
        e.viscosidade = QStringLiteral("1");
        e.pressaoSuccao = QStringLiteral("0");
        e.rotacao = QString::number(l.rotacao);
        e.frequencia = l.frequencia;
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(db, e);
        const hidraulica::Candidato* c = nullptr;
        QString motivo = r.ok ? QStringLiteral("tamanho não listado") : r.mensagem.texto();
        for (const hidraulica::Candidato& k : r.linhas)
            if (k.tamanho == l.tamanho) {
                if (k.estado == QLatin1String("T"))
                    c = &k;
                else
                    motivo = k.mensagemRecusa().texto();
            }
        if (!r.ok || !c)
            throw db::DbError(QStringLiteral("A linha %1 / %2 / %3 de demonstração não tem a seleção do seu tamanho: %4")
                                  .arg(l.numero, l.versao)
                                  .arg(l.linha)
                                  .arg(motivo));
        const QVariantList chave{l.numero, l.versao, l.linha};
        const double vazaoMinima =
            db::scalar(db, QStringLiteral("SELECT VAZAO_MINIMA FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                       {l.modelo, l.tamanho})
                .toDouble() *
            c->vazaoMinContinua / 100.0 / l.q;
        db::exec(db,
                 QStringLiteral("UPDATE LINHA_PROPOSTA SET LIQUIDO_BOMBEAR = ?, TEMPERATURA_OPERACAO = ?, PESO_ESPECIFICO = ?, "
                                "DENSIDADE = ?, VISCOSIDADE_UNIDADE = ?, VISCOSIDADE = ?, VAZAO_NOMINAL = ?, "
                                "ALTURA_MANOMETRICA_TOTAL = ?, PRESSAO_SUCCAO = ?, PRESSAO_DESCARGA = ?, NPSH_DISPONIVEL = ?, "
                                "PERDA_COLUNA_CRIVO = ?, NPSH_REQUERIDO = ?, RENDIMENTO_NOMINAL = ?, "
                                "POTENCIA_ABSORVIDA_NOMINAL = ?, FQ = ?, FH1 = ?, FH2 = ?, FH3 = ?, FH4 = ?, FR = ?, QC = ?, "
                                "HC = ?, ROTACAO_CURVA = ?, AMT_SHUTOFF = ?, VAZAO_MINIMA_CONTINUA = ? WHERE NUM_PROPOSTA = ? "
                                "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                 QVariantList{QStringLiteral("Água limpa"), 25.0, 1.0, 1.0, QStringLiteral("cSt"), 1.0,
                              vazao, altura, 0.0, std::round(altura * l.h / 10.0 / l.pr * 1000.0) / 1000.0, npsh, 0.0, c->npsh,
                              c->rendimento,
                              std::round(c->potencia * 100.0) / 100.0, r.Fatores_Viscosidade[0],
                              r.Fatores_Viscosidade[2], r.Fatores_Viscosidade[3], r.Fatores_Viscosidade[4],
                              r.Fatores_Viscosidade[5], r.Fatores_Viscosidade[1], r.Vazao_Corrigida, c->alturaCorrigida,
                              c->rotacao, c->amtShutoff / l.h, vazaoMinima} +
                     chave);
        const propostas::DiametrosHorizontal d = propostas::diametrosHorizontal(c->diamInterno, c->diamExt);
        db::exec(db,
                 QStringLiteral("UPDATE HORIZONTAL SET ROTOR_DIA_PROJ_EXT_HOR = ?, ROTOR_DIA_PROJ_INT_HOR = ? WHERE "
                                "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                 QVariantList{d.externo, d.interno} + chave);
    }
}

} // namespace vortiga::demo
