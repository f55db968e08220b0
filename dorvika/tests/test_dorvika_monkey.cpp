// Random typing into the work-experience counter: thousands of seeded keystrokes and clicks,
// then the window must still answer, no handler chain may have run away, the count button
// must be usable exactly for a countable pair not counted since, one more count must add to
// the total the session left what the arithmetic adds, and Ctrl+Z must take it back exactly.
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "common/testing/monkey.h"
#include "dorvika/experiencewindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

namespace {

constexpr int kEvents = 3000;
// A date typed or cleared checks the date pair inside the text's Change: three or four signals
// deep. Twice the deepest seen leaves room; a handler loop goes far beyond.
constexpr int kDepthBound = 10;

std::optional<dorvika::Total> shownTotal(const QString& caption) {
    static const QRegularExpression re(
        QStringLiteral("^(-?\\d+) дней\\r\\n(-?\\d+) месяцев\\r\\n(-?\\d+) лет$"));
    const auto m = re.match(caption);
    if (!m.hasMatch()) return std::nullopt;
    return dorvika::Total{qint16(m.captured(1).toInt()), qint16(m.captured(2).toInt()),
                          qint16(m.captured(3).toInt())};
}

} // namespace

class TestDorvikaMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomSession_data() { kvtest::addSeedRows(); }
    void randomSession() {
        QFETCH(quint32, seed);
        kv::MessageBox::clear();
        auto w = std::make_unique<dorvika::ExperienceWindow>();
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* txt1 = w->findChild<kv::TextBox*>(QStringLiteral("txt1"));
        auto* txt2 = w->findChild<kv::TextBox*>(QStringLiteral("txt2"));
        auto* cmdScore = w->findChild<QPushButton*>(QStringLiteral("cmdScore"));
        auto* lbl = w->findChild<QLabel*>(QStringLiteral("lbl"));
        auto* spanList = w->findChild<QListWidget*>(QStringLiteral("SpanList"));
        QVERIFY(txt1 && txt2 && cmdScore && lbl && spanList);
        txt1->setFocus();

        // Counting disables the button until a date changes or a span is taken back.
        bool countedSinceChange = false;
        connect(cmdScore, &QPushButton::clicked, this, [&] { countedSinceChange = true; });
        for (kv::TextBox* box : {txt1, txt2})
            connect(box, &kv::TextBox::change, this, [&] { countedSinceChange = false; });
        connect(spanList->model(), &QAbstractItemModel::rowsRemoved, this,
                [&] { countedSinceChange = false; });

        kvtest::SignalDepth depth;
        kvtest::Monkey monkey(w.get(), seed);
        // Starting over wipes the total; half the sessions leave it alone so that their totals
        // grow large enough to reach the end of the range.
        if (seed % 2 == 0) monkey.skipped << QStringLiteral("cmdNew");
        // Now and then a countable pair, often counted at once, so that counting and its
        // total are played too.
        monkey.tick = [&] {
            const int y = 1900 + monkey.pick(200);
            txt1->setText(QStringLiteral("15.03.%1").arg(y));
            txt2->setText(QStringLiteral("%1.0%2.%3")
                              .arg(10 + monkey.pick(19))
                              .arg(1 + monkey.pick(9))
                              .arg(y + monkey.pick(95)));
            if (monkey.chance(70) && cmdScore->isEnabled())
                QTest::mouseClick(cmdScore, Qt::LeftButton);
        };
        monkey.run(kEvents);
        KVTEST_VERIFY_SESSION(monkey, depth, kDepthBound);
        QCOMPARE(cmdScore->isEnabled(),
                 dorvika::countable(txt1->text(), txt2->text()) && !countedSinceChange);

        const auto before = shownTotal(lbl->text());
        QVERIFY2(before, qPrintable(lbl->text()));
        txt1->clear();
        txt2->clear();
        QTest::keyClicks(txt1, QStringLiteral("01.02.2003"));
        QTest::keyClicks(txt2, QStringLiteral("15.07.2008"));
        QVERIFY(cmdScore->isEnabled());
        kv::MessageBox::clear();
        QTest::mouseClick(cmdScore, Qt::LeftButton);
        dorvika::Total expected = *before;
        const auto added = dorvika::addSpan(expected, *dorvika::dateSerial(u"15.07.2008") -
                                                          *dorvika::dateSerial(u"01.02.2003"));
        QCOMPARE(lbl->text(), dorvika::totalText(expected));
        QCOMPARE(kv::MessageBox::shown().size(), added == dorvika::AddResult::Added ? 0 : 1);
        if (added == dorvika::AddResult::Added) {
            QCOMPARE(spanList->item(spanList->count() - 1)->text(),
                     QStringLiteral("01.02.2003 – 15.07.2008 = 15 дней, 5 месяцев, 5 лет"));
            QTest::keyClick(txt2, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(lbl->text(), dorvika::totalText(*before));
        }
    }
};

KV_TEST_MAIN(TestDorvikaMonkey)
#include "test_dorvika_monkey.moc"
