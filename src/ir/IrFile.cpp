#include "ir/IrFile.h"
#include "ir/CabImage.h"
#include "ir/CaptureCipher.h"
#include <cstring>
#include <vector>

namespace ir
{
namespace
{
constexpr size_t kCountOffset = 64;
constexpr size_t kFlagOffset = 112;
constexpr size_t kNameBytes = 64;
}

bool DecipherIrFile(const juce::MemoryBlock& file, juce::MemoryBlock& samples, uint32_t* count, uint8_t* processingFlag,
                    juce::String& name, const CaptureKey& key)
{
    const auto* data = static_cast<const uint8_t*>(file.getData());
    const size_t size = file.getSize();
    if (size < kCountOffset + 4)
        return false;
    CleanIrFileName(data, static_cast<uint32_t>(juce::jmin<size_t>(size, UINT32_MAX)), name);
    uint32_t n = 0;
    std::memcpy(&n, data + kCountOffset, sizeof n);
    if (count != nullptr)
        *count = n;
    if (size < kFlagOffset + 4)
        return false;
    if (processingFlag != nullptr)
        *processingFlag = data[kFlagOffset] & 1;
    // Compared in 64 bits so a huge count cannot wrap.
    if (static_cast<uint64_t>(size) < kIrFileSamplesOffset + 4ull * n)
        return false;
    if (!key)
        return false;

    std::vector<uint32_t> words(n);
    if (n > 0)
        std::memcpy(words.data(), data + kIrFileSamplesOffset, 4ull * n);
    DecipherBlocks(words.data(), n, *key);
    samples.reset();
    samples.setSize(static_cast<size_t>(n) * sizeof(double), true);
    auto* out = static_cast<double*>(samples.getData());
    for (uint32_t i = 0; i < n; ++i)
        out[i] = static_cast<double>(comm::WordToFloat(words[i]));
    return true;
}

bool BuildIrFile(const juce::String& name, const double* samples, uint32_t count, const CaptureKey& key,
                 juce::MemoryBlock& out)
{
    if (!key || (samples == nullptr && count > 0))
        return false;
    out.reset();
    out.setSize(kIrFileSamplesOffset + 4ull * count, true);
    auto* data = static_cast<uint8_t*>(out.getData());
    const juce::String padded = PadIrName(name, 1);
    for (int i = 0; i < juce::jmin(padded.length(), static_cast<int>(kNameBytes)); ++i)
        data[i] = static_cast<uint8_t>(padded[i] & 0xFF);
    std::memcpy(data + kCountOffset, &count, sizeof count);

    std::vector<uint32_t> words(count);
    for (uint32_t i = 0; i < count; ++i)
        words[i] = comm::FloatToWord(static_cast<float>(samples[i]));
    EncipherBlocks(words.data(), count, *key);
    if (count > 0)
        std::memcpy(data + kIrFileSamplesOffset, words.data(), 4ull * count);
    return true;
}

juce::String WriteIrFile(const juce::File& target, const juce::String& name, const double* samples, uint32_t count,
                         const CaptureKey& key)
{
    juce::MemoryBlock block;
    if (!BuildIrFile(name, samples, count, key, block))
        return kNoCipherKeyMessage;
    juce::TemporaryFile temp(target);
    if (!temp.getFile().replaceWithData(block.getData(), block.getSize()))
        return "Unable to write " + temp.getFile().getFullPathName();
    if (!temp.overwriteTargetFileWithTemporary())
        return "Unable to replace " + target.getFullPathName();
    return {};
}
}
