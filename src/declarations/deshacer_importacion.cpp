#include "declarations/deshacer_importacion.h"

#include "common/contexto.h"
#include "common/regimenes.h"
#include "database/base_datos.h"
#include "database/codigos.h"
#include "database/entorno.h"
#include "database/filas.h"
#include "database/transaccion.h"
#include "forms/avisos_error.h"
#include "platform/dialogs.h"

bool importacionModificada(BaseDatos& base, qint64 idCabecera)
{
    // A missing mark counts too: a hand-made row must never vanish with the imported ones.
    return base.existe(QStringLiteral("SELECT 1 FROM Retenciones WHERE IdCabecera = ? AND "
                                      "(MarcaImp IS NULL OR (MarcaImp <> ? AND MarcaImp <> ?))"),
                       {idCabecera, marca_importacion::ConError, marca_importacion::Importada});
}

bool deshacerImportacion(Contexto& contexto, qint64 idCabecera)
{
    BaseDatos& base = contexto.base;
    Dialogs& dialogs = contexto.dialogs;
    bool conservada = false;
    try {
        const std::optional<Cabecera> cabecera = leerCabecera(base, idCabecera);
        if (!cabecera) return false;
        const ReglasRegimen reglas = reglasRegimen(cabecera->codRegimen);
        if (importacionModificada(base, idCabecera)) {
            dialogs.aviso(QStringLiteral("Esta Declaración Jurada ha sido modificada luego de su "
                                         "importación."),
                          QStringLiteral("Imposible Deshacer"), Icono::Informacion);
            return false;
        }
        // A rectification tells that the month was handed in before: its number stays, so that
        // the month's next file is never named as one already handed in.
        conservada = cabecera->rectifica != rectificacion::Original;
        QString pregunta = QStringLiteral("¿Deshacer la importación de la Declaración seleccionada?");
        if (conservada)
            pregunta += QStringLiteral("\n\nEs la rectificación %1 de un mes ya presentado: la "
                                       "declaración queda abierta y sin retenciones, con ese "
                                       "número.")
                            .arg(cabecera->rectifica);
        if (!dialogs.preguntaSiNo(pregunta, QStringLiteral("Atención"))) return false;

        // A receipt's detail rows and other withholdings are found by declaration and receipt
        // number together: receipt numbers repeat across branches.
        const QString deSusComprobantes = QStringLiteral(
            " WHERE IdCabecera = ? AND Nro_Comprobante IN "
            "(SELECT Nro_Comprobante FROM Retenciones WHERE IdCabecera = ?)");
        Transaccion transaccion(base);
        if (reglas.deshacerBorraGuias)
            base.ejecutar(QStringLiteral("DELETE FROM Guias") + deSusComprobantes,
                          {idCabecera, idCabecera});
        if (reglas.deshacerBorraOtrasRetenciones)
            base.ejecutar(QStringLiteral("DELETE FROM Retenciones_B") + deSusComprobantes,
                          {idCabecera, idCabecera});
        base.ejecutar(QStringLiteral("DELETE FROM Retenciones WHERE IdCabecera = ?"), {idCabecera});
        if (conservada)
            // What the import wrote of the declaration goes too: its origin and its count of
            // discarded lines.
            base.ejecutar(QStringLiteral("UPDATE Cabeceras SET Origen = ?, Descartados = 0 "
                                         "WHERE IdCabecera = ?"),
                          {origen_cabecera::Manual, idCabecera});
        else
            base.ejecutar(QStringLiteral("DELETE FROM Cabeceras WHERE IdCabecera = ?"),
                          {idCabecera});
        transaccion.confirmar();
    } catch (const ErrorMotor& error) {
        mostrarErrorOperacion(dialogs, error);
        return false;
    }
    if (contexto.entorno.esCabeceraActual(idCabecera)) {
        if (conservada) contexto.entorno.releerCabecera();
        else contexto.entorno.limpiarCabeceraActual();
    }
    return true;
}
