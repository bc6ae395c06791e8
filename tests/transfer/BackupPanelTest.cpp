/*
 * Builds the backup dialog without a device and checks what it shows, refuses and hands back. The
 * fixture loads the skin once per test, and Make feeds a panel the model, firmware, memory size
 * and first preset number before configuring it. Tests then work the panel's parts by their skin
 * names, call Validate as OK would, and read the choice through GetSelection. Alerts end up in a
 * string list shared by the panels of one test.
 */
#include "transfer/KestrelBackupDialog.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkSheet.h"
#include <gtest/gtest.h>

using transfer::BACKUP_SELECTION;
using transfer::KestrelBackupDialog;

namespace
{
// The Kestrel's backup panel built from the tool's skin for one unit; alerts are collected, not shown.
class BackupPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
        // A sheet's text blocks are joined into one string, so the number of strings equals the
        // number of alerts raised. The script answers at once, and no sheet waits for a click.
        sheetContext.script = [this](transfer::pkSheet& sheet) {
            juce::StringArray texts;
            for (const auto& block : sheet.GetBlocks())
                texts.add(block.text);
            alerts.add(texts.joinIntoString(" | "));
            return 1;
        };
    }

    // A negative memory picks the size by the mark, 1024 or 512. Zero is passed on as it is, which
    // lets a test try a unit that reports no size. Configure comes after the facts because the
    // section, labels and ranges depend on them.
    std::unique_ptr<KestrelBackupDialog> Make(bool markII, int major, int minor = 0, int firstPreset = 0,
                                              int memory = -1)
    {
        auto panel = std::make_unique<KestrelBackupDialog>(&skin, sheetContext);
        comm::FirmwareVersionInfo version;
        version.model = 16;
        version.major = static_cast<juce::uint32>(major);
        version.minor = static_cast<juce::uint32>(minor);
        comm::DeviceInfoRecord info;
        info.values[4] = static_cast<juce::uint16>(memory >= 0 ? memory : (markII ? 1024 : 512));
        panel->SetDeviceFacts(16, version, info, firstPreset);
        panel->Configure();
        return panel;
    }

    // Null when the panel has no part of that name or the part is of another type, so a caller has
    // to check wherever a part may be missing.
    static juce::ToggleButton* Toggle(KestrelBackupDialog& panel, const char* name)
    {
        return dynamic_cast<juce::ToggleButton*>(panel.FindPart(name));
    }
    static transfer::LUMSpinControl* Field(KestrelBackupDialog& panel, const char* name)
    {
        return dynamic_cast<transfer::LUMSpinControl*>(panel.FindPart(name));
    }

    skin::SkinManager skin;
    transfer::SheetContext sheetContext;
    juce::StringArray alerts;
};
}

// Each unit reads its own section and shows what it holds.
TEST_F(BackupPanel, SectionsFollowTheUnit)
{
    struct Case
    {
        bool markII;
        int major;
        const char* section;
        int banksShown;
        int comboItems;
        bool cab2, fr;
        int namSlots;
    };
    const Case cases[] = {
        { false, 32, "KestrelBackupSkin", 4, 2, true, false, 0 },
        { false, 33, "KestrelBackupSkin-markI-NAM", 4, 1, false, false, 128 },
        { true, 33, "KestrelBackupSkin-markII-NAM", 8, 3, true, true, 256 },
    };
    for (const auto& c : cases)
    {
        auto panel = Make(c.markII, c.major);
        EXPECT_EQ(panel->SectionName(), c.section);
        int shown = 0;
        // The toggles are used without a null check, so all eight must exist in each section;
        // those for banks the unit lacks are hidden, not left out.
        for (const char* name : { "PresetBankAToggle", "PresetBankBToggle", "PresetBankCToggle", "PresetBankDToggle",
                                  "PresetBankEToggle", "PresetBankFToggle", "PresetBankGToggle", "PresetBankHToggle" })
            shown += Toggle(*panel, name)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.banksShown) << c.section;
        auto* combo = dynamic_cast<juce::ComboBox*>(panel->FindPart("UserCabBankCombo"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->getNumItems(), c.comboItems) << c.section;
        // A cab toggle may be absent from the section or merely hidden; both count as not shown.
        const auto* cab2 = Toggle(*panel, "CabBank2Toggle");
        EXPECT_EQ(cab2 != nullptr && cab2->isVisible(), c.cab2) << c.section;
        const auto* fr = Toggle(*panel, "CabBankFRToggle");
        EXPECT_EQ(fr != nullptr && fr->isVisible(), c.fr) << c.section;
        EXPECT_EQ(panel->GetNamSlotCount(), c.namSlots) << c.section;

        // Everything mode by default: every shown area ticked, hidden ones not.
        BACKUP_SELECTION selection;
        panel->GetSelection(selection);
        EXPECT_TRUE(selection.presetBank[3]);
        EXPECT_EQ(selection.presetBank[4], c.markII);
        EXPECT_EQ(selection.userCabBank2, c.cab2);
        EXPECT_EQ(selection.userCabBankFR, c.fr);
        EXPECT_EQ(selection.namBank, c.namSlots > 0);
    }
}

