#pragma once
// The list of hot keys. Modal; the list may be edited, but nothing reads the edits and the
// next opening starts from the fixed list again. Under the classic list (`Text1`) stand the
// keys of the later commands and windows (`Text2`); the window is as big as both lists need.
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
    // The keys of the later commands and windows, a line each, each ended by "\r\n".
    static QString laterKeyList();

private:
    void layOut();

    QLabel* m_heading = nullptr;
    kv::MultiLineBox* m_keyListBox = nullptr;
    kv::MultiLineBox* m_laterKeysBox = nullptr;
};

} // namespace kavelta::help
