/*
 * Adapts one picker window to the list picker interface by forwarding calls to it, so the window's
 * state is shared with whoever else uses it.
 */
#pragma once
#include "paramctrl/widgets/ListPicker.h"
#include "picker/PickerWindow.h"

namespace paramctrl
{
// The list picker served by the shared PickerWindow (not owned).
class PickerWindowRoute final : public ListPicker
{
public:
    explicit PickerWindowRoute(PickerWindow& window) : m_window(window) {}

    void Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& cells, int selectedIndex,
              const Options& options) override;
    void SetSortFilter(const PICKER_SORT_FILTER& sortFilter) override { m_window.SetSortFilter(sortFilter); }
    void Close() override { m_window.Close(); }
    PickerResult GetResult(int& firstRow) const override;
    bool IsPinned() const override { return m_window.IsPinned(); }
    const juce::ChangeBroadcaster* Source() const override { return &m_window; }

private:
    // Held by reference, so the window must outlive this object.
    PickerWindow& m_window;
};
}
