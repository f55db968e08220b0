/*
 * copyOfCalculation turns a ReportInput and a net total into a CalculationCopy holding a
 * tab-separated plain text and an HTML table of the same cells. Unlike the CSV sheet, interval
 * cells are copied as the grid texts, such as 05-00-00. Rows are kept only when filled, and they
 * keep their grid numbers. Every cell, total and note is flattened to one line. The HTML tests
 * check its structure, that every typed text is escaped, and which tag names appear.
 */
#include "kavelta/files/copytext.h"
#include <QTest>

#include <QRegularExpression>

using namespace kavelta;
using namespace kavelta::files;

namespace {

const QString kCalendar = QStringLiteral("10 лет           00 месяцев  00 дней");
const QString kPreferential = QStringLiteral("12 лет           06 месяцев  00 дней");
// The net total passed to every copy, padding blanks included.
const QString kNet = QStringLiteral("2 лет            6 месяцев  0 дней");

ReportInput calculation(Language language) {
    ReportInput in;
    in.language = language;
    in.name = QStringLiteral("Иванов Иван Иванович");
    in.calendarTotal = kCalendar;
    in.preferentialTotal = kPreferential;
    in.rows[0] = {"01.02.1990", "01.02.1995", "1", "05-00-00", "05-00-00", "Завод"};
    // Grid row 3, with row 2 left empty. Its fourth text, 07-06-00, is printed after the fifth, in
    // the preferential column.
    in.rows[2] = {"01.02.1995", "01.02.2000", "1.5", "07-06-00", "05-00-00", ""};
    return in;
}

} // namespace

