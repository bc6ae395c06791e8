/*
 * Checks the effect catalogue from two sides: the built-in one that EffectCatalogue::BuiltIn()
 * returns, and small texts parsed on the spot by ParseCatalogue and ParseCatalogueBytes. The
 * parser tests build a fresh catalogue and compare its parameters, or the start of the error
 * message with its line number. The built-in tests look for parameters by effect id, by name
 * through FindNamed, or by walking all blocks through ForEachBuiltInParam, and hold them to rules
 * on units, defaults and kinds. Block types and effect ids are two separate numberings here: block
 * type 7 is reached through effect ids 46 and 47.
 */
#include "emulator/BlockTypes.h"
#include "emulator/CatalogueParser.h"
#include "emulator/MeterReadings.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace emulator;

namespace
{
// A valid block that a test can extend: the text ends in a newline, so param lines appended to it
// still belong to block 7. The ids 0 and 12 leave a gap on purpose for the parser to accept, and
// ids added by a test must avoid these two, since an id given twice is an error.
const char* const kGoodBlock =
    "block 7 \"Compressor\"\n"
    "  param 0 name=COMP_THRESHOLD label=\"Threshold\" kind=knob min=-60 max=0 default=-20 unit=dB decimals=1\n"
    "  param 12 name=COMP_TYPE label=\"Type\" kind=list values=\"Studio|Optical\" default=1\n";

// The built-in parameter of that name in a block of the type; null when there is none.
const CatalogueParam* FindNamed(int blockType, const char* name)
{
    // Parameters are keyed by id, so a name needs a walk through the block. The loop binds by
    // reference, which makes the returned pointer refer to the catalogue's own entry and not to a
    // copy that dies with the loop.
    if (const auto* block = EffectCatalogue::BuiltIn().FindBlockType(blockType))
        for (const auto& [id, param] : block->params)
            if (param.name == name)
                return &param;
    // Reached both when the catalogue has no such block type and when the block lacks the name, so
    // callers assert on the pointer before they read from it.
    return nullptr;
}

// Calls visit(block, parameter) for each parameter of each built-in block type.
template <typename Visit>
void ForEachBuiltInParam(Visit visit)
{
    // Block types without an entry are skipped silently, so a test built on this walk passes if
    // nothing is visited. The tests that use it therefore count what they checked and demand a
    // minimum at the end.
    const auto& catalogue = EffectCatalogue::BuiltIn();
    for (int type = 1; type < kBlockTypeCount; ++type)
        if (const auto* block = catalogue.FindBlockType(type))
            for (const auto& [id, param] : block->params)
                visit(*block, param);
}
}

TEST(Catalogue, BuiltInFileLoadsAndCoversEveryBlockType)
{
    // Asserted before the loop so that a file that failed to load is reported once with its parse
    // error, not as a missing block type further down.
    ASSERT_EQ(EffectCatalogue::BuiltInError(), juce::String());
    const auto& catalogue = EffectCatalogue::BuiltIn();
    // Types run from 1 up to, but not including, kBlockTypeCount. A new block type inside that
    // range must get a catalogue entry with at least one parameter and a short name, or be added
    // to the exceptions below.
    for (int type = 1; type < kBlockTypeCount; ++type)
    {
        // The tuner (type 4) has only its readings, which the emulator answers itself.
        if (type == kShuntBlockType || type == 27 || type == 4)
            continue;
        const auto* block = catalogue.FindBlockType(type);
        // An assertion, not an expectation, because the next lines read through the pointer. The
        // test thus ends at the first missing type.
        ASSERT_NE(block, nullptr) << "block type " << type;
        EXPECT_GT(block->ParameterCount(), 0) << block->name;
        EXPECT_TRUE(block->shortName.isNotEmpty()) << block->name;
    }
}

