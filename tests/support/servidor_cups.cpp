/*
 * Runs a private CUPS server for tests out of the temporary folder carpeta_. The constructor
 * writes its configuration and a filter script, points this process at the server's socket and
 * waits until cupsd answers there, leaving any setup error in falla_. Queues from agregarCola()
 * send each PDF through that script to a file under salida/, and the script notes copies and
 * options under recibido/ for recibido() to read back. The other methods run command-line tools,
 * returning empty text on success, or count jobs through libcups.
 */
#include "support/servidor_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QThread>
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool escribir(const QString& ruta, const QByteArray& contenido,
              QFileDevice::Permissions permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther)
{
    QFile f(ruta);
    // True only if the file opens, every byte is written and the permissions are set.
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size()
           && f.setPermissions(permisos);
}

struct Papel {
    const char* nombre;
    const char* rotulo;
    int ancho;  // points
    int alto;
};
// Sizes are in points: 595 by 842 for A4 and 612 by 792 for US Letter.
constexpr Papel kPapeles[] = {{"A4", "A4", 595, 842}, {"Letter", "US Letter", 612, 792}};

// A printer that takes PDF as it comes, with the papers above and the margins given: what the
// print dialog reads of a real printer's description.
QByteArray descripcionImpresora(const ServidorCups::Cola& cola, const QString& filtro)
{
    QByteArray d = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                   "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
                   "*PCFileName: \"PRUEBA.PPD\"\n*Manufacturer: \"Prueba\"\n*Product: \"(Prueba)\"\n"
                   "*ModelName: \"Impresora de prueba\"\n*ShortNickName: \"Impresora de prueba\"\n"
                   "*NickName: \"Impresora de prueba\"\n*PSVersion: \"(3010.000) 0\"\n"
                   "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                   "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
                   "*TTRasterizer: Type42\n";
    // Each PDF job goes at cost 0 straight to the given filter, so the queue's file receives the
    // PDF as it was sent.
    d += "*cupsFilter: \"application/pdf 0 " + filtro.toUtf8() + "\"\n";
    const QByteArray porDefecto = cola.papel.toLatin1();
    const QMarginsF& m = cola.margenes;
    // The papers are offered twice, as PageSize and as PageRegion, and each defaults to
    // cola.papel.
    for (const char* opcion : {"PageSize", "PageRegion"}) {
        d += "*OpenUI *" + QByteArray(opcion) + ": PickOne\n*OrderDependency: 10 AnySetup *"
             + opcion + "\n*Default" + opcion + ": " + porDefecto + "\n";
        for (const Papel& p : kPapeles)
            d += "*" + QByteArray(opcion) + " " + p.nombre + "/" + p.rotulo + ": \"<</PageSize["
                 + QByteArray::number(p.ancho) + " " + QByteArray::number(p.alto)
                 + "]>>setpagedevice\"\n";
        d += "*CloseUI: *" + QByteArray(opcion) + "\n";
    }
    d += "*DefaultImageableArea: " + porDefecto + "\n";
    // The printable area is given as left, bottom, right and top coordinates: with 18-point
    // margins all round, A4 gives "18 18 577 824".
    for (const Papel& p : kPapeles)
        d += "*ImageableArea " + QByteArray(p.nombre) + "/" + p.rotulo + ": \""
             + QByteArray::number(m.left()) + " " + QByteArray::number(m.bottom()) + " "
             + QByteArray::number(p.ancho - m.right()) + " " + QByteArray::number(p.alto - m.top())
             + "\"\n";
    // A queue with medidaLibre also takes custom sizes within the listed width and height limits,
    // with hardware margins equal to the queue's.
    if (cola.medidaLibre)
        d += "*VariablePaperSize: True\n*HWMargins: " + QByteArray::number(m.left()) + " "
             + QByteArray::number(m.bottom()) + " " + QByteArray::number(m.right()) + " "
             + QByteArray::number(m.top())
             + "\n*MaxMediaWidth: \"612\"\n*MaxMediaHeight: \"1008\"\n"
               "*CustomPageSize True: \"pop pop pop <</PageSize[5 -2 roll]>>setpagedevice\"\n"
               "*ParamCustomPageSize Width: 1 points 36 612\n"
               "*ParamCustomPageSize Height: 2 points 36 1008\n"
               "*ParamCustomPageSize WidthOffset: 3 points 0 0\n"
               "*ParamCustomPageSize HeightOffset: 4 points 0 0\n"
               "*ParamCustomPageSize Orientation: 5 int 0 3\n";
    d += "*DefaultPaperDimension: " + porDefecto + "\n";
    for (const Papel& p : kPapeles)
        d += "*PaperDimension " + QByteArray(p.nombre) + "/" + p.rotulo + ": \""
             + QByteArray::number(p.ancho) + " " + QByteArray::number(p.alto) + "\"\n";
    return d;
}

