#pragma once
// Writing a whole file so that a failure leaves the old one as it was: the bytes go into a
// file beside it, which takes its place only once complete.
#include "kavelta/calc/language.h"

#include <QByteArray>
#include <QString>

namespace kavelta::files {

// An empty text when the file was written; otherwise why not, in the clerk's words ("на
// диске нет места", "нет прав на запись в папку ...").
QString writeFileAtomically(const QString& path, const QByteArray& bytes, Language language);

} // namespace kavelta::files
