/*
 * Builds, places and paints a centred card whose height follows its three step texts, and converts
 * the stored frequency setting to and from a mode number. The constructor lays the texts out once
 * at a fixed width, Measure adds up their heights, and both resized and paint start from Measure,
 * so the children and the painted frame agree. The choice row's bounds are set in resized and read
 * in paint. The chosen mode lives in the toggle states of the radio buttons, not in a field.
 */
#include "t3kview/GuidancePanel.h"
#include "t3b/Look.h"
#include "t3b/Assets.h"
#include "t3b/Colours.h"

namespace t3kview
{
namespace
{
juce::Font GuideFont(bool bold, float height)
{
    return t3b::UiFont(bold ? t3b::Bold : t3b::Plain, height);
}

void DrawText(juce::Graphics& g, const juce::String& text, bool bold, float height, juce::Colour colour,
              juce::Rectangle<int> area, juce::Justification justification)
{
    g.setFont(GuideFont(bold, height));
    g.setColour(colour);
    g.drawText(text, area, justification, true);
}

void StylePill(juce::TextButton& button, bool blue)
{
    button.setColour(juce::TextButton::buttonColourId, blue ? t3b::colours::infoFill : t3b::colours::pillFill);
    button.setColour(juce::TextButton::textColourOffId, blue ? t3b::colours::infoText : t3b::colours::pillText);
    button.setColour(juce::ComboBox::outlineColourId, blue ? t3b::colours::infoBorder : t3b::colours::pillBorder);
    button.setWantsKeyboardFocus(true);
}
}

juce::String GuidanceChoiceLabel(int mode)
{
    return mode == 0 ? "Every time" : (mode == 2 ? "Never again" : "Once per session");
}

// Empty or unknown text falls back to 1, the mode the constructor also chooses, so a missing
// setting shows the guidance once per session.
int GuidanceModeFromText(const juce::String& text)
{
    return text == "every" ? 0 : (text == "never" ? 2 : 1);
}

juce::String GuidanceModeText(int mode)
{
    return mode == 0 ? "every" : (mode == 2 ? "never" : "session");
}

void LayoutRichText(juce::TextLayout& layout, const juce::String& text)
{
    juce::AttributedString attributed;
    attributed.setLineSpacing(4.0f);
    attributed.setJustification(juce::Justification::left);
    attributed.setWordWrap(juce::AttributedString::byWord);
    attributed.setReadingDirection(juce::AttributedString::natural);
    bool bold = false;
    auto rest = text;
    while (rest.isNotEmpty())
    {
        // The loop looks for an opening or a closing mark in turn. For "a <b>c</b> d" it appends
        // "a " plain, cuts through the ">", appends "c" bold, cuts again and appends " d" plain.
        const char* mark = bold ? "</b>" : "<b>";
        int p = rest.indexOf(mark);
        if (p < 0)
            p = rest.length();
        if (p > 0)
            attributed.append(rest.substring(0, p), GuideFont(bold, 15.0f),
                              bold ? t3b::colours::textPrimary : t3b::colours::textSecondary);
        rest = rest.substring(p);
        rest = rest.containsChar('>') ? rest.fromFirstOccurrenceOf(">", false, false) : juce::String();
        bold = !bold;
    }
    // The same 556 is the width paint draws the layouts in; a different one there would not match
    // the measured heights.
    layout.createLayout(attributed, 556.0f);
}

GuidancePanel::ChoiceButton::ChoiceButton(const juce::String& label) : juce::Button(label)
{
    setButtonText(label);
    setTitle(label);
    setClickingTogglesState(true);
    // JUCE turns off siblings with the same group id when one goes on, and a click on the chosen
    // one leaves it on.
    setRadioGroupId(1);
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void GuidancePanel::ChoiceButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const bool hot = highlighted || down;
    const bool on = getToggleState();
    // The half-pixel inset centres the 1 pixel outline on whole pixels, and jmax keeps a button
    // without size from giving negative lengths.
    const juce::Rectangle<float> r(0.5f, 0.5f, juce::jmax(0.0f, static_cast<float>(getWidth()) - 1.0f),
                                   juce::jmax(0.0f, static_cast<float>(getHeight()) - 1.0f));
    const auto fill = on ? (hot ? t3b::colours::infoFillHover : t3b::colours::infoFill)
                         : (hot ? t3b::colours::pillFillHover : juce::Colours::transparentBlack);
    auto outline =
        on ? (hot ? t3b::colours::infoBorderHover : t3b::colours::infoBorder) : juce::Colours::transparentBlack;
    // Focus replaces the outline for a choice that is off too, whose outline is otherwise
    // transparent.
    if (hasKeyboardFocus(false))
        outline = t3b::colours::focusRing;
    g.setColour(fill);
    g.fillRoundedRectangle(r, 6.0f);
    g.setColour(outline);
    g.drawRoundedRectangle(r, 6.0f, 1.0f);
    DrawText(g, getButtonText(), false, 16.0f,
             on ? t3b::colours::infoText : (hot ? juce::Colours::white : t3b::colours::pillText), getLocalBounds(),
             juce::Justification::centred);
}

GuidancePanel::GuidancePanel()
{
    setComponentID("t3k.guidance");
    m_closeButton.setButtonText(juce::String::charToString(0x00D7));
    m_closeButton.setTitle("Close");
    StylePill(m_closeButton, false);
    // Comes after StylePill, which has just set the pill's fill; the other way round the cross
    // would get a filled background.
    m_closeButton.setColour(juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    m_closeButton.onClick = [this] {
        if (onCancel)
            onCancel();
    };
    addAndMakeVisible(m_closeButton);
    for (int mode = 0; mode < 3; ++mode)
    {
        m_choices[static_cast<size_t>(mode)] = std::make_unique<ChoiceButton>(GuidanceChoiceLabel(mode));
        addAndMakeVisible(*m_choices[static_cast<size_t>(mode)]);
    }
    StylePill(m_cancelButton, false);
    m_cancelButton.onClick = [this] {
        if (onCancel)
            onCancel();
    };
    addAndMakeVisible(m_cancelButton);
    StylePill(m_auditionButton, true);
    m_auditionButton.onClick = [this] {
        if (onAudition)
            onAudition();
    };
    addAndMakeVisible(m_auditionButton);

    const juce::String rightQuote = juce::String::charToString(0x2019);
    const char* titles[] = { "Prepare your preset", "About the Scratch Pad", "Keep what you like" };
    const juce::String bodies[] = {
        "Use the NAM Player 1 block, positioned and configured for the type of capture you" + rightQuote
            + "re auditioning. Switch to the main Corvane window to set it up.",
        "Audition sets NAM Player 1 to the temporary NAM Scratch Pad and loads this capture into it. Each new "
        "audition replaces the previous capture.",
        "For permanent storage, <b>Install</b> the capture, select its installed location in your preset, and then "
        "save.",
    };
    for (size_t i = 0; i < 3; ++i)
    {
        m_sections[i].title = titles[i];
        m_sections[i].body = bodies[i];
        LayoutRichText(m_sections[i].layout, bodies[i]);
    }
    Choose(1);
}

int GuidancePanel::ChosenMode() const
{
    // Mode 0 is reported only when its own choice is on and the others are off; with none on, the
    // second test gives 1.
    if (m_choices[2]->getToggleState())
        return 2;
    if (m_choices[1]->getToggleState() || !m_choices[0]->getToggleState())
        return 1;
    return 0;
}

void GuidancePanel::Choose(int mode)
{
    if (mode >= 0 && mode <= 2)
        m_choices[static_cast<size_t>(mode)]->setToggleState(true, juce::dontSendNotification);
}

GuidancePanel::Geometry GuidancePanel::Measure() const
{
    Geometry geometry;
    geometry.cx = getWidth() / 2;
    const auto height = [this](size_t i) {
        // Rounded up so the last line is not cut, and at least 12 pixels even for an empty layout.
        return juce::jmax(12, static_cast<int>(std::ceil(m_sections[i].layout.getHeight())));
    };
    geometry.hA = height(0);
    geometry.hB = height(1);
    geometry.hC = height(2);
    geometry.H = geometry.hA + geometry.hB + geometry.hC;
    // The 551 pixels cover what is not step text: paint starts the steps 174 below the top, the
    // buttons end at H + 527 and 24 remain beneath. With steps of 40, 60 and 40, H is 140 and
    // total 691, so a panel 800 high puts the top at 400 - 345 = 55.
    geometry.total = geometry.H + 551;
    geometry.top = getHeight() / 2 - (geometry.total >> 1);
    return geometry;
}

void GuidancePanel::resized()
{
    const auto m = Measure();
    // The row is a 616 by 44 track with a 2 pixel rim: three choices of 204 start 2, 206 and 410
    // from its left edge, and the last gets 616 - 412 = 204.
    m_choiceRowBounds = { m.cx - 308, m.top + m.H + 413, 616, 44 };
    const int choiceY = m.top + m.H + 415;
    m_choices[0]->setBounds(m.cx - 306, choiceY, 204, 40);
    m_choices[1]->setBounds(m_choiceRowBounds.getX() + 206, choiceY, 204, 40);
    m_choices[2]->setBounds(m_choiceRowBounds.getX() + 410, choiceY, m_choiceRowBounds.getWidth() - 412, 40);
    const int wa = 150;
    // The buttons are placed from the right edge of the content at cx + 308: Audition starts at cx
    // + 158, and Cancel, ending 14 pixels before it, starts at cx + 34.
    m_auditionButton.setBounds(m.cx + 308 - wa, m.top + m.H + 485, wa, 42);
    const int wc = 110;
    m_cancelButton.setBounds(m_auditionButton.getX() - wc - 14, m_auditionButton.getY(), wc, 42);
    m_closeButton.setBounds(m.cx + 294, m.top + 14, 32, 32);
}

void GuidancePanel::paint(juce::Graphics& g)
{
    const auto m = Measure();
    const int cx = m.cx;
    const auto fx = static_cast<float>(cx);
    const auto ftop = static_cast<float>(m.top);
    g.fillAll(juce::Colour(0x8C000000));
    g.setColour(juce::Colour(0xFF1F1F1F));
    g.fillRoundedRectangle(fx - 340.0f, ftop, 680.0f, static_cast<float>(m.total), 8.0f);
    g.setColour(juce::Colour(0xFF333333));
    g.drawRoundedRectangle(fx - 339.5f, ftop + 0.5f, 679.0f, static_cast<float>(juce::jmax(0, m.total - 1)), 8.0f,
                           1.0f);
    t3b::DrawAsset(g, "guitar", { fx - 26.0f, ftop + 26.0f, 52.0f, 52.0f }, juce::Colour(0xFF000000));
    DrawText(g, "Audition a capture", true, 26.0f, t3b::colours::textPrimary, { cx - 340, m.top + 92, 680, 32 },
             juce::Justification::centred);
    DrawText(g, "Try tones in your current preset.", false, 17.0f, t3b::colours::textSecondary,
             { cx - 340, m.top + 126, 680, 22 }, juce::Justification::centred);

    const int heights[] = { m.hA, m.hB, m.hC };
    // Step tops follow from the heights before them: with texts of 40 and 60 the steps start at
    // 174, 174 + 86 = 260 and 260 + 106 = 366 below the card's top.
    int y = m.top + 174;
    for (size_t k = 0; k < 3; ++k)
    {
        g.setColour(t3b::colours::accent);
        g.drawEllipse(fx - 307.0f, static_cast<float>(y + 1), 38.0f, 38.0f, 2.0f);
        DrawText(g, juce::String(static_cast<int>(k) + 1), true, 18.0f, t3b::colours::accent, { cx - 308, y, 40, 40 },
                 juce::Justification::centred);
        DrawText(g, m_sections[k].title, true, 18.0f, t3b::colours::textPrimary, { cx - 248, y, 556, 24 },
                 juce::Justification::centredLeft);
        m_sections[k].layout.draw(
            g, { fx - 248.0f, static_cast<float>(y + 28), 556.0f, m_sections[k].layout.getHeight() });
        y += heights[k] + 46;
    }
    // Takes back the last step's 46 pixel gap and leaves 40, which puts the note at H + 306 below
    // the top, clear of the line at H + 364 since it is 46 high.
    const int yn = y - 46 + 40;
    g.setColour(t3b::colours::infoFill);
    g.fillRoundedRectangle(fx - 308.0f, static_cast<float>(yn), 616.0f, 46.0f, 7.0f);
    g.setColour(t3b::colours::infoBorder);
    g.drawRoundedRectangle(fx - 307.5f, static_cast<float>(yn) + 0.5f, 615.0f, 45.0f, 7.0f, 1.0f);
    g.setColour(t3b::colours::accent);
    g.fillEllipse(fx - 292.0f, static_cast<float>(yn + 13), 20.0f, 20.0f);
    DrawText(g, "i", true, 14.0f, t3b::colours::infoFill, { cx - 292, yn + 13, 20, 20 }, juce::Justification::centred);
    DrawText(g, "You can keep this window open while working in Corvane.", false, 15.0f, t3b::colours::infoText,
             { cx - 260, yn, 552, 46 }, juce::Justification::centredLeft);
    g.setColour(t3b::colours::panelBorder);
    g.fillRect(cx - 308, m.top + m.H + 364, 616, 1);
    DrawText(g, "Show this guidance", false, 16.0f, t3b::colours::textPrimary, { cx - 308, m.top + m.H + 381, 616, 22 },
             juce::Justification::centredLeft);
    // Drawn behind the choices, as JUCE paints children after their parent; a choice that is off
    // has a transparent fill and lets this track show.
    const auto row = m_choiceRowBounds.toFloat();
    g.setColour(t3b::colours::pillFill);
    g.fillRoundedRectangle(row, 7.0f);
    g.setColour(t3b::colours::pillBorder);
    g.drawRoundedRectangle(row.getX() + 0.5f, row.getY() + 0.5f, juce::jmax(0.0f, row.getWidth() - 1.0f),
                           juce::jmax(0.0f, row.getHeight() - 1.0f), 7.0f, 1.0f);
}
}
