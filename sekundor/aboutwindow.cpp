#include "aboutwindow.h"

#include "pictures.h"

#include "common/contacts.h"
#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QUrl>

namespace sek {

namespace {

struct Text {
    const char* name;
    int left, top, width, height;
    const char* text;
};

const Text kTexts[] = {
    {"Label3", 2055, 60, 4305, 600,
     "При тестировании программ мне необходимо было вычислять количество секунд, минут, "
     "часов, дней между двумя датами. "},
    {"Label1", 2040, 675, 4335, 405,
     "Выполнять это вручную если не очень трудно, то довольно долго и трудоёмко. "},
    {"Label2", 2025, 1095, 4320, 225, "Данная программа снимает эту проблему."},
    {"Label5", 2025, 1335, 4305, 810,
     "Отзывы, свои предложения по созданию новых программ, а также заказы на пересылку "
     "бесплатных программ по электронной почте ( для пользователей ведомственных серверов ) "
     "присылайте на"},
    {"Label4", 2610, 2235, 1065, 255, "Сайт автора "},
};

kv::ClickLabel* link(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* label = new kv::ClickLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(pal);
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("about"));
    const kv::Contacts& contacts = kv::sekundorContacts();
    setWindowTitle(contacts.author);
    setWindowIcon(aboutIcon());
    // A tool window stays out of the task bar; it still keeps the program running on its own.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(kv::twipsToPixelsX(6480), kv::twipsToPixelsY(2595));

    auto* picture = new kv::ClickLabel(this);
    picture->setObjectName(QStringLiteral("Picture2"));
    kv::placeTwips(picture, 135, 75, 1815, 2400);
    picture->setPixmap(aboutPicture(picture->size()));
    picture->setToolTip(contacts.messenger);
    picture->setAccessibleName(QStringLiteral("Сайт автора"));
    connect(picture, &kv::ClickLabel::clicked, this, &AboutWindow::openWeb);

    for (const Text& t : kTexts) {
        auto* label = new QLabel(QString::fromUtf8(t.text), this);
        label->setObjectName(QString::fromUtf8(t.name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        kv::placeTwips(label, t.left, t.top, t.width, t.height);
    }

    auto* mail = link(this, "Label7", contacts.mail, QStringLiteral(" Только без мата !!! "));
    kv::placeTwips(mail, 5310, 1920, 1095, 210);
    // The address follows the last words of Label5 on their line. The desktop's font is
    // wider than the one the window was laid out for, so the label takes the width its text
    // needs and the window grows to keep its right margin.
    const int needed = mail->fontMetrics().horizontalAdvance(mail->text()) + 2;
    if (needed > mail->width()) {
        mail->resize(needed, mail->height());
        const int right = mail->geometry().right() + 1 + kv::twipsToPixelsX(75);
        setFixedSize(qMax(width(), right), height());
    }
    connect(mail, &kv::ClickLabel::clicked, this, &AboutWindow::openMail);

    auto* web = link(this, "Label6", kv::shownAddress(contacts.webPage),
                     QStringLiteral("  Документация для школ, бесплатные компьютерные программы "
                                    "для школ и не только ... "));
    kv::placeTwips(web, 3615, 2235, 1485, 225);
    connect(web, &kv::ClickLabel::clicked, this, &AboutWindow::openWeb);

    kv::centreOnScreen(this);
    kv::keepWithinScreen(this, kv::ScreenFit::Move);
}

// Each click opens one more browser or mail window; nothing is awaited.
void AboutWindow::openWeb() {
    kv::Links::open(kv::sekundorContacts().webPage);
}

void AboutWindow::openMail() {
    kv::Links::open(QUrl(QStringLiteral("mailto:") + kv::sekundorContacts().mail));
}

} // namespace sek
