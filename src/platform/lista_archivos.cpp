#include "platform/lista_archivos.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLocale>
#include <QPixmap>

namespace {

// The columns of QFileSystemModel.
constexpr int kColumnaTamanio = 1;
constexpr int kColumnaFecha = 3;

// Qt's model makes the names' blank title picture anew each time the title is painted, and Qt's
// pixmap cache keeps each one: every chooser shown would leave two or more behind. This one is
// made once and let go of with the application.
const QPixmap& margenDelTitulo()
{
    static QPixmap margen;
    if (margen.isNull()) {
        margen = QPixmap(16, 1);
        margen.fill(Qt::transparent);
        qAddPostRoutine([] { margen = QPixmap(); });
    }
    return margen;
}

} // namespace

QVariant ListaArchivos::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol == Qt::DecorationRole && seccion == 0 && orientacion == Qt::Horizontal
        && qobject_cast<const QFileSystemModel*>(sourceModel()))
        return margenDelTitulo();
    return QIdentityProxyModel::headerData(seccion, orientacion, rol);
}

QVariant ListaArchivos::data(const QModelIndex& indice, int rol) const
{
    const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (rol != Qt::DisplayRole || !archivos || !indice.isValid())
        return QIdentityProxyModel::data(indice, rol);
    const QModelIndex origen = mapToSource(indice);
    switch (indice.column()) {
    case kColumnaTamanio:
        // A folder shows no size, as in Qt's list.
        if (archivos->isDir(origen)) break;
        return QLocale().formattedDataSize(archivos->size(origen));
    case kColumnaFecha:
        return QLocale().toString(archivos->lastModified(origen), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(indice, rol);
}
