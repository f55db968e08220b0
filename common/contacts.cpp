/*
 * Keeps each program's contacts as a function-local static, built on the first call and returned
 * by reference for the rest of the run, and turns a link into the text a label shows.
 */
#include "contacts.h"

namespace kv {

const Contacts& kaveltaContacts() {
    static const Contacts c{
        QStringLiteral("Разработчики Кавелты"),
        QStringLiteral("kavelta@example.org"),
        QUrl(QStringLiteral("https://kavelta.example.org/")),
        QUrl(QStringLiteral("https://www.example.org/")),
        QStringLiteral("Разработчики Кавелты"),
        QString(),
    };
    return c;
}

const Contacts& sekundorContacts() {
    static const Contacts c{
        QStringLiteral("Команда Кавелты"),
        QStringLiteral("kv@example.org"),
        QUrl(QStringLiteral("http://www.example.org/")),
        QUrl(),
        QString(),
        QStringLiteral("ICQ 000-000-000"),
    };
    return c;
}

const Contacts& dorvikaContacts() {
    static const Contacts c{
        QStringLiteral("Команда «Кавелта»"),
        QStringLiteral("kavelta-team@example.org"),
        QUrl(),
        QUrl(),
        QString(),
        QString(),
    };
    return c;
}

// Scheme, port, query and fragment are dropped and trailing slashes chopped, so a bare-host link
// shows only the host; an empty URL gives an empty string.
QString shownAddress(const QUrl& url) {
    QString shown = url.host() + url.path();
    while (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}

} // namespace kv
