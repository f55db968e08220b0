#pragma once
// Reading back what a test wrote as .xlsx: the parts of the workbook through `unzip -p`,
// and the cells of its first worksheet as short literal texts.
#include <QDate>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace xlsxcells {

inline bool haveUnzip() {
    return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty();
}

// One part of the workbook ("xl/worksheets/sheet1.xml"); empty when it is missing.
inline QByteArray part(const QString& xlsx, const QString& name) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) return {};
    return unzip.readAllStandardOutput();
}

struct Style {
    bool date = false;
    bool bold = false;
    bool wrap = false;
};

// The cell formats by index: whether each shows a date, a bold font, wrapped text.
inline QList<Style> styles(const QString& xlsx) {
    QXmlStreamReader xml(part(xlsx, QStringLiteral("xl/styles.xml")));
    QMap<int, bool> dateFormats; // numFmtId -> shows a date
    QList<bool> boldFonts;
    QList<Style> out;
    bool inFonts = false, inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isEndElement()) {
            if (name == u"fonts") inFonts = false;
            if (name == u"cellXfs") inCellXfs = false;
            continue;
        }
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (name == u"numFmt")
            dateFormats[a.value(QStringLiteral("numFmtId")).toInt()] =
                a.value(QStringLiteral("formatCode")).contains(u"yy");
        else if (name == u"fonts")
            inFonts = true;
        else if (name == u"font" && inFonts)
            boldFonts.append(false);
        else if (name == u"b" && inFonts)
            boldFonts.last() = true;
        else if (name == u"cellXfs")
            inCellXfs = true;
        else if (name == u"xf" && inCellXfs)
            out.append({dateFormats.value(a.value(QStringLiteral("numFmtId")).toInt()),
                        boldFonts.value(a.value(QStringLiteral("fontId")).toInt()), false});
        else if (name == u"alignment" && inCellXfs)
            out.last().wrap = a.value(QStringLiteral("wrapText")) == u"1";
    }
    return out;
}

inline QStringList sharedStrings(const QString& xlsx) {
    QXmlStreamReader xml(part(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QStringList out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si") out.append(QString());
        if (xml.isStartElement() && xml.name() == u"t") out.last() += xml.readElementText();
    }
    return out;
}

// Every cell of the first worksheet by its reference: "text Завод", "number 1.5",
// "date 01.02.1990", with " bold" and " wrapped" after it where its format says so.
inline QMap<QString, QString> cells(const QString& xlsx) {
    const QList<Style> formats = styles(xlsx);
    const QStringList strings = sharedStrings(xlsx);
    QXmlStreamReader xml(part(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QMap<QString, QString> out;
    QString ref, type;
    Style style;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"c") {
            ref = xml.attributes().value(QStringLiteral("r")).toString();
            type = xml.attributes().value(QStringLiteral("t")).toString();
            style = formats.value(xml.attributes().value(QStringLiteral("s")).toInt());
        } else if (xml.name() == u"v") {
            const QString v = xml.readElementText();
            QString s = type == u"s" ? QStringLiteral("text ") + strings.value(v.toInt())
                        : style.date
                            ? QStringLiteral("date ") + QDate(1899, 12, 30)
                                                            .addDays(v.toLongLong())
                                                            .toString(QStringLiteral("dd.MM.yyyy"))
                            : QStringLiteral("number ") + v;
            if (style.bold) s += QStringLiteral(" bold");
            if (style.wrap) s += QStringLiteral(" wrapped");
            out[ref] = s;
        }
    }
    return out;
}

// The widths of the columns, from the first.
inline QList<double> columnWidths(const QString& xlsx) {
    QXmlStreamReader xml(part(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QList<double> out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"col")
            out.append(xml.attributes().value(QStringLiteral("width")).toDouble());
    }
    return out;
}

} // namespace xlsxcells
