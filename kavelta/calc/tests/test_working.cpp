// The working of a row: the same lengths as the evaluation, and steps whose numbers are the
// ones the rules of the day-count model and of the coefficient kinds go through.
#include "kavelta/calc/working.h"
#include "workedexamples.h"

#include <QRegularExpression>
#include <QTest>

using namespace kavelta;

namespace {

// The numbers of one sentence, in order: "Дни: 10 − 15 = -5." gives "10 15 -5", and the row
// text "05-03-25" gives "05 03 25" (a "-" after a digit separates, it is no sign).
QString numbersOf(const QString& line) {
    // A minus joins a number only when no digit comes before it. So "-5" keeps its sign, while
    // "-1-11-25" gives "-1 11 25". The leading digits are optional, so ".5" and "1.5" each match
    // whole. The sentences' "−" between operands is not an ASCII hyphen, so it is never taken as a
    // sign.
    static const QRegularExpression number(QStringLiteral("(?:(?<![0-9])-)?[0-9]*\\.?[0-9]+"));
    QStringList out;
    for (auto it = number.globalMatch(line); it.hasNext();)
        out << it.next().captured();
    // A sentence without numbers yields an empty string. That empty string still counts as one
    // step in the lists compared below.
    return out.join(u' ');
}

// Each working line gives one entry, so a test also checks the number of steps, not just their
// numbers.
QStringList numbersOf(const WorkingLog& log, Language language) {
    QStringList out;
    for (const QString& line : workingLines(log, language))
        out << numbersOf(line);
    return out;
}

} // namespace

