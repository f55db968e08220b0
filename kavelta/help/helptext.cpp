/*
 * Turns the help text, read from a Qt resource, into a stand-alone HTML page. Blank lines split
 * the text into blocks. The first one-line block becomes the title, numbered one-line blocks
 * become headings, and the rest become paragraphs and lists. writeHelpPage chains helpText,
 * helpHtml and writeTo.
 */
#include "helptext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace kavelta::help {

namespace {

// Section headings stand alone on their line and begin with their number: "5. Ввод периодов".
bool isHeading(const QStringList& block) {
    // Matches digits, a dot, a blank, then text whose last character is not '.', ':' or ';'. "5.
    // Ввод периодов" matches, while "5. Нажмите кнопку." stays a paragraph.
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\. \\S.*[^.:;]$"));
    return block.size() == 1 && numbered.match(block.first()).hasMatch();
}

QString paragraphHtml(const QStringList& block) {
    // Lines starting with "- " open a list item; lines indented by two blanks continue it;
    // any other line continues the paragraph.
    QString html;
    QString paragraph;
    QStringList items;
    auto flushParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>\n").arg(paragraph.toHtmlEscaped());
        paragraph.clear();
    };
    auto flushList = [&] {
        if (items.isEmpty()) return;
        html += QStringLiteral("<ul>\n");
        for (const QString& item : std::as_const(items))
            html += QStringLiteral("<li>%1</li>\n").arg(item.toHtmlEscaped());
        html += QStringLiteral("</ul>\n");
        items.clear();
    };
    for (const QString& line : block) {
        if (line.startsWith(QStringLiteral("- "))) {
            flushParagraph();
            items << line.mid(2);
        } else if (line.startsWith(QStringLiteral("  ")) && !items.isEmpty()) {
            // An indented line with no list open falls through to the last branch and joins the
            // paragraph instead.
            items.last() += u' ' + line.trimmed();
        } else {
            flushList();
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    // A paragraph line empties the list and a list line empties the paragraph, so at most one of
    // them is still pending here.
    flushParagraph();
    flushList();
    return html;
}

bool writeTo(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    // QSaveFile replaces the target only on commit, and commit also fails when any write went
    // wrong, so a failure leaves the earlier page in place.
    return f.commit();
}

} // namespace

QString helpText() {
    QFile f(QStringLiteral(":/kavelta/help/helptext.txt"));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString text = QString::fromUtf8(f.readAll());
    // Both steps are needed: "\r\n" first becomes "\n", then every "\n" becomes "\r\n". This way
    // mixed line endings come out uniform and never as "\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString helpHtml(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    QString body;
    QString title;
    QStringList block;
    auto flush = [&] {
        if (block.isEmpty()) return;
        // Only the first one-line block becomes the title, even if it is numbered; if no such
        // block exists, the title element stays empty.
        if (title.isEmpty() && block.size() == 1) {
            title = block.first();
            body += QStringLiteral("<h1>%1</h1>\n").arg(title.toHtmlEscaped());
        } else if (isHeading(block)) {
            body += QStringLiteral("<h2>%1</h2>\n").arg(block.first().toHtmlEscaped());
        } else {
            body += paragraphHtml(block);
        }
        block.clear();
    };
    for (const QString& line : std::as_const(lines)) {
        if (line.trimmed().isEmpty())
            flush();
        else
            block << line;
    }
    flush();
    // Both values go in one arg call, so a "%2" inside the title is not substituted again; the
    // body is already escaped block by block.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>body{font-family:sans-serif;max-width:46em;"
                          "margin:2em auto;line-height:1.45}h2{margin-top:1.4em}</style>\n"
                          "</head>\n<body>\n%2</body>\n</html>\n")
        .arg(title.toHtmlEscaped(), body);
}

QString writeHelpPage() {
    const QByteArray bytes = helpHtml(helpText()).toUtf8();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList candidates;
    // An empty data location is skipped, leaving only the temporary folder; the first path that
    // writes successfully is returned.
    if (!data.isEmpty()) candidates << QDir(data).filePath(QStringLiteral("kavelta/help.html"));
    candidates << QDir::temp().filePath(QStringLiteral("kavelta-help.html"));
    for (const QString& path : std::as_const(candidates))
        if (writeTo(path, bytes)) return path;
    return QString();
}

} // namespace kavelta::help
