/*
 * Pins the mapping between control type names and kind numbers in both directions, and the set of
 * kinds that are kept without a parameter. Kind 0 stands for an unknown name.
 */
#include "effects/layouts/ControlKinds.h"

#include <gtest/gtest.h>
#include <set>

TEST(LayoutControlKinds, ExactNameLookup)
{
    struct Case
    {
        const char* name;
        int kind;
    };
    // Names match exactly: "Knob" and "knob " with its trailing space both give 0. The spelling
    // "labelSeperator" is itself the key and can't be corrected on one side alone.
    const Case cases[] = { { "spacer", 1 },
                           { "knob", 2 },
                           { "Knob", 0 },
                           { "sliderExpert", 16 },
                           { "toggle-halfwidth", 19 },
                           { "btnKillDry", 33 },
                           { "dropdown1LFO-Off", 38 },
                           { "labelSeperator", 76 },
                           { "graph3", 80 },
                           { "graph_cabZoom_mm", 102 },
                           { "labelAttributed", 115 },
                           { "textNamNote", 116 },
                           { "", 0 },
                           { "knob ", 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(effects::FindControlKind(c.name), c.kind) << c.name;
}

TEST(LayoutControlKinds, EveryKindHasOneDistinctName)
{
    std::set<juce::String> names;
    for (int kind = 1; kind <= effects::ControlKind::kCount; ++kind)
    {
        const char* name = effects::ControlKindName(kind);
        ASSERT_NE(name, nullptr) << kind;
        EXPECT_EQ(effects::FindControlKind(name), kind);
        names.insert(name);
    }
    // The set drops duplicates, so 116 entries prove that no two kinds share a name.
    EXPECT_EQ(names.size(), 116u);
    EXPECT_EQ(effects::ControlKindName(0), nullptr);
    // One past the last kind gives null, as 0 does.
    EXPECT_EQ(effects::ControlKindName(117), nullptr);
}

TEST(LayoutControlKinds, KindsKeptWithoutParameter)
{
    using namespace effects::ControlKind;
    for (int kind : { kSpacer, kLabelSliderTicks, kSectionLabel, kLabelBold, kLabelSeperator, kLabelAttributed, kGraph3,
                      kGraph_eq, kGraph_cabZoom_mm })
        EXPECT_TRUE(effects::ControlKindNeedsNoParameter(kind)) << kind;
    // Labels are not exempt as a group: kLabelCabName needs a parameter while kLabelBold does not.
    // Nor is kind 0, the unknown control.
    for (int kind : { 0, kKnob, kToggle, kDropdown1, kLabelCabName, kEmptyControl, kReadoutCtrl, kTextNamNote })
        EXPECT_FALSE(effects::ControlKindNeedsNoParameter(kind)) << kind;
}
