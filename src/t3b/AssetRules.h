#pragma once
#include "t3k/Records.h"
#include <functional>
#include <initializer_list>
#include <vector>

// The rules of the tone page that need no component: texts of its header, its tags, the cover size, the
// description's collapse, the training details of a model and the models panel's width.
namespace t3b
{
// The value of the first key of object that is present and is not an empty text; void when none is.
juce::var FirstValue(const juce::var& object, std::initializer_list<const char*> keys);

// "  ·  " between the parts of a header line.
juce::String Separator();

// n with a comma between groups of three digits: 1,234,567.
juce::String FormatThousands(juce::int64 n);

// The age of a publication date at nowMs: "today", "3d", "2w", "5mo", "1y"; empty when the date has fewer
// than 10 characters, does not parse or is not after 1970. A bare date counts from midnight UTC.
juce::String AgeText(const juce::String& publishedAt, juce::int64 nowMs);
juce::String AgeTextForDays(double days);
// The first 10 characters of the date; empty when it is shorter.
juce::String DateText(const juce::String& publishedAt);
// "License: " and the licence's label, then the publication date when there is one.
juce::String LicenceLine(const juce::String& licence, const juce::String& dateText);
// "2 captures" from "captures_count" or "capture_count" of a tone's JSON; empty when absent or negative.
juce::String CapturesText(const juce::var& raw);
juce::String DownloadsText(int downloads);
juce::String FavoritesText(int favorites, const juce::String& captures);

// One chip per tag: tags equal once trimmed and upper-cased give one chip, the first; blank tags none.
struct TagChipText
{
    juce::String tag; // trimmed, its letter case kept: what a click searches for
    juce::String shown; // upper-cased
};
std::vector<TagChipText> DistinctTags(const juce::Array<t3k::Taxonomy>& tags);
// A chip's width for the width of its text: at most 760.
int TagChipWidth(float textWidth);

// A description taller than this shows collapsed to it.
constexpr int kCollapsedDescription = 120;
int ShownDescriptionHeight(int contentHeight, bool expanded);

// The side of the square cover: about as tall as the header column beside it, within 120..380. headerHeight
// measures the column for a cover side; it is called at most six times.
int CoverSide(const std::function<int(int side)>& headerHeight);

// The training details of a model, read from its JSON as the service sends them.
struct TrainingDetails
{
    bool calibrated = false;
    int epochs = -1;
    juce::String signal; // first character upper-cased
    double esrFull = -1.0;
    double esrLite = -1.0;
    juce::String logsUrl;

    bool Any() const
    {
        return calibrated || epochs >= 0 || signal.isNotEmpty() || esrFull >= 0.0 || esrLite >= 0.0
               || logsUrl.isNotEmpty();
    }
};
TrainingDetails ReadTrainingDetails(const juce::var& raw);
// An ESR value with exactly four decimals.
juce::String EsrText(double value);

// The models panel's width for the widest row a model wants: 760 up to 960.
int NaturalModelsWidth(int widestWanted);
// Where the pinned toolbar sits inside the models box for the visible area's top in page coordinates.
int ToolbarOffset(int scrollY, int boxTop, int boxHeight);
}
