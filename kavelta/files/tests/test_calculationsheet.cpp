/*
 * calculationSheet turns a ReportInput and a net total into a Sheet of cells. sheetCsv renders
 * that sheet as UTF-8 bytes with a byte order mark and a chosen separator. The tests pin the exact
 * CSV for both languages. They check that a CSV written by writeFileAtomically and read back by
 * readPeriodFile or readPeriodBytes yields the same periods. They also check which odd cell texts
 * are kept as typed, and how writeFileAtomically replaces a file or reports a missing folder.
 */
#include "kavelta/files/calculationsheet.h"
#include <QTest>

#include "describeperiods.h"
#include "kavelta/files/atomicwrite.h"
#include "kavelta/files/sheetcsv.h"

#include <QTemporaryDir>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// A fixed day handed to every read, so the results do not depend on the day the tests run.
const QDate kToday(2025, 6, 15);

// Rows 1 and 2 closed periods, row 3 empty, row 4 open, row 5 a note alone.
ReportInput calculation(Language language) {
    ReportInput in;
    in.language = language;
    in.name = QStringLiteral("Иванов Иван Иванович, 01.01.1970");
    // The padded runs of blanks are collapsed to single spaces in the CSV totals.
    in.calendarTotal = QStringLiteral("10 лет           05 месяцев  00 дней");
    in.preferentialTotal = QStringLiteral("12 лет           09 месяцев  15 дней");
    in.rows[0] = {"01.02.1990", "31.08.1995", "1",
                  "05-07-00",   "05-07-00",   "Завод «Прогресс»; цех \"3\""};
    // The fourth text lands in the preferential column and the fifth in the calendar one. 07-02-15
    // is written as 7 лет 2 месяца 15 дней under Льготная.
    in.rows[1] = {"01.09.1995", "30.06.2000", "1.5", "07-02-15", "04-10-00", "Школа\r\nучитель"};
    in.rows[3] = {"01.09.2000", "", "", "", "", ""};
    in.rows[4] = {.note = "Служба в армии по призыву"};
    return in;
}

const QString kNet = QStringLiteral("2 лет            4 месяцев  15 дней");

} // namespace