class TestWorking : public QObject {
    Q_OBJECT
private slots:
    // Each expected step is the numbers of one Russian sentence, in log order. The first columns
    // come from the shared worked-example table.
    void steps_data() {
        kaveltatest::addRowColumns();
        QTest::addColumn<QStringList>("calendarSteps");
        QTest::addColumn<QStringList>("preferentialSteps");
        // The worked examples of the row evaluation.
        kaveltatest::newRow(kaveltatest::workedExample("whole 2"), "whole 2, borrow and carry")
            << QStringList{"15 3 1990 10 7 1995 30 360",
                           "10 15 -5",
                           "-5 30 25 1",
                           "7 3 1 3",
                           "1995 1990 5",
                           "05 03 25"}
            << QStringList{"2",       "10 15 -5", "-5 30 25 1",     "25 2 50", "50 1 20",
                           "7 3 1 3", "3 2 1 7",  "1995 1990 2 10", "10 07 20"};
        kaveltatest::newRow(kaveltatest::workedExample("one-place 1.5"),
                            "one-place 1.5, tenths of a month and of a year")
            << QStringList{"1 1 2000 1 4 2001 30 360", "1 1 0", "4 1 3", "2001 2000 1", "01 03 00"}
            << QStringList{"1.5 3 1.2", "1 1 0",           "0 1.5 0 0",         "4 1 3",
                           "3 1.5 4.5", "4.5 5 3 15 4 15", "2001 2000 1.5 1.5", "1.5 5 1.2 6 1 10",
                           "01 10 15"};
        kaveltatest::newRow(kaveltatest::workedExample("one-place 2.5"),
                            "one-place 2.5, unweighted carry")
            << QStringList{"1 1 2000 21 1 2000 30 360", "21 1 20", "1 1 0", "2000 2000 0",
                           "00 00 20"}
            << QStringList{"2.5 3 1.2", "21 1 20", "20 2.5 50 50",    "50 1 20", "1 1 0",
                           "0 2.5 0",   "1 1",     "2000 2000 2.5 0", "00 01 20"};
        // The whole length is turned into days (0 years, 0 months, 14 days = 14). Then 14 × 1.25 =
        // 17.5, which is rounded up to 18 days.
        kaveltatest::newRow(kaveltatest::workedExample("general 1.25"), "general 1.25, rounded up")
            << QStringList{"1 1 2000 15 1 2000 30 360", "15 1 14", "1 1 0", "2000 2000 0",
                           "00 00 14"}
            << QStringList{"1.25",        "360 0 30 0 14 14", "14 1.25 17.5",
                           "17.5 18 5 5", "18 0 0 18",        "00 00 18"};
        // The whole length is 3600 days, and 3600 × 1.33 = 4788. Split back, 4788 = 13 × 360 + 3 ×
        // 30 + 18, which gives 13-03-18.
        kaveltatest::newRow(kaveltatest::workedExample("general 1.33"),
                            "general 1.33, split into years")
            << QStringList{"1 1 1990 1 1 2000 30 360", "1 1 0", "1 1 0", "2000 1990 10", "10 00 00"}
            << QStringList{"1.33", "360 10 30 0 0 3600", "3600 1.33 4788", "4788 13 3 18",
                           "13 03 18"};
        // The capped run adds a last step: 02-11-00 is 720 + 330 = 1050 days. That is over 900
        // (2.5 × 360), so the length becomes 02-06-00.
        kaveltatest::newRow(kaveltatest::workedExample("study capped"))
            << QStringList{"1 9 1990 1 7 1996 30 360",
                           "1 1 0",
                           "7 9 -2",
                           "-2 12 10 1",
                           "1996 1990 1 5",
                           "05 10 00"}
            << QStringList{".5 3 1.2",
                           "1 1 0",
                           "0 .5 0 0",
                           "7 9 -2",
                           "-2 12 10 1",
                           "10 .5 5",
                           "1996 1990 1 .5 2.5",
                           "2.5 5 1.2 6 2 11",
                           "02 11 00",
                           "0.5 1050 900 2 6",
                           "02 06 00"};
        // With kof05 off, the last step carries no numbers ("") and the length stays 02-11-00.
        kaveltatest::newRow(kaveltatest::workedExample("study not capped"))
            << QStringList{"1 9 1990 1 7 1996 30 360",
                           "1 1 0",
                           "7 9 -2",
                           "-2 12 10 1",
                           "1996 1990 1 5",
                           "05 10 00"}
            << QStringList{".5 3 1.2",   "1 1 0",   "0 .5 0 0",           "7 9 -2",
                           "-2 12 10 1", "10 .5 5", "1996 1990 1 .5 2.5", "2.5 5 1.2 6 2 11",
                           "02 11 00",   ""};
        // With dayout the end day is counted, so the days become 31 and carry into a month. The
        // months then carry into a year, giving 01-00-01.
        kaveltatest::newRow(kaveltatest::workedExample("dismissal day"),
                            "dismissal day carried into a year")
            << QStringList{"1 1 2000 31 12 2000 30 360",
                           "31 1 30",
                           "30 1 31",
                           "31 1 1",
                           "12 1 1 12",
                           "12 1 0",
                           "2000 2000 1 1",
                           "01 00 01"}
            << QStringList{"1",       "31 1 30",   "30 1 31", "31 1 31",         "31 1 1",
                           "12 1 11", "11 1 1 12", "12 1 0",  "2000 2000 1 1 1", "01 00 01"};
        // Edge cases.
        // clang-format off
        QTest::newRow("end before start") << "10.05.2000" << "05.05.2000" << "1" << false << false << "-1-11-25" << "-1-11-25" << QStringList{"10 5 2000 5 5 2000 30 360", "5 10 -5", "-5 30 25 1", "5 5 1 -1", "-1 12 11 1", "2000 2000 1 -1", "-1", "-1 11 25"} << QStringList{"1",          "5 10 -5", "-5 30 25 1",       "25 1 25", "5 5 1 -1", "-1 12 11 1", "11 1 11", "2000 2000 1 1 -1", "-1",      "-1 11 25"};
        // An empty coefficient is worked as 1, so both lengths match.
        QTest::newRow("empty coefficient counts 1") << "01.09.1990" << "01.09.1995" << "" << false << false << "05-00-00" << "05-00-00" << QStringList{"1 9 1990 1 9 1995 30 360", "1 1 0", "9 9 0", "1995 1990 5", "05 00 00"} << QStringList{"1",     "1",     "1 1 0",         "0 1 0", "9 9 0", "0 1 0", "1995 1990 1 5", "05 00 00"};
        // A two-digit year leaves both texts empty, and each log holds a single step.
        QTest::newRow("two-digit year not counted") << "01.01.99" << "01.01.2000" << "1" << false << false << "" << "" << QStringList{"10 8"} << QStringList{"10 8"};
        // clang-format on
    }
    void steps() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(bool, dayout);
        QFETCH(bool, kof05);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        QFETCH(QStringList, calendarSteps);
        QFETCH(QStringList, preferentialSteps);
        // The options are listed in the order dayout, kof05, then a third flag, which these rows
        // leave off.
        const RowWorking w = workRow(start, end, coefficient, {dayout, kof05, false});
        QCOMPARE(w.calendarText, calendar);
        QCOMPARE(w.preferentialText, preferential);
        QCOMPARE(numbersOf(w.calendarLog, Language::Russian), calendarSteps);
        QCOMPARE(numbersOf(w.preferentialLog, Language::Russian), preferentialSteps);
        // The Ukrainian sentences carry the same numbers.
        QCOMPARE(numbersOf(w.calendarLog, Language::Ukrainian), calendarSteps);
        QCOMPARE(numbersOf(w.preferentialLog, Language::Ukrainian), preferentialSteps);
    }

    // Over a spread of periods, coefficients and options, the working gives exactly the
    // lengths of the evaluation's own functions, and its last step states that length.
    void sameLengthsAsTheEvaluation() {
        // Every start is paired with every end, including the same day, reversed pairs, 29
        // February and year ends.
        const QStringList dates{"01.01.2000", "31.01.2000", "15.03.1990", "10.07.1995",
                                "29.02.2000", "01.01.1999", "31.12.2000", "10.05.2000",
                                "05.05.2000", "30.06.2003"};
        // Unreadable ("abc", "1,5"), negative, zero and above-ten coefficients must match the
        // evaluation as well.
        const QStringList coefficients{"1",    "2",    "0",    "0.5", "1.5", "2.5", "9.9", "1.25",
                                       "1.33", "12.5", "-1.5", ".5",  "abc", "1,5", "0.7"};
        int checked = 0;
        for (const QString& s : dates)
            for (const QString& e : dates)
                for (const QString& k : coefficients)
                    for (int opts = 0; opts < 4; ++opts) {
                        // The two low bits of opts run through all four combinations of dayout and
                        // kof05.
                        const bool dayout = opts & 1, kof05 = opts & 2;
                        const RowWorking w = workRow(s, e, k, {dayout, kof05, false});
                        const CalendarResult c = CalendarSpan(s, e, dayout);
                        const Decimal kk = Decimal::read(k);
                        // The same Decimal read is given to both the evaluation and the cap, so
                        // the coefficient texts count alike.
                        const PreferentialResult p = PreferentialSpan(s, e, kk, dayout);
                        const Span capped = studyCap(p.span, kk, kof05);
                        // Only the capped preferential span reaches the text. The raw preferential
                        // span is checked only for its sign.
                        QCOMPARE(w.calendar.span, c.span);
                        QCOMPARE(w.calendar.negative, c.negative);
                        QCOMPARE(w.preferential.negative, p.negative);
                        QCOMPARE(w.calendarText, RowSpanText(c.span));
                        QCOMPARE(w.preferentialText, RowSpanText(capped));
                        // back() requires every log to hold at least one entry, whatever the
                        // input.
                        const WorkingEntry& lastCal = w.calendarLog.entries().back();
                        const WorkingEntry& lastPref = w.preferentialLog.entries().back();
                        QCOMPARE(lastCal.step, WorkingStep::Result);
                        QCOMPARE(
                            RowSpanText({lastCal.values[0], lastCal.values[1], lastCal.values[2]}),
                            w.calendarText);
                        // When the cap is the last step, it states no length. It must be one of
                        // the two "left as it was" steps.
                        if (lastPref.step == WorkingStep::Result)
                            QCOMPARE(RowSpanText({lastPref.values[0], lastPref.values[1],
                                                  lastPref.values[2]}),
                                     w.preferentialText);
                        else // the cap was looked at and left the length as it was
                            QVERIFY(lastPref.step == WorkingStep::StudyCapNotReached ||
                                    lastPref.step == WorkingStep::StudyCapOff);
                        ++checked;
                    }
        // This fails if the loops never ran.
        QVERIFY(checked > 0);
    }

    // Power structures show a "0.5" row's preferential length in its calendar field too;
    // "0.50" is another text and keeps its calendar length.
    void studyRowOfPowerStructures_data() {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("calendar");
        // clang-format off
        QTest::newRow("0.5") << "0.5" << "02-06-00";
        QTest::newRow("0.50") << "0.50" << "05-00-00";
        QTest::newRow(".5") << ".5" << "05-00-00";
        // clang-format on
    }
    // The third option is set here. The exact text "0.5" copies the preferential length into the
    // calendar text, but the calendar span itself stays 5-00-00.
    void studyRowOfPowerStructures() {
        QFETCH(QString, coefficient);
        QFETCH(QString, calendar);
        // Five years at 0.5 is 900 days, which is 02-06-00.
        const RowWorking w =
            workRow(u"01.01.2000", u"01.01.2005", coefficient, {false, true, true});
        QCOMPARE(w.calendarText, calendar);
        QCOMPARE(w.preferentialText, QStringLiteral("02-06-00"));
        QCOMPARE(w.calendar.span, (Span{5, 0, 0}));
    }

    void sentences() {
        // Empty braces leave every option off.
        const RowWorking w = workRow(u"15.03.1990", u"10.07.1995", u"2", {});
        const QStringList ru = workingLines(w.preferentialLog, Language::Russian);
        // at(1) is the second sentence, the day subtraction. The first sentence states the
        // coefficient alone.
        QCOMPARE(ru.at(1), QStringLiteral("Дни: 10 − 15 = -5."));
        QCOMPARE(ru.at(2), QStringLiteral("Дней меньше нуля: -5 + 30 = 25, занят 1 месяц."));
        QCOMPARE(ru.at(6),
                 QStringLiteral("Месяцы × коэффициент: 3 × 2 + 1 (перенос из дней) = 7."));
        QCOMPARE(ru.last(), QStringLiteral("Итог: 10-07-20."));
        const QStringList uk = workingLines(w.preferentialLog, Language::Ukrainian);
        QCOMPARE(uk.at(2), QStringLiteral("Днів менше нуля: -5 + 30 = 25, позичено 1 місяць."));
        QCOMPARE(uk.last(), QStringLiteral("Підсумок: 10-07-20."));
    }
};

// QTEST_APPLESS_MAIN needs no application object, and the .moc include builds the Q_OBJECT class.
QTEST_APPLESS_MAIN(TestWorking)
#include "test_working.moc"
