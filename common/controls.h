#pragma once
// Controls with the behaviour the windows are written against: a Change on every text
// change (typed or set by code), a length limit that binds typing and pasting only,
// multi-line boxes that keep "\r\n" line breaks, and clickable labels.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The most characters the user may type or paste; 0 means no limit. Text set by code
    // is never cut.
    void setLimit(int limit);
    int limit() const { return m_limit; }

    // Shadows QLineEdit::setText so that code can set a text longer than the limit.
    void setText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }

signals:
    void change(); // every change of the text, typed or set by code

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void widen();
    void markOpaqueWhenCovered();
    int m_limit = 0;
};

// A multi-line text box. Its text uses "\r\n" between lines, as the saved files and the
// totals texts do; a lone "\n" typed by the user comes back as "\r\n" too.
// Qt lays out a paragraph whole, so a text of millions of characters (a name line read from
// a file, a pasted page) would freeze the window: the box then shows the first kShownChars
// characters and names what it does not show beneath them. The rest is kept as it is and
// belongs to text(); the clerk edits what is shown. A word too long for word wrapping
// (Qt's line breaking is quadratic in it) is broken anywhere instead.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype kShownChars = 100'000;

    explicit MultiLineBox(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }
    // True when the box shows all of text().
    bool showsAll() const;
    // For a box the program rewrites many times in one command: setText() takes the text
    // (text() and change() follow at once) but the box lays it out once, when the event loop
    // next turns or the box is painted, whichever comes first.
    void setDeferredLayout(bool on) {
        m_deferLayout = on;
        if (!on) layOutPendingText();
    }

signals:
    void change();
    // The box laid out a new text.
    void laidOut();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void documentChanged();
    void showFrom(const QString& lines, qsizetype cursor);
    QString shownLines() const;
    void fitWrapMode();
    void placeHiddenNote();
    void layOutPendingText();

    bool m_deferLayout = false;
    bool m_layoutPending = false;
    bool m_layingOutPending = false;
    QString m_pendingLines; // the text waiting to be laid out, lines ended by "\n"
    QString m_hidden;       // what is not shown, in the form text() returns
    mutable QString m_text;
    mutable bool m_textKnown = false;
    QLabel* m_hiddenNote = nullptr; // made when first needed
    bool m_dropping = false;
};

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setBackground(const QColor& colour);
    QColor background() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

} // namespace kv
