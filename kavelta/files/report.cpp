#include "report.h"

namespace kavelta::files {

namespace {

constexpr int kNoteWidth = 55;
// Columns chosen so that the Ukrainian headings and labels, the longest, stay two columns
// clear of what follows them in the printed face; nearer, they read as one phrase with it.
constexpr int kNoteHeading = 92; // after "Всього (рокiв, мiсяцiв, днів)" at 60
constexpr int kTotalsLabel = 14; // before "Календарна -" at 40
constexpr int kIntervalsTotal = 31; // after "Вислуга рокiв складає" at 5
const QString kCrLf = QStringLiteral("\r\n");

QString rule(int n) {
    return QString(n, u'-');
}

// Notes typed here always break lines with CR LF; a note from elsewhere may hold lone CRs
// or LFs, which print as breaks too.
QString normalBreaks(const QString& s) {
    QString out = s;
    out.replace(kCrLf, QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    out.replace(QStringLiteral("\n"), kCrLf);
    return out;
}

struct Builder {
    Report report;
    double points = 10;
    bool bold = false;

    void line(QList<ReportItem> items = {}) {
        // A text with line breaks goes on printing its further lines at its own column.
        QList<ReportItem> first;
        QList<ReportLine> more;
        for (const ReportItem& it : items) {
            const QStringList parts = normalBreaks(it.text).split(kCrLf);
            first.append({it.tab, parts.first()});
            for (qsizetype k = 1; k < parts.size(); ++k)
                more.append({points, bold, {{it.tab == 0 ? 1 : it.tab, parts[k]}}});
        }
        report.lines.append({points, bold, first});
        report.lines.append(more);
    }

    // Both reports open alike: two blank lines, then the employee's name in large bold at
    // `column`, then a blank line in the body size, left bold.
    void nameHeading(int column, const QString& name) {
        points = 10;
        bold = false;
        line();
        line();
        bold = true;
        points = 14;
        line({{column, name}});
        points = 10;
        line();
    }
};

} // namespace

QStringList notePieces(const QString& note) {
    const QList<uint> s = normalBreaks(note).toUcs4();
    const qsizetype n = s.size();
    // Each cut goes after the first b * 55 characters of the text as cut so far, for
    // b = 1, 2, ... while b * 55 does not exceed its length; the text grows by two with
    // every cut. Building the result in one pass gives the same text for any length.
    QList<uint> out;
    out.reserve(n + 2 * (n / 53 + 2));
    qsizetype src = 0;
    if (n > kNoteWidth) {
        for (qsizetype b = 1; b * kNoteWidth <= n + 2 * (b - 1); ++b) {
            while (out.size() < b * kNoteWidth)
                out.append(s[src++]);
            out.append(u'\r');
            out.append(u'\n');
        }
    }
    while (src < n)
        out.append(s[src++]);
    const QString cut =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
    QStringList pieces = cut.split(kCrLf);
    // A cut between the CR and the LF of a typed break leaves them alone at a piece's end
    // or start; they print as nothing.
    for (QString& p : pieces) {
        p.remove(u'\r');
        p.remove(u'\n');
    }
    return pieces;
}

Report buildReport(const ReportInput& in) {
    const bool ru = in.language == Language::Russian;
    Builder b;
    b.report.language = in.language;
    if (in.periods) {
        b.report.landscape = true;
        b.nameHeading(30, in.name);
        b.bold = false;
        b.line({{3, rule(235)}});
        b.bold = true;
        if (ru)
            b.line({{5, QStringLiteral("Начало периода")},
                    {26, QStringLiteral("Конец периода")},
                    {46, QStringLiteral("Коэфф.")},
                    {60, QStringLiteral("Итог (лет, месяцев, дней)")},
                    {kNoteHeading, QStringLiteral("Примечание:")}});
        else
            b.line({{5, QStringLiteral("Початок перiоду")},
                    {26, QStringLiteral("Кiнець перiоду")},
                    {46, QStringLiteral("Коефiц.")},
                    {60, QStringLiteral("Всього (рокiв, мiсяцiв, днів)")},
                    {kNoteHeading, QStringLiteral("Примiтка:")}});
        b.line({{60, ru ? QStringLiteral("Календарная     Льготная")
                        : QStringLiteral("Календарна      Пiльгова")}});
        b.bold = false;
        b.line({{3, rule(235)}});
        for (const RowTexts& r : in.rows) {
            if (r.start.isEmpty() || r.end.isEmpty()) continue;
            const QStringList pieces = notePieces(r.note);
            b.line({{8, r.start},
                    {30, r.end},
                    {52, r.coefficient},
                    {65, r.calendar},
                    {81, r.preferential},
                    {95, pieces.first()}});
            for (qsizetype k = 1; k < pieces.size(); ++k)
                b.line({{95, pieces[k]}});
        }
        b.line({{3, rule(235)}});
        b.line();
        b.bold = true;
        b.line({{kTotalsLabel, ru ? QStringLiteral("Итого выслуга лет")
                                  : QStringLiteral("Вислуга рокiв складає")},
                {40, (ru ? QStringLiteral("Календарная -   ") : QStringLiteral("Календарна -   ")) +
                         in.calendarTotal}});
        b.line({{40, (ru ? QStringLiteral("Льготная        -   ")
                         : QStringLiteral("Пiльгова        -   ")) +
                         in.preferentialTotal}});
    } else {
        b.report.landscape = false;
        b.nameHeading(5, in.name);
        b.line({{5, QStringLiteral("Интервал")}});
        b.bold = false;
        b.line();
        for (const RowTexts& r : in.rows)
            if (!r.preferential.isEmpty()) b.line({{5, r.preferential}});
        b.line();
        b.line({{0, rule(86)}});
        b.bold = true;
        b.line({{5, ru ? QStringLiteral("Итого выслуга") : QStringLiteral("Вислуга рокiв складає")},
                {kIntervalsTotal, in.preferentialTotal}});
    }
    return b.report;
}

PageFooter pageFooter(Language language, const QDate& printedOn, int page, int pages) {
    const QString pattern = language == Language::Russian ? QStringLiteral("Страница %1 из %2")
                                                          : QStringLiteral("Сторінка %1 з %2");
    return {printedOn.toString(QStringLiteral("dd.MM.yyyy")), pattern.arg(page).arg(pages)};
}

QString plainText(const ReportLine& line) {
    QString out;
    for (const ReportItem& it : line.items) {
        if (it.tab > 0) {
            // Past the column already: the piece starts on the column of the next line,
            // which a plain text shows as one blank.
            if (out.size() >= it.tab - 1)
                out += u' ';
            else
                out = out.leftJustified(it.tab - 1, u' ');
        }
        out += it.text;
    }
    return out;
}

} // namespace kavelta::files
