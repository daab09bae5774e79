// The manual-line family "D": the drainage submersible pump editor and its screen.
#include "manual/FamiliaSubmersivel.h"
#include "manual/FamiliaSubmersivelTela.h"

namespace vortiga::manual {

namespace submersivel {

using namespace tela;

// Describes the same four pages as descritorB(), with fewer controls written out. The efficiency,
// impeller diameter and absorbed power edits added there are not added here, and the solids
// diameter moves from an editable performance field to a display-only one on the construction
// page.
Descritor descritorD()
{
    Descritor d = descritor(QLatin1Char('D'), QStringLiteral("TfPropSimplesD"), QStringLiteral("pcFendrix"),
                            QStringLiteral("Bomba Submersível de Drenagem"));

    const Pagina performance =
        pagina(QStringLiteral("tsPerformance"), QStringLiteral("Performance"),
               junta(liquidoVazaoAltura(), temperatura(), pesoEspecifico(), rotacao(), direita(viscosidade()),
                     motorFrequenciaObservacao()),
               QStringLiteral("cbLiquido_Bombear"), QStringLiteral("eObs1"));

    const Pagina materiais = paginaMateriais();

    // The largest solid is catalogue data here, shown with the construction data.
    Controle solidos = direita(fixo(QStringLiteral("eSolido_Suspensao"), QStringLiteral("Diâmetro Máximo de Sólidos")));
    // The fixo() call passes just a name and a caption, so the unit and its label name are filled
    // in before the control joins the page.
    solidos.unidade = QStringLiteral("mm");
    solidos.nomeUnidade = QStringLiteral("lblL1");
    const Pagina construtivos =
        pagina(QStringLiteral("tsConstrutivos"), QStringLiteral("Construtivos"),
               junta(flange(QStringLiteral("Bomba"), QStringLiteral("Bocal Descarga")), dadosConstrutivos(), solidos),
               QStringLiteral("eFlange_Bomba_Diam_Subvel"), QStringLiteral("cbFlange_Bomba_Posicao_Subvel"));

    // Voltage, protection and insulation choices are literals in this call; adding a motor variant
    // means extending these lists.
    const Pagina escopo = paginaEscopo(junta(
        bombaMotor(),
        combo(QStringLiteral("cbMotTensao"), QStringLiteral("Tensão"),
              {QStringLiteral("110M"), QStringLiteral("220M"), QStringLiteral("220T"), QStringLiteral("380T")}, true, kTensao),
        combo(QStringLiteral("cbMotProt"), QStringLiteral("Proteção"), {QStringLiteral("IP-68")}, true, 20),
        combo(QStringLiteral("cbMotIso"), QStringLiteral("Isolação"), {QStringLiteral("B"), QStringLiteral("F")}, true, 20),
        cabo(), mangueira(), chavePartida(false), chaveBoia(), pinturaDesenhosTestes()));

    d.paginas = {performance, materiais, construtivos, escopo};
    return d;
}

} // namespace submersivel

const Familia& familiaD()
{
    // One shared instance, built on first use; true selects this family's variant of the class
    // that familiaB() creates with false.
    static const FamiliaSubmersivel f(true);
    return f;
}

} // namespace vortiga::manual
