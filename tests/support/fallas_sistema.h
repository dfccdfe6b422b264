#pragma once
// Steps of the file system that fail on request, where no real disk can be made to fail at that
// step alone. The test program's own fsync(), fdatasync(), close() and renameat2() stand in for
// the system's (they pass everything through unless told otherwise). While a FallasSistema object
// lives:
//   sinAsegurar(ruta)  flushing that file or folder to the disk fails as an I/O error does (the
//                      file need not exist yet: a database's journal, say), or with the error
//                      given (ENOSPC: a disk that finds itself full only as it flushes);
//   sinCerrar(ruta)    closing that file fails as an I/O error does, as a disk that reports a
//                      delayed write only then (the descriptor is released all the same);
//   sinIntercambio()   no file system can exchange two names in one step, as on many removable
//                      drives;
//   sinModificar(ruta) writing to that file or cutting it short fails as on a file made
//                      unchangeable (chattr +i) while the program has it open: EPERM;
//   sinCrear(ruta)     making that file (a database's journal, say) fails with the error given,
//                      as in a folder on a disk mounted read-only (EROFS) or a full one (ENOSPC).

#include <QString>

#include <cerrno>

class FallasSistema {
public:
    FallasSistema();
    ~FallasSistema();
    FallasSistema(const FallasSistema&) = delete;
    FallasSistema& operator=(const FallasSistema&) = delete;

    void sinAsegurar(const QString& ruta, int error = EIO);
    void sinCerrar(const QString& ruta);
    void sinIntercambio();
    void sinModificar(const QString& ruta);
    void sinCrear(const QString& ruta, int error = EROFS);
    // The calls made to fail so far.
    int fallas() const;
};
