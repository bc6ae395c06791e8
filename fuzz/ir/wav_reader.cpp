// WAV bytes through JUCE's reader, resampling and conversion.
#include "ir/IrResampler.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ir::IrResampler resampler;
    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_WAV;
    resampler.ReadWavIr(std::make_unique<juce::MemoryInputStream>(data, size, false), "fuzz", record);
    if (!record.Ok)
        return 0;
    if (record.SampleCount() != 65536 || (record.Stereo && record.Samples2.getSize() != 65536 * sizeof(double)))
        std::abort();
    record.Channel = record.Stereo ? 2 : 1;
    juce::MemoryBlock image;
    resampler.ConvertIrToCabSysex(&record, ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_STANDARD, image);
    return 0;
}
