// Periods read from any bytes: a file opened as a table, a clipboard's text or HTML. Nothing
// may crash, leak or hang; every period read has dates and a coefficient the grid can hold;
// and the periods, saved as a table and read back, come back the same.
#include "fuzz/fuzzinput.h"
#include "kavelta/files/calculationsheet.h"
#include "kavelta/files/periodtable.h"
#include "kavelta/files/sheetcsv.h"

using namespace kavelta;
using namespace kavelta::files;

namespace {

const QDate kToday(2025, 6, 15);

bool gridDate(const QString& text) {
    return text.size() == 10 && QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).isValid();
}

void checkPeriods(const PeriodTable& t) {
    for (const PastedPeriod& p : t.periods) {
        KV_FUZZ_CHECK(gridDate(p.start), p.start);
        KV_FUZZ_CHECK(p.end.isEmpty() || gridDate(p.end), p.end);
        KV_FUZZ_CHECK(p.coefficient.size() <= 4, p.coefficient);
        KV_FUZZ_CHECK(p.line >= 1, QString::number(p.line));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const PeriodTable read = readPeriodBytes(bytes, kToday, Language::Russian);
    checkPeriods(read);
    const QString text = kvfuzz::text(data, size);
    checkPeriods(readPeriodClipboard(text, text, kToday, Language::Ukrainian));

    ReportInput in;
    for (qsizetype i = 0; i < read.periods.size() && i < kRows; ++i) {
        const PastedPeriod& p = read.periods[i];
        in.rows[size_t(i)] = {p.start, p.end, p.coefficient, QString(), QString(), p.note};
    }
    const PeriodTable again =
        readPeriodBytes(sheetCsv(calculationSheet(in, QString())), kToday, Language::Russian);
    const qsizetype saved = qMin(read.periods.size(), qsizetype(kRows));
    KV_FUZZ_CHECK(again.periods.size() == saved && again.refused.isEmpty(),
                  QString::number(again.periods.size()));
    for (qsizetype i = 0; i < saved; ++i) {
        const PastedPeriod& a = read.periods[i];
        const PastedPeriod& b = again.periods[i];
        KV_FUZZ_CHECK(a.start == b.start && a.end == b.end && a.coefficient == b.coefficient &&
                          a.note == b.note,
                      a.start + u'|' + a.end + u'|' + a.coefficient + u'|' + a.note +
                          QStringLiteral(" -> ") + b.start + u'|' + b.end + u'|' + b.coefficient +
                          u'|' + b.note);
    }
    return 0;
}
