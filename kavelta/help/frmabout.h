#pragma once
// The About window: frameless, cut to the ellipse inscribed in its rectangle. The picture
// and the three link labels open the web pages and a new mail through the link seam and
// leave the window open; a click anywhere else on it closes it.
#include <QDialog>
#include <array>

class QLabel;
namespace kv {
class ClickLabel;
}

namespace kavelta::help {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
    ~frmAbout() override;

    // Load: the product label by enterprise type, the oval shape, the version label.
    void Load(bool civilEnterprise);

    // "Version 2.4.4": the program's major, minor and revision numbers.
    static QString versionText();

    kv::ClickLabel* lblProductName = nullptr;
    std::array<kv::ClickLabel*, 3> Label1{};
    kv::ClickLabel* lblAuthor = nullptr;
    kv::ClickLabel* Image1 = nullptr;
    std::array<kv::ClickLabel*, 2> Label5{};
    kv::ClickLabel* Label4 = nullptr;
    kv::ClickLabel* Label2 = nullptr;
    std::array<kv::ClickLabel*, 1> Label3{};
    kv::ClickLabel* lblVersion = nullptr;
    kv::ClickLabel* label6 = nullptr;

    void Form_Click();
    void Image1_Click();
    void Label5_Click(int index);
    void label6_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Unload();
    bool m_unloaded = false;
};

} // namespace kavelta::help
