#include "manager/ManagerTabFiller.h"
#include "app/KvGlobalConfiguration.h"
#include "commands/ManagerPanel.h"
#include "commands/CommandArithmetic.h"
#include "device/KvDeviceManager.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "ir/CabImage.h"
#include "nam/NamSysEx.h"

namespace manager
{
namespace
{
constexpr int kRefreshPresetNames = 0;
constexpr int kRefreshCabNames = 1;
constexpr int kRefreshLumenCabNames = 2;
constexpr int kRefreshNamModels = 4;
constexpr size_t kStandardEmptyCabBytes = 8192;
constexpr size_t kLumenEmptyCabBytes = 262144;

// An erased cab image: every byte 0xFF under the placeholder name.
juce::MemoryBlock EmptyCabImage(size_t bytes)
{
    juce::MemoryBlock image(bytes);
    image.fillWith(0xFF);
    ir::SetCabIrName(static_cast<uint8_t*>(image.getData()), "<EMPTY>");
    return image;
}

// An erased preset of the model as its dump: an image of all 0xFF words carries no stored-preset marker.
juce::MemoryBlock EmptyPresetDump(juce::uint8 model)
{
    juce::MemoryBlock dump;
    const auto info = effects::presets::NexoModel(model);
    if (!info)
        return dump;
    juce::MemoryBlock image(info->imageBytes);
    image.fillWith(0xFF);
    effects::presets::PresetTranslatorNexo writer({});
    writer.SetResultImage(image, model);
    if (!writer.WriteSysEx(dump))
        dump.reset();
    return dump;
}

juce::MemoryBlock EmptyNamModel(juce::uint8 model)
{
    auto empty = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*empty);
    // The device lists a slot as empty by this name; a nameless model would be listed as a model without a name.
    LUM_NAM::SetNamText(empty->metadata.name, "<EMPTY>");
    juce::MemoryBlock bytes;
    LUM_NAM::PackNamModelBlock(*empty, LUM_NAM::kNamSlotBank, 0, model, bytes);
    return bytes;
}
}

ManagerTabFiller::ManagerTabFiller(ManagerSession& session, const ManagerCells& cells)
    : m_session(session), m_cells(cells)
{
}

void ManagerTabFiller::FillTab(int tab)
{
    auto& state = m_session.tabStates[(size_t) tab];
    state.entries.clear();
    state.jumpEntries.clear();
    switch (tab)
    {
        case 0: FillPresetTab(state); break;
        case 1:
        case 2: FillCabTab(state, tab == 2); break;
        default: FillNamTab(state); break;
    }
    MakeItems(state, tab);
    // A list of the same length keeps its slots' changes not yet saved: a window closed by the port going away
    // shows them again.
    state.locations.RefillKeepingPending(static_cast<juce::uint32>(tab), static_cast<int>(state.entries.size()));
    for (int i = 0; i < static_cast<int>(state.entries.size()); ++i)
        if (state.locations.ReadFlags(i) == 0)
            state.ListLocation(i);
}

void ManagerTabFiller::FillPresetTab(ManageDialogState& state)
{
    m_session.title = m_session.Translated(98);
    if (m_session.links.device == nullptr)
        return;
    juce::StringArray names;
    m_session.links.device->GetPresetNames(names, false);
    const auto& firmware = m_session.links.device->Identity().firmware;
    const int expected = commands::PresetCountFor(m_session.links.device->GetModelId(), firmware.major, firmware.minor,
                                                  m_session.links.device->Identity().deviceInfo.MemorySize());
    if (names.size() != expected && m_session.listener != nullptr && !state.refreshAsked)
    {
        state.refreshAsked = true;
        m_session.listener->RequestManagerRefresh(kRefreshPresetNames);
    }
    const int offset = m_session.links.settings != nullptr ? m_session.links.settings->m_presetDisplayOffset : 0;
    state.entries = managerjobs::BuildPresetEntries(names, offset);
}

void ManagerTabFiller::FillCabTab(ManageDialogState& state, bool lumen)
{
    m_session.title = m_session.Translated(99);
    auto* device = dynamic_cast<device::KvDeviceManager*>(m_session.links.device);
    if (device == nullptr)
        return;
    // The device model reads the cab names only on request; a tab opened before that asks for them once.
    if (!device->AreCabNamesAvailable() && m_session.listener != nullptr && !state.refreshAsked)
    {
        state.refreshAsked = true;
        m_session.listener->RequestManagerRefresh(lumen ? kRefreshLumenCabNames : kRefreshCabNames);
    }
    juce::Array<juce::uint32> banks;
    device->GetCabBanks(!lumen, lumen, false, banks);
    std::vector<managerjobs::CabBankNames> names;
    for (const auto bank : banks)
    {
        managerjobs::CabBankNames bankNames;
        bankNames.bank = bank;
        juce::Array<juce::uint16> locations;
        device->GetCabNames(bank, bankNames.names, bankNames.types, locations);
        names.push_back(bankNames);
    }
    state.entries = managerjobs::BuildCabEntries(names, lumen);
    if (!lumen)
        state.jumpEntries = managerjobs::CabJumpEntries(static_cast<int>(names.size()));
}

void ManagerTabFiller::FillNamTab(ManageDialogState& state)
{
    m_session.title = "Manage NAM";
    if (m_session.links.device == nullptr)
        return;
    juce::Array<device::NamModelInfo> models;
    m_session.links.device->Nam().GetNamModelList(models);
    if (static_cast<juce::uint32>(models.size()) != m_session.links.device->Features().GetNamSlotCount()
        && m_session.listener != nullptr && !state.refreshAsked)
    {
        state.refreshAsked = true;
        m_session.listener->RequestManagerRefresh(kRefreshNamModels);
    }
    state.entries = managerjobs::BuildNamEntries(models);
}

// The list's items, decorated as the tab shows them.
void ManagerTabFiller::MakeItems(ManageDialogState& state, int tab)
{
    state.items.clear();
    const auto look = m_cells.ItemLook();
    for (const auto& entry : state.entries)
        state.items.add(new SLC_ITEM(MakeManagerItem(entry, tab, look)));
}

// What SAVE writes into the cleared slots of each tab, for the connected model.
void ManagerTabFiller::MakeEmptyImages()
{
    const juce::uint8 model =
        m_session.links.device != nullptr ? m_session.links.device->GetModelId() : juce::uint8 { 0 };
    if (m_session.tabStates[0].emptyImage.isEmpty() || m_emptyImagesModel != model)
        m_session.tabStates[0].emptyImage = EmptyPresetDump(model);
    if (m_session.tabStates[1].emptyImage.isEmpty())
        m_session.tabStates[1].emptyImage = EmptyCabImage(kStandardEmptyCabBytes);
    if (m_session.tabStates[2].emptyImage.isEmpty())
        m_session.tabStates[2].emptyImage = EmptyCabImage(kLumenEmptyCabBytes);
    if (m_session.tabStates[3].emptyImage.isEmpty() || m_emptyImagesModel != model)
        m_session.tabStates[3].emptyImage = EmptyNamModel(model);
    m_emptyImagesModel = model;
}
}
