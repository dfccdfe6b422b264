// What a report leaves behind once its preview closes: 500 receipts opened in the preview through
// the program's own report engine and its real dialogs (Qt's file chooser, print dialog and
// message boxes), each saved as PDF (or printed to a PDF file, or only looked at), one after the
// other as a user does over a day. Memory is measured, not time: the heap in use, the widgets
// alive, the open files and the threads, after a warm-up and then at 100, 250 and 500 reports.
// What stays per report is what outlived the windows that made it.
//
//   cmake -S . -B build -DTARQUEL_BENCH=ON && cmake --build build --target tarquel_bench_memoria
//   build/bench/tarquel_bench_memoria                        # offscreen
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb build/bench/tarquel_bench_memoria   # on an X server (Xvfb)

#include "app/catalogo_reportes.h"
#include "database/importe.h"
#include "platform/estilo_programa.h"
#include "platform/locale_numeros.h"
#include "platform/qt_dialogs.h"
#include "platform/traduccion_qt.h"
#include "reports/motor_reportes.h"
#include "reports/vista_previa.h"
#include "support/declaracion_de_prueba.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kCalentamiento = 20;           // reports before the first measure
constexpr std::array kMarcas{100, 250, 500};  // reports at each measure

// What the user does in each preview.
enum class Accion { Mirar, GuardarPdf, ImprimirPdf };

const char* nombre(Accion accion)
{
    switch (accion) {
    case Accion::Mirar: return "mirar";
    case Accion::GuardarPdf: return "guardar como PDF";
    case Accion::ImprimirPdf: return "imprimir a un PDF";
    }
    return "";
}

struct Estado {
    double heap = 0;  // bytes in use, arenas and mapped blocks
    double widgets = 0;
    double archivos = 0;
    double hilos = 0;
};

double entradas(const char* carpeta)
{
    return double(QDir(QString::fromLatin1(carpeta))
                      .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                      .size());
}

Estado estadoActual()
{
    const struct mallinfo2 m = mallinfo2();
    return {double(m.uordblks + m.hblkhd), double(QApplication::allWidgets().size()),
            entradas("/proc/self/fd"), entradas("/proc/self/task")};
}

// The user in front of the windows: each step, from the event loop, answers the modal window on
// top once it has been on the screen a moment, painted whole as the user sees it (pressing a
// button of the preview starts a nested loop, so the next step is asked first).
class Usuario {
public:
    Usuario(Accion accion, QString pdf) : accion_(accion), pdf_(std::move(pdf)) {}

    // Called before each report.
    void empezar()
    {
        hecho_ = false;
        paso();
    }
    const QString& fallo() const { return fallo_; }
    void falla(const QString& por)
    {
        if (fallo_.isEmpty()) fallo_ = por;
    }

private:
    static constexpr int kMirada = 20;  // ms a window is on the screen before it is answered

    void paso() { QTimer::singleShot(1, [this] { contestar(); }); }

    void contestar()
    {
        QWidget* arriba = QApplication::activeModalWidget();
        if (!arriba) return paso();
        if (arriba != mirada_) {
            mirada_ = arriba;
            desde_.start();
            return paso();
        }
        if (desde_.elapsed() < kMirada) return paso();
        arriba->repaint();
        mirada_ = nullptr;

        if (auto* vista = qobject_cast<VistaPrevia*>(arriba)) {
            if (hecho_ || accion_ == Accion::Mirar) {  // the last step
                vista->close();
                return;
            }
            hecho_ = true;
            paso();
            return pulsar(*vista, accion_ == Accion::GuardarPdf
                                      ? QStringLiteral("Guardar como PDF...")
                                      : QStringLiteral("Imprimir..."));
        }
        paso();
        if (auto* selector = qobject_cast<QFileDialog*>(arriba)) {
            // The name proposed, in the folder proposed: the user presses Guardar.
            static_cast<QDialog*>(selector)->accept();
        } else if (auto* impresion = qobject_cast<QPrintDialog*>(arriba)) {
            auto* impresoras = impresion->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* archivo = impresion->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!impresoras || !archivo) {
                falla(QStringLiteral("el diálogo de impresión no tiene su lista o su archivo"));
                return impresion->reject();
            }
            impresoras->setCurrentIndex(impresoras->count() - 1);  // the PDF file
            archivo->setText(pdf_);
            impresion->accept();
        } else if (auto* caja = qobject_cast<QMessageBox*>(arriba)) {
            // Only saving as PDF says something: where the file went.
            const QString aviso = QStringLiteral("El documento se guardó en:\n");
            if (accion_ != Accion::GuardarPdf || !caja->text().startsWith(aviso))
                falla(caja->text());
            else if (!QFile::remove(caja->text().mid(aviso.size())))
                falla(QStringLiteral("no está el PDF guardado: ") + caja->text());
            caja->defaultButton()->click();
        } else {
            falla(QStringLiteral("una ventana inesperada: ") + arriba->windowTitle());
            arriba->close();
        }
    }
    void pulsar(QWidget& ventana, const QString& texto)
    {
        for (QAction* a : ventana.findChildren<QAction*>())
            if (a->text() == texto) return a->trigger();
        falla(QStringLiteral("no hay \"%1\"").arg(texto));
    }
    Accion accion_;
    QString pdf_;
    QPointer<QWidget> mirada_;  // the window being looked at, and since when
    QElapsedTimer desde_;
    bool hecho_ = false;
    QString fallo_;
};

