/*
 * Runs the layout editor as a polling loop around a set of mirrors. RefreshFromDevice collects the
 * due requests from the row, layout and EZ mirrors and sends them; replies come back through
 * ShowTextReply and ShowIndexReply, which store them in the mirrors and then redraw widgets from
 * there. SelectLayout restarts the loop with a full read. The widgets therefore show what the
 * mirrors hold, not what was last sent.
 */
#include "footctrl/editor/FcSwitchEditor.h"
#include "app/UiPrompts.h"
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

// Without operations of their own in the links, the editor runs those of the device model.
std::unique_ptr<FcOperations> DeviceOperationsFor(const FcSwitchEditorLinks& links)
{
    // Null when the links bring their own operations or there is no device.
    return links.operations == nullptr && links.device != nullptr ? MakeDeviceOperations(*links.device) : nullptr;
}

// Works on a copy, so the caller's links stay unchanged. The copy holds a plain pointer, and the
// editor's m_deviceOperations keeps the object behind it alive.
FcSwitchEditorLinks WithOperations(FcSwitchEditorLinks links, FcOperations* deviceOperations)
{
    if (deviceOperations != nullptr)
        links.operations = deviceOperations;
    return links;
}
}

// The initialisers build on one another: m_links needs m_deviceOperations, and the clipboards,
// files and menus need m_links, also through Prompts(). The members must be declared in that
// order. Without any operations, the clipboards and files stay null and the menus are given null
// pointers.
FcSwitchEditor::FcSwitchEditor(const FcSwitchEditorLinks& links)
    : m_conversation(appui::CommContextOf(links)), m_deviceOperations(DeviceOperationsFor(links)),
      m_links(WithOperations(links, m_deviceOperations.get())),
      m_clipboards(m_links.operations != nullptr
                       ? std::make_unique<LayoutClipboards>(*m_links.operations, Prompts(), this)
                       : nullptr),
      m_files(m_links.operations != nullptr ? std::make_unique<LayoutFileTransfer>(LayoutFileTransfer::Links {
                  *m_links.operations, Prompts(), *this, m_conversation.GetCodec(), m_links.settings, m_links.device })
                                            : nullptr),
      m_layout(m_widgets, { [this] { return m_mirror.GetLayout(); }, [this](int layout) { ChangeLayout(layout); },
                            [this](const juce::String& name) { SendLayoutName(name); }, [this] { ToggleShowEdits(); },
                            [this] { ToggleEzMode(); }, [this] { ShowHelp(kShowEditsHelp); },
                            [this](juce::Button* button) { m_menus.ShowLayoutMenu(button); },
                            [this](juce::Button* button) { m_menus.ShowLayoutChooser(button); } }),
      m_override({ m_widgets, m_rows, [this]() -> const TrackedValue& { return CurrentOverride(); },
                   [this](int value) { WriteOverride(value); }, m_links.editPerPresetSwitch }),
      m_menus({ m_mirror, Prompts(), *this, m_clipboards.get(), m_files.get(), [this] { return m_currentSwitch; },
                [this](int layout) { ChangeLayout(layout); }, [this](int value) { WriteOverride(value); } })
{
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowTextReply(entry); });
    m_conversation.Replies().getInteger.Register([this](const comm::ParamValueEntry& entry) { ShowIndexReply(entry); });
    m_unscaledBounds = UnscaledBounds();
    setBounds(m_unscaledBounds);
    setWantsKeyboardFocus(true);
    // Device operations exist only when the links hold a device, so the pointer needs no check of
    // its own. An editor given its own operations does not listen to the device.
    if (m_deviceOperations != nullptr)
        m_links.device->addChangeListener(this);
}

FcSwitchEditor::~FcSwitchEditor()
{
    // Must test the same condition as the constructor, or the device would keep a pointer to a
    // destroyed listener.
    if (m_deviceOperations != nullptr)
        m_links.device->removeChangeListener(this);
}

// Already called while the constructor's initialisers run, so it may rely on nothing but m_links.
app::UiPrompts& FcSwitchEditor::Prompts() const
{
    jassert(m_links.prompts != nullptr);
    return *m_links.prompts;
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
    // The parameter the device names is taken only if it belongs to the Foot Controller effect,
    // because the EZ mirror asks for and accepts values of that effect alone. In other cases the
    // usual parameter stays in force.
    m_ez.SetSelectedSwitchParameter(
        fw0605 && selectedEffect == fcparam::kFootControllerEffect ? selectedParameter : fcparam::EzSelectedSwitch);
    m_rows.ReadControllerNumbering(
        m_links.effects != nullptr
        && m_links.effects->FindParamDef(RowMirror::kGlobalEffect, RowMirror::kControllerNumbering) != nullptr);
    // Comes last, so that the full read it orders uses the parameters settled above. Selecting the
    // layout already held still forces that read.
    SelectLayout(m_mirror.GetLayout());
}

