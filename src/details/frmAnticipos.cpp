/*
 * Edit window for the advance rows of one receipt's detail, kept in table "Guias" and filtered to
 * that receipt. The constructor lays out the boxes, binds each one to a column, installs the save
 * checks, starts the form and reads the grand total. The stamp and waybill boxes, their grid
 * columns and their checks exist only when the regime's detail mode is AnticiposConOblea. When the
 * typed agent is the active agent, the advance number and amount are hidden and forced to "0". The
 * grand total is read again from the database after every save and delete. ultimoAgente_ carries
 * the last saved agent over to the next new row.
 */
#include "details/frmAnticipos.h"

#include "common/contexto.h"
#include "common/digitos_verificadores.h"
#include "common/obleas.h"
#include "common/regimenes.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "details/campos_detalle.h"
#include "details/total_general.h"
#include "details/usos_oblea.h"
#include "entry/numeros_pantalla.h"
#include "forms/eventos_foco.h"
#include "forms/grilla_registros.h"
#include "forms/textos_formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter;
constexpr Qt::Alignment kDerecha = Qt::AlignRight;

// Money text with thousands grouping in the current locale, used for the grid's amount column and
// the grand total.
QString pesos(Importe valor)
{
    return valor.formato(u"$ #,##0.00", QLocale());
}

// Inserts a dash after the fifth character, as the agent mask "00000-0" shows it: "123456" becomes
// "12345-6". A text shorter than five characters gets the dash at its end.
QString agenteConGuion(const QString& agente)
{
    return agente.left(5) + u'-' + agente.mid(5);
}

// The first three columns order the rows (by agent, by agent, by advance number).
std::vector<ColumnaGrilla> columnas(bool conOblea)
{
    const QString porAgente = u"  Ordenados por: Nº de Agente"_s;
    //        field               caption             alignment width resizable order label
    std::vector<ColumnaGrilla> c = {
        {u"Nro_Agente"_s,      u"Agente Nº"_s,      kCentro,   9, false, porAgente},
        {u"Nro_Comprobante"_s, u"Comprobante"_s,    kCentro,  10, false, porAgente, u"Nro_Agente"_s},
        {u"Nro_Anticipo"_s,    u"Nº Anticipo"_s,    kCentro,  10, false, u"  Ordenados por: Nº Anticipo"_s},
        {u"NroGuia"_s,         u"Oblea"_s,          kCentro,   9, false},
        {u"Nro_porte"_s,       u"Carta de Porte"_s, kCentro,  14, false},
        {u"Total"_s,           u"Monto Anticipo"_s, kDerecha, 14, false},
    };
    // The agent column shows the dashed form; the amount column shows money text.
    c[0].formato = [](const QVariant& v) { return agenteConGuion(v.toString()); };
    c[5].formato = [](const QVariant& v) { return pesos(Importe::desdeColumna(v)); };
    // Without stamps, the stamp and waybill columns stay in the grid but are hidden.
    c[3].oculta = c[4].oculta = !conOblea;
    return c;
}

// New label owned by `padre` through Qt parenting, with an object name set so it can be found by
// that name.
QLabel* rotulo(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

} // namespace

