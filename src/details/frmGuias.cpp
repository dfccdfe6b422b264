/*
 * Edit window for the goods rows of one receipt's detail, kept in table "Guias" and filtered to
 * that receipt. The regime picks one of three modes (guides, stamps or food concepts); any other
 * mode becomes Ninguno and shows an error. Apariencia turns the mode into captions, the boxes that
 * are shown, the word that names the rows, and the goods class searched in `Tipos`. buscarTipo
 * looks up the typed concept and fills valorUnitario_ and totalFila_, which the bindings then
 * save. Stamp mode adds checks on other uses, remesas and the concept's letter. The grand total is
 * read again after every save and delete.
 */
#include "details/frmGuias.h"

#include "common/contexto.h"
#include "common/numero_oblea.h"
#include "common/obleas.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "details/campos_detalle.h"
#include "details/total_general.h"
#include "details/usos_oblea.h"
#include "entry/numeros_pantalla.h"
#include "forms/botones.h"
#include "forms/campos_edicion.h"
#include "forms/eventos_foco.h"
#include "forms/grilla_registros.h"
#include "forms/textos_formularios.h"
#include "reference/frmTipos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter;
constexpr Qt::Alignment kDerecha = Qt::AlignRight;

const QString kMascaraPesos = u"$ #,##0.00"_s;

// What the window looks like and keeps in each of its modes.
struct Apariencia {
    QString titulo;
    QString rotuloTotalFila;   // lblRotuloTotal
    QString rotuloNumero;      // lblNroGuiaPorte; empty: no number box
    QString rotuloPorte;       // lblPorte; empty: no waybill boxes
    bool guion = false;        // the dash between the two waybill boxes
    bool cantidad = true;      // the quantity, with the row's total
    QString palabra;           // the rows' name in the delete question and the order label
    int clase = 0;             // the goods class of `Tipos`
};

// The captions' runs of blanks are where partirRotulo splits off an aside. Padding with blanks
// alone leaves an empty aside, and disponerCampos then hides its label.
Apariencia apariencia(ModoDetalle modo)
{
    switch (modo) {
    case ModoDetalle::Guias:
        return {u"Carga de Guias"_s, u"Total Guia:"_s, u"Nº de Guia:"_s.leftJustified(58), {},
                false, true, u"Guia"_s, 1};
    case ModoDetalle::Obleas:
        // "Nº Oblea:" followed by 24 blanks and "(Letra y Número)" splits into the caption "Nº
        // Oblea:" and the aside "(Letra y Número)". Stamps hide the quantity and show the dash
        // between the waybill parts.
        return {u"Carga de Obleas"_s, u"Total Oblea:"_s,
                u"Nº Oblea:"_s + QString(24, u' ') + u"(Letra y Número)"_s,
                u"Nº Remito,Carta Porte, etc:"_s + QString(38, u' ') + u"(completar con ceros)"_s,
                true, false, u"Oblea"_s, 2};
    case ModoDetalle::Alimentos:
        return {u"Carga de Conceptos"_s, u"Total Conceptos:"_s, {},
                u"Nº de Comprobante:"_s.leftJustified(65), false, true, u"Concepto"_s, 3};
    // Modes other than these three get the guide captions with class 0 and no row word. The
    // constructor only gets here with Ninguno.
    default: break;
    }
    // No double blank in this caption, so it keeps its whole text and gets no aside.
    return {u"Carga de Guias"_s, u"Total Guia:"_s, u"Nº de Guia:"_s, {}, false, true, {}, 0};
}

QString pesos(Importe valor)
{
    return valor.formato(kMascaraPesos, QLocale());
}

