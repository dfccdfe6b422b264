#pragma once
// The program's style: the desktop's own, whose standard pictures (the preview's arrows, the file
// chooser's buttons and files, the message boxes' icons) are made once for the whole run. Qt's
// styles make them anew each time a window asks for them, and Qt's pixmap cache keeps what a
// window drew under that picture's own key until the cache is full, so each window would leave
// its pictures behind once closed. Made once, every window draws, and the cache keeps, one copy.

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <tuple>

class EstiloPrograma final : public QProxyStyle {
public:
    // Over the style of that name (the one the application chose).
    explicit EstiloPrograma(const QString& base);

    QIcon standardIcon(StandardPixmap dibujo, const QStyleOption* opcion = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // By picture, direction of writing and the screen's pixel ratio: what the style draws it by.
    mutable std::map<std::tuple<int, bool, qreal>, QIcon> iconos_;
};

// Makes it the running application's style, over the one the application chose; the application
// owns it.
void instalarEstiloPrograma();
