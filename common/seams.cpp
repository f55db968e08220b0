/*
 * Sends every message box, file dialog, clock read and link opening through one process-wide
 * SeamState, where a single test-mode flag decides whether a call shows real Qt windows or answers
 * from queues. In test mode, MessageBox::ask records the message and takes the next queued button,
 * or the default one when none is queued. File dialogs count themselves, record their start folder
 * and take the next queued path. Outside test mode the real dialogs run through execModal, and
 * Clock reads a fixed time whenever one is set.
 */
#include "seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace kv {

namespace {

// Answers are served first in, first out, so a test queues them in the order the code will ask;
// the records grow until a clear().
struct SeamState {
    bool testMode = false;
    QQueue<Button> answers;
    QList<ShownMessage> shown;
    QQueue<QString> paths;
    int dialogs = 0;
    QStringList dialogStarts;
    QDateTime fixedNow;
    QList<QUrl> links;
};

// A function-local static, built on first use, so that every seam shares one state.
SeamState& state() {
    static SeamState s;
    return s;
}

// A value outside the enum gives an empty label.
QString buttonText(Button b) {
    switch (b) {
    case Button::Ok:
        return QStringLiteral("ОК");
    case Button::Cancel:
        return QStringLiteral("Отмена");
    case Button::Abort:
        return QStringLiteral("Прервать");
    case Button::Retry:
        return QStringLiteral("Повтор");
    case Button::Ignore:
        return QStringLiteral("Пропустить");
    case Button::Yes:
        return QStringLiteral("Да");
    case Button::No:
        return QStringLiteral("Нет");
    case Button::TryAgain:
        return QStringLiteral("Повторить");
    case Button::Continue:
        return QStringLiteral("Продолжить");
    }
    return QString();
}

// Icon::None and any value not listed give NoIcon.
QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// The owner is taken before exec, because the dialog is the active window while it runs; it is
// raised again only if it is still visible and lost the activation.
int execModal(QDialog& dialog) {
    QWidget* owner = QApplication::activeWindow();
    int r = dialog.exec();
    if (owner && owner->isVisible() && QApplication::activeWindow() != owner)
        QApplication::setActiveWindow(owner);
    return r;
}

void setTestMode(bool on) {
    state().testMode = on;
}
bool testMode() {
    return state().testMode;
}

// A value outside the enum falls back to a lone OK button.
QList<Button> MessageBox::buttonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {Button::Ok};
    case Buttons::OkCancel:
        return {Button::Ok, Button::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Button::Abort, Button::Retry, Button::Ignore};
    case Buttons::YesNoCancel:
        return {Button::Yes, Button::No, Button::Cancel};
    case Buttons::YesNo:
        return {Button::Yes, Button::No};
    case Buttons::RetryCancel:
        return {Button::Retry, Button::Cancel};
    }
    return {Button::Ok};
}

// YesNoCancel gives Cancel, YesNo gives No, Ok gives Ok, and AbortRetryIgnore, with neither Cancel
// nor No, gives its last button, Ignore.
Button MessageBox::escapeButtonOf(Buttons buttons) {
    const QList<Button> offered = buttonsOf(buttons);
    if (offered.contains(Button::Cancel)) return Button::Cancel;
    if (offered.contains(Button::No)) return Button::No;
    return offered.size() == 1 ? offered.first() : offered.last();
}

Button MessageBox::ask(QWidget* parent, const QString& prompt, const QString& title, Icon icon,
                       Buttons buttons, std::optional<Button> defaultButton) {
    const QList<Button> offered = buttonsOf(buttons);
    // A default that is not offered is ignored: YesNo with Cancel as the default presses Yes.
    const Button byDefault =
        defaultButton && offered.contains(*defaultButton) ? *defaultButton : offered.first();
    SeamState& s = state();
    // The message is recorded before the answer is chosen, so shown() lists it whether or not a
    // queued answer exists.
    if (s.testMode) {
        s.shown.append({prompt, title, icon, buttons});
        if (!s.answers.isEmpty()) return s.answers.dequeue();
        return byDefault;
    }
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(prompt);
    box.setIcon(qtIcon(icon));
    QList<QPushButton*> pushed;
    const Button onEscape = escapeButtonOf(buttons);
    for (Button b : offered) {
        // Every button gets the same role, so the box keeps them in the order offered.
        QPushButton* p = box.addButton(buttonText(b), QMessageBox::ActionRole);
        pushed.append(p);
        if (b == onEscape) box.setEscapeButton(p);
        if (b == byDefault) box.setDefaultButton(p);
    }
    execModal(box);
    // clickedButton is null when the box closes without a click; indexOf then gives -1 and the Esc
    // answer is returned.
    const qsizetype i = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return i < 0 ? onEscape : offered.value(i);
}

