// The two lines the window «Стаж на дату» adds under the totals of the report, its preview
// and the copy of a calculation: with the option "DatesInReport", after the window was used
// in this calculation, and not otherwise.
#include "kavelta/files/report.h"
#include "kavelta/files/reportprinter.h"
#include "kavelta/settings/settings.h"
#include "test_dates_support.h"

#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace datestest;
namespace files = kavelta::files;

namespace {

QString copiedText(ServiceFrm& frm) {
    QGuiApplication::clipboard()->clear();
    ui(frm).action("CopyCalc")->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
}

QString previewedText(ServiceFrm& frm) {
    files::ReportPrinter::clear();
    ui(frm).action("PrintPreview")->trigger();
    if (files::ReportPrinter::previewed().isEmpty()) return QString();
    QStringList shown;
    const files::Report report = files::ReportPrinter::previewed().first();
    for (const files::ReportLine& line : report.lines)
        shown << files::plainText(line).trimmed();
    return shown.join(u'\n');
}

const QString kAsOfToday = QStringLiteral("Стаж на 13.12.2026: календарный — 21 год 11 месяцев "
                                          "12 дней; льготный — 26 лет 11 месяцев 12 дней");
const QString kNextStep = QStringLiteral("Ближайший рубеж стажа — 25 лет: календарный — "
                                         "31.12.2029; льготный — 31.12.2024 достигнут");

QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return QString();
    QProcess p;
    p.start(tool, {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestDatesReport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetWorld();
        files::ReportPrinter::clear();
    }

    // Without the window and the option, the copy and the report say nothing of the dates.
    void reportWithoutTheDates() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        QVERIFY(!ui(frm).action("DatesInReport")->isChecked());
        QVERIFY(!copiedText(frm).contains(QStringLiteral("Стаж на")));
        const QString report = previewedText(frm);
        QVERIFY(report.contains(QStringLiteral("Способ подсчёта")));
        QVERIFY(!report.contains(QStringLiteral("Стаж на")));
        QVERIFY(!report.contains(QStringLiteral("рубеж")));
    }

    // The option alone adds the two lines as of today; it is kept in the settings.
    void reportWithTheOption() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        ui(frm).action("DatesInReport")->trigger();
        QVERIFY(ui(frm).action("DatesInReport")->isChecked());
        const QString copied = copiedText(frm);
        QVERIFY2(copied.contains(kAsOfToday + u'\n' + kNextStep), qPrintable(copied));
        QVERIFY(previewedText(frm).contains(kAsOfToday + u'\n' + kNextStep));
        kavelta::SettingsStore::flush();
        QVERIFY(kavelta::Settings().datesInReport());

        ui(frm).action("DatesInReport")->trigger();
        QVERIFY(!copiedText(frm).contains(QStringLiteral("Стаж на")));
    }

    // The PDF file is the report the preview shows, the two lines with it.
    void pdfCarriesTheLines() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        ui(frm).action("DatesInReport")->trigger();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        kv::FileDialog::queueAnswer(pdf);
        ui(frm).action("ExportPdf")->trigger();
        QVERIFY(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        if (text.isEmpty()) QSKIP("pdftotext is not installed");
        QVERIFY2(text.contains(kAsOfToday), qPrintable(text));
        QVERIFY(text.contains(kNextStep));
    }

    // The option comes back checked at the next start, and says the lines at once.
    void optionKeptForTheNextStart() {
        {
            ServiceFrm frm;
            QVERIFY(open(frm));
            ui(frm).action("DatesInReport")->trigger();
            frm.close();
        }
        kavelta::SettingsStore::flush();
        ServiceFrm again;
        QVERIFY(open(again));
        QVERIFY(ui(again).action("DatesInReport")->isChecked());
        fillOpenRecord(again);
        QVERIFY(copiedText(again).contains(kAsOfToday));
    }

    // The window used in this calculation puts its date in the report; a new calculation with
    // the window closed leaves the lines out again.
    void reportAfterTheWindowWasUsed() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        QWidget* window = datesWindow(frm);
        retype(frm, "AsOfDate", QStringLiteral("01.06.2012"));
        window->close();
        const QString report = previewedText(frm);
        QVERIFY2(report.contains(QStringLiteral(
                     "Стаж на 01.06.2012: календарный — 7 лет 5 месяцев; льготный — 12 лет 5 "
                     "месяцев\nБлижайший рубеж стажа — 10 лет: календарный — 31.12.2014; "
                     "льготный — 31.12.2004 достигнут")),
                 qPrintable(report));

        kv::MessageBox::queueAnswer(kv::Button::No); // not saved
        ui(frm).NewSchet->trigger();
        fillOpenRecord(frm);
        QVERIFY(!copiedText(frm).contains(QStringLiteral("Стаж на")));
    }
};

KV_TEST_MAIN(TestDatesReport)
#include "test_dates_report.moc"
