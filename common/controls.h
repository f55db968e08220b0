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

private:
    void widen();
    int m_limit = 0;
};

// A multi-line text box. Its text uses "\r\n" between lines, as the saved files and the
// totals texts do; a lone "\n" typed by the user comes back as "\r\n" too.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }

signals:
    void change();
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
