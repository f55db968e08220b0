#pragma once
// The list of hot keys. Modal; the list may be edited, but nothing reads the edits and the
// next opening starts from the fixed list again.
#include <QDialog>

class QLabel;
namespace kv {
class MultiLineBox;
}

namespace kavelta::help {

class HotKeysWindow : public QDialog {
    Q_OBJECT
public:
    explicit HotKeysWindow(QWidget* owner = nullptr);

    // The eleven lines of the list, each ended by "\r\n".
    static QString keyList();

private:
    QLabel* m_heading = nullptr;
    kv::MultiLineBox* m_keyListBox = nullptr;
};

} // namespace kavelta::help
