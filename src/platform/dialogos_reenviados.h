#pragma once
// Dialogs that hand everything on to other dialogs: the base of those that only watch or hold back
// the messages of one operation and let the user answer the rest as usual.

#include "platform/dialogs.h"

class DialogosReenviados : public Dialogs {
public:
    explicit DialogosReenviados(Dialogs& destino) : destino_(destino) {}

    Respuesta mostrar(const Mensaje& mensaje) override;
    std::optional<QString> pedirTexto(const QString& texto, const QString& titulo,
                                      const QString& inicial) override;
    std::optional<QString> pedirImporte(const QString& texto, const QString& titulo,
                                        const QString& inicial) override;
    std::optional<QString> pedirTextoHasta(const QString& texto, const QString& titulo,
                                           int largoMaximo) override;
    QString elegirArchivo(const QString& titulo, const QString& carpetaInicial,
                          const QString& filtro) override;
    QString elegirCarpeta(const QString& titulo, const QString& carpetaInicial) override;
    QString elegirArchivoGuardar(const QString& titulo, const QString& propuesto,
                                 const QString& filtro) override;
    int abrirModal(QDialog& formulario) override;
    void abrirConEscritorio(const QString& rutaODireccion, const Mensaje& siNoSeAbre) override;

protected:
    Dialogs& destino() const { return destino_; }

private:
    Dialogs& destino_;
};
