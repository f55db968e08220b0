// sekundor's arithmetic on the raw texts of its twelve fields (one per line of the input):
// any texts give one of the outcomes and never a crash or overflow; a shown span is
// the one worked out again from the values that were read.
#include "fuzz/fuzzinput.h"
#include "sekundor/interval.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QString> lines = kvfuzz::fields(data, size, sek::kFieldCount);
    std::array<QString, sek::kFieldCount> texts;
    for (int i = 0; i < sek::kFieldCount; ++i)
        texts[i] = lines[i];
    const sek::Calculation c = sek::calculate(texts);
    KV_FUZZ_CHECK(c.fieldsRead >= 0 && c.fieldsRead <= sek::kFieldCount, texts.front());
    for (int i = 0; i < sek::kFieldCount; ++i) {
        (void)sek::readFieldValue(texts[i]);
        (void)sek::isValidValue(i + 1, c.values[i]);
    }
    if (c.outcome == sek::Outcome::Shown) {
        const auto& v = c.values;
        const sek::Moment from{v[0], v[1], v[2], v[3], v[4], v[5]};
        const sek::Moment to{v[6], v[7], v[8], v[9], v[10], v[11]};
        const auto seconds = sek::spanSeconds(from, to);
        KV_FUZZ_CHECK(seconds.has_value(), texts.front());
        const auto outputs = sek::spanTexts(*seconds);
        KV_FUZZ_CHECK(outputs.has_value() && *outputs == c.outputs, texts.front());
    }
    // The output texts of any 32-bit span, taken from the first four bytes.
    if (size >= 4) {
        std::int32_t s;
        std::memcpy(&s, data, 4);
        (void)sek::spanTexts(s);
        (void)sek::twoDigitForm(s);
    }
    return 0;
}
