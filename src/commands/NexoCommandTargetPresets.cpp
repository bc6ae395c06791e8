/*
 * Carries out the preset commands: picking, saving, importing, clearing and exporting to files.
 * The picker methods record in m_pickerPurpose why the picker is open, and the code that receives
 * its result reads that value to choose between loading, saving a copy and importing from a bank.
 * Longer work is started as an operation on the device manager and finishes later, so these
 * methods return before it is done. Questions go through the prompts object, and where one is
 * required but no prompts object exists, the action is not taken.
 */
#include "commands/NexoCommandTarget.h"
#include "app/AppCommandIds.h"
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/PresetPickerItems.h"
#include "device/NexoDeviceManager.h"
#include "picker/PickerWindow.h"

namespace commands
{
namespace
{
// Both 16-bit halves are 0x7F. A paste passes one byte of each half, while a file operation stores
// each half in its own location field.
constexpr juce::uint32 kCurrentPresetLocation = 0x007F007F;

// A copy of the current-preset record; zeroed when it is not valid.
device::PresetStateBlock CurrentPresetOf(const device::NexoDeviceManager& manager)
{
    device::PresetStateBlock block;
    if (!manager.CurrentPreset().Get(block))
        block = {};
    return block;
}
}

bool NexoCommandTarget::PerformPresetCommand(int id)
{
    switch (id)
    {
        // The number is the mode that StartPresetFileOperation maps to an operation; 0 has no case
        // there and keeps the default SysEx export.
        case app::cmd::kSaveSnapshot: StartPresetFileOperation(3); return true;
        case app::cmd::kImportPreset: m_import.ImportPreset(); return true;
        case app::cmd::kExportPreset: StartPresetFileOperation(0); return true;
        case app::cmd::kNewFromTemplate: m_import.NewFromTemplate(); return true;
        case app::cmd::kSaveAsTemplate: StartPresetFileOperation(4); return true;
        case app::cmd::kExportPresetBundle: StartPresetFileOperation(5); return true;
        case app::cmd::kClearPreset: ClearPreset(); return true;
        case app::cmd::kPresetSaveAllBlocksToLibrary: SaveAllBlocksToLibrary(); return true;
        case app::cmd::kShowPresetList:
            // The purpose must be set before the call, because ShowPresetPicker reads it. 1 loads
            // the chosen preset and 3 saves a copy to it; 2 and 4 are the same two while preset
            // names are still being read.
            m_pickerPurpose = 1;
            ShowPresetPicker();
            return true;
        case app::cmd::kSavePreset: SavePreset(); return true;
        case app::cmd::kSaveACopy:
            m_pickerPurpose = 3;
            ShowPresetPicker();
            return true;
        case app::cmd::kPresetList: m_nameLists.PresetList(); return true;
        case app::cmd::kUserCabsList: m_nameLists.ExportCabList(false); return true;
        case app::cmd::kFactoryCabsList: m_nameLists.ExportCabList(true); return true;
        case app::cmd::kPresetAndScenesList: m_nameLists.PresetSceneList(); return true;
        default: return false;
    }
}

// Runs in up to two passes. With all names present it shows the picker at once. Otherwise purpose
// 1 becomes 2 (or 3 becomes 4), a name refresh is started and the method returns; the status
// handler calls it again when the refresh ends. That second pass turns 2 back into 1, or 4 into 3,
// and shows the picker even if names are still missing, so a short list cannot cause endless
// refreshes.
void NexoCommandTarget::ShowPresetPicker()
{
    if (m_context.device == nullptr)
        return;
    // Without settings the numbering starts at 0 and both list options are off.
    const int base = m_context.settings != nullptr ? (int) m_context.settings->m_presetDisplayOffset : 0;
    const bool sortOn = m_context.settings != nullptr && m_context.settings->m_presetPickerSort;
    const bool fcBanksOn = m_context.settings != nullptr && m_context.settings->m_presetPickerFcBanks;
    if (m_context.actions.closeAllDialogs)
        m_context.actions.closeAllDialogs();

    const auto current = CurrentPresetOf(*m_context.device);
    juce::StringArray names;
    m_context.device->GetPresetNames(names, true);
    if (names.size() == m_context.PresetCount())
    {
        if (m_pickerPurpose == 2)
            m_pickerPurpose = 1;
        else if (m_pickerPurpose == 4)
            m_pickerPurpose = 3;
    }
    else if (m_pickerPurpose == 2 || m_pickerPurpose == 4)
        m_pickerPurpose = m_pickerPurpose == 2 ? 1u : 3u;
    else
    {
        if (m_pickerPurpose == 1 || m_pickerPurpose == 3)
            m_pickerPurpose = m_pickerPurpose == 1 ? 2u : 4u;
        // Only one refresh runs at a time. If one is already under way, the waiting purpose set
        // above is enough for its end to bring the picker up.
        if (m_context.versionKnown && !m_context.device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
            m_context.device->Operations().Start(&m_context.device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
        return;
    }

    if (m_context.picker == nullptr)
        return;
    // Owns the items until the method returns; the array passed to the picker holds only raw
    // pointers into it.
    const auto owned = BuildPresetPickerItems(names, base, (int) current.presetNumber, current.edited != 0);
    juce::Array<SLC_ITEM*> items;
    for (const auto& item : owned)
        items.add(item.get());
    m_context.picker->Show(this, items, {}, (int) current.presetNumber, true, {});
    const bool saveCopy = m_pickerPurpose == 3;
    // Saving a copy swaps the manage button for the extra buttons.
    m_context.picker->ShowManageButton(!saveCopy);
    m_context.picker->SetExtraButtonsVisible(saveCopy);
    m_context.picker->SetSortAlphaButton(true, sortOn);
    m_context.picker->SetFcBanksButton(true, fcBanksOn);
    m_context.picker->SetColorAssignment(true, 0);
}

// Returns true only once the save has been requested. A refusal, or a missing device or prompts
// object, returns false, which lets the caller keep the picker open.
bool NexoCommandTarget::ConfirmSavePresetTo(juce::uint16 index)
{
    if (m_context.device == nullptr || m_context.prompts == nullptr)
        return false;
    const int base = m_context.settings != nullptr ? (int) m_context.settings->m_presetDisplayOffset : 0;
    const auto current = CurrentPresetOf(*m_context.device);
    juce::StringArray names;
    m_context.device->GetPresetNames(names, false);
    // The question shows the number as the user sees it, while the save uses the raw index: with a
    // display offset of 1, index 4 is shown as 5.
    const auto text = ConfirmSaveToText(
        m_context.Translated(5, "Are you sure you want to replace preset (<number>) \"<name>\" with \"<name2>\"?"),
        base + index, names[index], current.presetName);
    if (!m_context.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, m_context.Translated(4, "Confirm Save To"), text,
                                        m_context.Translated(6, "Yes"), m_context.Translated(7, "No"),
                                        m_context.content))
        return false;
    m_context.device->SavePreset(index);
    return true;
}

// Pastes a preset image over the current preset. The question appears only when the setting asks
// for it and the preset is edited; a null or empty image pastes nothing.
void NexoCommandTarget::ImportPresetData(const juce::MemoryBlock* image)
{
    if (m_context.device == nullptr)
        return;
    const auto current = CurrentPresetOf(*m_context.device);
    if (m_context.settings != nullptr && m_context.settings->m_promptEdited && current.edited != 0
        && (m_context.prompts == nullptr
            || !m_context.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                               "The current preset is edited.\nDo you want to import the preset?", "OK",
                                               "Cancel", m_context.content)))
        return;
    if (image != nullptr && !image->isEmpty())
        m_context.device->PastePreset((juce::uint8)(kCurrentPresetLocation >> 16),
                                      (juce::uint8)(kCurrentPresetLocation & 0xFF), *image);
}

// Shows presets read from a bank instead of those on the device. Purpose 5 makes an accepted
// choice go to ImportPresetData, and the sort and FC bank buttons are turned off for this list.
void NexoCommandTarget::ShowBankPicker(const juce::Array<SLC_ITEM*>& items, const juce::String& title)
{
    if (m_context.picker == nullptr)
        return;
    m_pickerPurpose = 5;
    m_context.picker->Show(this, items, {}, 0, true, {});
    m_context.picker->ShowManageButton(false);
    m_context.picker->SetExtraButtonsVisible(false);
    m_context.picker->SetSortAlphaButton(false, false);
    m_context.picker->SetFcBanksButton(false, false);
    m_context.picker->ShowTitle(true, title, juce::Colour());
}

void NexoCommandTarget::ClearPreset()
{
    if (m_context.device == nullptr || m_context.prompts == nullptr
        || m_context.device->Operations().IsRunning(device::OP_CLEAR_PRESET))
        return;
    if (m_context.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                       "Are you sure you want to clear the current preset?", "OK", "Cancel",
                                       m_context.content))
        m_context.device->Operations().Start(&m_context.device->Operations().Get(device::OP_CLEAR_PRESET));
}