frmAnticipos::frmAnticipos(Contexto& contexto, ComprobanteDetalle comprobante, QWidget* parent)
    : FormularioDe(contexto,
                         {.nombre = u"frmAnticipos"_s,
                          .titulo = u"Carga de Anticipos"_s,
                          .tabla = u"Guias"_s,
                          .nombreGrilla = u"dbgGuias"_s,
                          .nombreMarco = u"fraGuia"_s,
                          .ayudaGrilla = textos::AyudaOrdenar,
                          .ayuda = false},
                         parent),
      comprobante_(std::move(comprobante)),
      conOblea_(reglasRegimen(contexto.entorno.regimen()).detalle
                == ModoDetalle::AnticiposConOblea),
      mskNroAgente(mascara(u"mskNroAgente"_s, u"00000-0"_s)),
      txtNroAnticipo(caja(u"TxtNro_Anticipo"_s, CajaTexto::Tipo::Codigo, 8)),
      mskMonto(caja(u"mskMonto"_s, CajaTexto::Tipo::Importe, 16)),
      txtEstampilla(caja(u"TxtEstampilla"_s, CajaTexto::Tipo::Mayusculas, 8)),
      txtPorte1(caja(u"TxtPorte1"_s, CajaTexto::Tipo::Codigo, 4)),
      txtPorte2(caja(u"TxtPorte2"_s, CajaTexto::Tipo::Codigo, 8))
{
    disponerCampos();
    ponerTotalGeneral();
    // Only the rows of this receipt reach the grid, and new rows are tied to it through
    // completarValores.
    setFiltro(comprobante_.filtro(), comprobante_.valores());
    setColumnas(columnas(conOblea_));
    enlazarCampos();
    setFocos(mskNroAgente, mskNroAgente);
    // A duplicate key sends the user back to the agent box, the first field of the row.
    setClaveRepetida(u"Ya existe un registro - clave repetida"_s, mskNroAgente);
    setPreguntaBorrar(u"¿Confirma la eliminación del anticipo seleccionado?"_s);
    // Installed after enlazarCampos and before conectarCampos; the checks read the same boxes that
    // the bindings fill.
    ponerVerificaciones();
    conectarCampos();

    resize(820, 520);
    iniciar();
    // Part of what the window opens on: a total that cannot be read keeps it from opening.
    actualizaTotalGeneral();
}

void frmAnticipos::disponerCampos()
{
    mskNroAgente->setToolTip(u"Nº de Inscripción como Agente en Ingresos Brutos."_s);
    QWidget* m = marco();
    lblNroGuiaPorte = rotulo(u"Lbl_Nroguia_porte"_s, u"Nº Comprobante Antricipo:"_s, m);
    lblImporteBruto = rotulo(u"lblImporteBruto"_s, u"Monto Anticipo:"_s, m);
    QLabel* lblEstampilla = rotulo(u"Lbl_estampilla"_s, u"Nº Oblea:"_s, m);
    QLabel* letraYNumero = rotulo(u"Lbl_letra"_s, u"(Letra y Número)"_s, m);
    QLabel* lblPorte = rotulo(u"Lbl_porte"_s, u"Nº Remito,Carta Porte, etc:"_s, m);
    QLabel* guion = rotulo(u"Lbl_guion"_s, u"-"_s, m);

    QGridLayout* r = rejilla();
    r->addWidget(etiqueta(u"Agente Nº:"_s, mskNroAgente), 0, 0);
    r->addWidget(mskNroAgente, 0, 1);
    r->addWidget(lblNroGuiaPorte, 1, 0);
    r->addWidget(txtNroAnticipo, 1, 1);
    r->addWidget(lblImporteBruto, 1, 2, Qt::AlignRight);
    r->addWidget(mskMonto, 1, 3);
    r->addWidget(lblEstampilla, 2, 0);
    r->addWidget(txtEstampilla, 2, 1);
    r->addWidget(letraYNumero, 2, 2);
    r->addWidget(lblPorte, 3, 0);
    auto* porte = new QHBoxLayout;
    porte->addWidget(txtPorte1);
    porte->addWidget(guion);
    porte->addWidget(txtPorte2);
    porte->addStretch(1);
    r->addLayout(porte, 3, 1, 1, 3);
    r->setColumnStretch(4, 1);
    // Each box is as wide as its count of zeros in the box's font plus 16 pixels for frame and
    // margin: the four-digit first part of the waybill gets room for five zeros.
    for (const auto& [caja, cifras] :
         {std::pair<QWidget*, int>{txtPorte1, 5}, {txtPorte2, 9}, {txtEstampilla, 9}})
        caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(cifras, u'0')) + 16);
    // These labels and boxes show only for stamped advances. reglaAgentePropio and
    // valoresIniciales never touch them, so they keep this state.
    for (QWidget* w : std::initializer_list<QWidget*>{lblEstampilla, letraYNumero, txtEstampilla,
                                                      lblPorte, txtPorte1, guion, txtPorte2})
        w->setVisible(conOblea_);
}

