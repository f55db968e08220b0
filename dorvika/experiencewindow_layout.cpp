// The controls of the counter's window and the window's frame, built from tables. Positions are
// twips.
#include "dorvika/experiencewindow.h"

#include "common/controls.h"
#include "common/window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace dorvika {

namespace {

struct LabelRow {
    QLabel* ExperienceWindow::*member;
    const char* name;
    int left, top, width, height;
    const char16_t* text;
    Qt::Alignment align;
    double points;
    bool wrap;
};

struct BoxRow {
    kv::TextBox* ExperienceWindow::*member;
    const char* name;
    int left, top, width, height;
    const char16_t* spoken; // what a screen reader says for the box
};

struct ButtonRow {
    QPushButton* ExperienceWindow::*member;
    const char* name;
    int left, top, width, height;
    const char16_t* caption;
};

const QString kTahoma = QStringLiteral("Tahoma");

// The list of counted spans fills the strip added below the classic controls, as wide as
// the window allows with the buttons' left margin on both sides; it follows the window
// when the clerk makes it larger.
const int kListLeft = 200;
const int kListTop = 3240;
const int kListHeight = 1260;
const int kListBottomMargin = 150;
const int kWindowWidth = 4680;
const int kWindowHeight = kListTop + kListHeight + kListBottomMargin;

} // namespace

// Needs the private members, so the tables live in a member function.
void ExperienceWindow::buildControls() {
    using W = ExperienceWindow;
    // clang-format off
    const LabelRow labels[] = {
        {&W::m_hireCaption, "Label1", 195, 75, 1500, 240, u"Принят:", Qt::AlignHCenter, 9, false},
        {&W::m_dismissCaption, "Label2", 195, 750, 1500, 240, u"Уволен:", Qt::AlignHCenter, 9, false},
        {&W::m_totalLabel, "lbl", 2175, 375, 60, 240, u"", Qt::AlignLeft, 9.75, false},
        {&W::m_information, "lblWarning", 2100, 1275, 2535, 1665, u"", Qt::AlignLeft, 9, true},
    };
    // Listed in tab order.
    const BoxRow boxes[] = {
        {&W::m_hireBox, "txt1", 200, 375, 1500, 300, u"Дата приёма"},
        {&W::m_dismissBox, "txt2", 200, 1050, 1500, 300, u"Дата увольнения"},
    };
    const ButtonRow buttons[] = {
        {&W::m_countButton, "cmdScore", 200, 1575, 1500, 315, u"Считать"},
        {&W::m_clearButton, "cmdClear", 200, 2100, 1500, 315, u"Очистить"},
        {&W::m_newCountButton, "cmdNew", 200, 2625, 1500, 315, u"Новый подсчёт"},
    };
    // clang-format on

    for (const LabelRow& s : labels) {
        auto* l = new QLabel(QString::fromUtf16(s.text), this);
        l->setObjectName(QLatin1String(s.name));
        kv::placeTwips(l, s.left, s.top, s.width, s.height);
        l->setAlignment(s.align | Qt::AlignTop);
        l->setFont(kv::classicFont(kTahoma, s.points));
        l->setWordWrap(s.wrap);
        this->*s.member = l;
    }
    QWidget* previous = nullptr;
    for (const BoxRow& s : boxes) {
        auto* t = new kv::TextBox(this);
        t->setObjectName(QLatin1String(s.name));
        t->setAccessibleName(QString::fromUtf16(s.spoken));
        kv::placeTwips(t, s.left, s.top, s.width, s.height);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(kv::classicFont(kTahoma, 9));
        // Nothing longer can be counted, and a box that takes a pasted megabyte lays out its
        // whole text at every key.
        t->setLimit(kDateLength);
        this->*s.member = t;
        if (previous) setTabOrder(previous, t);
        previous = t;
    }
    for (const ButtonRow& s : buttons) {
        auto* b = new QPushButton(QString::fromUtf16(s.caption), this);
        b->setObjectName(QLatin1String(s.name));
        b->setAccessibleName(b->text());
        kv::placeTwips(b, s.left, s.top, s.width, s.height);
        // Enter presses the focused button; elsewhere it goes to the window (keyPressEvent).
        b->setAutoDefault(true);
        this->*s.member = b;
        setTabOrder(previous, b);
        previous = b;
    }
    m_countButton->setEnabled(false);
    buildSpanList();
}

