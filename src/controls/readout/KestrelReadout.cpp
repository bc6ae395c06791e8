/*
 * Paints a line of value text and, on a click, lays a text editor over it. The click runs
 * ShowEditor, which fills the hidden label and opens its editor; editorShown then sets colours,
 * filter and listener. When the editor closes, editorHidden runs first, and an accepted entry goes
 * on to labelTextChanged, which checks, stores, shows and posts it. paramName is the text on show,
 * with its unit, while enteredText is the last accepted entry without the added unit.
 */
#include "controls/readout/KestrelReadout.h"
#include "appui/ClipboardText.h"
#include "controls/CharMaskText.h"
#include "controls/ColourAlpha.h"

// The in-place label; it tells the readout of Escape before it closes its editor, so the close commits nothing.
class KestrelReadout::InPlaceLabel : public juce::Label
{
public:
    explicit InPlaceLabel(KestrelReadout& owner) : m_owner(owner) {}

protected:
    void textEditorEscapeKeyPressed(juce::TextEditor& escaped) override
    {
        // JUCE's handler puts the old text back and then hides the editor. Without the flag set
        // first, editorHidden would find the text unchanged and commit it.
        m_owner.cancelled = true;
        juce::Label::textEditorEscapeKeyPressed(escaped);
    }

private:
    KestrelReadout& m_owner;
};

KestrelReadout::KestrelReadout(int x, int y, int width, int height, const juce::String& name, const juce::Image& image,
                               const juce::Font* givenFont, juce::Colour colour, juce::Justification just,
                               const juce::Rectangle<int>& rect, float fontHeight)
    : juce::Component(name), textColour(colour), hoverTextColour(colour), justification(just)
{
    if (givenFont != nullptr)
        font = *givenFont;
    font.setHeight(fontHeight);

    backgroundImage = image;
    // A zero side takes the image's size. This is settled before textRect, whose own zero sides
    // fall back on the result: a 60 by 20 box with an empty textRect gets a text area of 60 by 20.
    if (width == 0)
        width = image.getWidth();
    if (height == 0)
        height = image.getHeight();
    backgroundRect = { 0, 0, image.getWidth(), image.getHeight() };

    textRect = rect;
    if (textRect.getWidth() == 0)
        textRect.setWidth(width);
    if (textRect.getHeight() == 0)
        textRect.setHeight(height);

    labelRect = { 0, 0, width, height };
    m_label = std::make_unique<InPlaceLabel>(*this);
    m_label->setBounds(labelRect);
    m_label->addListener(this);
    m_label->setFont(font);
    addChildComponent(m_label.get());

    setSize(width, height);
    setTopLeftPosition(x, y);
}

KestrelReadout::~KestrelReadout()
{
    // Set before the editor is hidden, because that calls editorHidden, which must not post
    // changes from a readout being destroyed.
    m_closing = true;
    m_label->hideEditor(true);
    m_label->setVisible(false);
    m_label->removeListener(this);
    removeAllChangeListeners();
}

void KestrelReadout::SetText(const juce::String& text)
{
    // Updates that arrive during typing are dropped. A commit still gets through, since the label
    // has let go of its editor by the time it reports.
    if (IsEditing())
        return;
    const auto shown = controls::TextWithUnit(text, unitText, unitId);
    if (shown == paramName)
        return;
    paramName = shown;
    UpdateTooltip();
    repaint();
}

float KestrelReadout::GetValue()
{
    // Reads the last accepted entry, not the text on show: after an entry of "12.5" it gives 12.5
    // even when SetText has since shown "3 dB".
    return controls::LeadingNumber(controls::ValuePartOf(enteredText, unitPresent));
}

void KestrelReadout::SetUnitText(const juce::String& unit)
{
    for (uint32_t id = 0; id <= 14; ++id)
    {
        // An id above 0 with no unit text is passed over, so an empty unit can only match id 0.
        if ((id == 0 || ParamUnitText(id).isNotEmpty()) && ParamUnitText(id) == unit)
        {
            unitText.clear();
            SetUnit(id);
            // Also when the unit goes away, so a plain text is no longer filtered for digits.
            unitPresent = unitText.isNotEmpty();
            return;
        }
    }
    unitText = unit;
}

bool KestrelReadout::IsEditing() const
{
    return m_label->isBeingEdited();
}

