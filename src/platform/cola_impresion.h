#pragma once
// What the print system (CUPS) says of a printer's queue: asked just before a document is sent,
// so that a queue that refuses jobs is said instead of taken for a print, and just after, whether
// the queue took the job. Qt sends the job itself and keeps the print system's answer to itself;
// that answer stays with this thread's connection to the print system, where it is read back.

#include <QString>
#include <optional>

struct EstadoCola {
    bool responde = false;        // the print system answers
    bool existe = false;          // it knows the queue
    bool aceptaTrabajos = false;  // it takes new jobs (not closed with cupsreject)
    bool enPausa = false;         // it takes them and holds them until resumed (cupsdisable)
};

// The queue as the print dialog names it ("name" or "name/instance").
EstadoCola consultarCola(const QString& impresora);

// Why the print system refused the last request of this thread (a job sent, a queue asked
// about), said after "the printer did not receive the document:"; none when it went well.
std::optional<QString> rechazoDelUltimoPedido();

inline const QString kNoAceptaTrabajos = QStringLiteral("no está aceptando trabajos");
inline const QString kYaNoEsta = QStringLiteral("ya no está en el sistema de impresión");
inline const QString kSistemaNoResponde =
    QStringLiteral("el sistema de impresión de este equipo no responde");
