#pragma once
// Who made each of the three programs and where to reach them: the only place these are
// kept. The addresses use the reserved example.org domain until a distributor sets real ones.
#include <QString>
#include <QUrl>

namespace kv {

struct Contacts {
    QString author;     // the makers, as the program's windows name them
    QString mail;       // questions and suggestions
    QUrl webPage;       // the program's own page (dorvika has none)
    QUrl makersSite;    // the makers' site, kavelta's second link
    QString translator; // of kavelta's Ukrainian interface
    QString messenger;  // shown when the mouse rests on sekundor's About picture
};

const Contacts& kaveltaContacts();
const Contacts& sekundorContacts();
const Contacts& dorvikaContacts();

// An address as a link label shows it: host and path, without the scheme.
QString shownAddress(const QUrl& url);

} // namespace kv
