/*
 * Builds the About dialog as a frameless window. It is filled with the active highlight colour and
 * holds thirteen click labels, each laid out from one table row given in twips. A row with a link
 * tip gets the link colour, hand pointer and tooltip, plus its own action that opens a page or a
 * new mail and keeps the window open. Every other row, and a left click on the bare background,
 * hides the window and finishes it as accepted. `prepareFor` must run before showing: it fills the
 * product name and version and then cuts the window to an ellipse of its current size. Pending
 * override cursors are cleared at that point and once more when the dialog finishes or is
 * destroyed.
 */
#include "aboutwindow.h"

#include "pictures.h"
#include "placement.h"

#include "common/contacts.h"
#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QVersionNumber>

namespace kavelta::help {

namespace {

// Plain labels use the first colour; rows with a link tip use the second.
const QColor kTextColour(128, 255, 255); // light cyan
const QColor kLinkColour(255, 255, 0);   // yellow

const char16_t kDescription[] =
    u"Программа предназначена для помощи работнику отдела кадров при расчете стажа работы "
    u"(выслуги лет) сотрудника. Программа может быть применена как для расчета стажа сотрудника "
    u"на гражданском предприятии, так и для расчета выслуги лет военнослужащих, сотрудников ВС, "
    u"МВД, МЧС, ФСБ и приравненных к ним категорий.";

// Tooltip for the picture and the two web links; the mail link has its own longer tip.
const char16_t kLinkTip[] = u"Нажми сюда.";
const char16_t kMailTip[] = u"По всем вопросам, для внесения предложений для критики и по другим "
                            u"вопросам пишите по этому адресу.";

// Override cursors stack, so each must be popped in turn until none remains and the normal pointer
// shows again.
void resetScreenPointer() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(aboutIcon());
    // The same colour fills the window and every label, so the labels blend into the oval.
    const QColor background = palette().color(QPalette::Active, QPalette::Highlight);
    fillBackground(this, background);
    // The oval and the labels on it are drawn for this size: moved, never shrunk.
    placeClientArea(this, 5955, 2610, 6975, 6330, kv::ScreenFit::Move);

