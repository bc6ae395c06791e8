/*
 * Runs whole layout documents through the loader and checks what the manager holds afterwards:
 * merged variants, placed controls with their attributes, modifier assignments and the lookups by
 * name and id. Each test loads first and queries after, since the lookups answer from what was
 * loaded. The layouts and variants they return are borrowed pointers into the fixture's manager.
 * Which names match in any case and which only exactly differs by kind of name, and several tests
 * pin that down.
 */
#include "LayoutTestSupport.h"
#include "effects/layouts/ControlKinds.h"

using LayoutReader = LayoutFixture;

namespace
{
// Each call yields a complete element for the same block, so joining several calls makes the
// loader meet "Amp" repeatedly and merge the variants. The attributes go into the tag as they are.
juce::String AmpVariant(const juce::String& name, const juce::String& attributes = {})
{
    return "<EditorControls name=\"Amp\"><EffectVariants><EffectVariant name=\"" + name + "\" " + attributes
           + "><Page name=\"P\" layout=\"LAYOUT_MIXER0\"/></EffectVariant></EffectVariants></EditorControls>";
}

std::vector<juce::String> VariantNames(const effects::EffectLayout* layout)
{
    std::vector<juce::String> names;
    // A missing layout gives an empty list, so a failed lookup shows up as a mismatch instead of a
    // null dereference.
    if (layout != nullptr)
        for (const auto& variant : layout->variants)
            names.push_back(variant->name);
    return names;
}
}

TEST_F(LayoutReader, VariantsMergeByNameInAnyCase)
{
    LoadBlockDocument(Document(AmpVariant("Clean") + AmpVariant("CLEAN") + AmpVariant("Lead")));
    // The first spelling stays: "CLEAN" matches "Clean" and adds nothing.
    EXPECT_EQ(VariantNames(manager.FindEffectLayout(10)), (std::vector<juce::String> { "Clean", "Lead" }));
}

TEST_F(LayoutReader, NamelessVariantKeptOnlyFirst)
{
    // Two empty names count as equal, so the last variant is dropped like any other repeat, while
    // the first keeps its place before "Lead".
    LoadBlockDocument(Document(AmpVariant("") + AmpVariant("Lead") + AmpVariant("")));
    EXPECT_EQ(VariantNames(manager.FindEffectLayout(10)), (std::vector<juce::String> { "", "Lead" }));
}

TEST_F(LayoutReader, FilesMergeInLoadOrder)
{
    // The files are deliberately written out of order. The one without a version in its name is
    // read before the others: "Early" comes ahead of "Late", and its spelling wins over the
    // "early" of v24p00.
    Load({ { "__amp_layout_v28p09.xml", Document(AmpVariant("Late", "version_gtet=\"28,09\"")) },
           { "__amp_layout.xml", Document(AmpVariant("Early", "version_lt=\"24\"")) },
           { "__amp_layout_v24p00.xml", Document(AmpVariant("early")) } });
    const auto* layout = manager.FindEffectLayout(10);
    EXPECT_EQ(VariantNames(layout), (std::vector<juce::String> { "Early", "Late" }));
    // All three files describe the same block, so they end in one layout.
    EXPECT_EQ(manager.Layouts().size(), 1u);
    EXPECT_EQ(layout->name, "Amp");
}

TEST_F(LayoutReader, VariantValuesAndSelectors)
{
    // The selector list takes commas and semicolons alike. The value list has stray spaces, a
    // repeat and a blank item.
    LoadBlockDocument(Document("<EditorControls name=\"Amp\" parameters=\"DISTORT_TYPE, NOPE;DISTORT_TYPE\">"
                               "<EffectVariants><EffectVariant name=\"A\" value=\" 3,3 ,, 7\" version_lt=\"24\"/>"
                               "</EffectVariants></EditorControls>"));
    const auto* layout = manager.FindEffectLayout(10);
    ASSERT_NE(layout, nullptr);
    // The unknown name is left out, but the repeated one stays: both entries are DISTORT_TYPE, id
    // 0.
    EXPECT_EQ(layout->selectorParameterIds, (std::vector<std::uint16_t> { 0, 0 }));
    const auto& variant = *layout->variants.front();
    // Here repeats and blank items are both dropped, and a variant without pages is still kept.
    EXPECT_EQ(variant.values, (juce::Array<int> { 3, 7 }));
    EXPECT_EQ(variant.flags, effects::VersionControl::kHasUpperBound);
}

