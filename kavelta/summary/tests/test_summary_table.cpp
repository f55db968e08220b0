// The summary as a table: the headings and cells in either language, the short form of a
// length, and the sheet a spreadsheet or a delimited text is written from.
#include "records.h"

#include "kavelta/calc/calculation.h"
#include "kavelta/summary/summarytable.h"
#include "kavelta/summary/summarytexts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kavelta;
using namespace kavelta::summary;
using files::SheetCell;

// QTest::addColumn needs SummaryColumn registered as a metatype before it can be used as a column
// type.
Q_DECLARE_METATYPE(kavelta::summary::SummaryColumn)

namespace {

// Uses the same as-of date as the good-record test, so the totals expected below are the ones
// checked there.
const QDate kAsOf(2014, 12, 31);

// The good record, as of 31.12.2014, with the steps 5, 10 and 25, and a file not found.
std::vector<RecordSummary> fixture(const QTemporaryDir& dir) {
    // One scratch Calculation serves both records. The second path names a file that is never
    // written, so its summary is the unread record.
    SummaryOptions o;
    o.count.dismissalDayCounts = false;
    o.asOf = kAsOf;
    o.steps = {5, 10, 25};
    Calculation scratch;
    const QString good = records::write(dir.path(), QStringLiteral("a.kav"), records::good());
    return {summarizeRecord(good, o, scratch),
            summarizeRecord(dir.filePath(QStringLiteral("gone.kav")), o, scratch)};
}

// "text 20-00-00", "number 20", "date 31.08.2020", "empty".
QString cellOf(const SheetCell& cell) {
    // Each string is prefixed with the cell's kind, so a comparison checks the kind as well as the
    // value.
    switch (cell.kind) {
    case SheetCell::Kind::Text:
        return QStringLiteral("text ") + cell.text;
    case SheetCell::Kind::Number:
        return QStringLiteral("number ") + QString::number(cell.number);
    case SheetCell::Kind::Date:
        return QStringLiteral("date ") + cell.date.toString(QStringLiteral("dd.MM.yyyy"));
    case SheetCell::Kind::Empty:
        // Empty breaks out to the shared return; any value not named in the switch would also end
        // there as "empty".
        break;
    }
    return QStringLiteral("empty");
}

// Gives one string per cell, in the row's column order.
QStringList cellsOf(const files::SheetRow& row) {
    QStringList out;
    for (const SheetCell& cell : row.cells)
        out << cellOf(cell);
    return out;
}

} // namespace

class TestSummaryTable : public QObject {
    Q_OBJECT
private slots:
    // Rows use the Russian calendar view unless marked otherwise. As of 31.12.2014, the next step
    // is 25 years. By calendar it never comes, so its date cell holds the "never" word of the
    // chosen language. By preferential it falls on 31.08.2020. A read record's failure cell is
    // empty.
    void cellText_ofAReadRecord_data() {
        QTest::addColumn<SummaryColumn>("column");
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<bool>("preferential");
        QTest::addColumn<QString>("text");
        using C = SummaryColumn;
        // clang-format off
        QTest::newRow("name")                   << C::Name             << false << false << "Иванов Иван";
        QTest::newRow("calendar")               << C::Calendar         << false << false << "20-00-00";
        QTest::newRow("preferential")           << C::Preferential     << false << false << "25-00-00";
        QTest::newRow("net")                    << C::Net              << false << false << "05-00-00";
        QTest::newRow("as of, calendar")        << C::AsOfCalendar     << false << false << "14-04-00";
        QTest::newRow("as of, preferential")    << C::AsOfPreferential << false << false << "16-06-00";
        QTest::newRow("step by calendar")       << C::StepYears        << false << false << "25";
        QTest::newRow("never, Russian")         << C::StepDate         << false << false << "не наступит";
        QTest::newRow("never, Ukrainian")       << C::StepDate         << true  << false << "не настане";
        QTest::newRow("step date, preferential") << C::StepDate        << false << true  << "31.08.2020";
        QTest::newRow("errors")                 << C::Errors           << false << false << "0";
        QTest::newRow("notices")                << C::Notices          << false << false << "0";
        QTest::newRow("no failure")             << C::Failure          << false << false << "";
        // clang-format on
    }
    void cellText_ofAReadRecord() {
        QFETCH(SummaryColumn, column);
        QFETCH(bool, ukrainian);
        QFETCH(bool, preferential);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const SummaryView view{kAsOf, preferential ? StepTotal::Preferential : StepTotal::Calendar,
                               ukrainian ? Language::Ukrainian : Language::Russian};
        // fixture is rebuilt in the row's own temporary dir, and index 0 is the good record.
        QCOMPARE(cellText(fixture(dir)[0], column, view), text);
    }

