/*
 * Checks ServiceFrm's save, open, new-calculation and print actions against the .kav layout, byte
 * for byte where a file is written. fillExample builds one grid and kExampleBytes is the exact
 * file it must save to; setRow and rowOf write and read one grid row, so loads are compared
 * through the widgets and the calculation's notes. Each case queues answers for the file dialog,
 * the message box or the report printer, triggers an action, then checks the recorded messages,
 * the files, the grid and the title. init empties those records before every case. m_dir is shared
 * by all cases, so cases that reuse a file name remove it first.
 */
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/files.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/files/reportprinter.h"
#include "kavelta/window/grid.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using kavelta::ServiceFrm;
namespace files = kavelta::files;

namespace {

using kvtest::readAll;

// One row with every field empty: the separators ";" and the markers "*", "**", "***" and "-*-*"
// stay, inside quotes, ending in CRLF; 19 bytes.
const QByteArray kEmptyRow = "\";;*;**;***;-*-*\"\r\n";

// Creates or truncates the file and writes the bytes; a failed QVERIFY here returns from this
// helper only, not from the calling test.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// t holds the texts for Text1 to Text5; QStringList::value gives an empty string past the end, so
// {} empties the row. The note goes to the calculation, not to a widget.
void setRow(ServiceFrm& f, int i, const QStringList& t, const QString& note = QString()) {
    const size_t r = size_t(i);
    ui(f).Text1[r]->setText(t.value(0));
    ui(f).Text2[r]->setText(t.value(1));
    ui(f).Text3[r]->setText(t.value(2));
    ui(f).Text4[r]->setText(t.value(3));
    ui(f).Text5[r]->setText(t.value(4));
    f.calculation().setNote(int(r), note);
}

// Joins Text1, Text2, Text3 and the note with "|", leaving out Text4 and Text5; an empty row reads
// "|||".
QString rowOf(const ServiceFrm& f, int i) {
    const size_t r = size_t(i);
    return QStringList{ui(f).Text1[r]->text(), ui(f).Text2[r]->text(), ui(f).Text3[r]->text(),
                       f.calculation().note(int(r))}
        .join(u'|');
}

// A grid as saved by the example of the file layout, plus a note with line breaks and a
// name over two lines.
void fillExample(ServiceFrm& f) {
    ui(f).Text6->setText(QStringLiteral("Иванов\r\nИван"));
    setRow(f, 0, {"01.02.1990", "01.02.1995", "1", "05-00-00", "05-00-00"},
           QStringLiteral("Завод"));
    // Row 29 is the last row: kExampleBytes holds the name line, row 0, 28 empty rows and this
    // one.
    setRow(f, 29, {}, QStringLiteral("первая\r\nвторая"));
}

// Built line by line: the name, row 0 with all fields and the note, rows 1 to 28 as kEmptyRow,
// then row 29 with only a note; line breaks inside the name and the note are written as "~~".
const QByteArray kExampleBytes = [] {
    QByteArray b = "\"\xC8\xE2\xE0\xED\xEE\xE2~~\xC8\xE2\xE0\xED\"\r\n"; // "Иванов~~Иван"
    b += "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*\xC7\xE0\xE2\xEE\xE4\"\r\n";
    for (int i = 1; i < 29; ++i)
        b += kEmptyRow;
    b += "\";;*;**;***;-*-*\xEF\xE5\xF0\xE2\xE0\xFF~~\xE2\xF2\xEE\xF0\xE0\xFF\"\r\n";
    return b;
}();

} // namespace

class TestFilesWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Also clears what the report printer recorded and any queued print outcome.
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        files::ReportPrinter::clear();
    }

    void save_writesTheLayoutByteForByte() {
        ServiceFrm f;
        fillExample(f);
        // The folder name holds a dot and the chosen name has none, so ".kav" is appended to
        // "расчет" and the dot in the folder is not taken as an extension.
        QDir().mkpath(path(QStringLiteral("ivan.petrov")));
        const QString chosen = path(QStringLiteral("ivan.petrov/расчет"));
        kv::FileDialog::queueAnswer(chosen);
        ui(f).SaveFile->trigger();
        QVERIFY(kv::MessageBox::shown().isEmpty());
        // A dot in a folder name does not count as an extension.
        QCOMPARE(readAll(chosen + ".kav"), kExampleBytes);
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта ") + chosen + ".kav");
        // Saving changes the note only in the file; in memory it keeps its CRLF.
        QCOMPARE(f.calculation().note(int(29)), QStringLiteral("первая\r\nвторая"));
    }

    // Only a file saved or opened changes the title: a cancelled save keeps the file it names.
    void save_cancelledDialog() {
        ServiceFrm f;
        fillExample(f);
        const QString saved = path(QStringLiteral("cancelled.kav"));
        // Removed so the first save asks no replace question.
        QFile::remove(saved);
        kv::FileDialog::queueAnswer(saved);
        ui(f).SaveFile->trigger();
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта ") + saved);
        // A change after saving marks the calculation modified again; the cancelled save then
        // keeps the title, the flag and the file's old bytes.
        ui(f).Text1[1]->setText(QStringLiteral("01.01.2000"));
        kv::FileDialog::queueAnswer(QString());
        ui(f).SaveFile->trigger();
        QCOMPARE(kv::FileDialog::shownCount(), 2);
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта ") + saved);
        QVERIFY(f.calculation().isModified());
        QCOMPARE(readAll(saved), kExampleBytes);
    }

    void save_existingFile_data() {
        // answers go to the replace question, dialogs is the expected number of file dialogs, and
        // the flags say which file ends up written.
        QTest::addColumn<QList<kv::Button>>("answers");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("otherWritten");
        // clang-format off
        QTest::newRow("Yes replaces") << QList<kv::Button>{kv::Button::Yes} << 1 << true << false;
        QTest::newRow("Cancel writes nothing") << QList<kv::Button>{kv::Button::Cancel} << 1 << false << false;
        // No asks for another name; other.kav does not exist, so no second question follows and
        // one message is counted.
        QTest::newRow("No asks for another name") << QList<kv::Button>{kv::Button::No} << 2 << false << true;
        // clang-format on
    }
    void save_existingFile() {
        QFETCH(QList<kv::Button>, answers);
        QFETCH(int, dialogs);
        QFETCH(bool, replaced);
        QFETCH(bool, otherWritten);
        const QString existing = path(QStringLiteral("old.kav"));
        const QString other = path(QStringLiteral("other.kav"));
        // Removed so otherWritten reflects this row only, since m_dir is shared by all rows.
        QFile::remove(other);
        writeAll(existing, "old contents");
        ServiceFrm f;
        f.setWindowTitle(QStringLiteral("Кавелта before"));
        fillExample(f);
        kv::FileDialog::queueAnswer(existing);
        kv::FileDialog::queueAnswer(other);
        for (kv::Button a : answers)
            kv::MessageBox::queueAnswer(a);
        ui(f).SaveFile->trigger();
        QCOMPARE(kv::FileDialog::shownCount(), dialogs);
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        const kv::ShownMessage m = kv::MessageBox::shown().first();
        QCOMPARE(m.prompt, "Файл " + existing + " существует. Заменить новым файлом?");
        QCOMPARE(m.title, QStringLiteral("Сохранить файл"));
        QCOMPARE(m.icon, kv::Icon::Warning);
        QCOMPARE(m.buttons, kv::Buttons::YesNoCancel);
        QCOMPARE(readAll(existing), replaced ? kExampleBytes : QByteArray("old contents"));
        QCOMPARE(QFile::exists(other), otherWritten);
        // The title names whichever file was written; if none was, it stays as set.
        QCOMPARE(f.windowTitle(), replaced       ? "Кавелта " + existing
                                  : otherWritten ? "Кавелта " + other
                                                 : QStringLiteral("Кавелта before"));
    }

    // A write that fails part way leaves the old file as it was.
    void save_failingWriteKeepsTheOldFile() {
        const QString existing = path(QStringLiteral("kept.kav"));
        writeAll(existing, "old contents");
        ServiceFrm f;
        f.setWindowTitle(QStringLiteral("Кавелта before"));
        fillExample(f);
        kv::FileDialog::queueAnswer(existing);
        kv::MessageBox::queueAnswer(kv::Button::Yes);
        // Files may not grow beyond 100 bytes while saving, for this process only.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        ui(f).SaveFile->trigger();
        // Restored straight after the save, before any QCOMPARE can return and leave the limit in
        // force for later cases.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(readAll(existing), QByteArray("old contents"));
        QCOMPARE(kv::MessageBox::shown().size(), 2);
        QVERIFY(kv::MessageBox::shown().last().prompt.startsWith(
            QStringLiteral("Сохранение не возможно: ошибка записи")));
        QCOMPARE(kv::MessageBox::shown().last().title, QStringLiteral("Сохранить файл"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта before"));
        // Apart from kept.kav, no file starting with "kept" is left in the folder.
        QCOMPARE(QDir(m_dir.path()).entryList({"kept*"}, QDir::Files), QStringList{"kept.kav"});
    }

    void save_intoMissingFolderFails() {
        ServiceFrm f;
        kv::FileDialog::queueAnswer(path(QStringLiteral("no-such-folder/x.kav")));
        ui(f).SaveFile->trigger();
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QCOMPARE(kv::MessageBox::shown().first().prompt,
                 QStringLiteral("Сохранение не возможно: папка %1 не существует")
                     .arg(path(QStringLiteral("no-such-folder"))));
        QCOMPARE(kv::MessageBox::shown().first().icon, kv::Icon::Warning);
    }

    void save_refusesCharactersTheFileCannotHold_data() {
        // field 0 to 4 selects Text1 to Text5 of the row, 5 selects its note.
        QTest::addColumn<int>("row"); // -1: the name
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // clang-format off
        QTest::newRow("emoji in the name") << -1 << 0 << QStringLiteral("Иванов 😀") << "\"имя\"";
        QTest::newRow("accent in a note") << 4 << 5 << QStringLiteral("Café") << "\"примечание строки 5\"";
        // Traced: field 1 goes to t[1], which is Text2, the end date; row index 11 is named as row
        // 12.
        QTest::newRow("date of row 12") << 11 << 1 << QStringLiteral("01.01.2000ő") << "\"дата окончания строки 12\"";
        // clang-format on
    }
    void save_refusesCharactersTheFileCannotHold() {
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        ServiceFrm f;
        fillExample(f);
        if (row < 0) {
            ui(f).Text6->setText(text);
        } else {
            QStringList t{"", "", "", "", ""};
            // For field 5 every text stays empty and the text becomes the note.
            if (field < 5) t[field] = text;
            setRow(f, row, t, field == 5 ? text : QString());
        }
        kv::FileDialog::queueAnswer(path(QStringLiteral("refused.kav")));
        ui(f).SaveFile->trigger();
        // Refused before the dialog, so no file named refused.kav appears.
        QCOMPARE(kv::FileDialog::shownCount(), 0);
        QVERIFY(!QFile::exists(path(QStringLiteral("refused.kav"))));
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        const QString prompt = kv::MessageBox::shown().first().prompt;
        QVERIFY2(prompt.contains(named), qPrintable(prompt));
        QVERIFY(prompt.startsWith(QStringLiteral("Сохранение не возможно")));
    }

    void load_readsRowsByPosition() {
        // Spaces around the quoted name line are accepted; "~~" becomes a line break in the name.
        QByteArray bytes = "  \"\xCF\xE5\xF2\xF0\xEE\xE2~~\xCF\xB8\xF2\xF0\"  \r\n"; // Петров~~Пётр
        bytes += "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*\xC7\xE0\xE2\xEE\xE4\"\r\n";
        // A short record with four fields; the fields after them load empty.
        bytes += "\"01.02.1990;01.02.1995;*2;**05-00-00\"\r\n";              // short form
        bytes += "\"01.02.1990;01.02.1995;*;**;***;-*-*\"\r\n";              // 37 characters
        // Fields are read by position, not by separator: the first date from characters 0 to 9,
        // the second from 11 to 20, so "1.1.90;31." and "2.1995;*1;" arrive as the dates.
        bytes += "\"1.1.90;31.12.1995;*1;**06-00-00;***06-00-00;-*-*\"\r\n"; // shifted dates
        bytes += kEmptyRow;
        // No dates, only a note; "a~~b" loads as "a\r\nb".
        bytes += "\";;*;**;***;-*-*a~~b\"\r\n"; // a note without dates
        // No further lines: the remaining rows are loaded as empty rows.
        const QString file = path(QStringLiteral("load1.kav"));
        writeAll(file, bytes);

        ServiceFrm f;
        // Every row starts with old values, so rows missing from the file prove they are emptied
        // on loading.
        for (int i = 0; i < kavelta::kRows; ++i)
            setRow(f, i, {"31.12.2000", "31.12.2001", "9", "x", "y"}, QStringLiteral("old"));
        // Marked saved, so the single message counted below is the read problem alone.
        f.calculation().markSaved();
        kv::FileDialog::queueAnswer(path(QStringLiteral("load1"))); // ".kav" is appended
        ui(f).OpenFile->trigger();
        // One message for the whole file: the line with shifted dates is named.
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        // "строка 4" is row index 3, the shifted one, rows counted from 1 and the name line left
        // out.
        QVERIFY2(kv::MessageBox::shown().first().prompt.contains(
                     QStringLiteral("не удалось прочитать: строка 4 ")),
                 qPrintable(kv::MessageBox::shown().first().prompt));
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Петров\r\nПётр"));
        QCOMPARE(rowOf(f, 0), QStringLiteral("01.02.1990|01.02.1995|1|Завод"));
        QCOMPARE(rowOf(f, 1), QStringLiteral("01.02.1990|01.02.1995|2|"));
        // A full record of 37 characters keeps its empty coefficient, which the
        // recalculation then sets to "1" as for any row with both dates.
        QCOMPARE(rowOf(f, 2), QStringLiteral("01.02.1990|01.02.1995|1|"));
        QCOMPARE(rowOf(f, 3), QStringLiteral("1.1.90;31.|2.1995;*1;|1|"));
        QCOMPARE(rowOf(f, 4), QStringLiteral("|||"));
        QCOMPARE(rowOf(f, 5), QStringLiteral("|||a\r\nb"));
        QCOMPARE(ui(f).Text4[4]->text(), QString());
        for (int i = 6; i < kavelta::kRows; ++i) {
            QCOMPARE(rowOf(f, i), QStringLiteral("|||"));
            QCOMPARE(ui(f).Text4[size_t(i)]->text(), QString());
        }
        QCOMPARE(f.windowTitle(), "Кавелта " + file);
        // Rows with a note (0 and 5) get the note colour on Label5; row 1, without one, does not.
        QCOMPARE(ui(f).Label5[0]->background(), kavelta::Grid::noteColour());
        QCOMPARE(ui(f).Label5[5]->background(), kavelta::Grid::noteColour());
        QVERIFY(ui(f).Label5[1]->background() != kavelta::Grid::noteColour());
    }

    void load_refusesWhatCannotBeACalculation_data() {
        QTest::addColumn<QString>("kind");
        // The prompt for a missing file holds no "%1", so arg leaves it as it is.
        QTest::addColumn<QString>("prompt"); // "%1" stands for the path
        // clang-format off
        QTest::newRow("missing") << "missing" << "Файл не найден";
        QTest::newRow("binary") << "binary" << "Файл %1 не является файлом расчета (в нем не текст). " "Данные не загружены.";
        QTest::newRow("over 16 MiB") << "large" << "Файл %1 не является файлом расчета (он больше 16 " "МБ). Данные не загружены.";
        QTest::newRow("pipe") << "fifo" << "Файл %1 не является файлом расчета (это именованный канал). " "Данные не загружены.";
        QTest::newRow("folder") << "dir" << "Файл %1 не является файлом расчета (это папка). " "Данные не загружены.";
        // clang-format on
    }
    void load_refusesWhatCannotBeACalculation() {
        QFETCH(QString, kind);
        QFETCH(QString, prompt);
        const QString file = path(kind + ".kav");
        if (kind == "binary") {
            // The length 8 is given so the three zero bytes after the line are kept; built from a
            // plain string literal, they would be cut off at the first zero.
            writeAll(file, QByteArray("\"a\"\r\n\0\0\0", 8));
        } else if (kind == "large") {
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // One byte over kMaxFileBytes, made by resizing, without writing the contents.
            QVERIFY(big.resize(files::kMaxFileBytes + 1));
        } else if (kind == "fifo") {
            // Removed first, because mkfifo fails if the name already exists.
            QFile::remove(file);
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == "dir") {
            QVERIFY(QDir().mkpath(file));
        }
        ServiceFrm f;
        f.setWindowTitle(QStringLiteral("Кавелта before"));
        fillExample(f);
        // Marked saved after filling, so after the refusal the old grid, name and title are
        // checked as left unchanged.
        f.calculation().markSaved();
        kv::FileDialog::queueAnswer(file);
        ui(f).OpenFile->trigger();
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QCOMPARE(kv::MessageBox::shown().first().prompt, prompt.arg(file));
        QCOMPARE(kv::MessageBox::shown().first().title, QStringLiteral("Открыть файл"));
        QCOMPARE(kv::MessageBox::shown().first().icon, kv::Icon::Warning);
        QCOMPARE(rowOf(f, 0), QStringLiteral("01.02.1990|01.02.1995|1|Завод"));
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Иванов\r\nИван"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта before"));
    }

    // The same load without the dialog, as a file handed to the program would be opened.
    void loadCalculation_withoutTheDialog() {
        const QString file = path(QStringLiteral("direct.kav"));
        writeAll(file, kExampleBytes);
        ServiceFrm f;
        // Returns true on success and, like the dialog, appends ".kav" to "direct".
        QVERIFY(f.loadCalculation(path(QStringLiteral("direct"))));
        QCOMPARE(kv::FileDialog::shownCount(), 0);
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Иванов\r\nИван"));
        QCOMPARE(rowOf(f, 0), QStringLiteral("01.02.1990|01.02.1995|1|Завод"));
        QCOMPARE(f.calculation().note(int(29)), QStringLiteral("первая\r\nвторая"));
        QCOMPARE(f.windowTitle(), "Кавелта " + file);
        // A failed load returns false, shows one message and keeps the title of the file last
        // loaded.
        QVERIFY(!f.loadCalculation(path(QStringLiteral("absent.kav"))));
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QCOMPARE(f.windowTitle(), "Кавелта " + file);
    }

    void load_cancelledDialogKeepsTheGrid() {
        ServiceFrm f;
        fillExample(f);
        f.setWindowTitle(QStringLiteral("Кавелта /home/ivan/old.kav"));
        f.calculation().markSaved();
        kv::FileDialog::queueAnswer(QString());
        // A cancelled dialog shows no message and leaves the grid, the notes and the title as they
        // were.
        ui(f).OpenFile->trigger();
        QCOMPARE(rowOf(f, 0), QStringLiteral("01.02.1990|01.02.1995|1|Завод"));
        QCOMPARE(f.calculation().note(int(29)), QStringLiteral("первая\r\nвторая"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта /home/ivan/old.kav"));
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    // Every row full, with notes: saved, cleared by a new calculation, loaded back.
    void saveThenLoad_roundTrip() {
        ServiceFrm f;
        ui(f).Text6->setText(QStringLiteral("Іваненко Їжак Ґанна\r\nсин Петра"));
        QStringList rows;
        for (int i = 0; i < kavelta::kRows; ++i) {
            // d holds a two-digit day from i % 28 + 1 and leaves "%2" for the year: for i = 0 the
            // dates are 01.03.1960 and 01.03.1962, for i = 29 they are 02.03.1989 and 02.03.1991.
            const QString d = QStringLiteral("%1.03.19%2").arg(i % 28 + 1, 2, 10, QChar(u'0'));
            const QString note =
                i % 2 ? QStringLiteral("Завод №%1\r\nмастер ~ цех;*").arg(i) : QString();
            setRow(f, i,
                   {d.arg(60 + i), d.arg(62 + i), QStringList{"1", "1.5", "0.5", "2"}[i % 4],
                    "02-00-00", "02-00-00"},
                   note);
            // Captured after setRow, so the comparison after loading uses what the grid shows.
            rows << rowOf(f, i);
        }
        const QString file = path(QStringLiteral("round.kav"));
        QFile::remove(file);
        kv::FileDialog::queueAnswer(file);
        ui(f).SaveFile->trigger();
        const QByteArray saved = readAll(file);
        // One CRLF for the name line and one per row, so no line break inside the name or a note
        // is written as CRLF.
        QCOMPARE(saved.count("\r\n"), 31);

        ui(f).NewSchet->trigger();
        // Row 7 has a note; after the new calculation it is empty, so the load that follows must
        // fill it back.
        QCOMPARE(rowOf(f, 7), QStringLiteral("|||"));
        kv::FileDialog::queueAnswer(file);
        ui(f).OpenFile->trigger();
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Іваненко Їжак Ґанна\r\nсин Петра"));
        for (int i = 0; i < kavelta::kRows; ++i)
            QCOMPARE(rowOf(f, i), rows[i]);
        QVERIFY(kv::MessageBox::shown().isEmpty());

        // Saved again unchanged, the bytes are the same.
        QFile::remove(file);
        kv::FileDialog::queueAnswer(file);
        setRow(f, 0,
               {ui(f).Text1[0]->text(), ui(f).Text2[0]->text(), ui(f).Text3[0]->text(), "02-00-00",
                "02-00-00"},
               f.calculation().note(int(0)));
        // Text4 and Text5 of every row are set back to "02-00-00", their value at the first save,
        // so every field written matches.
        for (int i = 0; i < kavelta::kRows; ++i) {
            ui(f).Text4[size_t(i)]->setText(QStringLiteral("02-00-00"));
            ui(f).Text5[size_t(i)]->setText(QStringLiteral("02-00-00"));
        }
        ui(f).SaveFile->trigger();
        QCOMPARE(readAll(file), saved);
    }

    void newCalculation_clearsEverything() {
        ServiceFrm f;
        fillExample(f);
        f.calculation().markSaved();
        // Shows extra widgets so the check afterwards can tell which ones the new calculation
        // hides.
        ui(f).Text7->show();
        ui(f).Text8->show();
        ui(f).Text9->show();
        ui(f).Label6[0]->show();
        ui(f).Label6[1]->show();
        ui(f).Label9[0]->show();
        ui(f).Label9[1]->show();
        ui(f).NewSchet->trigger();
        for (int i = 0; i < kavelta::kRows; ++i) {
            QCOMPARE(rowOf(f, i), QStringLiteral("|||"));
            QCOMPARE(ui(f).Text4[size_t(i)]->text(), QString());
            QCOMPARE(ui(f).Text5[size_t(i)]->text(), QString());
            QVERIFY(ui(f).Label5[size_t(i)]->background() != kavelta::Grid::noteColour());
        }
        QCOMPARE(ui(f).Text6->text(), QString());
        QVERIFY(ui(f).Text7->isHidden() && ui(f).Text8->isHidden() && ui(f).Label6[0]->isHidden() &&
                ui(f).Label9[0]->isHidden() && ui(f).Label9[1]->isHidden());
        // Text9 and Label6[1] are not touched by the new calculation.
        QVERIFY(!ui(f).Text9->isHidden() && !ui(f).Label6[1]->isHidden()); // left as they were
        // The title loses the file name, leaving "Кавелта" alone.
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта"));
    }

    void print_sendsTheReportOfTheGrid_data() {
        QTest::addColumn<bool>("intervals");
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<bool>("landscape");
        // landscape is true for periods and false for intervals.
        QTest::addColumn<QString>("line"); // a line the report must hold
        // clang-format off
        QTest::newRow("periods, Russian") << false << false << true << "       01.02.1990            01.02.1995";
        QTest::newRow("periods, Ukrainian") << false << true << true << "    Початок перiоду";
        QTest::newRow("intervals") << true << false << false << "    05-00-00";
        // clang-format on
    }
    void print_sendsTheReportOfTheGrid() {
        QFETCH(bool, intervals);
        QFETCH(bool, ukrainian);
        QFETCH(bool, landscape);
        QFETCH(QString, line);
        ServiceFrm f;
        fillExample(f);
        f.calculation().setMode((intervals) ? kavelta::EntryMode::Intervals
                                            : kavelta::EntryMode::Periods);
        f.calculation().setLanguage((ukrainian) ? kavelta::Language::Ukrainian
                                                : kavelta::Language::Russian);
        // Command4 prints; the report is read back from what the printer recorded.
        ui(f).Command4->click();
        QCOMPARE(files::ReportPrinter::printed().size(), 1);
        const files::Report r = files::ReportPrinter::printed().first();
        QCOMPARE(r.landscape, landscape);
        QStringList text;
        for (const files::ReportLine& l : r.lines)
            text << files::plainText(l);
        // At least one report line must start with the expected text; all lines are shown if none
        // does.
        QVERIFY2(std::any_of(text.begin(), text.end(),
                             [&](const QString& t) { return t.startsWith(line); }),
                 qPrintable(text.join(u'\n')));
        QVERIFY(kv::MessageBox::shown().isEmpty());
        // Printing leaves no override cursor set.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void print_failureOffersAPdf_data() {
        QTest::addColumn<kv::Button>("answer");
        QTest::addColumn<bool>("pdfWritten");
        QTest::newRow("Yes saves the report") << kv::Button::Yes << true;
        QTest::newRow("No saves nothing") << kv::Button::No << false;
    }
    void print_failureOffersAPdf() {
        QFETCH(kv::Button, answer);
        QFETCH(bool, pdfWritten);
        ServiceFrm f;
        fillExample(f);
        const QString pdf = path(QStringLiteral("report.pdf"));
        QFile::remove(pdf);
        // The printer is made to fail with this text, which opens the message, followed by CRLF
        // and the PDF question.
        files::ReportPrinter::queueOutcome(QStringLiteral("Принтер по умолчанию не назначен."));
        kv::MessageBox::queueAnswer(answer);
        kv::FileDialog::queueAnswer(path(QStringLiteral("report"))); // ".pdf" is appended
        ui(f).StartPrint->trigger();
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        const kv::ShownMessage m = kv::MessageBox::shown().first();
        QCOMPARE(m.prompt,
                 QStringLiteral("Принтер по умолчанию не назначен.\r\nОтчет не напечатан. "
                                "Сохранить его в файл PDF?"));
        QCOMPARE(m.title, QStringLiteral("Печать"));
        QCOMPARE(m.icon, kv::Icon::Warning);
        QCOMPARE(m.buttons, kv::Buttons::YesNo);
        // The PDF dialog opens only after Yes.
        QCOMPARE(kv::FileDialog::shownCount(), pdfWritten ? 1 : 0);
        QCOMPARE(QFile::exists(pdf), pdfWritten);
        // A written file starts with the PDF header "%PDF".
        if (pdfWritten) QVERIFY(readAll(pdf).startsWith("%PDF"));
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

KV_TEST_MAIN(TestFilesWindow)
#include "test_files_window.moc"