// The first preset number labels the banks and sets the preset field's range; 0 memory reads as 512.
TEST_F(BackupPanel, LabelsAndRangesFollowTheFirstPreset)
{
    // Banks hold 128 presets, so with a first number of 1 bank H starts at 7 * 128 + 1 = 897. The
    // literals are split after the dash because a hex escape would swallow the digits that follow
    // it.
    auto panel = Make(true, 33, 0, 1);
    EXPECT_EQ(Toggle(*panel, "PresetBankAToggle")->getButtonText(),
              juce::String::fromUTF8("Preset Bank A (001\xe2\x80\x93"
                                     "128)"));
    EXPECT_EQ(Toggle(*panel, "PresetBankHToggle")->getButtonText(),
              juce::String::fromUTF8("Preset Bank H (897\xe2\x80\x93"
                                     "1024)"));
    EXPECT_EQ(Field(*panel, "PresetSpinControl")->GetMinimum(), 1);
    EXPECT_EQ(Field(*panel, "PresetSpinControl")->GetMaximum(), 1024);
    EXPECT_EQ(Field(*panel, "PresetSpinControl")->GetTextEditor().getText(), "001");

    // 512 presets counted from 0 end at 511, where the 1024 counted from 1 above end at 1024.
    panel = Make(false, 32, 0, 0, 0);
    EXPECT_EQ(Field(*panel, "PresetSpinControl")->GetMaximum(), 511);
}

