/*
 * Tests how many period error messages the window shows, and that row moves leave no stale
 * results. kv::MessageBox records each message shown, and each case clears that record after its
 * setup. The case then performs one clerk action and counts matching messages twice: once straight
 * after the action, and again after settle has run the event loop. The Action enum picks both a
 * setup branch and an action branch of onePerAction. The Action values that start from reversed
 * rows expect one message, and those that start from a valid record expect none.
 * movedRowsAreNotStale inserts or deletes a row with the row buttons, then compares everything the
 * grid shows with a fresh Raschet. For the civil enterprise it also checks the grid against
 * consistent.
 */
#include "test_entry_support.h"

using namespace entrytest;

// The period message: one per action of the clerk however often the action evaluates a
// reversed row, none when rows of a valid record move, and nothing left stale by a move.

namespace {

// TypeReversedEndDate through DismissalDayWithReversed start from rows whose end date lies before
// the start. The remaining values start from fillValidRecord.
enum class Action {
    TypeReversedEndDate,
    LeaveReversedRow,
    RecalculateThreeReversed,
    DateButtonAfterEnd,
    DismissalDayWithReversed,
    InsertButton,
    DeleteButton,
    InsertItem,
    DeleteItem,
    RecalculateValid,
};

// A message counts only when it has this prompt prefix, this title and only an Ok button. Other
// messages are therefore left out of the count.
bool isPeriodMessage(const kv::ShownMessage& m) {
    return m.prompt.startsWith(QStringLiteral("Ошибка. Неверно введен период (строка ")) &&
           m.title == QStringLiteral("Ошибка!") && m.buttons == kv::Buttons::Ok;
}

int periodMessages() {
    const auto shown = kv::MessageBox::shown();
    // shown returns the messages recorded since the last clear.
    return int(std::count_if(shown.begin(), shown.end(), isPeriodMessage));
}

// Lets every message the action left for later come up.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A valid record: six periods, one of them full-time study, a note on the fourth.
void fillValidRecord(ServiceFrm& frm) {
    // The fifth row has an empty coefficient. The first row's coefficient of 0.5 is the full-time
    // study row named in the test rows.
    const QStringList rows[] = {
        {"01.09.1985", "30.06.1990", "0.5"}, {"01.08.1990", "15.03.1994", "1"},
        {"16.03.1994", "31.12.1999", "1.5"}, {"10.01.2000", "09.01.2005", "2"},
        {"01.02.2005", "28.02.2010", ""},    {"01.03.2010", "31.05.2021", "1.25"}};
    for (int i = 0; i < 6; ++i) {
        ui(frm).Text1[size_t(i)]->setText(rows[i][0]);
        ui(frm).Text2[size_t(i)]->setText(rows[i][1]);
        ui(frm).Text3[size_t(i)]->setText(rows[i][2]);
    }
    // Note index 3 is the fourth row, because rows are counted from zero.
    frm.calculation().setNote(3, QStringLiteral("Завод"));
    ui(frm).Raschet->trigger();
}

// Three rows whose end lies before their start, among valid ones.
void fillThreeReversed(ServiceFrm& frm) {
    // Rows 0, 2 and 4 are reversed, row 1 is valid, and row 3 is left empty. Row 2 is reversed by
    // a single day.
    fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("01.01.1999"), QString());
    fillQuietly(frm, 1, QStringLiteral("01.01.2000"), QStringLiteral("01.01.2001"), QString());
    fillQuietly(frm, 2, QStringLiteral("05.05.2005"), QStringLiteral("04.05.2005"), QString());
    fillQuietly(frm, 4, QStringLiteral("01.01.2010"), QStringLiteral("31.12.2009"), QString());
}

