// Every caption of the main window, in both languages and both enterprise wordings, fits its
// control and no control covers another. ctest runs this on screens of 96, 120 and 144 dpi:
// fonts are hinted to whole pixels, so a text that fits at one size may not at another.
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "store_support.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

using kavelta::ServiceFrm;

namespace {

// What does not fit in a label or button: its name and the sizes, or nothing.
QString overflow(QWidget* w) {
    const auto report = [w](QSize need) {
        return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
            .arg(w->objectName(), w->property("text").toString())
            .arg(need.width())
            .arg(need.height())
            .arg(w->width())
            .arg(w->height());
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->wordWrap()) {
            const QSize need = label->sizeHint();
            return need.width() <= w->width() && need.height() <= w->height() ? QString()
                                                                              : report(need);
        }
        // A wrapped label breaks between words only: each word must fit a line, and the
        // lines must fit the height.
        const QFontMetrics fm(label->font());
        int widest = 0;
        const QStringList words =
            label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& word : words)
            widest = qMax(widest, fm.horizontalAdvance(word));
        const QSize need(widest, label->heightForWidth(label->width()));
        return need.width() <= label->contentsRect().width() && need.height() <= w->height()
                   ? QString()
                   : report(need);
    }
    auto* button = qobject_cast<QPushButton*>(w);
    const QFontMetrics fm(button->font());
    const QSize need(button->sizeHint().width(), fm.height());
    return need.width() <= w->width() && need.height() <= w->height() ? QString() : report(need);
}

} // namespace

class TestServiceFrmCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The screen's resolution as ctest chose it; logged so a failure says which run.
        qInfo("logical dpi %g", QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    }

    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("language"); // the menu item chosen
        QTest::addColumn<QString>("headingStyle");
        QTest::addColumn<bool>("civil");
        QTest::newRow("as designed") << QString() << QString() << false;
        for (const char* language : {"Russian", "Ukraine"})
            for (const char* style : {"", "1", "0"})
                QTest::addRow("%s, heading style \"%s\"", language, style)
                    << QString::fromLatin1(language) << QString::fromLatin1(style) << false;
        // The civil wording of the totals headings exists in Russian only.
        QTest::newRow("civil enterprise") << "Russian" << QString() << true;
    }
    void captionsFitTheirControls() {
        QFETCH(QString, language);
        QFETCH(QString, headingStyle);
        QFETCH(bool, civil);
        QMap<QString, QString> store;
        if (!headingStyle.isEmpty()) store.insert(QStringLiteral("RazmerXY"), headingStyle);
        kavelta::test::resetStore(store);
        ServiceFrm frm;
        if (!language.isEmpty()) ui(frm).action(language.toLatin1().constData())->trigger();
        if (civil) ui(frm).gragd->trigger();
        ui(frm).Command3->setText(QStringLiteral("13.12.2026"));

        auto* client = frm.findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        const auto controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QStringList faults;
        for (QWidget* w : controls) {
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w)) continue;
            const QString fault = overflow(w);
            if (!fault.isEmpty()) faults << fault;
        }
        // A label that grew to its text must not run into its neighbour.
        for (qsizetype a = 0; a < controls.size(); ++a)
            for (qsizetype b = a + 1; b < controls.size(); ++b)
                if (controls[a]->geometry().intersects(controls[b]->geometry()))
                    faults << QStringLiteral("%1 overlaps %2")
                                  .arg(controls[a]->objectName(), controls[b]->objectName());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

KV_TEST_MAIN(TestServiceFrmCaptions)
#include "test_servicefrm_captions.moc"
