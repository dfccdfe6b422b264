/*
 * A form over the Intervenciones rows of the current declaration header. The constructor builds
 * the boxes, binds most of them to columns, registers the checks of setVerificaciones (each with
 * an optional message and the box that gets the focus), and connects focus-out handlers that pad
 * codes and look up names. The waybill number lives in two unbound boxes: mostrarNoEnlazados
 * splits the stored value and completarValores joins it with a hyphen. The count label is read
 * from the database at opening and again after each save and each delete.
 */
#include "police/frmIntervenciones.h"

#include "common/contexto.h"
#include "common/digitos_verificadores.h"
#include "common/numero_oblea.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "forms/botones.h"
#include "forms/eventos_foco.h"
#include "forms/grilla_registros.h"
#include "forms/textos_formularios.h"
#include "police/frmPolicias.h"
#include "reference/frmGranos.h"
#include "reference/valores_pantalla.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each column gives the database field, the header text, the alignment, the width, and a flag.
std::vector<ColumnaGrilla> columnas()
{
    std::vector<ColumnaGrilla> c{
        {u"Fecha"_s, u"Fecha"_s, Qt::AlignHCenter, 10, false},
        {u"CodPolicia"_s, u"Policia"_s, Qt::AlignHCenter, 7, false},
        {u"Nro_Oblea"_s, u"Oblea"_s, Qt::AlignHCenter, 9, false},
        {u"Cuit_Remitente"_s, u"CUIT Remitente"_s, Qt::AlignHCenter, 13, false},
        {u"Procedencia"_s, u"Procedencia"_s, Qt::AlignLeft, 24, true},
    };
    // The Fecha column is shown through the same conversion the date box uses.
    c[0].formato = [](const QVariant& v) { return pantalla::fechaDesdeColumna(v); };
    c[3].formato = [](const QVariant& v) {
        const QString cuit = v.toString();
        // Only an 11-character CUIT is grouped 2-8-1; for example, "20123456786" shows as
        // "20-12345678-6". Any other length is shown as stored.
        return cuit.size() == 11 ? cuit.left(2) + u'-' + cuit.mid(2, 8) + u'-' + cuit.right(1) : cuit;
    };
    return c;
}

// A code as its box shows it: at least two digits.
QString dosCifras(const QVariant& valor)
{
    // For example, 5 gives "05" and 123 gives "123". A null value reads as 0 and gives "00".
    return QString::number(valor.toLongLong()).rightJustified(2, u'0');
}

// A waybill part left blank is zero; every part keeps its width.
QString parteCompleta(const QString& texto, int ancho)
{
    const QString recortado = texto.trimmed();
    // For example, " 12 " at width 8 gives "00000012", and a blank part gives "00000000".
    // rightJustified does not cut text that is longer than the width.
    return (recortado.isEmpty() ? u"0"_s : recortado).rightJustified(ancho, u'0');
}

bool esLetraDeOblea(QChar c)
{
    // Only the uppercase letters A to D qualify; callers uppercase the text first or rely on the
    // box's own casing.
    return c >= u'A' && c <= u'D';
}

} // namespace

