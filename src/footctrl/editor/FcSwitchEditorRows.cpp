#include "app/NexoGlobalConfiguration.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/ParamChangeCode.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "footctrl/perpreset/RingSwatch.h"

namespace footctrl
{
namespace
{
constexpr int kRowSwatchStep = 46;
constexpr int kBlockFunctionCategory = 4;
const char* const kSwatchNames[] = { "Default", "Red",   "Orange", "Yellow", "Green",        "Blue", "Cyan",
                                     "Purple",  "White", "Pink",   "Teal",   "Yellow-Green", "Off" };
const char* const kValueRowNames[] = { "Value1", "Value2", "Value3", "Value4", "Value5", "Value6" };
const char* const kCustomHint = "To use custom display text, set Mini-Display Label to \"Custom\".";

// The skin entry of a row with its bounds and font colour replaced: the value part of a caption-and-value row.
juce::XmlElement ValuePartOf(const juce::XmlElement& entry)
{
    juce::XmlElement part(entry);
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    const int captionWidth = entry.getIntAttribute("captionWidth");
    part.setAttribute("bounds", bounds.withTrimmedLeft(captionWidth).toString());
    part.setAttribute("fontColor", entry.getStringAttribute("valueColor", "white"));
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

void ShowList(LUMPaintedDropDown* dropDown, const RowList& list, int selected)
{
    if (dropDown == nullptr)
        return;
    dropDown->numericMode = list.numeric ? 1 : 0;
    dropDown->ClearItems();
    if (list.numeric)
        dropDown->setTooltip("Double-click to enter value.");
    else
    {
        dropDown->SetItems(list.texts, list.texts, list.ids, {}, -1);
        dropDown->setTooltip("Click to show menu.");
    }
    dropDown->SetSelectedId(static_cast<std::uint32_t>(selected), false);
}

void ClearList(LUMPaintedDropDown* dropDown)
{
    if (dropDown == nullptr)
        return;
    dropDown->numericMode = 0;
    dropDown->ClearItems();
    dropDown->SetSelectedItemIndex(-1, false);
}
}

void FcSwitchEditor::BuildFunctionRow(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    const bool tap = name.contains("Tap");
    auto& column = m_columns[tap ? 0 : 1];
    const auto part = name.fromFirstOccurrenceOf(tap ? "Tap" : "Hold", false, false);
    if (name == "labelTapTitle" || name == "labelHoldTitle" || name == "labelColor" || name == "labelLayoutLinks")
        AddLabel(entry, false, true);
    else if (name == "btnLayoutLinks")
        AddButton(entry, name); // the main content opens its links dialog from it
    else if (name == "btnSwatch")
        CreateRingSwatches(entry);
    else if (name.startsWith("btn") && (part == "Copy" || part == "Paste" || part == "Clear"))
    {
        if (auto* button = AddButton(entry, name))
            button->onClick = [this, tap, part] {
                if (part == "Copy")
                    CopyFunction(tap);
                else if (part == "Paste")
                    PasteFunction(tap);
                else
                    ResetFunction(tap);
            };
    }
    else if (name.startsWith("dd") && part == "Custom")
    {
        AddLabel(CaptionPartOf(entry), false, true);
        column.custom = AddEntryField(ValuePartOf(entry), fcparam::kCustomLabelLength, {});
        column.custom->setTitle(entry.getStringAttribute("text"));
        column.custom->onTextChange = [this, tap] { SendCustomLabel(tap, m_columns[tap ? 0 : 1].custom->getText()); };
    }
    else if (name.startsWith("dd"))
    {
        auto* dropDown = AddRowDropDown(entry);
        if (part == "Category")
            column.category = dropDown;
        else if (part == "Function")
            column.function = dropDown;
        else if (part == "Display")
            column.display = dropDown;
        for (int k = 0; k < fcparam::kValueCount; ++k)
            if (part == kValueRowNames[k])
            {
                column.values[static_cast<size_t>(k)] = dropDown;
                dropDown->setVisible(false);
            }
    }
}

LUMPaintedDropDown* FcSwitchEditor::AddRowDropDown(const juce::XmlElement& entry)
{
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    auto dropDown = std::make_unique<LUMPaintedDropDown>(Prompts());
    const auto caption = CaptionPartOf(entry);
    const auto value = ValuePartOf(entry);
    controls::LabelProps captionProps, valueProps;
    controls::ReadLabelProps(m_links.skin, &caption, captionProps);
    controls::ReadLabelProps(m_links.skin, &value, valueProps);
    captionProps.bounds -= bounds.getPosition();
    valueProps.bounds -= bounds.getPosition();
    dropDown->SetCaptionLabel(captionProps);
    dropDown->SetValueLabel(valueProps);
    controls::ReadPanelProps(&value, dropDown->panel);
    dropDown->panel.bounds = valueProps.bounds.toFloat();
    dropDown->SetParamName(entry.getStringAttribute("text"));
    dropDown->setTitle(entry.getStringAttribute("name"));
    dropDown->setBounds(bounds);
    dropDown->synchronousPost = true;
    dropDown->setWantsKeyboardFocus(true);
    dropDown->addChangeListener(this);
    addAndMakeVisible(*dropDown);
    m_dropDowns.push_back(std::move(dropDown));
    return m_dropDowns.back().get();
}

// Default, the eleven colours and Off, in the order a player reads them.
void FcSwitchEditor::CreateRingSwatches(const juce::XmlElement& entry)
{
    const auto first = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    for (int colour = kRingDefault; colour <= kRingOff; ++colour)
    {
        auto swatch = std::make_unique<RingSwatch>(colour, kSwatchNames[colour]);
        const int wide = colour == kRingDefault || colour == kRingOff ? 2 : 1;
        const int slot = colour == kRingDefault ? 0 : colour + 1;
        swatch->setBounds(first.getX() + kRowSwatchStep * slot, first.getY(),
                          first.getWidth() * wide + (wide - 1) * (kRowSwatchStep - first.getWidth()),
                          first.getHeight());
        swatch->onClick = [this, colour] { SetRingColour(colour); };
        addAndMakeVisible(*swatch);
        m_swatches.push_back(std::move(swatch));
    }
}

juce::Button* FcSwitchEditor::GetRingSwatch(int colour) const
{
    return juce::isPositiveAndBelow(colour, static_cast<int>(m_swatches.size()))
               ? m_swatches[static_cast<size_t>(colour)].get()
               : nullptr;
}

void FcSwitchEditor::RefreshRingSwatches()
{
    const auto& ring = m_mirror.GetSwitch(m_currentSwitch).ringColour;
    for (size_t colour = 0; colour < m_swatches.size(); ++colour)
        m_swatches[colour]->setToggleState(ring.replyCount > 0 && ring.value == static_cast<int>(colour),
                                           juce::dontSendNotification);
}

void FcSwitchEditor::SetRingColour(int colour)
{
    SendValue(fcparam::RingColour(m_mirror.GetLayout(), m_currentSwitch), juce::jlimit(kRingDefault, kRingOff, colour),
              false);
}

RowsContext FcSwitchEditor::CurrentRowsContext() const
{
    RowsContext context;
    if (m_links.device != nullptr && m_links.device->IsVersionKnown())
        context.band = device::FcBandOf(m_links.device->GetFirmware());
    context.presetsPerBank = m_rows.GetPresetsPerBank().value;
    if (m_links.device != nullptr)
        m_links.device->GetPresetNames(context.presetNames, false);
    if (m_links.settings != nullptr)
        context.firstPresetNumber = m_links.settings->m_presetDisplayOffset;
    return context;
}

// The category lists name what the device's own definition of the first tap and hold categories names.
void FcSwitchEditor::FillCategoryLists()
{
    const auto definition =
        m_links.effects != nullptr ? m_links.effects->FindParamDef(fcparam::kFootControllerEffect, 0) : nullptr;
    RowList categories;
    if (definition != nullptr)
    {
        categories.texts = definition->GetValueTexts();
        for (int i = 0; i < categories.texts.size(); ++i)
            categories.ids.add(i);
    }
    for (auto& column : m_columns)
        if (column.category != nullptr && (!categories.texts.isEmpty() || column.category->GetItems().isEmpty()))
            ShowList(column.category, categories, -1);
}

void FcSwitchEditor::ClearFunctionRows()
{
    for (auto& column : m_columns)
    {
        column.fill = {};
        for (auto* dropDown : { column.function, column.display })
            ClearList(dropDown);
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

// Fills the function, display and value rows of a column from the tables. A category or function the tables do
// not know leaves the rows as they are; the next cycle reads everything again.
void FcSwitchEditor::FillColumn(bool tap)
{
    auto& column = m_columns[tap ? 0 : 1];
    const auto& values = m_rows.Column(tap);
    m_refreshAll = true;
    auto fill = FillFunctionRows(CurrentRowsContext(), values.category.value, values.function.value);
    if (!fill.categoryKnown)
        return;
    if (column.category != nullptr)
        column.category->SetSelectedId(static_cast<std::uint32_t>(values.category.value), false);
    ShowList(column.function, fill.functions, values.function.value);
    if (!fill.functionKnown)
        return;
    column.fill = std::move(fill);
    ShowList(column.display, column.fill.displays, values.display.value);
    for (size_t k = 0; k < column.fill.values.size() && k < column.values.size(); ++k)
        ShowList(column.values[k], column.fill.values[k], values.values[k].value);
    LimitChannels(tap);
    ShowValueRows(tap);
}

// A value row shows while its function labels it; its caption is the label.
void FcSwitchEditor::ShowValueRows(bool tap)
{
    auto& column = m_columns[tap ? 0 : 1];
    for (size_t k = 0; k < column.values.size(); ++k)
    {
        auto* row = column.values[k];
        if (row == nullptr)
            continue;
        const auto label = k < column.fill.labels.size() ? column.fill.labels[k] : juce::String();
        row->SetParamName(label);
        row->setVisible(label.isNotEmpty());
    }
}

int FcSwitchEditor::ShownValueRows(bool tap) const
{
    int shown = 0;
    for (const auto* row : m_columns[tap ? 0 : 1].values)
        if (row != nullptr && row->isVisible())
            ++shown;
    return shown;
}

// The channel rows of a block function offer only the chosen block's channels.
void FcSwitchEditor::LimitChannels(bool tap)
{
    auto& column = m_columns[tap ? 0 : 1];
    const auto& values = m_rows.Column(tap);
    if (values.category.value != kBlockFunctionCategory || !column.fill.functionKnown)
        return;
    const auto band = CurrentRowsContext().band;
    LimitChannelRows(values.function.value, BlockChannelCount(band, values.values[0].value), column.fill);
    for (size_t k = 1; k < column.fill.values.size() && k < column.values.size(); ++k)
        ShowList(column.values[k], column.fill.values[k], values.values[k].value);
}

void FcSwitchEditor::OnRowReply(const RowReplyInfo& reply)
{
    auto& column = m_columns[reply.tap ? 0 : 1];
    const auto& values = m_rows.Column(reply.tap);
    const auto firstOrChanged = [](const TrackedValue& value) { return value.IsFirst() || value.IsChanged(); };
    switch (reply.what)
    {
        case RowReply::Category:
            if (firstOrChanged(values.category))
                FillColumn(reply.tap);
            else if (column.category != nullptr)
                column.category->SetSelectedId(static_cast<std::uint32_t>(values.category.value), false);
            break;
        case RowReply::Function:
            if (firstOrChanged(values.function))
                FillColumn(reply.tap);
            else if (column.function != nullptr)
                column.function->SetSelectedId(static_cast<std::uint32_t>(values.function.value), false);
            break;
        case RowReply::Display:
        {
            juce::String shown;
            if (column.display != nullptr)
            {
                column.display->SetSelectedId(static_cast<std::uint32_t>(values.display.value), false);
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
            if (column.custom != nullptr && !column.custom->isBeingEdited())
                column.custom->setText(values.custom.text, juce::dontSendNotification);
            break;
        case RowReply::Value:
            if (auto* row = column.values[static_cast<size_t>(reply.valueIndex)])
                row->SetSelectedId(static_cast<std::uint32_t>(values.values[reply.valueIndex].value), false);
            if (reply.valueIndex == 0 && firstOrChanged(values.values[0]))
                LimitChannels(reply.tap);
            break;
        case RowReply::PresetsPerBank:
            if (firstOrChanged(m_rows.GetPresetsPerBank()))
                for (const bool tap : { true, false })
                    if (m_rows.Column(tap).category.replyCount > 0)
                        FillColumn(tap);
            break;
        case RowReply::CategoryColour:
        case RowReply::None: break;
    }
}

// A row the player changed: the choice, a step or a reset goes to the parameter the row is bound to.
void FcSwitchEditor::OnRowControlChanged(LUMPaintedDropDown* dropDown)
{
    const int layout = m_rows.GetLayout();
    const int sw = m_rows.GetSwitch();
    for (const bool tap : { true, false })
    {
        const auto& column = m_columns[tap ? 0 : 1];
        int parameter = -1;
        if (dropDown == column.category)
            parameter = RowMirror::CategoryParameter(tap, layout, sw);
        else if (dropDown == column.function)
            parameter = RowMirror::FunctionParameter(tap, layout, sw);
        else if (dropDown == column.display)
            parameter = RowMirror::DisplayParameter(tap, layout, sw);
        for (int k = 0; k < fcparam::kValueCount; ++k)
            if (dropDown == column.values[static_cast<size_t>(k)])
                parameter = RowMirror::ValueParameter(tap, layout, sw, k);
        if (parameter < 0)
            continue;
        const auto code = dropDown->GetChangeCode();
        if (code == ParamChangeCode::ValueChanged)
            SendValue(parameter, dropDown->GetChosenId(), true);
        else if (code >= ParamChangeCode::StepUp && code <= ParamChangeCode::StepDownAlternate)
        {
            static constexpr juce::uint32 kStepCommands[] = { 10, 12, 11, 13 };
            SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(parameter),
                           kStepCommands[code - ParamChangeCode::StepUp], 0.0f },
                         true, nullptr);
        }
        else if (code == ParamChangeCode::DoubleClick)
            SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(parameter),
                           comm::CommandIds::kResetValue, 0.0f },
                         false, nullptr);
        return;
    }
}

// Eleven characters, one a parameter, printable ASCII ("?" for any other) and 0 after the end.
void FcSwitchEditor::SendCustomLabel(bool tap, const juce::String& text)
{
    const auto trimmed = text.trim();
    for (int c = 0; c < fcparam::kCustomLabelLength; ++c)
    {
        int code = 0;
        if (c < trimmed.length())
            code = trimmed[c] >= ' ' && trimmed[c] <= '~' ? static_cast<int>(trimmed[c]) : '?';
        SendValue(RowMirror::CustomParameter(tap, m_rows.GetLayout(), m_rows.GetSwitch(), c), code, false);
    }
}

void FcSwitchEditor::SendValue(int parameterId, int value, bool coalesce)
{
    SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(parameterId), comm::CommandIds::kSetValue,
                   static_cast<float>(value) },
                 coalesce, nullptr);
}
}
