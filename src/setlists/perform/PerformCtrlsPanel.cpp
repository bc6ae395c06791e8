#include "setlists/perform/PerformCtrlsPanel.h"
#include "app/OperationStatusCodes.h"
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/EffectManager.h"
#include "effects/EffectNames.h"

namespace setlists
{
namespace
{
const juce::Colour kPanelFill { 0xFF2A2A2A };
const juce::Colour kFieldFill { 0xFF1E1E1E };
const juce::Colour kTitleColour { 0xFFBBBBBB };
const juce::Rectangle<int> kPresetField { 108, 70, 465, 290 };
const juce::Rectangle<int> kGlobalField { 708, 70, 465, 290 };
constexpr int kTileX = 5, kTileY = 42, kSpacingX = 92, kSpacingY = 124;

struct ButtonSpec
{
    const char* text;
    juce::Rectangle<int> bounds;
};
const std::array<ButtonSpec, PerformCtrlsPanel::ButtonCount> kButtonSpecs { {
    { "Copy", { 8, 112, 92, 26 } },
    { "Paste", { 8, 144, 92, 26 } },
    { "Copy >>", { 590, 180, 100, 26 } },
    { "Copy <<", { 590, 212, 100, 26 } },
    { "Clear Per-Preset", { 443, 76, 124, 24 } },
    { "Clear Global", { 1043, 76, 124, 24 } },
    { "Reset Label", { 8, 236, 92, 26 } },
    { "Reset All Labels", { 8, 268, 92, 40 } },
} };
}

PerformCtrlsPanel::PerformCtrlsPanel(const PerformPanelLinks& links)
    : comm::KvComponentComm(appui::CommContextOf(links)), m_links(links),
      m_watched(device::CounterSupportOf(links.device), links.clock != nullptr ? *links.clock : app::Clock::System())
{
    setComponentID("PerformCtrlsPanel");
    setBounds(UnscaledBounds());
    setWantsKeyboardFocus(false);
    BuildWidgets();
    BuildLibraryArrow();
    paramctrl::SkinFontSet bubble;
    paramctrl::ReadParamValueBubbleProps(
        links.skin, links.skin != nullptr ? links.skin->FindSection("ParamValueBubble") : nullptr, bubble);
    m_bubble = paramctrl::CreateParamValueBubble(bubble);
    addChildComponent(*m_bubble);
    m_watched.Add(kPerformPresetEffect);
    m_watched.Add(kPerformGlobalEffect);
    SetBlockValueQueries(&m_watchedQueries);
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
}

PerformCtrlsPanel::~PerformCtrlsPanel()
{
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
    ForEachCtrl([](PerformCtrl& ctrl) { ctrl.SetListener(nullptr); });
    if (m_pendingLibraryBlock != nullptr)
        HideLibraryDialog();
    CancelPending();
}

void PerformCtrlsPanel::BuildWidgets()
{
    const auto addLabel = [this](const juce::String& text, juce::Rectangle<int> bounds, float height) {
        auto label = std::make_unique<juce::Label>(juce::String(), text);
        label->setBounds(bounds);
        label->setFont(juce::Font(height));
        label->setJustificationType(juce::Justification::centred);
        label->setColour(juce::Label::textColourId, kTitleColour);
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
        m_labels.push_back(std::move(label));
    };
    addLabel("Drag a control from the block editor below onto a slot to add it.", { 240, 10, 800, 22 }, 17.0f);
    addLabel("Double-click a caption to edit it.", { 240, 34, 800, 20 }, 15.0f);
    addLabel("Per-Preset Performance Controls", kPresetField.withHeight(30).withTrimmedRight(130), 16.0f);
    addLabel("Global Performance Controls", kGlobalField.withHeight(30).withTrimmedRight(130), 16.0f);

    for (size_t set = 0; set < m_ctrls.size(); ++set)
    {
        const bool global = set == 1;
        const auto origin = (global ? kGlobalField : kPresetField).getTopLeft() + juce::Point<int>(kTileX, kTileY);
        for (std::uint32_t slot = 0; slot < kPerformSlotCount; ++slot)
        {
            auto ctrl = std::make_unique<PerformCtrl>(m_links, slot, global);
            const int row = static_cast<int>(slot / 5), column = static_cast<int>(slot % 5);
            ctrl->setTopLeftPosition(origin + juce::Point<int>(column * kSpacingX, row * kSpacingY));
            ctrl->SetListener(this);
            addAndMakeVisible(*ctrl);
            m_ctrls[set][slot] = std::move(ctrl);
        }
    }

    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        auto button = std::make_unique<juce::TextButton>(kButtonSpecs[i].text);
        button->setBounds(kButtonSpecs[i].bounds);
        addAndMakeVisible(*button);
        m_buttons[i] = std::move(button);
    }
    m_buttons[CopyButton]->onClick = [this] { CopySelected(); };
    m_buttons[PasteButton]->onClick = [this] { Paste(); };
    m_buttons[CopyToGlobalButton]->onClick = [this] { CopySet(true); };
    m_buttons[CopyToPresetButton]->onClick = [this] { CopySet(false); };
    m_buttons[ClearPresetButton]->onClick = [this] { ClearSet(false); };
    m_buttons[ClearGlobalButton]->onClick = [this] { ClearSet(true); };
    m_buttons[ResetButton]->onClick = [this] {
        if (auto* ctrl = FindCtrl())
            ResetLabel(*ctrl);
        ResetAllWatches();
    };
    m_buttons[ResetAllButton]->onClick = [this] { ResetAllLabels(); };
    UpdateButtons();
}

