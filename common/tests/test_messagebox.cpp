#include "common/seams.h"
#include "common/testing/kvtest.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// The real message boxes, shown and answered by keys as a person would: Esc gives the
// answer that backs out, Enter the default.

namespace {

// Shows real boxes for the length of a test, whatever way the test ends.
struct RealBoxes {
    RealBoxes() { kv::setTestMode(false); }
    ~RealBoxes() { kv::setTestMode(true); }
};

// Presses `key` in the first modal box that comes up; a box still open a while after is
// answered with its first button, so a key that does nothing fails the test instead of
// hanging it.
void pressInNextBox(Qt::Key key) {
    auto* poll = new QTimer(qApp);
    auto pressed = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, pressed, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (*pressed > 0) poll->deleteLater();
            return;
        }
        if (*pressed == 0) {
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, key);
        } else if (*pressed > 100) {
            box->buttons().first()->click();
        }
        ++*pressed;
    });
    poll->start(10);
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void keysAnswerARealBox_data() {
        QTest::addColumn<kv::Buttons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<kv::Button>("defaultButton");
        QTest::addColumn<kv::Button>("answer");
        // clang-format off
        QTest::newRow("Esc in Yes/No: No") << kv::Buttons::YesNo << int(Qt::Key_Escape) << kv::Button::Yes << kv::Button::No;
        QTest::newRow("Esc in Yes/No/Cancel: Cancel") << kv::Buttons::YesNoCancel << int(Qt::Key_Escape) << kv::Button::Yes << kv::Button::Cancel;
        QTest::newRow("Esc in OK/Cancel: Cancel") << kv::Buttons::OkCancel << int(Qt::Key_Escape) << kv::Button::Ok << kv::Button::Cancel;
        QTest::newRow("Esc in Retry/Cancel: Cancel") << kv::Buttons::RetryCancel << int(Qt::Key_Escape) << kv::Button::Retry << kv::Button::Cancel;
        QTest::newRow("Enter in Yes/No/Cancel: the default No") << kv::Buttons::YesNoCancel << int(Qt::Key_Return) << kv::Button::No << kv::Button::No;
        // clang-format on
    }
    void keysAnswerARealBox() {
        QFETCH(kv::Buttons, buttons);
        QFETCH(int, key);
        QFETCH(kv::Button, defaultButton);
        QFETCH(kv::Button, answer);
        const RealBoxes real;
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        pressInNextBox(Qt::Key(key));
        const kv::Button got = kv::MessageBox::ask(
            &owner, QStringLiteral("Сохранить изменения в расчете?"), QStringLiteral("Кавелта"),
            kv::Icon::Question, buttons, defaultButton);
        QCOMPARE(got, answer);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

KV_TEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