juce::TextEditor* KestrelReadout::GetEditor() const
{
    return m_label->getCurrentTextEditor();
}

void KestrelReadout::ShowEditor()
{
    if (m_label->isVisible())
        return;
    // The editor starts with the value alone, so "12.5 dB" opens as "12.5" when a unit is present.
    // No notification, since this is not an entry.
    m_label->setText(controls::ValuePartOf(paramName, unitPresent), juce::dontSendNotification);
    // Visible first: a JUCE component has to be showing to take the keyboard focus.
    m_label->setVisible(true);
    m_label->showEditor();
}

void KestrelReadout::HideEditor()
{
    m_label->hideEditor(true);
    m_label->setVisible(false);
    if (editOnly)
        setVisible(false);
    repaint();
}

void KestrelReadout::SetInputRestrictions(int length, const juce::String& characters)
{
    maxLength = length;
    acceptedCharacters = characters;
    // Each opening makes a new editor, which gets its filter in editorShown; one already open
    // needs it now.
    if (IsEditing())
        InstallInputFilter();
}

void KestrelReadout::InstallInputFilter()
{
    if (auto* editor = GetEditor())
        appui::GuardTextInput(*editor, maxLength, acceptedCharacters);
}

void KestrelReadout::editorShown(juce::Label*, juce::TextEditor& editor)
{
    // A colour set on the readout wins over the fallback, which is black text on white; highlight
    // and caret are left alone when none is set.
    const auto ownOr = [this](int id, juce::Colour fallback) {
        return isColourSpecified(id) ? findColour(id) : fallback;
    };
    editor.setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour());
    editor.setColour(juce::TextEditor::textColourId, ownOr(juce::TextEditor::textColourId, juce::Colour(0xFF000000)));
    editor.setColour(juce::TextEditor::backgroundColourId,
                     ownOr(juce::TextEditor::backgroundColourId, juce::Colour(0xFFFFFFFF)));
    for (const int id : { (int) juce::TextEditor::highlightColourId, (int) juce::TextEditor::highlightedTextColourId,
                          (int) juce::CaretComponent::caretColourId })
        if (isColourSpecified(id))
            editor.setColour(id, findColour(id));
    // Clear, so that the placeholder painted by the readout shows through the empty editor.
    if (placeholderText.isNotEmpty())
        editor.setColour(juce::TextEditor::backgroundColourId, juce::Colour());
    editor.setBorder(juce::BorderSize<int>(0));
    InstallInputFilter();
    editor.addListener(this);
    // editorHidden compares with this to find an entry closed without a change.
    m_textAtOpening = editor.getText();
    cancelled = false;
}

void KestrelReadout::editorHidden(juce::Label* label, juce::TextEditor& editor)
{
    const auto text = editor.getText();
    editor.removeListener(this);
    m_label->setVisible(false);
    if (editOnly)
        setVisible(false);
    if (m_closing)
        return;
    // A changed text is left to the label, which calls labelTextChanged itself after this. It
    // stays silent on an unchanged one, so that is passed on here: opened at "12.5" and closed
    // with Return, 12.5 is still committed once.
    if (cancelled)
        PostChangeOf(EditCancelled);
    else if (text == m_textAtOpening)
        labelTextChanged(label);
    if (placeholderText.isNotEmpty())
        repaint();
}

void KestrelReadout::textEditorTextChanged(juce::TextEditor&)
{
    if (placeholderText.isNotEmpty())
        repaint();
}

void KestrelReadout::labelTextChanged(juce::Label* label)
{
    if (label == nullptr)
        return;
    juce::String text;
    // A refused entry leaves enteredText and the shown text as they were, and nothing is posted.
    if (!controls::CommittedText(label->getText(), numericEntry, text))
        return;
    // Stored before the post, because listeners can read it back through GetValue or
    // GetValueFieldText. With the unit dB, "13" is stored as "13" and shown as "13 dB".
    enteredText = text;
    SetText(text);
    PostChangeOf(ValueTyped);
}

// Sets the component's title, the name screen readers use, such as "Gain: 3 dB, Modifier Enabled".
// Line breaks become blanks to keep it on one line.
void KestrelReadout::UpdateTooltip()
{
    juce::String title;
    if (displayName.isNotEmpty())
        title << displayName << ": ";
    title << paramName.trim().replaceCharacter('\r', ' ').replaceCharacter('\n', ' ');
    if (modifierAssignable)
        title << ", " << (modifierEnabled ? "Modifier Enabled" : "Modifier Disabled");
    setTitle(title);
}

