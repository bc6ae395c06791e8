/*
 * Draws the pause overlay and turns a click or the space key into the onResume callback. The
 * constructor reads the whole look from the skin once, and paint uses only the stored values.
 * Without the skin section the colours and font sizes keep the defaults of the header, and both
 * rectangles stay empty.
 */
#include "mainwindow/PausedCommContent.h"
#include "mainwindow/OverlayFrame.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace mainwindow
{
PausedCommContent::PausedCommContent(const skin::SkinManager* skin, const juce::String& mainText,
                                     const juce::String& detailText)
    : m_mainText(mainText), m_detailText(detailText)
{
    const auto* section = skin != nullptr ? skin->FindSection("PauseCommunicationMode") : nullptr;
    if (section != nullptr)
    {
        // Seeded with the current members, so an attribute the section lacks leaves its rectangle
        // unchanged.
        OverlayFrame frame { m_backgroundBounds, m_dialogBounds };
        ReadOverlayFrame(*section, frame);
        m_backgroundBounds = frame.background;
        m_dialogBounds = frame.dialog;
        m_backgroundColour = skin::ReadSkinHexColour(section->getStringAttribute("backgroundColor"));
        m_dialogColour = skin::ReadSkinHexColour(section->getStringAttribute("dlgColor"));
        const auto fontName = section->getStringAttribute("textFont");
        if (fontName.isNotEmpty())
            if (auto typeface = skin->GetTypeface(fontName))
                m_textFont = juce::Font(typeface);
        m_textColour = skin::ReadSkinHexColour(section->getStringAttribute("textFontColor"));
        const auto large = section->getStringAttribute("fontSizeLarge");
        // Needs the dialog bounds read above. A box 150 high without either size attribute gives a
        // large size of 30 and, from that, a small size of 10.
        m_fontSizeLarge =
            large.isNotEmpty() ? large.getFloatValue() : static_cast<float>(m_dialogBounds.getHeight()) / 5.0f;
        const auto small = section->getStringAttribute("fontSizeSmall");
        m_fontSizeSmall = small.isNotEmpty() ? small.getFloatValue() : m_fontSizeLarge / 3.0f;
    }
    // Comes after the section is read, since the bounds come from there; paint's dialog rectangle
    // is then relative to this component.
    setBounds(m_backgroundBounds);
}

void PausedCommContent::paint(juce::Graphics& g)
{
    g.fillAll(m_backgroundColour);
    const auto box = m_dialogBounds.toFloat();
    g.setColour(m_dialogColour);
    g.fillRoundedRectangle(box, m_cornerRadius);

    g.setColour(m_textColour);
    const auto textArea = m_dialogBounds.reduced(20);
    // Room for the two lines the main text may take: a large size of 20 gives a strip 52 high, and
    // the detail text gets what is left below it.
    const int mainHeight = juce::roundToInt(m_fontSizeLarge * 2.6f);
    g.setFont(m_textFont.withHeight(m_fontSizeLarge));
    g.drawFittedText(m_mainText, textArea.withHeight(mainHeight), juce::Justification::centred, 2);
    g.setFont(m_textFont.withHeight(m_fontSizeSmall));
    g.drawFittedText(m_detailText, textArea.withTrimmedTop(mainHeight), juce::Justification::centred, 8);
}

void PausedCommContent::Resume()
{
    // Both input paths end here, so a hidden overlay or one without a callback does nothing.
    if (isVisible() && onResume != nullptr)
        onResume();
}

void PausedCommContent::mouseDown(const juce::MouseEvent&)
{
    Resume();
}

bool PausedCommContent::keyPressed(const juce::KeyPress& key)
{
    // Other keys are reported as unused, so JUCE can offer them elsewhere.
    if (key != juce::KeyPress::spaceKey)
        return false;
    Resume();
    return true;
}
}
