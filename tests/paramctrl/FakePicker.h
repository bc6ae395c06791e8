/*
 * Stands in for a real picker in dropdown tests: it stores what Show received and lets the test
 * play the user through Answer.
 */
#pragma once
#include "paramctrl/widgets/ListPicker.h"
#include <juce_events/juce_events.h>

namespace paramtest
{
using paramctrl::ListPicker;

// A picker double: records what it was shown and answers with a scripted result.
struct FakePicker : public ListPicker, public juce::ChangeBroadcaster
{
    void Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& cells, int, const Options& options) override
    {
        // Only the latest listener is kept, so reopening cannot notify twice.
        removeAllChangeListeners();
        addChangeListener(listener);
        shownCells = cells.size();
        firstName = cells.isEmpty() ? juce::String() : cells.getFirst()->name;
        shownOptions = options;
        ++shows;
        open = true;
    }
    void SetSortFilter(const PICKER_SORT_FILTER&) override {}
    void Close() override
    {
        open = false;
        ++closes;
        removeAllChangeListeners();
    }
    PickerResult GetResult(int& firstRow) const override
    {
        firstRow = row;
        return state;
    }
    bool IsPinned() const override { return pinned; }
    const juce::ChangeBroadcaster* Source() const override { return this; }

    // The result and row are set before the message goes out, because the listener runs inside the
    // synchronous send and may call GetResult there.
    void Answer(PickerResult result, int selectedRow = -1)
    {
        state = result;
        row = selectedRow;
        sendSynchronousChangeMessage();
    }

    // The counters run on until a test resets them.
    int shows = 0, closes = 0, shownCells = 0, row = -1;
    bool open = false, pinned = false;
    juce::String firstName;
    Options shownOptions;
    PickerResult state = PickerUndecided;
};
}