// Saves the current preset to its own number, without asking. Nothing is saved while the preset
// name is being edited.
void NexoCommandTarget::SavePreset()
{
    if (m_context.actions.isPresetNameEditing && m_context.actions.isPresetNameEditing())
        return;
    // Reads the record directly instead of through CurrentPresetOf, whose zeroed fallback would
    // make an invalid record look like preset 0 and overwrite it.
    device::PresetStateBlock current;
    if (m_context.device != nullptr && m_context.device->CurrentPreset().Get(current))
        m_context.device->SavePreset(current.presetNumber);
}

void NexoCommandTarget::SaveAllBlocksToLibrary()
{
    if (m_context.device == nullptr)
        return;
    // Trimming makes a name of spaces count as empty; the zeroed record of an invalid preset ends
    // up here as well.
    const auto name = CurrentPresetOf(*m_context.device).presetName.trim();
    if (name.isEmpty())
    {
        if (m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Library",
                                           "You must enter a valid preset name to run this command.",
                                           m_context.content);
        return;
    }
    m_context.StartWithArgument(device::OP_LIBRARY_QUERY, 0);
}

// Picks the operation for the mode and starts it on the current preset, unless that same operation
// is already running.
void NexoCommandTarget::StartPresetFileOperation(int mode)
{
    if (m_context.device == nullptr)
        return;
    int operation = device::OP_FILE_EXPORT_SYSEX;
    switch (mode)
    {
        case 3: operation = device::OP_FILE_SNAPSHOT; break;
        case 4: operation = device::OP_FILE_EXPORT_TEMPLATES; break;
        case 5:
        {
            juce::String refusal;
            // The device's features supply the text that explains a refusal, and no operation is
            // started.
            if (!m_context.device->Features().IsPresetBundleSupported(refusal))
            {
                if (m_context.prompts != nullptr)
                    m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", refusal, m_context.content);
                return;
            }
            operation = device::OP_EXPORT_PRESET_BUNDLE;
            break;
        }
        default: break;
    }
    if (m_context.device->Operations().IsRunning(operation))
        return;
    m_context.StartWithArgument(operation, kCurrentPresetLocation);
    // The dump reads its location as bank and number.
    auto& op = m_context.device->Operations().Get(operation);
    op.m_location = (juce::uint16)(kCurrentPresetLocation >> 16);
    op.m_location2 = (juce::uint16)(kCurrentPresetLocation & 0xFFFF);
}
}
