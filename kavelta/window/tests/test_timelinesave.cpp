// «Сохранить рисунок…»: the picture written as PNG or SVG, whole or not at all, and the
// reason when it cannot be written.
#include "common/testing/kvtest.h"
#include "kavelta/calc/recordcheck.h"
#include "kavelta/window/timelinesave.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kavelta;

// Lets Language be a QTest data column, as refused_data and QFETCH need.
Q_DECLARE_METATYPE(kavelta::Language)

namespace {

TimelineLayout overlapping() {
    const std::vector<RowTexts> rows{{"01.01.2001", "31.12.2002"}, {"01.07.2002", "30.06.2003"}};
    return layOutTimeline(rows, checkRecord(rows, {}), QDate(2024, 6, 15));
}

// An unreadable file gives an empty array, so the SVG checks fail instead of crashing.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestTimelineSave : public QObject {
    Q_OBJECT

private slots:
    // A PNG twice the size asked for, drawn as the view draws: the shared days in the
    // check's error colour somewhere on it.
    void pngReplacesAnOldFile() {
        QTemporaryDir dir;
        // The extension is upper case, and the save is still expected to succeed.
        const QString path = dir.filePath(QStringLiteral("record.PNG"));
        QFile old(path);
        // A file with content already stands at the name, so the save must replace it.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        // An empty reason means the picture was written.
        QCOMPARE(saveTimelinePicture(path, overlapping(), Language::Russian, QApplication::font(),
                                     {400, 150}),
                 QString());
        const QImage image(path, "PNG");
        // 400 by 150 was asked for, so a twice-as-large PNG is 800 by 300.
        QCOMPARE(image.size(), QSize(800, 300));
        bool error = false;
        for (int y = 0; y < image.height() && !error; ++y)
            for (int x = 0; x < image.width() && !error; ++x)
                error = image.pixel(x, y) == qRgb(190, 0, 0);
        QVERIFY(error);
        // Only the target is in the folder; no temporary or extra file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{"record.PNG"}); // no file left beside
    }

    // An SVG of the size asked for, its words as text.
    void svgKeepsItsWords() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record.svg"));
        QCOMPARE(saveTimelinePicture(path, overlapping(), Language::Ukrainian, QApplication::font(),
                                     {400, 150}),
                 QString());
        const QString svg = QString::fromUtf8(contents(path));
        QVERIFY(svg.startsWith(QStringLiteral("<?xml")));
        // The SVG keeps the requested size, not the doubled PNG size.
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 400 150\"")));
        QVERIFY(svg.contains(QStringLiteral("перетин")));
        QVERIFY(svg.contains(QStringLiteral("2002")));
    }

    // Columns: the file name within the temporary folder, the language, and the expected start of
    // the reason.
    void refused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("reasonStart");
        const Language ru = Language::Russian, uk = Language::Ukrainian;
        // clang-format off
        QTest::newRow("no picture extension") << "record.jpg" << ru << "имя файла должно кончаться на .png или .svg";
        QTest::newRow("no picture extension, Ukrainian") << "record" << uk << "ім'я файлу має закінчуватися на .png або .svg";
        // No "missing" folder is ever created, so the save has no folder to write into.
        QTest::newRow("folder missing") << "missing/record.png" << ru << "папка ";
        QTest::newRow("folder missing, Ukrainian") << "missing/record.svg" << uk << "папка ";
        // refused() makes taken.png a folder, so writing a file there fails.
        QTest::newRow("a folder of that name") << "taken.png" << ru << "ошибка записи (";
        // clang-format on
    }
    // Nothing is written and what stood at the name stays.
    void refused() {
        QFETCH(QString, name);
        QFETCH(Language, language);
        QFETCH(QString, reasonStart);
        QTemporaryDir dir;
        // This runs for every row, and the last check then shows that nothing else was added.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
        const QString reason = saveTimelinePicture(dir.filePath(name), overlapping(), language,
                                                   QApplication::font(), {400, 150});
        QVERIFY2(reason.startsWith(reasonStart), qPrintable(reason));
        // For the missing-folder rows, the reason also ends with that language's "does not exist".
        if (name.startsWith(u"missing"))
            QVERIFY2(reason.endsWith(language == Language::Russian
                                         ? QStringLiteral(" не существует")
                                         : QStringLiteral(" не існує")),
                     qPrintable(reason));
        // Lists folders as well as files, so neither a partly written file nor a new folder passes
        // unseen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"taken.png"});
    }

    // Each label is followed by its pattern, with '|' between every part.
    void filterOffersBothFormats() {
        QCOMPARE(pictureFileFilter(),
                 QStringLiteral("Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg"));
    }
};

KV_TEST_MAIN(TestTimelineSave)
#include "test_timelinesave.moc"