// The grand total label lives in the form's footer. It must exist before the constructor's call to
// actualizaTotalGeneral, which writes to it.
void frmAnticipos::ponerTotalGeneral()
{
    auto* pie = new QWidget;
    lblTotalGeneral = crearTotalGeneral(pie);
    agregarAlPie(pie);
}

void frmAnticipos::conectarCampos()
{
    // While typing, only the visibility follows the agent. The boxes are zeroed only on leaving,
    // so a half-typed number does not wipe them.
    connect(mskNroAgente, &QLineEdit::textChanged, this, [this] { reglaAgentePropio(false); });
    alSalir(mskNroAgente, [this] { reglaAgentePropio(true); });
    // The amount shows as "$ 1234,50" and is edited as a number.
    alEntrar(mskMonto, [this] {
        // The number is rewritten only when the box holds the "$" form, so a plain number the user
        // is typing is left alone.
        if (!mskMonto->text().trimmed().startsWith(u'$')) return;
        if (const auto v = leerNumero(mskMonto->text(), QLocale()))
            mskMonto->setText(textoNumero(*v, QLocale()));
    });
    alSalir(mskMonto, [this] {
        // An unreadable text is left as typed. monto() then reads it as zero.
        if (const auto v = leerNumero(mskMonto->text(), QLocale()))
            mskMonto->setText(v->formato(u"$ ########0.00", QLocale()));
    });
    alSalir(txtEstampilla, [this] {
        // The stamp is trimmed before it is normalised, so blanks the user typed never reach the
        // check or the column.
        txtEstampilla->setText(normalizarObleaAnticipo(txtEstampilla->text().trimmed()));
    });
    // The two waybill parts are normalised to 4 and 8 digits, the widths valoresIniciales writes
    // as "0000" and "00000000".
    alSalir(txtPorte1, [this] { txtPorte1->setText(normalizarPorte(txtPorte1->text(), 4)); });
    alSalir(txtPorte2, [this] { txtPorte2->setText(normalizarPorte(txtPorte2->text(), 8)); });
}

void frmAnticipos::enlazarCampos()
{
    enlazar(u"Nro_Agente"_s, mskNroAgente);
    // Stored trimmed, so a number with blanks around it is saved without them.
    enlazar(
        u"Nro_Anticipo"_s, [this] { return QVariant(txtNroAnticipo->text().trimmed()); },
        [this](const QVariant& v) { txtNroAnticipo->setText(v.toString()); });
    // The amount is saved from monto(), so a text that cannot be read is stored as zero. A null
    // column shows an empty box.
    enlazar(
        u"Total"_s, [this] { return monto().aColumna(); },
        [this](const QVariant& v) {
            mskMonto->setText(v.isNull() ? QString() : pesos(Importe::desdeColumna(v)));
        });
    // The stamp and waybill of a stamped advance; the others carry "0" in both.
    enlazar(
        u"NroGuia"_s,
        [this] { return QVariant(conOblea_ ? txtEstampilla->text().trimmed() : u"0"_s); },
        [this](const QVariant& v) {
            txtEstampilla->setText(conOblea_ ? v.toString() : QString());
        });
    // The waybill boxes show the row's own number, so a save never writes another row's.
    enlazar(
        u"Nro_porte"_s, [this] { return QVariant(conOblea_ ? porte() : u"0"_s); },
        [this](const QVariant& v) {
            // Without stamps the boxes are filled from an empty text, whatever the row holds.
            const auto [primera, segunda] = separarPorte(conOblea_ ? v.toString() : QString());
            txtPorte1->setText(primera);
            txtPorte2->setText(segunda);
        });
}

