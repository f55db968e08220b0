#pragma once
// A department's folder of saved records for measuring and picturing the folder summary:
// employees with Russian names, each with `rowsEach` periods of work one after another (some
// preferential), the last of them running on to the end of 2030 (still at work), every
// thirteenth with two periods that overlap (an error of the check), and the same folder each
// time for the same arguments.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace summaryfolder {

inline QString employee(int i) {
    static const char16_t* const surnames[] = {
        u"Иванов",  u"Петров",     u"Сидоров",  u"Кузнецов", u"Смирнов", u"Попов",   u"Волков",
        u"Соколов", u"Лебедев",    u"Козлов",   u"Новиков",  u"Морозов", u"Павлов",  u"Семёнов",
        u"Голубев", u"Виноградов", u"Богданов", u"Воробьёв", u"Фёдоров", u"Михайлов"};
    static const char16_t* const names[] = {u"Андрей", u"Борис",   u"Виктор", u"Глеб",
                                            u"Денис",  u"Евгений", u"Иван",   u"Олег",
                                            u"Павел",  u"Сергей",  u"Юрий"};
    static const char16_t* const middle[] = {u"Алексеевич", u"Петрович", u"Иванович", u"Николаевич",
                                             u"Сергеевич",  u"Олегович", u"Юрьевич"};
    return QString::fromUtf16(surnames[i % 20]) + u' ' + QString::fromUtf16(names[(i / 20) % 11]) +
           u' ' + QString::fromUtf16(middle[(i / 7) % 7]);
}

// The text of one record: the name line and 30 rows, `rowsEach` of them filled.
inline QByteArray record(int i, int rowsEach) {
    QByteArray bytes = "\"" + employee(i).toUtf8() + "\"\r\n";
    QDate start(1990 + i % 30, 1 + i % 12, 1 + i % 27);
    for (int row = 0; row < 30; ++row) {
        if (row >= rowsEach) {
            bytes += "\";;*;**;***;-*-*\"\r\n";
            continue;
        }
        const QDate end = row + 1 == rowsEach ? std::max(QDate(2030, 12, 31), start.addYears(1))
                                              : start.addMonths(9 + (i + row) % 5).addDays(-1);
        const QString coefficient =
            (i + row) % 4 == 0 ? QStringLiteral("1.5") : QStringLiteral("1");
        bytes += QStringLiteral("\"%1;%2;*%3;**;***;-*-*\"\r\n")
                     .arg(start.toString(QStringLiteral("dd.MM.yyyy")),
                          end.toString(QStringLiteral("dd.MM.yyyy")), coefficient)
                     .toUtf8();
        // The overlap: the next period starts a month before this one ends.
        start = (i % 13 == 5 && row == 0) ? end.addMonths(-1) : end.addDays(1);
    }
    return bytes;
}

// Writes `count` records into `folder` as 00000.kav, 00001.kav...; false when one could not
// be written.
inline bool write(const QString& folder, int count, int rowsEach) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("%1.kav").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(record(i, rowsEach)) < 0) return false;
    }
    return true;
}

} // namespace summaryfolder
