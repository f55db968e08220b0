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

struct SeamState {
    bool testMode = false;
    QQueue<int> answers;
    QList<ShownMessage> shown;
    QQueue<QString> paths;
    int dialogs = 0;
    QDateTime fixedNow;
    QList<QUrl> links;
};

SeamState& state() {
    static SeamState s;
    return s;
}

QString buttonText(int b) {
    switch (b) {
    case MsgButton::Ok:
        return QStringLiteral("ОК");
    case MsgButton::Cancel:
        return QStringLiteral("Отмена");
    case MsgButton::Abort:
        return QStringLiteral("Прервать");
    case MsgButton::Retry:
        return QStringLiteral("Повтор");
    case MsgButton::Ignore:
        return QStringLiteral("Пропустить");
    case MsgButton::Yes:
        return QStringLiteral("Да");
    case MsgButton::No:
        return QStringLiteral("Нет");
    case MsgButton::TryAgain:
        return QStringLiteral("Повторить");
    case MsgButton::Continue:
        return QStringLiteral("Продолжить");
    }
    return QString();
}

} // namespace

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

QList<int> MessageBox::buttonsOf(int style) {
    switch (style & 7) {
    case 1:
        return {MsgButton::Ok, MsgButton::Cancel};
    case 2:
        return {MsgButton::Abort, MsgButton::Retry, MsgButton::Ignore};
    case 3:
        return {MsgButton::Yes, MsgButton::No, MsgButton::Cancel};
    case 4:
        return {MsgButton::Yes, MsgButton::No};
    case 5:
        return {MsgButton::Retry, MsgButton::Cancel};
    case 6:
        return {MsgButton::Cancel, MsgButton::TryAgain, MsgButton::Continue};
    default:
        return {MsgButton::Ok};
    }
}

int MessageBox::show(QWidget* parent, const QString& prompt, const QString& title, int style) {
    const QList<int> buttons = buttonsOf(style);
    const int defIndex = qMin<int>((style >> 8) & 3, buttons.size() - 1);
    SeamState& s = state();
    if (s.testMode) {
        s.shown.append({prompt, title, style});
        if (!s.answers.isEmpty()) return s.answers.dequeue();
        return buttons.value(defIndex);
    }
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (style & 0x70) {
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 32:
        box.setIcon(QMessageBox::Question);
        break;
    case 48:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
    }
    QList<QPushButton*> pushed;
    for (int b : buttons) {
        QPushButton* p = box.addButton(buttonText(b), QMessageBox::ActionRole);
        pushed.append(p);
        if (b == MsgButton::Cancel || (buttons.size() == 1)) box.setEscapeButton(p);
    }
    box.setDefaultButton(pushed.value(defIndex));
    execModal(box);
    const int i = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    if (i < 0)
        return buttons.contains(MsgButton::Cancel) ? int(MsgButton::Cancel) : buttons.first();
    return buttons.value(i);
}

void MessageBox::queueAnswer(int button) {
    state().answers.enqueue(button);
}
QList<ShownMessage> MessageBox::shown() {
    return state().shown;
}
void MessageBox::clear() {
    state().shown.clear();
    state().answers.clear();
}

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

static QString runFileDialog(QWidget* parent, const QString& title, const QString& filter,
                             const QString& dir, bool save) {
    SeamState& s = state();
    ++s.dialogs;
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

void FileDialog::queueAnswer(const QString& path) {
    state().paths.enqueue(path);
}
int FileDialog::shownCount() {
    return state().dialogs;
}
void FileDialog::clear() {
    state().paths.clear();
    state().dialogs = 0;
}

QDate Clock::today() {
    return now().date();
}
QDateTime Clock::now() {
    const QDateTime& f = state().fixedNow;
    return f.isValid() ? f : QDateTime::currentDateTime();
}
QString Clock::shortDate(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
void Clock::setFixed(const QDateTime& when) {
    state().fixedNow = when;
}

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
