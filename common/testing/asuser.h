#pragma once
// Part of a test run as a user without privileges, so that file permissions refuse as they
// refuse a clerk. As root the effective user and group become "nobody" (65534) until the
// object goes; as anyone else nothing changes. Files the test makes before stay root's.
#include <unistd.h>

namespace kv::testing {

class AsUnprivileged {
public:
    AsUnprivileged() : m_root(geteuid() == 0) {
        if (m_root) m_ok = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    }
    ~AsUnprivileged() {
        if (!m_root) return;
        // Back to root before the group, which only root may set.
        [[maybe_unused]] const int user = seteuid(0);
        [[maybe_unused]] const int group = setegid(0);
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;
    // False when the privileges could not be dropped; the test should skip.
    bool ok() const { return m_ok; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_root;
    bool m_ok = true;
};

} // namespace kv::testing
