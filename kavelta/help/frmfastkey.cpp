/*
 * Builds the hot-key list dialog. It joins the fixed key lines into one text with "\r\n" endings
 * and shows it in a box under a bold, centred heading, in a window whose client area is placed and
 * sized in twips. keyList is static, so the text can be had without building the window.
 */
#include "frmfastkey.h"

#include "pictures.h"
#include "placement.h"

#include "common/controls.h"
#include "common/window.h"

#include <QLabel>

namespace kavelta::help {

namespace {

// Letters after "Ctrl" and "F" are Latin; those after "Alt" are the Cyrillic access
// letters of the menu items.
const char16_t* const kKeyLines[] = {
    u"\"Пробел\" - вставка в поле \"Начало периода\" даты, соответствующей окончанию ",
    u"предыдущего периода",
    u"\"D\", 'Ctrl\" + \"D\" - вставка текущей даты",
    u"\"Ctrl\" + \"N\" \"Alt\" + \"Н\" - новый расчет",
    u"\"Ctrl\" + \"S\" \"Alt\" + \"С\" - сохранить данные",
    u"\"Ctrl\" + \"O\" \"Alt\" + \"З\" - загрузить данные",
    u"\"Ctrl\" + \"I\" - ввод интервалов",
    u"F1 - помощь",
    u"\"Ctrl\" + \"H\" - О программе",
    u"\"Alt\" + \"П\" - печать",
    u"\"Alt\" + \"В\" - выход",
};

// The classic desktop's inactive-caption text colour.
const QColor kInactiveCaptionText(0xC0, 0xC0, 0xC0);

} // namespace

// Each line gets its own "\r\n", the last one too, so the eleven entries give eleven terminators.
// The first two entries are one sentence broken across two lines.
QString frmFastKey::keyList() {
    QString text;
    for (const char16_t* line : kKeyLines)
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return text;
}

frmFastKey::frmFastKey(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmFastKey"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Список горячих клавиш"));
    setWindowIcon(fastKeyIcon());
    fillBackground(this, QColor(0xB1, 0xB1, 0xB1));
    // Left, top, width and height are in twips: at 15 twips per pixel, 4095 by 3345 twips becomes
    // 273 by 223 pixels.
    placeClientArea(this, 7290, 1785, 4095, 3345);

    Label1 = new QLabel(QStringLiteral("Список горячих клавиш"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The heading gets its own light grey background, and its text is set to black just below so
    // it stays readable on it.
    fillBackground(Label1, kInactiveCaptionText);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(p);
    kv::placeTwips(Label1, 960, 120, 2130, 195);
    kv::fitLabelToText(Label1);

    Text1 = new kv::MultiLineBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kv::placeTwips(Text1, 240, 480, 3615, 2655);
    Text1->setText(keyList());
    // Puts the cursor at the start, so the box opens on the first line.
    Text1->moveCursor(QTextCursor::Start);
}

} // namespace kavelta::help
