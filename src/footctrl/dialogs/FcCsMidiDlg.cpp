/*
 * Edits the MIDI commands of one control switch at a time through a selector, an enable and a
 * table of drop-downs. The constructor builds the widgets from the skin, and SelectControlSwitch
 * points the enable and the table at one switch's parameters. ReadDueValues then asks the device
 * for each bound value, and the replies arrive in ShowIndexReply, where a new selector value binds
 * the table to another switch. User changes leave through SendEntry or ParamActed. Both directions
 * find their drop-down by its current paramId, so rebinding has to come before the reads for a
 * switch.
 */
#include "footctrl/dialogs/FcCsMidiDlg.h"
#include "app/GuardedXml.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "device/NexoDeviceManager.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "skin/SkinManager.h"

namespace footctrl
{
namespace
{
constexpr juce::uint16 kGlobalEffect = kestrel::kEffectIdGlobal;
constexpr juce::uint16 kWatchedEffects[] = { 1, 199, 200 };
constexpr int kMaxLabels = 9;
constexpr int kLabelPadding = 4;
// The fields of one table row. Loops go through this list, while GetCell turns the field itself
// into the column index, so the enum's values have to match the column order used when the skin's
// cells are stored.
constexpr CsMidiField kCsMidiFieldOrder[kCsMidiFields] = { CsMidiField::Type, CsMidiField::Channel, CsMidiField::Number,
                                                           CsMidiField::OnValue, CsMidiField::OffValue };
const char* const kMenuTip = "Click to show menu.";
const char* const kNumberTip = "Click to enter value.";
const char* const kOnOffTip = "Click to enter a value of 0-127 or \"--\" for OFF.";

juce::Point<int> PositionOf(const juce::XmlElement& element)
{
    // Only the first two numbers of "bounds" count, so "12,40,80,20" gives (12, 40). A missing
    // attribute gives (0, 0), because StringArray returns an empty string for an index out of
    // range.
    const auto parts = juce::StringArray::fromTokens(element.getStringAttribute("bounds"), ",", "");
    return { parts[0].getIntValue(), parts[1].getIntValue() };
}

bool IsTyped(CsMidiField field)
{
    return field == CsMidiField::Number || field == CsMidiField::OnValue || field == CsMidiField::OffValue;
}

bool IsBeingTyped(paramctrl::KvDropDownCtrl& dropDown)
{
    const auto* value = dropDown.GetValueLabel();
    return value != nullptr && value->isBeingEdited();
}
}

FcCsMidiDlg::FcCsMidiDlg(const panels::FcDialogLinks& links) : panels::FcOverlayDialog(links, "FcCsMidiDlg")
{
    // The widgets have to exist before SelectControlSwitch can bind them, hence the order of the
    // calls below. The table starts on switch 0 until Open or a selector reply chooses another.
    m_conversation.Replies().getInteger.Register([this](const comm::ParamValueEntry& entry) { ShowIndexReply(entry); });
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    ReadSkinWidgets();
    ForgetReadValues();
    SelectControlSwitch(0);
    // Starts at 1 because JUCE takes an explicit focus order of 0 as none set.
    int order = 1;
    for (auto* dropDown : DropDowns())
        dropDown->setExplicitFocusOrder(order++);
}

// Defined here because the header only forward-declares the button and drop-down types, and
// unique_ptr needs the complete types to destroy them.
FcCsMidiDlg::~FcCsMidiDlg() = default;

void FcCsMidiDlg::ReadSkinWidgets()
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection("FcCsMidiDlg") : nullptr;
    if (section == nullptr)
        return;
    // Skin positions are relative to the frame's body, so each widget is shifted by the body's
    // origin.
    const auto body = m_frame.body.getPosition();
    const juce::XmlElement* switchLook = nullptr;
    const juce::XmlElement* cellLook = nullptr;
    controls::LabelProps labelLook;
    // This pass collects the shared looks that the later passes build from, so the order of the
    // elements in the skin doesn't matter between the tags.
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "btnReset")
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(m_links.skin, widget, props);
            m_resetButton = CreatePaintedButton(props);
            if (m_resetButton == nullptr)
                continue;
            m_resetButton->setTopLeftPosition(props.bounds.getPosition() + body);
            m_resetButton->setWantsKeyboardFocus(true);
            m_resetButton->onClick = [this] { AskAndResetSwitch(); };
            addAndMakeVisible(*m_resetButton);
        }
        else if (name == "dropdown_props")
            switchLook = widget;
        else if (name == "dropdown_props_table")
            cellLook = widget;
        else if (name == "label_props_table")
            controls::ReadLabelProps(m_links.skin, widget, labelLook);
    }
    for (const auto* widget : app::ChildrenByTag(*section, "Widget-dd", app::TagCase::ignored))
    {
        // Without a "dropdown_props" look neither the selector nor the enable is made, and both
        // pointers stay null. The other methods check for that.
        if (switchLook == nullptr)
            break;
        const auto name = widget->getStringAttribute("name");
        auto dropDown = MakeDropDown(*switchLook, PositionOf(*widget) + body, widget->getStringAttribute("label"));
        // A drop-down with any other name is destroyed at the end of this turn, which also takes
        // it out of the dialog. A repeated name replaces the earlier drop-down.
        if (name == "ddControlSwitch")
            m_selector = std::move(dropDown);
        else if (name == "ddEnable")
            m_enable = std::move(dropDown);
    }
    for (const auto* widget : app::ChildrenByTag(*section, "Widget-label", app::TagCase::ignored))
    {
        if (static_cast<int>(m_labels.size()) == kMaxLabels)
            break;
        auto label = controls::CreateLabel(labelLook);
        const auto text = widget->getStringAttribute("label");
        label->setText(text, juce::dontSendNotification);
        // The width follows the text instead of the skin: a text 50.4 pixels wide with 5 pixels of
        // border on each side gives 50 + 10 + 4 = 64. The height comes from the shared label look.
        const int width = juce::roundToInt(label->getFont().getStringWidthFloat(text))
                          + label->getBorderSize().getLeftAndRight() + kLabelPadding;
        label->setBounds(
            juce::Rectangle<int>(width, labelLook.bounds.getHeight()).withPosition(PositionOf(*widget) + body));
        label->setWantsKeyboardFocus(false);
        addAndMakeVisible(*label);
        m_labels.push_back(std::move(label));
    }
    int cell = 0;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget-dd-table", app::TagCase::ignored))
    {
        // Cells fill the table row by row in skin order, and elements beyond the table's size are
        // ignored.
        if (cellLook == nullptr || cell == kCsMidiCommands * kCsMidiFields)
            break;
        auto dropDown = MakeDropDown(*cellLook, PositionOf(*widget) + body, widget->getStringAttribute("label"));
        dropDown->disabledText.clear();
        static const char* const kFieldIds[] = { "type", "channel", "number", "on", "off" };
        // With five fields to a row, cell 7 lies in row 1, column 2, so its ID ends in
        // ".cell.2.number". Commands count from 1 in the ID but from 0 in m_cells.
        dropDown->setComponentID(getComponentID() + ".cell." + juce::String(cell / kCsMidiFields + 1) + "."
                                 + kFieldIds[cell % kCsMidiFields]);
        m_cells[static_cast<size_t>(cell / kCsMidiFields)][static_cast<size_t>(cell % kCsMidiFields)] =
            std::move(dropDown);
        ++cell;
    }
}

