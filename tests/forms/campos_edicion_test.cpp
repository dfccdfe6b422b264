// What the edit boxes of the record forms do as the user types.

#include "forms/campos_edicion.h"
#include "support/entorno_prueba.h"
#include "support/filas_prueba.h"
#include "support/formularios_prueba.h"

#include <QFocusEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the typing table: the kind of box, the decimal separator it is set to, the keys typed
// and the text the box must hold afterwards. The name is printed when a row fails, so the failing
// row can be found.
struct CasoTecleo {
    const char* nombre;
    CajaTexto::Tipo tipo;
    QChar separador;
    QString tecleado;
    QString queda;
    bool tecladoNumerico = false;  // typed on the keypad, whose decimal key gives "." or ","
};

TEST(CamposEdicion, CadaCajaFiltraLoQueSeTeclea)
{
    using T = CajaTexto::Tipo;
    // Worked rows: "12,5,0" with separator ',' keeps "12,50", because an amount takes one
    // separator and the second comma is dropped. "-1x.5" keeps "15", because the sign, the letter
    // and a '.' that is not the separator are all refused.
    const CasoTecleo casos[] = {
        {"nombre en mayúsculas", T::Mayusculas, u',', u"José Ñandú o'higgins 3"_s,
         u"JOSÉ ÑANDÚ O'HIGGINS 3"_s},
        {"texto libre", T::Libre, u',', u"abc"_s, u"abc"_s},
        {"código: solo dígitos", T::Codigo, u',', u"1a2-3 ,4"_s, u"1234"_s},
        {"importe: un separador", T::Importe, u',', u"12,5,0"_s, u"12,50"_s},
        {"importe: ni signo ni letras", T::Importe, u',', u"-1x.5"_s, u"15"_s},
        {"importe con punto decimal", T::Importe, u'.', u"3,2.1.0"_s, u"32.10"_s},
        // The keypad's decimal key types the separator of an amount box, once, whichever
        // character it gives; other boxes take the key as it comes.
        {"importe, punto del teclado numérico", T::Importe, u',', u"500.50"_s, u"500,50"_s, true},
        {"importe, coma del teclado numérico", T::Importe, u',', u"500,50"_s, u"500,50"_s, true},
        {"importe con punto decimal, teclado numérico", T::Importe, u'.', u"500,50"_s, u"500.50"_s,
         true},
        {"importe: un separador del teclado numérico", T::Importe, u',', u"5.0.5"_s, u"5,05"_s, true},
        {"código: ni el punto del teclado numérico", T::Codigo, u',', u"12.5"_s, u"125"_s, true},
        {"texto libre: el punto del teclado numérico", T::Libre, u',', u"1.5"_s, u"1.5"_s, true},
    };
    // Each row gets a new box, so no text is carried over from an earlier row. The separator is
    // set before any key, since the amount filter depends on it.
    for (const CasoTecleo& c : casos) {
        CajaTexto caja(u"txtPrueba"_s, c.tipo, 40);
        caja.setSeparadorDecimal(c.separador);
        // Keypad rows go through the keypad helper, so that a '.' or ',' in tecleado arrives as
        // the keypad's decimal key.
        if (c.tecladoNumerico)
            teclearEnElTecladoNumerico(&caja, c.tecleado);
        else
            teclear(&caja, c.tecleado);
        EXPECT_EQ(caja.text(), c.queda) << c.nombre;
    }
}

TEST(CamposEdicion, UnCodigoConCerosSeCompletaAlSalir)
{
    // A four-wide code box with four zeros shows "0000" while still empty, before anything is
    // typed.
    CajaTexto caja(u"mskSucursal"_s, CajaTexto::Tipo::Codigo, 4);
    caja.setCeros(4);
    EXPECT_EQ(caja.text(), u"0000"_s);

    // Selecting all first makes the typed digits replace the zeros instead of being added to them.
    caja.selectAll();
    teclear(&caja, u"12"_s);
    // valor() pads "12" to "0012" while the box still has the focus. The shown text is checked
    // only after the focus-out event, which is when the box completes it.
    EXPECT_EQ(caja.valor(), u"0012"_s);
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(&caja, &salida);
    EXPECT_EQ(caja.text(), u"0012"_s);

    // Emptying the box goes back to the zero-filled text, not to an empty one.
    caja.vaciar();
    EXPECT_EQ(caja.text(), u"0000"_s);
}

