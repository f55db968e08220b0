/*
 * Test helpers that reach a window's controls by object name. named finds a child of the given
 * type and stops the run with qFatal if none exists. Column builds names such as "Text1(3)" for
 * indexed controls and iterates over the grid rows. FormView looks up each single control, action
 * and menu as it is constructed, while a Column looks up its control on every index. ui() builds a
 * new FormView on each call, so the single lookups reflect the window as it is then.
 */
#pragma once
// The main window's controls as tests reach them: by their designed object names, the way
// a screen reader or a person sees the window. `ui(frm).Text1[3]` is the box "Text1(3)".
#include "common/controls.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace formview {

// qFatal stops the run rather than returning null, so a renamed or missing control fails with its
// name in the message instead of crashing later.
template <typename T> T* named(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) qFatal("no control named %s", qPrintable(name));
    return found;
}

// An indexed control array: "Text1(0)" to "Text1(29)".
template <typename T> struct Column {
    // Holds only the window and the base name; each index looks the control up anew.
    const QWidget* window;
    const char* name;
    T* operator[](size_t i) const {
        // %2 takes the index as a plain number with no padding, so row 3 is "(3)", not "(03)".
        return named<T>(*window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    // The grid's columns, row by row.
    struct iterator {
        const Column* column;
        size_t row;
        T* operator*() const { return (*column)[row]; }
        iterator& operator++() {
            ++row;
            return *this;
        }
        // Only the row is compared, so iterators over different columns are not told apart.
        bool operator!=(const iterator& other) const { return row != other.row; }
    };
    iterator begin() const { return {this, 0}; }
    // Range-for visits rows 0 to kRows - 1 and looks each control up when it is dereferenced.
    iterator end() const { return {this, size_t(kavelta::kRows)}; }
};

struct FormView {
    explicit FormView(const QWidget& w) : window(&w) {}
    // Declared before the other members so it is set before their initialisers read it; members
    // are initialised in declaration order.
    const QWidget* window;

    Column<kv::TextBox> Text1{window, "Text1"}, Text2{window, "Text2"}, Text3{window, "Text3"},
        Text4{window, "Text4"}, Text5{window, "Text5"};
    Column<kv::ClickLabel> Label5{window, "Label5"};
    Column<QLabel> Label8{window, "Label8"}, Label6{window, "Label6"}, Label9{window, "Label9"},
        Label4{window, "Label4"};
    // These single controls are looked up once, here, so building a FormView fails at once if any
    // of them is missing.
    QLabel* Label1 = named<QLabel>(*window, QStringLiteral("Label1"));
    QLabel* Label2 = named<QLabel>(*window, QStringLiteral("Label2"));
    QLabel* Label3 = named<QLabel>(*window, QStringLiteral("Label3"));
    QLabel* Label7 = named<QLabel>(*window, QStringLiteral("Label7"));
    kv::MultiLineBox* Text6 = named<kv::MultiLineBox>(*window, QStringLiteral("Text6"));
    kv::MultiLineBox* Text7 = named<kv::MultiLineBox>(*window, QStringLiteral("Text7"));
    kv::MultiLineBox* Text8 = named<kv::MultiLineBox>(*window, QStringLiteral("Text8"));
    kv::MultiLineBox* Text9 = named<kv::MultiLineBox>(*window, QStringLiteral("Text9"));
    QPushButton* Command1 = named<QPushButton>(*window, QStringLiteral("Command1"));
    QPushButton* Command2 = named<QPushButton>(*window, QStringLiteral("Command2"));
    QPushButton* Command3 = named<QPushButton>(*window, QStringLiteral("Command3"));
    QPushButton* Command4 = named<QPushButton>(*window, QStringLiteral("Command4"));

    QAction* action(const char* name) const {
        return named<QAction>(*window, QString::fromLatin1(name));
    }
    QMenu* menu(const char* name) const { return named<QMenu>(*window, QString::fromLatin1(name)); }
    // Each of these actions must exist when ui() is called, even for a test that uses none of
    // them.
    QAction *NewSchet = action("NewSchet"), *SaveFile = action("SaveFile"),
            *OpenFile = action("OpenFile"), *Raschet = action("Raschet"), *gragd = action("gragd"),
            *Sila = action("Sila"), *kof05 = action("kof05"), *dayout = action("dayout"),
            *SelPeriod = action("SelPeriod"), *SelInterval = action("SelInterval"),
            *Russian = action("Russian"), *Ukraine = action("Ukraine"),
            *TekData = action("TekData"), *AddStr = action("AddStr"), *DelStr = action("DelStr"),
            *StartPrint = action("StartPrint"), *MyContestHelp = action("MyContestHelp"),
            *mnuFastKey = action("mnuFastKey"), *HelpOnline = action("HelpOnline"),
            *MyAbout = action("MyAbout"), *Exit1 = action("Exit1"), *monit640 = action("monit640"),
            *Monit600 = action("Monit600");
    QMenu *Monit = menu("Monit"), *Option1 = menu("Option1");
};

// Returns by value; the constructor's lookups run again on every call.
inline FormView ui(const QWidget& frm) {
    return FormView(frm);
}

} // namespace formview

using formview::ui;
