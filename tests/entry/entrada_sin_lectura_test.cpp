// The entry forms once no row of the database can be read (the journal of a write the disk cut
// short could not be played back, as after a large import the system stopped): the user hears the
// failure once for each button pressed, and can always end the receipt being typed and leave.

#include "details/apertura_detalle.h"
#include "entry/frmRetenciones.h"
#include "entry/frmRetencionesB.h"
#include "reference/frmConceptos.h"
#include "reference/frmContribuyentes.h"

#include "support/lecturas_fallidas.h"
#include "support/pantalla_entrada.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pick lists and the detail window as the program opens them from the entry forms.
ServiciosEntrada serviciosDelPrograma(DatosEntrada& f)
{
    ServiciosEntrada s;
    s.selectores.contribuyente = [&f] {
        frmContribuyentes lista(f.contexto);
        lista.mostrarSeleccionar();
        f.dialogs.abrirModal(lista);
        return lista.seleccion();
    };
    s.selectores.concepto = [&f] {
        frmConceptos lista(f.contexto);
        lista.mostrarSeleccionar();
        f.dialogs.abrirModal(lista);
        return lista.seleccion();
    };
    s.detalle = [&f](QWidget* duenio, const ComprobanteDetalle& comprobante) {
        return abrirDetalleComprobante(f.contexto, duenio, comprobante);
    };
    return s;
}

// Every message shown tells the failure of the disk.
void soloElDiscoLleno(const DatosEntrada& f, qsizetype cuantos)
{
    QStringList textos;
    for (const Mensaje& m : f.dialogs.mensajes) textos << m.texto;
    EXPECT_EQ(textos.size(), cuantos) << textos.join(u" | "_s).toStdString();
    for (const QString& t : textos) EXPECT_TRUE(t.contains(u"disco lleno"_s)) << t.toStdString();
}

// A receipt stored, the form opened on it, a new one half typed; then nothing can be read.
// Cancelar ends the new receipt all the same: the frame shows the stored one as it was read, the
// failure is told once, and Salir closes the form.
template <class Formulario>
void cancelarSinLectura(const char* regimen)
{
    SCOPED_TRACE(regimen);
    DatosEntrada f(QString::fromLatin1(regimen));
    f.importada(u"00000001"_s, u"I"_s);
    PantallaEntrada<Formulario> p(f);
    ASSERT_EQ(p.texto(u"mskNroContrib"_s), u"300-123456-7"_s);
    p.pulsar(u"cmdAgregar"_s);
    p.escribir(u"mskNroContrib"_s, u"3007654321"_s);
    ASSERT_EQ(p.texto(u"lblRazonSocial"_s), u"O'HIGGINS SA"_s);
    f.dialogs.mensajes.clear();

    LecturasFallidas ilegible(f.base);
    p.pulsar(u"cmdCancelar"_s);
    soloElDiscoLleno(f, 1);
    EXPECT_EQ(p.modo(), QString());
    EXPECT_EQ(p.texto(u"mskNroContrib"_s), u"300-123456-7"_s);
    EXPECT_EQ(p.texto(u"lblRazonSocial"_s), QString());
    EXPECT_FALSE(p.habilitado(u"cmdCancelar"_s));
    EXPECT_TRUE(p.habilitado(u"cmdAgregar"_s));
    p.pulsar(u"cmdSalir"_s);
    EXPECT_FALSE(p.form.isVisible());
}

TEST(EntradaSinLectura, CancelarTerminaElComprobanteYDejaSalir)
{
    cancelarSinLectura<frmRetenciones>("01");
    cancelarSinLectura<frmRetencionesB>("11");
}

// The pick lists and the detail window of a receipt being typed, once nothing can be read: none
// of them opens, the failure is told once, and the receipt keeps what was typed.
TEST(EntradaSinLectura, UnaVentanaQueNoSePuedeLeerNoSeAbreYSeAvisaUnaVez)
{
    for (const QString& boton : {u"cmdContribuyentes"_s, u"cmdConceptos"_s, u"Cmd_Guias"_s}) {
        SCOPED_TRACE(boton.toStdString());
        DatosEntrada f(u"11"_s);
        PantallaEntrada<frmRetencionesB> p(f, serviciosDelPrograma(f));
        p.pulsar(u"cmdAgregar"_s);
        p.escribir(u"mskNroContrib"_s, u"3001234567"_s);
        const QString sujeto = p.texto(u"lblRazonSocial"_s);
        const QString concepto = p.texto(u"lblDescConcepto"_s);
        ASSERT_FALSE(sujeto.isEmpty());
        f.dialogs.mensajes.clear();

        LecturasFallidas ilegible(f.base);
        p.pulsar(boton);
        soloElDiscoLleno(f, 1);
        EXPECT_EQ(f.dialogs.clasesAbiertas, QStringList());
        EXPECT_EQ(p.modo(), FormularioRetencion::kTituloNueva);
        EXPECT_EQ(p.texto(u"mskNroContrib"_s), u"300-123456-7"_s);
        EXPECT_EQ(p.texto(u"lblRazonSocial"_s), sujeto);
        EXPECT_EQ(p.texto(u"lblDescConcepto"_s), concepto);
    }
}

} // namespace
