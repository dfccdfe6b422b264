// Closing a declaration and writing its file: the questions before anything changes, the closing
// together with the file, and the failures that must leave neither a file nor a closed
// declaration behind.

#include "declarations/emision_declaracion.h"
#include "support/base_declaraciones.h"
#include "support/fallas_sistema.h"
#include "support/locale_c.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

using namespace prueba_declaraciones;

// Exact bytes expected for the header line of the fixture's declaration when it has no
// withholdings. sinRetencionesElArchivoEsSoloLaCabecera compares the file to this plus CRLF.
const QString kCabeceraSola = QStringLiteral(
    "C00012301200405000001CASA CENTRAL                            TRESVALLE           "
    "NM30123456789100000*");

class EmisionTest : public BaseDeclaraciones {
protected:
    EmisionTest()
    {
        // The fixture prepares a due date for May 2004 (2004-06-15), one open header with one
        // withholding (00000042), and an existing destination folder. Several tests expect these
        // values in messages and file names.
        activarEntorno();
        vencimiento(2004, 5, QStringLiteral("2004-06-15"));
        id = cabecera();
        retencion(id, {.comprobante = QStringLiteral("00000042")});
        destino = carpeta.ruta(QStringLiteral("destino"));
        QDir().mkpath(destino);
    }

    // The user confirms the closing, types the observation and chooses the folder.
    std::optional<DeclaracionEmitida> emitir(const QString& observacion = {},
                                             const PasosEmision& pasos = {})
    {
        // Queues one reply per dialog: Si, the observation text, and the folder. On a declaration
        // already closed there is no closing question, so the Si answers the replace question
        // instead, if one is asked.
        dialogs.respuestas = {Respuesta::Si};
        dialogs.textos = {observacion};
        dialogs.rutas = {destino};
        return emitirDeclaracion(contexto, id, pasos);
    }

