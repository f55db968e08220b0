// Undo and redo through the real window: every kind of step is taken back exactly, without
// a message, and done again.
#include "test_entry_support.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace entrytest;
using kavelta::Field;

namespace {

// Everything the clerk sees of the calculation.
QStringList everything(ServiceFrm& frm) {
    // The name fields come first, then one entry for each row.
    QStringList out{ui(frm).Text6->text(), ui(frm).Text7->text(), ui(frm).Text8->text(),
                    ui(frm).Text9->text()};
    // Every row up to kRows is listed, empty ones too, so rows shifted by an insert or delete show
    // up.
    for (int i = 0; i < kavelta::kRows; ++i) {
        const size_t r = size_t(i);
        // A row's fields and its note are joined with '|', so a change to a note alone still
        // changes the list.
        out << ui(frm).Text1[r]->text() + u'|' + ui(frm).Text2[r]->text() + u'|' +
                   ui(frm).Text3[r]->text() + u'|' + ui(frm).Text4[r]->text() + u'|' +
                   ui(frm).Text5[r]->text() + u'|' + frm.calculation().note(i);
    }
    // The three option check boxes, as digits.
    out << QString::number(ui(frm).dayout->isChecked()) +
               QString::number(ui(frm).kof05->isChecked()) +
               QString::number(ui(frm).Sila->isChecked());
    return out;
}

// A record of three rows, typed in as a clerk would and recalculated.
void typeRecord(ServiceFrm& frm) {
    // One string holds both dates; as keysAndDisabledItems shows, focus moves on to the end field
    // once the start date is full.
    QVERIFY(focusOn(ui(frm).Text1[0]));
    typeKeys(QStringLiteral("01.02.199001.02.1995"));
    QVERIFY(focusOn(ui(frm).Text3[0]));
    typeKeys(QStringLiteral("2"));
    QVERIFY(focusOn(ui(frm).Text1[1]));
    typeKeys(QStringLiteral("01.03.199531.12.2000"));
    QVERIFY(focusOn(ui(frm).Text1[2]));
    typeKeys(QStringLiteral("01.01.200101.07.2003"));
    // Leaves the row fields before the note is set and the calculation is run.
    QVERIFY(focusOn(ui(frm).Text6));
    // Row index 1 is the second row.
    frm.calculation().setNote(1, QStringLiteral("цех"));
    ui(frm).Raschet->trigger();
}

// One value for each kind of step in the data table.
enum Step { TypeInField, Insert, Delete, Note, Name, NewCalc, Load, Option, Today };

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Each test starts from a reset state.
    void init() { resetWorld(); }

