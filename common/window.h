#pragma once
// Window-level behaviour the programs rely on: focus events only on real moves, menus whose
// check marks change only by code and whose shortcuts win over the text boxes' own keys,
// positions in twips, and the fonts and translations of the desktop.
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QApplication;
class QFont;
class QLabel;
class QWidget;

namespace kv {

// Raises LostFocus of the control that had the focus, then GotFocus of the new one, when
// the focus really moves between controls of one window. Menus, message boxes and window
// deactivation raise nothing; coming back to the same control raises nothing.
class FocusEvents : public QObject {
    Q_OBJECT
public:
    explicit FocusEvents(QWidget* window);
    void onGot(QWidget* control, std::function<void()> handler);
    void onLost(QWidget* control, std::function<void()> handler);
    QWidget* current() const { return m_current; }

private:
    void moved(QWidget* now);
    QWidget* m_window;
    QPointer<QWidget> m_current;
    QHash<QWidget*, std::function<void()>> m_got, m_lost;
};

// Moves the focus by code; hidden and disabled controls cannot take it, so the move is
// skipped. Returns whether the control has the focus afterwards.
bool moveFocus(QWidget* control);

// A checkable menu item whose mark only code changes; `handler` runs on every choice.
void makeCodeChecked(QAction* action, std::function<void()> handler);

// Lets the shortcuts of a window's menu win over the keys a focused text box would take.
void giveMenuShortcutsPriority(QWidget* window);

// Twips (1440 to the inch) in pixels of the primary screen.
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
int pixelsToTwipsX(int px);
int pixelsToTwipsY(int px);
int twipsPerPixelX();
void placeTwips(QWidget* w, int left, int top, int width, int height);

// How a label that sizes itself to its text may change its size.
enum class LabelFit {
    // As the designer's AutoSize: a plain label takes the width of its text and grows
    // taller only; a word-wrapped one keeps its width and takes the height of its text.
    ToText,
    // Only ever larger than placed: room for a desktop font that runs bigger than the one
    // the window was drawn for, never less than the designed size.
    GrowOnly,
};

// Resizes a label to its text; its top-left corner stays where it is.
void fitLabelToText(QLabel* label, LabelFit fit = LabelFit::ToText);

// The room a top-level window's frame (border and title bar) takes around its client area:
// as the window system reports it once the window is framed, as the style draws it before.
QMargins frameMargins(const QWidget* window);
QSize frameExtent(const QWidget* window);

// The available area (without task bars) of the screen that shows `globalPoint`, or of the
// primary screen when none does.
QRect availableAreaAt(QPoint globalPoint);

// Moves a top-level window so that its frame's top-left corner is at `topLeft`, or as near
// to it as keeps the whole frame within `area`. Call it before the window is shown or once it
// is framed: a window on the screen without its frame yet takes a move as the place of its
// client area, and the window manager would put the title bar above that.
void moveWithin(QWidget* window, QPoint topLeft, const QRect& area);

// How a window is kept within the screen's available area.
enum class ScreenFit {
    Move,          // moved as little as it takes; its size is its own
    ShrinkAndMove, // made no larger than the area first (its layout follows its size)
};

// Keeps a top-level window, frame and all, within the available area of the screen it
// stands on: now, from the frame the style suggests, and again when it is shown framed and
// the window system has told the frame's real size.
void keepWithinScreen(QWidget* window, ScreenFit fit);

// Puts a top-level window, frame and all, in the middle of the available area of its screen.
void centreOnScreen(QWidget* window);

// A font by its classic name and size in points, mapped to what the desktop has.
QFont classicFont(const QString& family, double points, bool bold = false);

// Font substitutes for the classic family names, and Qt's own texts in Russian.
void prepareApplication(QApplication& app);

} // namespace kv
