// dorvika's arithmetic on the raw texts of its two dates (the first two lines of the input)
// and a running total (the third line, three numbers): a pair that can be counted is a span
// of at least one day, and adding it either gives a total in range or leaves it unchanged.
#include "dorvika/experience.h"
#include "fuzz/fuzzinput.h"

#include "common/numread.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QString> f = kvfuzz::fields(data, size, 3);
    const QString& hire = f[0];
    const QString& dismiss = f[1];
    const bool checked = dorvika::checkDates(hire, dismiss);
    const bool countable = dorvika::countable(hire, dismiss);
    KV_FUZZ_CHECK(!countable || checked, hire + QStringLiteral(" / ") + dismiss);

    dorvika::Total total;
    const QStringList parts = f[2].split(u' ');
    auto part = [&](int i) -> qint16 {
        const double v = i < parts.size() ? kv::readNumber(parts[i]) : 0.0;
        return qint16(qBound(-32768.0, v, 32767.0));
    };
    total = {part(0), part(1), part(2)};

    qint64 span = 0;
    if (countable) {
        span = *dorvika::dateSerial(dismiss) - *dorvika::dateSerial(hire);
        KV_FUZZ_CHECK(span >= 1, hire + QStringLiteral(" / ") + dismiss);
    } else if (size >= 8) {
        std::memcpy(&span, data, 8);
        span %= 10000000; // any span between two four-digit years and then some
    }
    const dorvika::Total before = total;
    const dorvika::AddResult r = dorvika::addSpan(total, span);
    if (r != dorvika::AddResult::Added)
        KV_FUZZ_CHECK(total == before, hire + QStringLiteral(" / ") + dismiss);
    (void)dorvika::totalText(total);
    return 0;
}
