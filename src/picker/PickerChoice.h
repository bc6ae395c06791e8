#pragma once
#include "app/Clock.h"
#include "picker/PickerTypes.h"
#include <juce_core/juce_core.h>

namespace picker
{
// What the picker's caller reads once it hears the picker's change message: how the picker ended and the items
// chosen. In the moment after the picker shows it takes no choice, so the click that opened it chooses nothing.
// Message thread only: it holds no lock.
class PickerChoice
{
public:
    // The clock of the guard after showing.
    void SetClock(const app::Clock& clock) { m_clock = &clock; }
    void MarkShown() { m_shownAt = m_clock->NowMs(); }
    // Whether the moment after showing has passed.
    bool IsAccepting() const;

    // Ends with state and no items.
    void End(PickerResult state);
    void Accept(const juce::Array<int>& ids);

    PickerResult GetSelectedItem(int& out) const;
    PickerResult GetSelectedItems(juce::Array<int>& out) const;

private:
    int m_state = PickerUndecided;
    juce::Array<int> m_selection;
    juce::int64 m_shownAt = 0;
    const app::Clock* m_clock = &app::Clock::System();
};
}