    // The name that emitting the fixture's declaration produces. Every file check looks for this
    // name.
    QString rutaFinal() const { return QDir(destino).filePath(QStringLiteral("DJ_000123_0001_01_2004_05_00.TXT")); }
    QStringList enDestino() const
    {
        // Hidden entries are listed too, so a leftover under any name shows up in the folder
        // checks.
        return QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray archivo() const
    {
        QFile f(rutaFinal());
        // An empty QByteArray when the file is missing. A QByteArray captured when no file existed
        // therefore compares equal only while there is still no file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The declaration untouched: still open, no observation mark, still active, nothing said of
    // success.
    void sinCambios()
    {
        // Estado "2" is open and "3" is closed, as the success test checks.
        EXPECT_EQ(campo(id, "Estado"), QLatin1String("2"));
        EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("N"));
        EXPECT_EQ(entorno.idCabecera(), id);
        // "Información" is the success message's title, so its absence means success was not
        // reported.
        for (const Mensaje& m : dialogs.mensajes) EXPECT_NE(m.titulo, QLatin1String("Información"));
    }

    qint64 id = 0;
    QString destino;
};

TEST_F(EmisionTest, cierraLaDeclaracionCuandoElArchivoEstaEnSuLugar)
{
    entorno.activarCabecera(id);
    QStringList orden;
    PasosEmision pasos;
    // Records each print call with its control code. The check at the end proves the print ran
    // exactly once, with the emitted file's code.
    pasos.imprimir = [&](const DeclaracionEmitida& e) {
        orden << QStringLiteral("imprimir ") + e.archivo.codigoControl;
    };
    // What an emission killed halfway left behind is recognisable, and this one replaces it.
    {
        // A leftover named like the temporary file of the final name must not survive. After
        // emission the folder lists only the final file.
        QFile resto(rutaFinal() + QStringLiteral(".tmp"));
        ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
        resto.write("C000123 a medio escribir");
    }
    // The observation keeps its surrounding spaces in the result (checked below) and sets MarcaObs
    // to "S".
    const auto emitida = emitir(QStringLiteral("  con observación  "), pasos);
    ASSERT_TRUE(emitida);

    // Three messages in order: the closing question, the observation prompt, and the success
    // message.
    ASSERT_EQ(dialogs.mensajes.size(), 3u);
    const Mensaje& pregunta = dialogs.mensajes[0];
    EXPECT_EQ(pregunta.texto,
              QString::fromUtf8("Esta función cerrará la cabecera correspondiente a las "
                                "retenciones/percepciones del mes de Mayo de 2004.\n"
                                "Después de esto no podrá hacer ningún cambio en ella\n"
                                "a menos que la rectifique.\n\n¿Confirma?"));
    EXPECT_EQ(pregunta.titulo, QString::fromUtf8("¡Atención!"));
    // The closing question defaults to No.
    EXPECT_EQ(pregunta.porDefecto, Respuesta::No);
    EXPECT_EQ(dialogs.mensajes[1].titulo,
              QString::fromUtf8("Imprimir Declaración Jurada - OBSERVACIÓN"));
    const Mensaje& exito = dialogs.mensajes[2];
    EXPECT_EQ(exito.texto, QString::fromUtf8("El archivo DJ_000123_0001_01_2004_05_00.TXT\n"
                                             "ha sido generado con éxito en:\n")
                               + QDir::toNativeSeparators(destino) + QDir::separator());
    EXPECT_EQ(exito.titulo, QString::fromUtf8("Información"));
    EXPECT_EQ(orden, QStringList{QStringLiteral("imprimir ") + emitida->archivo.codigoControl});

    EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
    EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("S"));
    EXPECT_EQ(emitida->cabecera.estado, QLatin1String("3"));
    EXPECT_EQ(emitida->observacion, QString::fromUtf8("  con observación  "));
    EXPECT_EQ(emitida->fechaVencimiento, QDate(2004, 6, 15));
    EXPECT_EQ(enDestino(), QStringList{QStringLiteral("DJ_000123_0001_01_2004_05_00.TXT")});
    // The closed declaration was the active one: none is active now.
    EXPECT_FALSE(entorno.cabeceraActual());
    EXPECT_EQ(paneles(), (QStringList{QStringLiteral("Anio: (ninguno)"),
                                      QStringLiteral("Mes: (ninguno)"), QStringLiteral("R: 00")}));
}

TEST_F(EmisionTest, unaObservacionEnBlancoNoMarcaLaDeclaracionYSeCortaEnCien)
{
    // Blank text counts as no observation, so the mark stays "N".
    ASSERT_TRUE(emitir(QStringLiteral("   ")));
    EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("N"));

    // The declaration is now closed, so the queued Si answers the replace question. The mark "S"
    // changes the header bytes, so that question is asked. 120 characters come back cut to 100.
    const auto larga = emitir(QString(120, QLatin1Char('x')));
    ASSERT_TRUE(larga);
    EXPECT_EQ(larga->observacion.size(), 100);
    EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("S"));
}

TEST_F(EmisionTest, otraDeclaracionActivaSigueActiva)
{
    const qint64 otra = cabecera({.mes = QStringLiteral("06")});
    entorno.activarCabecera(otra);
    ASSERT_TRUE(emitir());
    // Closing one declaration does not clear the active one when another is active.
    EXPECT_EQ(entorno.idCabecera(), otra);
}

