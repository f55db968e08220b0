/*
 * Checks the interval arithmetic without a window: reading one field text as a whole number, the
 * two-digit form, and each field's valid range and full length. It also runs calculate over the
 * shared span rows and some hand-made field sets. calculate takes the twelve field texts and
 * returns a Calculation whose outcome, fieldsRead, rewritten texts, marks and outputs are
 * compared. textsOf and stopOf translate between the shared rows and that Calculation.
 */
#include "sekundor/interval.h"
#include "spancases.h"

#include <QTest>

#include <limits>

using sek::Outcome;

namespace {

// Lays the first moment's six texts and then the second's into the array in field order, from day
// to second.
std::array<QString, sek::kFieldCount> textsOf(const QString& from, const QString& to) {
    const QStringList f = sektest::fieldsOf(from) + sektest::fieldsOf(to);
    std::array<QString, sek::kFieldCount> t;
    for (int i = 0; i < sek::kFieldCount; ++i)
        t[i] = f[i];
    return t;
}

// Overflow and ValueTooLarge both become "overflow", the word the span rows use for a result that
// is too large. Shown becomes the empty stop of a shown row, and FieldsInvalid gets a word no span
// row uses, so that outcome fails the comparison.
QString stopOf(Outcome o) {
    switch (o) {
    case Outcome::Overflow:
    case Outcome::ValueTooLarge:
        return QStringLiteral("overflow");
    case Outcome::InvalidDate:
        return QStringLiteral("invalid date");
    case Outcome::FieldsInvalid:
        return QStringLiteral("fields invalid");
    case Outcome::Shown:
        break;
    }
    return QString();
}

} // namespace

