/*
 * Asks the service for names that match a typed term and turns either kind of result, users or
 * taxonomy entries, into the same suggestion list for the caller.
 */
#include "t3kview/Suggestions.h"

namespace t3kview
{
void RequestSuggestions(t3k::Client& client, t3b::MORE_FIELD field, const juce::String& term,
                        std::function<void(const juce::Array<t3b::SUGGESTION>&)> reply)
{
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = 8;
    query.sort = "tones";
    query.query = term;
    if (field == t3b::CREATORS)
    {
        client.listUsers(query, [reply](t3k::Result<t3k::Page<t3k::PublicUser>> result) {
            juce::Array<t3b::SUGGESTION> list;
            if (result.value)
                for (const auto& user : result.value->data)
                    list.add({ user.username, user.display_name });
            reply(list);
        });
        return;
    }
    // Tags and makes share one result type, so one handler serves both. It holds its own copy of
    // reply, because the answer can come after this function has returned.
    auto taxonomyReply = [reply](t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        juce::Array<t3b::SUGGESTION> list;
        if (result.value)
            for (const auto& item : result.value->data)
                list.add({ item.name, t3k::countText(item.tones_count, "tone", "tones") });
        reply(list);
    };
    if (field == t3b::TAGS)
        client.listTags(query, taxonomyReply);
    else
        client.listMakes(query, taxonomyReply);
}
}
