/*
 * Turns the JSON body of a search reply into records, converting each value on its own so that one
 * bad field does not lose the rest. A body that is not an object stops the parse at once, a zero
 * total stops it before the results, and otherwise each array element becomes an item.
 */
#include "online/exchange/SearchReply.h"
#include "app/GuardedJson.h"
#include <climits>

namespace online::exchange
{
namespace
{
// A number as the site wrote it; a fraction or a number out of range is clamped, a text reads as its number.
int IntOf(const juce::var& value)
{
    // Clamped while still a double, because converting one outside the int range is undefined
    // behaviour in C++; 3e9 gives 2147483647.
    if (value.isDouble())
        return static_cast<int>(juce::jlimit(-2147483648.0, 2147483647.0, static_cast<double>(value)));
    if (value.isInt64())
        return static_cast<int>(juce::jlimit<juce::int64>(INT_MIN, INT_MAX, static_cast<juce::int64>(value)));
    return static_cast<int>(value);
}

TulvarChangeItem ItemFrom(const juce::var& element, ItemKind kind)
{
    TulvarChangeItem item;
    // A missing id reads as 0, not the -1 the item starts with, because the absent value converts
    // to 0.
    item.id = IntOf(element["id"]);
    item.author = element["author"].toString();
    item.name = element["name"].toString();
    item.date = element["date"].toString();
    item.downloads = IntOf(element["downloads"]);
    item.description = element["description"].toString();
    item.filename = element["filename"].toString();
    item.tonematch = static_cast<bool>(element["tonematch"]);
    // Fields read only for the other kind keep their defaults, even if the site sent them.
    if (kind == ItemKind::preset)
    {
        item.fw = element["fw"].toString();
        item.genre = element["genre"].toString();
        item.artist = element["artist"].toString();
        item.song = element["song"].toString();
        item.instrument = element["instrument"].toString();
    }
    else
    {
        item.cabtype = element["cabtype"].toString();
        item.velvet = static_cast<bool>(element["velvet"]);
        item.live = static_cast<bool>(element["live"]);
    }
    return item;
}
}

SearchReply ParseSearchReply(const juce::MemoryBlock& bytes, ItemKind kind)
{
    SearchReply reply;
    const auto parsed = app::ParseJson(bytes);
    if (parsed.getDynamicObject() == nullptr)
        return reply;
    // Set before the results are looked at, so a reply without matches still counts as read.
    reply.readable = true;
    reply.total = IntOf(parsed["totalResults"]);
    if (reply.total == 0)
        return reply;
    if (const auto* results = parsed["results"].getArray())
    {
        reply.items.reserve(static_cast<size_t>(results->size()));
        for (const auto& element : *results)
            reply.items.push_back(ItemFrom(element, kind));
    }
    return reply;
}
}
