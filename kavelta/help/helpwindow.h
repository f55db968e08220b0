#pragma once
// The help window: the help text in a read-only box. Modeless, so the main window stays
// usable beside it; Esc, a click on the window's own strip below the text or a double click
// in the text closes it. It deletes itself when closed. On a screen too low for it the
// window is shorter and the text scrolls further.
#include <QWidget>

namespace kv {
class MultiLineBox;
}

namespace kavelta::help {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeHelpText();
    void closeOnClick();

    kv::MultiLineBox* m_helpText = nullptr;
};

} // namespace kavelta::help
