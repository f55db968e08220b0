/*
 * Checks the main window's switch between Russian and Ukrainian against the caption table. Every
 * element must flip both ways through the menu, a fixed set of captions must stay as it was, and
 * the chosen language must be stored and come back at the next start. Column headings take a full
 * or short style read from the stored RazmerXY value at each switch. The helpers find each element
 * on the window by object name, apart from the window's own lookup, and expand grid entries into
 * one element per row. Further tests check that counted totals are rewritten in the new language
 * while the grid and name stay, and how the civil wording of the total headings and the title
 * behave after a switch.
 */
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/calc/daycount.h"
#include "kavelta/lang/captions.h"
#include "kavelta/window/servicefrm.h"
#include "store_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using kavelta::ServiceFrm;
using kavelta::lang::Language;

namespace {

using kavelta::test::resetStore;

using kavelta::test::stored;

// What the window shows for one element of the caption table, found independently of the
// window's own lookup: title, menu item, label, button, text box or tooltip.
QString shown(ServiceFrm& frm, const QString& element) {
    // The table names the window itself by its class name, which stands for the title.
    if (element == u"ServiceFrm") return frm.windowTitle();
    // Tooltip entries are a widget name plus the 8-character suffix that chopped(8) removes, so a
    // name like X.ToolTip reads the tooltip of X.
    if (element.endsWith(QStringLiteral(".ToolTip")))
        return frm.findChild<QWidget*>(element.chopped(8))->toolTip();
    // Menu actions are searched first, and the loop returns on its first match, so with duplicate
    // names the first one found is used.
    for (QAction* a : frm.menuBar()->findChildren<QAction*>(element))
        return a->text();
    if (auto* l = frm.findChild<QLabel*>(element)) return l->text();
    if (auto* b = frm.findChild<QPushButton*>(element)) return b->text();
    if (auto* t = frm.findChild<kv::MultiLineBox*>(element)) return t->text();
    // An unknown element gives a marker string instead of a null dereference, so the comparison
    // fails and names the missing element.
    return QStringLiteral("<missing %1>").arg(element);
}

// Every element of the table, grid rows expanded: (element, Russian, Ukrainian).
QList<std::tuple<QString, QString, QString>> expandedCaptions() {
    QList<std::tuple<QString, QString, QString>> all;
    for (const auto& c : kavelta::lang::captions()) {
        const QString element = QString::fromLatin1(c.element);
        const QString ru = c.text(Language::Russian), uk = c.text(Language::Ukrainian);
        // Grid entries carry (i) and expand to one element per row, (0) to (kRows - 1), each with
        // the same pair of texts.
        if (element.contains(QStringLiteral("(i)"))) {
            for (int i = 0; i < kavelta::kRows; ++i)
                all.append(
                    {QString(element).replace(QStringLiteral("(i)"), QStringLiteral("(%1)").arg(i)),
                     ru, uk});
        } else {
            all.append({element, ru, uk});
        }
    }
    return all;
}

// Captions that no language switch touches, with what they show.
QMap<QString, QString> untouched(ServiceFrm& frm) {
    QMap<QString, QString> m;
    // These six captions, Command3 and every Label8 row label make up the snapshot that must match
    // after each switch.
    for (const char* name : {"Lang", "Russian", "Ukraine", "TekData", "mnuFastKey", "monit640"})
        m[QLatin1String(name)] = shown(frm, QLatin1String(name));
    m[QStringLiteral("Command3")] = ui(frm).Command3->text();
    for (int i = 0; i < kavelta::kRows; ++i)
        m[QStringLiteral("Label8(%1)").arg(i)] = ui(frm).Label8[size_t(i)]->text();
    return m;
}

} // namespace

class TestLangLanguage : public QObject {
    Q_OBJECT
private slots:
    void init() { resetStore(); }

