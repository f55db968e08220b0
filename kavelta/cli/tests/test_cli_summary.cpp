// `kavelta-cli summary` over a small folder: every format, the month's due records, the
// orders, the exit codes and the file of `-o`.
#include "clirun.h"

#include "kavelta/files/tests/xlsxcells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using clirun::lines;
using clirun::run;

namespace {

// The date and steps shared by most summary runs, appended after the command's own arguments.
const QStringList kAsOf{"--as-of", "31.12.2014", "--steps", "5,10,25"};

// A length in the JSON form: years, months and days as integers.
QJsonObject length(int years, int months, int days) {
    return {{"years", years}, {"months", months}, {"days", days}};
}

// The file column of each line after the header.
QStringList filesOf(const QByteArray& tsv) {
    // mid(1) drops the header line, and the first tab-separated field of each remaining line is
    // the file.
    QStringList out;
    for (const QString& line : lines(tsv).mid(1))
        out << line.section(u'\t', 0, 0);
    return out;
}

} // namespace

// Runs summary over the Folder's four records, in each format, with the due filter, the sort
// orders, the exit codes and writing with -o.
class TestCliSummary : public QObject {
    Q_OBJECT
private slots:
    // As of 31.12.2014, a.kav has 14-04-00 calendar years, so steps 5 and 10 are reached and 25 is
    // next. Its 20-year calendar total never reaches 25, hence "не наступит". The unread record
    // adds nothing to standard error.
    void text_alignsTheColumnsUnderTheTitle() {
        clirun::Folder folder;
        const clirun::Run r = run(QStringList{"summary", "a.kav", "d.kav"} + kAsOf);
        QCOMPARE(r.code, 2);
        const QStringList out = lines(r.out);
        QCOMPARE(
            out.mid(0, 3),
            (QStringList{
                "Стаж на 31.12.2014; ступени: 5, 10, 25 (по календарному)",
                "Файл   Ф.И.О.       Календарная  Льготная  Чистая льготная  Календарная на дату  "
                "Льготная на дату  Ступень, лет  Дата ступени  Ошибок  Замечаний  Ошибка чтения",
                "a.kav  Иванов Иван  20-00-00     25-00-00  05-00-00         14-04-00             "
                "16-06-00          25            не наступит   0       0"}));
        // The unread record: its file, blanks, and the reason under its heading.
        const qsizetype reasonColumn = out[1].indexOf(QStringLiteral("Ошибка чтения"));
        // The unread line holds the file, then blanks up to the column of the "Ошибка чтения"
        // heading, then the reason.
        QCOMPARE(out.value(3), QStringLiteral("d.kav").leftJustified(reasonColumn) +
                                   QStringLiteral("не файл расчёта: в нём не текст"));
        QCOMPARE(r.err, QString());
    }

    // Given ".", the paths print as "./x.kav" in path order. c.kav's CR and LF are written as the
    // two-character escapes \r and \n, so the record stays on one line. b.kav has 13 years, so its
    // next step is 25, while c.kav's 3 years leave 5 as its next. d.kav gets ten empty fields
    // before its reason.
    void tsv_keepsEveryRecordOnOneLine() {
        clirun::Folder folder;
        const clirun::Run r = run(QStringList{"summary", ".", "--format", "tsv"} + kAsOf);
        QCOMPARE(
            lines(r.out),
            (QStringList{
                "Файл\tФ.И.О.\tКалендарная\tЛьготная\tЧистая льготная\tКалендарная на дату\t"
                "Льготная на дату\tСтупень, лет\tДата ступени\tОшибок\tЗамечаний\tОшибка чтения",
                "./a.kav\tИванов Иван\t20-00-00\t25-00-00\t05-00-00\t14-04-00\t16-06-00\t25\t"
                "не наступит\t0\t0\t",
                "./b.kav\tПетров Пётр\t13-00-00\t13-00-00\t00-00-00\t13-00-00\t13-00-00\t25\t"
                "не наступит\t1\t1\t",
                "./c.kav\tКоваль, \"Олег\"\\r\\nмладший\t03-00-00\t03-00-00\t00-00-00\t03-00-00\t"
                "03-00-00\t5\tне наступит\t0\t0\t",
                "./d.kav\t\t\t\t\t\t\t\t\t\t\tне файл расчёта: в нём не текст"}));
    }

