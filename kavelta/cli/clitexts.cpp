/*
 * Supplies the fixed messages and labels of the command-line tool in Russian or Ukrainian. Each
 * function picks one of two UTF-16 literals by the language, and several fill %1 and %2
 * placeholders with arg. The purpose text for the help exists only in Russian. word looks labels
 * up in a two-column table indexed by the ShowWord enumerator.
 */
#include "clitexts.h"

namespace kavelta::cli {

namespace {

// Language::Russian selects the first literal; every other language value selects the second.
QString pick(Language language, const char16_t* russian, const char16_t* ukrainian) {
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

} // namespace

// The exit codes listed here match those that runSummary and runCli set: 1 only for errors found
// by check or with --fail-on-errors, 2 for unread files or bad parameters.
QString purposeText() {
    return QStringLiteral("Кавелта без окна: расчёты стажа из файлов .kav, их проверка и "
                          "сводка по папке.\nКоманды: show, check, summary.\nКоды выхода: 0 "
                          "готово; 1 проверка нашла ошибки (check, --fail-on-errors); 2 файл не "
                          "прочитан или параметры неверны.");
}

// Ends with a line break so that it can follow an error line directly, as "kavelta-cli:
// <reason>\nСправка: kavelta-cli --help\n".
QString tryHelpText(Language language) {
    return pick(language, u"Справка: kavelta-cli --help\n", u"Довідка: kavelta-cli --help\n");
}

QString noCommandText(Language language) {
    return pick(language, u"не указана команда: show, check или summary",
                u"не вказано команду: show, check або summary");
}

QString unknownCommandText(const QString& command, Language language) {
    return pick(language, u"неизвестная команда «%1»: нужна show, check или summary",
                u"невідома команда «%1»: потрібна show, check або summary")
        .arg(command);
}

QString noPathsText(Language language) {
    return pick(language, u"не указан ни один файл", u"не вказано жодного файлу");
}

// The text names %2 before %1, and arg fills %1 with the option and %2 with the value. Example:
// option "--sort" and value "age" give "неверное значение «age» у параметра «--sort»".
QString badValueText(const QString& option, const QString& value, Language language) {
    return pick(language, u"неверное значение «%2» у параметра «%1»",
                u"неправильне значення «%2» у параметра «%1»")
        .arg(option, value);
}

QString dueNeedsTwoDatesText(Language language) {
    return pick(language, u"у параметра «--due» два значения: --due ОТ ДО",
                u"у параметра «--due» два значення: --due ВІД ДО");
}

// %1 receives the path and %2 the reason, as in "файл out.txt не записан: <why>".
QString notWrittenText(const QString& path, const QString& why, Language language) {
    return pick(language, u"файл %1 не записан: %2", u"файл %1 не записано: %2").arg(path, why);
}

// The row is the enumerator's numeric value and the column is 0 for Russian, 1 for Ukrainian. The
// 24 rows must therefore stay in the ShowWord declaration order. Example: AsOf is index 15, "Стаж
// на %1", which the caller fills with a date. An enumerator added without its row would index past
// the table.
QString word(ShowWord which, Language language) {
    // clang-format off
    static const char16_t* const words[][2] = {
        {u"Файл",                   u"Файл"},
        {u"Ф.И.О.",                 u"П.І.Б."},
        {u"№",                      u"№"},
        {u"Начало",                 u"Початок"},
        {u"Конец",                  u"Кінець"},
        {u"Коэф.",                  u"Коеф."},
        {u"Календарный",            u"Календарний"},
        {u"Льготный",               u"Пільговий"},
        {u"Чистый льготный",        u"Чистий пільговий"},
        {u"Примечание",             u"Примітка"},
        {u"Ошибка чтения",          u"Помилка читання"},
        {u"Календарный стаж",       u"Календарний стаж"},
        {u"Льготный стаж",          u"Пільговий стаж"},
        {u"Чистый льготный стаж",   u"Чистий пільговий стаж"},
        {u"итого",                  u"разом"},
        {u"Стаж на %1",             u"Стаж на %1"},
        {u"на дату",                u"на дату"},
        {u"Ступень %1 лет",         u"Ступінь %1 років"},
        {u"ступень %1",             u"ступінь %1"},
        {u"по календарному",        u"за календарним"},
        {u"по льготному",           u"за пільговим"},
        {u"Строки",                 u"Рядки"},
        {u"Вид",                    u"Вид"},
        {u"Замечание",              u"Зауваження"},
    };
    // clang-format on
    return QString::fromUtf16(words[size_t(which)][language == Language::Russian ? 0 : 1]);
}

} // namespace kavelta::cli
