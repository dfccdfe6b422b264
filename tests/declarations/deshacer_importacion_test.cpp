// Undoing an imported declaration: everything the import wrote for it goes, in one transaction,
// and nothing a user typed is ever lost with it.

#include "declarations/deshacer_importacion.h"
#include "support/base_declaraciones.h"

namespace {

using namespace prueba_declaraciones;

// Every test gets a fresh fixture, and activarEntorno runs in its constructor, so each test body
// starts after it.
class DeshacerTest : public BaseDeclaraciones {
protected:
    DeshacerTest() { activarEntorno(); }

    // Builds an imported declaration: a header with origen "I" and two withholdings, 00000001 and
    // 00000002, marked "I". Each withholding also gets an anticipo of 10.00 and other withholdings
    // of 5.00, so an untouched import counts {2, 2, 2, 1} in filas.
    qint64 importada(const QString& regimen)
    {
        const qint64 id = cabecera({.regimen = regimen, .origen = QStringLiteral("I")});
        for (const char* nro : {"00000001", "00000002"}) {
            retencion(id, {.comprobante = QString::fromLatin1(nro), .marca = QStringLiteral("I")});
            anticipo(id, QString::fromLatin1(nro), QStringLiteral("000456"), QStringLiteral("1"), "10.00");
            otrasRetenciones(id, QString::fromLatin1(nro), "5.00");
        }
        return id;
    }

    std::array<qint64, 4> filas(qint64 id)
    {
        // The order is Retenciones, Guias, Retenciones_B, Cabeceras. Every expected std::array in
        // these tests follows it.
        return {contar("Retenciones", id), contar("Guias", id), contar("Retenciones_B", id),
                contar("Cabeceras", id)};
    }
};

TEST_F(DeshacerTest, borraLoQueLaImportacionEscribioSegunElRegimen)
{
    using F = std::array<qint64, 4>;
    // Detail rows go in "09", "10", "11", "12", "14", "15", "16"; other withholdings in "11", "12"
    // and "16".
    const std::pair<const char*, F> casos[] = {
        {"11", F{0, 0, 0, 0}}, {"12", F{0, 0, 0, 0}}, {"16", F{0, 0, 0, 0}}, {"09", F{0, 0, 2, 0}},
        {"01", F{0, 2, 2, 0}},
    };
    // The header always goes. Regimes 11, 12 and 16 lose every row. "09" keeps its two
    // Retenciones_B rows, and "01" also keeps its two Guias rows, as the comment above the cases
    // says.
    for (const auto& [regimen, quedan] : casos) {
        SCOPED_TRACE(regimen);
        // Removes the headers of the previous regime so that each pass starts with only its own
        // two declarations.
        base.ejecutar(QStringLiteral("DELETE FROM Cabeceras"));
        const qint64 id = importada(QString::fromLatin1(regimen));
        // Another branch's declaration uses the same receipt numbers: its rows stay.
        const qint64 otra = cabecera({.sucursal = QStringLiteral("0002"),
                                      .regimen = QString::fromLatin1(regimen),
                                      .origen = QStringLiteral("I")});
        // The same receipt number 00000001 under branch 0002 checks that the undo picks rows by
        // declaration, not by receipt alone.
        anticipo(otra, QStringLiteral("00000001"), QStringLiteral("000456"), QStringLiteral("9"), "1.00");
        otrasRetenciones(otra, QStringLiteral("00000001"), "1.00");

        dialogs.respuestas = {Respuesta::Si};
        EXPECT_TRUE(deshacerImportacion(contexto, id));
        EXPECT_EQ(filas(id), quedan);
        // Only the other declaration's Guias row, Retenciones_B row and header exist, and all
        // three must survive. It never had Retenciones rows.
        EXPECT_EQ(filas(otra), (F{0, 1, 1, 1}));
        // The question is the last message, so a successful undo shows nothing after the user's
        // Si.
        EXPECT_EQ(dialogs.mensajes.back().texto,
                  QString::fromUtf8("¿Deshacer la importación de la Declaración seleccionada?"));
    }
}

// A rectification tells that the month was handed in: what the import wrote goes, the declaration
// stays with its number, open and no longer imported, and stays active when it was.
TEST_F(DeshacerTest, unaRectificacionQuedaVaciaConSuNumero)
{
    const qint64 id = importada(QStringLiteral("11"));
    // Only one header exists, so this touches just the imported declaration. Descartados is set so
    // the undo can be seen resetting it to 0.
    sql("UPDATE Cabeceras SET Rectifica = '02', Descartados = 3");
    entorno.activarCabecera(id);
    dialogs.respuestas = {Respuesta::Si};
    EXPECT_TRUE(deshacerImportacion(contexto, id));
    // Only the header is left, with Estado "2" (open) and Origen "M" instead of "I".
    EXPECT_EQ(filas(id), (std::array<qint64, 4>{0, 0, 0, 1}));
    EXPECT_EQ(campo(id, "Rectifica"), QLatin1String("02"));
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("2"));
    EXPECT_EQ(campo(id, "Origen"), QLatin1String("M"));
    EXPECT_EQ(campo(id, "Descartados"), QLatin1String("0"));
    EXPECT_EQ(entorno.idCabecera(), id);
    EXPECT_EQ(dialogs.mensajes.back().texto,
              QString::fromUtf8("¿Deshacer la importación de la Declaración seleccionada?\n\nEs "
                                "la rectificación 02 de un mes ya presentado: la declaración queda "
                                "abierta y sin retenciones, con ese número."));
    // It is no longer among the imported declarations that can be undone.
    EXPECT_FALSE(base.existe(QStringLiteral("SELECT 1 FROM Cabeceras WHERE Origen = 'I' AND "
                                            "Estado <= '2'")));
}

