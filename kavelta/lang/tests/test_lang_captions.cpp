/*
 * Pins down the caption tables by exact code points and by structure. Selected Ukrainian texts are
 * compared with strings spelled with escapes, and the Cyrillic і and ї are allowed only in four
 * named rows. Element names must be unique and in the expected order, and columnHeadings is
 * checked across both languages and several style values. The test runs without an application
 * object.
 */
#include "kavelta/lang/captions.h"

#include <QSet>
#include <QTest>

using kavelta::lang::Language;

namespace {

// Spelled with escapes so that a Cyrillic і slipped in for a Latin i (or the other way
// round) shows up: the eye cannot tell them apart.
QString u16(const char16_t* s) {
    // Builds a QString from a null-terminated UTF-16 literal, so each escape in the expected
    // strings stands for exactly one code unit.
    return QString::fromUtf16(s);
}

} // namespace

class TestLangCaptions : public QObject {
    Q_OBJECT
private slots:
    void ukrainianCodePoints_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("expected");
        // Latin i is \u0069, Cyrillic і \u0456, ї \u0457, Latin C \u0043, Latin I \u0049.
        // clang-format off
        QTest::newRow("options: Latin i, Cyrillic yi") << "Option1" << u16(u"Опц\u0069\u0457");
        QTest::newRow("power structures: Latin C") << "Sila" << u16(u"\u0043илов\u0069 структури");
        QTest::newRow("name heading: Latin I") << "Label7" << u16(u"Пр\u0069звище, \u0049м'я, По батьков\u0069");
        QTest::newRow("intervals: both i") << "SelInterval" << u16(u"Ведення \u0069нтервал\u0456в");
        QTest::newRow("result heading: both i") << "Label4(0)" << u16(u"Всього (рок\u0069в,м\u0069сяц\u0069в,дн\u0456в)");
        QTest::newRow("preferential tooltip: Cyrillic i") << "Text4(i).ToolTip" << u16(u"П\u0456льговий");
        QTest::newRow("preferential heading: Latin i") << "Label9(1)" << u16(u"П\u0069льгова");
        QTest::newRow("note button") << "Label5(i)" << u16(u"Прим\u0069тка");
        QTest::newRow("open: access letter") << "OpenFile" << u16(u"З&авантажити дан\u0069");
        QTest::newRow("dismissal day") << "dayout" << u16(u"День зв\u0069льнення вважати робоч\u0069м днем");
        QTest::newRow("study: Russian word kept") << "kof05" << u16(u"Считать 0.5 - Коеф\u0069ц. учебы");
        QTest::newRow("exit") << "Exit1" << u16(u"Вих\u0069д");
        QTest::newRow("net heading") << "Label6(1)" << u16(u"Ч\u0069ста п\u0069льгова рок\u0069в");
        QTest::newRow("enterprise type: Russian kept") << "tippredpr" << u16(u"Тип предприятия");
        // clang-format on
    }
    void ukrainianCodePoints() {
        QFETCH(QString, element);
        QFETCH(QString, expected);
        const auto* row = kavelta::lang::findCaption(element);
        // QVERIFY leaves the test on failure, so an element missing from the table fails here,
        // before the row is dereferenced.
        QVERIFY(row);
        QCOMPARE(row->text(Language::Ukrainian), expected);
    }

    // The Cyrillic і and ї occur in exactly four Ukrainian texts; everywhere else the
    // Latin i stands in for them, and no Russian text carries either.
    void cyrillicUkrainianLettersOnlyWhereExpected() {
        // Every classic row is checked against this set by element name: a row outside the set
        // that carries і or ї fails, and so does a listed row whose text lacks them.
        const QSet<QString> allowed = {QStringLiteral("SelInterval"), QStringLiteral("Label4(0)"),
                                       QStringLiteral("Text4(i).ToolTip"),
                                       QStringLiteral("Option1")};
        for (const auto& c : kavelta::lang::captions()) {
            const QString name = QString::fromLatin1(c.element);
            const QString uk = c.text(Language::Ukrainian);
            const bool has = uk.contains(QChar(0x456)) || uk.contains(QChar(0x457));
            QVERIFY2(has == allowed.contains(name), qPrintable(name));
            const QString ru = c.text(Language::Russian);
            QVERIFY2(!ru.contains(QChar(0x456)) && !ru.contains(QChar(0x457)), qPrintable(name));
            // Every row must also have both of its texts non-empty.
            QVERIFY2(!ru.isEmpty() && !uk.isEmpty(), qPrintable(name));
        }
    }

    void elementsAreUniqueAndOrdered() {
        // seen catches a repeated name on its second appearance; order keeps the names as the
        // table lists them, for the position checks that follow.
        QSet<QString> seen;
        QStringList order;
        for (const auto& c : kavelta::lang::captions()) {
            const QString name = QString::fromLatin1(c.element);
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
            order << name;
        }
        // The title comes first; the grid rows close the table.
        QCOMPARE(order.first(), QStringLiteral("ServiceFrm"));
        // MyFile at index 1 puts the menu right after the title, and Exit1 before Label3 ends the
        // menu ahead of the labels.
        QCOMPARE(order.indexOf("MyFile"), 1);
        QVERIFY(order.indexOf("Exit1") < order.indexOf("Label3"));
        QCOMPARE(order.last(), QStringLiteral("Text4(i).ToolTip"));
        QVERIFY(!kavelta::lang::findCaption(u"Lang"));    // the language menu keeps its text
        QVERIFY(!kavelta::lang::findCaption(u"TekData")); // so do the date item and Command3
        QVERIFY(!kavelta::lang::findCaption(u"Command3"));
    }

    void headings_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The languages are carried as ints in the data table and turned back into a Language in
        // headings().
        const int ru = int(Language::Russian), uk = int(Language::Ukrainian);
        const QString fullRu1 = QStringLiteral("Начало периода"),
                      fullRu2 = QStringLiteral("Конец периода");
        const QString shortRu1 = QStringLiteral("Нач. пер."),
                      shortRu2 = QStringLiteral("Кон. пер.");
        const QString fullUk1 = u16(u"Початок пер\u0069оду"),
                      fullUk2 = u16(u"К\u0069нець пер\u0069оду");
        const QString shortUk1 = QStringLiteral("Поч. пер."), shortUk2 = u16(u"К\u0069н. пер.");
        // The rows trace columnHeadings' cases: absent, 2 and 0.5 give the short Russian and the
        // full Ukrainian headings, 1 switches Russian to the full ones, and 0 switches Ukrainian
        // to the short ones. The absent rows still carry 0.0 in the value column, but present is
        // false, so it is never used.
        QTest::newRow("ru absent") << ru << false << 0.0 << shortRu1 << shortRu2;
        QTest::newRow("uk absent") << uk << false << 0.0 << fullUk1 << fullUk2;
        QTest::newRow("ru 1") << ru << true << 1.0 << fullRu1 << fullRu2;
        QTest::newRow("uk 1") << uk << true << 1.0 << fullUk1 << fullUk2;
        QTest::newRow("ru 0") << ru << true << 0.0 << shortRu1 << shortRu2;
        QTest::newRow("uk 0") << uk << true << 0.0 << shortUk1 << shortUk2;
        QTest::newRow("ru 2") << ru << true << 2.0 << shortRu1 << shortRu2;
        QTest::newRow("uk 2") << uk << true << 2.0 << fullUk1 << fullUk2;
        QTest::newRow("uk 0.5") << uk << true << 0.5 << fullUk1 << fullUk2;
    }
    void headings() {
        QFETCH(int, language);
        QFETCH(bool, present);
        QFETCH(double, value);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // present chooses between an engaged optional and nullopt, so the placeholder value of an
        // absent row never reaches columnHeadings.
        const auto h = kavelta::lang::columnHeadings(Language(language),
                                                     present ? std::optional(value) : std::nullopt);
        QCOMPARE(h.start, start);
        QCOMPARE(h.end, end);
    }
};

QTEST_APPLESS_MAIN(TestLangCaptions)
#include "test_lang_captions.moc"
