/*
 * Runs a record-maintenance dialog: a grid of one table's rows, an edit frame below it and a
 * column of buttons, switching between browsing, adding and modifying. Controls are bound to
 * columns through enlazar(); showing a row pushes each column's value into its control, and Grabar
 * reads them back into a map that guardar() turns into an INSERT or an UPDATE by rowid inside a
 * transaction. Hook calls such as valoresIniciales, completarValores and borrarRegistro run at
 * fixed points of adding, saving and deleting. Setup calls come first, then iniciar() runs the
 * first query; later database work runs inside protegido_, whose boolean result decides whether
 * the following steps go on.
 */
#include "forms/formulario_registro.h"

#include "common/contexto.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "database/transaccion.h"
#include "forms/ayuda.h"
#include "forms/botones.h"
#include "forms/campos_edicion.h"
#include "forms/grilla_registros.h"
#include "forms/lista_ilegible.h"
#include "forms/textos_formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStringList>
#include <QVBoxLayout>

// Starts in browsing mode, so only the grid and the browsing buttons are live; F1 help is looked
// up by the dialog's object name, which is opciones_.nombre.
FormularioRegistro::FormularioRegistro(Contexto& contexto, Opciones opciones, QWidget* parent)
    : QDialog(parent), contexto_(contexto), opciones_(std::move(opciones)),
      protegido_(contexto.dialogs, Protector::Aviso::Simple)
{
    setObjectName(opciones_.nombre);
    setWindowTitle(opciones_.titulo);
    crearPantalla();
    habilitarEdicion(Modo::Navegando);
    if (opciones_.ayuda) instalarAyudaF1(*this, contexto_, [this] { return objectName(); });
}

