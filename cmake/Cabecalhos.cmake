# Precompiled headers. The Qt headers take most of the time of every compile, so each library
# and test program compiles them once; the form tests share one precompiled set. The program's own
# headers that most sources include go with them (the database helpers, the forms' messages and
# translation); a change to one of those rebuilds every source, as it would anyway.
# VORTIGA_PCH=OFF compiles every source on its own (for checking that each includes what it uses).
option(VORTIGA_PCH "Precompile the Qt, standard and GoogleTest headers and the most-included program headers" ON)

set(VORTIGA_PCH_CORE
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <utility> <vector>
    <QDate> <QDateTime> <QDir> <QFile> <QHash> <QList> <QLocale> <QMap> <QRegularExpression>
    <QSet> <QString> <QStringList> <QVariant>
    <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>
    <db/Connection.h> <db/Sql.h> <text/Texto.h>)
set(VORTIGA_PCH_FORMS ${VORTIGA_PCH_CORE}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QMessageBox> <QPainter>
    <QPlainTextEdit> <QPointer> <QPrinter> <QPushButton> <QRadioButton> <QTableWidget>
    <QVBoxLayout> <QWidget>
    <session/Sessao.h> <ui/Componentes.h> <ui/Mensagens.h> <ui/RadioGroup.h> <ui/Traducao.h>)

# A precompiled header serves only compiles with the same macros, and CMake defines
# <target>_EXPORTS in each shared library; no code reads it, so the libraries go without it.
# vortiga_pch(target CORE|FORMS [extra headers...])
function(vortiga_pch target kind)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  if(VORTIGA_PCH)
    target_precompile_headers(${target} PRIVATE ${VORTIGA_PCH_${kind}} ${ARGN})
  endif()
endfunction()

# vortiga_pch_reuse(target from): the target compiles with the headers precompiled for another
# target of the same flags.
function(vortiga_pch_reuse target from)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  if(VORTIGA_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
