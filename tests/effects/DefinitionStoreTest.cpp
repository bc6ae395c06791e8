/*
 * Follows a parameter from the raw bytes of a definition reply to the names and texts given out
 * for it. Payloads are built by hand and parsed into parameter facts, which the store keeps per
 * block type, so instances of one type share them, while channel values belong to a single effect.
 * Name and description lookups then combine definitions, channel values and a name source, for
 * which a stub stands in.
 */
#include <gtest/gtest.h>

#include "effects/DefinitionReply.h"
#include "effects/KvEffectManager.h"

#include <cstring>
#include <limits>

using namespace effects;

namespace
{
// The defaults make up an acceptable reply, so a case has to change just the field it is about.
struct ReplyFields
{
    std::uint32_t typeWord = 0x10;
    float minimum = 0.0f;
    float maximum = 3.0f;
    float third = 0.5f;
    float fourth = 1.5f;
    std::uint32_t signFlag = 0;
    std::uint32_t value = 0;
};

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t word)
{
    // Writes the lowest byte first whatever the host's byte order: 0x12345 becomes 45 23 01 00.
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(word >> (8 * i));
}

void PutFloat(std::vector<std::uint8_t>& bytes, std::size_t offset, float value)
{
    std::uint32_t word;
    // Copies the bit pattern. A cast would convert the number instead and turn 3.0 into the
    // integer 3.
    std::memcpy(&word, &value, 4);
    PutWord(bytes, offset, word);
}

// A definition reply payload of 32 or 36 bytes; the long form has an unused word at 16.
std::vector<std::uint8_t> Payload(std::size_t size, const ReplyFields& fields)
{
    // The filling makes a read from an offset that is not set below, such as the extra word of the
    // long form, show up as an odd value and not as a harmless zero. The size must be at least 32,
    // since the writes are not checked.
    std::vector<std::uint8_t> bytes(size, 0xAA);
    // In the long form the fields from the third number on move by 4 bytes: third goes from 16 to
    // 20 and value from 28 to 32.
    const std::size_t tail = size == 36 ? 4 : 0;
    PutWord(bytes, 4, fields.typeWord);
    PutFloat(bytes, 8, fields.minimum);
    PutFloat(bytes, 12, fields.maximum);
    PutFloat(bytes, 16 + tail, fields.third);
    PutFloat(bytes, 20 + tail, fields.fourth);
    PutWord(bytes, 24 + tail, fields.signFlag);
    PutWord(bytes, 28 + tail, fields.value);
    return bytes;
}

// Knows a single control, parameter 1 of block type 10, whose long name contains a line break. It
// also remembers what it was last asked, in mutable fields because the lookup is const, so tests
// can check which variant text the store passed on.
class NameSourceStub : public ParamNameSource
{
public:
    juce::String FindControlName(int blockType, const juce::String& variantText, int paramId, bool longName,
                                 std::uint32_t, std::uint32_t) const override
    {
        lastBlockType = blockType;
        lastVariant = variantText;
        if (blockType == 10 && paramId == 1)
            return longName ? "Input\nDrive" : "Drive";
        return {};
    }
    mutable int lastBlockType = -1;
    mutable juce::String lastVariant;
};

ChannelParamValue Value(std::uint16_t effectId, std::uint16_t paramId, std::int32_t integer, const char* text = "")
{
    ChannelParamValue value;
    value.effectId = effectId;
    value.paramId = paramId;
    value.integerValue = integer;
    value.valueText = text;
    return value;
}
}

