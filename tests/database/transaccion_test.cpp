// A user action lands whole or not at all, also when the disk fills up or another program holds
// the file in the middle of it.

#include "database/base_datos.h"
#include "database/transaccion.h"
#include "support/carpeta_temporal.h"
#include "support/disco_lleno.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

void agregarConcepto(BaseDatos& base, const char* codigo)
{
    base.ejecutar(QStringLiteral("INSERT INTO Conceptos (Cod_Concepto, Descripcion) VALUES (?, 'X')"),
                  {QString::fromLatin1(codigo)});
}

int conceptos(BaseDatos& base, const char* codigo)
{
    return base.valor(QStringLiteral("SELECT COUNT(*) FROM Conceptos WHERE Cod_Concepto = ?"),
                      {QString::fromLatin1(codigo)})
        .toInt();
}

// A routine that keeps its own work whole and goes on after its own failure (as the seeds do)
// must not let its caller go on writing outside the transaction the engine has ended.
TEST(Transaccion, UnDiscoLlenoDetieneLaOperacionEntera)
{
    CarpetaTemporal carpeta;
    carpeta.crearBaseInstalada();
    DiscoLleno disco;
    BaseDatos base;
    base.abrir(carpeta.base());

    bool confirmada = false;
    try {
        Transaccion operacion(base);
        agregarConcepto(base, "71");
        disco.lleno();
        try {
            Transaccion paso(base);
            // Enough rows to make the engine write to the disk before the commit.
            for (int i = 0; i < 20000; ++i)
                base.ejecutar(QStringLiteral("INSERT INTO Ayudas (Clave, Texto) VALUES (?, ?)"),
                              {QStringLiteral("k%1").arg(i), QString(200, QLatin1Char('x'))});
            paso.confirmar();
        } catch (const ErrorMotor& error) {
            EXPECT_EQ(error.numero(), errores::DiscoLleno) << error.textoGuion().toStdString();
        }
        disco.vacio();
        agregarConcepto(base, "72");
        operacion.confirmar();
        confirmada = true;
    } catch (const ErrorMotor& error) {
        EXPECT_EQ(error.numero(), errores::DiscoLleno) << error.textoGuion().toStdString();
    }
    EXPECT_GT(disco.rechazadas(), 0);
    EXPECT_FALSE(base.transaccionAbierta());
    // Whole or nothing: never the caller's later row without its earlier one.
    EXPECT_EQ(conceptos(base, "71"), confirmada ? 1 : 0);
    EXPECT_EQ(conceptos(base, "72"), confirmada ? 1 : 0);
}

int ayudas(BaseDatos& base)
{
    return base.valor(QStringLiteral("SELECT COUNT(*) FROM Ayudas")).toInt();
}

// BDR.mdb alone, as a backup copies it once the program is closed: no journal beside it, and a
// copy of it by itself is a sound database holding `filas` rows of Ayudas.
void quedaEntero(const QString& ruta, int filas)
{
    EXPECT_FALSE(QFileInfo::exists(ruta + QStringLiteral("-journal")));
    QTemporaryDir otra;
    const QString copia = otra.filePath(QStringLiteral("copia.mdb"));
    ASSERT_TRUE(QFile::copy(ruta, copia));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(copia).constData(), &db, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    auto leer = [db](const char* sql) {
        sqlite3_stmt* sentencia = nullptr;
        QString valor;
        if (sqlite3_prepare_v2(db, sql, -1, &sentencia, nullptr) == SQLITE_OK
            && sqlite3_step(sentencia) == SQLITE_ROW)
            valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sentencia, 0)));
        sqlite3_finalize(sentencia);
        return valor;
    };
    EXPECT_EQ(leer("PRAGMA integrity_check"), QStringLiteral("ok"));
    EXPECT_EQ(leer("SELECT COUNT(*) FROM Ayudas"), QString::number(filas));
    sqlite3_close(db);
}

