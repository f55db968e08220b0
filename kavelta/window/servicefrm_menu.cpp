#include "servicefrm.h"

#include "common/window.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace kavelta {

void ServiceFrm::buildMenu() {
    using Item = QAction* Menu::*;
    using Handler = void (ServiceFrm::*)();
    enum Flags { None = 0, Checkable = 1, Checked = 2, Hidden = 4, Submenu = 8 };
    struct MenuRow {
        const char* name;
        const char* parent; // nullptr: top level
        const char* caption;
        QKeyCombination shortcut;
        int flags;
        Item item;       // the member that keeps an acting item
        Handler handler; // what choosing it does
    };
    const QKeyCombination none{};
    static const MenuRow rows[] = {
        {"MyFile", nullptr, "&Файл", none, Submenu, nullptr, nullptr},
        {"NewSchet", "MyFile", "&Новый расчет", Qt::CTRL | Qt::Key_N, None, &Menu::newCalculation,
         &ServiceFrm::newCalculation},
        {"SaveFile", "MyFile", "&Сохранить данные", Qt::CTRL | Qt::Key_S, None, &Menu::save,
         &ServiceFrm::saveCalculation},
        {"OpenFile", "MyFile", "&Загрузить данные", Qt::CTRL | Qt::Key_O, None, &Menu::open,
         &ServiceFrm::openCalculation},
        {"Raschet", "MyFile", "Выполнить &расчет", none, None, &Menu::recalculate,
         &ServiceFrm::recalculate},
        {"SelectArboiten", nullptr, "Настройки", none, Submenu, nullptr, nullptr},
        {"Option1", "SelectArboiten", "Опции", none, Submenu, nullptr, nullptr},
        {"tippredpr", "Option1", "Тип предприятия", none, Submenu, nullptr, nullptr},
        {"gragd", "tippredpr", "Гражданское учреждение", none, Checkable | Checked, &Menu::civil,
         &ServiceFrm::chooseCivil},
        {"Sila", "tippredpr", "Силовые структуры", none, Checkable, &Menu::power,
         &ServiceFrm::choosePower},
        {"Monit", "Option1", "Разрешение монитора", none, Submenu | Hidden, nullptr, nullptr},
        {"monit640", "Monit", "640*480", none, Checkable, nullptr, nullptr},
        {"Monit600", "Monit", "Другое", none, Checkable | Checked, nullptr, nullptr},
        {"kof05", "Option1", "Считать 0.5 - коэф. учебы", none, Checkable | Checked,
         &Menu::studyCap, &ServiceFrm::toggleStudyCap},
        {"dayout", "Option1", "День увольнения считать рабочим днем", none, Checkable,
         &Menu::dismissalDay, &ServiceFrm::toggleDismissalDay},
        {"Shet2", "SelectArboiten", "Режимы расчета", none, Submenu, nullptr, nullptr},
        {"SelPeriod", "Shet2", "Вво&д периодов", Qt::CTRL | Qt::Key_P, Checkable | Checked,
         &Menu::periods, &ServiceFrm::choosePeriods},
        {"SelInterval", "Shet2", "Ввод &интервалов", Qt::CTRL | Qt::Key_I, Checkable,
         &Menu::intervals, &ServiceFrm::chooseIntervals},
        {"Lang", "SelectArboiten", "Язык", none, Submenu, nullptr, nullptr},
        {"Russian", "Lang", "Русский", none, Checkable | Checked, &Menu::russian,
         &ServiceFrm::chooseRussian},
        {"Ukraine", "Lang", "Украинский", none, Checkable, &Menu::ukrainian,
         &ServiceFrm::chooseUkrainian},
        {"EditStr", nullptr, "Правка", none, Submenu, nullptr, nullptr},
        {"TekData", "EditStr", "Текущая дата", Qt::CTRL | Qt::Key_D, None, &Menu::today,
         &ServiceFrm::putTodayInCurrentField},
        {"AddStr", "EditStr", "&Добавить", none, None, &Menu::insertRow, &ServiceFrm::insertRow},
        {"DelStr", "EditStr", "&Удалить", none, None, &Menu::deleteRow, &ServiceFrm::deleteRow},
        {"StartPrint", nullptr, "&Печать", none, None, &Menu::print, &ServiceFrm::printReport},
        {"MyHelp", nullptr, "Помощь", none, Submenu, nullptr, nullptr},
        {"MyContestHelp", "MyHelp", "П&омощь", QKeyCombination(Qt::Key_F1), None, &Menu::help,
         &ServiceFrm::showHelp},
        {"mnuFastKey", "MyHelp", "Горячие клавиши", none, None, &Menu::hotKeys,
         &ServiceFrm::showHotKeys},
        {"HelpOnline", "MyHelp", "Help Online", none, None, &Menu::helpOnline,
         &ServiceFrm::showHelpOnline},
        {"MyAbout", "MyHelp", "О про&грамме", Qt::CTRL | Qt::Key_H, None, &Menu::about,
         &ServiceFrm::showAbout},
        {"Exit1", nullptr, "&Выход", none, None, &Menu::exit, &ServiceFrm::exitProgram},
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QHash<QString, QMenu*> submenus;
    for (const MenuRow& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* parent = row.parent ? submenus.value(QString::fromLatin1(row.parent)) : nullptr;
        QAction* action = nullptr;
        if (row.flags & Submenu) {
            QMenu* m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            submenus.insert(name, m);
            action = m->menuAction();
        } else {
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            action->setObjectName(name);
            if (row.item) m_menu.*row.item = action;
            if (row.shortcut != none) {
                action->setShortcut(QKeySequence(row.shortcut));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            const Handler handler = row.handler;
            if (row.flags & Checkable) {
                kv::makeCodeChecked(action, [this, handler] {
                    if (handler) (this->*handler)();
                });
                action->setChecked(row.flags & Checked);
            } else if (handler) {
                connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
            }
        }
        if (row.flags & Hidden) {
            action->setVisible(false);
            action->setEnabled(false);
        }
    }
}

} // namespace kavelta