// Whether a server listens on the local socket.
bool atiende(const QByteArray& socket)
{
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    // sun_path needs room for the path and its terminating zero, which the zero-initialised
    // address already holds; a longer path counts as not listening.
    if (std::size_t(socket.size()) >= sizeof direccion.sun_path) return false;
    std::copy(socket.begin(), socket.end(), direccion.sun_path);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0) return false;
    // A successful connect is taken to mean the server is listening; the socket is closed either
    // way.
    const bool conectado =
        ::connect(s, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) == 0;
    ::close(s);
    return conectado;
}

} // namespace

ServidorCups::ServidorCups()
{
    // The print system runs its filter as its own user: it must reach the folder.
    QFile::setPermissions(carpeta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther);
    // Each folder named in the configuration below must exist before cupsd starts; salida receives
    // the queues' output and recibido the filter's notes.
    const QDir d(carpeta_.path());
    for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "salida", "recibido"})
        d.mkpath(QString::fromLatin1(sub));
    // Where the filter, run as the print system's user, notes what each job came with.
    QFile::setPermissions(d.filePath(QStringLiteral("recibido")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QByteArray raiz = carpeta_.path().toUtf8();
    const QByteArray socket = raiz + "/cups.sock";
    const bool escrito =
        escribir(d.filePath(QStringLiteral("etc/cups-files.conf")),
                 "ServerRoot " + raiz + "/etc\nRequestRoot " + raiz + "/spool\nTempDir " + raiz
                     + "/tmp\nCacheDir " + raiz + "/cache\nStateDir " + raiz
                     + "/state\nDataDir /usr/share/cups\nServerBin /usr/lib/cups\nAccessLog "
                     + raiz + "/log/access_log\nErrorLog " + raiz + "/log/error_log\nPageLog "
                     + raiz + "/log/page_log\nPrintcap " + raiz + "/printcap\nServerKeychain "
                     + raiz + "/etc/ssl\nFileDevice Yes\n")
        && escribir(d.filePath(QStringLiteral("etc/cupsd.conf")),
                    "Listen " + socket
                        + "\nBrowsing Off\nWebInterface No\nDefaultAuthType None\nLogLevel info\n"
                          "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                          "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
        // What the queues run on a job: the PDF, as it came, to the queue's file; its copies and
        // options, one a line, beside.
        && escribir(d.filePath(QStringLiteral("pasar")),
                    "#!/bin/sh\n{ echo \"$4\"; for o in $5; do echo \"$o\"; done; } > \"" + raiz
                        + "/recibido/$PRINTER\"\n"
                          "if [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n",
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                        | QFileDevice::ExeOther);
    // If any of the three files could not be written, setup stops here with falla_ set and no
    // server started.
    if (!escrito) {
        falla_ = QStringLiteral("no se pudo preparar la carpeta del servidor");
        return;
    }

    // This process, and every program it starts, asks this server.
    qputenv("CUPS_SERVER", socket);
    // Passing nullptr makes libcups drop the server it had already chosen, so its next request
    // reads CUPS_SERVER again and reaches this one.
    cupsSetServer(nullptr);

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground so that QProcess can watch and stop it; -c and -s name the
    // two configuration files.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("etc/cupsd.conf")),
                  QStringLiteral("-s"), d.filePath(QStringLiteral("etc/cups-files.conf"))});
    if (!cupsd_.waitForStarted(10000)) {
        falla_ = QStringLiteral("cupsd no arrancó: ") + cupsd_.errorString();
        return;
    }
    // Polls the socket every 50 ms for up to 20 s and stops early if cupsd has exited; either
    // failure leaves cupsd's output and its error log in falla_.
    const QDeadlineTimer plazo(20000);
    while (!plazo.hasExpired()) {
        if (atiende(socket)) return;
        if (cupsd_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    QFile registro(d.filePath(QStringLiteral("log/error_log")));
    registro.open(QIODevice::ReadOnly);
    falla_ = QStringLiteral("cupsd no atiende en su socket: ")
             + QString::fromUtf8(cupsd_.readAll() + registro.readAll());
}

ServidorCups::~ServidorCups()
{
    detener();
}

void ServidorCups::detener()
{
    // cupsd is asked to stop, killed if it has not ended after 10 s, then given 5 s more to
    // finish.
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
    cupsd_.waitForFinished(5000);
}

QString ServidorCups::ejecutar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    // An empty string means success; a timeout, or an abnormal or non-zero exit, returns the
    // program's name, with its merged output for a failed exit.
    if (!p.waitForFinished(30000)) return programa + QStringLiteral(" no terminó");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programa + QStringLiteral(": ") + QString::fromUtf8(p.readAll());
    return {};
}

QString ServidorCups::agregarCola(const Cola& cola)
{
    const QDir d(carpeta_.path());
    const QString descripcion = d.filePath(cola.nombre + QStringLiteral(".ppd"));
    if (!escribir(descripcion, descripcionImpresora(cola, d.filePath(QStringLiteral("pasar")))))
        return QStringLiteral("no se pudo escribir ") + descripcion;
    // -E enables the queue and lets it accept jobs; the device URI writes the queue's output to
    // salida(cola.nombre).
    const QString hecho = ejecutar(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), cola.nombre, QStringLiteral("-E"), QStringLiteral("-v"),
         QStringLiteral("file://") + salida(cola.nombre), QStringLiteral("-P"), descripcion});
    // The first queue added successfully becomes the server's default; later queues, and any that
    // failed, leave the default alone.
    if (!hecho.isEmpty() || hayPredeterminada_) return hecho;
    hayPredeterminada_ = true;
    return ejecutar(QStringLiteral("lpadmin"), {QStringLiteral("-d"), cola.nombre});
}

