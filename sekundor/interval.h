#pragma once
// The arithmetic of the interval calculator, on the raw texts of its twelve fields and with
// no widgets: reading a field, the valid range of each quantity, the text forms, and the
// span between the two moments worked out in 32-bit arithmetic with every step tested.
//
// Fields are indexed 0 to 11: 0-5 are day, month, year, hour, minute and second of the first
// moment, 6-11 the same of the second moment. The screen numbers them 1 to 12.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace sek {

inline constexpr int kFieldCount = 12;

enum class Quantity { Day, Month, Year, Hour, Minute, Second };

Quantity quantityOf(int field);
// Characters a field holds when full; also the most the user may type into it.
int fullLength(int field);
bool isValidValue(int field, std::int32_t value);
// Month, minute and second fields are shown in two-digit form after a calculation.
bool takesTwoDigitForm(int field);

// The value of a field's text: the common number rule, rounded half to even; nothing when
// the number does not fit a 32-bit signed integer.
std::optional<std::int32_t> readFieldValue(QStringView text);

QString plainText(std::int64_t value);
// "00" put in front of the plain text, the last two characters kept: 7 -> "07", -5 -> "-5".
QString twoDigitForm(std::int32_t value);

struct Moment {
    std::int32_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
};

// The span from `from` to `to` in seconds; nothing when a step leaves the 32-bit range.
// Both dates must exist.
std::optional<std::int32_t> spanSeconds(const Moment& from, const Moment& to);

// The four output texts of a span: seconds, min:sec, h:min:sec and days:h:min:sec, with
// floor division so that the parts after the leading number stay positive. Nothing when a
// product or difference on the way leaves the 32-bit range.
std::optional<std::array<QString, 4>> spanTexts(std::int32_t seconds);

enum class Outcome {
    Shown,         // outputs hold the span
    ValueTooLarge, // a field's number does not fit; reading stopped there
    FieldsInvalid, // some fields are out of range; nothing reported but their marks
    InvalidDate,   // a date does not exist in the calendar
    Overflow,      // the span does not fit 32-bit arithmetic
};

struct Calculation {
    Outcome outcome = Outcome::Shown;
    // Fields read before the calculation stopped (12 unless a value did not fit).
    int fieldsRead = 0;
    // Indexed by field. Texts as they stand after the two-digit rewrite.
    std::array<std::int32_t, kFieldCount> values{};
    std::array<QString, kFieldCount> texts;
    std::array<bool, kFieldCount> marked{};
    std::array<QString, 4> outputs;
};

Calculation calculate(const std::array<QString, kFieldCount>& fieldTexts);

// The four results as plain text to copy: one line each, the caption, a tab and the output,
// both as shown ("секунд\t1198285215"); lines end with "\n" except the last.
QString resultsText(const std::array<QString, 4>& captions, const std::array<QString, 4>& outputs);

} // namespace sek
