/*
 * Runs a modal-looking panel whose controls exist only while it is open. Opening clears the
 * previous controls, picks a layout page by firmware and hands each created control to AddControl,
 * which owns, watches and places it. User changes come back through the listener methods and leave
 * as requests on m_conversation. Replies return through ShowValue to the control with the same
 * effect and parameter ids. The heartbeat decides which values to ask for again, using the pending
 * state kept on each control and the counters behind m_watched.
 */
#include "panels/overlay/FcOverlayDialog.h"
#include "app/GuardedXml.h"
#include "appui/PanelCommContext.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/LabelBuilder.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "panels/overlay/ConfigPageChoice.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "panels/paramrequests/ParamValueReplies.h"
#include "skin/SkinManager.h"

namespace panels
{
FcOverlayDialog::FcOverlayDialog(const FcDialogLinks& links, const juce::String& sectionName)
    : FcOverlayDialog(links, sectionName, nullptr)
{
}

FcOverlayDialog::FcOverlayDialog(const FcDialogLinks& links, const juce::String& sectionName, const DialogFrame& frame)
    : FcOverlayDialog(links, sectionName, &frame)
{
}

FcOverlayDialog::FcOverlayDialog(const FcDialogLinks& links, const juce::String& sectionName,
                                 const DialogFrame* fixedFrame)
    : m_conversation(appui::CommContextOf(links)), m_links(links),
      m_watched(device::CounterSupportOf(links.device), links.clock != nullptr ? *links.clock : app::Clock::System())
{
    // The conversation gets its query source and reply handler before a control exists; a reply
    // that matches no control is dropped in ShowValue.
    m_conversation.SetBlockValueQueries(&m_watchedQueries);
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowValue(entry); });
    if (links.effects != nullptr)
    {
        m_effectLink = std::make_unique<device::EffectModelLink>(*links.effects);
        m_conversation.UseEffectModel(m_effectLink.get());
    }
    m_unscaledBounds = { 0, 0, DialogFrame::kContentWidth, DialogFrame::kContentHeight };
    setBounds(m_unscaledBounds);
    setWantsKeyboardFocus(false);
    setComponentID("fc." + sectionName);
    // The frame and component ID must be set before ReadSkin, which places the title and button
    // from the panel and builds the button's ID from the dialog's.
    if (fixedFrame != nullptr)
        m_frame = *fixedFrame;
    ReadSkin(sectionName, fixedFrame != nullptr);
    setVisible(false);
}

FcOverlayDialog::~FcOverlayDialog()
{
    // m_controls holds raw pointers, so the array's own destruction would not delete the controls.
    DestroyControls();
    if (m_closeButton != nullptr)
        m_closeButton->removeListener(this);
}

void FcOverlayDialog::ReadSkin(const juce::String& sectionName, bool fixedFrame)
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection(sectionName) : nullptr;
    // Without a section there is no title or close button; a dialog with no fixed frame then keeps
    // an empty panel, so every press counts as outside it.
    if (section == nullptr)
        return;
    if (!fixedFrame)
        m_frame = DialogFrame::Centred(section->getIntAttribute("width"), section->getIntAttribute("height"));
    const auto& panel = m_frame.panel;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "btnClose")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(m_links.skin, widget, props);
            // If the section lists the button twice, the later one replaces the earlier, which
            // must drop its listener before it is destroyed.
            if (m_closeButton != nullptr)
                m_closeButton->removeListener(this);
            m_closeButton = CreateDrawableButton(props);
            m_closeButton->setTopLeftPosition(panel.getX() + widget->getIntAttribute("positionX"),
                                              panel.getY() + widget->getIntAttribute("positionY"));
            m_closeButton->addListener(this);
            m_closeButton->setWantsKeyboardFocus(false);
            m_closeButton->setAlwaysOnTop(true);
            m_closeButton->setComponentID(getComponentID() + ".close");
            addAndMakeVisible(*m_closeButton);
        }
        else if (name == "labelTitle")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, widget, props);
            m_titleLabel = controls::CreateLabel(props);
            m_titleLabel->setBounds(panel.withHeight(DialogFrame::kTitleHeight));
            m_titleLabel->setWantsKeyboardFocus(false);
            // The label spans the whole strip, so it lets presses through to the dialog, where
            // they fall inside the panel and dismiss nothing. The close button stays above it by
            // being always on top.
            m_titleLabel->setInterceptsMouseClicks(false, false);
            addAndMakeVisible(*m_titleLabel);
        }
    }
}

