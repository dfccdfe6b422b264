// The report engine: finds a report by its file name, reads its rows, prints its copies to a PDF,
// the preview or the printer, and answers with an error number and text.

#include "reports/motor_reportes.h"

#include "database/base_datos.h"
#include "reports/bloques_reporte.h"
#include "reports/reporte.h"
#include "support/pdf_prueba.h"
#include "support/carpeta_temporal.h"
#include "support/impresora_del_programa.h"
#include "support/variable_entorno.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A listing of the rows of Impresos: enough to run over several sheets.
class ListadoDePrueba final : public Reporte {
public:
    // The title given here becomes the name the preview proposes when saving as PDF, so a second
    // instance with a slash in its title can be registered under another file name.
    explicit ListadoDePrueba(QString titulo = QStringLiteral("Listado")) : titulo_(std::move(titulo)) {}
    QString titulo() const override { return titulo_; }
    void leer(BaseDatos& base, const QVariantMap& seleccion) override
    {
        // With no "Texto" in the selection the pattern is "%", which matches every row; a value
        // without wildcards, such as "ELEGIDA", keeps only rows whose text matches it.
        for (const QSqlRecord& f : base.filas(
                 QStringLiteral("SELECT Para, Texto FROM Impresos WHERE Texto LIKE ? ORDER BY rowid"),
                 {seleccion.value(QStringLiteral("Texto"), QStringLiteral("%"))}))
            tabla_.detalle({f.value(0).toString(), f.value(1).toString()});
        tabla_.columnas = {{QStringLiteral("Columna A"), 1}, {QStringLiteral("Columna B"), 2}};
        // The count is taken before the total row is added, so three detail rows print "3" beside
        // "Totales".
        tabla_.total({QStringLiteral("Totales"), QString::number(tabla_.filas.size())});
    }
    // The total row is always present, so more than one row means at least one detail; an empty
    // Impresos gives exactly one row and the engine answers SinDatos.
    bool tieneDatos() const override { return tabla_.filas.size() > 1; }
    void pintar(Lienzo& lienzo) const override
    {
        pintarTitulo(lienzo, QStringLiteral("LISTADO DE PRUEBA"));
        pintarTabla(lienzo, tabla_);
    }

private:
    QString titulo_;
    TablaReporte tabla_;
};

class MotorReportesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a freshly installed database in its own temporary folder.
        carpeta.crearBaseInstalada();
        base.abrir(carpeta.base());
        // Only "listado.rpt" is registered; the tests expect the engine to find it even when asked
        // for "\\LISTADO.RPT".
        catalogo.agregar(QStringLiteral("listado.rpt"),
                         [] { return std::make_unique<ListadoDePrueba>(); });
    }
    void agregarFilas(int cuantas, const QString& texto = QStringLiteral("FILA"))
    {
        // Numbers are zero-padded to three digits, so i = 7 gives "P007"; searching a page for
        // "P007" cannot also hit "P070" or "P107".
        for (int i = 1; i <= cuantas; ++i)
            base.ejecutar(QStringLiteral("INSERT INTO Impresos (Para, Texto) VALUES (?, ?)"),
                          {QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), texto});
    }
    // The job prints to salida.pdf in the temporary folder with an empty selection; tests change
    // its fields before printing.
    TrabajoImpresion aPdf(const QString& reporte, int copias = 1)
    {
        return {reporte, copias, Destino::ArchivoPdf, carpeta.ruta(QStringLiteral("salida.pdf")),
                {}};
    }
    // Every call builds a new engine over the same database, scripted dialogs and catalogue, so
    // state seen by the dialogs accumulates across calls within a test.
    MotorReportes motor(MotorReportes::ListarImpresoras impresora = ningunaImpresora)
    {
        return MotorReportes(base, dialogos, catalogo, std::move(impresora));
    }

    CarpetaTemporal carpeta;
    BaseDatos base;
    DialogosGuionados dialogos;
    CatalogoReportes catalogo;
};

TEST_F(MotorReportesTest, ReporteDesconocidoYSinDatos)
{
    // The folder part of the path is dropped: the message names only "otro.rpt".
    ResultadoImpresion r = motor().imprimir(aPdf(QStringLiteral("/opt/tarquel/otro.rpt")));
    EXPECT_EQ(r.numero, errores_impresion::ReporteDesconocido);
    EXPECT_EQ(r.texto, QStringLiteral("No se encontró el reporte 'otro.rpt'."));

    r = motor().imprimir(aPdf(QStringLiteral("\\LISTADO.RPT")));
    EXPECT_EQ(r.numero, errores_impresion::SinDatos);
    // A report without data must leave no output file behind.
    EXPECT_FALSE(QFile::exists(carpeta.ruta(QStringLiteral("salida.pdf"))));
}