TEST(DefinitionReply, VersionAndSignFlagCases)
{
    // With sign flag 0 the low 16 bits are kept, so 0x12345 gives 0x2345. With another flag, 1 or
    // 7 here, 32768 is taken off: 0x7FFE is 32766 and gives -2, 0 gives -32768 and 1 gives -32767.
    const struct
    {
        std::size_t size;
        std::uint32_t signFlag;
        std::uint32_t value;
        bool ok;
        std::int16_t word;
    } cases[] = {
        { 32, 0, 5, true, 5 },
        { 36, 0, 5, true, 5 },
        { 36, 1, 0x7FFE, true, -2 },
        { 32, 1, 0, true, -32768 },
        { 32, 0, 0x12345, true, 0x2345 },
        { 36, 7, 1, true, -32767 },
        { 33, 0, 0, false, 0 },
        { 0, 0, 0, false, 0 },
        { 40, 0, 0, false, 0 },
    };
    for (const auto& c : cases)
    {
        ReplyFields fields;
        fields.signFlag = c.signFlag;
        fields.value = c.value;
        // Sizes below 32 are built at 36 and then cut, because Payload writes at fixed offsets and
        // would run past a smaller vector.
        std::vector<std::uint8_t> bytes = Payload(c.size >= 32 ? c.size : 36, fields);
        bytes.resize(c.size);
        const std::optional<ParamInfo> info = ParseDefinitionPayload(bytes.data(), bytes.size());
        ASSERT_EQ(info.has_value(), c.ok) << c.size;
        // A refused payload has no facts to look at, and reading the empty optional would be
        // undefined.
        if (!info)
            continue;
        EXPECT_EQ(info->valueWord, c.word) << c.size << " " << c.value;
        EXPECT_EQ(info->typeWord, 0x10u);
        EXPECT_FLOAT_EQ(info->maximum, 3.0f);
        EXPECT_FLOAT_EQ(info->third, 0.5f) << c.size;
        EXPECT_FLOAT_EQ(info->fourth, 1.5f) << c.size;
    }
}

// A reply whose numbers could not be the device's (not finite, or a minimum or maximum beyond its 16-bit values)
// is not taken, so no control or value list is built from it; the device's own extremes are.
TEST(DefinitionReply, NumbersOutsideTheDevicesValuesAreRefused)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limit of 65535 applies to the minimum and maximum. The third number may be as large as
    // 1.0e30, but like the others it has to be finite.
    const struct
    {
        const char* label;
        // A pointer to a member, so a case names the one field it changes and the others keep
        // their defaults.
        float ReplyFields::*field;
        float value;
        bool ok;
    } cases[] = {
        { "lowest minimum", &ReplyFields::minimum, -65535.0f, true },
        { "highest maximum", &ReplyFields::maximum, 65535.0f, true },
        { "minimum below", &ReplyFields::minimum, -65536.0f, false },
        { "maximum above", &ReplyFields::maximum, 1.0e30f, false },
        { "infinite maximum", &ReplyFields::maximum, infinity, false },
        { "NaN minimum", &ReplyFields::minimum, nan, false },
        { "large third", &ReplyFields::third, 1.0e30f, true },
        { "infinite third", &ReplyFields::third, -infinity, false },
        { "NaN fourth", &ReplyFields::fourth, nan, false },
    };
    for (const auto& c : cases)
    {
        ReplyFields fields;
        fields.*(c.field) = c.value;
        // Both lengths are tried because the third and fourth numbers sit at different offsets in
        // them.
        for (const std::size_t size : { 32u, 36u })
        {
            const auto bytes = Payload(size, fields);
            EXPECT_EQ(ParseDefinitionPayload(bytes.data(), bytes.size()).has_value(), c.ok) << c.label << " " << size;
        }
    }
}

TEST(DefinitionReply, EnumeratedKinds)
{
    for (std::uint32_t kind = 0; kind < 16; ++kind)
    {
        ParamInfo info;
        // The kind is held in bits 4 to 7. The bits around it are set so that a lookup without a
        // mask would fail: kind 2 gives 0xF02F and must still read as 2.
        info.typeWord = 0xF00F | (kind << 4);
        const bool enumerated = kind == 1 || kind == 2 || kind == 10 || kind == 11 || kind == 12;
        EXPECT_EQ(info.ValueKind(), static_cast<int>(kind));
        EXPECT_EQ(info.IsEnumerated(), enumerated) << kind;
    }
    ParamInfo texts;
    // The value word tells whether a parameter has value texts: -1 says that it does, 0x7FFF that
    // it does not.
    texts.valueWord = -1;
    EXPECT_TRUE(texts.HasValueTexts());
    texts.valueWord = 0x7FFF;
    EXPECT_FALSE(texts.HasValueTexts());
}

