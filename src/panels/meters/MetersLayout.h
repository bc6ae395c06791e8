#pragma once
#include <juce_graphics/juce_graphics.h>
#include <array>
#include <optional>
#include <vector>

namespace panels::meters
{
constexpr int kGroupCount = 4;
constexpr int kMaxPairs = 4;

// What the layout needs of one group: its rows (which of the two meters each has), its title's width and
// its toggle's size (empty without a toggle).
struct MeterGroupShape
{
    std::vector<std::pair<bool, bool>> pairs;
    int titleWidth = 0;
    juce::Rectangle<int> toggle;
};

struct MeterPairPlace
{
    std::optional<juce::Rectangle<int>> meter1, meter2;
    juce::Rectangle<int> label1, label2;
};

struct MeterGroupPlace
{
    int width = 0; // 0: the group is left out
    juce::Rectangle<int> title;
    std::optional<juce::Point<int>> toggle; // the toggle's top-left corner, when it shows
    std::vector<MeterPairPlace> pairs;
};

struct MetersLayout
{
    std::array<MeterGroupPlace, kGroupCount> groups;
    juce::Point<int> size;
};

// The groups in a 2 x 2 grid (0 top left, 1 top right, 2 bottom left, 3 bottom right): each pair 96 pixels
// wide, the title with its toggle centred over the group, a group as wide as its title needs; the panel's size
// follows.
MetersLayout LayOutMeters(const std::array<MeterGroupShape, kGroupCount>& groups);
}
