// The declarations form as the user drives it: each mode's caption, buttons and rows; creating,
// modifying and deleting a month; activating; rectifying; emitting the declaration file; undoing
// an import; the police regime's buttons; each button while no row can be read; and the menu items
// that open it.

#include "declarations/frmCabeceras.h"
#include "forms/frmAyuda.h"
#include "forms/modelo_grilla.h"
#include "shell/arranque.h"
#include "shell/formularios_menu.h"
#include "shell/frmPrincipal.h"
#include "shell/menu_principal.h"
#include "support/base_declaraciones.h"
#include "support/entorno_prueba.h"
#include "support/filas_prueba.h"
#include "support/formularios_prueba.h"
#include "support/impresora_del_programa.h"
#include "support/lecturas_fallidas.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QDir>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QSet>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace prueba_declaraciones;

// Every button the helpers below look at. habilitados() reports them in this order, whatever their
// place on screen: in the police case cmdIntervenciones is listed before cmdDecJurada. mostrados()
// sorts them again by vertical position. A button left out of this list is never reported as shown
// or enabled.
const QString kBotones[] = {u"cmdCrear"_s,      u"CmdModificar"_s,      u"cmdBorrar"_s,
                            u"cmdRectificar"_s, u"cmdGrabar"_s,         u"cmdDeshacer"_s,
                            u"cmdIntervenciones"_s, u"cmdCancelar"_s,   u"cmdDecJurada"_s,
                            u"cmdActivar"_s,    u"cmdPago"_s,           u"cmdSalir"_s,
                            u"Cmd_DDJJ_Policia"_s};

class FrmCabecerasTest : public BaseDeclaraciones {
protected:
    // Every test starts from the default environment. The tests that need other arguments call
    // activarEntorno again before opening a form.
    FrmCabecerasTest() { activarEntorno(); }

    // Each form is built over the fixture's shared contexto, so what it reads and writes is the
    // test database, panels and dialogs the assertions inspect.
    std::unique_ptr<frmCabeceras> abrir(ModoCabeceras modo)
    {
        auto form = std::make_unique<frmCabeceras>(contexto, modo);
        // The form is never shown, so its layout would not run by itself. Activating it gives the
        // buttons real geometry, which mostrados() needs to order them top to bottom.
        form->layout()->activate();
        return form;
    }

    // The rows listed, as "yyyymm/rect/state".
    static QStringList filas(const frmCabeceras& form)
    {
        // Rows are read from the grid in display order, so the expected lists also pin the order
        // the form sorts months in.
        const GrillaRegistros& grilla = grillaDe(form, u"dbgCabeceras"_s);
        QStringList t;
        for (int r = 0; r < grilla.filas(); ++r) t << fila(grilla, r);
        return t;
    }
    static QString fila(const GrillaRegistros& grilla, int r)
    {
        // Columns 3 and 4 are joined with no separator and then columns 5 and 6 with slashes. For
        // example, "2004", "01", "00" and "1" give "200401/00/1". The test data shows these as
        // year, month, rectification number and state.
        return celda(grilla, r, 3) + celda(grilla, r, 4) + u'/' + celda(grilla, r, 5) + u'/'
               + celda(grilla, r, 6);
    }
    static QString actual(const frmCabeceras& form)
    {
        const GrillaRegistros& grilla = grillaDe(form, u"dbgCabeceras"_s);
        // With no current row the row is -1, and an empty string is returned instead of reading a
        // cell.
        const int r = grilla.currentIndex().row();
        return r < 0 ? QString() : fila(grilla, r);
    }
    // The buttons shown, top to bottom.
    static QStringList mostrados(const frmCabeceras& form)
    {
        std::vector<const QPushButton*> botones;
        for (const QString& nombre : kBotones) {
            const auto* b = control<QPushButton>(form, nombre);
            // isHidden is used instead of isVisible because the form is never shown, so isVisible
            // would be false for every button. Names the form does not have give a null pointer
            // and are skipped.
            if (b && !b->isHidden()) botones.push_back(b);
        }
        // std::sort is not stable, so two buttons at the same height would come out in an
        // unspecified order. The expected lists assume each shown button has its own row.
        std::sort(botones.begin(), botones.end(),
                  [](auto* a, auto* b) { return a->geometry().y() < b->geometry().y(); });
        QStringList t;
        for (const QPushButton* b : botones) t << b->objectName();
        return t;
    }
    static QStringList habilitados(const frmCabeceras& form)
    {
        QStringList t;
        // A hidden button is left out even when it is enabled, so a mode's extra buttons never
        // count here.
        for (const QString& nombre : kBotones)
            if (!control<QPushButton>(form, nombre)->isHidden() && habilitado(form, nombre)) t << nombre;
        return t;
    }
    // The access keys (Alt+letter) of the buttons shown, in the order of mostrados().
    static QStringList teclasDeAcceso(const frmCabeceras& form)
    {
        QStringList teclas;
        for (const QString& nombre : mostrados(form)) {
            // mnemonic() takes the Alt+letter marked by '&' in the button text. A button with no
            // marker gives an empty sequence and is skipped, so the uniqueness checks only cover
            // buttons that have an access key.
            const QKeySequence tecla = QKeySequence::mnemonic(control<QPushButton>(form, nombre)->text());
            if (!tecla.isEmpty()) teclas << tecla.toString();
        }
        return teclas;
    }
    static QString estado(const frmCabeceras& form)
    {
        return control<QLabel>(form, u"lblEstadoDescripcion"_s)->text();
    }
    static void dobleClick(const frmCabeceras& form)
    {
        auto* grilla = control<QAbstractItemView>(form, u"dbgCabeceras"_s);
        // The view's signal is emitted directly with its current index, so the form reacts as it
        // would to a real double click on the current row.
        Q_EMIT grilla->doubleClicked(grilla->currentIndex());
    }

};

