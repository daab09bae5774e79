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

} // namespace vortiga::db