void frmAnticipos::ponerVerificaciones()
{
    // Each check has a condition, a message and the box to focus when it fails. Conditions are
    // true when the row may be saved.
    const auto agenteVacio = [this] { return mskNroAgente->valor().isEmpty(); };
    std::vector<Verificacion> v = {
        {[agenteVacio] { return !agenteVacio(); }, u"Debe ingresar el Nº Agente"_s, mskNroAgente},
        {[this] { return mskNroAgente->valor().toLongLong() != 0; }, u"Debe ingresar el Nº Agente"_s,
         mskNroAgente},
        {[this] { return validaInscripcion(dialogs(), u"0"_s + mskNroAgente->valor()); },
         u"El dígito verificador del número de Inscripción es incorrecto."_s, mskNroAgente,
         u"Error"_s},
        {[this] { return !mskMonto->text().isEmpty(); }, u"Debe ingresar el Monto del Anticipo "_s,
         mskMonto},
        {[this] { return esAgenteActivo() || !monto().esCero(); },
         u"Debe ingresar el Monto del Anticipo "_s, mskMonto},
        {[this] { return !txtNroAnticipo->text().trimmed().isEmpty(); },
         u"Debe ingresar el Nº del Comprobante del Anticipo"_s, txtNroAnticipo},
    };
    if (conOblea_) {
        const auto oblea = [this] { return txtEstampilla->text().trimmed(); };
        v.push_back({[oblea] { return !oblea().isEmpty(); }, u"Debe ingresar el Nº de Oblea "_s,
                     txtEstampilla});
        // The waybill counts as missing when its second part reads as zero, whatever the first
        // part holds.
        v.push_back({[this] { return txtPorte2->text().toLongLong() != 0; },
                     u"Debe ingresar el Nº de carta de porte"_s, txtPorte1});
        // The stamp needs a first character that is not a digit, followed by text that reads as a
        // whole number: "A1234" passes, while "1234", "A" and "AB12" fail.
        v.push_back({[oblea] {
                         const QString o = oblea();
                         if (o.size() < 2 || o.front().isDigit()) return false;
                         bool numero = false;
                         o.mid(1).toLongLong(&numero);
                         return numero;
                     },
                     u"Debe ingresar el Nº de Oblea correctamente"_s, txtEstampilla});
        // These two checks carry no message, because obleaSinUsar and obleaPropiaEnRemesa show
        // their own warnings.
        v.push_back({[this] { return obleaSinUsar(); }, {}, nullptr});
        v.push_back({[this] { return obleaPropiaEnRemesa(); }, {}, txtEstampilla});
    }
    setVerificaciones(std::move(v));
}

bool frmAnticipos::esAgenteActivo() const
{
    // True only when the session has an active agent and the typed agent equals it exactly.
    return entorno().agenteActual() && mskNroAgente->valor() == entorno().agente();
}

void frmAnticipos::reglaAgentePropio(bool alSalir)
{
    const bool propio = esAgenteActivo();
    for (QWidget* w : std::initializer_list<QWidget*>{lblNroGuiaPorte, txtNroAnticipo,
                                                      lblImporteBruto, mskMonto})
        w->setVisible(!propio);
    // Leaving the agent box as the active agent sets the hidden boxes to "0", the values the
    // checks and the Total binding then read.
    if (alSalir && propio) {
        txtNroAnticipo->setText(u"0"_s);
        mskMonto->setText(u"0"_s);
    }
}

Importe frmAnticipos::monto() const
{
    // A text that cannot be read in the current locale gives a zero amount, not a failure.
    return leerNumero(mskMonto->text(), QLocale()).value_or(Importe());
}

QString frmAnticipos::porte() const
{
    return unirPorte(txtPorte1->text(), txtPorte2->text());
}