void ExperienceWindow::buildSpanList() {
    m_spanList = new QListWidget(this);
    m_spanList->setObjectName(QStringLiteral("SpanList"));
    m_spanList->setAccessibleName(QStringLiteral("Сложенные периоды"));
    m_spanList->setToolTip(QStringLiteral("Ctrl+Z убирает последний период из итога"));
    // A whole line with two-digit numbers must fit the window's width.
    m_spanList->setFont(kv::classicFont(QStringLiteral("Arial Narrow"), 9));
    // Only shows what was counted: the tab order stays that of the classic controls.
    m_spanList->setFocusPolicy(Qt::NoFocus);
    m_spanList->setSelectionMode(QAbstractItemView::NoSelection);
    kv::placeTwips(m_spanList, kListLeft, kListTop, kWindowWidth - 2 * kListLeft, kListHeight);

    m_undoSpan = new QAction(QStringLiteral("Убрать последний период"), this);
    m_undoSpan->setObjectName(QStringLiteral("UndoSpan"));
    m_undoSpan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undoSpan->setShortcutContext(Qt::WindowShortcut);
    addAction(m_undoSpan);
    m_spanList->addAction(m_undoSpan);
    m_spanList->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Ctrl+Z in a date box takes the span back too instead of undoing the box's typing:
    // after counting, the focus is still in a box.
    kv::giveMenuShortcutsPriority(this);
}

void ExperienceWindow::placeSpanList() {
    // Below the information text even where the desktop's font makes it run longer.
    const int top = qMax(kv::twipsToPixelsY(kListTop),
                         m_information->geometry().bottom() + 1 + kv::twipsToPixelsY(60));
    const int left = kv::twipsToPixelsX(kListLeft);
    m_spanList->setGeometry(left, top, qMax(0, width() - 2 * left),
                            qMax(0, height() - top - kv::twipsToPixelsY(kListBottomMargin)));
}

void ExperienceWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSpanList();
}

void ExperienceWindow::placeWindow() {
    setWindowTitle(QStringLiteral(" Дорвика"));
    // Sizable, with minimize and close but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(counterIcon());
    resize(kv::twipsToPixelsX(kWindowWidth), kv::twipsToPixelsY(kWindowHeight));
    kv::centreOnScreen(this);
    kv::keepWithinScreen(this, kv::ScreenFit::Move);
}

namespace {

// A calendar leaf with a plus: dates being added up. Drawn on a 32-unit grid in even
// units, so that the 16-pixel icon keeps sharp edges too.
QPixmap drawIcon(int size) {
    // Colours of the classic 16-colour palette only.
    const QColor black(0, 0, 0), white(255, 255, 255), darkRed(128, 0, 0), red(255, 0, 0),
        grey(128, 128, 128), green(0, 128, 0);
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    auto box = [&p](const QColor& c, int x, int y, int w, int h) {
        p.setBrush(c);
        p.drawRect(x, y, w, h);
    };
    box(black, 2, 4, 24, 26);
    box(white, 4, 6, 20, 22);
    box(red, 4, 6, 20, 6);
    box(darkRed, 6, 2, 4, 6);
    box(darkRed, 18, 2, 4, 6);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            box(grey, 6 + col * 6, 14 + row * 6, 4, 4);
    box(green, 20, 18, 6, 14);
    box(green, 16, 22, 14, 6);
    return pm;
}

} // namespace

QIcon counterIcon() {
    QIcon icon;
    icon.addPixmap(drawIcon(32));
    icon.addPixmap(drawIcon(16));
    return icon;
}

} // namespace dorvika
