#pragma once

namespace kavelta {
class ServiceFrm;

namespace Module01 {
// The start procedure: clears the file lines and shows the main window without waiting.
// The window is owned by the caller's event loop and deleted when the program ends.
ServiceFrm* Main();
} // namespace Module01

} // namespace kavelta
