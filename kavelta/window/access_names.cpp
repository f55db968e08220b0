#include "access_names.h"

#include "servicefrm.h"

#include "common/controls.h"

#include <QHash>
#include <QPushButton>

namespace kavelta {

namespace {

// Spoken names are written in plain Cyrillic: a speech engine reads a Latin letter inside a
// Cyrillic word as a letter of another language.
struct Words {
    const char16_t* row;
    const char16_t* start;
    const char16_t* end;
    const char16_t* coefficient;
    const char16_t* calendar;
    const char16_t* preferential;
    const char16_t* note;
    const char16_t* name;
    const char16_t* calendarTotal;
    const char16_t* preferentialTotal;
    const char16_t* netTotal;
    const char16_t* insertRow;
    const char16_t* deleteRow;
    const char16_t* today;
    const char16_t* print;
};

const Words kRussian = {u"строка",
                        u"Начало периода",
                        u"Конец периода",
                        u"Коэффициент",
                        u"Календарный",
                        u"Льготный",
                        u"Примечание",
                        u"Фамилия, имя, отчество",
                        u"Итог календарный",
                        u"Итог льготный",
                        u"Чистая льготная выслуга",
                        u"Вставить строку",
                        u"Удалить строку",
                        u"Текущая дата",
                        u"Печать"};

const Words kUkrainian = {u"рядок",
                          u"Початок періоду",
                          u"Кінець періоду",
                          u"Коефіцієнт",
                          u"Календарний",
                          u"Пільговий",
                          u"Примітка",
                          u"Прізвище, ім'я, по батькові",
                          u"Підсумок календарний",
                          u"Підсумок пільговий",
                          u"Чиста пільгова вислуга",
                          u"Вставити рядок",
                          u"Видалити рядок",
                          u"Поточна дата",
                          u"Друк"};

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

} // namespace

void applyAccessibleNames(QWidget& window, bool ukrainian) {
    const Words& w = ukrainian ? kUkrainian : kRussian;
    const QString rowWord = text(w.row);
    // One pass over the window instead of a search per control. A name several controls
    // carry (a help window's own) is left to Qt's search, which decides which one is meant.
    QHash<QString, QWidget*> byName;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const auto it = byName.find(w->objectName());
        if (it == byName.end())
            byName.insert(w->objectName(), w);
        else
            *it = nullptr;
    }
    auto named = [&window, &byName](const QString& name) {
        QWidget* found = byName.value(name);
        if (!found) found = window.findChild<QWidget*>(name);
        Q_ASSERT(found);
        return found;
    };
    const struct {
        const char* column;
        const char16_t* heading;
    } columns[] = {
        {"Text1", w.start},    {"Text2", w.end},          {"Text3", w.coefficient},
        {"Text5", w.calendar}, {"Text4", w.preferential}, {"Label5", w.note},
    };
    for (int i = 0; i < kRows; ++i) {
        const QString row = QStringLiteral(", %1 %2").arg(rowWord).arg(i + 1);
        for (const auto& c : columns)
            named(QStringLiteral("%1(%2)").arg(QLatin1String(c.column)).arg(i))
                ->setAccessibleName(text(c.heading) + row);
    }
    const struct {
        const char* control;
        const char16_t* name;
    } singles[] = {
        {"Text6", w.name},     {"Text7", w.calendarTotal}, {"Text8", w.preferentialTotal},
        {"Text9", w.netTotal}, {"Command1", w.insertRow},  {"Command2", w.deleteRow},
        {"Command4", w.print},
    };
    for (const auto& s : singles)
        named(QString::fromLatin1(s.control))->setAccessibleName(text(s.name));
    // The date button shows the day the program started; the name says what it is for.
    auto* today = qobject_cast<QPushButton*>(named(QStringLiteral("Command3")));
    today->setAccessibleName(text(w.today) + QLatin1Char(' ') + today->text());
}

} // namespace kavelta
