/*
 * Reads a number typed as text. Blanks are dropped, the leading number is rewritten as a plain
 * literal, and strtod reads that literal; whatever follows the number is ignored.
 */
#include "numread.h"

#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

bool skipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

QString withoutBlanks(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!skipped(c)) s.append(c);
    return s;
}

int digitValue(QChar c, int base) {
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    // Any other character, or a digit at or above the base, gives -1, so in base 8 an "8" ends the
    // digits.
    return v < base ? v : -1;
}

QString radixLiteral(const QString& s, int base) {
    // Whole numbers only; the digits are kept as long as the value fits a double exactly
    // enough to be printed, anything longer is cut where a double would lose it anyway.
    double value = 0;
    bool any = false;
    for (qsizetype i = 2; i < s.size(); ++i) {
        int d = digitValue(s[i], base);
        if (d < 0) break;
        value = value * base + d;
        any = true;
    }
    // With no digit, as in "&H" or "&HZZ", the literal is "0"; a value too big for a double gives
    // an empty literal.
    if (!any || !std::isfinite(value)) return any ? QString() : QStringLiteral("0");
    return QString::number(value, 'f', 0);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString numberLiteral(QStringView text) {
    const QString s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == u'&') {
        QChar p = s[1].toUpper();
        if (p == u'H') return radixLiteral(s, 16);
        if (p == u'O') return radixLiteral(s, 8);
        // An ampersand followed by any other letter gives an empty literal, which readNumber takes
        // as 0.
        return QString();
    }
    qsizetype i = 0;
    QString out;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-') out.append(u'-');
        ++i;
    }
    qsizetype mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        out.append(s[i++]);
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        QString frac;
        while (i < s.size() && isDigit(s[i]))
            frac.append(s[i++]);
        mantissaDigits += frac.size();
        if (!frac.isEmpty()) out.append(u'.').append(frac);
    }
    // A sign or point alone gives nothing; ".5" keeps its fraction digit.
    if (mantissaDigits == 0) return QString();
    // D marks an exponent as E does and is written as e; an exponent without digits is left off:
    // "-1 2.50 D+3" becomes "-12.50e3", "5e" becomes "5".
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            if (s[j] == u'-') exp.append(u'-');
            ++j;
        }
        qsizetype start = j;
        while (j < s.size() && isDigit(s[j]))
            exp.append(s[j++]);
        if (j > start) out.append(exp);
    }
    return out;
}

double readNumber(QStringView text) {
    const QString lit = numberLiteral(text);
    if (lit.isEmpty()) return 0.0;
    const QByteArray bytes = lit.toLatin1();
    double v = std::strtod(bytes.constData(), nullptr);
    // An infinite result, as from an exponent too large, reads as 0.
    return std::isfinite(v) ? v : 0.0;
}

} // namespace kv