void FcSwitchEditor::HideEditor()
{
    setVisible(false);
    // Pending requests are dropped before EZ mode is switched off; the other way round, the cancel
    // could take that write with it.
    m_conversation.CancelPending();
    if (IsEzMode())
        m_conversation.SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(fcparam::EzMode),
                                      comm::CommandIds::kSetValue, 0.0f },
                                    false, nullptr);
}

void FcSwitchEditor::SelectLayout(int layout)
{
    m_mirror.SelectLayout(layout);
    // From here on the layout is read back from the mirror instead of the argument, so the rows,
    // the device and the widgets agree on one value.
    m_rows.Bind(m_mirror.GetLayout(), m_currentSwitch);
    ClearFunctionRows();
    m_override.ForgetDismissal();
    // The flag makes the next cycle ask for everything, and the zero time makes that cycle due
    // without waiting for the poll interval. It still waits until the editor is visible, no dialog
    // is shown and the queue is short enough.
    m_refreshAll = true;
    m_lastCycleMs = 0;
    // The displays the device reports are those of the layout it was last told of.
    m_conversation.SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(fcparam::LcdLayout),
                                  comm::CommandIds::kSetValue, static_cast<float>(m_mirror.GetLayout()) },
                                false, nullptr);
    // Shows what the mirror already knows of this layout until the replies arrive.
    RefreshLayoutWidgets();
    RefreshSwitchWidgets();
}

void FcSwitchEditor::SetSwitchDisplayMode(bool lcd)
{
    m_lcdView = lcd;
    for (auto& footSwitch : m_switches)
        if (footSwitch != nullptr)
            footSwitch->SetLayoutView(lcd);
    // The two buttons act as an opposed pair. Their states are set without notification, so this
    // does not set off their listeners. A button that is not found is passed over.
    if (auto* button = GetWidgetButton("btnFunctionLcd"))
        button->setToggleState(lcd, juce::dontSendNotification);
    if (auto* button = GetWidgetButton("btnFunctionFuncs"))
        button->setToggleState(!lcd, juce::dontSendNotification);
}

void FcSwitchEditor::RefreshFromDevice(std::uint32_t nowMs, std::uint32_t pollIntervalMs, int queuedRequests,
                                       bool dialogShown)
{
    // An interval of 0 stops the cycles. The unsigned difference stays right when the millisecond
    // counter wraps: from 0xFFFFFFF0 to 0x10 is 32 ms. With an interval of 500, a cycle is due
    // after 501 ms.
    const bool cycleDue = isVisible() && !dialogShown && pollIntervalMs != 0
                          && (m_lastCycleMs == 0 || nowMs - m_lastCycleMs > pollIntervalMs)
                          && queuedRequests <= kQueueLimit;
    if (cycleDue)
    {
        // Zero means "due at once", so a clock reading of exactly 0 is stored as 1.
        m_lastCycleMs = nowMs == 0 ? 1 : nowMs;
        RequestValues(m_rows.TakeDueRequests(nowMs, m_refreshAll, m_rowsView.ShownValueRows(true),
                                             m_rowsView.ShownValueRows(false)));
        RequestValues(m_mirror.TakeDueRequests(nowMs, m_refreshAll));
        RequestValues(m_mirror.TakeDueOverrideRequests(nowMs, m_refreshAll));
        RequestValues(m_ez.TakeDueRequests(nowMs, m_refreshAll));
        // Cleared only after all the mirrors have seen it. A full read ordered while no cycle can
        // run stays pending until one does.
        m_refreshAll = false;
        m_conversation.FlushCoalescing();
    }
    // Runs on every call, even with the editor hidden or a dialog open, so transactions under way
    // are still attended to.
    m_conversation.PollTransactions();
}

void FcSwitchEditor::RequestValues(const std::vector<FcRequest>& requests)
{
    for (const auto& request : requests)
    {
        if (request.text)
            m_conversation.SendCommand26(request.effectId, request.parameterId);
        else
            m_conversation.SendCommand27(request.effectId, request.parameterId);
    }
}

