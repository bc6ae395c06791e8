/*
 * Moves layouts between files and the device. An import runs straight through in one call: choose,
 * read, translate, ask, check, then start the paste, with each refusal leaving before the device
 * is handed anything. An export comes in two parts, since the device must first copy its layouts:
 * ExportLayoutFile starts the copy, and SaveExportedLayoutsLater, called once it has ended, posts
 * the saving to the message loop. m_importing and m_exportPending carry the state between start
 * and end. Settings and device may both be null; imports and exports then go on with an empty
 * remembered folder or the codec's model.
 */
#include "footctrl/editor/LayoutFileTransfer.h"
#include "app/NexoGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "comm/wire/CommandRecord.h"
#include "device/DeviceOperation.h"
#include "app/OperationStatusCodes.h"
#include "device/NexoDeviceManager.h"
#include "footctrl/editor/FcOperations.h"
#include "footctrl/editor/PasteCutShortText.h"
#include "footctrl/files/LayoutExport.h"
#include "footctrl/files/LayoutImport.h"

namespace footctrl
{
namespace
{
const char* const kLayoutPattern = "*.fclayout";

juce::String StartFolder(const juce::String& remembered)
{
    // Worked on as a copy, because EnsureExistingFolder puts its result into the string it is
    // given.
    auto folder = remembered;
    app::EnsureExistingFolder(folder);
    return folder;
}
}

LayoutFileTransfer::LayoutFileTransfer(const Links& links) : m_links(links) {}

LayoutFileTransfer::~LayoutFileTransfer() = default;

void LayoutFileTransfer::Warn(const juce::String& message)
{
    m_links.prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", message, &m_links.owner);
}

LayoutFileHeader LayoutFileTransfer::ConnectedDevice() const
{
    LayoutFileHeader header;
    // The fallback when there is no device or its version is unknown; major and minor then keep
    // the header's defaults.
    header.deviceId = m_links.codec.model;
    if (m_links.device != nullptr && m_links.device->Identity().versionKnown)
    {
        const auto& firmware = m_links.device->Identity().firmware;
        header.deviceId = firmware.model;
        // Clears bit 6 of the major number and keeps the others, so 69 becomes 5 and 5 stays 5.
        header.major = static_cast<int>(firmware.major & ~64u);
        header.minor = static_cast<int>(firmware.minor);
    }
    return header;
}

void LayoutFileTransfer::ImportLayoutFile(bool allLayouts, int layout)
{
    juce::String remembered = m_links.settings != nullptr ? m_links.settings->m_mruDirImport : juce::String();
    juce::File chosen;
    if (!m_links.prompts.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Layout",
                                    juce::File(StartFolder(remembered)), kLayoutPattern, chosen))
        return;
    // Remembered as soon as a file is chosen, so the next chooser opens there even if this import
    // fails. The path is stored with a trailing separator.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirImport =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    const auto message = ImportLayouts(allLayouts, layout, chosen);
    if (message.isNotEmpty())
        Warn(message);
}

// Reads, checks and translates the file, then hands its layouts to "Paste Layout".
juce::String LayoutFileTransfer::ImportLayouts(bool allLayouts, int layout, const juce::File& file)
{
    LayoutFileHeader header;
    device::FcLayoutList layouts;
    // From here to SetLayouts the work is done on local copies, so an early return leaves the
    // operations' layout list as it was.
    const auto read = ReadLayoutFile(file, header, layouts);
    if (read.failed())
        return read.getErrorMessage();
    const auto connected = ConnectedDevice();
    // Translation comes before CheckLayoutRanges, so the ranges are tested on the values that will
    // be sent and not on those of the file's device.
    if (!layouts.isEmpty() && NeedsBlockTranslation(header, connected))
        TranslateBlocks(layouts, header, connected);
    const auto question = CompatibilityQuestion(header, connected);
    // A declined question returns an empty text, which ImportLayoutFile treats like a success: the
    // player chose to stop and needs no warning.
    if (question.isNotEmpty()
        && !m_links.prompts.AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel",
                                        &m_links.owner))
        return {};
    const auto mode = ModeCheckMessage(layouts.size(), allLayouts);
    if (mode.isNotEmpty())
        return mode;
    const auto ranges = CheckLayoutRanges(layouts);
    if (ranges.failed())
        return ranges.getErrorMessage();
    MakeTextsPrintable(layouts);
    // Tested after the questions, as a paste may have begun or ended while they were open, and
    // before SetLayouts, so the list of a running paste is not replaced.
    if (m_links.operations.IsRunning(device::OP_FC_PASTE_LAYOUT))
        return "A layout is still being written to the device, so nothing was imported. Try again when it has "
               "finished.";
    m_links.operations.SetLayouts(layouts);
    m_importing = m_links.operations.Start(device::OP_FC_PASTE_LAYOUT,
                                           allLayouts ? kAllLayouts : static_cast<juce::uint32>(layout));
    return {};
}

