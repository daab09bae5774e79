#pragma once
// What the benchmarks share: the times of a task run over and over, and a new database in a
// temporary folder.
#include "db/Connection.h"
#include "db/Schema.h"
#include "demo/CargaDemo.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace vortiga::bench {

struct Tempos {
    double minimo = 0, mediana = 0; // milliseconds
};

// The shortest and the median time of `vezes` runs of `f` (nothing run: zeros).
inline Tempos mede(const std::function<void()>& f, int vezes)
{
    std::vector<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer c;
        c.start();
        f();
        t.push_back(c.nsecsElapsed() / 1e6);
    }
    if (t.empty())
        return {};
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

// A new database file in a temporary folder, open under its alias until the object goes.
class BancoBench {
public:
    // Opens it; after a message, `aberto()` is false when it cannot be opened.
    explicit BancoBench(const QString& alias) : alias_(alias)
    {
        db::AliasConfig cfg;
        cfg.alias = alias;
        cfg.file = pasta_.filePath(QStringLiteral("bench.db"));
        aberto_ = db::openAlias(cfg).ok;
        if (!aberto_)
            std::fprintf(stderr, "cannot open %s\n", qPrintable(cfg.file));
    }
    ~BancoBench()
    {
        if (aberto_)
            db::closeAlias(alias_);
    }
    BancoBench(const BancoBench&) = delete;
    BancoBench& operator=(const BancoBench&) = delete;

    bool aberto() const { return aberto_; }
    QSqlDatabase db() const { return db::database(alias_); }
    QString pasta() const { return pasta_.path(); }
    // Creates the schema and loads the demo catalogue.
    void cria() const
    {
        db::OpcoesCarga o = demo::opcoesCarga();
        o.pastaDados = pasta_.path();
        db::atualizaBanco(db(), o);
    }

private:
    QTemporaryDir pasta_;
    QString alias_;
    bool aberto_ = false;
};

} // namespace vortiga::bench
