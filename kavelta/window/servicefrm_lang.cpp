#include "servicefrm.h"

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

namespace {

// Objects by name, found in one pass: searching the whole window for each of the ~200
// captions of a switch cost more than the rest of the switch. A name several objects carry
// is left to Qt's own search, which decides which of them is meant.
template <typename T> class NameIndex {
public:
    explicit NameIndex(QObject* root) : m_root(root) {
        const QList<T*> all = root->findChildren<T*>();
        m_byName.reserve(all.size());
        for (T* o : all) {
            const QString name = o->objectName();
            if (name.isEmpty()) continue;
            auto it = m_byName.find(name);
            if (it == m_byName.end())
                m_byName.insert(name, o);
            else
                *it = nullptr;
        }
    }
    template <typename U = T> U* find(const QString& name) const {
        const auto it = m_byName.constFind(name);
        if (it == m_byName.constEnd()) return nullptr;
        if (*it == nullptr) return m_root->findChild<U*>(name);
        return qobject_cast<U*>(*it);
    }

private:
    QObject* m_root;
    QHash<QString, T*> m_byName;
};

} // namespace

// Controls are looked up in the client area and items in the menu bar only, so that a help
// window's controls of the same name are never taken for the main window's.
struct CaptionTargets {
    NameIndex<QWidget> controls;
    NameIndex<QAction> items;
};

// Sets one element's caption, named as in the caption table: "ServiceFrm" is the window
// title, a ".ToolTip" suffix the tooltip; menu items, labels, buttons and text boxes are
// found by their object names.
void ServiceFrm::applyCaption(const CaptionTargets& targets, const QString& element,
                              const QString& text) {
    if (element == u"ServiceFrm") {
        setWindowTitle(text);
        return;
    }
    const qsizetype dot = element.indexOf(u'.');
    const QString name = dot < 0 ? element : element.left(dot);
    if (dot >= 0) {
        if (auto* w = targets.controls.find(name)) w->setToolTip(text);
        return;
    }
    if (auto* action = targets.items.find(name))
        action->setText(text);
    else if (auto* label = targets.controls.find<QLabel>(name))
        setLabelText(label, text);
    else if (auto* button = targets.controls.find<QPushButton>(name))
        button->setText(text);
    else if (auto* box = targets.controls.find<kv::MultiLineBox>(name))
        box->setText(text);
}

// The one language procedure: the title first, the check marks, every caption of the
// table in its order (grid elements for each of the 30 rows), the column headings by the
// stored heading style, and "Lang" stored last. The civil wording of the title and the
// totals headings exists in Russian only, so a switch always shows the other wording; the
// enterprise type puts its own back when it is chosen again.
void ServiceFrm::applyLanguage(Language language) {
    const auto captions = lang::captions();
    const CaptionTargets targets{NameIndex<QWidget>(centralWidget()),
                                 NameIndex<QAction>(menuBar())};
    applyCaption(targets, QStringLiteral("ServiceFrm"), captions.front().text(language));
    m_calculation.setLanguage(language);
    m_menu.russian->setChecked(language == Language::Russian);
    m_menu.ukrainian->setChecked(language == Language::Ukrainian);
    for (const auto& c : captions.subspan(1)) {
        const QString element = QString::fromLatin1(c.element);
        const QString text = c.text(language);
        if (element == u"Label3") {
            // The column headings come first among the labels, by the stored heading style.
            // It is read afresh each time: a hand-edited setting counts at the next switch.
            const auto style = storedNumber(m_settings.ReadSetting(QStringLiteral("RazmerXY")));
            const auto headings = lang::columnHeadings(language, style);
            setLabelText(m_startHeading, headings.start);
            setLabelText(m_endHeading, headings.end);
        }
        if (element.contains(QStringLiteral("(i)"))) {
            for (int i = 0; i < kRows; ++i)
                applyCaption(
                    targets,
                    QString(element).replace(QStringLiteral("(i)"), QStringLiteral("(%1)").arg(i)),
                    text);
        } else {
            applyCaption(targets, element, text);
        }
    }
    for (const auto& c : lang::addedCaptions())
        applyCaption(targets, QString::fromLatin1(c.element), c.text(language));
    // The totals stand as they were counted, now in the words of the new language.
    m_calculation.showTotalsInLanguage();
    refreshUndoItems();
    m_workingStale.fill(true);
    scheduleRender();
    nameControlsForSpeech();
    m_settings.WriteSetting(QStringLiteral("Lang"), lang::storedLanguage(language));
}

void ServiceFrm::nameControlsForSpeech() {
    if (!m_accessibleNames) m_accessibleNames.emplace(*this);
    m_accessibleNames->apply(m_calculation.language() == Language::Ukrainian);
}

void ServiceFrm::chooseRussian() {
    applyLanguage(Language::Russian);
}

void ServiceFrm::chooseUkrainian() {
    applyLanguage(Language::Ukrainian);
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
