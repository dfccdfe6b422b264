/*
 * Asks the user before a finished temporary file replaces a different file already at its final
 * path; when reemplazariaOtro() is false the answer is true with no question. The question names
 * the folder and the file separately.
 */
#include "declarations/reemplazo_archivo.h"

#include "platform/archivo_provisorio.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>

bool reemplazoConsentido(Dialogs& dialogs, const ArchivoProvisorio& archivo)
{
    if (!archivo.reemplazariaOtro()) return true;
    const QFileInfo final(archivo.rutaFinal());
    QString carpeta = QDir::toNativeSeparators(final.absolutePath());
    // Keeps a trailing separator on the folder so that its line in the question reads as a folder,
    // not as a file name.
    if (!carpeta.endsWith(QDir::separator())) carpeta += QDir::separator();
    return dialogs.preguntaSiNo(
        QStringLiteral("La carpeta:\n%1\nya tiene un archivo %2 distinto del que se va a generar. "
                       "Ese archivo puede ser el que ya se entregó.\n\n¿Desea reemplazarlo?")
            .arg(carpeta, final.fileName()),
        QStringLiteral("¡Atención!"), Respuesta::No, Icono::Exclamacion);
}
