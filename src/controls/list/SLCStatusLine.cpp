/*
 * Lays out and paints one line that holds either three texts or a message. SetTexts and SetMessage
 * each clear what the other has set, and paint lets a message win. For the three texts, paint
 * measures the widths and LayOutStatusLine turns them into positions.
 */
#include "controls/list/SLCStatusLine.h"
#include "controls/list/SLC_ITEM.h"

namespace controls
{
// The number and description keep their full widths and the name gives way; an absent text takes
// no gap. With width 200, gap 10, number 30, name 300 and description 50, the name starts at 40
// and gets 200 - (60 + 40) = 100, so the description starts at 150 and ends at 200.
StatusLineLayout LayOutStatusLine(int numberWidth, int nameWidth, int descriptionWidth, int gap, int width)
{
    StatusLineLayout layout;
    auto x = numberWidth > 0 ? numberWidth + gap : 0;
    const auto descriptionSpace = descriptionWidth > 0 ? descriptionWidth + gap : 0;
    layout.nameX = x;
    if (nameWidth > 0)
    {
        layout.nameWidth = juce::jmin(nameWidth, juce::jmax(width - (descriptionSpace + x), 0));
        x += layout.nameWidth + gap;
    }
    layout.descriptionX = x;
    return layout;
}
}

SLCStatusLine::SLCStatusLine()
{
    // Clicks pass through to whatever lies behind the line.
    setInterceptsMouseClicks(false, false);
}

void SLCStatusLine::SetTexts(const juce::String& number, const juce::String& name, const juce::String& description)
{
    const auto n = number.trim(), m = name.trim(), d = description.trim();
    if (n == numberText && m == nameText && d == descriptionText && message.isEmpty())
        return;
    numberText = n;
    nameText = m;
    descriptionText = d;
    message.clear();
    repaint();
}

void SLCStatusLine::SetMessage(const juce::String& newMessage)
{
    if (newMessage == message && numberText.isEmpty() && nameText.isEmpty() && descriptionText.isEmpty())
        return;
    numberText.clear();
    nameText.clear();
    descriptionText.clear();
    message = newMessage;
    repaint();
}

void SLCStatusLine::paint(juce::Graphics& g)
{
    const auto main = font.withHeight(fontSize);
    const auto small = font.withHeight(descriptionFontSize);
    // Centres the main font vertically. The smaller description is drawn on this same baseline, so
    // the texts line up despite their different heights.
    const auto baseline = juce::roundToInt(main.getAscent() + ((float) getHeight() - main.getHeight()) * 0.5f);
    if (message.isNotEmpty())
    {
        g.setFont(main);
        g.setColour(messageColour);
        g.drawSingleLineText(message, 0, baseline);
        return;
    }
    const auto numberWidth = controls::CeilTextWidth(main, numberText);
    const auto descriptionWidth = controls::CeilTextWidth(small, descriptionText);
    const auto layout = controls::LayOutStatusLine(numberWidth, controls::CeilTextWidth(main, nameText),
                                                   descriptionWidth, gap, getWidth());
    g.setFont(main);
    if (numberText.isNotEmpty())
    {
        g.setColour(numberColour);
        g.drawSingleLineText(numberText, 0, baseline);
    }
    if (nameText.isNotEmpty())
    {
        g.setColour(nameColour);
        // The name is the one text that can be too wide, so it goes through drawText, which can
        // end it with an ellipsis. The box starts one ascent above the baseline to match the other
        // texts.
        g.drawText(nameText,
                   juce::Rectangle<float>((float) layout.nameX, (float) baseline - main.getAscent(),
                                          (float) layout.nameWidth + 1.0f, main.getHeight()),
                   juce::Justification::centredLeft, true);
    }
    if (descriptionText.isNotEmpty())
    {
        g.setFont(small);
        g.setColour(descriptionColour);
        g.drawSingleLineText(descriptionText, layout.descriptionX, baseline);
    }
}
