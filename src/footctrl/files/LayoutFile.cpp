/*
 * Reads and writes layout files as XML. Reading goes from ReadLayoutFile, which vets the file,
 * through ReadLayoutDocument, which picks the version, down to one record per layout, switch and
 * function. Writing builds the whole version 2 document first and then swaps it into place. The
 * element and attribute names on the two paths must stay in step, or saved values come back as
 * defaults.
 */
#include "footctrl/files/LayoutFile.h"
#include "app/GuardedXml.h"

namespace footctrl
{
namespace
{
constexpr int kValueCount = 6;
constexpr int kNoOverride = -1;

int IntAttribute(const juce::XmlElement& element, const char* name)
{
    return ReadLayoutInt(element.getStringAttribute(name));
}

void ReadFunction(const juce::XmlElement* element, bool tap, bool withLinks, device::FcSwitchFunction& function)
{
    // Reset before the null test, so a switch without this element ends up with a default, invalid
    // function.
    function = {};
    if (element == nullptr)
        return;
    function.valid = ReadLayoutFlag(element->getStringAttribute("valid"));
    const char* const numbers[] = { "category", "function", "displayFunc" };
    for (size_t k = 0; k < function.values.size(); ++k)
        function.values[k] = static_cast<juce::uint32>(IntAttribute(*element, numbers[k]));
    function.name = element->getStringAttribute("displayCustom");
    // Only tap functions carry a ring colour; a hold function keeps the default.
    if (tap)
        function.ringColour = static_cast<juce::uint32>(IntAttribute(*element, "ringColor"));
    size_t k = 0;
    // Parameters are matched by position. Surplus elements are ignored, and missing ones leave the
    // default in place.
    for (const auto* param : app::ChildrenByTag(*element, "param"))
    {
        if (k >= function.parameters.size())
            break;
        function.parameters[k++] = IntAttribute(*param, "value");
    }
    if (!withLinks)
        return;
    // Attribute names count from 1 and the arrays from 0: "link1" and "view1" fill index 0. A
    // missing attribute is empty text and reads as 0.
    if (const auto* links = app::ChildByTag(*element, "layout-link"))
        for (int j = 0; j < device::kFcLinkCount; ++j)
        {
            const auto index = static_cast<size_t>(j);
            function.layoutLinks[index] = ReadLayoutInt(links->getStringAttribute("link" + juce::String(j + 1)));
            function.viewLinks[index] = ReadLayoutInt(links->getStringAttribute("view" + juce::String(j + 1)));
        }
}

// A layout from an element holding "valid", "name" and its "Switch" children.
device::FcLayoutRecord ReadLayout(const juce::XmlElement& element, bool version2)
{
    device::FcLayoutRecord record;
    record.valid = ReadLayoutFlag(element.getStringAttribute("valid"));
    record.name = element.getStringAttribute("name");
    // Switches have no number in the file, so their order alone decides which one each entry
    // fills; entries beyond the array are dropped.
    size_t sw = 0;
    for (const auto* entry : app::ChildrenByTag(element, "Switch"))
    {
        if (sw >= record.switches.size())
            break;
        auto& target = record.switches[sw++];
        ReadFunction(app::ChildByTag(*entry, "tap"), true, version2, target.tap);
        ReadFunction(app::ChildByTag(*entry, "hold"), false, version2, target.hold);
        const auto* presetOverride = version2 ? app::ChildByTag(*entry, "per-preset-override") : nullptr;
        // The attribute is tested for explicitly because a missing one would read as 0, which is a
        // real override and not "none". Version 1 layouts take this default too.
        target.presetOverride = presetOverride != nullptr && presetOverride->hasAttribute("value")
                                    ? IntAttribute(*presetOverride, "value")
                                    : kNoOverride;
    }
    return record;
}

// Writes the fields even when the function is invalid, with the valid flag beside them. The
// unsigned values go out as signed numbers: 0xFFFFFFFF is written as -1, and ReadFunction's cast
// turns it back into the same bits.
void WriteFunction(juce::XmlElement& parent, const char* tag, const device::FcSwitchFunction& function, bool tap)
{
    auto* element = parent.createNewChildElement(tag);
    element->setAttribute("valid", function.valid ? "1" : "0");
    element->setAttribute("category", static_cast<int>(function.values[0]));
    element->setAttribute("function", static_cast<int>(function.values[1]));
    element->setAttribute("displayFunc", static_cast<int>(function.values[2]));
    element->setAttribute("displayCustom", function.name);
    if (tap)
        element->setAttribute("ringColor", static_cast<int>(function.ringColour));
    for (const auto value : function.parameters)
        element->createNewChildElement("param")->setAttribute("value", value);
    auto* links = element->createNewChildElement("layout-link");
    for (int j = 0; j < device::kFcLinkCount; ++j)
    {
        links->setAttribute("link" + juce::String(j + 1), function.layoutLinks[static_cast<size_t>(j)]);
        links->setAttribute("view" + juce::String(j + 1), function.viewLinks[static_cast<size_t>(j)]);
    }
}
}

// Never fails: " -12abc" gives -12, while "abc" and empty text give 0.
int ReadLayoutInt(const juce::String& text)
{
    auto p = text.getCharPointer();
    while (juce::CharacterFunctions::isWhitespace(*p))
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    juce::int64 value = 0;
    while (juce::CharacterFunctions::isDigit(*p))
    {
        // Capping after each digit keeps the 64-bit product from overflowing however long the text
        // is: "99999999999" ends at 2147483647. The negated cap, -2147483647, also fits an int.
        value = juce::jmin<juce::int64>(value * 10 + (*p++ - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -value : value);
}

bool ReadLayoutFlag(const juce::String& text)
{
    // Empty text yields the terminating null here and so reads as false, as do "0" and "on".
    const auto first = text.trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

juce::Result ReadFcLayouts(const juce::XmlElement* root, device::FcLayoutList& layouts)
{
    if (root == nullptr)
        return juce::Result::fail("Bad file.");
    // Records are added after those already in the list, so a caller that wants only this file's
    // layouts must pass an empty one. A root without such children succeeds and adds nothing.
    for (const auto* element : app::ChildrenByTag(*root, "FC-Layout"))
        layouts.add(ReadLayout(*element, true));
    return juce::Result::ok();
}

juce::Result ReadLayoutDocument(const juce::XmlElement& root, LayoutFileHeader& header, device::FcLayoutList& layouts)
{
    // Only the low bits count: version 65538 reads as 2 and device id 272 as 16. The header is
    // filled before the version is judged, so it holds the file's values even when the read is
    // refused.
    header.version = IntAttribute(root, "version") & 0xFFFF;
    header.deviceId = IntAttribute(root, "deviceId") & 0xFF;
    header.major = IntAttribute(root, "deviceMajor");
    header.minor = IntAttribute(root, "deviceMinor");
    if (header.version == 1)
    {
        // In version 1 the root is itself the layout, and its links and overrides are not read.
        layouts.add(ReadLayout(root, false));
        return juce::Result::ok();
    }
    if (header.version == 2)
        return ReadFcLayouts(&root, layouts);
    return juce::Result::fail("Bad file version.");
}

juce::Result ReadLayoutFile(const juce::File& file, LayoutFileHeader& header, device::FcLayoutList& layouts)
{
    const auto unableToOpen = juce::Result::fail("Unable to open file.");
    if (file.getFullPathName().isEmpty() || !file.existsAsFile())
        return unableToOpen;
    // Checked before parsing, so an oversized file is never loaded; one of exactly the limit still
    // passes.
    if (file.getSize() > kMaxLayoutFileBytes)
        return juce::Result::fail("The file is too large to be a layout file.");
    const auto root = app::ParseXmlFile(file);
    if (root == nullptr)
        return unableToOpen;
    return ReadLayoutDocument(*root, header, layouts);
}

std::unique_ptr<juce::XmlElement> BuildLayoutDocument(const LayoutFileHeader& header,
                                                      const device::FcLayoutList& layouts)
{
    auto root = std::make_unique<juce::XmlElement>("FC-Layouts");
    // Fixed at 2 whatever header.version says, because the elements built below are the version 2
    // form.
    root->setAttribute("version", 2);
    root->setAttribute("deviceId", header.deviceId);
    // Drops bit 6, so a major of 76 is stored as 12.
    root->setAttribute("deviceMajor", header.major & ~64);
    root->setAttribute("deviceMinor", header.minor);
    for (const auto& layout : layouts)
    {
        auto* element = root->createNewChildElement("FC-Layout");
        element->setAttribute("valid", layout.valid ? "1" : "0");
        element->setAttribute("name", layout.name);
        for (const auto& sw : layout.switches)
        {
            auto* entry = element->createNewChildElement("Switch");
            WriteFunction(*entry, "tap", sw.tap, true);
            WriteFunction(*entry, "hold", sw.hold, false);
            entry->createNewChildElement("per-preset-override")->setAttribute("value", sw.presetOverride);
        }
    }
    return root;
}

juce::Result WriteLayoutFile(const juce::File& file, const LayoutFileHeader& header,
                             const device::FcLayoutList& layouts)
{
    const auto failed = juce::Result::fail("Unable to create file.");
    const auto document = BuildLayoutDocument(header, layouts);
    // The temporary file is removed again when this object goes out of scope, so the early returns
    // leave neither a partial target nor a stray file.
    juce::TemporaryFile temporary(file);
    {
        // The stream lives in its own block so that it is closed before the swap; Windows does not
        // replace a file that is still open.
        juce::FileOutputStream out(temporary.getFile());
        if (!out.openedOk())
            return failed;
        juce::XmlElement::TextFormat format;
        format.lineWrapLength = 60;
        format.newLineChars = "\r\n";
        document->writeTo(out, format);
        // Flushing first brings out errors of buffered writes, such as a full disk, while the
        // status can still stop the swap.
        out.flush();
        if (out.getStatus().failed())
            return failed;
    }
    return temporary.overwriteTargetFileWithTemporary() ? juce::Result::ok() : failed;
}
}