std::vector<ColumnaGrilla> columnas(const Apariencia& a, ModoDetalle modo)
{
    const QString porNumero = u"  Ordenados por: Nº de "_s + a.palabra;
    //        field               caption               alignment width resizable order label
    std::vector<ColumnaGrilla> c = {
        {u"Nro_Comprobante"_s, u"Nro_Comprobante"_s, kCentro,  10, false, porNumero, u"NroGuia"_s},
        {u"NroGuia"_s,         u"NroGuia"_s,         kCentro,   9, false, porNumero, u"NroGuia"_s},
        {u"Tipo"_s,            u"Concepto"_s,        kCentro,   8, false, u"  Ordenados por: Concepto"_s},
        {u"Cantidad"_s,        u"Cantidad"_s,        kDerecha,  9, false},
        {u"Valor_Unitario"_s,  u"Valor_Unitario"_s,  kDerecha, 14, false},
        {u"Total"_s,           u"Total"_s,           kDerecha, 14, false},
    };
    // The quantity is shown with two decimals and no currency sign: 2.5 shows "2,50" where the
    // decimal point is a comma.
    c[3].formato = [](const QVariant& v) {
        return Importe::desdeDouble(v.toDouble()).formato(u"0.00", QLocale());
    };
    c[4].formato = c[5].formato = [](const QVariant& v) { return pesos(Importe::desdeColumna(v)); };
    // In stamp mode the number column is captioned "Oblea", and quantity and unit value are hidden
    // because each stamp counts as one.
    if (modo == ModoDetalle::Obleas) {
        c[1].titulo = u"Oblea"_s;
        c[3].oculta = c[4].oculta = true;
    }
    // Food concepts have no guide number, so that column is hidden.
    if (modo == ModoDetalle::Alimentos) c[1].oculta = true;
    return c;
}

QLabel* rotulo(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

// A caption and the aside written after its run of blanks; the aside is empty when there is none.
std::pair<QString, QString> partirRotulo(const QString& rotulo)
{
    const qsizetype blancos = rotulo.indexOf(u"  "_s);
    if (blancos < 0) return {rotulo, QString()};
    return {rotulo.left(blancos), rotulo.mid(blancos).trimmed()};
}

// A caption's aside, written after its blanks ("(Letra y Número)"), stands after its boxes: the
// caption keeps its text, the aside goes to a label of its own.
QLabel* apartarNota(QLabel* rotulo, const QString& nombre, QWidget* marco)
{
    const auto [texto, nota] = partirRotulo(rotulo->text());
    rotulo->setText(texto);
    auto* l = new QLabel(nota, marco);
    l->setObjectName(nombre);
    return l;
}

bool esModoDeGuias(ModoDetalle m)
{
    // The three modes this window handles; the constructor turns any other into Ninguno.
    return m == ModoDetalle::Guias || m == ModoDetalle::Obleas || m == ModoDetalle::Alimentos;
}

} // namespace

frmGuias::frmGuias(Contexto& contexto, ComprobanteDetalle comprobante, QWidget* parent)
    : FormularioDe(contexto,
                         {.nombre = u"frmGuias"_s,
                          .tabla = u"Guias"_s,
                          .nombreGrilla = u"dbgGuias"_s,
                          .nombreMarco = u"fraGuia"_s,
                          .ayudaGrilla = textos::AyudaOrdenar,
                          .ayuda = false},
                         parent),
      comprobante_(std::move(comprobante)),
      modo_(reglasRegimen(contexto.entorno.regimen()).detalle),
      mskCodConcepto(caja(u"mskCodConcepto"_s, CajaTexto::Tipo::Codigo, 2)),
      txtCantidad(caja(u"TxtCantidad"_s, CajaTexto::Tipo::Importe, 12)),
      txtNroGuia(caja(u"TxtNroGuia"_s, CajaTexto::Tipo::Libre, 8)),
      txtPorte1(caja(u"TxtPorte1"_s, CajaTexto::Tipo::Codigo, 4)),
      txtPorte2(caja(u"TxtPorte2"_s, CajaTexto::Tipo::Codigo, 8))
{
    // Any other mode is turned into Ninguno, so the window still opens with default captions and
    // only shows the error below.
    if (!esModoDeGuias(modo_)) modo_ = ModoDetalle::Ninguno;
    const Apariencia a = apariencia(modo_);
    clase_ = a.clase;
    palabra_ = a.palabra;
    setWindowTitle(a.titulo);

    // Labels are made before disponerCampos, which splits their captions, and the layout comes
    // before aplicarModo hides the boxes the mode does not use.
    crearRotulos();
    disponerCampos();
    ponerTotalGeneral();
    aplicarModo();
    setFiltro(comprobante_.filtro(), comprobante_.valores());
    setColumnas(columnas(a, modo_));
    enlazarCampos();
    setFocos(mskCodConcepto, mskCodConcepto);
    setClaveRepetida(u"Ya existe un registro con ese Nº de guia/oblea - clave repetida"_s,
                     txtNroGuia);
    setPreguntaBorrar(u"¿Confirma la eliminación de la "_s + palabra_ + u" seleccionada?"_s);
    ponerVerificaciones();
    conectarCampos();

    // Shown before the form starts; buscarTipo repeats it on every lookup in this mode.
    if (modo_ == ModoDetalle::Ninguno)
        dialogs().aviso(u"Error, no es ni cereales ni ganado"_s, kTituloAplicacion, Icono::Critico);

    resize(820, 520);
    iniciar();
    // Part of what the window opens on: a total that cannot be read keeps it from opening.
    actualizaTotalGeneral();
}

