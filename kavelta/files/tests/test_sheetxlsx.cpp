/*
 * Tests that saving a sheet writes the expected file. Each test builds a sheet, saves it into a
 * temporary folder and reads it back: `xlsxcells` unzips the workbook parts and turns every cell
 * into a short text naming its kind, value and format. The expected maps also show what the writer
 * leaves out. Empty cells are not written, and CR LF inside a cell comes back as LF on a wrapped
 * cell. The last test covers choosing the format by file name, and the message returned when the
 * folder does not exist.
 */
#include "kavelta/files/sheetxlsx.h"
#include <QTest>

#include "kavelta/files/calculationsheet.h"
#include "xlsxcells.h"

#include <QTemporaryDir>

using namespace kavelta;
using namespace kavelta::files;

using Cells = QMap<QString, QString>;

namespace {

// Two data rows, one with an empty name cell, then a two-line text and a total row. The expected
// output shows the total row bold and not counted in the column widths.
Sheet summary() {
    Sheet s;
    // The square brackets cannot stay in a worksheet name, which spreadsheet programs forbid; the
    // workbook check below expects them dropped.
    s.name = QStringLiteral("Сводка [март]");
    s.title = QStringLiteral("Сводка на 01.03.2025");
    s.header = {"Файл", "Имя", "Дата", "Лет"};
    s.rows.append({{SheetCell::ofText("ivanov.kav"), SheetCell::ofText("Иванов Иван Иванович"),
                    SheetCell::ofDate({2004, 2, 1}), SheetCell::ofNumber(12.5)}});
    // The default-constructed cell is empty, so the expected map has no B4 entry at all.
    s.rows.append({{SheetCell::ofText("petrov.kav"), SheetCell(), SheetCell::ofDate({1999, 12, 31}),
                    SheetCell::ofNumber(3)}});
    // CR LF in the text is expected back as a single LF with the wrapped format.
    s.rows.append({{SheetCell::ofText("строка 1\r\nстрока 2")}});
    s.rows.append(
        {{SheetCell::ofText("Итого: строка, которая колонку не расширяет")}, true, false});
    return s;
}

} // namespace

class TestSheetXlsx : public QObject {
    Q_OBJECT
private slots:
    // Every check reads the saved workbook through `unzip -p`, so without that program the whole
    // test case is skipped rather than failed.
    void initTestCase() {
        if (!xlsxcells::haveUnzip()) QSKIP("unzip is not installed (scripts/packages.txt)");
    }