TEST_F(DeshacerTest, unaDeclaracionSinRetencionesSeBorraSola)
{
    const qint64 id = cabecera({.origen = QStringLiteral("I")});
    dialogs.respuestas = {Respuesta::Si};
    EXPECT_TRUE(deshacerImportacion(contexto, id));
    EXPECT_EQ(contar("Cabeceras", id), 0);
}

TEST_F(DeshacerTest, unaFilaCorregidaOCargadaAManoLoImpide)
{
    const std::pair<const char*, QVariant> marcas[] = {
        {"corregida", QStringLiteral("C")}, {"cargada a mano", QString()}, {"sin marca", QVariant()}};
    for (const auto& [caso, marca] : marcas) {
        SCOPED_TRACE(caso);
        // A fresh import per mark. The extra row 00000003 then gets the mark under test: "C", an
        // empty string, or SQL NULL.
        const qint64 id = importada(QStringLiteral("11"));
        retencion(id, {.comprobante = QStringLiteral("00000003")});
        base.ejecutar(QStringLiteral("UPDATE Retenciones SET MarcaImp = ? WHERE Nro_Comprobante = '00000003'"),
                      {marca});
        // Exactly one message afterwards means the refusal comes before the confirmation question
        // is ever asked.
        dialogs.mensajes.clear();
        EXPECT_FALSE(deshacerImportacion(contexto, id));
        ASSERT_EQ(dialogs.mensajes.size(), 1u);
        EXPECT_EQ(dialogs.mensajes[0].texto,
                  QString::fromUtf8("Esta Declaración Jurada ha sido modificada luego de su importación."));
        EXPECT_EQ(dialogs.mensajes[0].titulo, QStringLiteral("Imposible Deshacer"));
        // The extra row is counted too, three withholdings, so nothing at all was deleted.
        EXPECT_EQ(filas(id), (std::array<qint64, 4>{3, 2, 2, 1}));
        // Clears the headers so the next mark's import starts alone.
        base.ejecutar(QStringLiteral("DELETE FROM Cabeceras"));
    }
}

TEST_F(DeshacerTest, aLaPreguntaNoNadaCambia)
{
    const qint64 id = importada(QStringLiteral("12"));
    // Answering No must return false and leave all four counts as imported.
    dialogs.respuestas = {Respuesta::No};
    EXPECT_FALSE(deshacerImportacion(contexto, id));
    EXPECT_EQ(filas(id), (std::array<qint64, 4>{2, 2, 2, 1}));
}

TEST_F(DeshacerTest, unaFallaNoDejaLaDeclaracionAMedias)
{
    const qint64 id = importada(QStringLiteral("11"));
    entorno.activarCabecera(id);
    // The header delete is aborted by this trigger. Whatever was removed before it must come back,
    // so the counts stay at {2, 2, 2, 1}.
    sql("CREATE TRIGGER bloqueo BEFORE DELETE ON Cabeceras BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    dialogs.respuestas = {Respuesta::Si};
    EXPECT_FALSE(deshacerImportacion(contexto, id));
    EXPECT_EQ(filas(id), (std::array<qint64, 4>{2, 2, 2, 1}));
    EXPECT_TRUE(dialogs.mensajes.back().titulo.startsWith(QLatin1String("Error ")));
    EXPECT_EQ(dialogs.mensajes.back().icono, Icono::Critico);
    // A failed undo also keeps the declaration active.
    EXPECT_EQ(entorno.idCabecera(), id);
}

TEST_F(DeshacerTest, deshacerLaActivaLaDejaSinActivarYOtraActivaQueda)
{
    const qint64 activa = importada(QStringLiteral("11"));
    const qint64 otra = cabecera({.agente = QStringLiteral("000999"), .mes = QStringLiteral("09"),
                                  .origen = QStringLiteral("I")});
    entorno.activarCabecera(activa);

    dialogs.respuestas = {Respuesta::Si};
    // Undoing a declaration that is not the active one leaves the active one in place.
    EXPECT_TRUE(deshacerImportacion(contexto, otra));
    EXPECT_EQ(entorno.idCabecera(), activa);

    dialogs.respuestas = {Respuesta::Si};
    EXPECT_TRUE(deshacerImportacion(contexto, activa));
    EXPECT_FALSE(entorno.cabeceraActual());
    // Once the active declaration is undone, no declaration is active and the panels show none.
    EXPECT_EQ(paneles(), (QStringList{"Anio: (ninguno)", "Mes: (ninguno)", "R: 00"}));
}

} // namespace
