// The compaction of the database and the purge of unused subjects, from the menu.

#include "database/transaccion.h"
#include "shell/compactacion.h"
#include "support/disco_lleno.h"
#include "support/fallas_sistema.h"
#include "support/sin_escritura.h"
#include "support/ventana_principal.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDriver>
#include <sqlite3.h>
#include <chrono>
#include <optional>
#include <thread>

namespace {

const QString kPreguntaCompactar = QStringLiteral(
    "Este procedimiento compacta la base de datos depurándola de aquellos registros que han sido "
    "eliminados, esto permite optimizar el espacio en disco y mejorar la performance del sistema.\n"
    "Aunque el procedimiento es suficientemente seguro, se recomienda tener una copia de seguridad de "
    "la base.");

// Another program that takes the database for writing the moment the compaction's VACUUM lets go
// of it, before the program has opened it again; it lets go after `retiene` (or when soltar() is
// called).
class OtroProgramaAlCompactar {
public:
    OtroProgramaAlCompactar(BaseDatos& base, std::optional<std::chrono::milliseconds> retiene)
        : ruta_(QFile::encodeName(base.ruta())), retiene_(retiene)
    {
        const QVariant manija = base.conexion().driver()->handle();
        sqlite3* db = *static_cast<sqlite3* const*>(manija.constData());
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &OtroProgramaAlCompactar::alTerminar, this);
    }
    ~OtroProgramaAlCompactar() { soltar(); }
    OtroProgramaAlCompactar(const OtroProgramaAlCompactar&) = delete;
    OtroProgramaAlCompactar& operator=(const OtroProgramaAlCompactar&) = delete;

    bool tomo() const { return tomo_; }
    void soltar()
    {
        if (hilo_.joinable()) hilo_.join();
        if (otro_) sqlite3_close(otro_);
        otro_ = nullptr;
    }

private:
    static int alTerminar(unsigned, void* contexto, void* sentencia, void*)
    {
        auto* yo = static_cast<OtroProgramaAlCompactar*>(contexto);
        if (yo->otro_ || qstrcmp(sqlite3_sql(static_cast<sqlite3_stmt*>(sentencia)), "VACUUM") != 0)
            return 0;
        sqlite3_open_v2(yo->ruta_.constData(), &yo->otro_, SQLITE_OPEN_READWRITE, nullptr);
        yo->tomo_ = sqlite3_exec(yo->otro_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (yo->retiene_)
            yo->hilo_ = std::thread([yo] {
                std::this_thread::sleep_for(*yo->retiene_);
                sqlite3_exec(yo->otro_, "COMMIT", nullptr, nullptr, nullptr);
            });
        return 0;
    }

    QByteArray ruta_;
    std::optional<std::chrono::milliseconds> retiene_;
    sqlite3* otro_ = nullptr;
    bool tomo_ = false;
    std::thread hilo_;
};

class MantenimientoTest : public VentanaPrincipalTest {
protected:
    // Rows written and deleted again, so that the file has room to give back.
    void dejarEspacioLibre()
    {
        Transaccion t(base);
        for (int i = 0; i < 3000; ++i)
            base.ejecutar(QStringLiteral("INSERT INTO Contribuyentes (Nro_Contrib, Razon_Social, Domicilio) "
                                         "VALUES (?, ?, ?)"),
                          {QStringLiteral("5%1").arg(i, 9, 10, QLatin1Char('0')),
                           QStringLiteral("SUJETO DE PRUEBA NUMERO %1").arg(i),
                           QStringLiteral("CALLE FALSA %1").arg(i)});
        t.confirmar();
        base.ejecutar(QStringLiteral("DELETE FROM Contribuyentes WHERE Nro_Contrib LIKE '5%'"));
    }

    // The environment chosen during the run, different from the one of the last shutdown.
    void elegirEntornoDelUsuario()
    {
        escribir(QStringLiteral("Entorno.mem"), "AgenteAct = 000001\r\n");
        iniciar();
        ASSERT_EQ(entorno.agente(), QStringLiteral("000001"));
        activarAgente(QStringLiteral("012345"));
        activarSucursal(QStringLiteral("012345"), QStringLiteral("0001"));
        activarRegimen(QStringLiteral("05"));
    }

