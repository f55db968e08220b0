// Long texts without a blank or a line break, through the real windows (offscreen): a file
// whose name or first note is one word loaded and shown, the note dialog opened on a long
// note, and a long word pasted into the name box. Each is timed up to the first paint.
#include "common/controls.h"
#include "common/window.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/window/notedialog.h"
#include "kavelta/window/servicefrm.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using kavelta::ServiceFrm;

namespace {

ServiceFrm* g_frm = nullptr;
QTemporaryDir* g_dir = nullptr;

// What the clerk waits for: everything pending is done and the window painted.
void paint(QWidget& w) {
    w.repaint();
    QCoreApplication::processEvents();
}

kv::MultiLineBox* nameBox() {
    return g_frm->findChild<kv::MultiLineBox*>(QStringLiteral("Text6"));
}

// A word of `chars` Cyrillic letters: no blank, no line break, no "~".
QString word(qint64 chars) {
    return QString(chars, QChar(0x0436));
}

// A file of `bytes` whose name (`inName`) or first note is one word.
QString fileWithOneWord(qint64 bytes, bool inName) {
    const QByteArray emptyRow = "\";;*;**;***;-*-*\"\r\n";
    const QByteArray rowHead = "\"01.02.1990;;*;**;***;-*-*";
    QByteArray out;
    out.reserve(bytes);
    if (inName) {
        const qint64 chars = bytes - 4 - emptyRow.size() * kavelta::kRows;
        out = "\"" + QByteArray(chars, '\xE6') + "\"\r\n";
        for (int i = 0; i < kavelta::kRows; ++i)
            out += emptyRow;
    } else {
        const qint64 chars =
            bytes - 4 - (rowHead.size() + 3) - emptyRow.size() * (kavelta::kRows - 1);
        out = "\"\"\r\n" + rowHead + QByteArray(chars, '\xE6') + "\"\r\n";
        for (int i = 1; i < kavelta::kRows; ++i)
            out += emptyRow;
    }
    const QString path =
        g_dir->filePath(QStringLiteral("%1-%2.kav").arg(inName ? "name" : "note").arg(bytes));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) return QString();
    return path;
}

void load(benchmark::State& state, bool inName) {
    const QString path = fileWithOneWord(state.range(0), inName);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        nameBox()->setText(QString());
        paint(*g_frm);
        state.ResumeTiming();
        if (!g_frm->loadCalculation(path)) state.SkipWithError("not loaded");
        paint(*g_frm);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_LoadOneWordName(benchmark::State& state) {
    load(state, true);
}
BENCHMARK(BM_LoadOneWordName)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Arg(kavelta::files::kMaxFileBytes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_LoadOneWordNote(benchmark::State& state) {
    load(state, false);
}
BENCHMARK(BM_LoadOneWordNote)
    ->Arg(kavelta::files::kMaxFileBytes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The note dialog opened on `note` and painted, each iteration.
void openNoteDialog(benchmark::State& state, const QString& note) {
    for (auto _ : state) {
        kavelta::NoteDialog dialog(g_frm, note, 0, kavelta::Language::Russian);
        dialog.show();
        paint(dialog);
        state.PauseTiming();
        dialog.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenNoteDialog(benchmark::State& state) {
    openNoteDialog(state, word(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenNoteDialog)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A note as long as the box shows whole, in words of range(0) letters: the longest words
// still wrapped at word boundaries cost the most.
void BM_OpenNoteDialogOfWords(benchmark::State& state) {
    const QString wordAndBlank = word(state.range(0)) + u' ';
    QString note;
    while (note.size() + wordAndBlank.size() <= kv::MultiLineBox::kShownChars)
        note += wordAndBlank;
    openNoteDialog(state, note);
}
BENCHMARK(BM_OpenNoteDialogOfWords)
    ->Arg(8)
    ->Arg(1000)
    ->Arg(1001)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PasteIntoName(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(word(state.range(0)));
    kv::MultiLineBox* box = nameBox();
    for (auto _ : state) {
        state.PauseTiming();
        box->setText(QString());
        box->setFocus();
        paint(*g_frm);
        state.ResumeTiming();
        box->paste();
        paint(*g_frm);
    }
    if (box->text().size() != state.range(0)) state.SkipWithError("the paste was cut");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PasteIntoName)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    g_dir = &dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    ServiceFrm frm;
    frm.restoreSettings();
    frm.show();
    paint(frm);
    g_frm = &frm;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
