#pragma once
// The calculator's main window. Twelve fields take two moments (day, month, year, hour,
// minute, second each); every change of a field is checked at once and a full, valid field
// passes the focus on; "Вычислить" shows the span in four forms; a small face is animated
// beside the outputs and opens the About window.
//
// Fields are indexed 0 to 11 here, as in sekundor/interval.h; the screen and the controls'
// names number them 1 to 12 ("Text1(1)" is field 0). The behaviour is split by concern:
// intervalwindow.cpp builds the window and fills it at start-up, intervalwindow_fields.cpp
// is the fields' change, focus and key handling, intervalwindow_calc.cpp the button
// "Вычислить" and copying its results, intervalwindow_picture.cpp the animation and the
// About window.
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

class AboutWindow;

class IntervalWindow : public QWidget {
    Q_OBJECT
public:
    // Past the last field: the focus was passed on from field 11 to "Вычислить".
    static constexpr int kPastLastField = 12;

    explicit IntervalWindow(QWidget* parent = nullptr);
    ~IntervalWindow() override;

    // The field's text, read as a number, that the change check or a calculation took last.
    std::int32_t fieldValue(int field) const { return m_values[size_t(field)]; }
    // The field that last received the focus, or kPastLastField.
    int currentField() const { return m_currentField; }
    int frameIndex() const { return m_frameIndex; }
    // The About window while it is open.
    AboutWindow* aboutWindow() const;

    // The animation timer's tick: the next frame.
    void nextFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildFields();
    void buildOutputs();
    void buildPicture();
    void fillFields();

    // intervalwindow_fields.cpp
    void checkField(int field);
    void fieldFocused(int field);
    void fieldKeyPressed(const QString& text);
    void fieldKeyReleased(int key);
    void focusNextField();
    void focusField(int field);
    void focusCalculateButton();
    void setFieldBackground(int field, bool valid);

    // intervalwindow_calc.cpp
    void calculate();
    void buildCopy();
    void copyResults();

    // intervalwindow_picture.cpp
    void showAbout();

    kv::TextBox* fieldBox(int field) const { return m_fields[size_t(field)]; }
    bool isField(int field) const { return field >= 0 && field < int(m_fields.size()); }

    std::array<kv::TextBox*, 12> m_fields{};    // Text1(1) to Text1(12)
    std::array<QLabel*, 4> m_outputs{};         // Label8(0) to Label8(3)
    std::array<QLabel*, 4> m_outputCaptions{};  // Label9 to Label12
    std::array<kv::ClickLabel*, 11> m_frames{}; // Image1(0) to Image1(10)
    QAction* m_copyResults = nullptr;
    QPushButton* m_calculateButton = nullptr; // Command1
    QPushButton* m_helpButton = nullptr;      // Command2
    QTimer* m_animation = nullptr;            // Timer1
    kv::FocusEvents* m_focus = nullptr;
    QPointer<AboutWindow> m_about;

    std::array<std::int32_t, 12> m_values{};
    int m_currentField = 0;
    // Set when a field receives the focus: the first digit typed then starts it afresh.
    bool m_freshFocus = false;
    // Off while start-up fills the fields, so that their change check stays silent.
    bool m_checkChanges = false;
    int m_frameIndex = 0;
};

} // namespace sek
