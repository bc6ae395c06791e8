#pragma once
#include <juce_core/juce_core.h>

namespace t3b
{
// One filter suggestion: the text written into the field when chosen, and a detail shown after it.
struct SUGGESTION
{
    juce::String text;
    juce::String detail;
};

// The filter fields under the search field.
enum MORE_FIELD
{
    TAGS = 0,
    MAKES = 1,
    CREATORS = 2
};

// The terms of a filter field: cut at the commas outside double quotes (the quotes stay), trimmed, blanks
// dropped, and a term equal to an earlier one ignoring case dropped.
juce::StringArray SplitTerms(const juce::String& text);

// The term being typed: the text after the last comma (quotes do not protect it), trimmed, without a leading
// quote or apostrophe (and then a trailing one), trimmed again.
juce::String CurrentTerm(const juce::String& text);

// The terms before the last comma, for greying suggestions already present; none without a comma.
juce::StringArray TermsBeforeLastComma(const juce::String& text);

// What a field reads after its suggestion is chosen: the text up to its last comma and one space, then the
// choice, in double quotes when it holds a comma.
juce::String TextWithChoice(const juce::String& fieldText, const juce::String& chosen);

// A suggestion's menu item: the text, and three spaces and the detail when there is one.
juce::String SuggestionItemText(const SUGGESTION& suggestion);
}
