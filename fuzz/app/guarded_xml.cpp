// Feeds arbitrary bytes to the guarded XML parser; a parsed document must write out and parse again.
#include "app/GuardedXml.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto document = app::ParseXml(data, size);
    if (document == nullptr)
        return 0;
    if (app::ParseXml(document->toString()) == nullptr)
        std::abort();
    return 0;
}
