#include "EmulatorTestSupport.h"
#include "app/UiPrompts.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/BlockTypes.h"
#include "emulator/EffectCatalogue.h"
#include "emulator/ParamValues.h"
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

using namespace emulator;
using namespace emutest;

namespace
{
// Word pairs that name the two ends of a band: the low end first.
const std::pair<const char*, const char*> kBandEnds[] = {
    { "LOWCUT", "HIGHCUT" }, { "LOWCUT", "HICUT" }, { "LOCUT", "HICUT" },
    { "LOCUT", "HIGHCUT" },  { "HPF", "LPF" },      { "FREQSTART", "FREQSTOP" },
};

// Graphs that show what the device recorded or heard (a loop, a spectrum, a tone match's captures): the
// emulated device records nothing, so they stay at the middle line.
const std::set<int> kRecordingGraphBlocks = { kestrel::kBlockTypeLooper, kestrel::kBlockTypeToneMatch,
                                              kestrel::kBlockTypeRealtimeAnalyzer };

struct CurveReading
{
    KestrelEmulator device;
    int effectId = 0;

    explicit CurveReading(int blockType) : effectId(FirstEffectOfType(blockType))
    {
        device.WithState([this](DeviceState& state) {
            if (!GridHolds(state.working, effectId))
            {
                state.working.grid[kGridCells - 1].effectId = static_cast<uint16_t>(effectId);
                state.working.blocks[effectId] = BlockState {};
            }
        });
    }

    std::vector<float> Curve(int curve)
    {
        const auto reply = Ask(device, 35, static_cast<uint32_t>(effectId), static_cast<uint32_t>(curve));
        std::vector<float> points(reply.payloadLength / 4);
        std::memcpy(points.data(), reply.payload.data(), points.size() * 4);
        return points;
    }

    void Set(int paramId, float normalized)
    {
        ASSERT_EQ(
            Ask(device, 82, static_cast<uint32_t>(effectId), static_cast<uint32_t>(paramId), Bits(normalized)).status,
            0u);
    }
};

bool IsFlat(const std::vector<float>& points)
{
    return std::all_of(points.begin(), points.end(), [](float point) { return std::abs(point) < 1e-4f; });
}

// Another value of the parameter than its default: a quarter or three quarters along its range.
float OtherValue(const CatalogueParam& param)
{
    const float at = param.DefaultNormalized();
    return at < 0.5f ? 0.75f : 0.25f;
}

struct LayoutGraph
{
    int blockType = 0;
    juce::String variant;
    int typeValue = -1; // the first type value the variant is shown for, or -1 for every type
    int curve = 0;
};

// Every curve of every graph the compiled-in layouts show, with the block type and variant it is shown for.
std::vector<LayoutGraph> GraphsOfTheLayouts()
{
    effects::KvEffectLayoutManager manager;
    app::ScriptedUiPrompts prompts;
    effects::LoadEffectLayouts(manager, effects::CompiledInLayouts(), prompts);
    std::vector<LayoutGraph> graphs;
    for (const auto& layout : manager.Layouts())
        for (const auto& variant : layout->variants)
            for (const auto& page : variant->pages)
                for (const auto* list : { &page->controls, &page->parameterControls, &page->mixerControls })
                    for (const auto& control : *list)
                        if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(control.get()))
                            for (const int curve : kv->graphIndexes)
                                graphs.push_back({ layout->blockType, variant->name,
                                                   variant->values.isEmpty() ? -1 : variant->values.getFirst(),
                                                   curve });
    return graphs;
}

// Sets the block's type parameter to a value (a choice's index).
void ChooseType(CurveReading& reading, int blockType, int typeValue)
{
    const auto* info = effects::FindBlockTypeInfo(blockType);
    if (info == nullptr || info->typeParam < 0)
        return;
    const auto* param = EffectCatalogue::BuiltIn().FindParam(reading.effectId, info->typeParam);
    if (param != nullptr && param->values.size() > 1)
        reading.Set(info->typeParam, static_cast<float>(typeValue) / static_cast<float>(param->values.size() - 1));
}
}