void FcOverlayDialog::OpenWithVariant(const juce::String& variantName)
{
    JUCE_ASSERT_MESSAGE_THREAD
    CloseDialog();
    // Requests and watched blocks of the previous opening are dropped before AddControl fills the
    // set again.
    m_conversation.CancelPending();
    m_watched.Clear();
    // Without a device the default-constructed version still goes into the page choice and the
    // entry filter.
    effects::FirmwareVersion firmware;
    if (m_links.device != nullptr)
    {
        const auto& info = m_links.device->Identity().firmware;
        firmware = effects::FirmwareVersion::FromDevice(info.major, info.minor);
        m_conversation.GetCodec().model = m_links.device->GetModelId();
    }
    // The frame is shown before the controls are made because NumberControls gives focus only to a
    // component that is already showing.
    ShowFrame();
    if (m_links.layouts != nullptr && m_links.controls != nullptr)
    {
        const auto* variant = effects::EffectLayoutManager::FindVariant(
            m_links.layouts->FindEffectLayout(kestrel::kBlockTypeFootController), variantName);
        if (const auto* page = ChooseSettingsPage(variant, firmware))
            for (const auto* entry : EntriesShown(*page, firmware))
                AddControl(
                    m_links.controls->CreateParameterCtrl(kestrel::kEffectIdFootController, entry, nullptr, false));
    }
    NumberControls();
}

void FcOverlayDialog::ShowFrame()
{
    // With zero as the last refresh time, the next heartbeat passes the interval test once the
    // clock itself exceeds the interval, so new controls are read without waiting.
    m_lastRefreshMs = 0;
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);
    // JUCE expects a component to be on screen when it grabs the focus, and a visible dialog may
    // still sit in a hidden parent.
    if (isShowing())
        grabKeyboardFocus();
}

void FcOverlayDialog::AddControl(std::unique_ptr<LUMEffectParam> created)
{
    if (created == nullptr)
        return;
    // Ownership passes from the unique_ptr to m_controls; from here only DestroyControls deletes
    // the control.
    auto* control = created.release();
    control->BindListener(this);
    m_watched.Add(control->effectId);
    m_controls.add(control);
    // The scale is adopted before the position is set below. The casts are needed because a
    // LUMEffectParam need not be resizable or even a component.
    if (auto* zoomable = dynamic_cast<skin::LUMResizableComponent*>(control))
        zoomable->AdoptScaleOf(*this);
    if (auto* component = dynamic_cast<juce::Component*>(control))
    {
        component->setComponentID(getComponentID() + ".param." + juce::String(control->effectId) + "."
                                  + juce::String(control->paramId));
        if (auto* toggle = dynamic_cast<paramctrl::KvToggleCtrl*>(control); toggle != nullptr && toggle->GetButton())
            toggle->GetButton()->setComponentID(component->getComponentID() + ".switch");
        // The count already includes this control, so the first gets 1; JUCE treats 0 as having no
        // explicit order. NumberControls later renumbers without gaps for entries that are not
        // components.
        component->setExplicitFocusOrder(m_controls.size());
        // An entry at (20, 10) in a panel at (340, 266) lands at (360, 304), the 28 pixels of the
        // title strip included.
        component->setTopLeftPosition(component->getX() + m_frame.panel.getX(),
                                      component->getY() + m_frame.panel.getY() + DialogFrame::kTitleHeight);
        addAndMakeVisible(*component);
    }
}

void FcOverlayDialog::NumberControls()
{
    int order = 1;
    juce::Component* focus = nullptr;
    for (auto* control : m_controls)
        if (auto* component = dynamic_cast<juce::Component*>(control))
        {
            component->setExplicitFocusOrder(order++);
            // Labels take a place in the order but are passed over for the initial focus.
            if (focus == nullptr && dynamic_cast<LUMLabelComponent*>(control) == nullptr)
                focus = component;
        }
    if (focus != nullptr && focus->isShowing() && focus->getWantsKeyboardFocus())
        focus->grabKeyboardFocus();
}

void FcOverlayDialog::DestroyControls()
{
    for (auto* control : m_controls)
    {
        // The editor is closed while its control is still whole, and the component leaves the
        // dialog before deletion so that no child pointer outlives it.
        control->CloseValueEditor();
        if (auto* component = dynamic_cast<juce::Component*>(control))
            removeChildComponent(component);
        delete control;
    }
    // The array is emptied at once because FindControl, the refresh and AnyControlEditing all
    // follow its pointers. clearQuick keeps the storage, which the next call releases.
    m_controls.clearQuick();
    m_controls.minimiseStorageOverheads();
}

void FcOverlayDialog::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    setVisible(false);
    setWantsKeyboardFocus(false);
    DestroyControls();
}

bool FcOverlayDialog::AnyControlEditing() const
{
    for (auto* control : m_controls)
        if (control->IsValueEditorOpen())
            return true;
    return false;
}

// The close button, Escape and outside presses all come through here. CloseDialog itself does not
// ask, so calling it directly, as OpenWithVariant does, ends an edit in progress.
void FcOverlayDialog::DismissUnlessEditing()
{
    if (!AnyControlEditing())
        CloseDialog();
}

