// Rows the positional reading alone did not give back (open periods, notes on rows
// without dates, separators typed into fields), the check that names what a save cannot
// keep, and the size a load accepts.
#include "kavelta/files/kavfile.h"
#include "kavelta/files/tests/notebreaks.h"
#include <QTest>

using namespace kavelta;
using namespace kavelta::files;
using kavelta::files::testing::crLf;
using Reason = Unsavable::Reason;

namespace {

// QStringList::value gives an empty string past the end, so short lists leave the remaining fields
// empty.
RowTexts rowOf(const QStringList& f) {
    return {f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), f.value(5)};
}

// How the earlier program puts a row line into the grid: dates by position, the short
// form by its length, the coefficient and note after the first markers.
QStringList earlierReading(const QString& line) {
    const qsizetype len = line.size();
    // Anything shorter than the 37 characters of a short-form line gives four empty texts.
    if (len < 37) return {QString(), QString(), QString(), QString()};
    // The dates are the ten characters after the opening quote and the ten after the first
    // separator, whatever those characters are.
    QStringList out{line.mid(1, 10), line.mid(12, 10), QString(), QString()};
    // Exactly 37 characters is taken as the short form '"dd.mm.yyyy;dd.mm.yyyy;*c;**nn-nn-nn"',
    // whose one-character coefficient sits at index 24.
    if (len == 37) {
        out[2] = line.mid(24, 1);
        return out;
    }
    // Each marker is searched for from the start of the line. ';*' also matches the start of ';**'
    // and ';***', and its first hit follows the end date only while the dates hold no ';*'.
    const qsizetype p1 = line.indexOf(QStringLiteral(";*"));
    const qsizetype p2 = line.indexOf(QStringLiteral(";**"));
    const qsizetype p4 = line.indexOf(QStringLiteral(";-*-*"));
    // In the 59-character example row, p1 is 22 and p2 is 25, so the coefficient is mid(24, 1),
    // which is '1'.
    out[2] = line.mid(p1 + 2, p2 - p1 - 2);
    // len - p4 - 6 drops the five marker characters and the closing quote. With p4 at 48 and len
    // 59, the note is mid(53, 5), which is 'Завод'.
    out[3] = line.mid(p4 + 5, len - p4 - 6).replace(QStringLiteral("~~"), QStringLiteral("\r\n"));
    return out;
}

} // namespace

// Checks that rows findUnsavable lets through survive the whole save and load path, and that
// rejected ones are named with their field and reason. It also checks how recordLine writes open
// periods and unfinished dates, which read lines are marked unreadable, and the size check made
// before saving.
class TestKavFileSave : public QObject {
    Q_OBJECT
private slots:
    // The whole way of a calculation: rows -> lines -> bytes -> lines -> rows. A case
    // either comes back field for field, or the check names the one field it cannot keep.
    void roundTrip_cases_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("fields"); // start, end, coefficient, pref, cal, note
        QTest::addColumn<QString>("unsavable");  // the field named by the check, or none
        QTest::addColumn<int>("reason");
        const QString n = QStringLiteral("Иванов Иван");
        const QString none;
        // The reason value for cases that must pass. It is not compared when no field is expected.
        const int ok = -1;
        const QString date = QStringLiteral("01.02.1995");
        const QString longNote = QStringLiteral("Служба в армии по призыву");

        // clang-format off
        QTest::newRow("open period: start only") << n << 0 << QStringList{date, ""} << none << ok;
        QTest::newRow("open period: start only, with a note") << n << 3 << QStringList{date, "", "", "", "", longNote} << none << ok;
        QTest::newRow("open period: end only") << n << 5 << QStringList{"", date} << none << ok;
        QTest::newRow("open period: end only, with a note") << n << 29 << QStringList{"", date, "1.5", "", "", "Завод"} << none << ok;
        QTest::newRow("no dates, short note") << n << 1 << QStringList{"", "", "", "", "", "Армия"} << none << ok;
        QTest::newRow("no dates, long note") << n << 1 << QStringList{"", "", "", "", "", longNote} << none << ok;
        QTest::newRow("no dates, a coefficient") << n << 2 << QStringList{"", "", "2"} << none << ok;
        // The ';*' lands at index 22, where a full row has the separator after its end date, and
        // it must still read as note text.
        QTest::newRow("no dates, short note with ';' where a full end date ends") << n << 2 << QStringList{"", "", "", "", "", "abcdef;*gh"} << none << ok;
        QTest::newRow("full row with a note") << n << 0 << QStringList{date, "01.02.1999", "1", "04-00-00", "04-00-00", "Завод"} << none << ok;
        // clang-format on

