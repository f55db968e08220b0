#pragma once
// Dates as day serials: whole days from 30 December 1899 (day 0), Gregorian for every year.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace kv {

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);

// The serial of a date that exists; nothing for one that does not (31.02, month 13, day 0).
std::optional<std::int64_t> daySerial(int year, int month, int day);
CivilDate dateFromSerial(std::int64_t serial);

// "dd.mm.yyyy" (any separators, exactly 10 characters, digits only in the parts).
std::optional<std::int64_t> serialFromText(QStringView text);
QString dateText(const CivilDate& d); // dd.mm.yyyy

} // namespace kv
