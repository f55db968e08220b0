// kavelta's row and total arithmetic on raw field texts. Input lines: start date, end date,
// coefficient, then any number of lengths as the grid shows them. The first byte's low bits
// pick the day of dismissal, the study cap and the language. Nothing may crash, overflow or
// hang; the calendar length of two real dates, shown in a row, reads back as the same length; the
// exact decimal reading of a number agrees with the number-reading rule.
#include "fuzz/fuzzinput.h"
#include "kavelta/calc/daycount.h"
#include "kavelta/calc/evaluation.h"

#include "common/dayserial.h"
#include "common/numread.h"

#include <cmath>

using namespace kavelta;

namespace {

void checkReading(const QString& text) {
    const double rule = kv::readNumber(text);
    const double exact = Decimal::read(text).toDouble();
    if (std::fabs(rule) < 1e15)
        KV_FUZZ_CHECK(std::fabs(rule - exact) <= 1e-9 * std::max(1.0, std::fabs(rule)),
                      text + QStringLiteral(" reads ") + QString::number(rule) +
                          QStringLiteral(" exactly ") + QString::number(exact));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool extraDay = data[0] & 1;
    const bool capOn = data[0] & 2;
    const Language language = data[0] & 4 ? Language::Ukrainian : Language::Russian;
    const QList<QString> f = kvfuzz::fields(data + 1, size - 1, 3);
    const QString& start = f[0];
    const QString& end = f[1];
    const Decimal k = Decimal::read(f[2]);
    checkReading(f[2]);
    (void)coefficientKind(k);
    (void)DateParts(start);

    Span calendar, preferential;
    if (usableDate(start) && usableDate(end)) {
        const CalendarResult c = CalendarSpan(start, end, extraDay);
        calendar = c.span;
        const QString shown = RowSpanText(c.span);
        // Texts that are no dates (day 45, month 13) give parts of any sign, which the grid's
        // form cannot hold; real dates must read back.
        if (!c.negative && kv::serialFromText(start) && kv::serialFromText(end))
            KV_FUZZ_CHECK(ReadRowSpan(shown) == c.span, start + u'/' + end + u'>' + shown);
        preferential = studyCap(PreferentialSpan(start, end, k, extraDay).span, k, capOn);
        (void)RowSpanText(preferential);
    }

    SpanSum sum;
    for (qsizetype i = 3; i < f.size(); ++i) {
        sum.add(f[i]);
        (void)ReadRowSpan(f[i]);
        (void)DateParts(f[i]);
    }
    const Span total = sum.carried();
    (void)TotalSpanText(total, language);
    (void)NetSpanText(netSpan(calendar, total), language);
    (void)NetSpanText(netSpan(calendar, preferential), language);
    (void)SpanFromDays(SpanDays(total));
    return 0;
}
