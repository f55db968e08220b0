// "Вычислить": the span between the two moments in four forms, and copying them.
#include "interval.h"
#include "intervalwindow.h"

#include "common/controls.h"
#include "common/seams.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace sek {

namespace {
const char kInvalidDate[] = "   Введённая дата некорректна     ";
const char kTooLarge[] = "   Слишком большая разница в датах     ";
// The program's own name: short enough for the window manager to show it in full.
const char kMessageTitle[] = "Секундор";
} // namespace

void IntervalWindow::calculate() {
    std::array<QString, kFieldCount> texts;
    for (int field = 0; field < kFieldCount; ++field)
        texts[size_t(field)] = fieldBox(field)->text();
    const Calculation c = sek::calculate(texts);

    // The two-digit rewrite is a change like any other: a field whose text it alters runs
    // its check and may pass the focus on, one field after another.
    for (int field = 0; field < c.fieldsRead; ++field) {
        m_values[size_t(field)] = c.values[size_t(field)];
        fieldBox(field)->setText(c.texts[size_t(field)]);
    }
    auto report = [this](const char* prompt) {
        kv::MessageBox::tell(this, QString::fromUtf8(prompt), QString::fromUtf8(kMessageTitle));
    };
    if (c.outcome == Outcome::ValueTooLarge) {
        report(kTooLarge);
        return;
    }
    for (int field = 0; field < kFieldCount; ++field)
        setFieldBackground(field, !c.marked[size_t(field)]);

    switch (c.outcome) {
    case Outcome::Shown:
        for (int i = 0; i < 4; ++i)
            m_outputs[size_t(i)]->setText(c.outputs[size_t(i)]);
        m_copyResults->setEnabled(true);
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

void IntervalWindow::buildCopy() {
    for (int i = 0; i < 4; ++i)
        m_outputCaptions[size_t(i)] = findChild<QLabel*>(QStringLiteral("Label%1").arg(9 + i));
    m_copyResults = new QAction(QStringLiteral("Копировать"), this);
    m_copyResults->setObjectName(QStringLiteral("CopyResults"));
    // Inside a field the field's own copy takes the keys first (it overrides the shortcut),
    // so the results are copied only with the focus on a button.
    m_copyResults->setShortcuts(QKeySequence::Copy);
    m_copyResults->setShortcutContext(Qt::WindowShortcut);
    // Nothing to copy until a calculation has shown its results; they stay shown after.
    m_copyResults->setEnabled(false);
    addAction(m_copyResults);
    // A right click on an output or its caption offers the same item.
    for (const auto& labels : {m_outputs, m_outputCaptions}) {
        for (QLabel* label : labels) {
            label->addAction(m_copyResults);
            label->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
    }
    connect(m_copyResults, &QAction::triggered, this, &IntervalWindow::copyResults);
}

void IntervalWindow::copyResults() {
    std::array<QString, 4> captions, outputs;
    for (int i = 0; i < 4; ++i) {
        captions[size_t(i)] = m_outputCaptions[size_t(i)]->text();
        outputs[size_t(i)] = m_outputs[size_t(i)]->text();
    }
    QGuiApplication::clipboard()->setText(resultsText(captions, outputs));
}

} // namespace sek
