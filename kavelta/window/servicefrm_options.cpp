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

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void ServiceFrm::restoreSettings() {
    SettingsStore::holdWrites(true);
    // The options restored below are stored again; the file gets them once the window is up.
    QTimer::singleShot(0, this, [] { SettingsStore::holdWrites(false); });
    // Position: "YPol" holds the left edge, "XPol" the top.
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

    // Height on narrow screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenTwips = screen ? kv::pixelsToTwipsX(screen->geometry().width()) : 0;
    if (screen && screenTwips / kv::twipsPerPixelX() < 801) {
        const int titleAndBorders = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        resize(width(), kv::twipsToPixelsY(kShortHeight) - titleAndBorders);
    }

    // Dismissal day: 0 unchecked, anything else (1, nothing, a word) checked.
    m_calculation.setDismissalDayCounts(
        !readsAs(m_settings.ReadSetting(QStringLiteral("Dayout")), 0));
    // Study cap: only 1 checks it.
    m_calculation.setStudyCap(readsAs(m_settings.ReadSetting(QStringLiteral("kof05")), 1));
    // Enterprise type: "0" power structures, anything else civil; nothing stored is civil.
    const QString tip = m_settings.ReadSetting(QStringLiteral("TipPredpr"));
    m_calculation.setEnterprise(tip == QStringLiteral("0") ? Enterprise::Power : Enterprise::Civil);
    // The two options are stored back as the program writes them; a missing type as civil.
    m_settings.WriteSetting(QStringLiteral("dayout"), flag(m_calculation.dismissalDayCounts()));
    m_settings.WriteSetting(QStringLiteral("kof05"), flag(m_calculation.studyCapOn()));
    if (tip.isEmpty()) m_settings.WriteSetting(QStringLiteral("TipPredpr"), flag(true));
    m_todayButton->setText(kv::Clock::shortDate(kv::Clock::today()));
    showEnterprise();

    const QString lang = m_settings.ReadSetting(QStringLiteral("Lang"));
    if (readsAs(lang, 1)) applyLanguage(Language::Ukrainian);
    if (readsAs(lang, 0)) applyLanguage(Language::Russian);

    nameControlsForSpeech();
    m_grid->box(0, Field::Start)->setFocus(Qt::OtherFocusReason);
}

void ServiceFrm::storePosition() {
    if (m_unloaded) return;
    m_unloaded = true;
    m_settings.WriteSetting(QStringLiteral("XPol"), QString::number(kv::pixelsToTwipsY(pos().y())));
    m_settings.WriteSetting(QStringLiteral("YPol"), QString::number(kv::pixelsToTwipsX(pos().x())));
}

void ServiceFrm::chooseEnterprise(Enterprise type) {
    m_editor.setEnterprise(type);
    // Chosen again, the type puts its title and wording back even when it did not change.
    m_settings.WriteSetting(QStringLiteral("TipPredpr"), flag(type == Enterprise::Civil));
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
        m_settings.WriteSetting(QStringLiteral("TipPredpr"), flag(civil));
    }
    if (m_menu.studyCap->isChecked() != m_calculation.studyCapOn()) {
        m_menu.studyCap->setChecked(m_calculation.studyCapOn());
        m_settings.WriteSetting(QStringLiteral("kof05"), flag(m_calculation.studyCapOn()));
    }
    if (m_menu.dismissalDay->isChecked() != m_calculation.dismissalDayCounts()) {
        m_menu.dismissalDay->setChecked(m_calculation.dismissalDayCounts());
        m_settings.WriteSetting(QStringLiteral("dayout"), flag(m_calculation.dismissalDayCounts()));
    }
}

} // namespace kavelta
