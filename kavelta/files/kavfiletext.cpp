// The file as text: its bytes and code page, its lines, the name line. The row records are
// kavfile.cpp's.
#include "cp1251.h"
#include "kavfile.h"

#include <QStringDecoder>
#include <algorithm>

namespace kavelta::files {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString trimBlanks(QStringView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b).toString();
}

bool quoted(const QString& trimmedLine) {
    return trimmedLine.size() >= 2 && trimmedLine.startsWith(u'"') && trimmedLine.endsWith(u'"');
}

} // namespace

QString breaksAsTildes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += QStringLiteral("~~");
        } else if (c == u'\n') {
            out += QStringLiteral("~~");
        } else {
            out += c;
        }
    }
    return out;
}

QString tildesAsBreaks(QString text) {
    return text.replace(QStringLiteral("~~"), kCrLf);
}

QString nameLine(const QString& name) {
    return u'"' + breaksAsTildes(name) + u'"';
}

QByteArray fileBytes(const QString& nameLine, const std::array<QString, kRows>& lines) {
    QByteArray out = toCp1251(nameLine) + "\r\n";
    for (const QString& l : lines)
        out += toCp1251(l) + "\r\n";
    return out;
}

bool fitsFileLimit(const QByteArray& bytes) {
    return bytes.size() <= kMaxFileBytes;
}

ReadProblem checkContent(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes) return ReadProblem::TooLarge;
    // A calculation is text: a zero byte only occurs in other kinds of files.
    if (bytes.contains('\0')) return ReadProblem::NotText;
    return ReadProblem::None;
}

QString decodeText(const QByteArray& bytes, bool* utf8) {
    if (utf8) *utf8 = false;
    const QByteArray bom = "\xEF\xBB\xBF";
    const bool withBom = bytes.startsWith(bom);
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (!withBom && ascii) return fromCp1251(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(withBom ? bom.size() : 0));
    // A BOM says what the rest is; without one, only bytes valid as UTF-8 throughout are.
    if (!withBom && decoder.hasError()) return fromCp1251(bytes);
    if (utf8) *utf8 = true;
    return text;
}

FileLinesRead splitLines(const QByteArray& bytes) {
    FileLinesRead out;
    const QString text = decodeText(bytes, &out.utf8);
    qsizetype from = 0;
    auto take = [&](qsizetype to) {
        const QString l = trimBlanks(QStringView(text).mid(from, to - from));
        if (out.lines == 0)
            out.nameLine = l;
        else
            out.rows[size_t(out.lines - 1)] = l;
        ++out.lines;
    };
    qsizetype i = 0;
    while (i < text.size() && out.lines <= kRows) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            take(i);
            i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            from = i;
        } else {
            ++i;
        }
    }
    if (out.lines <= kRows) {
        if (from < text.size()) take(text.size()); // a last line without its line break
        return out;
    }
    // Blank lines at the end are no more text; anything else would be lost unsaid.
    out.textAfterRows = std::any_of(text.cbegin() + from, text.cend(), [](QChar ch) {
        return ch != u' ' && ch != u'\r' && ch != u'\n';
    });
    return out;
}

QString nameFromLine(const QString& line) {
    const QString t = trimBlanks(line);
    return tildesAsBreaks(quoted(t) ? t.mid(1, t.size() - 2) : t);
}

bool isUsualNameLine(const QString& line) {
    const QString t = trimBlanks(line);
    return t.isEmpty() || quoted(t);
}

} // namespace kavelta::files