    const QString courier = QStringLiteral("Courier New");
    const QString sans = QStringLiteral("MS Sans Serif");
    // A row with a link tip is a link: hand pointer, the tip, and its own click action;
    // every other label closes the window when clicked.
    struct Row {
        // A pointer to member lets the loop below store each new label into its own field of this
        // window.
        kv::ClickLabel* AboutWindow::*label;
        const char* name;
        int left, top, width, height;
        QString text;
        QFont font;
        // The action connected to the label's click. Link rows open an address; the rest use
        // `closeOnClick`.
        void (AboutWindow::*onClick)();
        // Null for plain labels. When set, it makes the row a link: it picks the link colour, hand
        // pointer and tooltip.
        const char16_t* linkTip;
        bool wrap;
    };
    QFont linkFont = kv::classicFont(sans, 8.25, true);
    linkFont.setUnderline(true);
    QFont italic = kv::classicFont(courier, 9.75);
    italic.setItalic(true);
    const QFont courierBold = kv::classicFont(courier, 9.75, true);
    const kv::Contacts& c = kv::kaveltaContacts();
    const auto closesWindow = &AboutWindow::closeOnClick;
    // Positions and sizes are in twips. The product name and version rows start empty;
    // `prepareFor` fills them later.
    const Row rows[] = {
        {&AboutWindow::m_productName, "lblProductName", 1200, 540, 4290, 345, QString(),
         kv::classicFont(courier, 15.75, true), closesWindow, nullptr, true},
        {&AboutWindow::m_authorCaption, "Label1(0)", 840, 1200, 1800, 240,
         QStringLiteral("Автор программы"), courierBold, closesWindow, nullptr, false},
        {&AboutWindow::m_author, "lblAuthor", 2520, 1440, 3600, 240, c.author, courierBold,
         closesWindow, nullptr, false},
        {&AboutWindow::m_translationCaption, "Label1(1)", 840, 1680, 3120, 240,
         QStringLiteral("Перевод на украинский язык"), courierBold, closesWindow, nullptr, false},
        {&AboutWindow::m_translator, "Label1(2)", 2520, 1920, 3360, 240, c.translator, courierBold,
         closesWindow, nullptr, false},
        {&AboutWindow::m_picture, "Image1", 720, 2280, 1740, 600, QString(), QFont(),
         &AboutWindow::openWebPage, kLinkTip, false},
        {&AboutWindow::m_webPageLink, "Label5(0)", 2640, 2280, 2175, 195,
         kv::shownAddress(c.webPage), linkFont, &AboutWindow::openWebPage, kLinkTip, false},
        {&AboutWindow::m_makersSiteLink, "Label5(1)", 2640, 2640, 2055, 195,
         kv::shownAddress(c.makersSite), linkFont, &AboutWindow::openMakersSite, kLinkTip, false},
        {&AboutWindow::m_description, "Label4", 540, 3000, 6015, 1815,
         QString::fromUtf16(kDescription), italic, closesWindow, nullptr, true},
        {&AboutWindow::m_platforms, "Label2", 1320, 5040, 4500, 270,
         QStringLiteral("for Windows 95/98/NT/ME/Y2K/XP"), kv::classicFont(courier, 12, true),
         closesWindow, nullptr, false},
        {&AboutWindow::m_releaseDate, "Label3(0)", 1560, 5460, 1560, 240,
         QStringLiteral("28.07.2005 г."), courierBold, closesWindow, nullptr, false},
        {&AboutWindow::m_version, "lblVersion", 3720, 5460, 840, 240, QString(), courierBold,
         closesWindow, nullptr, false},
        {&AboutWindow::m_mailLink, "label6", 2880, 5880, 1260, 195, c.mail, linkFont,
         &AboutWindow::openMailLink, kMailTip, false},
    };
    // Each label is parented to the dialog, which owns and deletes it.
    for (const Row& r : rows) {
        auto* lab = new kv::ClickLabel(this);
        lab->setObjectName(QString::fromLatin1(r.name));
        lab->setFont(r.font);
        lab->setWordWrap(r.wrap);
        lab->setBackground(background);
        QPalette p = lab->palette();
        p.setColor(QPalette::WindowText, r.linkTip ? kLinkColour : kTextColour);
        lab->setPalette(p);
        // Placement runs before the text is set. Most labels are then resized to fit their text at
        // the end of the constructor.
        kv::placeTwips(lab, r.left, r.top, r.width, r.height);
        lab->setText(r.text);
        this->*r.label = lab;
        if (r.linkTip) {
            lab->setCursor(linkCursor());
            lab->setToolTip(QString::fromUtf16(r.linkTip));
        }
        connect(lab, &kv::ClickLabel::clicked, this, r.onClick);
    }
    // Only the two word-wrapped labels are centred. The others are shrunk to their text, so
    // alignment would have no visible effect on them.
    m_productName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_picture->setPixmap(banner());
    m_picture->setScaledContents(true);
    // Finishing the dialog (accepted or rejected) clears override cursors. The destructor does the
    // same if this never ran.
    connect(this, &QDialog::finished, this, &AboutWindow::restorePointerOnce);
    // Every label but the description and the picture sizes itself to its text.
    for (QLabel* label : {m_authorCaption, m_author, m_translationCaption, m_translator,
                          m_webPageLink, m_makersSiteLink, m_platforms, m_releaseDate, m_mailLink})
        kv::fitLabelToText(label);
}

// `restorePointerOnce` guards against doing this a second time after `finished` already did it.
AboutWindow::~AboutWindow() {
    restorePointerOnce();
}

// `KV_VERSION` is parsed as dotted numbers, and only the first three are shown. Absent parts read
// as 0, so "2.4" gives "Version 2.4.0". Parts past the third are dropped.
QString AboutWindow::versionText() {
    const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(KV_VERSION));
    return QStringLiteral("Version %1.%2.%3")
        .arg(v.majorVersion())
        .arg(v.minorVersion())
        .arg(v.microVersion());
}

// The text must be set before fitting, since fitting sizes the label to its current text. The mask
// uses the current width and height, so the window must already have its final size.
void AboutWindow::prepareFor(bool civilEnterprise) {
    m_productName->setText(civilEnterprise ? QStringLiteral("Тевиола") : QStringLiteral("Кавелта"));
    kv::fitLabelToText(m_productName);
    // The corner ellipse is larger than the window, so the shape is the inscribed ellipse.
    setMask(QRegion(0, 0, width(), height(), QRegion::Ellipse));
    m_version->setText(versionText());
    kv::fitLabelToText(m_version);
    resetScreenPointer();
}

// The flag makes the reset happen at most once, whichever of `finished` or the destructor comes
// first.
void AboutWindow::restorePointerOnce() {
    if (m_pointerRestored) return;
    m_pointerRestored = true;
    resetScreenPointer();
}

// Hiding first takes the window off screen at once; `done` then ends a running `exec` with
// Accepted and emits `finished`.
void AboutWindow::closeOnClick() {
    hide();
    done(QDialog::Accepted);
}

void AboutWindow::openWebPage() {
    kv::Links::open(kv::kaveltaContacts().webPage);
}

void AboutWindow::openMakersSite() {
    kv::Links::open(kv::kaveltaContacts().makersSite);
}

// The address is prefixed with the mailto scheme so that a mail program opens a new message to it.
void AboutWindow::openMailLink() {
    kv::Links::open(QUrl(QStringLiteral("mailto:") + kv::kaveltaContacts().mail));
}

// `childAt` returns null only over the window's own background, so a click on a label already
// handled through its own action does not close the window a second time.
void AboutWindow::mousePressEvent(QMouseEvent* event) {
    // Clicks on the labels reach here too, passed on by the labels: only the window's own
    // background counts as a click of the window.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) closeOnClick();
}

} // namespace kavelta::help