TEST_F(LayoutReader, UnknownBlockTypeNameSkipsElement)
{
    // Block type names must match in exact case, unlike variant names. The "amp" element is
    // skipped and reading goes on with the next one.
    LoadBlockDocument(Document(BlockWithPages("amp", "<Page layout=\"LAYOUT_MIXER0\"/>") + AmpVariant("X")));
    EXPECT_EQ(manager.Layouts().size(), 1u);
}

TEST_F(LayoutReader, ColumnsAndOffsetCarry)
{
    // The second control names an unknown parameter, so it is dropped; six of the seven remain.
    LoadBlockDocument(
        Document(BlockWithPages("Amp", "<Page layout=\"LAYOUT_MIXER0\">"
                                       "<EditorControl type=\"knob\" parameterName=\"DISTORT_TYPE\" offsetX=\"-10\"/>"
                                       "<EditorControl type=\"knob\" parameterName=\"NOT_A_NAME\"/>"
                                       "<EditorControl type=\"knob\" parameterName=\"DISTORT_DRIVE\"/>"
                                       "<EditorControl type=\"knob\" parameterName=\"DISTORT_BASS\"/>"
                                       "<EditorControl type=\"knob\" parameterName=\"DISTORT_MID\" offsetX=\"0\"/>"
                                       "<EditorControl type=\"knob\" parameterName=\"DISTORT_TREBLE\"/>"
                                       "<EditorControl type=\"knob\" parameterName=\"DISTORT_MASTER\" col=\"9\"/>"
                                       "</Page>")));
    const auto& controls = FirstPage(10).controls;
    ASSERT_EQ(controls.size(), 6u);
    // The dropped control takes up no column, so DISTORT_DRIVE follows directly in column 1. An
    // explicit col is used as written, here 9.
    const int columns[] = { 0, 1, 2, 3, 4, 9 };
    // An offset of -10 holds for the controls after it until another offsetX is given. DISTORT_MID
    // sets 0, which ends it for itself and for those that follow.
    const bool carried[] = { true, true, true, false, false, false };
    for (size_t i = 0; i < controls.size(); ++i)
    {
        EXPECT_EQ(controls[i]->row, 0) << i;
        EXPECT_EQ(controls[i]->column, columns[i]) << i;
        EXPECT_EQ(controls[i]->hasOffsetX && controls[i]->offsetX == -10, carried[i]) << i;
    }
}

