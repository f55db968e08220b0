// The as-of date and the steps as typed, the cells of the steps and the two lines said under
// the totals, in both languages.
#include "kavelta/calc/servicedatestext.h"

#include <QTest>

using namespace kavelta;

// Registers Language with Qt's meta-type system so QTest::addColumn<Language> and QFETCH can carry
// it through the data rows.
Q_DECLARE_METATYPE(kavelta::Language)

namespace {

// Short names for the two languages, used throughout the data rows below.
const Language ru = Language::Russian, uk = Language::Ukrainian;

// Reads a test date as dd.MM.yyyy, with the word "none" standing for a missing date; text that
// does not parse gives an invalid QDate inside the optional, not nullopt.
std::optional<QDate> date(const QString& text) {
    if (text == u"none") return std::nullopt;
    return QDate::fromString(text, u"dd.MM.yyyy");
}

// "20: 02.09.2010 | none": a step and its calendar and preferential dates.
std::vector<StepDates> steps(const QStringList& lines) {
    std::vector<StepDates> out;
    for (const QString& line : lines) {
        // Splits once at the colon: the part before is the step in years, the part after holds
        // both dates split at '|', so every data line needs one colon and one '|'.
        const QStringList years = line.split(u':');
        const QStringList dates = years[1].split(u'|');
        // The braced fields go in the order step in years, calendar date, preferential date;
        // trimming lets blanks sit around the '|'.
        out.push_back({years[0].toInt(), date(dates[0].trimmed()), date(dates[1].trimmed())});
    }
    return out;
}

} // namespace

