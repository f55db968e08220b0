// "Вычислить": the span between the two moments in four forms.
#include "author.h"
#include "form1.h"
#include "interval.h"

#include "common/controls.h"
#include "common/seams.h"

#include <QLabel>

namespace sek {

namespace {
const char kInvalidDate[] = "   Введённая дата некорректна     ";
const char kTooLarge[] = "   Слишком большая разница в датах     ";
} // namespace

void Form1::calculate() {
    std::array<QString, kFieldCount> texts;
    for (int field = 1; field <= kFieldCount; ++field)
        texts[field - 1] = text1(field)->text();
    const Calculation c = sek::calculate(texts);

    // The two-digit rewrite is a change like any other: a field whose text it alters runs
    // its check and may pass the focus on, one field after another.
    for (int field = 1; field <= c.fieldsRead; ++field) {
        m_fieldValue[field - 1] = c.values[field - 1];
        text1(field)->setText(c.texts[field - 1]);
    }
    auto report = [this](const char* prompt) {
        kv::MessageBox::show(this, QString::fromUtf8(prompt), author::name(), 0);
    };
    if (c.outcome == Outcome::ValueTooLarge) {
        report(kTooLarge);
        return;
    }
    for (int field = 1; field <= kFieldCount; ++field)
        setFieldBackground(field, !c.marked[field - 1]);

    switch (c.outcome) {
    case Outcome::Shown:
        for (int i = 0; i < 4; ++i)
            m_label8[i]->setText(c.outputs[i]);
        break;
    case Outcome::InvalidDate:
        report(kInvalidDate);
        break;
    case Outcome::Overflow:
    case Outcome::ValueTooLarge:
        report(kTooLarge);
        break;
    case Outcome::FieldsInvalid:
        break;
    }
}

} // namespace sek
