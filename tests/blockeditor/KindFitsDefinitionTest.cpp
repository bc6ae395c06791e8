#include "EditorRig.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/readout/KestrelReadout.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/ControlKinds.h"
#include "emulator/ParamValues.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include <gtest/gtest.h>

namespace kindfitsdefinition
{
// What a built widget lets a player do with a value.
enum class Shown
{
    noValue, // a label, meter, graph, action button, name readout or cab control: not judged here
    turned, // a knob or slider
    typed, // a number readout
    picked, // a drop-down
    switched // a toggle
};

Shown ShownBy(LUMEffectParam* widget)
{
    if (dynamic_cast<paramctrl::KvDropDownCtrl*>(widget) != nullptr)
        return Shown::picked;
    if (dynamic_cast<paramctrl::KvToggleCtrl*>(widget) != nullptr)
        return Shown::switched;
    if (dynamic_cast<LUMRotaryKnob*>(widget) != nullptr || dynamic_cast<LUMSliderComponent*>(widget) != nullptr)
        return Shown::turned;
    if (dynamic_cast<KestrelReadout*>(widget) != nullptr)
        return Shown::typed;
    return Shown::noValue;
}

const char* NameOf(Shown shown)
{
    switch (shown)
    {
        case Shown::noValue: return "no value";
        case Shown::turned: return "turned";
        case Shown::typed: return "typed";
        case Shown::picked: return "picked";
        case Shown::switched: return "switched";
    }
    return "";
}

// Why the widget does not fit what the definition says of its parameter; empty when it fits. Value kinds: 0 a
// continuous value, 1 and 10 to 12 a list, 2 a switch, 13 a momentary press, 14 a whole number.
juce::String Misfit(Shown shown, const effects::ParamDefinition& definition, int layoutKind)
{
    if (shown == Shown::noValue)
        return {};
    const int valueKind = definition.GetInfo().ValueKind();
    const int texts = definition.GetValueTextCount();
    switch (valueKind)
    {
        case 0:
            return shown == Shown::turned || shown == Shown::typed ? juce::String() : "a continuous value not turned";
        case 1:
        case 10:
        case 11:
        case 12:
            // A Scene MIDI field types the number of a list of numbers.
            if (shown == Shown::typed && layoutKind == effects::ControlKind::kReadoutMidiBlock)
                return {};
            return shown == Shown::picked || (shown == Shown::switched && texts == 2)
                       ? juce::String()
                       : "a list of " + juce::String(texts) + " values not picked";
        case 2:
        case 13: return shown == Shown::switched ? juce::String() : "a switch not switched";
        case 14: return shown == Shown::typed || shown == Shown::picked ? juce::String() : "a whole number not typed";
        default: return {};
    }
}

class KindFitsDefinition : public blockeditortest::EditorRig
{
protected:
    // Makes the device describe the parameter as of the value kind, with these value texts.
    void Describe(juce::uint16 effectId, int paramId, int valueKind, const juce::StringArray& texts)
    {
        const auto definition = effects.FindParamDef(effectId, static_cast<std::uint32_t>(paramId));
        ASSERT_NE(definition, nullptr) << effectId << "/" << paramId;
        auto info = definition->GetInfo();
        info.typeWord = static_cast<std::uint32_t>(valueKind) << 4;
        info.minimum = 0.0f;
        info.maximum = static_cast<float>(juce::jmax(1, texts.size() - 1));
        info.valueWord = texts.isEmpty() ? 0 : -2;
        definition->SetInfo(info);
        definition->SetValueTexts(texts);
    }