void MessageBox::tell(QWidget* parent, const QString& prompt, const QString& title, Icon icon) {
    ask(parent, prompt, title, icon, Buttons::Ok);
}

void MessageBox::queueAnswer(Button button) {
    state().answers.enqueue(button);
}
QList<ShownMessage> MessageBox::shown() {
    return state().shown;
}
// Both queues go, so answers left unused never reach the next test; test mode stays as it is.
void MessageBox::clear() {
    state().shown.clear();
    state().answers.clear();
}

// Pairs are read two at a time, and a last description without a pattern is dropped:
// "Sheets|*.kav;*.bak|All|*.*" gives "Sheets (*.kav *.bak);;All (*)".
QString FileDialog::qtFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // "*.*" means every file, those without a dot in their name too.
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            if (p == u"*.*") p = QStringLiteral("*");
        out.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' ')));
    }
    return out.join(QStringLiteral(";;"));
}

// The count and start folder are recorded before the test-mode check, so shownCount and starts
// agree in both modes; an empty queue answers "", a cancel.
static QString runFileDialog(QWidget* parent, const QString& title, const QString& filter,
                             const QString& dir, bool save) {
    SeamState& s = state();
    ++s.dialogs;
    s.dialogStarts.append(dir);
    if (s.testMode) return s.paths.isEmpty() ? QString() : s.paths.dequeue();
    QFileDialog dialog(parent, title, dir, FileDialog::qtFilter(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Names are taken as typed, also for opening: the program adds its extension and
    // says itself when a file is not there.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question where it needs one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& dir) {
    return runFileDialog(parent, title, filter, dir, false);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& dir) {
    return runFileDialog(parent, title, filter, dir, true);
}

// Same bookkeeping as the file dialogs, and the same path queue.
QString FileDialog::getExistingDirectory(QWidget* parent, const QString& title,
                                         const QString& dir) {
    SeamState& s = state();
    ++s.dialogs;
    s.dialogStarts.append(dir);
    if (s.testMode) return s.paths.isEmpty() ? QString() : s.paths.dequeue();
    QFileDialog dialog(parent, title, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void FileDialog::queueAnswer(const QString& path) {
    state().paths.enqueue(path);
}
int FileDialog::shownCount() {
    return state().dialogs;
}
QStringList FileDialog::starts() {
    return state().dialogStarts;
}
// shownCount starts again from zero along with the queue and the start folders.
void FileDialog::clear() {
    state().paths.clear();
    state().dialogs = 0;
    state().dialogStarts.clear();
}

QDate Clock::today() {
    return now().date();
}
// fixedNow is invalid until setFixed is called with a valid time, so the real clock answers by
// default; today() follows a fixed time too.
QDateTime Clock::now() {
    const QDateTime& f = state().fixedNow;
    return f.isValid() ? f : QDateTime::currentDateTime();
}
// Day and month always take two digits.
QString Clock::shortDate(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
void Clock::setFixed(const QDateTime& when) {
    state().fixedNow = when;
}

// The URL is recorded in both modes, but only passed to the desktop outside test mode.
void Links::open(const QUrl& url) {
    SeamState& s = state();
    s.links.append(url);
    if (!s.testMode) QDesktopServices::openUrl(url);
}
QList<QUrl> Links::opened() {
    return state().links;
}
void Links::clear() {
    state().links.clear();
}

} // namespace kv
