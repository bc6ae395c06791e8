// Feeds arbitrary text to the filter fields' term rules and to the guidance card's rich-text reader. The terms
// must come out not empty and without repeats; the reader must lay out any text without failing.
#include "t3b/SearchTerms.h"
#include "t3kview/GuidancePanel.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096
        || !juce::CharPointer_UTF8::isValidString(reinterpret_cast<const char*>(data), static_cast<int>(size)))
        return 0;
    const auto text = juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const auto terms = t3b::SplitTerms(text);
    for (int i = 0; i < terms.size(); ++i)
    {
        if (terms[i].isEmpty())
            __builtin_trap();
        for (int j = 0; j < i; ++j)
            if (terms[j].equalsIgnoreCase(terms[i]))
                __builtin_trap();
    }
    const auto term = t3b::CurrentTerm(text);
    if (term.containsChar(','))
        __builtin_trap();
    const auto written = t3b::TextWithChoice(text, term);
    if (!written.endsWith(term.containsChar(',') ? term + "\"" : term))
        __builtin_trap();
    juce::TextLayout layout;
    t3kview::LayoutRichText(layout, text);
    return 0;
}