    QStringList paneles() const
    {
        QStringList t;
        for (const QString& c : {panel::Agente, panel::Sucursal, panel::Regimen})
            t << ventana.textoPanel(c);
        return t;
    }

    QByteArray contenidoBase() { return leer(QStringLiteral("BDR.mdb")); }

    // The file is still the original one: its size, and the room it has not given back.
    void sigueElOriginal(qint64 tamanio)
    {
        EXPECT_EQ(QFileInfo(carpeta.base()).size(), tamanio);
        ASSERT_TRUE(base.abierta());
        EXPECT_GT(base.valor(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
        EXPECT_EQ(base.valor(QStringLiteral("SELECT COUNT(*) FROM Agentes")).toInt(), 2);
    }

    // The busy message, as every operation that meets another program on the file says it.
    static bool diceOcupada(const ErrorMotor& error)
    {
        return error.numero() == errores::BaseOcupada
            && error.descripcion().startsWith(QString::fromUtf8(
                "La base de datos 'BDR.mdb' está en uso por otro programa"));
    }
};

TEST_F(MantenimientoTest, CompactarInformaLosTamaniosYConservaElEntornoElegido)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    // The active branch disappears meanwhile: after the reopening it is not active, and says so.
    base.ejecutar(QStringLiteral("DELETE FROM Sucursales WHERE Sucursal = '0001'"));
    const qint64 antes = QFileInfo(carpeta.base()).size();

    dialogs.guion.respuestas = {Respuesta::Aceptar};
    ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();

    const qint64 despues = QFileInfo(carpeta.base()).size();
    EXPECT_LT(despues, antes);
    EXPECT_EQ(dialogs.tareas, QStringList{"Compactando la Base de Datos..."});
    EXPECT_FALSE(dialogs.principalHabilitadaDuranteTarea);
    EXPECT_TRUE(ventana.isEnabled());
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    const Mensaje& pregunta = dialogs.guion.mensajes[0];
    EXPECT_EQ(pregunta.texto, kPreguntaCompactar);
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(pregunta.icono, Icono::Exclamacion);
    EXPECT_EQ(pregunta.botones, Botones::AceptarCancelar);
    EXPECT_EQ(pregunta.porDefecto, Respuesta::Cancelar);
    const QLocale local;
    EXPECT_EQ(dialogs.guion.mensajes[1].texto,
              QStringLiteral("Base de datos compactada exitosamente.\n\n"
                             "Tamaño anterior             %1 bytes\n"
                             "Tamaño compactada     %2 bytes")
                  .arg(local.toString(antes), local.toString(despues)));
    EXPECT_EQ(dialogs.guion.mensajes[1].icono, Icono::Informacion);
    EXPECT_EQ(local.toString(qint64(1234567)), QStringLiteral("1.234.567"));

    // The same database, compacted in its own place, open again, with the environment chosen in
    // this run; nothing was written beside it.
    EXPECT_EQ(QDir(carpeta.dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"BDR.mdb", "Entorno.mem"}));
    ASSERT_TRUE(base.abierta());
    EXPECT_EQ(base.valor(QStringLiteral("SELECT COUNT(*) FROM Agentes")).toInt(), 2);
    EXPECT_EQ(entorno.agente(), QStringLiteral("012345"));
    EXPECT_FALSE(entorno.sucursalActual());
    EXPECT_EQ(entorno.regimen(), QStringLiteral("05"));
    EXPECT_EQ(paneles(), (QStringList{"Agente: 01234-5 - ACOPIOS DEL SUR", "Sucursal: (ninguna)",
                                      "Régimen: 05 - Percepciones - Empresas de Servicios"}));
    EXPECT_EQ(leer(QStringLiteral("Entorno.mem")), QByteArray("AgenteAct = 000001\r\n"));
    // Disabling the window for the task and enabling it again leaves the menus as they were.
    ventana.setEnabled(false);
    ventana.setEnabled(true);
    EXPECT_FALSE(ventana.accion(QStringLiteral("mnuCabeceras"))->isEnabled());
    EXPECT_FALSE(ventana.accion(QStringLiteral("mnuConceptos"))->isEnabled());
}

TEST_F(MantenimientoTest, CancelarLaCompactacionNoHaceNada)
{
    iniciar();
    const QByteArray antes = contenidoBase();
    dialogs.guion.respuestas = {Respuesta::Cancelar};
    ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();
    EXPECT_EQ(dialogs.guion.mensajes.size(), 1U);
    EXPECT_TRUE(dialogs.ventanas.isEmpty());
    EXPECT_EQ(contenidoBase(), antes);
}

// Another program reading the file (a backup copying it), or writing to it: the compaction waits
// as any save does, then says the database is busy and changes nothing; the database stays open
// with the environment chosen. Once the other program lets go, the compaction goes through and
// keeps what it committed.
TEST_F(MantenimientoTest, OtroProgramaLeyendoOEscribiendoDiceOcupadaYNoPierdeNada)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    base.setEsperaOcupada(50);
    const struct {
        const char* nombre;
        const char* empezar;
    } casos[] = {
        {"leyendo", "SELECT COUNT(*) FROM Contribuyentes"},
        {"escribiendo", "INSERT INTO Contribuyentes (Nro_Contrib, Razon_Social) VALUES ('0009999998', 'DE OTRO')"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QByteArray antes = contenidoBase();
        BaseDatos otro;
        otro.abrir(carpeta.base());
        otro.ejecutar(QStringLiteral("BEGIN"));
        otro.ejecutar(QString::fromLatin1(caso.empezar));

        const auto ocupada = compactarBase(arranque, entorno);
        EXPECT_FALSE(ocupada.compactada);
        ASSERT_TRUE(ocupada.error);
        EXPECT_TRUE(diceOcupada(*ocupada.error)) << ocupada.error->textoGuion().toStdString();
        EXPECT_EQ(ocupada.fin, FinArranque::Continuar);
        EXPECT_EQ(contenidoBase(), antes);
        sigueElOriginal(antes.size());
        EXPECT_EQ(entorno.sucursal(), QStringLiteral("0001"));

        // The other program ends its work; the user tries again.
        otro.ejecutar(QStringLiteral("COMMIT"));
        const auto libre = compactarBase(arranque, entorno);
        ASSERT_TRUE(libre.compactada) << (libre.error ? libre.error->textoGuion().toStdString() : "");
        EXPECT_LT(libre.tamanioCompactada, libre.tamanioAnterior);
        EXPECT_EQ(base.valor(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
        EXPECT_EQ(base.valor(QStringLiteral("SELECT Razon_Social FROM Contribuyentes WHERE "
                                            "Nro_Contrib = '0009999998'"))
                      .toString(),
                  std::string_view(caso.nombre) == "escribiendo" ? QStringLiteral("DE OTRO")
                                                                : QString());
        dejarEspacioLibre();
    }
}

// Another program with the file open but idle: the compaction goes through, and that program is
// still on BDR.mdb afterwards: what it writes next lands, and the program sees it.
TEST_F(MantenimientoTest, OtroProgramaConLaBaseAbiertaSigueEnElMismoArchivo)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    BaseDatos otro;
    otro.abrir(carpeta.base());
    ASSERT_EQ(otro.valor(QStringLiteral("SELECT COUNT(*) FROM Agentes")).toInt(), 2);

    const auto resultado = compactarBase(arranque, entorno);
    ASSERT_TRUE(resultado.compactada);
    EXPECT_EQ(QFileInfo(carpeta.base()).size(), resultado.tamanioCompactada);

    otro.ejecutar(QStringLiteral("INSERT INTO Contribuyentes (Nro_Contrib, Razon_Social) VALUES "
                                 "('0009999997', 'DESPUES')"));
    EXPECT_EQ(base.valor(QStringLiteral("SELECT Razon_Social FROM Contribuyentes WHERE Nro_Contrib "
                                        "= '0009999997'"))
                  .toString(),
              QStringLiteral("DESPUES"));
    EXPECT_EQ(base.valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// The disk is full when the compaction writes: the cause is told, and the file is as it was, still
// open for the run to go on once there is room.
TEST_F(MantenimientoTest, UnDiscoLlenoConservaElOriginalYDiceLaCausa)
{
    DiscoLleno disco;
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    const QByteArray antes = contenidoBase();
    dialogs.guion.mensajes.clear();

    disco.lleno();
    const auto resultado = compactarBase(arranque, entorno);
    EXPECT_GT(disco.rechazadas(), 0);
    EXPECT_FALSE(resultado.compactada);
    ASSERT_TRUE(resultado.error);
    EXPECT_EQ(resultado.error->numero(), errores::DiscoLleno);
    const QString carpetaDatos = QDir::toNativeSeparators(carpeta.dir.path());
    EXPECT_TRUE(resultado.error->descripcion().contains(carpetaDatos));
    EXPECT_EQ(resultado.fin, FinArranque::Continuar);
    EXPECT_TRUE(dialogs.guion.mensajes.empty());
    disco.vacio();
    EXPECT_EQ(contenidoBase(), antes);
    sigueElOriginal(antes.size());
    EXPECT_EQ(entorno.sucursal(), QStringLiteral("0001"));
}

// The database file made unchangeable in the middle of a large write, after part of it reached
// the file: the engine cannot undo it then, and the file stays half-written beside its journal
// until it can change again. The compaction puts it back first, and the size it reports as the one
// before is the database's own, not the half-written file's.
TEST_F(MantenimientoTest, ElTamanioAnteriorEsElDeLaBaseYaRepuesta)
{
    elegirEntornoDelUsuario();
    const qint64 entera = QFileInfo(carpeta.base()).size();
    {
        FallasSistema fallas;
        try {
            Transaccion t(base);
            for (int i = 0; i < 20000; ++i) {
                if (i == 15000) fallas.sinModificar(carpeta.base());
                base.ejecutar(QStringLiteral("INSERT INTO Ayudas (Clave, Texto) VALUES (?, ?)"),
                              {QStringLiteral("k%1").arg(i), QString(200, QLatin1Char('x'))});
            }
            t.confirmar();
            ADD_FAILURE() << "la escritura debió fallar";
        } catch (const ErrorMotor& error) {
            EXPECT_EQ(error.numero(), errores::SoloLectura) << error.textoGuion().toStdString();
        }
        EXPECT_GT(fallas.fallas(), 0);
    }
    ASSERT_GT(QFileInfo(carpeta.base()).size(), entera) << "el archivo debió quedar a medio escribir";

    const auto resultado = compactarBase(arranque, entorno);
    ASSERT_TRUE(resultado.compactada);
    EXPECT_EQ(resultado.tamanioAnterior, entera);
    EXPECT_LE(resultado.tamanioCompactada, entera);
    EXPECT_FALSE(QFileInfo::exists(carpeta.base() + QStringLiteral("-journal")));
}

// From the menu: the busy database is said under the compaction's own words, the window is
// enabled again, and the user tries again once the other program is done.
TEST_F(MantenimientoTest, UnaFallaDesdeElMenuSeInformaYSePuedeVolverAIntentar)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    base.setEsperaOcupada(50);
    const qint64 antes = QFileInfo(carpeta.base()).size();
    BaseDatos otro;
    otro.abrir(carpeta.base());
    otro.ejecutar(QStringLiteral("BEGIN"));
    otro.valor(QStringLiteral("SELECT COUNT(*) FROM Agentes"));

    dialogs.guion.respuestas = {Respuesta::Aceptar};
    ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    EXPECT_TRUE(dialogs.guion.mensajes[1].texto.startsWith(QString::fromUtf8(
        "No se pudo compactar la base de datos; se conserva el archivo 'BDR.mdb' como "
        "estaba.\n\n3260 - La base de datos 'BDR.mdb' está en uso por otro programa")))
        << dialogs.guion.mensajes[1].texto.toStdString();
    EXPECT_EQ(dialogs.guion.mensajes[1].icono, Icono::Critico);
    EXPECT_TRUE(ventana.isEnabled());
    sigueElOriginal(antes);
    EXPECT_EQ(entorno.sucursal(), QStringLiteral("0001"));

    otro.ejecutar(QStringLiteral("ROLLBACK"));
    dialogs.guion.mensajes.clear();
    dialogs.guion.respuestas = {Respuesta::Aceptar};
    ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    EXPECT_TRUE(dialogs.guion.mensajes[1].texto.startsWith(
        QStringLiteral("Base de datos compactada exitosamente.")));
    EXPECT_LT(QFileInfo(carpeta.base()).size(), antes);
}

// Another program takes the file between the end of the compaction and its reopening, and lets go
// while the program waits for it as for any busy database: the compaction is told as done, and the
// run goes on with the environment chosen.
TEST_F(MantenimientoTest, OtroProgramaQueLaTomaAlTerminarSeEsperaYSeSigue)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    OtroProgramaAlCompactar otro(base, std::chrono::milliseconds(300));

    dialogs.guion.respuestas = {Respuesta::Aceptar};
    ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();
    EXPECT_TRUE(otro.tomo());
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    EXPECT_TRUE(dialogs.guion.mensajes[1].texto.startsWith(
        QStringLiteral("Base de datos compactada exitosamente.\n\nTamaño anterior")))
        << dialogs.guion.mensajes[1].texto.toStdString();
    EXPECT_EQ(dialogs.guion.mensajes[1].icono, Icono::Informacion);
    ASSERT_TRUE(base.abierta());
    EXPECT_EQ(base.valor(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
    EXPECT_EQ(entorno.sucursal(), QStringLiteral("0001"));
}

// It holds the file longer than the program waits: the user hears that the file was compacted,
// with both sizes, and that it could not be opened again, so the program ends; never that nothing
// was saved. The file is compacted and whole.
TEST_F(MantenimientoTest, OtroProgramaQueNoLaSueltaDiceCompactadaYQueElProgramaSeCierra)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    base.setEsperaOcupada(100);
    const qint64 antes = QFileInfo(carpeta.base()).size();
    OtroProgramaAlCompactar otro(base, std::nullopt);

    dialogs.guion.respuestas = {Respuesta::Aceptar};
    ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();
    EXPECT_TRUE(otro.tomo());
    otro.soltar();
    const qint64 despues = QFileInfo(carpeta.base()).size();
    EXPECT_LT(despues, antes);
    const QLocale local;
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    EXPECT_EQ(dialogs.guion.mensajes[1].texto,
              QStringLiteral("Base de datos compactada exitosamente.\n\n"
                             "Tamaño anterior             %1 bytes\n"
                             "Tamaño compactada     %2 bytes\n\n"
                             "Pero no se pudo volver a abrir la base de datos: otro programa la tiene "
                             "en uso (por ejemplo, una copia de seguridad que la está leyendo).\n\n"
                             "El programa se cerrará; vuelva a iniciarlo cuando ese programa termine.")
                  .arg(local.toString(antes), local.toString(despues)));
    EXPECT_EQ(dialogs.guion.mensajes[1].icono, Icono::Critico);
    EXPECT_FALSE(base.abierta());

    BaseDatos despuesDeCerrar;
    despuesDeCerrar.abrir(carpeta.base());
    EXPECT_EQ(despuesDeCerrar.valor(QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));
    EXPECT_EQ(despuesDeCerrar.valor(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
    EXPECT_EQ(despuesDeCerrar.valor(QStringLiteral("SELECT COUNT(*) FROM Agentes")).toInt(), 2);
}

// The data folder, or BDR.mdb itself, can no longer be written while the program runs (its
// permissions taken away, or made immutable): the compaction names what cannot change and why, not
// a failing disk, keeps the file as it was and the run goes on.
TEST_F(MantenimientoTest, LoQueNoSePuedeEscribirSeNombraConSuCausa)
{
    elegirEntornoDelUsuario();
    dejarEspacioLibre();
    const QString enCarpeta = QDir::toNativeSeparators(carpeta.dir.path());
    const struct {
        const char* caso;
        QString protegido;
        QString causa;
    } casos[] = {
        {"la carpeta", carpeta.dir.path(),
         QStringLiteral("No se puede escribir en la carpeta '%1' de la base de datos 'BDR.mdb': "
                        "permiso denegado. No se guardó nada.")
             .arg(enCarpeta)},
        // Permissions do not stop the program that has the file open already: only the
        // superuser's immutable flag does.
        {"el archivo", ::geteuid() == 0 ? carpeta.base() : QString(),
         QStringLiteral("El sistema no permite modificar la base de datos 'BDR.mdb' de la carpeta "
                        "'%1' (permiso denegado). No se guardó nada.")
             .arg(enCarpeta)},
    };
    for (const auto& c : casos) {
        if (c.protegido.isEmpty()) continue;
        SCOPED_TRACE(c.caso);
        const qint64 antes = QFileInfo(carpeta.base()).size();
        dialogs.guion.mensajes.clear();
        {
            SinEscritura proteccion(c.protegido);
            ASSERT_TRUE(proteccion.funciona()) << "no se pudo quitar el permiso de escritura aquí";
            dialogs.guion.respuestas = {Respuesta::Aceptar};
            ventana.accion(QStringLiteral("mnuCompactDB"))->trigger();
        }
        ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
        EXPECT_EQ(dialogs.guion.mensajes[1].texto,
                  QStringLiteral("No se pudo compactar la base de datos; se conserva el archivo "
                                 "'BDR.mdb' como estaba.\n\n3027 - ")
                      + c.causa);
        sigueElOriginal(antes);
        EXPECT_EQ(entorno.sucursal(), QStringLiteral("0001"));
    }
}

class PurgaTest : public MantenimientoTest {
protected:
    void SetUp() override
    {
        MantenimientoTest::SetUp();
        iniciar();
        for (const char* nro : {"0001234567", "0002345678", "0003456789", "0004567890"})
            base.ejecutar(QStringLiteral("INSERT INTO Contribuyentes (Nro_Contrib, Razon_Social) VALUES (?, 'X')"),
                          {QString::fromLatin1(nro)});
        // The first has a valid withholding, the second only an annulled one.
        base.ejecutar(QStringLiteral("INSERT INTO Retenciones (IdCabecera, Nro_Contrib, Nro_Comprobante, Estado) "
                                     "VALUES (1, '0001234567', '00000001', '5'), (1, '0002345678', '00000002', '4')"));
    }

    QStringList sujetos()
    {
        QStringList s;
        for (const QSqlRecord& f : base.filas(QStringLiteral("SELECT Nro_Contrib FROM Contribuyentes ORDER BY 1")))
            s << f.value(0).toString();
        return s;
    }
};

TEST_F(PurgaTest, BorraLosSujetosQueNingunaRetencionNombra)
{
    dialogs.guion.respuestas = {Respuesta::Si};
    ventana.accion(QStringLiteral("mnuEliminarSuj"))->trigger();
    EXPECT_EQ(sujetos(), (QStringList{"0001234567", "0002345678"}));
    EXPECT_EQ(dialogs.tareas, QStringList{"Eliminando registros de sujetos..."});
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    const Mensaje& pregunta = dialogs.guion.mensajes[0];
    EXPECT_EQ(pregunta.texto, QStringLiteral("Esta función borrará todos los registros de sujetos que no "
                                             "estén asociados con ninguna Retención/Percepción.\n\n¿Confirma?"));
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_EQ(pregunta.porDefecto, Respuesta::No);
    EXPECT_EQ(dialogs.guion.mensajes[1].texto,
              QStringLiteral("Se han eliminado todos los registros de sujetos que no estaban asociados "
                             "con ninguna Retención/Percepción."));
    EXPECT_EQ(dialogs.guion.mensajes[1].icono, Icono::Informacion);
}

TEST_F(PurgaTest, NoBorraNadaSiSeRespondeNoOSiFalla)
{
    dialogs.guion.respuestas = {Respuesta::No};
    ventana.accion(QStringLiteral("mnuEliminarSuj"))->trigger();
    EXPECT_EQ(sujetos().size(), 4);
    EXPECT_TRUE(dialogs.ventanas.isEmpty());

    // A failure on the last subject undoes the whole purge.
    base.ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE DELETE ON Contribuyentes "
                                 "WHEN old.Nro_Contrib = '0004567890' BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    dialogs.guion.mensajes.clear();
    dialogs.guion.respuestas = {Respuesta::Si};
    ventana.accion(QStringLiteral("mnuEliminarSuj"))->trigger();
    EXPECT_EQ(sujetos().size(), 4);
    ASSERT_EQ(dialogs.guion.mensajes.size(), 2U);
    EXPECT_TRUE(dialogs.guion.mensajes[1].texto.contains(QStringLiteral("bloqueado")));
    EXPECT_EQ(dialogs.guion.mensajes[1].icono, Icono::Critico);
    EXPECT_TRUE(ventana.isEnabled());
}

} // namespace
