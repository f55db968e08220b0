#pragma once
// Running `kavelta-cli` in the test's own process: the settings in a private folder with the
// day of dismissal not counted, today 31.12.2014, the records of the summary's tests in a
// temporary folder that is the current one, so that their paths print short.
#include "kavelta/cli/clicommands.h"
#include "kavelta/settings/settings.h"
#include "kavelta/settings/settingsstore.h"
#include "kavelta/summary/tests/records.h"

#include <QDir>
#include <QTemporaryDir>

namespace clirun {

struct Run {
    QByteArray out;
    QString err;
    int code = 0;
};

inline Run run(const QStringList& arguments) {
    const kavelta::Settings settings;
    const kavelta::cli::Result r = kavelta::cli::runCli(
        QStringList{QStringLiteral("kavelta-cli")} + arguments, settings, QDate(2014, 12, 31));
    return {r.output, r.errors, r.exitCode};
}

// a.kav good, b.kav with an overlap and a gap, c.kav with a name holding a comma, a quote
// and a line break, d.kav no text at all.
class Folder {
public:
    Folder() : m_previous(QDir::currentPath()) {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        kavelta::Settings settings;
        settings.setDismissalDayCounts(false);
        kavelta::SettingsStore::flush();
        records::write(m_dir.path(), QStringLiteral("a.kav"), records::good());
        records::write(m_dir.path(), QStringLiteral("b.kav"), records::overlapping());
        records::write(m_dir.path(), QStringLiteral("c.kav"), records::oddName());
        records::write(m_dir.path(), QStringLiteral("d.kav"), records::binary());
        QDir::setCurrent(m_dir.path());
    }
    ~Folder() { QDir::setCurrent(m_previous); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_config, m_dir;
    QString m_previous;
};

inline QStringList lines(const QByteArray& out) {
    QStringList l = QString::fromUtf8(out).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

} // namespace clirun
