// "B. de Pago" driven as the user drives it: the closing question, the payment date, the amounts
// typed, the refusals that leave the declaration as it was, the three copies and the slip a bank
// reads, text and barcode.

#include "declarations/pago_cabecera.h"

#include "declarations/boleta_copias.h"
#include "declarations/interes.h"
#include "declarations/preguntas_boleta.h"
#include "support/base_declaraciones.h"
#include "support/impresora_guionada.h"
#include "support/pdf_prueba.h"

#include <QFile>
#include <QImage>
#include <functional>

namespace {

using namespace prueba_declaraciones;

using Textos = std::deque<std::optional<QString>>;

// Drives imprimirBoletaPago through scripted dialogs: the closing question when the header is
// still open, the payment date, the amount to pay for regime 03, the other payments, and the print
// confirmation. A successful run leaves three Impresos rows, one for each name in kCopiasBoleta,
// with the amounts, the interest and the total in words. Only the third row carries the barcode
// image, which codigoLeido decodes with zbarimg. Interest runs day by day from the due date at the
// monthly rate in force on each day. Textos queues what each text box returns, and std::nullopt
// stands for a cancelled box.
const QString kBlancos15 = QString(15, QLatin1Char(' '));
// The date question. It is shown again after an unreadable date and after a date earlier than the
// due date.
const QString kPreguntaFecha = QStringLiteral(
    "La fecha de vencimiento es 15/06/2004, si el pago se efectuará con posterioridad ingrese la "
    "fecha del mismo. Si elige cancelar o si no ingresa ninguna fecha se cancelará la impresión.");
// The question shown for each attempt at the other payments, including each attempt repeated after
// a refusal.
const QString kPreguntaOtrosPagos = QStringLiteral(
    "Otros pagos...\n\nSi ha efectuado algún pago que deba ser descontado en esta boleta ingrese "
    "el importe:");

QString conPunto(const QVariant& columna)
{
    return Importe::desdeColumna(columna).conPunto();
}

// The constructor leaves a single 3% monthly rate and a May 2004 due date of 15/06/2004. At 3% a
// month, each day late costs 0.1%, so 1000.00 paid one day late accrues 1.00.
class PagoCabeceraTest : public BaseDeclaraciones {
protected:
    PagoCabeceraTest()
    {
        activarEntorno();
        vencimiento(2004, 5, QStringLiteral("2004-06-15"));
        sql("DELETE FROM Tasas");
        tasa("2004-01-01", "3.00");
        // What the last printed document left behind.
        sql("INSERT INTO Impresos (Para, Texto) VALUES ('00000001', 'comprobante anterior')");
    }

    void tasa(const char* vigencia, const char* mensual)
    {
        base.ejecutar(QStringLiteral("INSERT INTO Tasas (FechaVig, Tasa) VALUES (?, ?)"),
                      {QString::fromLatin1(vigencia), monto(mensual)});
    }

    // A declaration of May 2004 whose valid receipts withheld `retenido`.
    qint64 declaracion(const char* retenido, const DatosCabecera& datos = {})
    {
        const qint64 id = cabecera(datos);
        if (retenido)
            retencion(id, {.comprobante = QStringLiteral("00000001"), .retenido = retenido});
        return id;
    }

    // Clears the message log so that the assertions only see this run. In these tests the result
    // is true exactly when the call closed the declaration, whether or not it then printed.
    bool pagar(qint64 id, std::deque<Respuesta> respuestas, Textos textos, Impresora& impresora)
    {
        dialogs.mensajes.clear();
        dialogs.respuestas = std::move(respuestas);
        dialogs.textos = std::move(textos);
        return imprimirBoletaPago(contexto, id, impresora);
    }

