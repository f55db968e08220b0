/*
 * Builds the About dialog as a frameless window in the active highlight colour. Thirteen click
 * labels are laid out from one table, in twips, and each table row writes its label into a member
 * through a stored pointer. Rows marked as links get the link colour, hand pointer and a tooltip;
 * they are connected one by one after the loop to open the web page, the makers' site or a new
 * mail. Every other label, and a left click on the bare background, hides the window and finishes
 * it as accepted. `Load` must be called before showing to fill the name and version and cut the
 * window to its ellipse. `Unload` clears override cursors once, either on `finished` or in the
 * destructor.
 */
#include "frmabout.h"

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

const QColor kTextColour(128, 255, 255); // light cyan
const QColor kLinkColour(255, 255, 0);   // yellow

const char16_t kDescription[] =
    u"Программа предназначена для помощи работнику отдела кадров при расчете стажа работы "
    u"(выслуги лет) сотрудника. Программа может быть применена как для расчета стажа сотрудника "
    u"на гражданском предприятии, так и для расчета выслуги лет военнослужащих, сотрудников ВС, "
    u"МВД, МЧС, ФСБ и приравненных к ним категорий.";

const char16_t kLinkTip[] = u"Нажми сюда.";
const char16_t kMailTip[] = u"По всем вопросам, для внесения предложений для критики и по другим "
                            u"вопросам пишите по этому адресу.";

// Override cursors stack, so they are popped until none is left.
void resetScreenPointer() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(aboutIcon());
    const QColor background = palette().color(QPalette::Active, QPalette::Highlight);
    fillBackground(this, background);
    // Places and sizes the window from twip values.
    placeClientArea(this, 5955, 2610, 6975, 6330);

    const QString courier = QStringLiteral("Courier New");
    const QString sans = QStringLiteral("MS Sans Serif");
    struct Row {
        // Points at the member (or array element) that receives the label built from this row.
        kv::ClickLabel** target;
        const char* name;
        int left, top, width, height;
        QString text;
        QFont font;
        // A link row is not connected to `Form_Click` in the loop; its action is connected
        // separately below.
        bool link;
        bool wrap;
    };
    QFont linkFont = kv::classicFont(sans, 8.25, true);
    linkFont.setUnderline(true);
    QFont italic = kv::classicFont(courier, 9.75);
    italic.setItalic(true);
    const QFont courierBold = kv::classicFont(courier, 9.75, true);
    const kv::Contacts& c = kv::kaveltaContacts();
    // Positions and sizes are in twips. The product name and version start empty; `Load` fills
    // them.
    const Row rows[] = {
        {&lblProductName, "lblProductName", 1200, 540, 4290, 345, QString(),
         kv::classicFont(courier, 15.75, true), false, true},
        {&Label1[0], "Label1(0)", 840, 1200, 1800, 240, QStringLiteral("Автор программы"),
         courierBold, false, false},
        {&lblAuthor, "lblAuthor", 2520, 1440, 3600, 240, c.author, courierBold, false, false},
        {&Label1[1], "Label1(1)", 840, 1680, 3120, 240,
         QStringLiteral("Перевод на украинский язык"), courierBold, false, false},
        {&Label1[2], "Label1(2)", 2520, 1920, 3360, 240, c.translator, courierBold, false, false},
        {&Image1, "Image1", 720, 2280, 1740, 600, QString(), QFont(), true, false},
        {&Label5[0], "Label5(0)", 2640, 2280, 2175, 195, kv::shownAddress(c.webPage), linkFont,
         true, false},
        {&Label5[1], "Label5(1)", 2640, 2640, 2055, 195, kv::shownAddress(c.makersSite), linkFont,
         true, false},
        {&Label4, "Label4", 540, 3000, 6015, 1815, QString::fromUtf16(kDescription), italic, false,
         true},
        {&Label2, "Label2", 1320, 5040, 4500, 270, QStringLiteral("for Windows 95/98/NT/ME/Y2K/XP"),
         kv::classicFont(courier, 12, true), false, false},
        {&Label3[0], "Label3(0)", 1560, 5460, 1560, 240, QStringLiteral("28.07.2005 г."),
         courierBold, false, false},
        {&lblVersion, "lblVersion", 3720, 5460, 840, 240, QString(), courierBold, false, false},
        {&label6, "label6", 2880, 5880, 1260, 195, c.mail, linkFont, true, false},
    };
    for (const Row& r : rows) {
        auto* lab = new kv::ClickLabel(this);
        lab->setObjectName(QString::fromLatin1(r.name));
        lab->setFont(r.font);
        lab->setWordWrap(r.wrap);
        lab->setBackground(background);
        QPalette p = lab->palette();
        p.setColor(QPalette::WindowText, r.link ? kLinkColour : kTextColour);
        lab->setPalette(p);
        kv::placeTwips(lab, r.left, r.top, r.width, r.height);
        lab->setText(r.text);
        *r.target = lab;
        if (r.link) {
            lab->setCursor(linkCursor());
            // The mail label is recognised by its target field and gets the longer tip; the
            // picture and both web links share the short one.
            lab->setToolTip(QString::fromUtf16(r.target == &label6 ? kMailTip : kLinkTip));
        } else {
            connect(lab, &kv::ClickLabel::clicked, this, &frmAbout::Form_Click);
        }
    }
    lblProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setPixmap(banner());
    Image1->setScaledContents(true);
    connect(Image1, &kv::ClickLabel::clicked, this, &frmAbout::Image1_Click);
    // Both web-link labels share one handler; the captured index picks the address.
    connect(Label5[0], &kv::ClickLabel::clicked, this, [this] { Label5_Click(0); });
    connect(Label5[1], &kv::ClickLabel::clicked, this, [this] { Label5_Click(1); });
    connect(label6, &kv::ClickLabel::clicked, this, &frmAbout::label6_Click);
    // Clears override cursors when the dialog finishes, whichever result ends it.
    connect(this, &QDialog::finished, this, &frmAbout::Unload);
    // Every label but the description and the picture sizes itself to its text.
    for (QLabel* label : {Label1[0], lblAuthor, Label1[1], Label1[2], Label5[0], Label5[1], Label2,
                          Label3[0], label6})
        kv::fitLabelToText(label);
}

