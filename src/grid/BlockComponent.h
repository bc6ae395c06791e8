/*
 * Holds the state of one grid cell in public fields that the grid can write directly, and leaves
 * the drag notifications to a subclass. A plain field write neither repaints nor rebuilds the
 * title. Code that writes a field itself must therefore call repaint(), and also
 * GetAccessibleText() when it changes engaged or channel.
 */
#pragma once
#include "device/DeviceRecords.h"
#include "grid/BlockStyle.h"
#include "skin/LUMResizableComponent.h"

namespace skin
{
class ImageDepot;
}

namespace grid
{
// One cell's button: the block it shows, its two looks, its accessible title and the flags the grid sets.
class BlockComponent : public juce::Button, public juce::DragAndDropTarget, public skin::LUMResizableComponent
{
public:
    BlockComponent(int row, int column, juce::Rectangle<int> bounds, const skin::ImageDepot* depot);

    void SetStyles(const BlockStyle& emptyLook, const BlockStyle& effectLook);
    virtual void SetBlockId(juce::uint16 id);
    // Rebuilds the accessible title from the cell and the block.
    void GetAccessibleText();

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;

    virtual void NotifyDragEnter() = 0;
    virtual void NotifyDragExit() = 0;

    juce::uint16 GetBlockId() const { return blockId; }
    bool IsShuntBlock() const;

    int row = 0;
    int column = 0;
    const skin::ImageDepot* imageDepot = nullptr;
    BlockStyle emptyStyle, effectStyle;
    // Zero stands for an empty cell.
    juce::uint16 blockId = 0;
    bool engaged = false;
    bool dragOver = false;
    bool dragging = false;
    bool highlighted = false;
    bool moveSource = false;
    bool moving = false;
    // Counted from 0, which the title shows as A.
    int channel = 0;
    float opacityNormal = 1.0f;
    float opacityMoving = 0.4f;
    bool contextMenuEnabled = true;
    juce::String dragDescription { "BlockComponent" };
    // Empty until the creator of the block fills it, so a new block refuses every drag.
    juce::StringArray acceptedDescriptions;
};
}
