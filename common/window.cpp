#include "window.h"

#include "style.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWidget>
#include <cmath>

namespace kv {

FocusEvents::FocusEvents(QWidget* window) : QObject(window), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { moved(now); });
}

void FocusEvents::onGot(QWidget* control, std::function<void()> handler) {
    m_got.insert(control, std::move(handler));
}

void FocusEvents::onLost(QWidget* control, std::function<void()> handler) {
    m_lost.insert(control, std::move(handler));
}

void FocusEvents::moved(QWidget* now) {
    // Only controls of this window count; a popup menu or a message box taking the focus
    // is not a move, and neither is the focus coming back to the same control.
    if (!now || now == m_current || now->window() != m_window) return;
    QPointer<QWidget> old = m_current;
    m_current = now;
    if (old) {
        auto it = m_lost.constFind(old.data());
        if (it != m_lost.constEnd() && *it) (*it)();
    }
    // The LostFocus handler may have sent the focus elsewhere; that move raised its own
    // events and this one is over.
    if (m_current != now) return;
    auto it = m_got.constFind(now);
    if (it != m_got.constEnd() && *it) (*it)();
}

bool moveFocus(QWidget* control) {
    if (!control || !control->isVisibleTo(control->window()) || !control->isEnabled()) return false;
    control->setFocus(Qt::OtherFocusReason);
    return control->hasFocus();
}

void makeCodeChecked(QAction* action, std::function<void()> handler) {
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, action, [action, handler](bool now) {
        {
            const QSignalBlocker block(action);
            action->setChecked(!now);
        }
        if (handler) handler();
    });
}

namespace {

class ShortcutPriority : public QObject {
public:
    explicit ShortcutPriority(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != m_window) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const auto actions = m_window->findChildren<QAction*>();
        for (QAction* a : actions) {
            if (a->isEnabled() && a->shortcuts().contains(pressed)) {
                // Not accepting the override lets the shortcut run instead of the key.
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

double logicalDpiX() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double logicalDpiY() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

} // namespace

void giveMenuShortcutsPriority(QWidget* window) {
    qApp->installEventFilter(new ShortcutPriority(window));
}

int twipsToPixelsX(int twips) {
    return qRound(twips * logicalDpiX() / 1440.0);
}
int twipsToPixelsY(int twips) {
    return qRound(twips * logicalDpiY() / 1440.0);
}
int pixelsToTwipsX(int px) {
    return qRound(px * 1440.0 / logicalDpiX());
}
int pixelsToTwipsY(int px) {
    return qRound(px * 1440.0 / logicalDpiY());
}
int twipsPerPixelX() {
    return qMax(1, int(std::lround(1440.0 / logicalDpiX())));
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                   twipsToPixelsY(height));
}

void fitLabelToText(QLabel* label, LabelFit fit) {
    const bool grow = fit == LabelFit::GrowOnly;
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        label->resize(label->width(), grow ? qMax(label->height(), needed) : needed);
    } else {
        const QSize hint = label->sizeHint();
        label->resize(grow ? qMax(label->width(), hint.width()) : hint.width(),
                      qMax(label->height(), hint.height()));
    }
}

QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (frame != client || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

QSize frameExtent(const QWidget* window) {
    const QMargins m = frameMargins(window);
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

QRect availableAreaAt(QPoint globalPoint) {
    const QScreen* screen = QGuiApplication::screenAt(globalPoint);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void moveWithin(QWidget* window, QPoint topLeft, const QRect& area) {
    const QSize outer = window->size() + frameExtent(window);
    // A window larger than the area keeps its top-left corner in it: the title bar stays
    // reachable.
    const QPoint at(qMax(area.left(), qMin(topLeft.x(), area.right() + 1 - outer.width())),
                    qMax(area.top(), qMin(topLeft.y(), area.bottom() + 1 - outer.height())));
    if (at != window->pos()) window->move(at);
}

namespace {

void fitWithinScreen(QWidget* window, ScreenFit fit) {
    const QRect area = availableAreaAt(window->frameGeometry().center());
    if (area.isEmpty()) return;
    if (fit == ScreenFit::ShrinkAndMove) {
        const QSize fitted = window->size().boundedTo(area.size() - frameExtent(window));
        if (fitted != window->size()) {
            // A fixed size stays fixed, only smaller.
            if (window->minimumSize() == window->maximumSize())
                window->setFixedSize(fitted);
            else
                window->resize(fitted);
        }
    }
    moveWithin(window, window->pos(), area);
}

class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, ScreenFit fit) : QObject(window), m_fit(fit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown by the program, not brought back from the task bar by the clerk.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->frameGeometry() != window->geometry()) fitWithinScreen(window, m_fit);
        }
        return false;
    }

private:
    ScreenFit m_fit;
};

} // namespace

void keepWithinScreen(QWidget* window, ScreenFit fit) {
    fitWithinScreen(window, fit);
    window->installEventFilter(new ScreenKeeper(window, fit));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size() + frameExtent(window);
    moveWithin(window, area.center() - QPoint(outer.width() / 2 - 1, outer.height() / 2 - 1), area);
}

QFont classicFont(const QString& family, double points, bool bold) {
    // Asking for the substitute directly spares the font database a failed search for
    // the classic family first.
    const QStringList subs = QFont::substitutes(family);
    QFont f(subs.isEmpty() ? family : subs.first());
    f.setPointSizeF(points);
    f.setBold(bold);
    // Fully hinted, as Windows drew them: crisp at eight points, and quicker to draw the
    // first time than the desktop's lighter hinting.
    f.setHintingPreference(QFont::PreferFullHinting);
    // Said outright, so that a control does not take another strategy from its parent.
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

void prepareApplication(QApplication& app) {
    // The windows were designed for narrow Windows fonts; Liberation has their metrics
    // and Cyrillic letters.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    app.setFont(classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    QApplication::setStyle(new ClassicStyle);

    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

} // namespace kv