class TestCopyText : public QObject {
    Q_OBJECT
private slots:
    void plainText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("Russian") << int(Language::Russian) << QStringLiteral("Иванов Иван Иванович\n" "№\tНачало периода\tКонец периода\tКоэфф.\tКалендарная\tЛьготная\t" "Примечание\n" "1\t01.02.1990\t01.02.1995\t1\t05-00-00\t05-00-00\tЗавод\n" "3\t01.02.1995\t01.02.2000\t1.5\t05-00-00\t07-06-00\t\n" "Календарная выслуга\t10 лет 00 месяцев 00 дней\n" "Льготная выслуга\t12 лет 06 месяцев 00 дней\n" "Чистая льготная выслуга\t2 лет 6 месяцев 0 дней\n");
        QTest::newRow("Ukrainian") << int(Language::Ukrainian) << QStringLiteral("Иванов Иван Иванович\n" "№\tПочаток перiоду\tКiнець перiоду\tКоефiц.\tКалендарна\tПiльгова\t" "Примiтка\n" "1\t01.02.1990\t01.02.1995\t1\t05-00-00\t05-00-00\tЗавод\n" "3\t01.02.1995\t01.02.2000\t1.5\t05-00-00\t07-06-00\t\n" "Календарна вислуга\t10 лет 00 месяцев 00 дней\n" "Пiльгова вислуга\t12 лет 06 месяцев 00 дней\n" "Чiста пiльгова вислуга\t2 лет 6 месяцев 0 дней\n");
        // clang-format on
    }
    void plainText() {
        QFETCH(int, language);
        QFETCH(QString, expected);
        QCOMPARE(copyOfCalculation(calculation(Language(language)), kNet).plainText, expected);
    }

    // Whatever a cell holds, each row stays one line of seven tab-separated cells.
    void cellsStayOnOneLine_data() {
        QTest::addColumn<RowTexts>("row");
        QTest::addColumn<QString>("line");
        // clang-format off
        QTest::newRow("note with CR LF") << RowTexts{"01.02.1990", "01.02.1995", "1", "05-00-00",   "05-00-00",   "Завод\r\nмастер\r\n"} << "1\t01.02.1990\t01.02.1995\t1\t05-00-00\t05-00-00\tЗавод мастер ";
        // A lone LF, a lone CR and a tab each become one space, which keeps exactly six tabs on
        // the line.
        QTest::newRow("lone LF, CR and a tab in the note") << RowTexts{"01.02.1990", "", "", "", "", "а\nб\rв\tг"} << "1\t01.02.1990\t\t\t\t\tа б в г";
        QTest::newRow("blanks kept inside a note") << RowTexts{"", "", "", "", "", "цех  №3"} << "1\t\t\t\t\t\tцех  №3";
        // A preferential interval alone is enough for the row to be copied.
        QTest::newRow("interval only (intervals mode)") << RowTexts{.preferential = "01-06-00"} << "1\t\t\t\t\t01-06-00\t";
        // clang-format on
    }
    void cellsStayOnOneLine() {
        QFETCH(RowTexts, row);
        QFETCH(QString, line);
        ReportInput in;
        in.rows[0] = row;
        const QStringList lines = copyOfCalculation(in, kNet).plainText.split(u'\n');
        QCOMPARE(lines.at(1), line);
        QCOMPARE(lines.at(1).count(u'\t'), 6);
    }

    void filledRows_data() {
        QTest::addColumn<RowTexts>("row");
        QTest::addColumn<bool>("copied");
        QTest::newRow("empty") << RowTexts{} << false;
        QTest::newRow("blanks only") << RowTexts{" ", "", "", "", "", "\r\n"} << false;
        // A coefficient alone does not make a row filled, while a start date or a note alone does.
        QTest::newRow("coefficient alone") << RowTexts{"", "", "1", "", "", ""} << false;
        QTest::newRow("start date alone") << RowTexts{"01.02.1990", "", "", "", "", ""} << true;
        QTest::newRow("note alone") << RowTexts{"", "", "", "", "", "Завод"} << true;
    }
    void filledRows() {
        QFETCH(RowTexts, row);
        QFETCH(bool, copied);
        ReportInput in;
        // Index 29 is grid row 30, matched below at the start of a line.
        in.rows[29] = row;
        const QString text = copyOfCalculation(in, kNet).plainText;
        // In the count below, the final newline adds one empty piece to the split.
        QCOMPARE(text.contains(QStringLiteral("\n30\t")), copied);
        // No name: the headings open the text; three totals close it.
        QCOMPARE(text.split(u'\n').size(), 1 + (copied ? 1 : 0) + 3 + 1);
    }

    // Totals as the window lays them out, on several lines, read as one.
    void totalsOnOneLine() {
        ReportInput in = calculation(Language::Russian);
        // CR LF breaks, runs of blanks and the padding around the last part all become single
        // spaces or vanish.
        in.calendarTotal = QStringLiteral("10 лет\r\n00 месяцев\r\n  00 дней  ");
        // A lone LF in the net total is flattened the same way.
        const CalculationCopy copy = copyOfCalculation(in, QStringLiteral("2 лет\n6 месяцев"));
        QVERIFY(copy.plainText.contains(
            QStringLiteral("\nКалендарная выслуга\t10 лет 00 месяцев 00 дней\n")));
        QVERIFY(copy.plainText.endsWith(
            QStringLiteral("\nЧистая льготная выслуга\t2 лет 6 месяцев\n")));
        QVERIFY(copy.html.contains(QStringLiteral("<b>10 лет 00 месяцев 00 дней</b>")));
    }

    // The lines said about the totals follow them, in the text and the HTML alike.
    void totalsNotesFollowTheTotals() {
        ReportInput in = calculation(Language::Russian);
        // The angle brackets must come out as entities in the HTML but unchanged in the plain
        // text.
        in.totalsNotes = QStringList{QStringLiteral("Способ подсчёта: <30> дней")};
        const CalculationCopy copy = copyOfCalculation(in, kNet);
        QVERIFY(copy.plainText.endsWith(QStringLiteral("\nСпособ подсчёта: <30> дней\n")));
        QVERIFY(copy.html.contains(
            QStringLiteral("</table>\n<p>Способ подсчёта: &lt;30&gt; дней</p>\n</body>")));
    }

    void html_isATableOfTheSameCells() {
        const CalculationCopy copy = copyOfCalculation(calculation(Language::Russian), kNet);
        QVERIFY(copy.html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(copy.html.contains(QStringLiteral("<p><b>Иванов Иван Иванович</b></p>")));
        QVERIFY(copy.html.contains(
            QStringLiteral("<tr><th>№</th><th>Начало периода</th><th>Конец периода</th>"
                           "<th>Коэфф.</th><th>Календарная</th><th>Льготная</th>"
                           "<th>Примечание</th></tr>")));
        QVERIFY(copy.html.contains(
            QStringLiteral("<tr><td>3</td><td>01.02.1995</td><td>01.02.2000</td><td>1.5</td>"
                           "<td>05-00-00</td><td>07-06-00</td><td></td></tr>")));
        // Each total row spans four columns for its label and three for its value, seven in all.
        QVERIFY(copy.html.contains(QStringLiteral(
            "<tr><td colspan=\"4\"><b>Чистая льготная выслуга</b></td><td colspan=\"3\"><b>2 "
            "лет 6 месяцев 0 дней</b></td></tr>")));
        // One heading row, two data rows and three total rows; the name is a paragraph, not a row.
        QCOMPARE(copy.html.count(QStringLiteral("<tr>")), 1 + 2 + 3);
    }

    // Every text is escaped: a name or a note can hold anything the clerk typed.
    void html_escapesEveryText() {
        ReportInput in = calculation(Language::Russian);
        in.name = QStringLiteral("<b>Иванов & \"сын\"</b>");
        in.rows[0].note = QStringLiteral("<script>alert(1)</script> 5 < 6 > 4");
        // A text that already looks like an entity is escaped again, which gives &amp;amp;.
        in.rows[0].start = QStringLiteral("&amp;");
        in.calendarTotal = QStringLiteral("<i>10</i>");
        const QString html = copyOfCalculation(in, QStringLiteral("a&b")).html;
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;Иванов &amp; &quot;сын&quot;&lt;/b&gt;")));
        QVERIFY(html.contains(
            QStringLiteral("<td>&lt;script&gt;alert(1)&lt;/script&gt; 5 &lt; 6 &gt; 4</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>&amp;amp;</td>")));
        QVERIFY(html.contains(QStringLiteral("&lt;i&gt;10&lt;/i&gt;")));
        QVERIFY(html.contains(QStringLiteral("<b>a&amp;b</b>")));
        // Only the table's own tags remain.
        const QRegularExpression tag(QStringLiteral("<(/?)([a-z]+)"));
        QStringList names;
        for (auto it = tag.globalMatch(html); it.hasNext();)
            names << it.next().captured(2);
        names.removeDuplicates();
        names.sort();
        QCOMPARE(names, (QStringList{"b", "body", "head", "html", "meta", "p", "table", "td", "th",
                                     "tr"}));
    }
};

QTEST_APPLESS_MAIN(TestCopyText)
#include "test_copytext.moc"
