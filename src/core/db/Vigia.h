#pragma once
// Waits on the database, shown and bounded.
//
// Shown: a database action tells the interface, as its first statement begins, that the program is
// waiting for the database, and that it no longer is once the interface's events run again after
// the action (the interface shows the busy pointer meanwhile).
//
// Bounded: a server connection the program opened is watched. While the interface's thread has
// been kept from its events, or has waited for a statement (below), for kEsperaOcupado, the server
// of each watched connection is asked, by a connection attempt of the program's own (db/Sonda.h),
// whether it still answers. A server that gives no first answer within kEsperaVigia (its processes
// stopped, its machine hung, the network cut) has the program's connections to it cut, so that the
// statement waiting on one ends at once, as a lost connection. A server that answers is never cut, however long its statement
// runs (a long report), and nothing on a server that answers is asked of it while the interface
// is idle.
//
// Waited for with the window alive: with the interface's wait installed (defineEsperaInterface,
// the program's windows install one), a statement of the interface's thread on a server connection
// runs on a thread of the watch's own. One that has not ended within kEsperaSemEventos leaves the
// interface's thread to its events while it waits (the interface holds the input to its windows
// meanwhile and shows what is waited for, with a way to give up at any time). Giving up cancels
// the statement on the server and, when the server does not end it at once (its process stopped),
// cuts the connection: nothing of the statement's transaction is kept, and the next statement
// opens the connection again.
#include "db/Sonda.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace vortiga::db {

// How long the interface's thread waits on a server before the server is asked whether it answers.
inline constexpr int kEsperaOcupado = 1500;
// How often the watch looks (ms).
inline constexpr int kIntervaloVigia = 250;
// How long the watch waits for the server's first answer before it cuts its connections (ms): a
// server that is only busy answers a new connection's first request long before. Its attempt as a
// whole waits no longer either: one answered and then left unfinished is made again at once.
inline constexpr int kEsperaVigia = 3000;
// The longest the program waits for a server that does not answer before the action ends with the
// lost connection's sentence (ms).
inline constexpr int kEsperaMaxima = kEsperaOcupado + kIntervaloVigia + kEsperaVigia;

// How long a statement of the interface's thread keeps it from its events before they run while
// it waits (ms): most statements end sooner, as a call.
inline constexpr int kEsperaSemEventos = 100;
// How long an action runs before it shows that it works (ms): from then on each of its statements
// waits with the interface's events running from its start, however short it is, so that its small
// window shows and stays painted (an action of many short statements on a server far away).
inline constexpr int kEsperaAcao = 500;
// How long a statement cancelled on the server is waited for before its connection is cut (ms).
inline constexpr int kEsperaCancelamento = 700;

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
// A transaction of the action in progress was committed (told by the commit); whether one was, until
// the action ends: a give-up after it says that what was saved is stored.
void marcaGravacao();
bool gravouNaAcao();
// Sets what is told (nothing: nothing is); returns the previous one.
AvisoEspera defineAvisoEspera(AvisoEspera aviso);

// A statement of the interface's thread the server has not answered yet (or a connection attempt,
// or the embedded database's write lock), as the interface shows it while it waits; on the
// interface's thread only.
class Espera {
public:
    virtual ~Espera() = default;
    // The statement has ended: answered (its own success or failure), or ended after the user gave
    // up (cancelled, or its connection cut).
    virtual bool terminou() const = 0;
    // How long it has been waited for (ms).
    virtual qint64 decorridoMs() const = 0;
    // The server waited for, as its connection names it: host and port.
    virtual QString servidor() const = 0;
    // The server answered the watch while the statement waited: it is there and working, only this
    // statement it has not answered (a lock another session holds, its own process stalled, a long
    // report).
    virtual bool servidorResponde() const = 0;
    // The user gives up: the server is asked to cancel the statement, and its connection is cut
    // when it has not ended it within kEsperaCancelamento. The statement ends soon after.
    virtual void desiste() = 0;
    virtual bool desistiu() const = 0;
    // `aviso` runs on the interface's thread, from its events (as a queued call of `contexto`, and
    // not once `contexto` is gone), when the statement ends; at once (queued) when it has ended.
    virtual void aoTerminar(QObject* contexto, std::function<void()> aviso) = 0;
    // What is waited for is the embedded database's file (servidor() names it), whose write lock
    // another connection holds, not a server.
    virtual bool arquivo() const { return false; }
};

