/*
 * Runs a view of two sets of tiles that mirror slot records on the device. The skin decides which
 * tiles, labels and buttons exist, so the code that uses them allows for null places. Edits go out
 * through the tiles and then set a force flag or clear a widget's pending value request; the next
 * poll taken in RefreshFromDevice reads back the flagged sets and those whose block counter moved.
 * Tiles report to the panel as their listener, and it keeps the watched ids in step with the
 * targets on show. Bulk copies and clears also start a hold-off that delays this read-back.
 */
#include "setlists/perform/PerformCtrlsPanel.h"
#include "app/OperationStatusCodes.h"
#include "controls/LabelBuilder.h"
#include "skin/SkinWidgets.h"
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/EffectManager.h"
#include "paramctrl/NexoControlManager.h"
#include "effects/EffectNames.h"

namespace setlists
{
namespace
{
const juce::Colour kPanelFill { 0xFF2A2A2A };
// Turns a slot number into a row and column in CreateCtrls.
constexpr int kSlotsPerRow = 5;

// The skin's names of the buttons, in the order of ButtonIndex.
const std::array<const char*, PerformCtrlsPanel::ButtonCount> kButtonNames {
    "btnCopy", "btnPaste", "btnCopyToGlobal", "btnCopyToPP", "btnClearPPs", "btnClearGlobals", "btnReset", "btnResetAll"
};
}

// The order matters: the bounds are set before BuildWidgets, which centres the titles on the
// panel's width, and the bubble is added after the tiles so that it lies in front of them. Without
// a clock in the links the system clock serves.
PerformCtrlsPanel::PerformCtrlsPanel(const PerformPanelLinks& links)
    : m_conversation(appui::CommContextOf(links)), m_links(links),
      m_watched(device::CounterSupportOf(links.device), links.clock != nullptr ? *links.clock : app::Clock::System())
{
    m_conversation.Replies().blockDump.Register(
        [this](juce::uint16 effectId, const comm::BlockDumpImage&, const juce::MemoryBlock& data) {
            TakeLibraryBlock(effectId, data);
        });
    setComponentID("perform.panel");
    setBounds(UnscaledBounds());
    setWantsKeyboardFocus(false);
    BuildWidgets();
    paramctrl::SkinFontSet bubble;
    paramctrl::ReadParamValueBubbleProps(
        links.skin, links.skin != nullptr ? links.skin->FindSection("ParamValueBubble") : nullptr, bubble);
    m_bubble = paramctrl::CreateParamValueBubble(bubble);
    m_bubble->setComponentID("perform.bubble");
    addChildComponent(*m_bubble);
    // The two blocks that hold the slot records stay watched for the panel's whole life; Unwatch
    // refuses to drop them. Ids of tile targets come and go through Watch and Unwatch.
    m_watched.Add(kPerformPresetEffect);
    m_watched.Add(kPerformGlobalEffect);
    m_conversation.SetBlockValueQueries(&m_watchedQueries);
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
}

// The tiles are members and are destroyed only after this body has run, so they are detached from
// the panel first and cannot call back into it while it is being taken apart.
PerformCtrlsPanel::~PerformCtrlsPanel()
{
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
    ForEachCtrl([](PerformCtrl& ctrl) { ctrl.SetListener(nullptr); });
    // A pending block means the name dialog may still be waiting on this panel. The panel does not
    // own the dialog, so it is closed here rather than left open behind it.
    if (m_pendingLibraryBlock != nullptr)
        HideLibraryDialog();
    m_conversation.CancelPending();
}

// Walks the skin's widgets in their listed order. Both set fields have to come before
// "ctrlPlacement", because CreateCtrls takes its origin from their bounds at that moment. Names
// that match nothing are skipped.
void PerformCtrlsPanel::BuildWidgets()
{
    const auto* skin = m_links.skin;
    PerformCtrlProps tile;
    ReadPerformCtrlProps(skin, skin != nullptr ? skin->FindSection("PerformCtrl") : nullptr, tile);
    for (const auto* widget : skin::WidgetsOfSection(skin, "PerformCtrlsPanel"))
    {
        const auto name = widget->getStringAttribute("name");
        const auto button = std::find_if(kButtonNames.begin(), kButtonNames.end(),
                                         [&name](const char* buttonName) { return name == buttonName; });
        if (name == "fieldGrid")
            controls::ReadPanelProps(widget, m_gridField);
        else if (name == "fieldPreset")
            controls::ReadPanelProps(widget, m_setFields[0]);
        else if (name == "fieldGlobal")
            controls::ReadPanelProps(widget, m_setFields[1]);
        else if (name == "labelTitle1" || name == "labelTitle2")
        {
            auto& label = AddLabel(*widget);
            // Titles are centred across the panel and keep only the skin's y. On a panel 1280
            // wide, a label 200 wide lands at x = 640 - 100 = 540.
            label.setTopLeftPosition(getWidth() / 2 - label.getWidth() / 2, label.getY());
        }
        else if (name == "labelPreset" || name == "labelGlobal")
            AddLabel(*widget);
        else if (name == "labelTitleArrow")
            BuildTitleArrow(*widget);
        else if (name == "labelPresetArrow")
            BuildLibraryArrow(*widget);
        else if (name == "ctrlPlacement")
        {
            const juce::Point<int> offset { widget->getIntAttribute("x"), widget->getIntAttribute("y") };
            const juce::Point<int> spacing { widget->getIntAttribute("xSpacing"), widget->getIntAttribute("ySpacing") };
            CreateCtrls(tile, false, offset, spacing);
            CreateCtrls(tile, true, offset, spacing);
        }
        else if (button != kButtonNames.end())
            AddButton(*widget, static_cast<size_t>(std::distance(kButtonNames.begin(), button)));
    }

    // Listed in the order of ButtonIndex, like kButtonNames; the three have to change together, or
    // a button would run another's action.
    const std::array<std::function<void()>, ButtonCount> actions { [this] { CopySelected(); },
                                                                   [this] { Paste(); },
                                                                   [this] { CopySet(true); },
                                                                   [this] { CopySet(false); },
                                                                   [this] { ClearSet(false); },
                                                                   [this] { ClearSet(true); },
                                                                   [this] {
                                                                       if (auto* ctrl = FindCtrl())
                                                                           ResetLabel(*ctrl);
                                                                       ResetAllWatches();
                                                                   },
                                                                   [this] { ResetAllLabels(); } };
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] != nullptr)
            m_buttons[i]->onClick = actions[i];
    UpdateButtons();
}