// Makes a drop-down and adds it to the dialog, which as a JUCE parent does not own it: the caller
// has to keep the returned pointer. m_links.prompts must be set, as it is dereferenced here. The
// parameter number is bound later, by Open for the selector and by SelectControlSwitch for the
// rest.
std::unique_ptr<paramctrl::KvDropDownCtrl> FcCsMidiDlg::MakeDropDown(const juce::XmlElement& props, juce::Point<int> at,
                                                                     const juce::String& name)
{
    paramctrl::DropDownKindProps look;
    paramctrl::ReadDropDownCtrlProps(m_links.skin, &props, look);
    jassert(m_links.prompts != nullptr);
    auto dropDown = paramctrl::CreateDropDownCtrl(look, *m_links.prompts);
    dropDown->setTopLeftPosition(at);
    dropDown->effectId = kGlobalEffect;
    dropDown->SetParamName(name);
    dropDown->BindListener(this);
    dropDown->setWantsKeyboardFocus(true);
    dropDown->setHasFocusOutline(true);
    addAndMakeVisible(*dropDown);
    return dropDown;
}

// Gives null both for a command outside the table and for a cell the skin did not supply, so
// callers have to test the result.
paramctrl::KvDropDownCtrl* FcCsMidiDlg::GetCell(int command, CsMidiField field) const
{
    if (!juce::isPositiveAndBelow(command, kCsMidiCommands))
        return nullptr;
    jassert(static_cast<size_t>(field) < m_cells[static_cast<size_t>(command)].size());
    return m_cells[static_cast<size_t>(command)][static_cast<size_t>(field)].get();
}

