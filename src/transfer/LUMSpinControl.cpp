/*
 * Builds a number field whose only live number is the text in its box: stepping, range checks and
 * padding all read that text and write it back. Disabling the field copies the number into
 * m_value, and enabling it hides the overlays that catch clicks. A click on an overlay, Return and
 * Escape reach the owner through Changed, while steps made by the live buttons or the keys send
 * nothing. Owners learn of those by reading GetNumber when they need it.
 */
#include "transfer/LUMSpinControl.h"
#include "appui/ClipboardText.h"
#include "skin/SkinManager.h"

namespace transfer
{
namespace
{
// Takes the typeface the skin's FontsSkin section names under the given weight; without a skin, a
// section or a typeface it falls back to the default font at the same height.
juce::Font SpinFont(const skin::SkinManager* skin, const char* weight, float height)
{
    const auto* fonts = skin != nullptr ? skin->FindSection("FontsSkin") : nullptr;
    if (fonts != nullptr)
        if (auto typeface = skin->GetTypeface(fonts->getStringAttribute(weight)))
            return juce::Font(typeface).withHeight(height);
    return juce::Font(height);
}
}

LUMSpinControl::LUMSpinControl(const skin::SkinManager* skin, int minimum, int maximum, int interval, int initialValue,
                               const juce::String& allowedCharacters)
    : m_min(minimum), m_max(maximum), m_interval(interval), m_initialValue(initialValue), m_value(initialValue),
      m_allowedCharacters(allowedCharacters)
{
    const auto buttonFont = SpinFont(skin, "medium", 17.6f);
    m_decrementButton =
        std::make_unique<LUMSpinButton>("Decrement Button", juce::String::fromUTF8("\xe2\x88\x92"), true, buttonFont);
    m_incrementButton = std::make_unique<LUMSpinButton>("Increment Button", "+", false, buttonFont);

    m_textEditor.setFont(SpinFont(skin, "regular", 15.2f));
    m_textEditor.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xff0c0c0c));
    for (const auto id : { juce::TextEditor::textColourId, juce::TextEditor::highlightedTextColourId })
        m_textEditor.setColour(id, juce::Colours::white);
    m_textEditor.setColour(juce::CaretComponent::caretColourId, juce::Colours::white);
    for (const auto id : { juce::TextEditor::outlineColourId, juce::TextEditor::focusedOutlineColourId,
                           juce::TextEditor::shadowColourId })
        m_textEditor.setColour(id, juce::Colours::transparentBlack);
    m_textEditor.setColour(juce::TextEditor::highlightColourId, juce::Colour(0xff444444));
    m_textEditor.setBorder({});
    m_textEditor.setIndents(0, 0);
    m_textEditor.setJustification(juce::Justification::centred);
    m_textEditor.setSelectAllWhenFocused(true);
    appui::GuardTextInput(m_textEditor, 0, m_allowedCharacters);
    m_textEditor.addListener(this);
    m_textEditor.addKeyListener(this);
    m_textEditor.setBounds(24, 0, 44, kHeight);
    addAndMakeVisible(m_textEditor);

    for (auto* button : { m_decrementButton.get(), m_incrementButton.get() })
    {
        // The buttons take no keyboard focus, so clicking one doesn't pull the focus out of the
        // text box.
        button->setWantsKeyboardFocus(false);
        // A held button repeats its click after 300 ms and then every 100 ms, and each repeat
        // steps once through buttonClicked.
        button->setRepeatSpeed(300, 100, 0);
        button->addListener(this);
        button->addKeyListener(this);
        addAndMakeVisible(*button);
    }
    m_decrementButton->setBounds(0, 0, 24, kHeight);
    m_incrementButton->setBounds(68, 0, 24, kHeight);

    // The overlays are added after the text box and the buttons so that they lie in front of them.
    // They start hidden, and the SetControlEnabled(false) at the end of the constructor shows
    // them.
    for (auto* overlay : { &m_textEditorOverlay, &m_incrementOverlay, &m_decrementOverlay })
    {
        overlay->setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        overlay->addMouseListener(this, false);
        addChildComponent(*overlay);
    }
    m_textEditorOverlay.setBounds(m_textEditor.getBounds());
    m_incrementOverlay.setBounds(m_incrementButton->getBounds());
    m_decrementOverlay.setBounds(m_decrementButton->getBounds());

    // The text has to be in place before the field is disabled, because disabling reads the box to
    // set m_value.
    SetValue(m_initialValue);
    setSize(kWidth, kHeight);
    SetControlEnabled(false);
}

LUMSpinControl::~LUMSpinControl()
{
    for (auto* overlay : { &m_textEditorOverlay, &m_incrementOverlay, &m_decrementOverlay })
        overlay->removeMouseListener(this);
    m_textEditor.removeKeyListener(this);
    m_textEditor.removeListener(this);
    for (auto* button : { m_incrementButton.get(), m_decrementButton.get() })
    {
        button->removeKeyListener(this);
        button->removeListener(this);
    }
}

int LUMSpinControl::GetEditorValue(const juce::TextEditor* editor)
{
    if (editor == nullptr || editor->getText().isEmpty())
        return -1;
    return editor->getText().getIntValue();
}