    // Switches to Ukrainian, Russian and Ukrainian again, so both directions are tested, including
    // a return to Ukrainian after Russian.
    void everyCaptionSwitchesBothWays() {
        ServiceFrm frm;
        frm.restoreSettings();
        const auto keep = untouched(frm);
        const auto all = expandedCaptions();
        for (Language lang : {Language::Ukrainian, Language::Russian, Language::Ukrainian}) {
            if (lang == Language::Russian)
                ui(frm).Russian->trigger(); // through the menu, as the user chooses it
            else
                ui(frm).Ukraine->trigger();
            // The Russian headings of the totals tell the enterprise type (civil here).
            const QMap<QString, QString> civil = {
                {QStringLiteral("Label6(0)"), QStringLiteral("Итого стаж работы -")},
                {QStringLiteral("Label9(0)"), QStringLiteral("календарный")},
                {QStringLiteral("Label9(1)"), QStringLiteral("льготный")}};
            // In Russian, three heading elements are expected in their civil wording instead of
            // the table's text; all others must match the table.
            for (const auto& [element, ru, uk] : all) {
                // The total boxes show the totals, in the words of the language.
                if (element == u"Text7" || element == u"Text8") continue;
                QCOMPARE(shown(frm, element),
                         lang == Language::Russian ? civil.value(element, ru) : uk);
            }
            // With nothing counted, the total box shows an empty span in the current language.
            QCOMPARE(ui(frm).Text8->text(), kavelta::TotalSpanText({}, lang));
            QCOMPARE(untouched(frm), keep);
            QCOMPARE(ui(frm).Russian->isChecked(), lang == Language::Russian);
            QCOMPARE(ui(frm).Ukraine->isChecked(), lang == Language::Ukrainian);
            // The menu choice is stored at once: 0 for Russian, 1 for Ukrainian.
            QCOMPARE(stored("Lang"),
                     lang == Language::Russian ? QStringLiteral("0") : QStringLiteral("1"));
        }
    }

    // The monitor menu stays hidden but still receives its captions at each switch.
    void hiddenMonitorMenuGetsCaptions() {
        ServiceFrm frm;
        frm.restoreSettings();
        ui(frm).Ukraine->trigger();
        QCOMPARE(ui(frm).Monit->title(), QStringLiteral("Мон\u0069тор"));
        QCOMPARE(ui(frm).Monit600->text(), QStringLiteral("Другое"));
        QVERIFY(!ui(frm).Monit->menuAction()->isVisible());
        ui(frm).Russian->trigger();
        QCOMPARE(ui(frm).Monit->title(), QStringLiteral("Разрешение монитора"));
    }

