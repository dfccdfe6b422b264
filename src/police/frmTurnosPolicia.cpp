/*
 * Lists police shifts with their declaration's year, month, state and totals, and lets the user
 * start or finish a shift and print its documents. The first show loads everything. It stops at
 * once when no stamp remittances exist, and it hides starting and finishing when no declaration is
 * active. Selecting a row re-decides which buttons and print frame show, from whether that shift
 * is open. Starting and finishing both change the database and then call listar again. Every
 * database step runs under protegido_; a failed first load or relist closes the window.
 */
#include "police/frmTurnosPolicia.h"

#include "common/contexto.h"
#include "common/obleas.h"
#include "common/turnos.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "forms/botones.h"
#include "forms/grilla_registros.h"
#include "forms/lista_ilegible.h"
#include "platform/dialogs.h"
#include "platform/reloj.h"
#include "police/frmMultasTurno.h"
#include "police/fin_turno.h"
#include "police/inicio_turno.h"
#include "police/textos_turnos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A field of the shift's declaration, read beside each shift.
QString deLaCabecera(const char* campo)
{
    // A correlated subquery per shift row. A shift whose declaration row is missing shows that
    // field empty.
    return u"(SELECT c."_s + QString::fromLatin1(campo)
           + u" FROM Cabeceras c WHERE c.IdCabecera = Turnos.IdCabecera)"_s;
}

std::vector<ColumnaGrilla> columnas()
{
    const Qt::Alignment centro = Qt::AlignHCenter;
    std::vector<ColumnaGrilla> c{
        {deLaCabecera("Anio"), u"Anio"_s, centro, 5, false},
        {deLaCabecera("Mes"), u"Mes"_s, centro, 3, false},
        {deLaCabecera("Rectifica"), u"Rectifica"_s, centro, 3, false},
        {deLaCabecera("Estado"), u"Estado"_s, centro, 3, false},
        {u"Fecha_Desde"_s, u"F. Desde"_s, centro, 10, false},
        {u"Hora_Desde"_s, u"Hora"_s, centro, 6, false},
        {u"Fecha_Hasta"_s, u"F. Hasta"_s, centro, 10, false},
        {u"Hora_Hasta"_s, u"Hora"_s, centro, 6, false},
        {u"Total_Estampillas"_s, u"Tot. Estamp."_s, Qt::AlignRight, 12, true},
        {u"Total_Multas"_s, u"Tot. Multas"_s, Qt::AlignRight, 12, true},
    };
    // Columns 4 to 9 are formatted by position; the four declaration fields 0 to 3 are shown as
    // read.
    c[4].formato = c[6].formato = textos_turnos::fecha;
    c[5].formato = c[7].formato = textos_turnos::hora;
    c[8].formato = c[9].formato = textos_turnos::moneda;
    return c;
}

// The same notice serves the check made before asking and the state iniciarTurno returns.
const QString kTurnoAbierto = u"Ya tiene un turno abierto"_s;

} // namespace

// Only builds the screen. Nothing is read until the first show, in primeraActivacion.
frmTurnosPolicia::frmTurnosPolicia(Contexto& contexto, ServiciosTurnos servicios,
                                     QWidget* parent)
    : QDialog(parent), contexto_(contexto), servicios_(std::move(servicios)),
      protegido_(contexto.dialogs, Protector::Aviso::Simple)
{
    setObjectName(u"FrmTurnos_Policia"_s);
    setWindowTitle(u"Rendiciones Parciales Policía"_s);
    crearPantalla();
}

