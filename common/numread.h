#pragma once
// The number a typed text stands for, read the way all three programs read numbers:
// blanks, tabs and line feeds are skipped wherever they stand; then a sign, digits, a "."
// and more digits, and an exponent (E or D) are taken up to the first character that
// cannot continue the number; "&H" and "&O" prefix hexadecimal and octal whole numbers.
// "." is the decimal point whatever the locale, "," ends the number, and a text that does
// not begin with a number reads as 0.
#include <QString>
#include <QStringView>

namespace kv {

// The part of the text that makes the number, normalised to a plain decimal literal
// ("-1.5e3", "255" for "&HFF", "" when no number starts the text). Callers that need the
// exact decimal value (the coefficient) work from this literal instead of a double.
QString numberLiteral(QStringView text);

// The number as a double; 0 for no number and for values a double cannot hold.
double readNumber(QStringView text);

} // namespace kv
