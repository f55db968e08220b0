#pragma once
// Questions the file and report commands share.
#include "common/seams.h"

#include <QString>

class QWidget;

namespace kavelta {

// The program's own overwrite question when the chosen file exists: Yes (write), No (choose
// another name) or Cancel (stop). A file that does not exist needs no question: Yes.
kv::Button askOverwrite(QWidget* parent, const QString& path, const QString& title);

} // namespace kavelta