// The returned reference stays valid when m_labels grows, since the vector moves the owning
// pointers and not the labels. Clicks pass through to what lies beneath.
LUMLabelComponent& PerformCtrlsPanel::AddLabel(const juce::XmlElement& widget)
{
    controls::LabelProps props;
    controls::ReadLabelProps(m_links.skin, &widget, props);
    auto label = controls::CreateLabel(props);
    label->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*label);
    m_labels.push_back(std::move(label));
    return *m_labels.back();
}

void PerformCtrlsPanel::BuildTitleArrow(const juce::XmlElement& widget)
{
    if (m_links.controls == nullptr)
        return;
    controls::LabelProps props;
    controls::ReadLabelProps(m_links.skin, &widget, props);
    auto arrow = m_links.controls->CreateMenuArrowLabel(&props);
    arrow->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*arrow);
    m_labels.push_back(std::move(arrow));
}

void PerformCtrlsPanel::AddButton(const juce::XmlElement& widget, size_t index)
{
    jassert(index < m_buttons.size());
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_links.skin, &widget, props);
    auto button = CreatePaintedButton(props);
    // The place in m_buttons then stays null, which the wiring in BuildWidgets and UpdateButtons
    // both check.
    if (button == nullptr)
        return;
    button->setWantsKeyboardFocus(true);
    button->setComponentID("perform." + widget.getStringAttribute("name"));
    addAndMakeVisible(*button);
    m_buttons[index] = std::move(button);
}

