// The command line, as a terminal user types it in a session with no screen at all: --help and
// --version answer on stdout with status 0, anything the program does not take is refused on
// stderr with status 2; none of them opens the data folder. The options --help lists are the
// manual page's.

#include "support/proceso_prueba.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kVersion = QStringLiteral("Tarquel " TARQUEL_VERSION "\n");
const QString kVerAyuda = QStringLiteral("Las opciones que acepta se ven con: tarquel --help\n");

// An environment without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, whose data folder and home
// are inside `casa`.
QProcessEnvironment sinPantalla(const QTemporaryDir& casa)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"})
        entorno.remove(QString::fromLatin1(variable));
    entorno.insert(QStringLiteral("HOME"), casa.path());
    entorno.insert(QStringLiteral("TARQUEL_DIR"), casa.filePath(QStringLiteral("datos")));
    return entorno;
}

SalidaProceso correrTarquel(const QStringList& argumentos, const QTemporaryDir& casa)
{
    return correrProceso(QStringLiteral(TARQUEL_BINARY), argumentos, casa.path(), sinPantalla(casa));
}

// The options in the usage --help prints: its lines that begin with "  --".
QStringList opcionesDeLaAyuda(const QString& ayuda)
{
    static const QRegularExpression opcion(QStringLiteral("^  (--[a-z-]+)"),
                                           QRegularExpression::MultilineOption);
    QStringList opciones;
    for (auto it = opcion.globalMatch(ayuda); it.hasNext();) opciones << it.next().captured(1);
    return opciones;
}

TEST(LineaComandos, ResponderSinPantallaORechazarConEstadoDos)
{
    const struct {
        QStringList argumentos;
        int estado;
        // What stdout starts with, and stderr exactly.
        QString salida;
        QString errores;
    } casos[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Uso: tarquel [--crear-base | --help | --version]\n"), {}},
        {{QStringLiteral("--version")}, 0, kVersion, {}},
        // The first that decides is read from the left; --crear-base makes nothing then.
        {{QStringLiteral("--crear-base"), QStringLiteral("--version")}, 0, kVersion, {}},
        {{QStringLiteral("--version"), QStringLiteral("--otra")}, 0, kVersion, {}},
        {{QStringLiteral("--otra"), QStringLiteral("--help")}, 2, {},
         QStringLiteral("tarquel: opción desconocida: '--otra'\n") + kVerAyuda},
        {{QStringLiteral("--crear-base"), QStringLiteral("-h")}, 2, {},
         QStringLiteral("tarquel: opción desconocida: '-h'\n") + kVerAyuda},
        // The toolkit's own options are not the program's.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, 2, {},
         QStringLiteral("tarquel: opción desconocida: '-platform'\n") + kVerAyuda},
        {{QStringLiteral("datos.txt")}, 2, {},
         QStringLiteral("tarquel: no acepta el argumento 'datos.txt'\n") + kVerAyuda},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        QTemporaryDir casa;
        const SalidaProceso corrida = correrTarquel(c.argumentos, casa);

        EXPECT_EQ(corrida.codigo, c.estado) << corrida.todo();
        EXPECT_TRUE(corrida.salida.startsWith(c.salida)) << corrida.todo();
        EXPECT_EQ(corrida.salida.isEmpty(), c.salida.isEmpty()) << corrida.todo();
        EXPECT_EQ(corrida.errores, c.errores);
        EXPECT_FALSE(QFileInfo::exists(casa.filePath(QStringLiteral("datos"))));
    }
}

// An answer that could not be written is not taken for a good one.
TEST(LineaComandos, UnaRespuestaQueNoSePudoEscribirTerminaConUno)
{
    QTemporaryDir casa;
    QProcess proceso;
    proceso.setProcessEnvironment(sinPantalla(casa));
    proceso.setStandardOutputFile(QStringLiteral("/dev/full"));
    proceso.start(QStringLiteral(TARQUEL_BINARY), {QStringLiteral("--help")});
    ASSERT_TRUE(proceso.waitForFinished(60000));
    EXPECT_EQ(proceso.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(proceso.readAllStandardError()),
              QStringLiteral("tarquel: no se pudo escribir la respuesta: no queda espacio en el disco\n"));
}

// The options are the manual page's: each `.TP` of its OPCIONES section names one.
TEST(LineaComandos, LaAyudaListaLasOpcionesDelManual)
{
    QFile fuente(QStringLiteral(TARQUEL_SOURCE_DIR "/resources/tarquel.1.in"));
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(fuente.readAll());
    const qsizetype desde = pagina.indexOf(QStringLiteral("\n.SH OPCIONES\n"));
    ASSERT_GE(desde, 0);
    const QString opcionesPagina = pagina.mid(desde + 1).section(QStringLiteral("\n.SH "), 0, 0);
    static const QRegularExpression entrada(QStringLiteral("^\\.TP\\n\\.B (\\S+)$"),
                                            QRegularExpression::MultilineOption);
    QStringList delManual;
    for (auto it = entrada.globalMatch(opcionesPagina); it.hasNext();)
        delManual << it.next().captured(1).remove(u'\\');

    QTemporaryDir casa;
    const SalidaProceso ayuda = correrTarquel({QStringLiteral("--help")}, casa);
    ASSERT_EQ(ayuda.codigo, 0) << ayuda.todo();
    ASSERT_FALSE(delManual.isEmpty()) << opcionesPagina.toStdString();
    EXPECT_EQ(opcionesDeLaAyuda(ayuda.salida), delManual) << ayuda.todo();
}

} // namespace
