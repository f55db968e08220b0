// A save cut short by a crash or a power cut must never cost the clerk the calculation that
// was on disk. A child process saves large calculations onto one file in a loop, through the
// window's own save, and is killed (SIGKILL) at random moments; after each kill the file must
// be exactly one of the complete calculations the child had set out to write: the one it was
// writing, or the one before. Never a mixture, never a file cut short.
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/window/servicefrm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using kavelta::ServiceFrm;

namespace {

constexpr int kKills = 200;
constexpr int kNoteChars = 12000; // 30 such notes make a file of some 360 KB

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// The bytes the window's save writes for what the window holds now.
QByteArray expectedBytes(const ServiceFrm& frm) {
    std::array<QString, kavelta::kRows> lines;
    for (size_t i = 0; i < size_t(kavelta::kRows); ++i)
        lines[i] = kavelta::files::recordLine(
            {ui(frm).Text1[i]->text(), ui(frm).Text2[i]->text(), ui(frm).Text3[i]->text(),
             ui(frm).Text4[i]->text(), ui(frm).Text5[i]->text(), frm.calculation().note(int(i))});
    return kavelta::files::fileBytes(kavelta::files::nameLine(ui(frm).Text6->text()), lines);
}

QString noteText(int version, int row) {
    const QString words =
        QStringLiteral("Приказ №%1 от 01.02.2003, строка %2. ").arg(version).arg(row);
    QString note;
    while (note.size() < kNoteChars)
        note += words;
    return note.left(kNoteChars);
}

// Version `version` of the calculation: the name and one note tell it from every other.
void makeVersion(ServiceFrm& frm, int version) {
    ui(frm).Text6->setText(QStringLiteral("Иванов Иван, расчет %1").arg(version));
    frm.calculation().setNote(int((version % kavelta::kRows)),
                              noteText(version, version % kavelta::kRows));
}

// Saves the window's calculation to `path` as the user does, answering the file dialog
// and the overwrite question. False when the window reported a failure.
bool save(ServiceFrm& frm, const QString& path) {
    kv::MessageBox::clear();
    kv::FileDialog::clear();
    kv::FileDialog::queueAnswer(path);
    kv::MessageBox::queueAnswer(kv::Button::Yes);
    ui(frm).SaveFile->trigger();
    for (const kv::ShownMessage& m : kv::MessageBox::shown())
        if (!m.prompt.contains(QStringLiteral("существует"))) return false;
    return true;
}

// The child: logs each version's hash before it saves it, forever, until it is killed.
[[noreturn]] void saveForever(ServiceFrm& frm, const QString& path, const QString& log, int from) {
    QFile out(log);
    if (!out.open(QIODevice::Append | QIODevice::Unbuffered)) _exit(2);
    for (int version = from;; ++version) {
        makeVersion(frm, version);
        out.write(hashOf(expectedBytes(frm)) + '\n');
        if (!save(frm, path)) _exit(3);
    }
}

// The hashes of the complete lines of a log, in order.
QList<QByteArray> loggedHashes(const QString& log) {
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    lines.removeLast(); // a line the kill cut off, or the empty rest after the last '\n'
    return lines;
}

} // namespace

class TestSaveCrash : public QObject {
    Q_OBJECT
private slots:
    void killedSaveLeavesOldOrNewFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("расчет.kav"));

        ServiceFrm frm;
        frm.restoreSettings();
        // Thirty filled rows: dates and coefficients, evaluated by the window.
        for (int i = 0; i < kavelta::kRows; ++i) {
            const size_t r = size_t(i);
            ui(frm).Text1[r]->setText(
                QStringLiteral("01.%1.%2").arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1970 + i));
            ui(frm).Text2[r]->setText(
                QStringLiteral("15.%1.%2").arg(1 + (i + 5) % 12, 2, 10, QChar(u'0')).arg(1972 + i));
            ui(frm).Text3[r]->setText(i % 3 == 0 ? QStringLiteral("1.5") : QStringLiteral("1"));
            frm.calculation().setNote(int(r), noteText(0, i));
        }
        QVERIFY(!ui(frm).Text4[29]->text().isEmpty());

        // Version 0 on disk; it is the save as the program writes it.
        makeVersion(frm, 0);
        const QByteArray first = expectedBytes(frm);
        QVERIFY(first.size() > 30 * kNoteChars);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(save(frm, path));
        const qint64 saveNs = qMax<qint64>(clock.nsecsElapsed(), 1000000);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(hashOf(written.readAll()), hashOf(first));
        written.close();

        std::mt19937 rng(20261213);
        QByteArray onDisk = hashOf(first);
        int cutMidWrite = 0;
        int leftovers = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const QString log = dir.filePath(QStringLiteral("versions-%1.log").arg(kill));
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) saveForever(frm, path, log, (kill + 1) * 100000);
            // Anywhere in the first few saves: before, during and after the rename.
            const auto delayUs = std::uniform_int_distribution<qint64>(0, 3 * saveNs / 1000)(rng);
            QThread::usleep(std::uint64_t(delayUs));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY2(
                WIFSIGNALED(status),
                qPrintable(
                    QStringLiteral("child ended by itself, code %1").arg(WEXITSTATUS(status))));

            // What the file may hold: the version on disk before the child started, then each
            // one the child set out to write.
            const QList<QByteArray> versions = QList<QByteArray>{onDisk} + loggedHashes(log);
            QFile::remove(log);
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), "the calculation file is gone");
            const QByteArray now = hashOf(f.readAll());
            const bool last = now == versions.last();
            const bool beforeLast = versions.size() > 1 && now == versions[versions.size() - 2];
            QVERIFY2(
                last || beforeLast,
                qPrintable(
                    QStringLiteral("after kill %1 the file is no complete version").arg(kill)));
            cutMidWrite += beforeLast && !last;
            onDisk = now;
            // A killed save leaves its unfinished temporary file beside the calculation.
            const QStringList others = QDir(dir.path()).entryList(QDir::Files);
            for (const QString& name : others) {
                if (name != QFileInfo(path).fileName()) {
                    ++leftovers;
                    QFile::remove(dir.filePath(name));
                }
            }
        }
        qInfo("%d kills, %d of them while a newer version was being written, %d unfinished "
              "temporary files left (one save %.1f ms)",
              kKills, cutMidWrite, leftovers, double(saveNs) / 1e6);
        QVERIFY(cutMidWrite > 0);
    }
};

KV_TEST_MAIN(TestSaveCrash)
#include "test_save_crash.moc"