// Slots run left to right, then down. Slot 7 gives row 7 / 5 = 1 and column 7 % 5 = 2, so with a
// spacing of 100 by 60 it sits 200 right of and 60 below the origin.
void PerformCtrlsPanel::CreateCtrls(const PerformCtrlProps& tile, bool global, juce::Point<int> offset,
                                    juce::Point<int> spacing)
{
    const auto origin = m_setFields[global ? 1 : 0].bounds.getTopLeft().toInt() + offset;
    for (std::uint32_t slot = 0; slot < kPerformSlotCount; ++slot)
    {
        // A second "ctrlPlacement" in the skin replaces the tiles of the first, which leave the
        // panel before they are destroyed.
        auto& place = m_ctrls[global ? 1 : 0][slot];
        if (place != nullptr)
            removeChildComponent(place.get());
        place = std::make_unique<PerformCtrl>(m_links, tile, slot, global);
        const int row = static_cast<int>(slot) / kSlotsPerRow, column = static_cast<int>(slot) % kSlotsPerRow;
        place->setTopLeftPosition(origin + juce::Point<int>(column * spacing.x, row * spacing.y));
        place->SetListener(this);
        addAndMakeVisible(*place);
    }
}

void PerformCtrlsPanel::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_links.device != nullptr && source == m_links.device)
        OnDeviceStatus(m_links.device->Operations().CurrentStatus(nullptr, nullptr));
}

void PerformCtrlsPanel::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    if (&widget == m_libraryArrow.get() && action == Activated)
        ShowLibraryMenu();
}

// Only the end of a block paste matters here. The reset command goes out before the watches are
// reset, so the forced reads follow it.
void PerformCtrlsPanel::OnDeviceStatus(juce::uint32 status)
{
    if (status != app::kStatusBlockPasteEnd || m_links.device == nullptr)
        return;
    m_links.device->SendResetCommand(kPerformPresetEffect);
    ResetAllWatches();
}

// Resetting the watches forces both sets, so the first poll requests every record even if no
// counter has moved since the panel was last open.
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

// Searches the per-preset set first and returns the first tile toggled on, or null when none is
// selected.
PerformCtrl* PerformCtrlsPanel::FindCtrl() const
{
    for (const auto& set : m_ctrls)
        for (const auto& ctrl : set)
            if (ctrl != nullptr && ctrl->getToggleState())
                return ctrl.get();
    return nullptr;
}

void PerformCtrlsPanel::RefreshFromDevice(juce::uint32 nowMs, juce::uint32 pollIntervalMs, bool overlaysHidden)
{
    if (isVisible() && overlaysHidden)
    {
        // During the hold-off no record or value is requested and only the wait cursor shows.
        // m_waitCursorShown limits the cursor calls to the two changes of state.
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
                m_conversation.QueryBlockValues();
                for (size_t set = 0; set < m_ctrls.size(); ++set)
                {
                    // Index 0 is the per-preset set and 1 the global one, as in m_ctrls and
                    // m_forceRecords. A forced set is read once and its flag dropped; after that
                    // only a moved counter causes another read.
                    const auto storage = set == 1 ? kPerformGlobalEffect : kPerformPresetEffect;
                    if (!m_forceRecords[set] && !IsRecordChanged(storage))
                        continue;
                    m_forceRecords[set] = false;
                    for (auto& ctrl : m_ctrls[set])
                        if (ctrl != nullptr)
                            ctrl->RequestRecord();
                }
                PollValues(nowMs);
                // Has to stay last: IsRecordChanged compares the current counts with the seen
                // ones, so marking them seen any earlier would hide a change from this poll.
                m_watched.MarkAllSeen();
            }
        }
        UpdateButtons();
    }
    // Runs outside the visibility test, so requests already sent are still followed up while the
    // panel is hidden, covered or holding off.
    ForEachCtrl([](PerformCtrl& ctrl) { ctrl.Conversation().PollTransactions(); });
    m_conversation.PollTransactions();
}

// With a seen count of 4 and a current count of 5 the record has changed; equal counts, or an id
// that is not watched, give false.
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
        // A parameter with a modifier is polled every time, whatever the counters say. For the
        // others the watched set decides from the block's id and the state of the widget's last
        // request, copied into a MirroredValue because that is the form it takes.
        const bool due = widget->modifierEnabled != 0 || m_watched.IsExpiredFlag(widget->effectId, polled);
        if (due)
            ctrl.PollValue(nowMs);
    });
}

