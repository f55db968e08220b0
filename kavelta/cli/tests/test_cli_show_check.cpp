// `kavelta-cli show` and `check` on the small folder of the summary's tests: the texts, the
// delimited lines, the JSON and the exit codes.
#include "clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using clirun::lines;
using clirun::run;

namespace {

// A length as the JSON output shows it: one object with integer years, months and days.
QJsonObject length(int years, int months, int days) {
    return {{"years", years}, {"months", months}, {"days", days}};
}

} // namespace

// Runs show and check in-process on the Folder's four records and compares texts, delimited lines,
// JSON and exit codes.
class TestCliShowCheck : public QObject {
    Q_OBJECT
private slots:
    // Steps given as "25,5" come out ascending. Row 2's 10 years at 1.5 make 15 preferential
    // years, so the totals are 20 and 25 and the net is 25 − 20 = 5. By 31.12.2014, row 2 has
    // 4-04-00, or 6-06-00 at 1.5, giving 16-06-00. The 25-year step is never reached by the 20
    // calendar years.
    void show_text_rowsTotalsAndStepDates() {
        clirun::Folder folder;
        const clirun::Run r = run({"show", "a.kav", "--as-of", "31.12.2014", "--steps", "25,5"});
        QCOMPARE(r.code, 0);
        QCOMPARE(
            lines(r.out),
            (QStringList{"Файл: a.kav", "Ф.И.О.: Иванов Иван",
                         "№  Начало      Конец       Коэф.  Календарный  Льготный  Примечание",
                         "1  01.09.2000  31.08.2010  1      10-00-00     10-00-00  Завод",
                         "2  01.09.2010  31.08.2020  1.5    10-00-00     15-00-00  Шахта",
                         "Календарный стаж: 20 лет 00 месяцев 00 дней",
                         "Льготный стаж: 25 лет 00 месяцев 00 дней",
                         "Чистый льготный стаж: 5 лет 0 месяцев 0 дней",
                         "Стаж на 31.12.2014: календарный 14-04-00, льготный 16-06-00",
                         "Ступень 5 лет: 31.08.2005 по календарному, 31.08.2005 по льготному",
                         "Ступень 25 лет: не наступит по календарному, 31.08.2020 по льготному"}));
    }

    // Without --as-of there are no as-of or step lines. The name's line break splits it over two
    // printed lines, and an empty line separates the records. The unread file is one "file:
    // reason" line and makes the code 2.
    void show_withoutAsOf_hasNoDatesAndAnUnreadFileIsOneLine() {
        clirun::Folder folder;
        const clirun::Run r = run({"show", "c.kav", "d.kav"});
        // This line pins the two-digit year in the totals lines and the unpadded figures of the
        // net line.
        QCOMPARE(r.code, 2);
        QCOMPARE(lines(r.out),
                 (QStringList{"Файл: c.kav", "Ф.И.О.: Коваль, \"Олег\"", "младший",
                              "№  Начало      Конец       Коэф.  Календарный  Льготный  Примечание",
                              "1  01.01.2000  31.12.2002  1      03-00-00     03-00-00",
                              "Календарный стаж: 03 лет 00 месяцев 00 дней",
                              "Льготный стаж: 03 лет 00 месяцев 00 дней",
                              "Чистый льготный стаж: 0 лет 0 месяцев 0 дней", "",
                              "d.kav: не файл расчёта: в нём не текст"}));
    }

    // Each row is one CSV line, followed by lines labelled итого, на дату and ступень 5. The name
    // is quoted with doubled quotes and a CRLF inside. By 31.12.2001, c.kav has 02-00-00, and its
    // 3-year total never reaches a 5-year step.
    void show_csv_aLinePerRowThenTotalsAsOfAndSteps() {
        clirun::Folder folder;
        const clirun::Run r =
            run({"show", "c.kav", "--format", "csv", "--as-of", "2001-12-31", "--steps", "5"});
        QCOMPARE(
            QString::fromUtf8(r.out),
            QStringLiteral(
                "Файл,Ф.И.О.,№,Начало,Конец,Коэф.,Календарный,Льготный,Чистый льготный,"
                "Примечание,Ошибка чтения\r\n"
                "c.kav,\"Коваль, \"\"Олег\"\"\r\nмладший\",1,01.01.2000,31.12.2002,1,03-00-00,"
                "03-00-00,,,\r\n"
                "c.kav,\"Коваль, \"\"Олег\"\"\r\nмладший\",итого,,,,03-00-00,03-00-00,00-00-00,"
                ",\r\n"
                "c.kav,\"Коваль, \"\"Олег\"\"\r\nмладший\",на дату,31.12.2001,,,02-00-00,"
                "02-00-00,,,\r\n"
                "c.kav,\"Коваль, \"\"Олег\"\"\r\nмладший\",ступень 5,,,,не наступит,"
                "не наступит,,,\r\n"));
    }

