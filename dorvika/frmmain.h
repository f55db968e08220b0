#pragma once
// The counter's one window. The clerk types a hire date into txt1 and a dismissal date into
// txt2; every change of either runs CheckDates, which enables cmdScore (and makes it the
// default button) only for a pair that can be counted. cmdScore counts the span and adds it
// to the running total in lbl and lists it in SpanList below; Ctrl+Z takes the last listed
// span back out of the total; cmdClear empties the dates for the next span and keeps the
// total; cmdNew starts over from a zero total and an empty list.
#include "dorvika/experience.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
namespace kv {
class TextBox;
}

namespace dorvika {

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // frmmain_layout.cpp: the controls, from their tables.
    void buildControls();
    void buildSpanList();
    void placeWindow();
    void placeSpanList();

    // frmmain.cpp: the handlers.
    void Form_Load();
    void CheckDates();
    void cmdScore_Click();
    void cmdClear_Click();
    void cmdNew_Click();
    void AddSpan();
    void showTotal();
    void setScoreUsable(bool usable);
    void undoLastSpan();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lbl = nullptr;
    QLabel* lblWarning = nullptr;
    kv::TextBox* txt1 = nullptr;
    kv::TextBox* txt2 = nullptr;
    QPushButton* cmdScore = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdNew = nullptr;
    QListWidget* spanList = nullptr;
    QAction* undoSpan = nullptr;

    // The span counted last, as day serials, and the running total.
    qint64 dtHire = 0;
    qint64 dtDismiss = 0;
    qint64 dtSpan = 0;
    Total total;
    // The total as it stood before each listed span was added, in the list's order: taking
    // a span back restores it exactly, whatever carries the addition made.
    QList<Total> totalsBefore;
};

// The window's icon, drawn in 16 colours at 32x32 and 16x16.
QIcon counterIcon();

} // namespace dorvika