TEST(DefinitionStore, ParseReplyStoresPerBlockType)
{
    KvEffectManager store;
    const auto payload = Payload(36, ReplyFields {});
    EXPECT_TRUE(store.ParseDefinitionReply(58, 7, payload.data(), payload.size()));
    // 58 and 59 are instances of the same block type, so both lookups return the very same
    // definition object.
    EXPECT_EQ(store.FindParamDef(58, 7), store.FindParamDef(59, 7));
    EXPECT_NE(store.FindParamDef(58, 7), nullptr);
    EXPECT_EQ(store.FindParamDef(58, 8), nullptr);
    EXPECT_TRUE(store.FindParamDef(58, 7)->IsChanged());

    // A wrong length and the effect ids 0 and 500 are refused, and none of them may leave an entry
    // behind, so the count stays at 1.
    EXPECT_FALSE(store.ParseDefinitionReply(58, 7, payload.data(), 33));
    EXPECT_FALSE(store.ParseDefinitionReply(0, 1, payload.data(), payload.size()));
    EXPECT_FALSE(store.ParseDefinitionReply(500, 1, payload.data(), payload.size()));
    EXPECT_EQ(store.GetDefinitionCount(), 1);
}

TEST(DefinitionStore, ModifierChannelMaximumIsFour)
{
    KvEffectManager store;
    const auto payload = Payload(32, ReplyFields {});
    ASSERT_TRUE(store.ParseDefinitionReply(3, 17, payload.data(), payload.size()));
    ASSERT_TRUE(store.ParseDefinitionReply(46, 17, payload.data(), payload.size()));
    // The payload gives a maximum of 3, yet parameter 17 of effect 3 is stored with 4. Effect 46
    // keeps its 3, so the rule depends on the block and not on the parameter number alone.
    EXPECT_FLOAT_EQ(store.FindParamDef(3, 17)->GetInfo().maximum, 4.0f);
    EXPECT_FLOAT_EQ(store.FindParamDef(46, 17)->GetInfo().maximum, 3.0f);
}

