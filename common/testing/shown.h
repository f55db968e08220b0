#pragma once
// What the message boxes said during a test, in order: their prompts.
#include "common/seams.h"

#include <QStringList>

namespace kvtest {

inline QStringList prompts() {
    QStringList out;
    for (const kv::ShownMessage& m : kv::MessageBox::shown())
        out << m.prompt;
    return out;
}

} // namespace kvtest
