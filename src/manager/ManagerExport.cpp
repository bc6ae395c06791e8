#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/StringHelpers.h"
#include "app/UiPrompts.h"
#include "device/KvDeviceManager.h"
#include "ir/CabSysex.h"
#include "manager/ManagerExport.h"
#include "controls/list/LumScrollableListCtrl.h"

namespace manager
{
namespace
{
const juce::String kExportExtension { ".syx" };
}

// One source is written where the player chooses; several go into a chosen folder, each under its cell's number
// and name. Every file is written whole or not at all; the first failure stops the export.
void ManagerExport::WriteFiles()
{
    auto& state = m_session.Current();
    auto& operation = state.operation;
    operation.armed = false;
    if (m_session.links.prompts == nullptr || operation.sources.isEmpty())
        return;
    juce::String folder =
        m_session.links.settings != nullptr ? m_session.links.settings->m_mruDirectory : juce::String();
    app::EnsureExistingFolder(folder);
    const auto title = m_session.Translated(37);
    const auto cellBase = [this](int index) {
        const auto* item = m_session.list != nullptr ? m_session.list->ItemAt(index) : nullptr;
        return item != nullptr ? item->numberText.trim() + "_" + item->name.trim() : juce::String();
    };

    juce::String singlePath;
    if (operation.sources.size() == 1)
    {
        const auto suggested =
            juce::File(folder).getChildFile(juce::File::createLegalFileName(cellBase(operation.sources[0])));
        juce::File chosen;
        if (!m_session.links.prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, title, suggested, "*.syx",
                                                 chosen))
            return;
        singlePath = chosen.getFullPathName();
        if (!singlePath.endsWithIgnoreCase(kExportExtension))
            singlePath += kExportExtension;
        folder = juce::File(singlePath).getParentDirectory().getFullPathName();
    }
    else
    {
        juce::File chosen;
        if (!m_session.links.prompts->ChooseFile(app::UiPrompts::ChooserMode::ChooseFolder, title, juce::File(folder),
                                                 "*.syx", chosen))
            return;
        folder = chosen.getFullPathName();
    }

    bool complete = true;
    for (const int index : operation.sources)
    {
        auto* location = state.locations.Get(index);
        if (location == nullptr)
            continue;
        const auto data = ExportImage(location->data);
        location->data.reset();
        juce::String path = singlePath;
        if (path.isEmpty() && !app::MakeTimestampedFileName(folder, cellBase(index), kExportExtension, false, path))
            path = juce::File(folder).getChildFile("export.syx").getNonexistentSibling().getFullPathName();
        juce::String error;
        if (data.isEmpty())
            error = "nothing was read from the Kestrel";
        else
            app::WriteMemoryBlockToFile(error, path, data);
        if (error.isNotEmpty())
        {
            m_session.links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", path + ": " + error,
                                                 &m_session.window, app::UiPrompts::Primary::First);
            complete = false;
            break;
        }
    }
    if (complete && m_session.links.showBubble)
        m_session.links.showBubble("Export complete.");
    if (m_session.links.settings != nullptr)
        m_session.links.settings->m_mruDirectory = folder;
}

// Presets and NAM models are exported as the device sent them; cabs, held as images, are packed again.
juce::MemoryBlock ManagerExport::ExportImage(const juce::MemoryBlock& data) const
{
    auto* device = dynamic_cast<device::KvDeviceManager*>(m_session.links.device);
    if (!m_session.IsCabTab() || data.isEmpty())
        return data;
    juce::MemoryBlock packed;
    if (device == nullptr)
        return packed;
    const auto* words = static_cast<const uint32_t*>(data.getData());
    if (m_session.currentTab == 1)
    {
        ir::PackCabSysexData(words, data.getSize(), 0, 0, device->Identity().firmware,
                             device->Identity().deviceInfo.values.data(), packed);
        return packed;
    }
    juce::Array<juce::uint32> banks;
    device->GetCabBanks(false, true, false, banks);
    if (!banks.isEmpty())
        ir::PackCabSysexHeader(words, data.getSize(), device->GetModelId(), static_cast<uint8_t>(banks[0]), 0, packed);
    return packed;
}
}
