#pragma once
// Questions the file and report commands share.
#include "common/seams.h"
#include "kavelta/calc/language.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace kavelta {

// The program's own overwrite question when the chosen file exists: Yes (write), No (choose
// another name) or Cancel (stop). A file that does not exist needs no question: Yes.
kv::Button askOverwrite(QWidget* parent, const QString& path, const QString& title);

// Asks with the save dialog, starting at `start`, for a file to export to, until the clerk
// names one that may be written: a name without one of `suffixes` (lower case) gets the
// first, a folder is named and refused, a file that exists is replaced only when the clerk
// agrees. `start` follows the names chosen. "" when the clerk cancelled.
QString askExportPath(QWidget* parent, const QString& title, const QString& filter, QString& start,
                      const QStringList& suffixes, Language language);

} // namespace kavelta
