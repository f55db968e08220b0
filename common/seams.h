#pragma once
// Everything that would wait for a person or reach outside the program goes through here,
// so that tests can answer instead: message boxes, file dialogs, the clock, links.
// In test mode nothing is ever shown; each call takes the next queued answer (or a
// harmless default) and is recorded for the test to inspect.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

namespace kv {

// Reactivates the owner after a modal dialog, so that later focus moves by code still
// raise their focus events.
int execModal(QDialog& dialog);

void setTestMode(bool on);
bool testMode();

// Message box by style value: buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel, 6 Cancel/Try Again/Continue) plus icon
// (16 critical, 32 question, 48 exclamation, 64 information) plus default button
// (0 first, 256 second, 512 third). Returns the button pressed as its classic number.
namespace MsgButton {
enum : int {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    TryAgain = 10,
    Continue = 11
};
}

struct ShownMessage {
    QString prompt;
    QString title;
    int style = 0;
};

class MessageBox {
public:
    static int show(QWidget* parent, const QString& prompt, const QString& title, int style = 0);

    // Test side.
    static void queueAnswer(int button);
    static QList<ShownMessage> shown();
    static void clear();
    // The buttons a style value offers, in order (classic numbers).
    static QList<int> buttonsOf(int style);
};

// Filter in the classic form "desc|pattern|desc|pattern".
class FileDialog {
public:
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& dir = QString());
    static QString getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& dir = QString());
    static QString qtFilter(const QString& classicFilter);

    // Test side: the next path a dialog returns ("" is a cancel).
    static void queueAnswer(const QString& path);
    static int shownCount();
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
