#pragma once
#include "grid/BlockComponent.h"
#include "grid/GlobalBlockLabel.h"

namespace grid
{
class GridDeviceModel;

// The device's block button: paints the block, starts and takes block drags and carries the global badge.
class KvBlockComponent : public BlockComponent
{
public:
    // What the grid does for its block buttons.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual juce::uint16 GetDragTargetBlockId() = 0;
        virtual void SetDragTargetBlockId(int id) = 0;
        virtual bool IsJackOffered(juce::uint32 row, juce::uint32 column, bool isInput) = 0;
        virtual void SelectCell(juce::uint32 row, juce::uint32 column, bool deferred) = 0;
        virtual void SelectBlockById(juce::uint16 effectId, bool deferred) = 0;
    };

    KvBlockComponent(int row, int column, juce::Rectangle<int> bounds, const skin::ImageDepot* depot,
                     GridDeviceModel* device);
    ~KvBlockComponent() override;

    void SetBlockId(juce::uint16 id) override;
    // Nothing when the record is unchanged; otherwise shows its block, bypass state and channel.
    void SetBlockState(const device::BlockStateRecord& record);
    void UpdateGlobalLabel();
    void SetGlobalLabel(std::unique_ptr<GlobalBlockLabel> label);
    GlobalBlockLabel* GetGlobalLabel() const { return globalLabel.get(); }

    void paintButton(juce::Graphics& g, bool mouseOver, bool down) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void modifierKeysChanged(const juce::ModifierKeys& modifiers) override;
    void itemDropped(const SourceDetails& details) override;
    void NotifyDragEnter() override;
    void NotifyDragExit() override;
    void NotifyDragStart();
    void UpdateDragCursor();

    Listener* listener = nullptr;
    GridDeviceModel* deviceModel = nullptr;
    int cursorKind = 0; // 0 none, 1 Move, 3 Swap
    std::unique_ptr<juce::Drawable> normalOverlay, bypassedOverlay;
    device::BlockStateRecord state;
    int globalLabelMode = 0; // 0 plain, 2 block information
    bool hasState = false;

private:
    std::unique_ptr<GlobalBlockLabel> globalLabel;
};
}
