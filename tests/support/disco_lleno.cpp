/*
 * Wraps SQLite's default VFS in one named "disco-lleno" whose files pass every call to the
 * original's, except that writes may be refused with SQLITE_FULL. DiscoLleno installs the wrapper
 * as the default on construction and puts the original back on destruction. lleno(), dejarLibres()
 * and vacio() set the file-scope state that escribir() reads on each write, and truncar() and
 * borrar() give freed bytes back to the budget.
 */
#include "support/disco_lleno.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>

namespace {

sqlite3_vfs* original = nullptr;
sqlite3_vfs envoltura{};
bool estaLleno = false;
qint64 libres = -1;  // what a small disk still takes; -1: as much as the real disk
// Counts every refused write since the object was made; only the constructor resets it.
int cuentaRechazadas = 0;

struct Archivo {
    // base must stay first: SQLite hands back the same sqlite3_file pointer it gave xOpen, and
    // real() reads that pointer as an Archivo.
    sqlite3_file base;
    sqlite3_file* real;  // the original VFS's file, placed right after this struct
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<Archivo*>(f)->real;
}

int cerrar(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int leer(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
sqlite3_int64 tamanioDe(sqlite3_file* f)
{
    sqlite3_int64 n = 0;
    return real(f)->pMethods->xFileSize(real(f), &n) == SQLITE_OK ? n : 0;
}
int escribir(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // Growth is how far the write reaches past the current end. With 8192 bytes on file, 4096
    // bytes at offset 8192 grow it by 4096, while a rewrite at offset 0 grows it by max(0, 4096 -
    // 8192) = 0 and passes even when libres is 0.
    const qint64 crece = libres < 0 ? 0 : std::max<qint64>(0, o + n - tamanioDe(f));
    if (estaLleno || (libres >= 0 && crece > libres)) {
        ++cuentaRechazadas;
        return SQLITE_FULL;
    }
    const int rc = real(f)->pMethods->xWrite(real(f), b, n, o);
    // Only writes that land take from the budget.
    if (rc == SQLITE_OK && libres >= 0) libres -= crece;
    return rc;
}
int truncar(sqlite3_file* f, sqlite3_int64 n)
{
    const sqlite3_int64 antes = tamanioDe(f);
    const int rc = real(f)->pMethods->xTruncate(real(f), n);
    // Cutting a file short gives back exactly the bytes it loses; a truncate that lengthens the
    // file is not charged.
    if (rc == SQLITE_OK && libres >= 0 && n < antes) libres += antes - n;
    return rc;
}
int sincronizar(sqlite3_file* f, int s) { return real(f)->pMethods->xSync(real(f), s); }
int tamanio(sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); }
int bloquear(sqlite3_file* f, int n) { return real(f)->pMethods->xLock(real(f), n); }
int desbloquear(sqlite3_file* f, int n) { return real(f)->pMethods->xUnlock(real(f), n); }
int reservado(sqlite3_file* f, int* r)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
}
int control(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int sector(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int caracteristicas(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int shmMap(sqlite3_file* f, int i, int t, int e, void volatile** p)
{
    return real(f)->pMethods->xShmMap(real(f), i, t, e, p);
}
int shmLock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int shmUnmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }

// Version 2 of the method table includes the shared-memory entries; the two trailing nulls are the
// version 3 fetch entries, which go unused at this version.
const sqlite3_io_methods kMetodos = {
    2,      cerrar, leer,   escribir, truncar,         sincronizar,     tamanio,  bloquear,
    desbloquear, reservado, control, sector, caracteristicas, shmMap, shmLock, shmBarrier,
    shmUnmap, nullptr, nullptr,
};

int abrir(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int flags, int* salida)
{
    auto* archivo = reinterpret_cast<Archivo*>(f);
    archivo->real = reinterpret_cast<sqlite3_file*>(archivo + 1);
    archivo->base.pMethods = nullptr;
    const int rc = original->xOpen(original, nombre, archivo->real, flags, salida);
    // The wrapper's methods are installed only when the original left its own, since SQLite calls
    // xClose only on files whose pMethods is set.
    if (archivo->real->pMethods) archivo->base.pMethods = &kMetodos;
    return rc;
}

int borrar(sqlite3_vfs*, const char* nombre, int sincronizar)
{
    struct stat datos {};
    // The size is read before deleting, while it can still be known; a file that cannot be read
    // counts as 0.
    const qint64 tamanio = ::stat(nombre, &datos) == 0 ? qint64(datos.st_size) : 0;
    const int rc = original->xDelete(original, nombre, sincronizar);
    if (rc == SQLITE_OK && libres >= 0) libres += tamanio;
    return rc;
}

} // namespace

DiscoLleno::DiscoLleno()
{
    original = sqlite3_vfs_find(nullptr);
    envoltura = *original;
    envoltura.zName = "disco-lleno";
    envoltura.szOsFile = int(sizeof(Archivo)) + original->szOsFile;
    envoltura.xOpen = abrir;
    envoltura.xDelete = borrar;
    // Registering with makeDflt 1 makes the wrapper the default, so only connections opened from
    // now on write through it.
    sqlite3_vfs_register(&envoltura, 1);
    estaLleno = false;
    libres = -1;
    cuentaRechazadas = 0;
}

DiscoLleno::~DiscoLleno()
{
    sqlite3_vfs_unregister(&envoltura);
    sqlite3_vfs_register(original, 1);
}

void DiscoLleno::lleno() { estaLleno = true; }
void DiscoLleno::dejarLibres(qint64 bytes) { libres = bytes; }
void DiscoLleno::vacio()
{
    estaLleno = false;
    libres = -1;
}
int DiscoLleno::rechazadas() const { return cuentaRechazadas; }