void frmTurnosPolicia::crearPantalla()
{
    auto* columna = new QVBoxLayout(this);
    lblTurnos = new QLabel(u"Turnos :"_s, this);
    lblTurnos->setObjectName(u"Label1"_s);
    columna->addWidget(lblTurnos);

    dbgTurnos = new GrillaRegistros(contexto_.base, u"DBG_Turnos"_s, this);
    dbgTurnos->modelo().setColumnas(columnas());
    dbgTurnos->horizontalHeader()->setSectionsClickable(false);
    columna->addWidget(dbgTurnos, 1);

    // Checked means only the active declaration's shifts; listar reads this box every time.
    chkTodasCabeceras = new QCheckBox(u"Ver Sólo Turnos de la Cabecera Actual"_s, this);
    chkTodasCabeceras->setObjectName(u"Chk_TodasCabeceras"_s);
    chkTodasCabeceras->setChecked(true);
    lblMensaje = new QLabel(u"Para Iniciar/Finalizar turnos, debe activar una DDJJ"_s, this);
    lblMensaje->setObjectName(u"Lbl_mensaje"_s);
    columna->addWidget(chkTodasCabeceras);
    columna->addWidget(lblMensaje);

    cmdIniciarTurno = crearBoton(this, u"Cmd_Iniciar_Turno"_s, u"Iniciar Turno"_s);
    cmdFinalizar = crearBoton(this, u"Cmd_Finalizar"_s, u"Finalizar Turno"_s);
    cmdVer = crearBoton(this, u"Cmd_Ver"_s, u"Ver Detalle del Turno seleccionado"_s);
    auto* acciones = new QHBoxLayout;
    for (QPushButton* b : {cmdIniciarTurno, cmdFinalizar, cmdVer}) acciones->addWidget(b);
    acciones->addStretch(1);
    columna->addLayout(acciones);

    fraImprimir = new QGroupBox(u"Imprimir"_s, this);
    fraImprimir->setObjectName(u"Fra_imprimir"_s);
    auto* impresos = new QHBoxLayout(fraImprimir);
    cmdRendicion = crearBoton(fraImprimir, u"Cmd_Rendicion"_s, u"Rendición detallada"_s);
    cmdPago = crearBoton(fraImprimir, u"cmdPago"_s, u"Boleta de Depósito del Turno"_s);
    impresos->addWidget(cmdRendicion);
    impresos->addWidget(cmdPago);
    impresos->addStretch(1);
    cmdSalir = crearBoton(this, u"cmdSalir"_s, u"&Salir"_s, 104);
    auto* pie = new QHBoxLayout;
    pie->addWidget(fraImprimir);
    pie->addStretch(1);
    pie->addWidget(cmdSalir, 0, Qt::AlignBottom);
    columna->addLayout(pie);

    // Until a shift is selected nothing can be seen or printed.
    cmdVer->setEnabled(false);
    // The print frame appears only when a closed shift is selected under an active declaration.
    // Each print button also needs its service to be set.
    fraImprimir->hide();
    cmdRendicion->setEnabled(static_cast<bool>(servicios_.rendicion));
    cmdPago->setEnabled(static_cast<bool>(servicios_.boletaDeposito));

    connect(dbgTurnos, &GrillaRegistros::filaCambiada, this,
            [this] { protegido_([this] { dbgTurnosRowColChange(); }); });
    // The box would say one set of shifts while the list still showed the other.
    connect(chkTodasCabeceras, &QCheckBox::clicked, this, [this] {
        // When relisting fails the window closes instead of keeping a stale list.
        if (!protegido_([this] { listar(); })) reject();
    });
    vigilarLectura(*this, *dbgTurnos, protegido_);
    connect(cmdIniciarTurno, &QPushButton::clicked, this,
            [this] { protegido_([this] { cmdIniciarTurnoClick(); }); });
    connect(cmdFinalizar, &QPushButton::clicked, this,
            [this] { protegido_([this] { cmdFinalizarClick(); }); });
    connect(cmdVer, &QPushButton::clicked, this, [this] { imprimir(servicios_.rendicion); });
    connect(cmdRendicion, &QPushButton::clicked, this, [this] { imprimir(servicios_.rendicion); });
    connect(cmdPago, &QPushButton::clicked, this, [this] { imprimir(servicios_.boletaDeposito); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 480);
}

bool frmTurnosPolicia::hayCabecera() const
{
    return contexto_.entorno.cabeceraActual().has_value();
}

void frmTurnosPolicia::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Only the first show loads. Later shows of the same window keep the list as it is.
    if (!primeraActivacion_) return;
    primeraActivacion_ = false;
    // Shifts that cannot be read are never shown as an empty list: the failure is told (before the
    // window reaches the screen) and the window closes as soon as it is shown.
    if (!protegido_([this] { primeraActivacion(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void frmTurnosPolicia::primeraActivacion()
{
    // Without remittances there is nothing to count. The close is queued, and this function
    // returns normally so showEvent does not queue a second close.
    if (!hayRemesas(contexto_.base)) {
        contexto_.dialogs.aviso(u"Debe Cargar las Remesas de Obleas"_s, QString(),
                                Icono::Informacion);
        // The window is being shown: it closes as soon as that is over.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // With no active declaration the box is unchecked and hidden, so listar takes the
    // all-declarations branch. Starting and finishing are hidden and the message is shown.
    if (!hayCabecera()) {
        chkTodasCabeceras->setChecked(false);
        chkTodasCabeceras->hide();
        cmdFinalizar->hide();
        cmdIniciarTurno->hide();
        lblMensaje->show();
        listar();
        dbgTurnos->comprobarLectura();
        return;
    }
    chkTodasCabeceras->setChecked(true);
    chkTodasCabeceras->show();
    lblMensaje->hide();
    // Starting shows only when the active declaration has no open shift, and finishing only when
    // it has one. dbgTurnosRowColChange re-decides both for the row that is selected later.
    const bool abierto = hayTurnoAbierto(contexto_.base, contexto_.entorno.idCabecera());
    cmdIniciarTurno->setVisible(!abierto);
    cmdFinalizar->setVisible(abierto);
    listar();
    dbgTurnos->comprobarLectura();
}

void frmTurnosPolicia::listar()
{
    // With no active declaration the unchecked-box branch is used. That branch lists the shifts of
    // every declaration still present in Cabeceras.
    if (chkTodasCabeceras->isChecked() && hayCabecera())
        dbgTurnos->modelo().setFuente(u"Turnos"_s, u"IdCabecera = ?"_s,
                                       {contexto_.entorno.idCabecera()});
    else
        dbgTurnos->modelo().setFuente(u"Turnos"_s,
                                       u"IdCabecera IN (SELECT IdCabecera FROM Cabeceras)"_s);
    // In the order the shifts were started.
    dbgTurnos->consultar({});
    // The last row becomes current. An empty list leaves nothing to see, so Ver is disabled.
    if (dbgTurnos->hayFilas()) {
        dbgTurnos->irAUltima();
    } else {
        cmdVer->setEnabled(false);
    }
}

// Gives nullopt when no row is current; otherwise turnoDe converts the row.
std::optional<Turno> frmTurnosPolicia::turnoActual() const
{
    const auto fila = dbgTurnos->registroActual();
    if (!fila) return std::nullopt;
    return turnoDe(*fila);
}

// Example: an open shift under an active declaration hides Iniciar and the print frame and shows
// Finalizar enabled; without a declaration Finalizar hides too. A closed shift hides Finalizar.
// When a declaration is active it shows the print frame, and it shows Iniciar only if no shift of
// that declaration is still open.
void frmTurnosPolicia::dbgTurnosRowColChange()
{
    const auto turno = turnoActual();
    if (!turno) return;
    cmdVer->show();
    cmdVer->setEnabled(static_cast<bool>(servicios_.rendicion));
    if (turno->abierto()) {
        cmdIniciarTurno->hide();
        fraImprimir->hide();
        cmdFinalizar->setVisible(hayCabecera());
        cmdFinalizar->setEnabled(true);
        return;
    }
    cmdFinalizar->hide();
    if (!hayCabecera()) return;
    fraImprimir->show();
    if (!hayTurnoAbierto(contexto_.base, contexto_.entorno.idCabecera())) cmdIniciarTurno->show();
}

void frmTurnosPolicia::cmdIniciarTurnoClick()
{
    // Nothing happens without an active declaration.
    const auto& cabecera = contexto_.entorno.cabeceraActual();
    if (!cabecera) return;
    // Checked before asking, so the user is not asked about a start that cannot happen.
    // iniciarTurno still reports the same case as TurnoAbierto.
    if (hayTurnoAbierto(contexto_.base, cabecera->idCabecera)) {
        contexto_.dialogs.aviso(kTurnoAbierto, kTituloAplicacion, Icono::Critico);
        return;
    }
    // The clock is read once: the instant asked about is the one stored.
    const QDate dia = contexto_.reloj.hoy();
    const QTime hora = contexto_.reloj.ahora();
    if (!contexto_.dialogs.preguntaSiNo(textos_turnos::preguntaInicio(dia, hora),
                                        textos_turnos::kTituloPregunta, Respuesta::No,
                                        Icono::Informacion))
        return;
    // Only Iniciado reaches the relist and the button swap. RelojAtrasado means, as its message
    // says, that a stored shift is dated after the system clock.
    switch (iniciarTurno(contexto_.base, *cabecera, dia, hora).estado) {
    case InicioTurno::TurnoAbierto:
        contexto_.dialogs.aviso(kTurnoAbierto, kTituloAplicacion, Icono::Critico);
        return;
    case InicioTurno::RelojAtrasado:
        contexto_.dialogs.aviso(u"ERROR: Ya existe un turno con fecha / hora supreior a la hora del "
                                "sistema\nCorríjala !!!"_s,
                                kTituloAplicacion, Icono::Critico);
        return;
    case InicioTurno::Iniciado: break;
    }
    listar();
    cmdFinalizar->show();
    cmdIniciarTurno->hide();
}

void frmTurnosPolicia::cmdFinalizarClick()
{
    const auto turno = turnoActual();
    // Only an open, selected shift can be finished.
    if (!turno || !turno->abierto()) return;
    // The dialog's constructor may throw while reading. That escapes into the protegido_ call that
    // wraps this click, and no dialog is shown.
    frmMultasTurno dialogo(contexto_, *turno, servicios_.rendicion, this);
    contexto_.dialogs.abrirModal(dialogo);
    if (!dialogo.confirma()) return;
    // When finalizarTurno returns false a notice is shown and the list is left as it was.
    if (!finalizarTurno(contexto_.base, turno->codTurno, dialogo.vfD(), dialogo.vHD())) {
        contexto_.dialogs.aviso(u"Error al localizar el turno"_s);
        return;
    }
    listar();
    cmdFinalizar->hide();
    // Starting is offered again only under an active declaration with no other shift still open.
    cmdIniciarTurno->setVisible(
        hayCabecera() && !hayTurnoAbierto(contexto_.base, contexto_.entorno.idCabecera()));
}

// An empty service does nothing. Both Ver and Rendición print with servicios_.rendicion.
void frmTurnosPolicia::imprimir(const std::function<void(const Turno&)>& documento)
{
    if (!documento) return;
    // The current shift is read inside protegido_, so a read failure or a failing document is
    // caught there. With no row selected nothing prints.
    protegido_([&] {
        if (const auto turno = turnoActual()) documento(*turno);
    });
}
