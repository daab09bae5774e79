// The manual-line family "B": the submersible pump editor and its screen.
#include "manual/FamiliaSubmersivel.h"
#include "manual/FamiliaSubmersivelTela.h"

namespace vortiga::manual {

namespace submersivel {

using namespace tela;

Descritor descritorB()
{
    Descritor d;
    d.letra = QLatin1Char('B');
    d.nomeForma = QStringLiteral("TfPropSimplesB");
    d.nomePaginas = QStringLiteral("pcSubmersivel");
    d.titulo = QStringLiteral("Bomba Submersível");
    d.botaoFatorDesc = QStringLiteral("Button2");

    Pagina performance;
    performance.nome = QStringLiteral("tsPerformance");
    performance.titulo = QStringLiteral("Performance");
    performance.controles = {
        combo(QStringLiteral("cbLiquido_Bombear"), QStringLiteral("Líquido"), {}, true, kLiquido),
        edit(QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão"), 0, QStringLiteral("m3/h"), QStringLiteral("lblQ1")),
        edit(QStringLiteral("eAltura_Manometrica_Total"), QStringLiteral("AMT"), 0, QStringLiteral("mca"),
             QStringLiteral("lblH1")),
        edit(QStringLiteral("eSolido_Suspensao"), QStringLiteral("Diâmetro Máximo de Sólidos"), 0, QStringLiteral("mm"),
             QStringLiteral("lblL1")),
        [] {
            // Leaving the efficiency turns a text that is not a number into "0".
            Controle c = edit(QStringLiteral("eRendimento_Nominal"), QStringLiteral("Rendimento"), 0, QStringLiteral("%"));
            c.temReacao = true;
            return c;
        }(),
        edit(QStringLiteral("eRotor_Dia_Proj_Int"), QStringLiteral("Diâm. Rotor Projeto")),
        mesma(edit(QStringLiteral("eRotor_Dia_Proj_Ext"), QStringLiteral("/"), 0, QStringLiteral("mm"),
                   QStringLiteral("lblL2"))),
        edit(QStringLiteral("eTemperatura_Operacao"), QStringLiteral("Temperatura"), 0, QStringLiteral("C")),
        direita(edit(QStringLiteral("ePeso_Especifico"), QStringLiteral("Peso Específico"), 0, QStringLiteral("kg/dm3"),
                     QStringLiteral("lblPE1"))),
        direita(edit(QStringLiteral("eRotacao_Nominal"), QStringLiteral("Velocidade"), 0, QStringLiteral("rpm"))),
        direita(edit(QStringLiteral("eViscosidade"), QStringLiteral("Viscosidade"), 0, QStringLiteral("cSt"))),
        direita(edit(QStringLiteral("ePotencia_Absorvida_Nominal"), QStringLiteral("Potência Absorvida"), 0,
                     QStringLiteral("CV"), QStringLiteral("lblP1"))),
        direita(edit(QStringLiteral("eMotor_Recomendado"), QStringLiteral("Motor  Recomendado"), 0, QStringLiteral("CV"),
                     QStringLiteral("lblP2"))),
        direita(combo(QStringLiteral("cbFrequencia"), QStringLiteral("Frequência"),
                      {QStringLiteral("50"), QStringLiteral("60")}, true, 2, QStringLiteral("Hz"))),
        edit(QStringLiteral("eObs1"), QStringLiteral("Observação"), kObservacao),
    };
    performance.primeiroCampo = QStringLiteral("cbLiquido_Bombear");
    performance.ultimoCampo = QStringLiteral("eObs1");

    Pagina materiais;
    materiais.nome = QStringLiteral("tsMateriais");
    materiais.titulo = QStringLiteral("Materiais");
    Controle comb = combo(QStringLiteral("cbComb_Matls"), QStringLiteral("Variação"), {}, true, 10);
    comb.temReacao = true;
    materiais.controles = {
        comb,
        edit(QStringLiteral("eMatl_Corpo_Subvel"), QStringLiteral("Corpo Bomba / Motor"), kMaterial),
        edit(QStringLiteral("eMatl_Rotor_Bomba_Subvel"), QStringLiteral("Rotor"), kMaterial),
        edit(QStringLiteral("eMatl_Eixo_Subvel"), QStringLiteral("Eixo da Bomba"), kMaterial),
        edit(QStringLiteral("eMatl_Luva_Prot_Eixo_Subvel"), QStringLiteral("Luva Protetora Eixo"), kMaterial),
        edit(QStringLiteral("eMatl_Anel_Desg_Corpo_Subvel"), QStringLiteral("Anel Desgaste Corpo"), kMaterial),
        edit(QStringLiteral("eMatl_Anel_Desg_Rotor_Subvel"), QStringLiteral("Anel Desgaste Rotor"), kMaterial),
    };
    materiais.primeiroCampo = QStringLiteral("cbComb_Matls");
    materiais.ultimoCampo = QStringLiteral("eMatl_Anel_Desg_Rotor_Subvel");

    Pagina construtivos;
    construtivos.nome = QStringLiteral("tsConstrutivosB");
    construtivos.titulo = QStringLiteral("Construtivos");
    construtivos.controles = {
        edit(QStringLiteral("eFlange_Curva_Diam_Subvel"), QStringLiteral("Bocal Descarga Curva"), kDiametro),
        edit(QStringLiteral("eFlange_Curva_Norma_Subvel"), QStringLiteral("Norma / Classe / Posição"), kNorma),
        mesma(edit(QStringLiteral("eFlange_Curva_Classe_Subvel"), {}, kNorma)),
        posicao(QStringLiteral("cbFlange_Curva_Posicao_Subvel")),
        edit(QStringLiteral("eFlange_Bomba_Diam_Subvel"), QStringLiteral("Bocal Descarga Bomba"), kDiametro),
        edit(QStringLiteral("eFlange_Bomba_Norma_Subvel"), QStringLiteral("Norma / Classe / Posição"), kNorma),
        mesma(edit(QStringLiteral("eFlange_Bomba_Classe_Subvel"), {}, kNorma)),
        posicao(QStringLiteral("cbFlange_Bomba_Posicao_Subvel")),
        grupo(QStringLiteral("rgVedacao_Superior_Subvel"), QStringLiteral("Vedação Superior"),
              {QStringLiteral("Retentor"), QStringLiteral("Selo mecânico aço/carvão")}),
        grupo(QStringLiteral("rgVedacao_Inferior_Subvel"), QStringLiteral("Vedação Inferior"),
              {QStringLiteral("Selo mecânico carb.sil.")}),
        direita(fixo(QStringLiteral("eCarcaca_Tipo"), QStringLiteral("Carcaça Bipartida / Montagem"))),
        direita(mesma(fixo(QStringLiteral("eCarcaca_Montagem"), {}))),
        direita(fixo(QStringLiteral("eRotor_Tipo_Con"), QStringLiteral("Rotor Tipo / Entrada / Montagem"))),
        direita(mesma(fixo(QStringLiteral("eRotor_Entrada"), {}))),
        direita(mesma(fixo(QStringLiteral("eRotor_Montagem"), {}))),
        direita(fixo(QStringLiteral("eMancais_Tipo"), QStringLiteral("Mancais Tipo / Lubrificação"))),
        direita(mesma(fixo(QStringLiteral("eMancais_Lubrificacao"), {}))),
        direita(fixo(QStringLiteral("eNum_Estagios_Con"), QStringLiteral("Número de Estágios"))),
        direita(fixo(QStringLiteral("eSentido_Rotacao"), QStringLiteral("Sentido de Rotação"))),
        direita(grupo(QStringLiteral("rgRoscada_Flangeada"), {}, {QStringLiteral("Flangeada"), QStringLiteral("Roscada")}, 2)),
    };
    construtivos.primeiroCampo = QStringLiteral("eFlange_Curva_Diam_Subvel");
    construtivos.ultimoCampo = QStringLiteral("rgVedacao_Inferior_Subvel");

    Pagina escopo;
    escopo.nome = QStringLiteral("tsEscopo");
    escopo.titulo = QStringLiteral("Escopo de Fornecimento");
    escopo.controles = {
        caixa(QStringLiteral("cbxBomba"), QStringLiteral("Bomba"), false),
        caixa(QStringLiteral("cbxMotor"), QStringLiteral("Motor"), false),
        grupo(QStringLiteral("rgSeguranca"), QStringLiteral("Segurança"), {QStringLiteral("Standard"), QStringLiteral("Explosão")}),
        combo(QStringLiteral("cbMotTensao"), QStringLiteral("Tensão"), {}, true, kTensao),
        combo(QStringLiteral("cbMotTip"), QStringLiteral("Tipo"), {}, true, 20),
        combo(QStringLiteral("cbMotProt"), QStringLiteral("Proteção"), {}, true, 20),
        combo(QStringLiteral("cbMotIso"), QStringLiteral("Isolação"), {}, true, 20),
        grupo(QStringLiteral("rgTipoKit"), QStringLiteral("Tipo Instalação"), {QStringLiteral("Fixa"), QStringLiteral("Móvel")},
              1, true),
        caixa(QStringLiteral("cbxCabo"), QStringLiteral("Cabo Elétrico")),
        edit(QStringLiteral("eCaboComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eCaboBit"), QStringLiteral("Bitola"), kAtributo),
        edit(QStringLiteral("eCaboDia"), QStringLiteral("Diâmetro"), kAtributo),
        caixa(QStringLiteral("cbxCorrente"), QStringLiteral("Corrente")),
        edit(QStringLiteral("eCorrComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eCorrMat"), QStringLiteral("Material"), kAtributo),
        caixa(QStringLiteral("cbxMangueira"), QStringLiteral("Mangueira")),
        edit(QStringLiteral("eMangComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eMangDia"), QStringLiteral("Diâmetro"), kAtributo),
        edit(QStringLiteral("eMangMat"), QStringLiteral("Material"), kAtributo),
        direita(caixa(QStringLiteral("cbxChavePartida"), QStringLiteral("Chave de Partida"))),
        direita(edit(QStringLiteral("eChavePMar"), QStringLiteral("Marca"), kAtributo)),
        direita(edit(QStringLiteral("eChavePPot"), QStringLiteral("Potência"), kAtributo, QStringLiteral("CV"),
                     QStringLiteral("lblP3"))),
        direita(edit(QStringLiteral("eChavePTen"), QStringLiteral("Tensão"), kAtributo)),
        direita(edit(QStringLiteral("eChavePAmp"), QStringLiteral("Corrente"), kAtributo)),
        direita(caixa(QStringLiteral("cbxChaveBoia"), QStringLiteral("Chave Bóia"))),
        direita(edit(QStringLiteral("eChaveBMar"), QStringLiteral("Marca"), kAtributo)),
        direita(edit(QStringLiteral("eChaveBTem"), QStringLiteral("Temperatura"), kAtributo)),
        direita(edit(QStringLiteral("eChaveBTen"), QStringLiteral("Tensão"), kAtributo)),
        direita(edit(QStringLiteral("eChaveBAmp"), QStringLiteral("Corrente"), kAtributo)),
        direita(caixa(QStringLiteral("cbxSensorOleo"), QStringLiteral("Sensor de Nível de Óleo"))),
        direita(caixa(QStringLiteral("cbxSensorUmidade"), QStringLiteral("Sensor de Umidade"))),
        direita(caixa(QStringLiteral("cbxSensorTermico"), QStringLiteral("Sensor Térmico"))),
        direita(caixa(QStringLiteral("cbxSupMontagem"), QStringLiteral("Supervisão de Montagem"))),
        direita(caixa(QStringLiteral("cbxCaboC"), QStringLiteral("Cabo Controle"))),
        direita(edit(QStringLiteral("eCaboCComp"), QStringLiteral("Comprimento"), kAtributo)),
        direita(edit(QStringLiteral("eCaboCBit"), QStringLiteral("Bitola"), kAtributo)),
        direita(edit(QStringLiteral("eCaboCDia"), QStringLiteral("Diâmetro"), kAtributo)),
        direita(caixa(QStringLiteral("cbxPintura"), QStringLiteral("Pintura Especial"))),
        direita(caixa(QStringLiteral("cbxDesenhos"), QStringLiteral("Desenhos"))),
        direita(caixa(QStringLiteral("cbxTestes"), QStringLiteral("Testes"))),
    };

    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

} // namespace submersivel

const Familia& familiaB()
{
    static const FamiliaSubmersivel f(false);
    return f;
}

} // namespace vortiga::manual
