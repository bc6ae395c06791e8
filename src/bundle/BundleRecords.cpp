/*
 * Gives bundles deep copies. Assignment clears the target, copies the fields and clones every
 * entry that is not null, in order; the copy constructor is the same assignment onto a
 * default-built object. A new field therefore has to be added both to the assignment and to Clear.
 */
#include "bundle/BundleRecords.h"

namespace bundle
{
const char* const kEmptySlotName = "<EMPTY>";

BUNDLE_DATA::BUNDLE_DATA(const BUNDLE_DATA& other)
{
    *this = other;
}

BUNDLE_DATA& BUNDLE_DATA::operator=(const BUNDLE_DATA& other)
{
    // Without this, Clear would wipe the source before it is copied.
    if (this == &other)
        return *this;
    Clear();
    version = other.version;
    deviceId = other.deviceId;
    deviceMajor = other.deviceMajor;
    deviceMinor = other.deviceMinor;
    location = other.location;
    name = other.name;
    file = other.file;
    data = juce::MemoryBlock(other.data); // JUCE's copy assignment hands memcpy a null pointer for an empty block
    importPreset = other.importPreset;
    for (const auto* cab : other.cabs)
        if (cab != nullptr)
            cabs.add(new BUNDLE_CAB_DATA(*cab));
    for (const auto* nam : other.nams)
        if (nam != nullptr)
            nams.add(new BUNDLE_NAM_DATA(*nam));
    return *this;
}

void BUNDLE_DATA::Clear()
{
    cabs.clear();
    nams.clear();
    // Must match the defaults in the struct's declaration.
    version = 2;
    deviceId = 0;
    deviceMajor = 0;
    deviceMinor = 0;
    location = 0;
    name.clear();
    file.clear();
    data.reset();
    importPreset = false;
}
}
