#include "summaryreport.h"

#include "kavelta/summary/summarytexts.h"

#include <QFileInfo>

namespace kavelta {

using summary::SummaryColumn;

namespace {

constexpr double kPoints = 9;

struct PrintedColumn {
    SummaryColumn column;
    int tab;   // the character column it starts at
    int width; // characters up to the next one
};

// clang-format off
constexpr PrintedColumn kColumns[] = {
    {SummaryColumn::File,             1,   28},
    {SummaryColumn::Name,             29,  42},
    {SummaryColumn::Calendar,         71,  19},
    {SummaryColumn::Preferential,     90,  19},
    {SummaryColumn::Net,              109, 19},
    {SummaryColumn::AsOfCalendar,     128, 19},
    {SummaryColumn::AsOfPreferential, 147, 19},
    {SummaryColumn::StepYears,        166, 16},
    {SummaryColumn::StepDate,         182, 16},
    {SummaryColumn::Errors,           198, 13},
    {SummaryColumn::Notices,          211, 16},
};
// clang-format on

// The words of a heading in lines of at most `width` characters (a longer word stands alone).
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= width)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

} // namespace

QString cutText(const QString& text, int width) {
    const QString line = text.simplified();
    if (line.size() <= width) return line;
    return line.left(width - 1) + u'…';
}

files::Report summaryReport(const std::vector<const summary::RecordSummary*>& records,
                            const summary::SummaryView& view, const QStringList& titleLines) {
    files::Report report;
    report.landscape = true;
    report.language = view.language;
    for (qsizetype i = 0; i < titleLines.size(); ++i)
        report.lines << files::ReportLine{i == 0 ? 11.0 : kPoints, i == 0, {{1, titleLines[i]}}};
    report.lines << files::ReportLine{kPoints, false, {}};

    // The columns are counted in average characters; a Cyrillic letter takes about 1.3 of them,
    // a bold one 1.7, so the texts are cut and the headings wrap that much shorter.
    std::vector<QStringList> headings;
    qsizetype headingLines = 0;
    for (const PrintedColumn& c : kColumns) {
        headings.push_back(
            wrapped(summary::columnHeading(c.column, view.language), int((c.width - 1) / 1.7)));
        headingLines = std::max(headingLines, headings.back().size());
    }
    for (qsizetype line = 0; line < headingLines; ++line) {
        files::ReportLine heading{kPoints, true, {}};
        for (size_t k = 0; k < std::size(kColumns); ++k)
            if (line < headings[k].size())
                heading.items << files::ReportItem{kColumns[k].tab, headings[k][line]};
        report.lines << heading;
    }

    for (const summary::RecordSummary* r : records) {
        files::ReportLine line{kPoints, false, {}};
        line.items << files::ReportItem{1, cutText(QFileInfo(r->file).fileName(), 24)};
        if (!r->readable()) {
            // The reason where the name would stand: nothing else is known of the record.
            line.items << files::ReportItem{kColumns[1].tab,
                                            summary::cellText(*r, SummaryColumn::Failure, view)};
        } else {
            for (const PrintedColumn& c : kColumns) {
                if (c.column == SummaryColumn::File) continue;
                const QString text = summary::cellText(*r, c.column, view);
                if (!text.isEmpty())
                    line.items << files::ReportItem{c.tab, cutText(text, int((c.width - 1) / 1.3))};
            }
        }
        report.lines << line;
    }
    return report;
}

} // namespace kavelta
