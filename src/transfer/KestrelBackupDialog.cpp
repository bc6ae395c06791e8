/*
 * Builds the Kestrel backup panel from a skin section, fits it to the connected device and turns
 * its controls into a BACKUP_SELECTION. SetDeviceFacts must come before Configure, which derives
 * the device's banks and slots, creates the controls and ends in SetBackupMode. Clicks that change
 * the kind of backup also go through SetBackupMode, so enabling, visibility, layout and focus are
 * settled in one place. The named controls live in m_parts, and a skin may lack some of them, so
 * lookups can return null. Validate and its checks work on what GetSelection reads from the
 * controls.
 */
#include "transfer/KestrelBackupDialog.h"
#include "comm/wire/SysExFunction.h"
#include "ir/CabSysex.h"
#include "skin/SkinManager.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkSheet.h"

namespace transfer
{
namespace
{
// The position in this table is the bank number: it gives the letter and preset range in Configure
// and the index into presetBank in GetSelection, so the order must stay A to H.
const char* const kBankToggles[] = {
    "PresetBankAToggle", "PresetBankBToggle", "PresetBankCToggle", "PresetBankDToggle",
    "PresetBankEToggle", "PresetBankFToggle", "PresetBankGToggle", "PresetBankHToggle"
};
// The areas besides the preset banks that belong to a whole backup; SetBackupMode and SetAll treat
// them as a group.
const char* const kAreaToggles[] = { "CabBank1Toggle", "CabBank2Toggle", "CabBankFRToggle", "NamBankToggle",
                                     "SystemToggle" };
// Combo ids double as bank numbers in GetSelection, which multiplies them by 1024: slot 1 of this
// bank becomes 6 * 1024 + 1 = 6145. Changing the id would change the cab number that is requested.
constexpr int kLumenBankItemId = 6;
}

KestrelBackupDialog::KestrelBackupDialog(const skin::SkinManager* skin, const SheetContext& sheets)
    : pkBackupPanel(skin), m_sheets(sheets)
{
}

KestrelBackupDialog::~KestrelBackupDialog()
{
    // The listeners are taken off while this object is still whole, before members and base class
    // go.
    DeleteSkinComponents();
}

// Only stores the facts; controls that already exist keep their old ranges and visibility until
// Configure runs.
void KestrelBackupDialog::SetDeviceFacts(juce::uint8 model, const comm::FirmwareVersionInfo& version,
                                         const comm::DeviceInfoRecord& info, int firstPreset)
{
    m_model = model;
    m_version = version;
    m_info = info;
    m_firstPreset = firstPreset;
}

// The answer depends on m_namSupported and m_markII, so both must be set before
// InitializeSkinComponents looks for its section.
juce::String KestrelBackupDialog::SectionName() const
{
    if (!m_namSupported)
        return "KestrelBackupSkin";
    return m_markII ? "KestrelBackupSkin-markII-NAM" : "KestrelBackupSkin-markI-NAM";
}

juce::Component* KestrelBackupDialog::FindPart(const juce::String& name) const
{
    const auto found = m_parts.find(name);
    return found != m_parts.end() ? found->second.get() : nullptr;
}

juce::ToggleButton* KestrelBackupDialog::Toggle(const juce::String& name) const
{
    // The cast makes the result null both for a missing part and for one of another type, so
    // callers need a single check.
    return dynamic_cast<juce::ToggleButton*>(FindPart(name));
}

LUMSpinControl* KestrelBackupDialog::Field(const juce::String& name) const
{
    return dynamic_cast<LUMSpinControl*>(FindPart(name));
}

juce::ComboBox* KestrelBackupDialog::BankCombo() const
{
    return dynamic_cast<juce::ComboBox*>(FindPart("UserCabBankCombo"));
}

void KestrelBackupDialog::DeleteSkinComponents()
{
    for (auto& part : m_parts)
    {
        if (auto* button = dynamic_cast<juce::Button*>(part.second.get()))
            button->removeListener(this);
        if (auto* field = dynamic_cast<LUMSpinControl*>(part.second.get()))
            field->removeChangeListener(this);
    }
    // A combo box is neither a button nor a spin control, so the loop has passed it over. It must
    // be looked up before the map is cleared.
    if (auto* combo = BankCombo())
        combo->removeListener(this);
    m_parts.clear();
}

void KestrelBackupDialog::Configure()
{
    const int major = static_cast<int>(ir::FirmwareMajor(m_version));
    // These members come first because InitializeSkinComponents reads them to choose the skin
    // section and the NAM field's maximum.
    m_markII = m_model == comm::MODEL_KESTREL && m_info.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize;
    m_namSupported = m_model == comm::MODEL_KESTREL && major >= 33;
    m_cabBanks = m_namSupported && !m_markII ? 1 : 2;
    m_namSlots = !m_namSupported ? 0 : (m_markII ? 256 : 128);
    m_frBank = m_model == comm::MODEL_KESTREL && major >= 17 && m_markII;
    InitializeSkinComponents(m_skin);

    if (auto* combo = BankCombo())
    {
        // The ids start at 2 because they are the bank part of the cab number: slot 5 of USER 1 is
        // 2 * 1024 + 5 = 2053.
        combo->addItem("USER 1", 2);
        if (m_cabBanks == 2)
            combo->addItem("USER 2", 3);
        if (m_frBank)
            combo->addItem("USER 3 (FR)", kLumenBankItemId);
        // The selection is made silently, so the handler is called by hand to give the slot field
        // its range.
        combo->setSelectedItemIndex(0, juce::dontSendNotification);
        comboBoxChanged(combo);
    }
    for (int bank = 0; bank < 8; ++bank)
        if (auto* toggle = Toggle(kBankToggles[bank]))
        {
            toggle->setVisible(bank < 4 || m_markII);
            if (bank >= 4 && !m_markII)
                toggle->setToggleState(false, juce::dontSendNotification);
            // With a first preset of 1, bank B starts at 1 + 128 and reads "Preset Bank B
            // (129–256)"; with 0, bank A reads "(000–127)".
            const int from = m_firstPreset + 128 * bank;
            const auto text = "Preset Bank " + juce::String::charToString(static_cast<char>('A' + bank)) + " ("
                              + juce::String(from).paddedLeft('0', 3) + juce::String::fromUTF8("\xe2\x80\x93")
                              + juce::String(from + 127).paddedLeft('0', 3) + ")";
            if (toggle->getButtonText() != text)
            {
                toggle->setButtonText(text);
                StyleOption(*toggle);
            }
        }
    // Area toggles are created switched on, and GetSelection does not check m_frBank, so hiding
    // this one alone would still request the bank.
    if (auto* toggle = Toggle("CabBankFRToggle"); toggle != nullptr && !m_frBank)
    {
        toggle->setVisible(false);
        toggle->setToggleState(false, juce::dontSendNotification);
    }
    if (auto* toggle = Toggle("CabBank2Toggle"); toggle != nullptr && m_cabBanks < 2)
    {
        toggle->setVisible(false);
        toggle->setToggleState(false, juce::dontSendNotification);
    }
    if (auto* field = Field("PresetSpinControl"))
    {
        // A memory size of 0, as in an empty device record, is taken as 512 presets. With a first
        // preset of 0 the range is then 0 to 511.
        const int count = m_info.MemorySize() == 0 ? 512 : m_info.MemorySize();
        const int before = field->GetNumber();
        field->SetRange(m_firstPreset, m_firstPreset + count - 1);
        field->SetInterval(1);
        field->SetPadWidth(3);
        // A number that was valid before stays; one outside the new range goes back to the first
        // preset.
        if (before < m_firstPreset || before > m_firstPreset + count - 1)
            field->SetValue(m_firstPreset);
    }
    const auto* all = Toggle("BackUpAllToggle");
    const auto on = [this](const char* name) {
        const auto* toggle = Toggle(name);
        return toggle != nullptr && toggle->getToggleState();
    };
    // The mode is taken from the radio buttons as they stand now. A skin without the "all" button
    // counts as a whole backup.
    SetBackupMode(all == nullptr || all->getToggleState(), on("PresetToggle"), on("UserCabToggle"), on("NamToggle"));
}

// Can be called again, because the old controls are detached and deleted first. If the skin has no
// root or no matching section, the panel is left without named parts and the other methods find
// null. Sections are read by widget name: the name's ending or full text decides which control is
// made, and names that match nothing are skipped.
void KestrelBackupDialog::InitializeSkinComponents(const skin::SkinManager* skin)
{
    DeleteSkinComponents();
    pkBackupPanel::InitializeSkinComponents(skin);
    const auto* root = m_skin != nullptr ? m_skin->GetRoot() : nullptr;
    if (root == nullptr)
        return;
    const juce::XmlElement* section = nullptr;
    // The loop does not stop at a match, so the last section of that name is the one used.
    for (const auto* child : root->getChildIterator())
        if (child->getTagName().equalsIgnoreCase(SectionName()))
            section = child;
    if (section == nullptr)
        return;
    const juce::StringArray radios { "BackUpAllToggle", "PresetToggle", "UserCabToggle", "NamToggle" };
    for (const auto* widget : section->getChildIterator())
    {
        if (!widget->getTagName().equalsIgnoreCase("Widget"))
            continue;
        const auto name = widget->getStringAttribute("name");
        std::unique_ptr<juce::Component> part;
        if (name.endsWith("Toggle"))
        {
            auto toggle = std::make_unique<juce::ToggleButton>(widget->getStringAttribute("text"));
            StyleOption(*toggle);
            const bool radio = radios.contains(name);
            if (radio)
                toggle->setRadioGroupId(1);
            // Everything starts on except the three single-item radio buttons and
            // PresetCurrentToggle, so a new panel offers a full backup.
            const bool initiallyOn = name == "BackUpAllToggle" || !(radio || name == "PresetCurrentToggle");
            toggle->setToggleState(initiallyOn, juce::dontSendNotification);
            toggle->addListener(this);
            part = std::move(toggle);
        }
        else if (name == "SystemDescription")
            part = AddDescription(widget->getStringAttribute("text"));
        else if (name == "UserCabBankCombo")
        {
            auto combo = std::make_unique<juce::ComboBox>(name);
            combo->setSize(120, 26);
            combo->addListener(this);
            combo->setEnabled(false);
            part = std::move(combo);
        }
        else if (name == "PresetSpinControl" || name == "UserCabSlotSpin" || name == "NamSpinControl")
        {
            // Only the cab slot field takes its limits from the skin. The preset field starts as 0
            // to 511 until Configure sets the device's numbering, and the NAM field runs from 1 to
            // m_namSlots.
            const int minimum =
                name == "UserCabSlotSpin" ? widget->getIntAttribute("minVal", 1) : (name == "NamSpinControl" ? 1 : 0);
            const int maximum = name == "UserCabSlotSpin" ? widget->getIntAttribute("maxVal", 1024)
                                                          : (name == "NamSpinControl" ? m_namSlots : 511);
            const int initial = name == "UserCabSlotSpin" ? widget->getIntAttribute("initialValue", 1) : minimum;
            auto field = std::make_unique<LUMSpinControl>(m_skin, minimum, maximum, widget->getIntAttribute("interval"),
                                                          initial, "1234567890");
            field->SetPadWidth(name == "PresetSpinControl" ? 3 : LUMSpinControl::kPadToMaximum);
            field->addChangeListener(this);
            part = std::move(field);
        }
        if (part == nullptr)
            continue;
        // A toggle is created with its caption as its name. buttonClicked compares names with the
        // widget names, so the name has to be replaced here.
        part->setName(name);
        part->setComponentID("transfer.backup." + name);
        addAndMakeVisible(*part);
        // The map takes ownership; a second widget of the same name would replace and delete the
        // first.
        m_parts[name] = std::move(part);
    }
    if (auto* all = Toggle("BackUpAllToggle"))
        all->setTopLeftPosition(m_layout.xRadio, 58);
    if (auto* current = Toggle("PresetCurrentToggle"))
        current->setVisible(false);
}

// Brings the whole panel into one mode; callers set at most one of the four flags. Toggles are set
// without notification, so this does not run buttonClicked again. Bank and area toggles are
// disabled outside a whole backup but keep their state, so the earlier choice is back when the
// user returns to it.
void KestrelBackupDialog::SetBackupMode(bool everything, bool singlePreset, bool singleUserCab, bool singleNam)
{
    if (auto* all = Toggle("BackUpAllToggle"))
        all->setToggleState(everything, juce::dontSendNotification);
    for (const auto* name : kBankToggles)
        if (auto* toggle = Toggle(name))
            toggle->setEnabled(everything);
    for (const auto* name : kAreaToggles)
        if (auto* toggle = Toggle(name))
            toggle->setEnabled(everything);
    SetFrameButtonsEnabled(everything);
    if (auto* description = FindPart("SystemDescription"))
        description->setAlpha(everything ? 1.0f : 0.35f);

    if (auto* toggle = Toggle("PresetToggle"))
        toggle->setToggleState(singlePreset, juce::dontSendNotification);
    auto* current = Toggle("PresetCurrentToggle");
    if (current != nullptr)
        current->setVisible(singlePreset);
    // The edit-buffer toggle keeps its state across mode changes. While it is on, the preset
    // number does not count, so its field stays visible but disabled.
    const bool editBuffer = current != nullptr && current->getToggleState();
    if (auto* field = Field("PresetSpinControl"))
    {
        field->setVisible(singlePreset);
        field->SetControlEnabled(singlePreset && !editBuffer);
    }
    if (auto* toggle = Toggle("UserCabToggle"))
        toggle->setToggleState(singleUserCab, juce::dontSendNotification);
    if (auto* field = Field("UserCabSlotSpin"))
    {
        field->setVisible(singleUserCab);
        field->SetControlEnabled(singleUserCab);
    }
    if (auto* combo = BankCombo())
    {
        // With a single bank there is nothing to choose, so the combo stays hidden; its selected
        // item still supplies the bank in GetSelection.
        combo->setVisible(singleUserCab && combo->getNumItems() >= 2);
        combo->setEnabled(singleUserCab);
    }
    if (auto* toggle = Toggle("NamToggle"))
        toggle->setToggleState(singleNam, juce::dontSendNotification);
    if (auto* field = Field("NamSpinControl"))
    {
        field->setVisible(singleNam);
        field->SetControlEnabled(singleNam);
    }
    LayoutRows();

    juce::Component* focus = nullptr;
    if (everything)
        focus = Toggle("BackUpAllToggle");
    else if (singlePreset)
        focus = editBuffer ? static_cast<juce::Component*>(current) : Field("PresetSpinControl");
    else if (singleUserCab)
        focus = Field("UserCabSlotSpin");
    else if (singleNam)
        focus = Field("NamSpinControl");
    if (auto* field = dynamic_cast<LUMSpinControl*>(focus))
        field->FocusText();
    else if (focus != nullptr && focus->isShowing())
        focus->grabKeyboardFocus();
}

// Places the bank and area columns, then the single-item rows beneath the divider. It works from
// the combo's item count, so Configure fills the combo before its call to SetBackupMode leads
// here.
void KestrelBackupDialog::LayoutRows()
{
    int bottom = 0;
    juce::Array<juce::Component*> left;
    juce::Array<pkPanelText*> none;
    for (const auto* name : kBankToggles)
    {
        left.add(Toggle(name));
        none.add(nullptr);
    }
    LayoutColumn(left, none, m_layout.xLeft, m_layout.descWidthLeft, bottom);
    juce::Array<juce::Component*> right { Toggle("CabBank1Toggle"), Toggle("CabBank2Toggle"), Toggle("CabBankFRToggle"),
                                          Toggle("NamBankToggle"), Toggle("SystemToggle") };
    juce::Array<pkPanelText*> descriptions { nullptr, nullptr, nullptr, nullptr,
                                             dynamic_cast<pkPanelText*>(FindPart("SystemDescription")) };
    LayoutColumn(right, descriptions, m_layout.xRight, m_layout.descWidthRight, bottom);

    m_topDividerY = bottom + m_layout.gap;
    int y = m_topDividerY + m_layout.gap;
    auto* combo = BankCombo();
    // The slot field starts at xRight when it stands alone and moves to 441 when the combo
    // occupies that place.
    const bool comboShown = combo != nullptr && combo->getNumItems() >= 2;
    struct Row
    {
        juce::Component* toggle;
        std::vector<std::pair<juce::Component*, int>> beside;
    };
    const Row rows[] = {
        { Toggle("PresetToggle"),
          { { Field("PresetSpinControl"), m_layout.xRight }, { Toggle("PresetCurrentToggle"), 413 } } },
        { Toggle("UserCabToggle"),
          { { combo, m_layout.xRight }, { Field("UserCabSlotSpin"), comboShown ? 441 : m_layout.xRight } } },
        { Toggle("NamToggle"), { { Field("NamSpinControl"), m_layout.xRight } } },
    };
    for (const auto& row : rows)
    {
        // A row whose toggle is missing or hidden is skipped without advancing y, so the rows
        // below close the gap.
        if (row.toggle == nullptr || !row.toggle->isVisible())
            continue;
        row.toggle->setTopLeftPosition(m_layout.xRadio, y);
        for (const auto& [widget, x] : row.beside)
        {
            if (widget == nullptr)
                continue;
            widget->setSize(dynamic_cast<LUMSpinControl*>(widget) != nullptr ? LUMSpinControl::kWidth
                                                                             : widget->getWidth(),
                            LUMSpinControl::kHeight);
            // Centres the widget on the option's line: one 26 high beside an option 20 high starts
            // 3 above y.
            widget->setTopLeftPosition(x, y - (widget->getHeight() - m_layout.optionHeight) / 2);
        }
        y += m_layout.pitch;
    }
    repaint();
}

// Starts from an empty selection and fills in only the active mode, so choices left behind in
// disabled controls do not leak into the result.
void KestrelBackupDialog::GetSelection(BACKUP_SELECTION& selection) const
{
    selection = {};
    const auto on = [this](const char* name) {
        const auto* toggle = Toggle(name);
        return toggle != nullptr && toggle->getToggleState();
    };
    const auto number = [this](const char* name) {
        const auto* field = Field(name);
        return field != nullptr ? field->GetNumber() : -1;
    };
    if (on("BackUpAllToggle"))
    {
        for (size_t bank = 0; bank < 8; ++bank)
            selection.presetBank[bank] = on(kBankToggles[bank]);
        selection.userCabBank1 = on("CabBank1Toggle");
        // The bank count is checked here as well, because SetAll can switch on the hidden toggle
        // of a device with one cab bank.
        selection.userCabBank2 = m_cabBanks > 1 && on("CabBank2Toggle");
        selection.userCabBankFR = on("CabBankFRToggle");
        selection.system = on("SystemToggle");
        selection.namBank = on("NamBankToggle");
    }
    else if (on("PresetToggle"))
    {
        // For the edit buffer the preset number is left at its default, since the field's number
        // has no meaning then.
        if (on("PresetCurrentToggle"))
            selection.editBuffer = true;
        else
        {
            selection.singlePreset = true;
            selection.presetNumber = number("PresetSpinControl");
        }
    }
    else if (on("UserCabToggle"))
    {
        selection.singleUserCab = true;
        const auto* combo = BankCombo();
        // The combo's id is the bank: slot 10 of USER 2 (id 3) becomes 3 * 1024 + 10 = 3082. With
        // no combo or no selection the bank is 0 and the slot number stands alone.
        const int bank = combo != nullptr ? juce::jmax(0, combo->getSelectedId()) : 0;
        selection.userCabNumber = bank * 1024 + number("UserCabSlotSpin");
    }
    else if (on("NamToggle"))
    {
        selection.singleNam = true;
        selection.namNumber = number("NamSpinControl");
    }
}

void KestrelBackupDialog::Alert(const juce::String& text)
{
    ShowSheetMessage(m_sheets, juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, text, "OK", this);
}

// Tells the user about the first problem found and returns false; true means the selection can be
// used. The fields are checked as they stand, so a number typed out of range is caught here.
bool KestrelBackupDialog::Validate()
{
    BACKUP_SELECTION selection;
    GetSelection(selection);
    const auto* all = Toggle("BackUpAllToggle");
    const bool anyArea = std::any_of(selection.presetBank.begin(), selection.presetBank.end(), [](bool b) { return b; })
                         || selection.system || selection.userCabBank1 || selection.userCabBank2
                         || selection.userCabBankFR || selection.namBank;
    // An empty choice is possible only in a whole backup; the single-item modes always name one
    // item.
    if (all != nullptr && all->getToggleState() && !anyArea)
    {
        Alert("Select at least one item to back up.");
        return false;
    }
    // A field that the current mode does not use, or that the skin lacks, passes. A failing one
    // gets the focus so that the user can correct it at once.
    const auto checkField = [this](bool wanted, const char* name, const char* text) {
        auto* field = Field(name);
        if (!wanted || field == nullptr || field->IsInRange())
            return true;
        Alert(juce::String::formatted(text, field->GetMinimum(), field->GetMaximum()));
        field->FocusText();
        return false;
    };
    // The chain stops at the first failure, so one message appears at a time.
    if (!checkField(selection.singlePreset, "PresetSpinControl", "Please enter a valid preset number between %d and %d")
        || !checkField(selection.singleUserCab, "UserCabSlotSpin",
                       "Please enter a valid user cab number between %d and %d")
        || !checkField(selection.singleNam, "NamSpinControl",
                       "Please enter a valid NAM model number between %d and %d"))
        return false;
    // Version 1.08 is refused, 1.09 and 2.00 pass. A version record of zeros is refused as well.
    if (selection.system && (m_version.major == 0 || (m_version.major == 1 && m_version.minor <= 8)))
    {
        Alert("Backup of the System Memory is only available for Kestrel firmware 1.09 and greater.");
        return false;
    }
    return true;
}

// A negative value inverts each toggle, 1 switches all on and other values switch all off.
void KestrelBackupDialog::SetAll(int how)
{
    const auto apply = [how](juce::ToggleButton* toggle) {
        if (toggle != nullptr)
            toggle->setToggleState(how < 0 ? !toggle->getToggleState() : how == 1, juce::dontSendNotification);
    };
    for (const auto* name : kBankToggles)
        apply(Toggle(name));
    for (const auto* name : kAreaToggles)
        apply(Toggle(name));
    // The loops above also reach hidden toggles, so those the device has no bank for are switched
    // off again.
    if (!m_markII)
        for (int bank = 4; bank < 8; ++bank)
            if (auto* toggle = Toggle(kBankToggles[bank]))
                toggle->setToggleState(false, juce::dontSendNotification);
    if (auto* toggle = Toggle("CabBankFRToggle"); toggle != nullptr && !m_frBank)
        toggle->setToggleState(false, juce::dontSendNotification);
    // The toggles just changed count only in a whole backup, so the panel moves to that mode.
    SetBackupMode(true, false, false, false);
    if (onChoice)
        onChoice(how < 0 ? "all inverted" : (how == 1 ? "all on" : "all off"));
}

// Works by widget name, and the toggle's state has already changed when this runs. A click on
// PresetCurrentToggle also passes through SetBackupMode, which then enables or disables the number
// field. Bank and area toggles need no mode change and are only reported.
void KestrelBackupDialog::buttonClicked(juce::Button* button)
{
    const auto name = button->getName();
    if (name == "BackUpAllToggle")
        SetBackupMode(true, false, false, false);
    else if (name == "PresetToggle" || name == "PresetCurrentToggle")
        SetBackupMode(false, true, false, false);
    else if (name == "UserCabToggle")
        SetBackupMode(false, false, true, false);
    else if (name == "NamToggle")
        SetBackupMode(false, false, false, true);
    if (onChoice && dynamic_cast<juce::ToggleButton*>(button) != nullptr)
        onChoice(name + (button->getToggleState() ? " on" : " off"));
    // The base class gets each click too, after the mode has been settled.
    pkBackupPanel::buttonClicked(button);
}

void KestrelBackupDialog::comboBoxChanged(juce::ComboBox* combo)
{
    if (combo != BankCombo())
        return;
    const int id = combo->getSelectedId();
    // The ids are those added in Configure: USER 1 and USER 2 have 1024 slots, the FR bank has 64.
    // Any other id, including none selected, gives 0, a range no number fits.
    const int maximum = (id == 2 || id == 3) ? 1024 : (id == kLumenBankItemId ? 64 : 0);
    if (auto* field = Field("UserCabSlotSpin"))
    {
        field->SetRange(1, maximum);
        field->SetInterval(1);
        field->SetPadWidth(LUMSpinControl::kPadToMaximum);
        // A number above the new maximum becomes 0, outside the range, so that OK asks for one in range.
        if (field->GetNumber() > maximum)
            field->SetValue(0);
    }
}

// Lets a click on a number field choose the mode that field belongs to. Changes with another
// source are ignored, so a value set by Configure cannot switch the mode.
void KestrelBackupDialog::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* field = dynamic_cast<LUMSpinControl*>(source);
    if (field == nullptr || field->GetChangeSource() != LUMSpinControl::kChangeFromClick)
        return;
    if (field == Field("PresetSpinControl"))
    {
        // Clicking the number means a stored preset is wanted. The edit-buffer toggle must go off
        // before SetBackupMode, which reads it to decide whether the field is enabled.
        if (auto* current = Toggle("PresetCurrentToggle"))
            current->setToggleState(false, juce::dontSendNotification);
        SetBackupMode(false, true, false, false);
    }
    else if (field == Field("UserCabSlotSpin"))
        SetBackupMode(false, false, true, false);
    else if (field == Field("NamSpinControl"))
        SetBackupMode(false, false, false, true);
    if (onChoice)
        onChoice(field->getName() + " clicked");
}
}