    // Dates are ISO strings. The coefficient is a JSON number, so 1 and 1.5 both compare as
    // numbers. A step never reached has a null date, and an unread record holds only file and
    // error.
    void show_json_rowsAndStepsAsTheDocumentHasThem() {
        clirun::Folder folder;
        const clirun::Run r = run({"show", "a.kav", "d.kav", "--format", "json", "--as-of",
                                   "31.12.2014", "--steps", "25"});
        QCOMPARE(r.code, 2);
        const QJsonArray records = QJsonDocument::fromJson(r.out)["records"].toArray();
        QCOMPARE(records.size(), 2);
        const QJsonObject a = records[0].toObject();
        QCOMPARE(a["rows"].toArray(), (QJsonArray{QJsonObject{{"row", 1},
                                                              {"start", "2000-09-01"},
                                                              {"end", "2010-08-31"},
                                                              {"coefficient", 1},
                                                              {"calendar", length(10, 0, 0)},
                                                              {"preferential", length(10, 0, 0)},
                                                              {"note", "Завод"}},
                                                  QJsonObject{{"row", 2},
                                                              {"start", "2010-09-01"},
                                                              {"end", "2020-08-31"},
                                                              {"coefficient", 1.5},
                                                              {"calendar", length(10, 0, 0)},
                                                              {"preferential", length(15, 0, 0)},
                                                              {"note", "Шахта"}}}));
        QCOMPARE(a["calendar"].toObject(), length(20, 0, 0));
        QCOMPARE(a["net"].toObject(), length(5, 0, 0));
        QCOMPARE(a["as_of"].toString(), QStringLiteral("2014-12-31"));
        QCOMPARE(a["as_of_preferential"].toObject(), length(16, 6, 0));
        QCOMPARE(a["steps"].toArray(),
                 (QJsonArray{QJsonObject{{"years", 25},
                                         {"calendar_date", QJsonValue::Null},
                                         {"preferential_date", "2020-08-31"}}}));
        QCOMPARE(records[1].toObject(),
                 (QJsonObject{{"file", "d.kav"}, {"error", "не файл расчёта: в нём не текст"}}));
    }

    void show_json_withoutAsOf_hasNoAsOfFields() {
        clirun::Folder folder;
        const QJsonObject a =
            QJsonDocument::fromJson(run({"show", "a.kav", "--format", "json"}).out)["records"][0]
                .toObject();
        // QJsonObject::keys returns the keys sorted. Without --as-of, neither as_of, the as_of_*
        // lengths nor steps appear.
        QCOMPARE(a.keys(),
                 (QStringList{"calendar", "file", "name", "net", "preferential", "rows"}));
    }

    // Each finding is one "file:rows: severity: text" line, and a file without findings gets one
    // "Замечаний нет" line. An error-level finding in b.kav makes check end with 1 without
    // --fail-on-errors.
    void check_text_aFindingALine() {
        clirun::Folder folder;
        const clirun::Run r = run({"check", "b.kav", "a.kav"});
        QCOMPARE(r.code, 1);
        QCOMPARE(lines(r.out),
                 (QStringList{
                     "b.kav:1,2: ошибка: Строки 1 и 2 пересекаются: с 01.01.2005 по 31.12.2005, "
                     "364 календарных дня; в расчёте дважды посчитано 360 дней (1 год).",
                     "b.kav:2,3: замечание: Между строками 2 и 3 перерыв: с 01.01.2011 по "
                     "31.12.2011, 365 календарных дней; в расчёте 360 дней (1 год).",
                     "a.kav: Замечаний нет"}));
    }

    // The Ukrainian header and severity word; only the first four fields of the finding line are
    // compared.
    void check_tsvInUkrainian() {
        clirun::Folder folder;
        const clirun::Run r = run({"check", "b.kav", "--format", "tsv", "--lang", "uk"});
        QCOMPARE(lines(r.out).value(0), QStringLiteral("Файл\tП.І.Б.\tРядки\tВид\tЗауваження"));
        QCOMPARE(lines(r.out).value(1).section(u'\t', 0, 3),
                 QStringLiteral("b.kav\tПетров Пётр\t1, 2\tпомилка"));
    }

    // Records follow the order of the arguments. A missing file becomes an entry with file and
    // error and makes the code 2. A record without findings keeps an empty findings array.
    void check_json_findingsWithRowsAndSeverity() {
        clirun::Folder folder;
        const clirun::Run r = run({"check", "b.kav", "a.kav", "gone.kav", "--format", "json"});
        QCOMPARE(r.code, 2);
        const QJsonArray records = QJsonDocument::fromJson(r.out)["records"].toArray();
        QCOMPARE(records.size(), 3);
        const QJsonArray findings = records[0]["findings"].toArray();
        QCOMPARE(findings.size(), 2);
        QCOMPARE(findings[0]["rows"].toArray(), (QJsonArray{1, 2}));
        QCOMPARE(findings[0]["severity"].toString(), QStringLiteral("error"));
        QCOMPARE(findings[1]["severity"].toString(), QStringLiteral("notice"));
        QVERIFY(findings[1]["text"].toString().startsWith(QStringLiteral("Между строками 2 и 3")));
        QCOMPARE(
            records[1].toObject(),
            (QJsonObject{{"file", "a.kav"}, {"name", "Иванов Иван"}, {"findings", QJsonArray{}}}));
        QCOMPARE(records[2].toObject(),
                 (QJsonObject{{"file", "gone.kav"}, {"error", "файл не найден"}}));
    }

    // check fails with 1 on errors by itself; show does so only with --fail-on-errors. An unread
    // file gives 2 even when errors were found.
    void exitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        // clang-format off
        QTest::newRow("check, no errors")              << QStringList{"check", "a.kav", "c.kav"}               << 0;
        QTest::newRow("check, an error")               << QStringList{"check", "b.kav"}                        << 1;
        QTest::newRow("check, not read")               << QStringList{"check", "d.kav"}                        << 2;
        QTest::newRow("check, errors and not read")    << QStringList{"check", "b.kav", "d.kav"}               << 2;
        QTest::newRow("show, errors not asked about")  << QStringList{"show", "b.kav"}                         << 0;
        QTest::newRow("show, --fail-on-errors")        << QStringList{"show", "b.kav", "--fail-on-errors"}     << 1;
        // clang-format on
    }
    void exitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        clirun::Folder folder;
        QCOMPARE(run(arguments).code, code);
    }
};

// As in the other test programs, no application object is created; each slot calls runCli
// directly.
QTEST_APPLESS_MAIN(TestCliShowCheck)
#include "test_cli_show_check.moc"
