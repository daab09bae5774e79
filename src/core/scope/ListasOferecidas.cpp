/*
 * Gathers into one vector the fixed texts that the scope forms and the manual line editors offer,
 * each entry tagged with its form and box. The scope forms' lists come first, from the functions
 * of each family and from the catalogue; the editors' lists are then appended by walking their
 * descriptors. Box names repeat between forms, as ComboBox2 does, so an entry is identified by
 * form and box together.
 */
#include "scope/ListasOferecidas.h"

#include "manual/FamiliaF.h"
#include "manual/Linha.h"

#include "scope/Horizontal.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"

namespace vortiga::escopo {

namespace {

// The lists of fixed items of the manual line editors: each combo box of a descriptor with items
// of its own, and the valve's lists built from the catalogue's codes, every code they know.
void listasDosEditores(std::vector<ListaOferecida>& r)
{
    // One letter for each manual editor; a letter with no registered family is skipped. An editor
    // whose letter is absent here contributes no list.
    for (const QChar letra : QStringLiteral("HBDEFS")) {
        const manual::Familia* f = manual::familia(letra);
        if (!f)
            continue;
        const manual::Descritor& d = f->descritor();
        // Takes both kinds of combo box, but only those with items in the descriptor; an empty box
        // would give an entry without texts.
        for (const manual::Pagina& p : d.paginas)
            for (const manual::Controle& c : p.controles)
                if ((c.tipo == manual::TipoControle::Combo || c.tipo == manual::TipoControle::ComboLista) && !c.itens.isEmpty())
                    r.push_back({d.nomeForma, c.nome, c.itens});
    }
    // Added by hand because these texts come from functions given the codes, not from a
    // descriptor's items. A code left out of the string leaves its text out of the list.
    r.push_back({QStringLiteral("TfPropSimplesF"), QStringLiteral("cbNorma"), manual::valvula::normas(QStringLiteral("1234567"))});
    r.push_back({QStringLiteral("TfPropSimplesF"), QStringLiteral("cbTipo_Corpo"),
                 manual::valvula::tiposCorpo(QStringLiteral("123456"))});
}

} // namespace

std::vector<ListaOferecida> listasOferecidas(const QSqlDatabase& db)
{
    const QString outros = QStringLiteral("outros");
    // Read once and used for both the horizontal and the slurry form.
    const QStringList horizontais = outrosAcessorios(db);
    std::vector<ListaOferecida> r{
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
    listasDosEditores(r);
    return r;
}

} // namespace vortiga::escopo
