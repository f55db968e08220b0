#pragma once
// Who stands behind the program: one place for the name shown as the About caption, and for
// the addresses the About window links to.
#include <QString>

namespace sek::author {

inline QString name() {
    return QStringLiteral("Команда Кавелты");
}
inline QString webText() {
    return QStringLiteral("www.example.org");
}
inline QString webAddress() {
    return QStringLiteral("http://www.example.org/");
}
inline QString mailAddress() {
    return QStringLiteral("kv@example.org");
}
// Shown when the mouse rests on the About picture.
inline QString messengerNumber() {
    return QStringLiteral("ICQ 000-000-000");
}

} // namespace sek::author
