/*
 * Turns a calculation into its two clipboard forms, a tab-separated plain text and an HTML table,
 * from one list of rows and one list of totals built first, so both forms hold the same cells in
 * the same order. Cells are flattened by cell(); the name, totals and notes by simplified(). The
 * language picks headings and labels through textsFor(), which the spreadsheet table also reads
 * via calculationHeadings() and calculationTotalLabels().
 */
#include "copytext.h"

namespace kavelta::files {

namespace {

// A cell's text on one line: line breaks and tabs, which would start a new row or column
// where the text is pasted, become blanks.
QString cell(const QString& s) {
    QString out = s;
    // The two-character Windows break goes first so it becomes one blank, not two; lone breaks and
    // tabs are then replaced one by one.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : out)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return out;
}

// A total or the name as one line: "10 лет           00 месяцев  00 дней" reads
// "10 лет 00 месяцев 00 дней".
QString singleLine(const QString& s) {
    return s.simplified();
}

// The coefficient is not looked at: a row that holds only a coefficient counts as empty and is
// left out of the copy.
bool filled(const RowTexts& r) {
    for (const QString* s : {&r.start, &r.end, &r.calendar, &r.preferential, &r.note})
        if (!s->trimmed().isEmpty()) return true;
    return false;
}

struct Texts {
    QStringList headings;
    QStringList totals; // calendar, preferential, net
};

// Seven headings, one for each of the seven cells of a copied row, and three labels in the order
// calendar, preferential, net, which the totals below take by index 0, 1 and 2. Any language other
// than Russian gets the Ukrainian texts.
Texts textsFor(Language language) {
    if (language == Language::Russian)
        return {{QStringLiteral("№"), QStringLiteral("Начало периода"),
                 QStringLiteral("Конец периода"), QStringLiteral("Коэфф."),
                 QStringLiteral("Календарная"), QStringLiteral("Льготная"),
                 QStringLiteral("Примечание")},
                {QStringLiteral("Календарная выслуга"), QStringLiteral("Льготная выслуга"),
                 QStringLiteral("Чистая льготная выслуга")}};
    return {{QStringLiteral("№"), QStringLiteral("Початок перiоду"),
             QStringLiteral("Кiнець перiоду"), QStringLiteral("Коефiц."),
             QStringLiteral("Календарна"), QStringLiteral("Пiльгова"), QStringLiteral("Примiтка")},
            {QStringLiteral("Календарна вислуга"), QStringLiteral("Пiльгова вислуга"),
             QStringLiteral("Чiста пiльгова вислуга")}};
}

// Each cell is HTML-escaped, so a note holding "<" or "&" shows as typed.
QString htmlRow(const QStringList& cells, const QString& tag) {
    QString out = QStringLiteral("<tr>");
    for (const QString& c : cells)
        out += u'<' + tag + u'>' + c.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
    return out + QStringLiteral("</tr>\n");
}

} // namespace

QStringList calculationHeadings(Language language) {
    return textsFor(language).headings;
}

QStringList calculationTotalLabels(Language language) {
    return textsFor(language).totals;
}

CalculationCopy copyOfCalculation(const ReportInput& in, const QString& netTotal) {
    const Texts texts = textsFor(in.language);
    const QString name = singleLine(in.name);
    QList<QStringList> rows;
    // The number is the row's place in the grid, not a count of copied rows: with only rows 1 and
    // 4 filled, the copy numbers them 1 and 4.
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& r = in.rows[i];
        if (!filled(r)) continue;
        rows.append({QString::number(i + 1), cell(r.start), cell(r.end), cell(r.coefficient),
                     cell(r.calendar), cell(r.preferential), cell(r.note)});
    }
    const QList<QStringList> totals = {{texts.totals[0], singleLine(in.calendarTotal)},
                                       {texts.totals[1], singleLine(in.preferentialTotal)},
                                       {texts.totals[2], singleLine(netTotal)}};

    CalculationCopy copy;
    QString& text = copy.plainText;
    // An empty or all-blank name gives no title line in either form.
    if (!name.isEmpty()) text += name + u'\n';
    text += texts.headings.join(u'\t') + u'\n';
    for (const QStringList& r : std::as_const(rows))
        text += r.join(u'\t') + u'\n';
    for (const QStringList& t : totals)
        text += t.join(u'\t') + u'\n';
    for (const QString& note : in.totalsNotes)
        text += singleLine(note) + u'\n';

    QString& html = copy.html;
    html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    if (!name.isEmpty())
        html += QStringLiteral("<p><b>") + name.toHtmlEscaped() + QStringLiteral("</b></p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    html += htmlRow(texts.headings, QStringLiteral("th"));
    for (const QStringList& r : std::as_const(rows))
        html += htmlRow(r, QStringLiteral("td"));
    // The label spans four columns and the value three, seven together, as wide as the heading
    // row.
    for (const QStringList& t : totals)
        html += QStringLiteral("<tr><td colspan=\"4\"><b>") + t[0].toHtmlEscaped() +
                QStringLiteral("</b></td><td colspan=\"3\"><b>") + t[1].toHtmlEscaped() +
                QStringLiteral("</b></td></tr>\n");
    html += QStringLiteral("</table>\n");
    for (const QString& note : in.totalsNotes)
        html += QStringLiteral("<p>") + singleLine(note).toHtmlEscaped() + QStringLiteral("</p>\n");
    html += QStringLiteral("</body></html>\n");
    return copy;
}

} // namespace kavelta::files
