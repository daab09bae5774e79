// The manual-line family "D": the drainage submersible pump editor and its screen.
#include "manual/FamiliaSubmersivel.h"
#include "manual/FamiliaSubmersivelTela.h"

namespace vortiga::manual {

namespace submersivel {

using namespace tela;

Descritor descritorD()
{
    Descritor d;
    d.letra = QLatin1Char('D');
    d.nomeForma = QStringLiteral("TfPropSimplesD");
    d.nomePaginas = QStringLiteral("pcFendrix");
    d.titulo = QStringLiteral("Bomba Submersível de Drenagem");
    d.botaoFatorDesc = QStringLiteral("Button2");

    Pagina performance;
    performance.nome = QStringLiteral("tsPerformance");
    performance.titulo = QStringLiteral("Performance");
    performance.controles = {
        combo(QStringLiteral("cbLiquido_Bombear"), QStringLiteral("Líquido"), {}, true, kLiquido),
        edit(QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão"), 0, QStringLiteral("m3/h"), QStringLiteral("lblQ1")),
        edit(QStringLiteral("eAltura_Manometrica_Total"), QStringLiteral("AMT"), 0, QStringLiteral("mca"),
             QStringLiteral("lblH1")),
        edit(QStringLiteral("eTemperatura_Operacao"), QStringLiteral("Temperatura"), 0, QStringLiteral("C")),
        edit(QStringLiteral("ePeso_Especifico"), QStringLiteral("Peso Específico"), 0, QStringLiteral("kg/dm3"),
             QStringLiteral("lblPE1")),
        edit(QStringLiteral("eRotacao_Nominal"), QStringLiteral("Velocidade"), 0, QStringLiteral("rpm")),
        direita(edit(QStringLiteral("eViscosidade"), QStringLiteral("Viscosidade"), 0, QStringLiteral("cSt"))),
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
    };
    materiais.primeiroCampo = QStringLiteral("cbComb_Matls");
    materiais.ultimoCampo = QStringLiteral("eMatl_Eixo_Subvel");

    Pagina construtivos;
    construtivos.nome = QStringLiteral("tsConstrutivos");
    construtivos.titulo = QStringLiteral("Construtivos");
    construtivos.controles = {
        edit(QStringLiteral("eFlange_Bomba_Diam_Subvel"), QStringLiteral("Bocal Descarga"), kDiametro),
        edit(QStringLiteral("eFlange_Bomba_Norma_Subvel"), QStringLiteral("Norma / Classe / Posição"), kNorma),
        mesma(edit(QStringLiteral("eFlange_Bomba_Classe_Subvel"), {}, kNorma)),
        posicao(QStringLiteral("cbFlange_Bomba_Posicao_Subvel")),
        direita(fixo(QStringLiteral("eCarcaca_Tipo"), QStringLiteral("Carcaça Bipartida / Montagem"))),
        direita(mesma(fixo(QStringLiteral("eCarcaca_Montagem"), {}))),
        direita(fixo(QStringLiteral("eRotor_Tipo_Con"), QStringLiteral("Rotor Tipo / Entrada / Montagem"))),
        direita(mesma(fixo(QStringLiteral("eRotor_Entrada"), {}))),
        direita(mesma(fixo(QStringLiteral("eRotor_Montagem"), {}))),
        direita(fixo(QStringLiteral("eMancais_Tipo"), QStringLiteral("Mancais Tipo / Lubrificação"))),
        direita(mesma(fixo(QStringLiteral("eMancais_Lubrificacao"), {}))),
        direita(fixo(QStringLiteral("eNum_Estagios_Con"), QStringLiteral("Número de Estágios"))),
        direita(fixo(QStringLiteral("eSentido_Rotacao"), QStringLiteral("Sentido de Rotação"))),
    };
    Controle solidos = direita(fixo(QStringLiteral("eSolido_Suspensao"), QStringLiteral("Diâmetro Máximo de Sólidos")));
    solidos.unidade = QStringLiteral("mm");
    solidos.nomeUnidade = QStringLiteral("lblL1");
    construtivos.controles.push_back(solidos);
    construtivos.primeiroCampo = QStringLiteral("eFlange_Bomba_Diam_Subvel");
    construtivos.ultimoCampo = QStringLiteral("cbFlange_Bomba_Posicao_Subvel");

    Pagina escopo;
    escopo.nome = QStringLiteral("tsEscopo");
    escopo.titulo = QStringLiteral("Escopo de Fornecimento");
    escopo.controles = {
        caixa(QStringLiteral("cbxBomba"), QStringLiteral("Bomba"), false),
        caixa(QStringLiteral("cbxMotor"), QStringLiteral("Motor"), false),
        combo(QStringLiteral("cbMotTensao"), QStringLiteral("Tensão"),
              {QStringLiteral("110M"), QStringLiteral("220M"), QStringLiteral("220T"), QStringLiteral("380T")}, true, kTensao),
        combo(QStringLiteral("cbMotProt"), QStringLiteral("Proteção"), {QStringLiteral("IP-68")}, true, 20),
        combo(QStringLiteral("cbMotIso"), QStringLiteral("Isolação"), {QStringLiteral("B"), QStringLiteral("F")}, true, 20),
        caixa(QStringLiteral("cbxCabo"), QStringLiteral("Cabo Elétrico")),
        edit(QStringLiteral("eCaboComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eCaboBit"), QStringLiteral("Bitola"), kAtributo),
        edit(QStringLiteral("eCaboDia"), QStringLiteral("Diâmetro"), kAtributo),
        caixa(QStringLiteral("cbxMangueira"), QStringLiteral("Mangueira")),
        edit(QStringLiteral("eMangComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eMangDia"), QStringLiteral("Diâmetro"), kAtributo),
        edit(QStringLiteral("eMangMat"), QStringLiteral("Material"), kAtributo),
        direita(caixa(QStringLiteral("cbxChavePartida"), QStringLiteral("Chave de Partida"))),
        direita(edit(QStringLiteral("eChavePMar"), QStringLiteral("Marca"), kAtributo)),
        direita(edit(QStringLiteral("eChavePTen"), QStringLiteral("Tensão"), kAtributo)),
        direita(edit(QStringLiteral("eChavePAmp"), QStringLiteral("Corrente"), kAtributo)),
        direita(edit(QStringLiteral("eChavePPot"), QStringLiteral("Potência"), kAtributo, QStringLiteral("CV"),
                     QStringLiteral("lblP3"))),
        direita(caixa(QStringLiteral("cbxChaveBoia"), QStringLiteral("Chave Bóia"))),
        direita(edit(QStringLiteral("eChaveBMar"), QStringLiteral("Marca"), kAtributo)),
        direita(edit(QStringLiteral("eChaveBTem"), QStringLiteral("Temperatura"), kAtributo)),
        direita(edit(QStringLiteral("eChaveBTen"), QStringLiteral("Tensão"), kAtributo)),
        direita(edit(QStringLiteral("eChaveBAmp"), QStringLiteral("Corrente"), kAtributo)),
        direita(caixa(QStringLiteral("cbxPintura"), QStringLiteral("Pintura Especial"))),
        direita(caixa(QStringLiteral("cbxDesenhos"), QStringLiteral("Desenhos"))),
        direita(caixa(QStringLiteral("cbxTestes"), QStringLiteral("Testes"))),
    };

    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

} // namespace submersivel

const Familia& familiaD()
{
    static const FamiliaSubmersivel f(true);
    return f;
}

} // namespace vortiga::manual
