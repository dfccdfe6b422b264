// The widgets of the receipts-by-declaration window: the declarations grid over the concept
// choice, the withholdings grid with the print list beside it, the count and totals below, and
// the buttons.

#include "details/frmRetxCab.h"

#include "common/ciclo_cabecera.h"
#include "common/contexto.h"
#include "database/codigos.h"
#include "forms/botones.h"
#include "forms/grilla_registros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Centred alignment also fills the hidden columns built by oculta, where it never shows.
constexpr Qt::Alignment kCentro = Qt::AlignHCenter;
constexpr Qt::Alignment kDerecha = Qt::AlignRight;
constexpr Qt::Alignment kIzquierda = Qt::AlignLeft;

// The field may be a plain column name or a whole SQL expression, as the state columns below pass;
// the last member is always false for the columns built here.
ColumnaGrilla columna(const QString& campo, const QString& titulo, Qt::Alignment alineacion,
                      int ancho)
{
    return {campo, titulo, alineacion, ancho, false};
}

// A stored code or a state's name as an SQL literal, for a column's expression (which cannot take
// parameters). Only the program's own texts go through here, never a typed one.
QString literal(const QString& codigo)
{
    return u"'"_s + codigo + u"'"_s;
}

// A declaration's state by name. Every code but empty and open, annulled included, reads as
// closed.
QString nombreEstadoCabecera()
{
    // Estado equal to the empty code shows the empty state's name, equal to the open code shows
    // the open name, and any other value, NULL included (a comparison with NULL is never true),
    // falls to the ELSE branch and shows the closed name.
    const EstadoCabecera vacia = EstadoCabecera::Vacia;
    const EstadoCabecera abierta = EstadoCabecera::Abierta;
    const EstadoCabecera cerrada = EstadoCabecera::Cerrada;
    return u"CASE WHEN Estado = "_s + literal(vacia.codigo()) + u" THEN "_s
        + literal(vacia.nombre()) + u" WHEN Estado = "_s + literal(abierta.codigo()) + u" THEN "_s
        + literal(abierta.nombre()) + u" ELSE "_s + literal(cerrada.nombre()) + u" END"_s;
}

// The query still fetches the field, so each row carries it, but the grid shows it with no title
// and no width.
ColumnaGrilla oculta(const QString& campo)
{
    ColumnaGrilla c(campo, QString(), kCentro, 0, false);
    c.oculta = true;
    return c;
}

// By the index the header click reports.
std::vector<ColumnaGrilla> columnasCabeceras()
{
    // Estado appears twice: as the named expression at index 6 and raw and hidden at index 10;
    // indices 8, 10 and 11 are the hidden ones.
    std::vector<ColumnaGrilla> c = {
        columna(u"Nro_Agente"_s, u"Agente"_s, kCentro, 7),
        columna(u"Sucursal"_s, u"Suc."_s, kCentro, 5),
        columna(u"Cod_Regimen"_s, u"Rég."_s, kCentro, 4),
        columna(u"Anio"_s, u"Año"_s, kCentro, 5),
        columna(u"Mes"_s, u"Mes"_s, kCentro, 4),
        columna(u"Rectifica"_s, u"D.J."_s, kCentro, 4),
        columna(nombreEstadoCabecera(), u"Estado"_s, kCentro, 7),
        columna(u"Origen"_s, u"Orig."_s, kCentro, 4),
        oculta(u"MarcaObs"_s),
        columna(u"Descartados"_s, u"Descartados"_s, kDerecha, 8),
        oculta(u"Estado"_s),
        oculta(u"IdCabecera"_s),
    };
    return c;
}

std::vector<ColumnaGrilla> columnasRetenciones()
{
    // Amounts go through Importe and show two decimals with the locale's separator, the same
    // format the totals under the grid use.
    const auto fijo = [](const QVariant& v) {
        return Importe::desdeColumna(v).formato(u"0.00", QLocale());
    };
    std::vector<ColumnaGrilla> c = {
        columna(u"Nro_Contrib"_s, u"Suj. Ret./Perc."_s, kCentro, 10),
        columna(u"Dia"_s, u"Día"_s, kCentro, 4),
        columna(u"Importe_Bruto"_s, u"Importe Bruto"_s, kDerecha, 10),
        columna(u"Alicuota"_s, u"Alíc."_s, kCentro, 5),
        columna(u"Importe_Ret"_s, u"Imp. Ret./Perc."_s, kDerecha, 10),
        columna(u"Nro_Comprobante"_s, u"Comprobante"_s, kCentro, 9),
        columna(u"CASE WHEN Estado = "_s + literal(estado_retencion::Anulada)
                    + u" THEN 'Anulada' ELSE 'Ok' END"_s,
                u"Estado"_s, kCentro, 7),
        columna(u"Nro_X"_s, u"Nº Comprobante ext."_s, kDerecha, 13),
        columna(u"Cod_Concepto"_s, u"Cpto."_s, kCentro, 4),
        // A concept missing from Conceptos shows an empty description.
        columna(u"(SELECT k.Descripcion FROM Conceptos k "
                u"WHERE k.Cod_Concepto = Retenciones.Cod_Concepto)"_s,
                u"Descripción"_s, kIzquierda, 30),
        columna(u"MarcaImp"_s, u"M.I."_s, kCentro, 3),
    };
    // Indices 2, 3 and 4 are Importe_Bruto, Alicuota and Importe_Ret, so the rate also shows two
    // decimals. Reordering the list must move these indices, and Nro_Comprobante must stay at
    // index 5, where cmdAgregarClick reads the receipt number through kColumnaComprobante.
    for (const int i : {2, 3, 4}) c[std::size_t(i)].formato = fijo;
    return c;
}

QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto)
{
    // The parent widget owns the label; the object name makes it findable by name.
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

// A figure in a sunken box, right-aligned.
QLabel* cifra(QWidget* padre, const char* nombre)
{
    QLabel* l = rotulo(padre, nombre, u"0"_s);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The box is at least as wide as "000000000000.00" plus 8 pixels, so a figure with twelve
    // integer digits fits without the layout having to widen it.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(u"000000000000.00"_s) + 8);
    return l;
}

} // namespace

QPushButton* frmRetxCab::boton(const char* nombre, const QString& texto, const QString& ayuda,
                               void (frmRetxCab::*accion)())
{
    auto* b = crearBoton(this, QString::fromLatin1(nombre), texto);
    b->setToolTip(ayuda);
    // Every action button runs its handler through protegido_, the same guard the grid and list
    // signals use; the member pointer lets this one helper wire all six buttons built with it.
    connect(b, &QPushButton::clicked, this, [this, accion] { protegido_([&] { (this->*accion)(); }); });
    return b;
}

void frmRetxCab::crearPantalla()
{
    setObjectName(u"frmRetxCab"_s);
    setWindowTitle(u"Consulta de Retenciones/Percepciones por Declaración"_s);
    auto* principal = new QVBoxLayout(this);
    crearCabeceras(principal);
    crearConcepto(principal);

    // The withholdings, and the print list beside them.
    auto* medio = new QHBoxLayout;
    crearRetenciones(medio);
    crearFlechas(medio);
    crearLista(medio);
    // The middle row gets stretch 3 against the declarations grid's 2, so the withholdings grid
    // and the print list take the larger share of any extra height.
    principal->addLayout(medio, 3);

    // The count and totals, and the buttons.
    auto* pie = new QHBoxLayout;
    crearCifras(pie);
    pie->addStretch(1);
    crearBotones(pie);
    principal->addLayout(pie);

    // The print list starts empty, so its three buttons start disabled until habilitarLista sees
    // entries. The print and add buttons are left enabled here and are set later by
    // dbgCabecerasRowColChange or sinDeclaracion, both of which the constructor reaches through
    // formActivate.
    for (QPushButton* b : {cmdSacar, cmdSacarT, cmdImprimirC}) b->setEnabled(false);
    resize(1320, 700);
}

void frmRetxCab::crearCabeceras(QVBoxLayout* principal)
{
    lblCabeceras = rotulo(this, "lblCabeceras", u" Declaraciones Cargadas"_s);
    principal->addWidget(lblCabeceras);
    dbgCabeceras = new GrillaRegistros(contexto_.base, u"dbgCabeceras"_s, this);
    dbgCabeceras->setToolTip(u"Seleccione la Declaración que desee consultar."_s);
    // The declarations grid reads the whole Cabeceras table from the start.
    dbgCabeceras->modelo().setFuente(u"Cabeceras"_s);
    dbgCabeceras->modelo().setColumnas(columnasCabeceras());
    dbgCabeceras->horizontalHeader()->setSectionsClickable(true);
    principal->addWidget(dbgCabeceras, 2);
    // A header click runs only through protegido_, while a change of current cell goes through
    // mostrarOCerrar, which also rejects the dialog when the rows cannot be read.
    connect(dbgCabeceras->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { protegido_([&] { dbgCabecerasHeadClick(c); }); });
    // Any cell of the declarations grid made current, in another row or the same one.
    connect(dbgCabeceras->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { mostrarOCerrar([&] { dbgCabecerasRowColChange(); }); });
}

void frmRetxCab::crearConcepto(QVBoxLayout* principal)
{
    auto* filaConcepto = new QHBoxLayout;
    cbxConcepto = new QComboBox(this);
    cbxConcepto->setObjectName(u"cbxConcepto"_s);
    // Item 0 is the all-concepts entry: cbxConceptoClick reads index 0 as no filter, and
    // formActivate appends the table's concepts after it.
    cbxConcepto->addItem(u"00 - < TODOS >"_s);
    cbxConcepto->setMinimumContentsLength(36);
    auto* mostrar = new QLabel(u"Mostrar concepto:"_s, this);
    mostrar->setBuddy(cbxConcepto);
    lblRetenciones = rotulo(this, "lblRetenciones", u" Retenciones/Percepciones"_s);
    filaConcepto->addWidget(lblRetenciones, 1);
    filaConcepto->addWidget(mostrar);
    filaConcepto->addWidget(cbxConcepto);
    principal->addLayout(filaConcepto);
    // A choice of the user's, the same item again included.
    connect(cbxConcepto, &QComboBox::activated, this,
            [this](int i) { mostrarOCerrar([&] { cbxConceptoClick(i); }); });
}

