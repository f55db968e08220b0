#pragma once
// The calculator's main window. Twelve fields take two moments (day, month, year, hour,
// minute, second each); every change of a field is checked at once and a full, valid field
// passes the focus on; "Вычислить" shows the span in four forms; a small face is animated
// beside the outputs and opens the About window.
//
// The behaviour is split by concern: form1.cpp builds the window and fills it at start-up,
// form1_entry.cpp is the fields' change, focus and key handling, form1_calc.cpp the button
// "Вычислить" and copying its results, form1_picture.cpp the animation and the About window.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace kv {
class ClickLabel;
class FocusEvents;
class TextBox;
} // namespace kv

namespace sek {

class About;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The field's text, read as a number, that the change reaction or a calculation took last.
    std::int32_t fieldValue(int field) const { return m_fieldValue[field - 1]; }
    int curField() const { return m_curField; }
    int frameIndex() const { return m_frameIndex; }
    // The About window while it is open.
    About* aboutWindow() const;

    // Timer of Timer1: the next frame of the animation.
    void nextFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildFields();
    void buildOutputs();
    void buildPicture();
    void load();

    // form1_entry.cpp
    void fieldChanged(int field);
    void fieldGotFocus(int field);
    void keyPressed(const QString& text);
    void keyReleased(int key);
    void foc();
    void focusField(int field);
    void focusCommand1();
    void setFieldBackground(int field, bool valid);

    // form1_calc.cpp
    void calculate();
    void buildCopy();
    void copyResults();

    // form1_picture.cpp
    void showAbout();

    kv::TextBox* text1(int field) const { return m_text1[field - 1]; }

    std::array<kv::TextBox*, 12> m_text1{};
    std::array<QLabel*, 4> m_label8{};
    // The unit captions beside the outputs, Label9 to Label12.
    std::array<QLabel*, 4> m_units{};
    QAction* m_copyResults = nullptr;
    std::array<kv::ClickLabel*, 11> m_image1{};
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QTimer* m_timer1 = nullptr;
    kv::FocusEvents* m_focus = nullptr;
    QPointer<About> m_about;

    std::array<std::int32_t, 12> m_fieldValue{};
    int m_curField = 1;
    bool m_freshFocus = false;
    bool m_eventsOn = false;
    int m_frameIndex = 0;
};

} // namespace sek