bool frmAnticipos::obleaSinUsar()
{
    const QString oblea = txtEstampilla->text().trimmed();
    // The first character of the stamp names its type; only A to D count as a letter here.
    const QChar letra = oblea.front();
    // Every stamp of an advance names its type by its letter, whatever rows exist.
    const bool conLetra = letra >= u'A' && letra <= u'D';
    const auto sinLetra = [this] {
        dialogs().aviso(u"La oblea ingresada no posee la letra que identifica al tipo"_s);
        return false;
    };
    std::optional<qint64> editada;
    // When modifying, the row being edited is left out of the stamp's uses, so it does not clash
    // with itself.
    if (modo() == Modo::Modificando) editada = grilla().idActual();
    for (const UsoOblea& uso :
         usosDeObleaEnDeclaracion(base(), comprobante_.idCabecera, oblea, editada)) {
        // A use still pending in this declaration under another waybill is refused first, before
        // the letter is looked at.
        if (uso.pendiente && uso.nroPorte != porte()) {
            dialogs().aviso(u"Este Nº de Oblea ya fué usado en esta retención"_s);
            enfocar(txtEstampilla);
            return false;
        }
        // The letter is checked on the first use found. The final return checks it again when
        // there are no uses.
        if (!conLetra) return sinLetra();
        // A stamp already used in a valid retention is refused.
        if (uso.enRetencionValida) {
            dialogs().aviso(u"Este Nº de oblea ya fué usado en una retención"_s);
            enfocar(txtEstampilla);
            return false;
        }
        // A pending use that reaches here has the same waybill as this row: the same stamp is
        // being entered twice.
        if (uso.pendiente) {
            dialogs().aviso(u"Está cargando la misma oblea otra vez para esta retencion"_s,
                            kTituloAplicacion, Icono::Critico);
            enfocar(txtEstampilla);
            return false;
        }
    }
    // With no uses found, the letter alone decides; a stamp without a letter still gets the
    // warning.
    return conLetra || sinLetra();
}

bool frmAnticipos::obleaPropiaEnRemesa()
{
    // Stamps of other agents are not checked against the remesas.
    if (!esAgenteActivo()) return true;
    // The entry form hears of the agent's own advance even if its stamp is refused below.
    mismoAgente_ = true;
    // The stamp passes when validaOblea finds it for the environment's agent.
    if (validaOblea(entorno(), txtEstampilla->text().trimmed())) return true;
    dialogs().aviso(u"La oblea ingresada no pertenese a una Remesa (u olvidó cargarla)"_s,
                    kTituloAplicacion, Icono::Critico);
    return false;
}

void frmAnticipos::valoresIniciales()
{
    // A new row starts with a zero waybill in both parts and with the advance boxes shown.
    // reglaAgentePropio then hides them again when the agent is the active one.
    txtPorte1->setText(u"0000"_s);
    txtPorte2->setText(u"00000000"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNroGuiaPorte, txtNroAnticipo,
                                                      lblImporteBruto, mskMonto})
        w->setVisible(true);
    txtNroAnticipo->setText(u"0"_s);
    mskMonto->setText(u"0"_s);
    // The last saved agent is padded to six digits: 0 becomes "000000" and 12345 becomes "012345".
    mskNroAgente->setValor(QStringLiteral("%1").arg(ultimoAgente_, 6, 10, QLatin1Char('0')));
    reglaAgentePropio(true);
}

void frmAnticipos::completarValores(QVariantMap& valores)
{
    // Kept for valoresIniciales, so the next new row offers the same agent.
    ultimoAgente_ = mskNroAgente->valor().toLongLong();
    // The receipt number is written only when adding; a modified row keeps the number it was
    // stored with.
    if (modo() == Modo::Agregando) valores.insert(u"Nro_Comprobante"_s, comprobante_.nroComprobante);
    // Advances have no quantity, goods type or unit value, so these columns are saved as zero.
    for (const char* campo : {"Cantidad", "Tipo", "Valor_Unitario"})
        valores.insert(QString::fromLatin1(campo), 0);
    valores.insert(u"IdCabecera"_s, comprobante_.idCabecera);
}

void frmAnticipos::grabado(const Guia&, bool)
{
    actualizaTotalGeneral();
}

void frmAnticipos::borrado(const Guia&)
{
    actualizaTotalGeneral();
}

// The total is read from the database for the whole receipt, not summed from the grid, so rows
// outside the current view count too.
void frmAnticipos::actualizaTotalGeneral()
{
    total_ = sumaDetalle(base(), comprobante_);
    lblTotalGeneral->setText(pesos(total_));
}
