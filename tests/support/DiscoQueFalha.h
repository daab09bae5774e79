#pragma once
// Files of the embedded database whose writes the system refuses from a moment on, as it does when
// the disk fills up (ENOSPC) or the file system turns read-only under the program (EROFS): for the
// machines where a small file system cannot be mounted. The files are SQLite's own (its unix VFS
// below this one does every read and write); only a refused write answers as the unix VFS answers
// that error of the system: SQLITE_FULL for a full disk, SQLITE_IOERR_WRITE with the system's code
// (sqlite3_system_errno) for any other. A connection opened through abre() writes through it.
#include "db/Connection.h"

#include <QSqlDatabase>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace vortiga::teste {

class DiscoQueFalha {
public:
    DiscoQueFalha()
    {
        raiz_ = sqlite3_vfs_find(nullptr);
        vfs_ = *raiz_;
        vfs_.pNext = nullptr;
        vfs_.zName = "vortiga_disco_que_falha";
        vfs_.szOsFile = int(sizeof(Arquivo)) + raiz_->szOsFile;
        vfs_.pAppData = raiz_;
        vfs_.xOpen = &abreArquivo;
        vfs_.xGetLastError = &ultimoErro;
        erro() = 0;
        sqlite3_vfs_register(&vfs_, 0);
    }
    ~DiscoQueFalha()
    {
        erro() = 0;
        sqlite3_vfs_unregister(&vfs_);
    }
    DiscoQueFalha(const DiscoQueFalha&) = delete;
    DiscoQueFalha& operator=(const DiscoQueFalha&) = delete;

    // Opens `cfg` (an embedded database) with its files on this one.
    db::OpenResult abre(const db::AliasConfig& cfg)
    {
        sqlite3_vfs_register(&vfs_, 1);
        const db::OpenResult r = db::openAlias(cfg);
        sqlite3_vfs_register(raiz_, 1);
        return r;
    }

    // From now on every write is refused with the system's code `codigo` (ENOSPC, EROFS …); 0: the
    // writes go through again.
    void recusaEscritas(int codigo) { erro() = codigo; }

private:
    struct Arquivo {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static std::atomic<int>& erro()
    {
        static std::atomic<int> e{0};
        return e;
    }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Arquivo*>(f)->real; }

    static int escreve(sqlite3_file* f, const void* dados, int n, sqlite3_int64 onde)
    {
        const int e = erro();
        if (e == ENOSPC)
            return SQLITE_FULL;
        if (e != 0)
            return SQLITE_IOERR_WRITE;
        return real(f)->pMethods->xWrite(real(f), dados, n, onde);
    }
    static int ultimoErro(sqlite3_vfs* vfs, int n, char* texto)
    {
        if (const int e = erro())
            return e;
        auto* raiz = static_cast<sqlite3_vfs*>(vfs->pAppData);
        return raiz->xGetLastError ? raiz->xGetLastError(raiz, n, texto) : 0;
    }

    static int fecha(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    static int le(sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), d, n, o); }
    static int corta(sqlite3_file* f, sqlite3_int64 t)
    {
        if (erro() != 0)
            return SQLITE_IOERR_TRUNCATE;
        return real(f)->pMethods->xTruncate(real(f), t);
    }
    static int sincroniza(sqlite3_file* f, int m) { return real(f)->pMethods->xSync(real(f), m); }
    static int tamanho(sqlite3_file* f, sqlite3_int64* t) { return real(f)->pMethods->xFileSize(real(f), t); }
    static int trava(sqlite3_file* f, int n) { return real(f)->pMethods->xLock(real(f), n); }
    static int destrava(sqlite3_file* f, int n) { return real(f)->pMethods->xUnlock(real(f), n); }
    static int reservada(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
    static int controle(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
    static int setor(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int caracteristicas(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
    static int mapaShm(sqlite3_file* f, int i, int t, int e, void volatile** p)
    {
        return real(f)->pMethods->xShmMap(real(f), i, t, e, p);
    }
    static int travaShm(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
    static void barreiraShm(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int desmapaShm(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
    static int busca(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
    {
        return real(f)->pMethods->xFetch(real(f), o, n, p);
    }
    static int solta(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

    static const sqlite3_io_methods* metodos(int versao)
    {
        static const sqlite3_io_methods v3{3,        &fecha,     &le,         &escreve, &corta,     &sincroniza,
                                           &tamanho, &trava,     &destrava,   &reservada, &controle, &setor,
                                           &caracteristicas, &mapaShm, &travaShm, &barreiraShm, &desmapaShm,
                                           &busca,   &solta};
        static const sqlite3_io_methods v1{1,        &fecha,     &le,         &escreve, &corta,     &sincroniza,
                                           &tamanho, &trava,     &destrava,   &reservada, &controle, &setor,
                                           &caracteristicas, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        return versao >= 3 ? &v3 : &v1;
    }

    static int abreArquivo(sqlite3_vfs* vfs, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida)
    {
        auto* raiz = static_cast<sqlite3_vfs*>(vfs->pAppData);
        auto* a = reinterpret_cast<Arquivo*>(f);
        a->real = reinterpret_cast<sqlite3_file*>(a + 1);
        std::memset(a->real, 0, size_t(raiz->szOsFile));
        const int rc = raiz->xOpen(raiz, nome, a->real, flags, saida);
        a->base.pMethods = a->real->pMethods ? metodos(a->real->pMethods->iVersion) : nullptr;
        return rc;
    }

    sqlite3_vfs* raiz_ = nullptr;
    sqlite3_vfs vfs_{};
};

} // namespace vortiga::teste
