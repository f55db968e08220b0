#include "servicefrm.h"

#include "common/controls.h"
#include "common/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace kavelta {

namespace {

const QColor kGrey(177, 177, 177);
constexpr int kClientWidth = 9735;
constexpr int kClientHeight = 10140;

QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

int rowTop(int i) {
    return 210 + 330 * i;
}

// Row numbers sit a little lower than their row, some of them by hand-placed offsets.
int rowNumberOffset(int shown) {
    switch (shown) {
    case 1:
        return 90;
    case 7:
    case 13:
    case 23:
    case 29:
    case 30:
        return 30;
    default:
        return 60;
    }
}

QFont gridFont() {
    return kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

// The grid's boxes hold dates, coefficients and lengths, which need no shaping; a bulk
// command lays out and paints a hundred and fifty of them, and shaping was a third of its
// time. Texts in scripts that need it are still shaped. Words keep their kerning.
QFont gridBoxFont() {
    QFont f = gridFont();
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void greyBackground(QWidget* w, bool textArea = false) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kGrey);
    p.setColor(QPalette::WindowText, Qt::black);
    if (textArea) {
        // Only the boxes designed grey; the grid's own boxes keep the usual white.
        p.setColor(QPalette::Base, kGrey);
        p.setColor(QPalette::Text, Qt::black);
    }
    w->setPalette(p);
}

// A text box with nothing to scroll passes the wheel on to the window, as a label does;
// otherwise the name box and the totals would stop the window scrolling under the mouse.
class PassWheelOn : public QObject {
public:
    PassWheelOn(QAbstractScrollArea* box, QAbstractScrollArea* window)
        : QObject(box), m_box(box), m_window(window) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        const QScrollBar* own = qAbs(delta.x()) > qAbs(delta.y()) ? m_box->horizontalScrollBar()
                                                                  : m_box->verticalScrollBar();
        if (own->maximum() > own->minimum()) return false;
        QApplication::sendEvent(m_window->viewport(), event);
        return true;
    }

private:
    QAbstractScrollArea* m_box;
    QAbstractScrollArea* m_window;
};

struct GridColumn {
    Field field;
    const char* name;
    int left;
    int width;
    int limit;
    bool centred;
    bool locked;
    const char* tip;
};

} // namespace

ServiceFrm::ServiceFrm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("ServiceFrm"));
    setWindowTitle(QStringLiteral("Кавелта"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_focus = new kv::FocusEvents(this);
    buildControls();
    buildMenu();
    resize(m_client->width(), m_client->height() + menuBar()->sizeHint().height());
    connectModel();
    refreshUndoItems();
    kv::giveMenuShortcutsPriority(this);
}

ServiceFrm::~ServiceFrm() {
    SettingsStore::holdWrites(false);
}

void ServiceFrm::buildControls() {
    // The client area keeps its designed size. A window smaller than the design (a small
    // or scaled screen, or the clerk's resizing) shows it through scroll bars.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("clientArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    greyBackground(m_scrollArea);
    greyBackground(m_scrollArea->viewport());
    // Only the grid and the buttons take the focus: a focused scroll area would end a
    // field's editing (LostFocus) without the clerk going anywhere.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_scrollArea);
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    greyBackground(m_client);
    m_client->setFixedSize(kv::twipsToPixelsX(kClientWidth), kv::twipsToPixelsY(kClientHeight));
    // Most controls use the grid's font: children inherit it as they are made, so no box
    // lays its text out twice.
    m_client->setFont(gridBoxFont());
    buildGrid();
    buildFixedControls();
    buildTabOrder();
    m_scrollArea->setWidget(m_client);
    for (kv::MultiLineBox* box : m_client->findChildren<kv::MultiLineBox*>())
        new PassWheelOn(box, m_scrollArea);
    // Whatever moves the focus (Tab, a full date passing it on, a row command) brings the
    // whole control into view with a little of its neighbourhood. The scroll area's own
    // ensureWidgetVisible() would show only a text box's cursor.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !m_client->isAncestorOf(now)) return;
        const QRect r(now->mapTo(m_client, QPoint(0, 0)), now->size());
        m_scrollArea->ensureVisible(r.center().x(), r.center().y(),
                                    r.width() / 2 + kv::twipsToPixelsX(120),
                                    r.height() / 2 + kv::twipsToPixelsY(330));
    });
}

