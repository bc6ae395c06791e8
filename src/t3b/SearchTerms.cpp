/*
 * Treats a filter field's text as a comma-separated list and converts between that text and its
 * terms. SplitTerms reads the whole list and respects double quotes, while the helpers for typing
 * and choosing work from the last comma alone. The functions keep no state.
 */
#include "t3b/SearchTerms.h"

namespace t3b
{
namespace
{
bool IsSpace(juce::juce_wchar c)
{
    return (c >= 9 && c <= 13) || c == 32 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
           || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

juce::String TrimSpaces(const juce::String& text)
{
    // Text made only of spaces moves start up to end and gives an empty string.
    int start = 0;
    int end = text.length();
    while (start < end && IsSpace(text[start]))
        ++start;
    while (end > start && IsSpace(text[end - 1]))
        --end;
    return text.substring(start, end);
}

bool IsQuote(juce::juce_wchar c)
{
    return c == '"' || c == '\'';
}
}

juce::StringArray SplitTerms(const juce::String& text)
{
    juce::StringArray pieces;
    if (text.isEmpty())
        return pieces;
    bool quoted = false;
    int start = 0;
    const int length = text.length();
    for (int i = 0; i <= length; ++i)
    {
        // A comma is imagined after the last character to close the final piece, even inside a
        // quote left open: "a, b with no closing quote stays one term.
        const auto c = i < length ? text[i] : juce::juce_wchar(',');
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && (!quoted || i == length))
        {
            pieces.add(text.substring(start, i));
            start = i + 1;
        }
    }
    juce::StringArray terms;
    for (const auto& piece : pieces)
    {
        const auto term = TrimSpaces(piece);
        // The first spelling wins: Fuzz, "a, b", fuzz gives Fuzz and "a, b".
        if (term.isNotEmpty() && !terms.contains(term, true))
            terms.add(term);
    }
    return terms;
}

juce::String CurrentTerm(const juce::String& text)
{
    // Without a comma this is the whole text.
    auto term = TrimSpaces(text.fromLastOccurrenceOf(",", false, false));
    if (term.isNotEmpty() && IsQuote(term[0]))
    {
        term = term.substring(1);
        if (term.isNotEmpty() && IsQuote(term.getLastCharacter()))
            term = term.dropLastCharacters(1);
    }
    return TrimSpaces(term);
}

juce::StringArray TermsBeforeLastComma(const juce::String& text)
{
    // Needed because upToLastOccurrenceOf returns the whole text when it finds no comma, which
    // would count the term still being typed.
    if (!text.containsChar(','))
        return {};
    return SplitTerms(text.upToLastOccurrenceOf(",", false, false));
}

juce::String TextWithChoice(const juce::String& fieldText, const juce::String& chosen)
{
    const auto prefix = fieldText.containsChar(',') ? fieldText.upToLastOccurrenceOf(",", true, false) + " " : "";
    auto value = chosen;
    // The quotes let SplitTerms read the choice back as one term. Choosing x, y in the field a, b
    // gives a, "x, y"; a quote already at either end is not doubled.
    if (value.containsChar(','))
    {
        if (!value.startsWithChar('"'))
            value = "\"" + value;
        if (!value.endsWithChar('"'))
            value << "\"";
    }
    return prefix + value;
}

juce::String SuggestionItemText(const SUGGESTION& suggestion)
{
    return suggestion.detail.isEmpty() ? suggestion.text : suggestion.text + "   " + suggestion.detail;
}
}
