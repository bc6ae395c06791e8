/*
 * Keeps how the picker ended together with the chosen ids. End and Accept each replace both, so no
 * state is read with ids from an earlier choice.
 */
#include "picker/PickerChoice.h"
#include "picker/PickerListBuilder.h"

namespace picker
{
bool PickerChoice::IsAccepting() const
{
    // Accept does not check this itself; the caller has to ask first.
    return AcceptanceAllowed(m_shownAt, m_clock->NowMs());
}

void PickerChoice::End(PickerResult state)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_state = state;
    m_selection.clear();
}

void PickerChoice::Accept(const juce::Array<int>& ids)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_state = PickerAccepted;
    m_selection = ids;
}

PickerResult PickerChoice::GetSelectedItem(int& out) const
{
    // An empty selection gives 0, so the returned state must be read along with it.
    JUCE_ASSERT_MESSAGE_THREAD
    out = m_selection.isEmpty() ? 0 : m_selection.getFirst();
    return (PickerResult) m_state;
}

PickerResult PickerChoice::GetSelectedItems(juce::Array<int>& out) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (&out != &m_selection)
        out = m_selection;
    return (PickerResult) m_state;
}
}