// A file already in the folder may be the one handed in: emitted again (the only way to print the
// declaration again), one with other bytes is replaced only on the user's word, and No leaves the
// file, the declaration and its mark as they were. The same bytes, or another folder, ask nothing.
TEST_F(EmisionTest, unArchivoDistintoEnLaCarpetaSeReemplazaSoloSiElUsuarioLoDice)
{
    // %1 is the chosen folder with native separators and a trailing separator.
    const QString pregunta = QString::fromUtf8(
        "La carpeta:\n%1\nya tiene un archivo DJ_000123_0001_01_2004_05_00.TXT distinto del que se "
        "va a generar. Ese archivo puede ser el que ya se entregó.\n\n¿Desea reemplazarlo?");
    const QString otra = carpeta.ruta(QStringLiteral("otra"));
    QDir().mkpath(otra);
    const struct {
        const char* nombre;
        bool cerrada;          // emitted before: closed, the folder holds its file
        QString observacion;   // of this emission ("S" at position 82 of the header when any)
        bool otraCarpeta;
        std::optional<Respuesta> respuesta;  // to the question; none: no question is asked
        bool reemplaza;
    } casos[] = {
        {"otro archivo, No", true, QStringLiteral("REIMPRESION"), false, Respuesta::No, false},
        {"otro archivo, Sí", true, QStringLiteral("REIMPRESION"), false, Respuesta::Si, true},
        {"los mismos bytes", true, QString(), false, std::nullopt, true},
        {"otra carpeta", true, QStringLiteral("REIMPRESION"), true, std::nullopt, true},
        // A file of the name from elsewhere, while the declaration is still open: No keeps it open.
        {"abierta, otro archivo, No", false, QString(), false, Respuesta::No, false},
    };
    // "los mismos bytes" emits twice with no observation, so both files carry "N" and are
    // identical, and no question appears.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Reopens the declaration, clears its mark, and deletes the file from both folders, so
        // each case starts from its own setup.
        sql("UPDATE Cabeceras SET Estado = '2', MarcaObs = 'N'");
        QFile::remove(QDir(otra).filePath(QFileInfo(rutaFinal()).fileName()));
        QFile::remove(rutaFinal());
        // The earlier emission uses an empty observation, so the file it leaves carries the mark
        // "N".
        if (c.cerrada) {
            ASSERT_TRUE(emitir());
        } else {
            QFile ajeno(rutaFinal());
            ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
            ajeno.write("C000123 de otra base\r\n");
        }
        // Captured after setup and before the emission under test. These are the bytes a refusal
        // must leave in place.
        const QByteArray antes = archivo();
        const QString estado = campo(id, "Estado");

        dialogs.mensajes.clear();
        dialogs.respuestas = {};
        // An open declaration asks the closing question first. Its Si must come before the reply
        // to the replace question.
        if (!c.cerrada) dialogs.respuestas.push_back(Respuesta::Si);  // the closing question
        if (c.respuesta) dialogs.respuestas.push_back(*c.respuesta);
        dialogs.textos = {c.observacion};
        dialogs.rutas = {c.otraCarpeta ? otra : destino};
        bool impresa = false;
        PasosEmision pasos;
        pasos.imprimir = [&](const DeclaracionEmitida&) { impresa = true; };
        const auto emitida = emitirDeclaracion(contexto, id, pasos);

        const auto preguntada =
            std::find_if(dialogs.mensajes.begin(), dialogs.mensajes.end(),
                         [](const Mensaje& m) { return m.texto.contains(QStringLiteral("Desea reemplazarlo")); });
        // The replace question appears exactly when the case supplies an answer for it.
        ASSERT_EQ(preguntada != dialogs.mensajes.end(), c.respuesta.has_value());
        if (c.respuesta) {
            EXPECT_EQ(preguntada->texto,
                      pregunta.arg(QDir::toNativeSeparators(destino) + QDir::separator()));
            EXPECT_EQ(preguntada->titulo, QString::fromUtf8("¡Atención!"));
            EXPECT_EQ(preguntada->botones, Botones::SiNo);
            EXPECT_EQ(preguntada->porDefecto, Respuesta::No);
        }
        EXPECT_EQ(emitida.has_value(), c.reemplaza);
        EXPECT_EQ(impresa, c.reemplaza);
        // A declined replacement changes nothing. The only entry in the folder is the earlier
        // file.
        if (!c.reemplaza) {
            // Nothing changed: the file byte for byte, the state, the mark; no success said.
            EXPECT_EQ(archivo(), antes);
            EXPECT_EQ(campo(id, "Estado"), estado);
            EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("N"));
            EXPECT_EQ(enDestino(), QStringList{QFileInfo(rutaFinal()).fileName()});
            for (const Mensaje& m : dialogs.mensajes)
                EXPECT_NE(m.titulo, QLatin1String("Información"));
            continue;
        }
        const QString marca = c.observacion.isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
        EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
        EXPECT_EQ(campo(id, "MarcaObs"), marca);
        // The expected content is built with the same builder the emission uses, from the header
        // it returned and this case's mark.
        const QByteArray esperado =
            armarArchivoDeclaracion(base, emitida->cabecera, marca, QLocale()).contenido();
        QFile escrito(QDir(c.otraCarpeta ? otra : destino)
                          .filePath(QFileInfo(rutaFinal()).fileName()));
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        EXPECT_EQ(escrito.readAll(), esperado);
        // The folder not chosen keeps what it held.
        if (c.otraCarpeta) {
            // With the other folder chosen, the destination's earlier file is left exactly as it
            // was.
            EXPECT_EQ(archivo(), antes);
        }
    }
}

