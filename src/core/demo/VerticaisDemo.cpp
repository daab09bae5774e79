// The demo's vertical lines from the selection: what the selected-pump form saves for their duty.
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "text/Texto.h"

#include <QSqlQuery>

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

} // namespace vortiga::demo
