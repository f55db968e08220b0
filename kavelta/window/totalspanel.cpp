#include "totalspanel.h"

#include "look.h"

#include "common/controls.h"
#include "common/window.h"
#include "kavelta/calc/methodtext.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

namespace kavelta {

namespace {

constexpr int kClientWidth = 9735; // twips; the headings reach the right edge

// A total text is one line whose runs of blanks are meant to push the months and the days
// onto lines of their own in its narrow box ("12 лет", "03 месяцев", "05 дней"). The
// desktop's fonts are not the ones the texts were padded for, so the borderless box is made
// just as wide as its widest group, and each group stands on a line of its own again.
void fitTotalLines(kv::MultiLineBox* box) {
    static const QRegularExpression gaps(QStringLiteral(" {2,}"));
    // A width set from elsewhere since the last fit (another screen size) is the new design.
    int design = box->property("designWidth").toInt();
    if (box->width() != box->property("fittedWidth").toInt()) {
        design = box->width();
        box->setProperty("designWidth", design);
    }
    const QString text = box->text();
    const QStringList groups = text.split(gaps, Qt::SkipEmptyParts);
    int width = design;
    if (groups.size() > 1 && !text.contains(u'\n')) {
        const QFontMetricsF metrics(box->font());
        qreal widest = 0;
        for (const QString& g : groups)
            widest = qMax(widest, metrics.horizontalAdvance(g));
        const int margins =
            2 * (int(std::ceil(box->document()->documentMargin())) + box->frameWidth() + 1);
        width = qMin(design, int(std::ceil(widest)) + margins);
    }
    if (box->width() != width) box->resize(width, box->height());
    box->setProperty("fittedWidth", width);
}

kv::MultiLineBox* makeTotalBox(QWidget* client, const char* name, const QString& text, int top,
                               int width, int height) {
    auto* b = new kv::MultiLineBox(client);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 12, true));
    look::greyBackground(b, true);
    b->setFrameShape(QFrame::NoFrame);
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->document()->setDocumentMargin(0);
    kv::placeTwips(b, 7800, top, width, height);
    b->setText(text);
    b->setVisible(false);
    // Outputs: the clerk selects and copies them but never types into them.
    b->setLocked(true);
    b->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    b->setProperty("designWidth", b->width());
    b->setProperty("fittedWidth", b->width());
    // A bulk command (loading, inserting a row, the full recalculation) changes the totals'
    // sums row by row; Qt's text layout and the fitting run once, when shown.
    b->setDeferredLayout(true);
    QObject::connect(b, &kv::MultiLineBox::laidOut, b, [b] { fitTotalLines(b); });
    return b;
}

} // namespace

TotalsPanel::TotalsPanel(QWidget* client, QLabel* methodLine, const Calculation& calculation)
    : QObject(client), m_calculation(calculation), m_methodLine(methodLine) {
    m_methodLine->setObjectName(QStringLiteral("MethodLine"));
    // Two lines: the method, then the options; each fits the window's width.
    m_methodLine->setWordWrap(false);
    m_methodLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    showMethod();
    const QFont big = kv::classicFont(QStringLiteral("MS Sans Serif"), 12, true);
    // The two totals headings reach the right edge of the window: two lines of the longer
    // Ukrainian wording need that width ("Всього вислуга" on one line).
    m_totalHeading =
        look::makeLabel(client, {"Label6(0)", QStringLiteral("Итого выслуга лет -"), 7800, 1980,
                                 kClientWidth - 7800, 660, big, false, true, false});
    m_calendarCaption = look::makeLabel(client, {"Label9(0)", QStringLiteral("календарная"), 7800,
                                                 2760, 1695, 300, big, false, false, false});
    m_preferentialCaption = look::makeLabel(client, {"Label9(1)", QStringLiteral("льготная"), 7800,
                                                     4620, 1200, 300, big, false, false, false});
    m_netHeading =
        look::makeLabel(client, {"Label6(1)", QStringLiteral("Чистая льготная выслуга"), 7800, 6180,
                                 kClientWidth - 7800, 900, big, false, true, false});
    for (Total which : kTotals) {
        static const char* const names[] = {"Text7", "Text8", "Text9"};
        static const int tops[] = {3120, 4920, 7140}, widths[] = {1695, 1695, 1755},
                         heights[] = {1335, 1155, 1035};
        const size_t k = size_t(which);
        m_boxes[k] = makeTotalBox(client, names[k], calculation.totalText(which), tops[k],
                                  widths[k], heights[k]);
    }
}

void TotalsPanel::show(const Changes& what) {
    for (Total which : kTotals) {
        kv::MultiLineBox* b = box(which);
        const QString& text = m_calculation.totalText(which);
        if (what.totals.test(size_t(which)) && b->text() != text) b->setText(text);
    }
    if (what.totalsShown) showTotals(what.netShown);
    if (what.totalsHidden) hideTotals();
}

void TotalsPanel::showRestored() {
    bool anyRow = false;
    for (int i = 0; i < kRows; ++i)
        anyRow = anyRow || m_calculation.rowHoldsData(i);
    if (anyRow && m_calculation.mode() == EntryMode::Periods) showTotals(true);
}

void TotalsPanel::showTotals(bool withNet) {
    QList<QWidget*> shown{box(Total::Preferential), m_totalHeading,    m_netHeading,
                          box(Total::Calendar),     m_calendarCaption, m_preferentialCaption};
    if (withNet) shown << box(Total::Net);
    for (QWidget* w : shown)
        w->setVisible(true);
}

void TotalsPanel::hideTotals() {
    for (QWidget* w :
         {static_cast<QWidget*>(box(Total::Preferential)),
          static_cast<QWidget*>(box(Total::Calendar)), static_cast<QWidget*>(m_totalHeading),
          static_cast<QWidget*>(m_calendarCaption), static_cast<QWidget*>(m_preferentialCaption)})
        w->hide();
}

void TotalsPanel::showMode(EntryMode mode) {
    const bool periods = mode == EntryMode::Periods;
    if (!periods) box(Total::Preferential)->setVisible(true);
    for (QWidget* w :
         {static_cast<QWidget*>(m_calendarCaption), static_cast<QWidget*>(m_preferentialCaption),
          static_cast<QWidget*>(box(Total::Calendar))})
        w->setVisible(periods);
}

void TotalsPanel::showMethod() {
    m_methodLine->setText(methodLineParts(m_calculation.method(), m_calculation.rowOptions(),
                                          m_calculation.language())
                              .join(u'\n'));
}

void TotalsPanel::showLeftOut() {
    const Language language = m_calculation.language();
    QStringList lines;
    for (const QString& line : {leftOutText(m_calculation.leftOutRows(), language),
                                joinedText(m_calculation.joinedPeriods(), language)})
        if (!line.isEmpty()) lines << line;
    const QString tip = lines.join(u'\n');
    for (Total which : kTotals)
        if (box(which)->toolTip() != tip) box(which)->setToolTip(tip);
}

void TotalsPanel::showEnterpriseWording(Enterprise type) {
    const bool civil = type == Enterprise::Civil;
    look::setLabelText(m_totalHeading, civil ? QStringLiteral("Итого стаж работы -")
                                             : QStringLiteral("Итого выслуга лет -"));
    look::setLabelText(m_calendarCaption,
                       civil ? QStringLiteral("календарный") : QStringLiteral("календарная"));
    look::setLabelText(m_preferentialCaption,
                       civil ? QStringLiteral("льготный") : QStringLiteral("льготная"));
}

} // namespace kavelta