void ServiceFrm::buildGrid() {
    static const GridColumn columns[] = {
        {Field::Start, "Text1", 360, 1150, 10, false, false, nullptr},
        {Field::End, "Text2", 1800, 1150, 10, false, false, nullptr},
        {Field::Coefficient, "Text3", 3300, 615, 4, true, false, nullptr},
        {Field::Calendar, "Text5", 4200, 975, 0, true, true, "Календарный"},
        {Field::Preferential, "Text4", 5280, 975, 8, true, true, "Льготный"},
    };
    const QFont words = gridFont();
    for (int i = 0; i < kRows; ++i) {
        for (const GridColumn& c : columns) {
            auto* box = new kv::TextBox(m_client);
            box->setObjectName(indexed(c.name, i));
            box->setLimit(c.limit);
            box->setLocked(c.locked);
            if (c.centred) box->setAlignment(Qt::AlignCenter);
            if (c.tip) box->setToolTip(QString::fromUtf8(c.tip));
            box->setTextMargins(0, 0, 0, 0);
            kv::placeTwips(box, c.left, rowTop(i), c.width, 285);
            m_grid[size_t(c.field)][size_t(i)] = box;
        }
        auto* note = new kv::ClickLabel(QStringLiteral("Примечание"), m_client);
        note->setObjectName(indexed("Label5", i));
        note->setFont(words);
        note->setAlignment(Qt::AlignCenter);
        note->setFrameShape(QFrame::Panel);
        note->setFrameShadow(QFrame::Raised);
        note->setBackground(palette().color(QPalette::Button));
        kv::placeTwips(note, 6480, rowTop(i), 1095, 255);
        connect(note, &kv::ClickLabel::clicked, this, [this, i] { editNote(i); });
        m_noteButton[size_t(i)] = note;

        auto* number = new QLabel(QString::number(i + 1), m_client);
        number->setObjectName(indexed("Label8", i));
        number->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
        kv::placeTwips(number, 60, rowTop(i) + rowNumberOffset(i + 1), 195, 195);
        m_rowNumber[size_t(i)] = number;
    }
}

