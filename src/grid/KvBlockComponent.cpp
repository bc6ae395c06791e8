/*
 * Draws one grid cell's button and turns drags and drops on it into device edits or listener
 * calls. SetBlockState caches what a device record says about the block, and paintButton then
 * works from those cached fields. A drag involves two buttons that share one value, the target
 * block id kept by the listener: the drag notifications write it, UpdateDragCursor reads it on the
 * dragged button, and itemDropped reads it on the receiving button to choose between a move and a
 * swap.
 */
#include "grid/KvBlockComponent.h"
#include "grid/BlockInformationText.h"
#include "grid/GridDeviceModel.h"
#include "grid/MoveRules.h"
#include "skin/ImageDepot.h"

namespace grid
{
KvBlockComponent::KvBlockComponent(int rowIndex, int columnIndex, juce::Rectangle<int> bounds,
                                   const skin::ImageDepot* depot, GridDeviceModel* device)
    : BlockComponent(rowIndex, columnIndex, bounds, depot), deviceModel(device)
{
}

KvBlockComponent::~KvBlockComponent()
{
    listener = nullptr;
}

void KvBlockComponent::SetGlobalLabel(std::unique_ptr<GlobalBlockLabel> label)
{
    // The old label is detached before the assignment deletes it. The new one is added without
    // being made visible, because UpdateGlobalLabel decides whether it shows.
    if (globalLabel != nullptr)
        removeChildComponent(globalLabel.get());
    globalLabel = std::move(label);
    if (globalLabel != nullptr)
        addChildComponent(*globalLabel);
}

void KvBlockComponent::SetBlockId(juce::uint16 id)
{
    if (id == blockId)
        return;
    // Both overlays go first, so a block without images, or with only one of the two, never keeps
    // the previous block's icon.
    normalOverlay.reset();
    bypassedOverlay.reset();
    if (imageDepot != nullptr)
        if (const auto* images = imageDepot->FindBlockImages(id))
        {
            if (images->svgNormal != nullptr)
                normalOverlay = images->svgNormal->createCopy();
            if (images->svgBypassed != nullptr)
                bypassedOverlay = images->svgBypassed->createCopy();
        }
    BlockComponent::SetBlockId(id);
}

void KvBlockComponent::SetBlockState(const device::BlockStateRecord& record)
{
    // An equal record ends here, so a change of globalLabelMode alone is not picked up by this
    // call; it needs UpdateGlobalLabel and a repaint of its own.
    if (record == state)
        return;
    state = record;
    SetBlockId((juce::uint16)(record.EffectId() & 0xFFFF));
    // A shunt counts as engaged on channel 0 whatever the record says, yet paintButton still gives
    // it the bypassed border.
    if (IsShuntBlock())
    {
        engaged = true;
        channel = 0;
    }
    else
    {
        engaged = record.Bypass() == 0;
        channel = (int) record.Channel();
    }
    GetAccessibleText();
    UpdateGlobalLabel();
    repaint();
}

void KvBlockComponent::UpdateGlobalLabel()
{
    if (globalLabel == nullptr)
        return;
    // Link number 0 means no global block. The tooltip is rewritten on both outcomes, so text set
    // on this button elsewhere does not survive a call.
    const bool shown = globalLabelMode == 0 && state.GlobalLink() >= 1;
    globalLabel->setText(juce::String(state.GlobalLink()), juce::dontSendNotification);
    globalLabel->setVisible(shown);
    setTooltip(shown ? "Linked to Global Block" : "");
}

void KvBlockComponent::paintButton(juce::Graphics& g, bool mouseOver, bool down)
{
    const auto& style = blockId != 0 ? effectStyle : emptyStyle;
    const auto* images = imageDepot != nullptr && blockId != 0 ? imageDepot->FindBlockImages(blockId) : nullptr;

    int width = style.borderWidth;
    juce::Colour colour = style.borderColor;
    // The first match wins: pressed, selected or being moved beats hovered, which beats bypassed.
    // A bypassed block under the mouse therefore has the "over" border.
    if (down || getToggleState() || moveSource)
        width = style.borderWidthDown, colour = style.borderColorDown;
    else if (mouseOver || dragOver || highlighted)
        width = style.borderWidthOver, colour = style.borderColorOver;
    else if (IsShuntBlock() || (!engaged && blockId != 0))
        width = style.borderWidthBypassed, colour = style.borderColorBypassed;

    const auto area = getLocalBounds().toFloat();
    g.setColour(style.fillColor);
    g.fillRoundedRectangle(area, style.borderRadius);

    if (images != nullptr)
    {
        const auto& image = engaged ? images->bgNormal : images->bgBypassed;
        if (image.isValid())
        {
            // Only the background image fades while moving; the opacity returns to 1 before
            // anything else is drawn.
            g.setOpacity(moving ? opacityMoving : opacityNormal);
            g.drawImage(image, area, juce::RectanglePlacement::stretchToFit);
            g.setOpacity(1.0f);
        }
    }

    const float t = (float) width;
    g.setColour(colour);
    // A stroke is centred on its path, so the rectangle is inset by half the width. A border of 4
    // starts at 2 and is 4 narrower than the button, which keeps the outer edge inside the bounds.
    g.drawRoundedRectangle(t / 2, t / 2, juce::jmax(area.getWidth() - t, 0.0f), juce::jmax(area.getHeight() - t, 0.0f),
                           style.borderRadius, t);

    if (IsInformationPainted())
    {
        PaintBlockInformation(g, style, width);
        return;
    }

    const auto placement = juce::RectanglePlacement::centred;
    if (engaged && normalOverlay != nullptr)
        normalOverlay->drawWithin(g, area, placement, 1.0f);
    if (!engaged)
    {
        // The normal icon stays visible but dimmed beneath the bypassed overlay, so the order of
        // these two draws matters.
        if (normalOverlay != nullptr)
            normalOverlay->drawWithin(g, area, placement, 0.48f);
        if (bypassedOverlay != nullptr)
            bypassedOverlay->drawWithin(g, area, placement, 1.0f);
    }
}

bool KvBlockComponent::IsInformationPainted() const
{
    return globalLabelMode == 2 && !IsShuntBlock() && state.InfoValid();
}

void KvBlockComponent::PaintBlockInformation(juce::Graphics& g, const BlockStyle& style, int borderWidth) const
{
    if (style.hasFont)
    {
        g.setColour(style.fontColor);
        g.setFont(style.font);
    }
    const auto lines = BlockInformationText(state);
    // With height 60 and border 2, the upper line gets y 4 to 32 and the lower one y 30 to 58.
    const int half = getHeight() / 2;
    g.drawFittedText(lines.upper, 0, 2 * borderWidth, getWidth(), half - borderWidth, juce::Justification::centred, 1,
                     0.0f);
    if (lines.lower.isNotEmpty())
        g.drawFittedText(lines.lower, 0, half, getWidth(), half - borderWidth, juce::Justification::centred, 1, 0.0f);
}

void KvBlockComponent::mouseDrag(const juce::MouseEvent& event)
{
    if (!isEnabled() || !event.mouseWasDraggedSinceMouseDown())
        return;
    juce::Button::mouseDrag(event);
    if (blockId == 0)
        return;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    if (container == nullptr)
        return;
    // Drag events keep arriving after the drag has begun. They only refresh the cursor, so
    // startDragging runs once per drag.
    if (container->isDragAndDropActive())
    {
        UpdateDragCursor();
        return;
    }
    container->startDragging(dragDescription, this, juce::ScaledImage(), false);
    dragging = true;
    // Clears the target id left by an earlier drag. It has to come before UpdateDragCursor, which
    // would otherwise read the stale id and could begin with the swap cursor.
    NotifyDragStart();
    UpdateDragCursor();
}

void KvBlockComponent::mouseUp(const juce::MouseEvent& event)
{
    juce::Button::mouseUp(event);
    setMouseCursor(juce::MouseCursor::NormalCursor);
    if (event.mods.isPopupMenu() && contextMenuEnabled)
        ShowContextMenu();
    dragging = false;
    // Forgetting the kind makes the next drag's first UpdateDragCursor see a change and set its
    // cursor again.
    cursorKind = 0;
}

void KvBlockComponent::modifierKeysChanged(const juce::ModifierKeys& modifiers)
{
    juce::Button::modifierKeysChanged(modifiers);
    // Pressing or releasing the command key changes the outcome of a drop, so the cursor follows
    // it even when the mouse is still.
    if (dragging)
        UpdateDragCursor();
}

void KvBlockComponent::UpdateDragCursor()
{
    int kind = 1;
    // The same test as the first branch of DecideGridBlockDrop; keep the two in step, or the
    // cursor will announce a different drop from the one performed.
    if (!juce::ModifierKeys::currentModifiers.isCommandDown() && listener != nullptr
        && listener->GetDragTargetBlockId() != 0)
        kind = 3;
    if (kind == cursorKind)
        return;
    cursorKind = kind;
    if (imageDepot == nullptr)
        return;
    const auto& dragCursor = kind == 3 ? imageDepot->m_cursorSwap : imageDepot->m_cursorMove;
    if (dragCursor != nullptr)
        setMouseCursor(*dragCursor);
}

void KvBlockComponent::NotifyDragStart()
{
    if (listener != nullptr)
        listener->SetDragTargetBlockId(0);
}

void KvBlockComponent::NotifyDragEnter()
{
    if (listener != nullptr)
        listener->SetDragTargetBlockId(blockId);
}

void KvBlockComponent::NotifyDragExit()
{
    if (listener != nullptr)
        listener->SetDragTargetBlockId(0);
}

void KvBlockComponent::itemDropped(const SourceDetails& details)
{
    auto* source = dynamic_cast<BlockComponent*>(details.sourceComponent.get());
    if (source == nullptr || source == this)
        return;
    const auto description = details.description.toString();
    // Cells are numbered down each column, six to a column: row 2, column 3 is 2 + 3 * 6 = 20.
    const auto thisIndex = (juce::uint32)(row + column * 6);
    const auto sourceIndex = (juce::uint32)(source->row + source->column * 6);
    if (description == "Grid Block" && deviceModel != nullptr)
    {
        const auto target = listener != nullptr ? listener->GetDragTargetBlockId() : (juce::uint16) 0;
        const bool command = juce::ModifierKeys::currentModifiers.isCommandDown();
        const auto decision =
            DecideGridBlockDrop(source->row, source->column, row, column, blockId == 0, target, command);
        if (decision.kind == DropDecision::Kind::Move)
            deviceModel->StartMoveBlock(sourceIndex, decision.direction, decision.count);
        else if (decision.kind == DropDecision::Kind::Swap)
            deviceModel->SwapBlocks(source->blockId, sourceIndex, thisIndex, decision.swapFlag);
        if (decision.selectTarget && listener != nullptr)
            listener->SelectCell((juce::uint32) row, (juce::uint32) column, true);
    }
    else if (description == "Quick Block")
    {
        // insertBlock receives only the block id and no position, so the cell is selected first.
        if (listener != nullptr)
            listener->SelectCell((juce::uint32) row, (juce::uint32) column, false);
        if (actions != nullptr && actions->insertBlock)
            actions->insertBlock(source->blockId);
    }
    dragOver = false;
    repaint();
}
}
