#pragma once
// What the window tests of the counter share: an opened window with its controls found by
// name, the total's caption as the clerk reads it, the list of counted spans as lines, and
// Ctrl+Z pressed where the focus is.
#include "common/controls.h"
#include "common/seams.h"
#include "dorvika/experiencewindow.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>

namespace dorvikatest {

inline QString totalCaption(int days, int months, int years) {
    return QStringLiteral("%1 дней\r\n%2 месяцев\r\n%3 лет").arg(days).arg(months).arg(years);
}

// "d m y" as written in the tests' tables.
inline QString totalCaption(const QString& dmy) {
    const QStringList n = dmy.split(u' ');
    return totalCaption(n[0].toInt(), n[1].toInt(), n[2].toInt());
}

inline QStringList listedSpans(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

inline void pressUndo() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
}

// The counter's window, opened afresh for each test, and its controls.
class CounterTest : public QObject {
protected:
    std::unique_ptr<dorvika::ExperienceWindow> w;
    kv::TextBox* txt1 = nullptr;
    kv::TextBox* txt2 = nullptr;
    QPushButton* cmdScore = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdNew = nullptr;
    QLabel* lbl = nullptr;
    QListWidget* spanList = nullptr;

    template <typename T> T* control(const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("no control %s", name);
        return c;
    }

    void openWindow() {
        kv::MessageBox::clear();
        w = std::make_unique<dorvika::ExperienceWindow>();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        txt1 = control<kv::TextBox>("txt1");
        txt2 = control<kv::TextBox>("txt2");
        cmdScore = control<QPushButton>("cmdScore");
        cmdClear = control<QPushButton>("cmdClear");
        cmdNew = control<QPushButton>("cmdNew");
        lbl = control<QLabel>("lbl");
        spanList = control<QListWidget>("SpanList");
    }

    // Types both dates into freshly emptied boxes, as the clerk does.
    void typeDates(const QString& hire, const QString& dismiss) {
        txt1->clear();
        txt2->clear();
        QTest::keyClicks(txt1, hire);
        QTest::keyClicks(txt2, dismiss);
    }

    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    QStringList listedSpans() const { return dorvikatest::listedSpans(spanList); }

    bool scoreUsable() const {
        // Enabled and default go together; a test that sees them apart has found a fault.
        if (cmdScore->isEnabled() != cmdScore->isDefault())
            qWarning("cmdScore enabled %d, default %d", cmdScore->isEnabled(),
                     cmdScore->isDefault());
        return cmdScore->isEnabled() && cmdScore->isDefault();
    }
};

} // namespace dorvikatest