TEST_F(LayoutReader, ControlAttributes)
{
    // The second and third controls carry near misses on purpose: an unknown direction, a message
    // in lower case and a type with a capital.
    LoadBlockDocument(Document(BlockWithPages(
        "Amp", "<Page layout=\"LAYOUT_MIXER0\">"
               "<EditorControl name=\"Drive\" nameLong=\"Input Drive\" type=\"knob\" parameterName=\"DISTORT_DRIVE\""
               " knobDirection=\"Reverse\" parameterOffset=\"-4\" lock=\"DISTORT_BASS, NOPE\" positionExact=\"12,34\""
               " controllingParamName=\"DISTORT_TYPE\" controllingParamValue=\"1,,2\" controllingParamStrValue=\"a, b\""
               " message=\"MESSAGE_TOGGLE\" ctrl_label_color=\"lumYellow\" markerColor=\"0xff112233\""
               " dynamicParamId=\"yes\" graphIndex=\"1, 2\"/>"
               "<EditorControl type=\"knob\" parameterName=\"DISTORT_MID\" knobDirection=\"sideways\""
               " parameterOffset=\"+3\" dynamicParamId=\"1\" message=\"message_execute\"/>"
               "<EditorControl type=\"Knob\" parameterName=\"DISTORT_BASS\"/>"
               "<EditorControl type=\"sectionLabel\" name=\"Tone\"/>"
               "<EditorControl type=\"labelAttributed\" text=\"Hi\" width=\"40\" height=\"12\"/>"
               "<EditorControl type=\"knob\" effectName=\"ID_COMP1\" parameterName=\"COMP_RATIO\"/>"
               "</Page>")));
    const auto& controls = FirstPage(10).controls;
    // Six elements are written, but the type "Knob" is not recognised, so its control is dropped
    // and the later ones move up by one index.
    ASSERT_EQ(controls.size(), 5u);
    // A cast to a reference throws std::bad_cast if the control has another type, so the test
    // fails here and does not read on.
    const auto& drive = dynamic_cast<const effects::KvEditorControl&>(*controls[0]);
    EXPECT_EQ(drive.name, "Drive");
    EXPECT_EQ(drive.longName, "Input Drive");
    EXPECT_EQ(drive.parameterId, 1);
    EXPECT_EQ(drive.knobDirection, -1);
    // An offset of "-4" is read as 0, while the "+3" of the next control gives 3.
    EXPECT_EQ(drive.parameterOffset, 0);
    EXPECT_EQ(drive.lockParameterIds, (juce::Array<std::uint16_t> { 2 }));
    EXPECT_TRUE(drive.hasExactPosition);
    EXPECT_EQ(drive.exactX, 12);
    EXPECT_EQ(drive.exactY, 34);
    EXPECT_TRUE(drive.hasControllingParameter);
    // A blank value keeps its place as 0, so values and texts can be matched by position. Texts
    // are not trimmed: " b" keeps its space.
    EXPECT_EQ(drive.controllingValues, (juce::Array<std::uint16_t> { 1, 0, 2 }));
    EXPECT_EQ(drive.controllingTextValues, juce::StringArray({ "a", " b" }));
    EXPECT_EQ(drive.message, effects::KvEditorControl::kMessageToggle);
    EXPECT_TRUE(drive.hasLabelColour);
    // A colour may be given by name, which yields an opaque value, or as hex digits with the alpha
    // included, as for the marker.
    EXPECT_EQ(drive.labelColour, 0xFFFFBC00u);
    EXPECT_EQ(drive.markerColour, 0xFF112233u);
    EXPECT_EQ(drive.graphIndexes, (juce::Array<int> { 1, 2 }));
    EXPECT_TRUE(drive.hasDynamicParamId);
    // The attribute only switches the feature on; the id is the parameter's own plus its offset,
    // here 1 + 0. For DISTORT_MID below it is 3 + 3 = 6.
    EXPECT_EQ(drive.dynamicParamId, 1);

    const auto& mid = dynamic_cast<const effects::KvEditorControl&>(*controls[1]);
    EXPECT_EQ(mid.knobDirection, 0);
    EXPECT_EQ(mid.parameterOffset, 3);
    EXPECT_EQ(mid.dynamicParamId, 6);
    EXPECT_EQ(mid.message, effects::KvEditorControl::kMessageNone);
    EXPECT_EQ(mid.column, 1);

    // A label needs no parameter, whereas a knob with an unknown one is dropped.
    EXPECT_FALSE(controls[2]->hasParameterId);
    EXPECT_EQ(controls[2]->kind, effects::ControlKind::kSectionLabel);
    const auto& label = dynamic_cast<const effects::KvEditorControl&>(*controls[3]);
    EXPECT_EQ(label.text, "Hi");
    EXPECT_EQ(label.width, 40);
    EXPECT_EQ(label.height, 12);
    EXPECT_TRUE(controls[4]->hasEffectId);
    EXPECT_EQ(controls[4]->effectId, 46);
    // The name is looked up for the effect given in effectName, not for the amp block that holds
    // the page.
    EXPECT_EQ(controls[4]->parameterId, 1);
}

TEST_F(LayoutReader, ModifierAssignmentsWithoutRepeats)
{
    // The assignments stand beside the layouts, not inside them, hence the second argument. Of the
    // four entries, the repeat and the unknown name are dropped.
    LoadBlockDocument(Document("", "<ModifierAssignment><EffectParameter id=\"Amp\" name=\"DISTORT_DRIVE\"/>"
                                   "<EffectParameter id=\"Amp\" name=\"DISTORT_DRIVE\"/>"
                                   "<EffectParameter id=\"Amp\" name=\"NOPE\"/>"
                                   "<EffectParameter id=\"Compressor\" name=\"COMP_RATIO\"/></ModifierAssignment>"));
    ASSERT_EQ(manager.ModifierAssignments().size(), 2u);
    EXPECT_TRUE(manager.IsModifierAssigned(10, 1));
    EXPECT_TRUE(manager.IsModifierAssigned(7, 1));
    EXPECT_FALSE(manager.IsModifierAssigned(10, 2));
}

