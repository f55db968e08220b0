#pragma once
// Windows-1251, the single-byte code page the saved calculations are written in on the
// Cyrillic Windows systems that produced them. The table is our own so that the bytes do
// not depend on which converters the desktop's Qt was built with.
#include <QByteArray>
#include <QString>

namespace kavelta::files {

// The byte for a character, or -1 when Windows-1251 has none (an emoji, most accented
// Latin letters, a surrogate half).
int cp1251Byte(char32_t ch);

// Every byte reads as some character (the one unassigned byte keeps its own value).
QString fromCp1251(const QByteArray& bytes);

// Assumes every character can be written; check with firstUnencodable() first.
QByteArray toCp1251(const QString& text);

// The first character of the text that has no Windows-1251 byte, or 0 when all have one.
char32_t firstUnencodable(const QString& text);

} // namespace kavelta::files