// OK refuses what cannot be backed up, with its text; a good choice passes and reads back as chosen.
TEST_F(BackupPanel, ValidateAndSelection)
{
    struct Case
    {
        const char* name;
        bool markII;
        int major, minor;
        std::function<void(KestrelBackupDialog&)> choose;
        const char* alert; // empty: accepted
        std::function<void(const BACKUP_SELECTION&)> check;
    };
    // Leaves everything mode and picks the single items to back up. The flags are captured by
    // value because the returned lambda outlives this call.
    const auto single = [](bool preset, bool cab, bool nam) {
        return [=](KestrelBackupDialog& panel) { panel.SetBackupMode(false, preset, cab, nam); };
    };
    // The two firmware cases choose nothing: everything mode is the default and includes the
    // system memory, so 1.08 is refused and 1.09 passes.
    const Case cases[] = {
        { "nothing ticked",
          false,
          32,
          0,
          [](KestrelBackupDialog& panel) { panel.SetAll(0); },
          "Select at least one item to back up.",
          {} },
        { "inverted twice is everything", false, 32, 0,
          [](KestrelBackupDialog& panel) {
              // The first call turns everything off, the second turns it on again. A value of 0,
              // as in the case above, clears.
              panel.SetAll(-1);
              panel.SetAll(-1);
          },
          "", [](const BACKUP_SELECTION& s) { EXPECT_TRUE(s.presetBank[0] && s.system && s.userCabBank2); } },
        { "empty preset field",
          true,
          33,
          0,
          [&](KestrelBackupDialog& panel) {
              // The mode is set first and the field emptied after it. The range in the alert is
              // the unit's own: 1024 presets counted from 0.
              single(true, false, false)(panel);
              Field(panel, "PresetSpinControl")->GetTextEditor().clear();
          },
          "Please enter a valid preset number between 0 and 1023",
          {} },
        { "preset 300", false, 32, 0,
          [&](KestrelBackupDialog& panel) {
              single(true, false, false)(panel);
              Field(panel, "PresetSpinControl")->SetValue(300);
          },
          "", [](const BACKUP_SELECTION& s) { EXPECT_TRUE(s.singlePreset && s.presetNumber == 300); } },
        { "edit buffer", false, 32, 0,
          [&](KestrelBackupDialog& panel) {
              // With the edit buffer chosen the preset number is not needed, so the empty field
              // that was refused above is accepted here.
              Toggle(panel, "PresetCurrentToggle")->setToggleState(true, juce::dontSendNotification);
              single(true, false, false)(panel);
              Field(panel, "PresetSpinControl")->GetTextEditor().clear();
          },
          "", [](const BACKUP_SELECTION& s) { EXPECT_TRUE(s.editBuffer && !s.singlePreset); } },
        { "slot 5 of USER 2", true, 33, 0,
          [&](KestrelBackupDialog& panel) {
              // The bank's item id is multiplied by 1024 and the slot added: 3 * 1024 + 5 = 3077.
              single(false, true, false)(panel);
              dynamic_cast<juce::ComboBox*>(panel.FindPart("UserCabBankCombo"))
                  ->setSelectedId(3, juce::sendNotificationSync);
              Field(panel, "UserCabSlotSpin")->SetValue(5);
          },
          "", [](const BACKUP_SELECTION& s) { EXPECT_EQ(s.userCabNumber, 3077); } },
        { "slot 100 of the FR bank",
          true,
          33,
          0,
          [&](KestrelBackupDialog& panel) {
              // The slot is entered before the bank is switched, so 100 has to be judged against
              // the 64 slots of the bank chosen last.
              single(false, true, false)(panel);
              Field(panel, "UserCabSlotSpin")->SetValue(100);
              dynamic_cast<juce::ComboBox*>(panel.FindPart("UserCabBankCombo"))
                  ->setSelectedId(6, juce::sendNotificationSync);
          },
          "Please enter a valid user cab number between 1 and 64",
          {} },
        { "NAM model 200 of 128",
          false,
          33,
          0,
          [&](KestrelBackupDialog& panel) {
              // The field takes 200 without complaint; it is Validate that compares it with the
              // 128 slots of a Mark I.
              single(false, false, true)(panel);
              Field(panel, "NamSpinControl")->SetValue(200);
          },
          "Please enter a valid NAM model number between 1 and 128",
          {} },
        { "system on firmware 1.08",
          false,
          1,
          8,
          [](KestrelBackupDialog&) {},
          "Backup of the System Memory is only available for Kestrel firmware 1.09 and greater.",
          {} },
        { "system on firmware 1.09", false, 1, 9, [](KestrelBackupDialog&) {}, "", {} },
    };
    for (const auto& c : cases)
    {
        // The list belongs to the fixture and outlives the panels, so leftovers from the previous
        // case would spoil the count below.
        alerts.clear();
        auto panel = Make(c.markII, c.major, c.minor);
        c.choose(*panel);
        const bool accepted = panel->Validate();
        EXPECT_EQ(accepted, juce::String(c.alert).isEmpty()) << c.name;
        if (!accepted)
        {
            // Exactly one alert is expected, and the fatal check also guards the index on the next
            // line.
            ASSERT_EQ(alerts.size(), 1) << c.name;
            EXPECT_TRUE(alerts[0].contains(c.alert)) << c.name << ": " << alerts[0];
        }
        // Refused cases leave the check empty, and calling an empty std::function would throw.
        if (c.check)
        {
            BACKUP_SELECTION selection;
            panel->GetSelection(selection);
            c.check(selection);
        }
    }
}
