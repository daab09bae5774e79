// The save of a valve line: its LINHA_PROPOSTA row, its HORIZONTAL row holding the valve's values
// and its five scope rows.
#include "manual/FamiliaF.h"

#include "manual/Cabecalho.h"
#include "manual/Gravacao.h"
#include "text/Texto.h"

namespace vortiga::manual::valvula {

namespace {

// A typed text and the width of the column it goes into: a longer one is refused naming the field,
// as the server would refuse it, so that both databases keep the same texts.
void cabe(const EstadoLinha& e, const QString& controle, const QString& rotulo, int largura)
{
    if (e.texto(controle).size() > largura)
        throw EntradaInvalida(controle, Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(rotulo).arg(largura));
}

} // namespace

GravacaoManual FamiliaValvula::gravacao(const QSqlDatabase&, const EstadoLinha& e) const
{
    validaCabecalho(e);

    // Every typed value is checked before anything is written.
    const double temperatura = numeroDigitado(e.texto(QStringLiteral("eTemperatura_Operacao")),
                                              QStringLiteral("eTemperatura_Operacao"), QStringLiteral("Temperatura"));
    const double pesoEspecifico = numeroDigitado(e.texto(QStringLiteral("ePeso_Especifico")),
                                                 QStringLiteral("ePeso_Especifico"), QStringLiteral("Peso Específico"));
    const double viscosidade =
        numeroDigitado(e.texto(QStringLiteral("eViscosidade")), QStringLiteral("eViscosidade"), QStringLiteral("Viscosidade"));
    cabe(e, QStringLiteral("cbLiquido_Bombear"), QStringLiteral("Líquido"), 60);
    cabe(e, QStringLiteral("eObs1"), QStringLiteral("Observação"), 255);
    cabe(e, QLatin1String(kDesignacao), QStringLiteral("Tamanho da Válvula"), 255);
    for (const Parte& p : partes()) {
        cabe(e, QLatin1String(p.edit), QString::fromUtf8(p.rotulo), 30);
        cabe(e, QLatin1String(p.combo), QString::fromUtf8(p.rotulo), p.larguraCombinacao);
    }
    // The nominal diameter is a text written as a typed number is ("1,5" as "1.5"); one left empty
    // stays empty (not a diameter of 0).
    const QString digitado = e.texto(QLatin1String(kDiametro));
    const QString diametro = digitado.trimmed().isEmpty() ? QString() : Virgula_Ponto(digitado);
    if (diametro.size() > 10)
        throw EntradaInvalida(QLatin1String(kDiametro),
                              Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(QStringLiteral("Diâmetro")).arg(10));
    cabe(e, QLatin1String(kNormaFlange), QStringLiteral("Norma / Classe"), 20);
    cabe(e, QLatin1String(kClasseFlange), QStringLiteral("Classe"), 20);
    cabe(e, QLatin1String(kTipoCorpo), QStringLiteral("Tipo do Corpo"), 40);

    GravacaoManual g;
    g.tabelaFamilia = QStringLiteral("HORIZONTAL");
    g.tipoDatasheet = QStringLiteral("F");

    // The line: a valve has no duty point; its flow, head and material code are fixed.
    g.linha = colunasComunsLinha(e, g.tipoDatasheet);
    const Colunas linha{
        {QStringLiteral("COMB_MATLS"), QStringLiteral("XX")},
        {QStringLiteral("LIQUIDO_BOMBEAR"), e.texto(QStringLiteral("cbLiquido_Bombear"))},
        {QStringLiteral("TEMPERATURA_OPERACAO"), temperatura},
        {QStringLiteral("PESO_ESPECIFICO"), pesoEspecifico},
        {QStringLiteral("VISCOSIDADE"), viscosidade},
        {QStringLiteral("VAZAO_NOMINAL"), 0.0},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), 0.0},
        {QStringLiteral("OBS1"), e.texto(QStringLiteral("eObs1"))},
        {QStringLiteral("OBS10"), e.texto(QLatin1String(kDesignacao))},
        {QStringLiteral("VALOR_ARREDONDAMENTO"), e.planilha.arredondamento.paraDouble()},
    };
    g.linha.insert(g.linha.end(), linha.begin(), linha.end());
    g.proprias = {QStringLiteral("COMB_MATLS"), QStringLiteral("VAZAO_NOMINAL"), QStringLiteral("ALTURA_MANOMETRICA_TOTAL")};

    // The family row: materials in the pump's material columns, each part's combination and the
    // body type in columns of their own.
    for (const Parte& p : partes()) {
        g.familia.push_back({QLatin1String(p.colunaMaterial), e.texto(QLatin1String(p.edit))});
        g.familia.push_back({QLatin1String(p.colunaCombinacao), e.texto(QLatin1String(p.combo))});
    }
    g.familia.push_back({QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"), diametro});
    g.familia.push_back({QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), e.texto(QLatin1String(kNormaFlange))});
    g.familia.push_back({QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"), e.texto(QLatin1String(kClasseFlange))});
    g.familia.push_back({QStringLiteral("GAXETA_MAT_HOR"), e.texto(QLatin1String(kTipoCorpo))});

    // The scope rows, in this order: valve, actuator, box, drawings, tests.
    const PlanilhaManual& p = e.planilha;
    Reg_Aces valvula = regDaPlanilha(p, 0, QStringLiteral("VALVULA"));
    valvula.QUANTIDADE = QString::number(*lerInteiro(e.cab.qtdBombas)); // checked by validaCabecalho
    g.escopo.push_back(valvula);
    if (e.marcado(QLatin1String(kAtuador))) {
        Reg_Aces r = regDaPlanilha(p, 1, QStringLiteral("ATUADOR"));
        r.CA1 = e.texto(QStringLiteral("cbAtuaTipo"));
        r.CA2 = e.texto(QStringLiteral("cbAtuaDet"));
        g.escopo.push_back(r);
    }
    if (e.marcado(QLatin1String(kCaixa))) {
        Reg_Aces r = regDaPlanilha(p, 2, QStringLiteral("CAIXA"));
        for (int c = 0; c < 4; ++c)
            r.ca(c + 1) = e.texto(detalhesCaixa().at(c));
        g.escopo.push_back(r);
    }
    if (e.marcado(QLatin1String(kDesenhos)))
        g.escopo.push_back(regDaPlanilha(p, 3, QStringLiteral("DESENHOS"), QStringLiteral("DESENHOS")));
    if (e.marcado(QLatin1String(kTestes)))
        g.escopo.push_back(regDaPlanilha(p, 4, QStringLiteral("TESTES E ENSAIOS"), QStringLiteral("TESTES E ENSAIOS")));

    return g;
}

} // namespace vortiga::manual::valvula
