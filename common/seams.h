#pragma once
// Everything that would wait for a person or reach outside the program goes through here,
// so that tests can answer instead: message boxes, file dialogs, the clock, links.
// In test mode nothing is ever shown; each call takes the next queued answer (or a
// harmless default) and is recorded for the test to inspect.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QDialog;
class QWidget;

namespace kv {

// Reactivates the owner after a modal dialog, so that later focus moves by code still
// raise their focus events.
int execModal(QDialog& dialog);

void setTestMode(bool on);
bool testMode();

// Message boxes. A box offers one of the classic sets of buttons, in their classic order,
// with the given one pressed by Enter; Esc presses Cancel, or No where there is no Cancel, or
// the only button. Button texts are Russian.
enum class Button { Ok, Cancel, Abort, Retry, Ignore, Yes, No, TryAgain, Continue };
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Error, Question, Warning, Information };

struct ShownMessage {
    QString prompt;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

class MessageBox {
public:
    // Returns the button pressed. `defaultButton` must be one of `buttons`; by default the
    // first.
    static Button ask(QWidget* parent, const QString& prompt, const QString& title, Icon icon,
                      Buttons buttons, std::optional<Button> defaultButton = std::nullopt);
    // A message with its OK button.
    static void tell(QWidget* parent, const QString& prompt, const QString& title,
                     Icon icon = Icon::None);

    static QList<Button> buttonsOf(Buttons buttons);
    // What Esc answers.
    static Button escapeButtonOf(Buttons buttons);

    // Test side: the next answer given instead of a person (by default the default button),
    // and the messages shown so far.
    static void queueAnswer(Button button);
    static QList<ShownMessage> shown();
    static void clear();
};

// Filter in the classic form "desc|pattern|desc|pattern".
class FileDialog {
public:
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& dir = QString());
    static QString getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& dir = QString());
    // A folder rather than a file; "" when none was chosen.
    static QString getExistingDirectory(QWidget* parent, const QString& title,
                                        const QString& dir = QString());
    static QString qtFilter(const QString& classicFilter);

    // Test side: the next path a dialog returns ("" is a cancel), a folder's too.
    static void queueAnswer(const QString& path);
    static int shownCount();
    // The `dir` each dialog shown so far started with, in order.
    static QStringList starts();
    static void clear();
};

class Clock {
public:
    static QDate today();
    static QDateTime now();
    static QString shortDate(const QDate& date); // dd.mm.yyyy
    static void setFixed(const QDateTime& when); // test side; invalid = real clock
};

class Links {
public:
    static void open(const QUrl& url);
    static QList<QUrl> opened(); // test side
    static void clear();
};

} // namespace kv
