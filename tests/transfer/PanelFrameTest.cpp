/*
 * Drives the transfer panels directly, through keyPressed, onClick and buttonClicked, and compares
 * what they report and where their parts end up. The backup tests get their panel from PanelFrom,
 * which loads a skin text first, then gives the panel its device facts and lets it configure
 * itself, so the positions they read are those of a configured panel. The last test also lays out
 * a column by hand on a bare frame, where option heights and description lengths are under its
 * control.
 */
#include "transfer/KestrelBackupDialog.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkInfoButton.h"
#include "transfer/pkSheet.h"
#include "transfer/pkTextPanel.h"
#include <gtest/gtest.h>

namespace
{
// Keeps OK and Cancel in the order they arrive, so comparing the whole array catches a missing,
// repeated or swapped call. The empty callbacks leave no trace in it.
struct PanelCalls : transfer::pkPanel::Listener
{
    void panelOkay(transfer::pkPanel*) override { calls.add("okay"); }
    void panelCancel(transfer::pkPanel*) override { calls.add("cancel"); }
    void panelSendFirmware(const juce::MemoryBlock&) override {}
    void panelStopTransfer() override {}
    void panelShowSendMode() override {}
    void panelClose() override {}
    juce::StringArray calls;
};

// The frame alone, its column layout open to the test.
struct ColumnPanel : transfer::pkBackupPanel
{
    // With no skin the frame runs on its default layout, and the hand-made column below counts on
    // that: a first row at 96 and a pitch of 28.
    ColumnPanel() : transfer::pkBackupPanel(nullptr) {}
    void SetDeviceFacts(juce::uint8, const comm::FirmwareVersionInfo&, const comm::DeviceInfoRecord&, int) override {}
    void Configure() override {}
    void GetSelection(transfer::BACKUP_SELECTION&) const override {}
    void SetAll(int) override {}
    using transfer::pkBackupPanel::AddDescription;
    using transfer::pkBackupPanel::LayoutColumn;
};

// A backup panel for a Kestrel on firmware 32 built from the skin text.
std::unique_ptr<transfer::KestrelBackupDialog> PanelFrom(skin::SkinManager& skin, const transfer::SheetContext& sheets,
                                                         const char* text)
{
    const juce::MemoryBlock bytes(text, strlen(text));
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
    // cannot stand in a function that returns the panel.
    EXPECT_TRUE(skin.LoadSkin(&bytes).wasOk());
    auto panel = std::make_unique<transfer::KestrelBackupDialog>(&skin, sheets);
    comm::FirmwareVersionInfo version;
    version.model = 16;
    version.major = 32;
    // The empty device record makes this a Mark I, which is why the column test expects the FR
    // option to be hidden.
    panel->SetDeviceFacts(16, version, {}, 0);
    panel->Configure();
    return panel;
}
}