// Reads the catalogue file from the source folder at run time and parses it afresh. The two are
// compared by their number of blocks, so a block added to the file but not yet built into the
// program shows up here.
TEST(Catalogue, BuiltInFileMatchesTheFileInTheSourceTree)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE(
        testsupport::sourceRoot().getChildFile("resources/emulator/kestrel_catalogue.txt").loadFileAsData(bytes));
    EffectCatalogue parsed;
    juce::String error;
    ASSERT_TRUE(ParseCatalogueBytes(static_cast<const char*>(bytes.getData()), bytes.getSize(), parsed, error))
        << error;
    EXPECT_EQ(parsed.BlockCount(), EffectCatalogue::BuiltIn().BlockCount());
}

TEST(Catalogue, RoleParametersSitAtTheDeviceIds)
{
    // (effect id, parameter id, name): type, bypass and mix parameters the editor finds by id.
    const struct
    {
        // These are effect ids, not the block types that FindNamed takes: the compressor is 46
        // here and 7 there. An id that moved would still parse, but code that looks a parameter up
        // by number would then reach a different one, which is why the name at each id is pinned.
        int effectId;
        int paramId;
        const char* name;
    } cases[] = {
        { 46, 12, "COMP_TYPE" },          { 46, 9, "COMP_BYPASS" },
        { 58, 0, "DISTORT_TYPE" },        { 58, 28, "DISTORT_BYPASS" },
        { 62, 31, "CABINET_MODE" },       { 66, 13, "REVERB_MIX" },
        { 70, 22, "DELAY_BYPASS" },       { 3, 17, "MOD_CHANNEL" },
        { 206, 4, "NAMPLAYER_BYPASS" },   { 1, 70, "GLOBAL_NO_REDUNDANT_PC" },
        { 1, 93, "GLOBAL_SCENE_REVERT" }, { 199, 2238, "FC_PARAM_CUR_LAYOUT_FC2" },
    };
    for (const auto& c : cases)
    {
        const auto* param = EffectCatalogue::BuiltIn().FindParam(c.effectId, c.paramId);
        ASSERT_NE(param, nullptr) << c.name;
        EXPECT_EQ(param->name, c.name);
    }
}

TEST(Catalogue, ParsesKindsRangesAndDefaults)
{
    EffectCatalogue catalogue;
    juce::String error;
    // The added lines cover what the base block lacks: an id range with {n}, a toggle without
    // values, a list given by count alone, and a whole-number parameter.
    const juce::String text =
        juce::String(kGoodBlock)
        + "  param 20-22 name=COMP_BAND_{n} label=\"Band {n}\" kind=switch values=\"Low|High\" default=1\n"
          "  param 30 name=COMP_TAP label=\"Tap\" kind=toggle\n"
          "  param 31 name=COMP_SLOT label=\"Slot\" kind=list count=300 default=299\n"
          "  param 32 name=COMP_STEP label=\"Step\" kind=number min=1 max=9 default=3\n";
    ASSERT_TRUE(ParseCatalogue(text, catalogue, error)) << error;
    // Effect id 47 finds the parameter although the text defines block type 7 once: the definition
    // serves more than one effect id, and the lookups below use 46 for the same block.
    const auto* threshold = catalogue.FindParam(47, 0);
    ASSERT_NE(threshold, nullptr);
    EXPECT_EQ(threshold->kind, ParamKind::Knob);
    EXPECT_DOUBLE_EQ(threshold->minimum, -60.0);
    EXPECT_EQ(threshold->unit, "dB");
    // The default's share of the range: (-20 - -60) / (0 - -60) = 40 / 60, about 0.667.
    EXPECT_NEAR(threshold->DefaultNormalized(), 40.0 / 60.0, 1e-6);
    const auto* type = catalogue.FindParam(46, 12);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->values, juce::StringArray({ "Studio", "Optical" }));
    // A list's range is its indices, so two values give 0 to 1 and the default names an index, not
    // a text.
    EXPECT_DOUBLE_EQ(type->maximum, 1.0);
    // In a range, {n} counts from 1 at the first id, whatever that id is: 20 gives 1, 21 gives 2
    // and 22 gives 3, in the name and in the label alike.
    const auto* band = catalogue.FindParam(46, 22);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->name, "COMP_BAND_3");
    EXPECT_EQ(band->label, "Band 3");
    EXPECT_TRUE(type->describesValues);
    const auto* slot = catalogue.FindParam(46, 31);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->kind, ParamKind::List);
    // count=300 gives the indices 0 to 299, so the default of 299 is the last one allowed.
    EXPECT_DOUBLE_EQ(slot->maximum, 299.0);
    EXPECT_DOUBLE_EQ(slot->defaultValue, 299.0);
    EXPECT_FALSE(slot->describesValues) << "a numbered list reports no value strings";
    const auto* step = catalogue.FindParam(46, 32);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->kind, ParamKind::Number);
    EXPECT_DOUBLE_EQ(step->minimum, 1.0);
    EXPECT_DOUBLE_EQ(step->maximum, 9.0);
    EXPECT_DOUBLE_EQ(step->defaultValue, 3.0);
    // The line has no modifier key, so this comes from the kind: a number takes no modifier.
    EXPECT_FALSE(step->takesModifier);
    // ParameterCount is the highest id plus one, not the number of entries. The text defines eight
    // parameters (0, 12, 20 to 22, 30 to 32), and 32 + 1 gives 33.
    EXPECT_EQ(catalogue.FindBlockType(7)->ParameterCount(), 33);
}

