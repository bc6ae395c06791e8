/*
 * Decides whether layouts read from a file suit the connected device, and adapts them. The
 * questions and refusals come back as text, where an empty string means go ahead, or as a Result.
 * TranslateBlocks and MakeTextsPrintable change the list in place, while the other functions only
 * inspect it. File and device are both described by a LayoutFileHeader, and majors are compared
 * without bit 6.
 */
#include "footctrl/files/LayoutImport.h"
#include "comm/wire/DeviceNaming.h"
#include "device/FootswitchBlockLists.h"

namespace footctrl
{
namespace
{
constexpr juce::uint32 kBlockCategory = 4;
constexpr int kBetaBit = 64;

bool IsKnownModel(int model)
{
    return model == 16 || model == 17 || model == 18;
}

int Major(const LayoutFileHeader& header)
{
    // Keeps 16 bits and clears bit 6, so 76 and 12 count as the same major.
    return (header.major & 0xFFFF) & ~kBetaBit;
}

juce::String Printable(const juce::String& text)
{
    juce::String out;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto c = *p;
        // Each character outside 0x20 to 0x7E becomes one "?", so the text keeps its length:
        // "Café" turns into "Caf?".
        out += juce::String::charToString(c >= 0x20 && c < 0x7F ? c : static_cast<juce::juce_wchar>('?'));
    }
    return out;
}

// The first value of the function that lies outside its range, as a message; empty when all fit.
juce::String RangeFault(const device::FcSwitchFunction& function, bool tap)
{
    // Both limits are inclusive. The 64-bit value lets signed and unsigned fields share one test.
    const auto outside = [](juce::int64 value, int low, int high) { return value < low || value > high; };
    const juce::String which = tap ? "tap" : "hold";
    const auto fault = [&](const juce::String& what, juce::int64 value, int low, int high) {
        return "the " + which + " " + what + " " + juce::String(value) + " is outside " + juce::String(low) + " to "
               + juce::String(high);
    };
    // Read as signed so that a negative number from the file is reported as such: 0xFFFFFFFF
    // appears as -1, not 4294967295.
    const auto category = static_cast<juce::int32>(function.values[0]);
    if (outside(category, 0, 13))
        return fault("category", category, 0, 13);
    for (int k = 1; k < 3; ++k)
    {
        const auto value = static_cast<juce::int32>(function.values[static_cast<size_t>(k)]);
        if (outside(value, 0, 32767))
            return fault(k == 1 ? "function" : "display label", value, 0, 32767);
    }
    // Hold functions are skipped, since ReadFunction never fills their ring colour.
    if (tap && outside(static_cast<juce::int32>(function.ringColour), 0, 12))
        return fault("ring colour", static_cast<juce::int32>(function.ringColour), 0, 12);
    for (size_t k = 0; k < function.parameters.size(); ++k)
        if (outside(function.parameters[k], -32768, 32767))
            return fault("value " + juce::String(k + 1), function.parameters[k], -32768, 32767);
    for (size_t j = 0; j < function.layoutLinks.size(); ++j)
    {
        if (outside(function.layoutLinks[j], 0, 9))
            return fault("link " + juce::String(j + 1), function.layoutLinks[j], 0, 9);
        if (outside(function.viewLinks[j], 0, 2))
            return fault("view " + juce::String(j + 1), function.viewLinks[j], 0, 2);
    }
    return {};
}
}

bool NeedsBlockTranslation(const LayoutFileHeader& file, const LayoutFileHeader& device)
{
    // Any difference counts, older or newer, unlike CompatibilityQuestion, which stays silent
    // about older firmware.
    return file.deviceId != device.deviceId || Major(file) != Major(device) || file.minor != device.minor;
}

