// The words of the record's picture in both languages.
#include "kavelta/calc/timelinetext.h"

#include <QTest>

using namespace kavelta;

// Q_DECLARE_METATYPE lets QTest data columns and QFETCH carry these two enum types, which
// addColumn<Language> and addColumn<TimelineWord> below need.
Q_DECLARE_METATYPE(kavelta::Language)
Q_DECLARE_METATYPE(kavelta::TimelineWord)

class TestTimelineText : public QObject {
    Q_OBJECT

private slots:
    // The rows show the 30-day month and 360-day year: 400 days is 360 + 30 + 10, giving "1 г. 1
    // мес. 10 дн.". Parts are counted down from years to days.
    void shortLength_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        const Language ru = Language::Russian, uk = Language::Ukrainian;
        // clang-format off
        QTest::newRow("one day") << 1 << ru << "1 дн.";
        QTest::newRow("a month") << 30 << ru << "1 мес.";
        // One day short of a month stays in days and is not rounded up to a month.
        QTest::newRow("29 days stay days") << 29 << ru << "29 дн.";
        QTest::newRow("a year") << 360 << ru << "1 г.";
        QTest::newRow("all three parts") << 400 << ru << "1 г. 1 мес. 10 дн.";
        QTest::newRow("all three parts, Ukrainian") << 400 << uk << "1 р. 1 міс. 10 дн.";
        // 725 = 2 × 360 + 5. A zero month part is left out rather than shown as "0 міс.".
        QTest::newRow("years and days, no months") << 725 << uk << "2 р. 5 дн.";
        // A zero length still shows its day part, so the text is never empty.
        QTest::newRow("nothing") << 0 << ru << "0 дн.";
        // clang-format on
    }
    void shortLength() {
        QFETCH(int, days);
        QFETCH(Language, language);
        QTEST(shortLengthText(days, language), "text");
    }

    void barTip_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("tip");
        const Language ru = Language::Russian, uk = Language::Ukrainian;
        // clang-format off
        QTest::newRow("closed, with a coefficient") << false << "1.5" << ru << "Строка 3\n01.02.1995 – 31.12.2000\nКоэффициент: 1.5\nКалендарный: 05-10-30\nЛьготный: 08-10-15";
        QTest::newRow("closed, Ukrainian") << false << "1.5" << uk << "Рядок 3\n01.02.1995 – 31.12.2000\nКоефіцієнт: 1.5\nКалендарний: 05-10-30\nПільговий: 08-10-15";
        QTest::newRow("open, no coefficient, no lengths") << true << "" << ru << "Строка 3\nс 01.02.1995, окончание не указано\nКалендарный: —\nЛьготный: —";
        QTest::newRow("open, Ukrainian") << true << "" << uk << "Рядок 3\nз 01.02.1995, кінець не вказано\nКалендарний: —\nПільговий: —";
        // clang-format on
    }
    void barTip() {
        QFETCH(bool, open);
        QFETCH(QString, coefficient);
        QFETCH(Language, language);
        TimelineBand band;
        band.row = 2;
        band.start = QDate(1995, 2, 1);
        // An open bar's end (2024) does not appear in the tip. The tip says the end is not given
        // instead.
        band.end = open ? QDate(2024, 6, 15) : QDate(2000, 12, 31);
        band.openEnd = open;
        // In the expected tips, the fourth RowTexts value shows as the preferential length and the
        // fifth as the calendar length.
        const RowTexts row =
            open ? RowTexts{"01.02.1995", "", coefficient}
                 : RowTexts{"01.02.1995", "31.12.2000", coefficient, "08-10-15", "05-10-30"};
        QTEST(kavelta::barTip(band, row, language), "tip");
    }

    void oneDayBarShowsItsDateOnce() {
        TimelineBand band;
        band.row = 0;
        band.start = band.end = QDate(2001, 3, 5);
        QCOMPARE(kavelta::barTip(band, {"05.03.2001", "05.03.2001"}, Language::Russian),
                 QStringLiteral("Строка 1\n05.03.2001\nКалендарный: —\nЛьготный: —"));
    }

    void gapTipInBothLanguages() {
        // A 90-day gap is shown as "3 мес.", by the same 30-day month as shortLengthText. The rows
        // 0 and 1 are named as 1 and 2.
        const TimelineGap gap{0, 1, {QDate(2001, 1, 1), QDate(2001, 3, 31)}, 90};
        QCOMPARE(gapTip(gap, Language::Russian),
                 QStringLiteral("Перерыв между строками 1 и 2\n01.01.2001 – 31.03.2001, 3 мес."));
        QCOMPARE(gapTip(gap, Language::Ukrainian),
                 QStringLiteral("Перерва між рядками 1 і 2\n01.01.2001 – 31.03.2001, 3 міс."));
    }

    void words_data() {
        QTest::addColumn<TimelineWord>("word");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("ukrainian");
        // clang-format off
        QTest::newRow("rate above") << TimelineWord::RateAbove << "коэф. > 1" << "коеф. > 1";
        QTest::newRow("overlap") << TimelineWord::Overlap << "пересечение" << "перетин";
        QTest::newRow("undrawn") << TimelineWord::Undrawn << "Не показаны на рисунке:" << "Не показані на рисунку:";
        QTest::newRow("save") << TimelineWord::SavePicture << "Сохранить рисунок…" << "Зберегти рисунок…";
        // clang-format on
    }
    void words() {
        QFETCH(TimelineWord, word);
        QTEST(timelineWord(word, Language::Russian), "russian");
        QTEST(timelineWord(word, Language::Ukrainian), "ukrainian");
    }

    // The date is written day.month.year with leading zeros in both languages.
    void openToInBothLanguages() {
        QCOMPARE(openToText(QDate(2024, 6, 15), Language::Russian),
                 QStringLiteral("открыт по 15.06.2024"));
        QCOMPARE(openToText(QDate(2024, 6, 15), Language::Ukrainian),
                 QStringLiteral("відкритий по 15.06.2024"));
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object. The .moc include is
// needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestTimelineText)
#include "test_timelinetext.moc"
