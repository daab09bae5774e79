#pragma once
// The management report forms, as the menu "Relatórios" opens them: each opener creates its form,
// disables the main window until the form is closed and shows it.
#include <QString>

class QWidget;

namespace vortiga::relatorios {

// Opens the form of a command of the menu "Relatórios"; false for any other command.
bool abreComando(const QString& objeto, QWidget* principal);

// One opener per form, each defined beside its form.
void abreRapI(QWidget* principal);   // TfRAPI
void abreRapD(QWidget* principal);   // TfRAPD
void abreRapM(QWidget* principal);   // TfRAPM
void abreRapS(QWidget* principal);   // TfRAPS
void abreAepD(QWidget* principal);   // TfAEPD
void abreAepI(QWidget* principal);   // TfAEPI
void abreApvpD(QWidget* principal);  // TfAPVPD
void abreApvpS(QWidget* principal);  // TfAPVPS
void abreApvpI(QWidget* principal);  // TFAPVPI
void abreApvi(QWidget* principal);   // TfAPVI

} // namespace vortiga::relatorios