// Rewrites the block index in place, so it must run once per import: a second pass would take the
// device's indexes for the file's and translate them again.
void TranslateBlocks(device::FcLayoutList& layouts, const LayoutFileHeader& file, const LayoutFileHeader& device)
{
    const bool fromKnown = IsKnownModel(file.deviceId);
    const bool toKnown = IsKnownModel(device.deviceId);
    for (auto& layout : layouts)
    {
        if (!layout.valid)
            continue;
        for (auto& sw : layout.switches)
            for (auto* function : { &sw.tap, &sw.hold })
            {
                if (!function->valid || function->values[0] != kBlockCategory)
                    continue;
                // Function 0 is told apart from the others when the lists are fetched, so this
                // flag must be the same for both lists.
                const bool functionZero = function->values[1] == 0;
                // A file from an unknown model has no list to look its index up in, so an empty
                // one is passed.
                const auto from =
                    fromKnown ? device::FootswitchBlockList(file.deviceId, Major(file), file.minor, functionZero)
                              : std::vector<int> {};
                const auto to = device::FootswitchBlockList(device.deviceId, Major(device), device.minor, functionZero);
                function->parameters[0] = device::TranslateBlockIndex(function->parameters[0], from, to, toKnown);
            }
    }
}

juce::String CompatibilityQuestion(const LayoutFileHeader& file, const LayoutFileHeader& device)
{
    // The model is judged first. Versions are compared only within one model, so at most one
    // question is asked.
    if (file.deviceId != device.deviceId)
    {
        juce::String name;
        comm::LookUpDeviceModelName(static_cast<juce::uint32>(file.deviceId), name);
        return "The selected layout is from the " + name + " and may not be compatible. Continue ? ";
    }
    const auto fileMajor = static_cast<juce::uint32>(Major(file));
    const auto deviceMajor = static_cast<juce::uint32>(Major(device));
    // The minor counts only when the majors are equal: 12.0 is newer than 11.5. Compared as
    // unsigned, a negative minor from a damaged file ranks as newer, so -1 becomes 4294967295 and
    // the question is asked.
    const bool newer = fileMajor > deviceMajor
                       || (fileMajor == deviceMajor
                           && static_cast<juce::uint32>(file.minor) > static_cast<juce::uint32>(device.minor));
    return newer ? "The selected layout was saved from a newer firmware and may not be compatible. Continue?"
                 : juce::String();
}

juce::String ModeCheckMessage(int layoutCount, bool allLayouts)
{
    if (allLayouts && layoutCount < 2)
        return "The selected layout file contains only 1 layout.\nPlease use \"Import Layout...\" to import this file.";
    if (!allLayouts && layoutCount != 1)
        return "The selected layout file is an 'All Layouts' file.\nPlease use \"Import All Layouts...\" to import "
               "this file.";
    return {};
}

// Stops at the first value out of range and reports only that one. The list is not changed, so a
// caller can drop the import as a whole.
juce::Result CheckLayoutRanges(const device::FcLayoutList& layouts)
{
    for (int l = 0; l < layouts.size(); ++l)
    {
        const auto& layout = layouts.getReference(l);
        if (!layout.valid)
            continue;
        for (size_t s = 0; s < layout.switches.size(); ++s)
        {
            const auto& sw = layout.switches[s];
            juce::String fault;
            // The override belongs to the switch, not to a function, so it is checked even when
            // tap and hold are both invalid.
            if (sw.presetOverride < -1 || sw.presetOverride > 23)
                fault = "the per-preset override " + juce::String(sw.presetOverride) + " is outside -1 to 23";
            if (fault.isEmpty() && sw.tap.valid)
                fault = RangeFault(sw.tap, true);
            if (fault.isEmpty() && sw.hold.valid)
                fault = RangeFault(sw.hold, false);
            // Layouts and switches are numbered from 1 in the message: index 0 of both reads
            // "Layout 1" and "switch 1".
            if (fault.isNotEmpty())
                return juce::Result::fail("Layout " + juce::String(l + 1) + " (\"" + layout.name + "\"), switch "
                                          + juce::String(static_cast<int>(s) + 1) + ": " + fault
                                          + ".\nNothing was imported.");
        }
    }
    return juce::Result::ok();
}

void MakeTextsPrintable(device::FcLayoutList& layouts)
{
    // Invalid layouts and functions are converted too, so no text in the list is left with other
    // characters.
    for (auto& layout : layouts)
    {
        layout.name = Printable(layout.name);
        for (auto& sw : layout.switches)
        {
            sw.tap.name = Printable(sw.tap.name);
            sw.hold.name = Printable(sw.hold.name);
        }
    }
}
}
