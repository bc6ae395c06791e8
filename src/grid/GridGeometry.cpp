/*
 * Turns cells into pixel rectangles and cable end points by stepping a fixed spacing per column
 * and row from the rectangle of cell (0, 0). Jacks are placed from the block rectangle, cables
 * from the middle of its side edges. No call changes the geometry.
 */
#include "grid/GridGeometry.h"
#include "grid/GridTypes.h"
#include <cmath>

namespace grid
{
int RoundHalfEven(double value)
{
    // In the default rounding mode a half goes to the even neighbour: 22.5 gives 22 and 23.5 gives
    // 24.
    return (int) std::nearbyint(value);
}

juce::Rectangle<int> GridGeometry::BlockBounds(int row, int column) const
{
    return { gridBlock.getX() + column * spacingX, gridBlock.getY() + row * spacingY, gridBlock.getWidth(),
             gridBlock.getHeight() };
}

int GridGeometry::HalfHeight() const
{
    return RoundHalfEven(gridBlock.getHeight() * 0.5);
}

juce::Point<int> GridGeometry::CableStart(int row, int column) const
{
    if (!IsInsideGrid(row, column))
        return {};
    return { gridBlock.getRight() + column * spacingX, gridBlock.getY() + row * spacingY + HalfHeight() };
}

juce::Point<int> GridGeometry::CableEnd(int row, int column) const
{
    if (!IsInsideGrid(row, column))
        return {};
    return { gridBlock.getX() + column * spacingX, gridBlock.getY() + row * spacingY + HalfHeight() };
}

namespace
{
int JackY(const juce::Rectangle<int>& block, int jackHeight)
{
    // The division of jackHeight is an integer one and the cast drops the fraction: heights of 45
    // and 11 give 22.5 - 5 - 1 = 16.5, so 16.
    return block.getY() + (int) (block.getHeight() * 0.5 - jackHeight / 2 - 1.0);
}
}

juce::Rectangle<int> GridGeometry::InputJackBounds(int row, int column) const
{
    const auto block = BlockBounds(row, column);
    // The + 1 makes the jack overlap the block's left edge by one pixel.
    return { block.getX() - inputJackSize.x + 1, JackY(block, inputJackSize.y), inputJackSize.x, inputJackSize.y };
}

juce::Rectangle<int> GridGeometry::OutputJackBounds(int row, int column) const
{
    const auto block = BlockBounds(row, column);
    return { block.getRight() - 1, JackY(block, outputJackSize.y), outputJackSize.x, outputJackSize.y };
}

juce::Array<juce::Rectangle<int>> GridGeometry::SelectorSlots(bool isRow, juce::Point<int> selectorOrigin) const
{
    juce::Array<juce::Rectangle<int>> slots;
    if (isRow)
        for (int r = 0; r < kRows; ++r)
            slots.add({ gridBlock.getX(), gridBlock.getY() - selectorOrigin.y + r * spacingY, gridBlock.getWidth(),
                        gridBlock.getHeight() });
    else
        for (int c = 0; c < kColumns; ++c)
            slots.add({ gridBlock.getX() - selectorOrigin.x + c * spacingX, gridBlock.getY(), gridBlock.getWidth(),
                        gridBlock.getHeight() });
    return slots;
}

juce::Rectangle<int> CableBounds(juce::Point<int> start, juce::Point<int> end, float thickness)
{
    // A thickness of 5 gives h = 2: the box starts 4 pixels above the higher end and is 8 taller
    // than the drop, so a level cable still has a height.
    const int h = RoundHalfEven(thickness / 2.0);
    return { juce::jmin(start.x, end.x), juce::jmin(start.y, end.y) - 2 * h, std::abs(end.x - start.x),
             juce::jmax(std::abs(end.y - start.y) + 4 * h, 0) };
}
}
