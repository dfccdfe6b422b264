#include "reports/motor_reportes.h"

#include "database/base_datos.h"
#include "database/error_motor.h"
#include "platform/carpeta_documentos.h"
#include "platform/dialogos_impresion.h"
#include "reports/dialogo_imprimir.h"
#include "reports/hojas_a4.h"
#include "reports/reporte.h"
#include "reports/vista_previa.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace {

ResultadoImpresion escribirPdf(const Reporte& reporte, int copias, const QString& archivo)
{
    QPdfWriter pdf(archivo);
    pdf.setPageLayout(hojaA4());
    pdf.setTitle(reporte.titulo());
    pdf.setCreator(QStringLiteral("Tarquel"));
    bool pintado = false;
    try {
        pintado = pintarCopias(reporte, copias, pdf);
    } catch (const ErrorMotor& e) {
        return {e.numero(), e.descripcion()};
    }
    if (!pintado)
        return {errores_impresion::ArchivoPdf,
                QStringLiteral("No se pudo escribir el archivo '%1'.").arg(archivo)};
    return {};
}

} // namespace

// Saving from the preview: the name proposed says what the document is about and lies in the
// user's documents folder; the user is told where the file went.
void MotorReportes::guardarComoPdf(const Reporte& reporte, int copias)
{
    // A title may hold a slash ("Retenciones/Percepciones"), which would name a folder.
    QString nombre = reporte.nombreArchivo();
    nombre.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    const QString archivo = dialogs_.elegirArchivoGuardar(
        QStringLiteral("Guardar como PDF"),
        QDir(carpetaDocumentos()).filePath(nombre + QStringLiteral(".pdf")),
        QStringLiteral("Documentos PDF (*.pdf)"));
    if (archivo.isEmpty()) return;
    const ResultadoImpresion resultado = escribirPdf(reporte, copias, archivo);
    if (!resultado.correcto()) {
        informarErrorImpresion(dialogs_, resultado);
        return;
    }
    dialogs_.aviso(QStringLiteral("El documento se guardó en:\n%1")
                       .arg(QDir::toNativeSeparators(archivo)),
                   QStringLiteral("Información"), Icono::Informacion);
}

MotorReportes::MotorReportes(BaseDatos& base, Dialogs& dialogs, const CatalogoReportes& catalogo,
                             ListarImpresoras impresoras)
    : base_(base), dialogs_(dialogs), catalogo_(catalogo), impresoras_(std::move(impresoras))
{
}

ResultadoImpresion MotorReportes::imprimir(const TrabajoImpresion& trabajo)
{
    const std::unique_ptr<Reporte> reporte = catalogo_.crear(trabajo.reporte);
    if (!reporte)
        return {errores_impresion::ReporteDesconocido,
                QStringLiteral("No se encontró el reporte '%1'.")
                    .arg(CatalogoReportes::clave(trabajo.reporte))};
    try {
        reporte->leer(base_, trabajo.seleccion);
    } catch (const ErrorMotor& e) {
        return {e.numero(), e.descripcion()};
    }
    if (!reporte->tieneDatos())
        return {errores_impresion::SinDatos, QStringLiteral("No hay datos para imprimir.")};

    if (trabajo.destino == Destino::ArchivoPdf)
        return escribirPdf(*reporte, trabajo.copias, trabajo.archivoPdf);
    return aPantalla(*reporte, trabajo.copias);
}

// The preview's Imprimir: the print dialog on the machine's printers, then the one way to paper.
void MotorReportes::imprimirDesdeVista(VistaPrevia& vista)
{
    if (impresoras_().isEmpty()) {
        dialogs_.aviso(QStringLiteral("No hay ninguna impresora configurada en este equipo.\n"
                                      "Puede guardar el documento con \"Guardar como PDF...\" "
                                      "de esta ventana e imprimirlo en otro equipo."),
                       QStringLiteral("Atención"), Icono::Exclamacion);
        return;
    }
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(vista.reporte().titulo());
    DialogoImprimir dialogo(impresora, dialogs_, &vista);
    if (dialogs_.abrirModal(dialogo) != QDialog::Accepted) return;
    const EnvioImpresora envio = vista.imprimirEn(impresora, dialogo.conjunto());
    informarErrorImpresion(dialogs_, envio.resultado);
    if (!envio.aviso.isEmpty())
        dialogs_.aviso(envio.aviso, QStringLiteral("Atención"), Icono::Exclamacion);
}

ResultadoImpresion MotorReportes::aPantalla(const Reporte& reporte, int copias)
{
    VistaPrevia vista(reporte, copias);
    // A sheet's height where the screen allows it; never taller than the screen, so that the
    // window's foot and its scroll bar stay in sight on a small monitor.
    QSize tamanio(900, 1000);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        tamanio = tamanio.boundedTo(pantalla->availableGeometry().size() * 0.9);
    vista.resize(tamanio);
    QObject::connect(&vista, &VistaPrevia::imprimirPedido, &vista,
                     [this, &vista] { imprimirDesdeVista(vista); });

    // Saving as PDF sits beside the window's own print button.
    QAction* guardar = new QAction(QStringLiteral("Guardar como PDF..."), vista.barra());
    vista.barra()->insertAction(vista.barra()->actions().value(1), guardar);
    QObject::connect(guardar, &QAction::triggered, &vista,
                     [&] { guardarComoPdf(reporte, copias); });
    dialogs_.abrirModal(vista);
    return {};
}
