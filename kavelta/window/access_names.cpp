#include "access_names.h"

#include "servicefrm.h"

#include "common/controls.h"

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

void applyAccessibleNames(ServiceFrm& frm, bool ukrainian) {
    const Words& w = ukrainian ? kUkrainian : kRussian;
    const QString rowWord = text(w.row);
    const struct {
        std::array<kv::TextBox*, kRows> ServiceFrm::*column;
        const char16_t* heading;
    } columns[] = {
        {&ServiceFrm::Text1, w.start},        {&ServiceFrm::Text2, w.end},
        {&ServiceFrm::Text3, w.coefficient},  {&ServiceFrm::Text5, w.calendar},
        {&ServiceFrm::Text4, w.preferential},
    };
    for (int i = 0; i < kRows; ++i) {
        const QString row = QStringLiteral(", %1 %2").arg(rowWord).arg(i + 1);
        for (const auto& c : columns)
            (frm.*c.column)[size_t(i)]->setAccessibleName(text(c.heading) + row);
        frm.Label5[size_t(i)]->setAccessibleName(text(w.note) + row);
    }
    frm.Text6->setAccessibleName(text(w.name));
    frm.Text7->setAccessibleName(text(w.calendarTotal));
    frm.Text8->setAccessibleName(text(w.preferentialTotal));
    frm.Text9->setAccessibleName(text(w.netTotal));
    frm.Command1->setAccessibleName(text(w.insertRow));
    frm.Command2->setAccessibleName(text(w.deleteRow));
    // The date button shows the day the program started; the name says what it is for.
    frm.Command3->setAccessibleName(text(w.today) + QLatin1Char(' ') + frm.Command3->text());
    frm.Command4->setAccessibleName(text(w.print));
}

} // namespace kavelta
