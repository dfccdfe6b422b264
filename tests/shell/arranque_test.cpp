// The start-up and shutdown sequence, without any window.

#include "database/entorno.h"
#include "shell/arranque.h"
#include "shell/paneles_estado.h"
#include "database/transaccion.h"
#include "support/carpeta_temporal.h"
#include "support/disco_lleno.h"
#include "support/fallas_sistema.h"
#include "support/filas_prueba.h"
#include "support/locale_c.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta.crearBaseInstalada();
        BaseDatos db;
        db.abrir(carpeta.base());
        prueba::agente(db, {.nro = QStringLiteral("012345"),
                            .razonSocial = QStringLiteral("ACOPIOS DEL SUR")});
        prueba::agente(db, {.nro = QStringLiteral("000001"),
                            .razonSocial = QStringLiteral("OTRO AGENTE")});
        prueba::sucursal(db, {.agente = QStringLiteral("012345"),
                              .sucursal = QStringLiteral("0000"),
                              .nroComprobante = QStringLiteral("00000000"),
                              .descripcion = QStringLiteral("SAN MARTIN 100")});
        idCabecera = prueba::cabecera(db, {.agente = QStringLiteral("012345"),
                                           .sucursal = QStringLiteral("0000"),
                                           .regimen = QStringLiteral("05"),
                                           .anio = QStringLiteral("2007"),
                                           .mes = QStringLiteral("05"),
                                           .rectifica = QStringLiteral("01"),
                                           .estado = QStringLiteral("2")});
    }

    void escribirEntorno(const QByteArray& contenido)
    {
        QFile f(carpeta.ruta(QStringLiteral("Entorno.mem")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

    QByteArray leerEntorno()
    {
        QFile f(carpeta.ruta(QStringLiteral("Entorno.mem")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
    }

    QStringList paneles() const
    {
        QStringList t;
        for (const QString& c : {panel::Agente, panel::Sucursal, panel::Regimen, panel::Mes,
                                 panel::Anio, panel::Rectifica})
            t << panelesEstado.texto(c);
        return t;
    }

    CarpetaTemporal carpeta;
    qint64 idCabecera = 0;
    BaseDatos base;
    Entorno entorno{base};
    PanelesEstado panelesEstado{entorno};
    DialogosGuionados dialogs;
    Arranque arranque{entorno, dialogs, carpeta.dir.path()};
};

TEST_F(ArranqueTest, SinEntornoMemAvisaYNadaQuedaActivo)
{
    ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
    ASSERT_EQ(dialogs.mensajes.size(), 1U);
    EXPECT_EQ(dialogs.mensajes[0].texto,
              QStringLiteral("No se encontró el archivo de inicialización 'Entorno.mem'. Deberá "
                             "reiniciar el programa"));
    EXPECT_EQ(dialogs.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_FALSE(entorno.agenteActual() || entorno.sucursalActual() || entorno.regimenActual()
                 || entorno.cabeceraActual());
    EXPECT_EQ(paneles(), (QStringList{"Agente: (ninguno)", "Sucursal: (ninguna)",
                                      "Régimen: (ninguno)", "Mes: (ninguno)", "Año: (ninguno)",
                                      "R: 00"}));

    // The shutdown makes the file, empty since nothing is active, and reminds of backups.
    arranque.cerrar();
    EXPECT_EQ(leerEntorno(), QByteArray());
    EXPECT_EQ(dialogs.mensajes.back().titulo, QStringLiteral("Importante..."));
    EXPECT_TRUE(dialogs.mensajes.back().texto.endsWith(QLatin1Char('\'') + carpeta.dir.path()
                                                       + QLatin1Char('\'')));
    EXPECT_FALSE(base.abierta());
}

TEST_F(ArranqueTest, LaDeclaracionGanaSobreLasOtrasLineas)
{
    escribirEntorno("AgenteAct = 000001\r\nCabeceraAct = " + QByteArray::number(idCabecera) + "\r\n");
    ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
    EXPECT_TRUE(dialogs.mensajes.empty());
    EXPECT_EQ(entorno.idCabecera(), idCabecera);
    EXPECT_EQ(entorno.agente(), QStringLiteral("012345"));
    EXPECT_EQ(paneles(), (QStringList{"Agente: 01234-5 - ACOPIOS DEL SUR",
                                      "Sucursal: 0000 - SAN MARTIN 100",
                                      "Régimen: 05 - Percepciones - Empresas de Servicios",
                                      "Mes: 05", "Año: 2007", "R: 01"}));

    // With a declaration active the file keeps only its number.
    arranque.cerrar();
    EXPECT_EQ(leerEntorno(), "CabeceraAct = " + QByteArray::number(idCabecera) + "\r\n");
}

TEST_F(ArranqueTest, UnaDeclaracionBorradaDejaUsarLasOtrasLineas)
{
    escribirEntorno("CabeceraAct = 9999\r\nAgenteAct = 12345\r\nRegimenAct = 1\r\n");
    ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
    EXPECT_FALSE(entorno.cabeceraActual());
    EXPECT_EQ(entorno.agente(), QStringLiteral("012345"));
    EXPECT_FALSE(entorno.sucursalActual());
    EXPECT_EQ(entorno.regimen(), QStringLiteral("01"));
    arranque.cerrar();
    EXPECT_EQ(leerEntorno(), QByteArray("AgenteAct = 012345\r\nRegimenAct = 01\r\n"));
}

TEST_F(ArranqueTest, ValoresHostilesNoRompenElArranque)
{
    escribirEntorno("AgenteAct = 12'45\r\nSucursalAct = ' OR '1'='1\r\nRegimenAct = 05; DROP TABLE "
                    "Agentes\r\n");
    ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
    EXPECT_TRUE(dialogs.mensajes.empty());
    EXPECT_FALSE(entorno.agenteActual() || entorno.sucursalActual() || entorno.regimenActual());
    EXPECT_EQ(base.valor(QStringLiteral("SELECT COUNT(*) FROM Agentes")).toInt(), 2);
}

// A file grown huge by whatever wrote it is read only as far as a real one goes.
TEST_F(ArranqueTest, UnEntornoMemEnormeSoloSeLeeAlPrincipio)
{
    escribirEntorno("AgenteAct = 012345\r\n" + QByteArray(64 * 1024 * 1024, 'x')
                    + "\r\nRegimenAct = 05\r\n");
    ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
    EXPECT_TRUE(dialogs.mensajes.empty());
    EXPECT_EQ(entorno.agente(), QStringLiteral("012345"));
    EXPECT_FALSE(entorno.regimenActual());
}

TEST_F(ArranqueTest, LasLimpiezasDejanSoloElRegimen)
{
    escribirEntorno("CabeceraAct = " + QByteArray::number(idCabecera) + "\r\n");
    ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
    entorno.limpiarAgenteActual();
    EXPECT_EQ(paneles(), (QStringList{"Agente: (ninguno)", "Sucursal: (ninguna)",
                                      "Régimen: 05 - Percepciones - Empresas de Servicios",
                                      "Mes: (ninguno)", "Anio: (ninguno)", "R: 00"}));
    EXPECT_FALSE(entorno.agenteActual() || entorno.sucursalActual() || entorno.cabeceraActual());
    EXPECT_TRUE(entorno.regimenActual());
    // A reset when nothing is active is harmless.
    entorno.limpiarAgenteActual();
    arranque.cerrar();
    EXPECT_EQ(leerEntorno(), QByteArray("RegimenAct = 05\r\n"));
}

TEST_F(ArranqueTest, SinBaseAvisaYTermina)
{
    QFile::remove(carpeta.base());
    EXPECT_EQ(arranque.iniciar(), FinArranque::Terminar);
    ASSERT_EQ(dialogs.mensajes.size(), 1U);
    EXPECT_EQ(dialogs.mensajes[0].texto,
              QStringLiteral("No se encontró el archivo de base de datos 'BDR.mdb'\nen la carpeta "
                             "'%1'\n\nSi la base se perdió, copie en esa carpeta su última copia "
                             "de seguridad de 'BDR.mdb'. Para empezar con una base nueva, vacía, "
                             "ejecute 'tarquel --crear-base' con la misma carpeta de datos.")
                  .arg(carpeta.dir.path()));
    EXPECT_EQ(dialogs.mensajes[0].titulo, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.mensajes[0].icono, Icono::Critico);
    EXPECT_FALSE(QFile::exists(carpeta.base()));
}

TEST_F(ArranqueTest, UnCambioDeEsquemaPideReiniciarYNoTocaElEntorno)
{
    {
        BaseDatos db;
        db.abrir(carpeta.base());
        db.ejecutar(QStringLiteral("DROP TABLE Remesas"));
    }
    escribirEntorno("RegimenAct = 05\r\n");
    EXPECT_EQ(arranque.iniciar(), FinArranque::Reiniciar);
    ASSERT_EQ(dialogs.mensajes.size(), 1U);
    EXPECT_EQ(dialogs.mensajes[0].texto,
              QStringLiteral("Terminada la Actualizacion de Bases de Datos.\nVuelva a iniciar el "
                             "programa el programa"));
    EXPECT_FALSE(base.abierta());
    EXPECT_EQ(leerEntorno(), QByteArray("RegimenAct = 05\r\n"));

    // The next start is normal.
    dialogs.mensajes.clear();
    EXPECT_EQ(arranque.iniciar(), FinArranque::Continuar);
    EXPECT_TRUE(dialogs.mensajes.empty());
    EXPECT_EQ(entorno.regimen(), QStringLiteral("05"));
}

// The environment cannot be written: the message says why in the program's words, also under a C
// locale, the file written last stays as it was, and the database is closed all the same.
TEST_F(ArranqueTest, SiNoPuedeEscribirElEntornoLoDiceYCierraLaBase)
{
    const LocaleC localeC;
    const QString ruta = carpeta.ruta(QStringLiteral("Entorno.mem"));
    const struct {
        const char* nombre;
        std::function<void(FallasSistema&)> preparar;
        const char* causa;
    } casos[] = {
        // A folder in the way of the file.
        {"una carpeta con su nombre",
         [&](FallasSistema&) {
             QFile::remove(ruta);
             ASSERT_TRUE(QDir(carpeta.dir.path()).mkdir(QStringLiteral("Entorno.mem")));
         },
         "ya existe"},
        // A disk that reports the failed write only when the file is closed.
        {"el disco falla al cerrarlo",
         [&](FallasSistema& fallas) { fallas.sinCerrar(ruta + QStringLiteral(".tmp")); },
         "error de lectura o escritura del disco"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QDir(ruta).removeRecursively();
        escribirEntorno("AgenteAct = 000001\r\n");
        ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
        entorno.activarAgente(QStringLiteral("012345"));
        {
            FallasSistema fallas;
            caso.preparar(fallas);
            dialogs.mensajes.clear();
            arranque.cerrar();
        }
        EXPECT_FALSE(base.abierta());
        ASSERT_EQ(dialogs.mensajes.size(), 1U);
        EXPECT_EQ(dialogs.mensajes.back().texto,
                  QString::fromUtf8("75 - No se pudo guardar el archivo '%1': %2")
                      .arg(QDir::toNativeSeparators(ruta), QString::fromUtf8(caso.causa)));
        if (QFileInfo(ruta).isFile()) {
            EXPECT_EQ(leerEntorno(), QByteArray("AgenteAct = 000001\r\n"));
        }
        EXPECT_FALSE(QFileInfo::exists(ruta + QStringLiteral(".tmp")));
    }
}

// A database file that still cannot change at the close (made unchangeable, or on a disk that
// stays full), after a write the engine had already partly moved into it: the engine cannot play
// its journal back, so BDR.mdb is half-written and whole only together with BDR.mdb-journal. The
// close says so, naming the journal, instead of the reminder that BDR.mdb alone holds the data;
// the two files together are the database as it was before the write, and the next start that may
// change the file repairs BDR.mdb.
TEST_F(ArranqueTest, AlCerrarConElDiarioSinDeshacerLoDiceYNoLosSepara)
{
    const QString ayudas = QStringLiteral("SELECT COUNT(*) FROM Ayudas");
    const QString diario = carpeta.base() + QStringLiteral("-journal");
    const struct {
        const char* nombre;
        bool inmutable;  // else the disk fills up
        int numero;      // of the failed write
    } casos[] = {
        {"archivo que no puede cambiar", true, errores::SoloLectura},
        {"disco lleno", false, errores::DiscoLleno},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::optional<DiscoLleno> disco;
        if (!c.inmutable) disco.emplace();
        std::optional<FallasSistema> fallas;
        fallas.emplace();
        ASSERT_EQ(arranque.iniciar(), FinArranque::Continuar);
        const int antes = base.valor(ayudas).toInt();
        try {
            Transaccion t(base);
            for (int i = 0; i < 20000; ++i) {
                // Half of it already in the file when the file stops taking writes.
                if (i == 10000) {
                    if (c.inmutable) fallas->sinModificar(carpeta.base());
                    else disco->lleno();
                }
                base.ejecutar(QStringLiteral("INSERT INTO Ayudas (Clave, Texto) VALUES (?, ?)"),
                              {QStringLiteral("k%1").arg(i), QString(200, QLatin1Char('x'))});
            }
            t.confirmar();
            ADD_FAILURE() << "la escritura debió fallar";
        } catch (const ErrorMotor& error) {
            EXPECT_EQ(error.numero(), c.numero) << error.textoGuion().toStdString();
        }
        dialogs.mensajes.clear();
        arranque.cerrar();

        EXPECT_FALSE(base.abierta());
        EXPECT_EQ(leerEntorno(), QByteArray());
        ASSERT_EQ(dialogs.mensajes.size(), 1U);
        const Mensaje& dicho = dialogs.mensajes[0];
        EXPECT_EQ(dicho.titulo, QStringLiteral("Importante..."));
        EXPECT_EQ(dicho.icono, Icono::Exclamacion);
        EXPECT_EQ(dicho.texto,
                  QString::fromUtf8(
                      "La base de datos 'BDR.mdb' de la carpeta:\n\n'%1'\n\nno pudo terminar de "
                      "deshacer un cambio que no se guardó, porque el archivo no puede modificarse "
                      "ahora.\n\nA su lado quedó el archivo 'BDR.mdb-journal', que tiene lo "
                      "necesario para repararla. Los dos archivos van siempre juntos: no borre ni "
                      "mueva 'BDR.mdb-journal', y no copie 'BDR.mdb' sin él (una copia de 'BDR.mdb' "
                      "sola es una base dañada).\n\nLa próxima vez que inicie el programa, con el "
                      "archivo modificable y espacio en el disco, la base se reparará sola. Haga la "
                      "copia de seguridad después de eso.")
                      .arg(carpeta.dir.path()));

        // On the disk: the journal beside the file, and the two copied together are the
        // database as it was before the write.
        ASSERT_GT(QFileInfo(diario).size(), 0);
        QTemporaryDir copia;
        const QString otra = copia.filePath(QStringLiteral("BDR.mdb"));
        ASSERT_TRUE(QFile::copy(carpeta.base(), otra));
        ASSERT_TRUE(QFile::copy(diario, otra + QStringLiteral("-journal")));
        fallas.reset();
        disco.reset();
        for (const QString& ruta : {otra, carpeta.base()}) {
            SCOPED_TRACE(ruta.toStdString());
            BaseDatos abierta;
            abierta.abrir(ruta);
            EXPECT_EQ(abierta.valor(QStringLiteral("PRAGMA integrity_check")).toString(),
                      QStringLiteral("ok"));
            EXPECT_EQ(abierta.valor(ayudas).toInt(), antes);
            EXPECT_TRUE(abierta.cerrar());
            EXPECT_FALSE(QFileInfo::exists(ruta + QStringLiteral("-journal")));
        }
    }
}

// A journal the engine cannot make beside the file at the start's first write (the folder on a
// disk mounted read-only, or a full one): the database cannot be written, which is said once, and
// the program does not go on with it.
TEST_F(ArranqueTest, UnDiarioQueNoSePuedeCrearSeDiceUnaVezYTermina)
{
    const QString texto = QString::fromUtf8(
        "3027 - No se puede escribir en la carpeta '%1' de la base de datos 'BDR.mdb': no se pudo "
        "crear allí el archivo 'BDR.mdb-journal', con el que se guarda cada cambio. No se guardó "
        "nada.")
                              .arg(carpeta.dir.path());
    for (const int error : {EROFS, ENOSPC}) {
        SCOPED_TRACE(error);
        {
            // The reference data the start seeds again.
            BaseDatos db;
            db.abrir(carpeta.base());
            db.ejecutar(QStringLiteral("DELETE FROM Conceptos"));
            db.ejecutar(QStringLiteral("DELETE FROM Tasas"));
        }
        escribirEntorno({});
        dialogs.mensajes.clear();
        {
            FallasSistema fallas;
            fallas.sinCrear(carpeta.base() + QStringLiteral("-journal"), error);
            EXPECT_EQ(arranque.iniciar(), FinArranque::Terminar);
            EXPECT_GT(fallas.fallas(), 0);
        }
        ASSERT_EQ(dialogs.mensajes.size(), 1U);
        EXPECT_EQ(dialogs.mensajes[0].texto, texto);
        EXPECT_FALSE(base.abierta());
    }
}

} // namespace
