#include "servicefrm.h"

#include "common/controls.h"
#include "common/window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

namespace kavelta {

// Typing in the grid and the two entry modes. The clerk types row after row without the Tab
// key: full dates and coefficients send the cursor on, a few keys put dates in, and leaving
// a field evaluates its row (entry_evaluate.cpp).

namespace {

// "d" in either layout: the Russian layout has "в" on the D key.
bool isDateLetter(QChar c) {
    return c == u'd' || c == u'D' || c == QChar(0x0412) || c == QChar(0x0432);
}

// The character at a position of the text as it is now; handlers in between may have
// changed or shortened it.
QChar charAt(const kv::TextBox* box, int p) {
    const QString t = box->text();
    return p < t.size() ? t[p] : QChar();
}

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

} // namespace

void ServiceFrm::connectEntry() {
    for (kv::MultiLineBox* box : {Text7, Text8, Text9}) {
        box->setProperty("designWidth", box->width());
        box->setProperty("fittedWidth", box->width());
        connect(box, &kv::MultiLineBox::change, this, [box] { fitTotalLines(box); });
    }
    for (int i = 0; i < kRows; ++i) {
        const size_t r = size_t(i);
        connect(Text1[r], &kv::TextBox::change, this, [this, i] { Text1_Change(i); });
        connect(Text2[r], &kv::TextBox::change, this, [this, i] { Text2_Change(i); });
        connect(Text3[r], &kv::TextBox::change, this, [this, i] { Text3_Change(i); });
        m_focus->onGot(Text1[r], [this, i] { Text1_GotFocus(i); });
        m_focus->onGot(Text2[r], [this, i] { Text2_GotFocus(i); });
        m_focus->onGot(Text3[r], [this, i] { Text3_GotFocus(i); });
        m_focus->onGot(Text4[r], [this, i] { Text4_GotFocus(i); });
        m_focus->onGot(Text5[r], [this, i] { Text5_GotFocus(i); });
        m_focus->onLost(Text1[r], [this, i] { Text1_LostFocus(i); });
        m_focus->onLost(Text2[r], [this, i] { Text2_LostFocus(i); });
        m_focus->onLost(Text3[r], [this, i] { Text3_LostFocus(i); });
        m_focus->onLost(Text4[r], [this, i] { Text4_LostFocus(i); });
    }
}

void ServiceFrm::Text1_Change(int i) {
    kv::TextBox* box = Text1[size_t(i)];
    // A focus move to a hidden field (intervals mode) is skipped.
    if (box->text().size() == 10) kv::moveFocus(Text2[size_t(i)]);
    const int letters = int(box->text().size());
    for (int p = 0; p < letters; ++p)
        if (isDateLetter(charAt(box, p))) Command3_Click();
    // A blank repeats the end date of the row above, whatever it holds.
    const int blanks = int(box->text().size());
    for (int p = 0; p < blanks; ++p)
        if (i > 0 && charAt(box, p) == u' ') box->setText(Text2[size_t(i - 1)]->text());
}

void ServiceFrm::Text2_Change(int i) {
    kv::TextBox* box = Text2[size_t(i)];
    if (box->text().size() == 10 && i < kRows - 1) kv::moveFocus(Text1[size_t(i + 1)]);
    const int length = int(box->text().size());
    for (int p = 0; p < length; ++p) {
        const QChar c = charAt(box, p);
        if (c == u' ' || isDateLetter(c)) Command3_Click();
    }
}

void ServiceFrm::Text3_Change(int i) {
    kv::TextBox* box = Text3[size_t(i)];
    if (box->text().size() == 4 && i < kRows - 1) kv::moveFocus(Text1[size_t(i + 1)]);
    EvaluateRow(i);
    // A decimal comma typed last becomes the point the coefficient is read with.
    QString t = box->text();
    if (t.endsWith(u',')) {
        t[t.size() - 1] = u'.';
        box->setText(t);
    }
}

void ServiceFrm::Text1_GotFocus(int i) {
    CurRow = i;
    CurField = 1;
}
void ServiceFrm::Text2_GotFocus(int i) {
    CurRow = i;
    CurField = 2;
}
void ServiceFrm::Text3_GotFocus(int i) {
    CurRow = i;
}
void ServiceFrm::Text4_GotFocus(int i) {
    CurRow = i;
}
void ServiceFrm::Text5_GotFocus(int i) {
    CurRow = i;
}
void ServiceFrm::Text1_LostFocus(int i) {
    EvaluateRow(i);
}
void ServiceFrm::Text2_LostFocus(int i) {
    EvaluateRow(i);
}
void ServiceFrm::Text3_LostFocus(int i) {
    EvaluateRow(i);
}
// Typed intervals reach the totals here; in the periods mode it only refreshes them.
void ServiceFrm::Text4_LostFocus(int i) {
    PrefTotals(i);
}

void ServiceFrm::TekData_Click() {
    Command3_Click();
}

// The headings and the calendar total, shown in periods mode only.
QList<QWidget*> ServiceFrm::periodsOnly() const {
    return {Label1, Label2, Label3, Label9[0], Label9[1], Text7};
}

void ServiceFrm::SelPeriod_Click() {
    Raschet->setEnabled(true);
    SaveFile->setEnabled(true);
    OpenFile->setEnabled(true);
    SelInterval->setChecked(false);
    SelPeriod->setChecked(true);
    for (QWidget* w : periodsOnly())
        w->setVisible(true);
    for (int i = 0; i < kRows; ++i) {
        const size_t r = size_t(i);
        Text1[r]->setVisible(true);
        Text2[r]->setVisible(true);
        Text3[r]->setVisible(true);
        Text4[r]->setLocked(true);
        Text4[r]->setText(QString());
        Text5[r]->setVisible(true);
        EvaluateRow(i);
        Label5[r]->setVisible(true);
    }
}

void ServiceFrm::SelInterval_Click() {
    Text8->setVisible(true);
    Raschet->setEnabled(false);
    SaveFile->setEnabled(false);
    OpenFile->setEnabled(false);
    SelPeriod->setChecked(false);
    SelInterval->setChecked(true);
    for (QWidget* w : periodsOnly())
        w->setVisible(false);
    // A field about to be hidden hands the focus to its row's interval, where the clerk
    // types now; otherwise the toolkit would pass it along the fields as they disappear.
    QWidget* focused = QApplication::focusWidget();
    for (size_t r = 0; r < size_t(kRows); ++r)
        if (focused == Text1[r] || focused == Text2[r] || focused == Text3[r] ||
            focused == Text5[r])
            kv::moveFocus(Text4[r]);
    for (size_t r = 0; r < size_t(kRows); ++r) {
        Text1[r]->setVisible(false);
        Text2[r]->setVisible(false);
        Text3[r]->setVisible(false);
        Text4[r]->setLocked(false);
        Text5[r]->setVisible(false);
        Label5[r]->setVisible(false);
    }
}

} // namespace kavelta
