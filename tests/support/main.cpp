// Test runner: a QApplication on the offscreen platform with the program's style, the locale the
// users have, and no print system at all: a test never reaches the machine's printers, and one
// that prints on paper starts its own (ServidorCups).

#include "platform/estilo_programa.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    qputenv("CUPS_SERVER", "/nonexistent/tarquel-pruebas/cups.sock");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    QApplication app(argc, argv);
    instalarEstiloPrograma();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