// A text panel with one button centres it and takes Escape as OK; with two, they sit either side of the centre
// and Escape is Cancel. Setting one button again drops the earlier second one.
TEST(TextPanel, ButtonsAndKeys)
{
    skin::SkinManager skin;
    ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
    transfer::pkTextPanel panel(&skin);
    PanelCalls listener;
    panel.SetListener(&listener);
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(229, 8, 610, 502));

    panel.SetButtons("Update", "Later", false);
    ASSERT_TRUE(panel.GetPrimaryButton() != nullptr && panel.GetSecondaryButton() != nullptr);
    // A button's bounds reach 3 pixels beyond its face on every side, so x + 3 is the face's left
    // edge. For faces 80 wide, 218 to 298 and 312 to 392 leave 7 pixels on either side of 305, the
    // middle of the 610 wide panel; the single button at 265 has its own middle there.
    EXPECT_EQ(panel.GetPrimaryButton()->getX() + 3, 312);
    EXPECT_EQ(panel.GetSecondaryButton()->getX() + 3, 218);
    EXPECT_TRUE(panel.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(panel.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    panel.GetSecondaryButton()->onClick();
    // A key the panel has no use for must come back as not handled and add nothing to the calls,
    // so the three entries below are Escape, Return and the click.
    EXPECT_FALSE(panel.keyPressed(juce::KeyPress('a', {}, 'a')));
    EXPECT_EQ(listener.calls, juce::StringArray({ "cancel", "okay", "cancel" }));

    listener.calls.clear();
    panel.SetButtons("Close", {}, true);
    EXPECT_EQ(panel.GetSecondaryButton(), nullptr);
    EXPECT_EQ(panel.GetPrimaryButton()->getX() + 3, 265);
    EXPECT_TRUE(panel.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_EQ(listener.calls, juce::StringArray({ "okay" }));
}

// The info button is a circle filling its 18 x 18 bounds with an "i" in the middle.
TEST(InfoButton, CircleWithAnI)
{
    transfer::pkInfoButton button(juce::Font(14.1f, juce::Font::bold));
    EXPECT_EQ(button.getName(), "info");
    EXPECT_EQ(button.getBounds(), juce::Rectangle<int>(0, 0, 18, 18));
    EXPECT_FALSE(button.getWantsKeyboardFocus());
    // The image starts out fully transparent, so an alpha of 0 in the corner shows that nothing
    // was painted there.
    juce::Image image(juce::Image::ARGB, 18, 18, true);
    juce::Graphics g(image);
    button.paintButton(g, false, false);
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0) << "outside the circle";
    EXPECT_EQ(image.getPixelAt(3, 9), juce::Colour(0xff444444)) << "the face";
    // Counts bright pixels down the middle column, rows 4 to 13. The face, 0x44 of 0xff, has a
    // brightness of about 0.27 and stays under the 0.6 limit, so only the letter counts. Asking
    // for more than 3 leaves room for differences in font rendering.
    int glyph = 0;
    for (int y = 4; y < 14; ++y)
        glyph += image.getPixelAt(9, y).getBrightness() > 0.6f ? 1 : 0;
    EXPECT_GT(glyph, 3) << "the i down the middle";
}

// The frame's buttons and heading come from its skin section; a layout number without digits reads as 0 and an
// empty colour keeps its default.
TEST(BackupFrame, ButtonsHeadingAndLayoutFromTheSkin)
{
    skin::SkinManager skin;
    const transfer::SheetContext sheets;
    const auto panel = PanelFrom(skin, sheets, R"xml(<SKIN skin="x.zip" skinEngineVersion="2.0">
          <pkBackupPanel>
            <Widget name="heading" bounds="25,20,560,22" text="CHOOSE WHAT TO BACK UP"/>
            <Widget name="btnOkay" bounds="505,456,80,26" text="OK"/>
            <Widget name="btnCancel" bounds="409,456,80,26" text="Cancel"/>
            <Widget name="layout" pitch="abc" gap="7x" dividerColor=""/>
          </pkBackupPanel>
          <KestrelBackupSkin>
            <Widget name="BackUpAllToggle" text="Everything selected below"/>
            <Widget name="CabBank1Toggle" text="User Cab Bank 1"/>
            <Widget name="SystemToggle" text="System"/>
            <Widget name="SystemDescription" text="one&#10;two&#10;three"/>
            <Widget name="PresetToggle" text="Back up a single Preset"/>
          </KestrelBackupSkin>
        </SKIN>)xml");
    ASSERT_NE(panel->GetHeading(), nullptr);
    EXPECT_EQ(panel->GetHeading()->getBounds(), juce::Rectangle<int>(25, 20, 560, 22));
    auto* okay = panel->FindFrameButton("OK");
    ASSERT_NE(okay, nullptr);
    // The skin's 505,456,80,26 grown by 3 on each side: 505 - 3, 456 - 3, 80 + 6 and 26 + 6.
    EXPECT_EQ(okay->getBounds(), juce::Rectangle<int>(502, 453, 86, 32));
    EXPECT_EQ(okay->getComponentID(), "transfer.backup.OK");
    EXPECT_NE(panel->FindFrameButton("Cancel"), nullptr);
    EXPECT_EQ(panel->FindFrameButton("Invert"), nullptr);
    EXPECT_EQ(panel->GetLayout().pitch, 0);
    // Leading digits count and the rest is dropped, so "7x" gives 7.
    EXPECT_EQ(panel->GetLayout().gap, 7);
    EXPECT_EQ(panel->GetLayout().dividerColor, juce::Colour(0xff2d2d2d));
    // The skin text leaves yGrid out, and a missing number keeps its default, unlike one that is
    // present without digits.
    EXPECT_EQ(panel->GetLayout().yGrid, 96);

    PanelCalls listener;
    panel->SetListener(&listener);
    panel->buttonClicked(panel->FindFrameButton("Cancel"));
    panel->buttonClicked(okay);
    EXPECT_EQ(listener.calls, juce::StringArray({ "cancel", "okay" }));
}

// Each option takes one pitch, one with 1 or 2 description lines two, with 3 or 4 three; a hidden option takes no
// room and hides its description.
TEST(BackupFrame, ColumnsMakeRoomForDescriptions)
{
    skin::SkinManager skin;
    const transfer::SheetContext sheets;
    const auto panel = PanelFrom(skin, sheets, R"xml(<SKIN skin="x.zip" skinEngineVersion="2.0">
          <pkBackupPanel><Widget name="layout" pitch="28" yGrid="96" descY="24"/></pkBackupPanel>
          <KestrelBackupSkin>
            <Widget name="BackUpAllToggle" text="Everything selected below"/>
            <Widget name="CabBank1Toggle" text="User Cab Bank 1"/>
            <Widget name="CabBankFRToggle" text="User Cab Bank 3 (FR)"/>
            <Widget name="SystemToggle" text="System"/>
            <Widget name="SystemDescription" text="one&#10;two&#10;three"/>
            <Widget name="PresetToggle" text="Back up a single Preset"/>
          </KestrelBackupSkin>
        </SKIN>)xml");
    auto* cab1 = panel->FindPart("CabBank1Toggle");
    auto* fr = panel->FindPart("CabBankFRToggle");
    auto* system = panel->FindPart("SystemToggle");
    // The cast gives null for a missing part as well as for one of another type, so the assertion
    // below covers both.
    auto* description = dynamic_cast<transfer::pkPanelText*>(panel->FindPart("SystemDescription"));
    ASSERT_TRUE(cab1 != nullptr && fr != nullptr && system != nullptr && description != nullptr);
    EXPECT_FALSE(fr->isVisible()) << "no FR bank on a Mark I";
    EXPECT_EQ(cab1->getY(), 96);
    // One pitch below the first option although the FR option stands between them in the skin.
    EXPECT_EQ(system->getY(), 96 + 28);
    EXPECT_EQ(description->GetLineCount(), 3);
    EXPECT_EQ(description->getBounds(), juce::Rectangle<int>(system->getX() + 22, 96 + 28 + 24, 254, 3 * 16));

    // In a column of its own: an option after a description of n lines comes ((n + 1) / 2 + 1) pitches down.
    ColumnPanel frame;
    // Declared after the frame and so destroyed before it; a JUCE component takes itself out of
    // its parent when it is destroyed.
    juce::Component first, hidden, second, third;
    for (auto* option : { &first, &hidden, &second, &third })
    {
        option->setSize(100, 22);
        frame.addAndMakeVisible(*option);
    }
    // Has to follow the loop, since addAndMakeVisible would show the option again.
    hidden.setVisible(false);
    const auto three = frame.AddDescription("a\nb\nc");
    const auto one = frame.AddDescription("a");
    const auto ofHidden = frame.AddDescription("a");
    int bottom = 0;
    // Descriptions belong to options by position, with nullptr for an option that has none.
    frame.LayoutColumn({ &first, &hidden, &second, &third }, { three.get(), ofHidden.get(), one.get(), nullptr }, 47,
                       220, bottom);
    EXPECT_EQ(first.getY(), 96);
    EXPECT_FALSE(ofHidden->isVisible());
    // Three lines take (3 + 1) / 2 + 1 = 3 pitches, so the second option is at 180. Its single
    // line takes 2 more, which puts the third at 236 and the bottom, 22 lower, at 258.
    EXPECT_EQ(second.getY(), 96 + 3 * 28);
    EXPECT_EQ(third.getY(), 96 + 5 * 28);
    EXPECT_EQ(bottom, 96 + 5 * 28 + 22);
}