    // kSummaryColumns has twelve columns. An unread record fills only the first, with its path,
    // and the last, with its reason; the ten columns between stay empty.
    void unreadRecord_hasItsFileAndReasonOnly() {
        QTemporaryDir dir;
        const RecordSummary gone = fixture(dir)[1];
        const SummaryView view{kAsOf, StepTotal::Calendar, Language::Russian};
        QStringList cells;
        for (SummaryColumn column : kSummaryColumns)
            cells << cellText(gone, column, view);
        QCOMPARE(cells, (QStringList{dir.filePath(QStringLiteral("gone.kav")), "", "", "", "", "",
                                     "", "", "", "", "", "файл не найден"}));
    }

    // Checks the full list of Russian headings; for Ukrainian only the name and calendar headings
    // are compared.
    void headings_inBothLanguages() {
        QStringList russian, ukrainian;
        for (SummaryColumn column : kSummaryColumns) {
            russian << columnHeading(column, Language::Russian);
            ukrainian << columnHeading(column, Language::Ukrainian);
        }
        QCOMPARE(russian,
                 (QStringList{"Файл", "Ф.И.О.", "Календарная", "Льготная", "Чистая льготная",
                              "Календарная на дату", "Льготная на дату", "Ступень, лет",
                              "Дата ступени", "Ошибок", "Замечаний", "Ошибка чтения"}));
        QCOMPARE(ukrainian.mid(1, 2), (QStringList{"П.І.Б.", "Календарна"}));
    }

    // A total comes in years, months and days; a negative net in days alone.
    void lengthText_data() {
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("zero")           << 0   << 0 << 0    << "00-00-00";
        QTest::newRow("years")          << 5   << 1 << 15   << "05-01-15";
        QTest::newRow("past 99 years")  << 120 << 0 << 0    << "120-00-00";
        QTest::newRow("negative")       << 0   << 0 << -120 << "-00-04-00";
        QTest::newRow("negative years") << 0   << 0 << -725 << "-02-00-05";
        // clang-format on
    }
    void lengthText() {
        QFETCH(int, years);
        QFETCH(int, months);
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(summary::lengthText(Span{years, months, days}), text);
    }

    // In the spreadsheet layout, each of the five length columns becomes a text cell plus year,
    // month and day numbers. With the other seven columns that makes 27. The step years are a
    // number and the step date is a date cell. The given title is passed through unchanged.
    void spreadsheet_hasNumbersAndDatesBesideTheTexts() {
        QTemporaryDir dir;
        const std::vector<RecordSummary> records = fixture(dir);
        const files::Sheet sheet =
            summarySheet(records, {kAsOf, StepTotal::Preferential, Language::Russian},
                         SheetLayout::Spreadsheet, QStringLiteral("на 31.12.2014"));
        QCOMPARE(sheet.title, QStringLiteral("на 31.12.2014"));
        QCOMPARE(sheet.header.size(), 27);
        QCOMPARE(sheet.header.mid(2, 5),
                 (QStringList{"Календарная", "Календарная, лет", "Календарная, мес.",
                              "Календарная, дн.", "Льготная"}));
        QCOMPARE(sheet.rows.size(), 2);
        const QString file = QStringLiteral("text ") + records[0].file;
        QCOMPARE(cellsOf(sheet.rows[0]),
                 (QStringList{file,       "text Иванов Иван", "text 20-00-00", "number 20",
                              "number 0", "number 0",         "text 25-00-00", "number 25",
                              "number 0", "number 0",         "text 05-00-00", "number 5",
                              "number 0", "number 0",         "text 14-04-00", "number 14",
                              "number 4", "number 0",         "text 16-06-00", "number 16",
                              "number 6", "number 0",         "number 25",     "date 31.08.2020",
                              "number 0", "number 0",         "empty"}));
        // The unread row still has 27 cells. Only the file and the reason are filled, which leaves
        // 25 empty.
        const QStringList gone = cellsOf(sheet.rows[1]);
        QCOMPARE(gone.size(), 27);
        QCOMPARE(gone.last(), QStringLiteral("text файл не найден"));
        QCOMPARE(gone.count(QStringLiteral("empty")), 25);
    }

    // In the texts layout, each of the twelve columns is one text cell, numbers included. An empty
    // failure stays an empty cell, and the sheet takes its name from the language.
    void texts_areOneTextCellPerColumn() {
        QTemporaryDir dir;
        const files::Sheet sheet = summarySheet(
            fixture(dir), {kAsOf, StepTotal::Calendar, Language::Ukrainian}, SheetLayout::Texts);
        QCOMPARE(sheet.name, QStringLiteral("Зведення"));
        QCOMPARE(sheet.header.size(), 12);
        QCOMPARE(cellsOf(sheet.rows[0]).mid(7),
                 (QStringList{"text 25", "text не настане", "text 0", "text 0", "empty"}));
    }
};

QTEST_APPLESS_MAIN(TestSummaryTable)
#include "test_summary_table.moc"
