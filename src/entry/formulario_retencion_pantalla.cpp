// The widgets of the entry forms' shared frame, in their designed state: browsing, the entry frame
// locked with an empty caption, Corregir hidden.

#include "entry/formulario_retencion.h"

#include "common/contexto.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "database/importe.h"
#include "forms/botones.h"
#include "forms/campos_edicion.h"
#include "forms/grilla_registros.h"
#include "forms/textos_formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns a stored amount into a grid cell's text: Importe::desdeColumna reads the column value, and
// the pattern gives two decimals, so a stored 7 shows as 7 followed by two zero decimals.
QString fijo(const QVariant& valor)
{
    // "Fixed": at least one digit, two decimals, no thousands separators.
    return Importe::desdeColumna(valor).formato(u"0.00", QLocale());
}

// Captions and order texts hold accented characters and are read as UTF-8; field names are read as
// Latin-1. When this column's header is clicked, dbgRetencionesHeadClick copies the order text
// into lblOrden.
ColumnaGrilla columna(const char* campo, const char* titulo, Qt::Alignment alineacion, int ancho,
                      const char* orden)
{
    ColumnaGrilla c;
    c.campo = QString::fromLatin1(campo);
    c.titulo = QString::fromUtf8(titulo);
    c.alineacion = alineacion;
    c.ancho = ancho;
    c.textoOrden = QString::fromUtf8(orden);
    return c;
}

// Header clicks reach dbgRetencionesHeadClick as a section index into this vector, so positions
// matter. primeraActivacion clicks index 1, so the form opens sorted by Día. Moving a column
// changes which sort a click picks and which columns the amount format below reaches.
std::vector<ColumnaGrilla> columnasRetenciones()
{
    const Qt::Alignment centro = Qt::AlignHCenter;
    const Qt::Alignment derecha = Qt::AlignRight;
    std::vector<ColumnaGrilla> c;
    c.push_back(columna("Nro_Contrib", "Suj. Ret./Perc.", centro, 10,
                        "  Ordenadas por: Nº de Inscripción del Sujeto"));
    c.push_back(columna("Dia", "Día", centro, 4, "  Ordenadas por: Día"));
    c.push_back(columna("Importe_Bruto", "Importe Bruto", derecha, 11, ""));
    c.push_back(columna("Alicuota", "Alíc.", centro, 5, ""));
    c.push_back(columna("Importe_Ret", "Importe Ret/Perc", derecha, 11, ""));
    c.push_back(columna("Nro_Comprobante", "Comprobante", centro, 9,
                        "  Ordenadas por: Nº de Comprobante"));
    c.push_back(columna("Estado", "Est.", centro, 3, "  Ordenadas por: Código de Estado"));
    c.push_back(columna("Nro_X", "Nº Comprobante ext.", derecha, 13,
                        "  Ordenadas por: Nº de Comprobante externo"));
    c.push_back(columna("Cod_Concepto", "Concepto", centro, 7,
                        "  Ordenadas por: Código de Concepto"));
    c.push_back(columna("MarcaImp", "M.I.", centro, 3, "  Ordenadas por: Marca de Importación"));
    c.push_back(columna("IdCabecera", "", centro, 0, ""));
    // Indexes 2, 3 and 4 are Importe_Bruto, Alicuota and Importe_Ret. A column added before them
    // shifts which columns get the fixed two-decimal format.
    for (int i : {2, 3, 4}) c[std::size_t(i)].formato = fijo;
    // The last column, IdCabecera, has no caption and zero width, and is kept out of view.
    c.back().oculta = true;
    return c;
}

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    return new QLabel(texto, padre);
}

// Wide enough for `caracteres` digits.
void ancho(QWidget* caja, int caracteres)
{
    // The width is the advance of `caracteres` zeros plus a fixed 16 pixels. For example,
    // ancho(mskDia, 3) sizes the day for three digits although it holds two.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0')))
                        + 16);
}

} // namespace

