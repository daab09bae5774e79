#pragma once
// Message dialogs of the system. Texts are translated into the interface language.
// Tests replace the handler to answer and record dialogs instead of showing them.
#include <QString>
#include <QWidget>
#include <functional>

namespace vortiga::db {
class DbError;
}

namespace vortiga::ui {

enum class TipoMensagem { Informacao, Aviso, Erro, Confirmacao };

// Shows the message; for a confirmation returns true on "Sim", otherwise true.
bool mensagem(QWidget* pai, TipoMensagem tipo, const QString& texto);

inline void informa(QWidget* pai, const QString& t) { mensagem(pai, TipoMensagem::Informacao, t); }
inline void avisa(QWidget* pai, const QString& t) { mensagem(pai, TipoMensagem::Aviso, t); }
inline void erro(QWidget* pai, const QString& t) { mensagem(pai, TipoMensagem::Erro, t); }
inline bool confirma(QWidget* pai, const QString& t) { return mensagem(pai, TipoMensagem::Confirmacao, t); }

// The message of a database failure, translated: a db::DataError by its model and arguments.
QString textoFalha(const db::DbError& e);

using TratadorMensagem = std::function<bool(TipoMensagem, const QString&)>;
// Replaces the dialogs (nullptr restores them). Returns the previous handler.
TratadorMensagem defineTratadorMensagem(TratadorMensagem tratador);

// Ends the program after the current event (tests only record the request).
void encerraPrograma();
bool encerramentoPedido();
void limpaEncerramento();

// Opens a work form: the main window is disabled until the form is closed and destroyed.
void abreFormTrabalho(QWidget* principal, QWidget* form);

} // namespace vortiga::ui
