/*
 * Imports and exports layout files by way of the device's paste and copy operations. An import
 * reads and checks the file first and starts the paste as its last step, so a rejected file writes
 * nothing to the device. An export runs in two halves: ExportLayoutFile starts the copy and notes
 * in m_exportPending what was asked for, and once the copy has ended SaveExportedLayoutsLater
 * takes that note and the layouts to SaveExportedLayouts, which asks for the file.
 */
#include "app/NexoGlobalConfiguration.h"
#include "device/DeviceOperation.h"
#include "device/NexoDeviceManager.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "footctrl/files/LayoutImport.h"

namespace footctrl
{
namespace
{
// One past the last layout index, so in m_exportPending it cannot be mistaken for a single layout;
// -1 there means that no export is waiting.
constexpr int kExportAll = fcparam::kLayoutCount;
const char* const kLayoutPattern = "*.fclayout";

juce::String StartFolder(const juce::String& remembered)
{
    auto folder = remembered;
    app::EnsureExistingFolder(folder);
    return folder;
}
}

void FcSwitchEditor::Warn(const juce::String& message)
{
    Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", message, this);
}

LayoutFileHeader FcSwitchEditor::ConnectedDevice()
{
    LayoutFileHeader header;
    // The codec's model stands in until the device's version is known; the version numbers then
    // keep the header's defaults.
    header.deviceId = GetCodec().model;
    if (m_links.device != nullptr && m_links.device->Identity().versionKnown)
    {
        const auto& firmware = m_links.device->Identity().firmware;
        header.deviceId = firmware.model;
        // Clears bit 6 and keeps the rest: a reported major of 66 (64 + 2) becomes 2.
        header.major = static_cast<int>(firmware.major & ~64u);
        header.minor = static_cast<int>(firmware.minor);
    }
    return header;
}

void FcSwitchEditor::ImportLayoutFile(bool allLayouts)
{
    if (m_links.operations == nullptr)
        return;
    juce::String remembered = m_links.settings != nullptr ? m_links.settings->m_mruDirImport : juce::String();
    juce::File chosen;
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Layout",
                              juce::File(StartFolder(remembered)), kLayoutPattern, chosen))
        return;
    // Remembered as soon as a file is chosen, so the next chooser starts here even if this import
    // is rejected.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirImport =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    const auto message = ImportLayouts(allLayouts, chosen);
    if (message.isNotEmpty())
        Warn(message);
}

// Reads, checks and translates the file, then hands its layouts to "Paste Layout".
juce::String FcSwitchEditor::ImportLayouts(bool allLayouts, const juce::File& file)
{
    LayoutFileHeader header;
    device::FcLayoutList layouts;
    const auto read = ReadLayoutFile(file, header, layouts);
    if (read.failed())
        return read.getErrorMessage();
    const auto connected = ConnectedDevice();
    // Translated before CheckLayoutRanges, so that the ranges are checked on the values that will
    // be written.
    if (!layouts.isEmpty() && NeedsBlockTranslation(header, connected))
        TranslateBlocks(layouts, header, connected);
    const auto question = CompatibilityQuestion(header, connected);
    // Cancel returns an empty message, as success does, so ImportLayoutFile shows no warning for
    // the player's own choice.
    if (question.isNotEmpty()
        && !Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", this))
        return {};
    const auto mode = ModeCheckMessage(layouts.size(), allLayouts);
    if (mode.isNotEmpty())
        return mode;
    const auto ranges = CheckLayoutRanges(layouts);
    if (ranges.failed())
        return ranges.getErrorMessage();
    MakeTextsPrintable(layouts);
    // Asked right before SetLayouts, so that no new list is handed over while an earlier paste is
    // still running.
    if (m_links.operations->IsRunning(device::OP_FC_PASTE_LAYOUT))
        return "A layout is still being written to the device, so nothing was imported. Try again when it has "
               "finished.";
    m_links.operations->SetLayouts(layouts);
    m_links.operations->Start(device::OP_FC_PASTE_LAYOUT,
                              allLayouts ? kAllLayouts : static_cast<juce::uint32>(m_mirror.GetLayout()));
    return {};
}

void FcSwitchEditor::ExportLayoutFile(bool allLayouts)
{
    if (m_links.operations == nullptr || m_links.operations->IsRunning(device::OP_FC_COPY_LAYOUT))
        return;
    const int layout = allLayouts ? kExportAll : m_mirror.GetLayout();
    // The export is noted only when the copy did start; otherwise the end of a later clipboard
    // copy would be taken for it. Layout index 3 is noted as 3, all layouts as kExportAll.
    if (m_links.operations->Start(device::OP_FC_COPY_LAYOUT,
                                  allLayouts ? kAllLayouts : static_cast<juce::uint32>(layout)))
        m_exportPending = layout;
}

void FcSwitchEditor::SaveExportedLayoutsLater()
{
    juce::Component::SafePointer<FcSwitchEditor> self(this);
    juce::MessageManager::callAsync(
        [self, pending = std::exchange(m_exportPending, -1), layouts = m_links.operations->GetLayouts()] {
            if (self != nullptr)
                self->SaveExportedLayouts(pending, layouts);
        });
}

// Unless a layout could not be read, the layouts go where the player says.
void FcSwitchEditor::SaveExportedLayouts(int pending, const device::FcLayoutList& layouts)
{
    const int expected = pending == kExportAll ? fcparam::kLayoutCount : 1;
    juce::StringArray unread;
    for (int i = 0; i < expected; ++i)
        if (i >= layouts.size() || !layouts.getReference(i).valid)
            unread.add(juce::String((pending == kExportAll ? i : pending) + 1));
    if (!unread.isEmpty())
    {
        Warn((unread.size() == 1 ? "Layout " + unread[0] + " could not"
                                 : "Layouts " + unread.joinIntoString(", ") + " could not")
             + " be read from the device, so no file was written.");
        return;
    }
    juce::String name = pending == kExportAll
                            ? "all-layouts " + juce::Time::getCurrentTime().formatted("%Y-%m-%d %H%M%S")
                            : layouts.getReference(0).name.trim();
    // A blank layout name falls back to "layout"; characters that a file name cannot hold are
    // removed.
    name = juce::File::createLegalFileName(name.isEmpty() ? juce::String("layout") : name) + ".fclayout";
    const auto folder = StartFolder(m_links.settings != nullptr ? m_links.settings->m_mruDirectory : juce::String());
    juce::File chosen;
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Layout",
                              juce::File(folder).getChildFile(name), kLayoutPattern, chosen))
        return;
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    // The extension is appended, not exchanged: "live.txt" becomes "live.txt.fclayout".
    if (!chosen.hasFileExtension("fclayout"))
        chosen = chosen.getSiblingFile(chosen.getFileName() + ".fclayout");
    const auto written = WriteLayoutFile(chosen, ConnectedDevice(), layouts);
    if (written.failed())
        Warn(written.getErrorMessage());
}
}