// The left column holds, from the top, the optional order caption, the grid (taking the spare
// height) and the edit frame. The buttons go in a column on the right; an optional button is
// created only when its option is set, so its pointer may stay null.
void FormularioRegistro::crearPantalla()
{
    auto* principal = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    izquierda_ = izquierda;
    principal->addLayout(izquierda, 1);

    if (opciones_.conOrden) {
        lblOrden_ = new QLabel(opciones_.femenino ? QStringLiteral("  Ordenadas por:")
                                                  : QStringLiteral("  Ordenados por:"),
                               this);
        lblOrden_->setObjectName(QStringLiteral("lblOrden"));
        QFont negrita = lblOrden_->font();
        negrita.setBold(true);
        lblOrden_->setFont(negrita);
        izquierda->addWidget(lblOrden_);
    }

    grilla_ = new GrillaRegistros(base(), opciones_.nombreGrilla, this);
    grilla_->modelo().setFuente(opciones_.tabla);
    grilla_->setToolTip(opciones_.ayudaGrilla);
    izquierda->addWidget(grilla_, 1);
    connect(grilla_, &GrillaRegistros::filaCambiada, this, &FormularioRegistro::grillaRowColChange);
    connect(grilla_, &QAbstractItemView::doubleClicked, this,
            &FormularioRegistro::grillaDblClick);
    connect(grilla_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FormularioRegistro::grillaHeadClick);
    vigilarLectura(*this, *grilla_, protegido_);

    marco_ = new QGroupBox(this);
    marco_->setObjectName(opciones_.nombreMarco);
    rejilla_ = new QGridLayout(marco_);
    rejilla_->setHorizontalSpacing(8);
    izquierda->addWidget(marco_);

    auto* botones = new QVBoxLayout;
    principal->addLayout(botones);
    cmdAgregar_ = boton(QStringLiteral("cmdAgregar"), QStringLiteral("&Agregar"), botones);
    columnaAltas_ = new QVBoxLayout;
    botones->addLayout(columnaAltas_);
    if (opciones_.modificar)
        cmdModificar_ = boton(QStringLiteral("CmdModificar"), opciones_.textoModificar, botones);
    if (opciones_.borrar)
        cmdBorrar_ = boton(QStringLiteral("cmdBorrar"), QStringLiteral("&Borrar"), botones);
    botones->addSpacing(12);
    cmdGrabar_ = boton(QStringLiteral("cmdGrabar"), QStringLiteral("&Grabar"), botones);
    cmdCancelar_ = boton(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"), botones);
    botones->addSpacing(12);
    if (opciones_.activar)
        cmdActivar_ = boton(QStringLiteral("cmdActivar"), QStringLiteral("Ac&tivar"), botones);
    if (opciones_.seleccionar) {
        cmdSeleccionar_ =
            boton(QStringLiteral("cmdSeleccionar"), QStringLiteral("S&eleccionar"), botones);
        // Stays hidden until mostrarSeleccionar(); grillaDblClick() also selects only while it is
        // visible.
        cmdSeleccionar_->hide();
    }
    botones->addStretch(1);
    cmdSalir_ = boton(QStringLiteral("cmdSalir"), QStringLiteral("&Salir"), botones);

    connect(cmdAgregar_, &QPushButton::clicked, this, &FormularioRegistro::cmdAgregarClick);
    if (cmdModificar_)
        connect(cmdModificar_, &QPushButton::clicked, this, &FormularioRegistro::cmdModificarClick);
    if (cmdBorrar_)
        connect(cmdBorrar_, &QPushButton::clicked, this, &FormularioRegistro::cmdBorrarClick);
    connect(cmdGrabar_, &QPushButton::clicked, this, &FormularioRegistro::cmdGrabarClick);
    connect(cmdCancelar_, &QPushButton::clicked, this, &FormularioRegistro::cmdCancelarClick);
    if (cmdActivar_)
        connect(cmdActivar_, &QPushButton::clicked, this, &FormularioRegistro::cmdActivarClick);
    if (cmdSeleccionar_)
        connect(cmdSeleccionar_, &QPushButton::clicked, this,
                &FormularioRegistro::cmdSeleccionarClick);
    connect(cmdSalir_, &QPushButton::clicked, this, &FormularioRegistro::cmdSalirClick);
}

QPushButton* FormularioRegistro::boton(const QString& nombre, const QString& texto,
                                       QVBoxLayout* columna)
{
    auto* b = crearBoton(this, nombre, texto, 104);
    columna->addWidget(b);
    return b;
}

BaseDatos& FormularioRegistro::base() const { return contexto_.base; }
Entorno& FormularioRegistro::entorno() const { return contexto_.entorno; }
Dialogs& FormularioRegistro::dialogs() const { return contexto_.dialogs; }

void FormularioRegistro::setFiltro(const QString& filtro, const QVariantList& valores)
{
    grilla_->modelo().setFuente(opciones_.tabla, filtro, valores);
}

// ordenFijo_ is the order iniciar() uses when the first column cannot be sorted on.
void FormularioRegistro::setColumnas(std::vector<ColumnaGrilla> columnas, const QString& ordenFijo)
{
    ordenFijo_ = ordenFijo;
    grilla_->modelo().setColumnas(std::move(columnas));
}

// Besides linking the label to its control, so that its & shortcut focuses it, this gives a text
// box its visible name for messages: "&Nombre:" becomes "Nombre".
QLabel* FormularioRegistro::etiqueta(const QString& texto, QWidget* control) const
{
    auto* l = new QLabel(texto, marco_);
    l->setBuddy(control);
    if (auto* caja = qobject_cast<CajaTexto*>(control)) {
        QString nombre = texto;
        nombre.remove(QLatin1Char('&'));
        caja->setNombreVisible(nombre.trimmed().remove(QRegularExpression(QStringLiteral("[:.]+$"))));
    }
    return l;
}

// Boxes belong to the edit frame, so they are enabled only while editing. An amount box takes the
// environment's decimal separator, and a refused character raises a warning that names the field,
// then puts the focus back on the box.
CajaTexto* FormularioRegistro::caja(const QString& nombre, CajaTexto::Tipo tipo, int largo)
{
    auto* c = new CajaTexto(nombre, tipo, largo, marco_);
    if (tipo == CajaTexto::Tipo::Importe) c->setSeparadorDecimal(entorno().separadorDecimal());
    connect(c, &CajaTexto::caracterNoAdmitido, this, [this, c](const QString& caracter) {
        dialogs().aviso(textoCaracterNoAdmitido(c->nombreVisible(), caracter), textos::Atencion,
                        Icono::Exclamacion);
        c->setFocus();
    });
    return c;
}

CajaMascara* FormularioRegistro::mascara(const QString& nombre, const QString& mascara)
{
    return new CajaMascara(nombre, mascara, marco_);
}

// A null column value shows the box's empty value, which is zeros for a zero-padded code box.
void FormularioRegistro::enlazar(const QString& campo, CajaTexto* caja)
{
    enlazar(
        campo, [caja] { return QVariant(caja->valor()); },
        [caja](const QVariant& v) {
            if (v.isNull()) caja->vaciar();
            else caja->setText(v.toString());
        });
}

void FormularioRegistro::enlazar(const QString& campo, CajaMascara* caja)
{
    enlazar(
        campo, [caja] { return QVariant(caja->valor()); },
        [caja](const QVariant& v) { caja->setValor(v.isNull() ? QString() : v.toString()); });
}

// Bindings are kept in registration order, which is the order of display and of reading at Grabar.
// With two bindings to one column, the later one's value is what gets saved, because
// QVariantMap::insert replaces.
void FormularioRegistro::enlazar(const QString& campo, std::function<QVariant()> leer,
                                 std::function<void(const QVariant&)> mostrar)
{
    enlazados_.push_back({campo, std::move(leer), std::move(mostrar)});
}

void FormularioRegistro::setFocos(QWidget* alAgregar, QWidget* alModificar)
{
    focoAgregar_ = alAgregar;
    focoModificar_ = alModificar;
}

void FormularioRegistro::setVerificaciones(std::vector<Verificacion> verificaciones)
{
    verificaciones_ = std::move(verificaciones);
}

// Checked in order before a delete; the first whose impide() holds shows its message and cancels
// the delete.
void FormularioRegistro::setGuardas(std::vector<Guarda> guardas)
{
    guardas_ = std::move(guardas);
}

// `primeraLinea` opens the duplicate-key message, followed by the correct-or-cancel text; `foco`
// gets the focus afterwards.
void FormularioRegistro::setClaveRepetida(const QString& primeraLinea, QWidget* foco)
{
    claveRepetida_ = primeraLinea;
    focoClave_ = foco;
}

void FormularioRegistro::agregarBajoLaGrilla(QLayout* fila)
{
    // Inserting at the frame's index puts the row just above the frame, so successive rows stack
    // below the grid in call order.
    izquierda_->insertLayout(izquierda_->indexOf(marco_), fila);
}

// The button goes under Agregar and is tracked in altas_, so habilitarEdicion() enables and
// disables it together with Agregar. It starts in Agregar's current state, and it does not become
// the default button when it has the focus.
void FormularioRegistro::agregarBotonAlta(QPushButton* boton)
{
    boton->setParent(this);
    boton->setAutoDefault(false);
    columnaAltas_->addWidget(boton);
    altas_.push_back(boton);
    boton->setEnabled(cmdAgregar_->isEnabled());
}

void FormularioRegistro::agregarAlPie(QWidget* control)
{
    control->setParent(this);
    izquierda_->addWidget(control);
}

void FormularioRegistro::mostrarSeleccionar()
{
    if (cmdSeleccionar_) cmdSeleccionar_->setVisible(true);
}

void FormularioRegistro::iniciar()
{
    // Nothing here is told by the form: a list that cannot be read must not be shown empty, so
    // the failure leaves the constructor for the opener to tell, and the form is never shown.
    const QScopedValueRollback abriendo(abriendo_, true);
    // The first grid column sets the initial order when it is sortable, and ordenFijo_ does
    // otherwise; the caption follows the column actually used.
    const auto& columnas = grilla_->modelo().columnas();
    if (!columnas.empty() && columnas.front().ordenable()) {
        grilla_->consultar(columnas.front().ordenSql());
        if (lblOrden_) lblOrden_->setText(columnas.front().textoOrden);
    } else {
        grilla_->consultar(ordenFijo_);
    }
    grilla_->irAUltima();
    grilla_->comprobarLectura();
    // Run again because the Borrar, Modificar, Activar and Seleccionar states depend on whether
    // the query found rows.
    habilitarEdicion(modo_);
    mostrarFilaActual();
}

void FormularioRegistro::habilitarEdicion(Modo modo)
{
    // The grid, Agregar, the extra add buttons and Salir are enabled only while browsing. The
    // frame, Grabar and Cancelar are enabled only while editing, and the row buttons only while
    // browsing with at least one row. Key controls are disabled while modifying, so a stored row's
    // key cannot be changed.
    modo_ = modo;
    const bool editando = modo != Modo::Navegando;
    const bool registro = !editando && grilla_->hayFilas();

    grilla_->setEnabled(!editando);
    marco_->setEnabled(editando);
    cmdAgregar_->setEnabled(!editando);
    for (QPushButton* b : altas_) b->setEnabled(!editando);
    cmdSalir_->setEnabled(!editando);
    cmdGrabar_->setEnabled(editando);
    cmdCancelar_->setEnabled(editando);
    for (QPushButton* b : {cmdBorrar_, cmdModificar_, cmdActivar_, cmdSeleccionar_})
        if (b) b->setEnabled(registro);

    switch (modo) {
    case Modo::Navegando: marco_->setTitle(QString()); break;
    case Modo::Agregando: marco_->setTitle(QStringLiteral(" Agregar ")); break;
    case Modo::Modificando: marco_->setTitle(QStringLiteral(" Modificar ")); break;
    }
    for (QWidget* clave : claves_) clave->setEnabled(modo != Modo::Modificando);
    // Runs last, so a form can adjust the states set above.
    ajustarAlModo(modo);
}

void FormularioRegistro::grillaHeadClick(int columna)
{
    const auto& columnas = grilla_->modelo().columnas();
    // Header clicks are ignored while editing and for indexes outside the column list.
    if (columna < 0 || columna >= int(columnas.size()) || modo_ != Modo::Navegando) return;
    const ColumnaGrilla& c = columnas[std::size_t(columna)];
    if (!c.ordenable()) {
        // A column that cannot be sorted on either rereads the rows in the current order or just
        // says it cannot sort, depending on releerSinOrden.
        if (opciones_.releerSinOrden) {
            if (protegido_([this] { grilla_->refrescar(); })) trasConsultar();
            return;
        }
        dialogs().aviso(textos::SinOrdenamiento, textos::AtencionPuntos, Icono::Informacion);
        return;
    }
    if (!protegido_([&] { grilla_->consultar(c.ordenSql()); })) return;
    // The caption and the row shown change only once the new query has succeeded.
    if (lblOrden_) lblOrden_->setText(c.textoOrden);
    trasConsultar();
}

void FormularioRegistro::trasConsultar()
{
    // After any requery the last row is made current, the button states are recomputed for the new
    // row count, and that row is shown.
    grilla_->irAUltima();
    habilitarEdicion(modo_);
    protegido_([this] { mostrarFilaActual(); });
}

void FormularioRegistro::mostrarFilaActual()
{
    // Without a current row every bound field gets a null and shows its empty value;
    // mostrarRegistro() runs only when there is a row.
    const auto fila = grilla_->registroActual();
    if (!fila) {
        for (const CampoEnlazado& c : enlazados_) c.mostrar(QVariant());
        return;
    }
    for (const CampoEnlazado& c : enlazados_) c.mostrar(fila->value(c.campo));
    mostrarRegistro(*fila);
}

void FormularioRegistro::grillaRowColChange()
{
    // While opening, the row is shown once the rows are known to be readable.
    if (modo_ != Modo::Navegando || abriendo_) return;
    protegido_([this] { mostrarFilaActual(); });
}

void FormularioRegistro::grillaDblClick()
{
    if (modo_ != Modo::Navegando || !grilla_->hayFilas()) return;
    // Activar takes precedence: a successful activation closes the dialog and a failed one leaves
    // it open. Otherwise a double click selects only when Seleccionar is shown.
    if (cmdActivar_) {
        if (protegido_([this] { activar(); })) cmdSalirClick();
    } else if (cmdSeleccionar_ && !cmdSeleccionar_->isHidden()) {
        cmdSeleccionarClick();
    }
}

void FormularioRegistro::cmdAgregarClick()
{
    if (modo_ != Modo::Navegando) return;
    // Fields are emptied before valoresIniciales() so that its defaults are not overwritten. The
    // focus is set last because enfocar() skips controls while the frame is still disabled.
    for (const CampoEnlazado& c : enlazados_) c.mostrar(QVariant());
    habilitarEdicion(Modo::Agregando);
    valoresIniciales();
    enfocar(focoAgregar_);
}

void FormularioRegistro::cmdModificarClick()
{
    if (modo_ != Modo::Navegando || !grilla_->hayFilas()) return;
    const auto id = grilla_->idActual();
    if (!id) return;
    // idEditado_ is the rowid that guardar()'s UPDATE targets; the fields keep the shown row's
    // values as the starting point.
    idEditado_ = *id;
    habilitarEdicion(Modo::Modificando);
    enfocar(focoModificar_);
}

// Returns false so that a check can end with `return falla(...)` after telling the user and
// focusing the offending control.
bool FormularioRegistro::falla(QWidget* foco, const QString& mensaje, const QString& titulo)
{
    dialogs().aviso(mensaje, titulo, Icono::Exclamacion);
    enfocar(foco);
    return false;
}

void FormularioRegistro::enfocar(QWidget* control)
{
    if (control && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
}

void FormularioRegistro::cmdGrabarClick()
{
    if (modo_ == Modo::Navegando) return;
    const bool agregando = modo_ == Modo::Agregando;
    qint64 id = 0;
    QSqlRecord grabado;  // the row as stored, for the hooks
    try {
        for (const Verificacion& v : verificaciones_) {
            // A failing check with an empty message shows nothing, but it still moves the focus
            // and stops the save.
            if (v.cumple()) continue;
            if (!v.mensaje.isEmpty()) dialogs().aviso(v.mensaje, v.titulo, Icono::Exclamacion);
            enfocar(v.foco);
            return;
        }
        // A check may have ended the editing as Cancelar does.
        if (modo_ == Modo::Navegando) return;

        QVariantMap valores;
        for (const CampoEnlazado& c : enlazados_) valores.insert(c.campo, c.leer());
        completarValores(valores);
        Transaccion transaccion(base());
        id = guardar(valores);
        // The stored row is read back through the grid's model by its id, giving an empty record
        // when it is not found. despuesDeGrabarRegistro() runs before the commit, inside the same
        // transaction as the row.
        grabado = grilla_->modelo().registro(id).value_or(QSqlRecord());
        despuesDeGrabarRegistro(grabado, agregando);
        transaccion.confirmar();
    } catch (const ErrorMotor& error) {
        // Nothing was written; the row stays pending so that it can be corrected or cancelled.
        if (error.esClaveRepetida()) {
            dialogs().aviso(claveRepetida_ + QLatin1Char('\n') + textos::CorrijaloOCancele,
                            textos::ClaveRepetida, Icono::Exclamacion);
            enfocar(focoClave_);
        } else {
            // Any other engine error is reported through protegido_; exceptions of other types are
            // not caught here.
            protegido_.avisar(error);
        }
        return;
    }

    // The row has landed: the grid shows it current, wherever the order puts it. When the rows
    // cannot be read again the grid keeps those it showed, the failure is told once, and the
    // editing ends all the same.
    const bool releida = protegido_([&] {
        grilla_->refrescar();
        if (!grilla_->irAId(id)) grilla_->irAUltima();
    });
    // Browsing is restored whether or not the reread succeeded; registroGrabado() runs only after
    // a successful reread, once the row is shown.
    habilitarEdicion(Modo::Navegando);
    if (!releida) return;
    protegido_([&] {
        mostrarFilaActual();
        registroGrabado(grabado, agregando);
    });
}

qint64 FormularioRegistro::guardar(const QVariantMap& valores)
{
    // Columns and values come out in the map's key order as parallel lists, so {codigo, nombre}
    // gives "INSERT INTO t (codigo, nombre) VALUES (?, ?)". Table and column names are formatted
    // into the SQL text, while values are bound.
    QStringList campos;
    QVariantList datos;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        campos << it.key();
        datos << it.value();
    }
    if (modo_ == Modo::Agregando) {
        QStringList marcas;
        for (qsizetype i = 0; i < campos.size(); ++i) marcas << QStringLiteral("?");
        base().ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(opciones_.tabla, campos.join(QStringLiteral(", ")),
                                 marcas.join(QStringLiteral(", "))),
                        datos);
        return base().ultimoId();
    }
    QStringList asignaciones;
    for (const QString& c : campos) asignaciones << c + QStringLiteral(" = ?");
    // The rowid is bound last, for the WHERE placeholder that follows the SET ones.
    datos << idEditado_;
    base().ejecutar(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                        .arg(opciones_.tabla, asignaciones.join(QStringLiteral(", "))),
                    datos);
    return idEditado_;
}