void frmGuias::crearRotulos()
{
    const Apariencia a = apariencia(modo_);
    QWidget* m = marco();
    cmdConceptos = crearBotonSelector(m, u"cmdConceptos"_s);
    lblDescConcepto = visor(u"lblDescConcepto"_s, m, 110);
    // The unit value and the row total are computed values shown in read-only views, aligned right
    // like money.
    lblPunitario = visor(u"LblPunitario"_s, m, 110);
    lblTotal = visor(u"LblTotal"_s, m, 110);
    lblPunitario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCantidad = rotulo(u"Label1"_s, u"Cantidad:"_s, m);
    lblRotuloTotal = rotulo(u"Lbl_total"_s, a.rotuloTotalFila, m);
    lblNroGuiaPorte = rotulo(u"Lbl_Nroguia_porte"_s, a.rotuloNumero, m);
    lblPorte = rotulo(u"Lbl_porte"_s, a.rotuloPorte, m);
    lblGuion = rotulo(u"Lbl_guion"_s, u"-"_s, m);
}

void frmGuias::disponerCampos()
{
    QWidget* m = marco();
    // Runs after crearRotulos: the captions lose their aside here, and the asides get labels of
    // their own after the boxes.
    QLabel* notaNumero = apartarNota(lblNroGuiaPorte, u"Lbl_nota_numero"_s, m);
    QLabel* notaPorte = apartarNota(lblPorte, u"Lbl_nota_porte"_s, m);

    QGridLayout* r = rejilla();
    r->addWidget(etiqueta(u"Concepto:"_s, mskCodConcepto), 0, 0);
    auto* concepto = new QHBoxLayout;
    concepto->addWidget(mskCodConcepto);
    concepto->addWidget(cmdConceptos);
    concepto->addWidget(lblDescConcepto, 1);
    r->addLayout(concepto, 0, 1, 1, 5);
    r->addWidget(lblCantidad, 1, 0);
    r->addWidget(txtCantidad, 1, 1, Qt::AlignLeft);
    r->addWidget(rotulo(u"Label2"_s, u"Valor Fijo Unitario:"_s, m), 1, 2, Qt::AlignRight);
    r->addWidget(lblPunitario, 1, 3);
    r->addWidget(lblRotuloTotal, 1, 4, Qt::AlignRight);
    r->addWidget(lblTotal, 1, 5);
    r->addWidget(lblNroGuiaPorte, 2, 0);
    r->addWidget(txtNroGuia, 2, 1, Qt::AlignLeft);
    r->addWidget(notaNumero, 2, 2, 1, 4);
    r->addWidget(lblPorte, 3, 0);
    auto* porte = new QHBoxLayout;
    porte->addWidget(txtPorte1);
    porte->addWidget(lblGuion);
    porte->addWidget(txtPorte2);
    porte->addWidget(notaPorte, 1);
    r->addLayout(porte, 3, 1, 1, 5);
    r->setColumnStretch(5, 1);
    // Each box is as wide as its count of zeros in the box's font plus 16 pixels: the two-digit
    // concept gets room for three.
    for (const auto& [caja, cifras] : {std::pair<QWidget*, int>{mskCodConcepto, 3},
                                       {txtCantidad, 9}, {txtNroGuia, 9}, {txtPorte1, 5},
                                       {txtPorte2, 9}})
        caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(cifras, u'0')) + 16);
    // The concept shows its two digits as soon as it is left ("1" reads "01").
    mskCodConcepto->setCeros(2);
    // An aside left empty by its caption takes no room in the layout.
    notaNumero->setVisible(!notaNumero->text().isEmpty());
    notaPorte->setVisible(!notaPorte->text().isEmpty());
}

void frmGuias::ponerTotalGeneral()
{
    auto* pie = new QWidget;
    lblTotalGeneral = crearTotalGeneral(pie);
    agregarAlPie(pie);
}