void PerformCtrlsPanel::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_links.device != nullptr && source == m_links.device)
        OnDeviceStatus(m_links.device->GetOperationStatus(nullptr, nullptr));
    else if (m_libraryArrow != nullptr && source == m_libraryArrow.get()
             && m_libraryArrow->GetChangeCode() == Activated)
        ShowLibraryMenu();
}

void PerformCtrlsPanel::OnDeviceStatus(juce::uint32 status)
{
    if (status != app::kStatusBlockPasteEnd || m_links.device == nullptr)
        return;
    m_links.device->SendResetCommand(kPerformPresetEffect);
    ResetAllWatches();
}

void PerformCtrlsPanel::Open()
{
    ResetAllWatches();
    ForEachCtrl([](PerformCtrl& ctrl) { ctrl.Forget(); });
    setVisible(true);
    toFront(false);
}

void PerformCtrlsPanel::Close()
{
    m_bubble->setVisible(false);
    setVisible(false);
}

PerformCtrl* PerformCtrlsPanel::FindCtrl() const
{
    for (const auto& set : m_ctrls)
        for (const auto& ctrl : set)
            if (ctrl->getToggleState())
                return ctrl.get();
    return nullptr;
}

void PerformCtrlsPanel::RefreshFromDevice(juce::uint32 nowMs, juce::uint32 pollIntervalMs, bool overlaysHidden)
{
    if (isVisible() && overlaysHidden)
    {
        if (m_gate.IsHoldingOff(nowMs))
        {
            if (!m_waitCursorShown)
                setMouseCursor(juce::MouseCursor::WaitCursor);
            m_waitCursorShown = true;
        }
        else
        {
            if (m_waitCursorShown)
                setMouseCursor(juce::MouseCursor::NormalCursor);
            m_waitCursorShown = false;
            if (m_gate.TakePoll(nowMs, pollIntervalMs))
            {
                QueryBlockValues();
                for (size_t set = 0; set < m_ctrls.size(); ++set)
                {
                    const auto storage = set == 1 ? kPerformGlobalEffect : kPerformPresetEffect;
                    if (!m_forceRecords[set] && !IsRecordChanged(storage))
                        continue;
                    m_forceRecords[set] = false;
                    for (auto& ctrl : m_ctrls[set])
                        ctrl->RequestRecord();
                }
                PollValues(nowMs);
                m_watched.MarkAllSeen();
            }
        }
        UpdateButtons();
    }
    ForEachCtrl([](PerformCtrl& ctrl) { ctrl.PollTransactions(); });
    PollTransactions();
}

bool PerformCtrlsPanel::IsRecordChanged(std::uint16_t effectId) const
{
    for (const auto& entry : m_watched.GetEntries())
        if (entry.id == effectId)
            return entry.currentCount != entry.seenCount;
    return false;
}

void PerformCtrlsPanel::PollValues(juce::uint32 nowMs)
{
    ForEachCtrl([&](PerformCtrl& ctrl) {
        auto* widget = ctrl.GetWidget();
        if (widget == nullptr)
            return;
        effects::MirroredValue polled;
        polled.pending = widget->valueRequest.pending;
        polled.requestTime = widget->valueRequest.stampMs;
        const bool due = widget->modifierEnabled != 0 || m_watched.IsExpiredFlag(widget->effectId, polled);
        if (due)
            ctrl.PollValue(nowMs);
    });
}

void PerformCtrlsPanel::UpdateButtons()
{
    const auto* selected = FindCtrl();
    m_buttons[ResetButton]->setEnabled(selected != nullptr);
    m_buttons[CopyButton]->setEnabled(selected != nullptr && selected->GetWidget() != nullptr);
    m_buttons[PasteButton]->setEnabled(selected != nullptr && m_clipboardValid);
}