TEST_F(FrmCabecerasTest, cadaModoConSuTituloSusBotonesYSusFilas)
{
    // With the state numbers and month order below, each mode's list can be traced from these five
    // headers. The 2004 year these rows expect comes from the cabecera helper's default.
    cabecera({.mes = u"01"_s, .estado = u"1"_s});
    cabecera({.mes = u"03"_s, .estado = u"2"_s});
    cabecera({.mes = u"02"_s, .estado = u"3"_s});
    cabecera({.anio = u"2005"_s, .mes = u"01"_s, .rectifica = u"01"_s, .estado = u"2"_s, .origen = u"I"_s});
    // Another agent's imported month: only the undo mode lists it.
    cabecera({.agente = u"000999"_s, .mes = u"06"_s, .estado = u"1"_s, .origen = u"I"_s});

    // Each expected list follows from the data above. Maintenance lists only this agent's state-1
    // month. Activation adds the state-2 months. Emission lists every month of this agent.
    // Rectification lists only state 3. The undo mode lists every imported month of any agent.
    // Each list runs from the latest year and month down.
    struct Caso {
        ModoCabeceras modo;
        QString titulo;
        QStringList botones;
        QStringList habilitados;
        QStringList filas;
        // The label follows the state: "1" reads " Vacía", "3" reads " Cerrada", and the
        // rectification test shows "2" as " Abierta". The leading space is part of the text.
        QString estado;  // of the current row, the last one
        // The help key is compared exactly. The dialogs double records each key asked for.
        QString clave;   // of F1
    };
    const Caso casos[] = {
        {ModoCabeceras::Mantenimiento, u"Altas, Bajas y Modificaciones de Declaraciones"_s,
         {u"cmdCrear"_s, u"CmdModificar"_s, u"cmdBorrar"_s, u"cmdGrabar"_s, u"cmdCancelar"_s,
          u"cmdActivar"_s, u"cmdSalir"_s},
         {u"cmdCrear"_s, u"CmdModificar"_s, u"cmdBorrar"_s, u"cmdActivar"_s, u"cmdSalir"_s},
         {u"200401/00/1"_s}, u" Vacía"_s, u"frmC-Altas, Bajas y "_s},
        {ModoCabeceras::Activacion, u"Activar Declaración"_s, {u"cmdActivar"_s, u"cmdSalir"_s},
         {u"cmdActivar"_s, u"cmdSalir"_s},
         {u"200501/01/2"_s, u"200403/00/2"_s, u"200401/00/1"_s}, u" Vacía"_s,
         u"frmC-Activar Declara"_s},
        {ModoCabeceras::Emision, u"Emitir y Generar Diskette"_s,
         {u"cmdDecJurada"_s, u"cmdPago"_s, u"cmdSalir"_s},
         {u"cmdDecJurada"_s, u"cmdPago"_s, u"cmdSalir"_s},
         {u"200501/01/2"_s, u"200403/00/2"_s, u"200402/00/3"_s, u"200401/00/1"_s}, u" Vacía"_s,
         u"frmC-Emitir y Genera"_s},
        {ModoCabeceras::Rectificacion, u"Rectificar Declaraciones"_s,
         {u"cmdRectificar"_s, u"cmdSalir"_s}, {u"cmdRectificar"_s, u"cmdSalir"_s},
         {u"200402/00/3"_s}, u" Cerrada"_s, u"frmC-Rectificar Decl"_s},
        {ModoCabeceras::Deshacer, u"Deshacer Declaraciones Importadas"_s,
         {u"cmdDeshacer"_s, u"cmdSalir"_s}, {u"cmdDeshacer"_s, u"cmdSalir"_s},
         {u"200501/01/2"_s, u"200406/00/1"_s}, u" Vacía"_s, u"frmC-Deshacer Declar"_s},
    };
    // Each mode opens a fresh form, so nothing from a previous case carries over. The title is
    // streamed into every check to name the failing mode.
    for (const Caso& c : casos) {
        const auto form = abrir(c.modo);
        const std::string caso = c.titulo.toStdString();
        EXPECT_EQ(form->windowTitle(), c.titulo) << caso;
        EXPECT_EQ(mostrados(*form), c.botones) << caso;
        const QStringList teclas = teclasDeAcceso(*form);
        // If the set of access keys is smaller than the list, two shown buttons share an Alt
        // letter.
        EXPECT_EQ(QSet<QString>(teclas.begin(), teclas.end()).size(), teclas.size()) << caso;
        EXPECT_EQ(habilitados(*form), c.habilitados) << caso;
        EXPECT_EQ(filas(*form), c.filas) << caso;
        // The form opens positioned on the last row listed, not the first.
        EXPECT_EQ(actual(*form), c.filas.back()) << caso;
        EXPECT_EQ(estado(*form), c.estado) << caso;
        // The month box shows the current row's month. mid(4, 2) of "200401/00/1" is "01".
        EXPECT_EQ(texto(*form, u"mskMes"_s), c.filas.back().mid(4, 2)) << caso;
        // The edit frame is disabled and the progress bar hidden whenever the form is only
        // browsing.
        EXPECT_FALSE(habilitado(*form, u"fraCabecera"_s)) << caso;
        EXPECT_TRUE(control<QProgressBar>(*form, u"ProgressBar1"_s)->isHidden()) << caso;

        // F1 from any control, and a header click, which never reorders.
        QString ayuda;
        // Opening the help dialog goes through this hook, which captures the help text so the test
        // can require that it is not empty.
        dialogs.alAbrir = [&](QDialog& v) {
            if (auto* f = qobject_cast<frmAyuda*>(&v)) ayuda = f->texto();
        };
        // Keys recorded by earlier cases are cleared, so exactly one key must be recorded for this
        // press.
        dialogs.clavesAyuda.clear();
        soltarF1(*control<QWidget>(*form, u"dbgCabeceras"_s));
        EXPECT_EQ(dialogs.clavesAyuda, QStringList{c.clave}) << caso;
        EXPECT_FALSE(ayuda.isEmpty()) << caso;
        dialogs.mensajes.clear();
        // Clicking column 3's header must give exactly one notice and leave the rows in their
        // order.
        Q_EMIT control<QTableView>(*form, u"dbgCabeceras"_s)->horizontalHeader()->sectionClicked(3);
        ASSERT_EQ(dialogs.mensajes.size(), 1u) << caso;
        EXPECT_EQ(dialogs.mensajes[0].texto, u"No se dispone de ordenamiento por este campo."_s);
        EXPECT_EQ(dialogs.mensajes[0].titulo, u"Atención..."_s);
        EXPECT_EQ(filas(*form), c.filas) << caso;
    }
}

