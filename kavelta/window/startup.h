#pragma once
#include <QString>

namespace kavelta {
class ServiceFrm;

// Starts the program's window: restores the settings and shows the main window without
// waiting. A saved calculation handed to the program (a double-clicked ".kav" file) is loaded
// once the window is up, as if chosen in the load dialog; a folder handed to it opens in the
// folder summary window beside it. The window deletes itself on close.
ServiceFrm* startKavelta(const QString& calculationPath = QString(),
                         const QString& summaryFolder = QString());

} // namespace kavelta
