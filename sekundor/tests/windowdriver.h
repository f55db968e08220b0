#pragma once
// Drives the real interval window the way a user does: keys go to whichever control has the
// focus at that moment, so a field that passes the focus on sends the next key elsewhere.
// Fields are named here as the screen numbers them, 1 to 12 ("Text1(1)" to "Text1(12)").
#include "sekundor/intervalwindow.h"

#include "common/controls.h"
#include "common/seams.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace sektest {

class WindowDriver {
public:
    // The clock stands still at `now`, which the second moment starts from.
    explicit WindowDriver(const QDateTime& now = QDateTime(QDate(2004, 7, 27), QTime(13, 10, 15))) {
        kv::Clock::setFixed(now);
        kv::MessageBox::clear();
        kv::Links::clear();
        form = std::make_unique<sek::IntervalWindow>();
        // The test moves the animation on by itself.
        timer()->stop();
        form->show();
        QApplication::setActiveWindow(form.get());
        ok = QTest::qWaitForWindowActive(form.get());
    }

    kv::TextBox* field(int number) const {
        return form->findChild<kv::TextBox*>(QStringLiteral("Text1(%1)").arg(number));
    }
    // The number of the field that last received the focus; 13 once the last one passed it on.
    int currentFieldNumber() const { return form->currentField() + 1; }
    std::int32_t valueOfField(int number) const { return form->fieldValue(number - 1); }
    QPushButton* button(const char* name) const {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QLabel* output(int i) const {
        return form->findChild<QLabel*>(QStringLiteral("Label8(%1)").arg(i));
    }
    QTimer* timer() const { return form->findChild<QTimer*>(QStringLiteral("Timer1")); }

    QStringList outputs() const {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << output(i)->text();
        return out;
    }
    QStringList texts(int first = 1, int last = 12) const {
        QStringList out;
        for (int i = first; i <= last; ++i)
            out << field(i)->text();
        return out;
    }
    bool pink(int i) const {
        return field(i)->palette().color(QPalette::Base) == QColor(255, 182, 193);
    }
    bool white(int i) const { return field(i)->palette().color(QPalette::Base) == Qt::white; }
    QList<int> pinkFields() const {
        QList<int> out;
        for (int i = 1; i <= 12; ++i) {
            if (pink(i))
                out << i;
            else if (!white(i))
                out << -i; // neither colour
        }
        return out;
    }
    static QString focusName() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Types `keys` into whatever has the focus; {Del}, {Bs}, {Enter}, {Space}, {Tab}, {Left},
    // {Right}, {Up} and {Down} stand for those keys.
    static void type(const QString& keys) {
        static const QHash<QString, Qt::Key> named = {
            {"Del", Qt::Key_Delete},  {"Bs", Qt::Key_Backspace}, {"Enter", Qt::Key_Return},
            {"Space", Qt::Key_Space}, {"Tab", Qt::Key_Tab},      {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},
        };
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QWidget* target = QApplication::focusWidget();
            if (keys[i] == u'{') {
                const qsizetype end = keys.indexOf(u'}', i);
                QTest::keyClick(target, named.value(keys.mid(i + 1, end - i - 1)));
                i = end;
            } else {
                QTest::keyClick(target, char(keys[i].toLatin1()));
            }
        }
    }

    std::unique_ptr<sek::IntervalWindow> form;
    bool ok = false;
};

} // namespace sektest