// Collects the drop-downs afresh on each call. The constructor numbers the keyboard focus in this
// order, so a change here also changes how Tab moves through the dialog.
std::vector<paramctrl::KvDropDownCtrl*> FcCsMidiDlg::DropDowns() const
{
    std::vector<paramctrl::KvDropDownCtrl*> all;
    for (auto* dropDown : { m_selector.get(), m_enable.get() })
        if (dropDown != nullptr)
            all.push_back(dropDown);
    for (const auto& row : m_cells)
        for (const auto& cell : row)
            if (cell != nullptr)
                all.push_back(cell.get());
    return all;
}

// Compares the parameter number alone, which is enough to tell the drop-downs apart because
// MakeDropDown gives them all the same effect id.
paramctrl::KvDropDownCtrl* FcCsMidiDlg::FindDropDown(juce::uint16 paramId) const
{
    for (auto* dropDown : DropDowns())
        if (dropDown->paramId == paramId)
            return dropDown;
    return nullptr;
}

// Rebinds the existing widgets instead of making new ones. It sends nothing itself: clearing the
// requests and calling ForgetReadValues leaves the reading to the next ReadDueValues. A number out
// of range changes nothing, so the switch bound before stays.
void FcCsMidiDlg::SelectControlSwitch(int controlSwitch)
{
    if (!juce::isPositiveAndBelow(controlSwitch, kCsMidiSwitches))
        return;
    m_controlSwitch = controlSwitch;
    if (m_enable != nullptr)
    {
        m_enable->paramId = CsMidiEnableParam(controlSwitch);
        m_enable->valueRequest.Clear();
    }
    for (int command = 0; command < kCsMidiCommands; ++command)
        for (auto field : kCsMidiFieldOrder)
            if (auto* cell = GetCell(command, field))
            {
                cell->paramId = CsMidiCellParam(controlSwitch, command, field);
                cell->valueRequest.Clear();
            }
    ForgetReadValues();
}

void FcCsMidiDlg::ForgetReadValues()
{
    m_watched.Clear();
    for (auto id : kWatchedEffects)
        m_watched.Add(id);
}

// The paramId here only says whose value list to load and does not bind the drop-down. Without a
// control manager the lists stay empty and no picker is passed.
void FcCsMidiDlg::FillDropDown(paramctrl::KvDropDownCtrl& dropDown, juce::uint16 paramId)
{
    juce::StringArray labels, texts;
    juce::Array<int> values;
    juce::Array<bool> itemFlags;
    paramctrl::ListPicker* picker = nullptr;
    if (m_links.controls != nullptr)
    {
        m_links.controls->GetValueList(kGlobalEffect, paramId, labels, texts, values, itemFlags);
        picker = m_links.controls->GetPicker();
    }
    // Long lists (and any list while Shift is held) open in the shared picker; an open one closes first.
    dropDown.Configure(picker, labels, texts, values, itemFlags, -1);
}