TEST(Catalogue, BrokenFilesNameTheLine)
{
    const struct
    {
        const char* text;
        // Matched as a prefix, so the rest of a message can be reworded without touching this
        // table; the line number and the opening words cannot.
        const char* expectedStart;
    } cases[] = {
        { "", "line 1: no block found" },
        { "# only a comment\n", "line 1: no block found" },
        { "param 0 name=A label=\"A\" kind=knob min=0 max=1\n", "line 1: param before the first block" },
        { "block 7 \"Compressor\"\nblock 8 \"Graphic EQ\"\n  param 0 name=A label=\"A\" kind=toggle\n",
          "line 1: block Compressor has no parameters" },
        { "block 6 \"Shunt\"\n", "line 1: block type must be" },
        { "block 61 \"Nothing\"\n", "line 1: block type must be" },
        { "block seven \"Compressor\"\n", "line 1: block type must be" },
        { "block 7 \"Compressor\n", "line 1: unterminated quote" },
        { "\n\nblock 7 \"Compressor\" extra\n", "line 3: expected: block <type>" },
        { "block 7 \"Compressor\" short=COMPRESS\n", "line 1: expected: block <type>" },
        { "block 7 \"Compressor\" short=C-1\n", "line 1: expected: block <type>" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=0 max=1\nblock 7 \"C\"\n",
          "line 3: block type 7 given twice" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=dial min=0 max=1\n", "line 2: unknown kind \"dial\"" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=1 max=1\n", "line 2: min must be below max" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=0 max=x\n",
          "line 2: min and max must be numbers" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob max=1\n", "line 2: a knob needs min and max" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=0 max=1 default=2\n",
          "line 2: default must be a number" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=0 max=1 decimals=4\n",
          "line 2: decimals must be 0 to 3" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=0 max=1 modifier=yes\n",
          "line 2: modifier can only be no" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=switch modifier=no\n",
          "line 2: key \"modifier\" does not apply" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=number min=1 max=9.5\n",
          "line 2: a number's min, max and default are whole" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=number min=1 max=9 default=2.5\n",
          "line 2: a number's min, max and default are whole" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=number min=1 max=9 decimals=1\n",
          "line 2: key \"decimals\" does not apply" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=number max=9\n", "line 2: a number needs min and max" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list\n", "line 2: a list needs values" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list count=0\n", "line 2: count must be 1 to 1024" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list count=1025\n", "line 2: count must be 1 to" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list count=2 values=\"x|y\"\n",
          "line 2: count belongs to a list without values" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=switch count=2\n", "line 2: count belongs to a list" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=knob min=0 max=1 count=2\n",
          "line 2: key \"count\" does not apply" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list values=\"x||y\"\n", "line 2: every value needs" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list values=\"x|y\" default=2\n",
          "line 2: default must be the index" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=switch values=\"x|y|z\"\n",
          "line 2: a switch has exactly two values" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=list values=\"x\" min=0\n",
          "line 2: key \"min\" does not apply" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=toggle unit=dB\n", "line 2: key \"unit\" does not apply" },
        { "block 7 \"C\"\n  param 0 name=a label=\"A\" kind=toggle\n", "line 2: name must be upper-case" },
        { "block 7 \"C\"\n  param 0 label=\"A\" kind=toggle\n", "line 2: missing name" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=toggle color=red\n", "line 2: unknown key \"color\"" },
        { "block 7 \"C\"\n  param 0 name=A name=B label=\"A\" kind=toggle\n", "line 2: key \"name\" given twice" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=toggle junk\n", "line 2: expected key=value" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=toggle\n  param 0 name=B label=\"B\" kind=toggle\n",
          "line 3: parameter id 0 given twice" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=toggle\n  param 1 name=A label=\"B\" kind=toggle\n",
          "line 3: parameter name A given twice" },
        { "block 7 \"C\"\n  param 70000 name=A label=\"A\" kind=toggle\n", "line 2: expected a parameter id" },
        { "block 7 \"C\"\n  param 5-2 name=A_{n} label=\"A\" kind=toggle\n", "line 2: expected a parameter id" },
        { "block 7 \"C\"\n  param 0-300 name=A_{n} label=\"A\" kind=toggle\n", "line 2: expected a parameter id" },
        { "block 7 \"C\"\n  param 0 name=A_{n} label=\"A\" kind=toggle\n", "line 2: {n} needs a range" },
        { "block 7 \"C\"\n  param 0 name=A label=\"A\" kind=toggle\nstrange words\n", "line 3: unknown statement" },
    };
    for (const auto& c : cases)
    {
        // A fresh catalogue and error for each case, so that nothing left by the case before can
        // satisfy the checks.
        EffectCatalogue catalogue;
        juce::String error;
        EXPECT_FALSE(ParseCatalogue(c.text, catalogue, error)) << c.text;
        EXPECT_TRUE(error.startsWith(c.expectedStart)) << "got \"" << error << "\" for:\n" << c.text;
        EXPECT_EQ(catalogue.BlockCount(), 0);
    }
}