frmIntervenciones::frmIntervenciones(Contexto& contexto, QWidget* parent)
    : FormularioDe(contexto,
                         {.nombre = u"frmIntervenciones"_s,
                          .titulo = u"Intervenciones"_s,
                          .tabla = u"Intervenciones"_s,
                          .nombreGrilla = u"dbgIntervenciones"_s,
                          .nombreMarco = u"fraGuia"_s,
                          .ayudaGrilla = {},
                          .conOrden = false},
                         parent),
      cabecera_(contexto.entorno.cabeceraActual()), idCabecera_(contexto.entorno.idCabecera()),
      txtFecha_(caja(u"txtFecha"_s, CajaTexto::Tipo::Libre, 10)),
      maskCodPolicia_(caja(u"MaskCodPolicia"_s, CajaTexto::Tipo::Codigo, 0)),
      cmdPolicia_(crearBotonSelector(marco(), u"CmdPolicia"_s)),
      lblPolicia_(new QLabel(marco())),
      txtNroGuia_(caja(u"TxtNroGuia"_s, CajaTexto::Tipo::Mayusculas, 8)),
      txtPorte1_(caja(u"TxtPorte1"_s, CajaTexto::Tipo::Codigo, 4)),
      txtPorte2_(caja(u"TxtPorte2"_s, CajaTexto::Tipo::Codigo, 8)),
      maskGrano_(caja(u"MaskGrano"_s, CajaTexto::Tipo::Codigo, 2)),
      cmdGranos_(crearBotonSelector(marco(), u"cmdGranos"_s)),
      lblGrano_(new QLabel(marco())),
      mskCUIT_(mascara(u"mskCUIT"_s, u"00-00000000-0"_s)),
      txtProcedencia_(caja(u"txtProcedencia"_s, CajaTexto::Tipo::Mayusculas, 30)),
      chkConstancia_(new QCheckBox(u"Mercadería de Ingreso "_s, marco())),
      lblTotalGeneral_(new QLabel(this))
{
    prepararCampos();
    disponerCampos();
    ponerCantidad();
    // The grid and the count both cover only the rows of the current declaration header.
    setFiltro(u"IdCabecera = ?"_s, {idCabecera_});
    setColumnas(columnas(), u"Fecha"_s);
    // Clicking a header does nothing.
    grilla().horizontalHeader()->setSectionsClickable(false);
    enlazarCampos();
    setFocos(txtFecha_, txtFecha_);
    // On a duplicate key, the message names the clash and the focus goes to the stamp box.
    setClaveRepetida(u"Ya existe un registro con estos datos - clave repetida"_s, txtNroGuia_);
    setPreguntaBorrar(u"¿Confirma el Borrado de la Intervención seleccionada?"_s);
    ponerVerificaciones();
    conectarCampos();
    resize(760, 600);
    iniciar();
    // Part of what the window opens on: a total that cannot be read keeps it from opening.
    actualizaTotalGeneral();
}

void frmIntervenciones::prepararCampos()
{
    // Officers are numbered by a counter: the box takes the code at its full width.
    maskCodPolicia_->setCeros(2);
    // Nine characters are allowed while setCeros pads the code to at least two digits.
    maskCodPolicia_->setMaxLength(9);
    for (QLabel* l : {lblPolicia_, lblGrano_}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(200);
    }
    lblPolicia_->setObjectName(u"LblPolicia"_s);
    lblGrano_->setObjectName(u"LblGrano"_s);
    chkConstancia_->setObjectName(u"chkConstancia"_s);
    lblTotalGeneral_->setObjectName(u"Lbl_total_general"_s);
    // Both waybill parts start zero-filled at their full width.
    txtPorte1_->setText(u"0000"_s);
    txtPorte2_->setText(u"00000000"_s);
}

