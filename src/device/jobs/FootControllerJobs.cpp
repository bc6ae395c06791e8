/*
 * Reads, writes and clears the switches of foot controller layouts and of the preset, one
 * parameter request at a time over a JobLink. Copy jobs fill a list of records and paste jobs
 * write such a list to consecutive places, noting in an FcPasteOutcome what was stored, where the
 * paste stopped and what was left. Single-item and all-item jobs share the same per-item
 * functions. Exit requests are checked between steps, so a stopped job leaves its earlier writes
 * in place.
 */
#include "device/jobs/FootControllerJobs.h"
#include "device/jobs/JobRequests.h"
#include "device/jobs/SwitchFunctionIo.h"
#include <algorithm>

namespace device::jobs
{
namespace
{
uint32_t LowHalf(uint32_t argument)
{
    return argument & 0xFFFF;
}
uint32_t HighHalf(uint32_t argument)
{
    return argument >> 16;
}

// Runs body for one item, or for every item in ascending order while the worker need not exit.
template <typename Body>
void ForOneOrAll(const JobLink& link, uint32_t argument, uint32_t count, Body body)
{
    // A single index reaches body without a range check, so the per-item functions test it
    // themselves.
    if (argument != kAllItems)
    {
        body(argument);
        return;
    }
    for (uint32_t i = 0; i < count && !link.ShouldExit(); ++i)
        body(i);
}

FcSwitchRecord ReadLayoutSwitch(JobLink& link, uint32_t layout, uint32_t sw)
{
    FcSwitchRecord record;
    ReadLayoutSwitchFunction(link, layout, sw, true, record.tap);
    ReadLayoutSwitchFunction(link, layout, sw, false, record.hold);
    record.presetOverride = ReadOverride(link, layout, sw);
    return record;
}

// True when the device took every write.
bool WriteLayoutSwitch(JobLink& link, uint32_t layout, uint32_t sw, const FcSwitchRecord& record)
{
    // Each result is kept in its own variable so that all three writes are attempted; joined
    // directly with &&, a refused tap would skip the hold and the override.
    const bool tap = WriteLayoutSwitchFunction(link, layout, sw, true, record.tap);
    const bool hold = WriteLayoutSwitchFunction(link, layout, sw, false, record.hold);
    const bool presetOverride = WriteOverride(link, layout, sw, record.presetOverride);
    return tap && hold && presetOverride;
}

// Stops at the first character the device does not take, so that a device gone away is not waited for 32 times.
bool WriteLayoutName(JobLink& link, uint32_t layout, const juce::String& name)
{
    bool written = true;
    for (uint32_t i = 0; i < kLayoutNameLength && written && !link.ShouldExit(); ++i)
    {
        written = SendCommand(link, kFootControllerEffect, LayoutNameParam(layout) + i, cmd::kSetValue,
                              NameCharValue(name, i));
    }
    // The loop can also end through an exit request while written is still true, so a name cut off
    // that way is reported as not written.
    return written && !link.ShouldExit();
}

void CopyLayout(JobLink& link, uint32_t layout, FcLayoutList& layouts)
{
    // An index out of range adds no record at all, unlike a failed read.
    if (layout >= kFcLayoutCount)
        return;
    FcLayoutRecord record;
    float value = 0;
    // Starts from the name; each switch below can only turn read to false, never back to true.
    bool read = GetParamValue(link, kFootControllerEffect, LayoutNameParam(layout), value, record.name);
    for (uint32_t s = 0; s < kFcLayoutSwitchCount && !link.ShouldExit(); ++s)
    {
        record.switches[s] = ReadLayoutSwitch(link, layout, s);
        read = read && record.switches[s].tap.valid && record.switches[s].hold.valid;
    }
    // A layout whose name or any switch function could not be read keeps its place as an invalid record: a paste
    // leaves that layout alone instead of shifting every later one or writing it in part, and the copy or export
    // can name it.
    record.valid = read;
    layouts.add(record);
}

void ClearLayout(JobLink& link, uint32_t layout)
{
    if (layout >= kFcLayoutCount || link.ShouldExit())
        return;
    // Each character of the name is a parameter of its own, reset one by one.
    for (uint32_t i = 0; i < kLayoutNameLength && !link.ShouldExit(); ++i)
        SendCommand(link, kFootControllerEffect, LayoutNameParam(layout) + i, cmd::kResetValue, 0.0f);
    for (uint32_t s = 0; s < kFcLayoutSwitchCount && !link.ShouldExit(); ++s)
    {
        // ClearLayoutSwitch leaves the link pairs alone when a function reset is not taken; the
        // writes after it are made regardless of that.
        ClearLayoutSwitch(link, layout, s);
        WriteOverride(link, layout, s, -1);
        const auto tap = LayoutSwitchParams(layout, s, true);
        const auto hold = LayoutSwitchParams(layout, s, false);
        for (uint32_t j = 0; j < 4; ++j)
        {
            WriteLinkPair(link, tap, j, 0, 0);
            WriteLinkPair(link, hold, j, 0, 0);
        }
    }
}

FcSwitchRecord ReadPresetSwitch(JobLink& link, uint32_t sw)
{
    FcSwitchRecord record;
    // An index out of range asks the device nothing and yields a default record.
    if (sw < kFcPresetSwitchCount)
    {
        ReadFunction(link, PresetSwitchParams(sw, true), false, record.tap);
        ReadFunction(link, PresetSwitchParams(sw, false), false, record.hold);
    }
    return record;
}

void ClearPresetSwitch(JobLink& link, uint32_t sw)
{
    // Switches are counted from 0 in code and from 1 in the text: index 0 shows as switch 1.
    link.SetProgressText("Clearing switch " + juce::String(sw + 1) + "...");
    if (sw >= kFcPresetSwitchCount || link.ShouldExit())
        return;
    const auto tap = PresetSwitchParams(sw, true);
    const auto hold = PresetSwitchParams(sw, false);
    // A reset that is not taken ends the clear at once: after a refused tap the hold is not tried,
    // and the links stay as they are.
    if (!ResetFunction(link, tap) || !ResetFunction(link, hold) || link.ShouldExit())
        return;
    // Asked once ahead of the loop; without view support only the layout links are reset.
    const bool withViews = link.IsLayoutLinkViewSupported();
    for (uint32_t j = 0; j < 4; ++j)
    {
        for (const auto* p : { &tap, &hold })
            SendCommand(link, p->effectId, p->layoutLinks[j], cmd::kResetValue, 0.0f);
        if (withViews)
            for (const auto* p : { &tap, &hold })
                SendCommand(link, p->effectId, p->viewLinks[j], cmd::kResetValue, 0.0f);
    }
}
}

void ReadLayoutSwitchFunction(JobLink& link, uint32_t layout, uint32_t sw, bool tap, FcSwitchFunction& out)
{
    // Emptied first, so a position outside the layouts leaves no content from an earlier read in
    // out.
    out = FcSwitchFunction {};
    if (!IsLayoutSwitch(layout, sw))
        return;
    if (link.ShouldExit())
    {
        out.valid = true;
        return;
    }
    ReadFunction(link, LayoutSwitchParams(layout, sw, tap), true, out);
}

bool WriteLayoutSwitchFunction(JobLink& link, uint32_t layout, uint32_t sw, bool tap, const FcSwitchFunction& function)
{
    // A position outside the layouts has nothing to write and counts as written, so it does not
    // stop a paste.
    return !IsLayoutSwitch(layout, sw) || WriteFunction(link, LayoutSwitchParams(layout, sw, tap), function, true);
}

void ClearLayoutSwitch(JobLink& link, uint32_t layout, uint32_t sw)
{
    if (!IsLayoutSwitch(layout, sw))
        return;
    const auto tap = LayoutSwitchParams(layout, sw, true);
    const auto hold = LayoutSwitchParams(layout, sw, false);
    // The hold is reset only if the tap was. The override below is written whatever the result,
    // but the links are cleared only when both resets were taken.
    const bool reset = !link.ShouldExit() && ResetFunction(link, tap) && ResetFunction(link, hold);
    WriteOverride(link, layout, sw, -1);
    if (!reset)
        return;
    for (uint32_t j = 0; j < 4 && !link.ShouldExit(); ++j)
    {
        WriteLinkPair(link, tap, j, 0, 0);
        WriteLinkPair(link, hold, j, 0, 0);
    }
}

void CopyLayoutSwitch(JobLink& link, uint32_t argument, FcSwitchList& switches)
{
    // Argument 0x00020005 means layout 2, switch 5. The new record is read before the list is
    // emptied, so the previous copy stays until the read has ended.
    const auto record = ReadLayoutSwitch(link, HighHalf(argument), LowHalf(argument));
    switches.clearQuick();
    switches.add(record);
}

void PasteLayoutSwitch(JobLink& link, uint32_t argument, const FcSwitchList& switches, FcPasteOutcome& outcome)
{
    outcome = {};
    // An empty list leaves the outcome blank: nothing stored and no stopping place.
    if (switches.isEmpty())
        return;
    const auto sw = static_cast<int>(LowHalf(argument));
    // Only the first record is used. An exit request during the write counts as a stop, since the
    // switch may then be written in part.
    if (WriteLayoutSwitch(link, HighHalf(argument), LowHalf(argument), switches.getReference(0)) && !link.ShouldExit())
        outcome.stored.add(sw);
    else
        outcome.stoppedAt = sw;
}

void ClearLayoutSwitchJob(JobLink& link, uint32_t argument)
{
    ClearLayoutSwitch(link, HighHalf(argument), LowHalf(argument));
}

void MoveCopySwapSwitch(JobLink& link, uint32_t argument)
{
    // One byte per field, mode lowest: 0x01030502 is layout 1, switch A 3, switch B 5, mode 2.
    // Mode 1 moves A to B, 2 copies A to B and 3 swaps them; other modes write nothing.
    const uint32_t mode = argument & 0xFF;
    const uint32_t switchB = (argument >> 8) & 0xFF;
    const uint32_t switchA = (argument >> 16) & 0xFF;
    const uint32_t layout = argument >> 24;
    if (layout >= kFcLayoutCount)
        return;
    const auto recordA = ReadLayoutSwitch(link, layout, switchA);
    switch (mode)
    {
        case 1:
            WriteLayoutSwitch(link, layout, switchB, recordA);
            ClearLayoutSwitch(link, layout, switchA);
            WriteOverride(link, layout, switchA, -1);
            break;
        case 2: WriteLayoutSwitch(link, layout, switchB, recordA); break;
        case 3:
        {
            // B has to be read before A is written over it, or its content would be lost to the
            // swap.
            const auto recordB = ReadLayoutSwitch(link, layout, switchB);
            WriteLayoutSwitch(link, layout, switchB, recordA);
            WriteLayoutSwitch(link, layout, switchA, recordB);
            break;
        }
        default: break;
    }
}

void CopyLayouts(JobLink& link, uint32_t argument, FcLayoutList& layouts)
{
    layouts.clearQuick();
    link.SetProgressText("Copying layout...");
    // When all layouts are copied they are appended in ascending order, so a record's index equals
    // its layout number; an exit request leaves the list shorter.
    ForOneOrAll(link, argument, kFcLayoutCount, [&](uint32_t layout) { CopyLayout(link, layout, layouts); });
}

void PasteLayouts(JobLink& link, uint32_t argument, const FcLayoutList& layouts, FcPasteOutcome& outcome)
{
    outcome = {};
    link.SetProgressText("Pasting layout...");
    if (layouts.isEmpty() || link.ShouldExit())
        return;
    // A device that refuses layout names still takes their switches: the names are then left out.
    bool nameWritten = true;
    // An argument outside the layouts, as when all are pasted, starts at 0. With argument 2 and
    // three records the destinations are 2, 3 and 4, cut off at the last layout. The list is not
    // empty here, so the subtraction cannot wrap.
    const uint32_t first = argument < kFcLayoutCount ? argument : 0;
    const auto last = std::min<uint32_t>(kFcLayoutCount, first + static_cast<uint32_t>(layouts.size())) - 1;
    for (uint32_t destination = first; destination <= last; ++destination)
    {
        const auto& record = layouts.getReference(static_cast<int>(destination - first));
        // A skipped invalid record appears nowhere in the outcome: neither stored, nor stopped at,
        // nor not written.
        if (!record.valid)
            continue;
        // After a stop the loop runs on only to list the remaining valid destinations; nothing
        // more is sent.
        if (outcome.CutShort())
        {
            outcome.notWritten.add(static_cast<int>(destination));
            continue;
        }
        if (nameWritten)
            nameWritten = WriteLayoutName(link, destination, record.name);
        // Once a write is not taken the paste goes no further, so that a device gone away is not waited for
        // write by write and the layouts after this one stay as they were.
        bool written = !link.ShouldExit();
        for (uint32_t s = 0; s < kFcLayoutSwitchCount && written; ++s)
            written = WriteLayoutSwitch(link, destination, s, record.switches[s]) && !link.ShouldExit();
        // A stop halfway through a layout lands in stoppedAt: some of its switches may already
        // hold the new content.
        if (written)
            outcome.stored.add(static_cast<int>(destination));
        else
            outcome.stoppedAt = static_cast<int>(destination);
    }
}

void ClearLayouts(JobLink& link, uint32_t argument)
{
    link.SetProgressText("Clearing layout...");
    ForOneOrAll(link, argument, kFcLayoutCount, [&](uint32_t layout) { ClearLayout(link, layout); });
}

void CopyPresetSwitches(JobLink& link, uint32_t argument, FcSwitchList& switches)
{
    switches.clearQuick();
    ForOneOrAll(link, argument, kFcPresetSwitchCount, [&](uint32_t sw) { switches.add(ReadPresetSwitch(link, sw)); });
}

void PastePresetSwitches(JobLink& link, uint32_t argument, const FcSwitchList& switches, FcPasteOutcome& outcome)
{
    outcome = {};
    link.SetProgressText("Pasting switch...");
    if (switches.isEmpty() || link.ShouldExit())
        return;
    // Same range rule as for layouts: an argument that is no switch index starts at 0, and records
    // beyond the last switch are dropped.
    const uint32_t first = argument < kFcPresetSwitchCount ? argument : 0;
    const auto last = std::min<uint32_t>(kFcPresetSwitchCount, first + static_cast<uint32_t>(switches.size())) - 1;
    for (uint32_t destination = first; destination <= last; ++destination)
    {
        if (outcome.CutShort())
        {
            outcome.notWritten.add(static_cast<int>(destination));
            continue;
        }
        // Once a write is not taken the paste goes no further: the switches after this one stay as they were.
        const auto& record = switches.getReference(static_cast<int>(destination - first));
        // Unlike WriteLayoutSwitch, this chain does not try the hold once the tap is refused. The
        // exit test comes last, so a request made during the writes also counts as a stop.
        const bool written = WriteFunction(link, PresetSwitchParams(destination, true), record.tap, false)
                             && WriteFunction(link, PresetSwitchParams(destination, false), record.hold, false)
                             && !link.ShouldExit();
        if (written)
            outcome.stored.add(static_cast<int>(destination));
        else
            outcome.stoppedAt = static_cast<int>(destination);
    }
}

void ClearPresetSwitches(JobLink& link, uint32_t argument)
{
    ForOneOrAll(link, argument, kFcPresetSwitchCount, [&](uint32_t sw) { ClearPresetSwitch(link, sw); });
}
}
