#pragma once
// What the main window's parts share of its look: the fonts, the grey of the form, and
// labels that size themselves to their text as they were designed to.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace kavelta::look {

// The bold grid font; the grid's boxes draw their texts unshaped (see gridBoxFont()).
QFont gridFont();
QFont gridBoxFont();
// The grey of the form; `textArea` also greys a box's text area.
void greyBackground(QWidget* w, bool textArea = false);
// What the record check marks as an error: a row's number, a record of the folder summary.
QColor errorColour();

struct LabelDesign {
    const char* name; // objectName
    QString text;
    int left, top, width, height; // twips
    QFont font;
    bool autoSize = false;
    bool wordWrap = false;
    bool visible = true;
};
QLabel* makeLabel(QWidget* parent, const LabelDesign& design);
// A new caption; a label designed to size itself fits it.
void setLabelText(QLabel* label, const QString& text);

} // namespace kavelta::look
