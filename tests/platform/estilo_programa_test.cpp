// The program's style makes each standard picture once, and the file chooser's list its title's
// blank picture: windows opened one after another draw the same pictures, so Qt's pixmap cache
// keeps one copy of each for the run instead of one for every window shown (the runner installs
// the style, as the program's start does).

#include "platform/estilo_programa.h"
#include "platform/lista_archivos.h"
#include "platform/qt_dialogs.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileDialog>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The keys of the pictures a new file chooser draws: its buttons, the icons of its places, folders
// and files, and the blank picture that lines the names' title up with the names.
QList<qint64> imagenesDeUnSelector()
{
    QFileDialog selector(nullptr, QStringLiteral("Guardar como PDF"), QDir::tempPath());
    prepararSelector(selector);
    QList<qint64> claves;
    for (const QToolButton* boton : selector.findChildren<QToolButton*>())
        if (!boton->icon().isNull()) claves << boton->icon().cacheKey();
    for (const auto tipo : {QAbstractFileIconProvider::Computer, QAbstractFileIconProvider::Folder,
                            QAbstractFileIconProvider::File})
        claves << selector.iconProvider()->icon(tipo).cacheKey();
    const auto* lista = selector.findChild<ListaArchivos*>();
    EXPECT_TRUE(lista);
    if (lista)
        claves << lista->headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().cacheKey();
    return claves;
}

TEST(EstiloPrograma, DosSelectoresSeguidosDibujanLasMismasImagenes)
{
    ASSERT_TRUE(dynamic_cast<EstiloPrograma*>(QApplication::style()));
    const QList<qint64> primero = imagenesDeUnSelector();
    ASSERT_GE(primero.size(), 10);
    EXPECT_FALSE(primero.contains(0));  // every picture is there
    EXPECT_EQ(imagenesDeUnSelector(), primero);
}

} // namespace
