/*
 * Maps each Settings key to a stored name and a default text, and turns the stored strings into
 * typed values. Every getter reads through text(), which falls back to the key's default, and
 * numbers are parsed by storedNumber, which also accepts &H and &O literals. Text that cannot be
 * read gives the default value or nothing. Setters write the value back in one form each, through
 * the same m_store: 1/0 flags, whole twips, comma-separated years or newline-joined paths.
 */
#include "settings.h"

#include "common/numread.h"

#include <QLocale>
#include <cmath>

namespace kavelta {

namespace {

// One row of kKeys. defaultText is what text() passes to the store as its fallback; an empty
// default leaves the meaning of "nothing stored" to the getter.
struct KeyLine {
    Settings::Key key;
    const char* storedName;
    const char* defaultText;
};

// Every key kavelta keeps. Names are matched without regard to letter case: "dayout" is
// written and a file's "Dayout" is read under it.
// clang-format off
constexpr KeyLine kKeys[] = {
    {Settings::WindowLeft,        "YPol",             "0"},
    {Settings::WindowTop,         "XPol",             "1110"},
    {Settings::DismissalDay,      "dayout",           ""},
    {Settings::StudyCap,          "kof05",            ""},
    {Settings::EnterpriseType,    "TipPredpr",        ""},
    {Settings::InterfaceLanguage, "Lang",             ""},
    {Settings::ColumnHeadings,    "RazmerXY",         ""},
    {Settings::ServiceSteps,      "ServiceSteps",     "1, 3, 5, 10, 15, 20, 25"},
    {Settings::DatesInReport,     "DatesInReport",    "0"},
    {Settings::TimelineInReport,  "TimelineInReport", "0"},
    {Settings::RecentFiles,       "RecentFiles",      ""},
    {Settings::LastFolder,        "LastFolder",       ""},
    {Settings::Method,            "CountMethod",      "360"},
};
// clang-format on

constexpr bool tableInKeyOrder() {
    // storedName and defaultText index kKeys directly by key value, so the static_assert stops the
    // build if a key is added to Settings::Key without its row, or if the rows fall out of order.
    if (std::size(kKeys) != size_t(Settings::KeyCount)) return false;
    for (size_t i = 0; i < std::size(kKeys); ++i)
        if (kKeys[i].key != Settings::Key(i)) return false;
    return true;
}
static_assert(tableInKeyOrder(), "one line per key, in the order of Settings::Key");

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

QString flag(bool on) {
    return on ? kOn : kOff;
}

bool readsAs(const QString& text, double n) {
    // The parsed number is compared exactly, so "1" and " 1.0 " both read as 1, while empty or
    // non-numeric text matches no number.
    const auto v = storedNumber(text);
    return v && *v == n;
}

// A position far off any screen is no position: the default stands for it.
int twips(const QString& text, int fallback) {
    const auto v = storedNumber(text);
    // Unreadable text, and values beyond ±10,000,000 twips, give the fallback; inside that range
    // the value is rounded to the nearest twip, with halves away from zero, so 12.5 becomes 13.
    if (!v || *v < -1e7 || *v > 1e7) return fallback;
    return int(std::lround(*v));
}

std::optional<QList<int>> yearList(const QString& text) {
    QList<int> years;
    // Every comma-separated part must trim to a whole number from 1 to 100, and one bad part
    // rejects the whole list. Empty text splits into one empty part, which fails toInt, so it too
    // gives nullopt.
    const auto parts = QStringView(text).split(u',');
    for (QStringView part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 100) return std::nullopt;
        years << n;
    }
    return years;
}

} // namespace

// Only "calendar", in any letter case and with any surrounding spaces, selects Calendar; the
// default "360" and any other text give Days360.
CountMethod Settings::method() const {
    return text(Method).trimmed().compare(u"calendar", Qt::CaseInsensitive) == 0
               ? CountMethod::Calendar
               : CountMethod::Days360;
}

void Settings::setMethod(CountMethod method) {
    setText(Method,
            method == CountMethod::Calendar ? QStringLiteral("calendar") : QStringLiteral("360"));
}

QString Settings::storedName(Key key) {
    return QString::fromLatin1(kKeys[key].storedName);
}

QString Settings::defaultText(Key key) {
    return QString::fromLatin1(kKeys[key].defaultText);
}

QString Settings::text(Key key) const {
    return m_store.value(storedName(key), defaultText(key));
}

bool Settings::holds(Key key) const {
    // The store is read without a default, so a key counts as held only when non-empty text is
    // stored under it, whatever its default.
    return !m_store.value(storedName(key)).isEmpty();
}

void Settings::setText(Key key, const QString& text) {
    m_store.setValue(storedName(key), text);
}

int Settings::windowLeft() const {
    return twips(text(WindowLeft), defaultText(WindowLeft).toInt());
}

int Settings::windowTop() const {
    return twips(text(WindowTop), defaultText(WindowTop).toInt());
}

void Settings::setWindowPosition(int leftTwips, int topTwips) {
    setText(WindowTop, QString::number(topTwips));
    setText(WindowLeft, QString::number(leftTwips));
}