TEST_F(EmisionTest, sinRetencionesElArchivoEsSoloLaCabecera)
{
    base.ejecutar(QStringLiteral("DELETE FROM Retenciones"));
    const auto emitida = emitir();
    ASSERT_TRUE(emitida);
    QFile archivo(rutaFinal());
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Only the header line plus CRLF. kCabeceraSola holds the exact bytes.
    EXPECT_EQ(archivo.readAll(), kCabeceraSola.toLatin1() + "\r\n");
    EXPECT_FALSE(emitida->archivo.hayMovimientos);
    EXPECT_EQ(emitida->archivo.validas + emitida->archivo.anuladas, 0);
    // With no withholdings there are no valid or annulled rows and no groups.
    EXPECT_TRUE(emitida->archivo.grupos.empty());
    // The header alone, summed independently.
    EXPECT_EQ(emitida->archivo.codigoControl, QLatin1String("00245721"));
}

TEST_F(EmisionTest, loQueDetieneAntesDeCambiarNada)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString mensaje;
        QString titulo;
    };
    const std::vector<Caso> casos{
        {"no confirma", [&] { dialogs.respuestas = {Respuesta::No}; }, QString(), QString()},
        {"turno abierto",
         [&] {
             // A shift with only a start date and time. The emission refuses while the declaration
             // has it.
             base.ejecutar(QStringLiteral("INSERT INTO Turnos (IdCabecera, Fecha_Desde, Hora_Desde) "
                                          "VALUES (?, '2004-05-02', '08:00:00')"),
                           {id});
         },
         QStringLiteral("Esta Cabecera tiene un turno sin cerrar. Debe cerrarlo desde "
                        "<Administracion de Turnos>"),
         QStringLiteral("No se puede cerrar la DDJJ")},
        {"sin vencimiento", [&] { base.ejecutar(QStringLiteral("DELETE FROM Vencimientos")); },
         QString::fromUtf8("No se encuentra cargada la fecha de vencimiento para el pago de la "
                           "declaración jurada correspondiente al mes 05 del año 2004"),
         QString::fromUtf8("Imposible generar Declaración Jurada...")},
        {"sin carpeta", [&] { dialogs.rutas = {QString()}; }, QString(), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        entorno.activarCabecera(id);
        dialogs.mensajes.clear();
        // The default replies are set before preparar, so a case can override them: No to the
        // closing question, or an empty folder.
        dialogs.respuestas = {Respuesta::Si};
        dialogs.textos = {QStringLiteral("obs")};
        dialogs.rutas = {destino};
        caso.preparar();
        // Called directly, not through emitir, because emitir would replace the queued replies
        // that preparar set.
        EXPECT_FALSE(emitirDeclaracion(contexto, id));
        sinCambios();
        EXPECT_TRUE(enDestino().isEmpty());
        if (!caso.mensaje.isEmpty()) {
            EXPECT_EQ(dialogs.mensajes.back().texto, caso.mensaje);
            EXPECT_EQ(dialogs.mensajes.back().titulo, caso.titulo);
        }
        // Undoes whatever preparar added or removed, so the next case meets the fixture as built.
        base.ejecutar(QStringLiteral("DELETE FROM Turnos"));
        if (!base.existe(QStringLiteral("SELECT 1 FROM Vencimientos")))
            vencimiento(2004, 5, QStringLiteral("2004-06-15"));
    }
}