// No band a block opens starts closed: of every pair of a low and a high end (cuts, filter corners, a start and
// stop frequency) the low end's default lies below the high end's.
TEST(CatalogueCurves, NoPairOfBandEndsStartsClosed)
{
    const auto& catalogue = EffectCatalogue::BuiltIn();
    int pairs = 0;
    for (int blockType = 0; blockType < kestrel::kBlockTypeCount; ++blockType)
    {
        const auto* block = catalogue.FindBlockType(blockType);
        if (block == nullptr)
            continue;
        for (const auto& [id, low] : block->params)
            for (const auto& [lowWord, highWord] : kBandEnds)
            {
                if (low.unit != "Hz" || !low.name.contains(lowWord))
                    continue;
                const auto partnerName = low.name.replace(lowWord, highWord);
                for (const auto& [otherId, high] : block->params)
                    if (high.name == partnerName)
                    {
                        ++pairs;
                        EXPECT_LT(low.defaultValue, high.defaultValue)
                            << block->name << ": " << low.name << " starts at " << low.defaultValue << " " << low.unit
                            << ", " << high.name << " at " << high.defaultValue << " " << high.unit;
                    }
            }
    }
    EXPECT_GT(pairs, 0) << "the catalogue names its band ends";
}

// Every curve of every graph a block page shows is drawn from the block's values alone: an edit that is undone
// gives the same curve again, and a graph that shows no recording moves when one of its block's parameters does.
TEST(CatalogueCurves, EveryGraphFollowsItsBlocksValuesAlone)
{
    const auto graphs = GraphsOfTheLayouts();
    ASSERT_FALSE(graphs.empty());
    for (const auto& graph : graphs)
    {
        const auto* block = EffectCatalogue::BuiltIn().FindBlockType(graph.blockType);
        if (block == nullptr)
            continue;
        SCOPED_TRACE(block->name.toStdString() + " / " + graph.variant.toStdString() + ", curve "
                     + std::to_string(graph.curve));
        CurveReading reading(graph.blockType);
        if (graph.typeValue >= 0)
            ChooseType(reading, graph.blockType, graph.typeValue);
        const auto before = reading.Curve(graph.curve);
        ASSERT_EQ(before.size(), 128u);
        for (const float point : before)
            ASSERT_TRUE(std::isfinite(point) && point >= -1.0f && point <= 1.0f) << point;

        // The first parameter that moves the curve; an edit of it undone gives the curve back.
        const int typeParam = effects::FindBlockTypeInfo(graph.blockType)->typeParam;
        bool moved = false;
        for (auto entry = block->params.begin(); entry != block->params.end() && !moved; ++entry)
        {
            const auto& [id, param] = *entry;
            if (param.kind == ParamKind::Toggle || id == typeParam)
                continue;
            reading.Set(id, OtherValue(param));
            moved = reading.Curve(graph.curve) != before;
            reading.Set(id, param.DefaultNormalized());
            if (moved || std::next(entry) == block->params.end())
            {
                EXPECT_EQ(reading.Curve(graph.curve), before) << "after " << param.name << " went back to its value";
            }
        }
        if (kRecordingGraphBlocks.count(graph.blockType) != 0)
        {
            EXPECT_TRUE(IsFlat(before)) << "the emulated device has recorded nothing to show";
        }
        else
        {
            EXPECT_TRUE(moved) << "no parameter of the block moves the curve";
        }
    }
}

// An equalizer's curve is its response: flat with every gain at 0 dB; a raised band lifts the curve highest at that
// band, each band to the right of the one before.
TEST(CatalogueCurves, AnEqualizerDrawsItsBands)
{
    struct Case
    {
        int blockType;
        const char* gainPrefix; // gain parameters "<prefix><n>", n from 1
        const char* typeName; // a type to choose first, or null
    };
    const Case cases[] = {
        { kestrel::kBlockTypeParametricEq, "PEQ_GAIN", nullptr },
        { kestrel::kBlockTypeGraphicEq, "GEQ_GAIN", "10 Band Constant Q" },
        { kestrel::kBlockTypeGraphicEq, "GEQ_GAIN", "7 Band" },
        { kestrel::kBlockTypeGraphicEq, "GEQ_GAIN", "5 Band Amp" },
        { kestrel::kBlockTypeGraphicEq, "GEQ_GAIN", "3 Band Console" },
        { kestrel::kBlockTypeGlobal, "GLOBAL_OUT1EQ", nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.gainPrefix) + " " + (c.typeName == nullptr ? "" : c.typeName));
        CurveReading reading(c.blockType);
        if (c.typeName != nullptr)
        {
            const auto* info = effects::FindBlockTypeInfo(c.blockType);
            const auto* type = EffectCatalogue::BuiltIn().FindParam(reading.effectId, info->typeParam);
            ASSERT_TRUE(type->values.contains(c.typeName));
            ChooseType(reading, c.blockType, type->values.indexOf(c.typeName));
        }
        const auto flat = reading.Curve(0);
        ASSERT_EQ(flat.size(), 128u);
        EXPECT_TRUE(IsFlat(flat));
        const auto* block = EffectCatalogue::BuiltIn().FindBlockType(c.blockType);
        long lastPeak = -1;
        for (int band = 1;; ++band)
        {
            const auto name = juce::String(c.gainPrefix) + juce::String(band);
            const auto found = std::find_if(block->params.begin(), block->params.end(),
                                            [&](const auto& entry) { return entry.second.name == name; });
            if (found == block->params.end())
                break;
            reading.Set(found->first, 0.9f);
            const auto raised = reading.Curve(0);
            reading.Set(found->first, found->second.DefaultNormalized());
            if (raised == flat)
                continue; // a band the chosen type does not use
            const long peak = std::max_element(raised.begin(), raised.end()) - raised.begin();
            EXPECT_GT(raised[static_cast<size_t>(peak)], 0.1f) << name;
            EXPECT_GT(peak, lastPeak) << name << " peaks left of the band before";
            lastPeak = peak;
        }
        EXPECT_GE(lastPeak, 0) << "some band raises the curve";
    }
}