void FcSwitchEditor::ShowTextReply(const comm::ParamValueEntry& entry)
{
    // A controller's layout and view come as continuous values, whose integer the request layer leaves at 0: their
    // numbers are the replies' texts.
    if (entry.effectId == fcparam::kFootControllerEffect)
        FollowShowEdits(entry.parameterId, entry.text.trim().getIntValue());
    // The reply to a paste's last parameter: the whole switch is read back.
    if (entry.effectId == fcparam::kFootControllerEffect && entry.parameterId == m_awaitedPasteParameter)
    {
        // Back to no awaited parameter, so one paste orders one full read.
        m_awaitedPasteParameter = -1;
        m_refreshAll = true;
    }
    // The rows have first claim on a text: one they take ends here and does not reach the layout
    // mirror.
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

void FcSwitchEditor::ShowIndexReply(const comm::ParamValueEntry& entry)
{
    if (entry.effectId == fcparam::kFootControllerEffect)
        FollowShowEdits(entry.parameterId, entry.integerValue);
    // The current switch's tap category and function feed both its rows and its ring.
    const auto rowReply = m_rows.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue);
    // Unlike with a text, there is no return here: a value the rows take goes on to the mirrors
    // below, since a switch's ring may need it too.
    if (rowReply.what != RowReply::None)
    {
        OnRowReply(rowReply);
        m_override.RefreshPlaceholders();
    }
    // A category's colour can be the default ring of several switches, so they are all redrawn.
    if (rowReply.what == RowReply::CategoryColour)
        RefreshSwitchWidgets();
    // The layout mirror is offered the value only if it is not an EZ one. A merely stored EZ value
    // changes nothing on screen until EZ mode or the EZ layout is next reported.
    const auto ezReply = m_ez.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue);
    if (ezReply == EzModeMirror::Reply::Display)
        RefreshEzMode();
    else if (ezReply == EzModeMirror::Reply::None
             && m_mirror.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue))
        RefreshSwitchWidgets();
}

void FcSwitchEditor::RefreshLayoutWidgets()
{
    m_layout.Refresh(m_mirror.GetLayout(), GetShownLayoutName());
}

const TrackedValue& FcSwitchEditor::CurrentOverride() const
{
    // Looked up on each call, so the override widgets follow a change of switch without being
    // bound again.
    return m_mirror.GetSwitch(m_currentSwitch).presetOverride;
}

juce::String FcSwitchEditor::GetShownLayoutName() const
{
    return m_mirror.GetLayoutName(m_mirror.GetLayout()).text;
}

void FcSwitchEditor::RefreshSwitchWidgets()
{
    // Fetched once for the whole pass, as the category colours are the same for each switch.
    int defaults[CategoryRingColours::kCount] = {};
    m_rows.GetCategoryColours(defaults);
    for (auto& widget : m_switches)
    {
        auto* footSwitch = widget.get();
        if (footSwitch == nullptr)
            continue;
        // The widget's own index counts, not its place in the list, which need not match the
        // switch number.
        const int sw = footSwitch->GetIndex();
        const auto& summary = m_mirror.GetSwitch(sw);
        footSwitch->SetTexts(summary.lcd.text, summary.lcd.secondText);
        // Until the device has reported a ring colour, the ring stays transparent instead of
        // showing an unread value as if it were real.
        footSwitch->SetRingColour(summary.ringColour.replyCount > 0 ? RingColourOf(m_mirror.EffectiveRing(sw, defaults))
                                                                    : juce::Colours::transparentBlack);
        const auto& presetOverride = summary.presetOverride;
        // Presets are stored from 0 and shown from 1: a value of 41 reads "Override: PP# 42". A
        // negative or unreported value clears the text.
        footSwitch->SetOverrideText(presetOverride.replyCount > 0 && presetOverride.value >= 0
                                        ? "Override: PP# " + juce::String(presetOverride.value + 1)
                                        : juce::String());
    }
    // The swatches and the override controls concern only the current switch, so they are
    // refreshed once, outside the loop.
    m_swatches.Refresh(m_mirror.GetSwitch(m_currentSwitch).ringColour);
    m_override.Refresh();
}

// The widget that shows switch sw in the current arrangement.
FootswitchCtrl* FcSwitchEditor::GetSwitch(int sw) const
{
    for (const auto& widget : m_switches)
        if (widget != nullptr && widget->GetIndex() == sw)
            return widget.get();
    // The current arrangement has no widget for this switch, so callers must expect null.
    return nullptr;
}

void FcSwitchEditor::paint(juce::Graphics& g)
{
    // The fill has to come first, as it covers the whole component and the panels are drawn over
    // it.
    g.fillAll(kEditorFill);
    m_layout.Paint(g);
    for (const auto* field : { &m_switchesField, &m_functionsField })
        controls::PaintSkinPanel(g, *field);
}

bool FcSwitchEditor::keyPressed(const juce::KeyPress& key)
{
    // Returning false lets JUCE offer the key to the parent component.
    if (key != juce::KeyPress::escapeKey)
        return false;
    HideEditor();
    return true;
}

void FcSwitchEditor::ApplyScale(bool apply)
{
    // Falls back to the present bounds when the recorded ones are empty.
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    // Scaling goes through the transform, so the bounds and the child positions stay in unscaled
    // units: at 1.5, a width of 1000 appears as 1500. With apply false, the current transform is
    // left alone.
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}
}
