// The ".kav" reader on any bytes: a file from another program, a damaged disk or a hostile
// sender. The whole read path of loading runs (content check, code page, lines, name, row
// records, the message the clerk is told); nothing may crash, leak or hang. What the grid
// shows after the load, saved again, must come back the same wherever the save check lets
// it through: row by row, and as a whole file.
#include "fuzz/fuzzinput.h"
#include "kavelta/files/calculationfile.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/files/tests/notebreaks.h"

using namespace kavelta;
using namespace kavelta::files;
using kavelta::files::testing::crLf;

namespace {

bool sameRow(const RowTexts& a, const RowTexts& b) {
    return a.start == b.start && a.end == b.end && a.coefficient == b.coefficient &&
           a.note == crLf(b.note);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (checkContent(bytes) != ReadProblem::None) return 0;
    const LoadedCalculation loaded = parseCalculation(bytes);
    (void)loadedMessage(QStringLiteral("x.kav"), loaded, loaded.unreadableRows);
    const std::array<RowTexts, kRows>& records = loaded.rows;

    // Row by row: every record the check lets through reads back as it was.
    const std::vector<Unsavable> problems = findUnsavable(loaded.name, records);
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
    if (nameHeld)
        KV_FUZZ_CHECK(nameFromLine(nameLine(loaded.name)) == crLf(loaded.name), loaded.name);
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
                      line);
    }

    // The whole file: saved as the grid shows it and read again, it says nothing more.
    const FileContent content = calculationFileContent(loaded.name, records);
    if (!content.refusal.isEmpty()) return 0;
    const LoadedCalculation again = parseCalculation(content.bytes);
    // Windows-1251 bytes that happen to be valid UTF-8 are read as UTF-8 (see decodeText).
    if (again.readAsUtf8) return 0;
    KV_FUZZ_CHECK(again.name == crLf(loaded.name), loaded.name);
    KV_FUZZ_CHECK(again.unreadableRows.isEmpty() && again.missingRows.isEmpty() &&
                      !again.textAfterRows && !again.nameUnquoted,
                  loadedMessage(QStringLiteral("x.kav"), again, {}));
    for (size_t i = 0; i < size_t(kRows); ++i)
        KV_FUZZ_CHECK(sameRow(again.rows[i], records[i]), recordLine(records[i]));
    return 0;
}
