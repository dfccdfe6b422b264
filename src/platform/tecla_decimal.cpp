/*
 * Installs, on one line edit, a filter object that catches key presses of the keypad's "." or ","
 * and sends the box a new key press carrying the character the callback returns at that moment.
 * Every other key passes through untouched.
 */
#include "platform/tecla_decimal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Rewrites the keypad's decimal key into the separator and sends it on to the box.
class TeclaDecimal final : public QObject {
public:
    // The box is the filter's parent, so the filter is destroyed with the box.
    TeclaDecimal(QLineEdit* caja, std::function<QChar()> separador)
        : QObject(caja), separador_(std::move(separador))
    {
        caja->installEventFilter(this);
    }

    bool eventFilter(QObject* caja, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        const bool decimal = tecla->key() == Qt::Key_Period || tecla->key() == Qt::Key_Comma;
        // The main keyboard's "." and "," carry no KeypadModifier, so they reach the box as typed.
        if (!decimal || !tecla->modifiers().testFlag(Qt::KeypadModifier)) return false;
        const QChar separador = separador_();
        // The keypad flag is cleared because sendEvent passes the new event through this same
        // filter; with the flag kept, the filter would rewrite the event again and again.
        QKeyEvent escrita(QEvent::KeyPress,
                          separador == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_Period,
                          tecla->modifiers() & ~Qt::KeypadModifier, QString(separador),
                          tecla->isAutoRepeat(), tecla->count());
        QCoreApplication::sendEvent(caja, &escrita);
        // Returning true swallows the original key press.
        return true;
    }

private:
    std::function<QChar()> separador_;
};

} // namespace

void decimalDelTeclado(QLineEdit* caja, std::function<QChar()> separador)
{
    // The box owns the filter through its parent link, so nothing here keeps or deletes it.
    new TeclaDecimal(caja, std::move(separador));
}
