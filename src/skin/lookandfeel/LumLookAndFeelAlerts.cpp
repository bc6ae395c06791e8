/*
 * Paints alert boxes in the skin's colours, with a picture chosen by the alert's type.
 * drawAlertBox fills the background, places the picture in the square from AlertIconBounds, then
 * draws the text beside it and the outline last, over everything else. The pictures come from
 * m_dialogIcons and the wanted size from m_alertIconSize, both filled while the skin is read.
 */
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
namespace
{
// The library lays out an alert's text to the right of a column of this width when the alert has an icon.
constexpr int kAlertIconColumnWidth = 80;
constexpr int kAlertIconInset = 6;
}

juce::Image LumLookAndFeel::AlertIconFor(juce::MessageBoxIconType type) const
{
    switch (type)
    {
        case juce::MessageBoxIconType::WarningIcon: return m_dialogIcons.warningIcon;
        case juce::MessageBoxIconType::QuestionIcon: return m_dialogIcons.questionIcon;
        // The icon set holds no picture for information alerts, so they show the dialog's logo.
        case juce::MessageBoxIconType::InfoIcon: return m_dialogIcons.logo;
        case juce::MessageBoxIconType::NoIcon: break;
    }
    return {};
}

juce::Rectangle<int> LumLookAndFeel::AlertIconBounds(const juce::Rectangle<int>& textArea) const
{
    // The column leaves 80 - 2 * 6 = 68 px at most; a text area 40 px high lowers that to 40. A
    // negative result ends as an empty box, which drawAlertBox skips.
    const int size = juce::jmin(m_alertIconSize, kAlertIconColumnWidth - 2 * kAlertIconInset, textArea.getHeight());
    return { textArea.getX() + kAlertIconInset, textArea.getY() + kAlertIconInset, juce::jmax(0, size),
             juce::jmax(0, size) };
}

void LumLookAndFeel::drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                  juce::TextLayout& textLayout)
{
    g.fillAll(alert.findColour(juce::AlertWindow::backgroundColourId));

    int iconSpaceUsed = 0;
    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        // The column stays reserved even when no picture can be drawn, because the text was laid
        // out for the narrower width.
        iconSpaceUsed = kAlertIconColumnWidth;
        const auto icon = AlertIconFor(alert.getAlertType());
        const auto box = AlertIconBounds(textArea);
        if (icon.isValid() && !box.isEmpty())
            g.drawImage(icon, box.toFloat(), juce::RectanglePlacement::centred);
    }

    g.setColour(alert.findColour(juce::AlertWindow::textColourId));
    textLayout.draw(g, textArea.withTrimmedLeft(iconSpaceUsed).toFloat());

    g.setColour(alert.findColour(juce::AlertWindow::outlineColourId));
    g.drawRect(0, 0, alert.getWidth(), alert.getHeight());
}
}
