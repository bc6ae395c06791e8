#include "bundle/PresetCabBundleThread.h"
#include "bundle/BundleBlockParams.h"
#include "bundle/BundleMemberNames.h"
#include "device/CabBanks.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectManager.h"
#include "nam/NamSysEx.h"

namespace bundle
{
namespace
{
constexpr juce::uint32 kDumpTimeoutMs = 10000;
constexpr int kCurrentPresetLocation = 0x7F;
constexpr int kNamNameChars = 32;

bool IsEmptyName(const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() || trimmed == kEmptySlotName;
}

juce::StringArray MemberNamesOf(const juce::OwnedArray<BUNDLE_CAB_DATA>& cabs)
{
    juce::StringArray names;
    for (const auto* cab : cabs)
        names.add(cab->file);
    return names;
}

juce::StringArray MemberNamesOf(const juce::OwnedArray<BUNDLE_NAM_DATA>& nams)
{
    juce::StringArray names;
    for (const auto* nam : nams)
        names.add(nam->file);
    return names;
}

// Where a cab dump request finds an IR of a user bank.
int CabDumpLocation(int bank, int number)
{
    switch (bank)
    {
        case device::CAB_BANK_USER_1:
        case device::CAB_BANK_USER_2: return bank * 1024 + number;
        case device::CAB_BANK_SCRATCHPAD: return 4096 + number;
        case device::CAB_BANK_USER_3_LM: return 6144 + number;
        default: return -1;
    }
}
}

int PresetCabBundleThread::BlockValues::At(int channel, int param, int fallback) const
{
    if (param < 0)
        return fallback;
    const auto index = static_cast<size_t>(channel) * static_cast<size_t>(perChannel) + static_cast<size_t>(param);
    if (param >= perChannel || index >= values.size())
        return fallback;
    return static_cast<int>(values[index]);
}

PresetCabBundleThread::PresetCabBundleThread(device::KvDeviceManager& model, BUNDLE_DATA& record,
                                             const device::WorkerLinks& links, const comm::FirmwareVersionInfo& facts,
                                             const app::GlobalConfiguration* settings)
    : DeviceManagerThread(links, facts, "PresetCabBundleThread"), m_model(model), m_record(record),
      m_settings(settings), m_resampler(model.GetCaptureKey())
{
}

PresetCabBundleThread::~PresetCabBundleThread()
{
    StopAndWait();
}

void PresetCabBundleThread::StartExport()
{
    if (isThreadRunning())
        return;
    m_export = true;
    m_bundle.Clear();
    m_bundle.deviceId = static_cast<juce::uint16>(Facts().model);
    m_bundle.deviceMajor = static_cast<int>(Facts().major);
    m_bundle.deviceMinor = static_cast<int>(Facts().minor);
    StartJob(0, 0);
}

void PresetCabBundleThread::StartImport()
{
    if (isThreadRunning())
        return;
    m_export = false;
    m_bundle = m_record;
    StartJob(0, 0);
}

void PresetCabBundleThread::Finish()
{
    if (m_export && !isThreadRunning())
        m_record = m_bundle;
}

void PresetCabBundleThread::run()
{
    if (Links().engine == nullptr)
        return;
    if (m_export)
        RunExport();
    else
        RunImport();
}

void PresetCabBundleThread::RunExport()
{
    SetProgressText("Preset Bundle: initializing");
    m_pivotCab = m_model.Features().IsPivotCabSupported();
    if (!QueryCurrentState(true) || ShouldExit())
        return;
    const auto raw = GetHeldState();
    device::PresetStateBlock state;
    if (!device::PresetStateBlock::Parse(raw.data(), raw.size(), state))
        return;
    SetProgressText("Preset Bundle: Reading current preset data");
    if (!ReadPreset(state) || ShouldExit())
        return;
    juce::Array<int> walked;
    for (const auto& cell : state.cells)
    {
        const int effectId = cell.effectId;
        const bool carriesItems = IsCabinetBlock(effectId) || IsIrPlayerBlock(effectId) || IsNamPlayerBlock(effectId);
        if (!carriesItems || !walked.addIfNotAlreadyThere(effectId))
            continue;
        BlockValues block;
        if (!ReadBlock(effectId, block) || ShouldExit())
            return;
        AddBlockEntries(block);
        if (ShouldExit())
            return;
    }
}

// False when the dump did not come: the export then ends with an empty bundle. A dump that does not parse
// keeps the bundle without entries.
bool PresetCabBundleThread::ReadPreset(const device::PresetStateBlock& state)
{
    comm::CompletedDump dump;
    juce::MemoryBlock bytes;
    if (!RequestDump(comm::RequestPresetDump(Facts().model, kCurrentPresetLocation, kCurrentPresetLocation, 0),
                     kDumpTimeoutMs, dump, bytes))
        return false;
    comm::PresetDumpImage image;
    if (!comm::ParsePresetDump(dump, image))
        return false;
    m_bundle.data = bytes;
    m_bundle.location = static_cast<int>(state.presetNumber);
    m_bundle.name = state.presetName.trim();
    m_bundle.file = PresetMemberName(m_bundle.name);
    return true;
}

bool PresetCabBundleThread::ReadBlock(int effectId, BlockValues& block)
{
    device::BlockStateRecord info;
    if (!QueryBlockState(static_cast<juce::uint32>(effectId), info))
        return false;
    comm::BlockDumpImage image;
    if (!ReadBlockDump(static_cast<juce::uint16>(effectId), image, nullptr))
        return false;
    block.effectId = effectId;
    block.channels = static_cast<int>(info.ChannelCount());
    block.perChannel = static_cast<int>(info.ParameterCount());
    if (block.perChannel <= 0 && block.channels > 0)
        block.perChannel = static_cast<int>(image.values.size()) / block.channels;
    block.values.assign(image.values.begin(), image.values.end());
    return true;
}

void PresetCabBundleThread::AddBlockEntries(const BlockValues& block)
{
    const bool irPlayer = IsIrPlayerBlock(block.effectId);
    const bool nam = IsNamPlayerBlock(block.effectId);
    for (int channel = 0; channel < block.channels && !ShouldExit(); ++channel)
    {
        const auto letter = juce::String::charToString(static_cast<juce::juce_wchar>('A' + channel));
        if (nam)
        {
            SetProgressText("Preset Bundle: Read NAM Player channel " + letter);
            AddNamEntry(block, channel);
            continue;
        }
        SetProgressText((irPlayer ? "Preset Bundle: Read IR Player channel " : "Preset Bundle: Read Cab channel ")
                        + letter);
        const bool pivotCab = !irPlayer && m_pivotCab && block.At(channel, kCabinetModeParam, 0) != 0;
        const int slots = irPlayer ? 2 : 4;
        for (int slot = 0; slot < slots && !ShouldExit(); ++slot)
            if (auto entry = ReadCabSlot(block, channel, slot, pivotCab))
            {
                entry->cabId = block.effectId;
                entry->channel = channel;
                entry->slotIndex = slot;
                m_bundle.cabs.add(entry.release());
            }
    }
}

std::unique_ptr<BUNDLE_CAB_DATA> PresetCabBundleThread::ReadCabSlot(const BlockValues& block, int channel, int slot,
                                                                    bool pivotCab)
{
    const bool irPlayer = IsIrPlayerBlock(block.effectId);
    const auto params = ExportIrSlotParams(irPlayer, slot, pivotCab);
    const int bank = block.At(channel, params.bank, kPivotCabBank);
    const int number = block.At(channel, params.number, 0);
    const int companion = block.At(channel, params.companion, 0);
    const int slotCount = Facts().model == 0 ? 4 : IrSlotsPerCabChannel(static_cast<int>(Facts().model));
    if (slot >= slotCount)
        return nullptr;
    juce::String name;
    if (!ReadCabName(pivotCab, slot, bank, number, name))
        return nullptr;

    for (const auto* earlier : m_bundle.cabs)
        if (earlier->bank == bank && earlier->number == number)
        {
            auto copy = std::make_unique<BUNDLE_CAB_DATA>(*earlier);
            copy->shared = true;
            copy->slotValue = companion;
            return copy;
        }

    auto entry = std::make_unique<BUNDLE_CAB_DATA>();
    entry->bank = bank;
    entry->number = number;
    entry->name = name;
    entry->slotValue = companion;
    if (pivotCab || !m_model.IsUserCabBank(static_cast<juce::uint32>(bank)))
        return entry;
    entry->file = UniqueMemberName(kCabFolder, name, MemberNamesOf(m_bundle.cabs));
    ReadCabData(*entry);
    return entry;
}

bool PresetCabBundleThread::ReadCabName(bool pivotCab, int slot, int bank, int number, juce::String& name) const
{
    if (!pivotCab)
    {
        juce::uint32 type = 0;
        if (bank < 0 || !m_model.GetCabBankInfo(static_cast<juce::uint32>(bank), number, name, type))
            return false;
        name = device::DisplayedCabName(name);
        return true;
    }
    if (!m_pivotCab || slot >= 4)
        return false;
    name.clear();
    if (Links().effects != nullptr)
        if (const auto definition =
                Links().effects->FindParamDef(static_cast<std::uint32_t>(device::kCabNamesEffectId),
                                              static_cast<std::uint32_t>(kPivotCabNumberParam + slot)))
            definition->GetValueText(number, name);
    return true;
}

void PresetCabBundleThread::ReadCabData(BUNDLE_CAB_DATA& entry)
{
    comm::CompletedDump dump;
    juce::MemoryBlock bytes;
    if (m_model.IsLumenBank(static_cast<juce::uint32>(entry.bank)))
    {
        comm::LumenIrDumpImage image;
        if (RequestDump(comm::RequestLumenIrDump(Facts().model, static_cast<uint32_t>(entry.bank),
                                                 static_cast<uint32_t>(entry.number)),
                        kDumpTimeoutMs, dump, bytes)
            && comm::ParseLumenIrDump(dump, image))
            entry.data = bytes;
        return;
    }
    const int location = CabDumpLocation(entry.bank, entry.number);
    comm::CabDumpImage image;
    if (location >= 0
        && RequestDump(comm::RequestCabDump(Facts().model, static_cast<uint32_t>(location)), kDumpTimeoutMs, dump,
                       bytes)
        && comm::ParseCabDump(dump, image))
        entry.data = bytes;
}

void PresetCabBundleThread::AddNamEntry(const BlockValues& block, int channel)
{
    const int slot = block.At(channel, kNamSlotParam, -1);
    if (slot < 0 || slot >= static_cast<int>(m_model.Features().GetNamSlotCount()))
        return;
    std::unique_ptr<BUNDLE_NAM_DATA> entry;
    for (const auto* earlier : m_bundle.nams)
        if (earlier->slot == slot)
        {
            entry = std::make_unique<BUNDLE_NAM_DATA>(*earlier);
            entry->shared = true;
            break;
        }
    if (entry == nullptr)
        entry = ReadNamModel(slot);
    if (entry == nullptr)
        return;
    entry->namId = block.effectId;
    entry->channel = channel;
    m_bundle.nams.add(entry.release());
}

std::unique_ptr<BUNDLE_NAM_DATA> PresetCabBundleThread::ReadNamModel(int slot)
{
    device::NamModelInfo info;
    if (m_model.Nam().GetNamModelInfo(slot, info) && IsEmptyName(info.Name()))
        return nullptr;
    comm::CompletedDump dump;
    juce::MemoryBlock bytes;
    if (!RequestDump(comm::RequestNamModelDump(Facts().model, 0, static_cast<uint32_t>(slot)), kDumpTimeoutMs, dump,
                     bytes))
        return nullptr;
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 modelSlot = 0;
    if (!LUM_NAM::ParseNamModelSyx(bytes, *model, bank, modelSlot))
        return nullptr;
    const auto name =
        juce::String(juce::CharPointer_UTF8(model->metadata.name), static_cast<size_t>(kNamNameChars)).trim();
    if (IsEmptyName(name))
        return nullptr;
    auto entry = std::make_unique<BUNDLE_NAM_DATA>();
    entry->slot = slot;
    entry->name = name;
    entry->data = bytes;
    entry->file = UniqueMemberName(kNamFolder, name, MemberNamesOf(m_bundle.nams));
    return entry;
}

device::BundleWorkerFactory MakeBundleWorkerFactory(BUNDLE_DATA& record, const app::GlobalConfiguration* settings)
{
    return [&record, settings](device::NexoDeviceManager& model, const device::WorkerLinks& links,
                               const comm::FirmwareVersionInfo& facts) -> std::unique_ptr<device::BundleWorker> {
        auto* kestrel = dynamic_cast<device::KvDeviceManager*>(&model);
        if (kestrel == nullptr)
            return nullptr;
        return std::make_unique<PresetCabBundleThread>(*kestrel, record, links, facts, settings);
    };
}
}