QString ServidorCups::rechazarTrabajos(const QString& cola)
{
    // The queue still exists but refuses new jobs.
    return ejecutar(QStringLiteral("cupsreject"), {cola});
}

QString ServidorCups::pausar(const QString& cola)
{
    // The queue stops processing, so submitted jobs stay active and esperarTrabajos() keeps
    // waiting on them until its time runs out.
    return ejecutar(QStringLiteral("cupsdisable"), {cola});
}

QString ServidorCups::negarUsuarios(const QString& cola)
{
    // Only users in the allow list may print, so jobs from any user but the one named are refused.
    return ejecutar(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), cola, QStringLiteral("-u"),
                     QStringLiteral("allow:nadie-de-la-prueba")});
}

QString ServidorCups::quitarCola(const QString& cola)
{
    return ejecutar(QStringLiteral("lpadmin"), {QStringLiteral("-x"), cola});
}

QString ServidorCups::salida(const QString& cola) const
{
    return QDir(carpeta_.path()).filePath(QStringLiteral("salida/") + cola + QStringLiteral(".pdf"));
}

ServidorCups::Recibido ServidorCups::recibido(const QString& cola) const
{
    QFile f(QDir(carpeta_.path()).filePath(QStringLiteral("recibido/") + cola));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The filter wrote the copies on the first line and one option on each later line; a missing
    // or empty file yields an empty Recibido.
    QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lineas.isEmpty()) return {};
    const int copias = lineas.takeFirst().toInt();
    return {copias, lineas};
}

int ServidorCups::trabajos(const QString& cola, bool terminados)
{
    cups_job_t* lista = nullptr;
    // myjobs 0 counts every user's jobs; the list is freed at once, since only the count is used.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, cola.toUtf8().constData(), 0,
                               terminados ? CUPS_WHICHJOBS_COMPLETED : CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(n, lista);
    return n;
}

bool ServidorCups::esperarTrabajos(const QString& cola)
{
    const QDeadlineTimer plazo(30000);
    // Polls every 50 ms until the queue has no active jobs, and returns false if 30 s pass first.
    while (trabajos(cola, false) > 0) {
        if (plazo.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}
