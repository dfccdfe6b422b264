#include "support/lecturas_fallidas.h"

#include "database/base_datos.h"
#include "database/error_motor.h"
#include "database/transaccion.h"

#include <QFileInfo>
#include <gtest/gtest.h>

LecturasFallidas::LecturasFallidas(BaseDatos& base)
{
    // The connection writes through the disk from now on.
    const QString ruta = base.ruta();
    base.cerrar();
    base.abrir(ruta);

    // Rows enough to overflow the engine's cache into the file; the disk fills up once part of
    // them is there, so that the file cannot be put back from the journal.
    // A table of its own, whatever the database holds, made in the write that is cut short.
    const qint64 antes = QFileInfo(ruta).size();
    const QString texto(200, QLatin1Char('x'));
    try {
        Transaccion t(base);
        base.ejecutar(QStringLiteral("CREATE TABLE EscrituraCortada (Texto TEXT)"));
        for (int i = 0; i < 200000; ++i) {
            base.ejecutar(QStringLiteral("INSERT INTO EscrituraCortada (Texto) VALUES (?)"), {texto});
            if (i % 100 == 0 && QFileInfo(ruta).size() > antes) disco_.lleno();
        }
        ADD_FAILURE() << "la escritura debió quedar cortada por el disco lleno";
    } catch (const ErrorMotor& error) {
        EXPECT_EQ(error.numero(), errores::DiscoLleno) << error.textoGuion().toStdString();
    }
    EXPECT_THROW(base.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")), ErrorMotor)
        << "la base debió quedar sin poder leerse";
}

LecturasFallidas::~LecturasFallidas()
{
    disco_.vacio();
}
