#include "comm/wire/DeviceNaming.h"
#include "appui/ClipboardText.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkDevice.h"
#include "transfer/pkSheet.h"

namespace transfer
{
namespace
{
void StyleDropdown(juce::ComboBox& box, int width)
{
    box.setSize(width, 26);
    box.setColour(juce::ComboBox::textColourId, juce::Colours::white);
    box.setColour(juce::ComboBox::backgroundColourId, juce::Colour(0xff0c0c0c));
    box.setColour(juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    box.setColour(juce::ComboBox::focusedOutlineColourId, juce::Colours::transparentBlack);
    box.setWantsKeyboardFocus(false);
}

void StyleToggle(juce::ToggleButton& toggle)
{
    toggle.setSize(120, 22);
    toggle.setColour(juce::ToggleButton::textColourId, juce::Colour(0xffd2d2d2));
    toggle.setWantsKeyboardFocus(false);
    toggle.setRadioGroupId(1);
}

juce::String ConfirmationDeviceName(juce::uint8 model)
{
    juce::String name;
    comm::LookUpDeviceModelName(model, name);
    return pkDevice::GetShortModelName(model, name);
}

struct BankKindText
{
    const char* label;
    const char* items;
    bool chooser;
};

BankKindText BankTextOf(int kind)
{
    switch (kind)
    {
        case pkDevice::FT_PRESET_BANK: return { "Bank file", "presets", true };
        case pkDevice::FT_ALL_PRESET_BANKS: return { "'All Preset Banks' file", "presets", false };
        case pkDevice::FT_FACTORY_PRESET_BANKS: return { "'Factory Preset Banks' file", "presets", false };
        case pkDevice::FT_CAB_BANK: return { "Cab Bank file", "cabs", true };
        case pkDevice::FT_ALL_CAB_BANKS: return { "'All Cab Banks' file", "cabs", false };
        case pkDevice::FT_NAM_BANK: return { "NAM Bank file", "NAM models", true };
        default: return { "unknown bank file type", "presets", false };
    }
}

// The slot drop-down, whose text the player may type: at most four digits, into an empty field. Its text box is
// made again whenever the look changes, so the rule goes on every new one.
class SlotChooser : public juce::ComboBox
{
public:
    SlotChooser() : juce::ComboBox("slotChooser") { RestrictTyping(); }

    void lookAndFeelChanged() override
    {
        juce::ComboBox::lookAndFeelChanged();
        RestrictTyping();
    }

private:
    void RestrictTyping()
    {
        for (auto* child : getChildren())
            if (auto* text = dynamic_cast<juce::Label*>(child))
                text->onEditorShow = [text] {
                    if (auto* editor = text->getCurrentTextEditor())
                    {
                        appui::GuardTextInput(*editor, 4, "0123456789");
                        editor->clear();
                    }
                };
    }
};

// The slot number the player typed or picked: the item's id, else the digits of the typed text.
int ChosenSlot(const juce::ComboBox& slots)
{
    const int id = slots.getSelectedId();
    if (id >= 1)
        return id;
    return slots.getText().retainCharacters("0123456789").getIntValue();
}
}

int pkDevice::DisplayDialogBank(const SheetContext& sheets, juce::uint8 model, int kind, const juce::String& fileName,
                                const juce::String& message, const juce::StringArray& bankNames, int& bankIndex,
                                const char* fileLabel)
{
    m_bankNames = bankNames;
    m_lastBankIndex = -1;
    const auto text = BankTextOf(kind);
    const juce::String label = fileLabel != nullptr ? juce::String(fileLabel) : juce::String(text.label);
    const bool chooser = text.chooser && bankNames.size() > 1;

    pkSheet sheet(sheets);
    sheet.AddHeading("SEND BANK FILE");
    sheet.AddAccentLine(fileName);
    sheet.AddDetailLine(ConfirmationDeviceName(model) + " " + label);
    juce::ComboBox banks("bankChooser");
    if (chooser)
    {
        StyleDropdown(banks, 236);
        for (int i = 0; i < bankNames.size(); ++i)
            banks.addItem(bankNames[i], i + 1);
        banks.setTextWhenNothingSelected("Select a bank");
        sheet.AddFieldRow("Send to", { &banks });
    }
    const int overwrite = message.indexOf("overwrite ");
    const int count = overwrite >= 0 ? message.substring(overwrite + 10).getIntValue() : 0;
    if (message.contains("banks 1 through 16"))
        sheet.AddParagraph("**Warning:** This will permanently overwrite banks 1 through 16 and bank 64!", false);
    else if (overwrite >= 0 && count >= 1)
        sheet.AddParagraph(
            "**Warning:** This will permanently overwrite " + juce::String(count) + " " + text.items + "!", false);
    else
        sheet.SetContent({}, message);
    sheet.SetButtons("Send", "Cancel");
    if (auto* send = sheet.GetPrimaryButton())
    {
        send->setEnabled(!chooser);
        banks.onChange = [send, &banks] { send->setEnabled(banks.getSelectedId() >= 1); };
    }
    int result = sheet.RunModal();
    // Send stays disabled until a bank is picked; a sheet closed without one sends nothing.
    if (chooser && banks.getSelectedId() < 1)
        result = 0;
    if (result != 0)
    {
        bankIndex = chooser ? banks.getSelectedId() - 1 : 0;
        m_lastBankIndex = bankIndex;
    }
    return result;
}

int pkDevice::DisplayDialogCabFile(const SheetContext& sheets, juce::uint8 model, int kind,
                                   const juce::String& fileName, int scratchpadCount,
                                   const juce::StringArray& bankNames, int slotCount, DLG_CAB_DATA& data,
                                   const char* fileLabel)
{
    const bool nam = kind == FT_NAM_MODEL;
    const juce::String label =
        fileLabel != nullptr ? juce::String(fileLabel) : juce::String(nam ? "NAM file" : "Cab file");
    pkSheet sheet(sheets);
    sheet.AddHeading(nam ? "SEND NAM MODEL FILE" : "SEND CAB FILE");
    sheet.AddAccentLine(fileName);
    sheet.AddDetailLine(ConfirmationDeviceName(model) + " " + label);

    juce::ToggleButton location(nam ? "NAM Model" : "User Cab");
    location.setName("locationToggle");
    StyleToggle(location);
    juce::ComboBox banks("bankChooser"), scratchpad("scratchpadChooser");
    SlotChooser slots;
    StyleDropdown(banks, 100);
    StyleDropdown(slots, 100);
    for (int i = 0; i < bankNames.size(); ++i)
        banks.addItem(bankNames[i], i + 1);
    const int digits = juce::jmax(1, juce::String(slotCount).length());
    for (int i = 1; i <= slotCount; ++i)
        slots.addItem("Slot " + juce::String(i).paddedLeft('0', digits), i);
    slots.setEditableText(true);
    slots.setColour(juce::Label::backgroundWhenEditingColourId, juce::Colour(0xff0c0c0c));
    slots.setColour(juce::Label::textWhenEditingColourId, juce::Colours::white);
    slots.setColour(juce::Label::outlineWhenEditingColourId, juce::Colours::transparentBlack);
    sheet.AddFieldRow({}, { &location, &banks, &slots });
    juce::ToggleButton scratch("Scratchpad");
    scratch.setName("scratchpadToggle");
    StyleToggle(scratch);
    StyleDropdown(scratchpad, 100);
    if (scratchpadCount >= 1)
    {
        for (int i = 1; i <= scratchpadCount; ++i)
            scratchpad.addItem(juce::String(i), i);
        sheet.AddFieldRow({}, { &scratch, &scratchpad });
    }
    sheet.AddParagraph("**Warning:** this overwrites the selected location.", false);
    sheet.SetButtons("Send", "Cancel");

    if (!bankNames.isEmpty())
        banks.setSelectedItemIndex(
            data.toUserSlot && data.bankIndex >= 0 && data.bankIndex < bankNames.size() ? data.bankIndex : 0,
            juce::dontSendNotification);
    slots.setSelectedId(data.toUserSlot && data.slotNumber >= 1 && data.slotNumber <= slotCount ? data.slotNumber : 1,
                        juce::dontSendNotification);
    if (scratchpadCount >= 1)
        scratchpad.setSelectedItemIndex(
            !data.toUserSlot && data.slotNumber >= 0 && data.slotNumber < scratchpadCount ? data.slotNumber : 0,
            juce::dontSendNotification);
    const bool userOn = slotCount == 0 ? false : scratchpadCount == 0 ? true : data.toUserSlot;
    location.setToggleState(userOn, juce::dontSendNotification);
    scratch.setToggleState(!userOn, juce::dontSendNotification);
    location.setEnabled(slotCount >= 1);
    const auto follow = [&] {
        const bool user = location.getToggleState();
        banks.setEnabled(user);
        slots.setEnabled(user);
        scratchpad.setEnabled(!user);
    };
    location.onClick = follow;
    scratch.onClick = follow;
    follow();

    for (;;)
    {
        if (sheet.RunModal() == 0)
            return 0;
        if (!location.getToggleState())
        {
            data.toUserSlot = false;
            data.bankIndex = 0;
            data.slotNumber = juce::jmax(0, scratchpad.getSelectedItemIndex());
            return 1;
        }
        const int slot = ChosenSlot(slots);
        if (slot >= 1 && slot <= slotCount)
        {
            data.toUserSlot = true;
            data.bankIndex = juce::jmax(0, banks.getSelectedItemIndex());
            data.slotNumber = slot;
            return 1;
        }
        ShowSheetMessage(sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         juce::String::formatted("Please enter a slot between 1 and %d.", slotCount), "OK", nullptr);
    }
}
}
