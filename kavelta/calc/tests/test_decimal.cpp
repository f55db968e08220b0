/*
 * Checks the decimal number type with data-driven Qt tests. The areas covered are reading typed
 * text and showing it back, exact sums, products and comparisons, conversion to double, floor
 * division, and what happens once values outgrow eighteen digits. Each _data method fills a table
 * of named rows, and its partner slot fetches the columns by name and checks one result per row.
 * One test sets binary doubles beside Decimal to show which digits doubles get wrong.
 * QTEST_APPLESS_MAIN runs the slots without creating an application object.
 */
#include "kavelta/calc/decimal.h"

#include <QTest>

#include <cmath>

using kavelta::Decimal;

class TestDecimal : public QObject {
    Q_OBJECT
private slots:
    void readsAndShows_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("leading zero") << "07" << "7";
        QTest::newRow("trailing point") << "7." << "7";
        QTest::newRow("below one") << ".5" << ".5";
        QTest::newRow("zero before point dropped") << "0.50" << ".5";
        QTest::newRow("negative below one") << "-.5" << "-.5";
        QTest::newRow("letter ends") << "1a" << "1";
        QTest::newRow("comma ends") << "1,5" << "1";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("word") << "abc" << "0";
        // Exponents and the &H prefix are read. The shown text always writes the value out in
        // full, never in exponent form.
        QTest::newRow("exponent") << "1e3" << "1000";
        QTest::newRow("negative exponent") << "1e-5" << ".00001";
        QTest::newRow("hex") << "&HFF" << "255";
        QTest::newRow("large whole written out") << "9e20" << "900000000000000000000";
        QTest::newRow("fifteen digits kept") << "123456789012345" << "123456789012345";
        // Only fifteen significant digits are shown: 1234567890123456789 rounds at its fifteenth
        // digit, 123456789012345|6789 becoming ...346, and zeros fill the dropped places so the
        // magnitude stays.
        QTest::newRow("rounded to fifteen digits") << "1234567890123456789" << "1234567890123460000";
        // A value beyond the readable range reads as 0 rather than failing, and minus zero is
        // shown without a sign.
        QTest::newRow("too large reads as zero") << "1e999" << "0";
        QTest::newRow("negative zero") << "-0" << "0";
        // clang-format on
        // clang-format off
        QTest::newRow("lone point") << "." << "0";
        QTest::newRow("second point ends") << "1.2.3" << "1.2";
        QTest::newRow("blank skipped") << " 5" << "5";
        QTest::newRow("eighteen digits") << "123456789012345678" << "123456789012346000";
        QTest::newRow("eighteen places") << ".123456789012345678" << ".123456789012346";
        // clang-format on
    }
    // Each row round-trips through read and text, so parsing and display are checked together.
    void readsAndShows() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(Decimal::read(typed).text(), shown);
    }

    // Whole parts and tenths digits of products are those of the exact decimal.
    void productsAreExact_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("wholePart");
        QTest::addColumn<int>("tenths");
        // clang-format off
        QTest::newRow("2.3 x 10") << "2.3" << "10" << "23" << "23" << 0;
        QTest::newRow("1.15 x 10") << "1.15" << "10" << "11.5" << "11" << 5;
        QTest::newRow("0.7 x 3") << ".7" << "3" << "2.1" << "2" << 1;
        QTest::newRow("1.33 x 3600") << "1.33" << "3600" << "4788" << "4788" << 0;
        // floor goes toward minus infinity, so -4.5 has the whole part -5, and the expected tenths
        // digit is 5.
        QTest::newRow("negative") << "-1.5" << "3" << "-4.5" << "-5" << 5;
        // clang-format on
    }
    void productsAreExact() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, product);
        QFETCH(QString, wholePart);
        QFETCH(int, tenths);
        const Decimal p = Decimal::read(a) * Decimal::read(b);
        QCOMPARE(p.text(), product);
        QCOMPARE(p.floor().text(), wholePart);
        QCOMPARE(p.tenthsDigit(), tenths);
    }
    void doublesWouldFail() {
        // What the same arithmetic gives in binary floating point: 0.7 x 3 has the tenths
        // digit 0 and 1.14 x 25 the whole part 28 with tenths 4, so one-place and general
        // coefficients would lose 1.2 months and a rounded-up day.
        QCOMPARE(0.7 * 3.0 < 2.1, true);
        // 0.7 * 3.0 gives 2.0999..., so ten times it floors to 20 and the last digit is 0 instead
        // of 1.
        QCOMPARE(int(std::floor(0.7 * 3.0 * 10.0)) % 10, 0);
        QCOMPARE(int(std::floor(1.14 * 25.0 * 10.0)) % 10, 4);
        // The same two products through Decimal come out exactly: .7 x 3 is 2.1 and 1.14 x 25 is
        // 28.5.
        const Decimal a = Decimal::read(u".7") * Decimal(3);
        QCOMPARE(a.tenthsDigit(), 1);
        const Decimal b = Decimal::read(u"1.14") * Decimal(25);
        QCOMPARE(b.floor().text(), QStringLiteral("28"));
        QCOMPARE(b.tenthsDigit(), 5);
    }

    void sumsAndComparisons() {
        // .1 + .2 is exactly .3 here, both as shown text and under ==.
        QCOMPARE((Decimal::read(u".1") + Decimal::read(u".2")).text(), QStringLiteral(".3"));
        QVERIFY(Decimal::read(u".1") + Decimal::read(u".2") == Decimal::read(u".3"));
        QCOMPARE((Decimal(5) - Decimal::read(u"7.25")).text(), QStringLiteral("-2.25"));
        QVERIFY(Decimal::read(u"29.99") < Decimal(30));
        QVERIFY(Decimal(-1) < Decimal());
        // Equality is by value, not by written form: 0.50 equals the Decimal built from 5 and -1.
        QVERIFY(Decimal::read(u"0.50") == Decimal(5, -1));
    }

    void comparisons_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order"); // -1: a < b, 0: equal, 1: a > b
        // clang-format off
        QTest::newRow("other exponents") << "29.99" << "30" << -1;
        QTest::newRow("equal, written apart") << "30" << "30.0" << 0;
        QTest::newRow("negatives") << "-1.5" << "-1.25" << -1;
        QTest::newRow("zero and a negative") << "0" << "-.001" << 1;
        QTest::newRow("zero and zero") << "0" << "-0" << 0;
        // The exponents 30 and -5 lie 35 places apart; the order must still come out by magnitude
        // and sign.
        QTest::newRow("too far apart to line up") << "9e30" << "1e-5" << 1;
        QTest::newRow("too far apart, negatives") << "-9e30" << "-1e-5" << -1;
        // Both values show the same fifteen-digit text, yet compare still orders them by their
        // last digit.
        QTest::newRow("large, close") << "123456789012345678" << "123456789012345677" << 1;
        // clang-format on
    }
    void comparisons() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // Each row is checked in both orders, so compare must return the negated result when its
        // arguments swap.
        QCOMPARE(compare(Decimal::read(a), Decimal::read(b)), order);
        QCOMPARE(compare(Decimal::read(b), Decimal::read(a)), -order);
    }

    void toDouble_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected");
        // clang-format off
        QTest::newRow("whole") << "1800" << 1800.0;
        QTest::newRow("tenths") << "0.1" << 0.1;
        QTest::newRow("hundredths") << "1.33" << 1.33;
        QTest::newRow("negative") << "-17.5" << -17.5;
        QTest::newRow("many digits") << "123456789012345678" << 123456789012345678.0;
        QTest::newRow("far below one") << "1e-30" << 1e-30;
        QTest::newRow("far above one") << "9e99" << 9e99;
        // clang-format on
    }
    void toDouble() {
        QFETCH(QString, value);
        QFETCH(double, expected);
        // Exactly the double the text stands for, not merely close to it.
        const double got = Decimal::read(value).toDouble();
        // On failure the message prints the value to 17 significant digits, enough to tell any two
        // doubles apart.
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17)));
    }

    void floorDivision_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("quotient");
        QTest::newRow("whole") << "75" << 30 << "2";
        QTest::newRow("fraction") << "59.5" << 30 << "1";
        // Floor division rounds down, so -1 / 30 gives -1, not 0.
        QTest::newRow("negative") << "-1" << 30 << "-1";
        QTest::newRow("tiny") << "1e-30" << 30 << "0";
        // 9e99 / 30 is 3e98, shown as 3 followed by 98 zeros.
        QTest::newRow("huge") << "9e99" << 30 << QStringLiteral("3") + QString(98, u'0');
    }
    void floorDivision() {
        QFETCH(QString, value);
        QFETCH(int, divisor);
        QFETCH(QString, quotient);
        QCOMPARE(Decimal::read(value).floorDiv(divisor).text(), quotient);
    }

    void overflowFallsBackToShownDigits() {
        // Beyond 18 digits the sum comes from doubles, rounded to what is shown.
        const Decimal big = Decimal::read(u"9e17") * Decimal(9);
        const Decimal sum = big + Decimal::read(u".5");
        QCOMPARE(sum.text(), QStringLiteral("8100000000000000000"));
        // 9e99 squared is 8.1e199, that is 81 followed by 198 zeros: 200 characters.
        QCOMPARE((Decimal::read(u"9e99") * Decimal::read(u"9e99")).text().size(), 200);
    }
};

QTEST_APPLESS_MAIN(TestDecimal)
#include "test_decimal.moc"
