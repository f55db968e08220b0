/*
 * Checks how buildReport lays out the service-length report, how long notes are cut into printed
 * pieces, the page footer text and how a report line is padded to plain text. describe flattens
 * each ReportLine to its point size, a bold mark and column:text pieces, so whole reports compare
 * as string lists. twoRows gives a shared input with two printable periods, plus one row with only
 * a start and one with only an end. Tests change language, enterprise, date, notes or mode on top
 * of it.
 */
#include "kavelta/files/report.h"

#include <QTest>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// "10b|8:01.02.1990|30:..." : size, b when bold, then each piece as column:text.
QString describe(const ReportLine& l) {
    QString s = QString::number(l.points) + (l.bold ? QStringLiteral("b") : QString());
    for (const ReportItem& it : l.items)
        s += u'|' + QString::number(it.tab) + u':' + it.text;
    return s;
}

QStringList describe(const Report& r) {
    QStringList out;
    for (const ReportLine& l : r.lines)
        out << describe(l);
    return out;
}

// The rule drawn under the name and around the period rows: 235 dashes at column 3, in 10 points.
const QString kWide = QStringLiteral("10|3:") + QString(235, u'-');

QString letters(int n) {
    QString s;
    // Cycles through 32 consecutive Cyrillic letters from 'а', so pieces cut at different places
    // differ and a wrong offset shows in a comparison.
    for (int i = 0; i < n; ++i)
        s += QChar(u'а' + i % 32);
    return s;
}

// The cutting rule done literally: insert a break after the first b * 55 characters of the
// text as it grows, then split at the breaks.
QStringList literalPieces(QString s) {
    // Trace for 120 letters: the first break goes in at 55, making 122 characters. The next goes
    // in at 110 of the grown text, leaving 53 letters in the second piece, since the first break's
    // two characters count. At b = 3, 165 exceeds 124 and the loop stops, giving pieces of 55, 53
    // and 12.
    if (s.size() > 55 || s.contains(QStringLiteral("\r\n"))) {
        int b = 1;
        do {
            // When only a typed break got the loop entered, with 55 or fewer characters, it runs
            // once without inserting and stops because 110 exceeds the size.
            if (s.size() > 55) s = s.left(b * 55) + QStringLiteral("\r\n") + s.mid(b * 55);
            ++b;
        } while (b * 55 <= s.size());
    }
    QStringList pieces = s.split(QStringLiteral("\r\n"));
    for (QString& p : pieces) {
        // Splitting takes only CRLF pairs; any lone CR or LF left inside a piece is dropped.
        p.remove(u'\r');
        p.remove(u'\n');
    }
    return pieces;
}

