#include "footctrl/editor/FcSwitchEditor.h"
#include "appui/PanelCommContext.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "footctrl/editor/RingPalette.h"

namespace footctrl
{
namespace
{
const juce::Colour kEditorFill { 0xFF2A2A2A };
}

FcSwitchEditor::FcSwitchEditor(const FcSwitchEditorLinks& links)
    : comm::KvComponentComm(appui::CommContextOf(links)), m_links(links)
{
    m_unscaledBounds = UnscaledBounds();
    setBounds(m_unscaledBounds);
    setWantsKeyboardFocus(true);
    if (m_links.operations == nullptr && m_links.device != nullptr)
    {
        m_deviceOperations = MakeDeviceOperations(*m_links.device);
        m_links.operations = m_deviceOperations.get();
        m_links.device->addChangeListener(this);
    }
    if (m_links.operations != nullptr)
        m_clipboards = std::make_unique<LayoutClipboards>(*m_links.operations, Prompts(), this);
}

FcSwitchEditor::~FcSwitchEditor()
{
    if (m_deviceOperations != nullptr)
        m_links.device->removeChangeListener(this);
}

app::UiPrompts& FcSwitchEditor::Prompts() const
{
    return m_links.prompts != nullptr ? *m_links.prompts : app::UiPrompts::System();
}

void FcSwitchEditor::ShowEditor()
{
    setVisible(true);
    toFront(true);
    FillCategoryLists();
    juce::uint16 numberingEffect = 0, numberingParameter = 0, selectedEffect = 0, selectedParameter = 0;
    const bool fw0605 = m_links.device != nullptr
                        && m_links.device->Features().GetRangesFw0605(numberingEffect, numberingParameter,
                                                                      selectedEffect, selectedParameter);
    m_ez.SetSelectedSwitchParameter(
        fw0605 && selectedEffect == fcparam::kFootControllerEffect ? selectedParameter : fcparam::EzSelectedSwitch);
    m_rows.ReadControllerNumbering(
        m_links.effects != nullptr
        && m_links.effects->FindParamDef(RowMirror::kGlobalEffect, RowMirror::kControllerNumbering) != nullptr);
    SelectLayout(m_mirror.GetLayout());
}

void FcSwitchEditor::HideEditor()
{
    setVisible(false);
    CancelPending();
    if (IsEzMode())
        SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(fcparam::EzMode),
                       comm::CommandIds::kSetValue, 0.0f },
                     false, nullptr);
}

void FcSwitchEditor::SelectLayout(int layout)
{
    m_mirror.SelectLayout(layout);
    m_rows.Bind(m_mirror.GetLayout(), m_currentSwitch);
    ClearFunctionRows();
    m_overlayDismissed = false;
    m_overlayOverride = -2;
    m_refreshAll = true;
    m_lastCycleMs = 0;
    // The displays the device reports are those of the layout it was last told of.
    SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(fcparam::LcdLayout),
                   comm::CommandIds::kSetValue, static_cast<float>(m_mirror.GetLayout()) },
                 false, nullptr);
    RefreshLayoutWidgets();
    RefreshSwitchWidgets();
}

void FcSwitchEditor::SetSwitchDisplayMode(bool lcd)
{
    m_lcdView = lcd;
    for (auto& footSwitch : m_switches)
        if (footSwitch != nullptr)
            footSwitch->SetLayoutView(lcd);
    if (auto* button = GetWidgetButton("btnFunctionLcd"))
        button->setToggleState(lcd, juce::dontSendNotification);
    if (auto* button = GetWidgetButton("btnFunctionFuncs"))
        button->setToggleState(!lcd, juce::dontSendNotification);
}

void FcSwitchEditor::RefreshFromDevice(std::uint32_t nowMs, std::uint32_t pollIntervalMs, int queuedRequests,
                                       bool dialogShown)
{
    const bool cycleDue = isVisible() && !dialogShown && pollIntervalMs != 0
                          && (m_lastCycleMs == 0 || nowMs - m_lastCycleMs > pollIntervalMs)
                          && queuedRequests <= kQueueLimit;
    if (cycleDue)
    {
        m_lastCycleMs = nowMs == 0 ? 1 : nowMs;
        RequestValues(m_rows.TakeDueRequests(nowMs, m_refreshAll, m_rowsView.ShownValueRows(true),
                                             m_rowsView.ShownValueRows(false)));
        RequestValues(m_mirror.TakeDueRequests(nowMs, m_refreshAll));
        RequestValues(m_mirror.TakeDueOverrideRequests(nowMs, m_refreshAll));
        RequestValues(m_ez.TakeDueRequests(nowMs, m_refreshAll));
        m_refreshAll = false;
        FlushCoalescing();
    }
    PollTransactions();
}

void FcSwitchEditor::RequestValues(const std::vector<FcRequest>& requests)
{
    for (const auto& request : requests)
    {
        if (request.text)
            SendCommand26(request.effectId, request.parameterId);
        else
            SendCommand27(request.effectId, request.parameterId);
    }
}

