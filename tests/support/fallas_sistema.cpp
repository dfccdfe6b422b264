/*
 * Defines fsync, fdatasync, close, open64, pwrite64, ftruncate64 and renameat2 in the test program
 * itself, so calls to them resolve here rather than in the C library. Each checks the file-scope
 * lists that FallasSistema's methods fill, identifying a descriptor by the path the kernel reports
 * for it. When nothing matches, it makes the raw system call.
 */
#include "support/fallas_sistema.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <climits>
#include <cstdio>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> sinAsegurarRutas;
// One error serves every path given to sinAsegurar(): the last call's error applies to all of
// them.
int errorAlAsegurar = EIO;
std::vector<std::string> sinCerrarRutas;
bool sinExchange = false;
std::vector<std::string> sinModificarRutas;
std::vector<std::string> sinCrearRutas;
// As with errorAlAsegurar, the last sinCrear() call's error serves every registered path.
int errorAlCrear = EROFS;
int cuentaFallas = 0;

// The path an open descriptor was opened under, as the kernel names it.
std::string rutaDe(int fd)
{
    char enlace[64];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the length it returns; a
    // failed lookup yields an empty path, which matches no registered one.
    const ssize_t largo = ::readlink(enlace, ruta, sizeof ruta - 1);
    return largo > 0 ? std::string(ruta, size_t(largo)) : std::string();
}

// Whether the file open as `fd` is one of `rutas`; counted as a failure when it is.
bool falla(const std::vector<std::string>& rutas, int fd)
{
    if (rutas.empty()) return false;
    const std::string ruta = rutaDe(fd);
    for (const std::string& r : rutas)
        if (r == ruta) {
            ++cuentaFallas;
            return true;
        }
    return false;
}

bool fallaAlAsegurar(int fd)
{
    if (!falla(sinAsegurarRutas, fd)) return false;
    errno = errorAlAsegurar;
    return true;
}

// The path as the kernel will name the file once open: the file need not exist yet.
std::string rutaReal(const QString& ruta)
{
    const QFileInfo info(ruta);
    // Canonical paths resolve links as the kernel does, so a registered path equals what rutaDe()
    // later reads. For a file not yet made, only its folder can be resolved, and the file name is
    // appended.
    const QString real = info.exists()
        ? info.canonicalFilePath()
        : QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName();
    return QFile::encodeName(real).toStdString();
}

} // namespace

extern "C" int fsync(int fd)
{
    if (fallaAlAsegurar(fd)) return -1;
    // The raw system call is needed, since calling fsync() here would land in this same function
    // again.
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd)
{
    if (fallaAlAsegurar(fd)) return -1;
    return int(::syscall(SYS_fdatasync, fd));
}

extern "C" int close(int fd)
{
    if (falla(sinCerrarRutas, fd)) {
        // Linux releases the descriptor whatever close() answers.
        ::syscall(SYS_close, fd);
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_close, fd));
}

extern "C" int open64(const char* ruta, int banderas, ...)
{
    mode_t modo = 0;
    // A mode argument follows only when the flags ask for a file to be created; reading it
    // otherwise would take a value that was never passed.
    if (banderas & (O_CREAT | O_TMPFILE)) {
        va_list argumentos;
        va_start(argumentos, banderas);
        modo = mode_t(va_arg(argumentos, int));
        va_end(argumentos);
    }
    // Only files that do not exist yet fail, and the path is compared exactly as the caller passed
    // it.
    if ((banderas & O_CREAT) && !sinCrearRutas.empty() && ::access(ruta, F_OK) != 0)
        for (const std::string& r : sinCrearRutas)
            if (r == ruta) {
                ++cuentaFallas;
                errno = errorAlCrear;
                return -1;
            }
    // openat with AT_FDCWD resolves relative paths as open does.
    return int(::syscall(SYS_openat, AT_FDCWD, ruta, banderas, modo));
}

extern "C" ssize_t pwrite64(int fd, const void* datos, size_t n, off64_t desde)
{
    if (falla(sinModificarRutas, fd)) {
        errno = EPERM;
        return -1;
    }
    return ::syscall(SYS_pwrite64, fd, datos, n, desde);
}

extern "C" int ftruncate64(int fd, off64_t largo)
{
    if (falla(sinModificarRutas, fd)) {
        errno = EPERM;
        return -1;
    }
    return int(::syscall(SYS_ftruncate, fd, largo));
}

extern "C" int renameat2(int desdeCarpeta, const char* desde, int haciaCarpeta, const char* hacia,
                         unsigned int banderas) noexcept
{
    // Only exchanges fail; plain renames made through this call still reach the kernel.
    if (sinExchange && (banderas & RENAME_EXCHANGE)) {
        ++cuentaFallas;
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, desdeCarpeta, desde, haciaCarpeta, hacia, banderas));
}

FallasSistema::FallasSistema()
{
    // Only the count is reset here; the lists and errors go back to their starting values in the
    // destructor.
    cuentaFallas = 0;
}

FallasSistema::~FallasSistema()
{
    sinAsegurarRutas.clear();
    errorAlAsegurar = EIO;
    sinCerrarRutas.clear();
    sinExchange = false;
    sinModificarRutas.clear();
    sinCrearRutas.clear();
    errorAlCrear = EROFS;
}

void FallasSistema::sinAsegurar(const QString& ruta, int error)
{
    sinAsegurarRutas.push_back(rutaReal(ruta));
    errorAlAsegurar = error;
}

void FallasSistema::sinCerrar(const QString& ruta) { sinCerrarRutas.push_back(rutaReal(ruta)); }

void FallasSistema::sinIntercambio() { sinExchange = true; }

int FallasSistema::fallas() const { return cuentaFallas; }

void FallasSistema::sinModificar(const QString& ruta) { sinModificarRutas.push_back(rutaReal(ruta)); }

void FallasSistema::sinCrear(const QString& ruta, int error)
{
    sinCrearRutas.push_back(rutaReal(ruta));
    errorAlCrear = error;
}
