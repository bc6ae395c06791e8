/*
 * Paints pill-shaped chips and runs a row of them as a single-choice control. The group owns the
 * chips and holds the keyboard focus for them; a chip only reports its click through the handler
 * that AddChip gives it. Clicks and keys both end in Select, which sets each chip's toggle state
 * and focus mark and then calls onChange. A chip's place in the vector is its identity, so chips
 * may be added at the end but not reordered or removed from the middle.
 */
#include "t3b/Chips.h"
#include "t3b/Assets.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"

namespace t3b
{
namespace
{
constexpr float kUnavailableOpacity = 0.45f;
constexpr int kChipHeight = 40;
}

Chip::Chip(const juce::String& caption, const char* asset, juce::Colour circle, bool icon, bool isAvailable)
    : juce::Button(caption), assetName(asset != nullptr ? asset : ""), colour(circle), hasIcon(icon),
      available(isAvailable)
{
    setButtonText(caption);
    setTitle(caption);
    // The group takes the focus instead, so the whole row is a single stop for the Tab key.
    setWantsKeyboardFocus(false);
    // A click must not flip the state itself, or clicking the selected chip would leave the row
    // without a selection.
    setClickingTogglesState(false);
    if (available)
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
    else
    {
        setTooltip("Not available yet");
        setDescription("Not available yet");
    }
}

void Chip::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    const juce::Rectangle<float> body(0.5f, 0.5f, juce::jmax(w - 1.0f, 0.0f), juce::jmax(h - 1.0f, 0.0f));
    const float corner = body.getHeight() / 2.0f;
    // One layer fades the finished chip as a whole, so the circle and the fill beneath it do not
    // show through each other. It has to be ended on the same condition, and before the focus
    // ring, which stays at full strength.
    if (!available)
        g.beginTransparencyLayer(kUnavailableOpacity);
    if (getToggleState())
    {
        g.setColour(colours::chipBorderSelected);
        g.drawRoundedRectangle(body, corner, 1.0f);
    }
    else
    {
        g.setColour((highlighted || down) && available ? colours::chipFillHover : colours::chipFill);
        g.fillRoundedRectangle(body, corner);
    }
    int textX = 16;
    if (hasIcon)
    {
        const float cy = (h - 22.0f) / 2.0f;
        g.setColour(colour);
        // The circle spans x 8 to 30. The 13 pixel picture sits 4.5 in from its edge, which
        // centres it, and the text starts 8 after the circle, at 38.
        g.fillEllipse(8.0f, cy, 22.0f, 22.0f);
        if (assetName.isNotEmpty())
            DrawAsset(g, assetName.toRawUTF8(), { 12.5f, cy + 4.5f, 13.0f, 13.0f }, colours::chipIcon);
        textX = 38;
    }
    g.setColour(getToggleState() ? juce::Colours::white : colours::chipText);
    g.setFont(UiFont(Plain, 16.0f));
    g.drawText(getButtonText(), textX, 0, getWidth() - textX, getHeight(), juce::Justification::centredLeft, true);
    if (!available)
        g.endTransparencyLayer();
    if (focused)
    {
        g.setColour(colours::focusRing);
        g.drawRoundedRectangle({ 1.0f, 1.0f, juce::jmax(w - 2.0f, 0.0f), juce::jmax(h - 2.0f, 0.0f) }, corner, 2.0f);
    }
}

ChipGroup::ChipGroup()
{
    // Clicks between the chips pass through to what lies behind the row; the chips still get
    // theirs.
    setInterceptsMouseClicks(false, true);
    setWantsKeyboardFocus(true);
}

void ChipGroup::AddChip(Chip* chip)
{
    if (chip == nullptr)
        return;
    // Taken before the chip is appended and captured by value, so the handler keeps this number
    // for the chip's whole life.
    const int index = (int) chips.size();
    chip->setToggleState(index == selected, juce::dontSendNotification);
    chip->onClick = [this, index] { Click(index); };
    addAndMakeVisible(chip);
    chips.emplace_back(chip);
}

int ChipGroup::Layout(int gap)
{
    int x = 0;
    const int y = (getHeight() - kChipHeight) / 2;
    for (auto& chip : chips)
    {
        // The font must be the one Chip::paintButton uses. 54 is the text's start at 38 plus 16 on
        // the right, and 32 is 16 on both sides. Two plain chips with texts 40 and 60 wide and a
        // gap of 8 get widths 72 and 92, the second starts at 80, and the row is 172 wide.
        const int width = TextWidth(UiFont(Plain, 16.0f), chip->getButtonText()) + (chip->hasIcon ? 54 : 32);
        chip->setBounds(x, y, width, kChipHeight);
        x += width + gap;
    }
    return juce::jmax(0, x - gap);
}

void ChipGroup::Select(int index)
{
    // Availability is not checked here: Click and keyPressed do that, while a direct call can
    // select a dimmed chip.
    if (index == selected || index < 0 || index >= (int) chips.size() || chips[(size_t) index] == nullptr)
        return;
    selected = index;
    const bool groupFocused = hasKeyboardFocus(false);
    for (size_t i = 0; i < chips.size(); ++i)
    {
        chips[i]->setToggleState((int) i == selected, juce::dontSendNotification);
        chips[i]->focused = groupFocused && (int) i == selected;
        chips[i]->repaint();
    }
    // Called last, so the callback already sees the new selection and the updated chips.
    if (onChange)
        onChange();
}

void ChipGroup::Click(int index)
{
    if (index < 0 || index >= (int) chips.size() || !chips[(size_t) index]->available)
        return;
    // With chip 0 already selected, this passes 0 again and Select ignores it.
    Select(reselectSelectsFirst && index == selected ? 0 : index);
}

bool ChipGroup::keyPressed(const juce::KeyPress& key)
{
    // Key combinations are left to the parent components.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;
    const int code = key.getKeyCode();
    const int count = (int) chips.size();
    const auto availableAt = [&](int i) { return chips[(size_t) i]->available; };
    if (code == juce::KeyPress::rightKey || code == juce::KeyPress::downKey)
    {
        // Passes over unavailable chips and does not wrap round: from chip 1 with chip 2
        // unavailable it goes to chip 3. The key counts as handled even when no chip is found.
        for (int i = juce::jmax(selected + 1, 0); i < count; ++i)
            if (availableAt(i))
            {
                Select(i);
                break;
            }
        return true;
    }
    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::upKey)
    {
        // The smaller of the two keeps the search inside the row if selected lies past the last
        // chip.
        for (int i = juce::jmin(selected, count) - 1; i >= 0; --i)
            if (availableAt(i))
            {
                Select(i);
                break;
            }
        return true;
    }
    if (code == juce::KeyPress::endKey)
    {
        // Searches inwards from the end and stops short of the selected chip, so End never moves
        // the selection back.
        for (int i = count - 1; i > selected; --i)
            if (availableAt(i))
            {
                Select(i);
                break;
            }
        return true;
    }
    if (code == juce::KeyPress::homeKey)
    {
        for (int i = 0; i < juce::jmin(selected, count); ++i)
            if (availableAt(i))
            {
                Select(i);
                break;
            }
        return true;
    }
    return false;
}

void ChipGroup::focusGained(FocusChangeType)
{
    if (selected >= 0 && selected < (int) chips.size())
    {
        chips[(size_t) selected]->focused = true;
        chips[(size_t) selected]->repaint();
    }
}

void ChipGroup::focusLost(FocusChangeType)
{
    for (auto& chip : chips)
    {
        chip->focused = false;
        chip->repaint();
    }
}
}
