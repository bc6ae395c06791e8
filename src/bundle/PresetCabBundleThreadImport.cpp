#include "bundle/BundleBlockParams.h"
#include "bundle/BundleContentCheck.h"
#include "bundle/PresetCabBundleThread.h"
#include "app/GlobalConfiguration.h"
#include "comm/wire/CommandIds.h"
#include "device/DeviceRecords.h"
#include "device/KvDeviceManager.h"
#include "nam/NamModel.h"
#include "nam/NamSysEx.h"

namespace bundle
{
namespace
{
constexpr juce::uint16 kEditBufferLocation = 0x7F;
constexpr int kNamBank = 0;

juce::uint32 NamRecordCommand(juce::uint32 modelId)
{
    return modelId == 16 ? 136u : (modelId == 18 ? 177u : 0u);
}

// Whether an earlier selected NAM entry already writes the same model to the same slot.
bool WrittenBefore(const juce::OwnedArray<BUNDLE_NAM_DATA>& nams, int index)
{
    jassert(juce::isPositiveAndBelow(index, nams.size()));
    const auto& entry = *nams[index];
    for (int i = 0; i < index; ++i)
        if (nams[i]->selected && nams[i]->slot == entry.slot && nams[i]->file == entry.file)
            return true;
    return false;
}
}

// NAM models first, so the preset's references find them; then the preset; then the IRs.
void PresetCabBundleThread::RunImport()
{
    WriteNamModels();
    if (m_bundle.importPreset && !ShouldExit())
        WritePreset();
    if (!ShouldExit())
        WriteIrs();
}

void PresetCabBundleThread::WriteNamModels()
{
    const int slotCount = static_cast<int>(m_model.Features().GetNamSlotCount());
    for (int i = 0; i < m_bundle.nams.size() && !ShouldExit(); ++i)
    {
        const auto& entry = *m_bundle.nams[i];
        if (!entry.selected || WrittenBefore(m_bundle.nams, i) || entry.slot < 0 || entry.slot >= slotCount)
            continue;
        SetProgressText("Writing NAM model \"" + entry.name + "\"");
        if (WriteNamModel(entry) && !ShouldExit())
            ReadBackNamRecord(entry.slot);
    }
}

// Only a member that is one NAM model transfer is sent, repacked for its destination and the connected model.
bool PresetCabBundleThread::WriteNamModel(const BUNDLE_NAM_DATA& entry)
{
    if (!IsOneNamTransfer(entry.data))
        return false;
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (!LUM_NAM::ParseNamModelSyx(entry.data, *model, bank, slot))
        return false;
    std::vector<juce::MidiMessage> messages;
    LUM_NAM::PackNamModelSysEx(*model, kNamBank, entry.slot, static_cast<int>(Facts().model), messages);
    juce::MemoryBlock bytes;
    for (const auto& message : messages)
        bytes.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    return !bytes.isEmpty() && SendMultiMessageAndWait(bytes);
}

void PresetCabBundleThread::ReadBackNamRecord(int slot)
{
    const auto command = NamRecordCommand(Facts().model);
    if (command == 0 || !RequestCommand(command, [slot](comm::CommandRecord& r) {
            r.arg1 = 0;
            r.arg2 = 0;
            r.arg3 = static_cast<juce::uint32>(slot);
            r.payloadLength = 0;
        }))
        return;
    const auto& reply = Codec().reply;
    if (reply.payloadLength != device::NamModelInfo::kRecordSize)
        return;
    device::NamModelInfo info;
    info.Parse(reply.payload.data(), reply.payloadLength);
    m_model.Nam().SetNamModelInfo(slot, info);
}

// The preset goes into the edit buffer of its destination; only once it is there are its references pointed at
// the imported items and the edit stored. A failed request ends the phase without storing.
void PresetCabBundleThread::WritePreset()
{
    SetProgressText("Writing preset " + juce::String(m_bundle.location + Links().presetDisplayOffset));
    if (!SendPresetDump() || ShouldExit())
        return;
    SetProgressText("Updating the preset's cabinet locations...");
    if (!UpdateCabReferences() || ShouldExit())
        return;
    SetProgressText("Updating the preset's NAM model locations...");
    if (!UpdateNamReferences() || ShouldExit())
        return;
    SavePreset(static_cast<juce::uint32>(m_bundle.location));
}

// A member that is not one preset dump of a model the device accepts sends nothing, not even the preset change.
bool PresetCabBundleThread::SendPresetDump()
{
    auto dump = m_bundle.data;
    juce::uint8 model = 0;
    if (!IsOnePresetDump(dump, model) || !m_model.CheckSysExHeader(dump)
        || !m_model.SetPresetDestination(kEditBufferLocation, kEditBufferLocation, dump))
        return false;
    if (!ChangePreset(static_cast<juce::uint32>(m_bundle.location)) || ShouldExit())
        return false;
    return SendMultiMessageAndWait(dump);
}

// Sets parameters of one channel of a block, then selects the block's channel again as it was.
bool PresetCabBundleThread::PointBlockAt(int effectId, int channel, const std::vector<std::pair<int, int>>& values)
{
    const auto block = static_cast<juce::uint32>(effectId);
    juce::uint32 saved = 0;
    if (!QueryBlockChannel(block, saved) || !SetBlockChannel(block, static_cast<juce::uint32>(channel)))
        return false;
    for (const auto& [param, value] : values)
        if (!SendCommand(block, static_cast<juce::uint32>(param), comm::CommandIds::kSetValue,
                         static_cast<float>(value)))
            return false;
    return SetBlockChannel(block, saved);
}

// Each selected entry is one reference of the preset, shared ones too. An entry of a block that holds no IRs
// (only a hand-made file has one) changes nothing.
bool PresetCabBundleThread::UpdateCabReferences()
{
    for (const auto* entry : m_bundle.cabs)
    {
        if (ShouldExit())
            return false;
        const bool irPlayer = IsIrPlayerBlock(entry->cabId);
        if (!entry->selected || (!irPlayer && !IsCabinetBlock(entry->cabId)))
            continue;
        const auto params = ImportIrSlotParams(irPlayer, entry->slotIndex);
        if (!PointBlockAt(entry->cabId, entry->channel,
                          { { params.bank, entry->bank }, { params.number, entry->number } }))
            return false;
    }
    return true;
}

bool PresetCabBundleThread::UpdateNamReferences()
{
    for (const auto* entry : m_bundle.nams)
    {
        if (ShouldExit())
            return false;
        if (!entry->selected || !IsNamPlayerBlock(entry->namId))
            continue;
        if (!PointBlockAt(entry->namId, entry->channel, { { kNamSlotParam, entry->slot } }))
            return false;
    }
    return true;
}

void PresetCabBundleThread::WriteIrs()
{
    for (const auto* entry : m_bundle.cabs)
    {
        if (ShouldExit())
            return;
        if (entry->selected && entry->bank >= 0 && m_model.IsUserCabBank(static_cast<juce::uint32>(entry->bank)))
            WriteIr(*entry);
    }
}

// The IR is read from its dump and converted for its destination; a dump that does not read or convert, or a
// destination the device model cannot prepare an upload for, sends nothing.
void PresetCabBundleThread::WriteIr(const BUNDLE_CAB_DATA& entry)
{
    SetProgressText("Writing IR \"" + entry.name + "\"");
    ir::IR_IMPORT record;
    m_resampler.ImportCabSysex(entry.data, record);
    if (!record.Ok && record.Status != 4)
        return;
    // Without a settings store the IR goes as it is, in the standard format every firmware reads.
    int mode = m_settings != nullptr ? m_settings->m_irProcessingMode : ir::IR_MODE_NONE;
    int format = m_settings != nullptr ? m_settings->m_irOutputFormat : ir::CAB_TYPE_STANDARD;
    const auto bank = static_cast<juce::uint32>(entry.bank);
    if (m_model.IsLumenBank(bank))
    {
        mode = mode == ir::IR_MODE_MINIMUM_PHASE ? ir::IR_MODE_TRIM : mode;
        format = ir::CAB_TYPE_LUMEN;
    }
    juce::MemoryBlock image;
    if (!m_resampler.ConvertIrToCabSysex(&record, mode, format, image))
        return;
    juce::MemoryBlock sysex;
    if (!m_model.PrepareCabUpload(bank, entry.number, image, true, sysex) || sysex.isEmpty() || ShouldExit())
        return;
    SendMultiMessageAndWait(sysex);
}
}
