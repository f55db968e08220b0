#pragma once
// Random typing for window tests: a seeded stream of keystrokes, clicks on buttons and
// menu items, and random answers to every message box and file dialog, driven into a real
// window the way a fast and careless user would. The same seed gives the same session.
//
// While it runs, the nesting depth of signal emissions on the GUI thread is measured: every
// Change, GotFocus, LostFocus and Click handler runs inside a signal, so handlers that call
// one another without end show up as a depth that keeps growing.
#include "common/seams.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <random>

// Qt's hook for observing every signal emission (what QTest's signal dump stands on).
struct QSignalSpyCallbackSet {
    typedef void (*BeginCallback)(QObject* caller, int signal_or_method_index, void** argv);
    typedef void (*EndCallback)(QObject* caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callback_set);

namespace kvtest {

// The deepest nesting of signal emissions seen while an instance lives.
class SignalDepth {
public:
    SignalDepth() {
        depth() = 0;
        deepest() = 0;
        static QSignalSpyCallbackSet set{&begin, nullptr, &end, nullptr};
        qt_register_signal_spy_callbacks(&set);
    }
    ~SignalDepth() { qt_register_signal_spy_callbacks(nullptr); }
    SignalDepth(const SignalDepth&) = delete;
    SignalDepth& operator=(const SignalDepth&) = delete;

    static int max() { return deepest(); }

private:
    static int& depth() {
        static thread_local int d = 0;
        return d;
    }
    static int& deepest() {
        static thread_local int d = 0;
        return d;
    }
    static void begin(QObject*, int, void**) { deepest() = qMax(deepest(), ++depth()); }
    static void end(QObject*, int) { --depth(); }
};

class Monkey {
public:
    Monkey(QWidget* window, quint32 seed) : m_window(window), m_rng(seed) {
        // Modal dialogs run their own event loop; the monkey plays in them from a timer and
        // closes them after a few events, as a user would.
        m_modalTimer.setInterval(0);
        QObject::connect(&m_modalTimer, &QTimer::timeout, &m_modalTimer, [this] { playInModal(); });
        m_modalTimer.start();
    }

    // Objects (buttons, actions) the monkey never presses, by object name.
    QStringList skipped;
    // Extra keys the window reacts to (menu shortcuts are collected by themselves).
    QList<QKeyCombination> extraKeys;
    // What time would do between events (a timer's tick), played at random moments so that
    // the session stays the same for the same seed.
    std::function<void()> tick;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return pick(100) < percent; }

    // Plays `events` random events into the window.
    void run(int events) {
        for (int i = 0; i < events && m_window; ++i) {
            answerAtRandom();
            step();
            if (i % 50 == 0) QApplication::processEvents();
        }
        QApplication::processEvents();
    }

    // Closes every other top-level window the session opened and checks that the window
    // still takes events: it is shown and a posted call comes back through the event loop.
    bool stillAnswers() {
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops)
            if (w != m_window && w->isVisible()) w->close();
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        if (!m_window || !m_window->isVisible()) return false;
        bool back = false;
        QTimer::singleShot(0, m_window, [&back] { back = true; });
        QApplication::setActiveWindow(m_window);
        QTest::keyClick(m_window, Qt::Key_Shift);
        for (int i = 0; i < 50 && !back; ++i)
            QApplication::processEvents();
        return back;
    }

    QString log() const { return m_log.join(QStringLiteral(" ")); }

private:
    void note(const QString& what) {
        m_log.append(what);
        if (m_log.size() > 40) m_log.removeFirst();
    }

