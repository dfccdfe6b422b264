/*
 * Wraps the application's chosen style and memoizes standardIcon, so each picture is built once
 * per direction and pixel ratio for the whole run, and every window gets the same QIcon.
 */
#include "platform/estilo_programa.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

EstiloPrograma::EstiloPrograma(const QString& base) : QProxyStyle(base) {}

QIcon EstiloPrograma::standardIcon(StandardPixmap dibujo, const QStyleOption* opcion,
                                   const QWidget* widget) const
{
    const bool derechaAIzquierda =
        opcion ? opcion->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const qreal escala = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
    // Two screens with ratios 1 and 2 keep two icons for the same picture.
    const auto clave = std::tuple{int(dibujo), derechaAIzquierda, escala};
    if (const auto it = iconos_.find(clave); it != iconos_.end()) return it->second;
    return iconos_.emplace(clave, QProxyStyle::standardIcon(dibujo, opcion, widget)).first->second;
}

void instalarEstiloPrograma()
{
    QApplication::setStyle(new EstiloPrograma(QApplication::style()->name()));
}
