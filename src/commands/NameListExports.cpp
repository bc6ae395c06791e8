/*
 * Exports preset, preset-scene and cab names to text files and opens the exchange, gathering the
 * names from the device first. A command that finds the preset names incomplete sets a pending
 * flag and starts a refresh; PresetNamesRead later clears the flag and queues the rest through
 * m_context.Later. The scene list works the same way with a device operation that ends in
 * PresetSceneNamesListed. All lists end in WriteList, which asks for the file and leaves the
 * writing to WriteTextFileSafely.
 */
#include "commands/NameListExports.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/TraceLine.h"
#include "app/UiPrompts.h"
#include "commands/NameListText.h"
#include "device/KvDeviceManager.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
void NameListExports::WriteList(const juce::String& title, const juce::String& defaultName, const juce::String& text)
{
    // Without prompts there is no way to ask for a file, so nothing is written.
    if (m_context.prompts == nullptr)
        return;
    // A copy, so whatever happens to the folder here leaves the remembered directory alone until
    // the user has chosen a file.
    juce::String folder = m_context.settings != nullptr ? m_context.settings->m_mruDirectory : juce::String();
    if (m_context.settings != nullptr)
        app::EnsureExistingFolder(folder);
    const auto start = folder.isNotEmpty() ? juce::File(folder).getChildFile(defaultName)
                                           : juce::File::getCurrentWorkingDirectory().getChildFile(defaultName);
    juce::File chosen;
    // Cancelling and an empty path both end the export silently, with the remembered directory
    // unchanged.
    if (!m_context.prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, title, start, "*.txt", chosen)
        || chosen.getFullPathName().isEmpty())
        return;
    // Remembered before the write, so the next chooser starts in this folder even when the write
    // fails.
    if (m_context.settings != nullptr)
        m_context.settings->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
    const auto written = WriteTextFileSafely(chosen, text);
    if (written.failed())
        m_context.prompts->ShowMessage(app::UiPrompts::Icon::Warning, title, written.getErrorMessage(),
                                       m_context.content);
}

void NameListExports::PresetList()
{
    if (m_context.device == nullptr)
        return;
    juce::StringArray names;
    m_context.device->GetPresetNames(names, true);
    // The names are complete when there is one for each preset the device has: with 512 presets,
    // 384 names lead to a refresh and 512 to the export at once.
    if (names.size() == m_context.PresetCount())
    {
        ExportPresetList();
        return;
    }
    // Set whether or not a refresh is started below: one that is already running serves this
    // request too when it ends.
    m_presetListPending = true;
    if (m_context.versionKnown && !m_context.device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        m_context.device->Operations().Start(&m_context.device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}

void NameListExports::PresetNamesRead()
{
    if (m_presetListPending)
    {
        // Cleared before the export is queued, so a second notification does not ask for the file
        // again.
        m_presetListPending = false;
        m_context.Later([this] { ExportPresetList(); });
    }
    else if (m_exchangePending)
    {
        m_exchangePending = false;
        // Opened with the names read, even if the device still lists fewer: no endless refresh.
        m_context.Later([this] {
            if (m_context.actions.showExchange)
                m_context.actions.showExchange();
        });
    }
}

void NameListExports::PresetSceneNamesListed()
{
    m_context.Later([this] { ExportPresetSceneList(); });
}

void NameListExports::ExportPresetList()
{
    // The names are fetched again because this may run long after PresetList looked. Completeness
    // is not tested here, so a reading that came up short is exported as it is instead of starting
    // another.
    juce::StringArray names;
    if (m_context.device != nullptr)
        m_context.device->GetPresetNames(names, true);
    // The user's display offset becomes the number of the first preset: with 512 names, offset 0
    // starts the list at 000 and offset 1 at 001.
    const int base = m_context.settings != nullptr ? (int) m_context.settings->m_presetDisplayOffset : 0;
    WriteList("Export Preset List", "preset names.txt", FormatPresetList(names, base));
}

void NameListExports::PresetSceneList()
{
    if (m_context.device == nullptr)
        return;
    device::PresetStateBlock current;
    // Only an edited preset needs consent. The order of the tests matters: with no prompts to ask
    // through, an edited preset counts as a refusal, while an unedited or unreadable one goes on
    // without a question.
    if (m_context.device->CurrentPreset().Get(current) && current.edited != 0
        && (m_context.prompts == nullptr
            || !m_context.prompts->AskOkCancel(
                app::UiPrompts::Icon::Info, "Create Preset-Scene List",
                "The current preset is edited.\n\nExecuting this command requires stepping "
                "through all the presets of the connected device.\n\nDo you want to "
                "continue?",
                "OK", "Cancel", m_context.content)))
        return;
    m_context.StartWithArgument(device::OP_LIST_PRESET_SCENE_NAMES, 0);
}

void NameListExports::ExportPresetSceneList()
{
    if (m_context.device == nullptr)
        return;
    WriteList("Export Preset-Scene Names", "preset-scene_names.txt", m_context.device->Clipboards().PresetSceneNames());
}

void NameListExports::ExportCabList(bool factory)
{
    std::vector<CabBankNames> banks;
    // The cast gives null both for no device and for another kind of device; the list is then
    // empty, but the file is still asked for.
    if (auto* kestrel = dynamic_cast<device::KvDeviceManager*>(m_context.device))
    {
        juce::Array<juce::uint32> userBanks;
        kestrel->GetCabBanks(true, true, false, userBanks);
        // CabListBanks settles the order and the prefixes; for the factory list it ignores the
        // user banks just read.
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

// The exchange's location picker lists every preset: with the device's names incomplete they are read first,
// and the exchange opens when that refresh ends. Without a known device it opens at once, for browsing.
void NameListExports::ShowTulvarChange()
{
    if (!m_context.actions.showExchange)
        return;
    // From here on the device version is known, which is why the refresh below tests only whether
    // one is already running.
    if (m_context.device == nullptr || !m_context.versionKnown)
    {
        m_context.actions.showExchange();
        return;
    }
    juce::StringArray names;
    m_context.device->GetPresetNames(names, true);
    if (names.size() == m_context.PresetCount())
    {
        m_context.actions.showExchange();
        return;
    }
    app::AnnounceTrace("Tulvar-Change", juce::String("reading the preset names first (") + juce::String(names.size())
                                            + " of " + juce::String(m_context.PresetCount()) + ")");
    // Set before the refresh starts, so that its end finds the request waiting.
    m_exchangePending = true;
    if (!m_context.device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        m_context.device->Operations().Start(&m_context.device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}
}
