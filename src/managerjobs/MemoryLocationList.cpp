/*
 * Keeps the records of one tab's slots together with their pending flags, and decides what
 * survives when the list is filled again. Nonzero flags are what makes a slot pending: refills
 * keep such a slot, the counts include it, and MarkSaved ends that state. Cab resolution is worked
 * out from the data on demand and then remembered in the record.
 */
#include "managerjobs/MemoryLocationList.h"
#include "comm/wire/SysExFileClassifier.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"

namespace managerjobs
{
namespace
{
// Exact spelling and case: "Empty" is an ordinary name and sorts among the others.
bool IsPlaceholderName(const juce::String& name)
{
    return name == "EMPTY" || name == "<EMPTY>";
}

bool IsVelvetImage(const juce::MemoryBlock& image)
{
    // The size test must come first, as a block shorter than the header may have no marker byte to
    // read.
    return image.getSize() >= ir::kCabHeaderBytes
           && static_cast<juce::uint8>(image[ir::kCabMarkerByte]) == ir::MARKER_VELVET;
}
}

void MemoryLocation::Empty()
{
    flags = 0;
    name.clear();
    hasColour = false;
    colour = 0;
    cabResolution = -1;
    data.reset();
}

void MemoryLocationList::Resize(juce::uint32 kind, int count)
{
    // A plain resize gives up the changes held aside; Fill leaves them, which is why a short
    // refill goes through Fill.
    m_setAside.clear();
    Fill(kind, count);
}

void MemoryLocationList::Fill(juce::uint32 kind, int count)
{
    m_kind = kind;
    if (count == m_entries.size())
    {
        // Reusing the records keeps pointers obtained from Get valid; a different count deletes
        // the records and makes new ones.
        for (auto* entry : m_entries)
            entry->Empty();
        return;
    }
    m_entries.clear();
    for (int i = 0; i < count; ++i)
        m_entries.add(new MemoryLocation());
}

void MemoryLocationList::RefillKeepingPending(juce::uint32 kind, int count)
{
    // Changes of another kind mean nothing in this list, so both the shown and the set-aside ones
    // are dropped.
    if (kind != m_kind)
        return Resize(kind, count);
    // A list read short (the device has not listed its slots again yet) holds the changes aside until it is whole.
    if (count != m_entries.size() && HasPending())
    {
        // With 512 slots and one change, a refill to 0 moves all 512 records aside; a later refill
        // to 512 swaps them back in, change included.
        m_setAside.clear();
        m_setAside.swapWith(m_entries);
    }
    else if (count != m_entries.size() && count == m_setAside.size())
    {
        m_entries.swapWith(m_setAside);
        m_setAside.clear();
    }
    if (count != m_entries.size())
        return Fill(kind, count);
    // Slots without pending flags are emptied to take the device's new content; the others keep
    // name, data and flags.
    for (int i = 0; i < count; ++i)
        if (ReadFlags(i) == 0)
            m_entries[i]->Empty();
}

int MemoryLocationList::CountKeptChanges() const
{
    int count = 0;
    for (const auto* entries : { &m_entries, &m_setAside })
        for (const auto* entry : *entries)
        {
            // Taken here for each slot because ReadFlags reaches the shown list only, not the one
            // set aside.
            const juce::ScopedLock hold(m_lock);
            count += entry->flags != 0 ? 1 : 0;
        }
    return count;
}

void MemoryLocationList::ClearLocation(int index)
{
    if (auto* entry = m_entries[index])
    {
        entry->Empty();
        // Set after Empty, which zeroes the flags. The slot is then cleared and nothing else:
        // earlier change and queue marks are gone.
        entry->flags = LOCATION_CLEARED;
    }
}

juce::uint32 MemoryLocationList::ReadFlags(int index) const
{
    const juce::ScopedLock hold(m_lock);
    const auto* entry = m_entries[index];
    return entry != nullptr ? entry->flags : 0;
}

void MemoryLocationList::MarkSaved(int index)
{
    const juce::ScopedLock hold(m_lock);
    if (auto* entry = m_entries[index])
        entry->flags = 0;
}

juce::uint32 MemoryLocationList::DropQueuedJob(int index)
{
    const juce::ScopedLock hold(m_lock);
    auto* entry = m_entries[index];
    if (entry == nullptr)
        return 0;
    // Only the queue mark goes, so the change stays pending for another save: 18 (changed and
    // queued) becomes 2.
    entry->flags &= ~static_cast<juce::uint32>(LOCATION_JOB_QUEUED);
    return entry->flags;
}

void MemoryLocationList::GetPendingIndices(juce::Array<int>& out) const
{
    const int count = m_entries.size();
    for (int i = 0; i < count; ++i)
        if (ReadFlags(i) != 0)
            out.add(i);
}

bool MemoryLocationList::HasPending() const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (ReadFlags(i) != 0)
            return true;
    return false;
}

// Cab slots usually hold the decoded image, whose byte 31 is the marker; a slot filled with a cab dump is decoded
// to read the same byte.
bool MemoryLocationList::IsFlaggedCab(int index) const
{
    const auto* entry = m_entries[index];
    if (entry == nullptr || entry->data.isEmpty())
        return false;
    const auto* bytes = static_cast<const uint8_t*>(entry->data.getData());
    const auto size = entry->data.getSize();
    // 0xF0 is the byte that starts a SysEx message; data beginning with anything else is taken as
    // a decoded image.
    if (size == 0 || bytes[0] != 0xF0)
        return IsVelvetImage(entry->data);
    if (comm::ClassifySysExFile(bytes, size) != comm::SYX_CAB)
        return false;
    juce::MemoryBlock words;
    return ir::ParseCabSysex(bytes, size, words) && IsVelvetImage(words);
}

int MemoryLocationList::ResolveCabResolution(int index)
{
    auto* entry = m_entries[index];
    if (entry == nullptr)
        return -1;
    // Only a negative value is worked out, so code that replaces a slot's data must set the
    // resolution too, or the old answer stays.
    if (entry->cabResolution < 0 && !entry->data.isEmpty())
        entry->cabResolution = IsFlaggedCab(index) ? 1 : 0;
    return entry->cabResolution;
}

int CompareLocationNames(const juce::String& a, const juce::String& b)
{
    const bool aPlaceholder = IsPlaceholderName(a);
    const bool bPlaceholder = IsPlaceholderName(b);
    // Two placeholders tie even when spelled differently; a single one ranks last, whichever side
    // it is on.
    if (aPlaceholder || bPlaceholder)
        return aPlaceholder == bPlaceholder ? 0 : (aPlaceholder ? 1 : -1);
    return a.compareNatural(b, false);
}
}