void frmGuias::conectarCampos()
{
    // The predicate is true for a single printable key that is neither a digit nor, in stamp mode
    // only, a letter A to D in either case. Non-printing keys and multi-character texts give
    // false.
    filtrarTeclas(txtNroGuia, [this](const QKeyEvent& tecla) {
        const QString t = tecla.text();
        if (t.size() != 1 || !t.front().isPrint()) return false;
        const QChar c = t.front().toUpper();
        const bool letra = modo_ == ModoDetalle::Obleas && c >= u'A' && c <= u'D';
        return !letra && !c.isDigit();
    });
    alSalir(txtNroGuia, [this] { txtNroGuia->setText(completarNumeroOblea(txtNroGuia->text())); });
    // Leaving the first waybill part also normalises the second, so both show their full widths
    // together.
    alSalir(txtPorte1, [this] {
        txtPorte1->setText(normalizarPorte(txtPorte1->text(), 4));
        txtPorte2->setText(normalizarPorte(txtPorte2->text(), 8));
    });
    alSalir(txtPorte2, [this] { txtPorte2->setText(normalizarPorte(txtPorte2->text(), 8)); });
    // Leaving the concept or the quantity looks up the concept again, so the unit value and row
    // total follow either change. The lookups run through protegido().
    alSalir(mskCodConcepto, [this] { protegido()([this] { buscarTipo(); }); });
    alSalir(txtCantidad, [this] { protegido()([this] { buscarTipo(); }); });
    connect(cmdConceptos, &QPushButton::clicked, this,
            [this] { protegido()([this] { cmdConceptosClick(); }); });
}

void frmGuias::aplicarModo()
{
    const Apariencia a = apariencia(modo_);
    // A mode whose caption is empty hides its boxes: food concepts have no number box, and guides
    // have no waybill boxes.
    const bool numero = !a.rotuloNumero.isEmpty();
    const bool porte = !a.rotuloPorte.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(lblNroGuiaPorte), static_cast<QWidget*>(txtNroGuia)})
        w->setVisible(numero);
    for (QWidget* w : {static_cast<QWidget*>(lblPorte), static_cast<QWidget*>(txtPorte1),
                       static_cast<QWidget*>(txtPorte2)})
        w->setVisible(porte);
    lblGuion->setVisible(porte && a.guion);
    // Quantity and row total are hidden only in stamp mode, where the quantity is fixed to one.
    for (QWidget* w : {static_cast<QWidget*>(lblCantidad), static_cast<QWidget*>(txtCantidad),
                       static_cast<QWidget*>(lblTotal), static_cast<QWidget*>(lblRotuloTotal)})
        w->setVisible(a.cantidad);
}

void frmGuias::enlazarCampos()
{
    // The concept is saved as a number and shown with two digits: 3 shows "03".
    enlazar(
        u"Tipo"_s, [this] { return QVariant(mskCodConcepto->text().toLongLong()); },
        [this](const QVariant& v) {
            mskCodConcepto->setText(v.isNull() ? QString()
                                               : QString::number(v.toLongLong()).rightJustified(2, u'0'));
        });
    enlazar(
        u"NroGuia"_s,
        [this] {
            // An empty number is saved as a null string value, not as an empty text.
            const QString t = txtNroGuia->text().trimmed();
            return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
        },
        [this](const QVariant& v) { txtNroGuia->setText(v.toString()); });
    enlazar(
        u"Cantidad"_s, [this] { return QVariant(double(cantidad().diezmilesimos()) / Importe::kEscala); },
        [this](const QVariant& v) {
            txtCantidad->setText(v.isNull() ? QString()
                                            : textoNumero(Importe::desdeDouble(v.toDouble()), QLocale()));
        });
    enlazar(
        u"Valor_Unitario"_s, [this] { return valorUnitario_.aColumna(); },
        [this](const QVariant& v) {
            // The unit value and row total are kept in members rather than read from their labels.
            // A null column clears the label but still sets the member from the null value.
            valorUnitario_ = Importe::desdeColumna(v);
            if (v.isNull()) lblPunitario->clear();
            else mostrarImporte(lblPunitario, valorUnitario_);
        });
    enlazar(
        u"Total"_s, [this] { return totalFila_.aColumna(); },
        [this](const QVariant& v) {
            totalFila_ = Importe::desdeColumna(v);
            if (v.isNull()) lblTotal->clear();
            else mostrarImporte(lblTotal, totalFila_);
        });
    // The waybill boxes show the row's own number, so a save never writes another row's.
    enlazar(
        u"Nro_porte"_s,
        [this] { return QVariant(unirPorte(txtPorte1->text(), txtPorte2->text())); },
        [this](const QVariant& v) {
            // The stored waybill is split back into its two parts, so each box shows this row's
            // own value.
            const auto [primera, segunda] = separarPorte(v.toString());
            txtPorte1->setText(primera);
            txtPorte2->setText(segunda);
        });
}

