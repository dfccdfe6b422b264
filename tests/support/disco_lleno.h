#pragma once
// A disk that fills up on request. While a DiscoLleno object lives, every database connection
// opened afterwards writes through it; once lleno() is set, every write of the engine (database,
// journal) fails as a full disk does, until vacio() is called. A small disk instead lets the files
// grow by a given number of bytes and no more, as a real one does: what is rewritten in place
// still lands, and what a file gives back when it is cut short or deleted is free again.

#include <QtGlobal>

class DiscoLleno {
public:
    DiscoLleno();
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

    void lleno();
    // From now on the files may grow by `bytes` in all.
    void dejarLibres(qint64 bytes);
    void vacio();
    // The writes refused since lleno() or dejarLibres().
    int rechazadas() const;
};