TEST_F(FrmCabecerasTest, sinFilasNingunBotonActuaSobreUnaFila)
{
    // No header is created, so every mode opens with an empty grid.
    activarEntorno(u"0001"_s, u"13"_s);
    for (ModoCabeceras modo : {ModoCabeceras::Mantenimiento, ModoCabeceras::Activacion,
                               ModoCabeceras::Emision, ModoCabeceras::Rectificacion,
                               ModoCabeceras::Deshacer}) {
        const auto form = abrir(modo);
        // With no rows, only Crear, which needs no row, is left enabled next to Salir, and only in
        // maintenance.
        const QStringList esperados = modo == ModoCabeceras::Mantenimiento
            ? QStringList{u"cmdCrear"_s, u"cmdSalir"_s}
            : QStringList{u"cmdSalir"_s};
        EXPECT_EQ(habilitados(*form), esperados) << tituloModo(modo).toStdString();
        // With no current row the year box and the state label stay blank.
        EXPECT_EQ(texto(*form, u"mskAnio"_s), QString());
        EXPECT_EQ(estado(*form), QString());
        // The police regime's buttons only show with a month to act on.
        EXPECT_TRUE(control<QWidget>(*form, u"Cmd_DDJJ_Policia"_s)->isHidden());
        // With no month to act on, this button stays hidden as well.
        EXPECT_TRUE(control<QWidget>(*form, u"cmdIntervenciones"_s)->isHidden());
    }
}

TEST_F(FrmCabecerasTest, crearUnMesYNoRepetirlo)
{
    // The fixture creates no header, so this test starts on an empty list.
    const auto form = abrir(ModoCabeceras::Mantenimiento);
    pulsar(*form, u"cmdCrear"_s);
    EXPECT_EQ(tituloMarco(*form, u"fraCabecera"_s), u" Crear "_s);
    // Crear proposes a year and a month, 2007 and 03 here, and puts the cursor on the month.
    EXPECT_EQ(texto(*form, u"mskAnio"_s) + texto(*form, u"mskMes"_s), u"200703"_s);
    EXPECT_EQ(enfocado(*form), u"mskMes"_s);
    // While editing, only Grabar and Cancelar act, and the grid is disabled so the current row
    // cannot change under the edit.
    EXPECT_EQ(habilitados(*form), (QStringList{u"cmdGrabar"_s, u"cmdCancelar"_s}));
    EXPECT_FALSE(habilitado(*form, u"dbgCabeceras"_s));

    // What the boxes do on leaving them.
    const std::pair<QString, QString> anios[] = {{u"07"_s, u"2007"_s}, {u"50"_s, u"1950"_s}, {u""_s, u"2000"_s}};
    // Leaving the year box completes it. "07" becomes 2007, "50" becomes 1950, and an empty box
    // becomes 2000.
    for (const auto& [escrito, queda] : anios) {
        escribir(*form, u"mskAnio"_s, escrito);
        salirDe(*form, u"mskAnio"_s);
        EXPECT_EQ(texto(*form, u"mskAnio"_s), queda) << escrito.toStdString();
    }
    escribir(*form, u"mskAnio"_s, u"2007"_s);
    escribir(*form, u"mskMes"_s, u"1"_s);
    // Leaving the month box pads it to two digits, so "1" becomes "01".
    salirDe(*form, u"mskMes"_s);
    EXPECT_EQ(texto(*form, u"mskMes"_s), u"01"_s);

    escribir(*form, u"mskMes"_s, u"13"_s);
    pulsar(*form, u"cmdGrabar"_s);
    // A month outside 1 to 12 is refused with one message and the form keeps editing.
    EXPECT_EQ(dialogs.textosMostrados(), QStringList{u"13 no es un mes válido."_s});
    EXPECT_TRUE(form->editando());

    escribir(*form, u"mskMes"_s, u"3"_s);
    pulsar(*form, u"cmdGrabar"_s);
    // The count is still one, so a successful save adds no message of its own.
    EXPECT_EQ(dialogs.mensajes.size(), 1u);
    EXPECT_FALSE(form->editando());
    // A new month starts at rectification 00 and state 1, and becomes the current row.
    EXPECT_EQ(filas(*form), QStringList{u"200703/00/1"_s});
    EXPECT_EQ(actual(*form), u"200703/00/1"_s);
    EXPECT_EQ(estado(*form), u" Vacía"_s);
    // After saving, the frame title is cleared and the browsing buttons come back.
    EXPECT_EQ(tituloMarco(*form, u"fraCabecera"_s), QString());
    EXPECT_EQ(habilitados(*form), (QStringList{u"cmdCrear"_s, u"CmdModificar"_s, u"cmdBorrar"_s,
                                              u"cmdActivar"_s, u"cmdSalir"_s}));

    // The same month again: told once, still editing with the month to correct, or cancelled.
    dialogs.mensajes.clear();
    // Grabar is pressed on the proposal as it stands, which is the month just saved, so the key is
    // repeated.
    pulsar(*form, u"cmdCrear"_s);
    pulsar(*form, u"cmdGrabar"_s);
    ASSERT_EQ(dialogs.mensajes.size(), 1u);
    EXPECT_EQ(dialogs.mensajes[0].titulo, u"Clave Repetida"_s);
    EXPECT_EQ(dialogs.mensajes[0].texto, u"Ya existe una cabecera con estos datos,\ncorríjala o cancele."_s);
    EXPECT_TRUE(form->editando());
    EXPECT_EQ(tituloMarco(*form, u"fraCabecera"_s), u" Crear "_s);
    EXPECT_EQ(enfocado(*form), u"mskMes"_s);
    // Salir and the window's close button wait while a month is pending.
    form->reject();
    // reject() is ignored while a month is pending, so the form still edits.
    EXPECT_TRUE(form->editando());

    // Cancelar drops the pending month. The boxes go back to the current row, whose month is "03",
    // and no further message is shown.
    pulsar(*form, u"cmdCancelar"_s);
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(filas(*form), QStringList{u"200703/00/1"_s});
    EXPECT_EQ(texto(*form, u"mskMes"_s), u"03"_s);
    EXPECT_EQ(dialogs.mensajes.size(), 1u);
}