void frmRetxCab::crearRetenciones(QHBoxLayout* medio)
{
    dbgRetenciones = new GrillaRegistros(contexto_.base, u"dbgRetenciones"_s, this);
    dbgRetenciones->setToolTip(
        u"Retenciones/Percepciones registradas en la Declaración Seleccionada."_s);
    // No source is set here: dbgRetencionesHeadClick and sinDeclaracion set it, filtered by the
    // current declaration and concept, before each query.
    dbgRetenciones->modelo().setColumnas(columnasRetenciones());
    dbgRetenciones->horizontalHeader()->setSectionsClickable(true);
    connect(dbgRetenciones->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { protegido_([&] { dbgRetencionesHeadClick(c); }); });
    // Double-clicking a withholding adds its receipt number exactly as the > button does.
    connect(dbgRetenciones, &QAbstractItemView::doubleClicked, this,
            [this] { protegido_([&] { cmdAgregarClick(); }); });
    medio->addWidget(dbgRetenciones, 1);
}

void frmRetxCab::crearFlechas(QHBoxLayout* medio)
{
    auto* flechas = new QVBoxLayout;
    cmdAgregar = boton("cmdAgregar", u">"_s, u"Agrega el registro seleccionado a la lista."_s,
                       &frmRetxCab::cmdAgregarClick);
    cmdAgregarT = boton("cmdAgregarT", u">>"_s, u"Agrega todos los registros a la lista."_s,
                        &frmRetxCab::cmdAgregarTClick);
    cmdSacar = boton("cmdSacar", u"<"_s, u"Quita el registro seleccionado de la lista."_s,
                     &frmRetxCab::cmdSacarClick);
    cmdSacarT = boton("cmdSacarT", u"<<"_s, u"Quita todos los registros de la lista."_s,
                      &frmRetxCab::cmdSacarTClick);
    flechas->addStretch(1);
    for (QPushButton* b : {cmdAgregar, cmdAgregarT, cmdSacar, cmdSacarT}) {
        // All four arrow buttons share one width, taken from the widest caption ">>" plus 28
        // pixels, so they line up in the column.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u">>"_s) + 28);
        flechas->addWidget(b);
    }
    flechas->addStretch(1);
    medio->addLayout(flechas);
}

void frmRetxCab::crearLista(QHBoxLayout* medio)
{
    lstComprob = new QListWidget(this);
    lstComprob->setObjectName(u"lstComprob"_s);
    lstComprob->setToolTip(u"Lista de Ret./Perc. para imprimir comprobantes."_s);
    // The list is fixed at eight digits' width plus 40 pixels, so it keeps its width while the
    // withholdings grid beside it takes the stretch.
    lstComprob->setFixedWidth(lstComprob->fontMetrics().horizontalAdvance(u"00000000"_s) + 40);
    // Double-clicking an entry runs the same removal as the < button, which acts on the list's
    // current row.
    connect(lstComprob, &QListWidget::itemDoubleClicked, this,
            [this] { protegido_([&] { cmdSacarClick(); }); });
    medio->addWidget(lstComprob);
}

void frmRetxCab::crearCifras(QHBoxLayout* pie)
{
    auto* cifras = new QGridLayout;
    // The three figures start at "0" and are rewritten by dbgCabecerasRowColChange, with the count
    // as a plain number and both totals with two decimals.
    lblCantidad = cifra(this, "lblCantidad");
    lblTotBruto = cifra(this, "lblTotBruto");
    lblTotRetenido = cifra(this, "lblTotRetenido");
    cifras->addWidget(new QLabel(u"Cant. de registros:"_s, this), 0, 0);
    cifras->addWidget(lblCantidad, 0, 1);
    cifras->addWidget(new QLabel(u"Total Bruto:"_s, this), 0, 2);
    cifras->addWidget(lblTotBruto, 0, 3);
    cifras->addWidget(new QLabel(u"Total Ret./Perc.:"_s, this), 0, 4);
    cifras->addWidget(lblTotRetenido, 0, 5);
    pie->addLayout(cifras);
}

void frmRetxCab::crearBotones(QHBoxLayout* pie)
{
    cmdImprimir = boton("cmdImprimir", u"Imprimir &Listado"_s,
                        u"Imprimir un listado con todas las Ret./Perc. correspondientes a la "
                        u"Declaración seleccionada."_s,
                        &frmRetxCab::cmdImprimirClick);
    cmdImprimirC = boton("cmdImprimirC", u"Imprimir &Comprob."_s,
                         u"Imprimir comprobantes para las Ret./Perc. de la lista."_s,
                         &frmRetxCab::cmdImprimirCClick);
    // The exit button is connected straight to close, without protegido_, because it runs no
    // query.
    cmdSalir = crearBoton(this, u"cmdSalir"_s, u"&Salir"_s);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    // Left to right after the stretch: the listing, the batch of receipts, then exit.
    for (QPushButton* b : {cmdImprimir, cmdImprimirC, cmdSalir}) pie->addWidget(b);
}
