/*
 * Table-driven tests of kv::CommandLine. Each row gives a sample program, which has one option
 * with a value and one file argument, a list of arguments. The test then checks the exit code,
 * what was written to standard output and standard error, and, when the program may go on, the
 * positional arguments left in the parser. An exit code of 0 follows --version and --help, and 2
 * follows every usage error. Other tests check the help text word for word and check that a
 * program declaring no arguments refuses one.
 */
#include "common/commandline.h"

#include <QTest>

namespace {

// A program as kavelta is: one file to open, and an option with a value of its own.
struct SampleCommandLine : kv::CommandLine {
    // The three strings come back in the expected output: the name starts every message and the
    // version line, the version follows it, and the description is the help text's second line.
    SampleCommandLine()
        : CommandLine(QStringLiteral("prog"), QStringLiteral("1.2.3"),
                      QStringLiteral("Прог: проба.")) {
        // The third string names the option's value, shown as <папка> in the help, so --summary
        // takes the next word as its own; the row with its own option and a file relies on that to
        // leave only a.kav as a file.
        addOption(QCommandLineOption(QStringLiteral("summary"), QStringLiteral("сводка по папке"),
                                     QStringLiteral("папка")));
        // Declaring one argument makes a second file an error and adds the Аргументы section to
        // the help.
        addArgument(QStringLiteral("файл"), QStringLiteral("расчёт, открываемый при запуске"));
    }
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the program goes on
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QStringList>("files"); // when it goes on
        // Every usage error ends with this hint, so each row with exit code 2 appends it after its
        // own message.
        const QString help = QStringLiteral("Справка: prog --help\n");
        // clang-format off
        QTest::newRow("nothing") << QStringList{} << -1 << "" << "" << QStringList{};
        QTest::newRow("a file") << QStringList{"a.kav"} << -1 << "" << "" << QStringList{"a.kav"};
        QTest::newRow("version") << QStringList{"--version"} << 0 << "prog 1.2.3\n" << "" << QStringList{};
        QTest::newRow("version short") << QStringList{"-v"} << 0 << "prog 1.2.3\n" << "" << QStringList{};
        // --version still wins after a file; the files column is not compared here because the
        // program exits.
        QTest::newRow("version with a file") << QStringList{"a.kav", "--version"} << 0 << "prog 1.2.3\n" << "" << QStringList{"a.kav"};
        QTest::newRow("unknown long option") << QStringList{"--frob"} << 2 << "" << QStringLiteral("prog: неизвестный параметр «--frob»\n") + help << QStringList{};
        QTest::newRow("unknown short option") << QStringList{"-x", "a.kav"} << 2 << "" << QStringLiteral("prog: неизвестный параметр «-x»\n") + help << QStringList{};
        QTest::newRow("option without its value") << QStringList{"--summary"} << 2 << "" << QStringLiteral("prog: у параметра «--summary» нет значения\n") + help << QStringList{};
        QTest::newRow("value to a flag") << QStringList{"--help=all"} << 2 << "" << QStringLiteral("prog: параметр «--help» не принимает значения\n") + help << QStringList{};
        // The files column lists both names, but parses() compares files only when there is no
        // exit code, so this value goes unchecked.
        QTest::newRow("one file too many") << QStringList{"a.kav", "b.kav"} << 2 << "" << QStringLiteral("prog: лишний аргумент «b.kav»\n") + help << QStringList{"a.kav", "b.kav"};
        QTest::newRow("own option and file") << QStringList{"--summary", "/x", "a.kav"} << -1 << "" << "" << QStringList{"a.kav"};
        // Qt's own options are passed over rather than rejected, and the value after -platform is
        // not taken as a file.
        QTest::newRow("qt option with a value") << QStringList{"-platform", "offscreen", "a.kav"} << -1 << "" << "" << QStringList{"a.kav"};
        QTest::newRow("qt option with equals") << QStringList{"-style=fusion"} << -1 << "" << "" << QStringList{};
        QTest::newRow("qt flag") << QStringList{"-reverse", "a.kav"} << -1 << "" << "" << QStringList{"a.kav"};
        // After -- a word beginning with a dash is a file, not an option.
        QTest::newRow("file named like an option") << QStringList{"--", "-a.kav"} << -1 << "" << "" << QStringList{"-a.kav"};
        // clang-format on
    }
    void parses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(QStringList, files);
        SampleCommandLine line;
        // The program path comes first, as argv gives it; only what follows is read as options and
        // files.
        const auto outcome = line.parse(QStringList{QStringLiteral("/usr/bin/prog")} + arguments);
        // value_or(-1) maps a missing exit code to the -1 the table uses for going on.
        QCOMPARE(outcome.exitCode.value_or(-1), exitCode);
        QCOMPARE(outcome.output, output);
        QCOMPARE(outcome.errors, errors);
        if (!outcome.exitCode) QCOMPARE(line.parser().positionalArguments(), files);
    }

    void helpListsOptionsAndArguments() {
        SampleCommandLine line;
        // Both spellings must produce the same text.
        for (const char* asked : {"--help", "-h"}) {
            const auto outcome = line.parse({QStringLiteral("prog"), QString::fromLatin1(asked)});
            QCOMPARE(outcome.exitCode.value_or(-1), 0);
            QCOMPARE(outcome.errors, QString());
            // Descriptions line up in one column: "--summary <папка>" is 17 characters, the widest
            // entry, plus two spaces gives 19; "-h, --help" (10) is padded with 9 spaces and
            // "файл" (4) with 15.
            QCOMPARE(outcome.output,
                     QStringLiteral("Использование: prog [параметры] [файл]\n"
                                    "Прог: проба.\n"
                                    "\n"
                                    "Параметры:\n"
                                    "  -h, --help         показать эту справку и выйти\n"
                                    "  -v, --version      показать версию программы и выйти\n"
                                    "  --summary <папка>  сводка по папке\n"
                                    "\n"
                                    "Аргументы:\n"
                                    "  файл               расчёт, открываемый при запуске\n"
                                    "\n"
                                    "Принимаются и параметры Qt: -platform, -style и другие.\n"));
        }
    }

    void programWithoutArgumentsTakesNone() {
        // Used directly, with no argument declared, so any positional word is one too many.
        kv::CommandLine line(QStringLiteral("sek"), QStringLiteral("2"), QStringLiteral("С."));
        const auto outcome = line.parse({QStringLiteral("sek"), QStringLiteral("x")});
        QCOMPARE(outcome.exitCode.value_or(-1), 2);
        QCOMPARE(outcome.errors, QStringLiteral("sek: лишний аргумент «x»\nСправка: sek --help\n"));
        // With no arguments declared the help leaves out the Аргументы section.
        QVERIFY(!line.helpText().contains(QStringLiteral("Аргументы")));
    }
};

// No application object is built, so these tests need no display.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
