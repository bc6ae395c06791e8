// .ir capture files over arbitrary bytes: read, convert, and written back the same.
#include "ir/CaptureCipher.h"
#include "ir/IrFile.h"
#include "ir/IrFileImport.h"
#include "ir/IrResampler.h"
#include <cstdint>
#include <cstdlib>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ir::CaptureKey key = ir::CipherKey { 1, 2, 3, 4 };
    static ir::IrResampler resampler(key);

    const juce::MemoryBlock file(data, size);
    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_IR_FILE;
    if (!ir::ImportIrFile(file, record, key))
        return 0;
    const auto count = static_cast<uint32_t>(record.SampleCount());
    // A file has 176 bytes besides its samples and four bytes for each, so 2048 samples need 8368.
    // The 4ull keeps the product in 64 bits, where a large count cannot wrap.
    if (176 + 4ull * count > size)
        std::abort();
    juce::MemoryBlock image;
    // The check above proves at least 176 bytes, so both reads are in range. Each choice comes out
    // as 1 to 3.
    resampler.ConvertIrToCabSysex(&record, data[0] % 3 + 1, data[1] % 3 + 1, image);

    juce::MemoryBlock rebuilt;
    if (!ir::BuildIrFile(record.Name, record.SampleData(), count, key, rebuilt))
        std::abort();
    // Samples survive a write and read.
    ir::IR_IMPORT again;
    if (!ir::ImportIrFile(rebuilt, again, key) || again.SampleCount() != count)
        std::abort();
    for (uint32_t i = 0; i < count; ++i)
    {
        const double a = record.SampleData()[i];
        const double b = again.SampleData()[i];
        // NaN never equals itself, so a pair of NaNs has to be accepted separately.
        if (!(a == b || (std::isnan(a) && std::isnan(b))))
            std::abort();
    }
    return 0;
}
