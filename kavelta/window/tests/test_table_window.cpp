// Periods put into the grid from the clipboard or a table file, through the preview, and the
// calculation written as a table, all from the main window's menu.
#include "kavelta/window/pastefrm.h"
#include "test_entry_support.h"

#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace entrytest;

namespace {

// Four rows a clerk typed before the paste.
void fillFirstFour(ServiceFrm& frm) {
    // Both windows that use this helper set this first, so the pasted and the typed grids are
    // totalled under the same rule.
    frm.calculation().setDismissalDayCounts(false);
    fillQuietly(frm, 0, "01.09.1980", "30.06.1985", "1");
    fillQuietly(frm, 1, "01.08.1985", "31.12.1990", "1.5");
    // Row 3 is left with an empty coefficient.
    fillQuietly(frm, 2, "01.01.1991", "31.05.1995", "");
    fillQuietly(frm, 3, "01.06.1995", "31.12.1999", "2");
    // Running the calculation here makes the totals read as "before" reflect these four rows.
    ui(frm).Raschet->trigger();
}

// What the preview showed and whether «Вставить» was pressed.
struct Preview {
    // Set only when a PasteFrm was the active modal widget as the timer fired. It stays false when
    // no preview opened.
    bool shown = false;
    QString summary;
    QStringList lines;
};

// Runs `command` on the window; when the preview opens, reads it and presses `button`.
Preview throughPreview(ServiceFrm& frm, const std::function<void()>& command,
                       const char* button = "PasteApply") {
    Preview seen;
    // The zero-delay timer is queued before command runs. The preview's modal event loop then
    // delivers it, so the lambda finds the dialog while it is open and fills seen through its
    // reference.
    QTimer::singleShot(0, &frm, [&seen, button] {
        auto* dialog = qobject_cast<kavelta::PasteFrm*>(QApplication::activeModalWidget());
        // With no modal widget, or some other dialog in front, nothing is recorded or pressed.
        if (!dialog) return;
        seen.shown = true;
        seen.summary = formview::named<QLabel>(*dialog, QStringLiteral("PasteSummary"))->text();
        const auto* list = formview::named<QListWidget>(*dialog, QStringLiteral("PasteList"));
        for (int i = 0; i < list->count(); ++i)
            seen.lines << list->item(i)->text();
        // Pressing the named button ends the preview so that command() returns. PasteApply is the
        // default, and the cancel case passes PasteCancel.
        formview::named<QPushButton>(*dialog, QString::fromLatin1(button))->click();
    });
    command();
    return seen;
}

// Gives one string per row, from first to last inclusive: start, end, coefficient, note, Text5 and
// Text4, joined by '|'. A fully empty row reads "|||||".
QStringList rowTexts(const ServiceFrm& frm, int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) {
        const size_t r = size_t(i);
        out << QStringList{ui(frm).Text1[r]->text(), ui(frm).Text2[r]->text(),
                           ui(frm).Text3[r]->text(), frm.calculation().note(i),
                           ui(frm).Text5[r]->text(), ui(frm).Text4[r]->text()}
                   .join(u'|');
    }
    return out;
}

// The three total fields, compared between windows and against the values before a paste.
QStringList totals(const ServiceFrm& frm) {
    return {ui(frm).Text7->text(), ui(frm).Text8->text(), ui(frm).Text9->text()};
}

// Finds a main-window action by its object name, for menu items the tests reach by name rather
// than through ui().
QAction* action(ServiceFrm& frm, const char* name) {
    return formview::named<QAction>(frm, QString::fromLatin1(name));
}

} // namespace

class TestTableWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // resetWorld runs before every test; m_dir is created once for the object.
    void init() { resetWorld(); }

    void menuItems() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QAction* paste = action(frm, "PastePeriods");
        QCOMPARE(paste->text(), QStringLiteral("Вставить периоды"));
        QCOMPARE(paste->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
        QCOMPARE(action(frm, "OpenTable")->text(), QStringLiteral("Открыть таблицу…"));
        QCOMPARE(action(frm, "SaveTable")->text(), QStringLiteral("Сохранить как таблицу…"));
        // Switching language retitles the same QAction objects, so the pointer taken earlier reads
        // the new text.
        ui(frm).Ukraine->trigger();
        QCOMPARE(paste->text(), QStringLiteral("Вставити періоди"));
        QCOMPARE(action(frm, "OpenTable")->text(), QStringLiteral("Відкрити таблицю…"));
    }

    // Rows 1-4 hold a record; the clerk stands in row 5 and pastes three periods copied from
    // a spreadsheet. The grid then counts as if they had been typed, and one undo takes all
    // three back.
    void pasteIntoRowFive_countsAsTypedAndUndoesAtOnce() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillFirstFour(frm);
        const QStringList before = totals(frm);
        // A header line, then four rows: a two-digit year, year-first dates with a decimal comma,
        // an impossible 31 February, and a row with no end date.
        QGuiApplication::clipboard()->setText(QStringLiteral("Начало\tКонец\tКоэфф.\tПримечание\r\n"
                                                             "01.02.00\t31.08.2005\t1\tЗавод\r\n"
                                                             "2005-09-01\t2010-06-30\t1,5\t\r\n"
                                                             "31.02.2011\t01.03.2012\t\t\r\n"
                                                             "01.07.2012\t\t\t\r\n"));
        // Insertion starts at the focused row 5. Because the bad row is skipped, the three good
        // periods land in consecutive rows 5–7.
        QVERIFY(focusOn(ui(frm).Text1[4]));
        const Preview seen = throughPreview(frm, [&] {
            QTest::keyClick(&frm, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.summary, QStringLiteral("Периодов: 3. Они будут вставлены в строки 5–7. "
                                              "Строк, которые не удалось прочитать: 1; они не "
                                              "будут вставлены."));
        // clang-format off
        QCOMPARE(seen.lines, (QStringList{
            "Строка 5:  01.02.2000 – 31.08.2005, коэфф. 1, «Завод»\n      01.02.00: год прочитан как 2000",
            "Строка 6:  01.09.2005 – 30.06.2010, коэфф. 1.5\n      2005-09-01: год стоял первым\n      2010-06-30: год стоял первым\n      1,5: десятичная запятая заменена точкой",
            "Строка 7:  01.07.2012 – без окончания",
            "Не будет вставлена (строка 4 текста): 31.02.2011; 01.03.2012 — такой даты нет: 31.02.2011"}));
        // clang-format on
        QCoreApplication::processEvents();

        // The same periods typed by hand into another window.
        ServiceFrm typed;
        QVERIFY(open(typed));
        fillFirstFour(typed);
        // The values as the preview reported them after its corrections, typed into rows 5–7 of a
        // second window.
        const QStringList rows[] = {{"01.02.2000", "31.08.2005", "1"},
                                    {"01.09.2005", "30.06.2010", "1.5"},
                                    {"01.07.2012", "", ""}};
        for (int r = 0; r < 3; ++r)
            for (int f = 0; f < 3; ++f) {
                // Chooses the start, end or coefficient field by f.
                const auto column = f == 0   ? ui(typed).Text1
                                    : f == 1 ? ui(typed).Text2
                                             : ui(typed).Text3;
                QVERIFY(focusOn(column[size_t(4 + r)]));
                // Empty values are only focused. Otherwise Ctrl+A selects the field's text so that
                // typing replaces it.
                if (rows[r][f].isEmpty()) continue;
                QTest::keyClick(column[size_t(4 + r)], Qt::Key_A, Qt::ControlModifier);
                typeKeys(rows[r][f]);
            }
        // The note is set on the calculation directly, matching the note read from the first
        // pasted row.
        typed.calculation().setNote(4, QStringLiteral("Завод"));
        ui(typed).Raschet->trigger();
        // Rows 1–8 and the totals must equal the typed window's, so a paste has to leave the grid
        // as typing would.
        QCOMPARE(rowTexts(frm, 0, 7), rowTexts(typed, 0, 7));
        QCOMPARE(totals(frm), totals(typed));
        QCOMPARE(ui(frm).Text5[5]->text(), QStringLiteral("04-09-29"));
        QVERIFY(totals(frm) != before);

        // One undo must empty all three pasted rows and restore the totals, so the paste counts as
        // a single step.
        action(frm, "UndoEdit")->trigger();
        QCOMPARE(rowTexts(frm, 4, 6), (QStringList{"|||||", "|||||", "|||||"}));
        QCOMPARE(totals(frm), before);
    }

    // «Отмена» in the preview changes nothing; rows that hold data are only replaced when the
    // clerk says so.
    void cancelChangesNothing_replaceOnlyWhenChosen() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillFirstFour(frm);
        const QStringList before = rowTexts(frm, 0, 5);
        auto* mime = new QMimeData;
        mime->setText(QStringLiteral("01.01.2001 31.12.2001"));
        mime->setHtml(QStringLiteral("<table><tr><td>01.01.2001</td><td>31.12.2001</td></tr>"
                                     "</table>"));
        // The clipboard takes ownership of mime, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);
        // The focus is in row 2, which holds data, yet the preview targets row 5.
        QVERIFY(focusOn(ui(frm).Text2[1]));
        const Preview cancelled = throughPreview(
            frm, [&] { action(frm, "PastePeriods")->trigger(); }, "PasteCancel");
        QVERIFY(cancelled.shown);
        QCOMPARE(cancelled.lines, QStringList{"Строка 5:  01.01.2001 – 31.12.2001"});
        QCOMPARE(rowTexts(frm, 0, 5), before);

        // Pasted into the first empty row from the focused one: rows 2-4 keep their data.
        QVERIFY(focusOn(ui(frm).Text2[1]));
        throughPreview(frm, [&] { action(frm, "PastePeriods")->trigger(); });
        QCOMPARE(rowTexts(frm, 0, 3), before.mid(0, 4));
        QCOMPARE(ui(frm).Text1[4]->text(), QStringLiteral("01.01.2001"));
    }

    // What «Сохранить как таблицу…» writes, «Открыть таблицу…» reads back as the same periods.
    void savedTableOpensAsTheSamePeriods() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillFirstFour(frm);
        ui(frm).Text6->setText(QStringLiteral("Петренко Олена"));
        // The note holds a semicolon, guillemets and a comma, checking that fields are written so
        // they read back intact.
        frm.calculation().setNote(1, QStringLiteral("цех; «склад», 2"));
        // An open-ended fifth row makes five periods in all.
        fillQuietly(frm, 4, "01.01.2000", "", "");
        // The name has no extension; the file written is that name with ".csv" added, as the next
        // QFile shows.
        const QString csv = m_dir.filePath(QStringLiteral("стаж"));
        kv::FileDialog::queueAnswer(csv);
        action(frm, "SaveTable")->trigger();
        QFile written(csv + QStringLiteral(".csv"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The table starts with the UTF-8 byte order mark.
        QVERIFY(written.read(3) == QByteArray("\xEF\xBB\xBF"));
        written.close();

        ServiceFrm other;
        QVERIFY(open(other));
        // fileName() is still set after close(), so the same path is given to the open dialog.
        kv::FileDialog::queueAnswer(written.fileName());
        const Preview seen = throughPreview(other, [&] { action(other, "OpenTable")->trigger(); });
        QVERIFY(seen.shown);
        // The second window is empty, so the five periods go into rows 1–5.
        QCOMPARE(seen.summary, QStringLiteral("Периодов: 5. Они будут вставлены в строки 1–5."));
        QCOMPARE(rowTexts(other, 0, 5), rowTexts(frm, 0, 5));

        // With an .xlsx name the table is written as a workbook, a zip container whose first bytes
        // are "PK".
        const QString xlsx = m_dir.filePath(QStringLiteral("стаж.xlsx"));
        kv::FileDialog::queueAnswer(xlsx);
        action(frm, "SaveTable")->trigger();
        QFile book(xlsx);
        QVERIFY(book.open(QIODevice::ReadOnly));
        QCOMPARE(book.read(2), QByteArray("PK"));
    }

    // In the intervals mode there are no periods to put in.
    void notInIntervalsMode() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        // SelInterval switches to the intervals mode. Saving stays enabled while both ways of
        // putting periods in become disabled.
        action(frm, "SelInterval")->trigger();
        QVERIFY(!action(frm, "PastePeriods")->isEnabled());
        QVERIFY(!action(frm, "OpenTable")->isEnabled());
        QVERIFY(action(frm, "SaveTable")->isEnabled());
    }
};

KV_TEST_MAIN(TestTableWindow)
#include "test_table_window.moc"
