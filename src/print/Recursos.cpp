/*
 * Makes the embedded print resources available and points the Windows face names at the shipped
 * fonts; each half runs once, whichever caller comes first.
 */
#include "print/Recursos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

// Kept outside the namespace, because `Q_INIT_RESOURCE` declares a function that must be found at
// global scope.
static void registraRecursosImpressao() { Q_INIT_RESOURCE(impressao); }

namespace vortiga::impressao {

void iniciaRecursosImpressao()
{
    static bool recursos = false;
    if (!recursos) {
        registraRecursosImpressao();
        recursos = true;
    }
    static bool fontes = false;
    // Without a GUI application the flag stays unset, so a later call can still load the fonts.
    if (fontes || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    fontes = true;
    const QDir dir(QStringLiteral(":/impressao/fontes"));
    bool alguma = false;
    // The loading stands left of `||`, so every font is tried even after one has succeeded.
    for (const QString& f : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        alguma = QFontDatabase::addApplicationFont(dir.filePath(f)) >= 0 || alguma;
    if (alguma) {
        for (const char* nome : {"Arial", "MS Sans Serif", "Helvetica"})
            QFont::insertSubstitution(QLatin1String(nome), QStringLiteral("Liberation Sans"));
        for (const char* nome : {"Times New Roman", "Algerian"})
            QFont::insertSubstitution(QLatin1String(nome), QStringLiteral("Liberation Serif"));
    }
}

} // namespace vortiga::impressao
