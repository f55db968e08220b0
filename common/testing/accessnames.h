#pragma once
// What a screen reader says for a window's controls: the name it reads through Qt's
// accessibility layer, for every control a user can type into or press.
#include "common/controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QWidget>

namespace kv::testing {

inline QString spokenName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls of a window that take input or act on a click, by object name, with the
// name a screen reader speaks for each. Qt's own parts (named "qt_...") are left out.
inline QMap<QString, QString> spokenControlNames(QWidget* window) {
    QMap<QString, QString> names;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<kv::ClickLabel*>(w);
        if (control && !w->objectName().startsWith(QLatin1String("qt_")))
            names.insert(w->objectName(), spokenName(w));
    }
    return names;
}

} // namespace kv::testing