    void sheet_cellsFormatsAndWidths() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("сводка.xlsx"));
        // An empty returned string means the save succeeded.
        QCOMPARE(saveSheet(summary(), path, Language::Russian), QString());
        // clang-format off
        const Cells expected = {
            {"A1", "text Сводка на 01.03.2025 bold"},
            {"A2", "text Файл bold"}, {"B2", "text Имя bold"}, {"C2", "text Дата bold"}, {"D2", "text Лет bold"},
            {"A3", "text ivanov.kav"}, {"B3", "text Иванов Иван Иванович"}, {"C3", "date 01.02.2004"}, {"D3", "number 12.5"},
            {"A4", "text petrov.kav"}, {"C4", "date 31.12.1999"}, {"D4", "number 3"},
            {"A5", "text строка 1\nстрока 2 wrapped"},
            {"A6", "text Итого: строка, которая колонку не расширяет bold"},
        };
        // clang-format on
        QCOMPARE(xlsxcells::cells(path), expected);
        // The total does not widen column A.
        // Ten characters of the file names and the date, twenty of the name, four of the
        // numbers: 1.1 times as many, and two for the margins.
        QCOMPARE(xlsxcells::columnWidths(path),
                 (QList<double>{13.7109375, 24.7109375, 13.7109375, 7.140625}));
        // ySplit="2" freezes the pane below row 2, keeping the title row and the header row in
        // view.
        const QByteArray sheetXml = xlsxcells::part(path, "xl/worksheets/sheet1.xml");
        QVERIFY(sheetXml.contains(R"(ySplit="2")"));
        QVERIFY(xlsxcells::part(path, "xl/workbook.xml").contains(R"(name="Сводка март")"));
    }

    // Only rows 0 and 2 of the input are filled. The expected cells show that the empty row 1
    // produces no sheet row. The number column still carries each row's own position (1 and 3).
    void calculation_asWorkbook() {
        ReportInput in;
        in.name = QStringLiteral("Иванов Иван Иванович");
        // The runs of spaces between the parts are expected to collapse to single spaces. The zero
        // parts are kept in the totals.
        in.calendarTotal = QStringLiteral("10 лет           05 месяцев  00 дней");
        in.preferentialTotal = QStringLiteral("12 лет           09 месяцев  15 дней");
        // A duration such as "05-07-00" is expected as "5 лет 7 месяцев": leading zeros dropped,
        // and the zero-day part left out.
        in.rows[0] = {"01.02.1990", "31.08.1995", "1", "05-07-00", "05-07-00", "Завод"};
        in.rows[2] = {"01.09.1995", "", "1.5", "", "", "Школа\r\nучитель"};
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The upper-case extension must still select the xlsx writer.
        const QString path = dir.filePath(QStringLiteral("Иванов.XLSX"));
        QCOMPARE(saveSheet(calculationSheet(in, QStringLiteral("2 лет 4 месяцев 15 дней")), path,
                           Language::Russian),
                 QString());
        // clang-format off
        const Cells expected = {
            {"A1", "text Иванов Иван Иванович bold"},
            {"A2", "text № bold"}, {"B2", "text Начало периода bold"}, {"C2", "text Конец периода bold"}, {"D2", "text Коэфф. bold"}, {"E2", "text Календарная bold"}, {"F2", "text Льготная bold"}, {"G2", "text Примечание bold"},
            {"A3", "number 1"}, {"B3", "date 01.02.1990"}, {"C3", "date 31.08.1995"}, {"D3", "number 1"}, {"E3", "text 5 лет 7 месяцев"}, {"F3", "text 5 лет 7 месяцев"}, {"G3", "text Завод"},
            {"A4", "number 3"}, {"B4", "date 01.09.1995"}, {"D4", "number 1.5"}, {"G4", "text Школа\nучитель wrapped"},
            {"A6", "text Календарная выслуга bold"}, {"E6", "text 10 лет 05 месяцев 00 дней bold"},
            {"A7", "text Льготная выслуга bold"}, {"E7", "text 12 лет 09 месяцев 15 дней bold"},
            {"A8", "text Чистая льготная выслуга bold"}, {"E8", "text 2 лет 4 месяцев 15 дней bold"},
        };
        // clang-format on
        QCOMPARE(xlsxcells::cells(path), expected);
        // The calculation sheet carries its own worksheet name.
        QVERIFY(xlsxcells::part(path, "xl/workbook.xml").contains(R"(name="Выслуга")"));
    }

    // The name decides the format; a file that cannot be written says why.
    void save_formatByNameAndFailures() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both extensions are expected to give the same text output. It begins with a UTF-8 byte
        // order mark, uses semicolons between fields and ends each line with CR LF.
        for (const QString& name : {QStringLiteral("t.csv"), QStringLiteral("t.txt")}) {
            QCOMPARE(saveSheet(summary(), dir.filePath(name), Language::Russian), QString());
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF"
                                           "Сводка на 01.03.2025\r\nФайл;Имя;Дата;Лет\r\n"));
        }
        // The missing folder is reported in Ukrainian, as requested, and names the full path of
        // the absent folder.
        QCOMPARE(saveSheet(summary(), dir.filePath("нет/t.xlsx"), Language::Ukrainian),
                 QStringLiteral("папки %1/нет не існує").arg(dir.path()));
        // The failed save must leave no file behind; only the two text outputs exist.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"t.csv", "t.txt"}));
    }
};

// The tests use no widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestSheetXlsx)
#include "test_sheetxlsx.moc"