// The constructor calls this before it hooks the gross amount's focus and key filters, so every
// widget must exist when it returns. With no current header, month and year stay blank and the
// caption reads "...del mes de  de ".
void FormularioRetencion::crearPantalla()
{
    setObjectName(nombre_);
    const Entorno& e = contexto_.entorno;
    QString mes;
    QString anio;
    if (const auto& cabecera = e.cabeceraActual()) {
        mes = e.nombreMes(cabecera->mes);
        anio = cabecera->anio;
    }
    setWindowTitle(QStringLiteral("Retenciones/Percepciones del mes de ") + mes
                   + QStringLiteral(" de ") + anio);

    // Only the grid has a stretch factor, so extra height goes to the rows while the frame and the
    // buttons keep their size.
    auto* columna = new QVBoxLayout(this);
    crearGrilla();
    columna->addWidget(dbgRetenciones, 1);
    columna->addWidget(lblOrden);
    crearMarco();
    columna->addWidget(fraRetencion);
    crearBotones();
    auto* botones = new QHBoxLayout;
    for (QPushButton* b :
         {cmdAgregar, cmdCorregir, cmdAnular, cmdReimprimir, cmdGrabar, cmdCancelar, cmdSalir})
        botones->addWidget(b);
    columna->addLayout(botones);
    resize(840, 580);
}

// The grid reads only the Retenciones rows of the current header. Its id is taken once, here, when
// the form is built.
void FormularioRetencion::crearGrilla()
{
    dbgRetenciones =
        new GrillaRegistros(contexto_.base, QStringLiteral("dbgRetenciones"), this);
    dbgRetenciones->setToolTip(textos::AyudaOrdenar);
    dbgRetenciones->modelo().setFuente(QStringLiteral("Retenciones"),
                                       QStringLiteral("IdCabecera = ?"),
                                       {contexto_.entorno.idCabecera()});
    dbgRetenciones->modelo().setColumnas(columnasRetenciones());
    dbgRetenciones->horizontalHeader()->setSectionsClickable(true);
    // Header clicks and row changes run through protegido_, the same guard every button uses, so a
    // failed sort or lookup is dealt with there.
    connect(dbgRetenciones->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int columna) { protegido_([&] { dbgRetencionesHeadClick(columna); }); });
    connect(dbgRetenciones, &GrillaRegistros::filaCambiada, this,
            [this] { protegido_([&] { dbgRetencionesRowColChange(); }); });
    // Receipts the grid cannot read as it shows them are told, and the form closes: the month is
    // never left on screen with rows missing. A receipt being typed is left to its own buttons.
    connect(dbgRetenciones, &GrillaRegistros::lecturaFallida, this,
            [this](const ErrorMotor& error) {
                protegido_.avisar(error);
                if (!editando()) reject();
            });

    // This placeholder shows until the first header click replaces it with the chosen column's
    // order text.
    lblOrden = new QLabel(QStringLiteral("  Ordenadas por:"), this);
    lblOrden->setObjectName(QStringLiteral("lblOrden"));
}

// The frame's grid holds the subject in row 0, the day in row 1 and the concept block in row 2, so
// primeraFilaLibre = 3 is where a form's own fields go. alinearColumnas reads widths from all
// three rows, so it runs after they exist.
void FormularioRetencion::crearMarco()
{
    fraRetencion = new QGroupBox(this);
    fraRetencion->setObjectName(QStringLiteral("fraRetencion"));
    rejilla = new QGridLayout(fraRetencion);
    crearFilaSujeto();
    crearFilaDia();
    QGridLayout* bloque = crearBloqueConcepto();
    primeraFilaLibre = 3;
    alinearColumnas(bloque);

    // The rate shows 0 until setAlicuota first writes it.
    lblAlicuota->setText(QStringLiteral("0"));
    vigilarCampos();

    // The frame and both picker buttons start locked, matching habilitarEdicion's browsing state.
    fraRetencion->setEnabled(false);
    cmdContribuyentes->setEnabled(false);
    cmdConceptos->setEnabled(false);
}

void FormularioRetencion::crearFilaSujeto()
{
    // The mask 999-999999-9 is 3+1+6+1+1 = 12 characters, the count ancho gives this box in
    // alinearColumnas.
    mskNroContrib = new CajaMascara(QStringLiteral("mskNroContrib"), QStringLiteral("999-999999-9"),
                                    fraRetencion);
    cmdContribuyentes = crearBotonSelector(fraRetencion, QStringLiteral("cmdContribuyentes"));
    cmdContribuyentes->setToolTip(QStringLiteral(
        "Utilice este botón para invocar a la pantalla de contribuyentes y seleccionar uno."));
    // The subject's name spans columns 3 to 6. Column 6 is the frame's stretching column, so the
    // name takes the spare width.
    lblRazonSocial = visor(u"lblRazonSocial"_s, fraRetencion, 240);
    rejilla->addWidget(etiqueta(QStringLiteral("Sujeto ret/perc:"), fraRetencion), 0, 0);
    rejilla->addWidget(mskNroContrib, 0, 1);
    rejilla->addWidget(cmdContribuyentes, 0, 2);
    rejilla->addWidget(lblRazonSocial, 0, 3, 1, 4);
}

