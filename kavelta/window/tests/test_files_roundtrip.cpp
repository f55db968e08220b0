/*
 * Drives a ServiceFrm the way a clerk would. It types the name, dates, coefficient and note with
 * key events and the note dialog, saves through SaveFile with a queued file-dialog answer, clears
 * with NewSchet, reopens with OpenFile, and compares every field through typedFields. Damaged
 * files built by damagedFile go through the same OpenFile path and are checked for a single
 * warning, with each row holding what the file gave it. All tests share the m_dir folder, and the
 * queued dialog answers and shown messages are reset by resetWorld before each one.
 */
#include "kavelta/window/notedialog.h"
#include "test_entry_support.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace entrytest;

// What the clerk typed comes back from a save and a load exactly; a damaged file is loaded
// as far as it can be and its problems are told once.

namespace {

// Types characters as key presses carrying their text (Cyrillic included); "\n" presses
// Return.
void typeText(QWidget* w, const QString& text) {
    // Characters are sent one at a time. A lone "\r" is dropped and "\n" becomes Return, so
    // "a\r\nb" gives a, Return, b, and a CR LF pair in the expected text costs one key press.
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else if (c != u'\r')
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Writes the note of a row through the note dialog, as the clerk does.
void typeNote(ServiceFrm& frm, int row, const QString& note) {
    bool entered = false;
    // The timer is queued before the click on the row's label; it fires only while the click is
    // still being handled, which is when the dialog's own event loop runs. It then finds the
    // dialog, types the note into PRIMtext and presses Command1.
    QTimer::singleShot(0, &frm, [&frm, &entered, note] {
        auto* dialog = frm.findChild<kavelta::NoteDialog*>();
        // With no dialog open, nothing is typed and entered stays false, so the check after the
        // click fails instead of the test hanging.
        if (!dialog) return;
        auto* box = formview::named<kv::MultiLineBox>(*dialog, QStringLiteral("PRIMtext"));
        typeText(box, note);
        formview::named<QPushButton>(*dialog, QStringLiteral("Command1"))->click();
        entered = true;
    });
    QTest::mouseClick(ui(frm).Label5[size_t(row)], Qt::LeftButton);
    QVERIFY(entered);
}

// Every field the clerk types, row by row, and the name.
QStringList typedFields(const ServiceFrm& frm) {
    // The first entry is the name and each row follows, so there are kRows + 1 strings and row i
    // sits at index i + 1.
    QStringList out{QStringLiteral("name: ") + ui(frm).Text6->text()};
    for (int i = 0; i < kavelta::kRows; ++i) {
        const size_t r = size_t(i);
        // Row numbers are 1-based and the four fields are joined by "|", e.g. "row 4:
        // 01.02.1990||1.5|Завод" for a start date, no end, coefficient 1.5 and a note.
        out << QStringLiteral("row %1: %2|%3|%4|%5")
                   .arg(i + 1)
                   .arg(ui(frm).Text1[r]->text(), ui(frm).Text2[r]->text(),
                        ui(frm).Text3[r]->text(), frm.calculation().note(i));
    }
    return out;
}

// What the record check says of the calculation as it stands.
QStringList checkTexts(const ServiceFrm& frm) {
    QStringList out;
    // Each finding is rendered in the calculation's own language, so the result compares directly
    // with the Russian expected texts.
    for (const kavelta::Finding& f : frm.calculation().findings())
        out << kavelta::findingText(f, frm.calculation().language());
    return out;
}

// Joins every shown prompt with newlines; QVERIFY2 uses it as the failure text when a message
// appears that should not.
QString prompts() {
    QStringList out;
    for (const kv::ShownMessage& m : kv::MessageBox::shown())
        out << m.prompt;
    return out.join(u'\n');
}

// Row lines in the file's form: start;end;*coefficient;**…;***…;-*-*note inside quotes. kReversed
// ends a year before it starts, and kBlankInEnd has a blank inside the end year.
const QByteArray kGood = "\"01.02.1990;01.02.1995;*1;**;***;-*-*\"";
const QByteArray kReversed = "\"01.01.2000;01.01.1999;*1;**;***;-*-*\"";
const QByteArray kBlankInEnd = "\"01.01.2000;01.01.20 1;*1;**;***;-*-*\"";
const QByteArray kEmptyRow = "\";;*;**;***;-*-*\"";
// Six lines, each broken differently: a run of high bytes with no separators, too many fields, no
// quotes, only tildes, short dates, and no note field.
const QByteArray kGarbage[] = {
    "\"\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6"
    "\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\"",
    "\";*;**;***;-*-*;*;**;***;-*-*;*;**;***;-*-*;*;**\"",
    "01.02.1990;01.02.1995;*1;**;***;-*-*",
    "\"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\"",
    "\"1.1.90;31.12.1995;*1;**06-00-00;***06-00-00;-*-*\"",
    "\"01.02.1990;01.02.1995;*;**05-00-00;***05-00-00\"",
};

// A saved calculation of the given row lines in `folder`; its path.
QString damagedFile(const QString& folder, const QByteArray (&lines)[kavelta::kRows]) {
    // The counter gives every call a new name (damaged-1.kav, damaged-2.kav, …), so data rows
    // sharing m_dir never reuse a file.
    static int made = 0;
    QByteArray bytes = "\"\xCF\xE5\xF2\xF0\xEE\xE2\"\r\n"; // "Петров"
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    const QString path = folder + QStringLiteral("/damaged-%1.kav").arg(++made);
    QFile f(path);
    // An empty path is returned when the file cannot be opened or not all bytes are written.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QString();
    return path;
}

} // namespace

class TestFilesRoundTrip : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs before every test function and before every data row.
    void init() { resetWorld(); }