TEST(Catalogue, RawBytesMustBePlainAscii)
{
    const struct
    {
        std::string bytes;
        const char* expected;
    } cases[] = {
        { std::string("block 7 \"Comp\xC3\"\n"), "line 1: only plain ASCII text is allowed" },
        { std::string("# ok\nblock 7 \"C\"\n  param 0 name=A label=\"\x84\" kind=toggle\n"),
          "line 3: only plain ASCII" },
        { std::string("block 7 \"C\"\n\0", 14), "line 2: only plain ASCII" },
    };
    for (const auto& c : cases)
    {
        EffectCatalogue catalogue;
        juce::String error;
        // The size travels with the pointer, so a zero byte is seen as a bad character and not
        // taken for the end of the text.
        EXPECT_FALSE(ParseCatalogueBytes(c.bytes.data(), c.bytes.size(), catalogue, error));
        EXPECT_TRUE(error.startsWith(c.expected)) << error;
    }
}

// The levels the device measures read as meters; settings that only resemble them by name stay settings.
TEST(Catalogue, MeasuredLevelsAreMeters)
{
    const struct
    {
        int blockType;
        const char* name;
        bool meter;
    } cases[] = {
        { 7, "COMP_GAINMONITOR", true }, { 37, "MULTICOMP_GAINMON1", true }, { 37, "MULTICOMP_GAINMON3", true },
        { 11, "CABINET_VUMETER", true }, { 7, "COMP_THRESH", false },        { 37, "MULTICOMP_THRESH1", false },
    };
    for (const auto& c : cases)
    {
        const auto* found = FindNamed(c.blockType, c.name);
        ASSERT_NE(found, nullptr) << c.name;
        // Compared for equality so that the table works both ways: a threshold that starts to
        // count as a meter fails just like a gain monitor that stops being one.
        EXPECT_EQ(IsMeterParameter(*found), c.meter) << c.name;
    }
}

