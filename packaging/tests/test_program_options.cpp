// Each installed program answers --help and --version on standard output and refuses what it
// does not understand, all without a display: run as processes with no display to reach.
#include <QProcess>
#include <QTest>

namespace {

// Maps a program name to the path fixed at build time; any name other than kavelta or sekundor
// falls through to dorvika's path, so a misspelt row would run dorvika.
QString programPath(const QString& program) {
    if (program == QLatin1String("kavelta")) return QStringLiteral(KAVELTA_PATH);
    if (program == QLatin1String("sekundor")) return QStringLiteral(SEKUNDOR_PATH);
    return QStringLiteral(DORVIKA_PATH);
}

} // namespace

class TestProgramOptions : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the program, its arguments, the expected exit code, the first line of
    // standard output, the number of output lines and the exact standard error. Help rows expect
    // code 0 and any line count. Version rows expect exactly one line, the name followed by
    // KV_VERSION. Refused arguments expect code 2, nothing on standard output and a two-line error
    // that ends by pointing to --help.
    void answersWithoutADisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstLine"); // of standard output
        QTest::addColumn<int>("outputLines");   // -1: any number
        QTest::addColumn<QString>("errors");
        const QString version = QStringLiteral(KV_VERSION);
        // clang-format off
        QTest::newRow("kavelta --help") << "kavelta" << QStringList{"--help"} << 0 << "Использование: kavelta [параметры] [файл]" << -1 << "";
        QTest::newRow("sekundor --help") << "sekundor" << QStringList{"--help"} << 0 << "Использование: sekundor [параметры]" << -1 << "";
        QTest::newRow("dorvika -h") << "dorvika" << QStringList{"-h"} << 0 << "Использование: dorvika [параметры]" << -1 << "";
        QTest::newRow("kavelta --version") << "kavelta" << QStringList{"--version"} << 0 << "kavelta " + version << 1 << "";
        QTest::newRow("sekundor --version") << "sekundor" << QStringList{"--version"} << 0 << "sekundor " + version << 1 << "";
        QTest::newRow("dorvika -v") << "dorvika" << QStringList{"-v"} << 0 << "dorvika " + version << 1 << "";
        QTest::newRow("kavelta unknown option") << "kavelta" << QStringList{"--bogus", "a.kav"} << 2 << "" << 0 << "kavelta: неизвестный параметр «--bogus»\nСправка: kavelta --help\n";
        QTest::newRow("kavelta --summary without a folder") << "kavelta" << QStringList{"--summary"} << 2 << "" << 0 << "kavelta: у параметра «--summary» нет значения\nСправка: kavelta --help\n";
        QTest::newRow("kavelta two files") << "kavelta" << QStringList{"a.kav", "b.kav"} << 2 << "" << 0 << "kavelta: лишний аргумент «b.kav»\nСправка: kavelta --help\n";
        QTest::newRow("sekundor a file") << "sekundor" << QStringList{"a.kav"} << 2 << "" << 0 << "sekundor: лишний аргумент «a.kav»\nСправка: sekundor --help\n";
        QTest::newRow("dorvika unknown option") << "dorvika" << QStringList{"-x"} << 2 << "" << 0 << "dorvika: неизвестный параметр «-x»\nСправка: dorvika --help\n";
        // clang-format on
    }
    void answersWithoutADisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);
        QFETCH(int, outputLines);
        QFETCH(QString, errors);
        // No display and no platform named: a program that made its window would fail here.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing QT_QPA_PLATFORM as well stops an inherited setting, such as offscreen, from
        // letting the child open a window with no display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(programPath(program), arguments);
        // A minute allows for a slow start; on a timeout the process error string explains the
        // failure.
        QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        const QString errorOutput = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Standard error is compared whole, so the help and version rows also prove that nothing
        // at all was written there.
        QCOMPARE(errorOutput, errors);
        QCOMPARE(process.exitCode(), exitCode);
        // section(…, 0, 0) takes the text before the first newline, which is empty for empty
        // output and so matches the refused rows' empty firstLine.
        QCOMPARE(output.section(QLatin1Char('\n'), 0, 0), firstLine);
        // Any output must end in a newline, so counting newlines counts lines: a version row's
        // single line gives exactly one.
        QVERIFY(output.isEmpty() || output.endsWith(QLatin1Char('\n')));
        if (outputLines >= 0) QCOMPARE(output.count(QLatin1Char('\n')), outputLines);
    }

    // Checks that kavelta's help lists each option with its exact spacing and Russian wording, one
    // line apiece.
    void helpNamesTheOptions() {
        QProcess process;
        process.start(programPath(QStringLiteral("kavelta")), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        for (const char* line :
             {"  -h, --help         показать эту справку и выйти",
              "  -v, --version      показать версию программы и выйти",
              "  --summary <папка>  открыть сводку по папке с расчётами",
              "  файл               сохранённый расчёт (.kav), открываемый при запуске"})
            QVERIFY2(output.contains(QString::fromUtf8(line) + QLatin1Char('\n')),
                     qPrintable(output));
    }
};

// APPLESS: the test itself makes no QApplication, so it too runs without a display.
QTEST_APPLESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
