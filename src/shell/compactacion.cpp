#include "shell/compactacion.h"

#include "database/archivo_base.h"
#include "database/base_datos.h"
#include "database/entorno.h"

#include <QFileInfo>

ResultadoCompactacion compactarBase(Arranque& arranque, Entorno& entorno)
{
    BaseDatos& base = entorno.baseDatos();
    const QString ruta = arranque.rutaBase();
    const ContenidoEntornoMem activo = arranque.entornoActivo();

    ResultadoCompactacion resultado;
    try {
        // A write the engine could not undo when it failed (the file could not change then) left
        // the file half-written beside its journal: the first read puts it back, and only then is
        // its size the database's own.
        base.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        resultado.tamanioAnterior = QFileInfo(ruta).size();
        base.ejecutar(QStringLiteral("VACUUM"));
    } catch (const ErrorMotor& error) {
        // The engine undid whatever it had begun: the file is as it was and stays open.
        resultado.error = error;
        return resultado;
    }
    resultado.tamanioCompactada = QFileInfo(ruta).size();
    resultado.compactada = true;

    base.cerrar();
    // Another program may have taken the file the moment the VACUUM let go of it: the first read
    // waits for it as any read does. What keeps it from opening is the compaction's to tell, not
    // the start's, which goes on with the database opened here.
    try {
        abrirBaseDelPrograma(base, ruta);
    } catch (const ErrorMotor& error) {
        resultado.errorReapertura = error;
        resultado.fin = FinArranque::Terminar;
        return resultado;
    }
    resultado.fin = arranque.cargarEntorno(activo);
    return resultado;
}
