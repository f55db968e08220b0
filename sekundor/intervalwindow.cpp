/*
 * Builds the main window at a fixed size given in twips. It creates the heads, the twelve fields,
 * the two buttons, the outputs, the copy action and the animated face, then fills the fields. The
 * first moment is fixed and the second is the clock's current date and time. The order matters:
 * buildCopy finds the caption heads by object name, so build creates them first. fillFields sets
 * texts on boxes that must already exist, with the change checks switched off. The window's event
 * filter sees each field's key events and passes them to the field handlers.
 */
#include "intervalwindow.h"

#include "aboutwindow.h"
#include "interval.h"
#include "pictures.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace sek {

namespace {

// A label's object name, its position and size in twips, and its text as a UTF-8 literal.
struct Place {
    const char* name;
    int left, top, width, height;
    const char* text;
};

// The column heads over the fields and the heads of the two rows.
const Place kHeads[] = {
    {"Label2", 525, 60, 150, 195, "д"},
    {"Label3", 810, 60, 150, 195, "м"},
    {"Label4", 1215, 60, 150, 195, "г"},
    {"Label5", 1665, 60, 150, 195, "ч"},
    {"Label6", 1965, 60, 150, 195, "м"},
    {"Label7", 2265, 60, 150, 195, "с"},
    {"Label1(0)", 150, 375, 255, 210, "От"},
    {"Label1(1)", 120, 735, 255, 210, "До"},
    {"Label9", 2175, 1110, 615, 225, "секунд"},
    {"Label10", 2175, 1380, 750, 210, "мин : сек"},
    {"Label11", 2175, 1650, 1305, 225, "часов : мин : сек"},
    {"Label12", 2175, 1920, 1635, 225, "дней : час : мин : сек"},
};

// Left and width of the fields of one moment, day to second; the second moment repeats them.
const int kFieldLeft[6] = {420, 720, 1020, 1560, 1860, 2160};
const int kFieldWidth[6] = {315, 315, 465, 315, 315, 315};
// The two rows share their tops with the buttons: "Помощь" at 300 and "Вычислить" at 660.
const int kFieldTop[2] = {300, 660};
const int kFieldHeight = 285;

// The four outputs stand 270 twips apart, beside the caption heads Label9 to Label12.
const int kOutputTop[4] = {1065, 1335, 1605, 1875};

// What a screen reader says for each field: its row head and its column, in full words.
const char* const kRowNames[2] = {"От", "До"};
const char* const kColumnNames[6] = {"день", "месяц", "год", "час", "минута", "секунда"};

// The tables hold Cyrillic UTF-8 literals, which must be decoded into QString.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

IntervalWindow::IntervalWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Вычислитель v.2.0"));
    setWindowIcon(calculatorIcon());
    // No maximize button is offered; the size is fixed just below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kv::twipsToPixelsX(3990), kv::twipsToPixelsY(2295));
    // The boxes must exist before fillFields sets their texts.
    build();
    fillFields();
    kv::centreOnScreen(this);
    kv::keepWithinScreen(this, kv::ScreenFit::Move);
}

IntervalWindow::~IntervalWindow() = default;

void IntervalWindow::build() {
    for (const Place& p : kHeads) {
        // Parented to the window, so Qt deletes each label with it.
        auto* label = new QLabel(u8(p.text), this);
        label->setObjectName(u8(p.name));
        kv::placeTwips(label, p.left, p.top, p.width, p.height);
    }
    buildFields();

    m_helpButton = new QPushButton(QStringLiteral("Помощь"), this);
    m_helpButton->setObjectName(QStringLiteral("Command2"));
    kv::placeTwips(m_helpButton, 2625, 300, 1215, 285);
    m_calculateButton = new QPushButton(QStringLiteral("Вычислить"), this);
    m_calculateButton->setObjectName(QStringLiteral("Command1"));
    kv::placeTwips(m_calculateButton, 2625, 660, 1215, 285);
    for (QPushButton* b : {m_calculateButton, m_helpButton}) {
        // Enter presses the focused button, as Space does.
        b->setAutoDefault(true);
        b->setAccessibleName(b->text());
    }
    connect(m_calculateButton, &QPushButton::clicked, this, &IntervalWindow::calculate);
    connect(m_helpButton, &QPushButton::clicked, this, &IntervalWindow::showAbout);

    // Tab follows the field index, 0 to 11, then "Вычислить", then "Помощь".
    for (int field = 0; field + 1 < kFieldCount; ++field)
        setTabOrder(fieldBox(field), fieldBox(field + 1));
    setTabOrder(fieldBox(kFieldCount - 1), m_calculateButton);
    setTabOrder(m_calculateButton, m_helpButton);

    buildOutputs();
    // Needs m_outputs from buildOutputs and the Label9 to Label12 heads from the loop above.
    buildCopy();
    buildPicture();
}