// What the interface does while a statement it waits for has not ended: it runs its events until
// the statement ends (Espera::terminou), holding the input to its windows, and offers the user to
// give up. Returning before the end leaves the rest of the wait to a plain call.
using EsperaInterface = std::function<void(Espera& espera)>;
// Sets it (nothing: statements run on the interface's thread, which waits for each as a call);
// returns the previous one.
EsperaInterface defineEsperaInterface(EsperaInterface espera);

// The interface's thread waits for the database with its events running (for the interface: no
// second action starts meanwhile).
bool esperaEmCurso();

// Runs `tarefa`, a call that waits for the server `servidor` by itself (on copies of what it needs)
// and ends within a bound of its own, such as a connection attempt (db/Sonda.h), as a statement is
// waited for: on the interface's thread with its wait installed, on a thread of its own while the
// interface runs its events, the user able to give up, which ends the wait at once and leaves the
// call to end by itself, unheard; anywhere else as a call. The connection `conexao` (by name; empty:
// none) takes no statement meanwhile, refused as a busy database. False when the user gave up.
bool esperaTarefa(const QString& conexao, const QString& servidor, std::function<void()> tarefa);

// How the opening of a server connection ended (abreConexao).
enum class FimAbertura {
    Aberta,   // the connection is open
    Falhou,   // the driver could not open it (its last error says why)
    Desistiu, // the user gave up waiting
};

// Opens the server connection `db` again (closed first): the driver's handshake and the statements
// it runs on a new connection, waited for as a statement is. On the interface's thread with its
// wait installed, it runs on a thread of its own while the interface runs its events and shows the
// wait, the user able to give up at any moment, which ends the wait at once; anywhere else as a call.
// An opening given up goes on by itself, unheard (no longer than the server takes to answer, or the
// connection's time-out), and closes what it opened. Until it ends the connection is the opening's
// own: aberturaEmCurso says so, and the next abreConexao of it waits for it first.
FimAbertura abreConexao(const QSqlDatabase& db);
// An opening of the connection named `conexao` still runs (one given up, or one waited for).
bool aberturaEmCurso(const QString& conexao);
// Waits, as abreConexao does, for an opening of `db` given up to end; false when the user gave up
// this wait too (the opening still runs).
bool esperaAberturaAnterior(const QSqlDatabase& db);

// How the wait for the embedded database's write lock ended (esperaBloqueio).
enum class FimBloqueio {
    Feito,    // tried and done: the lock taken, or the statement refused for another reason
    Esgotado, // the lock still held by another connection after the wait's bound
    Desistiu, // the user gave up
};
// How often the write lock is tried again while it is waited for (ms).
inline constexpr int kIntervaloBloqueio = 20;

// Waits for the embedded database's write lock that another connection holds: `tenta` tries the
// statement that takes it, waiting no more than a moment (true when done: taken, or refused for
// another reason than the lock). On the interface's thread with its wait installed, it is tried
// again every kIntervaloBloqueio while the interface runs its events and shows the wait, for at
// most `limiteMs` (negative: as long as it takes) or until the user gives up; anywhere else
// Esgotado at once when the first try did not do it (the caller waits as it did).
FimBloqueio esperaBloqueio(const QSqlDatabase& db, const std::function<bool()>& tenta, int limiteMs);
// Whether esperaBloqueio shows the wait here (on the interface's thread, with its wait installed).
bool bloqueioComEventos();

// The connection `db` is waited for by the interface's thread (a statement, or a connection
// attempt for it): a statement asked for it meanwhile, from the events run while it waits, is
// refused as a busy database.
bool conexaoEmEspera(const QSqlDatabase& db);

// How the wait for a statement ended.
enum class FimEspera {
    Respondida, // the server answered (the statement's own success or failure stands)
    Cancelada,  // the user gave up and the server ended the statement when asked to cancel it
    Cortada,    // the user gave up and the server did not end it: its connection was cut (and closed)
};

// Runs `comando` (a call of the driver on the connection `db` that waits for the server), as said
// above: on the interface's thread with its wait installed, for a server connection, on the watch's
// thread, the interface running its events as the wait goes on; anywhere else at once, Respondida. A
// statement asked for on a connection whose statement is still waited for (from the events run
// meanwhile) is refused as a busy database, with a DbError.
FimEspera esperaServidor(const QSqlDatabase& db, const std::function<void()>& comando);

} // namespace vortiga::db
