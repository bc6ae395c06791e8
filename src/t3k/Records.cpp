/*
 * Turns parsed JSON replies into plain records and supplies the display labels for them. The
 * parsers read fields through small accessors that accept a missing key or a non-object, so a
 * malformed reply gives default values instead of an error. Listings share readPage, which takes
 * the parser for one item as an argument. Tones and models also keep their source JSON in raw.
 */
#include "t3k/Records.h"
#include "app/OutsideNumbers.h"
#include <cmath>
#include <limits>

namespace t3k
{
namespace
{
// Gives a void var for a missing key or a non-object, which lets callers chain lookups without
// checking each level.
juce::var member(const juce::var& object, const char* key)
{
    const auto* dynamic = object.getDynamicObject();
    return dynamic == nullptr ? juce::var() : dynamic->getProperty(key);
}

// The fallback covers a non-object or a missing key only; a value that is present goes through
// var's own conversion to bool.
bool jsonBool(const juce::var& object, const char* key, bool fallback)
{
    const auto* dynamic = object.getDynamicObject();
    if (dynamic == nullptr || !dynamic->hasProperty(key))
        return fallback;
    return (bool) dynamic->getProperty(key);
}

int toInt(const juce::var& value)
{
    return app::ClampedInt(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
}

// A reply that is no object leaves the page at its defaults. Each entry of "data" adds one record,
// even an entry that is no object, which becomes a record of defaults.
template <typename T, typename Reader>
void readPage(const juce::var& object, Page<T>& page, Reader reader)
{
    const auto* dynamic = object.getDynamicObject();
    if (dynamic == nullptr)
        return;
    // Pages count from 1, so a missing key must give 1; jsonInt alone would give 0.
    page.page = dynamic->hasProperty("page") ? jsonInt(object, "page") : 1;
    page.page_size = jsonInt(object, "page_size");
    page.total = jsonInt(object, "total");
    page.total_pages = jsonInt(object, "total_pages");
    // The var returned by member is gone after this line, but items stays valid: a var's array is
    // reference counted and object still holds it.
    if (const auto* items = member(object, "data").getArray())
        for (const auto& item : *items)
            page.data.add(reader(item));
}

juce::Array<Taxonomy> taxonomyList(const juce::var& object, const char* key)
{
    juce::Array<Taxonomy> list;
    if (const auto* items = member(object, key).getArray())
        for (const auto& item : *items)
            list.add(parseTaxonomy(item));
    return list;
}

Model parseModel(const juce::var& object)
{
    Model model;
    model.id = jsonInt(object, "id");
    model.tone_id = jsonInt(object, "tone_id");
    model.name = jsonString(object, "name");
    model.model_url = jsonString(object, "model_url");
    model.size = jsonString(object, "size");
    model.architecture_version = jsonString(object, "architecture_version");
    // This shares the parsed object instead of copying it deeply, so a change made through raw
    // would show in the reply's own tree.
    model.raw = object;
    return model;
}

PublicUser parsePublicUser(const juce::var& object)
{
    PublicUser user;
    readUserFields(object, user);
    user.bio = jsonString(object, "bio");
    user.links = jsonStringArray(object, "links");
    user.downloads_count = jsonInt(object, "downloads_count");
    user.favorites_count = jsonInt(object, "favorites_count");
    user.models_count = jsonInt(object, "models_count");
    user.tones_count = jsonInt(object, "tones_count");
    return user;
}
}

int jsonInt(const juce::var& object, const char* key)
{
    return toInt(member(object, key));
}

// Only a missing or null value gives the empty text. Other types are converted, so the number 12
// reads as "12".
juce::String jsonString(const juce::var& object, const char* key)
{
    const auto value = member(object, key);
    return value.isVoid() ? juce::String() : value.toString();
}

juce::StringArray jsonStringArray(const juce::var& object, const char* key)
{
    juce::StringArray list;
    if (const auto* items = member(object, key).getArray())
        for (const auto& item : *items)
            list.add(item.isVoid() ? juce::String() : item.toString());
    return list;
}

juce::String jsonIdText(const juce::var& object, const char* key)
{
    const auto value = member(object, key);
    if (value.isString())
        return value.toString();
    if (value.isInt() || value.isInt64())
        return juce::String((juce::int64) value);
    if (value.isDouble())
    {
        // Whole numbers only, and only those a 64-bit integer holds exactly.
        const double d = (double) value;
        // 12.0 gives "12", while 12.5 gives an empty text. The limit lies just below 2 to the
        // power of 53, about 9.007e15, above which a double can no longer tell neighbouring whole
        // numbers apart; it also keeps the cast within range.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15)
            return juce::String((juce::int64) d);
    }
    return {};
}

// Takes the base type, so User, PublicUser and the user inside a Tone are filled by the same code.
void readUserFields(const juce::var& object, UserSummary& into)
{
    into.id = jsonIdText(object, "id");
    into.username = jsonString(object, "username");
    into.display_name = jsonString(object, "display_name");
    into.avatar_url = jsonString(object, "avatar_url");
    into.url = jsonString(object, "url");
    into.is_verified = jsonBool(object, "is_verified", false);
}

User parseUser(const juce::var& object)
{
    User user;
    readUserFields(object, user);
    user.bio = jsonString(object, "bio");
    user.created_at = jsonString(object, "created_at");
    user.links = jsonStringArray(object, "links");
    return user;
}

Page<PublicUser> parsePublicUserPage(const juce::var& object)
{
    Page<PublicUser> page;
    readPage(object, page, parsePublicUser);
    return page;
}

Taxonomy parseTaxonomy(const juce::var& object)
{
    Taxonomy item;
    item.id = jsonInt(object, "id");
    item.name = jsonString(object, "name");
    item.url = jsonString(object, "url");
    item.tones_count = jsonInt(object, "tones_count");
    return item;
}

Tone parseTone(const juce::var& object)
{
    Tone tone;
    tone.id = jsonInt(object, "id");
    // Without a "user" object the lookups find nothing, and the tone keeps a user with empty
    // texts.
    readUserFields(member(object, "user"), tone.user);
    tone.title = jsonString(object, "title");
    tone.description = jsonString(object, "description");
    tone.gear = jsonString(object, "gear");
    tone.format = jsonString(object, "format");
    tone.license = jsonString(object, "license");
    tone.url = jsonString(object, "url");
    tone.published_at = jsonString(object, "published_at");
    // The test is for an empty text, so a null or blank published_at falls back to created_at just
    // as a missing one does.
    if (tone.published_at.isEmpty())
        tone.published_at = jsonString(object, "created_at");
    tone.images = jsonStringArray(object, "images");
    tone.links = jsonStringArray(object, "links");
    tone.is_public = jsonBool(object, "is_public", true);
    tone.makes = taxonomyList(object, "makes");
    tone.tags = taxonomyList(object, "tags");
    tone.models_count = jsonInt(object, "models_count");
    tone.irs_count = jsonInt(object, "irs_count");
    tone.downloads_count = jsonInt(object, "downloads_count");
    tone.favorites_count = jsonInt(object, "favorites_count");
    tone.is_favorite = jsonBool(object, "is_favorite", false);
    tone.raw = object;
    return tone;
}

// Only the records are returned; the page numbers that readPage fills in are dropped.
juce::Array<Model> parseModelPage(const juce::var& object)
{
    Page<Model> page;
    readPage(object, page, parseModel);
    return page.data;
}

Page<Tone> parseTonePage(const juce::var& object)
{
    Page<Tone> page;
    readPage(object, page, parseTone);
    return page;
}

// Expects the array under "data", as the paged listings do, but reads no page numbers. A bare
// array at the top level gives an empty list.
juce::Array<Tone> parseToneArray(const juce::var& object)
{
    juce::Array<Tone> tones;
    if (const auto* items = member(object, "data").getArray())
        for (const auto& item : *items)
            tones.add(parseTone(item));
    return tones;
}

Page<Taxonomy> parseTaxonomyPage(const juce::var& object)
{
    Page<Taxonomy> page;
    readPage(object, page, parseTaxonomy);
    return page;
}

// The map is built once and lives until the program ends, so the reference stays valid. It
// iterates in key order, not as written here, and "amp-cab" and "full-rig" share a label, so a
// label cannot be turned back into its key.
const std::map<juce::String, juce::String>& gearLabels()
{
    static const std::map<juce::String, juce::String> labels {
        { "amp", "Amp Head" }, { "amp-cab", "Amp + Cab" },         { "full-rig", "Amp + Cab" },
        { "pedal", "Pedal" },  { "outboard", "Outboard" },         { "cab", "Cabinet" },
        { "space", "Spaces" }, { "experimental", "Experimental" }, { "ir", "Impulse Response" },
    };
    return labels;
}

// An unknown key is returned unchanged, so a format added by the service still shows some text.
juce::String formatLabel(const juce::String& key)
{
    static const std::map<juce::String, juce::String> labels {
        { "nam", "NAM" },         { "ir", "IR" }, { "aida-x", "AIDA-X" }, { "aa-snapshot", "Snapshot" },
        { "proteus", "Proteus" },
    };
    const auto found = labels.find(key);
    return found == labels.end() ? key : found->second;
}

// Only exactly 1 takes the singular. An empty plural adds "s": 0 with "tone" gives "0 tones",
// while 2 with "entry" and "entries" gives "2 entries".
juce::String countText(int n, const juce::String& singular, const juce::String& plural)
{
    return juce::String(n) + " " + (n == 1 ? singular : (plural.isEmpty() ? singular + "s" : plural));
}
}
