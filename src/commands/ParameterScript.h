#pragma once
#include "effects/ParamDefinition.h"
#include "comm/wire/CommandIds.h"
#include <juce_core/juce_core.h>
#include <functional>
#include <optional>
#include <vector>

// The parameter import script: an XML file whose PARAMETER elements each set one parameter of one block.
namespace commands
{
// One parameter set the script asks for: kSetValue sends a value, kSetValueAsPanel a normalised value.
struct ScriptParameterSet
{
    juce::uint16 effectId = 0;
    juce::uint16 paramId = 0;
    juce::uint32 command = comm::CommandIds::kSetValue;
    float value = 0.0f;

    bool operator==(const ScriptParameterSet& other) const
    {
        return effectId == other.effectId && paramId == other.paramId && command == other.command
               && value == other.value;
    }
};

// What the script reader asks of the effect model.
struct ScriptLookups
{
    // The parameter id of a name for a block type, -1 when unknown.
    std::function<int(int blockType, const juce::String& name)> paramIdByName;
    // The device's definition of a parameter, none when it has not described it.
    std::function<std::optional<effects::ParamInfo>(juce::uint16 effectId, juce::uint16 paramId)> definition;
    // Firmware 31 or later sends unit-kind-6 values divided by the scale.
    bool firmware31 = false;
};

// The effect id of a script's effect name ("ID_DISTORT1"), -1 when the table lacks it.
int ScriptEffectId(const juce::String& name);

// The value and command a script value is sent with, by the definition's unit kind and scale.
ScriptParameterSet ConvertScriptValue(juce::uint16 effectId, juce::uint16 paramId, double value,
                                      const std::optional<effects::ParamInfo>& definition, bool firmware31);

// False when root is not a "PARAM_IMPORT_SCRIPT"; otherwise the sets of its usable PARAMETER elements, in
// document order. Elements naming an unknown effect or parameter, a block the device lacks, or a value that is
// not a finite number are skipped.
bool ReadParameterScript(const juce::XmlElement& root, const ScriptLookups& lookups,
                         std::vector<ScriptParameterSet>& sets);
}