class TestCalculationSheet : public QObject {
    Q_OBJECT
private slots:
    void csv_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("Russian, ;") << int(Language::Russian) << ";" << QStringLiteral("Иванов Иван Иванович, 01.01.1970\r\n№;Начало периода;Конец периода;Коэфф.;Календарная;Льготная;Примечание\r\n1;01.02.1990;31.08.1995;1;5 лет 7 месяцев;5 лет 7 месяцев;\"Завод «Прогресс»; цех \"\"3\"\"\"\r\n2;01.09.1995;30.06.2000;1,5;4 года 10 месяцев;7 лет 2 месяца 15 дней;\"Школа\r\nучитель\"\r\n4;01.09.2000;;;;;\r\n5;;;;;;Служба в армии по призыву\r\n\r\nКалендарная выслуга;;;;10 лет 05 месяцев 00 дней\r\nЛьготная выслуга;;;;12 лет 09 месяцев 15 дней\r\nЧистая льготная выслуга;;;;2 лет 4 месяцев 15 дней\r\n");
        // The title is quoted here because it contains the separator comma.
        QTest::newRow("Ukrainian, ,") << int(Language::Ukrainian) << "," << QStringLiteral("\"Иванов Иван Иванович, 01.01.1970\"\r\n№,Початок перiоду,Кiнець перiоду,Коефiц.,Календарна,Пiльгова,Примiтка\r\n1,01.02.1990,31.08.1995,1,5 років 7 місяців,5 років 7 місяців,\"Завод «Прогресс»; цех \"\"3\"\"\"\r\n2,01.09.1995,30.06.2000,1.5,4 роки 10 місяців,7 років 2 місяці 15 днів,\"Школа\r\nучитель\"\r\n4,01.09.2000,,,,,\r\n5,,,,,,Служба в армии по призыву\r\n\r\nКалендарна вислуга,,,,10 лет 05 месяцев 00 дней\r\nПiльгова вислуга,,,,12 лет 09 месяцев 15 дней\r\nЧiста пiльгова вислуга,,,,2 лет 4 месяцев 15 дней\r\n");
        // clang-format on
    }
    void csv() {
        QFETCH(int, language);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        const QByteArray bytes =
            sheetCsv(calculationSheet(calculation(Language(language)), kNet), separator[0]);
        // The byte order mark is checked separately; the remaining bytes are decoded as UTF-8 and
        // compared whole.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), expected);
    }

    // What the table holds, read back as a table, gives the same periods.
    void saveThenRead_samePeriods_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("Russian, ;") << int(Language::Russian) << ";" << QStringList{"3: 01.02.1990 | 31.08.1995 | 1 | Завод «Прогресс»; цех \"3\"", "4: 01.09.1995 | 30.06.2000 | 1.5 | Школа\r\nучитель // 1,5: десятичная запятая заменена точкой", "6: 01.09.2000 |  |  | "};
        QTest::newRow("Ukrainian, ;") << int(Language::Ukrainian) << ";" << QStringList{"3: 01.02.1990 | 31.08.1995 | 1 | Завод «Прогресс»; цех \"3\"", "4: 01.09.1995 | 30.06.2000 | 1.5 | Школа\r\nучитель // 1,5: десяткову кому замінено крапкою", "6: 01.09.2000 |  |  | "};
        // With , as separator the coefficient was written as 1.5, so no replacement note follows
        // it.
        QTest::newRow("Russian, ,") << int(Language::Russian) << "," << QStringList{"3: 01.02.1990 | 31.08.1995 | 1 | Завод «Прогресс»; цех \"3\"", "4: 01.09.1995 | 30.06.2000 | 1.5 | Школа\r\nучитель", "6: 01.09.2000 |  |  | "};
        // clang-format on
    }
    void saveThenRead_samePeriods() {
        QFETCH(int, language);
        QFETCH(QString, separator);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Иванов.csv"));
        const Sheet sheet = calculationSheet(calculation(Language(language)), kNet);
        QCOMPARE(writeFileAtomically(path, sheetCsv(sheet, separator[0]), Language(language)),
                 QString());
        // Read with the same fixed day and the language the sheet was written in.
        const PeriodTable read = readPeriodFile(path, kToday, Language(language));
        QCOMPARE(read.problem, QString());
        QCOMPARE(describedPeriods(read), expected);
    }

    // A note holding a tab and a date on a line of its own must not make the tab the
    // separator of the table read back.
    void noteWithTabAndDate_readsBackWhole() {
        ReportInput in;
        // The tab and the date sit on the note's second line, inside a quoted cell.
        in.rows[0] = {"01.02.1990", "01.02.1995", "1", "", "", "Переведён\r\n01.02.1995\tприказ 5"};
        const PeriodTable read =
            readPeriodBytes(sheetCsv(calculationSheet(in, QString())), kToday, Language::Russian);
        QCOMPARE(describedPeriods(read),
                 QStringList{"2: 01.02.1990 | 01.02.1995 | 1 | Переведён\r\n01.02.1995\tприказ 5"});
    }

    // Texts that are not what the grid writes stay as they are.
    void cellsOfOddTexts() {
        ReportInput in;
        // An unpadded date, an impossible date, a decimal comma, a negative interval and a
        // fractional day are each kept as the typed text.
        in.rows[0] = {"1.2.1990", "31.02.1995", "1,5", "-1-11-25", "05-00-00.5", ""};
        in.rows[1] = {"01.02.1990", "", "0.50", "", "120-00-00", ""};
        const Sheet sheet = calculationSheet(in, QString());
        QCOMPARE(sheet.title, QString());
        const QList<SheetCell> cells = sheet.rows.first().cells;
        // Seven cells: the row number, then the six texts.
        QCOMPARE(cells.size(), 7);
        QCOMPARE(cells[1], SheetCell::ofText("1.2.1990"));
        QCOMPARE(cells[2], SheetCell::ofText("31.02.1995"));
        QCOMPARE(cells[3], SheetCell::ofText("1,5"));
        QCOMPARE(cells[4], SheetCell::ofText("05-00-00.5"));
        QCOMPARE(cells[5], SheetCell::ofText("-1-11-25"));
        QCOMPARE(cells[6], SheetCell());
        QCOMPARE(sheet.rows[1].cells[3], SheetCell::ofText("0.50"));
        // A well-formed interval is converted, so 120-00-00 drops its zero months and days and
        // becomes 120 лет. 0.50 keeps its trailing zero.
        QCOMPARE(sheet.rows[1].cells[4], SheetCell::ofText("120 лет"));
    }

    void writeFile_replacesWholeOrReportsWhy() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        // An empty string means the write succeeded.
        QCOMPARE(writeFileAtomically(path, "old", Language::Russian), QString());
        QCOMPARE(writeFileAtomically(path, "new", Language::Russian), QString());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("new"));
        const QString missing = dir.filePath(QStringLiteral("нет/t.csv"));
        QCOMPARE(writeFileAtomically(missing, "x", Language::Russian),
                 QStringLiteral("папка %1/нет не существует").arg(dir.path()));
        QCOMPARE(writeFileAtomically(missing, "x", Language::Ukrainian),
                 QStringLiteral("папки %1/нет не існує").arg(dir.path()));
        // t.csv is the only file left: neither the replacement nor the failed writes leave other
        // files in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.csv"});
    }
};

QTEST_APPLESS_MAIN(TestCalculationSheet)
#include "test_calculationsheet.moc"
