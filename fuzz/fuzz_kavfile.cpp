// The ".kav" reader on any bytes: a file from another program, a damaged disk or a hostile
// sender. The whole read path of loading runs (content check, lines, name, row records);
// nothing may crash, leak or hang, and a row read from a file that the save check lets
// through is written back into a record that reads the same again.
#include "fuzz/fuzzinput.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/files/tests/notebreaks.h"

using namespace kavelta;
using namespace kavelta::files;
using kavelta::files::testing::crLf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (checkContent(bytes) != ReadProblem::None) return 0;
    const FileLinesRead lines = splitLines(bytes);
    const QString name = nameFromLine(lines.nameLine);
    // What the grid shows after the load, saved again: whatever the check lets through
    // must come back the same.
    std::array<RowTexts, kRows> records;
    for (size_t i = 0; i < size_t(kRows); ++i) {
        const LoadedRow row = parseRowLine(lines.rows[i]);
        if (row.form == LoadedRow::Form::Blank)
            records[i].note = row.note;
        else
            records[i] = {row.start, row.end, row.coefficient, QString(), QString(), row.note};
    }
    const std::vector<Unsavable> problems = findUnsavable(name, records);
    std::array<bool, kRows> held;
    held.fill(true);
    bool nameHeld = true;
    for (const Unsavable& u : problems) {
        (void)describe(u);
        if (u.row < 0)
            nameHeld = false;
        else
            held[size_t(u.row)] = false;
    }
    if (nameHeld) KV_FUZZ_CHECK(nameFromLine(nameLine(name)) == crLf(name), name);
    for (size_t i = 0; i < size_t(kRows); ++i) {
        if (!held[i]) continue;
        const RowTexts& rec = records[i];
        const QString line = recordLine(rec);
        const LoadedRow again = parseRowLine(line);
        const bool blank = again.form == LoadedRow::Form::Blank;
        KV_FUZZ_CHECK(!again.unreadable && (blank ? QString() : again.start) == rec.start &&
                          (blank ? QString() : again.end) == rec.end &&
                          (blank ? QString() : again.coefficient) == rec.coefficient &&
                          again.note == crLf(rec.note),
                      lines.rows[i] + QStringLiteral(" -> ") + line);
    }
    return 0;
}
