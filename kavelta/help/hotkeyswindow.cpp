#include "hotkeyswindow.h"

#include "pictures.h"
#include "placement.h"

#include "common/controls.h"
#include "common/window.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextBlock>
#include <QtMath>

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

// A key and what it does, as "\"Ctrl\" + \"Z\" - отменить ...". A new command's or window's
// key is one more row.
struct HotKey {
    const char16_t* keys;
    const char16_t* does;
};

const HotKey kLaterKeys[] = {
    {u"\"Ctrl\" + \"P\"", u"ввод периодов"},
    {u"\"Ctrl\" + \"Z\"", u"отменить последнее изменение"},
    {u"\"Ctrl\" + \"Y\", \"Ctrl\" + \"Shift\" + \"Z\"", u"повторить отмененное"},
    {u"\"Ctrl\" + \"R\"", u"проверить записи"},
    {u"\"Ctrl\" + \"Shift\" + \"C\"", u"копировать расчет"},
    {u"\"Ctrl\" + \"Shift\" + \"D\"", u"стаж на дату и даты рубежей стажа"},
    {u"\"Ctrl\" + \"Shift\" + \"V\"", u"вставить периоды из таблицы"},
    {u"\"Alt\" + \"Ф\"", u"меню \"Файл\": предварительный просмотр, отчет в PDF"},
    {u"Esc", u"закрыть помощь или примечание, прервать печать"},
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

QString HotKeysWindow::laterKeyList() {
    QString text;
    for (const HotKey& key : kLaterKeys)
        text += QString::fromUtf16(key.keys) + QStringLiteral(" - ") +
                QString::fromUtf16(key.does) + QStringLiteral("\r\n");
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

    const auto makeBox = [this](const char* name, const QString& text) {
        auto* box = new kv::MultiLineBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setText(text);
        box->moveCursor(QTextCursor::Start);
        return box;
    };
    m_keyListBox = makeBox("Text1", keyList());
    m_laterKeysBox = makeBox("Text2", laterKeyList());
    layOut();
}

// The boxes as wide as their longest line and as tall as their lines (within most of the
// screen, beyond which they wrap and scroll); the window around them keeps its designed
// margins and stays on the screen.
void HotKeysWindow::layOut() {
    const int side = kv::twipsToPixelsX(240);
    const int top = kv::twipsToPixelsY(480);
    const int gap = kv::twipsToPixelsY(120);
    const int bottom = kv::twipsToPixelsY(210);
    const QRect screen = kv::availableAreaAt(pos());
    const QFontMetricsF fm(m_keyListBox->font());
    qreal longest = 0;
    for (const QString& line : (keyList() + laterKeyList()).split(QStringLiteral("\r\n")))
        longest = qMax(longest, fm.horizontalAdvance(line));
    // Frame and document margin on each side; across, a character's air too.
    const int margins =
        2 * (m_keyListBox->frameWidth() + qCeil(m_keyListBox->document()->documentMargin()));
    const int width = qMin(qCeil(longest + 2 * fm.averageCharWidth()) + margins,
                           screen.width() * 4 / 5 - 2 * side);
    const int room = (screen.height() * 4 / 5 - top - gap - bottom) / 2;
    const auto heightOf = [&](kv::MultiLineBox* box) {
        box->resize(width, room); // lays its lines out at this width
        const QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
        qreal lines = 0;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            lines += layout->blockBoundingRect(b).height();
        return qMin(qCeil(lines) + margins, room);
    };
    const int first = heightOf(m_keyListBox);
    const int second = heightOf(m_laterKeysBox);
    m_keyListBox->setGeometry(side, top, width, first);
    m_laterKeysBox->setGeometry(side, top + first + gap, width, second);
    setFixedSize(width + 2 * side, top + first + gap + second + bottom);
    m_heading->move((this->width() - m_heading->width()) / 2, m_heading->y());
    kv::moveWithin(this, pos(), screen);
}

} // namespace kavelta::help