TEST_F(FrmCabecerasTest, modificarLaActivaLaMuestraEnLosPaneles)
{
    const qint64 id = cabecera({.anio = u"2006"_s, .mes = u"10"_s, .estado = u"1"_s});
    // The header is made active before the form opens, so the change has to reach the status
    // panels.
    entorno.activarCabecera(id);
    const auto form = abrir(ModoCabeceras::Mantenimiento);
    pulsar(*form, u"CmdModificar"_s);
    EXPECT_EQ(tituloMarco(*form, u"fraCabecera"_s), u" Modificar "_s);
    EXPECT_EQ(enfocado(*form), u"mskMes"_s);
    escribir(*form, u"mskMes"_s, u"11"_s);
    pulsar(*form, u"cmdGrabar"_s);
    EXPECT_TRUE(dialogs.mensajes.empty());
    EXPECT_EQ(filas(*form), QStringList{u"200611/00/1"_s});
    // Saving the active month moves the panels to its new month at once, without reactivating it.
    EXPECT_EQ(paneles(), (QStringList{u"Año: 2006"_s, u"Mes: 11"_s, u"R: 00"_s}));
}

TEST_F(FrmCabecerasTest, borrarSoloSinMovimientosYLaActivaDejaDeSerlo)
{
    // The header with a receipt is what blocks deletion further down.
    const qint64 conFilas = cabecera({.mes = u"03"_s, .estado = u"1"_s});
    retencion(conFilas, {.comprobante = u"00000001"_s});
    const qint64 activa = cabecera({.mes = u"02"_s, .estado = u"1"_s});
    const qint64 ultima = cabecera({.mes = u"01"_s, .estado = u"1"_s});
    entorno.activarCabecera(ultima);
    const auto form = abrir(ModoCabeceras::Mantenimiento);
    // The rows run 03, 02, 01. The current row is the last one, which is the active header.
    EXPECT_EQ(actual(*form), u"200401/00/1"_s);

    // The active month, the last row: the one before it becomes current.
    dialogs.respuestas = {Respuesta::Si};
    pulsar(*form, u"cmdBorrar"_s);
    // Deleting the active header asks this specific question. The single Si answers it.
    EXPECT_EQ(dialogs.textosMostrados(),
              QStringList{u"El registro seleccionado es la cabecera activa.\n¿Confirma su eliminación?"_s});
    // After the delete no header is active, the panels fall back to "(ninguno)", and the row
    // before becomes current.
    EXPECT_FALSE(entorno.cabeceraActual());
    EXPECT_EQ(paneles(), (QStringList{u"Anio: (ninguno)"_s, u"Mes: (ninguno)"_s, u"R: 00"_s}));
    EXPECT_EQ(filas(*form), (QStringList{u"200403/00/1"_s, u"200402/00/1"_s}));
    EXPECT_EQ(actual(*form), u"200402/00/1"_s);

    dialogs.mensajes.clear();
    dialogs.respuestas = {Respuesta::Si};
    // Now the current row is month 02, the header named activa, and a Si to the confirmation
    // removes it from the table.
    pulsar(*form, u"cmdBorrar"_s);
    EXPECT_EQ(contar("Cabeceras", activa), 0);

    // A month with receipts is refused before any question.
    dialogs.mensajes.clear();
    // The only row left has a receipt. No answer is queued, and the single notice offers only
    // Aceptar, so no confirmation question is reached.
    pulsar(*form, u"cmdBorrar"_s);
    ASSERT_EQ(dialogs.mensajes.size(), 1u);
    EXPECT_EQ(dialogs.mensajes[0].botones, Botones::Aceptar);
    EXPECT_EQ(filas(*form), QStringList{u"200403/00/1"_s});

    // The last row gone: nothing left to act on.
    base.ejecutar(u"DELETE FROM Retenciones"_s);
    // With the receipts gone, the last row can be deleted.
    dialogs.respuestas = {Respuesta::Si};
    pulsar(*form, u"cmdBorrar"_s);
    EXPECT_EQ(filas(*form), QStringList());
    // Once the list is empty, the buttons and boxes are as they are on a form opened with no rows.
    EXPECT_EQ(habilitados(*form), (QStringList{u"cmdCrear"_s, u"cmdSalir"_s}));
    EXPECT_EQ(texto(*form, u"mskAnio"_s) + texto(*form, u"mskMes"_s), QString());
    EXPECT_EQ(estado(*form), QString());
}