    // Fields holding a comma, quote or line break are quoted, and inner quotes are doubled. The
    // header "Ступень, лет" is quoted for its comma, and lines end with CRLF.
    void csv_quotesTheNameAsRfc4180Asks() {
        clirun::Folder folder;
        const clirun::Run r = run(QStringList{"summary", "c.kav", "--format", "csv"} + kAsOf);
        QCOMPARE(r.code, 0);
        QCOMPARE(
            QString::fromUtf8(r.out),
            QStringLiteral("Файл,Ф.И.О.,Календарная,Льготная,Чистая льготная,Календарная на "
                           "дату,Льготная на дату,\"Ступень, лет\",Дата ступени,Ошибок,Замечаний,"
                           "Ошибка чтения\r\n"
                           "c.kav,\"Коваль, \"\"Олег\"\"\r\nмладший\",03-00-00,03-00-00,"
                           "00-00-00,03-00-00,03-00-00,5,не наступит,0,0,\r\n"));
    }

    // With --by preferential, a.kav's next step is 25, reached by its preferential total on
    // 31.08.2020. c.kav's next step 5 has a null date. The unread d.kav has only file and error,
    // and the steps array keeps the order 5, 10, 25.
    void json_isOneDocumentWithLengthsAsObjects() {
        clirun::Folder folder;
        const clirun::Run r = run(QStringList{"summary", "a.kav", "c.kav", "d.kav", "--format",
                                              "json", "--by", "preferential"} +
                                  kAsOf);
        QCOMPARE(r.code, 2);
        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc["as_of"].toString(), QStringLiteral("2014-12-31"));
        QCOMPARE(doc["steps"].toArray(), (QJsonArray{5, 10, 25}));
        const QJsonArray records = doc["records"].toArray();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].toObject(),
                 (QJsonObject{{"file", "a.kav"},
                              {"name", "Иванов Иван"},
                              {"calendar", length(20, 0, 0)},
                              {"preferential", length(25, 0, 0)},
                              {"net", length(5, 0, 0)},
                              {"as_of_calendar", length(14, 4, 0)},
                              {"as_of_preferential", length(16, 6, 0)},
                              {"next_step", QJsonObject{{"years", 25}, {"date", "2020-08-31"}}},
                              {"errors", 0},
                              {"notices", 0}}));
        QCOMPARE(records[1].toObject()["name"].toString(),
                 QStringLiteral("Коваль, \"Олег\"\r\nмладший"));
        QCOMPARE(records[1].toObject()["next_step"].toObject(),
                 (QJsonObject{{"years", 5}, {"date", QJsonValue::Null}}));
        QCOMPARE(records[2].toObject(),
                 (QJsonObject{{"file", "d.kav"}, {"error", "не файл расчёта: в нём не текст"}}));
    }

    // By 2030 both steps are reached, so next_step is null. The rows end in 2020, so the calendar
    // length as of the date stays at the 20-year total.
    void json_everyStepReached_hasNoNextStep() {
        clirun::Folder folder;
        const clirun::Run r = run(
            {"summary", "a.kav", "--format", "json", "--steps", "1,5", "--as-of", "2030-01-01"});
        const QJsonObject a = QJsonDocument::fromJson(r.out)["records"][0].toObject();
        QVERIFY(a["next_step"].isNull());
        QCOMPARE(a["as_of_calendar"].toObject(), length(20, 0, 0));
    }

    // Needs the unzip tool to read the cells back. -o sends the sheet to out.xlsx and leaves
    // standard output empty. Each expected cell reads "kind value" plus a style word where one is
    // set. Lengths appear as text and also as numbers in later columns, for example C3 "20-00-00"
    // then D3 20. A step that is reached gets a real date cell.
    void xlsx_holdsTextsNumbersAndDates() {
        if (!xlsxcells::haveUnzip()) QSKIP("unzip is not installed (scripts/packages.txt)");
        clirun::Folder folder;
        const clirun::Run r = run(QStringList{"summary", "a.kav", "c.kav", "--format", "xlsx",
                                              "--by", "preferential", "-o", "out.xlsx"} +
                                  kAsOf);
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.isEmpty());
        const QMap<QString, QString> cells = xlsxcells::cells(QStringLiteral("out.xlsx"));
        // clang-format off
        const QList<std::pair<const char*, const char*>> expected = {
            {"A1",  "text Стаж на 31.12.2014; ступени: 5, 10, 25 (по льготному) bold"},
            {"A2",  "text Файл bold"},
            {"C2",  "text Календарная bold"},
            {"D2",  "text Календарная, лет bold"},
            {"A3",  "text a.kav"},
            {"B3",  "text Иванов Иван"},
            {"C3",  "text 20-00-00"},
            {"D3",  "number 20"},
            {"G3",  "text 25-00-00"},
            {"S3",  "text 16-06-00"},
            {"U3",  "number 6"},
            {"W3",  "number 25"},
            {"X3",  "date 31.08.2020"},
            {"Y3",  "number 0"},
            {"B4",  "text Коваль, \"Олег\"\nмладший wrapped"}, // a spreadsheet breaks lines by LF
            {"W4",  "number 5"},
            {"X4",  "text не наступит"},
        };
        // clang-format on
        for (const auto& [ref, cell] : expected)
            QCOMPARE(cells.value(QLatin1String(ref)), QString::fromUtf8(cell));
        // A read record leaves the reason column empty, so no such cell is written.
        QVERIFY(!cells.contains(QStringLiteral("AA3"))); // no reason: the record was read
    }

    // The month's bonus order: the records with a step dated in the range, both ends
    // included, and the ones not read (nothing says they are not due).
    void due_keepsExactlyTheRecordsWithAStepInTheRange_data() {
        // With calendar totals, a.kav reaches 5 years on 31.08.2005 and 10 years on 31.08.2010, so
        // August 2010 keeps it. d.kav is kept in every row. In "a day short", a.kav's 5-year step
        // falls one day before the start. By calendar a.kav never reaches 25, which is why only
        // the preferential total keeps it for August 2020.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("August 2010")              << QStringList{"--due", "01.08.2010", "31.08.2010"} << QStringList{"a.kav", "d.kav"};
        QTest::newRow("both ends on steps")       << QStringList{"--due", "2004-12-31", "2005-08-31"} << QStringList{"a.kav", "b.kav", "d.kav"};
        QTest::newRow("a day short of a step")    << QStringList{"--due", "01.09.2005", "30.12.2008"} << QStringList{"d.kav"};
        QTest::newRow("by preferential, 2020")    << QStringList{"--due", "01.08.2020", "31.08.2020", "--by", "preferential"} << QStringList{"a.kav", "d.kav"};
        QTest::newRow("by calendar, 2020")        << QStringList{"--due", "01.08.2020", "31.08.2020"} << QStringList{"d.kav"};
        // clang-format on
    }
    void due_keepsExactlyTheRecordsWithAStepInTheRange() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        clirun::Folder folder;
        const clirun::Run r = run(QStringList{"summary", "a.kav", "b.kav", "c.kav", "d.kav",
                                              "--format", "tsv", "--steps", "5,10,25"} +
                                  arguments);
        // Only the file column is compared, so the order of the kept files matters as well as the
        // set.
        QCOMPARE(filesOf(r.out), files);
    }

    void sort_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("file, the default") << QStringList{}                                        << QStringList{"a.kav", "b.kav", "c.kav", "d.kav"};
        QTest::newRow("name")              << QStringList{"--sort", "name"}                        << QStringList{"a.kav", "c.kav", "b.kav", "d.kav"};
        QTest::newRow("next step")         << QStringList{"--sort", "next", "--as-of", "01.01.2004"} << QStringList{"b.kav", "a.kav", "c.kav", "d.kav"};
        // clang-format on
    }
    void sort() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        clirun::Folder folder;
        // The files are given in reverse, so every order must come from the sorting, not from the
        // arguments.
        const clirun::Run r = run(QStringList{"summary", "d.kav", "c.kav", "b.kav", "a.kav",
                                              "--format", "tsv", "--steps", "5,10,25"} +
                                  arguments);
        QCOMPARE(filesOf(r.out), files);
    }

    void exitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        // clang-format off
        QTest::newRow("all read")                      << QStringList{"summary", "a.kav", "b.kav"}                     << 0;
        QTest::newRow("errors found, not asked")       << QStringList{"summary", "b.kav"}                              << 0;
        QTest::newRow("errors found, --fail-on-errors") << QStringList{"summary", "b.kav", "--fail-on-errors"}         << 1;
        QTest::newRow("no errors, --fail-on-errors")   << QStringList{"summary", "a.kav", "--fail-on-errors"}          << 0;
        QTest::newRow("a file not read")               << QStringList{"summary", "a.kav", "d.kav"}                     << 2;
        QTest::newRow("not read wins over errors")     << QStringList{"summary", "b.kav", "d.kav", "--fail-on-errors"} << 2;
        QTest::newRow("missing file")                  << QStringList{"summary", "gone.kav"}                           << 2;
        // xlsx is refused for show while parsing, before any file is read.
        QTest::newRow("xlsx for show")                 << QStringList{"show", "a.kav", "--format", "xlsx"}             << 2;
        // clang-format on
    }
    void exitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        clirun::Folder folder;
        QCOMPARE(run(arguments).code, code);
    }

    void folderWithoutRecords_saysSo() {
        clirun::Folder folder;
        QDir().mkdir(QStringLiteral("empty"));
        // An empty folder leaves no files, so the code is 2. The complaint names the folder in the
        // language asked for.
        const clirun::Run r = run({"summary", "empty"});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, QStringLiteral("kavelta-cli: в папке empty нет файлов .kav\n"));
        QCOMPARE(run({"summary", "empty", "--lang", "uk"}).err,
                 QStringLiteral("kavelta-cli: у папці empty немає файлів .kav\n"));
    }

    // Sorted by path, as always unless another order is asked for.
    void recursive_readsTheSubfoldersToo() {
        clirun::Folder folder;
        // Relative to the current folder, so e.kav lands in the Folder's "sub".
        records::write(QStringLiteral("sub"), QStringLiteral("e.kav"), records::good());
        // Without --recursive, "sub" is read only because it is named. Entries under "./" sort
        // before "sub/" whatever the argument order.
        QCOMPARE(filesOf(run({"summary", "sub", ".", "--format", "tsv"}).out),
                 (QStringList{"./a.kav", "./b.kav", "./c.kav", "./d.kav", "sub/e.kav"}));
        QCOMPARE(filesOf(run({"summary", ".", "--recursive", "--format", "tsv"}).out),
                 (QStringList{"./a.kav", "./b.kav", "./c.kav", "./d.kav", "./sub/e.kav"}));
    }

    void method_calendarCountsByTheCalendar() {
        clirun::Folder folder;
        records::write(folder.path(), QStringLiteral("f.kav"),
                       records::fileText(QStringLiteral("Ф"), {"15.01.2001|10.03.2001|1"}));
        const auto calendarOf = [](const QStringList& more) {
            return lines(run(QStringList{"summary", "f.kav", "--format", "tsv"} + more).out)
                .value(1)
                .section(u'\t', 2, 2);
        };
        // 30-day months: 10 - 15 + 30 days; the calendar: 17 days of January, February,
        // 9 days of March (the day of dismissal not counted).
        QCOMPARE(calendarOf({}), QStringLiteral("00-01-25"));
        // The calendar method counts 17 + 0 + 9 days as 1 month and 26 days, one day more than the
        // default 360-day count.
        QCOMPARE(calendarOf({"--method", "calendar"}), QStringLiteral("00-01-26"));
        QCOMPARE(calendarOf({"--method", "360"}), QStringLiteral("00-01-25"));
    }

    void ukrainian_headingsAndWords() {
        clirun::Folder folder;
        const QStringList out = lines(
            run(QStringList{"summary", "a.kav", "--format", "tsv", "--lang", "uk"} + kAsOf).out);
        // The header and the "never" word of the step date are both Ukrainian with --lang uk.
        QCOMPARE(out.value(0).section(u'\t', 0, 2), QStringLiteral("Файл\tП.І.Б.\tКалендарна"));
        QCOMPARE(out.value(1).section(u'\t', 8, 8), QStringLiteral("не настане"));
    }

    void output_writesTheFileAndNothingToTheScreen() {
        clirun::Folder folder;
        const clirun::Run r = run({"summary", "a.kav", "--format", "tsv", "-o", "out.tsv"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.isEmpty());
        // The written file holds the same TSV that standard output would have shown.
        QFile file(QStringLiteral("out.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(filesOf(file.readAll()), QStringList{"a.kav"});
    }

    void output_notWritable_saysWhyAndEndsWith2() {
        clirun::Folder folder;
        // The path's folders do not exist, so the write fails with 2. Standard output stays empty
        // because runCli clears the output even then.
        const clirun::Run r = run({"summary", "a.kav", "-o", "no/such/folder/out.txt"});
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith(
                     QStringLiteral("kavelta-cli: файл no/such/folder/out.txt не записан: ")),
                 qPrintable(r.err));
    }
};

// Builds no application object; the Folder's working folder and settings are set up per slot.
QTEST_APPLESS_MAIN(TestCliSummary)
#include "test_cli_summary.moc"
