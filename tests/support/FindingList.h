#pragma once
#include <juce_core/juce_core.h>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace testsupport
{
// One finding on one picture, by its key: the picture's name (the way a player reaches it) and the finding's
// "kind: subject". The key holds no coordinates or timing, so the same screen gives the same key in every run.
struct FindingKey
{
    juce::String picture;
    juce::String finding;

    bool operator<(const FindingKey& other) const
    {
        return picture != other.picture ? picture < other.picture : finding < other.finding;
    }
    bool operator==(const FindingKey& other) const { return picture == other.picture && finding == other.finding; }
};

// A field of a line of the list: one line, no separator in it.
inline juce::String FindingField(const juce::String& text)
{
    return text.replaceCharacters("|\r\n\t", "/   ").trim();
}

// A reviewed finding: the picture, the finding and why a player would accept it.
struct AcceptedFinding
{
    FindingKey key;
    juce::String reason;
    int line = 0;
};

// The reason the list gives a finding recorded as it stood, a fault still to mend.
constexpr const char* kToMend = "to mend";

// The accepted findings read from the list's text: one line each, "picture | finding | reason"; empty lines and
// lines starting with # are skipped. A line without its three fields, or repeating one before it, is an error named
// by its line number, and nothing of the list is taken.
struct FindingList
{
    std::vector<AcceptedFinding> accepted;
    juce::StringArray errors;

    static FindingList Parse(const juce::String& text)
    {
        FindingList list;
        std::set<FindingKey> seen;
        const auto lines = juce::StringArray::fromLines(text);
        for (int index = 0; index < lines.size(); ++index)
        {
            const auto line = lines[index].trim();
            if (line.isEmpty() || line.startsWithChar('#'))
                continue;
            const auto fields = juce::StringArray::fromTokens(line, "|", "");
            const int number = index + 1;
            if (fields.size() != 3 || fields[0].trim().isEmpty() || fields[1].trim().isEmpty()
                || fields[2].trim().isEmpty())
            {
                list.errors.add("line " + juce::String(number)
                                + ": a line reads \"picture | finding | reason\", all three given: " + line);
                continue;
            }
            AcceptedFinding entry { { fields[0].trim(), fields[1].trim() }, fields[2].trim(), number };
            if (!seen.insert(entry.key).second)
            {
                list.errors.add("line " + juce::String(number) + ": repeats an earlier line: " + line);
                continue;
            }
            list.accepted.push_back(entry);
        }
        if (!list.errors.isEmpty())
            list.accepted.clear();
        return list;
    }

    static FindingList Read(const juce::File& file)
    {
        if (!file.existsAsFile())
        {
            FindingList missing;
            missing.errors.add("no list of accepted findings at " + file.getFullPathName());
            return missing;
        }
        return Parse(file.loadFileAsString());
    }

    const AcceptedFinding* Find(const FindingKey& key) const
    {
        for (const auto& entry : accepted)
            if (entry.key == key)
                return &entry;
        return nullptr;
    }
};

// The pictures a run tries, by name: a whole run tries every picture; a run of part of the gallery (the pages of
// some blocks, or the windows alone) leaves the other pictures' lines of the list as they are.
using PictureScope = std::function<bool(const juce::String& picture)>;

inline bool EveryPicture(const juce::String&)
{
    return true;
}

// What a run found against the list: findings the list does not name, and listed findings of the pictures the run
// tried that no longer show, those of a picture it no longer takes among them.
struct FindingComparison
{
    std::vector<FindingKey> unlisted;
    std::vector<AcceptedFinding> gone;

    bool Clean() const { return unlisted.empty() && gone.empty(); }

    juce::StringArray Lines() const
    {
        juce::StringArray lines;
        for (const auto& key : unlisted)
            lines.add("not in the accepted list: " + key.picture + " | " + key.finding);
        for (const auto& entry : gone)
            lines.add("listed on line " + juce::String(entry.line) + " but no longer found: " + entry.key.picture
                      + " | " + entry.key.finding);
        return lines;
    }
};

// The findings of a run by picture, each picture the run looked at listed (a clean one with no finding).
class RunFindings
{
public:
    void LookedAt(const juce::String& picture) { m_found[FindingField(picture)]; }
    void Add(const juce::String& picture, const juce::String& finding)
    {
        m_found[FindingField(picture)].insert(FindingField(finding));
    }

    FindingComparison Against(const FindingList& list, const PictureScope& tried) const
    {
        FindingComparison comparison;
        for (const auto& [picture, findings] : m_found)
            for (const auto& finding : findings)
                if (list.Find({ picture, finding }) == nullptr)
                    comparison.unlisted.push_back({ picture, finding });
        for (const auto& entry : list.accepted)
            if (!Found(entry.key) && (m_found.count(entry.key.picture) != 0 || tried(entry.key.picture)))
                comparison.gone.push_back(entry);
        return comparison;
    }

    // The list refreshed by this run: for the pictures it looked at, one line per finding, with the reason the list
    // gave it or else "to mend"; the lines of pictures outside the run's scope as they were. A picture the run tried
    // and no longer takes loses its lines.
    juce::String ListText(const FindingList& previous, const juce::String& heading, const PictureScope& tried) const
    {
        std::map<FindingKey, juce::String> lines;
        for (const auto& entry : previous.accepted)
            if (m_found.count(entry.key.picture) == 0 && !tried(entry.key.picture))
                lines[entry.key] = entry.reason;
        for (const auto& [picture, findings] : m_found)
            for (const auto& finding : findings)
            {
                const auto* listed = previous.Find({ picture, finding });
                lines[{ picture, finding }] = listed != nullptr ? listed->reason : juce::String(kToMend);
            }
        juce::String text = heading;
        for (const auto& [key, reason] : lines)
            text << key.picture << " | " << key.finding << " | " << reason << "\n";
        return text;
    }

    int PictureCount() const { return static_cast<int>(m_found.size()); }

private:
    bool Found(const FindingKey& key) const
    {
        const auto found = m_found.find(key.picture);
        return found != m_found.end() && found->second.count(key.finding) != 0;
    }

    std::map<juce::String, std::set<juce::String>> m_found;
};
}
