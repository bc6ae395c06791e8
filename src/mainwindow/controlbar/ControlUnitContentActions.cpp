/*
 * Writes the preset image last read from the device to a file, either as a snapshot under a
 * generated name or as an export to a place the user picks. Both are started by HandleDeviceStatus
 * once the device reports the data ready, and both stop with a message if writing fails.
 */
#include "app/GlobalConfiguration.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "app/KvGlobalConfiguration.h"
#include "app/SnapshotList.h"
#include "device/NexoDeviceManager.h"
#include "mainwindow/controlbar/ControlUnitContent.h"
#include "mainwindow/controlbar/SnapshotFiles.h"

namespace mainwindow
{
void ControlUnitContent::SaveSnapshot()
{
    const auto confirmation = Translate(41);
    const auto data = m_links.device != nullptr ? m_links.device->GetLastPresetImage() : juce::MemoryBlock();
    const auto folder = m_links.settings != nullptr ? m_links.settings->m_snapshotsDir : juce::String();
    // Without a valid preset the name is empty, and MakeSnapshotPath works from the folder and
    // time.
    const auto presetName = m_presetValid ? m_preset.presetName : juce::String();

    juce::String path;
    if (!MakeSnapshotPath(folder, presetName, juce::Time::getCurrentTime(), path))
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                              "Unable to generate unique name for snapshot.  Please try again.", this);
        return;
    }
    const juce::File file(path);
    const auto written = WriteSnapshotData(file, data);
    if (written.failed())
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", written.getErrorMessage(), this);
        return;
    }
    ShowBubble(confirmation, FindWidget("btnSnapshot"));
    // Goes in at the front, which the numbering in the Load Snapshot menu relies on.
    if (m_links.snapshots != nullptr)
        m_links.snapshots->m_entries.insert(0, { file.getFileNameWithoutExtension(), file.getFullPathName() });
}

void ControlUnitContent::ExportPresetFile(bool asTemplate)
{
    const auto title = Translate(asTemplate ? 38 : 37);
    const auto data = m_links.device != nullptr ? m_links.device->GetLastPresetImage() : juce::MemoryBlock();
    const auto proposedName = PresetFileBase(m_presetValid ? m_preset.presetName : juce::String());

    juce::String startFolder;
    if (m_links.settings != nullptr)
    {
        auto& setting = asTemplate ? m_links.settings->m_templatesDir : m_links.settings->m_mruDirectory;
        app::EnsureExistingFolder(setting);
        // Read after EnsureExistingFolder, so a folder it puts in the setting is the one proposed.
        startFolder = setting;
    }
    const juce::File proposed(juce::File::addTrailingSeparator(startFolder) + proposedName);

    juce::File chosen;
    if (!m_prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, title, proposed, "*.syx", chosen))
        return;
    // The name may change here, so target, not chosen, is what gets written and remembered.
    const auto target = WithSyxExtension(chosen);
    const auto written = WriteSnapshotData(target, data);
    if (written.failed())
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", written.getErrorMessage(), this);
        return;
    }
    // Reached only after a successful write, so a cancelled or failed export does not store the
    // chosen folder.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory =
            juce::File::addTrailingSeparator(target.getParentDirectory().getFullPathName());
}
}