void frmIntervenciones::disponerCampos()
{
    QGridLayout* r = rejilla();
    r->addWidget(etiqueta(u"Fecha:"_s, txtFecha_), 0, 0);
    r->addWidget(txtFecha_, 0, 1);
    r->addWidget(etiqueta(u"Policía Nº:"_s, maskCodPolicia_), 1, 0);
    auto* policia = new QHBoxLayout;
    policia->addWidget(maskCodPolicia_);
    policia->addWidget(cmdPolicia_);
    policia->addWidget(lblPolicia_, 1);
    r->addLayout(policia, 1, 1, 1, 3);
    r->addWidget(etiqueta(u"Nº Oblea:"_s, txtNroGuia_), 2, 0);
    r->addWidget(txtNroGuia_, 2, 1);
    r->addWidget(new QLabel(u"(Letra y Número)"_s, marco()), 2, 2);
    r->addWidget(etiqueta(u"Nº Carta Porte:"_s, txtPorte1_), 3, 0);
    auto* porte = new QHBoxLayout;
    porte->addWidget(txtPorte1_);
    porte->addWidget(new QLabel(u"-"_s, marco()));
    porte->addWidget(txtPorte2_);
    porte->addStretch(1);
    r->addLayout(porte, 3, 1, 1, 3);
    r->addWidget(etiqueta(u"Grano:"_s, maskGrano_), 4, 0);
    auto* grano = new QHBoxLayout;
    grano->addWidget(maskGrano_);
    grano->addWidget(cmdGranos_);
    grano->addWidget(lblGrano_, 1);
    r->addLayout(grano, 4, 1, 1, 3);
    r->addWidget(etiqueta(u"C.U.I.T.:"_s, mskCUIT_), 5, 0);
    r->addWidget(mskCUIT_, 5, 1);
    r->addWidget(etiqueta(u"Procedencia:"_s, txtProcedencia_), 6, 0);
    r->addWidget(txtProcedencia_, 6, 1, 1, 3);
    r->addWidget(chkConstancia_, 7, 0, 1, 4);
    r->setColumnStretch(3, 1);
    // These three boxes are sized to eight zeros plus a 16-pixel margin; the next four are sized
    // to a grouped CUIT.
    for (CajaTexto* c : {maskCodPolicia_, maskGrano_, txtPorte1_})
        c->setFixedWidth(c->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    for (QWidget* c : {static_cast<QWidget*>(txtFecha_), static_cast<QWidget*>(txtNroGuia_),
                       static_cast<QWidget*>(txtPorte2_), static_cast<QWidget*>(mskCUIT_)})
        c->setFixedWidth(c->fontMetrics().horizontalAdvance(u"00-00000000-00"_s) + 16);
}

void frmIntervenciones::ponerCantidad()
{
    auto* cantidad = new QHBoxLayout;
    cantidad->addStretch(1);
    cantidad->addWidget(new QLabel(u"Cantidad:"_s, this));
    cantidad->addWidget(lblTotalGeneral_);
    // The count row goes under the grid, aligned right by the stretch before it.
    agregarBajoLaGrilla(cantidad);
}

void frmIntervenciones::enlazarCampos()
{
    enlazar(
        u"Fecha"_s,
        [this] {
            // The date is stored as ISO text; a date that cannot be read is stored as null.
            const auto fecha = pantalla::leerFecha(txtFecha_->text());
            return fecha ? QVariant(fecha->toString(Qt::ISODate)) : QVariant();
        },
        [this](const QVariant& v) { txtFecha_->setText(pantalla::fechaDesdeColumna(v)); });
    enlazar(
        u"CodPolicia"_s, [this] { return QVariant(maskCodPolicia_->valor().toLongLong()); },
        [this](const QVariant& v) {
            // A null code empties the box; any other code is shown with at least two digits.
            if (v.isNull()) maskCodPolicia_->vaciar();
            else maskCodPolicia_->setText(dosCifras(v));
        });
    enlazar(u"Nro_Oblea"_s, txtNroGuia_);
    enlazar(
        u"Grano"_s,
        [this] {
            const QString grano = maskGrano_->text().trimmed();
            // A blank grain is stored as null; otherwise it is stored as a number, so "07" is
            // stored as 7.
            return grano.isEmpty() ? QVariant() : QVariant(grano.toInt());
        },
        [this](const QVariant& v) { maskGrano_->setText(v.isNull() ? QString() : dosCifras(v)); });
    enlazar(u"Cuit_Remitente"_s, mskCUIT_);
    enlazar(u"Procedencia"_s, txtProcedencia_);
    enlazar(
        u"Movimiento"_s, [this] { return QVariant(chkConstancia_->isChecked()); },
        [this](const QVariant& v) { chkConstancia_->setChecked(v.toBool()); });
}

void frmIntervenciones::ponerVerificaciones()
{
    // The stamp check has no message of its own because obleaCompleta shows its own messages.
    setVerificaciones({
        {[this] { return obleaCompleta(); }, {}, txtNroGuia_},
        {[this] {
             // The second part is padded before the test, so a blank part becomes "00000000" and
             // fails. The first part passes whenever it holds any non-blank text, "0000" included.
             txtPorte2_->setText(parteCompleta(txtPorte2_->text(), 8));
             return txtPorte2_->text().toLongLong() != 0 && !txtPorte1_->text().trimmed().isEmpty();
         },
         u"Debe ingresar el Nº de Carta de porte "_s, txtPorte1_},
        {[this] { return fechaDeLaDeclaracion(); }, {}, txtFecha_},
        {[this] { return validaCUIT(dialogs(), mskCUIT_->valor()); }, {}, mskCUIT_},
        // The grain and the origin are part of what an intervention is stored as.
        {[this] { return !maskGrano_->text().trimmed().isEmpty(); },
         u"Debe ingresar el código de Grano."_s, maskGrano_},
        {[this] { return !txtProcedencia_->text().trimmed().isEmpty(); },
         u"Debe ingresar la Procedencia."_s, txtProcedencia_},
    });
}

void frmIntervenciones::conectarCampos()
{
    // A stamp is a letter "A" to "D" and digits.
    filtrarTeclas(txtNroGuia_, [](const QKeyEvent& tecla) {
        const QString t = tecla.text().toUpper();
        return t.size() == 1 && t.front().isPrint() && !esLetraDeOblea(t.front())
               && !(t.front() >= u'0' && t.front() <= u'9');
    });
    // The two handlers that read the database run under protegido(); the stamp and waybill
    // handlers only reformat text, so they are called directly.
    alSalir(maskCodPolicia_, [this] { protegido()([this] { maskCodPoliciaLostFocus(); }); });
    alSalir(maskGrano_, [this] { protegido()([this] { maskGranoLostFocus(); }); });
    alSalir(txtNroGuia_, [this] { txtNroGuiaLostFocus(); });
    alSalir(txtPorte1_, [this] { txtPorte1LostFocus(); });
    alSalir(txtPorte2_, [this] { txtPorte2LostFocus(); });
    connect(cmdPolicia_, &QPushButton::clicked, this,
            [this] { protegido()([this] { cmdPoliciaClick(); }); });
    connect(cmdGranos_, &QPushButton::clicked, this,
            [this] { protegido()([this] { cmdGranosClick(); }); });
}

void frmIntervenciones::actualizaTotalGeneral()
{
    const qint64 cantidad =
        base()
            .valor(u"SELECT COUNT(*) FROM Intervenciones WHERE IdCabecera = ?"_s,
                   {idCabecera_})
            .toLongLong();
    // The count is written after a space, with the default locale's digit grouping.
    lblTotalGeneral_->setText(u" "_s + QLocale().toString(cantidad));
}

void frmIntervenciones::valoresIniciales()
{
    // Only the unbound boxes and the name labels are cleared here; the bound boxes are handled
    // through their bindings.
    txtPorte1_->clear();
    txtPorte2_->clear();
    lblPolicia_->clear();
    lblGrano_->clear();
}

void frmIntervenciones::mostrarNoEnlazados(const Intervencion& intervencion)
{
    // A stored value such as "0001-00001234" gives its first 4 characters, then 8 characters from
    // position 5, which skips the hyphen.
    const QString& porte = intervencion.nroCartaPorte;
    txtPorte1_->setText(porte.left(4));
    txtPorte2_->setText(porte.mid(5, 8));
    // These calls refresh the officer and grain names from the codes the bindings have just shown.
    maskCodPoliciaLostFocus();
    maskGranoLostFocus();
}

void frmIntervenciones::completarValores(QVariantMap& valores)
{
    valores.insert(u"IdCabecera"_s, idCabecera_);
    // The waybill number is joined as part 1, a hyphen, then part 2, for example "0001-00001234";
    // the constructor fills the parts with "0000" and "00000000".
    valores.insert(u"Nro_Carta_Porte"_s, txtPorte1_->text() + u'-' + txtPorte2_->text());
}

void frmIntervenciones::grabado(const Intervencion&, bool)
{
    actualizaTotalGeneral();
}

void frmIntervenciones::borrado(const Intervencion&)
{
    actualizaTotalGeneral();
}

// ---- Pickers and lookups.

void frmIntervenciones::cmdPoliciaClick()
{
    // The officer list opens in selection mode. The box changes only when a row was chosen, but
    // the name label is refreshed either way.
    frmPolicias lista(contexto());
    lista.mostrarSeleccionar();
    dialogs().abrirModal(lista);
    if (lista.seleccion()) maskCodPolicia_->setText(*lista.seleccion());
    maskCodPoliciaLostFocus();
}

void frmIntervenciones::cmdGranosClick()
{
    frmGranos lista(contexto());
    dialogs().abrirModal(lista);
    // As with officers: the grain box changes only on a selection, and the name label is always
    // refreshed.
    if (lista.seleccion()) maskGrano_->setText(*lista.seleccion());
    maskGranoLostFocus();
}

void frmIntervenciones::maskCodPoliciaLostFocus()
{
    const qint64 codigo = maskCodPolicia_->valor().toLongLong();
    // An empty box, or code 0, skips the lookup; an officer that is not found also leaves the
    // label blank.
    const auto policia = codigo == 0 ? std::nullopt : leerPolicia(base(), codigo);
    lblPolicia_->setText(policia ? policia->nombre : QString());
}

void frmIntervenciones::maskGranoLostFocus()
{
    const QString grano = maskGrano_->text().trimmed();
    // The grain is padded to two digits, so "7" becomes "07". Text that is not a number reads as 0
    // and clears the label.
    if (!grano.isEmpty()) maskGrano_->setText(grano.rightJustified(2, u'0'));
    lblGrano_->setText(grano.isEmpty() || grano.toInt() == 0
                           ? QString()
                           : base()
                                 .valor(u"SELECT Nombre FROM Granos WHERE Grano = ?"_s,
                                        {grano.toInt()})
                                 .toString());
}

void frmIntervenciones::txtNroGuiaLostFocus()
{
    txtNroGuia_->setText(completarNumeroOblea(txtNroGuia_->text()));
}

void frmIntervenciones::txtPorte1LostFocus()
{
    txtPorte1_->setText(parteCompleta(txtPorte1_->text(), 4));
    // Leaving the first part also pads the second part, so both parts are at full width even when
    // the focus skips the second box.
    txtPorte2LostFocus();
}

void frmIntervenciones::txtPorte2LostFocus()
{
    txtPorte2_->setText(parteCompleta(txtPorte2_->text(), 8));
}

// ---- Grabar.

bool frmIntervenciones::obleaCompleta()
{
    // Incoming goods carry no stamp of this checkpoint.
    if (chkConstancia_->isChecked()) {
        // When incoming goods is ticked, the stamp becomes a single space and the check passes
        // without looking at what was typed.
        txtNroGuia_->setText(u" "_s);
        return true;
    }
    const QString oblea = completarNumeroOblea(txtNroGuia_->text());
    txtNroGuia_->setText(oblea);
    // The normalised stamp is written back, then checked in two steps: its first character must be
    // A to D, and the text after that letter must not be blank.
    if (oblea.isEmpty() || !esLetraDeOblea(oblea.front())) {
        dialogs().aviso(u"Debe ingresar la letra de la Oblea"_s, kTituloAplicacion, Icono::Critico);
        return false;
    }
    if (oblea.mid(1).trimmed().isEmpty()) {
        dialogs().aviso(u"La Oblea le falta el Nº"_s, kTituloAplicacion, Icono::Critico);
        return false;
    }
    return true;
}

bool frmIntervenciones::fechaDeLaDeclaracion()
{
    const auto fecha = pantalla::leerFecha(txtFecha_->text());
    if (!fecha) {
        dialogs().aviso(u"La fecha indicada no es válida."_s, textos::Atencion, Icono::Exclamacion);
        return false;
    }
    // A missing header fails. Otherwise the date's year and month are compared with the header's
    // anio and mes as numbers; for example, a header for month 3 accepts only dates in month 3 of
    // its year.
    if (!cabecera_ || fecha->year() != cabecera_->anio.toInt()
        || fecha->month() != cabecera_->mes.toInt()) {
        dialogs().aviso(u"La Fecha Ingresada no coincide con la DD.JJ."_s, textos::Atencion,
                        Icono::Exclamacion);
        return false;
    }
    return true;
}
