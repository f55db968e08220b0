/*
 * The calculator's arithmetic, without widgets. calculate reads the twelve texts with
 * readFieldValue and rewrites month, minute and second in two-digit form. It marks each value
 * outside its column's range, then checks that both dates exist with kv::daySerial. Last it
 * computes spanSeconds and splits the result into four texts with spanTexts. Every sum, difference
 * and product goes through the checked 32-bit helpers; any failure ends in nullopt, which
 * calculate turns into an Outcome. quantityOf, fullLength and isValidValue all read one rule
 * table.
 */
#include "interval.h"

#include "common/dayserial.h"
#include "common/numread.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace sek {

namespace {

using i32 = std::int32_t;

// One column's rules: its quantity, its length when full, and an inclusive value range.
struct FieldRule {
    Quantity quantity;
    int fullLength;
    i32 min;
    i32 max;
};

// Field modulo 6 gives both moments the same rules for fields 0-11: field 9 maps to rule 3, hour,
// 0 to 23.
const FieldRule& ruleOf(int field) {
    static const FieldRule rules[6] = {
        {Quantity::Day, 2, 1, 31},
        {Quantity::Month, 2, 1, 12},
        {Quantity::Year, 4, 0, std::numeric_limits<i32>::max()},
        {Quantity::Hour, 2, 0, 23},
        {Quantity::Minute, 2, 0, 59},
        {Quantity::Second, 2, 0, 59},
    };
    return rules[field % 6];
}

// Checked 32-bit steps: every intermediate of the span must fit, as it must in the
// arithmetic the results are defined by.
bool add(i32 a, i32 b, i32& out) {
    return !__builtin_add_overflow(a, b, &out);
}
bool sub(i32 a, i32 b, i32& out) {
    return !__builtin_sub_overflow(a, b, &out);
}
bool mul(i32 a, i32 b, i32& out) {
    return !__builtin_mul_overflow(a, b, &out);
}

// Rounds toward minus infinity, so a negative span keeps its sign in the leading number only.
i32 floorDiv(i32 a, i32 b) {
    i32 q = a / b;
    // C++ division truncates, so a negative quotient with a remainder is stepped down. For a =
    // -3661 and b = 3600, truncation gives -1, which becomes -2; spanTexts then leaves -3661 -
    // (-7200) = 3539 seconds, that is 58 min 59 s.
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

// first is 0 or 6; the six values follow Moment's member order, day to second.
Moment momentOf(const std::array<i32, kFieldCount>& v, int first) {
    return {v[first], v[first + 1], v[first + 2], v[first + 3], v[first + 4], v[first + 5]};
}

// calculate takes an empty serial as a date that does not exist.
std::optional<std::int64_t> serialOf(const Moment& m) {
    return kv::daySerial(m.year, m.month, m.day);
}

} // namespace

Quantity quantityOf(int field) {
    return ruleOf(field).quantity;
}
int fullLength(int field) {
    return ruleOf(field).fullLength;
}

bool isValidValue(int field, i32 value) {
    const FieldRule& r = ruleOf(field);
    return value >= r.min && value <= r.max;
}

bool takesTwoDigitForm(int field) {
    const Quantity q = quantityOf(field);
    return q == Quantity::Month || q == Quantity::Minute || q == Quantity::Second;
}

std::optional<i32> readFieldValue(QStringView text) {
    // The default rounding mode sends an exact half to the even neighbour.
    const double r = std::nearbyint(kv::readNumber(text));
    // The negated test also rejects NaN and infinities, since any comparison with NaN is false.
    if (!(r >= double(std::numeric_limits<i32>::min()) &&
          r <= double(std::numeric_limits<i32>::max())))
        return std::nullopt;
    return static_cast<i32>(r);
}

QString plainText(std::int64_t value) {
    return QString::number(value);
}

QString twoDigitForm(i32 value) {
    return (QStringLiteral("00") + plainText(value)).right(2);
}

std::optional<i32> spanSeconds(const Moment& from, const Moment& to) {
    const auto first = serialOf(from);
    const auto second = serialOf(to);
    if (!first || !second) return std::nullopt;
    // The day difference is taken in 64 bits and range-checked before it is narrowed.
    const std::int64_t days = *second - *first;
    if (days < std::numeric_limits<i32>::min() || days > std::numeric_limits<i32>::max())
        return std::nullopt;
    const i32 dayCount = static_cast<i32>(days);

    i32 t = 0, part = 0, diff = 0;
    if (!sub(to.hour, from.hour, diff) || !mul(diff, 3600, t)) return std::nullopt;
    // 86400 seconds a day overflows past 24855 days either way: 24855 × 86400 = 2147472000 still
    // fits.
    if (!mul(dayCount, 86400, part) || !add(t, part, t)) return std::nullopt;
    if (!sub(to.minute, from.minute, diff) || !mul(diff, 60, part) || !add(t, part, t))
        return std::nullopt;
    if (!sub(to.second, from.second, diff) || !add(t, diff, t)) return std::nullopt;
    return t;
}

std::optional<std::array<QString, 4>> spanTexts(i32 t) {
    i32 product = 0, withinHour = 0, seconds = 0, hoursOfDay = 0;
    // For t = 90061: hours 25, withinHour 61, minutes 1, seconds 1, days 1, hoursOfDay 1,
    // allMinutes 1501, secondsOfMinute 1. The texts are "90061", "1501:01", "25:01:01" and
    // "1:01:01:01".
    const i32 hours = floorDiv(t, 3600);
    if (!mul(hours, 3600, product) || !sub(t, product, withinHour)) return std::nullopt;
    const i32 minutes = floorDiv(withinHour, 60);
    if (!mul(minutes, 60, product) || !sub(withinHour, product, seconds)) return std::nullopt;
    const i32 days = floorDiv(hours, 24);
    if (!mul(days, 24, product) || !sub(hours, product, hoursOfDay)) return std::nullopt;
    const i32 allMinutes = floorDiv(t, 60);
    i32 secondsOfMinute = 0;
    if (!mul(allMinutes, 60, product) || !sub(t, product, secondsOfMinute)) return std::nullopt;

    const QString colon = QStringLiteral(":");
    return std::array<QString, 4>{
        plainText(t),
        plainText(allMinutes) + colon + twoDigitForm(secondsOfMinute),
        plainText(hours) + colon + twoDigitForm(minutes) + colon + twoDigitForm(seconds),
        plainText(days) + colon + twoDigitForm(hoursOfDay) + colon + twoDigitForm(minutes) + colon +
            twoDigitForm(seconds),
    };
}

Calculation calculate(const std::array<QString, kFieldCount>& fieldTexts) {
    Calculation c;
    c.texts = fieldTexts;
    for (int field = 0; field < kFieldCount; ++field) {
        const auto i = size_t(field);
        const auto value = readFieldValue(fieldTexts[i]);
        // Reading stops at the first value that does not fit; fieldsRead tells the caller how far
        // the values and texts are filled.
        if (!value) {
            c.outcome = Outcome::ValueTooLarge;
            return c;
        }
        c.values[i] = *value;
        c.fieldsRead = field + 1;
        if (takesTwoDigitForm(field)) c.texts[i] = twoDigitForm(*value);
        // All twelve marks are set before any is reported, so every bad field gets its mark at
        // once.
        c.marked[i] = !isValidValue(field, *value);
    }
    for (bool m : c.marked) {
        if (m) {
            c.outcome = Outcome::FieldsInvalid;
            return c;
        }
    }

    // Years are counted in full: a year past 9999 (only an exponent form can type one) is
    // not cut to its last four digits, which would put it in another millennium.
    const Moment from = momentOf(c.values, 0);
    const Moment to = momentOf(c.values, 6);
    // The dates are checked before the span, so a date that does not exist is not reported as an
    // overflow.
    if (!serialOf(from) || !serialOf(to)) {
        c.outcome = Outcome::InvalidDate;
        return c;
    }
    const auto span = spanSeconds(from, to);
    // A failure in either step gives the same Overflow outcome.
    const auto texts = span ? spanTexts(*span) : std::nullopt;
    if (!texts) {
        c.outcome = Outcome::Overflow;
        return c;
    }
    c.outputs = *texts;
    c.outcome = Outcome::Shown;
    return c;
}

// Captions and outputs are paired by index; join puts no newline after the last line.
QString resultsText(const std::array<QString, 4>& captions, const std::array<QString, 4>& outputs) {
    QStringList lines;
    for (std::size_t i = 0; i < outputs.size(); ++i)
        lines << captions[i] + u'\t' + outputs[i];
    return lines.join(u'\n');
}

} // namespace sek
