#pragma once
// Who answers for the program, as the information text names them.
#include <QString>

namespace dorvika {

inline QString authorName() {
    return QStringLiteral("Команда «Кавелта»");
}
inline QString authorMail() {
    return QStringLiteral("kavelta-team@example.org");
}

} // namespace dorvika
