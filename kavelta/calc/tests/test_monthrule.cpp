// The calendar method's length of a row: whole calendar months as months, the days of partial
// months as days, 30 days to a month and 12 months to a year; the preferential length as the
// day count times the coefficient, rounded to a whole day; and the working in both languages.
#include "kavelta/calc/monthrule.h"

#include <QTest>

using namespace kavelta;

namespace {

// Builds the row options from the three flags in the order dayout, kof05, power. The last two
// default to off, so the length tests switch only the dismissal-day rule.
RowOptions options(bool dayout, bool kof05 = false, bool power = false) {
    return {dayout, kof05, power};
}

} // namespace

// Each pair of slots works as a table and a runner: the _data slot adds named, typed columns and
// rows, and the slot of the same name reads them with QFETCH. Column names and types on both sides
// must match.
class TestMonthRule : public QObject {
    Q_OBJECT
private slots:
    // The end day counts as worked when the day of dismissal does ("dayout").
    void lengths_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("dayout");
        // The expected length as "yy-mm-dd" text. An empty string means the row is left out of the
        // totals.
        QTest::addColumn<QString>("calendar");
        // clang-format off
        QTest::newRow("a calendar year") << "01.01.1989" << "31.12.1989" << true << "01-00-00";
        QTest::newRow("February 2019") << "01.02.2019" << "28.02.2019" << true << "00-01-00";
        // Worked trace: March 1966 from the 15th is a partial month of 17 days, April 1966 to
        // April 1967 gives 13 whole months, and 1 to 23 May 1967 gives 23 days. The 40 days carry
        // 1 month and leave 10, then 14 months carry 1 year and leave 2, which gives 01-02-10.
        QTest::newRow("13 whole months, 17 and 23 days") << "15.03.1966" << "23.05.1967" << true << "01-02-10";
        QTest::newRow("inside one month") << "05.03.2000" << "20.03.2000" << true << "00-00-16";
        QTest::newRow("one day") << "05.03.2000" << "05.03.2000" << true << "00-00-01";
        QTest::newRow("whole month of 28 days") << "01.02.2021" << "28.02.2021" << true << "00-01-00";
        QTest::newRow("whole month of 29 days") << "01.02.2020" << "29.02.2020" << true << "00-01-00";
        QTest::newRow("whole month of 30 days") << "01.04.2020" << "30.04.2020" << true << "00-01-00";
        QTest::newRow("whole month of 31 days") << "01.01.2020" << "31.01.2020" << true << "00-01-00";
        // 30 days are not a whole calendar month of January, but 30 days carry into 1 month with 0
        // days left.
        QTest::newRow("30 days of a 31-day month") << "01.01.2020" << "30.01.2020" << true << "00-01-00";
        // 29 days stay below the 30-day carry, so they remain days.
        QTest::newRow("29 days of a 31-day month") << "01.01.2020" << "29.01.2020" << true << "00-00-29";
        QTest::newRow("from the 1st to mid-month") << "01.03.2000" << "15.03.2000" << true << "00-00-15";
        QTest::newRow("from mid-month to the last day") << "16.03.2000" << "31.03.2000" << true << "00-00-16";
        QTest::newRow("mid-month to the last day, then whole") << "16.03.2000" << "30.04.2000" << true << "00-01-16";
        // 15 to 31 December gives 17 days and 1 to 14 January gives 14. The 31 days carry 1 month
        // and leave 1 day.
        QTest::newRow("across a year end") << "15.12.1999" << "14.01.2000" << true << "00-01-01";
        QTest::newRow("whole months across a year end") << "01.11.1999" << "29.02.2000" << true << "00-04-00";
        // 2020 is a leap year, so 1 to 28 February is not the whole month, and its 28 days stay
        // days.
        QTest::newRow("leap February not whole") << "01.02.2020" << "28.02.2020" << true << "00-00-28";
        // The leap day and 1 March are each a partial month of one day, giving 1 + 1 = 2 days.
        QTest::newRow("leap day to 1 March") << "29.02.2020" << "01.03.2020" << true << "00-00-02";
        // 31 January is 1 day, February 2000 is a whole month, and 1 March is 1 more day.
        QTest::newRow("31 January to 1 March") << "31.01.2000" << "01.03.2000" << true << "00-01-02";
        // 17 days in March 1966, 119 whole months from April 1966 to February 1976, and 14 days in
        // March 1976. The 31 days carry 1 month, and the resulting 120 months make 10 years.
        QTest::newRow("ten years from mid-month") << "15.03.1966" << "14.03.1976" << true << "10-00-01";
        // With the end day off, the period ends on 30.12.1989. That gives 11 whole months plus 30
        // December days, which carry into a 12th month, so the total is 1 year.
        QTest::newRow("off: a calendar year less a day") << "01.01.1989" << "31.12.1989" << false << "01-00-00";
        QTest::newRow("off: February ends the day before") << "01.02.2019" << "28.02.2019" << false << "00-00-27";
        // The period ends on 31.12.2000, a whole calendar year.
        QTest::newRow("off: to the next 1 January") << "01.01.2000" << "01.01.2001" << false << "01-00-00";
        QTest::newRow("off: to the 1st of the next month") << "01.04.2020" << "01.05.2020" << false << "00-01-00";
        // A zero-length period still counts as evaluated, with text 00-00-00 rather than blank.
        QTest::newRow("off: start and end on one day") << "05.03.2000" << "05.03.2000" << false << "00-00-00";
        // The period ends on 22 May, so 17 + 22 = 39 days carry 1 month and leave 9.
        QTest::newRow("off: 13 whole months, 17 and 22 days") << "15.03.1966" << "23.05.1967" << false << "01-02-09";
        // Rows the totals leave out stay blank.
        QTest::newRow("reversed") << "10.05.2000" << "05.05.2000" << true << "";
        QTest::newRow("not in the calendar") << "01.01.2004" << "31.02.2004" << true << "";
        QTest::newRow("incomplete") << "01.01.2004" << "31.12.04" << true << "";
        QTest::newRow("open") << "01.01.2004" << "" << true << "";
        // clang-format on
    }
    void lengths() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, dayout);
        QFETCH(QString, calendar);
        // Coefficient "1" makes the preferential length equal the calendar one, so one expected
        // column serves both.
        const RowWorking w = workCalendarRow(start, end, u"1", options(dayout));
        QCOMPARE(w.calendarText, calendar);
        QCOMPARE(w.preferentialText, calendar);
        // The evaluated flag follows the text, so it is false only for the blank rows.
        QCOMPARE(w.evaluated, !calendar.isEmpty());
    }

    void preferential_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<bool>("kof05");
        QTest::addColumn<bool>("power");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        // clang-format off
        QTest::newRow("empty counts 1") << "15.03.1966" << "23.05.1967" << "" << false << false << "01-02-10" << "01-02-10";
        // 01-02-10 is 360 + 60 + 10 = 430 days. 430 × 2 = 860, which is 720 + 120 + 20, giving
        // 02-04-20.
        QTest::newRow("whole 2") << "15.03.1966" << "23.05.1967" << "2" << false << false << "01-02-10" << "02-04-20";
        // 430 × 1.5 = 645, which is 360 + 270 + 15 days, giving 01-09-15.
        QTest::newRow("one-place 1.5: 430 days") << "15.03.1966" << "23.05.1967" << "1.5" << false << false << "01-02-10" << "01-09-15";
        // 14 days × 1.25 = 17.5, and the half rounds up to 18.
        QTest::newRow("general 1.25 rounds a half up") << "01.03.2000" << "14.03.2000" << "1.25" << false << false << "00-00-14" << "00-00-18";
        // 13 × 1.33 = 17.29, which rounds to 17.
        QTest::newRow("general 1.33 rounds down") << "01.03.2000" << "13.03.2000" << "1.33" << false << false << "00-00-13" << "00-00-17";
        // With coefficient 0 the preferential length is zero, while the calendar length is still a
        // year.
        QTest::newRow("K 0") << "01.01.2000" << "31.12.2000" << "0" << false << false << "01-00-00" << "00-00-00";
        // 05-10-00 is 2100 days, and × 0.5 gives 1050 (02-11-00, as the next row shows). With
        // kof05 on, the result stops at 02-06-00, which is 900 days.
        QTest::newRow("study capped") << "01.09.1990" << "30.06.1996" << "0.5" << true << false << "05-10-00" << "02-06-00";
        QTest::newRow("study not capped") << "01.09.1990" << "30.06.1996" << "0.5" << false << false << "05-10-00" << "02-11-00";
        // ".5" reads as 0.5. Exactly 1800 days × 0.5 = 900, so the product and the 02-06-00 limit
        // coincide.
        QTest::newRow("study of 5 years exactly 900 days") << "01.09.1990" << "31.08.1995" << ".5" << true << false << "05-00-00" << "02-06-00";
        // With power on and the coefficient typed "0.5", the calendar text is replaced by the
        // preferential one.
        QTest::newRow("power structures show 0.5 as calendar") << "01.09.1990" << "30.06.1996" << "0.5" << true << true << "02-06-00" << "02-06-00";
        // "0.50" does not trigger the replacement, so the calendar length stays 05-10-00. The
        // 02-06-00 limit still applies to its value.
        QTest::newRow("power structures read 0.50 as typed") << "01.09.1990" << "30.06.1996" << "0.50" << true << true << "05-10-00" << "02-06-00";
        // clang-format on
    }
    void preferential() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(bool, kof05);
        QFETCH(bool, power);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        // The dismissal day is counted in every row of this table.
        const RowWorking w = workCalendarRow(start, end, coefficient, options(true, kof05, power));
        QCOMPARE(w.calendarText, calendar);
        QCOMPARE(w.preferentialText, preferential);
    }

    void weightedDays_data() {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("weighted");
        // clang-format off
        QTest::newRow("whole") << "430" << "2" << "860";
        QTest::newRow("a half up") << "14" << "1.25" << "18";
        QTest::newRow("below a half down") << "13" << "1.33" << "17";
        // 13 × 1.45 = 18.85, which rounds up to 19.
        QTest::newRow("above a half up") << "13" << "1.45" << "19";
        // 9 × 1.05 = 9.45 goes down because its tenths digit is 4; the hundredths are not rounded
        // first.
        QTest::newRow("0.45 down") << "9" << "1.05" << "9";
        // -17.5 goes to -17, so a half rounds toward the larger value, not away from zero.
        QTest::newRow("negative, a half up") << "14" << "-1.25" << "-17";
        // -18.2 goes to the nearest whole, -18.
        QTest::newRow("negative, nearest") << "13" << "-1.4" << "-18";
        // clang-format on
    }
    void weightedDays() {
        QFETCH(QString, days);
        QFETCH(QString, coefficient);
        QFETCH(QString, weighted);
        // Both operands are parsed from text with Decimal::read, and the result is compared
        // through its text form.
        QCOMPARE(kavelta::weightedDays(Decimal::read(days), Decimal::read(coefficient)).text(),
                 weighted);
    }

    void working_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<bool>("dayout");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QStringList>("calendarLines");
        QTest::addColumn<QStringList>("preferentialLines");
        // clang-format off
        QTest::newRow("partial, whole and partial months") << "15.03.1966" << "23.05.1967" << "1.5" << true << true << QStringList{"Считаются дни с 15.03.1966 по 23.05.1967 включительно: полные " "календарные месяцы идут месяцами, дни неполных месяцев — днями; 30 " "дней составляют месяц, 12 месяцев — год.", "Неполный месяц 03.1966: с 15 по 31 число, 17 дн.", "Полные календарные месяцы с 04.1966 по 04.1967: 13 мес.", "Неполный месяц 05.1967: с 1 по 23 число, 23 дн.", "Всего 13 мес. и 40 дн.", "Перенос: из 40 дн. 1 мес. переходит в месяцы, остаётся 10 дн.", "Перенос: из 14 мес. 1 г. переходит в годы, остаётся 2 мес.", "Итог: 01-02-10."} << QStringList{"Коэффициент 1.5: длина в днях (30 × месяцы + дни) умножается на него " "и округляется до целого дня.", "Период в днях: 360 × 1 + 30 × 2 + 10 = 430.", "Дни × коэффициент: 430 × 1.5 = 645.", "Раскладка: 645 дн. = 1 г. 9 мес. 15 дн.", "Итог: 01-09-15."};
        QTest::newRow("Ukrainian") << "15.03.1966" << "23.05.1967" << "1.5" << true << false << QStringList{"Рахуються дні з 15.03.1966 по 23.05.1967 включно: повні календарні " "місяці йдуть місяцями, дні неповних місяців — днями; 30 днів " "складають місяць, 12 місяців — рік.", "Неповний місяць 03.1966: з 15 по 31 число, 17 дн.", "Повні календарні місяці з 04.1966 по 04.1967: 13 міс.", "Неповний місяць 05.1967: з 1 по 23 число, 23 дн.", "Разом 13 міс. і 40 дн.", "Перенесення: з 40 дн. 1 міс. переходить у місяці, лишається 10 дн.", "Перенесення: з 14 міс. 1 р. переходить у роки, лишається 2 міс.", "Підсумок: 01-02-10."} << QStringList{"Коефіцієнт 1.5: довжина в днях (30 × місяці + дні) множиться на " "нього й округлюється до цілого дня.", "Період у днях: 360 × 1 + 30 × 2 + 10 = 430.", "Дні × коефіцієнт: 430 × 1.5 = 645.", "Розкладання: 645 дн. = 1 р. 9 міс. 15 дн.", "Підсумок: 01-09-15."};
        // With the end day off, the log opens with a line naming the dismissal day and counts only
        // to 28.02.2019. It has no carry lines, and the preferential log adds a rounding line: 30
        // × 1.25 = 37.5 rounds to 38, which is 1 month 8 days.
        QTest::newRow("dismissal day off, one whole month, rounded") << "01.02.2019" << "01.03.2019" << "1.25" << false << true << QStringList{"День увольнения 01.03.2019 не засчитывается: период кончается " "накануне.", "Считаются дни с 01.02.2019 по 28.02.2019 включительно: полные " "календарные месяцы идут месяцами, дни неполных месяцев — днями; 30 " "дней составляют месяц, 12 месяцев — год.", "Полный календарный месяц 02.2019: 1 мес.", "Всего 1 мес. и 0 дн.", "Итог: 00-01-00."} << QStringList{"Коэффициент 1.25: длина в днях (30 × месяцы + дни) умножается на " "него и округляется до целого дня.", "Период в днях: 360 × 0 + 30 × 1 + 0 = 30.", "Дни × коэффициент: 30 × 1.25 = 37.5.", "Округление до целых дней: 37.5 → 38 (десятых 5, от 5 — вверх).", "Раскладка: 38 дн. = 0 г. 1 мес. 8 дн.", "Итог: 00-01-08."};
        // A refused row produces one identical line in both logs.
        QTest::newRow("reversed") << "10.05.2000" << "05.05.2000" << "1" << true << true << QStringList{"Окончание раньше начала: строка не считается."} << QStringList{"Окончание раньше начала: строка не считается."};
        QTest::newRow("not in the calendar, Ukrainian") << "01.01.2004" << "31.02.2004" << "1" << true << false << QStringList{"Такої дати немає в календарі: рядок не рахується."} << QStringList{"Такої дати немає в календарі: рядок не рахується."};
        // clang-format on
    }
    void working() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(bool, dayout);
        QFETCH(bool, russian);
        QFETCH(QStringList, calendarLines);
        QFETCH(QStringList, preferentialLines);
        const Language language = russian ? Language::Russian : Language::Ukrainian;
        // kof05 and power stay off here, so only the dismissal-day flag varies.
        const RowWorking w = workCalendarRow(start, end, coefficient, options(dayout));
        // workingLines renders the log in the chosen language, and the whole list must match line
        // for line.
        QCOMPARE(workingLines(w.calendarLog, language), calendarLines);
        QCOMPARE(workingLines(w.preferentialLog, language), preferentialLines);
    }

    void working_studyRowOfPowerStructures() {
        // All three options are on, with the coefficient typed exactly "0.5".
        const RowWorking w =
            workCalendarRow(u"01.09.1990", u"30.06.1996", u"0.5", {true, true, true});
        const QStringList lines = workingLines(w.calendarLog, Language::Russian);
        // Only the last two calendar lines are compared: the power-structures note and the total
        // it replaced.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"Силовые структуры, коэффициент «0.5»: календарный стаж показан "
                              "равным льготному.",
                              "Итог: 02-06-00."}));
        QCOMPARE(workingLines(w.preferentialLog, Language::Russian).last(), "Итог: 02-06-00.");
    }
};

// The tests need no application object, so the main runs them without creating one.
QTEST_APPLESS_MAIN(TestMonthRule)
#include "test_monthrule.moc"
