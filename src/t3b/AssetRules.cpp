/*
 * Turns a tone's or model's JSON, and sizes measured elsewhere, into the texts and pixel sizes of
 * the tone page. The JSON readers look values up through FirstValue, which accepts several
 * spellings of a key, and turn absent data into an empty text or a negative number that the page
 * can test for. The text builders and size rules work on their arguments alone and keep no state
 * between calls. CoverSide differs in that it calls back to its caller to measure the layout.
 */
#include "t3b/AssetRules.h"
#include "app/OutsideNumbers.h"
#include <cmath>
#include <limits>

namespace t3b
{
juce::var FirstValue(const juce::var& object, std::initializer_list<const char*> keys)
{
    // Null for a var that holds no object, such as a void, a text or an array, so callers may pass
    // raw JSON unchecked.
    const auto* dynamic = object.getDynamicObject();
    if (dynamic == nullptr)
        return {};
    for (const char* key : keys)
    {
        if (!dynamic->hasProperty(key))
            continue;
        const auto value = dynamic->getProperty(key);
        // Only an empty text moves the search on to the next key; a present 0 or false is an
        // answer and is returned.
        if (value.isString() && value.toString().isEmpty())
            continue;
        return value;
    }
    return {};
}

juce::String Separator()
{
    // The dot is not ASCII, so its bytes must be read as UTF-8 rather than through the plain char
    // constructor.
    return juce::String(juce::CharPointer_UTF8("  \xc2\xb7  "));
}

juce::String FormatThousands(juce::int64 n)
{
    const bool negative = n < 0;
    auto digits = juce::String(negative ? -n : n);
    juce::String grouped;
    for (int i = 0; i < digits.length(); ++i)
    {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // index 1 (six left) and one before index 4 (three left).
        if (i > 0 && (digits.length() - i) % 3 == 0)
            grouped << ",";
        grouped << digits.substring(i, i + 1);
    }
    return negative ? "-" + grouped : grouped;
}

juce::String AgeTextForDays(double days)
{
    // Each step truncates: 13.9 days give "13d", 20 give "2w" and 100 give "3mo". A date in the
    // future gives negative days and reads "today".
    if (days < 1.0)
        return "today";
    if (days < 14.0)
        return juce::String((int) days) + "d";
    if (days < 60.0)
        return juce::String((int) (days / 7.0)) + "w";
    if (days < 365.0)
        return juce::String((int) (days / 30.44)) + "mo";
    return juce::String((int) (days / 365.25)) + "y";
}

juce::String AgeText(const juce::String& publishedAt, juce::int64 nowMs)
{
    if (publishedAt.length() < 10)
        return {};
    const auto text = publishedAt.length() == 10 ? publishedAt + "T00:00:00Z" : publishedAt;
    // fromISO8601 gives the zero time for what it cannot read.
    const auto published = juce::Time::fromISO8601(text).toMilliseconds();
    if (published <= 0)
        return {};
    return AgeTextForDays((double) (nowMs - published) * 0.001 / 86400.0);
}

juce::String DateText(const juce::String& publishedAt)
{
    return publishedAt.length() < 10 ? juce::String() : publishedAt.substring(0, 10);
}

juce::String LicenceLine(const juce::String& licence, const juce::String& dateText)
{
    // Keys are matched in lower case exactly; another key is shown upper-cased, "cc-by" as
    // "CC-BY".
    const auto label = licence == "t3k"   ? juce::String("TONE3000")
                       : licence == "cco" ? juce::String("CC0")
                                          : licence.toUpperCase();
    auto line = "License: " + label;
    if (dateText.isNotEmpty())
        line << Separator() << "Published " << dateText;
    return line;
}

juce::String CapturesText(const juce::var& raw)
{
    const auto value = FirstValue(raw, { "captures_count", "capture_count" });
    if (value.isVoid() || value.isUndefined())
        return {};
    const int n = app::ClampedInt(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1);
    return n < 0 ? juce::String() : t3k::countText(n, "capture", {});
}

juce::String DownloadsText(int downloads)
{
    return FormatThousands(downloads) + " downloads";
}

juce::String FavoritesText(int favorites, const juce::String& captures)
{
    auto text = FormatThousands(favorites) + " favorites";
    if (captures.isNotEmpty())
        text << Separator() << captures;
    return text;
}

std::vector<TagChipText> DistinctTags(const juce::Array<t3k::Taxonomy>& tags)
{
    std::vector<TagChipText> chips;
    for (const auto& tag : tags)
    {
        const auto trimmed = tag.name.trim();
        const auto shown = trimmed.toUpperCase();
        if (shown.isEmpty())
            continue;
        // Compares the upper-cased form, so "Metal" followed by " METAL " leaves one chip that
        // still searches for "Metal".
        const bool seen = std::any_of(chips.begin(), chips.end(), [&](const auto& c) { return c.shown == shown; });
        if (!seen)
            chips.push_back({ trimmed, shown });
    }
    return chips;
}

int TagChipWidth(float textWidth)
{
    // Rounded up so the text is not cut by a fraction of a pixel: 40.2 gives 41 + 12 = 53.
    return juce::jmin((int) std::ceil(textWidth), 748) + 12;
}

int ShownDescriptionHeight(int contentHeight, bool expanded)
{
    return !expanded && contentHeight > kCollapsedDescription ? kCollapsedDescription : contentHeight;
}

int CoverSide(const std::function<int(int side)>& headerHeight)
{
    // The column's height depends on the cover's side, so the side is found by repetition:
    // measure, take the height as the next side, stop once the two differ by at most 1. With
    // heights 260 and then 261, the side goes 215, 260, 261 and stops. The cap of six ends layouts
    // that swing between two sizes, and also those whose height stays outside 120..380, where the
    // difference stays above 1.
    int side = 215;
    for (int measured = 0; measured < 6; ++measured)
    {
        const int h = headerHeight(side);
        const int d = std::abs(h - side);
        side = h >= 380 ? 380 : h <= 120 ? 120 : h;
        if (d <= 1)
            break;
    }
    return side;
}

TrainingDetails ReadTrainingDetails(const juce::var& raw)
{
    // What is absent keeps the value that Any() counts as nothing: false, -1 or an empty text.
    // Zero epochs or an ESR of 0 count as given.
    TrainingDetails details;
    const auto calibrated = FirstValue(raw, { "calibrated", "is_calibrated" });
    details.calibrated = !calibrated.isVoid() && (bool) calibrated;
    const auto epochs = FirstValue(raw, { "epochs", "training_epochs" });
    details.epochs =
        epochs.isVoid() ? -1
                        : app::ClampedInt(epochs, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1);
    auto signal = FirstValue(raw, { "capture_type", "input_type", "signal" }).toString();
    if (signal.isNotEmpty())
        signal = signal.substring(0, 1).toUpperCase() + signal.substring(1);
    details.signal = signal;
    const auto full = FirstValue(raw, { "esr_full", "a2_full_esr", "esr" });
    details.esrFull = full.isVoid() ? -1.0 : (double) full;
    const auto lite = FirstValue(raw, { "esr_lite", "a2_lite_esr" });
    details.esrLite = lite.isVoid() ? -1.0 : (double) lite;
    details.logsUrl = FirstValue(raw, { "logs_url", "log_url", "training_log_url" }).toString();
    return details;
}

juce::String EsrText(double value)
{
    return juce::String(value, 4);
}

int NaturalModelsWidth(int widestWanted)
{
    // Both branches meet at 758 + 2 = 760: a wanted 700 gives 760, 800 gives 802 and 2000 gives
    // 960.
    return widestWanted < 758 ? 760 : juce::jmin(widestWanted, 958) + 2;
}

int ToolbarOffset(int scrollY, int boxTop, int boxHeight)
{
    // Zero until the box's top scrolls out of view, then it follows the scroll and stops 57 short
    // of the box's bottom. With the top at 250 and a height of 400, a scroll of 300 gives 50, and
    // the largest offset is 343. The jmax keeps the upper limit from falling below 0 for a box
    // shorter than 57.
    return juce::jlimit(0, juce::jmax(57, boxHeight) - 57, scrollY - boxTop);
}
}