namespace
{
int ParamIdNamed(int blockType, const juce::String& name)
{
    for (const auto& [id, param] : EffectCatalogue::BuiltIn().FindBlockType(blockType)->params)
        if (param.name == name)
            return id;
    ADD_FAILURE() << "no parameter " << name;
    return -1;
}

// Sets a parameter of the reading's block to a value as shown (a choice by its text).
void SetShown(CurveReading& reading, int blockType, const juce::String& name, const juce::String& shown)
{
    const int id = ParamIdNamed(blockType, name);
    const auto& param = *EffectCatalogue::BuiltIn().FindParam(reading.effectId, id);
    const float value = param.HasChoices() ? static_cast<float>(param.values.indexOf(shown))
                                                 / static_cast<float>(param.values.size() - 1)
                                           : NormalizedFromDisplay(param, shown.getFloatValue());
    ASSERT_TRUE(!param.HasChoices() || param.values.contains(shown)) << shown;
    reading.Set(id, value);
}

int Peaks(const std::vector<float>& points)
{
    int peaks = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        peaks += points[i] > points[i - 1] && points[i] >= points[i + 1] ? 1 : 0;
    return peaks;
}
}

// An LFO's curve takes its shape from its type and its cycles from its rate: a square wave holds two levels, a sine
// many, and twice the rate peaks twice as often.
TEST(CatalogueCurves, AnLfoDrawsItsShapeAtItsRate)
{
    struct Case
    {
        int blockType;
        int curve;
        const char *shapeName, *rateName;
    };
    const Case cases[] = {
        { kestrel::kBlockTypeControllers, 0, "CONTROLLERS_LFO1TYPE", "CONTROLLERS_LFO1FREQ" },
        { kestrel::kBlockTypeControllers, 2, "CONTROLLERS_LFO2TYPE", "CONTROLLERS_LFO2FREQ" },
        { kestrel::kBlockTypePhaser, 0, "PHASER_LFOTYPE", "PHASER_RATE" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shapeName);
        CurveReading reading(c.blockType);
        SetShown(reading, c.blockType, c.rateName, "1");
        SetShown(reading, c.blockType, c.shapeName, "Square");
        const auto square = reading.Curve(c.curve);
        EXPECT_EQ(std::set<float>(square.begin(), square.end()).size(), 2u);
        SetShown(reading, c.blockType, c.shapeName, "Sine");
        const auto slow = reading.Curve(c.curve);
        EXPECT_GT(std::set<float>(slow.begin(), slow.end()).size(), 20u);
        SetShown(reading, c.blockType, c.rateName, "2");
        const auto fast = reading.Curve(c.curve);
        EXPECT_EQ(Peaks(fast), 2 * Peaks(slow));
    }
}

// A compressor's curve is its transfer: at a ratio of 1 the output follows the input in a straight line; a higher
// ratio leaves the curve below the threshold as it was and lowers it above.
TEST(CatalogueCurves, ACompressorDrawsItsTransfer)
{
    const int type = kestrel::kBlockTypeCompressor;
    CurveReading reading(type);
    SetShown(reading, type, "COMP_THRESH", "-30");
    SetShown(reading, type, "COMP_RATIO", "1");
    const auto straight = reading.Curve(0);
    for (size_t i = 2; i < straight.size(); ++i)
        EXPECT_NEAR(straight[i] - straight[i - 1], straight[1] - straight[0], 1e-4f) << "at point " << i;
    SetShown(reading, type, "COMP_RATIO", "8");
    const auto squeezed = reading.Curve(0);
    EXPECT_FLOAT_EQ(squeezed[10], straight[10]) << "-55 dB in lies below the threshold";
    EXPECT_LT(squeezed.back(), straight.back() - 0.5f) << "0 dB in is squeezed";
}