// Every switch and command shares the value lists of the first switch's first command.
void FcCsMidiDlg::PrepareCells()
{
    for (int command = 0; command < kCsMidiCommands; ++command)
        for (auto field : kCsMidiFieldOrder)
            if (auto* cell = GetCell(command, field))
            {
                if (IsTyped(field))
                {
                    if (auto* value = cell->GetValueLabel())
                    {
                        // Throws away a half-typed entry left from an earlier showing, since the
                        // dialog is only hidden and its labels live on.
                        value->hideEditor(true);
                        // Three characters are enough for 127. On and off values also accept the
                        // minus sign, so that "--" can be typed for OFF.
                        value->SetInputRestrictions(3, field == CsMidiField::Number ? "0123456789" : "-0123456789");
                    }
                    // SendEntry reads this flag to decide whether the entry was typed or picked
                    // from the list.
                    cell->numericMode = 1;
                }
                cell->setTooltip(field == CsMidiField::Number ? kNumberTip : IsTyped(field) ? kOnOffTip : kMenuTip);
                FillDropDown(*cell, CsMidiCellParam(0, 0, field));
            }
}

void FcCsMidiDlg::Open()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_conversation.CancelPending();
    if (m_links.device != nullptr)
        m_conversation.GetCodec().model = m_links.device->GetModelId();
    // Makes the next ReadDueValues ask for the selector even if it isn't due, since the device's
    // current switch decides what the table shows.
    m_forceSelectorRead = true;
    if (m_selector != nullptr)
    {
        m_selector->paramId = kCsMidiSelectorParam;
        FillDropDown(*m_selector, kCsMidiSelectorParam);
    }
    if (m_enable != nullptr)
        FillDropDown(*m_enable, CsMidiEnableParam(0));
    PrepareCells();
    ShowFrame();
    // Binds to the last known switch until the device answers: a value of 2 binds CS3, and a
    // negative one becomes 0. When the forced selector read brings a different value,
    // ShowIndexReply binds again.
    SelectControlSwitch(std::max(0, static_cast<int>(m_selectorValue.value)));
    // JUCE expects a component to be showing when it grabs the focus.
    if (m_selector != nullptr && m_selector->isShowing())
        m_selector->grabKeyboardFocus();
}

// Sends one read for each bound drop-down that is due, marking it pending with the time before the
// request goes out. ShowIndexReply clears that mark when the value arrives. The selector is
// handled first and apart from the others because it alone can be forced.
void FcCsMidiDlg::ReadDueValues(juce::uint32 nowMs)
{
    if (m_selector != nullptr && m_selector->paramId != kUnbound)
    {
        if (IsDue(*m_selector) || m_forceSelectorRead)
        {
            m_forceSelectorRead = false;
            m_selector->valueRequest.pending = true;
            m_selector->valueRequest.stampMs = nowMs;
            m_conversation.SendCommand27(m_selector->effectId, m_selector->paramId);
        }
    }
    for (auto* dropDown : DropDowns())
        if (dropDown != m_selector.get() && dropDown->paramId != kUnbound && IsDue(*dropDown))
        {
            dropDown->valueRequest.pending = true;
            dropDown->valueRequest.stampMs = nowMs;
            m_conversation.SendCommand27(dropDown->effectId, dropDown->paramId);
        }
}