class TestServiceDatesText : public QObject {
    Q_OBJECT
private slots:
    // Rows give typed text and the expected reading; the accepted range 01.01.1900–31.12.2199 is
    // checked at both ends and one day past each, and only a two-digit day and month with a
    // four-digit year are read.
    void asOfDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // dd.mm.yyyy or "none"
        // clang-format off
        QTest::newRow("a date") << "13.12.2026" << "13.12.2026";
        QTest::newRow("blanks around it") << " 01.03.2020 " << "01.03.2020";
        QTest::newRow("the first date taken") << "01.01.1900" << "01.01.1900";
        QTest::newRow("the last date taken") << "31.12.2199" << "31.12.2199";
        QTest::newRow("leap day") << "29.02.2024" << "29.02.2024";
        QTest::newRow("no such day") << "31.02.2024" << "none";
        QTest::newRow("not a leap year") << "29.02.2023" << "none";
        QTest::newRow("before 1900") << "31.12.1899" << "none";
        QTest::newRow("after 2199") << "01.01.2200" << "none";
        // Four digits alone are not enough: year 0202 lies below 1900, and the row expects none.
        QTest::newRow("a year typed short") << "13.12.0202" << "none";
        QTest::newRow("single digits") << "1.2.2024" << "none";
        QTest::newRow("other separators") << "13-12-2026" << "none";
        QTest::newRow("two-digit year") << "13.12.26" << "none";
        QTest::newRow("half typed") << "13.1" << "none";
        QTest::newRow("empty") << "" << "none";
        // clang-format on
    }
    void asOfDate() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const std::optional<QDate> got = readAsOfDate(text);
        // Compares as text so a failure prints both dates readably; nullopt becomes "none" to
        // match the data column.
        QCOMPARE(got ? got->toString(u"dd.MM.yyyy") : QStringLiteral("none"), read);
    }

    // Every expected message ends with the date still shown, the 13.12.2026 passed in
    // asOfDateProblem, after a semicolon; the blank " " row gets the empty-text prompt, so
    // whitespace alone counts as empty.
    void asOfDateProblem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("no such date") << "31.02.2024" << ru << "Нет такой даты: «31.02.2024» (нужно дд.мм.гггг); показано на 13.12.2026";
        QTest::newRow("letters") << "вчера" << ru << "Нет такой даты: «вчера» (нужно дд.мм.гггг); показано на 13.12.2026";
        // Out-of-range text gets its own wording naming the bounds, not the no-such-date wording.
        QTest::newRow("out of range") << "01.01.2200" << ru << "Дата «01.01.2200» вне пределов 01.01.1900–31.12.2199; показано на 13.12.2026";
        QTest::newRow("empty") << " " << ru << "Введите дату: дд.мм.гггг; показано на 13.12.2026";
        QTest::newRow("uk: no such date") << "31.02.2024" << uk << "Немає такої дати: «31.02.2024» (потрібно дд.мм.рррр); показано на 13.12.2026";
        QTest::newRow("uk: out of range") << "31.12.1899" << uk << "Дата «31.12.1899» поза межами 01.01.1900–31.12.2199; показано на 13.12.2026";
        QTest::newRow("uk: empty") << "" << uk << "Введіть дату: дд.мм.рррр; показано на 13.12.2026";
        // clang-format on
    }
    void asOfDateProblem() {
        QFETCH(QString, text);
        QFETCH(Language, language);
        QFETCH(QString, said);
        QCOMPARE(kavelta::asOfDateProblem(text, QDate(2026, 12, 13), language), said);
    }

    void stepList_data() {
        QTest::addColumn<QString>("text");
        // On success the years are shown as stepListText renders them; on failure as "<problem>:
        // <refused piece>", where the piece is empty for the empty problem.
        QTest::addColumn<QString>("read"); // the years, or the problem and the piece refused
        // clang-format off
        QTest::newRow("the default") << "1, 3, 5, 10, 15, 20, 25" << "1, 3, 5, 10, 15, 20, 25";
        QTest::newRow("blanks and semicolons") << " 5 10;15 ,20 " << "5, 10, 15, 20";
        // Duplicates drop and order is ascending: 10, 5, 10, 1 reads as 1, 5, 10.
        QTest::newRow("sorted, each once") << "10, 5, 10, 1" << "1, 5, 10";
        QTest::newRow("a comma left at the end") << "5, 10," << "5, 10";
        // 100 is the upper bound; 101 and 0 are refused as out of range.
        QTest::newRow("the largest") << "100" << "100";
        QTest::newRow("a word") << "1, x, 5" << "not a number: x";
        // Only whole numbers are read, so "2.5" is not a number rather than out of range.
        QTest::newRow("a fraction") << "2.5" << "not a number: 2.5";
        QTest::newRow("zero") << "0, 5" << "out of range: 0";
        QTest::newRow("negative") << "5, -1" << "out of range: -1";
        QTest::newRow("too many years") << "5, 101" << "out of range: 101";
        QTest::newRow("nothing") << "" << "empty: ";
        // Blanks and separators alone count as empty.
        QTest::newRow("only commas") << " , ," << "empty: ";
        // clang-format on
    }
    void stepList() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const StepList got = readStepList(text);
        // Names are indexed by the integer value of StepList::Problem, so their order must follow
        // that enum with None at 0; the first entry is never printed because None takes the other
        // branch.
        static const char* const problems[] = {"", "empty", "not a number", "out of range"};
        const QString shown =
            got.problem == StepList::Problem::None
                ? stepListText(got.years)
                : QString::fromLatin1(problems[int(got.problem)]) + QStringLiteral(": ") + got.part;
        QCOMPARE(shown, read);
        // A refused list carries no years, not even those read before the bad piece.
        QVERIFY(got.problem == StepList::Problem::None || got.years.isEmpty());
    }

    // Each message quotes the refused piece, states the rule and ends with the list still in
    // effect, the {1, 5, 10} passed in stepListProblem below.
    void stepListProblem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("a word") << "1, x" << ru << "«x» — не число лет; действуют: 1, 5, 10";
        QTest::newRow("out of range") << "0" << ru << "«0» — рубеж от 1 до 100 лет; действуют: 1, 5, 10";
        QTest::newRow("nothing") << "" << ru << "Введите рубежи в годах, например 5, 10, 15; действуют: 1, 5, 10";
        QTest::newRow("uk: a word") << "1, x" << uk << "«x» — не число років; діють: 1, 5, 10";
        QTest::newRow("uk: out of range") << "200" << uk << "«200» — рубіж від 1 до 100 років; діють: 1, 5, 10";
        QTest::newRow("uk: nothing") << "" << uk << "Введіть рубежі в роках, наприклад 5, 10, 15; діють: 1, 5, 10";
        // A list that reads cleanly gives an empty string: nothing to show.
        QTest::newRow("a good list says nothing") << "3" << ru << "";
        // clang-format on
    }
    void stepListProblem() {
        QFETCH(QString, text);
        QFETCH(Language, language);
        QFETCH(QString, said);
        QCOMPARE(kavelta::stepListProblem(readStepList(text), {1, 5, 10}, language), said);
    }

    // A date after the as-of date shows bare; on or before it gains the reached word; a missing
    // date shows the never-comes wording alone.
    void stepDateText_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("cell");
        // clang-format off
        QTest::newRow("ahead") << "14.12.2026" << ru << "14.12.2026";
        QTest::newRow("reached on the as-of date") << "13.12.2026" << ru << "13.12.2026 достигнут";
        QTest::newRow("reached before") << "01.03.2001" << ru << "01.03.2001 достигнут";
        QTest::newRow("never") << "none" << ru << "не наступит";
        QTest::newRow("uk: ahead") << "14.12.2026" << uk << "14.12.2026";
        QTest::newRow("uk: reached") << "01.03.2001" << uk << "01.03.2001 досягнуто";
        QTest::newRow("uk: never") << "none" << uk << "не настане";
        // clang-format on
    }
    void stepDateText() {
        QFETCH(QString, date);
        QFETCH(Language, language);
        QFETCH(QString, cell);
        // ::date names the file's helper, since the fetched QString called date hides it here.
        QCOMPARE(kavelta::stepDateText(::date(date), QDate(2026, 12, 13), language), cell);
    }

    // nearest is an index into the step list, or -1 when no step is ahead.
    void nearestStepAhead_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("nearest");
        // clang-format off
        QTest::newRow("the first ahead") << QStringList{"1: 01.01.2001 | 01.01.2001", "5: 01.01.2030 | 01.01.2028", "10: 01.01.2035 | 01.01.2032"} << 1;
        // A step counts as ahead if either of its dates lies after the as-of date, even when the
        // other never comes.
        QTest::newRow("ahead by the preferential date only") << QStringList{"1: 01.01.2001 | 01.01.2001", "5: none | 01.01.2028"} << 1;
        QTest::newRow("ahead by the calendar date only") << QStringList{"5: 01.01.2030 | 01.01.2020", "10: 01.01.2035 | 01.01.2028"} << 0;
        // A date equal to the as-of date counts as reached, so the answer moves on to the
        // 14.12.2026 step.
        QTest::newRow("reached on the as-of date is not ahead") << QStringList{"5: 13.12.2026 | 13.12.2026", "10: 14.12.2026 | none"} << 1;
        QTest::newRow("all reached") << QStringList{"1: 01.01.2001 | 01.01.2001", "3: 01.01.2003 | 01.01.2002"} << -1;
        // A step whose dates both never come is not ahead, so the result is -1.
        QTest::newRow("none comes") << QStringList{"1: 01.01.2001 | 01.01.2001", "30: none | none"} << -1;
        QTest::newRow("no steps") << QStringList{} << -1;
        // clang-format on
    }
    void nearestStepAhead() {
        QFETCH(QStringList, steps);
        QFETCH(int, nearest);
        // ::steps selects the helper over the fetched list of the same name.
        QCOMPARE(kavelta::nearestStepAhead(::steps(steps), QDate(2026, 12, 13)), nearest);
    }

    void asOfLine_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        // The two spans need different plural forms: 19 лет, 4 месяца, 2 дня against 22 года, 1
        // месяц, 9 дней, and likewise in Ukrainian.
        QTest::newRow("ru") << ru
                            << "Стаж на 01.01.2010: календарный — 19 лет 4 месяца 2 дня; "
                               "льготный — 22 года 1 месяц 9 дней";
        QTest::newRow("uk") << uk
                            << "Стаж на 01.01.2010: календарний — 19 років 4 місяці 2 дні; "
                               "пільговий — 22 роки 1 місяць 9 днів";
    }
    void asOfLine() {
        QFETCH(Language, language);
        QFETCH(QString, line);
        // The braced triples are years, months and days, in the order the expected lines print
        // them.
        QCOMPARE(kavelta::asOfLine(QDate(2010, 1, 1), {19, 4, 2}, {22, 1, 9}, language), line);
    }

    void asOfLineOfNothing() {
        // Zero spans print only "0 дней", with no zero years or months.
        QCOMPARE(kavelta::asOfLine(QDate(1980, 1, 1), {}, {}, ru),
                 QStringLiteral("Стаж на 01.01.1980: календарный — 0 дней; льготный — 0 дней"));
    }

    // Each line names the first step not reached on both totals; a total already reached shows its
    // date with the reached word, one that never comes shows the never wording.
    void nextStepLine_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        const QStringList record{"1: 01.01.2001 | 01.01.2001", "20: 02.09.2030 | 25.11.2026",
                                 "25: 02.09.2035 | 25.11.2031"};
        const QStringList ended{"1: 01.01.2001 | 01.01.2001", "5: none | 01.01.2005",
                                "10: none | none"};
        const QStringList reached{"1: 01.01.2001 | 01.01.2001", "5: 01.01.2005 | 01.01.2004"};
        // clang-format off
        QTest::newRow("one total reached, the other ahead") << record << ru << "Ближайший рубеж стажа — 20 лет: календарный — 02.09.2030; льготный — 25.11.2026 достигнут";
        QTest::newRow("uk") << record << uk << "Найближчий рубіж стажу — 20 років: календарний — 02.09.2030; пільговий — 25.11.2026 досягнуто";
        QTest::newRow("none comes") << ended << ru << "Ближайший рубеж стажа — 5 лет: календарный — не наступит; льготный — 01.01.2005 достигнут";
        QTest::newRow("uk: none comes") << ended << uk << "Найближчий рубіж стажу — 5 років: календарний — не настане; пільговий — 01.01.2005 досягнуто";
        // When every date is reached the line names the largest step instead, here 5.
        QTest::newRow("all reached") << reached << ru << "Все рубежи стажа достигнуты (до 5 лет)";
        QTest::newRow("uk: all reached") << reached << uk << "Усі рубежі стажу досягнуто (до 5 років)";
        // A single step of one year takes the singular "год", and dates still ahead show bare.
        QTest::newRow("one year") << QStringList{"1: 01.01.2027 | 01.01.2027"} << ru << "Ближайший рубеж стажа — 1 год: календарный — 01.01.2027; льготный — 01.01.2027";
        // clang-format on
    }
    void nextStepLine() {
        QFETCH(QStringList, steps);
        QFETCH(Language, language);
        QFETCH(QString, line);
        QCOMPARE(kavelta::nextStepLine(::steps(steps), QDate(2026, 12, 13), language), line);
    }
};

// QTEST_APPLESS_MAIN builds no application object, so none of these cases may need one.
QTEST_APPLESS_MAIN(TestServiceDatesText)
#include "test_servicedatestext.moc"
