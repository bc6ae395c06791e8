/*
 * Turns typing in three comma-separated fields into delayed suggestion requests, a popup menu and
 * a new search. A change starts a timer, the timer asks the provider for the term being typed, the
 * reply opens the menu and the choice goes back into the text. Since time passes before the reply
 * comes, it is checked again that the field is showing, its term unchanged and no menu open.
 */
#include "t3kview/FilterFields.h"
#include "t3b/Colours.h"

namespace t3kview
{
namespace
{
t3b::TextField::Style FilterFieldStyle()
{
    t3b::TextField::Style style;
    style.backgroundColour = juce::Colour(0xFF121417);
    style.outlineColour = juce::Colour(0xFF2A2E33);
    style.editingOutlineColour = t3b::colours::fieldOutlineEditing;
    style.textColour = juce::Colour(0xFFE6E6E6);
    style.placeholderColour = t3b::colours::fieldPlaceholder;
    style.fontHeight = 15.0f;
    style.cornerRadius = 8.0f;
    style.leftInset = 14;
    style.rightInset = 8;
    style.showClear = true;
    return style;
}
}

FilterFields::FilterFields(app::Clock& clock, app::UiPrompts& prompts) : m_clock(clock), m_prompts(prompts)
{
    const char* placeholders[] = { "Type to find tags...", "Type to find makes/models...", "Type to find creators..." };
    const char* titles[] = { "Tags", "Makes and models", "Creators" };
    for (int i = 0; i < 3; ++i)
    {
        auto& field = m_fields[static_cast<size_t>(i)];
        field = std::make_unique<t3b::TextField>(FilterFieldStyle(), placeholders[i], titles[i]);
        field->setComponentID(juce::String("t3k.filter.") + juce::String(i));
        field->GetEditor().setComponentID(juce::String("t3k.filter.") + juce::String(i) + ".editor");
        field->onChange = [this, i] { TextChangedByUser(i); };
        field->onSubmit = field->onClear = [this] {
            if (onSearch)
                onSearch();
        };
        addAndMakeVisible(*field);
    }
}

juce::StringArray FilterFields::Terms(int field) const
{
    jassert(static_cast<size_t>(field) < m_fields.size());
    return t3b::SplitTerms(m_fields[static_cast<size_t>(field)]->GetEditor().getText());
}

void FilterFields::TextChangedByUser(int field)
{
    m_suggestField = field;
    // One due time and one timer serve the three fields, so typing in another field replaces the
    // wait of the first.
    m_dueMs = m_clock.NowMs() + kDelayMs;
    startTimer(kDelayMs);
}

void FilterFields::timerCallback()
{
    const auto left = m_dueMs - m_clock.NowMs();
    // The timer may fire before the clock reaches the due time: with 1250 due and the clock at
    // 1240, it is set again for the 10 ms left.
    if (left > 0)
    {
        startTimer(static_cast<int>(left));
        return;
    }
    stopTimer();
    const int field = m_suggestField;
    m_suggestField = -1;
    if (field < 0 || field > 2 || !onSuggestionsRequested || !Box(field).isShowing())
        return;
    const auto term = t3b::CurrentTerm(Field(field).getText());
    auto& last = m_lastTerms[static_cast<size_t>(field)];
    if (term.isEmpty() || term == last || m_suggestionsOpen)
        return;
    // Only the latest term is kept for a field, and before the answer comes: pausing twice on
    // "fuzz" asks once, while "fuzz", "fuzzy", "fuzz" asks three times.
    last = term;
    onSuggestionsRequested(
        static_cast<t3b::MORE_FIELD>(field), term,
        m_scope.wrap([this, field, term](const juce::Array<t3b::SUGGESTION>& list) { OnReply(field, term, list); }));
}

void FilterFields::OnReply(int field, const juce::String& term, const juce::Array<t3b::SUGGESTION>& list)
{
    if (t3b::CurrentTerm(Field(field).getText()) != term || !Box(field).isShowing() || list.isEmpty()
        || m_suggestionsOpen)
        return;
    ShowSuggestions(field, list);
}

void FilterFields::ShowSuggestions(int field, const juce::Array<t3b::SUGGESTION>& list)
{
    auto& editor = Field(field);
    const auto existing = t3b::TermsBeforeLastComma(editor.getText());
    juce::PopupMenu menu;
    menu.setLookAndFeel(&getLookAndFeel());
    // Ids start at 1 because a JUCE menu reports 0 when dismissed, and Choose maps them back with
    // id - 1. Terms already entered before the last comma, in upper or lower case, are listed but
    // can't be picked.
    for (int i = 0; i < list.size(); ++i)
        menu.addItem(i + 1, t3b::SuggestionItemText(list[i]), !existing.contains(list[i].text, false), false);

    // Under the field, inside the view (the bar's parent), so the menu scales with it.
    auto* bar = getParentComponent();
    juce::Component* parent = bar != nullptr && bar->getParentComponent() != nullptr ? bar->getParentComponent()
                                                                                     : (bar != nullptr ? bar : this);
    const auto fieldArea = parent->getLocalArea(&Box(field), Box(field).getLocalBounds());
    const auto strip = parent->localAreaToGlobal(
        juce::Rectangle<int>(fieldArea.getX(), fieldArea.getBottom() + 4, fieldArea.getWidth(), 1));
    app::UiPrompts::MenuPlacement placement;
    placement.parent = parent;
    placement.x = strip.getX();
    placement.y = strip.getY();
    placement.width = strip.getWidth();
    placement.height = 1;
    placement.minimumWidth = fieldArea.getWidth();
    placement.maximumColumns = 1;
    // Set before the menu is shown, since Choose clears it and must have the last word even if the
    // answer comes at once.
    m_suggestionsOpen = true;
    m_prompts.ShowMenuAsync(menu, placement, m_scope.wrap([this, field, list](int id) { Choose(field, list, id); }));
}

void FilterFields::Choose(int field, const juce::Array<t3b::SUGGESTION>& list, int id)
{
    jassert(static_cast<size_t>(field) < m_lastTerms.size());
    // Cleared ahead of the id check, so that a dismissed menu also lets suggestions come again.
    m_suggestionsOpen = false;
    if (id < 1 || id > list.size())
        return;
    const auto& chosen = list.getReference(id - 1);
    auto& editor = Field(field);
    editor.setText(t3b::TextWithChoice(editor.getText(), chosen.text), false);
    Box(field).repaint();
    // Counts as asked already, so a pause that finds the choice as the current term sends no
    // request for it.
    m_lastTerms[static_cast<size_t>(field)] = chosen.text;
    // Typing goes on in the field: its editor takes the keys again, or the box starts editing.
    if (Box(field).IsEditing())
        editor.grabKeyboardFocus();
    else
        Box(field).grabKeyboardFocus();
    if (onSearch)
        onSearch();
}

void FilterFields::resized()
{
    // Three equal fields across the row, about 11 pixels apart.
    const int width = (getWidth() - 22) / 3;
    // At 800 wide the fields are 259 each and start at 0, 270 and 541; the division's remainder
    // makes the gaps 11 and 12.
    const int lefts[] = { 0, (getWidth() - width) / 2, getWidth() - width };
    for (int i = 0; i < 3; ++i)
        m_fields[static_cast<size_t>(i)]->setBounds(lefts[i], 0, width, getHeight());
}
}
