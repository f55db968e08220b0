#pragma once
// Turning a fuzzer's bytes into the texts the programs receive: a typed field, a line of a
// file, a settings value. Bytes are read as UTF-8, what a keyboard or a paste gives; readers
// of whole files take the bytes as they are.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace kvfuzz {

QString text(const std::uint8_t* data, std::size_t size);
// The input cut at every '\n' into at least `count` texts (missing ones empty).
QList<QString> fields(const std::uint8_t* data, std::size_t size, int count);
// A failed check: prints what and aborts, which libFuzzer reports as a crash.
[[noreturn]] void fail(const char* what, const QString& detail);

} // namespace kvfuzz

#define KV_FUZZ_CHECK(cond, detail)                                                                \
    do {                                                                                           \
        if (!(cond)) kvfuzz::fail(#cond, detail);                                                  \
    } while (false)
