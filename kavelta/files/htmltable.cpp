/*
 * Reads the cells of the first HTML table in a text, as office programs and rich editors put it on
 * the clipboard, into numbered lines of cell texts. One pass walks the characters: entityAt()
 * decodes entities, tagEnd() finds where tags end, and the tags become calls on TableBuilder,
 * which opens and closes rows and cells and gathers the text between them. Comments, declarations,
 * style and script are skipped; a table nested in a cell gives its text to that cell. Reading
 * stops where the first table closes.
 */
#include "tablecells.h"

#include <QRegularExpression>
#include <optional>

namespace kavelta::files {

namespace {

// A colspan larger than any sheet a clerk copies must not make millions of cells.
constexpr int kMaxColumnSpan = 64;

// Only the names listed are known; any other gives nothing, so its "&" stays plain text. "shy"
// maps to 0 and so decodes to an empty text: a soft hyphen vanishes.
std::optional<QString> namedEntity(QStringView name) {
    struct Named {
        const char16_t* name;
        char16_t character;
    };
    // What office programs and rich editors write; the rest come as numbers.
    static constexpr Named kNamed[] = {
        {u"amp", u'&'},        {u"lt", u'<'},         {u"gt", u'>'},          {u"quot", u'"'},
        {u"apos", u'\''},      {u"nbsp", u' '},       {u"ndash", u'\u2013'},  {u"mdash", u'\u2014'},
        {u"laquo", u'\u00AB'}, {u"raquo", u'\u00BB'}, {u"hellip", u'\u2026'}, {u"shy", 0},
        {u"numero", u'\u2116'}};
    for (const Named& n : kNamed)
        if (name == QStringView(n.name))
            return n.character ? QString(QChar(n.character)) : QString();
    return std::nullopt;
}

// The character an entity at `amp` stands for, and where the text goes on after it; nothing
// when there is no entity there (the "&" is then an ordinary character).
std::optional<QString> entityAt(const QString& html, qsizetype amp, qsizetype& next) {
    // Entities are short: looking further would make a text of many "&" slow to read.
    const qsizetype found = QStringView(html).mid(amp + 1, 10).indexOf(u';');
    // No ";" within ten characters after the "&" means no entity; for "&amp;" the semicolon is at
    // offset 3 and the name is "amp".
    if (found < 0) return std::nullopt;
    const qsizetype semicolon = amp + 1 + found;
    const QStringView name = QStringView(html).mid(amp + 1, semicolon - amp - 1);
    QString out;
    if (name.startsWith(u'#')) {
        bool ok = false;
        // "&#x41;" reads 0x41 and "&#65;" reads 65; zero, codes past 0x10FFFF and surrogate halves
        // are refused and stay text.
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        const char32_t ch = code == 0xA0 ? U' ' : char32_t(code);
        out = QString::fromUcs4(&ch, 1);
    } else {
        const std::optional<QString> named = namedEntity(name);
        if (!named) return std::nullopt;
        out = *named;
    }
    // Only a decoded entity moves `next`; otherwise the caller's i + 1 stands and just the "&" is
    // taken.
    next = semicolon + 1;
    return out;
}

// Where a tag ends, looking from `from`: past its ">", quoted attribute values skipped.
qsizetype tagEnd(const QString& html, qsizetype from) {
    QChar quote;
    // A ">" inside a quoted attribute value does not end the tag; with no ">" at all the tag runs
    // to the end of the text.
    for (qsizetype j = from; j < html.size(); ++j) {
        const QChar c = html[j];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return j + 1;
        }
    }
    return html.size();
}

int columnSpan(QStringView attributes) {
    static const QRegularExpression re(QStringLiteral(R"(colspan\s*=\s*["']?(\d+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(attributes.toString());
    // colspan="3" gives 3, colspan="0" gives 1, colspan="5000" gives 64.
    return m.hasMatch() ? qBound(1, m.capturedView(1).toInt(), kMaxColumnSpan) : 1;
}

// Collects the cells while the tags come in.
struct TableBuilder {
    QList<CellLine> rows;
    CellLine row;
    int rowNo = 0;
    bool inRow = false;
    bool inCell = false;
    int span = 1;
    QString cell;

    void text(QChar c, bool source) {
        if (!inCell) return;
        // Blanks and line breaks of the source read as one blank, as a browser shows them.
        if (source && c.isSpace()) {
            // Nothing is added at a cell's start or after a blank or break: "  a \n  b " collects
            // as "a b ", and closeCell() trims the last blank.
            if (!cell.isEmpty() && cell.back() != u' ' && cell.back() != u'\n') cell.append(u' ');
            return;
        }
        cell.append(c);
    }
    void lineBreak() {
        if (inCell) cell.append(u'\n');
    }
    // A cell spanning three columns adds two empty cells after it, so later cells keep their
    // columns.
    void closeCell() {
        if (!inCell) return;
        QStringList lines = cell.split(u'\n');
        for (QString& l : lines)
            l = l.trimmed();
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        row.cells.append(lines.join(u'\n'));
        for (int k = 1; k < span; ++k)
            row.cells.append(QString());
        cell.clear();
        inCell = false;
    }
    // A missing </tr> is tolerated, as the next row closes the last one. Every opened row takes a
    // number, so one without cells, which closeRow() drops, still uses one up.
    void openRow() {
        closeRow();
        inRow = true;
        row = CellLine{++rowNo, {}};
    }
    void closeRow() {
        closeCell();
        if (inRow && !row.cells.isEmpty()) rows.append(row);
        inRow = false;
    }
    // A <td> without <tr> opens a row, and a missing </td> is closed by the next cell.
    void openCell(int columns) {
        if (!inRow) openRow();
        closeCell();
        inCell = true;
        span = columns;
    }
};

} // namespace

QList<CellLine> htmlTableCells(const QString& html) {
    const qsizetype start = html.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
    if (start < 0) return {};
    TableBuilder b;
    int depth = 0;
    qsizetype i = start;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html[i];
        if (c == u'&') {
            qsizetype next = i + 1;
            const std::optional<QString> decoded = entityAt(html, i, next);
            if (!decoded) {
                b.text(c, false);
            } else {
                for (QChar d : *decoded)
                    b.text(d, false);
            }
            i = next;
            continue;
        }
        if (c != u'<') {
            b.text(c, true);
            ++i;
            continue;
        }
        // An unclosed comment hides the rest of the text.
        if (QStringView(html).mid(i, 4) == u"<!--") {
            const qsizetype close = html.indexOf(QLatin1String("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == u'/';
        qsizetype nameEnd = i + (closing ? 2 : 1);
        const qsizetype nameStart = nameEnd;
        while (nameEnd < n && html[nameEnd].isLetterOrNumber() && html[nameEnd].unicode() < 128)
            ++nameEnd;
        // "<!DOCTYPE", Excel's "<![if ...]>" and a "<" in the text.
        if (nameEnd == nameStart || !html[nameStart].isLetter()) {
            // "<!" or "<?" is skipped to its ">"; any other "<" not followed by a letter is kept
            // as text.
            if (i + 1 < n && (html[i + 1] == u'!' || html[i + 1] == u'?')) {
                i = tagEnd(html, i + 1);
            } else {
                b.text(c, false);
                ++i;
            }
            continue;
        }
        const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
        const qsizetype end = tagEnd(html, nameEnd);
        const QStringView attributes = QStringView(html).mid(nameEnd, end - nameEnd);
        i = end;
        // Their content is skipped up to the matching close tag, or to the end when there is none.
        if (!closing && (name == u"style" || name == u"script")) {
            const qsizetype close =
                html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            i = close < 0 ? n : tagEnd(html, close);
            continue;
        }
        // The first table tag makes depth 1; closing it back to 0 ends the reading, so any later
        // table is ignored.
        if (name == u"table") {
            depth += closing ? -1 : 1;
            if (depth == 0) break;
            continue;
        }
        if (depth > 1) continue; // a table inside a cell is that cell's text
        if (name == u"tr") {
            if (closing)
                b.closeRow();
            else
                b.openRow();
        } else if (name == u"td" || name == u"th") {
            if (closing)
                b.closeCell();
            else
                b.openCell(columnSpan(attributes));
        } else if (name == u"br" ||
                   (closing && (name == u"p" || name == u"div" || name == u"li"))) {
            // Breaks and the ends of paragraphs, divisions and list items become line breaks
            // inside the cell.
            b.lineBreak();
        }
    }
    // A row or cell the text left open is still kept.
    b.closeRow();
    return b.rows;
}

} // namespace kavelta::files
