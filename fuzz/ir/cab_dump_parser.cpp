// Cab, Lumen and capture dump parsing, import, conversion and re-packing over arbitrary bytes.
#include "ir/CabSysex.h"
#include "ir/CaptureCipher.h"
#include "ir/IrResampler.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ir::CaptureKey key = ir::CipherKey { 1, 2, 3, 4 };
    static ir::IrResampler resampler(key);

    juce::MemoryBlock words;
    if (ir::ParseCabSysex(data, size, words) && words.getSize() % 4 != 0)
        std::abort();
    // An accepted capture holds at least 8192 four-byte words, 32768 bytes.
    if (ir::ParseCaptureDumpSysex(data, size, key, words) && words.getSize() < 8192 * 4)
        std::abort();
    bool full = false;
    ir::IsCabIrFile(data, size, &full);

    const juce::MemoryBlock blob(data, size);
    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_SYSEX;
    // The result is ignored on purpose of coverage: the conversion below also runs on a record
    // whose import was refused.
    resampler.ImportCabSysex(blob, record);
    juce::MemoryBlock image;
    if (resampler.ConvertIrToCabSysex(&record, ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD, image)
        && image.getSize() % 4 != 0)
        std::abort();

    // Short input falls back to model 16 and major 24. The mask keeps the model within 0 to 31, so
    // 0x30 also becomes 16.
    comm::FirmwareVersionInfo firmware;
    firmware.model = size > 0 ? data[0] & 0x1F : 16;
    firmware.major = size > 1 ? data[1] : 24;
    const uint16_t info[5] = { 1, 2, 3, 4, 512 };
    juce::MemoryBlock out;
    ir::ConvertCabSysexForModel(blob, size > 2 ? data[2] & 3 : 1, 0x0C05, firmware, info, out);
    return 0;
}
