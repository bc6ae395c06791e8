// A NAM model record as the device reports it, over arbitrary bytes: the texts the manager shows for it (name and
// gear type) must come out as valid UTF-8.
#include "managerjobs/ManagerEntries.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
bool IsValidText(const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return juce::CharPointer_UTF8::isValidString(utf8, static_cast<int>(std::strlen(utf8)));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    device::NamModelInfo model;
    std::memcpy(model.metadata.data(), data, std::min(size, model.metadata.size()));
    const auto gearType = managerjobs::NamGearType(model);
    juce::Array<device::NamModelInfo> models;
    models.add(model);
    const auto entries = managerjobs::BuildNamEntries(models);
    if (!IsValidText(gearType) || entries.size() != 1 || !IsValidText(entries[0].name)
        || !IsValidText(entries[0].gearType))
        std::abort();
    return 0;
}