    // Heading style comes from RazmerXY. Russian uses full headings only for 1, and Ukrainian uses
    // short headings only for 0. Any other value, empty, non-numeric or absent, gives short
    // Russian and full Ukrainian headings.
    void columnHeadings_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("razmer");
        QTest::addColumn<QString>("ru1");
        QTest::addColumn<QString>("ru2");
        QTest::addColumn<QString>("uk1");
        QTest::addColumn<QString>("uk2");
        const QString fr1 = QStringLiteral("Начало периода"), fr2 = QStringLiteral("Конец периода");
        const QString sr1 = QStringLiteral("Нач. пер."), sr2 = QStringLiteral("Кон. пер.");
        const QString fu1 = QStringLiteral("Початок пер\u0069оду"),
                      fu2 = QStringLiteral("К\u0069нець пер\u0069оду");
        const QString su1 = QStringLiteral("Поч. пер."), su2 = QStringLiteral("К\u0069н. пер.");
        QTest::newRow("absent") << false << QString() << sr1 << sr2 << fu1 << fu2;
        QTest::newRow("1") << true << "1" << fr1 << fr2 << fu1 << fu2;
        QTest::newRow("0") << true << "0" << sr1 << sr2 << su1 << su2;
        QTest::newRow("2") << true << "2" << sr1 << sr2 << fu1 << fu2;
        QTest::newRow("empty") << true << "" << sr1 << sr2 << fu1 << fu2;
        QTest::newRow("not a number") << true << "да" << sr1 << sr2 << fu1 << fu2;
    }
    void columnHeadings() {
        QFETCH(bool, present);
        QFETCH(QString, razmer);
        QFETCH(QString, ru1);
        QFETCH(QString, ru2);
        QFETCH(QString, uk1);
        QFETCH(QString, uk2);
        // In the absent row the key is left out of the store entirely.
        if (present) resetStore({{"RazmerXY", razmer}});
        ServiceFrm frm;
        frm.restoreSettings();
        // Before any switch the designed full Russian headings show.
        QCOMPARE(ui(frm).Label1->text(), QStringLiteral("Начало периода"));
        ui(frm).Ukraine->trigger();
        QCOMPARE(ui(frm).Label1->text(), uk1);
        QCOMPARE(ui(frm).Label2->text(), uk2);
        ui(frm).Russian->trigger();
        QCOMPARE(ui(frm).Label1->text(), ru1);
        QCOMPARE(ui(frm).Label2->text(), ru2);
        // The rest of the switch goes on whatever the heading style.
        QCOMPARE(stored("Lang"), QStringLiteral("0"));
        // A Russian caption outside the heading style, checked to show that the rest of the switch
        // ran.
        QCOMPARE(ui(frm).Label3->text(), QStringLiteral("Коэфф."));
    }

    void headingStyleIsReadAtEverySwitch() {
        ServiceFrm frm;
        frm.restoreSettings();
        ui(frm).Russian->trigger();
        QCOMPARE(ui(frm).Label1->text(), QStringLiteral("Нач. пер."));
        // The store is changed after the window has started, so the next switch must read the
        // value afresh rather than keep one from startup.
        frm.settings().store().setValue(QStringLiteral("RazmerXY"), QStringLiteral("1"));
        ui(frm).Russian->trigger();
        QCOMPARE(ui(frm).Label1->text(), QStringLiteral("Начало периода"));
        // Written with different letter case, the key still changes the style seen by the next
        // switch, as the check below expects.
        frm.settings().store().setValue(QStringLiteral("razmerxy"), QStringLiteral("0"));
        ui(frm).Ukraine->trigger();
        QCOMPARE(ui(frm).Label1->text(), QStringLiteral("Поч. пер."));
    }

    // The heading label resizes to its text: the short Russian heading is narrower than the full
    // Ukrainian one, and the width equals the size hint.
    void headingLabelsSizeToTheirText() {
        ServiceFrm frm;
        frm.restoreSettings();
        ui(frm).Russian->trigger();
        const int shortWidth = ui(frm).Label1->width();
        ui(frm).Ukraine->trigger();
        QVERIFY(ui(frm).Label1->width() > shortWidth);
        QCOMPARE(ui(frm).Label1->width(), ui(frm).Label1->sizeHint().width());
    }

    // A switch shows the totals as they were counted, all three in the new language; the grid
    // and the name stay as they are.
    void totalsFollowTheLanguage() {
        ServiceFrm frm;
        frm.restoreSettings();
        // The dayout option is switched off if checked, so the count starts from a known setting.
        if (ui(frm).dayout->isChecked()) ui(frm).dayout->trigger();
        // One row from the start of 2000 to the start of 2005 with 2 in the third field; after
        // counting, the test expects 5 years in Text7 and Text9 and 10 in Text8.
        ui(frm).Text1[0]->setText(QStringLiteral("01.01.2000"));
        ui(frm).Text2[0]->setText(QStringLiteral("01.01.2005"));
        ui(frm).Text3[0]->setText(QStringLiteral("2"));
        ui(frm).Text6->setText(QStringLiteral("Петров\r\nПётр"));
        ui(frm).Raschet->trigger();
        // The grid row joined into one string after counting; it must stay the same after each
        // switch.
        const QString row0 = ui(frm).Text1[0]->text() + ui(frm).Text2[0]->text() +
                             ui(frm).Text3[0]->text() + ui(frm).Text4[0]->text() +
                             ui(frm).Text5[0]->text();
        for (Language lang : {Language::Ukrainian, Language::Russian}) {
            (lang == Language::Russian ? ui(frm).Russian : ui(frm).Ukraine)->trigger();
            // The expected texts come from the calc formatting functions fed the expected spans,
            // so only the language of the wording is in question.
            QCOMPARE(ui(frm).Text7->text(), kavelta::TotalSpanText({5, 0, 0}, lang));
            QCOMPARE(ui(frm).Text8->text(), kavelta::TotalSpanText({10, 0, 0}, lang));
            QCOMPARE(ui(frm).Text9->text(), kavelta::NetSpanText({5, 0, 0}, lang));
            QCOMPARE(ui(frm).Text1[0]->text() + ui(frm).Text2[0]->text() +
                         ui(frm).Text3[0]->text() + ui(frm).Text4[0]->text() +
                         ui(frm).Text5[0]->text(),
                     row0);
            QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Петров\r\nПётр"));
        }
    }

    // A switch to Russian keeps the civil wording of the totals' headings; the Ukrainian
    // table has one wording. The title takes the table's.
    void civilWordingAfterSwitch_data() {
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        // clang-format off
        QTest::newRow("Russian") << false << "Итого стаж работы -" << "календарный" << "льготный";
        QTest::newRow("Ukrainian") << true << QStringLiteral("Всього вислуга рок\u0069в -") << "Календарна" << QStringLiteral("П\u0069льгова");
        // clang-format on
    }
    void civilWordingAfterSwitch() {
        QFETCH(bool, ukrainian);
        QFETCH(QString, panel);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        ServiceFrm frm;
        frm.restoreSettings(); // empty store: civil enterprise
        // An empty store starts with the civil title, and any switch replaces it with the table's
        // title.
        QCOMPARE(frm.windowTitle(), QStringLiteral("Тевиола"));
        ukrainian ? ui(frm).Ukraine->trigger() : ui(frm).Russian->trigger();
        QCOMPARE(frm.windowTitle(), QStringLiteral("Кавелта"));
        QCOMPARE(ui(frm).Label6[0]->text(), panel);
        QCOMPARE(ui(frm).Label9[0]->text(), calendar);
        QCOMPARE(ui(frm).Label9[1]->text(), preferential);
        // Back to Russian after Ukrainian: the civil wording again.
        ui(frm).Ukraine->trigger();
        // Going through Ukrainian and back checks that the civil wording is applied at every
        // Russian switch, not only the first.
        ui(frm).Russian->trigger();
        QCOMPARE(ui(frm).Label6[0]->text(), QStringLiteral("Итого стаж работы -"));
        QCOMPARE(ui(frm).Label9[0]->text(), QStringLiteral("календарный"));
        QCOMPARE(ui(frm).Label9[1]->text(), QStringLiteral("льготный"));
        // The enterprise type itself is untouched, and choosing it again restores its wording.
        QVERIFY(ui(frm).gragd->isChecked());
        QCOMPARE(frm.calculation().enterprise(), kavelta::Enterprise::Civil);
        // Choosing the civil type again restores its title and wording.
        ui(frm).gragd->trigger();
        QCOMPARE(frm.windowTitle(), QStringLiteral("Тевиола"));
        QCOMPARE(ui(frm).Label6[0]->text(), QStringLiteral("Итого стаж работы -"));
    }

    // A stored 1 or 0 applies that language at start and keeps the stored value; any other value
    // applies neither, leaves Russian checked and keeps the value unchanged.
    void storedLanguageComesBackAtStart_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("storedAfter");
        // clang-format off
        QTest::newRow("Ukrainian") << "1" << true << "Кавелта" << "1";
        QTest::newRow("Russian") << "0" << false << "Кавелта" << "0";
        // clang-format on
        // Neither procedure runs: the designed texts and the civil title stay.
        // clang-format off
        QTest::newRow("other value") << "2" << false << "Тевиола" << "2";
        // clang-format on
    }
    void storedLanguageComesBackAtStart() {
        QFETCH(QString, lang);
        QFETCH(bool, ukrainian);
        QFETCH(QString, title);
        QFETCH(QString, storedAfter);
        resetStore({{"Lang", lang}});
        ServiceFrm frm;
        frm.restoreSettings();
        QCOMPARE(ui(frm).Ukraine->isChecked(), ukrainian);
        QCOMPARE(ui(frm).Russian->isChecked(), !ukrainian);
        QCOMPARE(frm.windowTitle(), title);
        QCOMPARE(ui(frm).Command1->text(),
                 ukrainian ? QStringLiteral("Вставити рядок") : QStringLiteral("Вставить строку"));
        // A restart in Russian shows the civil wording of the first start.
        if (!ukrainian) QCOMPARE(ui(frm).Label6[0]->text(), QStringLiteral("Итого стаж работы -"));
        QCOMPARE(stored("Lang"), storedAfter);
    }

    // The first window is destroyed at the end of the block, after the switch has stored the
    // language. The second window must come up in Ukrainian, down to the label of grid row 29 and
    // a grid tooltip.
    void switchThenRestart() {
        {
            ServiceFrm frm;
            frm.restoreSettings();
            ui(frm).Ukraine->trigger();
        }
        ServiceFrm again;
        again.restoreSettings();
        QVERIFY(ui(again).Ukraine->isChecked());
        QCOMPARE(ui(again).Label5[29]->text(), QStringLiteral("Прим\u0069тка"));
        QCOMPARE(ui(again).Text4[0]->toolTip(), QStringLiteral("П\u0456льговий"));
    }
};

KV_TEST_MAIN(TestLangLanguage)
#include "test_lang_language.moc"
