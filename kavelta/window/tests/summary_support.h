#pragma once
// What the folder summary window's tests share: a folder of six records and a file that is
// none (read with the steps 5, 10 and 25 as of 31.12.2014), and the window's controls as the
// tests reach them.
#include "common/seams.h"
#include "formview.h"
#include "kavelta/files/reportprinter.h"
#include "kavelta/settings/settings.h"
#include "kavelta/summary/tests/records.h"
#include "kavelta/window/servicefrm.h"

#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace summarytest {

using kavelta::ServiceFrm;

// The columns of the table, as the model orders them.
enum Column {
    File,
    Name,
    Calendar,
    Preferential,
    Net,
    AsOfCal,
    AsOfPref,
    StepYears,
    StepDate,
    Errors,
    Notices,
    Failure
};

// Six records and a file that is none; read with the steps 5, 10 and 25 as of 31.12.2014.
inline void writeFolder(const QString& folder) {
    records::write(folder, QStringLiteral("a.kav"), records::good());
    records::write(folder, QStringLiteral("b.kav"), records::overlapping());
    records::write(folder, QStringLiteral("c.kav"), records::oddName());
    records::write(folder, QStringLiteral("d.kav"), records::binary());
    // Study at half the calendar length: the net service is below nought.
    records::write(folder, QStringLiteral("e.kav"),
                   records::fileText(QStringLiteral("Андреев Андрей"),
                                     {"01.01.2012|31.12.2012|0.5", "15.03.2013|31.12.2030|1"}));
    records::write(folder, QStringLiteral("f.kav"),
                   records::fileText(QStringLiteral("Борисова Анна"),
                                     {"01.01.2009|31.12.2011|0.5", "06.09.2012|31.12.2030|1"}));
}

inline QStringList prompts() {
    QStringList out;
    for (const kv::ShownMessage& m : kv::MessageBox::shown())
        out << m.prompt;
    return out;
}

inline QWidget* summaryOf(const ServiceFrm& frm) {
    return frm.findChild<QWidget*>(QStringLiteral("SummaryFrm"));
}
inline QTableView* tableOf(const QWidget& summary) {
    return formview::named<QTableView>(summary, QStringLiteral("SummaryTable"));
}

// The texts of one column, row by row as shown.
inline QStringList column(const QTableView& table, int c) {
    QStringList out;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        out << table.model()->index(row, c).data().toString();
    return out;
}

// Opens the summary of `folder` through «Файл → Сводка по папке…» and waits for the read.
inline QWidget* openSummary(ServiceFrm& frm, const QString& folder) {
    kv::FileDialog::queueAnswer(folder);
    ui(frm).action("FolderSummary")->trigger();
    QWidget* summary = summaryOf(frm);
    if (!summary) return nullptr;
    auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
    if (!QTest::qWaitForWindowExposed(summary)) return nullptr;
    if (!QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000)) return nullptr;
    return summary;
}

// The seams and settings each test starts from.
inline void prepare() {
    kv::MessageBox::clear();
    kv::FileDialog::clear();
    kavelta::files::ReportPrinter::clear();
    kv::Clock::setFixed(QDateTime(QDate(2014, 12, 31), QTime(9, 0)));
    kavelta::Settings().setServiceSteps({25, 5, 10});
    kavelta::Settings().setDismissalDayCounts(false);
    kavelta::Settings().setLanguage(kavelta::Language::Russian);
}

} // namespace summarytest

using namespace summarytest;
