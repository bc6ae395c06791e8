#include "device/FeatureGates.h"
#include "device/FirmwareVersion.h"
#include <initializer_list>

namespace device
{
bool KestrelFeatureGates::AtLeast(juce::uint32 major, juce::uint32 minor) const
{
    return m_identity.IsKnown() && FirmwareAtLeast(m_identity.firmware, major, minor);
}

bool KestrelFeatureGates::GateWithText(juce::uint32 major, juce::uint32 minor, const char* feature,
                                       juce::String& text) const
{
    if (!m_identity.IsKnown())
        return false;
    if (FirmwareAtLeast(m_identity.firmware, major, minor))
        return true;
    text = "Please install Kestrel firmware " + juce::String(major) + "." + juce::String(minor).paddedLeft('0', 2)
           + " or greater for " + feature + " support.";
    return false;
}

bool KestrelFeatureGates::GetRangeFw10(juce::uint16& a, juce::uint16& b) const
{
    a = b = 0;
    if (!AtLeast(10, 0))
        return false;
    a = 1;
    b = 7500;
    return true;
}

bool KestrelFeatureGates::GetRangesFw0605(juce::uint16& a, juce::uint16& b, juce::uint16& c, juce::uint16& d) const
{
    if (!AtLeast(6, 5))
        return false;
    a = 1;
    b = 7499;
    c = 199;
    d = 2235;
    return true;
}

bool KestrelFeatureGates::GetVersionedTableText(int category, int function, int parameter, juce::String& text) const
{
    text.clear();
    if (!m_identity.IsKnown() || !juce::isPositiveAndBelow(category, kFcCategoryCount)
        || !juce::isPositiveAndBelow(function, kFcMaxFunctions)
        || !juce::isPositiveAndBelow(parameter, kFcMaxParameters))
        return false;
    if (const auto* label = FcParameterLabel(FcBandOf(m_identity.firmware), category, function, parameter))
        text = label;
    return true;
}

const FcCategoryRecord* KestrelFeatureGates::GetVersionedTableValue(int category) const
{
    return m_identity.IsKnown() ? FcCategoryOf(FcBandOf(m_identity.firmware), category) : nullptr;
}

bool KestrelFeatureGates::IsLayoutLinkViewSupported(juce::String& text) const
{
    return GateWithText(12, 6, "Layout Link View", text);
}
bool KestrelFeatureGates::IsSceneManagerSupported(juce::String& text) const
{
    return GateWithText(12, 3, "Scene Manager", text);
}
bool KestrelFeatureGates::IsSceneSwapSupported(juce::String& text) const
{
    return GateWithText(8, 0, "Scene Swap", text);
}
bool KestrelFeatureGates::IsPresetBundleSupported(juce::String& text) const
{
    return GateWithText(17, 0, "Preset Bundle", text);
}
bool KestrelFeatureGates::IsSetlistsSupported(juce::String& text) const
{
    return GateWithText(19, 6, "Setlists/Songs", text);
}

juce::uint32 KestrelFeatureGates::GetNamSlotCount() const
{
    if (!IsNamSupported())
        return 0;
    return m_identity.deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize ? 256 : 128;
}

bool KestrelFeatureGates::GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const
{
    if (!AtLeast(28, 8))
        return false;
    effect = 1;
    parameter = 14654;
    return true;
}

bool KestrelFeatureGates::GetConstantFw1204(juce::uint16& value) const
{
    if (!AtLeast(12, 4))
        return false;
    value = 5648;
    return true;
}

bool KestrelFeatureGates::HasBlocks195And196() const
{
    const auto& firmware = m_identity.firmware;
    return m_identity.versionKnown && (firmware.major > 1 || (firmware.major == 1 && firmware.minor >= 15));
}

void FillEffectPool(std::array<juce::uint8, 210>& flags, bool firmware20Blocks, bool namBlocks)
{
    static const std::initializer_list<std::pair<int, int>> kRanges = {
        { 0, 59 },    { 62, 63 },   { 66, 67 },   { 70, 75 },   { 78, 79 },   { 82, 83 },   { 86, 87 },
        { 90, 91 },   { 94, 95 },   { 98, 99 },   { 102, 107 }, { 110, 111 }, { 114, 123 }, { 126, 131 },
        { 134, 134 }, { 138, 139 }, { 142, 143 }, { 146, 150 }, { 154, 155 }, { 158, 159 }, { 162, 163 },
        { 166, 166 }, { 170, 170 }, { 174, 174 }, { 178, 179 }, { 182, 183 }, { 186, 187 }, { 190, 192 },
    };
    for (const auto& range : kRanges)
        for (int id = range.first; id <= range.second; ++id)
            flags[(size_t) id] = 1;
    if (firmware20Blocks)
        flags[202] = flags[203] = 1;
    if (namBlocks)
        flags[206] = flags[207] = 1;
}
}
