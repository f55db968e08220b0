// The number-reading rule on any text: never a crash, a finite number always, and the
// literal it builds is itself a plain number that reads back to the same value.
#include "common/numread.h"
#include "fuzz/fuzzinput.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = kvfuzz::text(data, size);
    const QString literal = kv::numberLiteral(text);
    const double value = kv::readNumber(text);
    KV_FUZZ_CHECK(std::isfinite(value), text);
    if (literal.isEmpty()) {
        KV_FUZZ_CHECK(value == 0.0, text);
        return 0;
    }
    // The literal is digits with an optional sign, point and exponent: nothing else.
    for (QChar c : literal)
        KV_FUZZ_CHECK(c.isDigit() || c == u'-' || c == u'.' || c == u'e',
                      text + QStringLiteral(" -> ") + literal);
    KV_FUZZ_CHECK(kv::numberLiteral(literal) == literal, text + QStringLiteral(" -> ") + literal);
    KV_FUZZ_CHECK(kv::readNumber(literal) == value, text + QStringLiteral(" -> ") + literal);
    return 0;
}
