#pragma once
// The words of a summary in either interface language: the short form of a length, why a file
// could not be read, what a folder scan found wrong, and the word for a step that never comes.
#include "folderscan.h"

#include "kavelta/calc/daycount.h"
#include "kavelta/calc/language.h"
#include "kavelta/files/calculationfile.h"

#include <QString>

namespace kavelta::summary {

// The grid's form of a length, "05-03-12" ("120-00-00" past 99 years); a negative one (a net
// service below the calendar one) as the same form of its size after a minus, "-00-04-00".
QString lengthText(const Span& span);
// «файл не найден», «нет прав на чтение файла», «это папка», «не файл расчёта: в нём не
// текст», «не удалось прочитать: <the system's words>».
QString failureText(const files::ReadFailure& failure, Language language);
// «в папке <folder> нет файлов .kav», «нет прав на чтение папки <folder>».
QString scanProblemText(const ScanProblem& problem, Language language);
// «не наступит» / «не настане»: the step is not reached by the last date a step can have.
QString neverText(Language language);
// «ошибка» / «помилка», «замечание» / «зауваження».
QString severityText(bool error, Language language);

} // namespace kavelta::summary