TEST_F(FrmCabecerasTest, activarYElDobleClickDondeActivarSeOfrece)
{
    // Both headers share year and month, but the one from agent 000999 is not listed in
    // activation, so activating can only reach this agent's own month.
    cabecera({.anio = u"2006"_s, .mes = u"11"_s, .estado = u"2"_s});
    cabecera({.agente = u"000999"_s, .anio = u"2006"_s, .mes = u"11"_s, .estado = u"2"_s,
              .origen = u"I"_s});
    {
        const auto form = abrir(ModoCabeceras::Activacion);
        int cerrado = 0;
        // Counting rejected tells whether an action also closed the form.
        QObject::connect(form.get(), &QDialog::rejected, [&] { ++cerrado; });
        // The Activar button activates the month and leaves the form open.
        pulsar(*form, u"cmdActivar"_s);
        EXPECT_EQ(paneles(), (QStringList{u"Año: 2006"_s, u"Mes: 11"_s, u"R: 00"_s}));
        EXPECT_EQ(cerrado, 0);

        entorno.limpiarCabeceraActual();
        // A double click in activation activates the current month and closes the form, which
        // emits rejected exactly once.
        dobleClick(*form);
        EXPECT_TRUE(entorno.cabeceraActual());
        EXPECT_EQ(cerrado, 1);
    }
    // In emission and undo a double click neither activates nor closes.
    for (ModoCabeceras modo : {ModoCabeceras::Emision, ModoCabeceras::Deshacer}) {
        entorno.limpiarCabeceraActual();
        const auto form = abrir(modo);
        int cerrado = 0;
        QObject::connect(form.get(), &QDialog::rejected, [&] { ++cerrado; });
        dobleClick(*form);
        EXPECT_FALSE(entorno.cabeceraActual()) << tituloModo(modo).toStdString();
        EXPECT_EQ(cerrado, 0);
    }
    // None of these actions shows a message.
    EXPECT_TRUE(dialogs.mensajes.empty());
}

TEST_F(FrmCabecerasTest, rectificarDejaLaFilaAbiertaALaVista)
{
    cabecera({.mes = u"01"_s, .estado = u"3"_s});
    // Both rows are closed, so rectification lists both. The current one is month 01,
    // rectification 00.
    cabecera({.mes = u"02"_s, .rectifica = u"01"_s, .estado = u"3"_s});
    const auto form = abrir(ModoCabeceras::Rectificacion);
    EXPECT_EQ(actual(*form), u"200401/00/3"_s);

    dialogs.respuestas = {Respuesta::Si};
    pulsar(*form, u"cmdRectificar"_s);
    // Rectifying raises the rectification number from 00 to 01 and reopens the row at state 2. The
    // row stays listed even though this mode otherwise lists only closed months.
    EXPECT_EQ(filas(*form), (QStringList{u"200402/01/3"_s, u"200401/01/2"_s}));
    EXPECT_EQ(actual(*form), u"200401/01/2"_s);
    EXPECT_EQ(estado(*form), u" Abierta"_s);

    // Open again, it is not rectified twice.
    dialogs.mensajes.clear();
    // Once open, the row is refused with this text and the list does not change.
    pulsar(*form, u"cmdRectificar"_s);
    EXPECT_EQ(dialogs.textosMostrados(), QStringList{u"Solo puede rectificar una cabecera cerrada."_s});
    EXPECT_EQ(filas(*form), (QStringList{u"200402/01/3"_s, u"200401/01/2"_s}));
}

