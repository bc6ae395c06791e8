/*
 * Reads reply bytes as text or JSON through the app's guarded helpers, and turns a failed
 * request's status and message into the sentence shown to the user.
 */
#include "t3k/Errors.h"
#include "app/GuardedJson.h"
#include "app/Utf8Text.h"

namespace t3k
{
juce::String textFromUtf8(const void* data, size_t size)
{
    return app::TextFromUtf8(data, size);
}

juce::var parseJson(const void* data, size_t size)
{
    return app::ParseJson(data, size);
}

juce::var parseJson(const juce::MemoryBlock& bytes)
{
    return parseJson(bytes.getData(), bytes.getSize());
}

juce::String parseErrorBody(const void* data, size_t size)
{
    const auto json = parseJson(data, size);
    const auto* object = json.getDynamicObject();
    if (object == nullptr)
        return {};
    // The first key with a non-null value wins, so a null "error_description" still falls through
    // to "error".
    for (const char* key : { "error_description", "error" })
        if (const auto value = object->getProperty(key); !value.isVoid())
            return value.toString();
    return {};
}

// The service's message is ignored for 401 and 429, which have fixed texts. Status 404 with
// message "gone" and operation "Search" gives "Search failed (HTTP 404): gone".
juce::String describeError(int status, const juce::String& message, const juce::String& operation)
{
    if (status == 0)
        return message.isEmpty() ? juce::String("Could not reach TONE3000.") : message;
    if (status == 401)
        return "Your TONE3000 session has ended. Connect again.";
    if (status == 429)
        return "Too many requests. Wait a moment and try again.";
    auto text =
        (operation.isEmpty() ? juce::String("Request") : operation) + " failed (HTTP " + juce::String(status) + ")";
    if (message.isNotEmpty())
        text << ": " << message;
    return text;
}
}
