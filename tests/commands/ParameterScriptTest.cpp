/*
 * Checks how a parameter import script in XML becomes a list of parameter sets, first through the
 * reader alone and then through the import path of the command target. The reader test runs a
 * recorded script against a small made-up effect model, once for each value of the firmware flag,
 * and compares the result with written-out sets. The rig test opens script files without and then
 * with a parameter action installed, and looks at what was sent and which message was shown.
 */
#include "CommandTargetRig.h"
#include "app/GuardedXml.h"
#include "commands/ParameterScript.h"
#include "support/TempFolder.h"

using commandstest::MenuCommand;

namespace
{
juce::File ScriptFixture()
{
    return juce::File(COMMANDS_GOLDEN_DIR).getChildFile("param_script.xml");
}

// Parameter names and definitions of a small effect model: GAIN (unit kind 2, scale 10), LEVEL (unit kind 6,
// scale 2), MIX (unit kind 5), UNDEFINED (no definition).
commands::ScriptLookups ScriptModel(bool firmware31)
{
    commands::ScriptLookups lookups;
    // An unknown name gives -1, while UNDEFINED gets an id, so a name that resolves but has no
    // definition is a case of its own.
    lookups.paramIdByName = [](int, const juce::String& name) {
        return name == "GAIN" ? 1 : name == "LEVEL" ? 2 : name == "MIX" ? 3 : name == "UNDEFINED" ? 4 : -1;
    };
    lookups.definition = [](juce::uint16, juce::uint16 paramId) {
        std::optional<effects::ParamInfo> info;
        // This also keeps the index into kinds in range; an id of -1 turned into juce::uint16 is
        // 65535 and leaves here too.
        if (paramId > 3)
            return info;
        info = effects::ParamInfo {};
        const juce::uint32 kinds[] = { 0, 2, 6, 5 };
        // The unit kind starts at bit 4, so GAIN's kind 2 is stored as 0x20.
        info->typeWord = kinds[paramId] << 4;
        info->third = paramId == 1 ? 10.0f : paramId == 2 ? 2.0f : 0.0f;
        return info;
    };
    lookups.firmware31 = firmware31;
    return lookups;
}
}

TEST(ParameterScript, TheFixtureGivesTheRecordedSets)
{
    const auto root = app::ParseXmlFile(ScriptFixture());
    ASSERT_NE(root, nullptr);
    for (bool firmware31 : { false, true })
    {
        std::vector<commands::ScriptParameterSet> sets;
        ASSERT_TRUE(commands::ReadParameterScript(*root, ScriptModel(firmware31), sets));
        // Only the second set depends on the firmware flag: -3 as it stands with the flag, 10 to
        // the power of -0.3 (about 0.501) without it. The parameter with no definition still
        // yields a set, with value 0.
        const std::vector<commands::ScriptParameterSet> expected = {
            { 58, 1, 9, 0.75f },
            { 59, 2, 9, firmware31 ? -3.0f : std::pow(10.0f, -0.3f) },
            { 63, 3, 82, 1.0f },
            { 58, 4, 9, 0.0f },
        };
        EXPECT_EQ(sets, expected) << firmware31;
    }

    EXPECT_EQ(commands::ScriptEffectId("ID_NAMPLAYER4"), 209);
    // The modifier numbers end at 32, and neither a zero-padded number nor lower case matches an
    // effect.
    EXPECT_EQ(commands::ScriptEffectId("ID_MODIFIER32"), 34);
    EXPECT_EQ(commands::ScriptEffectId("ID_MODIFIER33"), -1);
    EXPECT_EQ(commands::ScriptEffectId("ID_DISTORT01"), -1);
    EXPECT_EQ(commands::ScriptEffectId("id_distort1"), -1);

    auto lower = app::ParseXml(juce::String("<param_import_script><PARAMETER effect=\"ID_DISTORT1\" param=\"GAIN\"/>"
                                            "</param_import_script>"));
    // The text must parse, so that the refusal below comes from the reader and its check of the
    // root name.
    ASSERT_NE(lower, nullptr);
    std::vector<commands::ScriptParameterSet> none;
    EXPECT_FALSE(commands::ReadParameterScript(*lower, ScriptModel(false), none));
}

class ParameterScriptImport : public commandstest::CommandTargetRig
{
};

TEST_F(ParameterScriptImport, ScriptsGoThroughTheEditorAndWrongRootsAreRefused)
{
    ConnectDevice();
    // Without the block editor the script is refused.
    EXPECT_FALSE(target->Import().OpenFile(ScriptFixture(), false));
    EXPECT_EQ(prompts.shown.back().message, "Unable to import.\nThe selected file is not a valid preset file.");

    std::vector<commands::ScriptParameterSet> sent;
    commands::WindowActions actions;
    actions.setParameter = [&sent](const commands::ScriptParameterSet& set) { sent.push_back(set); };
    target->SetWindowActions(std::move(actions));
    testsupport::TempFolder folder;
    const auto driveScript = folder.child("drive.xml");
    // DISTORT_DRIVE is not a name in ScriptModel; here the lookups come from the command target
    // itself.
    ASSERT_TRUE(driveScript.replaceWithText("<PARAM_IMPORT_SCRIPT><PARAMETER effect=\"ID_DISTORT1\" "
                                            "param=\"DISTORT_DRIVE\" value=\"5\"/></PARAM_IMPORT_SCRIPT>"));
    EXPECT_TRUE(target->Import().OpenFile(driveScript, false));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].effectId, 58);
    EXPECT_EQ(sent[0].paramId, 1);

    const auto lower = folder.child("lower.XML");
    ASSERT_TRUE(lower.replaceWithText("<param_import_script/>"));
    // Emptied so that the check below speaks of this file alone.
    sent.clear();
    EXPECT_FALSE(target->Import().OpenFile(lower, false));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(prompts.shown.back().message, "Unable to import file.\nThe selected file format is not supported.");
}
