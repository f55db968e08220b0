// The preview of pasted periods: what it shows, the choice to replace, and what it returns.
#include "common/testing/kvtest.h"
#include "kavelta/window/pastefrm.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

using namespace kavelta;
using files::PeriodTable;

namespace {

// Every readPeriodText call gets this fixed day, so the expected texts do not depend on the date
// of the run.
const QDate kToday(2025, 6, 15);

// "1-4,6" (rows as the clerk numbers them) as the rows that hold data.
std::array<bool, kRows> filled(std::initializer_list<int> rows) {
    // Every row starts empty, and clerk numbers are 1-based, so row 1 sets index 0.
    std::array<bool, kRows> out{};
    for (int r : rows)
        out[size_t(r - 1)] = true;
    return out;
}

// Three periods and a line that cannot be read, as a clerk's spreadsheet gives them.
PeriodTable clerksTable(Language language) {
    // The header is followed by a two-digit year, a decimal comma with a quoted note spanning a
    // line break, the impossible date 31.02.2004 and an open period. That gives three periods and
    // one unreadable line, the text's fifth.
    return files::readPeriodText(QStringLiteral("Начало;Конец;Коэфф.;Примечание\r\n"
                                                "01.02.90;31.08.1995;1;Завод «Прогресс»\r\n"
                                                "01.09.1995;30.06.2000;1,5;\"Школа\r\nучитель\"\r\n"
                                                "31.02.2004;01.03.2005;;\r\n"
                                                "01.07.2000;;;\r\n"),
                                 kToday, language);
}

QStringList listLines(const PasteFrm& d) {
    QStringList out;
    const auto* list = d.findChild<QListWidget*>(QStringLiteral("PasteList"));
    // When the list is absent the result is empty, so a missing widget fails a comparison instead
    // of crashing.
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QString summary(const PasteFrm& d) {
    return d.findChild<QLabel*>(QStringLiteral("PasteSummary"))->text();
}

QPushButton* button(const PasteFrm& d, const char* name) {
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}

QCheckBox* replaceBox(const PasteFrm& d) {
    return d.findChild<QCheckBox*>(QStringLiteral("PasteReplace"));
}

} // namespace

class TestPasteFrm : public QObject {
    Q_OBJECT
private slots:
    // Rows 1-4 and 6 filled, the focus in row 5: the periods take rows 5, 7 and 8.
    void intoEmptyRows_showsWhatGoesWhere() {
        // The focus index 4 is row 5. Free rows from there are 5, 7 and 8, because row 6 is
        // filled.
        PasteFrm d(nullptr, clerksTable(Language::Russian), filled({1, 2, 3, 4, 6}), 4,
                   Language::Russian);
        d.show();
        QCOMPARE(d.objectName(), QStringLiteral("PasteFrm"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Вставка периодов"));
        QCOMPARE(summary(d), QStringLiteral("Периодов: 3. Они будут вставлены в строки 5, 7–8. "
                                            "Строк, которые не удалось прочитать: 1; они не "
                                            "будут вставлены."));
        // The list shows one line per period. A line gets a second line when the reading changed
        // the text. The quoted note shows only its first line. Unreadable lines come last, each
        // with its reason.
        QCOMPARE(listLines(d),
                 (QStringList{
                     "Строка 5:  01.02.1990 – 31.08.1995, коэфф. 1, «Завод «Прогресс»»\n"
                     "      01.02.90: год прочитан как 1990",
                     "Строка 7:  01.09.1995 – 30.06.2000, коэфф. 1.5, «Школа»\n"
                     "      1,5: десятичная запятая заменена точкой",
                     "Строка 8:  01.07.2000 – без окончания",
                     "Не будет вставлена (строка 5 текста): 31.02.2004; 01.03.2005 — такой даты "
                     "нет: 31.02.2004"}));
        QCOMPARE(button(d, "PasteApply")->text(), QStringLiteral("Вставить"));
        QCOMPARE(button(d, "PasteCancel")->text(), QStringLiteral("Отмена"));
        QVERIFY(replaceBox(d)->isVisible());
        QVERIFY(!replaceBox(d)->isChecked());

        QSignalSpy accepted(&d, &QDialog::accepted);
        QTest::mouseClick(button(d, "PasteApply"), Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.replaceChosen());
        // The placement is 0-based: {4, 6, 7} are rows 5, 7 and 8.
        QCOMPARE(d.placement().rows, (QList<int>{4, 6, 7}));
    }

    void replacing_takesTheRowsFromTheFocusedOne() {
        PasteFrm d(nullptr, clerksTable(Language::Russian), filled({1, 2, 3, 4, 6}), 4,
                   Language::Russian);
        d.show();
        // The box names the focused row, where replacing starts.
        QCOMPARE(replaceBox(d)->text(), QStringLiteral("Заменить данные в строках с 5-й"));
        QTest::mouseClick(replaceBox(d), Qt::LeftButton);
        QVERIFY(d.replaceChosen());
        // With replacing, the periods take consecutive rows 5–7, and only row 6 held data.
        QCOMPARE(summary(d), QStringLiteral("Периодов: 3. Они будут вставлены в строки 5–7. "
                                            "Строк, которые не удалось прочитать: 1; они не "
                                            "будут вставлены."));
        const QStringList lines = listLines(d);
        QVERIFY(lines[0].startsWith(QStringLiteral("Строка 5:  01.02.1990")));
        QVERIFY(lines[1].startsWith(QStringLiteral("Строка 6 (заменит данные):  01.09.1995")));
        QCOMPARE(lines[2], QStringLiteral("Строка 7:  01.07.2000 – без окончания"));
        QTest::mouseClick(button(d, "PasteApply"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const files::Placement p = d.placement();
        QCOMPARE(p.rows, (QList<int>{4, 5, 6}));
        // Overwritten lists only the filled row among the targets: index 5, row 6.
        QCOMPARE(p.overwritten, QList<int>{5});
    }

    // Too many periods: said, nothing can be inserted; replacing may make room.
    void tooMany_nothingCanBeInserted() {
        // Row 29 is filled and the focus is in row 28. From there, rows 28 and 30 are free, two
        // rows for three periods, so Apply is disabled.
        PasteFrm d(nullptr, clerksTable(Language::Russian), filled({29}), 27, Language::Russian);
        d.show();
        QCOMPARE(summary(d), QStringLiteral("Периодов (3) больше, чем свободных строк с 28-й по "
                                            "30-ю (2): ничего не будет вставлено. Строк, которые "
                                            "не удалось прочитать: 1; они не будут вставлены."));
        QVERIFY(!button(d, "PasteApply")->isEnabled());
        // With no placement, each line starts with "•" instead of a row number.
        QVERIFY(listLines(d).first().startsWith(QStringLiteral("•:  01.02.1990")));
        QTest::mouseClick(replaceBox(d), Qt::LeftButton);
        QVERIFY(summary(d).startsWith(
            QStringLiteral("Периодов: 3. Они будут вставлены в строки 28–30.")));
        QVERIFY(button(d, "PasteApply")->isEnabled());

        // The years 1960 to 1990 give 31 tab-separated periods, one more than the 30 rows of an
        // empty grid.
        QString text;
        for (int year = 1960; year <= 1990; ++year)
            text += QStringLiteral("01.01.%1\t31.12.%1\n").arg(year);
        // An empty fill array and a focus of -1 mean every row is free, counted from row 1.
        PasteFrm many(nullptr, files::readPeriodText(text, kToday, Language::Russian), {}, -1,
                      Language::Russian);
        many.show();
        QCOMPARE(summary(many), QStringLiteral("Периодов (31) больше, чем свободных строк с 1-й по "
                                               "30-ю (30): ничего не будет вставлено."));
        QVERIFY(!button(many, "PasteApply")->isEnabled());
        QVERIFY(!replaceBox(many)->isVisible()); // the grid is empty: nothing to replace
    }

    void cancelAndEscape_reject() {
        // Both Escape and the Cancel button must reject once, and in both cases Cancel's clicked
        // signal fires.
        for (bool escape : {false, true}) {
            PasteFrm d(nullptr, clerksTable(Language::Russian), {}, -1, Language::Russian);
            d.show();
            // The dialog must be active for the Escape key to reach it.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QSignalSpy rejected(&d, &QDialog::rejected);
            QSignalSpy cancelClicked(button(d, "PasteCancel"), &QPushButton::clicked);
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::mouseClick(button(d, "PasteCancel"), Qt::LeftButton);
            QCOMPARE(rejected.size(), 1);
            QCOMPARE(cancelClicked.size(), 1);
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
    }

    void nothingToPaste() {
        // Text with no dates yields no periods and no unreadable lines, so the summary says only
        // that there is nothing to paste.
        PasteFrm d(nullptr,
                   files::readPeriodText(QStringLiteral("Стаж\nИванов"), kToday, Language::Russian),
                   filled({1}), -1, Language::Russian);
        d.show();
        QCOMPARE(summary(d),
                 QStringLiteral("В тексте нет ни одного периода, который можно вставить."));
        QVERIFY(!button(d, "PasteApply")->isEnabled());
        // The box stays hidden even though row 1 is filled, because there is nothing to place.
        QVERIFY(!replaceBox(d)->isVisible());
        QVERIFY(listLines(d).isEmpty());
    }

    // The same table is read with Ukrainian messages, so the reading notes appear in Ukrainian
    // too.
    void ukrainian() {
        PasteFrm d(nullptr, clerksTable(Language::Ukrainian), filled({1, 2, 3, 4, 6}), 4,
                   Language::Ukrainian);
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Вставлення періодів"));
        QCOMPARE(summary(d), QStringLiteral("Періодів: 3. Їх буде вставлено в рядки 5, 7–8. "
                                            "Рядків, які не вдалося прочитати: 1; їх не буде "
                                            "вставлено."));
        QCOMPARE(listLines(d).first(), QStringLiteral("Рядок 5:  01.02.1990 – 31.08.1995, коеф. 1, "
                                                      "«Завод «Прогресс»»\n"
                                                      "      01.02.90: рік прочитано як 1990"));
        QCOMPARE(listLines(d)[2], QStringLiteral("Рядок 8:  01.07.2000 – без закінчення"));
        QCOMPARE(listLines(d)[3], QStringLiteral("Не буде вставлено (рядок 5 тексту): 31.02.2004; "
                                                 "01.03.2005 — такої дати немає: 31.02.2004"));
        QCOMPARE(button(d, "PasteApply")->text(), QStringLiteral("Вставити"));
        QCOMPARE(button(d, "PasteCancel")->text(), QStringLiteral("Скасування"));
        QCOMPARE(replaceBox(d)->text(), QStringLiteral("Замінити дані в рядках з 5-го"));
        // A set KV_KEEP_PASTEFRM saves the Ukrainian dialog as a picture next to the Russian ones
        // from screenshot().
        if (qEnvironmentVariableIsSet("KV_KEEP_PASTEFRM")) // to look at it
            d.grab().save(qEnvironmentVariable("KV_KEEP_PASTEFRM") + QStringLiteral("-uk.png"));
    }

    void screenshot() {
        // Without the variable there is no path to save to, so the test is skipped.
        if (!qEnvironmentVariableIsSet("KV_KEEP_PASTEFRM"))
            QSKIP("KV_KEEP_PASTEFRM names the picture");
        PasteFrm d(nullptr, clerksTable(Language::Russian), filled({1, 2, 3, 4, 6}), 4,
                   Language::Russian);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QString path = qEnvironmentVariable("KV_KEEP_PASTEFRM");
        QVERIFY(d.grab().save(path + QStringLiteral("-ru.png")));
        // A second picture shows the dialog after the replace choice has redrawn the summary and
        // the list.
        replaceBox(d)->click();
        QVERIFY(d.grab().save(path + QStringLiteral("-ru-replace.png")));
    }
};

KV_TEST_MAIN(TestPasteFrm)
#include "test_pastefrm.moc"
