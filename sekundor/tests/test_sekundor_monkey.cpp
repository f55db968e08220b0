// Random typing into the interval calculator: thousands of seeded keystrokes and clicks,
// then the window must still answer, no handler chain may have run away, and a calculation
// on whatever the fields hold must give what the arithmetic gives for the same texts.
#include "windowdriver.h"

#include "common/testing/kvtest.h"
#include "common/testing/monkey.h"
#include "sekundor/interval.h"

using sektest::WindowDriver;

namespace {

constexpr int kEvents = 3000;
// The deepest chain sessions reach is six signals: a typed character, its Change, the focus
// moved on, LostFocus and GotFocus setting texts again. Twice that leaves room; handlers that
// call one another without end go far beyond.
constexpr int kDepthBound = 12;

} // namespace

class TestSekundorMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomSession_data() { kvtest::addSeedRows(); }
    void randomSession() {
        QFETCH(quint32, seed);
        WindowDriver d;
        QVERIFY(d.ok);
        kvtest::SignalDepth depth;
        kvtest::Monkey monkey(d.form.get(), seed);
        monkey.tick = [&d] { d.form->nextFrame(); };
        monkey.run(kEvents);
        KVTEST_VERIFY_SESSION(monkey, depth, kDepthBound);

        // The button on whatever the session left in the fields.
        std::array<QString, sek::kFieldCount> texts;
        for (int i = 0; i < sek::kFieldCount; ++i)
            texts[i] = d.field(i + 1)->text();
        const sek::Calculation expected = sek::calculate(texts);
        kv::MessageBox::clear();
        d.button("Command1")->click();
        if (expected.outcome == sek::Outcome::Shown) {
            QCOMPARE(d.outputs(), QStringList(expected.outputs.begin(), expected.outputs.end()));
            QCOMPARE(kv::MessageBox::shown().size(), 0);
        } else {
            QVERIFY(kv::MessageBox::shown().size() <= 1);
        }
        for (int i = 0; i < sek::kFieldCount; ++i)
            QCOMPARE(d.field(i + 1)->text(), expected.texts[i]);
    }
};

KV_TEST_MAIN(TestSekundorMonkey)
#include "test_sekundor_monkey.moc"
