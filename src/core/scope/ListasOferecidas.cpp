#include "scope/ListasOferecidas.h"

#include "scope/Horizontal.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"

namespace vortiga::escopo {

std::vector<ListaOferecida> listasOferecidas(const QSqlDatabase& db)
{
    const QString outros = QStringLiteral("outros");
    const QStringList horizontais = outrosAcessorios(db);
    return {
        {QStringLiteral("TfAcesHoriz1"), QStringLiteral("cbMotor_Voltagem"), voltagensMotor()},
        {QStringLiteral("TfAcesHoriz1"), QStringLiteral("ComboBox2"), materiaisProtetor()},
        {QStringLiteral("TfAcesHoriz2"), QStringLiteral("cbMaterial_Gaxeta"), materiaisGaxeta()},
        {QStringLiteral("TfAcesHoriz2"), outros, horizontais},
        {QStringLiteral("TfAcesVert2"), QStringLiteral("cbVoltagem"), vertical::voltagens()},
        {QStringLiteral("TfAcesVert2"), QStringLiteral("cbEixoMot"), vertical::eixosMotor()},
        {QStringLiteral("TfAcesVert2"), outros, outrosAcessorios(db, QStringLiteral("V"))},
        {QStringLiteral("TfAcesVert1"), QStringLiteral("cbMatProt"), materiaisProtetor()},
        {QStringLiteral("TfAcesVert1"), QStringLiteral("cbModLuva"), vertical::modelosLuvaIniciais()},
        {QStringLiteral("TfAcesSubm1"), QStringLiteral("cbTensao_Operacao"), submersivel::tensoes()},
        {QStringLiteral("TfAcesSubm2"), outros, submersivel::outrosAcessorios(db)},
        {QStringLiteral("TfAcesSubmersa1"), QStringLiteral("cbMetodo_Partida"), submersa::metodosPartida()},
        {QStringLiteral("TfAcesSubmersa1"), outros, submersa::outrosAcessorios(db)},
        {QStringLiteral("TfAcesPolpa1"), QStringLiteral("ComboBox2"), materiaisProtetor()},
        // The slurry pages offer the horizontal family's key words (the polpa core reads them so).
        {QStringLiteral("TfAcesPolpa2"), outros, horizontais},
    };
}

} // namespace vortiga::escopo
