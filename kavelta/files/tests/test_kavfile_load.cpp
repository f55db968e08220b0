// Rows with an empty date as the files written so far hold them (open periods, notes and
// coefficients on rows without dates), read through the whole way of a load: the bytes,
// the lines with their blanks removed, the row record and what the grid receives. Lines
// that only look like such rows read by their positions, as they always did.
#include "kavelta/files/cp1251.h"
#include "kavelta/files/kavfile.h"
#include <QTest>

using namespace kavelta;
using namespace kavelta::files;

// Feeds one row line through the same steps as a load. The line is encoded with a name line into
// CP1251 bytes, the bytes are split, the first row is parsed, and the grid's rule for Blank rows
// is applied.
class TestKavFileLoad : public QObject {
    Q_OBJECT
private slots:
    // Each case gives the line as written, the expected form, whether it is marked unreadable, and
    // the four texts the grid shows.
    void emptyDates_data() {
        QTest::addColumn<QString>("line"); // one line of the file, as written
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QStringList>("grid"); // start, end, coefficient, note
        const int blank = int(LoadedRow::Form::Blank), longForm = int(LoadedRow::Form::Long);
        const QString date = QStringLiteral("01.02.1995");
        const QString army = QStringLiteral("Служба в армии по призыву");

        // Read by their separators.
        // clang-format off
        QTest::newRow("start only") << QStringLiteral("\"01.02.1995;;*;**;***;-*-*\"") << longForm << false << QStringList{date, "", "", ""};
        QTest::newRow("start only, coefficient") << QStringLiteral("\"01.02.1995;;*1;**;***;-*-*\"") << longForm << false << QStringList{date, "", "1", ""};
        QTest::newRow("start only, short note") << QStringLiteral("\"01.02.1995;;*;**;***;-*-*Завод\"") << longForm << false << QStringList{date, "", "", "Завод"};
        QTest::newRow("start only, coefficient and long note") << QStringLiteral("\"01.02.1995;;*1.5;**;***;-*-*Завод имени Ленина, цех 5\"") << longForm << false << QStringList{date, "", "1.5", "Завод имени Ленина, цех 5"};
        QTest::newRow("start only, lengths written") << QStringLiteral("\"01.02.1995;;*1;**00-00-01;***00-00-01;-*-*Завод\"") << longForm << false << QStringList{date, "", "1", "Завод"};
        QTest::newRow("end only") << QStringLiteral("\";01.02.1995;*;**;***;-*-*\"") << longForm << false << QStringList{"", date, "", ""};
        QTest::newRow("end only, short note") << QStringLiteral("\";01.02.1995;*;**;***;-*-*Армия\"") << longForm << false << QStringList{"", date, "", "Армия"};
        QTest::newRow("end only, coefficient and long note") << QStringLiteral("\";01.02.1995;*2;**;***;-*-*Служба в армии по призыву\"") << longForm << false << QStringList{"", date, "2", army};
        QTest::newRow("no dates, coefficient") << QStringLiteral("\";;*1;**;***;-*-*\"") << longForm << false << QStringList{"", "", "1", ""};
        QTest::newRow("no dates, long note") << QStringLiteral("\";;*;**;***;-*-*Служба в армии по призыву\"") << longForm << false << QStringList{"", "", "", army};
        QTest::newRow("no dates, coefficient and long note") << QStringLiteral("\";;*1;**;***;-*-*Служба в армии по призыву\"") << longForm << false << QStringList{"", "", "1", army};
        QTest::newRow("no dates, long note with a line break") << QStringLiteral("\";;*;**;***;-*-*Служба в армии~~по призыву\"") << longForm << false << QStringList{"", "", "", "Служба в армии\r\nпо призыву"};
        // splitLines removes blanks outside the quotes before parsing. Blanks inside the closing
        // quote belong to the note, as two cases further on shows.
        QTest::newRow("blanks after the record") << QStringLiteral("\"01.02.1995;;*;**;***;-*-*Завод\"   ") << longForm << false << QStringList{date, "", "", "Завод"};
        QTest::newRow("blanks around a row without dates") << QStringLiteral("  \";;*1;**;***;-*-*Армия\"  ") << longForm << false << QStringList{"", "", "1", "Армия"};
        QTest::newRow("blanks at the end of the note") << QStringLiteral("\"01.02.1995;;*;**;***;-*-*Завод   \"") << longForm << false << QStringList{date, "", "", "Завод   "};
        // Everything after the first ';-*-*' that follows the lengths is note text, markers and
        // quotes included, up to the final quote.
        QTest::newRow("markers and quotes in the note") << QStringLiteral("\";01.02.1995;*;**;***;-*-*цех \"*\" ;-*-*;**\"") << longForm << false << QStringList{"", date, "", "цех \"*\" ;-*-*;**"};
        // ';**1' stays in the coefficient, so the split uses the ';**' right before ';***' and not
        // the first one.
        QTest::newRow("coefficient with the lengths' separator") << QStringLiteral("\"01.02.1995;;*;**1;**;***;-*-*\"") << longForm << false << QStringList{date, "", ";**1", ""};
        // clang-format on

        // Read by their positions, as before.
        // clang-format off
        QTest::newRow("both dates") << QStringLiteral("\"01.02.1990;01.02.1995;*1;**;***;-*-*Завод\"") << longForm << false << QStringList{"01.02.1990", date, "1", "Завод"};
        // With no dates, no coefficient and a short note, the line stays Blank and only its note
        // reaches the grid.
        QTest::newRow("empty row with a short note") << QStringLiteral("\";;*;**;***;-*-*Армия\"") << blank << false << QStringList{"", "", "", "Армия"};
        // Both ten-character slots hold separator text, yet the line is read by position and gives
        // them back as the dates.
        QTest::newRow("both dates of separators, read right by position") << QStringLiteral("\";;*;**;***;-*-*Завод ;*;**;***;-*-*x\"") << longForm << false << QStringList{";;*;**;***", "-*-*Завод ", "", "x"};
        // A start date that is not ten characters is not read by separators. At 23 characters the
        // line is Blank and is marked unreadable.
        QTest::newRow("half-typed start date of an open period") << QStringLiteral("\"1.1.90;;*;**;***;-*-*\"") << blank << true << QStringList{"", "", "", ""};
        // The position slices here mix dates with separators, while the coefficient and note still
        // come from their markers.
        QTest::newRow("half-typed end date, long note") << QStringLiteral("\";1.1.90;*1;**;***;-*-*Служба в армии по призыву\"") << longForm << true << QStringList{";1.1.90;*1", "**;***;-*-", "1", army};
        // The extra digit pushes the second slot onto the separators, so the end becomes
        // ';;*1;**;**'.
        QTest::newRow("eleven-character start date") << QStringLiteral("\"01.02.19955;;*1;**;***;-*-*Завод имени Ленина, цех 5\"") << longForm << true << QStringList{"01.02.1995", ";;*1;**;**", "1", "Завод имени Ленина, цех 5"};
        // ';' in place of the dots would shift every separator, so the line is not read by them.
        // Being short, it is Blank.
        QTest::newRow("';' in the start date of an open period") << QStringLiteral("\"01;02;1995;;*;**;***;-*-*\"") << blank << true << QStringList{"", "", "", ""};
        // Without the note marker or without the quotes, the line is not a record the separators
        // describe.
        QTest::newRow("no note marker") << QStringLiteral("\"01.02.1995;;*1;**;***\"") << blank << true << QStringList{"", "", "", ""};
        QTest::newRow("no quotes") << QStringLiteral("01.02.1995;;*;**;***;-*-*") << blank << true << QStringList{"", "", "", ""};
        // clang-format on
    }
    void emptyDates() {
        QFETCH(QString, line);
        QFETCH(int, form);
        QFETCH(bool, unreadable);
        QFETCH(QStringList, grid);
        // The whole path through toCp1251 and splitLines is used, so blanks around a line are
        // trimmed the way a load trims them.
        const QByteArray bytes =
            toCp1251(QStringLiteral("\"Иванов\"\r\n") + line + QStringLiteral("\r\n"));
        const LoadedRow r = parseRowLine(splitLines(bytes).rows[0]);
        QCOMPARE(int(r.form), form);
        QCOMPARE(r.unreadable, unreadable);
        // A short line empties the row's texts in the grid; its note is kept.
        const bool emptied = r.form == LoadedRow::Form::Blank;
        QCOMPARE(emptied ? QString() : r.start, grid[0]);
        QCOMPARE(emptied ? QString() : r.end, grid[1]);
        QCOMPARE(emptied ? QString() : r.coefficient, grid[2]);
        // The note is compared even for Blank rows, whose other texts are emptied.
        QCOMPARE(r.note, grid[3]);
    }
};

QTEST_APPLESS_MAIN(TestKavFileLoad)
#include "test_kavfile_load.moc"
