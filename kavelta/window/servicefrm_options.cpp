#include "grid.h"
#include "servicefrm.h"
#include "totalspanel.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace kavelta {

// The settings restored when the window first opens and stored as they change: the window's
// place, the options and the language.

namespace {

constexpr int kShortHeight = 8595;

} // namespace

void ServiceFrm::restoreSettings() {
    SettingsStore::holdWrites(true);
    // The options restored below are stored again; the file gets them once the window is up.
    QTimer::singleShot(0, this, [] { SettingsStore::holdWrites(false); });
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

    // Height on narrow screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenTwips = screen ? kv::pixelsToTwipsX(screen->geometry().width()) : 0;
    if (screen && screenTwips / kv::twipsPerPixelX() < 801) {
        const int titleAndBorders = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        resize(width(), kv::twipsToPixelsY(kShortHeight) - titleAndBorders);
    }

    // The options as stored, shown by their check marks (showOptions) and stored again as the
    // program writes them; civil when no type is stored.
    m_calculation.setDismissalDayCounts(m_settings.dismissalDayCounts());
    m_calculation.setStudyCap(m_settings.studyCap());
    m_calculation.setEnterprise(m_settings.enterprise());
    m_calculation.setMethod(m_settings.method());
    m_settings.setDismissalDayCounts(m_calculation.dismissalDayCounts());
    m_settings.setStudyCap(m_calculation.studyCapOn());
    if (!m_settings.holds(Settings::EnterpriseType)) m_settings.setEnterprise(Enterprise::Civil);
    m_todayButton->setText(kv::Clock::shortDate(kv::Clock::today()));
    m_menu.timelineInReport->setChecked(m_settings.timelineInReport());
    showEnterprise();
    if (const auto language = m_settings.language()) applyLanguage(*language);

    nameControlsForSpeech();
    m_grid->box(0, Field::Start)->setFocus(Qt::OtherFocusReason);
}

void ServiceFrm::storePosition() {
    if (m_unloaded) return;
    m_unloaded = true;
    m_settings.setWindowPosition(kv::pixelsToTwipsX(pos().x()), kv::pixelsToTwipsY(pos().y()));
}

void ServiceFrm::chooseEnterprise(Enterprise type) {
    m_editor.setEnterprise(type);
    // Chosen again, the type puts its title and wording back even when it did not change.
    m_settings.setEnterprise(type);
    showEnterprise();
}

void ServiceFrm::showEnterprise() {
    const bool civil = m_calculation.enterprise() == Enterprise::Civil;
    m_menu.civil->setChecked(civil);
    m_menu.power->setChecked(!civil);
    setTitle(civil ? QStringLiteral("Тевиола") : QStringLiteral("Кавелта"));
    m_totals->showEnterpriseWording(m_calculation.enterprise());
}

// The options' check marks follow the calculation (a menu item, undo, the settings at start);
// an option whose mark changes is stored.
void ServiceFrm::showOptions() {
    const bool civil = m_calculation.enterprise() == Enterprise::Civil;
    if (m_menu.civil->isChecked() != civil) {
        showEnterprise();
        m_settings.setEnterprise(m_calculation.enterprise());
    }
    if (m_menu.studyCap->isChecked() != m_calculation.studyCapOn()) {
        m_menu.studyCap->setChecked(m_calculation.studyCapOn());
        m_settings.setStudyCap(m_calculation.studyCapOn());
    }
    const bool calendar = m_calculation.method() == CountMethod::Calendar;
    if (m_menu.methodCalendar->isChecked() != calendar) {
        m_menu.methodCalendar->setChecked(calendar);
        m_menu.method360->setChecked(!calendar);
        m_settings.setMethod(m_calculation.method());
    }
    if (m_menu.dismissalDay->isChecked() != m_calculation.dismissalDayCounts()) {
        m_menu.dismissalDay->setChecked(m_calculation.dismissalDayCounts());
        m_settings.setDismissalDayCounts(m_calculation.dismissalDayCounts());
    }
}

} // namespace kavelta
