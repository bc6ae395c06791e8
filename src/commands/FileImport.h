#pragma once
#include "commands/CommandContext.h"
#include "controls/list/SLC_ITEM.h"

namespace commands
{
// Opening files from disk: a preset or a bank of presets (.syx), a parameter script or a bundle. A bank's
// presets are held while the picker offers them. Message thread only.
class FileImport
{
public:
    struct Hooks
    {
        // Pastes a preset image into the device's current preset, asking first when it is edited.
        std::function<void(const juce::MemoryBlock*)> importPresetData;
        // Offers a bank's presets in the picker under a title; the choice comes back through BankPreset.
        std::function<void(const juce::Array<SLC_ITEM*>&, const juce::String&)> showBankPicker;
    };

    FileImport(CommandContext& context, Hooks hooks) : m_context(context), m_hooks(std::move(hooks)) {}

    // "Import Preset..." and "New from Template...": a file chooser, then OpenFile.
    void ImportPreset();
    void NewFromTemplate();
    // Opens a file from disk: a preset or a bank of presets (.syx) goes to the device's current preset, a bank
    // through the picker. False when it was refused with a message.
    bool OpenFile(const juce::File& file, bool rememberFolder);
    // The bank's preset at index, or null.
    const juce::MemoryBlock* BankPreset(int index) const;
    void ClearBankPresets();

private:
    void ChoosePresetFromBank();
    bool RefuseFile(juce::String message);
    bool ImportParameterScript(const juce::File& file);
    bool OpenBundleFile(const juce::File& file);

    CommandContext& m_context;
    Hooks m_hooks;
    juce::OwnedArray<juce::MemoryBlock> m_bankPresets;
    juce::uint8 m_bankPresetsModel = 254;
};
}