void ServiceFrm::buildFixedControls() {
    const QFont bold = gridFont();
    const QFont big = kv::classicFont(QStringLiteral("MS Sans Serif"), 12, true);
    auto label = [&](const char* name, const QString& text, int l, int t, int w, int h,
                     const QFont& font, bool autoSize, bool wrap, bool visible) {
        auto* lab = new QLabel(m_client);
        lab->setObjectName(QString::fromLatin1(name));
        lab->setFont(font);
        lab->setWordWrap(wrap);
        lab->setProperty("autoSize", autoSize);
        lab->setAlignment(autoSize && !wrap ? Qt::AlignHCenter | Qt::AlignTop
                                            : Qt::AlignLeft | Qt::AlignTop);
        kv::placeTwips(lab, l, t, w, h);
        lab->setVisible(visible);
        setLabelText(lab, text);
        return lab;
    };
    m_startHeading = label("Label1", QStringLiteral("Начало периода"), 240, 0, 1470, 195, bold,
                           true, false, true);
    m_endHeading = label("Label2", QStringLiteral("Конец периода"), 1800, 0, 1350, 195, bold, true,
                         false, true);
    m_coefficientHeading =
        label("Label3", QStringLiteral("Коэфф."), 3270, 0, 690, 195, bold, true, false, true);
    m_lengthHeading = label("Label4(0)", QStringLiteral("Итог (лет, месяцев, дней)"), 4080, 0, 2340,
                            195, bold, true, false, true);
    m_nameCaption =
        label("Label7", QStringLiteral("Фамилия, Имя, Отчество"), 7740, 120, 1800, 480,
              kv::classicFont(QStringLiteral("Courier New"), 9.75, true), true, true, true);
    // The two totals headings reach the right edge of the window: two lines of the longer
    // Ukrainian wording need that width ("Всього вислуга" on one line).
    m_totalHeading = label("Label6(0)", QStringLiteral("Итого выслуга лет -"), 7800, 1980,
                           kClientWidth - 7800, 660, big, false, true, false);
    m_calendarCaption = label("Label9(0)", QStringLiteral("календарная"), 7800, 2760, 1695, 300,
                              big, false, false, false);
    m_preferentialCaption = label("Label9(1)", QStringLiteral("льготная"), 7800, 4620, 1200, 300,
                                  big, false, false, false);
    m_netHeading = label("Label6(1)", QStringLiteral("Чистая льготная выслуга"), 7800, 6180,
                         kClientWidth - 7800, 900, big, false, true, false);

    auto box = [&](const char* name, const QString& text, int l, int t, int w, int h,
                   const QFont& font, bool border, bool visible) {
        auto* b = new kv::MultiLineBox(m_client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        greyBackground(b, true);
        b->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
        b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        b->document()->setDocumentMargin(border ? 2 : 0);
        kv::placeTwips(b, l, t, w, h);
        b->setText(text);
        b->setVisible(visible);
        return b;
    };
    m_nameBox = box("Text6", QString(), 7680, 600, 1935, 1215,
                    kv::classicFont(QStringLiteral("MS Sans Serif"), 9.75, true), true, true);
    m_totalBox[size_t(Total::Calendar)] =
        box("Text7", QStringLiteral("00 лет 00 \r\nмесяцев 00 \r\nдней\r\n"), 7800, 3120, 1695,
            1335, big, false, false);
    m_totalBox[size_t(Total::Preferential)] =
        box("Text8", QStringLiteral("00-00-00"), 7800, 4920, 1695, 1155, big, false, false);
    m_totalBox[size_t(Total::Net)] =
        box("Text9", QStringLiteral("00-00-00"), 7800, 7140, 1755, 1035, big, false, false);

    auto button = [&](const char* name, const QString& text, int top) {
        auto* b = new QPushButton(text, m_client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
        kv::placeTwips(b, 7740, top, 1695, 315);
        return b;
    };
    m_insertRowButton = button("Command1", QStringLiteral("Вставить строку"), 8220);
    m_deleteRowButton = button("Command2", QStringLiteral("Удалить строку"), 8640);
    m_todayButton = button("Command3", QString(), 9060);
    m_printButton = button("Command4", QStringLiteral("Печать"), 9480);
    connect(m_insertRowButton, &QPushButton::clicked, this, [this] { insertRow(); });
    connect(m_deleteRowButton, &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(m_todayButton, &QPushButton::clicked, this, [this] { putTodayInCurrentField(); });
    connect(m_printButton, &QPushButton::clicked, this, [this] { printReport(); });
}

void ServiceFrm::buildTabOrder() {
    QList<QWidget*> order;
    for (int i = 0; i < 21; ++i)
        order << box(i, Field::Start) << box(i, Field::End) << box(i, Field::Coefficient);
    for (int i = 0; i < 21; ++i)
        order << box(i, Field::Preferential);
    order << m_nameBox;
    for (int i = 0; i < 21; ++i)
        order << box(i, Field::Calendar);
    order << totalBox(Total::Calendar) << totalBox(Total::Preferential) << m_insertRowButton
          << m_deleteRowButton << m_printButton;
    for (int i = 21; i < kRows; ++i)
        order << box(i, Field::Calendar) << box(i, Field::Start) << box(i, Field::End)
              << box(i, Field::Coefficient) << box(i, Field::Preferential);
    order << m_todayButton << totalBox(Total::Net);
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        QWidget::setTabOrder(order[k], order[k + 1]);
    // The grid is keyboard-driven; labels and the menu never take the focus.
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
}

kv::TextBox* ServiceFrm::box(int row, Field field) const {
    return m_grid[size_t(field)][size_t(row)];
}

kv::MultiLineBox* ServiceFrm::totalBox(Total which) const {
    return m_totalBox[size_t(which)];
}

void ServiceFrm::setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    if (label->property("autoSize").toBool()) kv::fitLabelToText(label);
}

void ServiceFrm::setVisible(bool visible) {
    // Shown for the first time, after the settings placed it: fitted while it has no place on
    // the screen yet, so that the window manager frames it where it is put.
    if (visible && !testAttribute(Qt::WA_WState_Created)) fitToScreen();
    QMainWindow::setVisible(visible);
}

void ServiceFrm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown again by the program (a window coming back from the task bar stays where the
    // clerk left it), or framed at once, which tells the frame's real size.
    if (!event->spontaneous() && frameGeometry() != geometry()) fitToScreen();
}

void ServiceFrm::fitToScreen() {
    const QRect avail = kv::availableAreaAt(frameGeometry().center());
    if (avail.isEmpty()) return;
    const QSize frame = kv::frameExtent(this);
    const QSize room = avail.size() - frame;
    QSize fitted = size().boundedTo(room);
    // A scroll bar for one direction takes room from the other: where the screen has that
    // room, the window grows by the bar instead of needing a second one.
    const QSize content(m_client->width(), m_client->height() + menuBar()->sizeHint().height());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollArea);
    if (fitted.height() < content.height() && fitted.width() >= content.width())
        fitted.setWidth(qMin(content.width() + bar, room.width()));
    if (fitted.width() < content.width() && fitted.height() >= content.height())
        fitted.setHeight(qMin(content.height() + bar, room.height()));
    if (fitted != size()) resize(fitted);
    kv::moveWithin(this, pos(), avail);
}

void ServiceFrm::closeEvent(QCloseEvent* event) {
    // Every way out (the close box, Alt+F4, «Выход») asks first when work would be lost.
    if (!m_unloaded && !settleUnsavedWork()) {
        event->ignore();
        return;
    }
    storePosition();
    event->accept();
}

} // namespace kavelta