void IntervalWindow::buildFields() {
    m_focus = new kv::FocusEvents(this);
    for (int field = 0; field < kFieldCount; ++field) {
        // Field 8 gives column 2, row 1: the year of the second moment, read out as "До: год".
        const int column = field % 6;
        const int row = field / 6;
        auto* box = new kv::TextBox(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(field + 1));
        box->setAccessibleName(
            QStringLiteral("%1: %2").arg(u8(kRowNames[row]), u8(kColumnNames[column])));
        kv::placeTwips(box, kFieldLeft[column], kFieldTop[row], kFieldWidth[column], kFieldHeight);
        // Four characters for a year, two for every other field.
        box->setLimit(fullLength(field));
        box->setAlignment(Qt::AlignCenter);
        // The fields are narrow: two digits must show in full.
        box->setTextMargins(0, 0, 0, 0);
        box->setContentsMargins(0, 0, 0, 0);
        m_fields[size_t(field)] = box;
        setFieldBackground(field, true);
        box->installEventFilter(this);
        // The lambda keeps the field's index by value, so each box checks only itself.
        connect(box, &kv::TextBox::change, this, [this, field] { checkField(field); });
        m_focus->onGot(box, [this, field] { fieldFocused(field); });
    }
}

void IntervalWindow::buildOutputs() {
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label8(%1)").arg(i));
        kv::placeTwips(label, 420, kOutputTop[i], 1695, 270);
        // A fixed-width font keeps right-aligned digits in line from row to row.
        label->setFont(kv::classicFont(QStringLiteral("Courier New"), 8.25));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        m_outputs[size_t(i)] = label;
    }
}

void IntervalWindow::fillFields() {
    // Setting the texts below must not run the fields' checks.
    m_checkChanges = false;
    m_currentField = 0;
    const QDateTime now = kv::Clock::now();
    const QDate today = now.date();
    const QTime time = now.time();
    // The values are stored directly because the checks are off; the first moment is 7.8.1966
    // 12:10:00.
    m_values = {7,
                8,
                1966,
                12,
                10,
                0,
                today.day(),
                today.month(),
                today.year(),
                time.hour(),
                time.minute(),
                time.second()};
    for (int field = 0; field < kFieldCount; ++field) {
        const std::int32_t v = m_values[size_t(field)];
        // Month, minute and second show two digits: minute 5 becomes "05".
        fieldBox(field)->setText(takesTwoDigitForm(field) ? twoDigitForm(v) : plainText(v));
    }
    // The checks are switched on again before the focus moves, so the user's typing is checked.
    m_checkChanges = true;
    fieldBox(0)->setFocus(Qt::OtherFocusReason);
}

bool IntervalWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // Only events on one of the twelve fields are routed; every other object passes through
        // untouched.
        for (kv::TextBox* box : m_fields) {
            if (watched != box) continue;
            auto* key = static_cast<QKeyEvent*>(event);
            // A press passes the typed text, for the digit test; a release passes the key code.
            if (type == QEvent::KeyPress)
                fieldKeyPressed(key->text());
            else if (!key->isAutoRepeat()) // a held key is released once
                fieldKeyReleased(key->key());
            break;
        }
    }
    // The filter only observes. The event still reaches the field, so a digit lands after
    // fieldKeyPressed has emptied it.
    return QWidget::eventFilter(watched, event);
}

} // namespace sek
