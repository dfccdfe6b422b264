/*
 * Lists the Regimenes table in code order and makes the current row the environment's active
 * regime. Activar keeps the form open, and a double click activates and then closes. The
 * constructor queries and checks the read, so an unreadable list is never shown. Clicking a header
 * only shows a notice that the list cannot be sorted.
 */
#include "reference/frmRegimenes.h"

#include "common/contexto.h"
#include "database/entorno.h"
#include "database/error_motor.h"
#include "forms/ayuda.h"
#include "forms/botones.h"
#include "forms/grilla_registros.h"
#include "forms/lista_ilegible.h"
#include "forms/textos_formularios.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

frmRegimenes::frmRegimenes(Contexto& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto),
      dbgRegimenes_(new GrillaRegistros(contexto.base, u"dbgRegimenes"_s, this)),
      cmdActivar_(crearBoton(this, u"cmdActivar"_s, u"Ac&tivar"_s, 104)),
      cmdSalir_(crearBoton(this, u"cmdSalir"_s, u"&Salir"_s, 104)),
      protegido_(contexto.dialogs, Protector::Aviso::Simple)
{
    setObjectName(u"frmRegimenes"_s);
    setWindowTitle(u"Regímenes"_s);
    // The help key is the object name set just above, "frmRegimenes".
    instalarAyudaF1(*this, contexto_, [this] { return objectName(); });

    auto* principal = new QHBoxLayout(this);
    principal->addWidget(dbgRegimenes_, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdActivar_);
    botones->addStretch(1);
    botones->addWidget(cmdSalir_);
    principal->addLayout(botones);

    std::vector<ColumnaGrilla> columnas = {
        {u"Cod_Regimen"_s, u"Código"_s, Qt::AlignHCenter, 5, false},
        {u"Descripcion"_s, u"Descripción"_s, Qt::AlignLeft, 37, false},
        {u"Resolucion"_s, {}, Qt::AlignLeft, 0, false},
    };
    // Resolucion is read with each row but never shown: it has no title, zero width and is hidden.
    columnas.back().oculta = true;
    dbgRegimenes_->modelo().setFuente(u"Regimenes"_s);
    dbgRegimenes_->modelo().setColumnas(std::move(columnas));

    connect(cmdActivar_, &QPushButton::clicked, this, &frmRegimenes::cmdActivarClick);
    connect(cmdSalir_, &QPushButton::clicked, this, &QDialog::reject);
    // An empty list ignores the double click. Otherwise it activates the regime and closes with
    // reject.
    connect(dbgRegimenes_, &QAbstractItemView::doubleClicked, this, [this] {
        if (!dbgRegimenes_->hayFilas()) return;
        cmdActivarClick();
        reject();
    });
    // Header clicks still fire here, because they are not disabled as in the other lists, and each
    // one only shows the no-sorting notice.
    connect(dbgRegimenes_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        contexto_.dialogs.aviso(textos::SinOrdenamiento, textos::AtencionPuntos,
                                Icono::Informacion);
    });

    vigilarLectura(*this, *dbgRegimenes_, protegido_);
    // Opening: the regimes in code order, the last one current. A list that cannot be read is not
    // shown: the failure goes to the opener.
    dbgRegimenes_->consultar(u"Cod_Regimen"_s);
    // The last regime, the highest code, starts current.
    dbgRegimenes_->irAUltima();
    dbgRegimenes_->comprobarLectura();
    // Decided once. The list is never requeried, so an empty list keeps Activar disabled.
    cmdActivar_->setEnabled(dbgRegimenes_->hayFilas());
    resize(520, 400);
}

void frmRegimenes::cmdActivarClick()
{
    protegido_([this] {
        const auto fila = dbgRegimenes_->registroActual();
        // With no current row nothing is activated. A failure in activarRegimen is caught by
        // protegido_.
        if (fila) contexto_.entorno.activarRegimen(regimenDe(*fila).codRegimen);
    });
}