// A frequency or crossover point reads in hertz, never in decibels: "Frequency 1" of the reverb's EQ shows
// "1000 Hz", not "0.0 dB".
TEST(Catalogue, FrequenciesAreInHertz)
{
    int frequencies = 0;
    ForEachBuiltInParam([&](const CatalogueBlock&, const CatalogueParam& param) {
        // Names select the candidates, and a label that mentions an LFO in any letter case takes a
        // knob out again, even if its name contains FREQ.
        const bool frequency = param.kind == ParamKind::Knob
                               && (param.name.contains("FREQ") || param.name.contains("XOVER"))
                               && !param.label.containsIgnoreCase("LFO");
        // A knob without a unit is neither checked nor counted, so the total below is the number
        // of knobs that really had a unit to compare.
        if (!frequency || param.unit.isEmpty())
            return;
        ++frequencies;
        EXPECT_NE(param.unit, "dB") << param.name;
    });
    // Guards the filter itself: if names changed so that few or none matched, the check inside the
    // walk would pass without testing much. At least 40 knobs must have been compared.
    EXPECT_GT(frequencies, 39);
}

// A parameter whose name says what it holds (a choice, an on/off, a count, a time, a frequency, a level, a
// share, an interval) is defined as that, never as the bare 0 to 10 knob a new entry starts from: the page
// would show "Clip Type 5.00" or "Attenuation 5.00" with no unit.
TEST(Catalogue, NamesThatSayWhatTheyHoldAreNoBareKnobs)
{
    // Compared with whole words of the label, in this exact letter case. That is what makes a
    // short entry such as "F" usable: it matches a label word that is just F, not one that begins
    // with it.
    const char* const telling[] = {
        "Type",    "Mode",      "Switch",    "Tempo",       "Target", "Direction", "Quality",
        "Presets", "Sidechain", "Impedance", "Temperament", "Detect", "On",        "Oversample",
        "Number",  "Count",     "Lines",     "Attenuation", "Level",  "Mix",       "Time",
        "Length",  "Crossfade", "Frequency", "Crossover",   "Shift",  "Beta",      "Duty",
        "Align",   "Normalize", "F",         "Feed",        "Tap",    "Range",
    };
    // All six properties must match, so changing one of them, such as the default, the decimals or
    // the unit, already marks the entry as defined with care. Exact comparison of doubles works
    // because 0, 5 and 10 have exact binary forms.
    const auto isBareKnob = [](const CatalogueParam& p) {
        return p.kind == ParamKind::Knob && p.minimum == 0.0 && p.maximum == 10.0 && p.defaultValue == 5.0
               && p.decimals == 2 && p.unit.isEmpty();
    };
    // Counts the bare knobs that were examined. The minimum demanded at the end keeps the test
    // from passing emptily if the starting values of a new entry change and isBareKnob no longer
    // matches them.
    int bare = 0;
    ForEachBuiltInParam([&](const CatalogueBlock& block, const CatalogueParam& param) {
        if (!isBareKnob(param) || IsMeterParameter(param))
            return;
        ++bare;
        // Splits at spaces alone, so "Clip Type" becomes "Clip" and "Type" and the second word
        // matches, while a word joined to another by a hyphen or slash stays whole and does not.
        const auto words = juce::StringArray::fromTokens(param.label, " ", "");
        for (const auto* word : telling)
            EXPECT_FALSE(words.contains(word))
                << block.name << ": " << param.name << " \"" << param.label << "\" is a bare 0 to 10 knob";
    });
    // Knobs that are truly 0 to 10 with no unit (Drive, Tone, Bias) stay as they are.
    EXPECT_GT(bare, 50);
}

