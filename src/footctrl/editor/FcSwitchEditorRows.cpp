#include "app/NexoGlobalConfiguration.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/ParamChangeCode.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "footctrl/editor/FcSwitchEditor.h"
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
    if (dropDown == nullptr)
        return;
    dropDown->numericMode = list.numeric ? 1 : 0;
    dropDown->showShortText = list.presets;
    const auto& shortTexts = list.presets ? list.shortTexts : list.texts;
    auto* pickable = dynamic_cast<paramctrl::KvDropDownCtrl*>(dropDown);
    if (pickable != nullptr)
        pickable->Configure(list.presets ? presetPicker : nullptr, shortTexts, list.texts, list.ids, {}, -1);
    else
        dropDown->SetItems(shortTexts, list.texts, list.ids, {}, -1);
    if (list.numeric)
        dropDown->setTooltip("Double-click to enter value.");
    else if (!list.presets)
        dropDown->setTooltip("Click to show menu.");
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
    RefreshPlaceholderButtons();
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
        ShowList(column.values[k], column.fill.values[k], values.values[k].value, m_presetPicker);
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
        ShowList(column.values[k], column.fill.values[k], values.values[k].value, m_presetPicker);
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
        case RowReply::ControllerNumbering:
            if (firstOrChanged(m_rows.GetControllerNumbering()))
                SetShowAs(m_showAs);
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
