/*
 * Computes where the titles, toggles, meters and labels of the four groups go, from plain shapes
 * and without touching a component. LayOutMeters first measures the groups, takes the wider one of
 * each column, and then has PlaceGroup fill in the rectangles from the group's top-left corner.
 * Columns and rows without meters take no room, so the rest moves up or left.
 */
#include "panels/meters/MetersLayout.h"

namespace panels::meters
{
namespace
{
constexpr int kPairWidth = 96;
constexpr int kPairOverhang = 44;
constexpr int kTitleHeight = 28;
constexpr int kToggleGap = 10;
constexpr int kMargin = 24;
constexpr int kColumnGap = 60;
constexpr int kTopRowY = 16;
constexpr int kBottomRowY = 220;
constexpr int kMeterTop = 40;
constexpr juce::Point<int> kMeterSize { 20, 120 };
constexpr juce::Point<int> kLabelSize { 48, 16 };
// From a row's top, 40 above the meters, 120 of meter, 4 of gap and 16 of label make 180, which
// leaves 16 below.
constexpr int kRowHeight = 196;

juce::Rectangle<int> MeterCentredAt(int centre, int y)
{
    return { centre - kMeterSize.x / 2, y + kMeterTop, kMeterSize.x, kMeterSize.y };
}

juce::Rectangle<int> LabelUnder(const juce::Rectangle<int>& meter)
{
    return { meter.getCentreX() - kLabelSize.x / 2, meter.getBottom() + 4, kLabelSize.x, kLabelSize.y };
}

int GroupWidth(const MeterGroupShape& shape)
{
    const int n = static_cast<int>(shape.pairs.size());
    // The last pair needs no spacing after it: one pair is 96 - 44 = 52 wide, two are 148.
    const int meters = n >= 1 ? kPairWidth * n - kPairOverhang : 0;
    if (meters <= 0)
        return 0;
    int needed = shape.titleWidth;
    if (!shape.toggle.isEmpty())
        needed += shape.toggle.getWidth() + kToggleGap;
    return std::max(meters, needed);
}

MeterGroupPlace PlaceGroup(const MeterGroupShape& shape, int width, int x, int y)
{
    MeterGroupPlace place;
    place.width = width;
    const bool toggle = !shape.toggle.isEmpty();
    const int tw = toggle ? shape.toggle.getWidth() : 0;
    // Title, gap and toggle are centred as one block: in a width of 148, a title of 80 and a
    // toggle of 20 start at 19.
    const int titleX =
        toggle ? x + (width - shape.titleWidth - tw - kToggleGap) / 2 : x + (width - shape.titleWidth) / 2;
    place.title = { titleX, y, shape.titleWidth, kTitleHeight };
    if (toggle)
        place.toggle =
            juce::Point<int>(titleX + shape.titleWidth + kToggleGap, y + (kTitleHeight - shape.toggle.getHeight()) / 2);
    for (size_t i = 0; i < shape.pairs.size(); ++i)
    {
        // Two meters centred at x + 10 and x + 42 span exactly the 52 pixels of a pair, and a lone
        // one sits in the middle at x + 26. Pairs start at the group's left edge even when a long
        // title makes it wider.
        const int c = x + 42 + kPairWidth * static_cast<int>(i);
        const auto [first, second] = shape.pairs[i];
        MeterPairPlace pair;
        if (first && second)
        {
            pair.meter1 = MeterCentredAt(c - 32, y);
            pair.meter2 = MeterCentredAt(c, y);
        }
        else if (first)
            pair.meter1 = MeterCentredAt(c - 16, y);
        else if (second)
            pair.meter2 = MeterCentredAt(c - 16, y);
        if (pair.meter1)
            pair.label1 = LabelUnder(*pair.meter1);
        if (pair.meter2)
            pair.label2 = LabelUnder(*pair.meter2);
        place.pairs.push_back(pair);
    }
    return place;
}
}

MetersLayout LayOutMeters(const std::array<MeterGroupShape, kGroupCount>& groups)
{
    std::array<int, kGroupCount> widths {};
    for (size_t g = 0; g < groups.size(); ++g)
        widths[g] = GroupWidth(groups[g]);
    const int column0 = std::max(widths[0], widths[2]);
    const int column1 = std::max(widths[1], widths[3]);
    const bool row0 = widths[0] > 0 || widths[1] > 0;
    const bool row1 = widths[2] > 0 || widths[3] > 0;
    const int x0 = kMargin;
    const int x1 = column0 != 0 ? column0 + kMargin + kColumnGap : kMargin;
    const int y0 = kTopRowY;
    const int y1 = row0 ? kBottomRowY : kTopRowY;

    MetersLayout layout;
    for (size_t g = 0; g < groups.size(); ++g)
    {
        // A group left out keeps its default place, with width 0 and no pairs.
        if (widths[g] <= 0)
            continue;
        const int x = g % 2 == 0 ? x0 : x1;
        const int y = g < 2 ? y0 : y1;
        layout.groups[g] = PlaceGroup(groups[g], widths[g], x, y);
    }
    // With four pairs in each group and titles that fit, columns are 340 wide, x1 is 424 and the
    // panel is 788 by 416.
    const int width = (column1 != 0 ? x1 + column1 : column0 + kMargin) + kMargin;
    const int height = row1 ? y1 + kRowHeight : y1 + 16;
    layout.size = { width, height };
    return layout;
}
}
