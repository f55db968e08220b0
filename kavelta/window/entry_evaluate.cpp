#include "servicefrm.h"

#include "common/controls.h"
#include "common/seams.h"
#include "kavelta/calc/evaluation.h"

#include <QAction>
#include <QLabel>
#include <optional>

namespace kavelta {

// Row evaluation, the three totals, the full recalculation and the date button. The grid's
// texts are the data: every step reads the fields it needs afresh, because any text set
// here runs the field's Change handling (and so perhaps this very code) before it returns.

namespace {

const QString kHalf = QStringLiteral("0.5");

void showPeriodError(ServiceFrm* frm) {
    // Whichever button is pressed, the evaluation goes on and shows the negative result.
    kv::MessageBox::show(frm, QStringLiteral("Ошибка. Неверно введен период."),
                         QStringLiteral("Ошибка!"), 6);
}

std::optional<Language> shownLanguage(const ServiceFrm* frm) {
    if (frm->Russian->isChecked()) return Language::Russian;
    if (frm->Ukraine->isChecked()) return Language::Ukrainian;
    return std::nullopt;
}

bool periodsMode(const ServiceFrm* frm) {
    return !frm->SelInterval->isChecked();
}

ServiceFrm::Total stored(const Decimal& d) {
    return {d.mantissa(), d.exponent()};
}
Decimal value(const ServiceFrm::Total& t) {
    return Decimal(t.mantissa, t.exponent);
}

// Full-time study under power structures shows its preferential length as its calendar one.
bool studyRow(const ServiceFrm* frm, size_t r) {
    return frm->TipPredpr == Enterprise::Power && frm->Text3[r]->text() == kHalf;
}

// The column's lengths added part by part and carried.
Span columnTotal(const std::array<kv::TextBox*, kRows>& column) {
    SpanSum sum;
    for (kv::TextBox* box : column)
        sum.add(box->text());
    return sum.carried();
}

void showAll(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        w->setVisible(true);
}

} // namespace

void ServiceFrm::EvaluateRow(int i) {
    const size_t r = size_t(i);
    const QString start = Text1[r]->text(), end = Text2[r]->text();
    if (!usableDate(start) || !usableDate(end)) {
        Text4[r]->setText(QString());
        Text5[r]->setText(QString());
        PrefTotals(i);
        CalTotals();
        return;
    }
    // An untouched coefficient counts 1; setting it evaluates the row once through first.
    if (Text3[r]->text().isEmpty()) Text3[r]->setText(QStringLiteral("1"));
    const Decimal k = Decimal::read(Text3[r]->text());
    CalendarRow(i);
    const PreferentialResult p = PreferentialSpan(start, end, k, dayout->isChecked());
    if (p.negative) showPeriodError(this);
    Text4[r]->setText(RowSpanText(studyCap(p.span, k, kof05->isChecked())));
    PrefTotals(i);
}

void ServiceFrm::CalendarRow(int i) {
    const size_t r = size_t(i);
    const QString start = Text1[r]->text(), end = Text2[r]->text();
    if (!usableDate(start) || !usableDate(end)) return;
    const CalendarResult c = CalendarSpan(start, end, dayout->isChecked());
    if (c.negative) showPeriodError(this);
    Text5[r]->setText(RowSpanText(c.span));
    CalTotals();
}

void ServiceFrm::PrefTotals(int i) {
    const size_t r = size_t(i);
    if (studyRow(this, r)) Text5[r]->setText(Text4[r]->text());
    if (periodsMode(this)) showAll({Text8, Label6[0], Label6[1], Text7, Label9[0], Label9[1]});
    const Span total = columnTotal(Text4);
    PrefDays = stored(total.days);
    PrefMonths = stored(total.months);
    PrefYears = stored(total.years);
    if (const auto lang = shownLanguage(this)) Text8->setText(TotalSpanText(total, *lang));
    if (studyRow(this, r)) Text7->setText(Text8->text());
    NetTotals();
}

void ServiceFrm::CalTotals() {
    // Every study row counts with its preferential length in the calendar total, not only
    // the row being evaluated.
    for (size_t r = 0; r < size_t(kRows); ++r)
        if (studyRow(this, r)) Text5[r]->setText(Text4[r]->text());
    if (periodsMode(this))
        showAll({Text8, Label6[1], Label6[0], Text7, Text9, Label9[0], Label9[1]});
    const Span total = columnTotal(Text5);
    CalDays = stored(total.days);
    CalMonths = stored(total.months);
    CalYears = stored(total.years);
    if (const auto lang = shownLanguage(this)) Text7->setText(TotalSpanText(total, *lang));
    NetTotals();
}

void ServiceFrm::NetTotals() {
    // Exact over any range of years: a long calendar total gives a current net, never a
    // stale one.
    const Span net = netSpan({value(CalYears), value(CalMonths), value(CalDays)},
                             {value(PrefYears), value(PrefMonths), value(PrefDays)});
    if (const auto lang = shownLanguage(this)) Text9->setText(NetSpanText(net, *lang));
}

void ServiceFrm::Raschet_Click() {
    // The calendar step of every row runs twice, so a reversed period is reported once more
    // than in a single evaluation.
    for (int i = 0; i < kRows; ++i) {
        CalendarRow(i);
        EvaluateRow(i);
    }
    ColorNotes();
}

void ServiceFrm::Command3_Click() {
    const QString today = kv::Clock::shortDate(kv::Clock::today());
    if (CurField == 1)
        Text1[size_t(CurRow)]->setText(today);
    else if (CurField == 2)
        Text2[size_t(CurRow)]->setText(today);
    Raschet_Click();
}

} // namespace kavelta