class TestInterval : public QObject {
    Q_OBJECT
private slots:
    void readFieldValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("value");
        QTest::newRow("leading zero") << "07" << true << 7;
        QTest::newRow("empty") << "" << true << 0;
        // Halves round to the even neighbour: .5 to 0, 2.5 to 2, 3.5 to 4 and -2.5 to -2.
        QTest::newRow("half to even, down") << ".5" << true << 0;
        QTest::newRow("2.5 to 2") << "2.5" << true << 2;
        QTest::newRow("3.5 to 4") << "3.5" << true << 4;
        QTest::newRow("-2.5 to -2") << "-2.5" << true << -2;
        // Reading stops at the first character that cannot continue a number, and a text with no
        // leading number reads 0, as the empty text does.
        QTest::newRow("letter after digit") << "1a" << true << 1;
        QTest::newRow("letter first") << "a1" << true << 0;
        QTest::newRow("exponent") << "1e3" << true << 1000;
        // Blanks are skipped even between digits, so " 1 2" reads 12.
        QTest::newRow("blanks skipped") << " 1 2" << true << 12;
        QTest::newRow("negative") << "-1" << true << -1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
        QTest::newRow("one past the largest") << "2147483648" << false << 0;
        // 2147483647.5 lies halfway and its lower neighbour is odd, so it rounds up to 2147483648,
        // one past the largest int.
        QTest::newRow("rounds past the largest") << "2147483647.5" << false << 0;
        QTest::newRow("exponent too large") << "1e10" << false << 0;
    }
    void readFieldValue() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QFETCH(int, value);
        const auto v = sek::readFieldValue(text);
        QCOMPARE(v.has_value(), fits);
        if (fits) QCOMPARE(*v, value);
    }

    void twoDigitForm_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << 7 << "07";
        QTest::newRow("two digits") << 10 << "10";
        QTest::newRow("zero") << 0 << "00";
        QTest::newRow("three digits keep the last two") << 123 << "23";
        QTest::newRow("negative") << -5 << "-5";
    }
    void twoDigitForm() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(sek::twoDigitForm(value), text);
    }

    void validValues_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("full");
        const int years = std::numeric_limits<int>::max();
        // Day to second occupy indexes 0-5 for the first moment and 6-11 for the second, with the
        // same ranges for both.
        for (int moment : {0, 6}) { // the index of the moment's first field
            const QByteArray row = moment ? "second moment " : "first moment ";
            QTest::newRow(row + "day") << moment + 0 << 1 << 31 << 2;
            QTest::newRow(row + "month") << moment + 1 << 1 << 12 << 2;
            QTest::newRow(row + "year") << moment + 2 << 0 << years << 4;
            QTest::newRow(row + "hour") << moment + 3 << 0 << 23 << 2;
            QTest::newRow(row + "minute") << moment + 4 << 0 << 59 << 2;
            QTest::newRow(row + "second") << moment + 5 << 0 << 59 << 2;
        }
    }
    void validValues() {
        QFETCH(int, field);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, full);
        QVERIFY(sek::isValidValue(field, lowest));
        QVERIFY(sek::isValidValue(field, highest));
        QVERIFY(!sek::isValidValue(field, lowest - 1));
        // The year's top value is the largest int, where adding one would overflow, so that check
        // is skipped.
        if (highest < std::numeric_limits<int>::max())
            QVERIFY(!sek::isValidValue(field, highest + 1));
        QCOMPARE(sek::fullLength(field), full);
    }

    void spans_data() { sektest::addSpanRows(); }
    void spans() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, outputs);
        QFETCH(QString, stop);
        const sek::Calculation c = sek::calculate(textsOf(from, to));
        QCOMPARE(stopOf(c.outcome), stop);
        // Every row, even a stopped one, reads all twelve fields, so overflow and an invalid date
        // are found after the reading is done.
        QCOMPARE(c.fieldsRead, 12);
        if (stop.isEmpty()) QCOMPARE(QStringList(c.outputs.begin(), c.outputs.end()), outputs);
    }

    // Around the backward limit the hours, not the seconds, leave the 32-bit range.
    void spanTextsAtTheLimits_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("fits");
        QTest::newRow("largest") << std::numeric_limits<int>::max() << true;
        // -2147482800 is exactly -596523 hours; one second lower needs -596524 hours.
        QTest::newRow("backward limit") << -2147482800 << true;
        QTest::newRow("one past the backward limit") << -2147482801 << false;
        QTest::newRow("smallest") << std::numeric_limits<int>::min() << false;
    }
    void spanTextsAtTheLimits() {
        QFETCH(int, seconds);
        QFETCH(bool, fits);
        QCOMPARE(sek::spanTexts(seconds).has_value(), fits);
    }

    void rewriteAndMarks() {
        // Months, minutes and seconds come back in two-digit form when valid ("7" becomes "07",
        // and "1a" is read as 1 and becomes "01"). Days, years and hours stay as typed. The
        // out-of-range day 32, month 13, hour 24 and minute 60 keep their text and are marked.
        const std::array<QString, 12> texts = {"7",  "7",  "2004", "5",  "5",  "0",
                                               "32", "13", "1",    "24", "60", "1a"};
        const sek::Calculation c = sek::calculate(texts);
        QCOMPARE(c.outcome, Outcome::FieldsInvalid);
        const std::array<QString, 12> shown = {"7",  "07", "2004", "5",  "05", "00",
                                               "32", "13", "1",    "24", "60", "01"};
        QCOMPARE(c.texts, shown);
        const std::array<bool, 12> marked = {false, false, false, false, false, false,
                                             true,  true,  false, true,  true,  false};
        QCOMPARE(c.marked, marked);
    }

    void impossibleDateWithInvalidFieldOnlyMarks() {
        // April has no 31st, yet the out-of-range hour 24 decides the outcome: marked fields come
        // before the date check.
        const std::array<QString, 12> texts = {"31", "04", "2004", "00", "00", "00",
                                               "01", "01", "2004", "24", "00", "00"};
        QCOMPARE(sek::calculate(texts).outcome, Outcome::FieldsInvalid);
    }

    void numberTooLargeStopsReading() {
        // The year "1e10" of the second moment is too large for an int. Reading stops there after
        // eight fields, so the month before it is already "03" and the minute after it keeps "5".
        const std::array<QString, 12> texts = {"1", "2", "2004", "0", "0", "0",
                                               "1", "3", "1e10", "0", "5", "0"};
        const sek::Calculation c = sek::calculate(texts);
        QCOMPARE(c.outcome, Outcome::ValueTooLarge);
        QCOMPARE(c.fieldsRead, 8);
        QCOMPARE(c.texts[7], QStringLiteral("03"));
        QCOMPARE(c.texts[10], QStringLiteral("5"));
    }

    // A year typed in exponent form past 9999 is counted in full, not cut to four digits.
    void yearsPast9999CountInFull() {
        std::array<QString, 12> texts = {"1", "01", "1e4", "0", "00", "00",
                                         "1", "01", "1e4", "0", "00", "01"};
        // Years 10000 and 10000, one second apart, give 1. Then 10000 to 100000 spans 90000 years,
        // far past 2147483647 seconds.
        sek::Calculation c = sek::calculate(texts);
        QCOMPARE(c.outcome, Outcome::Shown);
        QCOMPARE(c.outputs[0], QStringLiteral("1"));
        texts[8] = QStringLiteral("1e5");
        c = sek::calculate(texts);
        QCOMPARE(c.outcome, Outcome::Overflow);
    }
};

// No application object is made, since only the arithmetic is called.
QTEST_APPLESS_MAIN(TestInterval)
#include "test_interval.moc"
