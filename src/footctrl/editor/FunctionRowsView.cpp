/*
 * Keeps the tap and hold columns on screen in step with the row mirror and builds the parameter
 * requests for edits, paste and reset. OnRowReply reads the replied value from the mirror and
 * either moves one selection or refills a column through FillColumn. In the other direction,
 * RowChangeRequest finds the parameter behind a drop-down and returns the request for the caller
 * to send, while PasteFunction and ResetFunction send theirs directly. The free functions at the
 * end build a row's drop-down from its skin entry.
 */
#include "footctrl/editor/FunctionRowsView.h"
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/wire/CommandIds.h"
#include "controls/LabelBuilder.h"
#include "controls/ParamChangeCode.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "paramctrl/widgets/DropDownCtrl.h"

namespace footctrl
{
namespace
{
constexpr int kBlockFunctionCategory = 4;
const char* const kCustomHint = "To use custom display text, set Mini-Display Label to \"Custom\".";

// A preset list is chosen in the preset picker when there is one, showing the chosen preset's number with its name
// as the tooltip; any other list in the drop-down's own menu.
void ShowList(LUMPaintedDropDown* dropDown, const RowList& list, int selected,
              paramctrl::ListPicker* presetPicker = nullptr)
{
    // A column may lack some of its drop-downs; accepting null here spares the callers that test.
    if (dropDown == nullptr)
        return;
    dropDown->numericMode = list.numeric ? 1 : 0;
    dropDown->showShortText = list.presets;
    const auto& shortTexts = list.presets ? list.shortTexts : list.texts;
    // Only this type can open a picker. A list without presets passes a null picker, so a row that
    // showed presets before goes back to its own menu.
    auto* pickable = dynamic_cast<paramctrl::KvDropDownCtrl*>(dropDown);
    if (pickable != nullptr)
        pickable->Configure(list.presets ? presetPicker : nullptr, shortTexts, list.texts, list.ids, {}, -1);
    else
        dropDown->SetItems(shortTexts, list.texts, list.ids, {}, -1);
    // A preset list gets no hint here, since the tooltip is where its chosen name appears.
    if (list.numeric)
        dropDown->setTooltip("Double-click to enter value.");
    else if (!list.presets)
        dropDown->setTooltip("Click to show menu.");
    // Set last because the id refers to the items just installed.
    dropDown->SetSelectedId(static_cast<std::uint32_t>(selected), false);
}

void ClearList(LUMPaintedDropDown* dropDown)
{
    if (dropDown == nullptr)
        return;
    dropDown->numericMode = 0;
    if (auto* pickable = dynamic_cast<paramctrl::KvDropDownCtrl*>(dropDown))
        pickable->Configure(nullptr, {}, {}, {}, {}, -1);
    dropDown->ClearItems();
    dropDown->SetSelectedItemIndex(-1, false);
}

bool FirstOrChanged(const TrackedValue& value)
{
    // Either condition is enough, so a first reply fills the rows even when its value is not a
    // change.
    return value.IsFirst() || value.IsChanged();
}
}

// The context is a function, not a value: each fill asks for it anew and so uses the band, bank
// size and preset names of that moment.
FunctionRowsView::FunctionRowsView(const RowMirror& rows, std::function<RowsContext()> context)
    : m_rows(rows), m_context(std::move(context))
{
}

void FunctionRowsView::FillCategoryLists(const juce::StringArray& categories)
{
    RowList list;
    list.texts = categories;
    // The id is the category's position, which lets a reported category value select its entry
    // directly.
    for (int i = 0; i < categories.size(); ++i)
        list.ids.add(i);
    // An empty list is shown only where the drop-down has no items anyway, so a call without
    // categories does not wipe a list that is already there.
    for (auto& column : m_columns)
        if (column.category != nullptr && (!categories.isEmpty() || column.category->GetItems().isEmpty()))
            ShowList(column.category, list, -1);
}

void FunctionRowsView::Clear()
{
    for (auto& column : m_columns)
    {
        // Dropping the fill also resets functionKnown, so LimitChannels does nothing until the
        // column is filled again.
        column.fill = {};
        for (auto* dropDown : { column.function, column.display })
            ClearList(dropDown);
        // Only the selection goes. The items stay because FillColumn does not rebuild the category
        // list.
        if (column.category != nullptr)
            column.category->SetSelectedItemIndex(-1, false);
        for (auto* value : column.values)
            if (value != nullptr)
            {
                ClearList(value);
                value->setVisible(false);
            }
        if (column.custom != nullptr)
            column.custom->setText({}, juce::dontSendNotification);
    }
}

// A category or function the tables do not know leaves the rows as they are; the next pass reads everything again.
void FunctionRowsView::FillColumn(bool tap)
{
    auto& column = Column(tap);
    const auto& values = m_rows.Column(tap);
    // Filled into a local first. An unknown category leaves the column untouched; an unknown
    // function updates the category and function rows, while column.fill keeps its earlier
    // contents.
    auto fill = FillFunctionRows(m_context(), values.category.value, values.function.value);
    if (!fill.categoryKnown)
        return;
    if (column.category != nullptr)
        column.category->SetSelectedId(static_cast<std::uint32_t>(values.category.value), false);
    ShowList(column.function, fill.functions, values.function.value);
    if (!fill.functionKnown)
        return;
    column.fill = std::move(fill);
    ShowList(column.display, column.fill.displays, values.display.value);
    // Both sizes limit the loop, since a function may have fewer values than the column has rows.
    // Rows beyond the function's values keep their old items and are hidden by ShowValueRows.
    for (size_t k = 0; k < column.fill.values.size() && k < column.values.size(); ++k)
        ShowList(column.values[k], column.fill.values[k], values.values[k].value, m_presetPicker);
    // Has to follow the move above, because it works on column.fill and shows the narrowed lists
    // over the full ones.
    LimitChannels(tap);
    ShowValueRows(tap);
}

// A value row shows while its function labels it; its caption is the label.
void FunctionRowsView::ShowValueRows(bool tap)
{
    auto& column = Column(tap);
    for (size_t k = 0; k < column.values.size(); ++k)
    {
        auto* row = column.values[k];
        if (row == nullptr)
            continue;
        // Rows past the function's labels get an empty caption and are hidden by it. With two
        // labelled values, rows 0 and 1 show and the others disappear.
        const auto label = k < column.fill.labels.size() ? column.fill.labels[k] : juce::String();
        row->SetParamName(label);
        row->setVisible(label.isNotEmpty());
    }
}

int FunctionRowsView::ShownValueRows(bool tap) const
{
    int shown = 0;
    // isVisible() reads the row's own flag and not its parents', so the count is right even while
    // the whole view is hidden.
    for (const auto* row : Column(tap).values)
        if (row != nullptr && row->isVisible())
            ++shown;
    return shown;
}

// The channel rows of a block function offer only the chosen block's channels.
void FunctionRowsView::LimitChannels(bool tap)
{
    auto& column = Column(tap);
    const auto& values = m_rows.Column(tap);
    // Value 0 names a block only in this category; elsewhere it means something else and must not
    // be looked up as a block index.
    if (values.category.value != kBlockFunctionCategory || !column.fill.functionKnown)
        return;
    const auto band = m_context().band;
    // The channel lists are built afresh from the count, not cut from the previous ones, so
    // changing from a block with two channels to one with four offers all four again. A count of
    // -1 leaves them as they were.
    LimitChannelRows(values.function.value, BlockChannelCount(band, values.values[0].value), column.fill);
    // Starts at 1 because value 0 is the block itself, whose list does not depend on the channels.
    for (size_t k = 1; k < column.fill.values.size() && k < column.values.size(); ++k)
        ShowList(column.values[k], column.fill.values[k], values.values[k].value, m_presetPicker);
}

bool FunctionRowsView::OnRowReply(const RowReplyInfo& reply)
{
    // The mirror must already hold the replied value, since only the kind and place of the reply
    // are taken from the argument. The result is true when a column was filled anew and false when
    // at most single rows changed.
    auto& column = Column(reply.tap);
    const auto& values = m_rows.Column(reply.tap);
    switch (reply.what)
    {
        case RowReply::Category:
            if (FirstOrChanged(values.category))
            {
                // Uses the function mirrored so far. If the reply for the function then brings
                // another one, the column is filled once more.
                FillColumn(reply.tap);
                return true;
            }
            if (column.category != nullptr)
                column.category->SetSelectedId(static_cast<std::uint32_t>(values.category.value), false);
            break;
        case RowReply::Function:
            if (FirstOrChanged(values.function))
            {
                FillColumn(reply.tap);
                return true;
            }
            if (column.function != nullptr)
                column.function->SetSelectedId(static_cast<std::uint32_t>(values.function.value), false);
            break;
        case RowReply::Display:
        {
            juce::String shown;
            if (column.display != nullptr)
            {
                column.display->SetSelectedId(static_cast<std::uint32_t>(values.display.value), false);
                // Read after the selection has moved, because the text and not the id decides
                // whether the custom field is enabled. With no display drop-down the text stays
                // empty and the field is disabled.
                column.display->GetChoiceText(shown);
            }
            if (column.custom != nullptr)
            {
                column.custom->setEnabled(shown == "Custom");
                column.custom->setTooltip(shown == "Custom" ? juce::String() : juce::String(kCustomHint));
            }
            break;
        }
        case RowReply::Custom:
            // A reply that arrives while the user is typing must not replace the unfinished text.
            if (column.custom != nullptr && !column.custom->isBeingEdited())
                column.custom->setText(values.custom.text, juce::dontSendNotification);
            break;
        case RowReply::Value:
            // The index is used on both arrays without a test, so the reply has to carry a valid
            // one.
            if (auto* row = column.values[static_cast<size_t>(reply.valueIndex)])
                row->SetSelectedId(static_cast<std::uint32_t>(values.values[reply.valueIndex].value), false);
            // Value 0 is the block of a block function, so a new one changes which channels the
            // other rows offer. For other categories LimitChannels returns at once.
            if (reply.valueIndex == 0 && FirstOrChanged(values.values[0]))
                LimitChannels(reply.tap);
            break;
        case RowReply::PresetsPerBank:
        {
            if (!FirstOrChanged(m_rows.GetPresetsPerBank()))
                break;
            bool filled = false;
            // The bank size sets the length of the bank lists. A column with no category reply yet
            // is passed over; filling it would show the mirror's starting values as if the device
            // had sent them.
            for (const bool tap : { true, false })
                if (m_rows.Column(tap).category.replyCount > 0)
                {
                    FillColumn(tap);
                    filled = true;
                }
            return filled;
        }
        // No row shows these values, so there is nothing to update.
        case RowReply::ControllerNumbering:
        case RowReply::CategoryColour:
        case RowReply::None: break;
    }
    return false;
}

std::pair<int, bool> FunctionRowsView::ParameterOf(const LUMPaintedDropDown* dropDown) const
{
    for (const bool tap : { true, false })
    {
        const auto& column = Column(tap);
        // Needed because a column's own pointers may be null too: a null argument would otherwise
        // match the first missing drop-down and return its parameter.
        if (dropDown == nullptr)
            break;
        if (dropDown == column.category)
            return { m_rows.BoundCategory(tap), tap };
        if (dropDown == column.function)
            return { m_rows.BoundFunction(tap), tap };
        if (dropDown == column.display)
            return { m_rows.BoundDisplay(tap), tap };
        for (int k = 0; k < fcparam::kValueCount; ++k)
            if (dropDown == column.values[static_cast<size_t>(k)])
                return { m_rows.BoundValue(tap, k), tap };
    }
    // An id of -1 means the drop-down belongs to neither column; the flag beside it then says
    // nothing.
    return { -1, true };
}

std::optional<std::pair<comm::ParamSetRequest, bool>>
FunctionRowsView::RowChangeRequest(const LUMPaintedDropDown* dropDown, juce::uint32 code) const
{
    const int parameter = ParameterOf(dropDown).first;
    if (parameter < 0)
        return std::nullopt;
    // The request stores the id in 16 bits, so a larger one would be cut off by the cast.
    jassert(parameter < 0x10000);
    comm::ParamSetRequest request { m_rows.GetEffect(), static_cast<juce::uint16>(parameter), 0, 0.0f };
    if (code == ParamChangeCode::ValueChanged)
    {
        request.commandId = comm::CommandIds::kSetValue;
        // The chosen id is the parameter's value; the list position is not sent. The flag paired
        // with the request is true for a set or a step and false for a reset.
        request.value = static_cast<float>(dropDown->GetChosenId());
        return std::make_pair(request, true);
    }
    if (code >= ParamChangeCode::StepUp && code <= ParamChangeCode::StepDownAlternate)
    {
        static constexpr juce::uint32 kStepCommands[] = { 10, 12, 11, 13 };
        // The offset from StepUp picks the command, so the table relies on the step codes being
        // consecutive: StepUp sends 10 and the code after it 12.
        request.commandId = kStepCommands[code - ParamChangeCode::StepUp];
        return std::make_pair(request, true);
    }
    if (code == ParamChangeCode::DoubleClick)
    {
        request.commandId = comm::CommandIds::kResetValue;
        return std::make_pair(request, false);
    }
    return std::nullopt;
}

std::vector<std::pair<int, int>> FunctionRowsView::CustomLabelValues(bool tap, const juce::String& text) const
{
    std::vector<std::pair<int, int>> values;
    const auto trimmed = text.trim();
    for (int c = 0; c < fcparam::kCustomLabelLength; ++c)
    {
        // Every position of the label is sent, and those past the text get 0, so a shorter text
        // leaves no characters of a longer one behind. Characters outside printable ASCII become
        // '?': " Hé " is trimmed to "Hé" and gives 72, 63 and then zeros.
        int code = 0;
        if (c < trimmed.length())
            code = trimmed[c] >= ' ' && trimmed[c] <= '~' ? static_cast<int>(trimmed[c]) : '?';
        values.emplace_back(m_rows.BoundCustom(tap, c), code);
    }
    return values;
}

FunctionClipboard FunctionRowsView::CopyFunction(bool tap) const
{
    // The copy is taken from the mirror and not from the widgets, so a selection the device has
    // not yet reported is not included.
    const auto& values = m_rows.Column(tap);
    FunctionClipboard copied;
    copied.valid = true;
    copied.category = values.category.value;
    copied.function = values.function.value;
    copied.display = values.display.value;
    copied.custom = values.custom.text;
    for (int k = 0; k < fcparam::kValueCount; ++k)
        copied.values[static_cast<size_t>(k)] = values.values[k].value;
    return copied;
}

std::vector<comm::ParamSetRequest> FunctionRowsView::PasteRequests(bool tap, const FunctionClipboard& copied) const
{
    std::vector<comm::ParamSetRequest> requests;
    // Requests are made for the target column's parameters, so a tap function can be pasted as a
    // hold function. Category and function come first because they decide what the values mean.
    const auto set = [&](int parameter, int value) {
        requests.push_back({ m_rows.GetEffect(), static_cast<juce::uint16>(parameter), comm::CommandIds::kSetValue,
                             static_cast<float>(value) });
    };
    set(m_rows.BoundCategory(tap), copied.category);
    set(m_rows.BoundFunction(tap), copied.function);
    set(m_rows.BoundDisplay(tap), copied.display);
    for (const auto& [parameter, code] : CustomLabelValues(tap, copied.custom))
        set(parameter, code);
    for (int k = 0; k < fcparam::kValueCount; ++k)
        set(m_rows.BoundValue(tap, k), copied.values[static_cast<size_t>(k)]);
    return requests;
}

int FunctionRowsView::PasteFunction(bool tap, const FunctionClipboard& copied, comm::DeviceConversation& editor,
                                    app::UiPrompts& prompts, juce::Component* owner) const
{
    // An empty clipboard is reported to the user and nothing is sent; -1 tells the caller so.
    if (!copied.valid)
    {
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Function clipboard has no data.", owner);
        return -1;
    }
    const auto requests = PasteRequests(tap, copied);
    for (const auto& request : requests)
        editor.SetParameter(request, false, nullptr);
    // The id of the last request sent. The list is never empty, because PasteRequests always adds
    // category, function and display.
    return requests.back().parameterId;
}

void FunctionRowsView::ResetFunction(bool tap, comm::DeviceConversation& editor, app::UiPrompts& prompts,
                                     juce::Component* owner) const
{
    // The switch index counts from 0 and the question from 1, so switch 0 is asked about as
    // "switch 1".
    const auto question = juce::String(tap ? "Reset tap function for switch %d?" : "Reset hold function for switch %d?")
                              .replace("%d", juce::String(m_rows.GetSwitch() + 1));
    if (!prompts.AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", owner))
        return;
    for (const auto& request : ResetRequests(tap))
        editor.SetParameter(request, false, nullptr);
}

std::vector<comm::ParamSetRequest> FunctionRowsView::ResetRequests(bool tap) const
{
    // The characters of the custom label are not in this list, so a reset sends nothing for them.
    std::vector<int> parameters = { m_rows.BoundCategory(tap), m_rows.BoundFunction(tap), m_rows.BoundDisplay(tap) };
    for (int k = 0; k < fcparam::kValueCount; ++k)
        parameters.push_back(m_rows.BoundValue(tap, k));
    std::vector<comm::ParamSetRequest> requests;
    for (const int parameter : parameters)
        requests.push_back(
            { m_rows.GetEffect(), static_cast<juce::uint16>(parameter), comm::CommandIds::kResetValue, 0.0f });
    return requests;
}

juce::XmlElement ValuePartOf(const juce::XmlElement& entry)
{
    juce::XmlElement part(entry);
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    const int captionWidth = entry.getIntAttribute("captionWidth");
    // CaptionPartOf and this function split the entry at captionWidth. Bounds "10 20 200 24" with
    // a width of 80 give the caption "10 20 80 24" and the value "90 20 120 24".
    part.setAttribute("bounds", bounds.withTrimmedLeft(captionWidth).toString());
    part.setAttribute("fontColor", entry.getStringAttribute("valueColor", "white"));
    if (entry.hasAttribute("valueSelectedColor"))
        part.setAttribute("selectedTextColor", entry.getStringAttribute("valueSelectedColor"));
    // The entry's text is the caption. It is emptied here so that the value label does not start
    // out showing it as a value.
    part.setAttribute("text", juce::String());
    part.setAttribute("radius", 4);
    return part;
}

juce::XmlElement CaptionPartOf(const juce::XmlElement& entry)
{
    juce::XmlElement part(entry);
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    part.setAttribute("bounds", bounds.withWidth(entry.getIntAttribute("captionWidth")).toString());
    part.setAttribute("textJustify", "centredLeft");
    return part;
}

std::unique_ptr<LUMPaintedDropDown> MakeRowDropDown(const skin::SkinManager* skin, app::UiPrompts& prompts,
                                                    const juce::XmlElement& entry)
{
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    auto dropDown = std::make_unique<paramctrl::KvDropDownCtrl>(prompts);
    // A preset list opens in the picker whatever its length.
    dropDown->pickerThreshold = 0;
    const auto caption = CaptionPartOf(entry);
    const auto value = ValuePartOf(entry);
    controls::LabelProps captionProps, valueProps;
    controls::ReadLabelProps(skin, &caption, captionProps);
    controls::ReadLabelProps(skin, &value, valueProps);
    // The skin gives positions relative to the parent, while the labels live inside the drop-down.
    // Taking off the entry's corner moves a value part at 90, 20 in an entry at 10, 20 to 80, 0.
    captionProps.bounds -= bounds.getPosition();
    valueProps.bounds -= bounds.getPosition();
    dropDown->SetCaptionLabel(captionProps);
    dropDown->SetValueLabel(valueProps);
    controls::ReadPanelProps(&value, dropDown->panel);
    // The panel was read from the same part and still has the parent's coordinates, so it takes
    // over the label's converted bounds and lies exactly behind the value.
    dropDown->panel.bounds = valueProps.bounds.toFloat();
    // This is the caption until a fill; for value rows ShowValueRows later replaces it with the
    // function's own label.
    dropDown->SetParamName(entry.getStringAttribute("text"));
    dropDown->setTitle(entry.getStringAttribute("name"));
    dropDown->setBounds(bounds);
    dropDown->synchronousPost = true;
    dropDown->setWantsKeyboardFocus(true);
    return dropDown;
}
}