TEST_F(FrmCabecerasTest, laDeclaracionJuradaEscribeElArchivoYCierraLaFila)
{
    // A due date is registered for 2004 month 5, the month the defaulted header falls on.
    vencimiento(2004, 5, u"2004-06-15"_s);
    const qint64 id = cabecera({.estado = u"2"_s});
    retencion(id, {.comprobante = u"00000042"_s});
    // A second receipt in state "4" sits next to the plain one.
    retencion(id, {.comprobante = u"00000043"_s, .estado = u"4"_s});
    entorno.activarCabecera(id);
    const QString destino = carpeta.ruta(u"diskette"_s);
    QDir().mkpath(destino);

    const auto form = abrir(ModoCabeceras::Emision);
    // At the success message the file is complete: the label is gone, the bar still shown, and
    // the month already shows closed, in the state label and in the grid.
    QStringList progreso;
    QStringList mostrado;
    // At each message this records the progress bar value, or "-" while it is hidden, whether
    // lblProcesando shows, the state label and the current row.
    dialogs.alMostrar = [&](const Mensaje& m) {
        const auto* barra = control<QProgressBar>(*form, u"ProgressBar1"_s);
        progreso << m.titulo + u": "_s + (barra->isHidden() ? u"-"_s : QString::number(barra->value()))
                + (control<QWidget>(*form, u"lblProcesando"_s)->isHidden() ? u""_s : u" procesando"_s);
        mostrado << m.titulo + u":"_s + estado(*form) + u" "_s + actual(*form);
    };
    // The Si confirms closing the month and the No declines printing. dialogs.rutas supplies the
    // folder asked for.
    dialogs.respuestas = {Respuesta::Si, Respuesta::No};  // close it; no print for now
    dialogs.rutas = {destino};
    pulsar(*form, u"cmdDecJurada"_s);

    // Exactly one file lands in the chosen folder.
    EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList{u"DJ_000123_0001_01_2004_05_00.TXT"_s});
    // The first message comes before any work, with the bar still hidden. The second is the
    // success message.
    EXPECT_EQ(progreso.mid(0, 2), (QStringList{u"¡Atención!: -"_s, u"Información: 0"_s}));
    // At the confirmation the row is still open, state 2. At the success message it already reads
    // closed, state 3.
    EXPECT_EQ(mostrado.mid(0, 2), (QStringList{u"¡Atención!: Abierta 200405/00/2"_s,
                                               u"Información: Cerrada 200405/00/3"_s}));
    // The printed declaration followed the file: its row is written before the print question.
    EXPECT_EQ(contar("Impresos", id), 1);
    // The month is stored as closed. Closing the active month also deactivates it, which leaves
    // the panels empty.
    EXPECT_EQ(campo(id, "Estado"), u"3"_s);
    EXPECT_EQ(filas(*form), QStringList{u"200405/00/3"_s});
    EXPECT_EQ(estado(*form), u" Cerrada"_s);
    EXPECT_FALSE(entorno.cabeceraActual());
    EXPECT_EQ(paneles(), (QStringList{u"Anio: (ninguno)"_s, u"Mes: (ninguno)"_s, u"R: 00"_s}));
    // Once the run ends, the bar is hidden again.
    EXPECT_TRUE(control<QProgressBar>(*form, u"ProgressBar1"_s)->isHidden());

    // A closed month is emitted again without the question; a cancelled folder changes nothing.
    dialogs.mensajes.clear();
    // The hook is cleared so the second emission is not recorded.
    dialogs.alMostrar = nullptr;
    pulsar(*form, u"cmdDecJurada"_s);
    // No text shown asks "¿Confirma?", so emitting a closed month skips the closing question.
    EXPECT_TRUE(dialogs.textosMostrados().filter(u"¿Confirma?"_s).isEmpty());
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(estado(*form), u" Cerrada"_s);
    EXPECT_TRUE(control<QProgressBar>(*form, u"ProgressBar1"_s)->isHidden());
}

TEST_F(FrmCabecerasTest, laBoletaDePagoCierraLaFilaQueMuestra)
{
    vencimiento(2004, 5, u"2004-06-15"_s);
    const qint64 id = cabecera({.estado = u"2"_s});
    retencion(id, {.comprobante = u"00000042"_s});
    entorno.activarCabecera(id);
    const auto form = abrir(ModoCabeceras::Emision);

    // Stopped at the closing question: nothing changes.
    dialogs.respuestas = {Respuesta::No};
    // The single No stops at the closing question. The month stays open and stays active.
    pulsar(*form, u"cmdPago"_s);
    EXPECT_EQ(estado(*form), u" Abierta"_s);
    EXPECT_EQ(entorno.idCabecera(), id);

    // Paid on the due date, no other payments, not printed: closed all the same, and shown
    // closed by the time the print is asked for.
    QString alPreguntar;
    dialogs.alMostrar = [&](const Mensaje& m) {
        // Only the print confirmation is recorded, to see what the form shows at that moment.
        if (m.titulo == u"¿Confirmar Impresión?"_s) alPreguntar = estado(*form) + u" "_s + actual(*form);
    };
    dialogs.respuestas = {Respuesta::Si, Respuesta::No};
    // The first text answer enters the due date itself. The empty second answer declines the next
    // text prompt.
    dialogs.textos = {u"15/06/2004"_s, std::nullopt};
    pulsar(*form, u"cmdPago"_s);
    // The row already shows closed before the print question is answered.
    EXPECT_EQ(alPreguntar, u" Cerrada 200405/00/3"_s);
    EXPECT_EQ(campo(id, "Estado"), u"3"_s);
    EXPECT_EQ(filas(*form), QStringList{u"200405/00/3"_s});
    EXPECT_EQ(estado(*form), u" Cerrada"_s);
    // Paying closes and deactivates the month the same way the declaration file does.
    EXPECT_FALSE(entorno.cabeceraActual());
    EXPECT_EQ(paneles(), (QStringList{u"Anio: (ninguno)"_s, u"Mes: (ninguno)"_s, u"R: 00"_s}));
}

