#include "transfer/KestrelBackupDialog.h"
#include "transfer/LUMSpinControl.h"
#include "transfer/TransferSkin.h"
#include <gtest/gtest.h>

using transfer::LUMSpinControl;

namespace
{
juce::Component* SpinPart(LUMSpinControl& spin, const juce::String& name)
{
    for (auto* child : spin.getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

// A press on the part, as the part's own mouse listeners see it.
void Press(LUMSpinControl& spin, const juce::String& part)
{
    auto* target = SpinPart(spin, part);
    ASSERT_NE(target, nullptr) << part;
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), { 2.0f, 2.0f },
                                 juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, target, target, juce::Time::getCurrentTime(), { 2.0f, 2.0f },
                                 juce::Time::getCurrentTime(), 1, false);
    spin.mouseDown(event);
}

struct ChangeCount : juce::ChangeListener
{
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

constexpr const char* kDigits = "1234567890";

// The text box tells its listeners of Return through a message of its own: runs the message loop until the field
// has heard it (or a second has passed).
bool PumpUntilFromKeys(LUMSpinControl& spin)
{
    const auto end = juce::Time::getMillisecondCounter() + 1000;
    while (spin.GetChangeSource() != LUMSpinControl::kChangeFromKeys && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    return spin.GetChangeSource() == LUMSpinControl::kChangeFromKeys;
}
}

// The buttons and keys step within the range from what is shown; typed numbers are never clamped.
TEST(SpinControl, StepsWithinTheRangeFromTheShownNumber)
{
    struct Case
    {
        const char* name;
        int minimum, maximum, pad;
        const char* shown; // nullptr: empty
        bool up;
        const char* expected;
    };
    const Case cases[] = {
        { "at the maximum", 1, 64, LUMSpinControl::kPadToMaximum, "64", true, "64" },
        { "below the maximum", 1, 64, LUMSpinControl::kPadToMaximum, "64", false, "63" },
        { "empty, up", 1, 1024, LUMSpinControl::kPadToMaximum, nullptr, true, "0001" },
        { "empty, down", 1, 1024, LUMSpinControl::kPadToMaximum, nullptr, false, "0001" },
        { "typed 5 padded to 3", 0, 1023, 3, "5", true, "006" },
        { "typed above the maximum, up", 1, 1024, LUMSpinControl::kPadToMaximum, "2000", true, "2000" },
        { "typed above the maximum, down", 1, 1024, LUMSpinControl::kPadToMaximum, "2000", false, "1999" },
        { "at the minimum", 1, 64, LUMSpinControl::kPadToMaximum, "01", false, "01" },
    };
    for (const auto& c : cases)
        for (const int way : { 0, 1, 2 })
        {
            LUMSpinControl spin(nullptr, c.minimum, c.maximum, 1, c.minimum, kDigits);
            spin.SetPadWidth(c.pad);
            spin.SetControlEnabled(true);
            spin.GetTextEditor().setText(c.shown != nullptr ? c.shown : "", false);
            if (way == 0)
                c.up ? spin.Increment() : spin.Decrement();
            else if (way == 1)
                EXPECT_TRUE(spin.keyPressed(juce::KeyPress(c.up ? juce::KeyPress::upKey : juce::KeyPress::downKey)));
            else
                EXPECT_TRUE(spin.keyPressed(juce::KeyPress(0, {}, c.up ? '+' : '-')));
            EXPECT_EQ(spin.GetTextEditor().getText(), c.expected) << c.name << ", way " << way;
        }
}

// Zeros pad the shown number to the pad width; negative numbers are shown as they are.
TEST(SpinControl, PadsToTheWidth)
{
    LUMSpinControl spin(nullptr, 0, 1024, 1, 7, kDigits);
    EXPECT_EQ(spin.GetTextEditor().getText(), "7");
    spin.SetPadWidth(3);
    EXPECT_EQ(spin.GetTextEditor().getText(), "007");
    spin.SetValue(1023);
    EXPECT_EQ(spin.GetTextEditor().getText(), "1023");
    spin.SetPadWidth(LUMSpinControl::kPadToMaximum);
    spin.SetValue(5);
    EXPECT_EQ(spin.GetTextEditor().getText(), "0005");
    spin.SetValue(-1);
    EXPECT_EQ(spin.GetTextEditor().getText(), "-1");
    EXPECT_EQ(LUMSpinControl::GetEditorValue(nullptr), -1);
    spin.GetTextEditor().clear();
    EXPECT_EQ(spin.GetNumber(), -1);
}

// Disabled, a click on any part enables the field and sends one change message (from a click); Return and
// Escape send one from the keys; typing, the buttons and the keys send none.
TEST(SpinControl, ClickOnTheDisabledFieldEnablesItAndTells)
{
    struct Case
    {
        const char* part;
        const char* expected;
    };
    const Case cases[] = {
        { "Spin Control Increment Button Overlay", "0011" },
        { "Spin Control Decrement Button Overlay", "0009" },
        { "Spin Control Text Editor Overlay", "0010" },
    };
    for (const auto& c : cases)
    {
        LUMSpinControl spin(nullptr, 1, 1024, 1, 10, kDigits);
        spin.SetPadWidth(LUMSpinControl::kPadToMaximum);
        ChangeCount changes;
        spin.addChangeListener(&changes);
        EXPECT_FALSE(spin.IsControlEnabled());
        EXPECT_NEAR(spin.getAlpha(), 0.35f, 0.01f);
        EXPECT_TRUE(SpinPart(spin, c.part)->isVisible());
        EXPECT_EQ(spin.GetChangeSource(), -1);

        Press(spin, c.part);
        spin.dispatchPendingMessages();
        EXPECT_TRUE(spin.IsControlEnabled()) << c.part;
        EXPECT_FLOAT_EQ(spin.getAlpha(), 1.0f);
        EXPECT_FALSE(SpinPart(spin, c.part)->isVisible());
        EXPECT_EQ(spin.GetTextEditor().getText(), c.expected) << c.part;
        EXPECT_EQ(changes.count, 1) << c.part;
        EXPECT_EQ(spin.GetChangeSource(), LUMSpinControl::kChangeFromClick);

        // Presses on the enabled field's own parts are not activations.
        Press(spin, "Spin Control Text Editor");
        spin.Increment();
        spin.keyPressed(juce::KeyPress(juce::KeyPress::upKey));
        spin.GetTextEditor().insertTextAtCaret("x");
        spin.dispatchPendingMessages();
        EXPECT_EQ(changes.count, 1) << c.part;

        spin.GetTextEditor().keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        ASSERT_TRUE(PumpUntilFromKeys(spin));
        spin.dispatchPendingMessages();
        EXPECT_EQ(changes.count, 2);
        spin.removeChangeListener(&changes);
    }
}

// Only the allowed characters are typed; "+" and "-" step instead, and other keys pass on.
TEST(SpinControl, TypingTakesOnlyTheAllowedCharacters)
{
    LUMSpinControl spin(nullptr, 0, 100, 1, 0, kDigits);
    spin.SetControlEnabled(true);
    spin.GetTextEditor().clear();
    spin.GetTextEditor().insertTextAtCaret("4a+2");
    EXPECT_EQ(spin.GetTextEditor().getText(), "42");
    EXPECT_TRUE(spin.keyPressed(juce::KeyPress(0, {}, '+')));
    EXPECT_EQ(spin.GetTextEditor().getText(), "43");
    EXPECT_FALSE(spin.keyPressed(juce::KeyPress('7', {}, '7')));
    EXPECT_TRUE(spin.keyPressed(juce::KeyPress(juce::KeyPress::numberPadSubtract)));
    EXPECT_EQ(spin.GetTextEditor().getText(), "42");
}

// Disabling keeps the typed number, or refills an empty box with the kept number clamped into the range.
TEST(SpinControl, DisablingKeepsOrRefillsTheNumber)
{
    LUMSpinControl spin(nullptr, 1, 1024, 1, 300, kDigits);
    spin.SetControlEnabled(true);
    spin.GetTextEditor().setText("77", false);
    spin.SetControlEnabled(false);
    EXPECT_EQ(spin.GetCommittedValue(), 77);

    spin.SetRange(1, 256);
    spin.SetControlEnabled(true);
    spin.SetValue(300);
    spin.SetControlEnabled(false);
    spin.SetControlEnabled(true);
    spin.GetTextEditor().clear();
    spin.SetControlEnabled(false);
    EXPECT_EQ(spin.GetCommittedValue(), 256);
    EXPECT_EQ(spin.GetTextEditor().getText(), "256");
}

// In the backup panel, clicking the preset field while "Edit buffer" disables it unticks "Edit buffer"; Return
// in an enabled field changes no mode.
TEST(SpinControl, BackupPanelFollowsTheFieldsClick)
{
    skin::SkinManager skin;
    ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
    const transfer::SheetContext sheets;
    transfer::KestrelBackupDialog panel(&skin, sheets);
    comm::FirmwareVersionInfo version;
    version.model = 16;
    version.major = 33;
    comm::DeviceInfoRecord info;
    info.values[4] = 1024;
    panel.SetDeviceFacts(16, version, info, 0);
    panel.Configure();
    auto* current = dynamic_cast<juce::ToggleButton*>(panel.FindPart("PresetCurrentToggle"));
    auto* field = dynamic_cast<LUMSpinControl*>(panel.FindPart("PresetSpinControl"));
    ASSERT_TRUE(current != nullptr && field != nullptr);
    current->setToggleState(true, juce::dontSendNotification);
    panel.SetBackupMode(false, true, false, false);
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(field->IsControlEnabled());

    Press(*field, "Spin Control Increment Button Overlay");
    field->dispatchPendingMessages();
    EXPECT_FALSE(current->getToggleState());
    EXPECT_TRUE(field->IsControlEnabled());
    transfer::BACKUP_SELECTION selection;
    panel.GetSelection(selection);
    EXPECT_TRUE(selection.singlePreset);
    EXPECT_EQ(selection.presetNumber, 1);

    auto* nam = dynamic_cast<LUMSpinControl*>(panel.FindPart("NamSpinControl"));
    ASSERT_NE(nam, nullptr);
    field->GetTextEditor().keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    ASSERT_TRUE(PumpUntilFromKeys(*field));
    field->dispatchPendingMessages();
    panel.GetSelection(selection);
    EXPECT_TRUE(selection.singlePreset);
    EXPECT_FALSE(nam->isVisible());
}