void FormularioRegistro::cmdCancelarClick()
{
    if (modo_ == Modo::Navegando) return;
    // Edits are dropped by showing the current row again; nothing was written.
    habilitarEdicion(Modo::Navegando);
    protegido_([this] { mostrarFilaActual(); });
}

void FormularioRegistro::borrarSoloLaFila(qint64 id)
{
    base().ejecutar(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(opciones_.tabla), {id});
}

void FormularioRegistro::cmdBorrarClick()
{
    // Every step runs inside protegido_, so a failure at any point stops the rest, the refresh
    // included.
    if (!cmdBorrar_ || modo_ != Modo::Navegando || !grilla_->hayFilas()) return;
    protegido_([this] {
        const auto id = grilla_->idActual();
        const auto fila = grilla_->registroActual();
        if (!id || !fila) return;
        for (const Guarda& g : guardas_) {
            if (!g.impide()) continue;
            dialogs().aviso(g.motivo, g.titulo, g.icono);
            return;
        }
        // The guards are checked before asking, so a blocked delete never asks for confirmation.
        if (!dialogs().preguntaSiNo(preguntaBorrarRegistro(*fila), textos::Atencion)) return;

        const int posicion = grilla_->filaActual();
        {
            Transaccion transaccion(base());
            borrarRegistro(*id, *fila);
            transaccion.confirmar();
        }
        // registroBorrado() runs after the commit, with the row as it was before the delete.
        registroBorrado(*fila);

        // The next row becomes current, or the last one when the deleted row was the last. With
        // none left the fields show their empty values; nothing is written back.
        grilla_->refrescar();
        grilla_->irAFila(posicion);
        habilitarEdicion(Modo::Navegando);
        mostrarFilaActual();
        if (!grilla_->hayFilas()) sinFilas();
    });
}

