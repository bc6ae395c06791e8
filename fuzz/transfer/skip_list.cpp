// Feeds arbitrary settings text to the skipped-firmware list reader: what it keeps must write back and read again
// unchanged.
#include "app/Utf8Text.h"
#include "transfer/SkipList.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto entries = transfer::ParseSkipList(app::TextFromUtf8(data, size));
    if (transfer::ParseSkipList(transfer::FormatSkipList(entries)) != entries)
        std::abort();
    return 0;
}