    // Puts the block in the preset, sets its type (the index of its type's value) and opens it on the tab.
    void OpenPage(juce::uint16 effectId, int type, int pageNumber, const juce::String& pageName, int cell)
    {
        SelectPlacedBlock(effectId, cell);
        // The block's variants follow its type parameter.
        const auto* info = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(effectId));
        ASSERT_TRUE(info != nullptr && info->typeParam >= 0);
        const int typeId = info->typeParam;
        const auto* typeParam = emulator::EffectCatalogue::BuiltIn().FindParam(effectId, typeId);
        ASSERT_NE(typeParam, nullptr);
        SetEmulatorValue(effectId, typeId, editor->GetChannel(),
                         emulator::NormalizedFromDisplay(*typeParam, static_cast<float>(type)));
        ASSERT_TRUE(RefreshUntil([&] {
            const auto* variant = editor->GetVariant();
            return variant != nullptr && variant->values.contains(type) && editor->GetPageTab(pageNumber)->isVisible();
        })) << "the type brings its variant";
        auto* tab = editor->GetPageTab(pageNumber);
        ASSERT_EQ(tab->getText(), pageName);
        tab->PostChangeOf(Activated, 0, true);
        ASSERT_TRUE(RefreshUntil([&] { return editor->GetPage() != nullptr && editor->GetPage()->name == pageName; }));
    }

    LUMEffectParam* ControlOf(int paramId) const
    {
        for (auto* control : editor->GetParamControls())
            if (control->paramId == paramId)
                return control;
        return nullptr;
    }
};
}

using kindfitsdefinition::KindFitsDefinition;

// Every control of every page of every layout variant, built by the editor's control factory over the definitions
// the emulated Kestrel serves, lets the player set its parameter as the definition describes it: a list is picked,
// a switch switched, a whole number typed and a continuous value turned or typed.
TEST_F(KindFitsDefinition, EveryLayoutControlFitsItsParametersDefinition)
{
    int judged = 0;
    ForEveryLayoutControl([&](const effects::EffectLayout& layout, const effects::EffectVariant& variant,
                              const effects::EditorControl& entry, LUMEffectParam& widget) {
        const auto definition = effects.FindParamDef(widget.effectId, widget.paramId);
        if (definition == nullptr)
            return;
        const auto shown = kindfitsdefinition::ShownBy(&widget);
        EXPECT_EQ(kindfitsdefinition::Misfit(shown, *definition, entry.kind), juce::String())
            << layout.name << " / " << variant.name << ": " << entry.name << " ("
            << effects::ControlKindName(entry.kind) << ")";
        judged += shown == kindfitsdefinition::Shown::noValue ? 0 : 1;
    });
    EXPECT_GT(judged, 3000);
    EXPECT_TRUE(prompts.shown.empty());
}

// Where the device describes a parameter otherwise than the layout's kind shows it, the page the player opens
// shows the parameter as the device describes it: the layout names a kind, the definition decides.
TEST_F(KindFitsDefinition, PageShowsAParameterAsItsDefinitionDescribesIt)
{
    struct Case
    {
        int blockType;
        int type;
        int pageNumber;
        const char* pageName;
        int paramId;
        int valueKind;
        juce::StringArray texts;
        kindfitsdefinition::Shown want;
    };
    using kindfitsdefinition::Shown;
    const Case cases[] = {
        { 25, 2, 2, "Filter", 41, 2, { "Off", "On" }, Shown::switched }, // Drive, Hard Clip Distortion: Tone Switch
        { 59, 2, 2, "Shape", 4, 1, { "Soft", "Hard", "Wave" }, Shown::picked }, // Dynamic Distortion: Clip Type
        { 13, 7, 3, "Dual", 29, 1, { "None", "1/4", "1/8" }, Shown::picked }, // Delay, Dual: Tempo R
    };
    int cell = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.blockType) + " " + c.pageName);
        const auto effectId = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(c.blockType));
        ASSERT_NO_FATAL_FAILURE(Describe(effectId, c.paramId, c.valueKind, c.texts));
        ASSERT_NO_FATAL_FAILURE(OpenPage(effectId, c.type, c.pageNumber, c.pageName, cell++));
        auto* control = ControlOf(c.paramId);
        ASSERT_NE(control, nullptr) << "the page shows the parameter";
        EXPECT_STREQ(kindfitsdefinition::NameOf(kindfitsdefinition::ShownBy(control)),
                     kindfitsdefinition::NameOf(c.want));
        auto* component = dynamic_cast<juce::Component*>(control);
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->isVisible());
        EXPECT_TRUE(editor->getLocalBounds().contains(component->getBounds()));
    }
    EXPECT_TRUE(prompts.shown.empty());
}