QString FormularioRegistro::codigoDelRegistro(const QSqlRecord& registro) const
{
    const auto& columnas = grilla_->modelo().columnas();
    // The code is the value of the first grid column's field, or an empty string when no columns
    // are set.
    return columnas.empty() ? QString() : registro.value(columnas.front().campo).toString();
}

void FormularioRegistro::cmdActivarClick()
{
    // There is no mode check here because the button is disabled while editing.
    if (grilla_->hayFilas()) protegido_([this] { activar(); });
}

void FormularioRegistro::cmdSeleccionarClick()
{
    if (modo_ != Modo::Navegando || !grilla_->hayFilas()) return;
    bool elegido = false;
    const bool leida = protegido_([&] {
        const auto fila = grilla_->registroActual();
        if (!fila) return;
        // seleccion_ holds the chosen code after accept(); the dialog closes only when the row
        // could be read.
        seleccion_ = codigoDelRegistro(*fila);
        elegido = true;
    });
    if (leida && elegido) accept();
}

void FormularioRegistro::cmdSalirClick()
{
    reject();
}

void FormularioRegistro::reject()
{
    // Ignored while editing, so Escape cannot drop pending changes; the user must choose Grabar or
    // Cancelar first.
    if (modo_ != Modo::Navegando) return;
    QDialog::reject();
}

