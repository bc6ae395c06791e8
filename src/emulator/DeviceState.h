#pragma once
#include "emulator/CaptureRecord.h"
#include "emulator/DeviceFrame.h"
#include <array>
#include <map>
#include <optional>

namespace emulator
{
constexpr int kGridRows = 6;
constexpr int kGridColumns = 14;
constexpr int kGridCells = kGridRows * kGridColumns;
constexpr int kSceneCount = 8;
constexpr int kMaxChannels = 6;
constexpr int kNameLength = 32;
constexpr int kNamRecordSize = 272;
constexpr int kCabBankCount = 7;

struct GridCell
{
    uint16_t effectId = 0;
    uint16_t inputMask = 0;
};

// One block of a preset: channel and bypass per scene, values per channel (absent = catalogue default).
struct BlockState
{
    std::array<uint32_t, kSceneCount> channel {};
    std::array<uint32_t, kSceneCount> bypass {};
    std::array<std::map<int, float>, kMaxChannels> values;
    uint32_t changeCounter = 1;
};

struct PresetContent
{
    juce::String name;
    std::array<juce::String, kSceneCount> sceneNames;
    std::array<GridCell, kGridCells> grid {};
    std::map<int, BlockState> blocks; // by effect id, grid blocks and modifiers alike
    std::map<std::pair<int, int>, int> modifiers; // (effect id, parameter id) -> modifier effect id
    std::map<int, int> globalLinks; // effect id -> global block it follows
    std::optional<Bytes> uploadedDump; // the dump as received, when the preset came by upload
};

// What the emulated device is: identity settings the tests switch between.
struct DeviceIdentity
{
    int firmwareMajor = 33;
    int firmwareMinor = 2;
    bool betaFirmware = false;
    bool markII = false;
    // The model byte of its firmware-version reply: another model answers with its own.
    uint8_t versionReplyModel = 16;
    juce::String firmwareText = "Kestrel firmware";
    juce::String deviceName = "Virtual Kestrel";
    bool definitionsChanged = false;
    // The foot controllers at positions 1 to 4 as their status words tell them (see ControllerStatus.h): one
    // controller with firmware 2.05 at the first position.
    std::array<uint32_t, 4> controllerStatus { 0x0205, 0, 0, 0 };

    int PresetCount() const { return markII ? 1024 : 512; }
    int NamSlotCount() const;
};

// Everything the device stores and is working on.
struct DeviceState
{
    DeviceIdentity identity;
    std::vector<PresetContent> presets;
    PresetContent working;
    std::map<int, BlockState>
        deviceBlocks; // blocks that belong to the device, not to a preset (Global, Foot Controller)
    int currentPreset = 0;
    int currentScene = 0;
    bool edited = false;
    int gridPosition = 0;
    // The CPU load the current-state reply reports; negative: worked out from the preset (see CpuLoad.h).
    float cpuLoadPercent = -1.0f;
    uint32_t cpuReadings = 0;
    uint32_t changeSerial = 1; // the last value handed to a block's change counter
    // The tuner runs between the editor's tuner switch on and off; while it runs with the Global block's
    // tuner mute on, the outputs are silent.
    bool tunerOn = false;
    uint32_t tunerReads = 0; // how often a tuner reading was asked for: the pitch drifts with it

    std::map<int, juce::String> cabNames; // by cab number (bank * 1024 + slot), where renamed or uploaded
    std::map<int, Bytes> cabDumps; // standard cabs received by upload, by cab number
    juce::String toneMatchName; // the name the next Tone Match export gives its cab; empty: not named yet
    std::map<int, Bytes> fullResIrDumps; // by bank * 16384 + slot
    std::map<int, Bytes> namDumps; // by slot
    std::map<int, Bytes> namRecords; // 272-byte name records of slots that hold a model
    std::optional<Bytes> systemDump;
    CaptureRecord capture; // the impulse-response capture

    // Fills presets, cabs and NAM slots with the factory content for the identity's model, and the first user bank
    // with the user cabs of SeedUserCabs.
    void ResetToFactory();

    // Leaves the working preset changed and no longer equal to any received dump.
    void MarkEdited();
};

// The live state of a block: device blocks, the preset's own non-grid blocks, and grid blocks the working
// preset holds; null for a grid block the preset lacks.
BlockState* FindLiveBlock(DeviceState& state, int effectId);
bool GridHolds(const PresetContent& preset, int effectId);

// Slots of each cab bank; banks as the editor numbers them.
int CabBankSlotCount(int bank);
juce::String FactoryCabName(int cabNumber);

// The factory content of one preset location.
PresetContent FactoryPreset(int presetNumber);

// A 32-byte NUL-padded field of 8-bit characters, and back.
Bytes NameField(const juce::String& name);
juce::String NameFromField(const uint8_t* bytes, size_t size);
}
