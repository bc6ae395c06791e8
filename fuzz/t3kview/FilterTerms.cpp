// Feeds arbitrary text to the filter fields' term rules and to the guidance card's rich-text reader. The terms
// must come out not empty and without repeats; the reader must lay out any text without failing.
#include "app/Utf8Text.h"
#include "t3b/SearchTerms.h"
#include "t3kview/GuidancePanel.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    // Text reaches the fields through the program's UTF-8 door: JUCE's own check passes overlong forms (C0 80),
    // which its string functions then write past the end of their buffers.
    const auto text = app::TextFromUtf8(data, size);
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
