#pragma once
// A database none of whose rows can be read, as the user meets it when a large write is cut short
// by a disk that then stays full: the journal is left hot, and every later read, which must first
// put the file back from it, fails too (3026) until the disk takes writes again. While the object
// lives every read of `base` fails; once it goes, the next read puts the file back as it was.
//
//     LecturasFallidas ilegible(f.base);
//     EXPECT_THROW(frmAgentes form(f.contexto), ErrorMotor);

#include "support/disco_lleno.h"

class BaseDatos;

class LecturasFallidas {
public:
    explicit LecturasFallidas(BaseDatos& base);
    ~LecturasFallidas();
    LecturasFallidas(const LecturasFallidas&) = delete;
    LecturasFallidas& operator=(const LecturasFallidas&) = delete;

private:
    DiscoLleno disco_;
};