// Both ids must match, and the first match wins; null when no control has them.
LUMEffectParam* FcOverlayDialog::FindControl(juce::uint16 effectId, juce::uint16 paramId) const
{
    for (auto* control : m_controls)
        if (control->effectId == effectId && control->paramId == paramId)
            return control;
    return nullptr;
}

void FcOverlayDialog::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    // The veil is black at about half opacity, so the content behind stays visible.
    g.fillAll(juce::Colour(0x7F000000));
    g.setColour(juce::Colour(0xFF444444));
    g.fillRoundedRectangle(m_frame.panel.toFloat(), 6.0f);
    g.setColour(juce::Colour(0xFF191919));
    g.fillRoundedRectangle(m_frame.body.toFloat(), 6.0f);
    // A plain rectangle in the same colour covers the body's rounded upper corners, so it meets
    // the title strip squarely while the lower corners stay round.
    g.fillRect(m_frame.body.withHeight(100));
}

void FcOverlayDialog::mouseDown(const juce::MouseEvent& e)
{
    if (m_frame.IsOutside(e.getPosition()))
        DismissUnlessEditing();
}

bool FcOverlayDialog::keyPressed(const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    DismissUnlessEditing();
    // Escape is consumed even when an open editor keeps the dialog up, so it does not travel on to
    // a parent.
    return true;
}

void FcOverlayDialog::buttonClicked(juce::Button* button)
{
    if (button == m_closeButton.get())
        DismissUnlessEditing();
}

void FcOverlayDialog::ApplyScale(bool apply)
{
    skin::LUMResizableComponent::ApplyScale(apply);
    // The button takes its scale from the dialog, so the dialog's own scale has to be applied
    // first. Parameter controls adopt theirs in AddControl.
    if (m_closeButton != nullptr)
        m_closeButton->AdoptScaleOf(*this);
}

void FcOverlayDialog::ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value)
{
    SendChangeOf(control, ValueChanged, value);
}

void FcOverlayDialog::ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t)
{
    // Actions carry no wire value: steps and the reset need none, and a typed value is read from
    // the control when the request is built.
    SendChangeOf(control, action, {});
}

void FcOverlayDialog::SendChangeOf(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value)
{
    // A control without a parameter still reports its changes, but there is nothing to address
    // them to.
    if (control.paramId == kUnbound)
        return;
    const auto request = panels::RequestForControlChange(control, code, value, m_links.effects);
    if (!request)
        return;
    m_conversation.SetParameter({ control.effectId, control.paramId, request->command, request->value },
                                request->coalesce, nullptr);
}

// A reply lands on the control of its own effect and parameter, never on another effect's control that shares
// the parameter id.
void FcOverlayDialog::ShowValue(const comm::ParamValueEntry& entry)
{
    if (auto* control = FindControl(entry.effectId, entry.parameterId))
        panels::ShowValueReply(*control, entry);
}

// The unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFF00 to 0x64
// gives 356, which is past an interval of 200.
void FcOverlayDialog::Refresh(juce::uint32 nowMs, juce::uint32 intervalMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (isVisible() && intervalMs != 0 && nowMs - m_lastRefreshMs > intervalMs)
    {
        // Due values are judged before the counters are marked seen; the other way round, a moved
        // counter would already look old and its controls would not be read.
        ReadDueValues(nowMs);
        m_watched.MarkAllSeen();
        m_conversation.QueryBlockValues();
        m_conversation.FlushCoalescing();
        m_lastRefreshMs = nowMs;
    }
    // Replies are collected outside the condition, so a hidden dialog or a zero interval does not
    // leave them waiting.
    PollTransactions();
}

void FcOverlayDialog::PollTransactions()
{
    m_postedChanges.HandOver();
    m_conversation.PollTransactions();
}

bool FcOverlayDialog::IsDue(LUMEffectParam& control)
{
    if (control.modifierEnabled != 0)
        return true;
    effects::MirroredValue polled;
    // The watched set works on a MirroredValue, so the control's request state is copied in, and
    // only the pending flag, which the check may change, is copied back.
    polled.pending = control.valueRequest.pending;
    polled.requestTime = control.valueRequest.stampMs;
    polled.timeoutMs = control.valueRequest.timeoutMs;
    const bool due = m_watched.IsExpiredFlag(control.effectId, polled);
    control.valueRequest.pending = polled.pending;
    return due;
}

void FcOverlayDialog::ReadDueValues(juce::uint32 nowMs)
{
    for (auto* control : m_controls)
        if (control->paramId != kUnbound && IsDue(*control))
        {
            // The flag and time stamp let IsDue tell an awaited read from one that timed out;
            // ShowValueReply clears the request when the answer arrives.
            control->valueRequest.pending = true;
            control->valueRequest.stampMs = nowMs;
            if (ReadsValueOnly(*control))
                m_conversation.SendCommand27(control->effectId, control->paramId);
            else
                m_conversation.SendCommand26(control->effectId, control->paramId);
        }
}
}