void frmGuias::ponerVerificaciones()
{
    const bool obleas = modo_ == ModoDetalle::Obleas;
    const bool alimentos = modo_ == ModoDetalle::Alimentos;
    setVerificaciones({
        {[this] {
             txtPorte2->setText(normalizarPorte(txtPorte2->text(), 8));
             return true;
         },
         {}, nullptr},
        {[this] {
             // A code is valid only when it is nonzero and its description was found; buscarTipo
             // clears the description when the lookup fails.
             return mskCodConcepto->text().toLongLong() != 0 && !lblDescConcepto->text().isEmpty();
         },
         u"Debe ingresar un código de Concepto."_s, mskCodConcepto},
        {[this] {
             const QString q = txtCantidad->text().trimmed();
             return !q.isEmpty() && q != u"0"_s;
         },
         u"Debe ingresar la cantidad."_s, txtCantidad},
        {[this, alimentos] { return alimentos || !txtNroGuia->text().trimmed().isEmpty(); },
         u"Debe ingresar el Nº de Guía/Oblea/Comprobante"_s, txtNroGuia},
        {[this, obleas] { return !obleas || porteCompleto(); },
         u"Debe ingresar el Nº de Carta de porte "_s, txtPorte1},
        {[this, alimentos] { return !alimentos || porteCompleto(); },
         u"Debe ingresar el Nº Comprobante "_s, txtPorte1},
        {[this, obleas] { return !obleas || obleaSinUsar(); }, {}, txtNroGuia},
        {[this, obleas] { return !obleas || obleaEnRemesa(); }, {}, txtNroGuia},
        {[this, obleas] { return !obleas || letraDelConcepto(); }, {}, nullptr},
    });
}

Importe frmGuias::cantidad() const
{
    // Read with the environment's decimal separator rather than the locale's; a text that cannot
    // be read counts as zero.
    return Importe::leer(txtCantidad->text().trimmed(), entorno().separadorDecimal())
        .value_or(Importe());
}

bool frmGuias::porteCompleto() const
{
    // Complete means a second part that reads as nonzero and a first part that is not empty.
    return txtPorte2->text().toLongLong() != 0 && !txtPorte1->text().isEmpty();
}

bool frmGuias::obleaSinUsar()
{
    const QString oblea = txtNroGuia->text().trimmed();
    std::optional<qint64> editada;
    if (modo() == Modo::Modificando) editada = grilla().idActual();
    // Uses of the stamp are searched in the whole database, not only in this declaration. When
    // modifying, the row being edited is left out.
    for (const UsoOblea& uso : usosDeOblea(base(), oblea, editada)) {
        // The row being modified is not among them: another row of this receipt has the stamp.
        if (uso.pendiente) {
            dialogs().aviso(u"Este Nº de oblea ya fué usado en esta retención"_s);
            return false;
        }
        if (uso.enRetencionValida) {
            dialogs().aviso(u"Este Nº de oblea ya fué usado en una retención"_s);
            return false;
        }
    }
    return true;
}

bool frmGuias::obleaEnRemesa()
{
    // The stamp passes when validaOblea finds it for the environment.
    if (validaOblea(entorno(), txtNroGuia->text().trimmed())) return true;
    dialogs().aviso(u"la oblea ingresada no pertenese a una Remesa (u olvidó cargarla)"_s,
                    kTituloAplicacion, Icono::Critico);
    return false;
}

bool frmGuias::letraDelConcepto()
{
    // Concepts 1 to 4 are the stamp types "A" to "D"; other concepts are not compared.
    const qint64 concepto = mskCodConcepto->text().toLongLong();
    const QString oblea = txtNroGuia->text().trimmed();
    // Concept 3 requires a stamp starting with "C": "C0012345" passes, while "A0012345" or an
    // empty stamp is warned about.
    if (concepto < 1 || concepto > 4) return true;
    if (!oblea.isEmpty() && oblea.front() == QChar(char16_t(u'A' + concepto - 1))) return true;
    dialogs().aviso(u"El concepto ingresado no coincide con el tipo de oblea ingresado"_s,
                    kTituloAplicacion, Icono::Critico);
    return false;
}

