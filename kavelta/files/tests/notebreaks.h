#pragma once
// What a text held in a multi-line box comes back as: every line break ("\r\n", a lone
// "\r" or "\n") as "\r\n". The file tests and the reader's fuzz target compare a name or a
// note read back from a file with it.
#include <QString>

namespace kavelta::files::testing {

inline QString crLf(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += QStringLiteral("\r\n");
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace kavelta::files::testing
