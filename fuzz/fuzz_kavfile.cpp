// The ".kav" reader on any bytes: a file from another program, a damaged disk or a hostile
// sender. The whole read path of loading runs (content check, lines, name, row records);
// nothing may crash, leak or hang, and a row read from a file is written back by the save
// into a record that reads the same again.
#include "fuzz/fuzzinput.h"
#include "kavelta/files/kavfile.h"

using namespace kavelta::files;

namespace {

bool plain(const QString& s) {
    for (QChar c : s)
        if (c == u'"' || c == u';' || c == u'~' || c == u'\r' || c == u'\n') return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (checkContent(bytes) != ReadProblem::None) return 0;
    const FileLinesRead lines = splitLines(bytes);
    (void)nameFromLine(lines.nameLine);
    std::array<RowRecord, kFileRows> records;
    for (size_t i = 0; i < size_t(kFileRows); ++i) {
        const LoadedRow row = parseRowLine(lines.rows[i]);
        if (row.form != LoadedRow::Form::Long) continue;
        const RowRecord rec{row.start, row.end, row.coefficient, QString(), QString(), row.note};
        records[i] = rec;
        if (row.start.size() != 10 || row.end.size() != 10 || !plain(row.start) ||
            !plain(row.end) || !plain(row.coefficient) || !plain(row.note))
            continue;
        const QString line = recordLine(rec);
        const LoadedRow again = parseRowLine(line);
        KV_FUZZ_CHECK(again.start == row.start && again.end == row.end &&
                          again.coefficient == row.coefficient && again.note == row.note,
                      lines.rows[i] + QStringLiteral(" -> ") + line);
    }
    (void)findUnwritable(nameFromLine(lines.nameLine), records);
    return 0;
}
