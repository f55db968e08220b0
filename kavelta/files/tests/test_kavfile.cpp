/*
 * Checks the single-byte text format of a calculation file in both directions. recordLine and
 * nameLine turn grid texts into quoted lines, and fileBytes joins the name line and the row lines
 * with CR LF. splitLines, nameFromLine and parseRowLine take such bytes apart again. The remaining
 * cases cover the load check checkContent, the extension added on saving, the search for
 * characters CP1251 cannot hold, and the CP1251 codec itself. Each data-driven case pairs a _data
 * slot that lists named rows with a slot that fetches and compares them.
 */
#include "kavelta/files/cp1251.h"
#include "kavelta/files/kavfile.h"

#include <QTest>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// Expected file bytes for Cyrillic texts are written as raw single-byte codes. This keeps the byte
// comparisons in fileBytes_exact and splitLines_cases from going through the encoder they are
// checking.
const QByteArray kZavod = "\xC7\xE0\xE2\xEE\xE4";       // Завод
const QByteArray kIvanov = "\xC8\xE2\xE0\xED\xEE\xE2";  // Иванов
const QByteArray kIvan = "\xC8\xE2\xE0\xED";            // Иван
const QByteArray kPervaya = "\xEF\xE5\xF0\xE2\xE0\xFF"; // первая
const QByteArray kVtoraya = "\xE2\xF2\xEE\xF0\xE0\xFF"; // вторая

// One fully filled row: start, end, coefficient, preferential and calendar lengths, and a note.
// fileBytes_exact uses it as row 0, and it gives the same 59-character line as the first
// recordLine case.
RowTexts example() {
    return {QStringLiteral("01.02.1990"), QStringLiteral("01.02.1995"), QStringLiteral("1"),
            QStringLiteral("05-00-00"),   QStringLiteral("05-00-00"),   QStringLiteral("Завод")};
}

} // namespace

class TestKavFile : public QObject {
    Q_OBJECT
private slots:
    void recordLine_cases_data() {
        QTest::addColumn<QStringList>("fields"); // start, end, coefficient, pref, cal, note
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("length");
        // clang-format off
        QTest::newRow("example row, 59 characters") << QStringList{"01.02.1990", "01.02.1995", "1", "05-00-00", "05-00-00", "Завод"} << QStringLiteral("\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*Завод\"") << 59;
        // With every field empty only the 15 marker characters ';;*;**;***;-*-*' remain between
        // the quotes, 17 in all. The dates-only row adds two 10-character dates for 37.
        QTest::newRow("empty row, 17 characters") << QStringList{"", "", "", "", "", ""} << QStringLiteral("\";;*;**;***;-*-*\"") << 17;
        QTest::newRow("dates only, 37 characters") << QStringList{"01.02.1990", "01.02.1995", "", "", "", ""} << QStringLiteral("\"01.02.1990;01.02.1995;*;**;***;-*-*\"") << 37;
        // A start date that is not ten characters is not put in its slot. Both date slots get the
        // end date, and the typed text follows as '!S(1.1.90)' after the calendar length, so both
        // slots stay ten characters wide.
        QTest::newRow("short start date goes into the mark, the end date stands in for it") << QStringList{"1.1.90", "31.12.1995", "1", "06-00-00", "06-00-00", ""} << QStringLiteral("\"31.12.1995;31.12.1995;*1;**06-00-00;***06-00-00!S(1.1.90);-*-*\"") << 64;
        QTest::newRow("note with CR LF") << QStringList{"", "", "", "", "", "первая\r\nвторая"} << QStringLiteral("\";;*;**;***;-*-*первая~~вторая\"") << 31;
        // Trace: 'a\rb\nc\r\nd\n\re' has five breaks, since '\n\r' counts as an LF followed by a
        // lone CR. Five '~~' give 'a~~b~~c~~d~~~~e', which is 15 characters on top of the 17 of an
        // empty row.
        QTest::newRow("lone CR, lone LF and CR LF all become ~~") << QStringList{"", "", "", "", "", "a\rb\nc\r\nd\n\re"} << QStringLiteral("\";;*;**;***;-*-*a~~b~~c~~d~~~~e\"") << 32;
        // Tildes the user typed are written unchanged, so 'a~~b' reads back as a line break.
        // findUnsavable reports such notes before a save.
        QTest::newRow("typed tildes are kept") << QStringList{"", "", "", "", "", "a~~b"} << QStringLiteral("\";;*;**;***;-*-*a~~b\"") << 21;
        // clang-format on
    }
    void recordLine_cases() {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QFETCH(int, length);
        const RowTexts r{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
        QCOMPARE(recordLine(r), line);
        // The explicit length catches an expected literal that differs only in characters that are
        // hard to see.
        QCOMPARE(line.size(), length);
    }

    void nameLine_cases_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // clang-format off
        QTest::newRow("plain") << QStringLiteral("Иванов Иван") << QStringLiteral("\"Иванов Иван\"");
        // An empty name still gives a line of two quotes.
        QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
        QTest::newRow("line break") << QStringLiteral("Иванов\r\nИван") << QStringLiteral("\"Иванов~~Иван\"");
        // Inner quotes are written as they are. The name with quotes in the save round trip shows
        // that they read back intact.
        QTest::newRow("quote inside is not escaped") << QStringLiteral("ООО \"Рога\"") << QStringLiteral("\"ООО \"Рога\"\"");
        // clang-format on
    }
    void nameLine_cases() {
        QFETCH(QString, name);
        QFETCH(QString, line);
        QCOMPARE(nameLine(name), line);
    }

