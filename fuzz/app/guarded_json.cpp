// Feeds arbitrary bytes to the text door and the guarded JSON parser: the door's text must be valid UTF-8 that
// passes the door unchanged, and a parse gives an object, an array or nothing.
#include "app/GuardedJson.h"
#include "app/Utf8Text.h"
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = app::TextFromUtf8(data, size);
    const char* raw = text.toRawUTF8();
    const auto length = std::strlen(raw);
    if (!juce::CharPointer_UTF8::isValidString(raw, (int) length) || app::TextFromUtf8(raw, length) != text)
        std::abort();
    const auto document = app::ParseJson(data, size);
    if (!document.isVoid() && !document.isObject() && !document.isArray())
        std::abort();
    return 0;
}
