#pragma once
// How a database server answers, asked of it apart from the session's connections and within a
// bounded wait: a connection attempt of the server's own client library, whose outcome is told by
// protocol facts (the connection made or not, the server's SQLSTATE, a password asked for or sent),
// never by a message's text.
#include <QString>

namespace vortiga::db {

// The longest a connection attempt of the program waits for a server's first answer (ms): the
// start, a connection opened again, and the watch of a connection in use (db/Vigia.h) wait no
// longer for a server that does not answer.
inline constexpr int kEsperaResposta = 2000;
// The longest it waits for the whole connection once the server has begun to answer (a slow
// network's encryption and password exchange), as the driver's own connection time-out.
inline constexpr int kEsperaConexao = 5000;

// Where a server is and who connects to it.
struct EnderecoServidor {
    QString host;     // a name, an address, a socket folder ("/…"); empty: where the client library connects
    QString hostaddr; // the address the name stands for, already known (no name look-up); may be empty
    int port = 5432;
    QString database;
    QString user;
    QString password; // empty: none given (the client library may take the one its password file keeps)
};

// What the server answered a connection attempt.
struct RespostaServidor {
    enum class Estado {
        Aceita,     // the connection was made: the server answers and takes this login
        Recusa,     // the server answered and refused the connection, with its SQLSTATE
        PedeSenha,  // the server asks for a password and none was at hand
        SemConexao, // no connection was made within the wait (no host answered at that address)
        Calada,     // the connection was taken, but nothing answered within the wait
        Lenta,      // the server answered, but the connection was not finished within the wait (a busy server)
        Falhou,     // ended without a word of a server: nothing listens, an unknown name, not a database server …
    };
    Estado estado = Estado::Falhou;
    QString codigo;          // the server's SQLSTATE of a refusal
    bool senhaUsada = false; // a password was sent: the one given, or the one of the password file
    // The server answered (taking the login or not): it is there and working.
    bool responde() const
    {
        return estado == Estado::Aceita || estado == Estado::Recusa || estado == Estado::PedeSenha ||
               estado == Estado::Lenta;
    }
    // Nothing answered: no connection made, or one taken and never answered.
    bool calado() const { return estado == Estado::SemConexao || estado == Estado::Calada; }
};

// A connection attempt to `e`, given up when the server has not begun to answer (the connection
// made and its first request answered) within `esperaResposta`, or the connection is not made
// within `esperaConexao`; the connection is closed again at once.
RespostaServidor tentaConexao(const EnderecoServidor& e, int esperaResposta = kEsperaResposta,
                              int esperaConexao = kEsperaConexao);

// The SQLSTATE of an error the client library wrote in its SQLSTATE-only form ("FATAL:  28P01"),
// empty when there is none.
QString sqlstateDoErro(const QString& erro);

} // namespace vortiga::db
