// WAV bytes through JUCE's reader and the resampler.
#include "ir/IrResampler.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ir::IrResampler resampler(std::nullopt);
    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_WAV;
    // The false makes the stream read the input in place instead of copying it.
    resampler.ReadWavIr(std::make_unique<juce::MemoryInputStream>(data, size, false), "fuzz", record);
    if (!record.Ok)
        return 0;
    // An accepted WAV has exactly 65536 samples; a stereo one also fills Samples2 with as many
    // doubles, 524288 bytes.
    if (record.SampleCount() != 65536 || (record.Stereo && record.Samples2.getSize() != 65536 * sizeof(double)))
        std::abort();
    return 0;
}