    void answerAtRandom() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        static const kv::Button buttons[] = {
            kv::Button::Ok,    kv::Button::Cancel, kv::Button::Yes,   kv::Button::No,
            kv::Button::Retry, kv::Button::Abort,  kv::Button::Ignore};
        for (int i = 0; i < 4; ++i)
            kv::MessageBox::queueAnswer(buttons[pick(std::size(buttons))]);
        for (int i = 0; i < 2; ++i) {
            switch (pick(5)) {
            case 0:
                kv::FileDialog::queueAnswer(QString()); // cancelled
                break;
            case 1:
                kv::FileDialog::queueAnswer(m_files.path()); // a folder, not a file
                break;
            case 2:
                kv::FileDialog::queueAnswer(m_files.filePath(QStringLiteral("нет/такой.kav")));
                break;
            default:
                kv::FileDialog::queueAnswer(
                    m_files.filePath(QStringLiteral("расчет%1.kav").arg(pick(3))));
            }
        }
    }

    QWidget* target() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w : m_window.data();
    }

    template <typename T> QList<T*> visibleEnabled(QWidget* root) const {
        QList<T*> out;
        const auto all = root->findChildren<T*>();
        for (T* w : all)
            if (w->isVisible() && w->isEnabled() && !skipped.contains(w->objectName()))
                out.append(w);
        return out;
    }

    QList<QAction*> actions() const {
        QList<QAction*> out;
        const auto all = m_window->findChildren<QAction*>();
        for (QAction* a : all)
            if (!a->menu() && !a->isSeparator() && a->isEnabled() && !a->objectName().isEmpty() &&
                !skipped.contains(a->objectName()))
                out.append(a);
        return out;
    }

    void typeChar(QWidget* to) {
        static const QString chars = QStringLiteral("0123456789012345678901234567890123456789"
                                                    "..,, dDвВ&hHeE-+aqzжЁ");
        const QChar c = chars[pick(chars.size())];
        note(c);
        QTest::sendKeyEvent(QTest::Click, to, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }

    void pressKey(QWidget* to) {
        static const Qt::Key keys[] = {
            Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,
            Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Delete,  Qt::Key_Backspace,
            Qt::Key_Home,   Qt::Key_End,   Qt::Key_Space, Qt::Key_Escape};
        const Qt::Key k = keys[pick(std::size(keys))];
        note(QKeySequence(k).toString());
        QTest::keyClick(to, k);
    }

    void pressShortcut(QWidget* to) {
        QList<QKeyCombination> keys = extraKeys;
        keys.append(QKeyCombination(Qt::CTRL | Qt::Key_D));
        for (QAction* a : actions())
            if (!a->shortcut().isEmpty()) keys.append(a->shortcut()[0]);
        const QKeyCombination k = keys[pick(keys.size())];
        note(QKeySequence(k).toString());
        QTest::keyClick(to, k.key(), k.keyboardModifiers());
    }

    void step() {
        QPointer<QWidget> to = target();
        const int what = pick(100);
        if (what < 50) {
            typeChar(to);
        } else if (what < 70) {
            pressKey(to);
        } else if (what < 76) {
            pressShortcut(to);
        } else if (what < 84) {
            // A click into a text box moves the focus there, as a mouse user does.
            const auto boxes = visibleEnabled<QLineEdit>(m_window);
            if (!boxes.isEmpty()) {
                QLineEdit* box = boxes[pick(boxes.size())];
                note(QStringLiteral("click:") + box->objectName());
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2 + pick(box->width() - 3), 3));
            }
        } else if (what < 91) {
            const auto buttons = visibleEnabled<QAbstractButton>(m_window);
            const auto labels = clickable();
            const int n = buttons.size() + labels.size();
            if (n > 0) {
                const int i = pick(n);
                QWidget* w = i < buttons.size() ? static_cast<QWidget*>(buttons[i])
                                                : labels[i - buttons.size()];
                note(QStringLiteral("click:") + w->objectName());
                QTest::mouseClick(w, Qt::LeftButton);
            }
        } else if (what < 97) {
            const auto acts = actions();
            if (!acts.isEmpty()) {
                QAction* a = acts[pick(acts.size())];
                note(QStringLiteral("menu:") + a->objectName());
                a->trigger();
            }
        } else {
            // Close one of the other windows the session opened, or let time pass.
            const auto tops = QApplication::topLevelWidgets();
            QList<QWidget*> others;
            for (QWidget* w : tops)
                if (w != m_window && w->isVisible() && !qobject_cast<QDialog*>(w)) others.append(w);
            if (!others.isEmpty() && chance(50)) {
                QWidget* w = others[pick(others.size())];
                note(QStringLiteral("close:") + w->objectName());
                w->close();
            } else {
                note(QStringLiteral("tick"));
                if (tick) tick();
                QApplication::processEvents();
            }
        }
    }

    QList<QWidget*> clickable() const {
        QList<QWidget*> out;
        const auto all = m_window->findChildren<QWidget*>();
        for (QWidget* w : all)
            if (w->inherits("kv::ClickLabel") && w->isVisible() && w->isEnabled() &&
                !skipped.contains(w->objectName()))
                out.append(w);
        return out;
    }

    void playInModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_inModal) return;
        m_inModal = true;
        QPointer<QWidget> dialog = modal;
        note(QStringLiteral("modal:") + modal->objectName());
        const int events = pick(6);
        for (int i = 0; i < events && dialog && dialog->isVisible(); ++i) {
            QWidget* to = QApplication::focusWidget();
            if (!to || to->window() != dialog) to = dialog;
            if (chance(60))
                typeChar(to);
            else
                pressKey(to);
        }
        if (dialog && dialog->isVisible()) {
            const auto buttons = visibleEnabled<QAbstractButton>(dialog);
            if (!buttons.isEmpty() && chance(60)) {
                QAbstractButton* b = buttons[pick(buttons.size())];
                note(QStringLiteral("click:") + b->objectName());
                b->click();
            }
        }
        if (dialog && dialog->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(dialog.data()))
                d->reject();
            else
                dialog->close();
        }
        m_inModal = false;
    }

    QPointer<QWidget> m_window;
    std::mt19937 m_rng;
    QTimer m_modalTimer;
    QTemporaryDir m_files;
    QStringList m_log;
    bool m_inModal = false;
};

// The sessions every random-typing test plays: a data table of the seeds 1 to `count`.
inline void addSeedRows(quint32 count = 20) {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= count; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

} // namespace kvtest

// After a session: the window still answers and no handler chain ran away. A macro, so that
// a failure ends the calling test.
#define KVTEST_VERIFY_SESSION(monkey, depth, bound)                                                \
    do {                                                                                           \
        QVERIFY2((monkey).stillAnswers(), qPrintable((monkey).log()));                             \
        QVERIFY2((depth).max() <= (bound),                                                         \
                 qPrintable(                                                                       \
                     QStringLiteral("depth %1 after %2").arg((depth).max()).arg((monkey).log()))); \
    } while (false)
