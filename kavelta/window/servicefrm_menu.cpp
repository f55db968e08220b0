#include "servicefrm.h"

#include "common/window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kavelta {

namespace {

using MenuMember = QMenu* ServiceFrm::*;
using ActionMember = QAction* ServiceFrm::*;
using Handler = void (ServiceFrm::*)();

enum Flags { None = 0, Checkable = 1, Checked = 2, Hidden = 4 };

struct MenuRow {
    const char* name;
    MenuMember menu;     // set for items that only open sub-items
    ActionMember action; // set for items that act
    MenuMember parent;   // nullptr: top level
    const char* caption;
    QKeyCombination shortcut;
    int flags;
    Handler click;
};

const QKeyCombination kNoKey{};

const MenuRow kMenu[] = {
    {"MyFile", &ServiceFrm::MyFile, nullptr, nullptr, "&Файл", kNoKey, None, nullptr},
    {"NewSchet", nullptr, &ServiceFrm::NewSchet, &ServiceFrm::MyFile, "&Новый расчет",
     Qt::CTRL | Qt::Key_N, None, &ServiceFrm::NewSchet_Click},
    {"SaveFile", nullptr, &ServiceFrm::SaveFile, &ServiceFrm::MyFile, "&Сохранить данные",
     Qt::CTRL | Qt::Key_S, None, &ServiceFrm::SaveFile_Click},
    {"OpenFile", nullptr, &ServiceFrm::OpenFile, &ServiceFrm::MyFile, "&Загрузить данные",
     Qt::CTRL | Qt::Key_O, None, &ServiceFrm::OpenFile_Click},
    {"Raschet", nullptr, &ServiceFrm::Raschet, &ServiceFrm::MyFile, "Выполнить &расчет", kNoKey,
     None, &ServiceFrm::Raschet_Click},
    {"SelectArboiten", &ServiceFrm::SelectArboiten, nullptr, nullptr, "Настройки", kNoKey, None,
     nullptr},
    {"Option1", &ServiceFrm::Option1, nullptr, &ServiceFrm::SelectArboiten, "Опции", kNoKey, None,
     nullptr},
    {"tippredpr", &ServiceFrm::tippredpr, nullptr, &ServiceFrm::Option1, "Тип предприятия", kNoKey,
     None, nullptr},
    {"gragd", nullptr, &ServiceFrm::gragd, &ServiceFrm::tippredpr, "Гражданское учреждение", kNoKey,
     Checkable | Checked, &ServiceFrm::gragd_Click},
    {"Sila", nullptr, &ServiceFrm::Sila, &ServiceFrm::tippredpr, "Силовые структуры", kNoKey,
     Checkable, &ServiceFrm::Sila_Click},
    {"Monit", &ServiceFrm::Monit, nullptr, &ServiceFrm::Option1, "Разрешение монитора", kNoKey,
     Hidden, nullptr},
    {"monit640", nullptr, &ServiceFrm::monit640, &ServiceFrm::Monit, "640*480", kNoKey, Checkable,
     nullptr},
    {"Monit600", nullptr, &ServiceFrm::Monit600, &ServiceFrm::Monit, "Другое", kNoKey,
     Checkable | Checked, nullptr},
    {"kof05", nullptr, &ServiceFrm::kof05, &ServiceFrm::Option1, "Считать 0.5 - коэф. учебы",
     kNoKey, Checkable | Checked, &ServiceFrm::kof05_Click},
    {"dayout", nullptr, &ServiceFrm::dayout, &ServiceFrm::Option1,
     "День увольнения считать рабочим днем", kNoKey, Checkable, &ServiceFrm::dayout_Click},
    {"Shet2", &ServiceFrm::Shet2, nullptr, &ServiceFrm::SelectArboiten, "Режимы расчета", kNoKey,
     None, nullptr},
    {"SelPeriod", nullptr, &ServiceFrm::SelPeriod, &ServiceFrm::Shet2, "Вво&д периодов",
     Qt::CTRL | Qt::Key_P, Checkable | Checked, &ServiceFrm::SelPeriod_Click},
    {"SelInterval", nullptr, &ServiceFrm::SelInterval, &ServiceFrm::Shet2, "Ввод &интервалов",
     Qt::CTRL | Qt::Key_I, Checkable, &ServiceFrm::SelInterval_Click},
    {"Lang", &ServiceFrm::Lang, nullptr, &ServiceFrm::SelectArboiten, "Язык", kNoKey, None,
     nullptr},
    {"Russian", nullptr, &ServiceFrm::Russian, &ServiceFrm::Lang, "Русский", kNoKey,
     Checkable | Checked, &ServiceFrm::Russian_Click},
    {"Ukraine", nullptr, &ServiceFrm::Ukraine, &ServiceFrm::Lang, "Украинский", kNoKey, Checkable,
     &ServiceFrm::Ukraine_Click},
    {"EditStr", &ServiceFrm::EditStr, nullptr, nullptr, "Правка", kNoKey, None, nullptr},
    {"TekData", nullptr, &ServiceFrm::TekData, &ServiceFrm::EditStr, "Текущая дата",
     Qt::CTRL | Qt::Key_D, None, &ServiceFrm::TekData_Click},
    {"AddStr", nullptr, &ServiceFrm::AddStr, &ServiceFrm::EditStr, "&Добавить", kNoKey, None,
     &ServiceFrm::AddStr_Click},
    {"DelStr", nullptr, &ServiceFrm::DelStr, &ServiceFrm::EditStr, "&Удалить", kNoKey, None,
     &ServiceFrm::DelStr_Click},
    {"StartPrint", nullptr, &ServiceFrm::StartPrint, nullptr, "&Печать", kNoKey, None,
     &ServiceFrm::StartPrint_Click},
    {"MyHelp", &ServiceFrm::MyHelp, nullptr, nullptr, "Помощь", kNoKey, None, nullptr},
    {"MyContestHelp", nullptr, &ServiceFrm::MyContestHelp, &ServiceFrm::MyHelp, "П&омощь",
     QKeyCombination(Qt::Key_F1), None, &ServiceFrm::MyContestHelp_Click},
    {"mnuFastKey", nullptr, &ServiceFrm::mnuFastKey, &ServiceFrm::MyHelp, "Горячие клавиши", kNoKey,
     None, &ServiceFrm::mnuFastKey_Click},
    {"HelpOnline", nullptr, &ServiceFrm::HelpOnline, &ServiceFrm::MyHelp, "Help Online", kNoKey,
     None, &ServiceFrm::HelpOnline_Click},
    {"MyAbout", nullptr, &ServiceFrm::MyAbout, &ServiceFrm::MyHelp, "О про&грамме",
     Qt::CTRL | Qt::Key_H, None, &ServiceFrm::MyAbout_Click},
    {"Exit1", nullptr, &ServiceFrm::Exit1, nullptr, "&Выход", kNoKey, None,
     &ServiceFrm::Exit1_Click},
};

} // namespace

void ServiceFrm::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    for (const MenuRow& row : kMenu) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* parent = row.parent ? this->*row.parent : nullptr;
        QAction* action = nullptr;
        if (row.menu) {
            QMenu* m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            this->*row.menu = m;
            action = m->menuAction();
        } else {
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            action->setObjectName(name);
            this->*row.action = action;
            if (row.shortcut != kNoKey) {
                action->setShortcut(QKeySequence(row.shortcut));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            const Handler click = row.click;
            if (row.flags & Checkable) {
                kv::makeCodeChecked(action, [this, click] {
                    if (click) (this->*click)();
                });
                action->setChecked(row.flags & Checked);
            } else if (click) {
                connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
            }
        }
        if (row.flags & Hidden) {
            action->setVisible(false);
            action->setEnabled(false);
        }
    }
}

} // namespace kavelta
