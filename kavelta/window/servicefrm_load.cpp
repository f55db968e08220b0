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

constexpr int kShortHeight = 8595;

} // namespace

void ServiceFrm::restoreSettings() {
    SettingsStore::holdWrites(true);
    // The options restored below are stored again; the file gets them once the window is up.
    QTimer::singleShot(0, this, [] { SettingsStore::holdWrites(false); });
    // 1. Position.
    move(kv::twipsToPixelsX(m_settings.windowLeft()), kv::twipsToPixelsY(m_settings.windowTop()));
    // The title strip must lie on some screen, or the user could not reach the window.
    const QRect titleStrip(pos(), QSize(width(), 20));
    bool visible = false;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* s : screens)
        visible = visible || s->availableGeometry().intersects(titleStrip);
    if (!visible && QGuiApplication::primaryScreen()) {
        // A window stored off every screen (a monitor removed since) comes back in sight.
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        const int defaultTop = Settings::defaultText(Settings::WindowTop).toInt();
        move(avail.topLeft() + QPoint(0, qMin(kv::twipsToPixelsY(defaultTop), avail.height() / 2)));
    }

    // 2. Height on narrow screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenTwips = screen ? kv::pixelsToTwipsX(screen->geometry().width()) : 0;
    if (screen && screenTwips / kv::twipsPerPixelX() < 801) {
        const int titleAndBorders = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        resize(width(), kv::twipsToPixelsY(kShortHeight) - titleAndBorders);
    }

    // 4. Dismissal day, stored again as restored.
    const bool dayCounts = m_settings.dismissalDayCounts();
    m_calculation.setDismissalDayCounts(dayCounts);
    m_menu.dismissalDay->setChecked(dayCounts);
    m_settings.setDismissalDayCounts(dayCounts);

    // 5. Study cap, stored again as restored.
    const bool studyCap = m_settings.studyCap();
    m_calculation.setStudyCap(studyCap);
    m_menu.studyCap->setChecked(studyCap);
    m_settings.setStudyCap(studyCap);

    // 6. Enterprise type and the date button. Civil is stored when none is.
    m_todayButton->setText(kv::Clock::shortDate(kv::Clock::today()));
    m_calculation.setEnterprise(m_settings.enterprise());
    if (!m_settings.holds(Settings::EnterpriseType)) m_settings.setEnterprise(Enterprise::Civil);
    showEnterprise();

    // 7. Language.
    const auto language = m_settings.language();
    if (language == Language::Ukrainian) chooseUkrainian();
    if (language == Language::Russian) chooseRussian();

    nameControlsForSpeech();
    box(0, Field::Start)->setFocus(Qt::OtherFocusReason);
}

void ServiceFrm::storePosition() {
    if (m_unloaded) return;
    m_unloaded = true;
    m_settings.setWindowPosition(kv::pixelsToTwipsX(pos().x()), kv::pixelsToTwipsY(pos().y()));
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
    m_settings.setEnterprise(Enterprise::Civil);
    m_calculation.setEnterprise(Enterprise::Civil);
    showEnterprise();
}

void ServiceFrm::choosePower() {
    m_settings.setEnterprise(Enterprise::Power);
    m_calculation.setEnterprise(Enterprise::Power);
    showEnterprise();
}

void ServiceFrm::toggleStudyCap() {
    const bool now = !m_calculation.studyCapOn();
    m_calculation.setStudyCap(now);
    m_menu.studyCap->setChecked(now);
    m_settings.setStudyCap(now);
}

void ServiceFrm::toggleDismissalDay() {
    const bool now = !m_calculation.dismissalDayCounts();
    m_calculation.setDismissalDayCounts(now);
    m_menu.dismissalDay->setChecked(now);
    m_settings.setDismissalDayCounts(now);
}

} // namespace kavelta