bool Settings::dismissalDayCounts() const {
    // Unlike the other flags this one is on by default: only text that reads as 0 turns it off, so
    // the empty default, "2" and unreadable text all count the dismissal day.
    return !readsAs(text(DismissalDay), 0);
}

void Settings::setDismissalDayCounts(bool on) {
    setText(DismissalDay, flag(on));
}

bool Settings::studyCap() const {
    // Only a value of exactly 1 turns the cap on; the empty default and any other number leave it
    // off.
    return readsAs(text(StudyCap), 1);
}

void Settings::setStudyCap(bool on) {
    setText(StudyCap, flag(on));
}

Enterprise Settings::enterprise() const {
    // This is a plain string comparison, not a number: only the exact text "0" gives Power, so "
    // 0", "0.0" and the empty default all give Civil.
    return text(EnterpriseType) == kOff ? Enterprise::Power : Enterprise::Civil;
}

void Settings::setEnterprise(Enterprise type) {
    setText(EnterpriseType, flag(type == Enterprise::Civil));
}

std::optional<Language> Settings::language() const {
    // 1 gives Ukrainian and 0 gives Russian; anything else, including the empty default, gives
    // nullopt and leaves the choice to the caller.
    const QString t = text(InterfaceLanguage);
    if (readsAs(t, 1)) return Language::Ukrainian;
    if (readsAs(t, 0)) return Language::Russian;
    return std::nullopt;
}

void Settings::setLanguage(Language language) {
    setText(InterfaceLanguage, flag(language == Language::Ukrainian));
}

std::optional<double> Settings::columnHeadings() const {
    // The parsed value is passed on unchanged; columnHeadings in the lang module decides what 1, 0
    // and other values mean.
    return storedNumber(text(ColumnHeadings));
}

QList<int> Settings::serviceSteps() const {
    // A stored list that fails yearList is replaced by the default list, which always parses, so
    // the dereference holds and the result has seven years.
    if (const auto years = yearList(text(ServiceSteps))) return *years;
    return *yearList(defaultText(ServiceSteps));
}

void Settings::setServiceSteps(const QList<int>& years) {
    QStringList parts;
    for (int y : years)
        parts << QString::number(y);
    setText(ServiceSteps, parts.join(QStringLiteral(", ")));
}

bool Settings::datesInReport() const {
    return readsAs(text(DatesInReport), 1);
}

void Settings::setDatesInReport(bool on) {
    setText(DatesInReport, flag(on));
}

bool Settings::timelineInReport() const {
    return readsAs(text(TimelineInReport), 1);
}

void Settings::setTimelineInReport(bool on) {
    setText(TimelineInReport, flag(on));
}

QStringList Settings::recentFiles() const {
    QStringList paths;
    // The split skips empty lines, and lines past kMaxRecentFiles or longer than kMaxPathLength
    // are dropped, so even an oversized stored value gives a bounded list.
    const auto lines = QStringView(text(RecentFiles)).split(u'\n', Qt::SkipEmptyParts);
    for (QStringView line : lines)
        if (paths.size() < kMaxRecentFiles && line.size() <= kMaxPathLength)
            paths << line.toString();
    return paths;
}

void Settings::setRecentFiles(const QStringList& paths) {
    // Keeps the first kMaxRecentFiles acceptable paths in their given order. It drops empty paths,
    // paths that are too long, duplicates and any path containing a newline, which would come back
    // as two entries when read.
    QStringList kept;
    for (const QString& p : paths)
        if (kept.size() < kMaxRecentFiles && !p.isEmpty() && p.size() <= kMaxPathLength &&
            !p.contains(u'\n') && !kept.contains(p))
            kept << p;
    setText(RecentFiles, kept.join(u'\n'));
}

QString Settings::lastFolder() const {
    return text(LastFolder);
}

void Settings::setLastFolder(const QString& folder) {
    // A folder path longer than the limit is ignored, and the stored folder is kept.
    if (folder.size() <= kMaxPathLength) setText(LastFolder, folder);
}

std::optional<double> storedNumber(const QString& text) {
    // The text is trimmed and read as a C-locale number, so the decimal separator is a dot
    // whatever the system locale. Failing that, text starting with & and longer than two
    // characters is tried as a literal. The letter after & picks base 16 for H or 8 for O, and any
    // other letter gives 0 and skips this path. kv::numberLiteral must return something, and the
    // digits after the letter must convert completely. For "&H10", the digits 10 read in base 16
    // give 16.
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // QLocale also reads "nan" and "inf", which no stored position or option can mean.
    if (ok) return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    if (t.startsWith(u'&') && t.size() > 2) {
        // &H and &O numbers, when nothing follows their digits.
        const QString lit = kv::numberLiteral(t);
        const int base = t[1].toUpper() == u'H' ? 16 : t[1].toUpper() == u'O' ? 8 : 0;
        if (base && !lit.isEmpty()) {
            bool whole = false;
            const qulonglong n = t.mid(2).toULongLong(&whole, base);
            if (whole) return double(n);
        }
    }
    return std::nullopt;
}

} // namespace kavelta