    void eachStepUndoneAndRedone_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("a field's edit") << int(TypeInField) << "Отменить: ввод в строке 2";
        QTest::newRow("insert") << int(Insert) << "Отменить: вставка строки 2";
        QTest::newRow("delete") << int(Delete) << "Отменить: удаление строки 2";
        QTest::newRow("note") << int(Note) << "Отменить: примечание строки 1";
        QTest::newRow("name") << int(Name) << "Отменить: ввод имени";
        QTest::newRow("new calculation") << int(NewCalc) << "Отменить: новый расчет";
        QTest::newRow("load") << int(Load) << "Отменить: загрузка данных";
        QTest::newRow("option") << int(Option) << "Отменить: изменение настроек";
        QTest::newRow("today's date") << int(Today) << "Отменить: текущая дата";
    }
    // Each row applies one step to a saved record, then checks that undo restores it exactly, redo
    // brings back the changed state, and a second undo restores it again, with no message shown.
    void eachStepUndoneAndRedone() {
        QFETCH(int, step);
        QFETCH(QString, undoText);
        ServiceFrm frm;
        QVERIFY(open(frm));
        typeRecord(frm);
        // Marking the record saved lets isModified after the undo tell whether the undo returned
        // to the saved state.
        frm.calculation().markSaved();
        const QStringList before = everything(frm);
        switch (Step(step)) {
        case TypeInField: // the whole visit is one step, however many keys
            QVERIFY(focusOn(ui(frm).Text2[1]));
            // Four backspaces, then 1999, change the year of row 2's end date. Focus leaves
            // afterwards to end the visit.
            typeKeys(QStringLiteral("\b\b\b\b1999"));
            QVERIFY(focusOn(ui(frm).Text6));
            break;
        case Insert:
            // Index 1 is row 2, as the expected undo text names.
            frm.selectRow(1);
            ui(frm).AddStr->trigger();
            break;
        case Delete:
            frm.selectRow(1);
            ui(frm).Command2->click();
            break;
        case Note: {
            // The note dialog is modal, so this timer callback runs inside its event loop. It
            // fills the note box and presses Command1 to close the dialog.
            QTimer::singleShot(0, [] {
                auto* note = qobject_cast<kv::MultiLineBox*>(
                    QApplication::activeModalWidget()->findChild<QWidget*>("PRIMtext"));
                note->setText(QStringLiteral("Завод"));
                QApplication::activeModalWidget()->findChild<QPushButton*>("Command1")->click();
            });
            // Clicking the first row's label opens the note dialog for row 1.
            QTest::mouseClick(ui(frm).Label5[0], Qt::LeftButton);
            break;
        }
        case Name:
            QVERIFY(focusOn(ui(frm).Text6));
            typeKeys(QStringLiteral("Петров"));
            // Moving from the name field to a row field ends the name edit.
            QVERIFY(focusOn(ui(frm).Text1[5]));
            break;
        case NewCalc:
            ui(frm).NewSchet->trigger();
            break;
        case Load: {
            const QString file = m_dir.filePath(QStringLiteral("other.kav"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("\"x\"\r\n\"01.01.2010;01.01.2011;*1;**;***;-*-*\"\r\n");
            out.close();
            // The next file dialog is answered with this path in advance, so nothing waits for
            // input.
            kv::FileDialog::queueAnswer(file);
            ui(frm).OpenFile->trigger();
            break;
        }
        case Option:
            ui(frm).dayout->trigger();
            break;
        case Today:
            // Row 4 is empty in the typed record, so today's date fills its end field.
            QVERIFY(focusOn(ui(frm).Text2[3]));
            ui(frm).TekData->trigger();
            break;
        }
        // Queued work runs before the state is read.
        QCoreApplication::processEvents();
        const QStringList after = everything(frm);
        // The step must change something visible, or the undo checks would prove nothing.
        QVERIFY(after != before);
        QAction* undo = frm.findChild<QAction*>(QStringLiteral("UndoEdit"));
        QAction* redo = frm.findChild<QAction*>(QStringLiteral("RedoEdit"));
        QCOMPARE(undo->text(), undoText);
        QVERIFY(undo->isEnabled());
        // Old messages are cleared, so the final check sees only those raised by undo and redo.
        kv::MessageBox::clear();
        undo->trigger();
        QCOMPARE(everything(frm), before);
        // Back to what was saved; a new calculation or a load is itself the last state to
        // compare with, so taking one back is a change.
        QCOMPARE(frm.calculation().isModified(), step == NewCalc || step == Load);
        QVERIFY(redo->isEnabled());
        QCOMPARE(redo->text(), QString(undoText).replace(QStringLiteral("Отменить"),
                                                         QStringLiteral("Повторить")));
        redo->trigger();
        QCOMPARE(everything(frm), after);
        // A second undo after a redo must also restore the record exactly.
        undo->trigger();
        QCOMPARE(everything(frm), before);
        QCoreApplication::processEvents();
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    // Ctrl+Z in a field takes back the typing of the visit, then the steps before it;
    // Ctrl+Y and Ctrl+Shift+Z do them again. With nothing left the items are disabled.
    void keysAndDisabledItems() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QAction* undo = frm.findChild<QAction*>(QStringLiteral("UndoEdit"));
        QAction* redo = frm.findChild<QAction*>(QStringLiteral("RedoEdit"));
        // A fresh window has nothing to undo or redo.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // With nothing to undo, the item's text names no step.
        QCOMPARE(undo->text(), QStringLiteral("Отменить"));
        QVERIFY(focusOn(ui(frm).Text1[0]));
        typeKeys(QStringLiteral("01.01.2000"));
        // After the full start date, focus is in the end field, so this partial date goes there.
        typeKeys(QStringLiteral("01.01.20"));
        QCOMPARE(focused(), ui(frm).Text2[0]);
        // The first Ctrl+Z takes back only the current visit's typing, in the end field.
        QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ui(frm).Text2[0]->text(), QString());
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("01.01.2000"));
        // The second Ctrl+Z takes back the start field's visit, which leaves nothing to undo.
        QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ui(frm).Text1[0]->text(), QString());
        QVERIFY(!undo->isEnabled());
        QTest::keyClick(focused(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("01.01.2000"));
        // Ctrl+Shift+Z is a second redo key; after it there is nothing to redo.
        QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ui(frm).Text2[0]->text(), QStringLiteral("01.01.20"));
        QVERIFY(!redo->isEnabled());
    }

    // After undo reaches what was saved, leaving asks nothing; one step further it asks.
    void unsavedQuestionKnowsUndo() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        typeRecord(frm);
        frm.calculation().markSaved();
        QVERIFY(focusOn(ui(frm).Text3[2]));
        // A one-step change to a field that was saved, finished by leaving the field.
        typeKeys(QStringLiteral("\b3"));
        QVERIFY(focusOn(ui(frm).Text6));
        QVERIFY(frm.calculation().isModified());
        frm.findChild<QAction*>(QStringLiteral("UndoEdit"))->trigger();
        QVERIFY(!frm.calculation().isModified());
        kv::MessageBox::clear();
        // A new calculation asks about unsaved changes only if the record is modified, so no
        // message must appear.
        ui(frm).NewSchet->trigger();
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }
};

KV_TEST_MAIN(TestUndo)
#include "test_undo.moc"
