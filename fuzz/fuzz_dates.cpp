// The date text reader and the day-serial arithmetic: a text is a date only when it names a
// calendar day, that day's serial gives the same date back, and serials far outside the
// calendar's use still convert without overflow.
#include "common/dayserial.h"
#include "fuzz/fuzzinput.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = kvfuzz::text(data, size);
    if (const auto serial = kv::serialFromText(text)) {
        const kv::CivilDate d = kv::dateFromSerial(*serial);
        KV_FUZZ_CHECK(kv::isValidDate(d.year, d.month, d.day), text);
        KV_FUZZ_CHECK(kv::daySerial(d.year, d.month, d.day) == serial, text);
        // The same digits, whatever stood between them.
        QString same = text;
        same[2] = u'.';
        same[5] = u'.';
        KV_FUZZ_CHECK(kv::dateText(d) == same, text);
    }

    // Raw numbers: a year, month and day as the arithmetic may get them from a wide field.
    if (size >= 12) {
        std::int32_t y, m, dd;
        std::memcpy(&y, data, 4);
        std::memcpy(&m, data + 4, 4);
        std::memcpy(&dd, data + 8, 4);
        y %= 1000000; // the serial of any year a 32-bit day count can reach
        if (const auto serial = kv::daySerial(y, m, dd)) {
            const kv::CivilDate back = kv::dateFromSerial(*serial);
            KV_FUZZ_CHECK((back == kv::CivilDate{y, m, dd}), text);
        }
        std::int32_t s;
        std::memcpy(&s, data, 4);
        const kv::CivilDate fromSerial = kv::dateFromSerial(s);
        KV_FUZZ_CHECK(kv::daySerial(fromSerial.year, fromSerial.month, fromSerial.day) == s, text);
    }
    return 0;
}
