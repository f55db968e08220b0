#include "servicefrm.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace kavelta {

namespace {

constexpr int kDefaultLeft = 0;
constexpr int kDefaultTop = 1110;
constexpr int kShortHeight = 8595;

int storedTwips(const SettingsStore& s, const QString& key, int fallback) {
    const auto v = storedNumber(s.ReadSetting(key, QString::number(fallback)));
    if (!v || *v < -1e7 || *v > 1e7) return fallback;
    return int(std::lround(*v));
}

bool readsAs(const QString& text, double n) {
    const auto v = storedNumber(text);
    return v && *v == n;
}

} // namespace

void ServiceFrm::restoreSettings() {
    SettingsStore::holdWrites(true);
    // The options restored below are stored again; the file gets them once the window is up.
    QTimer::singleShot(0, this, [] { SettingsStore::holdWrites(false); });
    // 1. Position: "YPol" holds the Left, "XPol" the Top.
    const int left = storedTwips(m_settings, QStringLiteral("YPol"), kDefaultLeft);
    const int top = storedTwips(m_settings, QStringLiteral("XPol"), kDefaultTop);
    move(kv::twipsToPixelsX(left), kv::twipsToPixelsY(top));
    // The title strip must lie on some screen, or the user could not reach the window.
    const QRect titleStrip(pos(), QSize(width(), 20));
    bool visible = false;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* s : screens)
        visible = visible || s->availableGeometry().intersects(titleStrip);
    if (!visible && QGuiApplication::primaryScreen()) {
        // A window stored off every screen (a monitor removed since) comes back in sight.
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        move(avail.topLeft() +
             QPoint(0, qMin(kv::twipsToPixelsY(kDefaultTop), avail.height() / 2)));
    }

    // 2. Height on narrow screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenTwips = screen ? kv::pixelsToTwipsX(screen->geometry().width()) : 0;
    if (screen && screenTwips / kv::twipsPerPixelX() < 801) {
        const int titleAndBorders = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        resize(width(), kv::twipsToPixelsY(kShortHeight) - titleAndBorders);
    }

    // 4. Dismissal day: 1 checked, 0 unchecked, anything else checked. The click stores it.
    const QString day = m_settings.ReadSetting(QStringLiteral("Dayout"));
    m_calculation.setDismissalDayCounts(readsAs(day, 0));
    toggleDismissalDay();

    // 5. Study cap: only 1 checks it.
    m_calculation.setStudyCap(!readsAs(m_settings.ReadSetting(QStringLiteral("kof05")), 1));
    toggleStudyCap();

    // 6. Enterprise type and the date button.
    const QString tip = m_settings.ReadSetting(QStringLiteral("TipPredpr"));
    m_todayButton->setText(kv::Clock::shortDate(kv::Clock::today()));
    if (tip.isEmpty()) {
        m_calculation.setEnterprise(Enterprise::Civil);
        m_settings.WriteSetting(QStringLiteral("TipPredpr"), QStringLiteral("1"));
    } else {
        m_calculation.setEnterprise(tip == QStringLiteral("0") ? Enterprise::Power
                                                               : Enterprise::Civil);
    }
    showEnterprise();

    // 7. Language.
    const QString lang = m_settings.ReadSetting(QStringLiteral("Lang"));
    if (readsAs(lang, 1)) chooseUkrainian();
    if (readsAs(lang, 0)) chooseRussian();

    nameControlsForSpeech();
    box(0, Field::Start)->setFocus(Qt::OtherFocusReason);
}

void ServiceFrm::storePosition() {
    if (m_unloaded) return;
    m_unloaded = true;
    m_settings.WriteSetting(QStringLiteral("XPol"), QString::number(kv::pixelsToTwipsY(pos().y())));
    m_settings.WriteSetting(QStringLiteral("YPol"), QString::number(kv::pixelsToTwipsX(pos().x())));
}

void ServiceFrm::exitProgram() {
    // Closed while still shown, so that the last window closing ends the program.
    close();
}

void ServiceFrm::showEnterprise() {
    const bool civil = m_calculation.enterprise() == Enterprise::Civil;
    m_menu.civil->setChecked(civil);
    m_menu.power->setChecked(!civil);
    setWindowTitle(civil ? QStringLiteral("Тевиола") : QStringLiteral("Кавелта"));
    setLabelText(m_totalHeading, civil ? QStringLiteral("Итого стаж работы -")
                                       : QStringLiteral("Итого выслуга лет -"));
    setLabelText(m_calendarCaption,
                 civil ? QStringLiteral("календарный") : QStringLiteral("календарная"));
    setLabelText(m_preferentialCaption,
                 civil ? QStringLiteral("льготный") : QStringLiteral("льготная"));
}

void ServiceFrm::chooseCivil() {
    m_settings.WriteSetting(QStringLiteral("TipPredpr"), QStringLiteral("1"));
    m_calculation.setEnterprise(Enterprise::Civil);
    showEnterprise();
}

void ServiceFrm::choosePower() {
    m_settings.WriteSetting(QStringLiteral("TipPredpr"), QStringLiteral("0"));
    m_calculation.setEnterprise(Enterprise::Power);
    showEnterprise();
}

void ServiceFrm::toggleStudyCap() {
    const bool now = !m_calculation.studyCapOn();
    m_calculation.setStudyCap(now);
    m_menu.studyCap->setChecked(now);
    m_settings.WriteSetting(QStringLiteral("kof05"),
                            now ? QStringLiteral("1") : QStringLiteral("0"));
}

void ServiceFrm::toggleDismissalDay() {
    const bool now = !m_calculation.dismissalDayCounts();
    m_calculation.setDismissalDayCounts(now);
    m_menu.dismissalDay->setChecked(now);
    m_settings.WriteSetting(QStringLiteral("dayout"),
                            now ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace kavelta
