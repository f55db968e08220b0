/*
 * Cuts delimited text into cells, guesses its separator and decodes a table file's bytes.
 * splitDelimited and separatorOf each walk the text once and each use a QuoteFinder to learn where
 * a quoted cell closes, so both treat the same stretches as quoted. decodeTableBytes chooses the
 * encoding by byte-order mark, then by whether the bytes are valid UTF-8, and otherwise falls back
 * to Windows-1251.
 */
#include "tablecells.h"

#include "cp1251.h"

#include <QStringDecoder>

namespace kavelta::files {

namespace {

bool lineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Past a line break at `i` (CR LF counts as one).
qsizetype afterBreak(const QString& text, qsizetype i) {
    // The index passed in must hold a break. At the CR of "a\r\nb" it returns the index of b; at a
    // lone CR or LF it returns the next index.
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1;
}

// The closing quote of a quoted cell opening at `open`, or -1 when it is never closed.
// A search that finds none means every run of quotes after it is of even length, all ""
// pairs; a later search then can only close within its own run, so it looks no further
// (otherwise a text full of unclosed quotes would be read in quadratic time).
class QuoteFinder {
public:
    explicit QuoteFinder(const QString& text) : m_text(text) {}

    // Scans from open + 1 and skips each "" pair; the first quote not followed by another closes
    // the cell. After a failed search, a later opening past it only counts the run of quotes right
    // after it: an odd run closes at its last quote, so a run of 1 closes at open + 1 (an empty
    // cell) and a run of 3 at open + 3, while a run of 2 stays unclosed.
    qsizetype closing(qsizetype open) {
        if (m_unclosedFrom >= 0 && open > m_unclosedFrom) {
            qsizetype run = 0;
            while (open + 1 + run < m_text.size() && m_text[open + 1 + run] == u'"')
                ++run;
            return run % 2 == 1 ? open + run : -1;
        }
        for (qsizetype j = open + 1; j < m_text.size(); ++j) {
            if (m_text[j] != u'"') continue;
            if (j + 1 < m_text.size() && m_text[j + 1] == u'"') {
                ++j;
                continue;
            }
            return j;
        }
        m_unclosedFrom = open;
        return -1;
    }

private:
    // Only a reference is kept, so the text must outlive the finder.
    const QString& m_text;
    // The opening of the most recent search that found no close, or -1 while every search has
    // closed.
    qsizetype m_unclosedFrom = -1;
};

} // namespace

// A quote opens a quoted cell only when the cell built so far is empty and a close exists;
// otherwise it is kept as an ordinary character. lineNo counts physical lines, including breaks
// inside quoted cells, so each CellLine records the line it starts on.
QList<CellLine> splitDelimited(const QString& text, QChar separator) {
    QList<CellLine> out;
    int lineNo = 1;
    CellLine current{lineNo, {}};
    QString cell;
    bool lineHasText = false;
    // The last cell is appended even when empty, so "a;" gives two cells. A line with neither a
    // separator nor any text is dropped, and current restarts at the line number that has already
    // been advanced.
    const auto endLine = [&] {
        current.cells.append(cell);
        if (lineHasText) out.append(current);
        cell.clear();
        lineHasText = false;
        current = CellLine{lineNo, {}};
    };
    QuoteFinder quotes(text);
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'"' && cell.isEmpty()) {
            const qsizetype close = quotes.closing(i);
            if (close >= 0) {
                for (qsizetype j = i + 1; j < close; ++j) {
                    const QChar q = text[j];
                    cell.append(q);
                    if (q == u'"')
                        ++j; // "" stands for one quote
                    else if (q == u'\n' || (q == u'\r' && text[j + 1] != u'\n'))
                        ++lineNo;
                }
                // An empty quoted cell also marks the line as having text, so a line holding only
                // "" is kept as one empty cell.
                lineHasText = true;
                i = close + 1;
                continue;
            }
        }
        if (c == separator) {
            current.cells.append(cell);
            cell.clear();
            lineHasText = true;
            ++i;
        } else if (lineBreak(c)) {
            // lineNo is advanced before endLine so that the next CellLine starts with the
            // following line's number.
            i = afterBreak(text, i);
            ++lineNo;
            endLine();
        } else {
            cell.append(c);
            lineHasText = true;
            ++i;
        }
    }
    // A text that does not end in a break still yields its last line. A final break leaves nothing
    // pending, so no extra line is added.
    if (lineHasText || !cell.isEmpty()) endLine();
    return out;
}

// For each candidate, counts the lines it appears on and its total number outside quoted cells. A
// quote opens a quoted cell only at the start of the text or of a line, or right after a
// candidate. Only a strictly larger count replaces best, so ties go to the earlier candidate. For
// example, three lines "a;b,c" give ';' and ',' three lines and three in total each, so ';' wins.
// A text with none of the three returns a tab.
QChar separatorOf(const QString& text) {
    static constexpr char16_t kCandidates[] = {u'\t', u';', u','};
    int lines[3] = {}, total[3] = {};
    bool onLine[3] = {};
    const auto endLine = [&] {
        for (int k = 0; k < 3; ++k) {
            lines[k] += onLine[k] ? 1 : 0;
            onLine[k] = false;
        }
    };
    QuoteFinder quotes(text);
    bool cellStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' && cellStart) {
            const qsizetype close = quotes.closing(i);
            if (close >= 0) {
                i = close;
                cellStart = false;
                continue;
            }
        }
        cellStart = false;
        if (lineBreak(c)) {
            endLine();
            cellStart = true;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            if (c != QChar(kCandidates[k])) continue;
            onLine[k] = true;
            ++total[k];
            cellStart = true;
        }
    }
    // The last line counts even without a final break; a line with no candidate adds nothing.
    endLine();
    int best = 0;
    for (int k = 1; k < 3; ++k)
        if (lines[k] > lines[best] || (lines[k] == lines[best] && total[k] > total[best])) best = k;
    return QChar(kCandidates[best]);
}

// The marks for UTF-8, UTF-16 LE and UTF-16 BE are checked in that order and left out of the text.
// Without a mark the whole input is tried as UTF-8, and any invalid sequence sends all of it to
// fromCp1251; plain ASCII and empty input are therefore read as UTF-8. UTF-16 without a mark is
// not recognised.
QString decodeTableBytes(const QByteArray& bytes) {
    const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        if (bytes.size() < qsizetype(mark.size())) return false;
        qsizetype k = 0;
        for (unsigned char b : mark)
            if (static_cast<unsigned char>(bytes[k++]) != b) return false;
        return true;
    };
    if (startsWith({0xEF, 0xBB, 0xBF})) return QString::fromUtf8(bytes.mid(3));
    if (startsWith({0xFF, 0xFE})) {
        QStringDecoder utf16(QStringConverter::Utf16LE);
        return utf16(bytes.mid(2));
    }
    if (startsWith({0xFE, 0xFF})) {
        QStringDecoder utf16(QStringConverter::Utf16BE);
        return utf16(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return fromCp1251(bytes);
}

} // namespace kavelta::files
