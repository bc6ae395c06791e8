#include "FcDialogRig.h"
#include "footctrl/dialogs/FcConfigDlg.h"

namespace fcrefreshtest
{
constexpr int kReadValueAndText = 26;
constexpr juce::uint16 kBankSizeParam = 67;

class FcDialogRefreshRig : public fcdialogtest::FcDialogRig<footctrl::FcConfigDlg>
{
protected:
    int Reads() { return Device().Emulator().Tally().CommandCount(kReadValueAndText); }
    void Beats(int count)
    {
        int beats = 0;
        ASSERT_TRUE(BeatUntil([&] { return ++beats >= count; }));
    }
};
}

using fcrefreshtest::FcDialogRefreshRig;

// The device keeps change counters (firmware 33.02): once the dialog shows the device's values it reads them again
// only when their block changed on the device, and then at once.
TEST_F(FcDialogRefreshRig, ReadsAgainOnlyWhenTheBlocksCounterMoves)
{
    dialog->Open();
    auto* bankSize = dialog->FindControl(fcdialogtest::kGlobal, fcrefreshtest::kBankSizeParam);
    ASSERT_NE(bankSize, nullptr);
    ASSERT_TRUE(BeatUntil([&] { return Reads() >= static_cast<int>(dialog->GetControls().size()); }));
    Beats(15);
    const int settled = Reads();
    Beats(15);
    EXPECT_EQ(Reads(), settled) << "nothing changed on the device";

    SetEmulatorValue(fcdialogtest::kGlobal, fcrefreshtest::kBankSizeParam, 0.5f);
    EXPECT_TRUE(BeatUntil([&] {
        return Device().Emulator().Tally().CommandCount(fcrefreshtest::kReadValueAndText, fcdialogtest::kGlobal,
                                                        fcrefreshtest::kBankSizeParam)
               >= 2;
    }));
}
