#pragma once
#include "transfer/LUMSpinButton.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// A whole-number field between a decrement and an increment button. It starts disabled; while disabled, invisible
// overlays catch a click on any of its parts, which enables it (stepping the number for a button) and sends one
// change message, so the owner can switch to the option the field belongs to. Return and Escape in the text box
// send one too. The buttons, the arrow keys and "+" / "-" step by one within the range; what is typed is never
// clamped: the owner checks the range. Message thread only.
class LUMSpinControl : public juce::Component,
                       public juce::ChangeBroadcaster,
                       private juce::TextEditor::Listener,
                       private juce::Button::Listener,
                       private juce::KeyListener
{
public:
    static constexpr int kWidth = 92;
    static constexpr int kHeight = 26;
    static constexpr int kPadToMaximum = -1;
    // What sent the last change message.
    static constexpr int kChangeFromClick = 0;
    static constexpr int kChangeFromKeys = 1;

    LUMSpinControl(const skin::SkinManager* skin, int minimum, int maximum, int interval, int initialValue,
                   const juce::String& allowedCharacters);
    ~LUMSpinControl() override;

    // Shows the number, padded with zeros to the pad width; neither clamps, keeps nor tells anyone.
    void SetValue(int value);
    void SetControlEnabled(bool on);
    bool IsControlEnabled() const { return m_textEditor.isEnabled(); }
    // Digits the shown number is padded to: kPadToMaximum for as many as the maximum has, 0 for none.
    void SetPadWidth(int width);
    void Increment();
    void Decrement();
    void SetRange(int minimum, int maximum);
    void SetInterval(int interval) { m_interval = interval; }

    // The box's text as a whole number (its leading digits, 0 without any); -1 for no box or an empty one.
    static int GetEditorValue(const juce::TextEditor* editor);
    int GetNumber() const { return GetEditorValue(&m_textEditor); }
    bool IsInRange() const;
    int GetMinimum() const { return m_min; }
    int GetMaximum() const { return m_max; }
    int GetInterval() const { return m_interval; }
    // The number kept when the field was last disabled.
    int GetCommittedValue() const { return m_value; }
    // kChangeFromClick or kChangeFromKeys for the last change message; -1 before the first.
    int GetChangeSource() const { return m_changeFromKeys; }
    // Puts the keyboard focus in the text box (its text selected).
    void FocusText();
    juce::TextEditor& GetTextEditor() { return m_textEditor; }

    void mouseDown(const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void buttonClicked(juce::Button* button) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override;
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;
    void Changed(int source);

    int m_min, m_max, m_interval, m_initialValue, m_value;
    int m_padWidth = 0;
    int m_changeFromKeys = -1;
    juce::String m_allowedCharacters;

    // Declared so that they go in the order increment button, decrement button, text box, overlays.
    juce::Label m_decrementOverlay { "Spin Control Decrement Button Overlay" };
    juce::Label m_incrementOverlay { "Spin Control Increment Button Overlay" };
    juce::Label m_textEditorOverlay { "Spin Control Text Editor Overlay" };
    juce::TextEditor m_textEditor { "Spin Control Text Editor" };
    std::unique_ptr<LUMSpinButton> m_decrementButton, m_incrementButton;
};
}