void FcSwitchEditor::OnParamValue(const comm::ParamValueEntry& entry)
{
    // A controller's layout and view come as continuous values, whose integer the request layer leaves at 0: their
    // numbers are the replies' texts.
    if (entry.effectId == fcparam::kFootControllerEffect)
        FollowShowEdits(entry.parameterId, entry.text.trim().getIntValue());
    // The reply to a paste's last parameter: the whole switch is read back.
    if (entry.effectId == fcparam::kFootControllerEffect && entry.parameterId == m_awaitedPasteParameter)
    {
        m_awaitedPasteParameter = -1;
        m_refreshAll = true;
    }
    const auto rowReply = m_rows.ApplyTextReply(entry.effectId, entry.parameterId, entry.text);
    if (rowReply.what != RowReply::None)
    {
        OnRowReply(rowReply);
        return;
    }
    if (m_mirror.ApplyTextReply(entry.effectId, entry.parameterId, entry.text, entry.label,
                                static_cast<int>(sizeof(entry.label))))
    {
        RefreshLayoutWidgets();
        RefreshSwitchWidgets();
    }
}

void FcSwitchEditor::OnCommandReply27(const comm::ParamValueEntry& entry)
{
    if (entry.effectId == fcparam::kFootControllerEffect)
        FollowShowEdits(entry.parameterId, entry.integerValue);
    // The current switch's tap category and function feed both its rows and its ring.
    const auto rowReply = m_rows.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue);
    if (rowReply.what != RowReply::None)
    {
        OnRowReply(rowReply);
        RefreshPlaceholderButtons();
    }
    if (rowReply.what == RowReply::CategoryColour)
        RefreshSwitchWidgets();
    const auto ezReply = m_ez.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue);
    if (ezReply == EzModeMirror::Reply::Display)
        RefreshEzMode();
    else if (ezReply == EzModeMirror::Reply::None
             && m_mirror.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue))
        RefreshSwitchWidgets();
}

void FcSwitchEditor::RefreshLayoutWidgets()
{
    const int layout = m_mirror.GetLayout();
    for (int i = 0; i < fcparam::kLayoutCount; ++i)
        if (auto* button = m_layoutButtons[static_cast<size_t>(i)].get())
            button->setToggleState(i == layout, juce::dontSendNotification);
    if (m_nextLayout != nullptr)
        m_nextLayout->setEnabled(layout < fcparam::kLayoutCount - 1);
    if (m_previousLayout != nullptr)
        m_previousLayout->setEnabled(layout > 0);
    // The device's replies come several times a second, and setting a label's text closes its editor: a field the
    // player is typing in keeps the typing until Return.
    const auto show = [](LUMLabelComponent* field, const juce::String& text) {
        if (field != nullptr && !field->isBeingEdited())
            field->setText(text, juce::dontSendNotification);
    };
    show(m_layoutNumber, juce::String(layout + 1));
    show(m_layoutName, GetShownLayoutName());
}

juce::String FcSwitchEditor::GetShownLayoutName() const
{
    return m_mirror.GetLayoutName(m_mirror.GetLayout()).text;
}

void FcSwitchEditor::RefreshSwitchWidgets()
{
    int defaults[CategoryRingColours::kCount] = {};
    m_rows.GetCategoryColours(defaults);
    for (auto& widget : m_switches)
    {
        auto* footSwitch = widget.get();
        if (footSwitch == nullptr)
            continue;
        const int sw = footSwitch->GetIndex();
        const auto& summary = m_mirror.GetSwitch(sw);
        footSwitch->SetTexts(summary.lcd.text, summary.lcd.secondText);
        footSwitch->SetRingColour(summary.ringColour.replyCount > 0 ? RingColourOf(m_mirror.EffectiveRing(sw, defaults))
                                                                    : juce::Colours::transparentBlack);
        const auto& presetOverride = summary.presetOverride;
        footSwitch->SetOverrideText(presetOverride.replyCount > 0 && presetOverride.value >= 0
                                        ? "Override: PP# " + juce::String(presetOverride.value + 1)
                                        : juce::String());
    }
    RefreshRingSwatches();
    RefreshOverrideRow();
}

// The widget that shows switch sw in the current arrangement.
FootswitchCtrl* FcSwitchEditor::GetSwitch(int sw) const
{
    for (const auto& widget : m_switches)
        if (widget != nullptr && widget->GetIndex() == sw)
            return widget.get();
    return nullptr;
}

LUMPaintedButton* FcSwitchEditor::GetLayoutButton(int layout) const
{
    return layout >= 0 && layout < fcparam::kLayoutCount ? m_layoutButtons[static_cast<size_t>(layout)].get() : nullptr;
}

LUMPaintedButton* FcSwitchEditor::GetWidgetButton(const juce::String& name) const
{
    for (const auto& entry : m_buttons)
        if (entry.name == name)
            return entry.button.get();
    return nullptr;
}

void FcSwitchEditor::paint(juce::Graphics& g)
{
    g.fillAll(kEditorFill);
    for (const auto* field : { &m_layoutField, &m_layoutNameField, &m_switchesField, &m_functionsField })
        controls::PaintSkinPanel(g, *field);
}

bool FcSwitchEditor::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    HideEditor();
    return true;
}

void FcSwitchEditor::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}
}
