#pragma once
#include "comm/wire/SysExFunction.h"
#include "device/DeviceFeatures.h"
#include "device/DeviceIdentification.h"
#include <array>

namespace device
{
// The Kestrel's feature gates, by the firmware version (beta bit masked off), model byte and memory size of
// the identified device. Every gate answers no before the device is known.
class KestrelFeatureGates : public DeviceFeatures
{
public:
    explicit KestrelFeatureGates(const DeviceIdentification& identity) : m_identity(identity) {}

    bool SupportsFw1405() const override { return AtLeast(14, 5); }
    bool SupportsFw1405B() const override { return SupportsFw1405(); }
    bool SupportsFw17LargeMemory() const override { return AtLeast(17, 0) && m_identity.largerMemory; }
    bool SupportsFw17A() const override { return AtLeast(17, 0); }
    bool SupportsFw17B() const override { return SupportsFw17A(); }
    bool SupportsFw1701() const override { return AtLeast(17, 1); }
    bool SupportsFw20() const override { return AtLeast(20, 0); }
    bool SupportsFw31A() const override { return AtLeast(31, 0); }
    bool SupportsFw31B() const override { return SupportsFw31A(); }

    bool GetRangeFw10(juce::uint16& a, juce::uint16& b) const override;
    bool GetRangesFw0605(juce::uint16& a, juce::uint16& b, juce::uint16& c, juce::uint16& d) const override;
    bool GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const override;
    bool GetConstantFw1204(juce::uint16& value) const override;
    bool GetVersionedTableText(int category, int function, int parameter, juce::String& text) const override;
    const FcCategoryRecord* GetVersionedTableValue(int category) const override;

    bool IsLayoutLinkViewSupported(juce::String& text) const override;
    bool IsSceneManagerSupported(juce::String& text) const override;
    bool IsSceneSwapSupported(juce::String& text) const override;
    bool IsPerformanceViewSupported(juce::String&) const override { return m_identity.IsKnown(); }
    bool IsPresetBundleSupported(juce::String& text) const override;
    bool IsSetlistsSupported(juce::String& text) const override;

    bool IsPivotCabSupported() const override { return AtLeast(22, 0) && m_identity.model == comm::MODEL_KESTREL; }
    bool IsAmpSoftResetSupported() const override { return AtLeast(28, 6); }
    bool IsNamSupported() const override { return AtLeast(33, 0) && m_identity.model == comm::MODEL_KESTREL; }
    juce::uint32 GetNamSlotCount() const override;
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
