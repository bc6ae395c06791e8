#include "effects/KvEffectManager.h"
#include "paramctrl/KvControlManager.h"
#include "skin/SkinArchive.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace paramctrl;
namespace K = effects::ControlKind;

namespace modifierflagtest
{
constexpr juce::uint16 kCompressor = 46;

// A definition reply as the device sends it: a knob from 0 to 10 with the given value word.
std::vector<std::uint8_t> DefinitionWith(std::uint32_t signWord, std::uint32_t valueWord)
{
    std::vector<std::uint8_t> bytes(32, 0);
    const float maximum = 10.0f;
    std::memcpy(bytes.data() + 12, &maximum, 4);
    std::memcpy(bytes.data() + 24, &signWord, 4);
    std::memcpy(bytes.data() + 28, &valueWord, 4);
    return bytes;
}

// The M key on the widget or on the child that takes its keys; false when none handles it.
bool PressM(juce::Component& component)
{
    if (component.keyPressed(juce::KeyPress('m', juce::ModifierKeys(), 'm')))
        return true;
    for (auto* child : component.getChildren())
        if (child->getWantsKeyboardFocus() && PressM(*child))
            return true;
    return false;
}

struct ModifierFlagFactory : public ::testing::Test
{
    static void SetUpTestSuite()
    {
        skin = new skin::SkinManager();
        ASSERT_TRUE(skin::LoadEditorSkin(*skin).wasOk());
        effects = new effects::KvEffectManager();
        // Parameter 0 takes modifiers, 1 does not, 2 has value texts and takes them, 3 has texts only;
        // parameter 4 has no definition.
        const std::pair<std::uint32_t, std::uint32_t> words[] = { { 0, 1 }, { 0, 0 }, { 1, 0xFFFF }, { 1, 0xFFFE } };
        for (juce::uint16 id = 0; id < 4; ++id)
        {
            const auto bytes = DefinitionWith(words[id].first, words[id].second);
            ASSERT_TRUE(effects->ParseDefinitionReply(kCompressor, id, bytes.data(), bytes.size()));
        }
        prompts = new app::ScriptedUiPrompts();
        ControlManagerServices services;
        services.effects = effects;
        services.prompts = prompts;
        manager = new KvControlManager(services);
        manager->LoadGenericControls(skin);
    }
    static void TearDownTestSuite()
    {
        delete manager;
        delete prompts;
        delete effects;
        delete skin;
    }

    static std::unique_ptr<LUMEffectParam> Make(int kind, juce::uint16 paramId)
    {
        effects::KvEditorControl entry;
        entry.kind = kind;
        entry.name = "Threshold";
        entry.hasParameterId = true;
        entry.parameterId = paramId;
        entry.hasExactPosition = true;
        return manager->CreateParameterCtrl(kCompressor, &entry, nullptr, false);
    }

    static skin::SkinManager* skin;
    static effects::EffectManager* effects;
    static app::ScriptedUiPrompts* prompts;
    static KvControlManager* manager;
};
skin::SkinManager* ModifierFlagFactory::skin = nullptr;
effects::EffectManager* ModifierFlagFactory::effects = nullptr;
app::ScriptedUiPrompts* ModifierFlagFactory::prompts = nullptr;
KvControlManager* ModifierFlagFactory::manager = nullptr;
}

using modifierflagtest::ModifierFlagFactory;

// Bit 0 of the definition's value word alone makes a widget take modifiers, whatever its kind and whether the
// parameter has value texts; the M key then asks for the modifier editor, and a right click always asks for the
// context menu.
TEST_F(ModifierFlagFactory, AssignableFromBitZeroOfTheDefinition)
{
    const int kinds[] = { K::kKnob, K::kSlider, K::kToggle, K::kBtnBypass, K::kDropdown1 };
    const struct
    {
        juce::uint16 paramId;
        bool assignable;
    } params[] = { { 0, true }, { 1, false }, { 2, true }, { 3, false }, { 4, false } };
    for (const int kind : kinds)
        for (const auto& param : params)
        {
            auto widget = Make(kind, param.paramId);
            ASSERT_NE(widget, nullptr) << kind;
            auto* component = dynamic_cast<juce::Component*>(widget.get());
            ASSERT_NE(component, nullptr) << kind;
            EXPECT_EQ(widget->modifierAssignable != 0, param.assignable) << kind << " " << param.paramId;
            EXPECT_EQ(widget->rightClickOpensModifier, 0) << kind;
            EXPECT_EQ(widget->ContextClickCode(), static_cast<uint32_t>(ContextMenuRequested)) << kind;

            testsupport::ParamPostRecorder posts(*widget);
            widget->PostChangeOf(0, 0, true);
            EXPECT_EQ(modifierflagtest::PressM(*component), param.assignable) << kind << " " << param.paramId;
            EXPECT_EQ(posts.LastCode() == ModifierRequested, param.assignable) << kind << " " << param.paramId;
        }
}
