#include "documents/Editores.h"

#include "documents/Cadeia.h"
#include "documents/Completa.h"
#include "documents/EditorTexto.h"
#include "documents/Estradas.h"

namespace vortiga::documentos {

QWidget* mostraEditor(TfCompleta* completa, Editor e)
{
    if (!completa || !completa->cadeia())
        return nullptr;
    return completa->cadeia()->mostra(e);
}

QWidget* abreComplCom1(QWidget* pai, const ChaveProposta& chave, IdiomaImpressao idioma)
{
    // In the interface's language, as every editor; a new window each time, released on closing (with
    // its opener at the latest, so the opener's language choice is there whenever it prints).
    auto* ed = new TfEditorTexto(descritorComplCom1());
    if (pai)
        QObject::connect(pai, &QObject::destroyed, ed, &QObject::deleteLater);
    QObject::connect(ed, &JanelaEditor::impresso, ed, [ed, idioma] {
        if (idioma)
            ed->defineIdioma(idioma());
        imprimeComplementoComercial(ed, ed->alvo().chave, ed->alvo().idioma);
    });
    QObject::connect(ed, &JanelaEditor::saiu, ed, &JanelaEditor::fecha);
    ed->mostra({chave, idioma ? idioma() : quint8(0)});
    return ed;
}

} // namespace vortiga::documentos
