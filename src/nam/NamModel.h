#pragma once
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace LUM_NAM
{
constexpr size_t kNamTextSize = 32;
constexpr size_t kNamHashSize = 32;
constexpr size_t kSmallWeightCount = 1871;
constexpr size_t kLargeWeightCount = 12146;

// What a user sees of one model. Trivially copyable; copied as raw bytes.
struct NAM_METADATA
{
    char name[kNamTextSize];
    char modeledBy[kNamTextSize];
    char gearMake[kNamTextSize];
    char gearModel[kNamTextSize];
    char gearType[kNamTextSize];
    char toneType[kNamTextSize];
    char trainer[kNamTextSize];
    uint8_t weightsHash[kNamHashSize];
    float loudness;
    float gain;
    float inputLevelDbu;
    float outputLevelDbu;
};

// Everything the device needs to run one model; metadata comes first so the front of a byte copy is it.
struct NAM_MODEL
{
    NAM_METADATA metadata;
    float smallWeights[kSmallWeightCount];
    float largeWeights[kLargeWeightCount];
    char channel[kNamTextSize];
    char options[kNamTextSize];
    float drive1;
    float drive2;
    float bass;
    float mid;
    float treble;
    float depth;
    float presence;
    float master;
    float bright;
    float sens;
    uint32_t valid;
};

constexpr size_t kNamMetadataSize = sizeof(NAM_METADATA);
constexpr size_t kNamModelSize = sizeof(NAM_MODEL);

static_assert(std::is_trivially_copyable_v<NAM_METADATA> && std::is_trivially_copyable_v<NAM_MODEL>);
static_assert(offsetof(NAM_MODEL, metadata) == 0);
static_assert(kNamMetadataSize == 7 * kNamTextSize + kNamHashSize + 4 * sizeof(float), "no padding in the metadata");
static_assert(kNamModelSize
                  == kNamMetadataSize + (kSmallWeightCount + kLargeWeightCount) * sizeof(float) + 2 * kNamTextSize
                         + 10 * sizeof(float) + sizeof(uint32_t),
              "no padding in the model");

// The reset state: texts and hash zero, the fourteen optional values NaN, weights 0, not valid.
void ResetNamModel(NAM_MODEL& model);

// Zeroes the field, then stores at most its first 31 characters, codes 1-127 as they are, others as "?".
void SetNamText(char (&field)[kNamTextSize], const juce::String& text);

// The bytes up to the first zero (at most 32), one character per byte.
juce::String NamTextToString(const char* field);

// The model name read as 8-bit characters, trimmed.
juce::String NamDisplayName(const NAM_METADATA& metadata);
}
