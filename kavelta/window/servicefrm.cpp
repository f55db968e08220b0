#include "servicefrm.h"

#include "checkdisplay.h"
#include "filecommands.h"
#include "grid.h"
#include "look.h"
#include "totalspanel.h"
#include "undocontroller.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>
#include <QWheelEvent>

namespace kavelta {

namespace {

constexpr int kClientWidth = 9735;
constexpr int kClientHeight = 10140;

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

} // namespace

ServiceFrm::ServiceFrm(QWidget* parent)
    : QMainWindow(parent), m_editor(m_calculation, [] { return kv::Clock::today(); }) {
    setObjectName(QStringLiteral("ServiceFrm"));
    setWindowTitle(QStringLiteral("Кавелта"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_focus = new kv::FocusEvents(this);
    buildClientArea();
    m_grid = new Grid(m_client, m_editor, *m_focus);
    m_totals = new TotalsPanel(m_client, new QLabel(statusBar()), m_calculation);
    statusBar()->addWidget(m_totals->methodLine(), 1);
    statusBar()->setSizeGripEnabled(false);
    buildNameAndButtons();
    buildTabOrder();
    for (kv::MultiLineBox* box : m_client->findChildren<kv::MultiLineBox*>())
        new PassWheelOn(box, m_scrollArea);
    m_menu.build(menuBar());
    m_undo = new UndoController(m_editor, m_menu.undo, m_menu.redo);
    m_files = new FileCommands(
        this, m_editor, m_settings, m_menu.recentFiles,
        [this](const QString& file) { setTitle(QStringLiteral("Кавелта"), file); });
    setAcceptDrops(true);
    m_check = new CheckDisplay(this, *m_grid, m_calculation, [this](int row) { selectRow(row); });
    resize(m_client->width(), designedHeight());
    connectParts();
    connectMenu();
    kv::giveMenuShortcutsPriority(this);
}

ServiceFrm::~ServiceFrm() {
    SettingsStore::holdWrites(false);
}

void ServiceFrm::buildClientArea() {
    // The client area keeps its designed size. A window smaller than the design (a small
    // or scaled screen, or the clerk's resizing) shows it through scroll bars.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("clientArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::greyBackground(m_scrollArea);
    look::greyBackground(m_scrollArea->viewport());
    // Only the grid and the buttons take the focus: a focused scroll area would end a
    // field's editing (LostFocus) without the clerk going anywhere.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_scrollArea);
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    look::greyBackground(m_client);
    m_client->setFixedSize(kv::twipsToPixelsX(kClientWidth), kv::twipsToPixelsY(kClientHeight));
    // Most controls use the grid's font: children inherit it as they are made, so no box
    // lays its text out twice.
    m_client->setFont(look::gridBoxFont());
    m_scrollArea->setWidget(m_client);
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

void ServiceFrm::buildNameAndButtons() {
    m_nameCaption = look::makeLabel(
        m_client, {"Label7", QStringLiteral("Фамилия, Имя, Отчество"), 7740, 120, 1800, 480,
                   kv::classicFont(QStringLiteral("Courier New"), 9.75, true), true, true});
    m_nameBox = new kv::MultiLineBox(m_client);
    m_nameBox->setObjectName(QStringLiteral("Text6"));
    m_nameBox->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    look::greyBackground(m_nameBox, true);
    m_nameBox->setFrameShape(QFrame::StyledPanel);
    m_nameBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nameBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nameBox->document()->setDocumentMargin(2);
    kv::placeTwips(m_nameBox, 7680, 600, 1935, 1215);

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
}

void ServiceFrm::buildTabOrder() {
    const auto box = [this](int row, Field f) -> QWidget* { return m_grid->box(row, f); };
    QList<QWidget*> order;
    for (int i = 0; i < 21; ++i)
        order << box(i, Field::Start) << box(i, Field::End) << box(i, Field::Coefficient);
    for (int i = 0; i < 21; ++i)
        order << box(i, Field::Preferential);
    order << m_nameBox;
    for (int i = 0; i < 21; ++i)
        order << box(i, Field::Calendar);
    order << m_totals->box(Total::Calendar) << m_totals->box(Total::Preferential)
          << m_insertRowButton << m_deleteRowButton << m_printButton;
    for (int i = 21; i < kRows; ++i)
        order << box(i, Field::Calendar) << box(i, Field::Start) << box(i, Field::End)
              << box(i, Field::Coefficient) << box(i, Field::Preferential);
    order << m_todayButton << m_totals->box(Total::Net);
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        QWidget::setTabOrder(order[k], order[k + 1]);
    // The grid is keyboard-driven; labels and the menu never take the focus.
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
}

// The client area as designed, with the menu above it and the method line below.
int ServiceFrm::designedHeight() const {
    return m_client->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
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
    const QSize content(m_client->width(), designedHeight());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollArea);
    if (fitted.height() < content.height() && fitted.width() >= content.width())
        fitted.setWidth(qMin(content.width() + bar, room.width()));
    if (fitted.width() < content.width() && fitted.height() >= content.height())
        fitted.setHeight(qMin(content.height() + bar, room.height()));
    if (fitted != size()) resize(fitted);
    kv::moveWithin(this, pos(), avail);
}

bool ServiceFrm::loadCalculation(const QString& path) {
    return m_files->load(path);
}

namespace {

// The one local ".kav" file a drop carries, or "".
QString droppedCalculation(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return QString();
    const QString path = urls.first().toLocalFile();
    return path.endsWith(QStringLiteral(".kav"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

void ServiceFrm::dragEnterEvent(QDragEnterEvent* event) {
    if (m_calculation.mode() == EntryMode::Periods &&
        !droppedCalculation(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ServiceFrm::dropEvent(QDropEvent* event) {
    const QString path = droppedCalculation(event->mimeData());
    if (path.isEmpty() || m_calculation.mode() != EntryMode::Periods) return;
    event->acceptProposedAction();
    m_files->openFile(path);
}

void ServiceFrm::closeEvent(QCloseEvent* event) {
    // Every way out (the close box, Alt+F4, «Выход») asks first when work would be lost.
    if (!m_unloaded && !m_files->settleUnsavedWork()) {
        event->ignore();
        return;
    }
    storePosition();
    event->accept();
}

} // namespace kavelta