void FcCsMidiDlg::ShowIndexReply(const comm::ParamValueEntry& entry)
{
    // Replies are matched against the current bindings, and one that fits no drop-down is dropped.
    auto* dropDown = FindDropDown(entry.parameterId);
    if (dropDown == nullptr)
        return;
    const int value = entry.integerValue;
    dropDown->valueRequest.Clear();
    dropDown->SetSelectedId(static_cast<uint32_t>(value), false);
    if (dropDown == m_selector.get())
    {
        m_selectorValue.TakeReply(value);
        // Rebinds only on the first or a changed value. SelectControlSwitch makes every field
        // count as unread, so doing it on each selector reply would start reading the whole table
        // again each time.
        if (m_selectorValue.IsFirst() || m_selectorValue.IsChanged())
            SelectControlSwitch(value);
        return;
    }
    // Empty for the enable, which is no table cell and needs nothing beyond its selected value.
    const auto cell = CsMidiCellOf(entry.parameterId);
    if (!cell)
        return;
    // The type decides which other fields of the same command can be used, so its reply enables or
    // disables the rest of that row.
    if (cell->field == CsMidiField::Type)
    {
        for (auto field : kCsMidiFieldOrder)
            if (auto* other = GetCell(cell->command, field); other != nullptr && field != CsMidiField::Type)
                other->setEnabled(CsMidiFieldEnabled(value, field));
    }
    else if (CsMidiShowsOff(cell->field, value))
        dropDown->ShowText("--");
}

// Compares addresses, which yields the drop-down type without a cast. Callers treat null as
// nothing to send, whether the widget is foreign or not yet bound.
paramctrl::KvDropDownCtrl* FcCsMidiDlg::BoundDropDown(LUMEffectParam& widget) const
{
    for (auto* dropDown : DropDowns())
        if (dropDown == &widget)
            return dropDown->paramId != kUnbound ? dropDown : nullptr;
    return nullptr;
}

// The value passed in is left unused, because SendEntry takes the typed text or the chosen id from
// the drop-down itself.
void FcCsMidiDlg::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    if (auto* dropDown = BoundDropDown(widget))
        SendEntry(*dropDown);
}

void FcCsMidiDlg::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    auto* dropDown = BoundDropDown(widget);
    if (dropDown == nullptr)
        return;
    // When the action yields no request, nothing is sent.
    if (const auto request = panels::RequestForControlChange(*dropDown, action, {}, m_links.effects))
        m_conversation.SetParameter({ dropDown->effectId, dropDown->paramId, request->command, request->value },
                                    request->coalesce, nullptr);
}

// A typed entry out of the field's range sends nothing; the next refresh shows the device's value again.
void FcCsMidiDlg::SendEntry(paramctrl::KvDropDownCtrl& dropDown)
{
    // The selector and the enable are no table cells, so they go out as the Type field does, by
    // the id picked from the list.
    const auto cell = CsMidiCellOf(dropDown.paramId);
    const auto field = cell ? cell->field : CsMidiField::Type;
    const bool typed = dropDown.numericMode != 0;
    const auto value = CsMidiSentValue(field, typed, dropDown.numericText, dropDown.GetChosenId());
    if (!value)
    {
        ForgetReadValues();
        return;
    }
    m_conversation.SetParameter({ dropDown.effectId, dropDown.paramId, comm::CommandIds::kSetValue, *value }, true,
                                nullptr);
}

// Resets the enable and the table's fields of the bound switch but leaves the selector alone, so
// the device stays on the same switch. The question counts from 1, so switch 0 is asked about as
// CS1. Without prompts there is no way to confirm, and nothing is reset.
void FcCsMidiDlg::AskAndResetSwitch()
{
    const auto question =
        juce::String::formatted("Reset all the commands for CS%d External MIDI?", m_controlSwitch + 1);
    if (m_links.prompts == nullptr
        || !m_links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", this))
        return;
    for (auto* dropDown : DropDowns())
        if (dropDown != m_selector.get() && dropDown->paramId != kUnbound)
            m_conversation.SetParameter({ dropDown->effectId, dropDown->paramId, comm::CommandIds::kResetValue, 0.0f },
                                        false, nullptr);
}

// True while the value label of at least one drop-down has its text editor open.
bool FcCsMidiDlg::AnyControlEditing() const
{
    for (auto* dropDown : DropDowns())
        if (IsBeingTyped(*dropDown))
            return true;
    return false;
}
}
