#pragma once
// Who made the program and where to reach them: the only place these are kept. The
// addresses use the reserved example.org domain until a distributor sets real ones.
#include <QString>
#include <QUrl>

namespace kavelta::help {

struct Contacts {
    QString author;     // shown under "Автор программы"
    QString translator; // shown under "Перевод на украинский язык"
    QUrl webPage;       // the program's own page
    QUrl secondSite;    // the makers' site
    QString mail;       // questions and suggestions
};

const Contacts& contacts();

// An address as a link label shows it: host and path, without the scheme.
QString shownAddress(const QUrl& url);

} // namespace kavelta::help
