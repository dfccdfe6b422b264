// A month imported, handed in, rectified and imported again, its rectification undone and imported
// once more: every file the month hands in is named by its own filing, and none already written is
// replaced.

#include "declarations/deshacer_importacion.h"
#include "declarations/emision_declaracion.h"
#include "declarations/rectificacion_cabecera.h"
#include "import/base_importacion.h"

#include <QDir>
#include <map>

namespace {

using namespace prueba_importacion;

class RectificacionImportadaTest : public BaseImportacion {
protected:
    RectificacionImportadaTest()
    {
        prueba::vencimiento(base, {.anio = 2008, .mes = 4, .fecha = QStringLiteral("2008-05-15")});
        entorno.activarAgente(QStringLiteral("000123"));
        entorno.activarSucursal(QStringLiteral("0001"));
        entorno.activarRegimen(QStringLiteral("01"));
        destino = carpeta.ruta(QStringLiteral("presentadas"));
        QDir().mkpath(destino);
    }

    // April 2008 as the agent's own system writes it: an original, one withholding.
    void importarAbril(std::deque<Respuesta> respuestas = {})
    {
        importarDDJJ({C{.mes = QStringLiteral("04")}.linea(), R{}.linea()},
                     std::move(respuestas));
    }
    // D.Jurada, no observation, to the folder of the files handed in: the file's name.
    QString emitir(qint64 id)
    {
        dialogos.respuestas = {Respuesta::Si};
        dialogos.textos = {std::nullopt};
        dialogos.rutas = {destino};
        const auto emitida = emitirDeclaracion(e.contexto, id);
        if (!emitida) return QStringLiteral("(no se emitió)");
        const QString nombre = emitida->archivo.nombre;
        QFile f(QDir(destino).filePath(nombre));
        f.open(QIODevice::ReadOnly);
        EXPECT_FALSE(presentados.contains(nombre)) << nombre.toStdString();
        presentados[nombre] = f.readAll();
        return nombre;
    }
    void rectificar(qint64 id)
    {
        dialogos.respuestas = {Respuesta::Si};
        ASSERT_EQ(rectificarCabecera(e.contexto, id), Rectificacion::Hecha);
    }
    QString campo(qint64 id, const char* nombre)
    {
        return base.valor(QStringLiteral("SELECT %1 FROM Cabeceras WHERE IdCabecera = ?")
                              .arg(QLatin1String(nombre)),
                          {id})
            .toString();
    }

    QString destino;
    std::map<QString, QByteArray> presentados;  // every file handed in, as written
};

TEST_F(RectificacionImportadaTest, DeshacerUnaRectificacionConservaSuNumero)
{
    importarAbril();
    const qint64 id = idImportada();
    EXPECT_EQ(emitir(id), QStringLiteral("DJ_000123_0001_01_2008_04_00.TXT"));
    rectificar(id);
    importarAbril({Respuesta::Si});  // its withholdings replaced
    EXPECT_EQ(emitir(id), QStringLiteral("DJ_000123_0001_01_2008_04_01.TXT"));
    rectificar(id);

    // Undone, the rectification stays: open, empty, no longer imported, with its number.
    dialogos.respuestas = {Respuesta::Si};
    ASSERT_TRUE(deshacerImportacion(e.contexto, id));
    EXPECT_TRUE(dialogos.mensajes.back().texto.endsWith(
        QStringLiteral("Es la rectificación 02 de un mes ya presentado: la declaración queda "
                       "abierta y sin retenciones, con ese número.")));
    EXPECT_EQ(campo(id, "Rectifica"), QLatin1String("02"));
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("2"));
    EXPECT_EQ(campo(id, "Origen"), QLatin1String("M"));
    EXPECT_EQ(contar("Retenciones", id), 0);

    // The same file imported once more goes into it, and its file is the month's next filing.
    importarAbril();
    EXPECT_EQ(idImportada(), id);
    EXPECT_EQ(campo(id, "Origen"), QLatin1String("I"));
    EXPECT_EQ(emitir(id), QStringLiteral("DJ_000123_0001_01_2008_04_02.TXT"));
    EXPECT_TRUE(presentados[QStringLiteral("DJ_000123_0001_01_2008_04_02.TXT")].startsWith(
        "C00012301200804020001"));
    // The files handed in before are as they were written.
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 3);
    for (const auto& [nombre, bytes] : presentados) {
        QFile f(QDir(destino).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
        EXPECT_EQ(f.readAll(), bytes) << nombre.toStdString();
    }
}

} // namespace
