#pragma once
// The About window: what the program is for, and links to the authors' web site and mail.
// It has no owner and is not modal; it is deleted when closed, so it opens afresh next time.
#include <QWidget>

namespace kv {
class ClickLabel;
}

namespace sek {

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    void openWeb();
    void openMail();
};

} // namespace sek
