/*
 * Reads the arguments into what the run is to do and builds the three texts the terminal gets: the
 * usage, the version line and the reason an argument is refused.
 */
#include "app/linea_comandos.h"

#include "shell/version.h"

LineaComandos leerLineaComandos(const QStringList& argumentos)
{
    LineaComandos linea;
    // Left to right, the first argument other than --crear-base ends the loop: "--crear-base
    // --help" gives Ayuda, but "x --help" gives Rechazo of "x". Repeating --crear-base changes
    // nothing, and an empty list leaves Iniciar.
    for (const QString& argumento : argumentos) {
        if (argumento == QLatin1String("--help")) return {Orden::Ayuda, {}};
        if (argumento == QLatin1String("--version")) return {Orden::Version, {}};
        if (argumento != QLatin1String("--crear-base")) return {Orden::Rechazo, argumento};
        linea.orden = Orden::CrearBase;
    }
    return linea;
}

QString textoAyuda()
{
    return QStringLiteral(
        "Uso: tarquel [--crear-base | --help | --version]\n"
        "Declaraciones juradas de retenciones y percepciones de Ingresos Brutos.\n"
        "Sin opciones abre el programa, que necesita una sesión gráfica, sobre su carpeta\n"
        "de datos: la que nombra TARQUEL_DIR; sin ella, ~/.local/share/tarquel (o\n"
        "$XDG_DATA_HOME/tarquel).\n"
        "\n"
        "Opciones:\n"
        "  --crear-base  crea la base de datos de una instalación nueva en la carpeta de\n"
        "                datos y termina, sin abrir ninguna ventana\n"
        "  --help        muestra esta ayuda y termina\n"
        "  --version     muestra la versión y termina\n"
        "\n"
        "Más información en el manual: man tarquel\n");
}

QString textoVersion()
{
    return QStringLiteral("Tarquel ") + versionPrograma() + u'\n';
}

QString textoRechazo(const QString& argumento)
{
    // A leading dash marks an option, so "-x" is an unknown option while "datos" is an argument
    // not taken; both end with the pointer to --help.
    const QString motivo = argumento.startsWith(u'-')
        ? QStringLiteral("tarquel: opción desconocida: '%1'\n")
        : QStringLiteral("tarquel: no acepta el argumento '%1'\n");
    return motivo.arg(argumento)
        + QStringLiteral("Las opciones que acepta se ven con: tarquel --help\n");
}
