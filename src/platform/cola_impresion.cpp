#include "platform/cola_impresion.h"

#include <cups/cups.h>
#include <memory>

namespace {

struct LiberarDestino {
    void operator()(cups_dest_t* destino) const { cupsFreeDests(1, destino); }
};

// The printer-state of a stopped queue (IPP's "stopped").
constexpr int kDetenida = 5;

} // namespace

EstadoCola consultarCola(const QString& impresora)
{
    // The print dialog names an instance of a queue after a slash; the queue is what comes before.
    const QByteArray cola = impresora.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instancia = impresora.section(QLatin1Char('/'), 1).toLocal8Bit();
    const std::unique_ptr<cups_dest_t, LiberarDestino> destino(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, cola.constData(), instancia.isEmpty() ? nullptr : instancia.constData()));
    if (!destino) {
        // libcups says the queue does not exist also when the print system does not answer at
        // all: a question of its own to the system tells the two apart.
        const std::unique_ptr<ipp_t, decltype(&ippDelete)> respuesta(
            cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"),
            &ippDelete);
        return {.responde = respuesta != nullptr};
    }
    const auto opcion = [&](const char* nombre) {
        return QByteArray(cupsGetOption(nombre, destino->num_options, destino->options));
    };
    EstadoCola estado;
    estado.responde = true;
    estado.existe = true;
    estado.aceptaTrabajos = opcion("printer-is-accepting-jobs") != "false";
    estado.enPausa = opcion("printer-state").toInt() == kDetenida;
    return estado;
}

std::optional<QString> rechazoDelUltimoPedido()
{
    const ipp_status_t estado = cupsLastError();
    if (estado <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
    switch (estado) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return kNoAceptaTrabajos;
    case IPP_STATUS_ERROR_NOT_FOUND:
        return kYaNoEsta;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return kSistemaNoResponde;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("el sistema de impresión no permite a este usuario imprimir en ella");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return QStringLiteral("no admite documentos PDF");
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
        return QStringLiteral("el documento es demasiado grande para el sistema de impresión");
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        return QStringLiteral("la cola de la impresora está llena u ocupada; intente de nuevo en "
                              "unos minutos");
    default:
        break;
    }
    return QStringLiteral("el sistema de impresión respondió: %1")
        .arg(QString::fromUtf8(cupsLastErrorString()));
}
