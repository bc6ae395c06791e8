// The browser's scan of one file over arbitrary bytes: the first byte picks the extension and the scan type,
// the rest is the file. A file gives records or is named as skipped with its reason.
#include "filebrowser/BrowserScan.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kExtensions[] = { ".syx", ".ir", ".wav", ".nam" };
    filebrowser::BrowserScanOptions options;
    options.scanType = (data[0] >> 2) & 3;
    options.bankFiles = (data[0] & 0x10) == 0;
    options.wavChannels = 1u + ((data[0] >> 5) & 3);
    const juce::MemoryBlock bytes(data + 1, size - 1);
    const juce::String path = juce::String("/fuzz/file") + kExtensions[data[0] & 3];
    int records = 0;
    int skips = 0;
    filebrowser::ReadScanBytes(
        path, bytes, options,
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) {
            ++records;
            if (record == nullptr || record->kind < BrowserKindPresetSyx || record->kind > BrowserKindNamSyx
                || record->path != path)
                std::abort();
        },
        [&](const juce::String& skippedPath, const juce::String& reason) {
            ++skips;
            if (skippedPath != path || reason.isEmpty())
                std::abort();
        });
    // A file is either read or named as skipped, never both, and named once.
    if (skips > 1 || (skips == 1 && records > 0))
        std::abort();
    return 0;
}