TEST_F(FrmCabecerasTest, deshacerUnaImportacionDeCualquierAgente)
{
    const qint64 propia = cabecera({.mes = u"01"_s, .estado = u"2"_s, .origen = u"I"_s});
    // Receipts marked "I" are what the undo test accepts. The "C" receipt on tocada is what gets
    // refused.
    retencion(propia, {.comprobante = u"00000001"_s, .marca = u"I"_s});
    const qint64 tocada = cabecera({.mes = u"03"_s, .estado = u"2"_s, .origen = u"I"_s});
    retencion(tocada, {.comprobante = u"00000002"_s, .marca = u"C"_s});
    const qint64 ajena = cabecera({.agente = u"000999"_s, .mes = u"02"_s, .estado = u"2"_s,
                                   .origen = u"I"_s});
    entorno.activarCabecera(propia);

    const auto form = abrir(ModoCabeceras::Deshacer);
    // The undo mode lists another agent's import with this agent's own, in month order from latest
    // to earliest.
    EXPECT_EQ(filas(*form), (QStringList{u"200403/00/2"_s, u"200402/00/2"_s, u"200401/00/2"_s}));

    dialogs.respuestas = {Respuesta::Si};
    pulsar(*form, u"cmdDeshacer"_s);
    // Undoing removes the header together with its receipts and clears the active month. The row
    // before it becomes current.
    EXPECT_EQ(contar("Cabeceras", propia) + contar("Retenciones", propia), 0);
    EXPECT_FALSE(entorno.cabeceraActual());
    EXPECT_EQ(actual(*form), u"200402/00/2"_s);

    dialogs.respuestas = {Respuesta::Si};
    // The other agent's import is removed the same way, and the only row left, month 03, becomes
    // current.
    pulsar(*form, u"cmdDeshacer"_s);
    EXPECT_EQ(contar("Cabeceras", ajena), 0);
    EXPECT_EQ(actual(*form), u"200403/00/2"_s);

    // Corrected by hand after the import: refused, once.
    dialogs.mensajes.clear();
    // The header whose receipt is marked "C" is refused with a single notice, even with no answer
    // queued, and is kept.
    pulsar(*form, u"cmdDeshacer"_s);
    ASSERT_EQ(dialogs.mensajes.size(), 1u);
    EXPECT_EQ(dialogs.mensajes[0].titulo, u"Imposible Deshacer"_s);
    EXPECT_EQ(contar("Cabeceras", tocada), 1);

    // Once every receipt is re-marked "E", the same header can be undone.
    base.ejecutar(u"UPDATE Retenciones SET MarcaImp = 'E'"_s);
    dialogs.respuestas = {Respuesta::Si};
    pulsar(*form, u"cmdDeshacer"_s);
    EXPECT_EQ(filas(*form), QStringList());
    // An empty list leaves nothing for Deshacer to act on.
    EXPECT_FALSE(habilitado(*form, u"cmdDeshacer"_s));
}

TEST_F(FrmCabecerasTest, losBotonesDelRegimenPolicial)
{
    activarEntorno(u"0001"_s, u"13"_s);
    // A header in regimen "13" is what makes the police buttons appear.
    const qint64 id = cabecera({.regimen = u"13"_s, .estado = u"2"_s});
    {
        // Shown where the emit mode puts them, disabled until the opener hands in their work.
        const auto form = abrir(ModoCabeceras::Emision);
        // In emission the two police buttons sit between Pago and Salir.
        EXPECT_EQ(mostrados(*form), (QStringList{u"cmdDecJurada"_s, u"cmdPago"_s, u"Cmd_DDJJ_Policia"_s,
                                                u"cmdIntervenciones"_s, u"cmdSalir"_s}));
        // Without actions handed in, both police buttons are shown but disabled.
        EXPECT_EQ(habilitados(*form), (QStringList{u"cmdDecJurada"_s, u"cmdPago"_s, u"cmdSalir"_s}));
        // Each button shown answers its own Alt key.
        const QStringList teclas = teclasDeAcceso(*form);
        // The join puts the keys in the failure message.
        EXPECT_EQ(QSet<QString>(teclas.begin(), teclas.end()).size(), teclas.size())
            << teclas.join(u' ').toStdString();
    }
    for (ModoCabeceras modo : {ModoCabeceras::Activacion, ModoCabeceras::Rectificacion}) {
        const auto form = abrir(modo);
        // In these modes the police declaration button stays hidden.
        EXPECT_TRUE(control<QWidget>(*form, u"Cmd_DDJJ_Policia"_s)->isHidden());
    }

    const auto form = abrir(ModoCabeceras::Emision);
    QList<qint64> pedidos;
    // Only the interventions action is given. It records the id it receives, closes every header
    // through the context's database, and returns true. declaracionPolicia is left empty, so its
    // button stays disabled.
    form->setAccionesPolicia({.intervenciones = [&](Contexto& c, qint64 i) {
                                  pedidos << i;
                                  c.base.ejecutar(u"UPDATE Cabeceras SET Estado = '3'"_s);
                                  return true;
                              },
                              .declaracionPolicia = {}});
    // Handing in the action enables cmdIntervenciones at once, without reopening the form.
    EXPECT_EQ(habilitados(*form), (QStringList{u"cmdIntervenciones"_s, u"cmdDecJurada"_s,
                                              u"cmdPago"_s, u"cmdSalir"_s}));
    pulsar(*form, u"cmdIntervenciones"_s);
    // The action is called once, with the current row's id.
    EXPECT_EQ(pedidos, QList<qint64>{id});
    // The state label shows the update the callback wrote, so the form reads the row again after
    // the call.
    EXPECT_EQ(estado(*form), u" Cerrada"_s);
}

