#include "FcDialogRig.h"
#include "device/GateModel.h"
#include "footctrl/dialogs/FcLayoutLinksDlg.h"
#include "paramctrl/widgets/DropDownCtrl.h"

using footctrl::FcLayoutLinksDlg;
using footctrl::LinkKind;

namespace fclinkstest
{
constexpr int kFootController = 199;
constexpr int kPresetFc = 200;

class FcLayoutLinksRig : public fcdialogtest::FcDialogRig<FcLayoutLinksDlg>
{
protected:
    paramctrl::KvDropDownCtrl* Link(LinkKind kind, int controller) const { return dialog->GetLink(kind, controller); }
    static juce::String Shown(paramctrl::KvDropDownCtrl* link)
    {
        return link->GetValueLabel() != nullptr ? link->GetValueLabel()->getText() : juce::String();
    }
    // Picks the item of the text as the player does in the list.
    static void Choose(paramctrl::KvDropDownCtrl* link, const juce::String& text)
    {
        for (int i = 0; i < link->GetItems().size(); ++i)
            if (link->GetItems()[i]->text == text)
                link->SetChosenIndex(i);
        link->PostChangeOf(ValueChanged, 0, true);
    }
};
}

using fclinkstest::FcLayoutLinksRig;

// Built once from its skin: 16 choices with their lists, in the keyboard order tap layout and view of each
// controller, then the hold ones. Shown for switch 4 of layout 1, each choice is bound to its Foot Controller
// parameter, shows the device's link, and "Layout 3" for the first controller's tap writes 3 to 4733; Escape hides
// the dialog and keeps its choices.
TEST_F(FcLayoutLinksRig, ShowsAndWritesTheLinksOfALayoutsSwitch)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetCaptionCount(), 5);
    for (int controller = 0; controller < footctrl::kLinkControllers; ++controller)
        for (auto kind : { LinkKind::TapLayout, LinkKind::HoldLayout, LinkKind::TapView, LinkKind::HoldView })
            ASSERT_NE(Link(kind, controller), nullptr) << controller;
    EXPECT_EQ(Link(LinkKind::TapLayout, 0)->getExplicitFocusOrder(), 1);
    EXPECT_EQ(Link(LinkKind::TapView, 0)->getExplicitFocusOrder(), 2);
    EXPECT_EQ(Link(LinkKind::TapLayout, 1)->getExplicitFocusOrder(), 3);
    EXPECT_EQ(Link(LinkKind::HoldLayout, 0)->getExplicitFocusOrder(), 9);
    EXPECT_EQ(Link(LinkKind::HoldView, 3)->getExplicitFocusOrder(), 16);
    EXPECT_EQ(Link(LinkKind::TapLayout, 2)->GetItems().size(), 10);
    EXPECT_EQ(Link(LinkKind::HoldView, 2)->GetItems().size(), 2);
    EXPECT_EQ(Link(LinkKind::TapLayout, 0)->getTooltip(), "Click to show menu.");

    SetEmulatorValue(fclinkstest::kFootController, 5162 + 3, 2.0f);
    SetEmulatorValue(fclinkstest::kFootController, 5653 + 3, 2.0f);
    dialog->Show(0, 3);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetTitleLabel()->getText(), "Layout Links : Layout 1 Switch 4");
    EXPECT_EQ(Link(LinkKind::TapLayout, 0)->effectId, fclinkstest::kFootController);
    EXPECT_EQ(Link(LinkKind::TapLayout, 0)->paramId, 4733);
    EXPECT_EQ(Link(LinkKind::HoldView, 3)->paramId, 6085 + 324 + 3);
    EXPECT_TRUE(Link(LinkKind::TapView, 0)->isEnabled()) << "firmware 33.02 has link views";
    ASSERT_TRUE(BeatUntil([&] {
        return Shown(Link(LinkKind::HoldLayout, 0)) == "Layout 2" && Shown(Link(LinkKind::TapLayout, 0)) == "--"
               && Shown(Link(LinkKind::TapView, 0)) == "View 2";
    })) << Shown(Link(LinkKind::HoldLayout, 0));

    Choose(Link(LinkKind::TapLayout, 0), "Layout 3");
    ASSERT_TRUE(BeatUntil([&] { return EmulatorValue(fclinkstest::kFootController, 4733) == 3.0f; }))
        << EmulatorValue(fclinkstest::kFootController, 4733);
    ASSERT_TRUE(BeatUntil([&] { return Shown(Link(LinkKind::TapLayout, 0)) == "Layout 3"; }));

    auto* first = Link(LinkKind::TapLayout, 0);
    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Link(LinkKind::TapLayout, 0), first);
}

// A negative layout opens a per-preset switch's links, which live in the Preset FC block.
TEST_F(FcLayoutLinksRig, APerPresetSwitchLinksThroughThePresetFcBlock)
{
    dialog->Show(-1, 0);
    EXPECT_EQ(dialog->GetTitleLabel()->getText(), "Layout Links : Per-Preset Switch 1");
    EXPECT_EQ(Link(LinkKind::TapLayout, 0)->effectId, fclinkstest::kPresetFc);
    EXPECT_EQ(Link(LinkKind::TapLayout, 0)->paramId, 1093);
    EXPECT_EQ(Link(LinkKind::HoldView, 3)->paramId, 1501);
    Choose(Link(LinkKind::HoldLayout, 1), "Layout 5");
    ASSERT_TRUE(BeatUntil([&] { return EmulatorValue(fclinkstest::kPresetFc, 1189 + 24) == 5.0f; }))
        << EmulatorValue(fclinkstest::kPresetFc, 1189 + 24);
}

// Firmware before 12.06 has no link views: their choices are disabled, show "--", tell why and stay unbound, while
// the layout choices work.
TEST_F(FcLayoutLinksRig, OlderFirmwareLeavesTheViewsOut)
{
    devicetest::GateModel older;
    older.Identify(12, 5);
    auto links = Links(&testsupport::EditorSkin());
    links.device = &older;
    FcLayoutLinksDlg olderDialog(links);
    olderDialog.Show(2, 0);
    for (auto kind : { LinkKind::TapView, LinkKind::HoldView })
        for (int controller = 0; controller < footctrl::kLinkControllers; ++controller)
        {
            auto* view = olderDialog.GetLink(kind, controller);
            EXPECT_FALSE(view->isEnabled());
            EXPECT_EQ(view->paramId, FcLayoutLinksDlg::kUnbound);
            EXPECT_EQ(view->GetValueLabel()->getText(), "--");
            EXPECT_TRUE(view->getTooltip().isNotEmpty());
        }
    EXPECT_TRUE(olderDialog.GetLink(LinkKind::TapLayout, 0)->isEnabled());
    EXPECT_EQ(olderDialog.GetLink(LinkKind::TapLayout, 0)->paramId, 4730 + 24);
}
