/*
 * Checks that period lists pasted as text, copied as HTML or read from a file become the expected
 * periods and refused lines, and that the cell separator is chosen correctly. Each reader returns
 * a PeriodTable, and describedPeriods turns it into one string per source line number. A kept line
 * shows its four cells and any remarks after "//"; a refused line shows "✗", its raw cells and the
 * reasons. Language picks the wording of remarks and problems, and kToday fixes the century of
 * two-digit years.
 */
#include "kavelta/files/pasteplacement.h"
#include "kavelta/files/periodtable.h"
#include <QTest>

#include "kavelta/files/tablecells.h"

#include "describeperiods.h"

#include <QTemporaryDir>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// Two-digit years are read within the hundred years up to 2025.
const QDate kToday(2025, 6, 15);

// Splits on LF only, so lists built here never hold a CR; cases that expect a CRLF inside a note
// spell their list out instead.
QStringList lines(const char* text) {
    return QString::fromUtf8(text).split(u'\n');
}

} // namespace

class TestPeriodTable : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("LibreOffice copy: tabs, a heading, an open period") << QStringLiteral("Начало\tКонец\tКоэфф.\tПримечание\n01.02.1990\t31.08.1995\t1\tЗавод «Прогресс»\n01.09.1995\t\t1.5\tШкола №3\n") << lines("2: 01.02.1990 | 31.08.1995 | 1 | Завод «Прогресс»\n3: 01.09.1995 |  | 1.5 | Школа №3");
        QTest::newRow("Excel copy: CR LF, empty coefficient and note, a trailing empty line") << QStringLiteral("01.02.1990\t31.08.1995\t1\tЗавод\r\n01.09.1995\t30.06.2000\t\t\r\n\r\n") << lines("1: 01.02.1990 | 31.08.1995 | 1 | Завод\n2: 01.09.1995 | 30.06.2000 |  | ");
        // The quoted note spans two source lines, so the next period is numbered 3. The note's
        // inner LF comes back as CRLF, and each doubled quote becomes one quote.
        QTest::newRow("Excel copy: a note over two lines in quotes") << QStringLiteral("01.02.1990\t31.08.1995\t1\t\"Завод\nцех \"\"3\"\"\"\r\n01.09.1995\t30.06.2000\r\n") << QStringList{"1: 01.02.1990 | 31.08.1995 | 1 | Завод\r\nцех \"3\"", "3: 01.09.1995 | 30.06.2000 |  | "};
        // With semicolons as the separator, the quoted ";" stays inside the note, and the decimal
        // comma becomes a point with a remark.
        QTest::newRow("semicolon CSV: quoted note with ; and quotes, decimal comma") << QStringLiteral("Начало;Конец;Коэфф.;Примечание\r\n01.02.1990;31.08.1995;1,5;\"Завод \"\"Прогресс\"\"; цех 3\"\r\n") << lines("2: 01.02.1990 | 31.08.1995 | 1.5 | Завод \"Прогресс\"; цех 3 // 1,5: десятичная запятая заменена точкой");
        QTest::newRow("comma CSV: quoted decimal comma") << QStringLiteral("01.02.1990,31.08.1995,\"0,5\",Институт\n") << lines("1: 01.02.1990 | 31.08.1995 | 0.5 | Институт // 0,5: десятичная запятая заменена точкой");
        // Outnumbered by the commas, the unquoted ";" stays part of the note.
        QTest::newRow("comma CSV: an unquoted ; in a note does not choose the separator") << QStringLiteral("01.02.1990,31.08.1995,1,Завод; цех 3\n") << lines("1: 01.02.1990 | 31.08.1995 | 1 | Завод; цех 3");
        QTest::newRow("ISO dates") << QStringLiteral("1990-02-01;1995-08-31\n") << lines("1: 01.02.1990 | 31.08.1995 |  |  // 1990-02-01: год стоял первым; 1995-08-31: год стоял первым");
        // With kToday in mid-2025, the year 26 lies past 25 and is read as 1926, while 25 stays
        // 2025; each such year gets a remark.
        QTest::newRow("two-digit years around the century") << QStringLiteral("01.02.90\t31.08.05\n16.06.26\t15.06.25\n") << lines("1: 01.02.1990 | 31.08.2005 |  |  // 01.02.90: год прочитан как 1990; 31.08.05: год прочитан как 2005\n2: 16.06.1926 | 15.06.2025 |  |  // 16.06.26: год прочитан как 1926; 15.06.25: год прочитан как 2025");
        QTest::newRow("d.m.yyyy, dd/mm/yyyy, dd-mm-yyyy and a time") << QStringLiteral("1.2.1990\t31/08/1995\n01-09-1995\t30.06.2000 0:00:00\n") << lines("1: 01.02.1990 | 31.08.1995 |  | \n2: 01.09.1995 | 30.06.2000 |  | ");
        QTest::newRow("impossible dates kept out and named") << QStringLiteral("31.02.2004\t01.03.2005\n01.01.2000\t32.01.2001\n29.02.2004\t28.02.2005\n29.02.2005\t13.13.2005\t1\n") << lines("3: 29.02.2004 | 28.02.2005 |  | \n1: ✗ 31.02.2004; 01.03.2005 // такой даты нет: 31.02.2004\n2: ✗ 01.01.2000; 32.01.2001 // такой даты нет: 32.01.2001\n4: ✗ 29.02.2005; 13.13.2005; 1 // такой даты нет: 29.02.2005; такой даты нет: 13.13.2005");
        // A coefficient longer than four characters is refused; "1.333" has five.
        QTest::newRow("unreadable cells") << QStringLiteral("01.01.2000\tвчера\n1.1.200\t01.01.2001\n01.01.2000\t01.01.2001\t1.333\n") << lines("1: ✗ 01.01.2000; вчера // не удалось прочитать дату окончания «вчера»\n2: ✗ 1.1.200; 01.01.2001 // не удалось прочитать дату начала «1.1.200»\n3: ✗ 01.01.2000; 01.01.2001; 1.333 // коэффициент «1.333» длиннее 4 знаков");
        QTest::newRow("under a heading: no start, a word for a coefficient") << QStringLiteral("Дата приёма;Дата увольнения;Коэффициент\n;01.01.2001;1\n01.01.2000;01.01.2001;два\n") << lines("2: ✗ ; 01.01.2001; 1 // нет даты начала\n3: ✗ 01.01.2000; 01.01.2001; два // не удалось прочитать коэффициент «два»");
        // An end before the start only draws a remark; the period is still kept.
        QTest::newRow("end before start is remarked") << QStringLiteral("01.01.2001\t01.01.2000\n") << lines("1: 01.01.2001 | 01.01.2000 |  |  // окончание раньше начала");
        QTest::newRow("the program's own copy: name, heading, lengths, totals") << QStringLiteral("Иванов Иван 01.01.1970 г.р.\n№\tНачало периода\tКонец периода\tКоэфф.\tКалендарная\tЛьготная\tПримечание\n1\t01.02.1990\t01.02.1995\t1\t05-00-00\t05-00-00\tЗавод\n3\t01.02.1995\t\t1.5\t\t\t\nКалендарная выслуга\t10 лет 00 месяцев 00 дней\n") << lines("3: 01.02.1990 | 01.02.1995 | 1 | Завод\n4: 01.02.1995 |  | 1.5 | ");
        // The heading spells its vowels with a Latin i and puts the note column first, and the
        // note's surrounding spaces are trimmed.
        QTest::newRow("Ukrainian heading with the Latin i, note before the dates") << QStringLiteral("Мiсце роботи\tПочаток перiоду\tКiнець перiоду\n Завод \t01.02.1990\t01.02.1995\n") << lines("2: 01.02.1990 | 01.02.1995 |  | Завод");
        QTest::newRow("no heading: row numbers and lengths beside the dates") << QStringLiteral("1\t01.02.1990\t01.02.1995\t1\t05-00-00\t5 лет\tЗавод\n2\t01.02.1995\t01.02.2000\tШкола\n") << lines("1: 01.02.1990 | 01.02.1995 | 1 | Завод\n2: 01.02.1995 | 01.02.2000 |  | Школа");
        QTest::newRow("a quote opening a cell but never closed is a character") << QStringLiteral("01.02.1990\t01.02.1995\t1\t\"Завод\n01.02.1995\t01.02.2000\n") << lines("1: 01.02.1990 | 01.02.1995 | 1 | \"Завод\n2: 01.02.1995 | 01.02.2000 |  | ");
        // Text with no date at all gives an empty list.
        QTest::newRow("no date anywhere") << QStringLiteral("Стаж работы\nИванов\n") << QStringList();
        // clang-format on
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(describedPeriods(readPeriodText(text, kToday, Language::Russian)), expected);
    }

    void separator_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        // clang-format off
        QTest::newRow("tabs, commas in the notes") << QStringLiteral("01.02.1990\t31.08.1995\tЗавод, цех 3\n01.09.1995\t30.06.2000\tШкола, учитель\n") << "\t";
        // Decimal commas appear on every line, yet ";" must still be chosen.
        QTest::newRow("semicolons, decimal commas on every line") << QStringLiteral("01.02.1990;31.08.1995;1,5\n01.09.1995;30.06.2000;0,5\n") << ";";
        QTest::newRow("commas, an unquoted ; in a note") << QStringLiteral("01.02.1990,31.08.1995,1,Завод; цех 3\n") << ",";
        // The tabs lie inside a quoted note spanning three lines and must not count, so ";" from
        // the heading and first line wins.
        QTest::newRow("tabs and dates inside a quoted note") << QStringLiteral("Начало;Конец;Примечание\n01.02.1990;31.08.1995;\"а\n01.02.1990\t01.02.1995\n01.02.1990\t01.02.1995\"\n") << ";";
        QTest::newRow("a quote opening a cell after a comma") << QStringLiteral("01.02.1990,31.08.1995,\"a;b;c;d\"\n") << ",";
        // With no separator anywhere, the tab is returned.
        QTest::newRow("no separator at all") << QStringLiteral("01.02.1990\n") << "\t";
        // clang-format on
    }
    void separator() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        // The result is wrapped in QString so it compares with the expected one-character string.
        QCOMPARE(QString(separatorOf(text)), separator);
    }

    void clipboard_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("LibreOffice HTML: entities, <br> in a cell, a heading of <th>") << QStringLiteral("ignored") << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/><style type=\"text/css\">td { color: red }</style></head><body><table cellspacing=\"0\" border=\"0\"><colgroup width=\"85\"></colgroup><tr><th>Начало</th><th>Конец</th><th>Примечание</th></tr><tr>\n<td height=\"17\" align=\"right\" sdval=\"32905\" sdnum=\"1049;0;DD.MM.YYYY\">01.02.1990</td>\n<td align=\"right\">31.08.1995</td><td><font face=\"Liberation Sans\">Завод &laquo;Прогресс&raquo; &amp; Co<br>цех&nbsp;&nbsp;3</font></td></tr></table></body></html>") << QStringList{"2: 01.02.1990 | 31.08.1995 |  | Завод «Прогресс» & Co\r\nцех  3"};
        QTest::newRow("Excel HTML: conditional comments, colspan, &#-entities") << QStringLiteral("ignored") << QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><!--[if gte mso 9]><xml><x:ExcelWorkbook></x:ExcelWorkbook></xml><![endif]--></head><body link=blue>\r\n<table border=0 cellpadding=0 cellspacing=0 width=256>\r\n<![if supportMisalignedColumns]><tr height=0><td width=64></td></tr><![endif]>\r\n<tr height=20>\r\n  <td height=20 class=xl65 align=right>01.02.1990</td>\r\n  <td class=xl65 align=right>01.02.1995</td>\r\n  <td align=right x:num>1,5</td>\r\n  <td>&#1047;&#x430;вод</td>\r\n </tr>\r\n <tr height=20>\r\n  <td colspan=2 height=20>Итого&nbsp;</td>\r\n  <td>5 лет</td>\r\n </tr>\r\n</table>") << lines("2: 01.02.1990 | 01.02.1995 | 1.5 | Завод // 1,5: десятичная запятая заменена точкой");
        // HTML without a table falls back to the plain text.
        QTest::newRow("HTML without a table: the plain text") << QStringLiteral("01.02.1990\t01.02.1995") << QStringLiteral("<p>01.02.1990 01.02.1995</p>") << lines("1: 01.02.1990 | 01.02.1995 |  | ");
        QTest::newRow("no HTML") << QStringLiteral("01.02.1990;01.02.1995") << QString() << lines("1: 01.02.1990 | 01.02.1995 |  | ");
        // clang-format on
    }
    void clipboard() {
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QFETCH(QStringList, expected);
        QCOMPARE(describedPeriods(readPeriodClipboard(plain, html, kToday, Language::Russian)),
                 expected);
    }

    void ukrainianMessages() {
        // Covers the same remarks and refusals as the Russian cases, worded in Ukrainian. A line
        // with several faults lists every reason, joined by "; ".
        const PeriodTable t = readPeriodText(
            QStringLiteral("Початок;Кінець;Коеф.;Примітка\n01.02.90;2004-01-01;1,5;Завод\n"
                           "01.01.2001;01.01.2000;;\n;01.01.2001;;\n31.02.2004;вчора;abc;\n"
                           "01.01.2001;01.01.2002;1.333;\n"),
            kToday, Language::Ukrainian);
        QCOMPARE(
            describedPeriods(t),
            lines("2: 01.02.1990 | 01.01.2004 | 1.5 | Завод // 01.02.90: рік прочитано як "
                  "1990; 2004-01-01: рік стояв першим; 1,5: десяткову кому замінено крапкою\n"
                  "3: 01.01.2001 | 01.01.2000 |  |  // закінчення раніше за початок\n"
                  "4: ✗ ; 01.01.2001 // немає дати початку\n"
                  "5: ✗ 31.02.2004; вчора; abc // такої дати немає: 31.02.2004; не вдалося "
                  "прочитати дату закінчення «вчора»; не вдалося прочитати коефіцієнт «abc»\n"
                  "6: ✗ 01.01.2001; 01.01.2002; 1.333 // коефіцієнт «1.333» довший за 4 знаки"));
    }

    // A file's encoding is found from its bytes.
    void fileBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // Only the note bytes differ between the first three cases; this shared prefix is plain
        // ASCII and reads the same in each encoding.
        const QByteArray line = QByteArrayLiteral("01.02.1990;01.02.1995;1;");
        // clang-format off
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF" + line + "\xD0\x97\xD0\xB0\xD0\xB2\xD0\xBE\xD0\xB4\r\n") << lines("1: 01.02.1990 | 01.02.1995 | 1 | Завод");
        QTest::newRow("UTF-8 without a mark") << QByteArray(line + "\xD0\x97\xD0\xB0\xD0\xB2\xD0\xBE\xD0\xB4\r\n") << lines("1: 01.02.1990 | 01.02.1995 | 1 | Завод");
        QTest::newRow("Windows-1251") << QByteArray(line + "\xC7\xE0\xE2\xEE\xE4\r\n") << lines("1: 01.02.1990 | 01.02.1995 | 1 | Завод");
        QTest::newRow("UTF-16 with its mark (Excel's Unicode text)") << QByteArray::fromHex("fffe300031002e00300032002e003100390039003000090030003100") + QByteArray::fromHex("2e00300032002e0031003900390035000900170430043204") + QByteArray::fromHex("3e0434040d000a00") << lines("1: 01.02.1990 | 01.02.1995 |  | Завод");
        // clang-format on
    }
    void fileBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(describedPeriods(readPeriodBytes(bytes, kToday, Language::Russian)), expected);
    }

    void fileProblems() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A missing path, a directory and a file with binary bytes each give their own problem
        // text, in the language asked for.
        QCOMPARE(readPeriodFile(dir.filePath("none.csv"), kToday, Language::Russian).problem,
                 QStringLiteral("такого файла нет"));
        QCOMPARE(readPeriodFile(dir.path(), kToday, Language::Ukrainian).problem,
                 QStringLiteral("файл не вдалося відкрити: немає прав на читання або це не файл"));
        QFile binary(dir.filePath("picture.txt"));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        // The explicit length of 13 keeps the NUL byte and the two bytes after it; without a
        // length, the char-pointer constructor stops at the NUL.
        binary.write(QByteArray("01.02.1990\0\x01\x02", 13));
        binary.close();
        const PeriodTable t = readPeriodFile(binary.fileName(), kToday, Language::Russian);
        QCOMPARE(t.problem, QStringLiteral("это не текстовый файл"));
        // A file judged not to be text yields no periods.
        QVERIFY(t.periods.isEmpty());
    }

    // 31 lines are all read; the placement refuses them whole, even into an empty grid.
    void thirtyOneLines_refusedWhole() {
        QString text;
        // Years 1960 to 1990 inclusive give 31 lines.
        for (int year = 1960; year <= 1990; ++year)
            text += QStringLiteral("01.01.%1\t31.12.%1\n").arg(year);
        const PeriodTable t = readPeriodText(text, kToday, Language::Russian);
        QCOMPARE(t.periods.size(), 31);
        QCOMPARE(t.periods.last().start, QStringLiteral("01.01.1990"));
        // Reading sets no limit on the count, so nothing is refused here; only placement checks
        // it.
        QVERIFY(t.refused.isEmpty());
        // The all-false grid with no focus has 30 empty rows, one fewer than needed.
        const Placement p = placePeriods({}, -1, int(t.periods.size()), false);
        QVERIFY(!p.fits);
        QVERIFY(p.rows.isEmpty());
        QCOMPARE(p.rowsLeft, 30);
    }
};

QTEST_APPLESS_MAIN(TestPeriodTable)
#include "test_periodtable.moc"
