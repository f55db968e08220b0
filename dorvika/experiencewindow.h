#pragma once
// The counter's one window. The clerk types a hire date and a dismissal date; every change of
// either decides whether the count button is usable (and the window's default button): only
// for a pair that can be counted. Counting adds the span to the running total shown beside
// the dates and lists it below; Ctrl+Z takes the last listed span back out of the total;
// "Очистить" empties the dates for the next span and keeps the total; "Новый подсчёт" starts
// over from a zero total and an empty list.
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

class ExperienceWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExperienceWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // experiencewindow_layout.cpp: the controls, from their tables.
    void buildControls();
    void buildSpanList();
    void placeWindow();
    void placeSpanList();

    // experiencewindow.cpp: what the controls do.
    void fillInformation();
    void updateCountButton();
    void countSpan();
    void clearDates();
    void startNewCount();
    void addToTotal(qint64 spanDays);
    void showTotal();
    void setCountButtonUsable(bool usable);
    void undoLastSpan();

    QLabel* m_hireCaption = nullptr;         // Label1
    QLabel* m_dismissCaption = nullptr;      // Label2
    QLabel* m_totalLabel = nullptr;          // lbl
    QLabel* m_information = nullptr;         // lblWarning
    kv::TextBox* m_hireBox = nullptr;        // txt1
    kv::TextBox* m_dismissBox = nullptr;     // txt2
    QPushButton* m_countButton = nullptr;    // cmdScore
    QPushButton* m_clearButton = nullptr;    // cmdClear
    QPushButton* m_newCountButton = nullptr; // cmdNew
    QListWidget* m_spanList = nullptr;       // SpanList
    QAction* m_undoSpan = nullptr;           // UndoSpan

    Total m_total;
    // The total as it stood before each listed span was added, in the list's order: taking
    // a span back restores it exactly, whatever carries the addition made.
    QList<Total> m_totalsBefore;
};

// The window's icon, drawn in 16 colours at 32x32 and 16x16.
QIcon counterIcon();

} // namespace dorvika
