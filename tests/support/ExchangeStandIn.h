/*
 * Answers a recorded HTTP request from two in-memory tables: entries for what a search lists,
 * files for what a download returns. Serve chooses by method and path, and hands a search form to
 * Search, which filters copies of the entries, sorts them, cuts out one page and writes it as
 * JSON. A counted download changes the entry itself, so a later search shows the new number. The
 * tables are not tied together: an entry without a file is listed, but fetching it gives the 404
 * page.
 */
#pragma once
#include "support/StandInSite.h"
#include <algorithm>

namespace standin
{
// The exchange site played on the stand-in: a catalogue of presets and cabs that it searches by terms and
// filter, sorts, pages (0 items per page = all) and counts downloads of, and the items' files. The terms
// "notjson" answer a text that is not JSON; a file it does not hold answers a 404 page.
struct ExchangeCatalogue
{
    struct Entry
    {
        juce::String kind; // "preset" or "cab"
        int id;
        juce::String name;
        juce::String author;
        juce::String filename;
        int downloads = 0;
        // The rest of an item as the site describes it: common, then presets', then cabs' fields.
        juce::String date = "2024-05-17";
        juce::String description = "Shared on the stand-in.";
        bool tonematch = false;
        juce::String fw = "18.00";
        juce::String genre = "Rock";
        juce::String artist = "The Stand-Ins";
        juce::String song = "Loopback";
        juce::String instrument = "Guitar";
        juce::String cabtype = "4x12";
        bool velvet = false;
        bool live = false;
    };

    std::vector<Entry> entries;
    // The name in a key is unescaped and has no leading slash, as Serve looks it up.
    std::map<juce::String, std::string> files; // "presets/<name>" or "cabs/<name>" to bytes

    Reply Serve(const Recorded& request)
    {
        if (request.method == "POST" && request.path == "/corvane/search2.php")
            return Search(parseForm(request.body));
        if (request.method == "POST" && request.path == "/corvane/dl-count.php")
        {
            const auto form = parseForm(request.body);
            // The kind is compared too, so a preset and a cab with the same id are counted apart.
            // An id that matches nothing still gets the success reply.
            for (auto& entry : entries)
                if (entry.id == form["id"].getIntValue() && entry.kind == form["searchType"])
                    ++entry.downloads;
            return { 200, R"({"success":true,"message":"counted"})", {}, 0 };
        }
        // Dropping the leading slash and the escapes makes the key: "/cabs/My%20Cab" looks up
        // "cabs/My Cab".
        const auto file = files.find(juce::URL::removeEscapeChars(request.path.substring(1)));
        if (request.method == "GET" && file != files.end())
        {
            Reply reply;
            reply.bytes = file->second;
            return reply;
        }
        return { 404, "<html><body>404 Not Found</body></html>", {}, 0 };
    }

private:
    static bool Matches(const Entry& entry, const juce::String& text)
    {
        // An empty text matches, so leaving out the terms or the filter does not narrow the
        // search.
        return text.isEmpty() || entry.name.containsIgnoreCase(text) || entry.author.containsIgnoreCase(text);
    }

    Reply Search(const juce::StringPairArray& form)
    {
        // The status is 200, so a client can notice the failure only from the body.
        if (form["terms"] == "notjson")
            return { 200, "<html>Down for maintenance</html>", {}, 0 };
        std::vector<Entry> found;
        for (const auto& entry : entries)
            if (entry.kind == form["searchType"] && Matches(entry, form["terms"]) && Matches(entry, form["filterText"]))
                found.push_back(entry);
        const auto sortBy = form["sortBy"];
        const bool forwards = form["isSortedForwards"] == "1";
        // Without a sort field the matches stay in catalogue order, whatever the direction asked;
        // equal items keep that order too.
        if (sortBy.isNotEmpty())
            std::stable_sort(found.begin(), found.end(), [&](const Entry& a, const Entry& b) {
                const bool less = sortBy == "downloads" ? a.downloads < b.downloads
                                  : sortBy == "id"      ? a.id < b.id
                                                        : a.name.compareNatural(b.name) < 0;
                // The reverse order swaps the operands instead of negating less: negation would
                // put equal items each before the other, which std::stable_sort does not allow.
                const bool more = sortBy == "downloads" ? b.downloads < a.downloads
                                  : sortBy == "id"      ? b.id < a.id
                                                        : b.name.compareNatural(a.name) < 0;
                return forwards ? less : more;
            });
        const int total = static_cast<int>(found.size());
        const int perPage = form["itemsPerPage"].getIntValue();
        const int page = juce::jmax(1, form["pageNumber"].getIntValue());
        // With 5 matches at 2 per page, page 3 runs from 4 up to 5. For a page past the end the
        // loop adds nothing, and the totals still go out.
        const int first = perPage == 0 ? 0 : (page - 1) * perPage;
        const int last = perPage == 0 ? total : juce::jmin(total, first + perPage);
        juce::Array<juce::var> results;
        for (int i = first; i < last; ++i)
        {
            const auto& entry = found[static_cast<size_t>(i)];
            auto* object = new juce::DynamicObject();
            object->setProperty("id", entry.id);
            object->setProperty("name", entry.name);
            object->setProperty("author", entry.author);
            object->setProperty("downloads", entry.downloads);
            object->setProperty("filename", entry.filename);
            object->setProperty("date", entry.date);
            object->setProperty("description", entry.description);
            object->setProperty("tonematch", entry.tonematch);
            if (entry.kind == "preset")
            {
                object->setProperty("fw", entry.fw);
                object->setProperty("genre", entry.genre);
                object->setProperty("artist", entry.artist);
                object->setProperty("song", entry.song);
                object->setProperty("instrument", entry.instrument);
            }
            else
            {
                object->setProperty("cabtype", entry.cabtype);
                object->setProperty("velvet", entry.velvet);
                object->setProperty("live", entry.live);
            }
            results.add(juce::var(object));
        }
        auto* reply = new juce::DynamicObject();
        // Rounds up: 5 matches at 2 per page make (5 + 1) / 2 = 3 pages. No match gives 0 pages,
        // or 1 when unpaged.
        reply->setProperty("totalPages", perPage == 0 ? 1 : (total + perPage - 1) / perPage);
        reply->setProperty("totalResults", total);
        reply->setProperty("results", results);
        return { 200, juce::JSON::toString(juce::var(reply)), {}, 0 };
    }
};
}
