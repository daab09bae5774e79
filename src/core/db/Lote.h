#pragma once
// Batched bound INSERTs for tables written in bulk (the generated catalogues and charts, the
// proposals of an exchange file).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QList>
#include <QVariant>

#include <memory>

namespace vortiga::db {

class Instrucao;
struct Pedido;

// Rows of one table written with a multi-row INSERT that is run again and again with freshly bound
// values (prepared once on the embedded database); the rows that do not fill a whole statement go out in
// descarrega(), which must be called before the data is read.
class Lote {
public:
    Lote(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas);
    ~Lote();
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

    void adiciona(const QVariantList& valores); // one row, values in column order
    void descarrega();
    long long gravadas() const { return gravadas_; }

    // The statements that write `linhas` (each a row, values in column order) in as few statements as
    // a Lote writes them, to be sent with others (execJuntos).
    static QList<Pedido> comandos(const QString& tabela, const QStringList& colunas, const QList<QVariantList>& linhas);

private:
    static int linhasPorComando(const QStringList& colunas);
    static QString comando(const QString& tabela, const QStringList& colunas, int linhas);
    QString comando(int linhas) const { return comando(tabela_, colunas_, linhas); }
    void executa(Instrucao& c, int linhas);

    QSqlDatabase db_;
    QString tabela_;
    QStringList colunas_;
    int linhasPorComando_;
    std::unique_ptr<Instrucao> cheio_;
    QVariantList pendentes_;
    long long gravadas_ = 0;
};

} // namespace vortiga::db
