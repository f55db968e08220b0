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

AccessibleNames::AccessibleNames(QWidget& window) {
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
    using Heading = const char16_t* Words::*;
    const struct {
        const char* column;
        Heading heading;
    } columns[] = {
        {"Text1", &Words::start},        {"Text2", &Words::end},
        {"Text3", &Words::coefficient},  {"Text5", &Words::calendar},
        {"Text4", &Words::preferential}, {"Label5", &Words::note},
    };
    for (int i = 0; i < kRows; ++i) {
        const QString russianRow = QStringLiteral(", %1 %2").arg(text(kRussian.row)).arg(i + 1);
        const QString ukrainianRow = QStringLiteral(", %1 %2").arg(text(kUkrainian.row)).arg(i + 1);
        for (const auto& c : columns)
            m_targets.push_back(
                {named(QStringLiteral("%1(%2)").arg(QLatin1String(c.column)).arg(i)),
                 text(kRussian.*c.heading) + russianRow,
                 text(kUkrainian.*c.heading) + ukrainianRow});
    }
    const struct {
        const char* control;
        Heading name;
    } singles[] = {
        {"Text6", &Words::name},
        {"Text7", &Words::calendarTotal},
        {"Text8", &Words::preferentialTotal},
        {"Text9", &Words::netTotal},
        {"Command1", &Words::insertRow},
        {"Command2", &Words::deleteRow},
        {"Command4", &Words::print},
    };
    for (const auto& s : singles)
        m_targets.push_back({named(QString::fromLatin1(s.control)), text(kRussian.*s.name),
                             text(kUkrainian.*s.name)});
    m_today = qobject_cast<QPushButton*>(named(QStringLiteral("Command3")));
}

void AccessibleNames::apply(bool ukrainian) const {
    // A language switch names a hundred and eighty controls; most names stay as they are
    // when the language does.
    auto name = [](QWidget* w, const QString& n) {
        if (w->accessibleName() != n) w->setAccessibleName(n);
    };
    for (const Target& t : m_targets)
        name(t.widget, ukrainian ? t.ukrainian : t.russian);
    // The date button shows the day the program started; the name says what it is for.
    name(m_today,
         text(ukrainian ? kUkrainian.today : kRussian.today) + QLatin1Char(' ') + m_today->text());
}

} // namespace kavelta
