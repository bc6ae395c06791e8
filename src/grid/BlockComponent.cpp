/*
 * Keeps one grid cell's block id, looks and drag highlight, and repaints when they change. The
 * accessible title is composed from the cell position and the block state, so SetBlockId rebuilds
 * it along with the picture. The drag callbacks pair the dragOver flag with notifications to the
 * subclass.
 */
#include "grid/BlockComponent.h"
#include "grid/BlockTitle.h"
#include "grid/GridTypes.h"

namespace grid
{
BlockComponent::BlockComponent(int rowIndex, int columnIndex, juce::Rectangle<int> bounds,
                               const skin::ImageDepot* depot)
    : juce::Button("BlockComponent"), row(rowIndex), column(columnIndex), imageDepot(depot)
{
    setBounds(bounds);
    GetAccessibleText();
}

void BlockComponent::SetStyles(const BlockStyle& emptyLook, const BlockStyle& effectLook)
{
    emptyStyle = emptyLook;
    effectStyle = effectLook;
    repaint();
}

void BlockComponent::SetBlockId(juce::uint16 id)
{
    blockId = id;
    GetAccessibleText();
    repaint();
}

void BlockComponent::GetAccessibleText()
{
    setTitle(BlockAccessibleText(row, column, blockId, channel, engaged));
}

bool BlockComponent::IsShuntBlock() const
{
    return IsShunt(blockId);
}

bool BlockComponent::isInterestedInDragSource(const SourceDetails& details)
{
    // A block refuses its own drag. Otherwise the description must equal an entry of
    // acceptedDescriptions, case included.
    if (details.sourceComponent.get() == this)
        return false;
    return acceptedDescriptions.contains(details.description.toString());
}

void BlockComponent::itemDragEnter(const SourceDetails& details)
{
    if (details.sourceComponent.get() == this)
        return;
    // The subclass is told first, so dragOver is not yet set inside NotifyDragEnter and not yet
    // cleared inside NotifyDragExit.
    NotifyDragEnter();
    dragOver = true;
    repaint();
}

void BlockComponent::itemDragMove(const SourceDetails& details)
{
    // Restores the highlight if dragOver was cleared during the drag, without a second
    // NotifyDragEnter.
    if (details.sourceComponent.get() == this || dragOver)
        return;
    dragOver = true;
    repaint();
}

void BlockComponent::itemDragExit(const SourceDetails& details)
{
    if (details.sourceComponent.get() == this)
        return;
    NotifyDragExit();
    dragOver = false;
    repaint();
}
}
