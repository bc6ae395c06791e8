#include "device/KvDeviceManager.h"
#include "device/FirmwareVersion.h"

namespace device
{
bool KvDeviceManager::AtLeast(juce::uint32 major, juce::uint32 minor) const
{
    return IsDeviceKnown() && FirmwareAtLeast(m_firmware, major, minor);
}

bool KvDeviceManager::GateWithText(juce::uint32 major, juce::uint32 minor, const char* feature,
                                   juce::String& text) const
{
    if (!IsDeviceKnown())
        return false;
    if (FirmwareAtLeast(m_firmware, major, minor))
        return true;
    text = "Please install Kestrel firmware " + juce::String(major) + "." + juce::String(minor).paddedLeft('0', 2)
           + " or greater for " + feature + " support.";
    return false;
}

void KvDeviceManager::SendResetCommand(juce::uint16 argument)
{
    if (!IsDeviceKnown())
        return;
    const bool current = FirmwareAtLeast(m_firmware, 11, 2);
    if (current && argument == 1)
        return;
    const juce::uint32 code = FirmwareAtLeast(m_firmware, 19, 6) ? 16301 : 10001;
    juce::MidiMessage message;
    if (BuildCommand(current ? 86 : 0, argument, code, 0, message))
        SendRequest(message, 0, 3000);
}

void KvDeviceManager::SoftResetAmpChannel(juce::uint16 argument)
{
    juce::MidiMessage message;
    if (IsAmpSoftResetSupported() && BuildCommand(135, argument, 16301, 0, message))
        SendRequest(message, 0, 3000);
}

bool KvDeviceManager::SupportsFw1405() const { return AtLeast(14, 5); }

bool KvDeviceManager::GetRangeFw10(juce::uint16& a, juce::uint16& b) const
{
    a = b = 0;
    if (!AtLeast(10, 0))
        return false;
    a = 1;
    b = 7500;
    return true;
}

bool KvDeviceManager::GetRangesFw0605(juce::uint16& a, juce::uint16& b, juce::uint16& c, juce::uint16& d) const
{
    if (!AtLeast(6, 5))
        return false;
    a = 1;
    b = 7499;
    c = 199;
    d = 2235;
    return true;
}

bool KvDeviceManager::GetVersionedTableText(int category, int function, int parameter, juce::String& text) const
{
    text.clear();
    if (!IsDeviceKnown() || !juce::isPositiveAndBelow(category, kFcCategoryCount)
        || !juce::isPositiveAndBelow(function, kFcMaxFunctions) || !juce::isPositiveAndBelow(parameter, kFcMaxParameters))
        return false;
    if (const auto* label = FcParameterLabel(FcBandOf(m_firmware), category, function, parameter))
        text = label;
    return true;
}

const FcCategoryRecord* KvDeviceManager::GetVersionedTableValue(int category) const
{
    return IsDeviceKnown() ? FcCategoryOf(FcBandOf(m_firmware), category) : nullptr;
}
bool KvDeviceManager::IsLayoutLinkViewSupported(juce::String& text) const
{
    return GateWithText(12, 6, "Layout Link View", text);
}
bool KvDeviceManager::IsSceneManagerSupported(juce::String& text) const
{
    return GateWithText(12, 3, "Scene Manager", text);
}
bool KvDeviceManager::IsSceneSwapSupported(juce::String& text) const
{
    return GateWithText(8, 0, "Scene Swap", text);
}
bool KvDeviceManager::IsPerformanceViewSupported(juce::String&) const { return IsDeviceKnown(); }
bool KvDeviceManager::IsPresetBundleSupported(juce::String& text) const
{
    return GateWithText(17, 0, "Preset Bundle", text);
}
bool KvDeviceManager::IsSetlistsSupported(juce::String& text) const
{
    return GateWithText(19, 6, "Setlists/Songs", text);
}
bool KvDeviceManager::SupportsFw17LargeMemory() const { return AtLeast(17, 0) && m_largerMemory; }
bool KvDeviceManager::SupportsFw17A() const { return AtLeast(17, 0); }
bool KvDeviceManager::SupportsFw1701() const { return AtLeast(17, 1); }
bool KvDeviceManager::SupportsFw20() const { return AtLeast(20, 0); }
bool KvDeviceManager::IsPivotCabSupported() const { return AtLeast(22, 0) && GetModelId() == 16; }
bool KvDeviceManager::IsNamSupported() const { return AtLeast(33, 0) && GetModelId() == 16; }

juce::uint32 KvDeviceManager::GetNamSlotCount() const
{
    if (!IsNamSupported())
        return 0;
    return m_deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize ? 256 : 128;
}

bool KvDeviceManager::IsAmpSoftResetSupported() const { return AtLeast(28, 6); }

bool KvDeviceManager::GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const
{
    if (!AtLeast(28, 8))
        return false;
    effect = 1;
    parameter = 14654;
    return true;
}

bool KvDeviceManager::SupportsFw31A() const { return AtLeast(31, 0); }

bool KvDeviceManager::GetConstantFw1204(juce::uint16& value) const
{
    if (!AtLeast(12, 4))
        return false;
    value = 5648;
    return true;
}

void KvDeviceManager::InitCapabilities()
{
    // This threshold compares the major with its flag bit.
    if (m_versionKnown && (m_firmware.major > 1 || (m_firmware.major == 1 && m_firmware.minor >= 15)))
        m_effectIdFlags[195] = m_effectIdFlags[196] = 1;
    NexoDeviceManager::InitCapabilities();
}

bool KvDeviceManager::ParseDeviceInfoReply(comm::SysExTransaction* transaction)
{
    if (!NexoDeviceManager::ParseDeviceInfoReply(transaction))
        return false;
    if (IsDeviceKnown())
        m_largerMemory = m_deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize && GetModelId() == 16;
    return true;
}
}
