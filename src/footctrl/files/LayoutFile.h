#pragma once
#include "device/FcRecords.h"

namespace footctrl
{
// Who a layout file was made for: the device model id and its firmware (major with bit 6 cleared).
struct LayoutFileHeader
{
    int version = 2;
    int deviceId = 0;
    int major = 0;
    int minor = 0;
};

// The ".fclayout" format: an XML document "FC-Layouts" of "FC-Layout" elements (version 2), or one layout on
// the document element itself (version 1, read only). Damage inside a well-formed document reads as defaults.

// Integer attributes: leading white space, an optional sign, then digits up to the first other character;
// anything else reads as 0.
int ReadLayoutInt(const juce::String& text);
// Flags: true when the first character after white space is 1, t, T, y or Y.
bool ReadLayoutFlag(const juce::String& text);

// Appends one record per "FC-Layout" child of the version-2 document element; fails only without one.
juce::Result ReadFcLayouts(const juce::XmlElement* root, device::FcLayoutList& layouts);
// The header and the layouts of a document of either version; "Bad file version." for any other.
juce::Result ReadLayoutDocument(const juce::XmlElement& root, LayoutFileHeader& header, device::FcLayoutList& layouts);
// Opens and reads a layout file: "Unable to open file." when it is missing, too large or no XML.
juce::Result ReadLayoutFile(const juce::File& file, LayoutFileHeader& header, device::FcLayoutList& layouts);

// The version-2 document of the layouts, made for the device the header names.
std::unique_ptr<juce::XmlElement> BuildLayoutDocument(const LayoutFileHeader& header,
                                                      const device::FcLayoutList& layouts);
// Writes it through a temporary file that then replaces the target; "Unable to create file." leaves the old
// file as it was.
juce::Result WriteLayoutFile(const juce::File& file, const LayoutFileHeader& header,
                             const device::FcLayoutList& layouts);

// The largest layout file read: nine full layouts take about 150 KB.
constexpr juce::int64 kMaxLayoutFileBytes = 2 * 1024 * 1024;
}
