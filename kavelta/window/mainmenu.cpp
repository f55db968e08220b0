/*
 * Builds the menu bar from one static table walked in order. Each row becomes either a submenu or
 * an action under its named parent, and an acting row stores its action in the MainMenu member it
 * points to. Every row is also entered in byName. Parents must come before their children in the
 * table, because a child looks its parent up among the submenus made so far. recentFiles is picked
 * out of those submenus at the end.
 */
#include "mainmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kavelta {

void MainMenu::build(QMenuBar* bar) {
    using Item = QAction* MainMenu::*;
    // Flags combine by bit: Checkable | Checked gives an item that starts ticked, and Submenu |
    // Hidden gives a submenu that is both hidden and disabled.
    enum Flags { None = 0, Checkable = 1, Checked = 2, Hidden = 4, Submenu = 8 };
    struct MenuRow {
        const char* name;
        const char* parent; // nullptr: top level
        const char* caption;
        QKeyCombination shortcut;
        const char16_t* alternate; // a second key, e.g. the letter after Alt the help lists
        int flags;
        Item item; // the member that keeps an acting item
    };
    // The default-constructed combination; rows that hold it get no main shortcut, as the
    // comparison below checks.
    const QKeyCombination none{};
    // clang-format off
    static const MenuRow rows[] = {
        {"MyFile", nullptr, "&Файл", none, nullptr, Submenu, nullptr},
        {"NewSchet", "MyFile", "&Новый расчет", Qt::CTRL | Qt::Key_N, u"Alt+Н", None, &MainMenu::newCalculation},
        {"SaveFile", "MyFile", "&Сохранить данные", Qt::CTRL | Qt::Key_S, u"Alt+С", None, &MainMenu::save},
        {"OpenFile", "MyFile", "&Загрузить данные", Qt::CTRL | Qt::Key_O, u"Alt+З", None, &MainMenu::open},
        {"RecentFiles", "MyFile", "Последние файлы", none, nullptr, Submenu, nullptr},
        {"Raschet", "MyFile", "Выполнить &расчет", none, nullptr, None, &MainMenu::recalculate},
        {"ServiceDates", "MyFile", "Стаж на дату", Qt::CTRL | Qt::SHIFT | Qt::Key_D, nullptr, None, &MainMenu::serviceDates},
        {"PrintPreview", "MyFile", "Предварительный просмотр", none, nullptr, None, &MainMenu::preview},
        {"ExportPdf", "MyFile", "Сохранить отчет в PDF", none, nullptr, None, &MainMenu::exportPdf},
        {"FolderSummary", "MyFile", "Сводка по папке…", none, nullptr, None, nullptr},
        {"OpenTable", "MyFile", "Открыть таблицу…", none, nullptr, None, &MainMenu::openTable},
        {"SaveTable", "MyFile", "Сохранить как таблицу…", none, nullptr, None, &MainMenu::saveTable},
        {"SavePicture", "MyFile", "Сохранить рисунок…", none, nullptr, None, &MainMenu::savePicture},
        {"SelectArboiten", nullptr, "Настройки", none, nullptr, Submenu, nullptr},
        {"Option1", "SelectArboiten", "Опции", none, nullptr, Submenu, nullptr},
        {"tippredpr", "Option1", "Тип предприятия", none, nullptr, Submenu, nullptr},
        {"gragd", "tippredpr", "Гражданское учреждение", none, nullptr, Checkable | Checked, &MainMenu::civil},
        {"Sila", "tippredpr", "Силовые структуры", none, nullptr, Checkable, &MainMenu::power},
        {"Monit", "Option1", "Разрешение монитора", none, nullptr, Submenu | Hidden, nullptr},
        {"monit640", "Monit", "640*480", none, nullptr, Checkable, nullptr},
        {"Monit600", "Monit", "Другое", none, nullptr, Checkable | Checked, nullptr},
        {"kof05", "Option1", "Считать 0.5 - коэф. учебы", none, nullptr, Checkable | Checked, &MainMenu::studyCap},
        {"dayout", "Option1", "День увольнения считать рабочим днем", none, nullptr, Checkable, &MainMenu::dismissalDay},
        {"CountMethod", "Option1", "Способ подсчёта", none, nullptr, Submenu, nullptr},
        {"Method360", "CountMethod", "30 дней в месяце (как прежде)", none, nullptr, Checkable | Checked, &MainMenu::method360},
        {"MethodCalendar", "CountMethod", "Календарный, по правилам подсчёта страхового стажа", none, nullptr, Checkable, &MainMenu::methodCalendar},
        {"Shet2", "SelectArboiten", "Режимы расчета", none, nullptr, Submenu, nullptr},
        {"SelPeriod", "Shet2", "Вво&д периодов", Qt::CTRL | Qt::Key_P, nullptr, Checkable | Checked, &MainMenu::periods},
        {"SelInterval", "Shet2", "Ввод &интервалов", Qt::CTRL | Qt::Key_I, nullptr, Checkable, &MainMenu::intervals},
        {"Lang", "SelectArboiten", "Язык", none, nullptr, Submenu, nullptr},
        {"Russian", "Lang", "Русский", none, nullptr, Checkable | Checked, &MainMenu::russian},
        {"Ukraine", "Lang", "Украинский", none, nullptr, Checkable, &MainMenu::ukrainian},
        {"DatesInReport", "SelectArboiten", "Стаж на дату в отчете", none, nullptr, Checkable, &MainMenu::datesInReport},
        {"TimelineInReport", "SelectArboiten", "Рисунок записей в отчете", none, nullptr, Checkable, &MainMenu::timelineInReport},
        {"EditStr", nullptr, "Правка", none, nullptr, Submenu, nullptr},
        {"TekData", "EditStr", "Текущая дата", Qt::CTRL | Qt::Key_D, nullptr, None, &MainMenu::today},
        {"AddStr", "EditStr", "&Добавить", none, nullptr, None, &MainMenu::insertRow},
        {"DelStr", "EditStr", "&Удалить", none, nullptr, None, &MainMenu::deleteRow},
        {"UndoEdit", "EditStr", "Отменить", Qt::CTRL | Qt::Key_Z, nullptr, None, &MainMenu::undo},
        {"RedoEdit", "EditStr", "Повторить", Qt::CTRL | Qt::Key_Y, u"Ctrl+Shift+Z", None, &MainMenu::redo},
        {"CheckRecord", "EditStr", "Проверить записи", Qt::CTRL | Qt::Key_R, nullptr, None, &MainMenu::checkRecord},
        {"CopyCalc", "EditStr", "Копировать расчет", Qt::CTRL | Qt::SHIFT | Qt::Key_C, nullptr, None, &MainMenu::copy},
        {"PastePeriods", "EditStr", "Вставить периоды", Qt::CTRL | Qt::SHIFT | Qt::Key_V, nullptr, None, &MainMenu::pastePeriods},
        {"StartPrint", nullptr, "&Печать", none, nullptr, None, &MainMenu::print},
        {"MyHelp", nullptr, "Помощь", none, nullptr, Submenu, nullptr},
        {"MyContestHelp", "MyHelp", "П&омощь", QKeyCombination(Qt::Key_F1), nullptr, None, &MainMenu::help},
        {"mnuFastKey", "MyHelp", "Горячие клавиши", none, nullptr, None, &MainMenu::hotKeys},
        {"HelpOnline", "MyHelp", "Help Online", none, nullptr, None, &MainMenu::helpOnline},
        {"MyAbout", "MyHelp", "О про&грамме", Qt::CTRL | Qt::Key_H, nullptr, None, &MainMenu::about},
        {"Exit1", nullptr, "&Выход", none, nullptr, None, &MainMenu::exit},
    };
    // clang-format on

    bar->setObjectName(QStringLiteral("menuBar"));
    // Filled as submenus are made, so a lookup sees only rows earlier in the table.
    QHash<QString, QMenu*> submenus;
    for (const MenuRow& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // A null parent puts the row on the bar. A parent name not yet among the submenus also
        // gives null, so that row lands on the bar too.
        QMenu* parent = row.parent ? submenus.value(QString::fromLatin1(row.parent)) : nullptr;
        QAction* action = nullptr;
        if (row.flags & Submenu) {
            QMenu* m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(name);
            // The submenu's own action gets the name as well, so byName holds it and the Hidden
            // flag acts on the entry in its parent.
            m->menuAction()->setObjectName(name);
            submenus.insert(name, m);
            action = m->menuAction();
        } else {
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            action->setObjectName(name);
            // Rows with a null item, such as FolderSummary or the resolution choices, are made but
            // kept by no member; only byName reaches them.
            if (row.item) this->*row.item = action;
            QList<QKeySequence> keys;
            // NewSchet gets Ctrl+N followed by its alternate, and RedoEdit ends up with both
            // Ctrl+Y and Ctrl+Shift+Z.
            if (row.shortcut != none) keys << QKeySequence(row.shortcut);
            if (row.alternate) keys << QKeySequence(QString::fromUtf16(row.alternate));
            if (!keys.isEmpty()) {
                action->setShortcuts(keys);
                // WindowShortcut makes the keys work anywhere in the window that holds the bar,
                // not only while a menu is open.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            if (row.flags & Checkable) {
                action->setCheckable(true);
                // Checked is read only for checkable rows.
                action->setChecked(row.flags & Checked);
            }
        }
        // Applied to submenus and items alike, through the submenu's menu action: Monit and its
        // two choices are made, but the submenu is neither shown nor usable.
        if (row.flags & Hidden) {
            action->setVisible(false);
            action->setEnabled(false);
        }
        // Every row is inserted; a repeated name would replace the earlier action in byName.
        byName.insert(name, action);
    }
    // Taken by its designed name after the loop; value() gives null when no such submenu was made.
    recentFiles = submenus.value(QStringLiteral("RecentFiles"));
}

} // namespace kavelta
