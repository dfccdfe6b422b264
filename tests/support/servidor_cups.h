#pragma once
// A print system of the test's own: CUPS started in a temporary folder, on its own socket and
// spool, with this process pointed at it (CUPS_SERVER); the machine's own printers are never seen.
// Its queues describe a printer by its paper and its unprintable margins, take the PDF Qt sends
// as it comes, and write each job to a file of the folder, which the test then reads as the
// printer's output.

#include <QMarginsF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ServidorCups {
public:
    struct Cola {
        QString nombre;
        QString papel;       // the queue's default paper: "A4" or "Letter"
        QMarginsF margenes;  // where the printer cannot print, in points
        // It also takes paper of any size, as most printers' drivers say (the generic PostScript
        // one among them); the print dialog then treats its page set-up otherwise.
        bool medidaLibre = true;
    };

    // What the queue's filter got with the last job: the copies the print system is to make
    // and the job's options ("name=value").
    struct Recibido {
        int copias = 0;
        QStringList opciones;
    };

    ServidorCups();
    ~ServidorCups();
    ServidorCups(const ServidorCups&) = delete;
    ServidorCups& operator=(const ServidorCups&) = delete;

    // Why it could not start; empty when it runs.
    QString falla() const { return falla_; }

    // A queue that takes jobs, the machine's default when it is the first. Empty when it was
    // made; else what lpadmin said.
    QString agregarCola(const Cola& cola);
    // As cupsreject and cupsdisable leave a queue.
    QString rechazarTrabajos(const QString& cola);
    QString pausar(const QString& cola);
    // A queue that takes jobs from no user.
    QString negarUsuarios(const QString& cola);
    // The queue is removed, as lpadmin -x does.
    QString quitarCola(const QString& cola);

    // The print system stops, as when its service is stopped or fails; its queues stay.
    void detener();

    // The file the queue writes its last job to.
    QString salida(const QString& cola) const;
    Recibido recibido(const QString& cola) const;
    // The jobs of the queue still waiting or printing, or those it finished.
    int trabajos(const QString& cola, bool terminados);
    // Whether every job of the queue has finished, waiting a while for them.
    bool esperarTrabajos(const QString& cola);

private:
    QString ejecutar(const QString& programa, const QStringList& argumentos);

    QTemporaryDir carpeta_;
    QProcess cupsd_;
    QString falla_;
    bool hayPredeterminada_ = false;
};
