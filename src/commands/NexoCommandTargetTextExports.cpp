/*
 * Exports lists of preset, scene and cab names as text files. Each export gathers its names,
 * formats them and ends in WriteList, which asks for the file and writes it. Names that must first
 * be read from the device take two steps: one method starts an operation, and a separate export
 * method writes the result later.
 */
#include "commands/NexoCommandTarget.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/NameListText.h"
#include "device/KvDeviceManager.h"

namespace commands
{
// Asks for a target file and writes the text to it. A cancelled dialog leaves both disk and
// settings untouched, and a failed write is reported under the same title.
void NexoCommandTarget::WriteList(const juce::String& title, const juce::String& defaultName, const juce::String& text)
{
    if (m_prompts == nullptr)
        return;
    juce::String folder = m_config != nullptr ? m_config->m_mruDirectory : juce::String();
    if (m_config != nullptr)
        app::EnsureExistingFolder(folder);
    // With no remembered folder the dialog starts in the current working directory.
    const auto start = folder.isNotEmpty() ? juce::File(folder).getChildFile(defaultName)
                                           : juce::File::getCurrentWorkingDirectory().getChildFile(defaultName);
    juce::File chosen;
    if (!m_prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, title, start, "*.txt", chosen)
        || chosen.getFullPathName().isEmpty())
        return;
    // The folder is remembered before writing, so it is kept even if the write fails.
    if (m_config != nullptr)
        m_config->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
    const auto written = WriteTextFileSafely(chosen, text);
    if (written.failed())
        m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, title, written.getErrorMessage(), m_content);
}

void NexoCommandTarget::PresetList()
{
    if (m_deviceManager == nullptr)
        return;
    juce::StringArray names;
    m_deviceManager->GetPresetNames(names, true);
    if (names.size() == GetPresetCount())
    {
        ExportPresetList();
        return;
    }
    // Set even when no refresh is started here, so that one already running can serve the request.
    m_presetListPending = true;
    if (m_versionKnown && !m_deviceManager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        m_deviceManager->Operations().Start(&m_deviceManager->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}

void NexoCommandTarget::ExportPresetList()
{
    juce::StringArray names;
    if (m_deviceManager != nullptr)
        m_deviceManager->GetPresetNames(names, true);
    const int base = m_config != nullptr ? (int) m_config->m_presetDisplayOffset : 0;
    WriteList("Export Preset List", "preset names.txt", FormatPresetList(names, base));
}

void NexoCommandTarget::PresetSceneList()
{
    if (m_deviceManager == nullptr)
        return;
    device::PresetStateBlock current;
    // Only a valid, edited preset raises the question; if it cannot be asked for lack of a prompts
    // object, the operation is not started.
    if (m_deviceManager->CurrentPreset().Get(current) && current.edited != 0
        && (m_prompts == nullptr
            || !m_prompts->AskOkCancel(app::UiPrompts::Icon::Info, "Create Preset-Scene List",
                                       "The current preset is edited.\n\nExecuting this command requires stepping "
                                       "through all the presets of the connected device.\n\nDo you want to "
                                       "continue?",
                                       "OK", "Cancel", m_content)))
        return;
    StartWithArgument(device::OP_LIST_PRESET_SCENE_NAMES, 0);
}

void NexoCommandTarget::ExportPresetSceneList()
{
    if (m_deviceManager == nullptr)
        return;
    WriteList("Export Preset-Scene Names", "preset-scene_names.txt", m_deviceManager->Clipboards().PresetSceneNames());
}

void NexoCommandTarget::ExportCabList(bool factory)
{
    std::vector<CabBankNames> banks;
    // The cast gives null for a missing manager or one of another type; the list is then formatted
    // from no banks.
    if (auto* kestrel = dynamic_cast<device::KvDeviceManager*>(m_deviceManager))
    {
        juce::Array<juce::uint32> userBanks;
        kestrel->GetCabBanks(true, true, false, userBanks);
        // The factory flag and the user banks just read decide which banks are listed, each with
        // the prefix for its names.
        for (const auto& [bank, prefix] : CabListBanks(factory, userBanks))
        {
            CabBankNames names;
            names.prefix = prefix;
            juce::Array<juce::uint16> locations;
            kestrel->GetCabNames(bank, names.names, names.types, locations);
            banks.push_back(std::move(names));
        }
    }
    WriteList("Export Cab List", factory ? "factory cabs.txt" : "user cabs.txt", FormatCabList(banks));
}
}