void LayoutFileTransfer::OnOperationStatus(juce::uint32 status)
{
    // The order matters: the flag is cleared only when a layout paste has ended. With the exchange
    // first, the status of some other operation would use it up, and a cut-short import would go
    // unreported.
    if (status != app::kStatusFcPasteLayoutEnd || !std::exchange(m_importing, false))
        return;
    const auto pasted = m_links.operations.GetPasteOutcome();
    if (pasted.CutShort())
        Warn(PasteCutShortText(pasted, PastedLayouts(),
                               "The file is unchanged: once the device answers again, import it "
                               "once more."));
}

void LayoutFileTransfer::ExportLayoutFile(bool allLayouts, int layout)
{
    // While any layout copy runs the request is dropped, and m_exportPending keeps the value of an
    // export already waiting.
    if (m_links.operations.IsRunning(device::OP_FC_COPY_LAYOUT))
        return;
    // IsExportPending tests for 0 or more, so kExportEveryLayout must not be negative and must
    // differ from every layout index.
    const int exported = allLayouts ? kExportEveryLayout : layout;
    if (m_links.operations.Start(device::OP_FC_COPY_LAYOUT,
                                 allLayouts ? kAllLayouts : static_cast<juce::uint32>(exported)))
        m_exportPending = exported;
}

void LayoutFileTransfer::SaveExportedLayoutsLater()
{
    // The message may be delivered after this object is gone; the weak reference then gives null
    // and nothing is saved.
    juce::WeakReference<LayoutFileTransfer> self(this);
    // Both values are taken now, not when the message runs. The export stops counting as pending
    // at once, and a copy made in the meantime cannot change the layouts that get saved.
    juce::MessageManager::callAsync(
        [self, pending = std::exchange(m_exportPending, -1), layouts = m_links.operations.GetLayouts()] {
            if (auto* transfer = self.get())
                transfer->SaveExportedLayouts(pending, layouts);
        });
}

// Unless a layout could not be read, the layouts go where the player says.
void LayoutFileTransfer::SaveExportedLayouts(int pending, const device::FcLayoutList& layouts)
{
    // Comes before the chooser, so the player is not asked for a place to save an export that
    // cannot be written.
    const auto unread = UnreadLayoutsMessage(pending, layouts);
    if (unread.isNotEmpty())
    {
        Warn(unread);
        return;
    }
    const auto name = ExportFileName(pending, layouts, juce::Time::getCurrentTime());
    const auto folder = StartFolder(m_links.settings != nullptr ? m_links.settings->m_mruDirectory : juce::String());
    juce::File chosen;
    if (!m_links.prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Layout",
                                    juce::File(folder).getChildFile(name), kLayoutPattern, chosen))
        return;
    // Exports remember their folder apart from imports, which use m_mruDirImport.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    // The extension is added, not exchanged: "Live.txt" becomes "Live.txt.fclayout". The test
    // ignores case, so "Live.FCLAYOUT" is kept as it is.
    if (!chosen.hasFileExtension("fclayout"))
        chosen = chosen.getSiblingFile(chosen.getFileName() + ".fclayout");
    const auto written = WriteLayoutFile(chosen, ConnectedDevice(), layouts);
    if (written.failed())
        Warn(written.getErrorMessage());
}
}