// A write the disk cuts short after the engine has already moved part of it to the file: the
// engine cannot put the file back then, and leaves the journal hot. On a small disk (what is
// rewritten in place still lands) the file is put back at once, before the program goes on; on a
// disk that takes nothing at all, as soon as it can be, and at the latest when the program
// closes. Either way BDR.mdb alone holds nothing of the failed write.
TEST(Transaccion, UnaEscrituraCortadaPorElDiscoNoQuedaEnElArchivo)
{
    const struct {
        const char* nombre;
        bool chico;        // a small disk, or one that takes nothing
        bool transaccion;  // many statements in a Transaccion, or one statement on its own
    } casos[] = {
        {"disco chico, una transacción", true, true},
        {"disco chico, una sola sentencia", true, false},
        {"disco que no acepta nada, una transacción", false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CarpetaTemporal carpeta;
        carpeta.crearBaseInstalada();
        DiscoLleno disco;
        BaseDatos base;
        base.abrir(carpeta.base());
        const int antes = ayudas(base);
        // Far more than the engine's page cache holds, so that part of it reaches the file.
        const QString fila = QString(200, QLatin1Char('x'));
        if (caso.chico) {
            disco.dejarLibres(512 * 1024);
        } else {
            disco.lleno();
        }
        try {
            if (caso.transaccion) {
                Transaccion t(base);
                for (int i = 0; i < 20000; ++i)
                    base.ejecutar(QStringLiteral("INSERT INTO Ayudas (Clave, Texto) VALUES (?, ?)"),
                                  {QStringLiteral("k%1").arg(i), fila});
                t.confirmar();
            } else {
                base.ejecutar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                             "FROM n WHERE i < 20000) INSERT INTO Ayudas (Clave, "
                                             "Texto) SELECT 'k' || i, ? FROM n"),
                              {fila});
            }
            ADD_FAILURE() << "la escritura debió fallar";
        } catch (const ErrorMotor& error) {
            EXPECT_EQ(error.numero(), errores::DiscoLleno) << error.textoGuion().toStdString();
        }
        EXPECT_GT(disco.rechazadas(), 0);
        if (caso.chico) {
            quedaEntero(carpeta.base(), antes);
            EXPECT_EQ(ayudas(base), antes);
        }
        disco.vacio();
        base.cerrar();
        quedaEntero(carpeta.base(), antes);
    }
}

// An action refused because another program reads the file leaves the connection without a
// transaction, and the next action, once the file is free, lands for good.
TEST(Transaccion, UnCommitRehusadoNoDejaNadaAbierto)
{
    CarpetaTemporal carpeta;
    carpeta.crearBaseInstalada();
    BaseDatos base;
    base.abrir(carpeta.base());
    base.setEsperaOcupada(50);

    BaseDatos lector;
    lector.abrir(carpeta.base());
    lector.ejecutar(QStringLiteral("BEGIN"));
    lector.valor(QStringLiteral("SELECT COUNT(*) FROM Conceptos"));
    try {
        Transaccion t(base);
        agregarConcepto(base, "71");
        t.confirmar();
        ADD_FAILURE() << "la confirmación debió fallar";
    } catch (const ErrorMotor& error) {
        EXPECT_EQ(error.numero(), errores::BaseOcupada);
        EXPECT_TRUE(error.descripcion().contains(QStringLiteral("No se guardó nada")));
    }
    EXPECT_FALSE(base.transaccionAbierta());
    lector.ejecutar(QStringLiteral("ROLLBACK"));

    {
        Transaccion t(base);
        agregarConcepto(base, "72");
        t.confirmar();
    }
    base.cerrar();
    base.abrir(carpeta.base());
    EXPECT_EQ(conceptos(base, "71"), 0);
    EXPECT_EQ(conceptos(base, "72"), 1);
}

// A large action while another program holds a read transaction: it meets the busy wait once, at
// its start, and fails there with the usual message, keeping nothing. Begun without the write
// lock, every page it had to move to the file would wait out the busy time again.
TEST(Transaccion, UnaAccionGrandeEsperaUnaSolaVezAlLector)
{
    CarpetaTemporal carpeta;
    carpeta.crearBaseInstalada();
    BaseDatos base;
    base.abrir(carpeta.base());
    BaseDatos lector;
    lector.abrir(carpeta.base());
    lector.ejecutar(QStringLiteral("BEGIN"));
    lector.valor(QStringLiteral("SELECT COUNT(*) FROM Ayudas"));

    // Each time the engine meets the lock it gives up at once; the test counts the times.
    int esperas = 0;
    const QVariant manija = base.conexion().driver()->handle();
    sqlite3* db = *static_cast<sqlite3* const*>(manija.constData());
    sqlite3_busy_handler(
        db,
        [](void* cuenta, int) {
            ++*static_cast<int*>(cuenta);
            return 0;
        },
        &esperas);

    int escritas = 0;
    try {
        Transaccion t(base);
        // Far more than the engine's page cache holds.
        for (; escritas < 20000; ++escritas)
            base.ejecutar(QStringLiteral("INSERT INTO Ayudas (Clave, Texto) VALUES (?, ?)"),
                          {QStringLiteral("k%1").arg(escritas), QString(200, QLatin1Char('x'))});
        t.confirmar();
        ADD_FAILURE() << "la acción debió fallar";
    } catch (const ErrorMotor& error) {
        EXPECT_EQ(error.numero(), errores::BaseOcupada);
        EXPECT_TRUE(error.descripcion().contains(QStringLiteral("No se guardó nada")));
    }
    EXPECT_EQ(esperas, 1);
    EXPECT_EQ(escritas, 0);
    EXPECT_FALSE(base.transaccionAbierta());
    lector.ejecutar(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(base.valor(QStringLiteral("SELECT COUNT(*) FROM Ayudas WHERE Clave LIKE 'k%'")).toInt(), 0);
}

} // namespace