// `Unload` returns at once if `finished` already ran it.
frmAbout::~frmAbout() {
    Unload();
}

// The first three dotted parts of `KV_VERSION` are shown. Missing parts read as 0, and any past
// the third are dropped.
QString frmAbout::versionText() {
    const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(KV_VERSION));
    return QStringLiteral("Version %1.%2.%3")
        .arg(v.majorVersion())
        .arg(v.minorVersion())
        .arg(v.microVersion());
}

// Each label is fitted after its text is set. The ellipse mask uses the window's current size, so
// it must follow placement.
void frmAbout::Load(bool civilEnterprise) {
    lblProductName->setText(civilEnterprise ? QStringLiteral("Тевиола")
                                            : QStringLiteral("Кавелта"));
    kv::fitLabelToText(lblProductName);
    // The corner ellipse is larger than the window, so the shape is the inscribed ellipse.
    setMask(QRegion(0, 0, width(), height(), QRegion::Ellipse));
    lblVersion->setText(versionText());
    kv::fitLabelToText(lblVersion);
    resetScreenPointer();
}

// The flag limits the cursor reset to the first call.
void frmAbout::Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    resetScreenPointer();
}

// Hiding first removes the window at once; `done` ends `exec` with Accepted and emits `finished`.
void frmAbout::Form_Click() {
    hide();
    done(QDialog::Accepted);
}

void frmAbout::Image1_Click() {
    kv::Links::open(kv::kaveltaContacts().webPage);
}

// Index 0 opens the program's web page; any other index opens the makers' site.
void frmAbout::Label5_Click(int index) {
    const kv::Contacts& c = kv::kaveltaContacts();
    kv::Links::open(index == 0 ? c.webPage : c.makersSite);
}

void frmAbout::label6_Click() {
    kv::Links::open(QUrl(QStringLiteral("mailto:") + kv::kaveltaContacts().mail));
}

// `childAt` is null only over the background, so clicks passed on by labels do not close the
// window here.
void frmAbout::mousePressEvent(QMouseEvent* event) {
    // Clicks on the labels reach here too, passed on by the labels: only the window's own
    // background counts as a click of the window.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) Form_Click();
}

} // namespace kavelta::help