        // clang-format off
        QTest::newRow("';' and '*' as date separators") << n << 0 << QStringList{"01;02;1995", "01*02*1999", "1"} << none << ok;
        QTest::newRow("markers typed into the start of an open period") << n << 0 << QStringList{";-*-*;-*-*", "", "", "", "", "x"} << none << ok;
        QTest::newRow("the old misreading typed as an end date") << n << 0 << QStringList{date, ";*;**;***;", "1"} << none << ok;
        QTest::newRow("quote in a date") << n << 0 << QStringList{"\"1.02.1995", date} << none << ok;
        // clang-format on
        for (const char* c : {";**1", ";***", "*", "**1", ";", ";*", "~~", "-*-*", "\"1\""})
            QTest::addRow("coefficient %s", c)
                << n << 4 << QStringList{date, "01.02.1999", QString::fromUtf8(c), "", "", "x"}
                << none << ok;
        // clang-format off
        QTest::newRow("coefficient ;**1 in an open period") << n << 4 << QStringList{date, "", ";**1"} << none << ok;
        QTest::newRow("markers and quotes in a note") << n << 6 << QStringList{date, date, "1", "", "", "мастер; цех \"*\" ;-*-*;*;**"} << none << ok;
        // 'a\r\n~b' is written as 'a~~~b' and reads back the same. Its mirror 'a~\r\nb' would give
        // the same line, so that one is rejected below.
        QTest::newRow("note: line break before '~'") << n << 6 << QStringList{"", "", "", "", "", "a\r\n~b"} << none << ok;
        // Single tildes stay as they are, and the lone CR and LF come back as CR LF.
        QTest::newRow("note: single '~' and lone CR and LF") << n << 6 << QStringList{"", "", "", "", "", "~a\rb\nc~"} << none << ok;
        QTest::newRow("name with quotes") << QStringLiteral("ООО \"Рога\" \"") << 0 << QStringList{} << none << ok;
        QTest::newRow("name with a line break and blanks") << QStringLiteral(" Иванов\r\nИван ") << 0 << QStringList{} << none << ok;
        // clang-format on

