// The database of a new install on a disk without room for it: the cause is said as a full disk,
// whatever step of the building the disk stops, and nothing is left behind, not even the folder
// made for it.

#include "database/error_motor.h"
#include "shell/base_nueva.h"
#include "support/disco_lleno.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(BaseNueva, UnDiscoSinLugarSeDiceLlenoYNoDejaNada)
{
    // Room for part of the file: the disk stops the supplied tables, then the schema's later
    // steps (from about 220 KB on).
    for (const qint64 libres : {qint64(16 * 1024), qint64(120 * 1024), qint64(240 * 1024),
                                qint64(400 * 1024)}) {
        SCOPED_TRACE(libres);
        QTemporaryDir raiz;
        const QString carpeta = raiz.filePath(QStringLiteral("datos"));
        DiscoLleno disco;
        disco.dejarLibres(libres);
        try {
            prepararCarpetaNueva(carpeta);
            ADD_FAILURE() << "la base no debió caber";
        } catch (const ErrorMotor& error) {
            EXPECT_EQ(error.numero(), errores::DiscoLleno) << error.textoGuion().toStdString();
        }
        EXPECT_GT(disco.rechazadas(), 0);
        EXPECT_FALSE(QFileInfo::exists(carpeta));
        EXPECT_TRUE(QDir(raiz.path()).isEmpty());
    }
}

} // namespace