void KestrelReadout::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (!apply)
        return;
    setTransform(juce::AffineTransform::scale((float) m_scale));
    // The label lies inside the readout, so the readout's transform already scales it.
    m_label->setBounds(labelRect);
}

void KestrelReadout::SetHover(bool state)
{
    if (state == hover)
        return;
    hover = state;
    repaint();
}

void KestrelReadout::mouseEnter(const juce::MouseEvent&)
{
    SetHover(true);
}
void KestrelReadout::mouseExit(const juce::MouseEvent&)
{
    SetHover(false);
}

void KestrelReadout::mouseDown(const juce::MouseEvent& e)
{
    if (e.eventComponent != this || !isEnabled() || !fieldEditable || !editable)
        return;
    ShowEditor();
    // Posted after the editor has opened, so a listener that asks IsValueEditorOpen finds it open.
    PostChangeOf(Activated);
}

void KestrelReadout::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    auto* editor = GetEditor();
    if (wheelEditing && stepping.wheelEnabled && fieldEditable && e.eventComponent == this && editor != nullptr)
    {
        // wheelReversed flips the direction: a positive deltaY steps up when it is 0 and down
        // otherwise.
        const bool up = (wheel.deltaY > 0.0f) == (stepping.wheelReversed == 0);
        juce::String stepped;
        // A text that is not a number stays as it is. The stepped text is a draft until the editor
        // closes with a commit.
        if (controls::WheelSteppedText(editor->getText(), numericEntry, up, stepped))
            editor->setText(stepped, true);
    }
    juce::Component::mouseWheelMove(e, wheel);
}

std::unique_ptr<juce::AccessibilityHandler> KestrelReadout::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::editableText);
}

void KestrelReadout::paint(juce::Graphics& g)
{
    const bool enabled = isEnabled();
    auto text = paramName;
    float alphaFactor = 1.0f;
    if (!enabled)
    {
        if (disabledText.isNotEmpty())
            text = disabledText;
        if (useAlpha)
            alphaFactor = disabledAlpha;
    }
    const auto area = getLocalBounds().toFloat();
    if (backgroundColour.getAlpha() != 0)
    {
        g.setColour(backgroundColour);
        g.fillRoundedRectangle(area, 1.0f);
    }
    if (backgroundImage.isValid())
        g.drawImage(backgroundImage, area, juce::RectanglePlacement::stretchToFit);
    const bool lit = hover && enabled;
    if (strokeWidth != 0.0f)
    {
        g.setColour(lit ? hoverStrokeColour : strokeColour);
        g.drawRoundedRectangle(1.0f, 1.0f, juce::jmax(0.0f, area.getWidth() - 2.0f),
                               juce::jmax(0.0f, area.getHeight() - 2.0f), 1.0f, strokeWidth);
    }
    g.setFont(font);
    const auto colour = lit ? hoverTextColour : textColour;
    const auto* editor = GetEditor();
    // With a placeholder the editor is transparent, so the old text would show behind the typed
    // one.
    if (placeholderText.isNotEmpty() && editor != nullptr)
        text.clear();

    // While editing, the editor's contents decide; otherwise the shown text does.
    const bool placeholderShows = editor != nullptr ? editor->isEmpty() : paramName.isEmpty();
    if (placeholderText.isNotEmpty() && placeholderShows)
    {
        g.setColour(controls::WithAlphaMultiplied(placeholderColour, alphaFactor));
        g.drawFittedText(placeholderText, textRect, justification, 1, minHorizontalScale);
    }
    else
        PaintText(g, text, colour, alphaFactor);
}

void KestrelReadout::PaintText(juce::Graphics& g, const juce::String& text, juce::Colour colour, float alphaFactor)
{
    if (!useCharMask)
    {
        g.setColour(controls::WithAlphaAt(colour, alphaFactor));
        g.drawFittedText(text, textRect, justification, 1, minHorizontalScale);
        return;
    }
    // The masked way does its own drawing, and minHorizontalScale has no part in it.
    g.setFont(font);
    controls::DrawCharMaskedText(g, text, textRect, justification, font, controls::WithAlphaAt(colour, alphaFactor),
                                 charMaskAlpha, charMaskIndex);
}