        // clang-format off
        QTest::newRow("note: '~' before a line break") << n << 6 << QStringList{"", "", "", "", "", "a~\r\nb"} << "примечание строки 7" << int(Reason::Tildes);
        QTest::newRow("note: ~~ typed") << n << 6 << QStringList{date, date, "1", "", "", "a~~b"} << "примечание строки 7" << int(Reason::Tildes);
        QTest::newRow("name: ~~ typed") << QStringLiteral("Иванов~~Иван") << 0 << QStringList{} << "имя" << int(Reason::Tildes);
        // A coefficient equal to the note marker, a ';' in a length, or a '!' that would open the
        // mark after the calendar length would change how the line splits. All of these are
        // FileSyntax problems.
        QTest::newRow("coefficient holding the note marker") << n << 8 << QStringList{date, date, ";-*-*"} << "коэффициент строки 9" << int(Reason::FileSyntax);
        QTest::newRow("';' in a length") << n << 8 << QStringList{date, date, "1", "05;00", "05-00-00"} << "льготный итог строки 9" << int(Reason::FileSyntax);
        QTest::newRow("'!' in a length") << n << 8 << QStringList{date, "", "", "", "!E"} << "календарный итог строки 9" << int(Reason::FileSyntax);
        // clang-format on
        // clang-format off
        QTest::newRow("short start date") << n << 9 << QStringList{"1.1.90", "31.12.1995", "1"} << none << ok;
        QTest::newRow("short end date of an open row") << n << 9 << QStringList{"", "1.1.9"} << none << ok;
        QTest::newRow("year only, with a note") << n << 9 << QStringList{date, "2006", "1", "", "", "Завод"} << none << ok;
        QTest::newRow("both dates unfinished") << n << 9 << QStringList{"1.1.90", "5.5.95", "1.5"} << none << ok;
        QTest::newRow("eleven-character end date") << n << 9 << QStringList{date, "01.02.19955"} << none << ok;
        // Characters the mark itself uses are percent-escaped, as the '%3B', '%25' and '%29' in
        // recordLine_emptyDates show.
        QTest::newRow("the mark's own signs in a date") << n << 9 << QStringList{"%3B;)(!S", "E(x)%"} << none << ok;
        QTest::newRow("separators in an unfinished date") << n << 9 << QStringList{";-*-*;***", date, ";**"} << none << ok;
        // A raw CR or LF in a date or coefficient would end the line in the file, so it is a
        // LineBreak problem. Only notes and the name turn breaks into '~~'.
        QTest::newRow("CR in a date") << n << 9 << QStringList{"01.02\r1995", date} << "дата начала строки 10" << int(Reason::LineBreak);
        QTest::newRow("LF in an unfinished date") << n << 9 << QStringList{date, "1.1\n"} << "дата окончания строки 10" << int(Reason::LineBreak);
        QTest::newRow("LF in a coefficient") << n << 9 << QStringList{date, date, "1\n"} << "коэффициент строки 10" << int(Reason::LineBreak);
        // clang-format on
        // clang-format off
        QTest::newRow("zero character in a note") << n << 9 << QStringList{"", "", "", "", "", QString(QChar(0))} << "примечание строки 10" << int(Reason::Character);
        // clang-format on
    }
    void roundTrip_cases() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QStringList, fields);
        QFETCH(QString, unsavable);
        QFETCH(int, reason);
        std::array<RowTexts, kRows> rows;
        rows[size_t(row)] = rowOf(fields);
        // The following row, wrapping from 29 to 0, gets an ordinary full row, so every case is
        // saved next to a filled line.
        rows[size_t((row + 1) % kRows)] = rowOf({"01.01.1990", "01.01.1991", "1"});

        const std::vector<Unsavable> problems = findUnsavable(name, rows);
        if (!unsavable.isEmpty()) {
            QCOMPARE(problems.size(), size_t(1));
            QCOMPARE(fieldTitle(problems[0]), unsavable);
            QCOMPARE(int(problems[0].reason), reason);
            const bool inName = problems[0].field == Unsavable::Field::Name;
            QCOMPARE(problems[0].row, inName ? -1 : row);
            // Each row field's enum value is one above its column in the data list, so subtracting
            // one picks the text that was checked.
            QCOMPARE(problems[0].text, inName ? name : fields.value(int(problems[0].field) - 1));
            QVERIFY(describe(problems[0]).startsWith(unsavable + QStringLiteral(" «")));
            return;
        }
        // The first message goes to QVERIFY2, so an unexpected rejection names its field and
        // character in the test output.
        const QByteArray first = problems.empty() ? QByteArray() : describe(problems[0]).toUtf8();
        QVERIFY2(problems.empty(), first.constData());

        std::array<QString, kRows> lines;
        for (size_t i = 0; i < size_t(kRows); ++i)
            lines[i] = recordLine(rows[i]);
        const FileLinesRead back = splitLines(fileBytes(nameLine(name), lines));
        // The name and notes are compared through crLf, because every kind of break is written as
        // '~~' and read back as CR LF.
        QCOMPARE(nameFromLine(back.nameLine), crLf(name));
        for (size_t i = 0; i < size_t(kRows); ++i) {
            QCOMPARE(back.rows[i], lines[i]);
            const LoadedRow r = parseRowLine(back.rows[i]);
            // No line written from checked rows may be marked unreadable.
            QVERIFY(!r.unreadable);
            // A short line empties the row's texts in the grid.
            const bool blank = r.form == LoadedRow::Form::Blank;
            QCOMPARE(blank ? QString() : r.start, rows[i].start);
            QCOMPARE(blank ? QString() : r.end, rows[i].end);
            QCOMPARE(blank ? QString() : r.coefficient, rows[i].coefficient);
            QCOMPARE(r.note, crLf(rows[i].note));
        }
    }

    // What is written for rows the positions alone do not carry, and what the earlier
    // program makes of it: a period of no length at worst, the coefficient and the note
    // where they were.
    void recordLine_emptyDates_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("earlier"); // start, end, coefficient, note
        // clang-format off
        QTest::newRow("start only") << QStringList{"01.02.1995", ""} << QStringLiteral("\"01.02.1995;01.02.1995;*;**;***!E;-*-*\"") << QStringList{"01.02.1995", "01.02.1995", "", ""};
        QTest::newRow("end only, coefficient and note") << QStringList{"", "01.02.1995", "1.5", "", "", "Завод"} << QStringLiteral("\"01.02.1995;01.02.1995;*1.5;**;***!S;-*-*Завод\"") << QStringList{"01.02.1995", "01.02.1995", "1.5", "Завод"};
        // With no dates but a long note or a coefficient, both slots get '00.00.0000' with the
        // mark '!SE'. The line then has the positional length, and the coefficient and note sit
        // where that reading looks.
        QTest::newRow("no dates, long note") << QStringList{"", "", "", "", "", "Служба в армии по призыву"} << QStringLiteral("\"00.00.0000;00.00.0000;*;**;***!SE;-*-*Служба в армии по призыву\"") << QStringList{"00.00.0000", "00.00.0000", "", "Служба в армии по призыву"};
        QTest::newRow("no dates, coefficient") << QStringList{"", "", "2"} << QStringLiteral("\"00.00.0000;00.00.0000;*2;**;***!SE;-*-*\"") << QStringList{"00.00.0000", "00.00.0000", "2", ""};
        // A short note alone keeps the plain form, which reads back as Blank with its note.
        QTest::newRow("no dates, short note: as before") << QStringList{"", "", "", "", "", "Армия"} << QStringLiteral("\";;*;**;***;-*-*Армия\"") << QStringList{"", "", "", ""};
        // clang-format on
        // clang-format off
        QTest::newRow("half-typed start date of an open period")
            << QStringList{"1.1.90", ""} << QStringLiteral("\"00.00.0000;00.00.0000;*;**;***!S(1.1.90)E;-*-*\"")
            << QStringList{"00.00.0000", "00.00.0000", "", ""};
        QTest::newRow("year only as the end date, coefficient and note")
            << QStringList{"01.02.1990", "2006", "1", "", "", "Завод"} << QStringLiteral("\"01.02.1990;01.02.1990;*1;**;***!E(2006);-*-*Завод\"")
            << QStringList{"01.02.1990", "01.02.1990", "1", "Завод"};
        // Inside the mark, ';' becomes '%3B', '%' becomes '%25' and ')' becomes '%29'.
        QTest::newRow("both dates unfinished, the mark's signs escaped")
            << QStringList{"1;1%90", "5.5)"} << QStringLiteral("\"00.00.0000;00.00.0000;*;**;***!S(1%3B1%2590)E(5.5%29);-*-*\"")
            << QStringList{"00.00.0000", "00.00.0000", "", ""};
        // clang-format on
    }
    void recordLine_emptyDates() {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QFETCH(QStringList, earlier);
        QCOMPARE(recordLine(rowOf(fields)), line);
        QCOMPARE(earlierReading(line), earlier);
    }

    // Lines of files written before, read as they always were; those that cannot be what
    // was saved are marked so that the window can name them.
    void parseRowLine_unreadable_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("unreadable");
        // clang-format off
        QTest::newRow("full row") << QStringLiteral("\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*Завод\"") << false;
        QTest::newRow("short form") << QStringLiteral("\"01.02.1990;01.02.1995;*1;**05-00-00\"") << false;
        QTest::newRow("dates only") << QStringLiteral("\"01.02.1990;01.02.1995;*;**;***;-*-*\"") << false;
        QTest::newRow("empty row") << QStringLiteral("\";;*;**;***;-*-*\"") << false;
        QTest::newRow("empty row with a short note") << QStringLiteral("\";;*;**;***;-*-*a~~b\"") << false;
        QTest::newRow("missing line") << QString() << false;
        // The mark '!E' says the end slot is empty, so this line counts as readable.
        QTest::newRow("marked open period") << QStringLiteral("\"01.02.1995;01.02.1995;*;**;***!E;-*-*\"") << false;
        QTest::newRow("earlier open period, read by its separators") << QStringLiteral("\"01.02.1995;;*;**;***;-*-*\"") << false;
        QTest::newRow("earlier open period with a note, read by its separators") << QStringLiteral("\"01.02.1995;;*;**;***;-*-*Служба в армии\"") << false;
        QTest::newRow("earlier row without dates, long note, read by its separators") << QStringLiteral("\";;*;**;***;-*-*Служба в армии по призыву\"") << false;
        QTest::newRow("earlier row without dates, coefficient, read by its separators") << QStringLiteral("\";;*1.5;**;***;-*-*\"") << false;
        // Read by position, these lines give dates that cannot be what was saved, so they are
        // marked unreadable.
        QTest::newRow("half-typed date in an open period") << QStringLiteral("\"1.1.90;;*;**;***;-*-*Служба в армии по призыву\"") << true;
        QTest::newRow("shifted dates of 1.1.90") << QStringLiteral("\"1.1.90;31.12.1995;*1;**06-00-00;***06-00-00;-*-*\"") << true;
        // A 37-character text that is no record is marked unreadable, like a short quoted text.
        QTest::newRow("37 characters of something else") << QStringLiteral("это не строка расчета, просто текст..") << true;
        QTest::newRow("short line of something else") << QStringLiteral("\"abc\"") << true;
        // clang-format on
    }
    void parseRowLine_unreadable() {
        QFETCH(QString, line);
        QFETCH(bool, unreadable);
        QCOMPARE(parseRowLine(line).unreadable, unreadable);
    }

    // Every problem is listed, the name first and then row by row, so that one message
    // can name them all.
    void findUnsavable_listsEveryField() {
        std::array<RowTexts, kRows> rows;
        // Row 2 holds two problems, an LF in the start date and '~~' in the note. Row 20 holds a
        // character outside CP1251.
        rows[2] = rowOf({"01.01\n1990", "", "", "", "", "a~~b"});
        rows[20] = rowOf({"", "", "", "", "", QStringLiteral("Café")});
        const std::vector<Unsavable> found = findUnsavable(QStringLiteral("x~~"), rows);
        QStringList titles;
        for (const Unsavable& u : found)
            titles << fieldTitle(u);
        // The order is the name first, then the rows by index, and within row 2 the date before
        // the note.
        QCOMPARE(titles, QStringList({"имя", "дата начала строки 3", "примечание строки 3",
                                      "примечание строки 21"}));
        QCOMPARE(uint(found[3].character), 0xE9u);
        // describe gives the field title, the text in guillemets, then the character with its code
        // point and the encoding name.
        QCOMPARE(describe(found[3]), QStringLiteral("примечание строки 21 «Café»: знак «é» "
                                                    "(U+00E9), которого нет в кодировке файла "
                                                    "(Windows-1251)"));
    }

    // A file that loads can grow on saving (here open periods of the earlier plain form get
    // their stand-ins and mark); the check says so before anything is written.
    void fitsFileLimit_boundary() {
        // The file is sized to load within kMaxFileBytes. On saving, each of the 29 open-period
        // rows grows from 27 to 39 characters (348 bytes), and the last row gains its date slots
        // and mark.
        constexpr qint64 kLoaded = 16776908;
        QByteArray bytes = "\"\"\r\n";
        for (int i = 0; i < kRows - 1; ++i)
            bytes += "\"01.02.1995;;*;**;***;-*-*\"\r\n";
        bytes += "\";;*;**;***;-*-*";
        const QByteArray tail = "\"\r\n";
        // The last row's note of 'x' is padded so the whole file comes to exactly kLoaded bytes.
        bytes += QByteArray(kLoaded - bytes.size() - tail.size(), 'x') + tail;
        QCOMPARE(bytes.size(), kLoaded);
        QCOMPARE(checkContent(bytes), ReadProblem::None);
        QVERIFY(fitsFileLimit(bytes));

        const FileLinesRead read = splitLines(bytes);
        std::array<QString, kRows> lines;
        for (size_t i = 0; i < size_t(kRows); ++i) {
            const LoadedRow r = parseRowLine(read.rows[i]);
            // The loaded texts are written again as the grid would save them, with empty lengths.
            lines[i] = recordLine({r.start, r.end, r.coefficient, {}, {}, r.note});
        }
        const QByteArray saved = fileBytes(nameLine(nameFromLine(read.nameLine)), lines);
        // The unchanged content now exceeds the limit. fitsFileLimit reports this on the bytes
        // about to be written, matching checkContent's TooLarge for them.
        QVERIFY(saved.size() > kMaxFileBytes);
        QVERIFY(!fitsFileLimit(saved));
        QCOMPARE(checkContent(saved), ReadProblem::TooLarge);

        // The same inclusive boundary as checkContent: exactly kMaxFileBytes fits.
        QVERIFY(fitsFileLimit(QByteArray(kMaxFileBytes, 'a')));
        QVERIFY(!fitsFileLimit(QByteArray(kMaxFileBytes + 1, 'a')));
    }
};

QTEST_APPLESS_MAIN(TestKavFileSave)
#include "test_kavfile_save.moc"
