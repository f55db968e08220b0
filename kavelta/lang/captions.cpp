/*
 * Holds the two caption tables of the main window and the lookups over them. Each row pairs a
 * Latin-1 object name with a Russian and a Ukrainian UTF-16 text, and Caption::text builds a
 * QString from one of the two. captions() and addedCaptions() hand out the whole tables as spans
 * in their stored order, findCaption searches only the classic table, and columnHeadings works out
 * the period-column headings from the language and the stored heading style.
 */
#include "captions.h"

#include <algorithm>
#include <iterator>

namespace kavelta::lang {

namespace {

// The captions test checks this order: the title first, MyFile second, Exit1 before Label3 and the
// Text4(i) tooltip last. Element names must be unique, since findCaption returns the first match.
const Caption kCaptions[] = {
    {"ServiceFrm", u"Кавелта", u"Кавелта"},
    {"MyFile", u"&Файл", u"&Файл"},
    {"NewSchet", u"&Новый расчет", u"&Новий розрахунок"},
    {"SaveFile", u"&Сохранить данные", u"&Зберегти данi"},
    {"OpenFile", u"&Загрузить данные", u"З&авантажити данi"},
    {"Raschet", u"Выполнить &расчет", u"&Виконати розрахунок"},
    {"SelectArboiten", u"Настройки", u"Настройки"},
    {"Option1", u"Опции", u"Опцiї"},
    {"tippredpr", u"Тип предприятия", u"Тип предприятия"},
    {"gragd", u"Гражданское учреждение", u"Гражданское учреждение"},
    {"Sila", u"Силовые структуры", u"Cиловi структури"},
    {"Monit", u"Разрешение монитора", u"Монiтор"},
    {"Monit600", u"Другое", u"Другое"},
    {"kof05", u"Считать 0.5 - коэф. учебы", u"Считать 0.5 - Коефiц. учебы"},
    {"dayout", u"День увольнения считать рабочим днем", u"День звiльнення вважати робочiм днем"},
    {"Shet2", u"Режимы расчета", u"Режими розрахунку"},
    {"SelPeriod", u"Вво&д периодов", u"Ведення перiодiв"},
    {"SelInterval", u"Ввод &интервалов", u"Ведення iнтервалів"},
    {"EditStr", u"Правка", u"Виправлення"},
    {"AddStr", u"&Добавить", u"&Додати"},
    {"DelStr", u"&Удалить", u"Вида&лити"},
    {"StartPrint", u"&Печать", u"&Друк"},
    {"MyHelp", u"Помощь", u"Допомога"},
    {"MyContestHelp", u"П&омощь", u"Допомога"},
    {"HelpOnline", u"Help Online", u"Help Online"},
    {"MyAbout", u"О про&грамме", u"О про&грамме"},
    {"Exit1", u"&Выход", u"Вихiд"},
    {"Label3", u"Коэфф.", u"Коеф."},
    {"Label4(0)", u"Итог (лет, месяцев, дней)", u"Всього (рокiв,мiсяцiв,днів)"},
    {"Label7", u"Фамилия, Имя, Отчество", u"Прiзвище, Iм'я, По батьковi"},
    {"Label6(0)", u"Итого выслуга лет -", u"Всього вислуга рокiв -"},
    {"Label6(1)", u"Чистая льготная выслуга", u"Чiста пiльгова рокiв"},
    {"Label9(0)", u"календарная", u"Календарна"},
    {"Label9(1)", u"льготная", u"Пiльгова"},
    {"Text7", u"00-00-00", u"00-00-00"},
    {"Text8", u"00-00-00", u"00-00-00"},
    {"Command1", u"Вставить строку", u"Вставити рядок"},
    {"Command2", u"Удалить строку", u"Видалити рядок"},
    {"Command4", u"Печать", u"Друк"},
    {"Label5(i)", u"Примечание", u"Примiтка"},
    {"Text5(i).ToolTip", u"Календарный", u"Календарний"},
    {"Text4(i).ToolTip", u"Льготный", u"Пільговий"},
};

// Items this program adds to the classic window. Their Ukrainian is written with the
// Ukrainian letters, as none of them has a historic spelling to keep.
const Caption kAddedCaptions[] = {
    {"PrintPreview", u"Предварительный просмотр", u"Попередній перегляд"},
    {"ExportPdf", u"Сохранить отчет в PDF", u"Зберегти звіт у PDF"},
    {"OpenTable", u"Открыть таблицу…", u"Відкрити таблицю…"},
    {"SaveTable", u"Сохранить как таблицу…", u"Зберегти як таблицю…"},
    {"SavePicture", u"Сохранить рисунок…", u"Зберегти рисунок…"},
    {"CopyCalc", u"Копировать расчет", u"Копіювати розрахунок"},
    {"PastePeriods", u"Вставить периоды", u"Вставити періоди"},
    {"CheckRecord", u"Проверить записи", u"Перевірити записи"},
    {"RecentFiles", u"Последние файлы", u"Останні файли"},
    {"CountMethod", u"Способ подсчёта", u"Спосіб підрахунку"},
    {"Method360", u"30 дней в месяце (как прежде)", u"30 днів у місяці (як раніше)"},
    {"MethodCalendar", u"Календарный, по правилам подсчёта страхового стажа",
     u"Календарний, за правилами обчислення страхового стажу"},
    {"ServiceDates", u"Стаж на дату", u"Стаж на дату"},
    {"DatesInReport", u"Стаж на дату в отчете", u"Стаж на дату у звіті"},
    {"TimelineInReport", u"Рисунок записей в отчете", u"Рисунок записів у звіті"},
    {"FolderSummary", u"Сводка по папке…", u"Зведення по теці…"},
};

} // namespace

QString Caption::text(Language language) const {
    // Any language other than Russian gets the Ukrainian text.
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

std::span<const Caption> captions() {
    // Both arrays have static storage, so the spans stay valid for the whole run.
    return kCaptions;
}

std::span<const Caption> addedCaptions() {
    return kAddedCaptions;
}

// A linear search that compares the view with each element name read as Latin-1, exactly and with
// letter case. Rows of kAddedCaptions are not searched, so findCaption(u"PrintPreview") returns
// nullptr.
const Caption* findCaption(QStringView element) {
    const auto* it =
        std::find_if(std::begin(kCaptions), std::end(kCaptions),
                     [&](const Caption& c) { return element == QLatin1StringView(c.element); });
    return it == std::end(kCaptions) ? nullptr : it;
}

Headings columnHeadings(Language language, std::optional<double> razmerXY) {
    // With no stored value, full and shortOnes are both false, so the defaults apply: the short
    // Russian headings and the full Ukrainian ones. Russian switches to the full headings only on
    // exactly 1, and Ukrainian switches to the short ones only on exactly 0. A value of 2 or 0.5
    // gives "Нач. пер." in Russian and "Початок перiоду" in Ukrainian, which is what the headings
    // test rows expect.
    const bool full = razmerXY && *razmerXY == 1;
    const bool shortOnes = razmerXY && *razmerXY == 0;
    if (language == Language::Russian) {
        if (full) return {QStringLiteral("Начало периода"), QStringLiteral("Конец периода")};
        return {QStringLiteral("Нач. пер."), QStringLiteral("Кон. пер.")};
    }
    if (shortOnes) return {QStringLiteral("Поч. пер."), QStringLiteral("Кiн. пер.")};
    return {QStringLiteral("Початок перiоду"), QStringLiteral("Кiнець перiоду")};
}

} // namespace kavelta::lang