    // The whole file, byte by byte, as the layout gives it.
    void fileBytes_exact() {
        // Every line starts as an empty record and only rows 0 and 29 get content, so the expected
        // bytes need just three kinds of row line.
        std::array<QString, kRows> lines;
        for (QString& l : lines)
            l = recordLine({});
        lines[0] = recordLine(example());
        RowTexts withBreaks;
        withBreaks.note = QStringLiteral("первая\r\nвторая");
        lines[29] = recordLine(withBreaks);
        // The name carries a CR LF that must arrive in the file as '~~' from nameLine, never as a
        // raw break.
        const QByteArray bytes = fileBytes(nameLine(QStringLiteral("Иванов\r\nИван")), lines);

        QByteArray expected = "\"" + kIvanov + "~~" + kIvan + "\"\r\n";
        expected += "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*" + kZavod + "\"\r\n";
        for (int i = 1; i < 29; ++i)
            expected += "\";;*;**;***;-*-*\"\r\n";
        expected += "\";;*;**;***;-*-*" + kPervaya + "~~" + kVtoraya + "\"\r\n";
        QCOMPARE(bytes, expected);
        // 31 line ends: one after the name line and one after each of the 30 row lines, the last
        // one included.
        QCOMPARE(bytes.count("\r\n"), 31);
        QVERIFY(!bytes.contains("\n\n"));
    }

