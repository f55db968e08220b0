#include "hotkeyswindow.h"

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

QString HotKeysWindow::keyList() {
    QString text;
    for (const char16_t* line : kKeyLines)
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return text;
}

HotKeysWindow::HotKeysWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmFastKey"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Список горячих клавиш"));
    setWindowIcon(hotKeysIcon());
    fillBackground(this, QColor(0xB1, 0xB1, 0xB1));
    placeClientArea(this, 7290, 1785, 4095, 3345, kv::ScreenFit::Move);

    m_heading = new QLabel(QStringLiteral("Список горячих клавиш"), this);
    m_heading->setObjectName(QStringLiteral("Label1"));
    m_heading->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fillBackground(m_heading, kInactiveCaptionText);
    QPalette p = m_heading->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    m_heading->setPalette(p);
    kv::placeTwips(m_heading, 960, 120, 2130, 195);
    kv::fitLabelToText(m_heading);

    m_keyListBox = new kv::MultiLineBox(this);
    m_keyListBox->setObjectName(QStringLiteral("Text1"));
    m_keyListBox->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_keyListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_keyListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kv::placeTwips(m_keyListBox, 240, 480, 3615, 2655);
    m_keyListBox->setText(keyList());
    m_keyListBox->moveCursor(QTextCursor::Start);
}

} // namespace kavelta::help
