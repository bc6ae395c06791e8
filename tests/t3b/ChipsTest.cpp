/*
 * Checks how a row of chips behaves when clicked, driven by keys, laid out and painted, and how a
 * table of gear rows is looked up. The tests call the handlers directly (a chip's onClick, the
 * group's keyPressed, focusGained and focusLost), so they need neither a window nor a message
 * loop. The interaction tests choose a starting chip, clear the change counter, act once and then
 * compare the selection, the counter and the returned flag. The painting test reads single pixels
 * of a component snapshot.
 */
#include "t3b/Chips.h"
#include "t3b/GearTable.h"
#include "t3b/Look.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
// A group of five chips, those named unavailable dimmed, with its changes counted.
struct Row
{
    explicit Row(std::initializer_list<int> unavailable = {}, bool reselectSelectsFirst = false)
    {
        group.reselectSelectsFirst = reselectSelectsFirst;
        // A chip is available when its index is not in the list: with { 4 }, chips 0 to 3 are
        // available and chip 4 is not.
        for (int i = 0; i < 5; ++i)
            group.AddChip(new Chip("Chip " + juce::String(i), nullptr, juce::Colours::red, false,
                                   std::find(unavailable.begin(), unavailable.end(), i) == unavailable.end()));
        // The callback holds this Row's address, so a Row has to stay where it was built.
        group.onChange = [this] { ++changes; };
        group.setSize(600, 40);
    }
    ChipGroup group;
    int changes = 0;
};

// At scale 1 a pixel of the picture has the same coordinates as in the component, and whatever the
// component leaves unpainted stays transparent.
juce::Image Painted(juce::Component& component)
{
    return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
}
}

