#pragma once
#include "effects/MirroredValue.h"
#include <array>

namespace setlists
{
constexpr int kPresetSummaryCount = 1024;

// What the dialog knows of one device preset from its preset-information reply.
struct PresetSummary
{
    static constexpr size_t kSize = 640;
    static constexpr size_t kDefaultSceneOffset = 8;
    static constexpr size_t kSceneNamesOffset = 48;
    static constexpr size_t kSceneNameBytes = 32;

    effects::MirroredValue request;
    bool valid = false;
    std::array<juce::uint8, kSize> summary {};

    // Stores the bytes a reply carried; a short reply leaves the rest zero.
    void Store(const juce::uint8* bytes, size_t count);
    juce::uint32 DefaultScene() const;
    juce::String SceneName(int scene) const;
};

// The preset number at the start of a preset-information payload; -1 when the payload is too short to hold one.
int PresetNumberOf(const juce::uint8* bytes, size_t count);

// The scene a section test recalls: the section's own scene, else the scene override, else the preset's default
// scene when its summary is known, else the first.
int SectionTestScene(int sceneValue, int overrideValue, const PresetSummary* summary);
}
