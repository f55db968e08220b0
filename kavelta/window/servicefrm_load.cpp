#include "servicefrm.h"

#include "access_names.h"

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

void ServiceFrm::Load() {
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
    const bool dayChecked = !readsAs(day, 0);
    dayout->setChecked(!dayChecked);
    dayout_Click();

    // 5. Study cap: only 1 checks it.
    kof05->setChecked(!readsAs(m_settings.ReadSetting(QStringLiteral("kof05")), 1));
    kof05_Click();

    // 6. Enterprise type and the date button.
    const QString tip = m_settings.ReadSetting(QStringLiteral("TipPredpr"));
    Command3->setText(kv::Clock::shortDate(kv::Clock::today()));
    if (tip.isEmpty()) {
        TipPredpr = Enterprise::Civil;
        m_settings.WriteSetting(QStringLiteral("TipPredpr"), QStringLiteral("1"));
    } else {
        TipPredpr = tip == QStringLiteral("0") ? Enterprise::Power : Enterprise::Civil;
    }
    applyEnterprise(TipPredpr);

    // 7. Language.
    const QString lang = m_settings.ReadSetting(QStringLiteral("Lang"));
    if (readsAs(lang, 1)) Ukraine_Click();
    if (readsAs(lang, 0)) Russian_Click();

    applyAccessibleNames(*this, Ukraine->isChecked());
    Text1[0]->setFocus(Qt::OtherFocusReason);
}

void ServiceFrm::Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    m_settings.WriteSetting(QStringLiteral("XPol"), QString::number(kv::pixelsToTwipsY(pos().y())));
    m_settings.WriteSetting(QStringLiteral("YPol"), QString::number(kv::pixelsToTwipsX(pos().x())));
}

void ServiceFrm::Exit1_Click() {
    hide();
    close();
}

void ServiceFrm::applyEnterprise(Enterprise type) {
    const bool civil = type == Enterprise::Civil;
    gragd->setChecked(civil);
    Sila->setChecked(!civil);
    setWindowTitle(civil ? QStringLiteral("Тевиола") : QStringLiteral("Кавелта"));
    setLabelText(Label6[0], civil ? QStringLiteral("Итого стаж работы -")
                                  : QStringLiteral("Итого выслуга лет -"));
    setLabelText(Label9[0], civil ? QStringLiteral("календарный") : QStringLiteral("календарная"));
    setLabelText(Label9[1], civil ? QStringLiteral("льготный") : QStringLiteral("льготная"));
}

void ServiceFrm::gragd_Click() {
    Sila->setChecked(false);
    gragd->setChecked(true);
    m_settings.WriteSetting(QStringLiteral("TipPredpr"), QStringLiteral("1"));
    TipPredpr = Enterprise::Civil;
    applyEnterprise(TipPredpr);
}

void ServiceFrm::Sila_Click() {
    Sila->setChecked(true);
    gragd->setChecked(false);
    m_settings.WriteSetting(QStringLiteral("TipPredpr"), QStringLiteral("0"));
    TipPredpr = Enterprise::Power;
    applyEnterprise(TipPredpr);
}

void ServiceFrm::kof05_Click() {
    const bool now = !kof05->isChecked();
    kof05->setChecked(now);
    m_settings.WriteSetting(QStringLiteral("kof05"),
                            now ? QStringLiteral("1") : QStringLiteral("0"));
}

void ServiceFrm::dayout_Click() {
    const bool now = !dayout->isChecked();
    dayout->setChecked(now);
    m_settings.WriteSetting(QStringLiteral("dayout"),
                            now ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace kavelta