    std::vector<QSqlRecord> impresos()
    {
        // Ordered by rowid, so row i is the copy named kCopiasBoleta[i].
        return base.filas(QStringLiteral("SELECT * FROM Impresos ORDER BY rowid"));
    }
    QString impreso(const char* campo, int fila = 0)
    {
        const auto filas = impresos();
        // A missing row gives a marker that no expected value matches, so the test fails without
        // indexing past the end.
        if (fila >= int(filas.size())) return QStringLiteral("(sin fila)");
        return filas[fila].value(QLatin1String(campo)).toString();
    }
    // Reads the first copy only; at() throws if no row was written.
    QString importe(const char* campo) { return conPunto(impresos().at(0).value(QLatin1String(campo))); }
    // The barcode's text, as the slip carries it in its picture, read back by zbarimg.
    QString codigoLeido()
    {
        const QString png = carpeta.ruta(QStringLiteral("codbar.png"));
        QImage::fromData(impresos().at(2).value(QStringLiteral("CodBar")).toByteArray()).save(png);
        const QStringList leidos = pdf::codigosLeidos(png);
        return leidos.size() == 1 ? leidos[0].section(QLatin1Char(':'), 1) : QString();
    }
    // Counts the messages whose text matches exactly, so a warning shown twice is seen as two.
    int preguntas(const QString& texto)
    {
        int n = 0;
        for (const Mensaje& m : dialogs.mensajes) n += m.texto == texto;
        return n;
    }
    QStringList titulos()
    {
        QStringList t;
        for (const Mensaje& m : dialogs.mensajes) t << m.titulo;
        return t;
    }
};

TEST_F(PagoCabeceraTest, CierraImprimeTresCopiasYElBancoLeeElCodigo)
{
    // 1234.56 withheld on a valid receipt. The annulled 99.00 added below must not reach the
    // amounts.
    const qint64 id = declaracion("1234.56");
    retencion(id, {.comprobante = QStringLiteral("00000002"), .retenido = "99.00",
                   .estado = QStringLiteral("4")});
    // The header is active before paying, and after closing it must no longer be.
    ASSERT_TRUE(entorno.activarCabecera(id));
    const QString archivo = carpeta.ruta(QStringLiteral("bolpago.pdf"));
    ImpresoraGuionada impresora(base, archivo);

    // Paid five days late at 3% a month: 1234.56 x 0.1% x 5 = 6.1728.
    EXPECT_TRUE(pagar(id, {Respuesta::Si}, {QStringLiteral(" 20/06/2004 "), std::nullopt},
                      impresora));

    EXPECT_EQ(titulos(), (QStringList{QStringLiteral("¡Atención!"),
                                      QStringLiteral("Imprimir Boleta de Pago"),
                                      QStringLiteral("Imprimir Boleta de Pago"),
                                      QStringLiteral("¿Confirmar Impresión?")}));
    EXPECT_EQ(dialogs.mensajes[1].texto, kPreguntaFecha);
    EXPECT_EQ(dialogs.mensajes[2].texto, kPreguntaOtrosPagos);
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
    EXPECT_EQ(campo(id, "MarcaObs"), QLatin1String("N"));
    // Closing the declaration also drops it as the active header.
    EXPECT_FALSE(entorno.cabeceraActual());

    const auto filas = impresos();
    ASSERT_EQ(filas.size(), 3u);
    // 1234.56 plus interest of 6.17 is 1240.73, written in words after the fifteen blanks and a
    // space.
    const QString letras = kBlancos15 + QStringLiteral(" UN MIL DOSCIENTOS CUARENTA CON 73/100");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(impreso("Para", i), kCopiasBoleta[i]);
        EXPECT_EQ(impreso("IdCabecera", i).toLongLong(), id);
        EXPECT_EQ(conPunto(filas[i].value(QStringLiteral("Importe"))), QLatin1String("1234.56"));
        EXPECT_EQ(conPunto(filas[i].value(QStringLiteral("Importe1"))), QLatin1String("0.00"));
        EXPECT_EQ(conPunto(filas[i].value(QStringLiteral("Interes"))), QLatin1String("6.17"));
        EXPECT_EQ(impreso("Texto", i), letras);
        EXPECT_EQ(impreso("FechaV", i), QLatin1String("2004-06-15"));
        EXPECT_EQ(impreso("FechaP", i), QLatin1String("2004-06-20"));
        // Only the third copy has the barcode picture.
        EXPECT_EQ(filas[i].value(QStringLiteral("CodBar")).isNull(), i < 2);
    }
    // The agent is first, and the regime sits at positions 8 and 9. The amount is written in cents
    // over eight digits from position 14, the other payments over the next eight, and the interest
    // over seven from position 30.
    const QString codigo = QStringLiteral("000123") + "01" + "01" + "04" + "05" + "00123456"
                           + "00000000" + "0000617" + "00" + "*";
    EXPECT_EQ(codigoLeido(), codigo);
    EXPECT_TRUE(QFile::exists(carpeta.ruta(QStringLiteral("codbar.bmp"))));

