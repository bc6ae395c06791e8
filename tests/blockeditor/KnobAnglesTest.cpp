#include "EditorRig.h"
#include "comm/engine/ParamSetRequest.h"
#include "effects/EffectTypes.h"
#include "emulator/EffectCatalogue.h"
#include "emulator/ParamValues.h"
#include "panels/paramrequests/ParamValueReplies.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include <gtest/gtest.h>
#include <map>

namespace knobangles
{
// How a knob shows one value: where its pointer stands and where its value arc starts, in radians.
struct Look
{
    float pointer = 0.0f;
    float arcOrigin = 0.0f;
    juce::String where;
};

// Whether the player reads the knob as a level: its name says so ("Level", "Level 2", "Voice 1 Level").
bool NamesALevel(const juce::String& label)
{
    return juce::StringArray::fromTokens(label, " ", "").contains("Level");
}
}

using KnobAngles = blockeditortest::EditorRig;

// Every knob of every page of every layout variant, built by the editor's control factory over the definitions the
// emulated Kestrel serves and shown at 0 dB as the device's reply shows it: knobs of one kind show it alike, the
// pointer at one angle and the value arc from one origin. A kind is a decibel range (a gain centred on 0 dB points
// straight up and grows from the top); the levels are one kind, whatever block and page they stand on.
TEST_F(KnobAngles, ZeroDecibelsLooksTheSameOnEveryKnobOfOneKind)
{
    std::map<juce::String, std::vector<knobangles::Look>> kinds;
    const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
    ForEveryLayoutControl([&](const effects::EffectLayout& layout, const effects::EffectVariant& variant,
                              const effects::EditorControl& entry, LUMEffectParam& widget) {
        auto* knob = dynamic_cast<paramctrl::KvRotaryKnob*>(&widget);
        const auto* param = knob != nullptr ? catalogue.FindParam(knob->effectId, knob->paramId) : nullptr;
        if (param == nullptr || param->unit != "dB" || param->minimum > 0.0 || param->maximum < 0.0)
            return;
        comm::ParamValueEntry reply;
        reply.effectId = knob->effectId;
        reply.parameterId = knob->paramId;
        reply.value = emulator::NormalizedFromDisplay(*param, 0.0f);
        reply.text = "0.0 dB";
        panels::ShowValueReply(*knob, reply);
        const knobangles::Look look { knob->GetAngle(), knob->GetArcOrigin(),
                                      layout.name + " / " + variant.name + ": " + entry.name + " (" + param->name
                                          + ")" };
        kinds["dB from " + juce::String(param->minimum) + " to " + juce::String(param->maximum)].push_back(look);
        if (knobangles::NamesALevel(param->label))
            kinds["level"].push_back(look);
    });
    ASSERT_GT(kinds["level"].size(), 100u);
    for (const auto& [kind, looks] : kinds)
    {
        const auto& first = looks.front();
        for (const auto& look : looks)
        {
            EXPECT_NEAR(look.pointer, first.pointer, 1e-4f)
                << kind << ": " << look.where << " points elsewhere than " << first.where;
            EXPECT_NEAR(look.arcOrigin, first.arcOrigin, 1e-4f)
                << kind << ": " << look.where << " grows from elsewhere than " << first.where;
        }
    }
    // A gain centred on 0 dB points straight up and shows no arc there.
    const auto& centred = kinds["dB from -12 to 12"];
    ASSERT_FALSE(centred.empty());
    EXPECT_NEAR(centred.front().pointer, 0.0f, 1e-4f);
    EXPECT_NEAR(centred.front().arcOrigin, 0.0f, 1e-4f);
    EXPECT_TRUE(prompts.shown.empty());
}
