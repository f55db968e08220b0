// What a save could not give back: the checks run before anything is written. Each rule
// is what the reading in kavfile.cpp needs for a field to come back as it was.
#include "cp1251.h"
#include "kavfile.h"

namespace kavelta::files {

namespace {

using Field = Unsavable::Field;
using Reason = Unsavable::Reason;

// "~~" reads back as a line break, and so does "~" before a line break written as "~~".
bool tildesClash(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'~' &&
            (text[i + 1] == u'~' || text[i + 1] == u'\r' || text[i + 1] == u'\n'))
            return true;
    return false;
}

std::optional<Reason> problemOf(Field field, const QString& text, char32_t& character) {
    // The zero character would make a load take the file for something other than text.
    character = firstUnencodable(text);
    if (character != 0 || text.contains(QChar(0))) return Reason::Character;
    // CR and LF each end a line of the file.
    const bool lineBreak = text.contains(u'\r') || text.contains(u'\n');
    switch (field) {
    case Field::Name:
    case Field::Note:
        // Line breaks of every kind are written as "~~".
        if (tildesClash(text)) return Reason::Tildes;
        break;
    case Field::Start:
    case Field::End:
        // A date of any length is kept: ten characters in its slot, others in the mark.
        if (lineBreak) return Reason::LineBreak;
        break;
    case Field::Coefficient:
        if (lineBreak) return Reason::LineBreak;
        // The first ";-*-*" after the dates starts the note.
        if (text.contains(QStringLiteral(";-*-*"))) return Reason::FileSyntax;
        break;
    case Field::Preferential:
    case Field::Calendar:
        if (lineBreak) return Reason::LineBreak;
        // The coefficient ends at the last ";**" before the lengths, and "!" ends the
        // calendar length with the mark of empty dates.
        if (text.contains(u';') || text.contains(u'!')) return Reason::FileSyntax;
        break;
    }
    return std::nullopt;
}

void check(std::vector<Unsavable>& found, int row, Field field, const QString& text) {
    char32_t character = 0;
    if (const auto reason = problemOf(field, text, character))
        found.push_back({row, field, text, *reason, character});
}

} // namespace

std::vector<Unsavable> findUnsavable(const QString& name, const std::array<RowTexts, kRows>& rows) {
    std::vector<Unsavable> found;
    check(found, -1, Field::Name, name);
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& r = rows[size_t(i)];
        check(found, i, Field::Start, r.start);
        check(found, i, Field::End, r.end);
        check(found, i, Field::Coefficient, r.coefficient);
        check(found, i, Field::Preferential, r.preferential);
        check(found, i, Field::Calendar, r.calendar);
        check(found, i, Field::Note, r.note);
    }
    return found;
}

QString fieldTitle(const Unsavable& what) {
    const char* title = "имя";
    switch (what.field) {
    case Field::Name:
        return QString::fromUtf8(title);
    case Field::Start:
        title = "дата начала";
        break;
    case Field::End:
        title = "дата окончания";
        break;
    case Field::Coefficient:
        title = "коэффициент";
        break;
    case Field::Preferential:
        title = "льготный итог";
        break;
    case Field::Calendar:
        title = "календарный итог";
        break;
    case Field::Note:
        title = "примечание";
        break;
    }
    return QStringLiteral("%1 строки %2").arg(QString::fromUtf8(title)).arg(what.row + 1);
}

QString describe(const Unsavable& what) {
    constexpr qsizetype kShown = 40;
    QString shown = what.text.left(kShown);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ');
    if (what.text.size() > kShown) shown += QStringLiteral("…");
    QString why;
    switch (what.reason) {
    case Unsavable::Reason::Character: {
        const char32_t c = what.character;
        const QString code = QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
        why = c == 0 ? QStringLiteral("знак U+0000, который файл не хранит")
                     : QStringLiteral("знак «%1» (U+%2), которого нет в кодировке файла "
                                      "(Windows-1251)")
                           .arg(QString::fromUcs4(&c, 1), code);
        break;
    }
    case Unsavable::Reason::LineBreak:
        why = QStringLiteral("перевод строки");
        break;
    case Unsavable::Reason::FileSyntax:
        why = QStringLiteral("знаки \";\", \"!\" или \";-*-*\", которые в файле разделяют поля");
        break;
    case Unsavable::Reason::Tildes:
        why = QStringLiteral("\"~~\" или \"~\" перед переводом строки: в файле это перевод строки");
        break;
    }
    return QStringLiteral("%1 «%2»: %3").arg(fieldTitle(what), shown, why);
}

} // namespace kavelta::files