// What the grid shows of every length and total.
QStringList results(const ServiceFrm& frm) {
    // Each line holds one row's coefficient, preferential and calendar columns joined by "|". The
    // three totals follow, so two snapshots can be compared line by line.
    QStringList out;
    for (int i = 0; i < kavelta::kRows; ++i)
        out << ui(frm).Text3[size_t(i)]->text() + u'|' + ui(frm).Text4[size_t(i)]->text() + u'|' +
                   ui(frm).Text5[size_t(i)]->text();
    out << ui(frm).Text7->text() << ui(frm).Text8->text() << ui(frm).Text9->text();
    return out;
}

} // namespace

// The Action type must be registered with the meta-type system before QTest::addColumn can use it
// as a data column.
Q_DECLARE_METATYPE(Action)

class TestEntryPeriodMessage : public QObject {
    Q_OBJECT
private slots:
    void init() { resetWorld(); }

    void onePerAction_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("messages");
        // clang-format off
        QTest::newRow("end date before the start typed key by key") << Action::TypeReversedEndDate << 1;
        QTest::newRow("focus leaves a reversed row") << Action::LeaveReversedRow << 1;
        QTest::newRow("Raschet over three reversed rows") << Action::RecalculateThreeReversed << 1;
        QTest::newRow("date button puts today after the end") << Action::DateButtonAfterEnd << 1;
        QTest::newRow("dismissal day toggled over reversed rows") << Action::DismissalDayWithReversed << 1;
        QTest::newRow("Raschet over a valid record") << Action::RecalculateValid << 0;
        QTest::newRow("row button Command1 in a valid record") << Action::InsertButton << 0;
        QTest::newRow("row button Command2 in a valid record") << Action::DeleteButton << 0;
        QTest::newRow("menu item AddStr in a valid record") << Action::InsertItem << 0;
        QTest::newRow("menu item DelStr in a valid record") << Action::DeleteItem << 0;
        // clang-format on
    }
    void onePerAction() {
        QFETCH(Action, action);
        QFETCH(int, messages);
        ServiceFrm frm;
        QVERIFY(open(frm));
        switch (action) {
        case Action::TypeReversedEndDate:
        case Action::LeaveReversedRow:
            // Only the start date is set, and the focus waits in the end date. The reversed end
            // date is then typed key by key, or planted before leaving the row.
            fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QString(), QString());
            QVERIFY(focusOn(ui(frm).Text2[0]));
            break;
        case Action::RecalculateThreeReversed:
        case Action::DismissalDayWithReversed:
            fillThreeReversed(frm);
            break;
        case Action::DateButtonAfterEnd:
            // Row 0's end date is in 2000, so the date button's fixed today in 2026 becomes a
            // start date after the end.
            fillQuietly(frm, 0, QString(), QStringLiteral("01.01.2000"), QString());
            QVERIFY(focusOn(ui(frm).Text1[0]));
            break;
        default:
            fillValidRecord(frm);
            // The row buttons and menu items act on the row holding the focus, which here is row
            // 2.
            QVERIFY(focusOn(ui(frm).Text1[2]));
            break;
        }
        // Setup may itself queue messages. These are let through and then cleared so that they are
        // not counted.
        settle();
        kv::MessageBox::clear();

        switch (action) {
        case Action::TypeReversedEndDate:
            typeKeys(QStringLiteral("01.01.1999"));
            // A finished end date moves the focus to the next row's start date, which evaluates
            // the row.
            QCOMPARE(focused(), ui(frm).Text1[1]);
            break;
        case Action::LeaveReversedRow:
            // The end date is planted quietly, so only moving the focus out of the date evaluates
            // the reversed row.
            quietly(ui(frm).Text2[0], QStringLiteral("01.01.1999"));
            QVERIFY(focusOn(ui(frm).Text3[0]));
            break;
        case Action::RecalculateThreeReversed:
        case Action::RecalculateValid:
            ui(frm).Raschet->trigger();
            break;
        case Action::DateButtonAfterEnd:
            QTest::mouseClick(ui(frm).Command3, Qt::LeftButton);
            QCOMPARE(ui(frm).Text1[0]->text(), kToday);
            break;
        case Action::DismissalDayWithReversed:
            // Toggling dismissal-day counting re-evaluates all three reversed rows, yet one
            // message is expected.
            ui(frm).dayout->trigger();
            break;
        case Action::InsertButton:
            QTest::mouseClick(ui(frm).Command1, Qt::LeftButton);
            break;
        case Action::DeleteButton:
            QTest::mouseClick(ui(frm).Command2, Qt::LeftButton);
            break;
        case Action::InsertItem:
            ui(frm).AddStr->trigger();
            break;
        case Action::DeleteItem:
            ui(frm).DelStr->trigger();
            break;
        }
        // The action ran to its end without waiting for the message.
        QCOMPARE(periodMessages(), 0);
        settle();
        // The count is checked against every recorded message as well, so that no other message
        // was shown either.
        QCOMPARE(periodMessages(), messages);
        QCOMPARE(messagesShown(), messages);
        // In every case that expects a message, row 0 is the reversed row, so its calendar length
        // is negative.
        if (messages > 0) QVERIFY(ui(frm).Text5[0]->text().startsWith(u'-'));
    }

    // After rows move, every length and total is what a full recalculation gives.
    void movedRowsAreNotStale_data() {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<bool>("power");
        QTest::addColumn<int>("row");
        QTest::newRow("insert at row 1, civil") << true << false << 0;
        QTest::newRow("insert at row 3, civil") << true << false << 2;
        QTest::newRow("delete row 1 (study), civil") << false << false << 0;
        QTest::newRow("delete row 4, civil") << false << false << 3;
        QTest::newRow("insert at row 1, power (study row moves)") << true << true << 0;
        QTest::newRow("delete row 1, power (study row goes)") << false << true << 0;
        QTest::newRow("delete row 2, power") << false << true << 1;
        QTest::newRow("delete the last filled row, power") << false << true << 5;
    }
    void movedRowsAreNotStale() {
        QFETCH(bool, insert);
        QFETCH(bool, power);
        QFETCH(int, row);
        ServiceFrm frm;
        QVERIFY(open(frm));
        // The power enterprise is chosen before filling, so the study row is evaluated under it
        // from the start.
        if (power) ui(frm).Sila->trigger();
        fillValidRecord(frm);
        QVERIFY(focusOn(ui(frm).Text2[size_t(row)]));
        // The start dates here and below are kept before the move. An insert leaves this row empty
        // and pushes its date down one row. A delete pulls the row below up.
        const QString below = ui(frm).Text1[size_t(row + 1)]->text();
        const QString here = ui(frm).Text1[size_t(row)]->text();
        kv::MessageBox::clear();
        QTest::mouseClick(insert ? ui(frm).Command1 : ui(frm).Command2, Qt::LeftButton);
        settle();
        QCOMPARE(messagesShown(), 0);
        QCOMPARE(ui(frm).Text1[size_t(row)]->text(), insert ? QString() : below);
        if (insert) QCOMPARE(ui(frm).Text1[size_t(row + 1)]->text(), here);
        // The snapshot is taken after the move, then compared with what Raschet gives for the same
        // rows.
        const QStringList moved = results(frm);
        ui(frm).Raschet->trigger();
        settle();
        QCOMPARE(messagesShown(), 0);
        const QStringList recalculated = results(frm);
        for (int i = 0; i < moved.size(); ++i)
            QVERIFY2(moved[i] == recalculated[i],
                     qPrintable(QStringLiteral("line %1: %2 after the move, %3 recalculated")
                                    .arg(i)
                                    .arg(moved[i], recalculated[i])));
        QString why;
        // consistent models only the civil enterprise, so the power cases rely on the comparison
        // with Raschet alone.
        if (!power) QVERIFY2(consistent(frm, &why), qPrintable(why));
    }
};

KV_TEST_MAIN(TestEntryPeriodMessage)
#include "test_entry_period_message.moc"