TEST(DefinitionStore, FindParamDefRulesAndArrayMapping)
{
    KvEffectManager store;
    const auto payload = Payload(32, ReplyFields {});
    for (auto [effectId, paramId] :
         { std::pair<int, int> { 199, 0 }, { 199, 500 }, { 200, 216 }, { 1, 6986 }, { 1, 7010 } })
        ASSERT_TRUE(store.ParseDefinitionReply(static_cast<std::uint16_t>(effectId),
                                               static_cast<std::uint16_t>(paramId), payload.data(), payload.size()));

    // Members of an array map to the first parameter of their group. For effect 200 the cases fit
    // groups of 24: 23 goes to 0, 24 to itself and 230 to 216. For effect 199, 107 goes to 0 and
    // 1000 to 972, while 500 stands for itself. For effect 1, 7009 goes to 6986 and 7033 to 7010,
    // again 24 apart. Effect 58 has no mapping here.
    const struct
    {
        std::uint32_t effectId;
        std::uint32_t paramId;
        std::uint32_t mapped;
    } cases[] = {
        { 199, 50, 0 },    { 199, 107, 0 },   { 199, 500, 500 }, { 199, 1000, 972 }, { 200, 230, 216 },
        { 200, 23, 0 },    { 200, 24, 24 },   { 1, 6979, 6979 }, { 1, 6984, 6979 },  { 1, 6985, 6985 },
        { 1, 7009, 6986 }, { 1, 7033, 7010 }, { 58, 50, 50 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(KvEffectManager::MapParamId(c.effectId, c.paramId), c.mapped) << c.effectId << "/" << c.paramId;

    // The lookup applies the same mapping, so one stored definition serves the whole group: 50
    // finds what was stored under 0.
    EXPECT_EQ(store.FindParamDef(199, 50), store.FindParamDef(199, 0));
    EXPECT_NE(store.FindParamDef(199, 500), nullptr);
    EXPECT_EQ(store.FindParamDef(200, 230), store.FindParamDef(200, 216));
    EXPECT_EQ(store.FindParamDef(1, 7020), store.FindParamDef(1, 7010));
    // Effect ids without a block type give null, so callers have to check the result before using
    // it.
    EXPECT_EQ(store.FindParamDef(1024, 0), nullptr);
    EXPECT_EQ(store.FindParamDef(0, 0), nullptr);
}

TEST(DefinitionStore, PseudoParametersCarryNameLists)
{
    KvEffectManager store;
    // Setting or appending texts creates the definition when there is none. The ids 0 and 500 are
    // ignored, which leaves three definitions, for 62, 1 and 206.
    store.ReplaceValueLists(62, 65520, juce::StringArray("Cab A"), { 17 });
    store.AppendValueText(1, 65535, "Preset 1");
    store.AppendValueText(206, 0, "Model");
    store.AppendValueText(0, 1, "ignored");
    store.AppendValueText(500, 1, "ignored");
    EXPECT_EQ(store.GetDefinitionCount(), 3);

    auto cabs = store.FindParamDef(63, 65520); // every Cabinet instance shares the list
    ASSERT_NE(cabs, nullptr);
    EXPECT_EQ(cabs->GetValueTexts(), juce::StringArray("Cab A"));
    EXPECT_EQ(cabs->GetValueNumbers(), std::vector<std::uint32_t> { 17 });

    // The flags are reset first, so that the change reported below can come only from emptying the
    // lists.
    store.ClearChangedFlags();
    EXPECT_FALSE(store.HasChangedDefinitions());
    store.ClearValueLists(62, 65520);
    EXPECT_TRUE(store.HasChangedDefinitions());
    // Clearing empties the texts and numbers inside the definition and does not remove it, so the
    // pointer obtained earlier still shows the result.
    EXPECT_EQ(cabs->GetValueTextCount(), 0);
    EXPECT_TRUE(cabs->GetValueNumbers().empty());
}

TEST(DefinitionStore, ValueTextAccess)
{
    ParamDefinition param(4);
    param.AppendValueText("Off");
    param.AppendValueText("On");
    // Reset after the setup, so that the flag checked below reflects SetValueText alone.
    param.SetChanged(false);

    juce::String text = "untouched";
    // Two texts make 0 and 1 the valid indexes. Outside them the call returns false and leaves the
    // caller's string as it was.
    EXPECT_FALSE(param.GetValueText(-1, text));
    EXPECT_FALSE(param.GetValueText(2, text));
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(param.GetValueText(1, text));
    EXPECT_EQ(text, "On");

    // An index past the end neither extends the list nor marks the definition as changed.
    param.SetValueText(5, "nowhere");
    EXPECT_FALSE(param.IsChanged());
    param.SetValueText(0, "Bypass");
    EXPECT_TRUE(param.IsChanged());
    EXPECT_EQ(param.GetValueTexts(), juce::StringArray("Bypass", "On"));
}

TEST(DefinitionStore, ChannelValues)
{
    KvEffectManager store;
    store.AppendValueText(58, 0, "Clean");
    store.AppendValueText(58, 0, "Crunch");
    store.AppendValueText(58, 0, "Lead");

    // The list above turns a value into its text when none is supplied: 2 becomes "Lead". For -1
    // there is no entry and the text stays empty. A supplied text wins, so channel 2 keeps "Own
    // text" although value 0 stands for "Clean".
    store.StoreChannelValue(0, Value(58, 0, 2));
    store.StoreChannelValue(1, Value(58, 0, -1));
    store.StoreChannelValue(2, Value(58, 0, 0, "Own text"));
    store.StoreChannelValue(5, Value(70, 3, 1));
    // Effect ids 0 and 1030 are out of range and are dropped without an error.
    store.StoreChannelValue(0, Value(0, 3, 1));
    store.StoreChannelValue(0, Value(1030, 3, 1));

    ChannelParamValue out;
    ASSERT_TRUE(store.GetChannelValue(58, 0, 0, out));
    EXPECT_EQ(out.valueText, "Lead");
    ASSERT_TRUE(store.GetChannelValue(58, 0, 1, out));
    EXPECT_EQ(out.valueText, "");
    ASSERT_TRUE(store.GetChannelValue(58, 0, 2, out));
    EXPECT_EQ(out.valueText, "Own text");
    EXPECT_FALSE(store.GetChannelValue(58, 0, 3, out));
    EXPECT_FALSE(store.GetChannelValue(58, 0, 4, out));
    // 59 shares the definitions of 58 but not its channel values.
    EXPECT_FALSE(store.GetChannelValue(59, 0, 0, out));
    EXPECT_FALSE(store.GetChannelValue(70, 3, 0, out)); // channel 5 created the block, stored nothing
    EXPECT_FALSE(store.GetChannelValue(1030, 3, 0, out));

    // Storing again on the same channel replaces the value and looks its text up anew, so "Lead"
    // gives way to "Crunch".
    store.StoreChannelValue(0, Value(58, 0, 1));
    ASSERT_TRUE(store.GetChannelValue(58, 0, 0, out));
    EXPECT_EQ(out.valueText, "Crunch");
}

TEST(DefinitionStore, ParamNames)
{
    KvEffectManager store;
    NameSourceStub layouts;
    juce::String text = "stale";

    // For effect 2 the parameters 38 to 69 get numbered names, the number being the parameter id
    // minus 37. They need no name source, so null is accepted. At 70 the range is over, and the
    // old text must be cleared instead of left in place.
    store.GetParamName(2, 38, false, &layouts, text);
    EXPECT_EQ(text, "Sequencer 1");
    store.GetParamName(2, 69, false, nullptr, text);
    EXPECT_EQ(text, "Sequencer 32");
    store.GetParamName(2, 70, false, nullptr, text);
    EXPECT_EQ(text, "");

    // For this block type the text of parameter 0 on channel 0 is passed on as the variant. Effect
    // 59 has no stored value, so its variant is empty even though it shares the type.
    store.StoreChannelValue(0, Value(58, 0, 0, "Plexi"));
    store.GetParamName(58, 1, true, &layouts, text);
    // The line break of the layout's long name is turned into a space.
    EXPECT_EQ(text, "Input Drive");
    EXPECT_EQ(layouts.lastVariant, "Plexi");
    EXPECT_EQ(layouts.lastBlockType, 10);
    store.GetParamName(59, 1, false, &layouts, text);
    EXPECT_EQ(text, "Drive");
    EXPECT_EQ(layouts.lastVariant, "");

    // For effect 70 the variant comes from parameter 1. The text stored for parameter 0 is there
    // to show that it is not picked up.
    store.StoreChannelValue(0, Value(70, 1, 0, "Tape"));
    store.StoreChannelValue(0, Value(70, 0, 0, "Not the variant"));
    store.GetParamName(70, 5, false, &layouts, text);
    EXPECT_EQ(layouts.lastVariant, "Tape");
    EXPECT_EQ(text, "");
}

TEST(DefinitionStore, ModifierDescriptions)
{
    KvEffectManager store;
    NameSourceStub layouts;
    juce::String text;

    // Effect ids 3 to 34 are described as modifiers 01 to 32, the number being the id minus 2, so
    // 5 gives 03. The id 35 lies past the range and is refused. A modifier without values reads as
    // not used, and so does one whose source value is 0.
    EXPECT_TRUE(store.FormatValue(5, &layouts, text));
    EXPECT_EQ(text, "03 : Not Used");
    store.StoreChannelValue(0, Value(3, 0, 0));
    EXPECT_TRUE(store.FormatValue(3, &layouts, text));
    EXPECT_EQ(text, "01 : Not Used");
    EXPECT_TRUE(store.FormatValue(34, &layouts, text));
    EXPECT_TRUE(text.startsWith("32"));
    EXPECT_FALSE(store.FormatValue(35, &layouts, text));

    store.AppendValueText(3, 0, "None");
    store.AppendValueText(3, 0, "LFO 1");
    // Parameter 0 holds the source, 8 the target effect and 9 the target parameter. Source 1 is
    // the second text, "LFO 1", effect 58 reads as "Amp 1", and parameter 1 gets its short name
    // "Drive" from the stub.
    store.StoreChannelValue(0, Value(4, 0, 1));
    store.StoreChannelValue(0, Value(4, 8, 58));
    store.StoreChannelValue(0, Value(4, 9, 1));
    EXPECT_TRUE(store.FormatValue(4, &layouts, text));
    EXPECT_EQ(text, "02 : LFO 1 : Amp 1 (Drive)");

    // The stub has no name for parameter 77, so the brackets are left out instead of being shown
    // empty.
    store.StoreChannelValue(0, Value(4, 9, 77));
    EXPECT_TRUE(store.FormatValue(4, &layouts, text));
    EXPECT_EQ(text, "02 : LFO 1 : Amp 1");
}