TEST_F(MotorReportesTest, ErrorDeLaBaseConSuNumero)
{
    // Without the table the report's SELECT fails, and that failure must come back as a non-zero
    // number with text.
    base.ejecutar(QStringLiteral("DROP TABLE Impresos"));
    const ResultadoImpresion r = motor().imprimir(aPdf(QStringLiteral("listado.rpt")));
    EXPECT_NE(r.numero, 0);
    EXPECT_FALSE(r.texto.isEmpty());
}

TEST_F(MotorReportesTest, ArchivoQueNoSePuedeEscribir)
{
    agregarFilas(1);
    TrabajoImpresion t = aPdf(QStringLiteral("listado.rpt"));
    // The parent folder does not exist, so the PDF cannot be opened for writing and the error text
    // must carry the path.
    t.archivoPdf = carpeta.ruta(QStringLiteral("no-existe/salida.pdf"));
    const ResultadoImpresion r = motor().imprimir(t);
    EXPECT_EQ(r.numero, errores_impresion::ArchivoPdf);
    EXPECT_TRUE(r.texto.contains(QStringLiteral("no-existe/salida.pdf")));
}

TEST_F(MotorReportesTest, TablaLargaSigueEnOtrasHojasConSuEncabezadoYLasCopias)
{
    agregarFilas(120);
    ASSERT_TRUE(motor().imprimir(aPdf(QStringLiteral("listado.rpt"), 2)).correcto());
    const QStringList paginas = pdf::paginas(carpeta.ruta(QStringLiteral("salida.pdf")));
    // Two copies of the same table have the same number of sheets, so the total is even and each
    // copy has at least two.
    ASSERT_GE(paginas.size(), 4);
    ASSERT_EQ(paginas.size() % 2, 0);
    const qsizetype porCopia = paginas.size() / 2;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i);
        // The column header is repeated on every sheet, not only the first.
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Columna A")));
        EXPECT_TRUE(paginas[i].contains(
            QStringLiteral("Ejemplar %1 de 2").arg(i < porCopia ? 1 : 2)));
    }
    const QString primera = paginas.mid(0, porCopia).join(QLatin1Char('\n'));
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(primera.contains(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')))) << i;
    // Within one copy the total appears once, on that copy's last sheet.
    EXPECT_EQ(primera.count(QStringLiteral("Totales")), 1);
    EXPECT_TRUE(paginas[porCopia - 1].contains(QStringLiteral("Totales")));
}

TEST_F(MotorReportesTest, LaSeleccionRestringeLasFilas)
{
    agregarFilas(3, QStringLiteral("ELEGIDA"));
    agregarFilas(2, QStringLiteral("OTRA"));
    TrabajoImpresion t = aPdf(QStringLiteral("listado.rpt"));
    t.seleccion = {{QStringLiteral("Texto"), QStringLiteral("ELEGIDA")}};
    ASSERT_TRUE(motor().imprimir(t).correcto());
    const QString texto = pdf::texto(t.archivoPdf);
    EXPECT_EQ(texto.count(QStringLiteral("ELEGIDA")), 3);
    EXPECT_FALSE(texto.contains(QStringLiteral("OTRA")));
}

TEST_F(MotorReportesTest, PantallaAbreLaVistaPrevia)
{
    agregarFilas(1);
    // One scripted answer for the preview's modal run; the emptiness check below proves the
    // preview actually opened and used it.
    dialogos.modales = {1};
    TrabajoImpresion t = aPdf(QStringLiteral("listado.rpt"));
    t.destino = Destino::Pantalla;
    EXPECT_TRUE(motor().imprimir(t).correcto());
    EXPECT_TRUE(dialogos.modales.empty());
    EXPECT_TRUE(dialogos.mensajes.empty());
}

TEST_F(MotorReportesTest, LaVistaPreviaGuardaElPdfDondeSeLaPideYLoDice)
{
    agregarFilas(1);
    // The user presses "Guardar como PDF..." on the preview.
    dialogos.alAbrir = [](QDialog& vista) {
        for (QAction* accion : vista.findChildren<QAction*>())
            if (accion->text() == QStringLiteral("Guardar como PDF...")) accion->trigger();
    };
    const QString elegido = carpeta.ruta(QStringLiteral("listado de abril.pdf"));
    // The answers are used in order: the first save gets the chosen file, the front entry pushed
    // later cancels the titled-with-slash save, then one more cancel, then a path in a missing
    // folder.
    dialogos.rutas = {elegido, {}, carpeta.ruta(QStringLiteral("no-existe/listado.pdf"))};
    TrabajoImpresion t = aPdf(QStringLiteral("listado.rpt"));
    t.destino = Destino::Pantalla;

    // Proposed in the user's documents folder, under the report's own name; never in the data
    // folder beside the database.
    const QString casa = carpeta.ruta(QStringLiteral("casa"));
    const QString documentos = casa + QStringLiteral("/Documentos");
    ASSERT_TRUE(QDir().mkpath(documentos));
    // HOME and XDG_CONFIG_HOME both point at casa, so the user-dirs.dirs written below resolves
    // the documents folder to casa/Documentos.
    VariableEntorno home("HOME", casa.toLocal8Bit());
    VariableEntorno configuracion("XDG_CONFIG_HOME", casa.toLocal8Bit());
    {
        QFile dirs(casa + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
    }
    EXPECT_TRUE(motor().imprimir(t).correcto());
    // The proposal is the report title plus ".pdf" inside the documents folder.
    EXPECT_EQ(dialogos.propuestas, QStringList{documentos + QStringLiteral("/Listado.pdf")});
    // A title with a slash is still one file's name in that folder.
    catalogo.agregar(QStringLiteral("barra.rpt"), [] {
        return std::make_unique<ListadoDePrueba>(QStringLiteral("Listado de Retenciones/Percepciones"));
    });
    // An empty answer cancels this save, leaving the chosen file from the first print as the only
    // one written.
    dialogos.rutas.push_front({});
    TrabajoImpresion conBarra = aPdf(QStringLiteral("barra.rpt"));
    conBarra.destino = Destino::Pantalla;
    EXPECT_TRUE(motor().imprimir(conBarra).correcto());
    EXPECT_EQ(dialogos.propuestas.last(),
              documentos + QStringLiteral("/Listado de Retenciones-Percepciones.pdf"));
    EXPECT_TRUE(pdf::texto(elegido).contains(QStringLiteral("LISTADO DE PRUEBA")));
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    // Only the successful save produces a message; the cancelled one adds nothing.
    EXPECT_EQ(dialogos.mensajes[0].texto, QStringLiteral("El documento se guardó en:\n") + elegido);
    EXPECT_EQ(dialogos.mensajes[0].titulo, QStringLiteral("Información"));
    EXPECT_EQ(dialogos.mensajes[0].icono, Icono::Informacion);

    // Cancelled, nothing is said; a file that cannot be written is the engine's error.
    dialogos.mensajes.clear();
    EXPECT_TRUE(motor().imprimir(t).correcto());
    EXPECT_TRUE(dialogos.mensajes.empty());
    // This print consumes the path in the missing folder; imprimir still reports success while the
    // failure is shown to the user as an error message.
    EXPECT_TRUE(motor().imprimir(t).correcto());
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    EXPECT_TRUE(dialogos.mensajes[0].texto.startsWith(QStringLiteral("Error Nº 502 - ")));
    EXPECT_EQ(dialogos.mensajes[0].titulo, QStringLiteral("Error al imprimir"));
}

TEST_F(MotorReportesTest, SinImpresoraLaVistaPreviaLoDiceYSenalaElPdf)
{
    agregarFilas(1);
    // The user presses "Imprimir..." on the preview of a machine without printers.
    dialogos.alAbrir = [](QDialog& vista) {
        for (QAction* accion : vista.findChildren<QAction*>())
            if (accion->text() == QStringLiteral("Imprimir...")) accion->trigger();
    };
    TrabajoImpresion t = aPdf(QStringLiteral("listado.rpt"));
    t.destino = Destino::Pantalla;
    // The preview is opened and its print action triggered with the default lister that reports no
    // printers.
    EXPECT_TRUE(motor().imprimir(t).correcto());
    // No print dialog: it would offer to print to a file somewhere in the home folder instead.
    EXPECT_EQ(dialogos.clasesAbiertas, QStringList{QStringLiteral("VistaPrevia")});
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    EXPECT_EQ(dialogos.mensajes[0].texto,
              QStringLiteral("No hay ninguna impresora configurada en este equipo.\nPuede guardar "
                             "el documento con \"Guardar como PDF...\" de esta ventana e "
                             "imprimirlo en otro equipo."));
    // The notice uses a warning title rather than the error title used for failed saves.
    EXPECT_EQ(dialogos.mensajes[0].titulo, QStringLiteral("Atención"));
}

} // namespace
