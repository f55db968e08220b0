/*
 * Checks that readNumber takes the numeric prefix of a text and that numberLiteral gives the
 * normalised text of that prefix. Reading stops at the first character that cannot continue a
 * number. Blanks, tabs and line feeds are skipped, while a carriage return, a comma or a second
 * point ends the number.
 */
#include "common/numread.h"

#include <QTest>

class TestNumRead : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("literal");
        QTest::newRow("leading zero") << "07" << 7.0 << "07";
        QTest::newRow("trailing point") << "7." << 7.0 << "7";
        QTest::newRow("point first") << ".5" << 0.5 << ".5";
        QTest::newRow("letter ends") << "1a" << 1.0 << "1";
        QTest::newRow("empty") << "" << 0.0 << "";
        QTest::newRow("comma ends") << "1,5" << 1.0 << "1";
        QTest::newRow("exponent") << "1e3" << 1000.0 << "1e3";
        // D is read as an exponent marker like E, and the literal spells it as a lowercase e.
        QTest::newRow("D exponent") << "2D2" << 200.0 << "2e2";
        QTest::newRow("negative exponent") << "15E-1" << 1.5 << "15e-1";
        QTest::newRow("exponent without digits") << "3e" << 3.0 << "3";
        QTest::newRow("exponent sign only") << "3e+" << 3.0 << "3";
        QTest::newRow("blanks inside") << " 1 2 . 5 " << 12.5 << "12.5";
        QTest::newRow("tab and line feed") << "\t-\n4" << -4.0 << "-4";
        QTest::newRow("carriage return ends") << "4\r5" << 4.0 << "4";
        QTest::newRow("plus sign") << "+3.25" << 3.25 << "3.25";
        QTest::newRow("minus point") << "-.5" << -0.5 << "-.5";
        // A sign or point with no digit reads as no number: value 0 and an empty literal, unlike a
        // bare &H prefix, whose literal is "0".
        QTest::newRow("sign alone") << "-" << 0.0 << "";
        QTest::newRow("point alone") << "." << 0.0 << "";
        QTest::newRow("word") << "abc" << 0.0 << "";
        // Prefixed hexadecimal and octal digits come back as their decimal value, in the literal
        // too.
        QTest::newRow("hex") << "&HFF" << 255.0 << "255";
        QTest::newRow("hex lower") << "&h1f" << 31.0 << "31";
        QTest::newRow("hex stops") << "&H1G" << 1.0 << "1";
        QTest::newRow("octal") << "&O17" << 15.0 << "15";
        QTest::newRow("octal stops at 8") << "&O78" << 7.0 << "7";
        QTest::newRow("prefix without digits") << "&H" << 0.0 << "0";
        QTest::newRow("ampersand alone") << "&" << 0.0 << "";
        QTest::newRow("date part") << "01." << 1.0 << "01";
        QTest::newRow("second point ends") << "1.2.3" << 1.2 << "1.2";
        // Overflow gives a value of 0 while the literal keeps the digits as read.
        QTest::newRow("too large for a double") << "1e999" << 0.0 << "1e999";
        QTest::newRow("cyrillic") << "пять" << 0.0 << "";
    }
    void reads() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, literal);
        QCOMPARE(kv::readNumber(text), value);
        QCOMPARE(kv::numberLiteral(text), literal);
    }
};

QTEST_APPLESS_MAIN(TestNumRead)
#include "test_numread.moc"
