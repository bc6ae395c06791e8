// The device's parameter-definition replies as the definition reader stores them: two little-endian words of
// block and parameter id, then the payload. What is stored has usable numbers, keeps them through the
// definitions cache, and gives a range of value strings to read only within the device's values.
#include "device/worker/ValueStringRange.h"
#include "effects/DefinitionReply.h"
#include "effects/DefinitionsCacheFormat.h"
#include "effects/EffectDefinitionSet.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const auto effectId = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    const auto paramId = static_cast<std::uint16_t>(data[2] | (data[3] << 8));
    effects::EffectDefinitionSet definitions;
    if (!definitions.StoreDefinitionReply(effectId, paramId, data + 4, size - 4))
        return 0;
    const auto param = definitions.FindParamForEffect(effectId, paramId);
    if (param == nullptr)
        return 0;
    const auto info = param->GetInfo();
    if (!effects::HasUsableNumbers(info))
        std::abort();
    int first = 0, last = 0;
    if (device::ValueStringRange(info, first, last) && (first > last || first < -65535 || last > 65535))
        std::abort();

    effects::FirmwareStamp firmware;
    const auto bytes = effects::SerializeDefinitionsCache(firmware, definitions);
    const auto cache = effects::ParseDefinitionsCache(bytes.getData(), bytes.getSize());
    if (!cache)
        std::abort();
    const auto again = cache->definitions.FindParamForEffect(effectId, paramId);
    if (again == nullptr || !(again->GetInfo() == info))
        std::abort();
    return 0;
}