void PerformCtrlsPanel::UpdateButtons()
{
    const auto* selected = FindCtrl();
    const auto enable = [this](ButtonIndex index, bool enabled) {
        if (auto* button = GetButton(index))
            button->setEnabled(enabled);
    };
    enable(ResetButton, selected != nullptr);
    // Copying needs a filled tile, while pasting and resetting need only a selected one;
    // ResetLabel itself returns early on an empty tile.
    enable(CopyButton, selected != nullptr && selected->GetWidget() != nullptr);
    enable(PasteButton, selected != nullptr && m_clipboardValid);
}

void PerformCtrlsPanel::CopySelected()
{
    const auto* selected = FindCtrl();
    if (selected == nullptr)
        return;
    // Copying an empty tile invalidates the clipboard, so an older record can no longer be pasted.
    // With no tile selected the clipboard is left alone.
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

// Empty source slots are skipped, so the target keeps what it had there: with only slots 0 and 3
// filled, the other eight targets stay unchanged.
void PerformCtrlsPanel::CopySet(bool toGlobal)
{
    for (std::uint32_t slot = 0; slot < kPerformSlotCount; ++slot)
    {
        const auto* source = FindSlot(!toGlobal, slot);
        auto* target = FindSlot(toGlobal, slot);
        if (source != nullptr && target != nullptr && source->GetWidget() != nullptr)
            target->AssignRecord(source->CurrentRecord());
    }
    // The reads are forced now but happen only once the hold-off started below has run out.
    ResetAllWatches();
    m_gate.StartHoldOff(NowMs());
}

// Needs the prompts link. Any answer but Yes returns before a tile, a watch or the hold-off is
// touched.
void PerformCtrlsPanel::ClearSet(bool global)
{
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    const auto message = global ? "Clear Global Performance Controls?" : "Clear Per-Preset Performance Controls?";
    if (!prompts.AskOkCancel(app::UiPrompts::Icon::Info, "Corvane", message, "Yes", "Cancel", this))
        return;
    for (auto& ctrl : m_ctrls[global ? 1 : 0])
        if (ctrl != nullptr)
            ctrl->Clear(true);
    ResetAllWatches();
    m_gate.StartHoldOff(NowMs());
}

// Replaces both captions with the names of the block and the parameter. The record starts as the
// tile's current one, so its other fields are written back as they were. Callers reset the watches
// afterwards, which has the result read back.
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

// Forces both sets of records and clears the pending flag that PollValues passes on when it asks
// whether a value is due. Nothing is sent from here; the next poll does the reading.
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
    jassert(slot < kPerformSlotCount);
    if (!m_links.assignFromEditor)
        return;
    m_links.assignFromEditor(slot, global, widget);
    // Comes after the write, so that the set's records are read again and the tile picks up its
    // new target. Without a handler nothing was written and this is not reached.
    ResetWatch(global ? kPerformGlobalEffect : kPerformPresetEffect);
}

// A record block's id forces the records of its set. Another id clears the pending value request
// of each widget bound to that block, and 0 is ignored.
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

// The calling tile has to have let go of its widget already, or it would count as still showing
// the id. Several tiles can share one block, so the id is dropped only when none is left.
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
    // The ids are copied out first because Clear empties the entries being read. Dropping 100 from
    // the two record blocks, 100 and 101 leaves the record blocks and 101 to be added again.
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
    // The grid field is painted before the two set fields, so they cover it where they overlap.
    controls::PaintSkinPanel(g, m_gridField);
    for (const auto& field : m_setFields)
        controls::PaintSkinPanel(g, field);
}

// Takes the current bounds as the unscaled ones only while none are stored. The transform is set,
// not multiplied, so repeated calls do not add up. It scales about the parent's origin: at 2, a
// top of 147 shows at 294. Without apply the earlier transform stays.
void PerformCtrlsPanel::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}
}
