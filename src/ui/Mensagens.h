#pragma once
// Message dialogs of the system. Texts are translated into the interface language.
// Tests replace the handler to answer and record dialogs instead of showing them.
#include "text/Mensagem.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace vortiga::db {
class DbError;
}

namespace vortiga::ui {

enum class TipoMensagem { Informacao, Aviso, Erro, Confirmacao };

// Shows the message (its pattern translated, then its values filled in) under the caption `titulo`
// (translated; "Vortiga" when empty); for a confirmation returns true on "Sim", otherwise true.
// The box runs as every modal dialog does (ui/Dialogos.h): the window `pai` is kept while it runs,
// a question whose window was asked to go meanwhile counts as "Não", and over a window that went
// so (ui::saindo) no box is shown.
bool mensagem(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& titulo = {});

inline void informa(QWidget* pai, const Mensagem& m) { mensagem(pai, TipoMensagem::Informacao, m); }
inline void avisa(QWidget* pai, const Mensagem& m) { mensagem(pai, TipoMensagem::Aviso, m); }
inline void erro(QWidget* pai, const Mensagem& m) { mensagem(pai, TipoMensagem::Erro, m); }
// A database failure, its message as an error: the one call every form shows one by. A failed
// statement (db::DbError::falha: a lost connection, a busy database, a refusal for want of a
// right …) of the same kind as the last one shown (or, for any other refusal, with the same
// sentence), with nothing done since (acoesDoUsuario), is not shown again, whatever code each
// statement carried: one action, one box. A failure without a text reads a sentence, never an
// empty box.
void erro(QWidget* pai, const db::DbError& e);
// The same, told inside what the form was doing: `quadro` takes the failure's message as its last
// value. A failure of the database itself (db::DbError::falhaDoBanco) reads its own sentence alone.
void erro(QWidget* pai, const db::DbError& e, const Mensagem& quadro);
// A command whose form is not built yet.
inline void informaIndisponivel(QWidget* pai)
{
    mensagem(pai, TipoMensagem::Informacao, Mensagem("Este formulário ainda não está disponível nesta versão."));
}
// How many things the user has done so far, outside a message box: a key or a mouse button pressed,
// a shortcut, a button pressed or a menu item triggered, however it came (a click, a key, a
// shortcut, an accessibility client, the program on the user's command), a work form opened. What
// one action said is not said again before the next (a field refused when it is left and again by
// the button that left it says so once); every action the user starts says what it met.
quint64 acoesDoUsuario();
inline bool confirma(QWidget* pai, const Mensagem& m, const QString& titulo = {})
{
    return mensagem(pai, TipoMensagem::Confirmacao, m, titulo);
}

// Whether a form whose user leaves it ("Sair", Escape, the close box, or another choice that would
// rebuild what it shows) may drop what it shows: at once when nothing typed is left unsaved
// (`alterado` false: untouched, or saved since); otherwise after `pergunta` ("… não foram gravados.
// Sair sem gravar?") is answered "Sim". Every form that keeps typed values until a save asks so.
bool podeDescartar(QWidget* form, bool alterado, const Mensagem& pergunta);

// The message in the interface language.
QString traduzida(const Mensagem& m);

// The message of a database failure, translated: a db::DataError by its model and arguments.
QString textoFalha(const db::DbError& e);

using TratadorMensagem = std::function<bool(TipoMensagem, const QString&)>;
// Replaces the dialogs (nullptr restores them); the handler receives the text as it would be
// shown, in the interface language. Returns the previous handler.
TratadorMensagem defineTratadorMensagem(TratadorMensagem tratador);

// Ends the program after the current event (tests only record the request).
void encerraPrograma();
bool encerramentoPedido();
void limpaEncerramento();

// While a database action waits for the database, the program's windows show the busy pointer,
// from the action's first statement until the events run again after it (db::marcaEspera); while a
// statement waits for the server, the windows stay painted and take no input, and after a moment a
// small window says what is waited for, with a way to give up (ui/EsperaServidor.h,
// db::defineEsperaInterface). Installed once for the whole program.
void instalaCursorDeEspera();

// Opens a work form, translated into the interface language: the main window is disabled until the
// form is closed and destroyed.
void abreFormTrabalho(QWidget* principal, QWidget* form);

} // namespace vortiga::ui
