#pragma once
#include "device/FootControllerTables.h"
#include <juce_core/juce_core.h>

namespace device
{
// What the connected device's firmware supports, asked of the device model's Features(). These answers are
// those of a device without firmware gates: every feature refused, the ones a player asks for with a text
// that says why. A model with gates overrides them.
class DeviceFeatures
{
public:
    virtual ~DeviceFeatures() = default;

    virtual bool SupportsFw1405() const { return false; }
    virtual bool SupportsFw1405B() const { return false; }
    virtual bool SupportsFw17LargeMemory() const { return false; }
    virtual bool SupportsFw17A() const { return false; }
    virtual bool SupportsFw17B() const { return false; }
    virtual bool SupportsFw1701() const { return false; }
    virtual bool SupportsFw20() const { return false; }
    virtual bool SupportsFw31A() const { return false; }
    virtual bool SupportsFw31B() const { return false; }
    virtual bool GateAlwaysOn() const { return true; }
    virtual bool GateAlwaysOffA() const { return false; }
    virtual bool GateAlwaysOffB() const { return false; }

    virtual bool GetRangeFw10(juce::uint16&, juce::uint16&) const { return false; }
    virtual bool GetRangesFw0605(juce::uint16&, juce::uint16&, juce::uint16&, juce::uint16&) const { return false; }
    virtual bool GetRangeFw2808(juce::uint16&, juce::uint16&) const { return false; }
    virtual bool GetConstantFw1204(juce::uint16&) const { return false; }
    virtual bool GetVersionedTableText(int, int, int, juce::String&) const { return false; }
    virtual const FcCategoryRecord* GetVersionedTableValue(int) const { return nullptr; }

    // Each leaves its refusal in text when it answers no.
    virtual bool IsLayoutLinkViewSupported(juce::String& text) const;
    virtual bool IsSceneManagerSupported(juce::String& text) const;
    virtual bool IsSceneSwapSupported(juce::String& text) const;
    virtual bool IsPerformanceViewSupported(juce::String& text) const;
    virtual bool IsPresetBundleSupported(juce::String& text) const;
    virtual bool IsSetlistsSupported(juce::String& text) const;

    virtual bool IsPivotCabSupported() const { return false; }
    virtual bool IsAmpSoftResetSupported() const { return false; }
    virtual bool IsNamSupported() const { return false; }
    virtual juce::uint32 GetNamSlotCount() const { return 0; }
};
}