    void parseRowLine_cases_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("note");
        // The form is compared as an int because the data table stores it in an int column.
        const int blank = int(LoadedRow::Form::Blank), shortForm = int(LoadedRow::Form::Short),
                  longForm = int(LoadedRow::Form::Long);
        // clang-format off
        QTest::newRow("example row") << QStringLiteral("\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*Завод\"") << longForm << "01.02.1990" << "01.02.1995" << "1" << "Завод";
        QTest::newRow("short form") << QStringLiteral("\"01.02.1990;01.02.1995;*1;**05-00-00\"") << shortForm << "01.02.1990" << "01.02.1995" << "1" << "";
        // This line has the same 37 characters as the short form, whose one-character coefficient
        // sits at index 24. This record is still read by its markers, and its empty coefficient
        // does not pick up the ';' found at that index.
        QTest::newRow("37-character full record with dates only keeps its empty coefficient") << QStringLiteral("\"01.02.1990;01.02.1995;*;**;***;-*-*\"") << longForm << "01.02.1990" << "01.02.1995" << "" << "";
        // This line also has 37 characters, but its separators show that both dates are empty, so
        // nothing is sliced from the date positions.
        QTest::newRow("37-character empty row with a note: no dates, the note") << QStringLiteral("\";;*;**;***;-*-*Завод Серп и Молот 1\"") << longForm << "" << "" << "" << "Завод Серп и Молот 1";
        // A line shorter than a full record comes back Blank, with start and end as raw
        // ten-character slices from positions 1 and 12. The note is still read, and its '~~' is
        // turned back into CR LF.
        QTest::newRow("short empty row with a note keeps the note") << QStringLiteral("\";;*;**;***;-*-*a~~b\"") << blank << ";;*;**;***" << "-*-*a~~b\"" << "" << "a\r\nb";
        QTest::newRow("empty row") << QStringLiteral("\";;*;**;***;-*-*\"") << blank << ";;*;**;***" << "-*-*\"" << "" << "";
        QTest::newRow("empty line") << QString() << blank << "" << "" << "" << "";
        // The six-character start shifts everything. Characters 1 to 10 give '1.1.90;31.' and 12
        // to 21 give '2.1995;*1;', while the coefficient still comes from its marker.
        QTest::newRow("shifted dates of 1.1.90") << QStringLiteral("\"1.1.90;31.12.1995;*1;**06-00-00;***06-00-00;-*-*\"") << longForm << "1.1.90;31." << "2.1995;*1;" << "1" << "";
        // The trailing '~~~' is read left to right: the first two tildes become CR LF and the
        // third stays as '~'.
        QTest::newRow("note with ~~ and a three-character coefficient") << QStringLiteral( "\"01.02.1990;01.02.1995;*1.5;**07-06-00;***05-00-00;-*-*первая~~вторая~~~\"") << longForm << "01.02.1990" << "01.02.1995" << "1.5" << "первая\r\nвторая\r\n~";
        // The end date begins with '*', so ';*' first appears at index 11, between the dates. The
        // coefficient must still come from the marker after the end date, giving '1.5'.
        QTest::newRow("star typed into the end date is no coefficient marker") << QStringLiteral("\"01.02.1990;*1.02.1995;*1.5;**07-06-00;***05-00-00;-*-*Завод\"") << longForm << "01.02.1990" << "*1.02.1995" << "1.5" << "Завод";
        // A long line with no markers comes back Long, with positional date slices and an empty
        // coefficient and note.
        QTest::newRow("long line without markers") << QStringLiteral("\"это вовсе не строка расчета, а просто длинный текст\"") << longForm << "это вовсе " << "е строка р" << "" << "";
        // clang-format on
    }
    void parseRowLine_cases() {
        QFETCH(QString, line);
        QFETCH(int, form);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(QString, note);
        const LoadedRow r = parseRowLine(line);
        QCOMPARE(int(r.form), form);
        QCOMPARE(r.start, start);
        QCOMPARE(r.end, end);
        QCOMPARE(r.coefficient, coefficient);
        QCOMPARE(r.note, note);
    }

    void nameFromLine_cases_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("quoted") << QStringLiteral("\"Иванов Иван\"") << QStringLiteral("Иванов Иван");
        QTest::newRow("two quotes") << QStringLiteral("\"\"") << QString();
        QTest::newRow("blanks around") << QStringLiteral("   \"Петров\"  ") << QStringLiteral("Петров");
        // Only a surrounding pair of quotes is removed. A single character that is not a quote
        // stays after the blanks are trimmed.
        QTest::newRow("one character stays") << QStringLiteral(" x ") << QStringLiteral("x");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("~~ is a line break") << QStringLiteral("\"Иванов~~Иван\"") << QStringLiteral("Иванов\r\nИван");
        // clang-format on
    }
    void nameFromLine_cases() {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QCOMPARE(nameFromLine(line), name);
    }

    void splitLines_cases_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("nameLine");
        QTest::addColumn<QStringList>("firstRows"); // the rest are empty
        // clang-format off
        QTest::newRow("CR LF, blanks trimmed") << QByteArray("  \"" + kIvanov + "\"  \r\n \"a\" \r\n\"b\"\r\n") << "\"Иванов\"" << QStringList{"\"a\"", "\"b\""};
        QTest::newRow("lone CR ends a line too") << QByteArray("\"n\"\r\"a\"\r\"b\"") << "\"n\"" << QStringList{"\"a\"", "\"b\""};
        QTest::newRow("LF-only file") << QByteArray("\"n\"\n\"a\"\n\"b\"\n") << "\"n\"" << QStringList{"\"a\"", "\"b\""};
        // Line ends are not tied to one style per file, so the LF inside the quoted text splits it
        // into two rows.
        QTest::newRow("lone LF inside a CR LF file ends the line too") << QByteArray("\"n\"\r\n\"a\nb\"\r\n") << "\"n\"" << QStringList{"\"a", "b\""};
        QTest::newRow("empty file") << QByteArray() << "" << QStringList{};
        // Tabs are not trimmed, unlike the spaces in the first case.
        QTest::newRow("tab is not a blank") << QByteArray("\t\"n\"\t\r\n") << "\t\"n\"\t" << QStringList{};
        // clang-format on
    }
    void splitLines_cases() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, nameLine);
        QFETCH(QStringList, firstRows);
        const FileLinesRead r = splitLines(bytes);
        QCOMPARE(r.nameLine, nameLine);
        for (int i = 0; i < kRows; ++i)
            QCOMPARE(r.rows[size_t(i)], firstRows.value(i));
    }

    // The file has 40 row lines, but rows holds only the first 30. The line '"29"' is therefore
    // the last one kept and the others are dropped.
    void splitLines_ignoresLinesAfterTheRows() {
        QByteArray bytes = "\"n\"\r\n";
        for (int i = 0; i < 40; ++i)
            bytes += "\"" + QByteArray::number(i) + "\"\r\n";
        const FileLinesRead r = splitLines(bytes);
        QCOMPARE(r.rows[0], QStringLiteral("\"0\""));
        QCOMPARE(r.rows[29], QStringLiteral("\"29\""));
    }

    void checkContent_cases_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        // clang-format off
        QTest::newRow("text") << QByteArray("\"a\"\r\n") << int(ReadProblem::None);
        // The explicit size keeps the zero byte inside the array. One zero byte is enough to make
        // the content NotText.
        QTest::newRow("zero byte") << QByteArray("\"a\0\"", 4) << int(ReadProblem::NotText);
        // The limit is inclusive: exactly kMaxFileBytes passes, and one byte more is TooLarge.
        QTest::newRow("over 16 MiB") << QByteArray(kMaxFileBytes + 1, 'a') << int(ReadProblem::TooLarge);
        QTest::newRow("exactly 16 MiB") << QByteArray(kMaxFileBytes, 'a') << int(ReadProblem::None);
        // clang-format on
    }
    void checkContent_cases() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        QCOMPARE(int(checkContent(bytes)), problem);
    }

    void withKavExtension_cases_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("plain") << "/home/ivan/расчет" << "/home/ivan/расчет.kav";
        QTest::newRow("dotted user name") << "/home/ivan.petrov/расчет" << "/home/ivan.petrov/расчет.kav";
        QTest::newRow("hidden folder") << "/home/ivan/.kavelta/расчет" << "/home/ivan/.kavelta/расчет.kav";
        // An existing '.kav' is kept whatever its case. Only the last path part counts, so dots in
        // folder names are no extension.
        QTest::newRow("has an extension") << "/home/ivan/расчет.kav" << "/home/ivan/расчет.kav";
        QTest::newRow("upper case extension") << "/home/ivan/РАСЧЕТ.KAV" << "/home/ivan/РАСЧЕТ.KAV";
        // A name ending in a dot still gets '.kav', which gives two dots in a row.
        QTest::newRow("initials") << "/home/ivan/Иванов П.С." << "/home/ivan/Иванов П.С..kav";
        // Another extension is kept, and '.kav' is added after it.
        QTest::newRow("other extension") << "/home/ivan/расчет.txt" << "/home/ivan/расчет.txt.kav";
        // Backslashes separate folders too, so the dot in 'Мои.данные' is ignored.
        QTest::newRow("Windows folders") << "C:\\Мои данные\\расчет1" << "C:\\Мои данные\\расчет1.kav";
        QTest::newRow("Windows dotted folder") << "C:\\Мои.данные\\расчет1" << "C:\\Мои.данные\\расчет1.kav";
        QTest::newRow("name only") << "расчет" << "расчет.kav";
        // clang-format on
    }
    void withKavExtension_cases() {
        QFETCH(QString, path);
        QFETCH(QString, result);
        QCOMPARE(withKavExtension(path), result);
    }

    void findUnwritable_cases_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");   // -1: none
        QTest::addColumn<int>("field"); // 0 start .. 5 note
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<uint>("character");
        // clang-format off
        QTest::newRow("all Cyrillic, Ukrainian and signs") << QStringLiteral("Їжак Ґанна №1 «ё» €") << -1 << 0 << "" << "" << 0u;
        // The emoji is reported as its whole code point 0x1F600, not as half of a UTF-16 pair. The
        // name's title carries no row number.
        QTest::newRow("emoji in the name") << QStringLiteral("Иванов 😀") << -1 << 0 << "" << "имя" << 0x1F600u;
        // Row numbers in titles are one-based: index 2 is reported as row 3, and index 29 as row
        // 30.
        QTest::newRow("accented letter in a note") << "" << 2 << 5 << QStringLiteral("Café") << "примечание строки 3" << 0xE9u;
        QTest::newRow("start date") << "" << 0 << 0 << QStringLiteral("01.01.2000✓") << "дата начала строки 1" << 0x2713u;
        QTest::newRow("end date of the last row") << "" << 29 << 1 << QStringLiteral("ł") << "дата окончания строки 30" << 0x142u;
        // clang-format on
    }
    void findUnwritable_cases() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, reported);
        QFETCH(uint, character);
        std::array<RowTexts, kRows> rows;
        if (row >= 0) {
            RowTexts& r = rows[size_t(row)];
            // Pointers in column order, so the data's field index 0 to 5 chooses which member gets
            // the text.
            QString* fields[] = {&r.start,        &r.end,      &r.coefficient,
                                 &r.preferential, &r.calendar, &r.note};
            *fields[field] = text;
        }
        const auto found = findUnwritable(name, rows);
        // At most one finding comes back, and it must be there exactly when a title is expected.
        QCOMPARE(found.has_value(), !reported.isEmpty());
        if (found) {
            QCOMPARE(found->field, reported);
            QCOMPARE(uint(found->character), character);
        }
    }

    void cp1251_everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = fromCp1251(all);
        // Decoding all 256 byte values must give text with no unencodable character, and encoding
        // that text must give the same bytes back.
        QCOMPARE(firstUnencodable(text), char32_t(0));
        QCOMPARE(toCp1251(text), all);
        // A spot check of single letters, among them the Ukrainian and Belarusian ones and the
        // numero sign.
        QCOMPARE(fromCp1251("\xC0\xFF\xA8\xB8\xAA\xBA\xAF\xBF\xB2\xB3\xA5\xB4\xB9"),
                 QStringLiteral("АяЁёЄєЇїІіҐґ№"));
    }

    // A full grid with notes, written and read back through the bytes of a file.
    void roundTrip_fullGrid() {
        std::array<RowTexts, kRows> rows;
        for (int i = 0; i < kRows; ++i) {
            RowTexts& r = rows[size_t(i)];
            // Row i gets day i%28+1, year 1960+i for the start and 1961+i for the end. Row 29
            // gives '02.01.1989' and '02.06.1990'.
            r.start = QStringLiteral("%1.01.19%2").arg(i % 28 + 1, 2, 10, QChar(u'0')).arg(60 + i);
            r.end = QStringLiteral("%1.06.19%2").arg(i % 28 + 1, 2, 10, QChar(u'0')).arg(61 + i);
            r.coefficient = QStringList{"1", "1.5", "2", "0.5"}[i % 4];
            r.preferential = QStringLiteral("01-05-00");
            r.calendar = QStringLiteral("01-05-00");
            // Every third row has no note. The other notes mix a line break with ';', quotes, '*'
            // and the note marker ';-*-*', and all of these must survive.
            r.note = i % 3 == 0 ? QString()
                                : QStringLiteral("Завод №%1\r\nмастер; цех \"*\" ;-*-*").arg(i);
        }
        // The name mixes Ukrainian letters with a line break, which must come back as CR LF.
        const QString name = QStringLiteral("Іваненко Їжак\r\nПетрович");
        std::array<QString, kRows> lines;
        for (int i = 0; i < kRows; ++i)
            lines[size_t(i)] = recordLine(rows[size_t(i)]);
        const FileLinesRead back = splitLines(fileBytes(nameLine(name), lines));
        QCOMPARE(nameFromLine(back.nameLine), name);
        for (int i = 0; i < kRows; ++i) {
            // The lines read back must equal the written lines exactly before any of them is
            // parsed.
            QCOMPARE(back.rows[size_t(i)], lines[size_t(i)]);
            const LoadedRow r = parseRowLine(back.rows[size_t(i)]);
            QCOMPARE(r.start, rows[size_t(i)].start);
            QCOMPARE(r.end, rows[size_t(i)].end);
            QCOMPARE(r.coefficient, rows[size_t(i)].coefficient);
            QCOMPARE(r.note, rows[size_t(i)].note);
        }
    }
};

// QTEST_APPLESS_MAIN creates no application object. It runs every private slot, with each _data
// slot before its test.
QTEST_APPLESS_MAIN(TestKavFile)
#include "test_kavfile.moc"