// Each button while no row of the database can be read (the journal of a write the disk cut
// short could not be played back): the user hears the failure once for each button pressed, the
// list keeps the months it showed, and the form ends browsing, ready to be left. A month that
// could not be saved stays pending until Cancelar, which cannot show the row again either.
TEST_F(FrmCabecerasTest, cadaBotonSinPoderLeerAvisaUnaVezYDejaSalir)
{
    vencimiento(2004, 5, u"2004-06-15"_s);
    // This open, imported header with a receipt is the row that emission, undo and activation act
    // on.
    const qint64 abierta = cabecera({.estado = u"2"_s, .origen = u"I"_s});
    retencion(abierta, {.comprobante = u"00000042"_s, .marca = u"I"_s});
    cabecera({.mes = u"04"_s, .estado = u"3"_s});
    // Month 04 in state 3 gives rectification a row to work on.
    cabecera({.mes = u"03"_s, .estado = u"1"_s});  // empty: the one maintenance lists
    entorno.activarCabecera(abierta);
    const struct {
        ModoCabeceras modo;
        QStringList botones;
        qsizetype avisos;
    } casos[] = {
        {ModoCabeceras::Emision, {u"cmdDecJurada"_s}, 1},
        {ModoCabeceras::Emision, {u"cmdPago"_s}, 1},
        {ModoCabeceras::Rectificacion, {u"cmdRectificar"_s}, 1},
        {ModoCabeceras::Deshacer, {u"cmdDeshacer"_s}, 1},
        {ModoCabeceras::Mantenimiento, {u"cmdBorrar"_s}, 1},
        {ModoCabeceras::Mantenimiento, {u"cmdCrear"_s, u"cmdGrabar"_s, u"cmdCancelar"_s}, 2},
        {ModoCabeceras::Mantenimiento, {u"CmdModificar"_s, u"cmdGrabar"_s, u"cmdCancelar"_s}, 2},
        {ModoCabeceras::Activacion, {u"cmdActivar"_s}, 1},
    };
    for (const auto& c : casos) {
        // The mode and the button sequence name each case in any failure.
        SCOPED_TRACE((tituloModo(c.modo) + u": "_s + c.botones.join(u", "_s)).toStdString());
        const auto form = abrir(c.modo);
        // The rows are taken before reads fail, to compare against afterwards.
        const QStringList antes = filas(*form);
        dialogs.mensajes.clear();
        // Three Si answers and a folder are queued so that any question or folder prompt is
        // answered and the press reaches the read that fails.
        dialogs.respuestas = {Respuesta::Si, Respuesta::Si, Respuesta::Si};
        dialogs.rutas = {carpeta.dir.path()};
        {
            // Reads fail only while this guard lives. Rows are compared inside its scope, and the
            // messages are checked after it is gone.
            LecturasFallidas ilegible(base);
            // In the Crear and Modificar cases Grabar fails and the month stays pending. Cancelar,
            // pressed in the same scope, fails too, so each of those sequences expects two
            // warnings.
            for (const QString& b : c.botones) pulsar(*form, b);
            EXPECT_EQ(filas(*form), antes);
        }
        const QStringList textos = dialogs.textosMostrados();
        // The joined texts show in the failure message when the count is off.
        EXPECT_EQ(textos.size(), c.avisos) << textos.join(u" | "_s).toStdString();
        for (const QString& t : textos) EXPECT_TRUE(t.contains(u"disco lleno"_s)) << t.toStdString();
        // However the press failed, the form ends browsing with Salir enabled.
        EXPECT_FALSE(form->editando());
        EXPECT_TRUE(habilitado(*form, u"cmdSalir"_s));
    }
}

TEST(FrmCabecerasMenu, cadaItemAbreElFormularioEnSuModo)
{
    // The menu is driven through a full environment with the installed database and a fixed clock,
    // not through the fixture.
    EntornoDePrueba e(BaseDePrueba::Instalada, RelojFijo{QDate(2007, 3, 14), QTime(10, 0)});
    // The binding names all eight members of the environment, in their declared order.
    auto& [carpeta, base, entorno, paneles, dialogs, reloj, impresora, contexto] = e;
    Arranque arranque{entorno, dialogs, carpeta.dir.path()};
    frmPrincipal ventana{contexto, arranque};
    // The menu items only reach the forms once conectarFormularios has connected them.
    conectarFormularios(ventana, contexto);

    QStringList abiertos;
    // Each opened dialog is recorded with its object name and title. "(sin dueño)" is added when
    // its parent is not the main window.
    dialogs.alAbrir = [&](QDialog& v) {
        abiertos << v.objectName() + u": "_s + v.windowTitle()
                + (v.parentWidget() == &ventana ? u""_s : u" (sin dueño)"_s);
    };
    // The items are run in this order, so the expected list pairs each item with the mode it
    // opens.
    for (const char* item : {"mnuCabecerasActivar", "mnuCabecerasABM", "mnuCabecerasRect",
                             "mnuCabecerasEmitir", "mnuDeshacerCabImp"})
        ventana.ejecutar(QString::fromLatin1(item));
    // No expected entry carries "(sin dueño)", so every item must open the form owned by the main
    // window.
    EXPECT_EQ(abiertos, (QStringList{u"frmCabeceras: Activar Declaración"_s,
                                     u"frmCabeceras: Altas, Bajas y Modificaciones de Declaraciones"_s,
                                     u"frmCabeceras: Rectificar Declaraciones"_s,
                                     u"frmCabeceras: Emitir y Generar Diskette"_s,
                                     u"frmCabeceras: Deshacer Declaraciones Importadas"_s}));
}

} // namespace
