#pragma once
#include "bundle/BundleRecords.h"
#include <memory>

namespace bundle
{
constexpr const char* kMapMemberName = ".bundle";

// The bundle's map: "Bundle-Map" with its "version", then "Device", "Preset", one "CabData" per cab entry and one
// "NamData" per NAM entry that holds data (shared ones included), in list order.
std::unique_ptr<juce::XmlElement> BuildBundleMap(const BUNDLE_DATA& bundle);

// The map as the file stores it: XML declaration, CR LF line ends, attributes wrapped at column 60.
juce::String BundleMapText(const BUNDLE_DATA& bundle);

// Fills the bundle's fields and entries (without data) from a parsed map. Element names compare without regard to
// case, attribute names exactly; a missing number reads 0 and a missing text empty. A NAM entry naming the member
// of an earlier one is marked shared. map may be null (a text that did not parse): nothing changes.
void ReadBundleMap(const juce::XmlElement* map, BUNDLE_DATA& bundle);
}
