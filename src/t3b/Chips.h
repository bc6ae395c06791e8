#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <vector>

namespace t3b
{
// One choice of a row of chips: a pill with its text, optionally led by a coloured circle holding a picture.
// Its group sets its selected (toggle) state; an unavailable chip is dimmed and says "Not available yet".
class Chip : public juce::Button
{
public:
    Chip(const juce::String& caption, const char* asset, juce::Colour circle, bool icon, bool isAvailable);

    juce::String assetName;
    juce::Colour colour;
    bool hasIcon;
    bool available;
    // Drawn with the keyboard-focus ring; set by the group.
    bool focused = false;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

// A row of chips of which one is selected; clicks and the arrow, Home and End keys move the selection.
class ChipGroup : public juce::Component
{
public:
    ChipGroup();

    // After every change of the selection.
    std::function<void()> onChange;
    std::vector<std::unique_ptr<Chip>> chips;
    int selected = 0;
    // Clicking the selected chip selects chip 0, for rows whose first chip means no filter.
    bool reselectSelectsFirst = false;

    // Takes the chip; its index is the number of chips before it.
    void AddChip(Chip* chip);
    // Places the chips in one row from x 0, 40 high and vertically centred, gap apart; returns the row's width.
    int Layout(int gap);
    // Selects the chip at index and calls onChange; the selected index or one past the chips changes nothing.
    void Select(int index);

    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;

private:
    void Click(int index);
};
}
