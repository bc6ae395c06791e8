#pragma once
#include "device/NexoDeviceManager.h"

namespace device
{
// The Kestrel's answers to the feature gates, by firmware version and memory size.
class KvDeviceManager : public NexoDeviceManager
{
public:
    explicit KvDeviceManager(const DeviceManagerLinks& links) : NexoDeviceManager(links) {}

    bool SupportsFw1405() const override;
    bool IsLayoutLinkViewSupported(juce::String& text) const override;
    bool IsSceneManagerSupported(juce::String& text) const override;
    bool IsSceneSwapSupported(juce::String& text) const override;
    bool IsPerformanceViewSupported(juce::String& text) const override;
    bool IsPresetBundleSupported(juce::String& text) const override;
    bool IsSetlistsSupported(juce::String& text) const override;
    bool SupportsFw17LargeMemory() const override;
    bool SupportsFw17A() const override;
    bool SupportsFw1701() const override;
    bool SupportsFw20() const override;
    bool IsPivotCabSupported() const override;
    bool IsNamSupported() const override;
    juce::uint32 GetNamSlotCount() const override;
    bool IsAmpSoftResetSupported() const override;
    bool GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const override;
    bool SupportsFw31A() const override;
    void InitCapabilities() override;
    bool IsNamAvailable() const { return IsNamSupported(); }

protected:
    bool ParseDeviceInfoReply(comm::SysExTransaction* transaction) override;

private:
    bool AtLeast(juce::uint32 major, juce::uint32 minor) const;
    // True from the given firmware on; below it false with the device's text; before the device is known
    // false with the text untouched.
    bool GateWithText(juce::uint32 major, juce::uint32 minor, const char* feature, juce::String& text) const;
};
}