    ASSERT_EQ(impresora.trabajos.size(), 1u);
    EXPECT_EQ(impresora.trabajos[0].reporte, QLatin1String("bolpago.rpt"));
    EXPECT_EQ(impresora.trabajos[0].copias, 1);
    EXPECT_EQ(impresora.trabajos[0].destino, Destino::Pantalla);

    // The printed slip, as the bank's clerk and scanner see it.
    const QStringList paginas = pdf::paginas(archivo);
    ASSERT_EQ(paginas.size(), 1);
    for (const QString& esperado :
         {QStringLiteral("BOLETA DE PAGO"), QStringLiteral("ACOPIOS DEL SUR"),
          QStringLiteral("00012-3"), QStringLiteral("Mayo de 2004"), QStringLiteral("15/06/2004"),
          QStringLiteral("20/06/2004"), QStringLiteral("1.234,56"), QStringLiteral("6,17"),
          QStringLiteral("UN MIL DOSCIENTOS CUARENTA CON 73/100")})
        EXPECT_TRUE(paginas[0].contains(esperado)) << esperado.toStdString();
    // The total with interest is printed once on each of the three copies.
    EXPECT_EQ(paginas[0].count(QStringLiteral("$ 1.240,73")), 3);
    for (const QString& copia : kCopiasBoleta) EXPECT_EQ(paginas[0].count(copia), 1);
    EXPECT_EQ(pdf::codigosLeidos(pdf::imagenPagina(archivo, 1)),
              QStringList{QStringLiteral("CODE-128:") + codigo});
}

