#include "DropDownTexts.h"
#include "FcDialogRig.h"
#include "footctrl/dialogs/ControllerStatusText.h"
#include "footctrl/dialogs/FcDevicesDlg.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"

using footctrl::FcDevicesDlg;

TEST(ControllerStatusText, ReadsTheFirmwareOfAConnectedController)
{
    struct Case
    {
        juce::uint32 word;
        const char* text;
    };
    const Case cases[] = {
        { 0x0C06, "Version 12.06" },    { 0x4C06, "Version 12.06 beta" },
        { 0x0105, "Version 1.05" },     { 0x0164, "Version 1.100" }, // the minor is the whole low byte
        { 0x8C06, "Version 12.06" }, // bit 15 and above say nothing
        { 0xFFFF0000, "Version 0.00" }, { 0, "(not connected)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(footctrl::ControllerStatusText(c.word), c.text) << std::hex << c.word;
}

namespace fcdevicestest
{
constexpr juce::uint16 kFootController = 199;
constexpr juce::uint16 kFirstStatus = 5594;
constexpr juce::uint16 kFirstCurrentLayout = 2237;
constexpr juce::uint16 kFirstCurrentView = 5648;
constexpr juce::uint16 kStartupLayout1 = 3602; // a Global setting shown beside the controller's own

class FcDevicesRig : public fcdialogtest::FcDialogRig<FcDevicesDlg>
{
protected:
    juce::String StatusText(int position) const
    {
        auto* control = dynamic_cast<paramctrl::KvReadoutCtrl*>(
            dialog->FindControl(kFootController, static_cast<juce::uint16>(kFirstStatus + position)));
        return control != nullptr && control->GetReadout() != nullptr ? control->GetReadout()->GetText()
                                                                      : juce::String();
    }

    LUMPaintedDropDown* DropDown(juce::uint16 paramId) const
    {
        return dynamic_cast<LUMPaintedDropDown*>(dialog->FindControl(kFootController, paramId));
    }
};
}

using fcdevicestest::FcDevicesRig;

// Each position's status reads from its word: the first controller's firmware, "(not connected)" elsewhere.
TEST_F(FcDevicesRig, ShowsEachPositionsStatusFromTheDevice)
{
    using namespace fcdevicestest;
    Device().Emulator().WithState([](emulator::DeviceState& state) { state.identity.controllerStatus[2] = 0x4C06; });
    dialog->Open();
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_NE(dialog->FindControl(kFootController, kFirstStatus), nullptr);
    EXPECT_NE(dialog->FindControl(kFootController, 5648), nullptr) << "the current view comes with 12.06";
    EXPECT_NE(dialog->FindControl(fcdialogtest::kGlobal, 8465), nullptr) << "the startup view comes with 19.02";
    ASSERT_TRUE(BeatUntil([&] { return StatusText(0) == "Version 2.05" && StatusText(3) == "(not connected)"; }))
        << StatusText(0) << " / " << StatusText(3);
    EXPECT_EQ(StatusText(1), "(not connected)");
    EXPECT_EQ(StatusText(2), "Version 12.06 beta");
}

// A step on a Global setting goes to the Global block, never to the Foot Controller parameter of the same id.
TEST_F(FcDevicesRig, AStepGoesToTheControlsOwnBlock)
{
    using namespace fcdevicestest;
    dialog->Open();
    auto* startup = dialog->FindControl(fcdialogtest::kGlobal, kStartupLayout1);
    ASSERT_NE(startup, nullptr);
    const float before = EmulatorValue(fcdialogtest::kGlobal, kStartupLayout1);
    startup->PostChangeOf(StepUpAlternate, 0, true);
    ASSERT_TRUE(BeatUntil([&] { return EmulatorValue(fcdialogtest::kGlobal, kStartupLayout1) > before; }));
    EXPECT_EQ(EmulatorValue(kFootController, kStartupLayout1), -1.0f);
}

// Each controller's current layout offers the layouts 1 to 9 and shows the one the controller is on, as its
// current view offers and shows views 1 to 4.
TEST_F(FcDevicesRig, EachControllersCurrentLayoutAndViewShowTheirNumbers)
{
    using namespace fcdevicestest;
    using footctrltest::ChoiceOf;
    SetEmulatorValue(kFootController, kFirstCurrentLayout + 1, 3.0f / 8.0f); // FC2 on layout 4
    SetEmulatorValue(kFootController, kFirstCurrentView + 2, 1.0f / 3.0f); // FC3 on view 2
    dialog->Open();
    auto* layout1 = DropDown(kFirstCurrentLayout);
    auto* layout2 = DropDown(kFirstCurrentLayout + 1);
    auto* view3 = DropDown(kFirstCurrentView + 2);
    ASSERT_TRUE(layout1 != nullptr && layout2 != nullptr && view3 != nullptr);
    EXPECT_EQ(footctrltest::ItemTexts(*layout1), juce::StringArray({ "1", "2", "3", "4", "5", "6", "7", "8", "9" }));
    EXPECT_EQ(footctrltest::ItemTexts(*view3), juce::StringArray({ "1", "2", "3", "4" }));
    ASSERT_TRUE(BeatUntil([&] { return ChoiceOf(*layout2) == "4" && ChoiceOf(*view3) == "2"; }))
        << ChoiceOf(*layout2).quoted() << " / " << ChoiceOf(*view3).quoted();
    EXPECT_EQ(ChoiceOf(*layout1), "1");
}