ReportInput twoRows(Language lang) {
    ReportInput in;
    in.language = lang;
    in.name = QStringLiteral("Иванов Иван Иванович");
    in.madeOn = QDate(2026, 3, 7);
    // Both totals are printed exactly as given, spacing included, even in the Ukrainian report.
    in.calendarTotal = QStringLiteral("10 лет           00 месяцев  00 дней");
    in.preferentialTotal = QStringLiteral("12 лет           06 месяцев  00 дней");
    // The fourth value is the preferential length and prints at column 81; the fifth prints at
    // column 65, as row 2's expected line shows.
    in.rows[0] = {"01.02.1990", "01.02.1995", "1", "05-00-00", "05-00-00", "Завод"};
    in.rows[2] = {"01.02.1995", "01.02.2000", "1.5", "07-06-00", "05-00-00", ""};
    in.rows[3] = {"01.02.2000", "", "1", "", "", "не печатается"}; // only a start date
    in.rows[4] = {"", "01.02.2000", "1", "", "", ""};              // only an end date
    return in;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void notePieces_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("pieces");
        const QString n120 = letters(120);
        // clang-format off
        QTest::newRow("short note") << QStringLiteral("Завод") << QStringList{"Завод"};
        QTest::newRow("empty") << QString() << QStringList{""};
        QTest::newRow("exactly 55") << letters(55) << QStringList{letters(55)};
        QTest::newRow("56") << letters(56) << QStringList{letters(55), letters(56).mid(55)};
        QTest::newRow("120 in three pieces") << n120 << QStringList{n120.left(55), n120.mid(55, 53), n120.mid(108)};
        // With 108 letters the second break lands at 110, the very end of the grown text, so an
        // empty third piece follows.
        QTest::newRow("108 ends with an empty piece") << letters(108) << QStringList{letters(108).left(55), letters(108).mid(55), ""};
        QTest::newRow("typed break") << QStringLiteral("Завод\r\nмастер") << QStringList{"Завод", "мастер"};
        // A lone LF splits the note as CRLF does.
        QTest::newRow("lone LF is a break too") << QStringLiteral("Завод\nмастер") << QStringList{"Завод", "мастер"};
        QTest::newRow("break at the end") << QStringLiteral("Завод\r\n") << QStringList{"Завод", ""};
        // clang-format on
    }
    void notePieces() {
        QFETCH(QString, note);
        QFETCH(QStringList, pieces);
        QCOMPARE(kavelta::files::notePieces(note), pieces);
    }

    // The one-pass cutting gives what cutting the growing text step by step gives, also
    // with typed breaks that the counting includes.
    void notePieces_sameAsLiteralCutting() {
        for (int n = 0; n <= 400; ++n) {
            const QString plain = letters(n);
            QCOMPARE(kavelta::files::notePieces(plain), literalPieces(plain));
            QString broken = plain;
            // Breaks go in every 41 characters of the growing text from 7 on, and they count
            // toward each 55-character step, as in the literal rule.
            for (int at = 7; at < broken.size(); at += 41)
                broken.insert(at, QStringLiteral("\r\n"));
            QCOMPARE(kavelta::files::notePieces(broken), literalPieces(broken));
        }
    }

    // Far past the 254 cuts a one-byte counter reaches: every character is printed, in order.
    void notePieces_veryLongNote() {
        const QString note = letters(20000);
        const QStringList pieces = kavelta::files::notePieces(note);
        QCOMPARE(pieces.join(QString()), note);
        QCOMPARE(pieces.first().size(), 55);
        // Each cut after the first falls 55 characters after the previous one, two of them the
        // inserted break, so the middle pieces hold 53 letters. (x + 52) / 53 rounds up, giving 1
        // + 377 = 378 pieces for 20000 letters.
        QCOMPARE(pieces.size(), 1 + (20000 - 55 + 52) / 53);
        for (qsizetype k = 1; k + 1 < pieces.size(); ++k)
            QCOMPARE(pieces[k].size(), 53);
    }

    void periods_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("enterprise");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("closing"); // the totals, the date and the signature
        // Language and enterprise travel through the data columns as int and are cast back in
        // periods().
        const int power = int(Enterprise::Power);
        const int civil = int(Enterprise::Civil);
        const int ru = int(Language::Russian);
        const int uk = int(Language::Ukrainian);
        const QString ruColumns = QStringLiteral("10b|5:Начало периода|26:Конец периода|49:Коэфф.|"
                                                 "60:Итог (лет, месяцев, дней)|95:Примечание:");
        // In Russian the gender of the length headings follows the enterprise kind; the Ukrainian
        // headings are the same for both.
        const QStringList ruPower = {ruColumns, "10b|63:Календарная|80:Льготная"};
        const QStringList ruCivil = {ruColumns, "10b|63:Календарный|80:Льготный"};
        const QStringList ukHeadings = {
            "10b|5:Початок перiоду|26:Кiнець перiоду|49:Коефiц.|60:Всього (рокiв, мiсяцiв, "
            "днів)|95:Примiтка:",
            "10b|63:Календарна|80:Пiльгова"};
        const QStringList ruPowerTotals = {
            "10b|12:Итого выслуга лет|40:Календарная -   10 лет           00 месяцев  00 дней",
            "10b|40:Льготная        -   12 лет           06 месяцев  00 дней"};
        const QStringList ruCivilTotals = {
            "10b|12:Итого стаж работы|40:Календарный -   10 лет           00 месяцев  00 дней",
            "10b|40:Льготный        -   12 лет           06 месяцев  00 дней"};
        const QStringList ukTotals = {
            "10b|12:Вислуга рокiв складає|40:Календарна -   10 лет           00 месяцев  00 дней",
            "10b|40:Пiльгова        -   12 лет           06 месяцев  00 дней"};
        const QStringList ruMade = {"10", "10|12:Дата составления: 07.03.2026", "10",
                                    "10|12:Расчёт произвёл: ____________"};
        const QStringList ukMade = {"10", "10|12:Дата складання: 07.03.2026", "10",
                                    "10|12:Розрахунок виконав: ____________"};
        // clang-format off
        QTest::newRow("Russian") << ru << power << ruPower << ruPowerTotals + ruMade;
        QTest::newRow("Russian, civil enterprise") << ru << civil << ruCivil << ruCivilTotals + ruMade;
        QTest::newRow("Ukrainian") << uk << power << ukHeadings << ukTotals + ukMade;
        QTest::newRow("Ukrainian, civil enterprise alike") << uk << civil << ukHeadings << ukTotals + ukMade;
        // clang-format on
    }
    void periods() {
        QFETCH(int, language);
        QFETCH(int, enterprise);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, closing);
        ReportInput in = twoRows(Language(language));
        in.enterprise = Enterprise(enterprise);
        const Report r = buildReport(in);
        QVERIFY(r.landscape);
        // Rows 3 and 4 of twoRows each lack a date and print nothing, so two period lines stand
        // between the rules, followed by one blank line.
        const QStringList rows = {
            kWide, "10|8:01.02.1990|30:01.02.1995|52:1|65:05-00-00|81:05-00-00|95:Завод",
            "10|8:01.02.1995|30:01.02.2000|52:1.5|65:05-00-00|81:07-06-00|95:", kWide, "10"};
        // The expected layout is two blank lines, the name in bold 14 points at column 30, a blank
        // bold line, a rule, the headings, the rows, then the totals, date and signature.
        QCOMPARE(describe(r),
                 QStringList({"10", "10", "14b|30:Иванов Иван Иванович", "10b", kWide}) + headings +
                     rows + closing);
    }

    // A report made without a date leaves a blank to fill in by hand.
    void madeOn_unknownIsABlank() {
        ReportInput in = twoRows(Language::Russian);
        in.madeOn = QDate();
        // A null date prints as an underscore blank in the date line.
        QVERIFY(describe(buildReport(in))
                    .contains(QStringLiteral("10|12:Дата составления: __.__.____")));
    }

    // What is said about the totals stands under them, above the date and the signature.
    void totalsNotes_underTheTotals() {
        ReportInput in = twoRows(Language::Russian);
        in.totalsNotes = QStringList{QStringLiteral("Способ подсчёта: 30 дней в месяце"),
                                     QStringLiteral("Стаж на 01.01.2027")};
        const QStringList lines = describe(buildReport(in));
        const qsizetype at =
            lines.indexOf(QStringLiteral("10|12:Способ подсчёта: 30 дней в месяце"));
        QVERIFY(at > 0);
        // The notes follow the preferential total after one blank line and precede the date after
        // another.
        QCOMPARE(
            lines.mid(at - 2, 6),
            QStringList({"10b|40:Льготная        -   12 лет           06 месяцев  00 дней", "10",
                         "10|12:Способ подсчёта: 30 дней в месяце", "10|12:Стаж на 01.01.2027",
                         "10", "10|12:Дата составления: 07.03.2026"}));
    }

    void periods_longNotes() {
        ReportInput in = twoRows(Language::Russian);
        const QString n120 = letters(120);
        in.rows[0].note = n120;
        in.rows[2].note = QStringLiteral("Завод\r\nмастер");
        const QStringList all = describe(buildReport(in));
        // Searching from index 5 skips the rule at index 4 under the name and finds the one after
        // the two heading lines.
        const qsizetype at = all.indexOf(kWide, 5) + 1; // first line after the headings' rule
        // Further pieces of a note stand alone at column 95, each on its own line, before the next
        // period starts.
        QCOMPARE(
            all.mid(at, 5),
            (QStringList{"10|8:01.02.1990|30:01.02.1995|52:1|65:05-00-00|81:05-00-00|95:" +
                             n120.left(55),
                         "10|95:" + n120.mid(55, 53), "10|95:" + n120.mid(108),
                         "10|8:01.02.1995|30:01.02.2000|52:1.5|65:05-00-00|81:07-06-00|95:Завод",
                         "10|95:мастер"}));
        QCOMPARE(all.at(at + 5), kWide);
    }

    void intervals_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("enterprise");
        QTest::addColumn<QString>("totalLabel");
        QTest::addColumn<QStringList>("closing");
        const int power = int(Enterprise::Power);
        const int civil = int(Enterprise::Civil);
        const int ru = int(Language::Russian);
        const int uk = int(Language::Ukrainian);
        const QStringList ruMade = {"10", "10|5:Дата составления: 07.03.2026", "10",
                                    "10|5:Расчёт произвёл: ____________"};
        const QStringList ukMade = {"10", "10|5:Дата складання: 07.03.2026", "10",
                                    "10|5:Розрахунок виконав: ____________"};
        // clang-format off
        QTest::newRow("Russian") << ru << power << QStringLiteral("Итого выслуга") << ruMade;
        QTest::newRow("Russian, civil enterprise") << ru << civil << QStringLiteral("Итого стаж работы") << ruMade;
        QTest::newRow("Ukrainian still prints Интервал") << uk << power << QStringLiteral("Вислуга рокiв складає") << ukMade;
        QTest::newRow("Ukrainian, civil enterprise alike") << uk << civil << QStringLiteral("Вислуга рокiв складає") << ukMade;
        // clang-format on
    }
    void intervals() {
        QFETCH(int, language);
        QFETCH(int, enterprise);
        QFETCH(QString, totalLabel);
        QFETCH(QStringList, closing);
        ReportInput in = twoRows(Language(language));
        in.enterprise = Enterprise(enterprise);
        // With periods off, the report is portrait and lists only the preferential lengths in row
        // order. This includes the typed one in row 10, which has no dates; rows with an empty
        // preferential length are left out.
        in.periods = false;
        in.rows[10].preferential = QStringLiteral("01-06-00"); // a typed interval, no dates
        const Report r = buildReport(in);
        QVERIFY(!r.landscape);
        // Below the list come a dashed line of 86 at column 0 and one bold total line; only the
        // preferential total is printed, at column 33.
        QCOMPARE(describe(r),
                 (QStringList{"10", "10", "14b|5:Иванов Иван Иванович", "10b", "10b|5:Интервал",
                              "10", "10|5:05-00-00", "10|5:07-06-00", "10|5:01-06-00", "10",
                              "10|0:" + QString(86, u'-'),
                              "10b|5:" + totalLabel + "|33:12 лет           06 месяцев  00 дней"} +
                  closing));
    }

    // The name box is multi-line: its further lines print under the first, at its column.
    void nameWithLineBreak() {
        ReportInput in = twoRows(Language::Russian);
        in.name = QStringLiteral("Иванов\r\nИван");
        const QStringList all = describe(buildReport(in));
        // The further name lines keep the first line's size, weight and column 30.
        QCOMPARE(all.mid(2, 3), (QStringList{"14b|30:Иванов", "14b|30:Иван", "10b"}));
    }

    void pageFooter_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("Russian") << int(Language::Russian) << 2 << 3 << QStringLiteral("Страница 2 из 3");
        QTest::newRow("Ukrainian") << int(Language::Ukrainian) << 1 << 1 << QStringLiteral("Сторінка 1 з 1");
        QTest::newRow("two-digit numbers") << int(Language::Russian) << 10 << 12 << QStringLiteral("Страница 10 из 12");
        // clang-format on
    }
    void pageFooter() {
        QFETCH(int, language);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, text);
        const auto lang = Language(language);
        // The footer date is in dd.MM.yyyy form, and the page text gives the page number and the
        // page count.
        QCOMPARE(kavelta::files::pageFooter(lang, QDate(2026, 3, 7), page, pages),
                 (PageFooter{QStringLiteral("07.03.2026"), text}));
        // The report carries its language to the footers.
        QCOMPARE(buildReport(twoRows(lang)).language, lang);
    }

    void plainText_padsToColumns() {
        const ReportLine l{10, false, {{8, "01.02.1990"}, {30, "01.02.1995"}, {0, "!"}}};
        // Items are padded with spaces to their column, counted from 1. Column 8 needs 7 spaces.
        // Column 30, after text ending at index 17, needs 12. An item whose column is already
        // passed, here 0, follows at once.
        QCOMPARE(plainText(l), QString(7, u' ') + "01.02.1990" + QString(12, u' ') + "01.02.1995!");
    }
};

QTEST_APPLESS_MAIN(TestReport)
#include "test_report.moc"