TEST(CamposEdicion, UnaCajaConMascaraDaSoloLosDigitos)
{
    CajaMascara agente(u"mskNroAgente"_s, u"00000-0"_s);
    // With mask "00000-0", six digits fill the mask as "12345-6", and valor() gives the digits
    // without the dash.
    teclear(&agente, u"123456"_s);
    EXPECT_EQ(agente.displayText(), u"12345-6"_s);
    EXPECT_EQ(agente.valor(), u"123456"_s);

    CajaMascara cuit(u"mskCUIT"_s, u"00-00000000-0"_s);
    // A CUIT with only five digits comes back from valor() as given, neither padded nor refused.
    cuit.setValor(u"20123"_s);
    EXPECT_EQ(cuit.valor(), u"20123"_s);  // incomplete: the check explains it later
    cuit.setValor(u"20123456786"_s);
    EXPECT_EQ(cuit.text(), u"20-12345678-6"_s);
}

// A key the mask refuses, typed over a selection, leaves the box as it was; a digit replaces the
// selection. The masks are those of the record forms' boxes.
TEST(CamposEdicion, UnaTeclaRechazadaNoBorraLaSeleccionDeUnaMascara)
{
    // One mask with a stored value and a selection over its shown text. A refused key must leave
    // that text unchanged, and the digit 7 must then leave queda.
    struct Caso {
        QString mascara;
        QString valor;
        int desde;  // the selection, in the text shown
        int largo;  // -1: all of it
        QString queda;
    };
    // Second row: "20-12345678-6" with three characters selected from position 3 selects "123".
    // Typing 7 over them leaves the digits "207456786".
    const Caso casos[] = {
        {u"00-00000000-0"_s, u"20123456786"_s, 0, -1, u"7"_s},
        {u"00-00000000-0"_s, u"20123456786"_s, 3, 3, u"207456786"_s},
        {u"00000-0"_s, u"123459"_s, 0, -1, u"7"_s},
        {u"000-000000-0"_s, u"123456789"_s, 0, -1, u"7"_s},
        {u"999-999999-9"_s, u"123456789"_s, 0, -1, u"7"_s},
        {u"0000"_s, u"2026"_s, 0, -1, u"7"_s},
        {u"00"_s, u"11"_s, 0, -1, u"7"_s},
    };
    for (const Caso& c : casos) {
        const std::string nombre = (c.mascara + u" "_s + QString::number(c.desde)).toStdString();
        CajaMascara caja(u"mskPrueba"_s, c.mascara);
        caja.setValor(c.valor);
        const QString mostrado = caja.displayText();
        // A length of -1 becomes the whole shown text, dash separators included.
        const int largo = c.largo < 0 ? int(mostrado.size()) : c.largo;
        // The selection is set again before each refused key. The checks on its start and length
        // prove that the key neither typed nor collapsed the selection.
        for (const QString& rechazada : {u"q"_s, u" "_s, u"-"_s, u"."_s}) {
            caja.setSelection(c.desde, largo);
            teclear(&caja, rechazada);
            EXPECT_EQ(caja.displayText(), mostrado) << nombre << " '" << rechazada.toStdString();
            EXPECT_EQ(caja.selectionStart(), c.desde) << nombre;
            EXPECT_EQ(caja.selectionLength(), largo) << nombre;
        }
        // After all the refused keys, one digit still replaces whatever the selection covered.
        teclear(&caja, u"7"_s);
        EXPECT_EQ(caja.valor(), c.queda) << nombre;
    }
}

TEST(CamposEdicion, AlEntrarSeSeleccionaTodoElTexto)
{
    CajaTexto nombre(u"txtRazonSocial"_s, CajaTexto::Tipo::Mayusculas, 40);
    nombre.setText(u"LA RURAL"_s);
    CajaMascara cuit(u"mskCUIT"_s, u"00-00000000-0"_s);
    cuit.setValor(u"20123456786"_s);
    // One plain box and one mask box. The cursor is put at 2 first, so a selection that starts at
    // 0 and spans the whole shown text can only come from the focus-in.
    for (QLineEdit* caja : {static_cast<QLineEdit*>(&nombre), static_cast<QLineEdit*>(&cuit)}) {
        caja->setCursorPosition(2);
        QFocusEvent entrada(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(caja, &entrada);
        EXPECT_EQ(caja->selectionStart(), 0) << caja->objectName().toStdString();
        EXPECT_EQ(caja->selectedText().size(), caja->displayText().size())
            << caja->objectName().toStdString();
    }
}

} // namespace
