// The two count methods through the real window: the program's 30-day months and the
// calendar method of the insurance-service rules, named under the totals, kept in the
// settings and taken back by undo; rows whose dates are in error left out of either.
#include "kavelta/settings/settings.h"
#include "test_entry_support.h"

#include <QLabel>

using namespace entrytest;

namespace {

// Six periods: the first and the fourth touch (the calendar method joins them), the second is
// February alone at 1.5, the fifth three whole months at 2.
void fillSixPeriods(ServiceFrm& frm) {
    const char* rows[][3] = {{"01.01.1989", "31.12.1989", "1"}, {"01.02.2019", "28.02.2019", "1.5"},
                             {"15.03.1966", "23.05.1967", "1"}, {"01.01.1990", "30.06.1990", "1"},
                             {"01.03.2000", "31.05.2000", "2"}, {"10.06.2001", "09.06.2002", "1"}};
    for (int i = 0; i < 6; ++i)
        fillQuietly(frm, i, QString::fromLatin1(rows[i][0]), QString::fromLatin1(rows[i][1]),
                    QString::fromLatin1(rows[i][2]));
    frm.calculation().setDismissalDayCounts(true);
    ui(frm).Raschet->trigger();
}

QString lengths(const ServiceFrm& frm) {
    QStringList out;
    for (size_t i = 0; i < 6; ++i)
        out << ui(frm).Text5[i]->text() + u'/' + ui(frm).Text4[i]->text();
    return out.join(u' ');
}

QString methodLine(const ServiceFrm& frm) {
    return frm.findChild<QLabel*>(QStringLiteral("MethodLine"))->text();
}

} // namespace

class TestCountMethod : public QObject {
    Q_OBJECT
private slots:
    void init() { resetWorld(); }

    void bothMethodsOnOneRecord() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillSixPeriods(frm);
        QVERIFY(ui(frm).action("Method360")->isChecked());
        QCOMPARE(lengths(frm), QStringLiteral("01-00-01/01-00-01 00-00-28/00-01-12 "
                                              "01-02-09/01-02-09 00-06-00/00-06-00 "
                                              "00-03-01/00-06-02 01-00-00/01-00-00"));
        QCOMPARE(ui(frm).Text7->text(), total(4, 0, 9));
        QCOMPARE(ui(frm).Text8->text(), total(4, 3, 24));
        QVERIFY(methodLine(frm).startsWith(
            QStringLiteral("Способ подсчёта: 30 дней в месяце (как прежде)\nдень увольнения")));

        // Whole calendar months are months, touching periods join, shared time counts once.
        ui(frm).action("MethodCalendar")->trigger();
        QVERIFY(ui(frm).action("MethodCalendar")->isChecked());
        QVERIFY(!ui(frm).action("Method360")->isChecked());
        QCOMPARE(lengths(frm), QStringLiteral("01-00-00/01-00-00 00-01-00/00-01-15 "
                                              "01-02-10/01-02-10 00-06-00/00-06-00 "
                                              "00-03-00/00-06-00 01-00-00/01-00-00"));
        QCOMPARE(ui(frm).Text7->text(), total(4, 0, 10));
        QCOMPARE(ui(frm).Text8->text(), total(4, 3, 25));
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("0 лет            3 месяцев  15 дней"));
        QCOMPARE(methodLine(frm),
                 QStringLiteral("Способ подсчёта: Календарный, по правилам подсчёта страхового "
                                "стажа\nдень увольнения — рабочий день; 0.5 — без ограничения; "
                                "гражданское учреждение"));
        QVERIFY(ui(frm).Text7->toolTip().contains(
            QStringLiteral("Объединены периоды строк 1, 4 (с 01.01.1989 по 30.06.1990)")));
        kavelta::SettingsStore::flush();
        QCOMPARE(kavelta::Settings().method(), kavelta::CountMethod::Calendar);

        // One undo takes the method back, with its lengths and its stored setting.
        ui(frm).action("UndoEdit")->trigger();
        QVERIFY(ui(frm).action("Method360")->isChecked());
        QCOMPARE(ui(frm).Text7->text(), total(4, 0, 9));
        kavelta::SettingsStore::flush();
        QCOMPARE(kavelta::Settings().method(), kavelta::CountMethod::Days360);
    }

    // The method chosen last comes back at the next start.
    void methodKeptForTheNextStart() {
        {
            ServiceFrm frm;
            QVERIFY(open(frm));
            ui(frm).action("MethodCalendar")->trigger();
            frm.close();
        }
        kavelta::SettingsStore::flush();
        ServiceFrm again;
        again.restoreSettings();
        QVERIFY(ui(again).action("MethodCalendar")->isChecked());
        QCOMPARE(again.calculation().method(), kavelta::CountMethod::Calendar);
    }

    // A reversed period and a date the calendar has not count in the totals of either method;
    // the totals say so.
    void rowsInErrorLeftOut_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("30-day months") << "Method360";
        QTest::newRow("calendar method") << "MethodCalendar";
    }
    void rowsInErrorLeftOut() {
        QFETCH(QString, method);
        ServiceFrm frm;
        QVERIFY(open(frm));
        ui(frm).action(qPrintable(method))->trigger();
        fillSixPeriods(frm);
        const QStringList before{ui(frm).Text7->text(), ui(frm).Text8->text(),
                                 ui(frm).Text9->text()};
        QCOMPARE(ui(frm).Text7->toolTip().contains(QStringLiteral("Не учтено")), false);
        fillQuietly(frm, 6, QStringLiteral("10.05.2000"), QStringLiteral("05.05.2000"), "1");
        fillQuietly(frm, 7, QStringLiteral("31.02.2004"), QStringLiteral("01.03.2005"), "1");
        ui(frm).Raschet->trigger();
        QCOMPARE((QStringList{ui(frm).Text7->text(), ui(frm).Text8->text(), ui(frm).Text9->text()}),
                 before);
        QVERIFY(ui(frm).Text7->toolTip().startsWith(QStringLiteral(
            "Не учтено строк: 2 (даты нет в календаре — 1; конец раньше начала — 1)")));
    }
};

KV_TEST_MAIN(TestCountMethod)
#include "test_count_method.moc"
