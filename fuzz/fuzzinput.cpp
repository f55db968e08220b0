/*
 * Turns fuzzer bytes into UTF-8 texts or line lists for the fuzz targets, and aborts with the
 * failed condition printed when a check fails.
 */
#include "fuzzinput.h"

#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>

namespace kvfuzz {

QString text(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QList<QString> fields(const std::uint8_t* data, std::size_t size, int count) {
    QList<QString> out = text(data, size).split(u'\n');
    // Pads only: lines beyond count are kept for callers to read as extra fields.
    while (out.size() < count)
        out.append(QString());
    return out;
}

void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "check failed: %s\n  %s\n", what, detail.toUtf8().constData());
    std::abort();
}

} // namespace kvfuzz
