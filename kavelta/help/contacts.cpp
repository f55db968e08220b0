/*
 * Keeps the one shared set of contact details and formats an address for display on a link label.
 */
#include "contacts.h"

namespace kavelta::help {

// Built once, on the first call; every later call returns the same object.
const Contacts& contacts() {
    static const Contacts c{
        QStringLiteral("Разработчики Кавелты"),
        QStringLiteral("Разработчики Кавелты"),
        QUrl(QStringLiteral("https://kavelta.example.org/")),
        QUrl(QStringLiteral("https://www.example.org/")),
        QStringLiteral("kavelta@example.org"),
    };
    return c;
}

// Only host and path are kept, so scheme, port, query and fragment are dropped. Trailing slashes
// are then removed one by one: host "h" with path "/p//" gives "h/p", and an empty path gives just
// the host.
QString shownAddress(const QUrl& url) {
    QString shown = url.host() + url.path();
    while (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}

} // namespace kavelta::help
