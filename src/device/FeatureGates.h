#pragma once
#include "device/DeviceIdentification.h"
#include "device/FootControllerTables.h"
#include <array>

namespace device
{
// The features a device without firmware gates refuses, each with its generic text.
struct GenericFeatureGates
{
    static bool IsLayoutLinkViewSupported(juce::String& text);
    static bool IsSceneManagerSupported(juce::String& text);
    static bool IsSceneSwapSupported(juce::String& text);
    static bool IsPerformanceViewSupported(juce::String& text);
    static bool IsPresetBundleSupported(juce::String& text);
    static bool IsSetlistsSupported(juce::String& text);
};

// The Kestrel's feature gates, by the firmware version (beta bit masked off), model byte and memory size of
// the identified device. Every gate answers no before the device is known.
class KestrelFeatureGates
{
public:
    explicit KestrelFeatureGates(const DeviceIdentification& identity) : m_identity(identity) {}

    bool SupportsFw1405() const { return AtLeast(14, 5); }
    bool GetRangeFw10(juce::uint16& a, juce::uint16& b) const;
    bool GetRangesFw0605(juce::uint16& a, juce::uint16& b, juce::uint16& c, juce::uint16& d) const;
    bool GetVersionedTableText(int category, int function, int parameter, juce::String& text) const;
    const FcCategoryRecord* GetVersionedTableValue(int category) const;
    bool IsLayoutLinkViewSupported(juce::String& text) const;
    bool IsSceneManagerSupported(juce::String& text) const;
    bool IsSceneSwapSupported(juce::String& text) const;
    bool IsPerformanceViewSupported() const { return m_identity.IsKnown(); }
    bool IsPresetBundleSupported(juce::String& text) const;
    bool IsSetlistsSupported(juce::String& text) const;
    bool SupportsFw17LargeMemory() const { return AtLeast(17, 0) && m_identity.largerMemory; }
    bool SupportsFw17A() const { return AtLeast(17, 0); }
    bool SupportsFw1701() const { return AtLeast(17, 1); }
    bool SupportsFw20() const { return AtLeast(20, 0); }
    bool IsPivotCabSupported() const { return AtLeast(22, 0) && m_identity.model == 16; }
    bool IsNamSupported() const { return AtLeast(33, 0) && m_identity.model == 16; }
    juce::uint32 GetNamSlotCount() const;
    bool IsAmpSoftResetSupported() const { return AtLeast(28, 6); }
    bool GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const;
    bool SupportsFw31A() const { return AtLeast(31, 0); }
    bool GetConstantFw1204(juce::uint16& value) const;
    // Blocks 195 and 196 exist from firmware 1.15 on (the major compared with its flag bit).
    bool HasBlocks195And196() const;

private:
    bool AtLeast(juce::uint32 major, juce::uint32 minor) const;
    // True from the given firmware on; below it false with the device's text; before the device is known
    // false with the text untouched.
    bool GateWithText(juce::uint32 major, juce::uint32 minor, const char* feature, juce::String& text) const;

    const DeviceIdentification& m_identity;
};

// Sets the effect-pool flags of the ids every device of this generation has, then those of the firmware
// 20 blocks and the NAM blocks when the device has them; other flags stay as they are.
void FillEffectPool(std::array<juce::uint8, 210>& flags, bool firmware20Blocks, bool namBlocks);
}
