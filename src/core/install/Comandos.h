#pragma once
// The main window's menu commands: their object names, captions and rights tags.
// The rights of a login are stored per tag (PERMISSAO.ORDEM_TAG); a menu item is enabled
// only when the login holds the right of its tag.
#include <QString>
#include <vector>

namespace vortiga {

struct Comando {
    QString objeto;   // object name of the menu item (handler name without "Click")
    QString legenda;  // Portuguese caption, with its "&" shortcut
    int tag = 0;      // rights tag
    QString programa; // PROGRAMAS.NOME_PROGRAMA that guards it
    QString grupo;    // object name of the menu it belongs to; empty for the top level
    QString titulo;   // caption of the form the command opens (empty for none)
};

// Every command of the main menu, top-level items and menus first, in menu order.
const std::vector<Comando>& comandos();

// The command of an object name, or nullptr.
const Comando* comando(const QString& objeto);

} // namespace vortiga
