#include "report.h"

namespace kavelta::files {

namespace {

constexpr int kNoteWidth = 55;
// A column's texts start under its heading. The headings stand where they stay two columns
// clear of the next one in the printed face (the Ukrainian ones are the longest); nearer,
// they read as one phrase with it.
constexpr int kNoteColumn = 95; // the note and its heading, after "Всього (...)" at 60
constexpr int kCoefficientHeading = 49;  // over the coefficient at 52
constexpr int kCalendarHeading = 63;     // over the calendar length at 65
constexpr int kPreferentialHeading = 80; // over the preferential length at 81
constexpr int kTotalsLabel = 12;         // before "Календарна -" at 40
constexpr int kIntervalsLeft = 5;
constexpr int kIntervalsTotal = 33; // after "Вислуга рокiв складає" at 5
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
            if (!it.text.contains(u'\r') && !it.text.contains(u'\n')) {
                first.append(it);
                continue;
            }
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

// The texts that change with the language and, in Russian, with the enterprise type, as the
// window's captions do.
struct Wording {
    QString startHeading, endHeading, coefficientHeading, lengthsHeading, noteHeading;
    QString calendarHeading, preferentialHeading;
    QString totals, calendarTotal, preferentialTotal; // the periods report's totals labels
    QString intervalsTotal;
    QString madeOn, madeBy;
};

Wording wordingFor(Language language, Enterprise enterprise) {
    if (language == Language::Ukrainian)
        return {QStringLiteral("Початок перiоду"),
                QStringLiteral("Кiнець перiоду"),
                QStringLiteral("Коефiц."),
                QStringLiteral("Всього (рокiв, мiсяцiв, днів)"),
                QStringLiteral("Примiтка:"),
                QStringLiteral("Календарна"),
                QStringLiteral("Пiльгова"),
                QStringLiteral("Вислуга рокiв складає"),
                QStringLiteral("Календарна -   "),
                QStringLiteral("Пiльгова        -   "),
                QStringLiteral("Вислуга рокiв складає"),
                QStringLiteral("Дата складання: "),
                QStringLiteral("Розрахунок виконав: ____________")};
    const bool civil = enterprise == Enterprise::Civil;
    return {QStringLiteral("Начало периода"),
            QStringLiteral("Конец периода"),
            QStringLiteral("Коэфф."),
            QStringLiteral("Итог (лет, месяцев, дней)"),
            QStringLiteral("Примечание:"),
            civil ? QStringLiteral("Календарный") : QStringLiteral("Календарная"),
            civil ? QStringLiteral("Льготный") : QStringLiteral("Льготная"),
            civil ? QStringLiteral("Итого стаж работы") : QStringLiteral("Итого выслуга лет"),
            civil ? QStringLiteral("Календарный -   ") : QStringLiteral("Календарная -   "),
            civil ? QStringLiteral("Льготный        -   ") : QStringLiteral("Льготная        -   "),
            civil ? QStringLiteral("Итого стаж работы") : QStringLiteral("Итого выслуга"),
            QStringLiteral("Дата составления: "),
            QStringLiteral("Расчёт произвёл: ____________")};
}

void periodsTable(Builder& b, const ReportInput& in, const Wording& w) {
    b.nameHeading(30, in.name);
    b.bold = false;
    b.line({{3, rule(235)}});
    b.bold = true;
    b.line({{5, w.startHeading},
            {26, w.endHeading},
            {kCoefficientHeading, w.coefficientHeading},
            {60, w.lengthsHeading},
            {kNoteColumn, w.noteHeading}});
    b.line({{kCalendarHeading, w.calendarHeading}, {kPreferentialHeading, w.preferentialHeading}});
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
                {kNoteColumn, pieces.first()}});
        for (qsizetype k = 1; k < pieces.size(); ++k)
            b.line({{kNoteColumn, pieces[k]}});
    }
    b.line({{3, rule(235)}});
    b.line();
    b.bold = true;
    b.line({{kTotalsLabel, w.totals}, {40, w.calendarTotal + in.calendarTotal}});
    b.line({{40, w.preferentialTotal + in.preferentialTotal}});
}

void intervalsList(Builder& b, const ReportInput& in, const Wording& w) {
    b.nameHeading(kIntervalsLeft, in.name);
    b.line({{kIntervalsLeft, QStringLiteral("Интервал")}});
    b.bold = false;
    b.line();
    for (const RowTexts& r : in.rows)
        if (!r.preferential.isEmpty()) b.line({{kIntervalsLeft, r.preferential}});
    b.line();
    b.line({{0, rule(86)}});
    b.bold = true;
    b.line({{kIntervalsLeft, w.intervalsTotal}, {kIntervalsTotal, in.preferentialTotal}});
}

// The date the report was made and a line to sign: the report goes into a personnel file.
void closingLines(Builder& b, int column, const QDate& madeOn, const Wording& w) {
    b.bold = false;
    b.line();
    b.line({{column, w.madeOn + (madeOn.isValid() ? madeOn.toString(QStringLiteral("dd.MM.yyyy"))
                                                  : QStringLiteral("__.__.____"))}});
    b.line();
    b.line({{column, w.madeBy}});
}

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
    const Wording w = wordingFor(in.language, in.enterprise);
    Builder b;
    b.report.language = in.language;
    b.report.landscape = in.periods;
    if (in.periods)
        periodsTable(b, in, w);
    else
        intervalsList(b, in, w);
    // What is said about the totals goes under them, above the date and the signature that
    // close the report.
    const int column = in.periods ? kTotalsLabel : kIntervalsLeft;
    if (!in.totalsNotes.isEmpty()) {
        b.bold = false;
        b.line();
        for (const QString& note : in.totalsNotes)
            b.line({{column, note}});
    }
    if (in.periods && in.timeline) {
        b.bold = false;
        b.line();
        b.report.picture = ReportPicture{int(b.report.lines.size()), *in.timeline};
    }
    closingLines(b, column, in.madeOn, w);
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