    void savedAndLoadedAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("note");
        // A null string marks a field the clerk leaves alone; the test types only non-empty
        // values.
        const QString noDate;
        // clang-format off
        QTest::newRow("start only") << "Иванов" << 3 << "01.02.1990" << noDate << "" << "";
        QTest::newRow("start only, with a note and a coefficient") << "Иванов" << 3 << "01.02.1990" << noDate << "1.5" << "Завод №5";
        QTest::newRow("end only") << "Иванов" << 0 << noDate << "31.12.1999" << "" << "";
        QTest::newRow("end only, with a note") << "Иванов" << 29 << noDate << "31.12.1999" << "" << "Служба";
        QTest::newRow("note of 25 characters on a row without dates") << "Иванов" << 5 << noDate << noDate << "" << "Служба в армии по призыву";
        QTest::newRow("coefficient only") << "Иванов" << 6 << noDate << noDate << "2" << "";
        // These rows put the file's own separators and markers into a coefficient or a note. They
        // must come back unchanged, not be read as field boundaries of the saved line.
        QTest::newRow("file syntax in a coefficient") << "Иванов" << 2 << "01.02.1990" << "01.02.1995" << ";**1" << "";
        QTest::newRow("file syntax in a note") << "Иванов" << 2 << "01.02.1990" << "01.02.1995" << "1" << "a;-*-*b;*c;**d;***e\"";
        QTest::newRow("start only, file syntax in the coefficient") << "Иванов" << 2 << "01.02.1990" << noDate << ";**1" << "";
        QTest::newRow("the marks of empty dates in a note without dates") << "Иванов" << 2 << noDate << noDate << "" << ";***!SE;-*-*";
        QTest::newRow("end only, separators as coefficient and note") << "Иванов" << 2 << noDate << "01.02.1995" << ";" << ";";
        QTest::newRow("name of one quote, note of one tilde") << "\"" << 2 << noDate << noDate << "" << "~";
        QTest::newRow("line breaks in a note") << "Иванов" << 4 << "01.02.1990" << "01.02.1995" << "" << "первая\r\nвторая\r\n\r\nчетвертая";
        QTest::newRow("note ending in a tilde") << "Иванов" << 4 << noDate << noDate << "" << "цех ~";
        QTest::newRow("line breaks in the name") << "Иванов\r\nИван\r\nИванович" << 0 << "01.02.1990" << "01.02.1995" << "" << "";
        QTest::newRow("quotes in the name") << "\"Иванов\" И. \"И.\"" << 0 << "01.02.1990" << "01.02.1995" << "" << "";
        // clang-format on
        // clang-format off
        QTest::newRow("draft: year only as the end date") << "Иванов" << 4 << "01.02.1990" << "2006" << "" << "Завод";
        // Drafts hold incomplete dates that the record check refuses; they are still saved and
        // reloaded exactly as typed.
        QTest::newRow("draft: half-typed start date") << "Иванов" << 4 << "1.1.90" << "31.12.1995" << "1.5" << "";
        QTest::newRow("draft: both dates half-typed") << "Иванов" << 29 << "01.02" << "2006" << "" << "";
        QTest::newRow("draft: half-typed start of an open period") << "Иванов" << 0 << "01.02.199" << noDate << "" << "";
        // clang-format on
        // clang-format off
        QTest::newRow("blanks around the name") << "  Иванов  " << 0 << "01.02.1990" << "01.02.1995" << "" << "";
        // clang-format on
    }
    void savedAndLoadedAsTyped() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(QString, note);
        ServiceFrm frm;
        QVERIFY(open(frm));
        // A full row around the one under test, so that positions cannot drift unseen.
        const int other = row == 0 ? 1 : 0;
        ui(frm).Text1[size_t(other)]->setText(QStringLiteral("15.03.1980"));
        ui(frm).Text2[size_t(other)]->setText(QStringLiteral("14.03.1985"));
        // This note is set on the calculation directly, without the dialog.
        frm.calculation().setNote(other, QStringLiteral("до"));

        typeText(ui(frm).Text6, name);
        QCOMPARE(ui(frm).Text6->text(), name);
        const size_t r = size_t(row);
        if (!start.isEmpty()) {
            QVERIFY(focusOn(ui(frm).Text1[r]));
            typeKeys(start);
        }
        if (!end.isEmpty()) {
            QVERIFY(focusOn(ui(frm).Text2[r]));
            typeKeys(end);
        }
        if (!coefficient.isEmpty()) {
            QVERIFY(focusOn(ui(frm).Text3[r]));
            // Ctrl+A selects whatever the coefficient box holds, so the typed text replaces it
            // instead of joining it.
            QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
            typeKeys(coefficient);
        }
        if (!note.isEmpty()) typeNote(frm, row, note);
        // Focus moves to row 11's start box (row 12's when row 10 is under test), so any handling
        // on leaving the edited box runs before the fields are read.
        QVERIFY(focusOn(ui(frm).Text1[r == 10 ? 11 : 10]));
        QCOMPARE(ui(frm).Text1[r]->text(), start);
        QCOMPARE(ui(frm).Text2[r]->text(), end);
        if (!coefficient.isEmpty()) QCOMPARE(ui(frm).Text3[r]->text(), coefficient);
        QCOMPARE(frm.calculation().note(row), note);
        // Snapshot taken before saving; after the reload it must match entry for entry.
        const QStringList typed = typedFields(frm);

        const QString file = m_dir.filePath(QStringLiteral("round.kav"));
        // With no file in place, the export dialog asks no overwrite question, which would
        // otherwise count as a shown message and fail the next check.
        QFile::remove(file);
        kv::FileDialog::queueAnswer(file);
        ui(frm).SaveFile->trigger();
        QVERIFY2(kv::MessageBox::shown().isEmpty(), qPrintable(prompts()));
        QVERIFY(QFile::exists(file));
        // The cleared name proves that the later load, not leftover state, refills the fields.
        ui(frm).NewSchet->trigger();
        QCOMPARE(ui(frm).Text6->text(), QString());
        kv::FileDialog::queueAnswer(file);
        ui(frm).OpenFile->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(kv::MessageBox::shown().isEmpty(), qPrintable(prompts()));
        const QStringList loaded = typedFields(frm);
        // Comparing one entry at a time makes a failure name the first differing row.
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(loaded[i], typed[i]);
        QVERIFY(!frm.calculation().isModified());
    }

    // A record put aside unfinished comes back unfinished: the check names the same dates
    // after the load as before the save.
    void draftCheckedAsBefore() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        // Set directly, not typed, so no key handling completes the half dates.
        ui(frm).Text1[4]->setText(QStringLiteral("01.02.1990"));
        ui(frm).Text2[4]->setText(QStringLiteral("2006"));
        ui(frm).Text1[5]->setText(QStringLiteral("1.1.9"));
        const QStringList expected{
            QStringLiteral("Строка 5: дата окончания «2006» неполная, нужно ДД.ММ.ГГГГ; строка "
                           "не считается."),
            QStringLiteral("Строка 6: дата начала «1.1.9» неполная, нужно ДД.ММ.ГГГГ; строка не "
                           "считается."),
            QStringLiteral("Строка 6: указана только дата начала; строка не считается."),
        };
        QCOMPARE(checkTexts(frm), expected);
        const QString file = m_dir.filePath(QStringLiteral("draft.kav"));
        QFile::remove(file);
        kv::FileDialog::queueAnswer(file);
        ui(frm).SaveFile->trigger();
        // A new calculation has no findings, so the matching list after the load can only come
        // from the file.
        ui(frm).NewSchet->trigger();
        QCOMPARE(checkTexts(frm), QStringList());
        QVERIFY(frm.loadCalculation(file));
        QVERIFY2(kv::MessageBox::shown().isEmpty(), qPrintable(prompts()));
        QCOMPARE(ui(frm).Text2[4]->text(), QStringLiteral("2006"));
        QCOMPARE(ui(frm).Text1[5]->text(), QStringLiteral("1.1.9"));
        QCOMPARE(checkTexts(frm), expected);
    }

    // Garbage, reversed periods and blanks in dates: loaded as far as they go, one message
    // naming the rows, and no row changed by another's damage.
    void damagedFileToldOnce() {
        // Rows 1-2 good, 3-5 reversed, 6-8 a blank in the end date, 9-30 garbage.
        QByteArray lines[kavelta::kRows];
        for (int i = 0; i < kavelta::kRows; ++i)
            lines[i] = i < 2 ? kGood : i < 5 ? kReversed : i < 8 ? kBlankInEnd : kGarbage[i % 6];
        const QString file = damagedFile(m_dir.path(), lines);

        ServiceFrm frm;
        QVERIFY(open(frm));
        // Focus sits in row 1's start box, where a date key would act; loading must not trigger
        // it.
        QVERIFY(focusOn(ui(frm).Text1[0])); // where a date key would put today
        kv::FileDialog::queueAnswer(file);
        ui(frm).OpenFile->trigger();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();

        QCOMPARE(messagesShown(), 1);
        const kv::ShownMessage m = kv::MessageBox::shown().first();
        QCOMPARE(m.title, QStringLiteral("Открыть файл"));
        QCOMPARE(m.icon, kv::Icon::Warning);
        QStringList garbageRows;
        for (int i = 9; i < 30; ++i)
            garbageRows << QString::number(i);
        // Rows 6-8, with a blank in the end year, are reported among the reversed periods, not the
        // unreadable rows; rows 9 to 29 are listed with commas and 30 follows "и".
        QCOMPARE(m.prompt,
                 QStringLiteral("Файл %1 загружен, но\r\nне удалось прочитать: строки %2 и 30 (они "
                                "оставлены пустыми или заполнены тем, что удалось прочитать);\r\n"
                                "неверно введен период (конец раньше начала): строки 3, 4, 5, 6, "
                                "7 и 8.")
                     .arg(file, garbageRows.join(QStringLiteral(", "))));
        QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Петров"));
        for (int i : {0, 1}) {
            QCOMPARE(ui(frm).Text1[size_t(i)]->text(), QStringLiteral("01.02.1990"));
            QCOMPARE(ui(frm).Text2[size_t(i)]->text(), QStringLiteral("01.02.1995"));
        }
        for (int i = 2; i < 8; ++i) {
            QCOMPARE(ui(frm).Text1[size_t(i)]->text(), QStringLiteral("01.01.2000"));
            // Every reversed row, 3-8, shows a Text5 beginning with a minus, and its start date
            // stays as the file holds it.
            QVERIFY(ui(frm).Text5[size_t(i)]->text().startsWith(u'-'));
        }
        // The blank stays inside the end date, exactly as in the file.
        for (int i = 5; i < 8; ++i)
            QCOMPARE(ui(frm).Text2[size_t(i)]->text(), QStringLiteral("01.01.20 1"));
        QString why;
        // On failure, consistent fills why with the reason, which becomes the failure text.
        QVERIFY2(consistent(frm, &why), qPrintable(why));
        QVERIFY(!frm.calculation().isModified());
    }

    // A date with a blank or a date letter loads as the file holds it, in every row.
    void dateKeysDoNotActWhileLoading_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // clang-format off
        QTest::newRow("blank in the end date, last row") << kavelta::kRows - 1 << kBlankInEnd << "01.01.2000" << "01.01.20 1";
        QTest::newRow("blank in the start date") << 5 << QByteArray("\"01.01.20 1;01.01.2000;*1;**;***;-*-*\"") << "01.01.20 1" << "01.01.2000";
        QTest::newRow("date letter in the end date, last row") << kavelta::kRows - 1 << QByteArray("\"01.01.2000;01.01.d000;*1;**;***;-*-*\"") << "01.01.2000" << "01.01.d000";
        QTest::newRow("date letter in the start date") << 5 << QByteArray("\"01.01.d000;01.01.2000;*1;**;***;-*-*\"") << "01.01.d000" << "01.01.2000";
        // clang-format on
    }
    void dateKeysDoNotActWhileLoading() {
        QFETCH(int, row);
        QFETCH(QByteArray, line);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QByteArray lines[kavelta::kRows];
        for (int i = 0; i < kavelta::kRows; ++i)
            lines[i] = i == row ? line : i < 10 ? kGood : kEmptyRow;
        const QString file = damagedFile(m_dir.path(), lines);
        ServiceFrm frm;
        QVERIFY(open(frm));
        QVERIFY(focusOn(ui(frm).Text1[0]));
        kv::FileDialog::queueAnswer(file);
        ui(frm).OpenFile->trigger();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        for (int i = 0; i < 10; ++i) {
            // The row under test is skipped here and checked against its own expected texts below.
            if (i == row) continue;
            QCOMPARE(ui(frm).Text1[size_t(i)]->text(), QStringLiteral("01.02.1990"));
            QCOMPARE(ui(frm).Text2[size_t(i)]->text(), QStringLiteral("01.02.1995"));
        }
        // The keys that help typing (a blank, "d") are no typing when a file is read: the
        // file's texts stay as they are.
        QCOMPARE(ui(frm).Text1[size_t(row)]->text(), start);
        QCOMPARE(ui(frm).Text2[size_t(row)]->text(), end);
    }
};

KV_TEST_MAIN(TestFilesRoundTrip)
#include "test_files_roundtrip.moc"