// An empty box reads as -1, so it counts as out of range for any minimum of 0 or more.
bool LUMSpinControl::IsInRange() const
{
    const int number = GetNumber();
    return number >= m_min && number <= m_max;
}

void LUMSpinControl::SetValue(int value)
{
    auto text = juce::String(value);
    // With a maximum of 127 and kPadToMaximum the width is 3, so 5 shows as "005"; a negative
    // number is left unpadded.
    const int width = m_padWidth == kPadToMaximum ? juce::String(m_max).length() : m_padWidth;
    if (value >= 0 && width > 0 && text.length() < width)
        text = text.paddedLeft('0', width);
    m_textEditor.setText(text, false);
}

void LUMSpinControl::SetPadWidth(int width)
{
    m_padWidth = width;
    // Writes the shown number again with the new padding; an empty box stays empty instead of
    // turning into the -1 that GetNumber gives for it.
    if (m_textEditor.getText().isNotEmpty())
        SetValue(GetNumber());
}

// Neither the shown number nor its padding changes here; a new maximum affects kPadToMaximum from
// the next SetValue on.
void LUMSpinControl::SetRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
}

void LUMSpinControl::Increment()
{
    // An empty box starts one below the minimum, so the first step shows the minimum itself: with
    // a minimum of 1 the candidate is 0 and 1 appears. Decrement mirrors this from one above, so
    // either button fills an empty box with the minimum.
    const int candidate = m_textEditor.getText().isEmpty() ? m_min - 1 : GetNumber();
    if (candidate < m_max)
        SetValue(candidate + 1);
}

void LUMSpinControl::Decrement()
{
    const int candidate = m_textEditor.getText().isEmpty() ? m_min + 1 : GetNumber();
    if (candidate > m_min)
        SetValue(candidate - 1);
}

// Enabling only unlocks the parts and hides the overlays. Disabling also keeps the number: a
// filled box is stored as typed, even out of range, while an empty one gets the last kept number
// back, limited to the range. With 40 kept and a range of 0 to 31, an emptied box shows 31.
void LUMSpinControl::SetControlEnabled(bool on)
{
    const bool empty = m_textEditor.getText().isEmpty();
    m_textEditor.setEnabled(on);
    m_decrementButton->setEnabled(on);
    m_incrementButton->setEnabled(on);
    for (auto* overlay : { &m_textEditorOverlay, &m_incrementOverlay, &m_decrementOverlay })
        overlay->setVisible(!on);
    setAlpha(on ? 1.0f : 0.35f);
    if (on)
        return;
    if (!empty)
        m_value = GetNumber();
    else
    {
        m_value = m_value > m_max ? m_max : (m_value < m_min ? m_min : m_value);
        SetValue(m_value);
    }
}

void LUMSpinControl::FocusText()
{
    m_textEditor.setWantsKeyboardFocus(true);
    // Only a component on screen can take the focus, so the grab is skipped while the box is
    // hidden.
    if (m_textEditor.isShowing())
        m_textEditor.grabKeyboardFocus();
}

// The source is stored first because the message is delivered later, on the message loop. Several
// changes made before that arrive as one message, and GetChangeSource then tells the last one.
void LUMSpinControl::Changed(int source)
{
    m_changeFromKeys = source;
    sendChangeMessage();
}

void LUMSpinControl::mouseDown(const juce::MouseEvent& event)
{
    auto* from = event.eventComponent;
    if (from != &m_textEditorOverlay && from != &m_incrementOverlay && from != &m_decrementOverlay)
        return;
    // Enabling comes first, since a disabled text box can't take the focus. It also hides the
    // overlays, so the next click lands on the real button or box.
    SetControlEnabled(true);
    if (from == &m_textEditorOverlay)
        FocusText();
    else if (from == &m_incrementOverlay)
        Increment();
    else
        Decrement();
    Changed(kChangeFromClick);
}

// Returning true uses up the key, so "+" and "-" step the number and are not typed into the box;
// returning false lets the box handle digits and editing keys.
bool LUMSpinControl::keyPressed(const juce::KeyPress& key)
{
    if (key.isKeyCode(juce::KeyPress::upKey) || key.isKeyCode(juce::KeyPress::numberPadAdd))
        Increment();
    else if (key.isKeyCode(juce::KeyPress::downKey) || key.isKeyCode(juce::KeyPress::numberPadSubtract))
        Decrement();
    else if (key.getTextCharacter() == '-')
        Decrement();
    else if (key.getTextCharacter() == '+')
        Increment();
    else
        return false;
    return true;
}

// Called as a key listener, before the text box handles the key itself.
bool LUMSpinControl::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    return keyPressed(key);
}

void LUMSpinControl::buttonClicked(juce::Button* button)
{
    if (button == m_incrementButton.get())
        Increment();
    else if (button == m_decrementButton.get())
        Decrement();
}

// Return and Escape do the same: the text stays as typed, and Escape does not bring back an
// earlier number.
void LUMSpinControl::textEditorReturnKeyPressed(juce::TextEditor&)
{
    Changed(kChangeFromKeys);
}

void LUMSpinControl::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    Changed(kChangeFromKeys);
}
}
