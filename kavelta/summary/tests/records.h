#pragma once
// Saved records for the summary's tests, written as UTF-8 (the reader takes it as the window
// does): a name line and up to 30 rows "start|end|coefficient|note", the rest left empty.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace records {

// `name` as it stands between the quotes of line 1 ("~~" for a line break).
inline QByteArray fileText(const QString& name, const QStringList& rows) {
    QByteArray bytes = "\"" + name.toUtf8() + "\"\r\n";
    for (int i = 0; i < 30; ++i) {
        const QStringList f = i < rows.size() ? rows[i].split(u'|') : QStringList{"", "", "", ""};
        bytes += QStringLiteral("\"%1;%2;*%3;**;***;-*-*%4\"\r\n")
                     .arg(f.value(0), f.value(1), f.value(2), f.value(3))
                     .toUtf8();
    }
    return bytes;
}

inline QString write(const QString& folder, const QString& fileName, const QByteArray& bytes) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(bytes);
    return path;
}

// 20 calendar years, 25 preferential: the 5-year step on 31.08.2005, the 10-year one on
// 31.08.2010, the 25-year one by the preferential total on 31.08.2020 (the dismissal day off).
inline QByteArray good() {
    return fileText(QStringLiteral("Иванов Иван"),
                    {"01.09.2000|31.08.2010|1|Завод", "01.09.2010|31.08.2020|1.5|Шахта"});
}
// Two periods sharing 2005 (an error) and 2011 missing between the second and the third (a
// notice); the 5-year step on 31.12.2004.
inline QByteArray overlapping() {
    return fileText(
        QStringLiteral("Петров Пётр"),
        {"01.01.2000|31.12.2005|1", "01.01.2005|31.12.2010|1", "01.01.2012|31.12.2012|1"});
}
// A name with a comma, a quote and a line break; 3 calendar years to 31.12.2002.
inline QByteArray oddName() {
    return fileText(QStringLiteral("Коваль, \"Олег\"~~младший"), {"01.01.2000|31.12.2002|1"});
}
// Not a text at all.
inline QByteArray binary() {
    static const char bytes[] = "\x00\x01\x02\x03 not a record";
    return QByteArray(bytes, sizeof bytes - 1);
}

} // namespace records
