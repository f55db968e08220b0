#pragma once
// The About window: frameless, cut to the ellipse inscribed in its rectangle. The picture
// and the three link labels open the web pages and a new mail through the link seam and
// leave the window open; a click anywhere else on it closes it.
#include <QDialog>

class QLabel;
namespace kv {
class ClickLabel;
}

namespace kavelta::help {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner = nullptr);
    ~AboutWindow() override;

    // Before showing: the product name by enterprise type, the oval shape, the version.
    void prepareFor(bool civilEnterprise);

    // "Version 2.4.4": the program's major, minor and revision numbers.
    static QString versionText();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void closeOnClick();
    void openWebPage();
    void openMakersSite();
    void openMailLink();
    void restorePointerOnce();

    kv::ClickLabel* m_productName = nullptr;
    kv::ClickLabel* m_authorCaption = nullptr;
    kv::ClickLabel* m_author = nullptr;
    kv::ClickLabel* m_translationCaption = nullptr;
    kv::ClickLabel* m_translator = nullptr;
    kv::ClickLabel* m_picture = nullptr;
    kv::ClickLabel* m_webPageLink = nullptr;
    kv::ClickLabel* m_makersSiteLink = nullptr;
    kv::ClickLabel* m_description = nullptr;
    kv::ClickLabel* m_platforms = nullptr;
    kv::ClickLabel* m_releaseDate = nullptr;
    kv::ClickLabel* m_version = nullptr;
    kv::ClickLabel* m_mailLink = nullptr;
    bool m_pointerRestored = false;
};

} // namespace kavelta::help
