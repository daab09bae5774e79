#pragma once
// Waits on the database, shown and bounded.
//
// Shown: a database action tells the interface, as its first statement begins, that the program is
// waiting for the database, and that it no longer is once the interface's events run again (the
// interface shows the busy pointer meanwhile).
//
// Bounded: a server connection the program opened is watched. While the interface's thread has
// been kept from its events for kEsperaOcupado, the server of each watched connection is asked,
// by a connection attempt of the program's own (db/Sonda.h), whether it still answers. A server
// that gives no first answer within kEsperaVigia (its processes stopped, its machine hung, the
// network cut) has the program's connections to it cut, so that the statement waiting on one ends
// at once, as a lost connection. A server that answers is never cut, however long its statement
// runs (a long report), and nothing on a server that answers is asked of it while the interface
// is idle.
//
// Asked: with a question installed (definePerguntaEspera, the program's windows install one), a
// statement of the interface's thread on a server connection runs on a thread of the watch's own
// while the interface's thread waits for it. A server that answers the watch but has not answered
// the statement within kEsperaPergunta (its own process stalled, a lock another session holds, a
// long report) makes the interface's thread ask the user whether to keep waiting (asked again each
// time the wait has doubled) or give up; giving up cancels the statement on the server and, when
// the server does not end it at once (its process stopped), cuts the connection: nothing of the
// statement's transaction is kept, and the next statement opens the connection again.
#include "db/Sonda.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace vortiga::db {

// How long the interface's thread waits on a server before the server is asked whether it answers.
inline constexpr int kEsperaOcupado = 1500;
// How often the watch looks (ms).
inline constexpr int kIntervaloVigia = 250;
// How long the watch waits for the server's first answer before it cuts its connections (ms): a
// server that is only busy answers a new connection's first request long before.
inline constexpr int kEsperaVigia = 3000;
// The longest the program waits for a server that does not answer before the action ends with the
// lost connection's sentence (ms).
inline constexpr int kEsperaMaxima = kEsperaOcupado + kIntervaloVigia + kEsperaVigia;

// How long a statement may go unanswered by a server that answers the watch before the user is
// asked whether to keep waiting (ms): the program's bound, as for a server that does not answer.
inline constexpr int kEsperaPergunta = 5000;
// How long a statement cancelled on the server is waited for before its connection is cut (ms).
inline constexpr int kEsperaCancelamento = 2000;

// Watches the open server connection `db` (its socket, as it is now); nothing on the embedded kind.
void vigiaConexao(const QSqlDatabase& db);
// Stops watching the connection named `nome`: called before it is closed.
void esqueceConexao(const QString& nome);
// Whether the watch cut the connection `db` within the last `dentroDeMs`; asking clears what the
// watch noted of it.
bool cortadaPeloVigia(const QSqlDatabase& db, int dentroDeMs);

// A database statement begins: on the interface's thread, the notice below is told that the
// program waits for the database, until its events run again.
void marcaEspera();
using AvisoEspera = std::function<void(bool esperando)>;
// Sets what is told (nothing: nothing is); returns the previous one.
AvisoEspera defineAvisoEspera(AvisoEspera aviso);

// The question of a statement the server has not answered for `segundos` seconds, though it answers
// the watch: true to keep waiting, false to give up. `respondeu` tells whether the answer has come
// meanwhile: the question then ends as if the user kept waiting.
using PerguntaEspera = std::function<bool(int segundos, const std::function<bool()>& respondeu)>;
// Sets the question (nothing: statements run on the interface's thread and nobody is asked);
// returns the previous one.
PerguntaEspera definePerguntaEspera(PerguntaEspera pergunta);

// How the wait for a statement ended.
enum class FimEspera {
    Respondida, // the server answered (the statement's own success or failure stands)
    Cancelada,  // the user gave up and the server ended the statement when asked to cancel it
    Cortada,    // the user gave up and the server did not end it: its connection was cut (and closed)
};

// Runs `comando` (a call of the driver on the connection `db` that waits for the server), as said
// above: on the interface's thread with a question installed, for a server connection, on the
// watch's thread, the user asked as the wait goes on; anywhere else at once, Respondida. A statement
// asked for on a connection whose statement is still waited for (from the question's events) is
// refused as a busy database, with a DbError.
FimEspera esperaServidor(const QSqlDatabase& db, const std::function<void()>& comando);

} // namespace vortiga::db
