// Fuzzes the preset bundle reader: the zip directory, the map XML and the member reads with their caps.
#include "bundle/BundleReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bundle::BUNDLE_DATA read;
    const auto failure = bundle::ReadBundleArchive(data, size, read);
    if (failure.isEmpty() && (read.data.isEmpty() || read.data.getSize() > bundle::kMaxPresetBytes))
        __builtin_trap();
    for (const auto* cab : read.cabs)
        if (failure.isEmpty() && cab->data.getSize() > bundle::kMaxCabBytes)
            __builtin_trap();
    return 0;
}
