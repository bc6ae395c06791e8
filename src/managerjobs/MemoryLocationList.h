#pragma once
#include <juce_core/juce_core.h>

namespace managerjobs
{
// The name the device gives a slot that holds nothing.
inline const juce::String kEmptyName { "<EMPTY>" };

// The pending changes of one slot since its list was last filled from the device.
enum LocationFlags : juce::uint32
{
    LOCATION_CLEARED = 1,
    LOCATION_CHANGED = 2,
    LOCATION_NAME_CHANGED = 4,
    LOCATION_JOB_QUEUED = 16,
};

// The list kinds, one per manager tab.
enum LocationKind : juce::uint32
{
    KIND_PRESETS = 0,
    KIND_CABS = 1,
    KIND_LUMEN_CABS = 2,
    KIND_NAM_MODELS = 3,
};

// One device slot as the manager holds it. data is the slot's content in the form the writes take it: a preset's
// SysEx dump, a cab's decoded image (32-byte header, then samples) or a NAM model's SysEx transfer; empty until
// fetched, imported or pasted.
struct MemoryLocation
{
    juce::uint32 flags = 0;
    juce::String name;
    bool hasColour = false;
    juce::uint32 colour = 0;
    // Standard-bank cabs: 0 standard, 1 Velvet, -1 not known yet.
    int cabResolution = -1;
    juce::MemoryBlock data;

    void Empty();
};

// The slots of one manager tab, edited on the message thread; nothing reaches the device before a save. lock is
// taken around each single read or clearing of one slot's flags, never across more than one slot.
class MemoryLocationList
{
public:
    juce::uint32 GetKind() const { return m_kind; }
    int GetCount() const { return m_entries.size(); }
    MemoryLocation* Get(int index) const { return m_entries[index]; }

    // Holds exactly count slots of the kind, every one empty; the records are kept when the count is unchanged.
    void Resize(juce::uint32 kind, int count);
    // As Resize, except that a list of that kind and count keeps the slots with pending changes as they are; a
    // list of that kind refilled to another count keeps them aside until it is refilled to their count.
    void RefillKeepingPending(juce::uint32 kind, int count);
    // Empties the slot and marks it cleared; an index outside the list does nothing.
    void ClearLocation(int index);
    // Appends, in increasing order, the index of every slot with pending changes; out is not emptied first.
    void GetPendingIndices(juce::Array<int>& out) const;
    bool HasPending() const;
    // How many slots with pending changes the list holds, shown or set aside.
    int CountKeptChanges() const;
    // The slot's flags read under the lock; 0 outside the list.
    juce::uint32 ReadFlags(int index) const;
    // Clears the slot's flags under the lock: its job has written it.
    void MarkSaved(int index);
    // Takes the queued mark off a slot whose job ended without finishing; the flags left, read under the lock.
    juce::uint32 DropQueuedJob(int index);
    // True when the slot holds one Velvet cab, as a decoded image or as a cab dump.
    bool IsFlaggedCab(int index) const;
    // The slot's cab resolution: the known one, else, for a slot holding data, 1 (Velvet) or 0 (standard) worked
    // out from it and kept; -1 for an unknown slot without data or outside the list.
    int ResolveCabResolution(int index);

private:
    // Resize without touching what is set aside.
    void Fill(juce::uint32 kind, int count);

    juce::uint32 m_kind = KIND_PRESETS;
    juce::OwnedArray<MemoryLocation> m_entries;
    // The slots of a list with pending changes while the list is refilled to another count.
    juce::OwnedArray<MemoryLocation> m_setAside;
    juce::CriticalSection m_lock;
};

// The order of an alphabetised list: names compare naturally and without case; the placeholders "EMPTY" and
// "<EMPTY>" rank equal and after every other name.
int CompareLocationNames(const juce::String& a, const juce::String& b);
}