// A time starts where a player expects it: a chorus or flanger delay of a few milliseconds, a microphone or voice
// delay at none, the dual delay's right time apart from its left, a message shown long enough to read.
TEST(Catalogue, TimesStartWhereAPlayerExpectsThem)
{
    const struct
    {
        int blockType;
        const char* name;
        double lowest, highest; // the plausible default, in the parameter's unit
    } cases[] = {
        { 16, "CHORUS_DELAYTIME", 2, 20 },
        { 17, "FLANGER_DRYDELAY", 0, 5 },
        { 11, "CABINET_DELAY1", 0, 0 },
        { 11, "CABINET_DELAY4", 0, 0 },
        { 23, "PITCH_DELAY1", 0, 0 },
        { 12, "REVERB_REVERBDELAY", 0, 0 },
        { 1, "GLOBAL_IRCAPTURE_DELAY", 0, 0 },
        { 14, "MULTITAP_COMBTIME1", 1, 20 },
        { 13, "DELAY_TIMER", 400, 800 },
        { 1, "GLOBAL_FC_MAINLCD_NOTIF_TIMEOUT", 1000, 3000 },
        { 1, "GLOBAL_FC_HOLD_TIMEOUT", 300, 1000 },
        { 18, "ROTARY_LOWTIME", 1000, 8000 },
    };
    for (const auto& c : cases)
    {
        const auto* found = FindNamed(c.blockType, c.name);
        ASSERT_NE(found, nullptr) << c.name;
        // The bounds in the table are milliseconds, so the unit is checked along with them: a
        // default of 0.5 in seconds would otherwise be measured against the wrong scale.
        EXPECT_EQ(found->unit, "ms") << c.name;
        EXPECT_GE(found->defaultValue, c.lowest) << c.name;
        // Where both bounds are 0, this and the line above pin the default to exactly 0.
        EXPECT_LE(found->defaultValue, c.highest) << c.name;
        // The default must also be reachable on the knob: a delay that starts at 0 needs a range
        // whose minimum is not above 0.
        EXPECT_GE(found->defaultValue, found->minimum) << c.name;
    }
}

// A fresh unit's remote functions (a block's bypass or channel, the looper, the external controls, tap tempo, the
// tuner, the volumes) each listen to a controller source of their own: two functions on one CC would both follow
// a pedal meant for one, and none sits on a bank select (CC 0 or 32), which a program change brings along.
TEST(Catalogue, EachRemoteFunctionListensToACcOfItsOwnByDefault)
{
    constexpr int kSources = 163; // CC 0 to 127, None, the pedals and the foot controllers' pedals and switches
    // The list index equals the CC number from 0 to 127, so None is the first index after them.
    // The comparisons below rely on that order of the values.
    constexpr int kNone = 128;
    const auto* global = EffectCatalogue::BuiltIn().FindBlockType(1);
    ASSERT_NE(global, nullptr);
    // Maps each CC taken so far to the label of the function that took it, so a clash can name
    // both sides.
    std::map<int, juce::String> functionOnCc;
    int functions = 0;
    for (const auto& [id, param] : global->params)
    {
        if (!param.label.endsWith(" CC"))
            continue;
        SCOPED_TRACE(param.name.toStdString());
        ++functions;
        // Ends the test on another kind, because the default is read as a list index from here on.
        ASSERT_EQ(param.kind, ParamKind::List);
        EXPECT_EQ(param.values.size(), kSources) << "every controller source can be chosen";
        const int cc = static_cast<int>(param.defaultValue);
        // None must leave before the checks for uniqueness, since many functions share it.
        if (cc == kNone)
            continue;
        EXPECT_LT(cc, 128) << "a fresh unit assigns CCs only";
        EXPECT_NE(cc, 0) << "bank select";
        EXPECT_NE(cc, 32) << "bank select";
        // emplace keeps an existing entry: on a second use of a CC, fresh is false and where
        // points to the function that had it first, which the message then names.
        const auto [where, fresh] = functionOnCc.emplace(cc, param.label);
        EXPECT_TRUE(fresh) << "CC " << cc << " also drives " << where->second;
    }
    // The bypass and the channel of each of the blocks, the looper's seven controls, the sixteen external
    // controls and the device's own functions.
    EXPECT_GT(functions, 300);
    EXPECT_LT(functionOnCc.size(), static_cast<size_t>(functions) / 2) << "a fresh unit leaves most on None";
}
