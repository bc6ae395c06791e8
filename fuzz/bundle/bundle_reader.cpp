// Fuzzes the preset bundle reader (the zip directory, the map XML, the member reads with their caps) and the
// check of what a read bundle would send to the device.
#include "bundle/BundleContentCheck.h"
#include "bundle/BundleReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bundle::BUNDLE_DATA read;
    if (bundle::ReadBundleArchive(data, size, read).isNotEmpty())
        return 0;
    if (read.data.isEmpty() || read.data.getSize() > bundle::kMaxPresetBytes)
        __builtin_trap();
    for (const auto* cab : read.cabs)
        if (cab->data.getSize() > bundle::kMaxCabBytes)
            __builtin_trap();
    juce::uint8 model = 0;
    bundle::CheckBundleContent(read, model);
    return 0;
}