void FormularioRetencion::crearFilaDia()
{
    // Two characters, the same count hoy() produces, for example "07".
    mskDia = new CajaTexto(QStringLiteral("mskDia"), CajaTexto::Tipo::Codigo, 2, fraRetencion);
    mskDia->setCeros(2);
    txtNroX = new CajaTexto(QStringLiteral("txtNroX"), CajaTexto::Tipo::Codigo, 13, fraRetencion);
    lblEstado = visor(u"lblEstado"_s, fraRetencion, 80);
    rejilla->addWidget(etiqueta(QStringLiteral("Día:"), fraRetencion), 1, 0);
    rejilla->addWidget(mskDia, 1, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Nº Comprobante ext.:"), fraRetencion), 1, 3);
    rejilla->addWidget(txtNroX, 1, 4);
    rejilla->addWidget(lblEstado, 1, 5, 1, 2);
}

QGridLayout* FormularioRetencion::crearBloqueConcepto()
{
    // A widget with its own grid and no margins, spanning the frame's columns 0 to 6. Its columns
    // are matched to the frame's in alinearColumnas.
    bloqueConcepto = new QWidget(fraRetencion);
    auto* bloque = new QGridLayout(bloqueConcepto);
    bloque->setContentsMargins(0, 0, 0, 0);
    mskCodConcepto =
        new CajaTexto(QStringLiteral("mskCodConcepto"), CajaTexto::Tipo::Codigo, 2, bloqueConcepto);
    mskCodConcepto->setCeros(2);
    cmdConceptos = crearBotonSelector(bloqueConcepto, QStringLiteral("cmdConceptos"));
    lblDescConcepto = visor(u"lblDescConcepto"_s, bloqueConcepto, 200);
    bloque->addWidget(etiqueta(QStringLiteral("Concepto:"), bloqueConcepto), 0, 0);
    bloque->addWidget(mskCodConcepto, 0, 1);
    bloque->addWidget(cmdConceptos, 0, 2, Qt::AlignLeft);
    bloque->addWidget(lblDescConcepto, 0, 3, 1, 5);

    // A plain line edit rather than a masked box. Its text is swapped between what was typed and
    // the display format by setBruto and the focus hook, and its keys are filtered by
    // aceptaTeclaBruto. At most 16 characters.
    mskImpBru = new QLineEdit(bloqueConcepto);
    mskImpBru->setObjectName(QStringLiteral("mskImpBru"));
    mskImpBru->setMaxLength(16);
    mskImpBru->setAlignment(Qt::AlignRight);
    lblAlicuota = visor(u"lblAlicuota"_s, bloqueConcepto, 50);
    lblAlicuota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblImporteRet = visor(u"lblImporteRet"_s, bloqueConcepto, 100);
    lblImporteRet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bloque->addWidget(etiqueta(QStringLiteral("Importe bruto:"), bloqueConcepto), 1, 0);
    bloque->addWidget(mskImpBru, 1, 1, 1, 2);
    bloque->addWidget(etiqueta(QStringLiteral("Alícuota:"), bloqueConcepto), 1, 3);
    bloque->addWidget(lblAlicuota, 1, 4);
    bloque->addWidget(etiqueta(QStringLiteral("%"), bloqueConcepto), 1, 5);
    bloque->addWidget(etiqueta(QStringLiteral("Importe ret/perc:"), bloqueConcepto), 1, 6);
    bloque->addWidget(lblImporteRet, 1, 7);
    rejilla->addWidget(bloqueConcepto, 2, 0, 1, 7);
    return bloque;
}

void FormularioRetencion::alinearColumnas(QGridLayout* bloque)
{
    ancho(mskNroContrib, 12);
    ancho(mskDia, 3);
    ancho(txtNroX, 14);
    ancho(mskCodConcepto, 3);
    // The concept block is a grid of its own: its columns are set to those of the frame, so the
    // concept's description starts under the subject's name and the gross amount fills the width
    // of the subject's number and its button.
    constexpr int kEspacio = 6;
    rejilla->setHorizontalSpacing(kEspacio);
    bloque->setHorizontalSpacing(kEspacio);
    // Worked example: a 110 px number box, the 6 px spacing and a 24 px button give 140. Column 1
    // gets the concept box's width, say 40, and column 2 gets 140 - 40 - 6 = 94. Columns 1 and 2
    // plus the spacing then span the gross amount's 140, under the number and its button.
    const int anchoNumero =
        mskNroContrib->minimumWidth() + kEspacio + cmdContribuyentes->minimumWidth();
    mskImpBru->setFixedWidth(anchoNumero);
    bloque->setColumnMinimumWidth(1, mskCodConcepto->minimumWidth());
    bloque->setColumnMinimumWidth(2, anchoNumero - mskCodConcepto->minimumWidth() - kEspacio);
    // The labels of the frame and of the concept block share one width (that of the longest label
    // a form adds), so their fields line up.
    const int anchoEtiquetas =
        fontMetrics().horizontalAdvance(QStringLiteral("Nº Oblea (Letra y Nº):")) + 8;
    rejilla->setColumnMinimumWidth(0, anchoEtiquetas);
    bloque->setColumnMinimumWidth(0, anchoEtiquetas);
    // The last column of each grid stretches, so the name and the retained amount take the width
    // left over.
    rejilla->setColumnStretch(6, 1);
    bloque->setColumnStretch(7, 1);
}

// Each field's check runs through vigilar, so it runs only while the frame is unlocked and Nueva
// is not moving the focus, inside protegido_. The two picker buttons are guarded the same way.
void FormularioRetencion::vigilarCampos()
{
    vigilar(mskNroContrib, [this] { mskNroContribLostFocus(); });
    vigilar(mskDia, [this] { mskDiaLostFocus(); });
    vigilar(mskCodConcepto, [this] { mskCodConceptoLostFocus(); });
    vigilar(mskImpBru, [this] { mskImpBruLostFocus(); });
    vigilar(txtNroX, [this] { txtNroXLostFocus(); });
    connect(cmdContribuyentes, &QPushButton::clicked, this,
            [this] { protegido_([&] { cmdContribuyentesClick(); }); });
    connect(cmdConceptos, &QPushButton::clicked, this,
            [this] { protegido_([&] { cmdConceptosClick(); }); });
}

void FormularioRetencion::crearBotones()
{
    // One helper makes each button and runs its member action through protegido_. The pointer to
    // member lets this single lambda serve all seven buttons.
    auto boton = [this](const char* nombre, const char* texto, void (FormularioRetencion::*accion)()) {
        auto* b = crearBoton(this, QString::fromLatin1(nombre), QString::fromUtf8(texto));
        connect(b, &QPushButton::clicked, this, [this, accion] { protegido_([&] { (this->*accion)(); }); });
        return b;
    };
    cmdAgregar = boton("cmdAgregar", "&Nueva", &FormularioRetencion::cmdAgregarClick);
    cmdCorregir = boton("cmdCorregir", "C&orregir", &FormularioRetencion::cmdCorregirClick);
    cmdCorregir->setToolTip(
        QStringLiteral("Permite corregir una Ret./Perc. que ha sido importada con error. "));
    cmdAnular = boton("cmdAnular", "&Anular", &FormularioRetencion::cmdAnularClick);
    cmdReimprimir =
        boton("cmdReimprimir", "&Imprimir Comprob.", &FormularioRetencion::cmdReimprimirClick);
    cmdGrabar = boton("cmdGrabar", "&Grabar", &FormularioRetencion::cmdGrabarClick);
    cmdCancelar = boton("cmdCancelar", "&Cancelar", &FormularioRetencion::cmdCancelarClick);
    cmdSalir = boton("cmdSalir", "&Salir", &FormularioRetencion::cmdSalirClick);

    // The designed browsing state. Corregir appears only when dbgRetencionesRowColChange shows a
    // row whose import mark is ConError or Corregida. Grabar and Cancelar wait for editing.
    // Imprimir is enabled only when a print service was passed in.
    cmdCorregir->setVisible(false);
    cmdGrabar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    cmdReimprimir->setEnabled(puedeImprimir());
}
