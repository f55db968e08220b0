#include "startup.h"

#include <dlfcn.h>
#include <system_error>

namespace kv {

FontConfigWarmUp::FontConfigWarmUp() {
    // Qt loads fontconfig itself wherever the desktop uses it. Looked up rather than linked,
    // a Qt built without it simply leaves nothing to warm.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return;
    try {
        m_thread = std::thread([init] { init(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when it first needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp() {
    wait();
}

void FontConfigWarmUp::wait() {
    if (m_thread.joinable()) m_thread.join();
}

} // namespace kv
