/*
 * Supplies the factory content and the lookups that work on the device's stored state.
 * ResetToFactory builds each preset through FactoryPreset, which lays out one row of the grid with
 * PlaceBlock, and copies the first one into the working preset. FindLiveBlock then reaches the
 * blocks of that copy or of the device itself, and MarkEdited records that the copy has changed.
 * The identity has to be set before a reset, because it decides how many presets there are.
 */
#include "emulator/DeviceState.h"
#include "emulator/BlockTypes.h"
#include "emulator/FootControllerLayouts.h"
#include "emulator/SongStoreNames.h"
#include "emulator/UserCabs.h"
#include "nam/NamModel.h"
#include <algorithm>
#include <cstring>

namespace emulator
{
namespace
{
constexpr int kNamedFactoryPresets = 128;
// The factory preset that plays a NAM model: NAM Player 1 after its chain's last block.
constexpr int kNamFactoryPreset = 1;
constexpr uint16_t kNamPlayer1 = 206;

const char* const kPresetNames[] = {
    "Glass Clean",   "Amber Crunch", "Molten Lead",    "Linen Edge",     "Ambient Swell", "Funk Quack",
    "Desert Fuzz",   "Chime Pop",    "Heavy Chug",     "Blues Room",     "Surf Spring",   "Jazz Box",
    "Shimmer Pad",   "Octave Grind", "Ironclad Stack", "Vintage Vibe",   "Country Snap",  "Doom Drone",
    "Slide Sustain", "Worship Verb", "Phase Rhythm",   "Tape Echo Solo", "Rotary Organ",  "Bass DI",
};

const char* const kCabNames[] = {
    "4x12 Ironclad 80s",   "2x12 Alnico Bright",   "1x12 Linen Combo", "4x10 Bass Ported",
    "2x12 Bellbird Chime", "4x12 Mammoth Ceramic", "1x12 Jazz Open",   "2x10 Riverside",
};

// The factory NAM models: name, author, gear make, gear model, gear type, tone type.
const char* const kNamModels[][6] = {
    { "Ironclad Crunch A2", "Corvane Lab", "Ironclad", "Ironclad 50", "amp", "crunch" },
    { "Linen Clean A2", "Corvane Lab", "Linen", "Linen 40", "amp_cab", "clean" },
    { "High Gain Mammoth A2", "Corvane Lab", "Modern", "Hi-Gain", "amp", "hi_gain" },
    { "Linen Breakup A2", "Corvane Lab", "Linen", "Linen 12", "pedal", "overdrive" },
};

// A slot's name record: the metadata's texts in their 32-byte fields, the input level set (calibrated).
Bytes NamRecordOf(const char* const (&texts)[6])
{
    LUM_NAM::NAM_METADATA metadata {};
    char* const fields[] = { metadata.name,      metadata.modeledBy, metadata.gearMake,
                             metadata.gearModel, metadata.gearType,  metadata.toneType };
    // The metadata starts out zeroed, so shorter texts end in NULs; a text that fills its field
    // has no terminator.
    for (size_t k = 0; k < 6; ++k)
        std::memcpy(fields[k], texts[k], std::min(std::strlen(texts[k]), LUM_NAM::kNamTextSize));
    metadata.inputLevelDbu = 12.0f;
    // The record is a plain byte copy of the struct, so a change to the struct's size has to stop
    // the build.
    static_assert(sizeof(metadata) == kNamRecordSize);
    Bytes record(kNamRecordSize, 0);
    std::memcpy(record.data(), &metadata, record.size());
    return record;
}

// Cells are stored column by column, so row 2 of column 3 is cell 2 + 6 * 3 = 20. From the second
// column on, the input mask has bit 2 set, the bit of this same row; the first column has no
// input. Shunts fill a cell but get no BlockState.
void PlaceBlock(PresetContent& preset, int column, uint16_t effectId)
{
    const int row = 2;
    auto& cell = preset.grid[static_cast<size_t>(row + kGridRows * column)];
    cell.effectId = effectId;
    cell.inputMask = column > 0 ? static_cast<uint16_t>(1u << row) : 0;
    if (effectId < kFirstShuntId)
        preset.blocks[effectId] = BlockState {};
}
}

int DeviceIdentity::NamSlotCount() const
{
    // Only the low six bits of the major version count, so 97 is treated like 33.
    if ((firmwareMajor & 0x3F) < 33)
        return 0;
    return markII ? 256 : 128;
}

bool GridHolds(const PresetContent& preset, int effectId)
{
    // Empty cells carry id 0, which must not count as a held block.
    for (const auto& cell : preset.grid)
        if (cell.effectId == effectId && effectId != 0)
            return true;
    return false;
}

BlockState* FindLiveBlock(DeviceState& state, int effectId)
{
    // Indexing the map creates a block with default state on first use, so these ids never give
    // null. They live outside the working preset and stay when it is replaced.
    if (effectId == 1 || effectId == 199)
        return &state.deviceBlocks[effectId];
    if (effectId == 2 || effectId == 200 || effectId == 201 || (effectId >= 3 && effectId <= 36))
        return &state.working.blocks[effectId];
    // This test has to come before the map is indexed, or asking for an absent grid block would
    // add it to the preset.
    if (!GridHolds(state.working, effectId))
        return nullptr;
    return &state.working.blocks[effectId];
}

int CabBankSlotCount(int bank)
{
    static constexpr int kSlots[kCabBankCount] = { 1024, 1024, 1024, 1024, 199, 16, 64 };
    // An unknown bank has 0 slots, so a check of slot against count refuses every slot in it.
    return bank >= 0 && bank < kCabBankCount ? kSlots[bank] : 0;
}

juce::String FactoryCabName(int cabNumber)
{
    const int bank = cabNumber / 1024;
    const int slot = cabNumber % 1024;
    // The eight names repeat with a rising number: slot 9 is "2x12 Alnico Bright 2". Other banks
    // give an empty name, which StoreCab takes as a sign that an upload needs one.
    if (bank == 0 || bank == 1 || bank == 4)
        return juce::String(kCabNames[slot % 8]) + " " + juce::String(slot / 8 + 1);
    return {};
}

PresetContent FactoryPreset(int presetNumber)
{
    PresetContent preset;
    // The 24 names repeat, so preset 25 is "Amber Crunch" again; presets from 128 on stay unnamed.
    // The number must not be negative.
    if (presetNumber < kNamedFactoryPresets)
        preset.name = kPresetNames[presetNumber % 24];
    for (int scene = 0; scene < kSceneCount; ++scene)
        preset.sceneNames[static_cast<size_t>(scene)] = presetNumber < kNamedFactoryPresets && scene < 3
                                                            ? juce::String(scene == 0   ? "Rhythm"
                                                                           : scene == 1 ? "Lead"
                                                                                        : "Clean")
                                                            : juce::String();
    // Unnamed presets hold just the blocks 37 and 42 at the two ends, with shunts in the twelve
    // columns between them.
    if (presetNumber >= kNamedFactoryPresets)
    {
        PlaceBlock(preset, 0, 37);
        PlaceBlock(preset, kGridColumns - 1, 42);
        for (int column = 1; column < kGridColumns - 1; ++column)
            PlaceBlock(preset, column, static_cast<uint16_t>(kFirstShuntId + column - 1));
        return preset;
    }
    const uint16_t chain[] = { 37, 46, 118, 58, 62, 70, 66 };
    int column = 0;
    for (auto id : chain)
        PlaceBlock(preset, column++, id);
    if (presetNumber == kNamFactoryPreset)
        PlaceBlock(preset, column++, kNamPlayer1);
    // The chain fills columns 0 to 6, so shunt ids count from column 7. In the NAM preset that
    // column is taken, and its first shunt is kFirstShuntId + 1 in column 8.
    for (; column < kGridColumns - 1; ++column)
        PlaceBlock(preset, column, static_cast<uint16_t>(kFirstShuntId + column - 7));
    PlaceBlock(preset, kGridColumns - 1, 42);
    // Give each factory preset its own amp model.
    preset.blocks[58].values[0][0] = static_cast<float>(presetNumber % 12) / 11.0f;
    return preset;
}

void DeviceState::ResetToFactory()
{
    presets.clear();
    const int count = identity.PresetCount();
    presets.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        presets.push_back(FactoryPreset(i));
    currentPreset = 0;
    currentScene = 0;
    edited = false;
    gridPosition = 0;
    // A copy, made once the list is filled: edits to the working preset leave the stored one
    // alone.
    working = presets[0];
    deviceBlocks.clear();
    cabNames.clear();
    cabDumps.clear();
    SeedUserCabs(*this);
    fullResIrDumps.clear();
    namDumps.clear();
    namRecords.clear();
    systemDump.reset();
    SeedFactorySongs(*this);
    SeedFactoryLayouts(*this);
    // These four slots get a name record but no entry in namDumps.
    for (int slot = 0; slot < 4; ++slot)
        namRecords[slot] = NamRecordOf(kNamModels[slot]);
}

void DeviceState::MarkEdited()
{
    edited = true;
    // PresetDump replays an uploaded dump as long as one is kept, so without this reset it would
    // go on sending the content from before the edit.
    working.uploadedDump.reset();
}

Bytes NameField(const juce::String& name)
{
    Bytes field(kNameLength, 0);
    const auto text = name.toStdString();
    // Text beyond 32 bytes is cut, and a name that fills the field has no terminator. Characters
    // outside ASCII take several bytes here, as the text is UTF-8.
    for (size_t i = 0; i < text.size() && i < kNameLength; ++i)
        field[i] = static_cast<uint8_t>(text[i]);
    return field;
}

juce::String NameFromField(const uint8_t* bytes, size_t size)
{
    juce::String name;
    // The field need not hold a NUL, as size also ends the loop. Bytes from 0x80 up turn into
    // blanks, and those at the end are trimmed away.
    for (size_t i = 0; i < size && bytes[i] != 0; ++i)
        name += juce::String::charToString(static_cast<juce::juce_wchar>(bytes[i] < 0x80 ? bytes[i] : ' '));
    return name.trimEnd();
}
}
