#include "servicefrm.h"

#include "checkdisplay.h"
#include "grid.h"
#include "look.h"
#include "totalspanel.h"
#include "undocontroller.h"

#include "common/controls.h"
#include "common/seams.h"
#include "kavelta/help/aboutwindow.h"
#include "kavelta/help/helptext.h"
#include "kavelta/help/helpwindow.h"
#include "kavelta/help/hotkeyswindow.h"
#include "kavelta/lang/captions.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

namespace kavelta {

// Interface language, help and About.

// What each element of the caption tables names in this window, by the table's own key.
struct CaptionTargets {
    QHash<QString, std::function<void(const QString&)>> setters;
};

namespace {

CaptionTargets captionTargets(Grid& grid, TotalsPanel& totals, const MainMenu& menu,
                              QLabel* nameCaption, const QList<QPushButton*>& buttons,
                              const std::function<void(const QString&)>& setTitle) {
    CaptionTargets t;
    const auto label = [](QLabel* l) {
        return [l](const QString& s) { look::setLabelText(l, s); };
    };
    t.setters.insert(QStringLiteral("ServiceFrm"), setTitle);
    for (auto it = menu.byName.constBegin(); it != menu.byName.constEnd(); ++it) {
        QAction* item = it.value();
        t.setters.insert(it.key(), [item](const QString& s) { item->setText(s); });
    }
    t.setters.insert(QStringLiteral("Label3"), label(grid.coefficientHeading()));
    t.setters.insert(QStringLiteral("Label4(0)"), label(grid.lengthHeading()));
    t.setters.insert(QStringLiteral("Label7"), label(nameCaption));
    t.setters.insert(QStringLiteral("Label6(0)"), label(totals.totalHeading()));
    t.setters.insert(QStringLiteral("Label6(1)"), label(totals.netHeading()));
    t.setters.insert(QStringLiteral("Label9(0)"), label(totals.calendarCaption()));
    t.setters.insert(QStringLiteral("Label9(1)"), label(totals.preferentialCaption()));
    // The totals' texts are the calculation's: it writes them again in the new language.
    t.setters.insert(QStringLiteral("Text7"), [](const QString&) {});
    t.setters.insert(QStringLiteral("Text8"), [](const QString&) {});
    for (QPushButton* b : buttons)
        t.setters.insert(b->objectName(), [b](const QString& s) { b->setText(s); });
    t.setters.insert(QStringLiteral("Label5(i)"), [&grid](const QString& s) {
        for (int i = 0; i < kRows; ++i)
            grid.noteButton(i)->setText(s);
    });
    const auto rowTips = [&grid](Field f) {
        return [&grid, f](const QString& s) {
            for (int i = 0; i < kRows; ++i)
                grid.box(i, f)->setToolTip(s);
        };
    };
    t.setters.insert(QStringLiteral("Text5(i).ToolTip"), rowTips(Field::Calendar));
    t.setters.insert(QStringLiteral("Text4(i).ToolTip"), rowTips(Field::Preferential));
    return t;
}

} // namespace

// The one language procedure: the title first, the check marks, every caption of the
// table in its order (grid elements for each of the 30 rows), the column headings by the
// stored heading style, and "Lang" stored last. The title keeps the table's wording until
// an enterprise type is chosen again.
void ServiceFrm::applyLanguage(Language language) {
    const auto captions = lang::captions();
    const CaptionTargets targets =
        captionTargets(*m_grid, *m_totals, m_menu, m_nameCaption,
                       {m_insertRowButton, m_deleteRowButton, m_todayButton, m_printButton},
                       [this](const QString& s) { setTitle(s); });
    const auto apply = [&targets](const lang::Caption& c, Language l) {
        const auto setter = targets.setters.constFind(QString::fromLatin1(c.element));
        Q_ASSERT(setter != targets.setters.constEnd());
        if (setter != targets.setters.constEnd()) (*setter)(c.text(l));
    };
    apply(captions.front(), language);
    m_menu.russian->setChecked(language == Language::Russian);
    m_menu.ukrainian->setChecked(language == Language::Ukrainian);
    for (const lang::Caption& c : captions.subspan(1)) {
        if (QLatin1StringView(c.element) == u"Label3") {
            // The column headings come first among the labels, by the stored heading style.
            // It is read afresh each time: a hand-edited setting counts at the next switch.
            const auto headings = lang::columnHeadings(language, m_settings.columnHeadings());
            look::setLabelText(m_grid->startHeading(), headings.start);
            look::setLabelText(m_grid->endHeading(), headings.end);
        }
        apply(c, language);
    }
    for (const lang::Caption& c : lang::addedCaptions())
        apply(c, language);
    // The Russian headings of the totals tell the enterprise type, as at the first start; the
    // Ukrainian table has one wording for both.
    if (language == Language::Russian) m_totals->showEnterpriseWording(m_calculation.enterprise());
    // The totals stand as they were counted, now in the words of the new language.
    m_calculation.setLanguage(language);
    m_undo->refresh();
    m_check->changedAll();
    nameControlsForSpeech();
    m_settings.setLanguage(language);
}

void ServiceFrm::nameControlsForSpeech() {
    if (!m_accessibleNames)
        m_accessibleNames.emplace(*m_grid, *m_totals, m_nameBox,
                                  AccessibleNames::Buttons{m_insertRowButton, m_deleteRowButton,
                                                           m_todayButton, m_printButton});
    m_accessibleNames->apply(m_calculation.language() == Language::Ukrainian);
}

void ServiceFrm::showHelp() {
    // One help window: asking again brings the open one to the front.
    const auto windows = findChildren<help::HelpWindow*>(Qt::FindDirectChildrenOnly);
    for (help::HelpWindow* open : windows) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto* frm = new help::HelpWindow(this);
    frm->show();
}

void ServiceFrm::showHotKeys() {
    help::HotKeysWindow keys(this);
    kv::execModal(keys);
}

void ServiceFrm::showHelpOnline() {
    // The help page is written on this machine, so it opens without a network.
    const QString page = help::writeHelpPage();
    if (!page.isEmpty()) kv::Links::open(QUrl::fromLocalFile(page));
}

void ServiceFrm::showAbout() {
    help::AboutWindow about(this);
    about.prepareFor(m_calculation.enterprise() == Enterprise::Civil);
    kv::execModal(about);
}

} // namespace kavelta
