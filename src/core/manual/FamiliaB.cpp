// The manual-line family "B": the submersible pump editor and its screen.
#include "manual/FamiliaSubmersivel.h"
#include "manual/FamiliaSubmersivelTela.h"

namespace vortiga::manual {

namespace submersivel {

using namespace tela;

// Builds the screen description of this family and reads no data: the function takes no arguments
// and works from literals and the builders of the tela namespace. Each of the four pages is
// assembled in its own local, with shared groups such as liquidoVazaoAltura() joined to controls
// that are spelled out here. The finished pages go into d.paginas at the end. Controls are
// identified by their name strings, so a renamed control must also be renamed where a page refers
// to it.
Descritor descritorB()
{
    Descritor d = descritor(QLatin1Char('B'), QStringLiteral("TfPropSimplesB"), QStringLiteral("pcSubmersivel"),
                            QStringLiteral("Bomba Submersível"));

    // Leaving the efficiency turns a text that is not a number into "0".
    Controle rendimento = edit(QStringLiteral("eRendimento_Nominal"), QStringLiteral("Rendimento"), 0, QStringLiteral("%"));
    // Set on the local before junta() receives it, so that the page is built from a control that
    // already has its reaction switched on. The edits written inline in the same call leave this
    // flag as edit() returns it.
    rendimento.temReacao = true;
    const Pagina performance = pagina(
        QStringLiteral("tsPerformance"), QStringLiteral("Performance"),
        junta(liquidoVazaoAltura(),
              edit(QStringLiteral("eSolido_Suspensao"), QStringLiteral("Diâmetro Máximo de Sólidos"), 0, QStringLiteral("mm"),
                   QStringLiteral("lblL1")),
              rendimento, edit(QStringLiteral("eRotor_Dia_Proj_Int"), QStringLiteral("Diâm. Rotor Projeto")),
              mesma(edit(QStringLiteral("eRotor_Dia_Proj_Ext"), QStringLiteral("/"), 0, QStringLiteral("mm"),
                         QStringLiteral("lblL2"))),
              temperatura(), direita(pesoEspecifico()), direita(rotacao()), direita(viscosidade()),
              direita(edit(QStringLiteral("ePotencia_Absorvida_Nominal"), QStringLiteral("Potência Absorvida"), 0,
                           QStringLiteral("CV"), QStringLiteral("lblP1"))),
              motorFrequenciaObservacao()),
        QStringLiteral("cbLiquido_Bombear"), QStringLiteral("eObs1"));

    // The three wear and sleeve parts are passed as extras to paginaMateriais(); descritorD()
    // calls it without arguments and adds none. They carry kMaterial in the argument where the
    // performance edits pass 0.
    const Pagina materiais = paginaMateriais({
        edit(QStringLiteral("eMatl_Luva_Prot_Eixo_Subvel"), QStringLiteral("Luva Protetora Eixo"), kMaterial),
        edit(QStringLiteral("eMatl_Anel_Desg_Corpo_Subvel"), QStringLiteral("Anel Desgaste Corpo"), kMaterial),
        edit(QStringLiteral("eMatl_Anel_Desg_Rotor_Subvel"), QStringLiteral("Anel Desgaste Rotor"), kMaterial),
    });

    // Two discharge nozzles are described, the bend and the pump, where descritorD() has just the
    // pump's. The last argument names the lower seal group defined in the same call, so both
    // strings must change together. That group offers a single choice.
    const Pagina construtivos = pagina(
        QStringLiteral("tsConstrutivosB"), QStringLiteral("Construtivos"),
        junta(flange(QStringLiteral("Curva"), QStringLiteral("Bocal Descarga Curva")),
              flange(QStringLiteral("Bomba"), QStringLiteral("Bocal Descarga Bomba")),
              grupo(QStringLiteral("rgVedacao_Superior_Subvel"), QStringLiteral("Vedação Superior"),
                    {QStringLiteral("Retentor"), QStringLiteral("Selo mecânico aço/carvão")}),
              grupo(QStringLiteral("rgVedacao_Inferior_Subvel"), QStringLiteral("Vedação Inferior"),
                    {QStringLiteral("Selo mecânico carb.sil.")}),
              dadosConstrutivos(),
              direita(grupo(QStringLiteral("rgRoscada_Flangeada"), {},
                            {QStringLiteral("Flangeada"), QStringLiteral("Roscada")}, 2))),
        QStringLiteral("eFlange_Curva_Diam_Subvel"), QStringLiteral("rgVedacao_Inferior_Subvel"));

    // The four motor combos get an empty item list here, while descritorD() writes fixed choices
    // into its own. The last block passes eight controls to direita() in one Controles list, so
    // the sensors, the assembly supervision box and the control cable fields stay together.
    const Pagina escopo = paginaEscopo(junta(
        bombaMotor(),
        grupo(QStringLiteral("rgSeguranca"), QStringLiteral("Segurança"), {QStringLiteral("Standard"), QStringLiteral("Explosão")}),
        combo(QStringLiteral("cbMotTensao"), QStringLiteral("Tensão"), {}, true, kTensao),
        combo(QStringLiteral("cbMotTip"), QStringLiteral("Tipo"), {}, true, 20),
        combo(QStringLiteral("cbMotProt"), QStringLiteral("Proteção"), {}, true, 20),
        combo(QStringLiteral("cbMotIso"), QStringLiteral("Isolação"), {}, true, 20),
        grupo(QStringLiteral("rgTipoKit"), QStringLiteral("Tipo Instalação"), {QStringLiteral("Fixa"), QStringLiteral("Móvel")}, 1,
              true),
        cabo(),
        caixa(QStringLiteral("cbxCorrente"), QStringLiteral("Corrente")),
        edit(QStringLiteral("eCorrComp"), QStringLiteral("Comprimento"), kAtributo),
        edit(QStringLiteral("eCorrMat"), QStringLiteral("Material"), kAtributo),
        mangueira(), chavePartida(true), chaveBoia(),
        direita(Controles{
            caixa(QStringLiteral("cbxSensorOleo"), QStringLiteral("Sensor de Nível de Óleo")),
            caixa(QStringLiteral("cbxSensorUmidade"), QStringLiteral("Sensor de Umidade")),
            caixa(QStringLiteral("cbxSensorTermico"), QStringLiteral("Sensor Térmico")),
            caixa(QStringLiteral("cbxSupMontagem"), QStringLiteral("Supervisão de Montagem")),
            caixa(QStringLiteral("cbxCaboC"), QStringLiteral("Cabo Controle")),
            edit(QStringLiteral("eCaboCComp"), QStringLiteral("Comprimento"), kAtributo),
            edit(QStringLiteral("eCaboCBit"), QStringLiteral("Bitola"), kAtributo),
            edit(QStringLiteral("eCaboCDia"), QStringLiteral("Diâmetro"), kAtributo),
        }),
        pinturaDesenhosTestes()));

    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

} // namespace submersivel

const Familia& familiaB()
{
    // Constructed on the first call and kept until the program ends, so callers may hold the
    // reference. The same class serves family D; the flag given to the constructor is what
    // differs, false here and true in familiaD().
    static const FamiliaSubmersivel f(false);
    return f;
}

} // namespace vortiga::manual
