#include "look.h"

#include "common/window.h"

#include <QLabel>
#include <QPalette>

namespace kavelta::look {

namespace {

const QColor kGrey(177, 177, 177);
const char* const kAutoSize = "autoSize";

} // namespace

QFont gridFont() {
    return kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

// The grid's boxes hold dates, coefficients and lengths, which need no shaping; a bulk
// command lays out and paints a hundred and fifty of them, and shaping was a third of its
// time. Texts in scripts that need it are still shaped. Words keep their kerning.
QFont gridBoxFont() {
    QFont f = gridFont();
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QColor errorColour() {
    return {190, 0, 0};
}

void greyBackground(QWidget* w, bool textArea) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kGrey);
    p.setColor(QPalette::WindowText, Qt::black);
    if (textArea) {
        // Only the boxes designed grey; the grid's own boxes keep the usual white.
        p.setColor(QPalette::Base, kGrey);
        p.setColor(QPalette::Text, Qt::black);
    }
    w->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const LabelDesign& d) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(d.name));
    label->setFont(d.font);
    label->setWordWrap(d.wordWrap);
    label->setProperty(kAutoSize, d.autoSize);
    label->setAlignment(d.autoSize && !d.wordWrap ? Qt::AlignHCenter | Qt::AlignTop
                                                  : Qt::AlignLeft | Qt::AlignTop);
    kv::placeTwips(label, d.left, d.top, d.width, d.height);
    label->setVisible(d.visible);
    setLabelText(label, d.text);
    return label;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    if (label->property(kAutoSize).toBool()) kv::fitLabelToText(label);
}

} // namespace kavelta::look
