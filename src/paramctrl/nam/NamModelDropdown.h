#pragma once
#include "controls/parts/WidgetTransferTarget.h"
#include "nam/NamSysEx.h"
#include "paramctrl/nam/NamGearTypes.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include <functional>
#include <vector>

namespace paramctrl
{
// The NAM player's slot drop-down: gear icons, sorts and filters in its picker, and a dropped ".nam" or
// ".syx" file packed for the slot it shows once the user confirms. It sends nothing itself; its bound listener
// hears that the transfer is ready and sends the packed messages. Message thread only.
class NamModelDropdown : public KvDropDownCtrl, public juce::FileDragAndDropTarget, public WidgetTransferTarget
{
public:
    // Slot index, metadata out; false when the slot has no record.
    using MetadataSource = std::function<bool(int slot, LUM_NAM::NAM_METADATA& metadata)>;

    // Largest file a drop reads: a ".nam" file of the device's size is well below 1 MB.
    static constexpr juce::int64 kMaxNamFileBytes = 16 * 1024 * 1024;
    static constexpr juce::int64 kMaxSyxFileBytes = 4 * 1024 * 1024;

    explicit NamModelDropdown(app::UiPrompts& prompts);
    ~NamModelDropdown() override;

    void paint(juce::Graphics& g) override;
    void PreparePickerItem(const DropDownItem& item, SLC_ITEM& cell) override;
    bool GetNamPickerSortFilter(PICKER_SORT_FILTER& out) override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragMove(const juce::StringArray& files, int x, int y) override;
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    // Reads, confirms, packs and announces the model of one file; alerts on failure.
    void LoadModelFile(const juce::String& path);

    void SetTypeIcons(const juce::Image& amp, const juce::Image& cab, const juce::Image& pedal,
                      const juce::Image& other, int iconSize, int iconSpacing);
    void SetMetadataSource(MetadataSource source) { metadataSource = std::move(source); }
    // Where the picker's sort and filter are remembered, shared with other drop-downs; the drop-down's own
    // until set. The choice must outlive the drop-down's picker configuration.
    void RememberPickerChoiceIn(NamPickerChoice& choice) { rememberedChoice = &choice; }
    const std::vector<juce::MidiMessage>& GetPackedMessages() const { return packedMessages; }
    juce::MemoryBlock TransferBytes() const override;
    void TakeTransferTarget(uint16_t bank, uint16_t slot) override
    {
        targetBank = bank;
        targetSlot = slot;
    }
    const LUM_NAM::NAM_MODEL& GetModel() const { return *model; }
    bool IsDragHovering() const { return dragHover; }

    juce::uint8 modelByte = 0;
    juce::uint16 targetBank = 0; // 0 NAM slots, 127 the scratch pad
    juce::uint16 targetSlot = 0;
    juce::Colour hoverColour { 0xFFFFBC00 };

private:
    bool ReadDroppedFile(const juce::File& file, juce::String& failure);

    app::UiPrompts& prompts;
    std::unique_ptr<LUM_NAM::NAM_MODEL> model; // about 56 KB: kept off the stack and out of the component
    MetadataSource metadataSource;
    CellIconSet icons;
    NamPickerChoice ownChoice;
    NamPickerChoice* rememberedChoice = &ownChoice;
    std::vector<juce::MidiMessage> packedMessages;
    bool dragHover = false;
};

// A NAM drop-down of the record's look; never null.
std::unique_ptr<NamModelDropdown> CreateNamModelDropdown(const DropDownKindProps& record, app::UiPrompts& prompts);
}