// The click rule: unavailable chips take no click; the selected chip's click goes back to chip 0 only for rows
// whose first chip means no filter.
TEST(Chips, ClicksSelectAvailableChipsAndReselectReturnsToTheFirstOnlyWithTheFlag)
{
    const struct
    {
        const char* what;
        bool reselectSelectsFirst;
        int start;
        int clicked;
        int selected;
        int changes;
    } cases[] = {
        { "another chip", false, 0, 2, 2, 1 },
        { "the selected chip, no flag", false, 2, 2, 2, 0 },
        { "the selected chip, with the flag", true, 2, 2, 0, 1 },
        { "chip 0 selected, clicked again, with the flag", true, 0, 0, 0, 0 },
        { "an unavailable chip", true, 0, 4, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Row row({ 4 }, c.reselectSelectsFirst);
        row.group.Select(c.start);
        // The starting selection may itself count as a change, so the counter is cleared after it
        // and holds only what the click causes.
        row.changes = 0;
        row.group.chips[(size_t) c.clicked]->onClick();
        EXPECT_EQ(row.group.selected, c.selected);
        EXPECT_EQ(row.changes, c.changes);
        // The chips' toggle states have to agree with the group's index: exactly one is on, also
        // after a click that was refused.
        for (size_t i = 0; i < row.group.chips.size(); ++i)
            EXPECT_EQ(row.group.chips[i]->getToggleState(), (int) i == c.selected) << i;
    }
}

// Arrows, Home and End move over unavailable chips and are consumed at the row's ends; with a modifier, or any
// other key, they pass on.
TEST(Chips, KeysSkipUnavailableChipsAndAreConsumedAtTheEnds)
{
    const struct
    {
        const char* what;
        std::vector<int> unavailable;
        int start;
        juce::KeyPress key;
        bool handled;
        int selected;
    } cases[] = {
        { "right skips an unavailable chip", { 1 }, 0, juce::KeyPress(juce::KeyPress::rightKey), true, 2 },
        { "down is right", {}, 0, juce::KeyPress(juce::KeyPress::downKey), true, 1 },
        { "right on the last available chip", { 4 }, 3, juce::KeyPress(juce::KeyPress::rightKey), true, 3 },
        { "left skips back", { 1, 2 }, 3, juce::KeyPress(juce::KeyPress::leftKey), true, 0 },
        { "up on chip 0", {}, 0, juce::KeyPress(juce::KeyPress::upKey), true, 0 },
        { "Home with chips 0 and 1 unavailable", { 0, 1 }, 3, juce::KeyPress(juce::KeyPress::homeKey), true, 2 },
        { "Home on chip 0", {}, 0, juce::KeyPress(juce::KeyPress::homeKey), true, 0 },
        { "End skips an unavailable last chip", { 4 }, 1, juce::KeyPress(juce::KeyPress::endKey), true, 3 },
        { "End on the last chip", {}, 4, juce::KeyPress(juce::KeyPress::endKey), true, 4 },
        { "right with Shift",
          {},
          0,
          juce::KeyPress(juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0),
          false,
          0 },
        { "Return", {}, 0, juce::KeyPress(juce::KeyPress::returnKey), false, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Row row;
        // The chips joined the group as available ones, so the key handling has to read the flag
        // when the key is pressed, not when the chip is added.
        for (const int i : c.unavailable)
            row.group.chips[(size_t) i]->available = false;
        row.group.Select(c.start);
        row.changes = 0;
        EXPECT_EQ(row.group.keyPressed(c.key), c.handled);
        EXPECT_EQ(row.group.selected, c.selected);
        // A consumed key is not necessarily a change: Right on chip 3 with chip 4 unavailable
        // returns true, but the selection stays at 3 and nothing is reported.
        EXPECT_EQ(row.changes, c.selected != c.start ? 1 : 0);
    }
}

// Layout returns the row's total width with the gap only between chips, and centres the 40-pixel
// chips in the group's height: (60 - 40) / 2 puts them at y 10.
TEST(Chips, ARowIsLaidOutFromItsTextWidths)
{
    ChipGroup group;
    group.setSize(800, 60);
    EXPECT_EQ(group.Layout(11), 0) << "no chips";
    group.AddChip(new Chip("All", nullptr, {}, false, true));
    group.AddChip(new Chip("Pedal", "gear-pedal", juce::Colours::green, true, true));
    // The null chip must not leave a gap behind either: the width below holds two chips and a
    // single 11.
    group.AddChip(nullptr);
    // The plain chip adds 32 pixels to its text, the one built with an icon name 54, which is 22
    // more.
    const int all = TextWidth(UiFont(Plain, 16.0f), "All") + 32;
    const int pedal = TextWidth(UiFont(Plain, 16.0f), "Pedal") + 54;
    EXPECT_EQ(group.Layout(11), all + 11 + pedal);
    EXPECT_EQ(group.chips[0]->getBounds(), juce::Rectangle<int>(0, 10, all, 40));
    EXPECT_EQ(group.chips[1]->getBounds(), juce::Rectangle<int>(all + 11, 10, pedal, 40));
    EXPECT_EQ(group.chips.size(), 2u) << "a null chip is ignored";
    EXPECT_EQ(group.chips[1]->getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    // This chip belongs to no group, so its tooltip, its description and its refusal of the focus
    // come from the chip itself.
    Chip unavailable("Cab", "gear-cabinet", juce::Colours::yellow, true, false);
    EXPECT_EQ(unavailable.getTooltip(), "Not available yet");
    EXPECT_EQ(unavailable.getDescription(), "Not available yet");
    EXPECT_FALSE(unavailable.getWantsKeyboardFocus());
}

// An unavailable chip is drawn at 45 % opacity, its focus ring at full strength; the ring follows the selection
// while the group holds the focus and leaves every chip when it goes.
TEST(Chips, AnUnavailableChipIsDimmedButItsFocusRingIsNot)
{
    ChipGroup group;
    group.AddChip(new Chip("Amp", nullptr, juce::Colour(0xFFC9893D), true, true));
    group.AddChip(new Chip("Cab", nullptr, juce::Colour(0xFFC9893D), true, false));
    group.setSize(400, 40);
    // Layout gives the chips their bounds; without it there would be no area to take a snapshot
    // of.
    group.Layout(11);
    auto& amp = *group.chips[0];
    auto& cab = *group.chips[1];
    // The circle's middle, (8 + 11, 20).
    EXPECT_EQ(Painted(amp).getPixelAt(19, 20).getARGB(), 0xFFC9893Du);
    const auto dimmed = Painted(cab).getPixelAt(19, 20);
    // 0.45 * 255 is 114.75, so alphas from 113 to 116 pass.
    EXPECT_NEAR(dimmed.getAlpha(), 0.45f * 255.0f, 2.0f);
    // The picture stores its colours multiplied by alpha, so reading them back at this low alpha
    // loses a little to rounding; hence the tolerance of 3.
    const auto opaque = dimmed.withAlpha((juce::uint8) 255);
    EXPECT_NEAR(opaque.getRed(), 0xC9, 3);
    EXPECT_NEAR(opaque.getGreen(), 0x89, 3);
    EXPECT_NEAR(opaque.getBlue(), 0x3D, 3);

    // Setting the flag by hand paints the ring without real keyboard focus.
    cab.focused = true;
    // The ring's left edge, 2 pixels wide from x 1, at the chip's middle height.
    EXPECT_EQ(Painted(cab).getPixelAt(1, 20).getARGB(), 0xFF7FB0FFu);

    // Nothing was selected explicitly, so the ring goes to the chip the group starts with, chip 0.
    group.focusGained(juce::Component::focusChangedDirectly);
    EXPECT_TRUE(amp.focused) << "the selected chip";
    group.focusLost(juce::Component::focusChangedDirectly);
    EXPECT_FALSE(amp.focused);
    // This flag was set by hand on a chip that is not selected, so clearing only the selected chip
    // would leave it ringed.
    EXPECT_FALSE(cab.focused);
}

// Chip 0 stands for no row, so the rows begin at chip index 1. Indices beyond either end, such as
// 8 and -1, must be answered without reading outside the table.
TEST(Chips, TheGearTableNamesItsRowsByChipIndex)
{
    EXPECT_EQ(GearKey(0), "") << "All";
    EXPECT_EQ(GearKey(1), "amp");
    EXPECT_EQ(GearName(1), "Amp Only");
    EXPECT_EQ(GearKey(7), "space");
    EXPECT_EQ(GearKey(8), "");
    EXPECT_EQ(GearName(-1), "");
    const struct
    {
        const char* key;
        const char* name;
    } names[] = {
        { "amp", "Amp Only" }, { "full-rig", "Amp & Cab" }, { "ir", "Impulse Response" }, { "banjo", "banjo" }
    };
    // A key without a row is shown as it is, as "banjo" is.
    for (const auto& row : names)
        EXPECT_EQ(GearDisplayName(row.key), row.name) << row.key;
    // The assertion ends the test before the next line could dereference a null row. That row is
    // found by "full-rig" although its own key is "amp-cab".
    ASSERT_NE(FindGearRow("full-rig"), nullptr);
    EXPECT_EQ(juce::String(FindGearRow("full-rig")->key), "amp-cab");
    EXPECT_EQ(FindGearRow("Amp"), nullptr) << "keys are matched exactly";
    EXPECT_FALSE(FindGearRow("cab")->available);
}
}