// 1000.00 due on 15/06/2004. Each day from the 16th up to and including the payment day accrues
// one thirtieth of the monthly rate that is in force on that day.
TEST_F(PagoCabeceraTest, InteresesHastaLaFechaDePago)
{
    const struct Caso {
        const char* nombre;
        const char* pago;
        std::vector<std::pair<const char*, const char*>> tasas;  // added to 3% from January
        const char* interes;
        const char* enCodigo;  // positions 31 to 37
    } casos[] = {
        {"la fecha ofrecida es el vencimiento: sin intereses", "15/06/2004", {}, "0.00", "0000000"},
        {"un dia de atraso", "16/06/2004", {}, "1.00", "0000100"},
        {"la tasa nueva parte los dias", "20/06/2004", {{"2004-06-18", "6.00"}}, "8.00",
         "0000800"},
        {"la tasa del dia del pago rige solo ese dia", "20/06/2004", {{"2004-06-20", "6.00"}},
         "6.00", "0000600"},
        {"una tasa posterior al pago no cuenta", "20/06/2004", {{"2004-06-21", "6.00"}}, "5.00",
         "0000500"},
        {"dos anios de atraso", "15/06/2006", {{"2005-01-01", "2.50"}}, "641.50", "0064150"},
    };
    // The header is already closed, so no answers are queued; the call prints but returns false
    // because it did not close anything.
    const qint64 id = declaracion("1000.00", {.estado = QStringLiteral("3")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removes the rates added by the previous case and keeps the base 3% from January.
        sql("DELETE FROM Tasas WHERE FechaVig > '2004-01-01'");
        for (const auto& [vigencia, mensual] : c.tasas) tasa(vigencia, mensual);
        ImpresoraGuionada impresora;
        // The text for the other payments is cancelled, so only the interest varies between cases.
        EXPECT_FALSE(pagar(id, {}, {QString::fromLatin1(c.pago), std::nullopt}, impresora));
        EXPECT_EQ(importe("Interes"), QLatin1String(c.interes));
        EXPECT_EQ(codigoLeido().mid(30, 7), QLatin1String(c.enCodigo));
        EXPECT_EQ(impresora.trabajos.size(), 1u);
    }
}

TEST_F(PagoCabeceraTest, RehusadaAntesDeCerrar)
{
    // Each case must stop before closing: state 2 stays, the header stays active, no Impresos rows
    // are written (not even the leftover one survives) and no job reaches the printer. The last
    // message shown names the reason.
    const struct Caso {
        const char* nombre;
        DatosCabecera datos;
        const char* retenido;
        std::function<void()> preparar;
        std::deque<Respuesta> respuestas;
        Textos textos;
        QString mensaje;  // the last one shown
        QString titulo;
    } casos[] = {
        {"el regimen 13 paga por turno", {.regimen = QStringLiteral("13")}, "10.00", {}, {}, {},
         QStringLiteral("Este Régimen no posee boleta de pago unica por DDJJ, debe imprimirlas "
                        "para cada turno desde <Administración de Turnos>"),
         kTituloAplicacion},
        {"no confirma el cierre", {}, "10.00", {}, {Respuesta::No}, {},
         QStringLiteral("Esta función cerrará la cabecera correspondiente a las "
                        "retenciones/percepciones del mes de Mayo de 2004.\nDespués de esto no "
                        "podrá hacer ningún cambio en ella\na menos que la rectifique.\n\n"
                        "¿Confirma?"),
         QStringLiteral("¡Atención!")},
        {"sin vencimiento del mes", {.mes = QStringLiteral("06")}, "10.00", {}, {Respuesta::Si}, {},
         QStringLiteral("No se encuentra cargada la fecha de vencimiento para el pago de la "
                        "declaración jurada correspondiente al mes 06 del año 2004"),
         kTituloSinBoleta},
        {"sin tasa vigente al vencimiento", {}, "10.00",
         [this] {
             // The only rate starts on the 16th, so none is in force on the due date of the 15th.
             sql("DELETE FROM Tasas");
             tasa("2004-06-16", "3.00");
         },
         {Respuesta::Si}, {QStringLiteral("20/06/2004"), std::nullopt}, kTextoSinTasa,
         kTituloSinBoleta},
        {"neto negativo", {.regimen = QStringLiteral("06")}, "-50.00", {}, {Respuesta::Si},
         {QStringLiteral("15/06/2004"), std::nullopt},
         QStringLiteral("El importe a pagar (-$50,00) es negativo.\nNo se puede emitir una "
                        "boleta de pago por un importe negativo."),
         kTituloSinBoleta},
        {"neto con intereses mayor que 999.999.999,99", {}, "999999990.00", {}, {Respuesta::Si},
         {QStringLiteral("16/06/2004"), std::nullopt},
         QStringLiteral("El importe a pagar con sus intereses supera el máximo que admite una "
                        "boleta de pago ($999999999,99)."),
         kTituloSinBoleta},
        {"anio de pago 2104 por 2004: los dias no caben en la cuenta", {}, "10.00", {},
         {Respuesta::Si}, {QStringLiteral("15/06/2104"), std::nullopt},
         QStringLiteral("Desbordamiento: los intereses se calculan por tramos de hasta 32767 "
                        "días, y del 15/06/2004 al 15/06/2104 hay 36524 días.\nVerifique la "
                        "fecha de pago."),
         QStringLiteral("Error 6")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qint64 id = declaracion(c.retenido, c.datos);
        // Activates the header's own regime, which regime 13 needs in order to be turned away.
        activarEntorno(QStringLiteral("0001"), campo(id, "Cod_Regimen"));
        ASSERT_TRUE(entorno.activarCabecera(id));
        if (c.preparar) c.preparar();
        ImpresoraGuionada impresora;
        EXPECT_FALSE(pagar(id, c.respuestas, c.textos, impresora));

        ASSERT_FALSE(dialogs.mensajes.empty());
        EXPECT_EQ(dialogs.mensajes.back().texto, c.mensaje);
        EXPECT_EQ(dialogs.mensajes.back().titulo, c.titulo);
        EXPECT_EQ(campo(id, "Estado"), QLatin1String("2"));
        EXPECT_EQ(entorno.idCabecera(), id);
        EXPECT_TRUE(impresos().empty());
        EXPECT_TRUE(impresora.trabajos.empty());
        // Deletes the case's header and receipts and restores the base rate that "sin tasa
        // vigente" replaced.
        base.ejecutar(QStringLiteral("DELETE FROM Cabeceras WHERE IdCabecera = ?"), {id});
        base.ejecutar(QStringLiteral("DELETE FROM Retenciones WHERE IdCabecera = ?"), {id});
        sql("DELETE FROM Tasas");
        tasa("2004-01-01", "3.00");
    }
}

// Si answers the closing question. "mañana" cannot be read, so the date is asked again. 14/06 is
// earlier than the due date, so the warning is acknowledged with Aceptar and the date is asked a
// third time. The empty text then cancels. The state is still 2, so closing only happens after a
// date is accepted.
TEST_F(PagoCabeceraTest, FechaDePagoIlegibleOAnteriorSePideOtraVezYCancelarNoCierra)
{
    const qint64 id = declaracion("10.00");
    ImpresoraGuionada impresora;
    EXPECT_FALSE(pagar(id, {Respuesta::Si, Respuesta::Aceptar},
                       {QStringLiteral("mañana"), QStringLiteral("14/06/2004"), QString()},
                       impresora));
    const std::vector<Mensaje>& m = dialogs.mensajes;
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[1].texto, kPreguntaFecha);
    EXPECT_EQ(m[2].texto, kPreguntaFecha);
    EXPECT_EQ(m[3].texto, QStringLiteral("La fecha de pago fuera de término no puede ser anterior "
                                         "a la fecha de vencimiento."));
    EXPECT_EQ(m[3].titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(m[3].icono, Icono::Exclamacion);
    EXPECT_EQ(m[4].texto, kPreguntaFecha);
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("2"));
    EXPECT_TRUE(impresos().empty());
    EXPECT_TRUE(impresora.trabajos.empty());
}

TEST_F(PagoCabeceraTest, OtrosPagosNiNegativosNiMayoresQueElTotal)
{
    const qint64 id = declaracion("1234.56");
    ImpresoraGuionada impresora;
    // Other payments equal to the total leave nothing to pay: no interest even when late.
    EXPECT_TRUE(pagar(id, {Respuesta::Si, Respuesta::Aceptar, Respuesta::Aceptar},
                      {QStringLiteral("20/06/2004"), QStringLiteral("-10"), QStringLiteral("x"),
                       QStringLiteral("1234,57"), QStringLiteral("$ 1.234,56")},
                      impresora));
    EXPECT_EQ(preguntas(kPreguntaOtrosPagos), 4);
    // Each refused amount comes back as typed, for the user to mend.
    EXPECT_EQ(dialogs.inicialesDeImporte,
              (QStringList{QString(), QStringLiteral("-10"), QStringLiteral("x"),
                           QStringLiteral("1234,57")}));
    EXPECT_EQ(preguntas(QStringLiteral("El importe ingresado no puede ser negativo.")), 1);
    EXPECT_EQ(preguntas(QStringLiteral("El importe ingresado no debe superar el Total del "
                                       "Impuesto ($1234,56).")),
              1);
    EXPECT_EQ(importe("Importe"), QLatin1String("1234.56"));
    EXPECT_EQ(importe("Importe1"), QLatin1String("1234.56"));
    EXPECT_EQ(importe("Interes"), QLatin1String("0.00"));
    EXPECT_EQ(impreso("Texto"), kBlancos15 + QStringLiteral(" CERO CON 00/100"));
    // The amount and the other payments are both 00123456, and the interest is zero because
    // nothing is left to pay.
    EXPECT_EQ(codigoLeido().mid(14, 23), QStringLiteral("00123456001234560000000"));
    EXPECT_EQ(impresora.trabajos.size(), 1u);
}

// "5.25", as the keypad's decimal key may write it, is no 525: the user hears how to write it and
// is asked again. The amount boxes are asked for as such, so the keypad writes the comma.
TEST_F(PagoCabeceraTest, OtrosPagosConElPuntoMalPuestoSeExplicanYSePidenOtraVez)
{
    // 29.94 minus 5.25 leaves 24.69, which is the figure written in words below.
    const qint64 id = declaracion("29.94");
    ImpresoraGuionada impresora;
    EXPECT_TRUE(pagar(id, {Respuesta::Si, Respuesta::Aceptar},
                      {QStringLiteral("15/06/2004"), QStringLiteral("5.25"), QStringLiteral("5,25")},
                      impresora));
    // The same question is asked twice: the first time empty, the second time starting with the
    // rejected "5.25".
    EXPECT_EQ(dialogs.preguntasDeImporte, QStringList(2, kPreguntaOtrosPagos));
    EXPECT_EQ(dialogs.inicialesDeImporte, (QStringList{QString(), QStringLiteral("5.25")}));
    EXPECT_EQ(preguntas(QStringLiteral("El punto sólo separa los miles, de a tres cifras (1.500).\n"
                                       "Escriba los decimales con coma: 5,25")),
              1);
    EXPECT_EQ(importe("Importe1"), QLatin1String("5.25"));
    EXPECT_EQ(impreso("Texto"), kBlancos15 + QStringLiteral(" VEINTICUATRO CON 69/100"));
}

// Regime 03 is not closed by this run. The amount to pay starts at what the receipts give, is
// asked for until it is accepted, and goes into the code at positions 14 to 21.
TEST_F(PagoCabeceraTest, Regimen03PagaElImporteTecleadoYNoCierra)
{
    activarEntorno(QStringLiteral("0001"), QStringLiteral("03"));
    const qint64 id = declaracion("100.00", {.regimen = QStringLiteral("03")});
    ImpresoraGuionada impresora;
    // -5 is negative and is warned about; "abc" is asked for again; "250.50" gets the explanation
    // about the dot; "250,505" is accepted and rounded to 250.51. The other payments are then
    // cancelled.
    EXPECT_FALSE(pagar(id, {Respuesta::Aceptar},
                       {QStringLiteral("15/06/2004"), QStringLiteral("-5"), QStringLiteral("abc"),
                        QStringLiteral("250.50"), QStringLiteral("250,505"), std::nullopt},
                       impresora));
    EXPECT_NE(titulos().first(), QStringLiteral("¡Atención!"));  // no closing question
    EXPECT_EQ(dialogs.preguntasDeImporte.size(), 5);  // four amounts to pay, the other payments
    // The amount the receipts give, then each refused one as typed.
    EXPECT_EQ(dialogs.inicialesDeImporte,
              (QStringList{QStringLiteral("100"), QStringLiteral("-5"), QStringLiteral("abc"),
                           QStringLiteral("250.50"), QString()}));
    EXPECT_EQ(preguntas(QStringLiteral("El punto sólo separa los miles, de a tres cifras (1.500).\n"
                                       "Escriba los decimales con coma: 250,50")),
              1);
    EXPECT_EQ(preguntas(QStringLiteral("El importe a pagar no puede ser negativo.")), 1);
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("2"));
    EXPECT_EQ(importe("Importe"), QLatin1String("250.51"));
    EXPECT_EQ(impreso("Texto"), kBlancos15 + QStringLiteral(" DOSCIENTOS CINCUENTA CON 51/100"));
    EXPECT_EQ(codigoLeido().mid(8, 2), QLatin1String("03"));
    EXPECT_EQ(codigoLeido().mid(14, 8), QLatin1String("00025051"));
    EXPECT_EQ(impresora.trabajos.size(), 1u);

    // Cancelling the amount keeps the one the receipts give.
    EXPECT_FALSE(pagar(id, {}, {QStringLiteral("15/06/2004"), std::nullopt, std::nullopt},
                       impresora));
    EXPECT_EQ(importe("Importe"), QLatin1String("100.00"));
}

