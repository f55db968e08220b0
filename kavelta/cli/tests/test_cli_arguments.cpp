// What `kavelta-cli` makes of its arguments: the dates it takes, the values it refuses and
// why, the help and the version; and the program itself, run as a shell runs it.
#include "clirun.h"

#include "kavelta/cli/clirequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using clirun::run;

// Checks date parsing, the refusal of each bad argument with exit code 2, the help and version,
// and the built program run as a separate process.
class TestCliArguments : public QObject {
    Q_OBJECT
private slots:
    // Two forms are accepted: dd.MM.yyyy and yyyy-MM-dd, with blanks trimmed. Anything else, or a
    // day the calendar lacks, gives a null QDate.
    void parseDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // clang-format off
        QTest::newRow("dd.mm.yyyy")       << "05.03.2024"  << QDate(2024, 3, 5);
        QTest::newRow("yyyy-mm-dd")       << "2024-03-05"  << QDate(2024, 3, 5);
        QTest::newRow("blanks around")    << " 29.02.2024 " << QDate(2024, 2, 29);
        // 2023 is not a leap year, so 29 February does not exist and the result is null.
        QTest::newRow("no such day")      << "29.02.2023"  << QDate();
        QTest::newRow("two-digit year")   << "05.03.24"    << QDate();
        QTest::newRow("slashes")          << "05/03/2024"  << QDate();
        QTest::newRow("mixed")            << "2024.03.05"  << QDate();
        QTest::newRow("empty")            << ""            << QDate();
        // clang-format on
    }
    void parseDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(kavelta::cli::parseDate(text), date);
    }

    // Each row gives the arguments and the reason text. Every case must print nothing on standard
    // output and end with exit code 2.
    void wrongArguments_sayWhyAndEndWith2_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("no command")       << QStringList{}                                          << "не указана команда: show, check или summary";
        QTest::newRow("unknown command")  << QStringList{"list", "a.kav"}                           << "неизвестная команда «list»: нужна show, check или summary";
        QTest::newRow("no files")         << QStringList{"summary"}                                 << "не указан ни один файл";
        QTest::newRow("format")           << QStringList{"summary", "a.kav", "--format", "xml"}     << "неверное значение «xml» у параметра «--format»";
        // xlsx is a format of summary only; for check it is refused like any unknown value.
        QTest::newRow("xlsx for check")   << QStringList{"check", "a.kav", "--format", "xlsx"}      << "неверное значение «xlsx» у параметра «--format»";
        QTest::newRow("as-of")            << QStringList{"summary", "a.kav", "--as-of", "31.02.2024"} << "неверное значение «31.02.2024» у параметра «--as-of»";
        QTest::newRow("steps")            << QStringList{"summary", "a.kav", "--steps", "1,x"}      << "неверное значение «1,x» у параметра «--steps»";
        // The text "5,101" is refused whole, because one of its steps is above 100.
        QTest::newRow("step over 100")    << QStringList{"summary", "a.kav", "--steps", "5,101"}    << "неверное значение «5,101» у параметра «--steps»";
        QTest::newRow("by")               << QStringList{"summary", "a.kav", "--by", "net"}         << "неверное значение «net» у параметра «--by»";
        QTest::newRow("sort")             << QStringList{"summary", "a.kav", "--sort", "age"}       << "неверное значение «age» у параметра «--sort»";
        QTest::newRow("method")           << QStringList{"summary", "a.kav", "--method", "365"}     << "неверное значение «365» у параметра «--method»";
        QTest::newRow("lang")             << QStringList{"summary", "a.kav", "--lang", "de"}        << "неверное значение «de» у параметра «--lang»";
        QTest::newRow("due, one date")    << QStringList{"summary", "a.kav", "--due", "01.01.2024"} << "у параметра «--due» два значения: --due ОТ ДО";
        // The "=" form carries a single value, so it is reported as lacking the second date, not
        // as a bad value.
        QTest::newRow("due with =")       << QStringList{"summary", "a.kav", "--due=01.01.2024"}    << "у параметра «--due» два значения: --due ОТ ДО";
        QTest::newRow("due, bad end")     << QStringList{"summary", "a.kav", "--due", "01.01.2024", "x"} << "неверное значение «x» у параметра «--due»";
        // An end date before the start date is blamed on the end value.
        QTest::newRow("due, reversed")    << QStringList{"summary", "a.kav", "--due", "01.02.2024", "31.01.2024"} << "неверное значение «31.01.2024» у параметра «--due»";
        QTest::newRow("unknown option")   << QStringList{"summary", "a.kav", "--colour"}            << "неизвестный параметр «--colour»";
        // clang-format on
    }
    void wrongArguments_sayWhyAndEndWith2() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // The Folder sets up the private settings and makes the temporary folder current, so the
        // rows that name a.kav find it.
        clirun::Folder folder;
        const clirun::Run r = run(arguments);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err,
                 QStringLiteral("kavelta-cli: %1\nСправка: kavelta-cli --help\n").arg(reason));
    }

    // With --lang uk, both the complaint and the help hint come out in Ukrainian.
    void wrongArgument_inUkrainian() {
        clirun::Folder folder;
        QCOMPARE(run({"summary", "a.kav", "--lang", "uk", "--sort", "age"}).err,
                 QStringLiteral("kavelta-cli: неправильне значення «age» у параметра «--sort»\n"
                                "Довідка: kavelta-cli --help\n"));
    }

    // Help and version go to standard output with code 0. The version line embeds the KV_VERSION
    // value supplied by the build.
    void helpAndVersion_endWith0() {
        clirun::Folder folder;
        const clirun::Run help = run({"--help"});
        QCOMPARE(help.code, 0);
        QVERIFY(
            help.out.startsWith("Использование: kavelta-cli [параметры] [команда] [пути...]\n"));
        QVERIFY(help.out.contains("--due <ОТ ДО>"));
        const clirun::Run version = run({"--version"});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, QByteArray("kavelta-cli " KV_VERSION "\n"));
    }

    // The program as built: the output on standard output, the complaints on standard error,
    // the status as the shell sees it.
    void program_writesItsStreamsAndStatus() {
        clirun::Folder folder;
        QProcess cli;
        cli.start(QStringLiteral(KAVELTA_CLI_PATH),
                  {"summary", "a.kav", "d.kav", "--format", "json", "--as-of", "2014-12-31"});
        // The built program is given 30 seconds to finish before the check fails.
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        // d.kav cannot be read, so the code is 2. Its reason goes into the JSON records, not to
        // standard error, which stays empty.
        QCOMPARE(cli.exitCode(), 2);
        const QJsonObject doc = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        QCOMPARE(doc["as_of"].toString(), QStringLiteral("2014-12-31"));
        QCOMPARE(doc["records"][0]["name"].toString(), QStringLiteral("Иванов Иван"));
        QCOMPARE(cli.readAllStandardError(), QByteArray());

        // Options may come before the paths. A refused value leaves standard output empty and
        // writes the reason and the help hint to standard error.
        cli.start(QStringLiteral(KAVELTA_CLI_PATH), {"summary", "--sort", "age", "a.kav"});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 2);
        QCOMPARE(cli.readAllStandardOutput(), QByteArray());
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()),
                 QStringLiteral("kavelta-cli: неверное значение «age» у параметра «--sort»\n"
                                "Справка: kavelta-cli --help\n"));
    }
};

// No application object is created; the slots call runCli in this process, except the last one,
// which starts the program.
QTEST_APPLESS_MAIN(TestCliArguments)
#include "test_cli_arguments.moc"