void PerformCtrlsPanel::CopySelected()
{
    const auto* selected = FindCtrl();
    if (selected == nullptr)
        return;
    m_clipboardValid = selected->GetWidget() != nullptr;
    if (m_clipboardValid)
        m_clipboard = selected->CurrentRecord();
    UpdateButtons();
}

void PerformCtrlsPanel::Paste()
{
    auto* selected = FindCtrl();
    if (selected == nullptr || !m_clipboardValid)
        return;
    selected->AssignRecord(m_clipboard);
    ResetAllWatches();
}

void PerformCtrlsPanel::CopySet(bool toGlobal)
{
    for (std::uint32_t slot = 0; slot < kPerformSlotCount; ++slot)
    {
        const auto& source = GetCtrl(!toGlobal, slot);
        if (source.GetWidget() != nullptr)
            GetCtrl(toGlobal, slot).AssignRecord(source.CurrentRecord());
    }
    ResetAllWatches();
    m_gate.StartHoldOff(NowMs());
}

void PerformCtrlsPanel::ClearSet(bool global)
{
    auto& prompts = m_links.prompts != nullptr ? *m_links.prompts : app::UiPrompts::System();
    const auto message = global ? "Clear Global Performance Controls?" : "Clear Per-Preset Performance Controls?";
    if (!prompts.AskOkCancel(app::UiPrompts::Icon::Info, "Corvane", message, "Yes", "Cancel", this))
        return;
    for (auto& ctrl : m_ctrls[global ? 1 : 0])
        ctrl->Clear(true);
    ResetAllWatches();
    m_gate.StartHoldOff(NowMs());
}

void PerformCtrlsPanel::ResetLabel(PerformCtrl& ctrl)
{
    const auto* widget = ctrl.GetWidget();
    if (widget == nullptr)
        return;
    auto record = ctrl.CurrentRecord();
    juce::String blockName;
    effects::GetEffectName(widget->effectId, blockName);
    record.textA = CleanCaption(blockName);
    juce::String parameterName;
    if (m_links.effects != nullptr)
        m_links.effects->GetParamName(widget->effectId, widget->paramId, false, nullptr, parameterName);
    record.textB = CleanCaption(parameterName);
    ctrl.WriteControlRecord(record);
}

void PerformCtrlsPanel::ResetAllLabels()
{
    ForEachCtrl([this](PerformCtrl& ctrl) { ResetLabel(ctrl); });
    ResetAllWatches();
}

void PerformCtrlsPanel::ResetAllWatches()
{
    m_forceRecords = { true, true };
    ForEachCtrl([](PerformCtrl& ctrl) {
        if (auto* widget = ctrl.GetWidget())
            widget->valueRequest.pending = false;
    });
}

void PerformCtrlsPanel::AssignFromEditor(std::uint32_t slot, bool global, LUMEffectParam& widget)
{
    if (!m_links.assignFromEditor)
        return;
    m_links.assignFromEditor(slot, global, widget);
    ResetWatch(global ? kPerformGlobalEffect : kPerformPresetEffect);
}

void PerformCtrlsPanel::ResetWatch(std::uint16_t effectId)
{
    if (effectId == kPerformPresetEffect)
        m_forceRecords[0] = true;
    else if (effectId == kPerformGlobalEffect)
        m_forceRecords[1] = true;
    else if (effectId != 0)
        ForEachCtrl([effectId](PerformCtrl& ctrl) {
            if (auto* widget = ctrl.GetWidget(); widget != nullptr && widget->effectId == effectId)
                widget->valueRequest.pending = false;
        });
}

void PerformCtrlsPanel::Unwatch(std::uint16_t effectId)
{
    if (effectId == kPerformPresetEffect || effectId == kPerformGlobalEffect)
        return;
    bool stillShown = false;
    ForEachCtrl([&](PerformCtrl& ctrl) {
        stillShown = stillShown || (ctrl.GetWidget() != nullptr && ctrl.GetWidget()->effectId == effectId);
    });
    if (stillShown)
        return;
    // The set keeps no way to drop one id: it is made anew from the ids still shown.
    std::vector<std::uint16_t> kept;
    for (const auto& entry : m_watched.GetEntries())
        if (entry.id != effectId)
            kept.push_back(entry.id);
    m_watched.Clear();
    for (const auto id : kept)
        m_watched.Add(id);
}

void PerformCtrlsPanel::Watch(std::uint16_t effectId)
{
    m_watched.Add(effectId);
}

void PerformCtrlsPanel::paint(juce::Graphics& g)
{
    g.fillAll(kPanelFill);
    g.setColour(kFieldFill);
    g.fillRoundedRectangle(kPresetField.toFloat(), 8.0f);
    g.fillRoundedRectangle(kGlobalField.toFloat(), 8.0f);
}

void PerformCtrlsPanel::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}
}
