// Feeds arbitrary bytes to the tone page's readers of the service's data: the bytes as a publication date (age and
// date texts) and as the JSON of a tone or a model (captures count, training details).
#include "t3b/AssetRules.h"
#include "t3k/Errors.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = t3k::textFromUtf8(data, size);
    const auto age = t3b::AgeText(text, juce::Time::currentTimeMillis());
    if (t3b::DateText(text).length() > 10 || (age.isNotEmpty() && text.length() < 10))
        __builtin_trap();
    const auto json = t3k::parseJson(data, size);
    const auto details = t3b::ReadTrainingDetails(json);
    if (details.signal.isNotEmpty() && details.signal.substring(0, 1) != details.signal.substring(0, 1).toUpperCase())
        __builtin_trap();
    t3b::CapturesText(json);
    return 0;
}
