/*
 * Converts markup to styled runs in one left-to-right scan. Plain characters collect in a pending
 * buffer under the current style; a valid tag first flushes that buffer as a run and then changes
 * the style for what follows. Tag bodies are split at commas and checked as a whole before any
 * part takes effect, so a rejected tag leaves the style untouched. Line spacing is worked out at
 * the end, once the tallest run is known.
 */
#include "paramctrl/widgets/AttributedMarkup.h"

#include "skin/SkinValues.h"

namespace paramctrl
{
namespace
{
struct TagPart
{
    juce::String key, value;
};

// Splits a tag body at commas outside quotes; trimmed, empty parts dropped.
juce::StringArray SplitTag(const juce::String& body)
{
    juce::StringArray parts;
    juce::String current;
    juce::juce_wchar quote = 0;
    for (auto p = body.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto c = *p;
        // Inside quotes only the same quote character closes, so a comma or the other kind of
        // quote stays part of the value.
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == ',')
        {
            parts.add(current.trim());
            current.clear();
            continue;
        }
        current += c;
    }
    parts.add(current.trim());
    parts.removeEmptyStrings();
    return parts;
}

// One bad part rejects the whole tag. Parts read before it may already be in the output, so a
// caller must ignore the output on false.
bool ParseTag(const juce::String& body, std::vector<TagPart>& out)
{
    const auto parts = SplitTag(body);
    if (parts.isEmpty())
        return false;
    for (const auto& part : parts)
    {
        const int equals = part.indexOfChar('=');
        // Covers both a missing equals sign (-1) and an empty key (0).
        if (equals < 1)
            return false;
        TagPart tag { part.substring(0, equals).trim().toLowerCase(), part.substring(equals + 1).trim() };
        if (tag.key != "font" && tag.key != "font_size" && tag.key != "font_color" && tag.key != "line_spacing")
            return false;
        const auto isQuote = [](juce::juce_wchar c) { return c == '"' || c == '\''; };
        if (tag.value.isNotEmpty() && isQuote(tag.value[0]))
        {
            tag.value = tag.value.substring(1);
            if (tag.value.isNotEmpty() && isQuote(tag.value.getLastCharacter()))
                tag.value = tag.value.dropLastCharacters(1);
        }
        out.push_back(tag);
    }
    return true;
}
}

ParsedMarkup ParseAttributedMarkup(const juce::String& markup, const juce::Font& font, juce::Colour colour,
                                   float lineSpacing, const TypefaceLookup& typefaces)
{
    ParsedMarkup parsed;
    auto currentFont = font;
    // Kept apart from the font so that a later typeface change retains the size in force.
    float currentSize = font.getHeight();
    auto currentColour = colour;
    float spacing = lineSpacing;
    float tallest = 0.0f;
    juce::String pending;

    // Closes the pending text as a run in the current style, so it has to be called before a tag
    // alters that style. Empty text adds no run and does not count towards the tallest height.
    const auto write = [&] {
        if (pending.isEmpty())
            return;
        parsed.runs.push_back({ pending, currentFont, currentColour });
        tallest = juce::jmax(tallest, currentFont.getHeight());
        pending.clear();
    };

    const int length = markup.length();
    for (int i = 0; i < length;)
    {
        const auto c = markup[i];
        if (c == '\\' && i + 1 < length && markup[i + 1] == 'n')
        {
            pending << "\n";
            i += 2;
            continue;
        }
        if (c != '[')
        {
            pending += c;
            ++i;
            continue;
        }
        const int close = markup.indexOfChar(i + 1, ']');
        std::vector<TagPart> parts;
        // On failure only the bracket becomes text and the scan resumes right behind it, so in "[x
        // [font_size=20]" the inner tag still works.
        if (close < 0 || !ParseTag(markup.substring(i + 1, close), parts))
        {
            pending += c;
            ++i;
            continue;
        }
        write();
        for (const auto& part : parts)
        {
            if (part.key == "font")
            {
                if (typefaces != nullptr)
                    if (auto typeface = typefaces(part.value))
                        currentFont = juce::Font(typeface).withHeight(currentSize);
            }
            else if (part.key == "font_size")
            {
                const float size = part.value.getFloatValue();
                // Text that is not a number reads as 0 and so leaves the size alone.
                if (size > 0.0f)
                {
                    currentSize = size;
                    currentFont = currentFont.withHeight(size);
                }
            }
            else if (part.key == "font_color")
                currentColour = skin::GetSkinColour(part.value);
            else
                spacing = juce::jmax(0.0f, part.value.getFloatValue());
        }
        i = close + 1;
    }
    write();
    // Turns the factor into extra pixels: 1.5 with a tallest run of 20 gives 10, 1 gives 0, and
    // less than 1 gives a negative value. The last line_spacing tag applies to the whole text.
    parsed.extraLineSpacing = (spacing - 1.0f) * tallest;
    return parsed;
}
}
