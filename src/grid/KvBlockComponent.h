#pragma once
#include "grid/BlockActions.h"
#include "grid/BlockComponent.h"
#include "grid/GlobalBlockLabel.h"

namespace grid
{
class GridDeviceModel;

// The device's block button: paints the block, starts and takes block drags and block-file drops, opens the
// block context menu and carries the global badge.
class KvBlockComponent : public BlockComponent, public juce::FileDragAndDropTarget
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
    // Nothing while disabled or without actions; otherwise shows the block menu at the mouse.
    void ShowContextMenu();

    // One block file, only while the button holds the device's state.
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragMove(const juce::StringArray& files, int x, int y) override;
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    // Loads the file into the block library and inserts the new entry here; a file the library refuses is
    // reported and nothing changes.
    void InsertBlockFile(const juce::String& path);

    Listener* listener = nullptr;
    GridDeviceModel* deviceModel = nullptr;
    // The application's menu and insert services; null for buttons outside the editor.
    const BlockActions* actions = nullptr;
    int cursorKind = 0; // 0 none, 1 Move, 3 Swap
    std::unique_ptr<juce::Drawable> normalOverlay, bypassedOverlay;
    device::BlockStateRecord state;
    int globalLabelMode = 0; // 0 plain, 2 block information
    bool hasState = false;

    // True while "Block Information" paints the block's text in place of its icon.
    bool IsInformationPainted() const;

private:
    void SetDragOver(bool over);
    // "Block Information": the block's short name, instance, channel and global block in place of its icon.
    void PaintBlockInformation(juce::Graphics& g, const BlockStyle& style, int borderWidth) const;

    std::unique_ptr<GlobalBlockLabel> globalLabel;
};
}