void frmGuias::mostrarImporte(QLabel* etiqueta, Importe valor)
{
    // A value from the row shows with its sign and decimals; a zero shows as it is.
    etiqueta->setText(valor.esCero() ? u"0"_s : pesos(valor));
}

void frmGuias::buscarTipo()
{
    // In Ninguno mode nothing is looked up, and the values already shown stay as they are.
    if (modo_ == ModoDetalle::Ninguno) {
        dialogs().aviso(u"Error, no es ni cereales ni ganado"_s, kTituloAplicacion, Icono::Critico);
        return;
    }
    // An emptied box reads "00", as it shows once left.
    const QString codigo = mskCodConcepto->valor();
    // The concept is searched only among the goods of the mode's class.
    const auto tipo = buscarTipoBien(base(), clase_, codigo.toLongLong());
    if (!tipo) {
        lblDescConcepto->clear();
        lblPunitario->clear();
        lblTotal->clear();
        // An unknown concept zeroes both members, so a save would write zero unit value and zero
        // total.
        valorUnitario_ = totalFila_ = Importe();
        return;
    }
    lblDescConcepto->setText(tipo->descripcion);
    valorUnitario_ = tipo->valor;
    // The row total is the concept's value times the current quantity, computed again on every
    // lookup.
    totalFila_ = valorPorCantidad(tipo->valor, cantidad());
    lblPunitario->setText(pesos(valorUnitario_));
    lblTotal->setText(pesos(totalFila_));
}

void frmGuias::cmdConceptosClick()
{
    // A modal list of the goods types of this mode's class. A choice puts its code in the concept
    // box.
    frmTipos lista(contexto());
    lista.setearSeleccion(clase_);
    lista.mostrarSeleccionar();
    dialogs().abrirModal(lista);
    if (lista.seleccion()) mskCodConcepto->setText(*lista.seleccion());
    // The lookup runs even without a choice, so the box's current code is looked up again.
    buscarTipo();
}

void frmGuias::actualizaTotalGeneral()
{
    total_ = sumaDetalle(base(), comprobante_);
    lblTotalGeneral->setText(pesos(total_));
}

void frmGuias::valoresIniciales()
{
    mskCodConcepto->setText(u"00"_s);
    lblDescConcepto->clear();
    valorUnitario_ = totalFila_ = Importe();
    // A stamp always counts as one, so stamp mode starts every new row with quantity 1.
    if (modo_ == ModoDetalle::Obleas) txtCantidad->setText(u"1"_s);
}

void frmGuias::mostrarNoEnlazados(const Guia& guia)
{
    // The description is no column of the row: it is looked up from the row's concept, with 0 for
    // a null one.
    const auto tipo = buscarTipoBien(base(), clase_, guia.tipo.value_or(0));
    lblDescConcepto->setText(tipo ? tipo->descripcion : QString());
}

void frmGuias::completarValores(QVariantMap& valores)
{
    if (modo() == Modo::Agregando) {
        // The receipt number is written only when adding; a modified row keeps its own.
        valores.insert(u"Nro_Comprobante"_s, comprobante_.nroComprobante);
        // The rows entered here name no agent.
        valores.insert(u"Nro_Agente"_s, u"000000"_s);
    }
    // Every save ties the row to the receipt's header.
    valores.insert(u"IdCabecera"_s, comprobante_.idCabecera);
}

void frmGuias::grabado(const Guia&, bool)
{
    actualizaTotalGeneral();
}

void frmGuias::borrado(const Guia&)
{
    actualizaTotalGeneral();
}

void frmGuias::sinFilas()
{
    // With no rows left, the boxes are reset to an empty concept and cleared values.
    mskCodConcepto->setText(u"00"_s);
    lblDescConcepto->clear();
    txtCantidad->clear();
    lblPunitario->clear();
    lblTotal->clear();
}

void frmGuias::ajustarAlModo(Modo modo)
{
    // A row opened for modification is valued at its goods type's value of today.
    if (modo == Modo::Modificando) protegido()([this] { buscarTipo(); });
}