TEST_F(LayoutReader, LookupsOfTheManager)
{
    LoadBlockDocument(Document(BlockWithPages("Input", "<Page layout=\"LAYOUT_MIXER0\"/>") + AmpVariant("Amp")));
    const auto* input = manager.FindEffectLayout(42);
    ASSERT_NE(input, nullptr);
    // Types 42 and 44 share one layout object, so the pointers themselves are compared.
    EXPECT_EQ(manager.FindEffectLayout(44), input);
    EXPECT_EQ(manager.FindEffectLayout(46), nullptr);
    EXPECT_EQ(effects::EffectLayoutManager::FindNameId(manager.BlockTypeNames(), "Input"), 42);
    // This lookup is exact in case and reports a miss as -1, because 0 is a valid id.
    EXPECT_EQ(effects::EffectLayoutManager::FindNameId(manager.BlockTypeNames(), "input"), -1);
    EXPECT_EQ(effects::EffectLayoutManager::FindNameId(manager.LayoutNames(), "SEQUENCER_DIALOG"), 14);
    const auto* amp = manager.FindEffectLayout(10);
    EXPECT_EQ(effects::EffectLayoutManager::FindVariant(amp, "AMP"), amp->variants.front().get());
    // An empty name asks for the first variant, but an unknown one gives null. A null layout is
    // accepted, so the result of FindEffectLayout can be passed straight in.
    EXPECT_EQ(effects::EffectLayoutManager::FindVariant(amp, ""), amp->variants.front().get());
    EXPECT_EQ(effects::EffectLayoutManager::FindVariant(amp, "Lead"), nullptr);
    EXPECT_EQ(effects::EffectLayoutManager::FindVariant(nullptr, ""), nullptr);

    EXPECT_EQ(manager.ParamNameToId(10, "DISTORT_DRIVE"), 1);
    EXPECT_EQ(manager.ParamNameToId(10, "distort_drive"), -1);
    EXPECT_EQ(manager.ParamNameToId(27, "DISTORT_DRIVE"), -1);
    // Parameter ids belong to a block type: the same name is 1 for type 10, unknown for type 27
    // and 666 for type 61.
    EXPECT_EQ(manager.ParamNameToId(61, "DISTORT_DRIVE"), 666);
    EXPECT_EQ(manager.EffectIdToBlockType(58), 10);
    EXPECT_EQ(manager.EffectIdToBlockType(1024), 6);
    EXPECT_EQ(manager.EffectIdToBlockType(5000), 6);
    EXPECT_EQ(manager.EffectIdToBlockType(300), 0);
}

TEST_F(LayoutReader, ControlNameForTheDefinitionStore)
{
    // Both pages show parameter 1, the first only from firmware 20 on, the second in its Mixer
    // column.
    LoadBlockDocument(Document(BlockWithPages(
        "Amp", "<Page layout=\"LAYOUT_MIXER0\" version_gtet=\"20\"><EditorControl name=\"New\" type=\"knob\" "
               "parameterName=\"DISTORT_DRIVE\"/></Page>"
               "<Page layout=\"LAYOUT_MIXER1\"><Mixer><Row><EditorControl name=\"Drive\" nameLong=\"Input Drive\" "
               "type=\"knob\" parameterName=\"DISTORT_DRIVE\"/></Row></Mixer></Page>")));
    // At 19.0 the first page does not apply, so the name comes from the second page's Mixer; at
    // 20.0 below, the first page wins.
    EXPECT_EQ(manager.FindControlName(10, "", 1, false, 19, 0), "Drive");
    // An unknown variant name does not end the search, and the flag asks for the long name.
    EXPECT_EQ(manager.FindControlName(10, "unknown", 1, true, 19, 0), "Input Drive");
    EXPECT_EQ(manager.FindControlName(10, "test", 1, false, 20, 0), "New");
    // A parameter without a control and a block type without a layout both give an empty name, not
    // an error.
    EXPECT_EQ(manager.FindControlName(10, "", 2, false, 20, 0), "");
    EXPECT_EQ(manager.FindControlName(7, "", 1, false, 20, 0), "");
}
