#pragma once
#include <QString>

namespace kavelta {
class ServiceFrm;

namespace Module01 {
// The start procedure: clears the file lines and shows the main window without waiting.
// A saved calculation handed to the program (a double-clicked ".kav" file) is loaded once
// the window is up, as if chosen in the load dialog. The window deletes itself on close.
ServiceFrm* Main(const QString& calculationPath = QString());
} // namespace Module01

} // namespace kavelta
