#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "t3b/SearchTerms.h"
#include "t3b/TextField.h"
#include "t3k/AsyncScope.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>

namespace t3kview
{
// The three filter fields of the bar (tags, makes and models, creators). A pause of 250 ms in typing asks the
// provider for suggestions for the term being typed; they pop up under the field, and a choice is written into
// the field and searches again, as does the clear glyph. Message thread only.
class FilterFields : public juce::Component, private juce::Timer
{
public:
    using Reply = std::function<void(const juce::Array<t3b::SUGGESTION>&)>;

    FilterFields(app::Clock& clock, app::UiPrompts& prompts);

    // The provider: answers once, later, on the message thread (an empty list when it has nothing).
    std::function<void(t3b::MORE_FIELD field, const juce::String& term, Reply reply)> onSuggestionsRequested;
    // A chosen suggestion searches again.
    std::function<void()> onSearch;

    // A field's box and the editor that holds its text.
    t3b::TextField& Box(int field)
    {
        jassert(static_cast<size_t>(field) < m_fields.size());
        return *m_fields[static_cast<size_t>(field)];
    }
    juce::TextEditor& Field(int field) { return Box(field).GetEditor(); }
    juce::StringArray Terms(int field) const;

    // What the field's editor calls on each change the user makes; the wait restarts with every change.
    void TextChangedByUser(int field);
    // The wait is over: asks for the current term of the field changed last, unless nothing is new.
    void timerCallback() override;
    void ShowSuggestions(int field, const juce::Array<t3b::SUGGESTION>& list);

    bool IsOpen() const { return m_suggestionsOpen; }
    static constexpr int kDelayMs = 250;

    void resized() override;

private:
    void OnReply(int field, const juce::String& term, const juce::Array<t3b::SUGGESTION>& list);
    void Choose(int field, const juce::Array<t3b::SUGGESTION>& list, int id);

    app::Clock& m_clock;
    app::UiPrompts& m_prompts;
    std::array<std::unique_ptr<t3b::TextField>, 3> m_fields;
    int m_suggestField = -1;
    juce::int64 m_dueMs = 0;
    std::array<juce::String, 3> m_lastTerms;
    bool m_suggestionsOpen = false;
    // Last: replies and choices do nothing once the fields are gone.
    t3k::AsyncScope m_scope;
};
}
