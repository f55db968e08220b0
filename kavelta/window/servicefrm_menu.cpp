/*
 * Builds the window's whole menu bar from one static table. Each row names a submenu or an acting
 * item, with its parent, caption, keys, flags, the Menu member that keeps its action, and a
 * handler. buildMenu walks the rows in order: submenus are created as they come, so later rows
 * find their parent by name, and each acting item is stored in m_menu and wired to its handler.
 * The option handlers wrap their change and the recalculation in one asStep.
 */
#include "servicefrm.h"

#include "common/window.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace kavelta {

// The Menu members named in the table are set only here, so any code reading m_menu relies on this
// having run first.
void ServiceFrm::buildMenu() {
    using Item = QAction* Menu::*;
    using Handler = void (*)(ServiceFrm&);
    // Bit flags combined with |. Submenu rows take no item, keys or handler, Checked matters only
    // together with Checkable, and Hidden acts on submenus and items alike.
    enum Flags { None = 0, Checkable = 1, Checked = 2, Hidden = 4, Submenu = 8 };
    // One menu entry. A row's parent must appear earlier in the table, because parents are looked
    // up by name among the submenus already built.
    struct MenuRow {
        const char* name;
        const char* parent; // nullptr: top level
        const char* caption;
        QKeyCombination shortcut;
        const char16_t* alternate; // a second key, e.g. the letter after Alt the help lists
        // A combination of Flags.
        int flags;
        Item item;       // the member that keeps an acting item
        Handler handler; // what choosing it does
    };
    // An empty key combination marks a row without a shortcut; rows equal to it get no shortcut
    // set.
    const QKeyCombination none{};
    // Static and const, so it is built once. The lambdas capture nothing, so each converts to the
    // Handler function pointer the row stores.
    static const MenuRow rows[] = {
        {"MyFile", nullptr, "&Файл", none, nullptr, Submenu, nullptr, nullptr},
        {"NewSchet", "MyFile", "&Новый расчет", Qt::CTRL | Qt::Key_N, u"Alt+Н", None,
         &Menu::newCalculation, [](ServiceFrm& w) { w.newCalculation(); }},
        {"SaveFile", "MyFile", "&Сохранить данные", Qt::CTRL | Qt::Key_S, u"Alt+С", None,
         &Menu::save, [](ServiceFrm& w) { w.saveCalculation(); }},
        {"OpenFile", "MyFile", "&Загрузить данные", Qt::CTRL | Qt::Key_O, u"Alt+З", None,
         &Menu::open, [](ServiceFrm& w) { w.openCalculation(); }},
        {"Raschet", "MyFile", "Выполнить &расчет", none, nullptr, None, &Menu::recalculate,
         [](ServiceFrm& w) { w.recalculate(); }},
        {"PrintPreview", "MyFile", "Предварительный просмотр", none, nullptr, None, &Menu::preview,
         [](ServiceFrm& w) { w.previewReport(); }},
        {"ExportPdf", "MyFile", "Сохранить отчет в PDF", none, nullptr, None, &Menu::exportPdf,
         [](ServiceFrm& w) { w.exportReportAsPdf(); }},
        {"SelectArboiten", nullptr, "Настройки", none, nullptr, Submenu, nullptr, nullptr},
        {"Option1", "SelectArboiten", "Опции", none, nullptr, Submenu, nullptr, nullptr},
        {"tippredpr", "Option1", "Тип предприятия", none, nullptr, Submenu, nullptr, nullptr},
        {"gragd", "tippredpr", "Гражданское учреждение", none, nullptr, Checkable | Checked,
         &Menu::civil,
         [](ServiceFrm& w) {
             // The enterprise choice and the recalculation it needs run inside one Options step
             // that is tied to no row (-1), so both land in the same undo step.
             w.asStep(StepKind::Options, -1, [&w] {
                 w.chooseCivil();
                 w.recalculate();
             });
         }},
        {"Sila", "tippredpr", "Силовые структуры", none, nullptr, Checkable, &Menu::power,
         [](ServiceFrm& w) {
             w.asStep(StepKind::Options, -1, [&w] {
                 w.choosePower();
                 w.recalculate();
             });
         }},
        {"Monit", "Option1", "Разрешение монитора", none, nullptr, Submenu | Hidden, nullptr,
         nullptr},
        {"monit640", "Monit", "640*480", none, nullptr, Checkable, nullptr, nullptr},
        {"Monit600", "Monit", "Другое", none, nullptr, Checkable | Checked, nullptr, nullptr},
        {"kof05", "Option1", "Считать 0.5 - коэф. учебы", none, nullptr, Checkable | Checked,
         &Menu::studyCap,
         [](ServiceFrm& w) {
             // As with the enterprise items, the toggle and its recalculation share one Options
             // step.
             w.asStep(StepKind::Options, -1, [&w] {
                 w.toggleStudyCap();
                 w.recalculate();
             });
         }},
        {"dayout", "Option1", "День увольнения считать рабочим днем", none, nullptr, Checkable,
         &Menu::dismissalDay,
         [](ServiceFrm& w) {
             w.asStep(StepKind::Options, -1, [&w] {
                 w.toggleDismissalDay();
                 w.recalculate();
             });
         }},
        {"Shet2", "SelectArboiten", "Режимы расчета", none, nullptr, Submenu, nullptr, nullptr},
        {"SelPeriod", "Shet2", "Вво&д периодов", Qt::CTRL | Qt::Key_P, nullptr, Checkable | Checked,
         &Menu::periods, [](ServiceFrm& w) { w.choosePeriods(); }},
        {"SelInterval", "Shet2", "Ввод &интервалов", Qt::CTRL | Qt::Key_I, nullptr, Checkable,
         &Menu::intervals, [](ServiceFrm& w) { w.chooseIntervals(); }},
        {"Lang", "SelectArboiten", "Язык", none, nullptr, Submenu, nullptr, nullptr},
        {"Russian", "Lang", "Русский", none, nullptr, Checkable | Checked, &Menu::russian,
         [](ServiceFrm& w) { w.chooseRussian(); }},
        {"Ukraine", "Lang", "Украинский", none, nullptr, Checkable, &Menu::ukrainian,
         [](ServiceFrm& w) { w.chooseUkrainian(); }},
        {"EditStr", nullptr, "Правка", none, nullptr, Submenu, nullptr, nullptr},
        {"TekData", "EditStr", "Текущая дата", Qt::CTRL | Qt::Key_D, nullptr, None, &Menu::today,
         [](ServiceFrm& w) { w.putTodayInCurrentField(); }},
        {"AddStr", "EditStr", "&Добавить", none, nullptr, None, &Menu::insertRow,
         [](ServiceFrm& w) { w.insertRow(); }},
        {"DelStr", "EditStr", "&Удалить", none, nullptr, None, &Menu::deleteRow,
         [](ServiceFrm& w) { w.deleteRow(); }},
        {"UndoEdit", "EditStr", "Отменить", Qt::CTRL | Qt::Key_Z, nullptr, None, &Menu::undo,
         [](ServiceFrm& w) { w.undoStep(); }},
        {"RedoEdit", "EditStr", "Повторить", Qt::CTRL | Qt::Key_Y, u"Ctrl+Shift+Z", None,
         &Menu::redo, [](ServiceFrm& w) { w.redoStep(); }},
        {"CheckRecord", "EditStr", "Проверить записи", Qt::CTRL | Qt::Key_R, nullptr, None,
         &Menu::checkRecord, [](ServiceFrm& w) { w.openCheckWindow(); }},
        {"CopyCalc", "EditStr", "Копировать расчет", Qt::CTRL | Qt::SHIFT | Qt::Key_C, nullptr,
         None, &Menu::copy, [](ServiceFrm& w) { w.copyCalculation(); }},
        {"StartPrint", nullptr, "&Печать", none, nullptr, None, &Menu::print,
         [](ServiceFrm& w) { w.printReport(); }},
        {"MyHelp", nullptr, "Помощь", none, nullptr, Submenu, nullptr, nullptr},
        {"MyContestHelp", "MyHelp", "П&омощь", QKeyCombination(Qt::Key_F1), nullptr, None,
         &Menu::help, [](ServiceFrm& w) { w.showHelp(); }},
        {"mnuFastKey", "MyHelp", "Горячие клавиши", none, nullptr, None, &Menu::hotKeys,
         [](ServiceFrm& w) { w.showHotKeys(); }},
        {"HelpOnline", "MyHelp", "Help Online", none, nullptr, None, &Menu::helpOnline,
         [](ServiceFrm& w) { w.showHelpOnline(); }},
        {"MyAbout", "MyHelp", "О про&грамме", Qt::CTRL | Qt::Key_H, nullptr, None, &Menu::about,
         [](ServiceFrm& w) { w.showAbout(); }},
        {"Exit1", nullptr, "&Выход", none, nullptr, None, &Menu::exit,
         [](ServiceFrm& w) { w.exitProgram(); }},
    };

    // The bar, each submenu and each action carry their row's name as the object name.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The submenus built so far, keyed by row name; a child takes its parent from here.
    QHash<QString, QMenu*> submenus;
    for (const MenuRow& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // A parent not yet in the hash makes value() return nullptr, and the row then goes on the
        // bar itself. For example, gragd finds tippredpr, which was built on the row just above.
        QMenu* parent = row.parent ? submenus.value(QString::fromLatin1(row.parent)) : nullptr;
        QAction* action = nullptr;
        if (row.flags & Submenu) {
            QMenu* m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(name);
            // The submenu's own action gets the name too, and it is what the Hidden flag acts on
            // below.
            m->menuAction()->setObjectName(name);
            submenus.insert(name, m);
            action = m->menuAction();
        } else {
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            action->setObjectName(name);
            // Only items with a Menu member are kept; the two monitor items have none and are
            // reached only through the menu.
            if (row.item) m_menu.*row.item = action;
            // The window-wide context lets the key act wherever the focus is inside this window.
            if (row.shortcut != none) {
                action->setShortcut(QKeySequence(row.shortcut));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            // The alternate key is appended to the shortcut list, so both keys work. NewSchet ends
            // up with Ctrl+N and then Alt+Н, and RedoEdit with Ctrl+Y and then Ctrl+Shift+Z.
            if (row.alternate) {
                QList<QKeySequence> keys = action->shortcuts();
                keys << QKeySequence(QString::fromUtf16(row.alternate));
                action->setShortcuts(keys);
                action->setShortcutContext(Qt::WindowShortcut);
            }
            const Handler handler = row.handler;
            if (row.flags & Checkable) {
                // Checkable items are wired through kv::makeCodeChecked with a callable that does
                // nothing when the row has no handler, as is the case for the two monitor items.
                kv::makeCodeChecked(action, [this, handler] {
                    if (handler) handler(*this);
                });
                // The initial mark is set after the wiring; Checked yields 2, which converts to
                // true.
                action->setChecked(row.flags & Checked);
            } else if (handler) {
                // The window is the context object, so the connection ends when the window is
                // destroyed.
                connect(action, &QAction::triggered, this, [this, handler] { handler(*this); });
            }
        }
        // Hidden rows are disabled as well as hidden, so their triggers do not act. For Monit this
        // hides the whole submenu together with its items.
        if (row.flags & Hidden) {
            action->setVisible(false);
            action->setEnabled(false);
        }
    }
}

} // namespace kavelta
