#pragma once
// The command line, read before anything of the toolkit starts, so that `--help`, `--version` and a
// wrong option are answered on the terminal with no graphical session: what the run is to do, and
// the texts it prints. The options are those of the manual page, tarquel(1).

#include <QString>
#include <QStringList>

// What the arguments ask for. The first of --help, --version or an argument the program does not
// take decides alone, as the command's options are read from left to right.
enum class Orden { Iniciar, CrearBase, Ayuda, Version, Rechazo };

struct LineaComandos {
    Orden orden = Orden::Iniciar;
    // With Rechazo, the argument refused.
    QString rechazado;
};

// The exit status of a command line the program does not take, as the shell's commands use it.
inline constexpr int kUsoIncorrecto = 2;

// `argumentos` without the program's name.
LineaComandos leerLineaComandos(const QStringList& argumentos);

// The usage, for stdout.
QString textoAyuda();
// "Tarquel 1.0.0", for stdout.
QString textoVersion();
// Why `argumento` is refused and where the options are, for stderr.
QString textoRechazo(const QString& argumento);
