#pragma once
// The help text of kavelta: one fixed Russian text kept as a UTF-8 resource, shown in the
// help window and written out as a web page for the online help.
#include <QString>

namespace kavelta::help {

// The whole text, its lines separated by "\r\n".
QString helpText();

// The text as a stand-alone HTML page: numbered headings, paragraphs and lists.
QString helpHtml(const QString& text);

// Writes the page into the user's data folder (kavelta/help.html), or into the temporary
// folder when that cannot be written; returns the file's path, or "" when neither worked.
// The page is written afresh every time, so it always matches the running program.
QString writeHelpPage();

} // namespace kavelta::help
