#pragma once
#include "commands/CommandContext.h"

namespace commands
{
// The name lists written to text files (presets, preset scenes, cabs) and the exchange, which both need the
// device's preset names complete: when they are not, they are read first and the command goes on when the
// reading ends. Message thread only.
class NameListExports
{
public:
    explicit NameListExports(CommandContext& context) : m_context(context) {}

    void PresetList();
    void PresetSceneList();
    void ExportCabList(bool factory);
    // 1310: opens the exchange once the device's preset names are complete, reading them first when not.
    void ShowTulvarChange();
    // The device's preset names were read: a list or the exchange waiting for them goes on.
    void PresetNamesRead();
    // The stepping through the presets for their scene names ended: the list is saved.
    void PresetSceneNamesListed();

private:
    void ExportPresetList();
    void ExportPresetSceneList();
    // Asks for the file (starting in MRU_DIRECTORY) and writes text there; a failure is reported.
    void WriteList(const juce::String& title, const juce::String& defaultName, const juce::String& text);

    CommandContext& m_context;
    bool m_presetListPending = false;
    // The exchange opens when the preset names being read are complete.
    bool m_exchangePending = false;
};
}