void VistasPrevias(benchmark::State& estado)
{
    const auto accion = Accion(estado.range(0));
    DeclaracionDePrueba dj;
    dj.agregarRetencion(QStringLiteral("00000123"), QStringLiteral("5"), "10000.00", "2.50",
                        "250.00");
    for (int copia : {1, 2})
        dj.base.ejecutar(QStringLiteral("INSERT INTO Impresos (Para, IdCabecera, Interes, Texto) "
                                        "VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("00000123"), dj.idCabecera,
                          Importe::desdeEntero(copia).aColumna(),
                          QStringLiteral("Abril     ENTREGADO EN MANO")});
    QtDialogs dialogs;
    // A printer listed, so that Imprimir opens the print dialog; the dialog prints to a file.
    MotorReportes motor(dj.base, dialogs, reportesDelPrograma(),
                        [] { return QStringList{QStringLiteral("PDF")}; });
    const QString impreso = dj.pdf(QStringLiteral("impreso.pdf"));
    Usuario usuario(accion, impreso);

    for (auto _ : estado) {
        // Each way starts from the same state: what an earlier one left in Qt's cache of
        // pictures (bounded at 10 MB) would hide what this one leaves there.
        QPixmapCache::clear();
        std::array<Estado, kMarcas.size()> medidos;
        Estado inicio;
        QEventLoop bucle;
        int hechos = 0;
        std::size_t marca = 0;
        // One report per turn of the event loop, as the user's clicks come, so that what the
        // windows leave to be deleted later is deleted before the next one.
        std::function<void()> siguiente = [&] {
            if (hechos == kCalentamiento) inicio = estadoActual();
            if (marca < kMarcas.size() && hechos == kMarcas[marca]) medidos[marca++] = estadoActual();
            if (marca == kMarcas.size() || !usuario.fallo().isEmpty()) return bucle.quit();
            usuario.empezar();
            const ResultadoImpresion r = motor.imprimir(
                {QStringLiteral("comprob.rpt"), 1, Destino::Pantalla, {}, {}});
            if (!r.correcto()) usuario.falla(r.texto);
            if (accion == Accion::ImprimirPdf && !QFile::remove(impreso))
                usuario.falla(QStringLiteral("no se imprimió el PDF"));
            ++hechos;
            QTimer::singleShot(0, siguiente);
        };
        QTimer::singleShot(0, siguiente);
        bucle.exec();
        if (!usuario.fallo().isEmpty()) {
            estado.SkipWithError(usuario.fallo().toStdString().c_str());
            break;
        }
        for (std::size_t i = 0; i < kMarcas.size(); ++i) {
            const double kb = (medidos[i].heap - inicio.heap) / 1024;
            const double porInforme = kb / (kMarcas[i] - kCalentamiento);
            estado.counters["KB/informe@" + std::to_string(kMarcas[i])] = porInforme;
            std::printf("%-18s %3d informes: heap %+8.1f KB (%5.2f KB por informe), widgets %+g, "
                        "archivos abiertos %+g, hilos %+g\n",
                        nombre(accion), kMarcas[i], kb, porInforme,
                        medidos[i].widgets - inicio.widgets, medidos[i].archivos - inicio.archivos,
                        medidos[i].hilos - inicio.hilos);
        }
        estado.counters["widgets"] = medidos.back().widgets - inicio.widgets;
        estado.counters["archivos"] = medidos.back().archivos - inicio.archivos;
        estado.counters["hilos"] = medidos.back().hilos - inicio.hilos;
    }
    estado.SetLabel(nombre(accion));
}
BENCHMARK(VistasPrevias)
    ->Arg(int(Accion::GuardarPdf))
    ->Arg(int(Accion::Mirar))
    ->Arg(int(Accion::ImprimirPdf))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

QtMessageHandler mensajesQt = nullptr;

// The offscreen platform says, for every window shown, that it cannot pass on size hints.
void sinAvisosDeTamanio(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto != QStringLiteral("This plugin does not support propagateSizeHints()"))
        mensajesQt(tipo, contexto, texto);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    // No print system: the print dialog offers only its file; the machine's printers are never
    // reached. A home of its own: the choosers' settings and the saved PDFs stay out of the user's.
    qputenv("CUPS_SERVER", "/nonexistent/tarquel-bench/cups.sock");
    QTemporaryDir casa;
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/.config")).toLocal8Bit());
    mensajesQt = qInstallMessageHandler(&sinAvisosDeTamanio);
    // The application as the program makes it.
    fijarLocaleDeNumeros();
    QApplication app(argc, argv);
    instalarTraduccionQt();
    instalarEstiloPrograma();
    QApplication::setApplicationName(QStringLiteral("Tarquel"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
