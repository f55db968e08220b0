#pragma once
// One cell of a period read from a table: a date as the clerk may have written it, or a
// coefficient. Each says what it turned the text into and what it had to change on the way,
// so that the clerk can see it before anything reaches the grid.
#include <QDate>
#include <QString>
#include <QStringView>

namespace kavelta::files {

// Three groups of digits joined by ".", "/" or "-" (perhaps a time after them): a cell the
// clerk meant as a date, whether or not it is one.
bool looksLikeDate(QStringView cell);

struct DateCell {
    enum class Status { Read, Unreadable, Impossible };
    // How the date stood when it was read, where that differs from dd.mm.yyyy by more than
    // its separators and leading zeros.
    enum class Change { None, TwoDigitYear, YearFirst };
    Status status = Status::Unreadable;
    Change change = Change::None;
    QString text; // dd.mm.yyyy when read
};

// dd.mm.yyyy, d.m.yyyy, dd/mm/yyyy, dd-mm-yyyy, yyyy-mm-dd, and a year of two digits: the
// year within the hundred years that end with `today`'s. A time after the date is left out.
DateCell readDateCell(QStringView cell, const QDate& today);

// Digits with at most one "." or ",": a cell meant as a number. A length written as
// "05-03-12" or a word is not one.
bool looksLikeNumber(QStringView cell);

// A length in words or in the grid's form ("5 лет 3 месяца", "10 лет 00 месяцев 00 дней",
// "2 роки", "05-03-12"), as tables of service hold beside the periods.
bool looksLikeLength(QStringView cell);

struct CoefficientCell {
    enum class Status { Read, Unreadable, TooLong };
    Status status = Status::Unreadable;
    bool decimalComma = false; // "1,5" written "1.5"
    QString text;              // as the grid will hold it
};

// The grid's coefficient box holds four characters: a coefficient is written with a
// decimal point and must fit them.
inline constexpr int kCoefficientChars = 4;

CoefficientCell readCoefficientCell(QStringView cell);

} // namespace kavelta::files
