// The sentences of the record check in both languages, and the counted words they use.
#include "kavelta/calc/recordcheck.h"
#include "kavelta/calc/wording.h"
#include "recordrows.h"

#include <QTest>

#include <vector>

using namespace kavelta;
using kaveltatest::record;

// Each test builds a record from "start|end|coefficient" rows with kaveltatest::record. It runs
// checkRecord with an empty second argument and compares the sentence findingText gives in each
// language.
class TestFindingText : public QObject {
    Q_OBJECT
private slots:
    void texts_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("ukrainian");
        // clang-format off
        QTest::newRow("overlap") << QStringList{"01.01.2000|31.12.2000|1", "01.12.2000|31.03.2001|1"} << QStringLiteral("Строки 1 и 2 пересекаются: с 01.12.2000 по 31.12.2000, 30 календарных дней — посчитаны дважды.") << QStringLiteral("Рядки 1 і 2 перетинаються: з 01.12.2000 по 31.12.2000, 30 календарних днів — пораховано двічі.");
        // The calendar count and the calculation's own count can differ because the calculation
        // uses 30-day months: the 91 days from March through May were counted as 90, or 3 months.
        QTest::newRow("overlap counted otherwise") << QStringList{"01.01.2000|31.12.2005|1", "01.03.2001|31.05.2001|1"} << QStringLiteral("Строки 1 и 2 пересекаются: с 01.03.2001 по 31.05.2001, 91 календарный день; в расчёте дважды посчитано 90 дней (3 месяца).") << QStringLiteral("Рядки 1 і 2 перетинаються: з 01.03.2001 по 31.05.2001, 91 календарний день; у розрахунку двічі пораховано 90 днів (3 місяці).");
        QTest::newRow("gap of one day") << QStringList{"01.01.2000|14.03.2000|1", "16.03.2000|31.12.2000|1"} << QStringLiteral("Между строками 1 и 2 перерыв: 15.03.2000, 1 календарный день.") << QStringLiteral("Між рядками 1 і 2 перерва: 15.03.2000, 1 календарний день.");
        // Gap sentences report both counts: 424 calendar days, but 420 in the calculation, which
        // is 1 year (360) plus 2 months (60).
        QTest::newRow("long gap") << QStringList{"01.01.2000|31.12.2000|1", "", "01.03.2002|31.12.2002|1"} << QStringLiteral("Между строками 1 и 3 перерыв: с 01.01.2001 по 28.02.2002, 424 календарных дня; в расчёте 420 дней (1 год 2 месяца).") << QStringLiteral("Між рядками 1 і 3 перерва: з 01.01.2001 по 28.02.2002, 424 календарні дні; у розрахунку 420 днів (1 рік 2 місяці).");
        // 455 days in the calculation is 360 + 3 x 30 + 5, that is 1 year 3 months 5 days.
        QTest::newRow("gap of 462 days") << QStringList{"01.01.1965|09.06.1969|1", "15.09.1970|31.12.1975|1"} << QStringLiteral("Между строками 1 и 2 перерыв: с 10.06.1969 по 14.09.1970, 462 календарных дня; в расчёте 455 дней (1 год 3 месяца 5 дней).") << QStringLiteral("Між рядками 1 і 2 перерва: з 10.06.1969 по 14.09.1970, 462 календарні дні; у розрахунку 455 днів (1 рік 3 місяці 5 днів).");
        QTest::newRow("gap of January") << QStringList{"01.01.2000|31.12.2002|1", "01.02.2003|31.12.2003|1"} << QStringLiteral("Между строками 1 и 2 перерыв: с 01.01.2003 по 31.01.2003, 31 календарный день; в расчёте 30 дней (1 месяц).") << QStringLiteral("Між рядками 1 і 2 перерва: з 01.01.2003 по 31.01.2003, 31 календарний день; у розрахунку 30 днів (1 місяць).");
        // February's 28 calendar days count as a whole 30-day month in the calculation.
        QTest::newRow("gap of February") << QStringList{"01.01.2001|31.01.2001|1", "01.03.2001|31.12.2001|1"} << QStringLiteral("Между строками 1 и 2 перерыв: с 01.02.2001 по 28.02.2001, 28 календарных дней; в расчёте 30 дней (1 месяц).") << QStringLiteral("Між рядками 1 і 2 перерва: з 01.02.2001 по 28.02.2001, 28 календарних днів; у розрахунку 30 днів (1 місяць).");
        // clang-format on
        // clang-format off
        QTest::newRow("order") << QStringList{"01.01.1996|31.12.1996|1", "01.01.1995|31.12.1995|1"} << QStringLiteral("Строка 2 начинается (01.01.1995) раньше строки 1 (01.01.1996): " "периоды не по порядку дат.") << QStringLiteral("Рядок 2 починається (01.01.1995) раніше за рядок 1 (01.01.1996): " "періоди не за порядком дат.");
        QTest::newRow("day 31 of April") << QStringList{"31.04.2001|31.12.2001|1"} << QStringLiteral("Строка 1: даты начала «31.04.2001» нет в календаре: в 04.2001 " "только 30 дней.") << QStringLiteral("Рядок 1: дати початку «31.04.2001» немає в календарі: у 04.2001 " "лише 30 днів.");
        QTest::newRow("month 13") << QStringList{"01.01.2000|01.13.2000|1"} << QStringLiteral("Строка 1: даты окончания «01.13.2000» нет в " "календаре: месяца 13 не бывает.") << QStringLiteral("Рядок 1: дати кінця «01.13.2000» немає в " "календарі: місяця 13 не буває.");
        // A date written year first gets a sentence saying how it was actually read and which date
        // was probably meant.
        QTest::newRow("ISO order") << QStringList{"2005-01-31|31.12.2005|1"} << QStringLiteral("Строка 1: дата начала «2005-01-31» записана не как ДД.ММ.ГГГГ и " "читается как день 20, месяц 5, год 1. Вероятно, имелось в виду " "31.01.2005.") << QStringLiteral("Рядок 1: дату початку «2005-01-31» записано не як ДД.ММ.РРРР, її " "прочитано як день 20, місяць 5, рік 1. Мабуть, малося на увазі " "31.01.2005.");
        // A two-digit year is not accepted, and the sentence says the row is not counted.
        QTest::newRow("two-digit year") << QStringList{"01.01.2000|31.12.2000|1", "", "01.01.01|31.12.2001|1"} << QStringLiteral("Строка 3: в дате начала «01.01.01» год из двух цифр, нужно " "ДД.ММ.ГГГГ; строка не считается.") << QStringLiteral("Рядок 3: у даті початку «01.01.01» рік із двох цифр, потрібно " "ДД.ММ.РРРР; рядок не рахується.");
        QTest::newRow("reversed") << QStringList{"01.06.2000|01.01.1999|1"} << QStringLiteral("Строка 1: окончание 01.01.1999 раньше " "начала 01.06.2000.") << QStringLiteral("Рядок 1: кінець 01.01.1999 раніше за " "початок 01.06.2000.");
        // A row with only an end date is also left out of the count.
        QTest::newRow("open") << QStringList{"|31.12.2000|"} << QStringLiteral("Строка 1: указана только дата окончания; " "строка не считается.") << QStringLiteral("Рядок 1: вказано лише дату кінця; рядок не " "рахується.");
        // A coefficient with a comma is not a number, and the row counts with 1, as the evaluation
        // tests expect for a pasted comma.
        QTest::newRow("comma") << QStringList{"01.01.2000|31.12.2000|1,5"} << QStringLiteral("Строка 1: коэффициент «1,5» не число; " "считается как 1.") << QStringLiteral("Рядок 1: коефіцієнт «1,5» — не число; " "рахується як 1.");
        // The range check reports -.5 as outside the range 0 to 10.
        QTest::newRow("range") << QStringList{"01.01.2000|31.12.2000|-.5"} << QStringLiteral("Строка 1: коэффициент -.5 вне пределов от 0 " "до 10.") << QStringLiteral("Рядок 1: коефіцієнт -.5 поза межами від 0 до " "10.");
        // clang-format on
    }
    void texts() {
        QFETCH(QStringList, rows);
        QFETCH(QString, russian);
        QFETCH(QString, ukrainian);
        const std::vector<Finding> findings = checkRecord(record(rows), {});
        // Exactly one finding is expected, so a table row that produced a second one fails here.
        QCOMPARE(findings.size(), size_t(1));
        QCOMPARE(findingText(findings.front(), Language::Russian), russian);
        QCOMPARE(findingText(findings.front(), Language::Ukrainian), ukrainian);
    }

    void noFindings() {
        // These are the sentences shown when the check finds nothing.
        QCOMPARE(noFindingsText(Language::Russian), QStringLiteral("Замечаний нет"));
        QCOMPARE(noFindingsText(Language::Ukrainian), QStringLiteral("Зауважень немає"));
    }

    // Ukrainian sentences are written with Ukrainian letters, never a Latin look-alike.
    void ukrainianHasNoLatinLetters() {
        const std::vector<Finding> findings = checkRecord(
            record({"01.01.2000|31.12.2000|1", "01.12.2000|31.03.2001|abc",
                    "01.06.2002|31.12.2002|1", "01.01.1998|31.12.1998|15", "31.04.2003|",
                    "01.01.2004|01.01.2003|1", "1.1.2005|01.01.06|1e999"}),
            {});
        // The seven rows are built to trigger many kinds of finding at once, and the test asks for
        // at least ten.
        QVERIFY(findings.size() >= 10);
        for (const Finding& f : findings) {
            const QString text = findingText(f, Language::Ukrainian);
            for (QChar c : text)
                QVERIFY2((!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z')) ||
                             f.text.contains(c),
                         qPrintable(text));
        }
    }

    void countedWords_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("ukrainian");
        // clang-format off
        QTest::newRow("1") << 1 << "1 день" << "1 день";
        QTest::newRow("2") << 2 << "2 дня" << "2 дні";
        QTest::newRow("5") << 5 << "5 дней" << "5 днів";
        QTest::newRow("11") << 11 << "11 дней" << "11 днів";
        QTest::newRow("12") << 12 << "12 дней" << "12 днів";
        QTest::newRow("21") << 21 << "21 день" << "21 день";
        QTest::newRow("24") << 24 << "24 дня" << "24 дні";
        QTest::newRow("111") << 111 << "111 дней" << "111 днів";
        QTest::newRow("0") << 0 << "0 дней" << "0 днів";
        // clang-format on
    }
    void countedWords() {
        QFETCH(int, count);
        QFETCH(QString, russian);
        QFETCH(QString, ukrainian);
        // Both languages are checked for the same count and unit.
        QCOMPARE(wording::counted(count, wording::Unit::Days, Language::Russian), russian);
        QCOMPARE(wording::counted(count, wording::Unit::Days, Language::Ukrainian), ukrainian);
    }
};

QTEST_APPLESS_MAIN(TestFindingText)
#include "test_findingtext.moc"