// Failures after the file was started: the file is never left under its name, the declaration
// stays open and active, the print is not reached, and the user is told why.
TEST_F(EmisionTest, unaFallaNoDejaArchivoNiDeclaracionCerrada)
{
    // The causes are the program's words under any locale.
    const LocaleC localeC;
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString titulo;
        QString mensaje;  // what the text must hold
    };
    // Both are optional so they exist only in the case that needs them. Resetting them at the end
    // of each case ends the reader's open transaction and the simulated faults.
    std::optional<BaseDatos> lector;  // another program holding the file open for reading
    std::optional<FallasSistema> fallas;
    const std::vector<Caso> casos{
        {"el disco falla al cerrar el archivo",
         [&] {
             fallas.emplace();
             // Closing the temporary file fails. The message must then name the folder and the
             // disk error.
             fallas->sinCerrar(rutaFinal() + QStringLiteral(".tmp"));
         },
         QStringLiteral("Error 75"),
         QString::fromUtf8("No se pudo generar el archivo DJ_000123_0001_01_2004_05_00.TXT en %1/\n"
                           "error de lectura o escritura del disco")
             .arg(QDir::toNativeSeparators(destino))},
        {"el nombre del archivo está ocupado por una carpeta",
         [&] { QDir().mkpath(QDir(rutaFinal()).filePath(QStringLiteral("adentro"))); },
         QStringLiteral("Error 75"),
         QStringLiteral("No se pudo generar el archivo DJ_000123_0001_01_2004_05_00.TXT")},
        {"la carpeta no existe", [&] { QDir(destino).removeRecursively(); },
         QStringLiteral("Error 75"),
         QStringLiteral("No se pudo generar el archivo DJ_000123_0001_01_2004_05_00.TXT")},
        {"la base rechaza el cierre",
         [&] {
             // The trigger's text must reach the user's message as it stands.
             base.ejecutar(QStringLiteral("CREATE TRIGGER bloqueo BEFORE UPDATE ON Cabeceras "
                                          "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
         },
         QString(), QStringLiteral("disco lleno")},
        {"otro programa lee la base en el momento del cierre",
         [&] {
             // The reader's open transaction holds the database file while the closing is
             // committed. With a short busy wait, the emission fails quickly instead of blocking.
             base.setEsperaOcupada(50);
             lector.emplace();
             lector->abrir(carpeta.base());
             lector->ejecutar(QStringLiteral("BEGIN"));
             lector->valor(QStringLiteral("SELECT COUNT(*) FROM Cabeceras"));
         },
         QString(), QStringLiteral("está en uso por otro programa")},
        {"a una retención le falta el importe",
         [&] {
             // A withholding with no gross amount. Its error names the receipt and says that
             // nothing was written or closed.
             retencion(id, {.comprobante = QStringLiteral("00000043"), .bruto = nullptr});
         },
         QString::fromUtf8("Imposible generar Declaración Jurada..."),
         QString::fromUtf8("Falta el importe bruto del comprobante 00000043.\n"
                           "No se generó el archivo y la declaración no fue cerrada.")},
        {"falta la sucursal de la declaración",
         [&] { base.ejecutar(QStringLiteral("DELETE FROM Sucursales WHERE Sucursal = '0001'")); },
         QString::fromUtf8("Imposible generar Declaración Jurada..."),
         QStringLiteral("No se encuentra la sucursal 0001 del agente 000123.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        entorno.activarCabecera(id);
        dialogs.mensajes.clear();
        caso.preparar();
        bool impreso = false;
        PasosEmision pasos;
        pasos.imprimir = [&](const DeclaracionEmitida&) { impreso = true; };
        EXPECT_FALSE(emitir(QStringLiteral("obs"), pasos));

        // Nothing may exist as a file under the final name.
        EXPECT_FALSE(QFileInfo(rutaFinal()).isFile());
        // Together with the line above, the only allowed entry is the directory that one case puts
        // under the final name.
        for (const QString& resto : enDestino())
            EXPECT_EQ(QDir(destino).filePath(resto), rutaFinal()) << "quedó " << resto.toStdString();
        EXPECT_FALSE(impreso);
        sinCambios();
        const Mensaje& aviso = dialogs.mensajes.back();
        EXPECT_TRUE(aviso.texto.contains(caso.mensaje)) << aviso.texto.toStdString();
        if (!caso.titulo.isEmpty()) { EXPECT_EQ(aviso.titulo, caso.titulo); }
        // Cases without a fixed title expect a title starting "Error ".
        if (caso.titulo.isEmpty()) {
            EXPECT_TRUE(aviso.titulo.startsWith(QLatin1String("Error ")));
        }

        // Put things back for the next case.
        lector.reset();
        fallas.reset();
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        base.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS bloqueo"));
        base.ejecutar(QStringLiteral("DELETE FROM Retenciones WHERE Nro_Comprobante = '00000043'"));
        // Restores the branch row removed by the sucursal case, with the fixture's values.
        if (!leerSucursal(base, QStringLiteral("000123"), QStringLiteral("0001")))
            sql("INSERT INTO Sucursales (Nro_Agente, Sucursal, Nro_Comprobante, Descripcion, "
                "Localidad) VALUES ('000123', '0001', '00000050', 'CASA CENTRAL', 'TRESVALLE')");
    }
}

// The disk fails as the closing is committed, after the file has its name: the declaration stays as
// it was and the folder keeps what it held (nothing, or the file emitted before, byte for byte).
// Where the file system cannot keep the replaced file, the new one stays and the message says so.
// The engine's cause is said in the program's words, also under a C locale.
TEST_F(EmisionTest, unaFallaAlConfirmarDejaLaCarpetaComoEstaba)
{
    const LocaleC localeC;
    struct Caso {
        const char* nombre;
        bool emitidaAntes;
        // When true, the file system cannot keep the replaced file during the swap, so the new
        // file stays even though the commit fails.
        bool sinIntercambio;
    };
    const std::vector<Caso> casos{
        {"primera emisión", false, false},
        {"emitida otra vez", true, false},
        {"emitida otra vez donde no se conserva el anterior", true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QByteArray anterior;
        if (caso.emitidaAntes) {
            ASSERT_TRUE(emitir());
            // The bytes of the earlier emission. Where nothing may change, the folder must still
            // hold exactly these.
            anterior = archivo();
        }
        entorno.activarCabecera(id);
        dialogs.mensajes.clear();
        const QString estado = campo(id, "Estado");

        bool impreso = false;
        {
            // The faults live only in this block. The checks and cleanup below run on a working
            // disk.
            FallasSistema fallas;
            if (caso.sinIntercambio) fallas.sinIntercambio();
            // Syncing the journal fails while the closing is committed. This is the failure
            // reported as Error 3040.
            fallas.sinAsegurar(carpeta.base() + QStringLiteral("-journal"));
            PasosEmision pasos;
            pasos.imprimir = [&](const DeclaracionEmitida&) { impreso = true; };
            EXPECT_FALSE(emitir(QStringLiteral("obs"), pasos));
            EXPECT_GT(fallas.fallas(), 0);
        }

        EXPECT_FALSE(impreso);
        EXPECT_EQ(campo(id, "Estado"), estado);
        EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("N"));
        const Mensaje& aviso = dialogs.mensajes.back();
        EXPECT_EQ(aviso.titulo, QStringLiteral("Error 3040"));
        EXPECT_TRUE(aviso.texto.contains(QString::fromUtf8("(el disco no confirmó lo escrito)")))
            << aviso.texto.toStdString();
        // The engine's cause is given in the program's words. No English engine text may leak,
        // even under the C locale.
        EXPECT_FALSE(aviso.texto.contains(QStringLiteral("I/O"))) << aviso.texto.toStdString();
        if (caso.sinIntercambio) {
            EXPECT_TRUE(aviso.texto.startsWith(
                QStringLiteral("El archivo DJ_000123_0001_01_2004_05_00.TXT se generó en ")))
                << aviso.texto.toStdString();
            EXPECT_EQ(enDestino(), QStringList{QStringLiteral("DJ_000123_0001_01_2004_05_00.TXT")});
            // The earlier file could not be kept, so the new one is in place with different bytes.
            EXPECT_NE(archivo(), anterior);
        } else {
            EXPECT_TRUE(aviso.texto.contains(QString::fromUtf8("No se guardó nada")))
                << aviso.texto.toStdString();
            EXPECT_EQ(enDestino(), caso.emitidaAntes
                                       ? QStringList{QStringLiteral("DJ_000123_0001_01_2004_05_00.TXT")}
                                       : QStringList{});
            // With no earlier emission, both sides are empty because there is no file.
            EXPECT_EQ(archivo(), anterior);
        }

        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        // Reopens the declaration so the next case starts open.
        sql("UPDATE Cabeceras SET Estado = '2', MarcaObs = 'N'");
    }
}

// The disk does not confirm the folder once the file has its name: the file is whole and stays,
// the first time and when it replaces an earlier one; the declaration is closed, the print
// follows, and the user is warned to check the folder instead of being told of success.
TEST_F(EmisionTest, unaCarpetaQueElDiscoNoConfirmaConservaElArchivo)
{
    FallasSistema fallas;
    // Confirming the destination folder fails each time a file gets its name there.
    fallas.sinAsegurar(destino);
    const QString advertencia =
        QString::fromUtf8("El archivo DJ_000123_0001_01_2004_05_00.TXT\nha sido generado en:\n%1\n"
                          "pero el disco no confirmó que la carpeta lo haya registrado (%2).\n"
                          "Antes de entregarlo, verifique que el archivo esté en esa carpeta.")
            .arg(QDir::toNativeSeparators(destino) + QDir::separator(),
                 QString::fromUtf8("error de lectura o escritura del disco"));
    // The first pass closes the declaration. The second replaces the file: the mark "S" changes
    // the bytes, and the queued Si answers the replace question.
    for (const QString& observacion : {QString(), QStringLiteral("otra vez")}) {
        SCOPED_TRACE(observacion.toStdString());
        dialogs.mensajes.clear();
        bool impreso = false;
        PasosEmision pasos;
        pasos.imprimir = [&](const DeclaracionEmitida&) { impreso = true; };
        const auto emitida = emitir(observacion, pasos);
        ASSERT_TRUE(emitida);
        EXPECT_TRUE(impreso);
        EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
        EXPECT_EQ(enDestino(), QStringList{QStringLiteral("DJ_000123_0001_01_2004_05_00.TXT")});
        // The file on disk is complete: it equals the builder's output for the header and mark the
        // emission returned.
        EXPECT_EQ(archivo(), armarArchivoDeclaracion(base, emitida->cabecera,
                                                     emitida->cabecera.marcaObs, QLocale())
                                 .contenido());
        const Mensaje& aviso = dialogs.mensajes.back();
        EXPECT_EQ(aviso.titulo, QString::fromUtf8("Atención"));
        EXPECT_EQ(aviso.icono, Icono::Exclamacion);
        EXPECT_EQ(aviso.texto, advertencia);
    }
    // At least one fault per emission, since both passes name a file in the folder.
    EXPECT_GE(fallas.fallas(), 2);
}

} // namespace
