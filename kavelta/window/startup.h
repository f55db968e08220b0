#pragma once
#include <QString>

namespace kavelta {
class ServiceFrm;

// Starts the program's window: restores the settings and shows the main window without
// waiting. A saved calculation handed to the program (a double-clicked ".kav" file) is loaded
// once the window is up, as if chosen in the load dialog. The window deletes itself on close.
ServiceFrm* startKavelta(const QString& calculationPath = QString());

} // namespace kavelta
