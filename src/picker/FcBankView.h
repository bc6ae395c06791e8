#pragma once
#include "picker/PickerControls.h"
#include "picker/PickerListBuilder.h"

namespace picker
{
// The picker's list shown in banks of the foot controller's size while the FC Banks toggle is on: striped, or
// outlined where the skin gives an outline colour, one bank a column. Off, the list fits its rows again.
class FcBankView
{
public:
    explicit FcBankView(const PickerControls& controls) : m_controls(controls) {}

    // Lays out the list about to show shown; allowed when it is neither sorted nor searched, bankSize the
    // controller's (0: none).
    void Apply(BuiltList& shown, bool allowed, int bankSize);
    // The bank size the list shows, 0 when it shows no banks.
    int GetBankSize() const { return m_bankSize; }

private:
    const PickerControls& m_controls;
    int m_bankSize = 0;
};
}
