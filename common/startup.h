#pragma once
// What a program does to put its first window up quickly.
#include <thread>

namespace kv {

// Reading the desktop's font configuration is the slowest step before a first window with
// text can be drawn. It needs no display, so it runs on a second thread while the
// application connects to one. Made before the QApplication; `wait()` once it exists.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits for the reading to end, so that Qt does not start a second one of its own.
    void wait();

private:
    std::thread m_thread;
};

} // namespace kv
