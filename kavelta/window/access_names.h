#pragma once
// The names a screen reader speaks for the controls of ServiceFrm, in the interface
// language. A grid field is named by its column and its row ("Начало периода, строка 3"),
// so that a clerk who cannot see the grid knows where the focus is.
//
// Call once the settings are restored (the date button's caption is set there) and after every
// language procedure.
#include <QWidget>

namespace kavelta {

// `window` holds the controls under their designed object names.
void applyAccessibleNames(QWidget& window, bool ukrainian);

} // namespace kavelta
