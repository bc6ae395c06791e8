#include "device/CabImport.h"
#include "device/CabBanks.h"
#include "device/KvDeviceManager.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/CaptureCipher.h"
#include "ir/IrFileImport.h"
#include "comm/wire/SysExFunction.h"
#include "app/PlainFile.h"

namespace device
{
namespace
{
constexpr size_t kMinimumImageBytes = 2048;
}

bool KvDeviceManager::PrepareCabUpload(juce::uint32 bank, int slot, const juce::MemoryBlock& image, bool updateName,
                                       juce::MemoryBlock& sysex)
{
    if (!IsUserCabBank(bank) || slot < 0 || image.getSize() < kMinimumImageBytes)
        return false;
    const auto* words = static_cast<const juce::uint32*>(image.getData());
    juce::String name;
    ir::GetCabIrName(words, name);
    juce::uint8 marker = static_cast<const juce::uint8*>(image.getData())[ir::kCabMarkerByte];

    const auto& firmware = Identity().firmware;
    const bool lumenPacking = bank == CAB_BANK_USER_3_LM || marker == ir::MARKER_LUMEN
                              || (firmware.model == comm::MODEL_KESTREL && ir::FirmwareMajor(firmware) >= 22);
    bool packed = false;
    if (!lumenPacking)
    {
        int kind = 0;
        int location = slot;
        if (bank == CAB_BANK_SCRATCHPAD)
            kind = 1;
        else if (bank == CAB_BANK_USER_1)
            kind = 2;
        else if (bank == CAB_BANK_USER_2)
        {
            kind = 2;
            location = slot + 1024;
        }
        if (kind == 0)
            return false;
        packed = ir::PackCabSysexData(words, image.getSize(), kind, static_cast<juce::uint16>(location), firmware,
                                      Identity().deviceInfo.values.data(), sysex);
    }
    else
    {
        if (bank == CAB_BANK_USER_3_LM)
            marker = ir::MARKER_LUMEN;
        packed = ir::PackCabSysexHeader(words, image.getSize(), firmware.model, static_cast<juce::uint8>(bank),
                                        static_cast<juce::uint16>(slot), sysex);
    }
    if (packed && updateName)
        SetCabName(bank, slot, name, CabTypeOfMarker(marker));
    return packed;
}

bool KvDeviceManager::ImportUserCab(juce::uint32 bank, int slot, const juce::MemoryBlock& image)
{
    if (Operations().IsRunning(OP_IMPORT_USER_CAB) || image.getSize() < kMinimumImageBytes)
        return false;
    juce::MemoryBlock sysex;
    // The slot's name changes only once the device has taken the whole upload.
    if (!PrepareCabUpload(bank, slot, image, false, sysex))
        return false;
    juce::String name;
    ir::GetCabIrName(static_cast<const juce::uint32*>(image.getData()), name);
    juce::uint8 marker = static_cast<const juce::uint8*>(image.getData())[ir::kCabMarkerByte];
    if (bank == CAB_BANK_USER_3_LM)
        marker = ir::MARKER_LUMEN;
    return ImportPackedUserCab(bank, slot, sysex, name, CabTypeOfMarker(marker));
}

bool ImportUserCabFromFile(KvDeviceManager& device, ir::IrResampler& resampler, juce::uint32 bank, int slot,
                           const juce::File& file, int mode, int type, juce::String& error)
{
    ir::IR_IMPORT record;
    record.Path = file.getFullPathName();
    const auto extension = file.getFileExtension().toLowerCase();
    juce::MemoryBlock bytes;
    if (extension == ".wav")
    {
        record.Source = ir::IR_SOURCE_WAV;
        resampler.ReadWavIr(file, record);
    }
    else if (!app::IsPlainFile(file) || !file.loadFileAsData(bytes))
    {
        error = "Unable to read " + file.getFullPathName();
        return false;
    }
    else if (extension == ".ir")
    {
        record.Source = ir::IR_SOURCE_IR_FILE;
        if (!ir::ImportIrFile(bytes, record, resampler.Key()) && !resampler.Key())
        {
            error = ir::kNoCipherKeyMessage;
            return false;
        }
    }
    else
    {
        record.Source = ir::IR_SOURCE_SYSEX;
        resampler.ImportCabSysex(bytes, record);
    }
    if (!record.Ok && record.Status != ir::IR_STATUS_VELVET_RAW)
    {
        error = "Not a readable impulse response: " + file.getFileName();
        return false;
    }
    // Full-resolution banks take full-resolution images, processed without minimum phase.
    if (device.IsLumenBank(bank))
    {
        type = ir::CAB_TYPE_LUMEN;
        if (mode == ir::IR_MODE_MINIMUM_PHASE)
            mode = ir::IR_MODE_TRIM;
    }
    juce::MemoryBlock image;
    if (!resampler.ConvertIrToCabSysex(&record, mode, type, image))
    {
        error = resampler.LastError().isNotEmpty() ? resampler.LastError() : "Unable to convert " + file.getFileName();
        return false;
    }
    if (!device.ImportUserCab(bank, slot, image))
    {
        error = "The cab upload could not start.";
        return false;
    }
    return true;
}
}
