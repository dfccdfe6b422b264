#pragma once
// The keypad's decimal key in a box that takes an amount or a rate.

#include <QChar>
#include <functional>

class QLineEdit;

// The keypad's decimal key types `separador()` into `caja`, whichever character the keyboard layout
// gives that key ("." on most, "," on some); the main keyboard's "." and "," stay what they are.
// Amount and rate boxes take it as their decimal separator. The key reaches the box's own checks
// already rewritten, and so do the key filters installed on the box before this one.
void decimalDelTeclado(QLineEdit* caja, std::function<QChar()> separador);