// With no receipts, "Sin Movimientos", which is also fifteen characters, takes the place of the
// blanks before the words. When every receipt is annulled, the blanks stay.
TEST_F(PagoCabeceraTest, SinMovimientosOTodasAnuladas)
{
    const struct Caso {
        const char* nombre;
        const char* estado;  // of the one receipt, or none
        QString texto;
    } casos[] = {
        {"sin retenciones", nullptr, QStringLiteral("Sin Movimientos CERO CON 00/100")},
        {"todas anuladas", "4", kBlancos15 + QStringLiteral(" CERO CON 00/100")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases use different branches, so the second May header is a separate declaration
        // from the first.
        const qint64 id = cabecera({.sucursal = c.estado ? QStringLiteral("0002")
                                                         : QStringLiteral("0001"),
                                    .mes = QStringLiteral("05")});
        if (c.estado)
            retencion(id, {.comprobante = QStringLiteral("00000001"),
                           .estado = QString::fromLatin1(c.estado)});
        ImpresoraGuionada impresora;
        // Paid on the 20th, yet the interest is 0.00 because there is nothing to pay.
        EXPECT_TRUE(pagar(id, {Respuesta::Si}, {QStringLiteral("20/06/2004"), std::nullopt},
                          impresora));
        EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
        EXPECT_EQ(importe("Importe"), QLatin1String("0.00"));
        EXPECT_EQ(importe("Interes"), QLatin1String("0.00"));
        EXPECT_EQ(impreso("Texto"), c.texto);
    }
}

TEST_F(PagoCabeceraTest, SinConfirmarQuedaCerradaYOtraVezSeImprimeSinCerrar)
{
    const qint64 id = declaracion("10.00");
    ImpresoraGuionada impresora;
    // Si closes the declaration and No refuses the print. The rows are already written and the
    // call returns true because it closed the declaration.
    EXPECT_TRUE(pagar(id, {Respuesta::Si, Respuesta::No}, {QStringLiteral("15/06/2004")},
                      impresora));
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
    EXPECT_EQ(impresos().size(), 3u);
    EXPECT_TRUE(impresora.trabajos.empty());
    EXPECT_EQ(dialogs.mensajes.back().titulo, QStringLiteral("¿Confirmar Impresión?"));

    // Closed now: printed again with no question, on a printer that fails.
    impresora.resultado = {errores_impresion::ReporteDesconocido,
                           QStringLiteral("No se encontró el reporte 'bolpago.rpt'.")};
    // The declaration is already closed, so no closing question is asked. The failing report is
    // tried once, and the call returns false.
    EXPECT_FALSE(pagar(id, {}, {QStringLiteral("15/06/2004")}, impresora));
    EXPECT_NE(titulos().first(), QStringLiteral("¡Atención!"));
    EXPECT_EQ(campo(id, "Estado"), QLatin1String("3"));
    EXPECT_EQ(impresora.trabajos.size(), 1u);
    const Mensaje& error = dialogs.mensajes.back();
    EXPECT_EQ(error.texto, QStringLiteral("Error Nº 501 - No se encontró el reporte 'bolpago.rpt'."));
    EXPECT_EQ(error.titulo, QStringLiteral("Error al imprimir"));
    EXPECT_EQ(error.icono, Icono::Critico);
}

TEST_F(PagoCabeceraTest, ImporteQueNoCabeEnElCodigoSeImprimeSinCodigo)
{
    // A barcode file from an earlier slip; a slip without a code must not leave it behind.
    QFile viejo(carpeta.ruta(QStringLiteral("codbar.bmp")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("codigo de la boleta anterior");
    viejo.close();
    // 1000000.00 is 100000000 in cents, nine digits, while the code's amount field holds eight.
    const qint64 id = declaracion("1000000.00");
    ImpresoraGuionada impresora;
    EXPECT_TRUE(pagar(id, {Respuesta::Si}, {QStringLiteral("15/06/2004"), std::nullopt},
                      impresora));
    EXPECT_EQ(preguntas(QStringLiteral("Los importes de esta boleta no caben en el código de "
                                       "barras.\nLa boleta de pago será impresa sin el código de "
                                       "barras.")),
              1);
    EXPECT_EQ(importe("Importe"), QLatin1String("1000000.00"));
    for (const QSqlRecord& fila : impresos())
        EXPECT_TRUE(fila.value(QStringLiteral("CodBar")).isNull());
    EXPECT_FALSE(QFile::exists(carpeta.ruta(QStringLiteral("codbar.bmp"))));
    EXPECT_EQ(impresora.trabajos.size(), 1u);
}

// Dates are read day first, with "/", "-" or "." used consistently throughout. A two-digit year of
// 29 or less falls in the 2000s and one of 30 or more in the 1900s. A three-digit year, an ISO
// date, a time, an empty text or a day that does not exist gives no date.
TEST(PreguntasBoleta, FechaTecleadaConElDiaPrimero)
{
    const struct {
        const char* texto;
        QDate fecha;  // invalid: not a date
    } casos[] = {
        {"20/06/2004", {2004, 6, 20}}, {"1/6/2004", {2004, 6, 1}},  {"01-06-2004", {2004, 6, 1}},
        {"1.6.04", {2004, 6, 1}},      {"1/6/29", {2029, 6, 1}},    {"1/6/30", {1930, 6, 1}},
        {"31/02/2004", {}},            {"15/06-2004", {}},          {"15/06/200", {}},
        {"2004-06-15", {}},            {"15/06/2004 10:00", {}},    {"", {}},
    };
    for (const auto& c : casos) {
        const std::optional<QDate> leida = leerFechaTecleada(QString::fromLatin1(c.texto));
        // A date that cannot be read compares as the invalid QDate of the table.
        EXPECT_EQ(leida.value_or(QDate()), c.fecha) << c.texto;
    }
}

} // namespace
