#include "ajuda/Contextos.h"

#include <algorithm>
#include <iterator>

namespace vortiga::ajuda {

namespace {

struct FormularioAjuda {
    const char* classe;
    int contexto;
};

// The one table of the forms' help contexts.
constexpr FormularioAjuda kFormularios[] = {
    // The main window.
    {"TTela_Inicio", kJanelaPrincipal},
    // The characteristic curve of a catalogue pump.
    {"TfCurvaCaracteristica", 3},
    // The selection: the proposal search, then the duty point, the candidates and the selected pump.
    {"Tconsulta", 17},
    {"TfSelecaoEquip", 43},
    {"Tfselecaocurva", 43},
    {"TfEquipSelecionado", 43},
    // The scope of supply of each family, and the price build-up sheet.
    {"TfAcesSubm1", 36},
    {"TfAcesSubm2", 36},
    {"TfAcesVert2", 37},
    {"TfAcesVert1", 37},
    {"TfAcesHoriz1", 38},
    {"TfAcesHoriz2", 38},
    {"TfAcesPolpa1", 39},
    {"TfAcesPolpa2", 39},
    {"TfAcesSubmersa1", 42},
    {"TfPrecos", 30},
    // The data sheets of each family.
    {"TfDataSheetHoriz1", 24},
    {"TfDataSheetHoriz2", 24},
    {"TfDataSheetHoriz3", 24},
    {"TfDataSheetPolpa1", 25},
    {"TfDataSheetPolpa2", 25},
    {"TfDataSheetSubm1", 26},
    {"TfDataSheetSubm2", 26},
    {"TfDataSheetSubm3", 26},
    {"TfDataSheetSubmersas1", 27},
    {"TfDataSheetVert1", 28},
    {"TfDataSheetVert2", 28},
    {"TfDataSheetVert3", 28},
    {"TfDataSheetVert4", 28},
    // The proposal documents.
    {"TfImprimePropSimples", 7},
    {"TfCompleta", 8},
    // The sales office.
    {"TfCad_Inst", 13},
    {"TfPassWord", 14},
    {"TfAtualiza", 22},
    {"TfStatConsulta", 23},
    {"TfSobressalentes", 29},
    {"TfRevisao", 40},
    // The management reports.
    {"TfApvi", 4},
    {"TfRAPI", 5},
    {"TfRAPD", 5},
    {"TfRAPS", 5},
    {"TfAEPD", 6},
    {"TfAEPI", 6},
    {"TfAPVPD", 6},
    {"TfAPVPS", 6},
    {"TFAPVPI", 6},
};

} // namespace

int contextoDoFormulario(const QString& classe)
{
    const qsizetype separador = classe.lastIndexOf(QLatin1String("::"));
    const QString nome = separador < 0 ? classe : classe.mid(separador + 2);
    for (const FormularioAjuda& f : kFormularios)
        if (nome == QLatin1String(f.classe))
            return f.contexto;
    return kConteudo;
}

QString paginaDoContexto(int contexto)
{
    if (contexto == kConteudo)
        return QStringLiteral("vortiga.html");
    return QStringLiteral("contexto%1.html").arg(contexto);
}

QList<int> contextosUsados()
{
    QList<int> r;
    for (const FormularioAjuda& f : kFormularios)
        r << f.contexto;
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

} // namespace vortiga::ajuda
