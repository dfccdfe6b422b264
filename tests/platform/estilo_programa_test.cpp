// The program's style makes each standard picture once: windows opened one after another draw the
// same pictures, so Qt's pixmap cache keeps one copy of each for the run instead of one for every
// window shown (the runner installs the style, as the program's start does).

#include "platform/estilo_programa.h"
#include "platform/qt_dialogs.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileDialog>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The keys of the pictures a new file chooser draws: its buttons and the icons of its places,
// folders and files.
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
    return claves;
}

TEST(EstiloPrograma, DosSelectoresSeguidosDibujanLasMismasImagenes)
{
    ASSERT_TRUE(dynamic_cast<EstiloPrograma*>(QApplication::style()));
    const QList<qint64> primero = imagenesDeUnSelector();
    ASSERT_GE(primero.size(), 9);
    EXPECT_FALSE(primero.contains(0));  // every picture is there
    EXPECT_EQ(imagenesDeUnSelector(), primero);
}

} // namespace
