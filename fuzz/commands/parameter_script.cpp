// Fuzzes the parameter import script: any bytes must parse to nothing or to sets of known blocks with finite
// values, through the same guarded XML parse the editor uses.
#include "app/GuardedXml.h"
#include "commands/ParameterScript.h"
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto root = app::ParseXml(data, size);
    if (root == nullptr)
        return 0;
    commands::ScriptLookups lookups;
    lookups.paramIdByName = [](int, const juce::String& name) { return name.length() % 4 == 0 ? -1 : name.length(); };
    lookups.definition = [](juce::uint16, juce::uint16 paramId) {
        std::optional<effects::ParamInfo> info;
        if (paramId % 2 == 0)
            info = effects::ParamInfo {};
        return info;
    };
    std::vector<commands::ScriptParameterSet> sets;
    if (!commands::ReadParameterScript(*root, lookups, sets) && !sets.empty())
        __builtin_trap();
    for (const auto& set : sets)
        if (!std::isfinite(set.value) || set.effectId == 0)
            __builtin_trap();
    return 0;
}
