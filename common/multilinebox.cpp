#include "controls.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLocale>
#include <QMimeData>
#include <QTextBlock>
#include <utility>

namespace kv {

namespace {

// Qt's word wrapping looks for the end of the word at every line it breaks, so a word of n
// characters costs n * n / (characters per line): a second for 100 000 characters. Words
// up to this length cost nothing noticeable.
constexpr qsizetype kLongestWrappedWord = 1000;

QString toLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString toCrLf(QString lines) {
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines;
}

// Only characters that certainly allow a line break end a word; a non-breaking space does not.
qsizetype longestWord(QStringView text) {
    qsizetype run = 0;
    qsizetype longest = 0;
    for (QChar c : text) {
        const bool breaks =
            c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F);
        run = breaks ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest;
}

// A text the document gives back as it was put in, so that text() stays the same once it is
// laid out: the document turns these characters into paragraph ends of its own.
bool comesBackUnchanged(const QString& lines) {
    if (lines.size() > MultiLineBox::kShownChars) return false;
    for (QChar c : lines)
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
            c == QChar(0xFDD1))
            return false;
    return true;
}

} // namespace

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineBox::documentChanged);
}

void MultiLineBox::documentChanged() {
    m_textKnown = false;
    fitWrapMode();
    // A deferred text told its change when it was set.
    if (!m_layingOutPending) emit change();
    emit laidOut();
}

QString MultiLineBox::shownLines() const {
    // The raw text keeps non-breaking spaces; only the paragraph separators become "\n".
    QString lines = document()->toRawText();
    lines.replace(QChar::ParagraphSeparator, u'\n');
    return lines;
}

QString MultiLineBox::text() const {
    // Handlers read the text several times per change: it is put together once.
    if (!m_textKnown) {
        m_text = toCrLf(shownLines()) + m_hidden;
        m_textKnown = true;
    }
    return m_text;
}

bool MultiLineBox::showsAll() const {
    return m_layoutPending ? m_pendingLines.size() <= kShownChars : m_hidden.isEmpty();
}

void MultiLineBox::setText(const QString& text) {
    QString lines = toLines(text);
    // Setting the same text again changes nothing, as for a one-line box.
    if (lines == toLines(this->text())) return;
    if (m_deferLayout && comesBackUnchanged(lines)) {
        m_text = toCrLf(lines);
        m_textKnown = true;
        m_pendingLines = std::move(lines);
        if (!m_layoutPending) {
            m_layoutPending = true;
            QMetaObject::invokeMethod(
                this, [this] { layOutPendingText(); }, Qt::QueuedConnection);
        }
        emit change();
        return;
    }
    m_layoutPending = false;
    showFrom(lines, 0);
}

void MultiLineBox::layOutPendingText() {
    if (!m_layoutPending) return;
    m_layoutPending = false;
    const QString lines = std::exchange(m_pendingLines, QString());
    // A bulk command often ends on the text the box already shows (a row inserted and the
    // totals worked out row by row): it is left as it is laid out.
    if (m_hidden.isEmpty() && lines == shownLines()) return;
    m_layingOutPending = true;
    showFrom(lines, 0);
    m_layingOutPending = false;
}

bool MultiLineBox::event(QEvent* event) {
    // Whatever shows the box or lets the clerk at its text needs it laid out.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::InputMethodQuery:
        layOutPendingText();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool MultiLineBox::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
        layOutPendingText();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void MultiLineBox::showFrom(const QString& lines, qsizetype cursor) {
    qsizetype cut = qMin(lines.size(), kShownChars);
    if (cut < lines.size() && cut > 0 &&
        (lines[cut - 1].isHighSurrogate() || (lines[cut - 1] == u'\r' && lines[cut] == u'\n')))
        --cut;
    const QString shown = lines.left(cut);
    m_hidden = toCrLf(lines.mid(cut));
    // Break anywhere before Qt lays the new text out, not after.
    if (longestWord(shown) > kLongestWrappedWord) setWordWrapMode(QTextOption::WrapAnywhere);
    setPlainText(shown);
    placeHiddenNote();
    if (cursor > 0) {
        QTextCursor c = textCursor();
        c.setPosition(int(qMin(cursor, document()->characterCount() - 1)));
        setTextCursor(c);
    }
}

void MultiLineBox::fitWrapMode() {
    qsizetype longest = 0;
    if (document()->characterCount() > kLongestWrappedWord)
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            longest = qMax(longest, longestWord(b.text()));
    setWordWrapMode(longest > kLongestWrappedWord ? QTextOption::WrapAnywhere
                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    const QTextCursor c = textCursor();
    const qsizetype start = c.selectionStart();
    const qsizetype end = c.selectionEnd();
    const QString pasted = source->hasText() ? toLines(source->text()) : QString();
    // A drop runs inside Qt's own edit of the document, which must not be replaced under it.
    if (m_dropping || isReadOnly() ||
        document()->characterCount() - 1 - (end - start) + pasted.size() <= kShownChars) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString lines = shownLines();
    lines.replace(start, end - start, pasted);
    showFrom(lines + toLines(m_hidden), start + pasted.size());
}

void MultiLineBox::dropEvent(QDropEvent* event) {
    m_dropping = true;
    QPlainTextEdit::dropEvent(event);
    m_dropping = false;
}

void MultiLineBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // When the clerk has cut down what is shown, leaving the box shows more of the rest.
    const bool leaves =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (!leaves || m_hidden.isEmpty() || document()->characterCount() - 1 >= kShownChars) return;
    const int cursor = textCursor().position();
    {
        // The text stays the same: no change.
        const QSignalBlocker quiet(this);
        showFrom(shownLines() + toLines(m_hidden), cursor);
    }
    fitWrapMode();
}

void MultiLineBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeHiddenNote();
}

void MultiLineBox::placeHiddenNote() {
    if (m_hidden.isEmpty()) {
        if (m_hiddenNote && !m_hiddenNote->isHidden()) {
            m_hiddenNote->hide();
            setViewportMargins(0, 0, 0, 0);
            setToolTip(QString());
            setAccessibleDescription(QString());
        }
        return;
    }
    if (!m_hiddenNote) {
        m_hiddenNote = new QLabel(this);
        m_hiddenNote->setObjectName(QStringLiteral("hiddenNote"));
        m_hiddenNote->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_hiddenNote->setFont(QApplication::font());
        m_hiddenNote->setBackgroundRole(QPalette::Base);
        m_hiddenNote->setForegroundRole(QPalette::Text);
        m_hiddenNote->setAutoFillBackground(true);
    }
    const QLocale russian(QLocale::Russian);
    const qsizetype all = text().size();
    m_hiddenNote->setText(QStringLiteral("…ещё %1 зн.").arg(russian.toString(m_hidden.size())));
    const QString why = QStringLiteral("Текст слишком длинный, чтобы показать его целиком: "
                                       "показаны первые %1 зн. из %2. Остальное хранится "
                                       "без изменений.")
                            .arg(russian.toString(all - m_hidden.size()), russian.toString(all));
    setToolTip(why);
    setAccessibleDescription(why);
    const int height = m_hiddenNote->sizeHint().height();
    setViewportMargins(0, 0, 0, height);
    const QRect shown = viewport()->geometry();
    m_hiddenNote->setGeometry(shown.left(), shown.bottom() + 1, shown.width(), height);
    m_hiddenNote->show();
}

} // namespace kv
