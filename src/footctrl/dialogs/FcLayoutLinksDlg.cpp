/*
 * Shows and edits where one switch of a layout leads on tap and on hold, as a layout link and a
 * view link for each controller. The constructor builds the drop-downs from the skin and fills
 * their lists once. Show then binds them to the parameters of the given layout and switch, which
 * has to happen before ReadDueValues can ask for the right values. Replies come back through
 * ShowLink, and user changes go out through SendLinkChange. An unbound paramId keeps a drop-down
 * out of both reading and sending.
 */
#include "footctrl/dialogs/FcLayoutLinksDlg.h"
#include "app/GuardedXml.h"
#include "comm/wire/CommandIds.h"
#include "controls/LabelBuilder.h"
#include "device/NexoDeviceManager.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "skin/SkinManager.h"

namespace footctrl
{
namespace
{
const char* const kCaptionNames[] = { "labelDescription", "labelTap", "labelHold", "labelTapView", "labelHoldView" };
// The index in this list is cast to LinkKind, so the names have to stay in the order of the enum.
const char* const kLinkNames[kLinkKinds] = { "ddTapLayout", "ddHoldLayout", "ddTapView", "ddHoldView" };
const char* const kChoiceTip = "Click to show menu.";

bool IsCaptionName(const juce::String& name)
{
    for (const auto* caption : kCaptionNames)
        if (name == caption)
            return true;
    return false;
}

bool IsView(LinkKind kind)
{
    return kind == LinkKind::TapView || kind == LinkKind::HoldView;
}

juce::Point<int> LinkPositionOf(const juce::XmlElement& element)
{
    const auto parts = juce::StringArray::fromTokens(element.getStringAttribute("bounds"), ",", "");
    return { parts[0].getIntValue(), parts[1].getIntValue() };
}

// The kind and controller a skin name gives, as "ddHoldView3"; false for any other name.
bool LinkOfName(const juce::String& name, int& kind, int& controller)
{
    // The loop variable is also the result: "ddHoldView3" stops at kind 3 and gives controller 2.
    // After a false return both outputs may hold leftover values.
    for (kind = 0; kind < kLinkKinds; ++kind)
        if (name.startsWith(kLinkNames[kind]))
        {
            const auto number = name.substring(juce::String(kLinkNames[kind]).length());
            controller = number.getIntValue() - 1;
            // A name without a number, such as "ddTapView", reads as 0 and gives controller -1,
            // which the range check refuses. The digit check turns away names like "ddTapView2x".
            return number.containsOnly("0123456789") && juce::isPositiveAndBelow(controller, kLinkControllers);
        }
    return false;
}
}

FcLayoutLinksDlg::FcLayoutLinksDlg(const panels::FcDialogLinks& links)
    : panels::FcOverlayDialog(links, "FcLayoutLinksDlg")
{
    m_conversation.Replies().getInteger.Register([this](const comm::ParamValueEntry& entry) { ShowLink(entry); });
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    // Has to run first, since the tooltips, lists and focus order below go to the drop-downs it
    // makes.
    ReadSkinWidgets();
    const auto layouts = LayoutLinkChoices();
    const auto views = ViewLinkChoices();
    for (auto* dropDown : DropDowns())
        dropDown->setTooltip(kChoiceTip);
    for (int kind = 0; kind < kLinkKinds; ++kind)
        for (const auto& link : m_choices[static_cast<size_t>(kind)])
            if (link != nullptr)
            {
                const auto& choices = IsView(static_cast<LinkKind>(kind)) ? views : layouts;
                juce::Array<bool> noFlags;
                // One flag for each choice, all false, to match the length of the lists.
                noFlags.insertMultiple(0, false, choices.texts.size());
                link->SetItems(choices.prefixes, choices.texts, choices.values, noFlags, -1);
            }
    // Tap layout and view of each controller, then hold layout and view.
    int order = 1;
    for (auto pair : { std::pair { LinkKind::TapLayout, LinkKind::TapView },
                       std::pair { LinkKind::HoldLayout, LinkKind::HoldView } })
        for (int controller = 0; controller < kLinkControllers; ++controller)
            for (auto kind : { pair.first, pair.second })
                if (auto* link = GetLink(kind, controller))
                    link->setExplicitFocusOrder(order++);
}

FcLayoutLinksDlg::~FcLayoutLinksDlg() = default;

void FcLayoutLinksDlg::ReadSkinWidgets()
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection("FcLayoutLinksDlg") : nullptr;
    if (section == nullptr)
        return;
    const auto body = m_frame.body.getPosition();
    // Index 0 is the look for layout links and 1 the one for view links. Both are collected in the
    // first pass, before any link is made.
    const juce::XmlElement* looks[2] = { nullptr, nullptr };
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "dd_props_layout")
            looks[0] = widget;
        else if (name == "dd_props_view")
            looks[1] = widget;
        else if (IsCaptionName(name))
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, widget, props);
            auto caption = controls::CreateLabel(props);
            caption->setBounds(props.bounds + body);
            caption->setWantsKeyboardFocus(false);
            // Lets mouse clicks pass through the caption to whatever lies beneath it.
            caption->setInterceptsMouseClicks(false, false);
            addAndMakeVisible(*caption);
            m_captions.push_back(std::move(caption));
        }
    }
    for (const auto* tag : { "Widget-layout", "Widget-view" })
        for (const auto* widget : app::ChildrenByTag(*section, tag, app::TagCase::ignored))
        {
            int kind = 0, controller = 0;
            // The look follows the element's tag, while the kind, and with it the list of choices,
            // follows its name.
            const auto* look = looks[juce::String(tag) == "Widget-view" ? 1 : 0];
            // An element whose look is missing or whose name gives no link is skipped, so its
            // place in m_choices stays null.
            if (look == nullptr || !LinkOfName(widget->getStringAttribute("name"), kind, controller))
                continue;
            paramctrl::DropDownKindProps props;
            paramctrl::ReadDropDownCtrlProps(m_links.skin, look, props);
            jassert(m_links.prompts != nullptr);
            auto link = paramctrl::CreateDropDownCtrl(props, *m_links.prompts);
            link->setTopLeftPosition(LinkPositionOf(*widget) + body);
            link->SetParamName(widget->getStringAttribute("label"));
            link->setWantsKeyboardFocus(true);
            link->setHasFocusOutline(true);
            link->BindListener(this);
            addAndMakeVisible(*link);
            // The dialog owns the link from here on. A second element with the same name replaces
            // the first.
            m_choices[static_cast<size_t>(kind)][static_cast<size_t>(controller)] = std::move(link);
        }
}

// Null means that the controller is out of range or the skin has no such link, so callers have to
// test the result.
paramctrl::KvDropDownCtrl* FcLayoutLinksDlg::GetLink(LinkKind kind, int controller) const
{
    if (!juce::isPositiveAndBelow(controller, kLinkControllers))
        return nullptr;
    jassert(static_cast<size_t>(kind) < m_choices.size());
    return m_choices[static_cast<size_t>(kind)][static_cast<size_t>(controller)].get();
}

std::vector<paramctrl::KvDropDownCtrl*> FcLayoutLinksDlg::DropDowns() const
{
    std::vector<paramctrl::KvDropDownCtrl*> all;
    for (const auto& kind : m_choices)
        for (const auto& link : kind)
            if (link != nullptr)
                all.push_back(link.get());
    return all;
}

// Points the existing drop-downs at another layout and switch, then shows the frame. Waiting
// requests are cancelled first, and each link's own request state is cleared so that its value is
// read for the new parameter.
void FcLayoutLinksDlg::Show(int layout, int switchIndex)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_conversation.CancelPending();
    juce::String gateMessage;
    // Without a device, views count as supported and are bound like the layouts.
    bool viewsSupported = true;
    if (m_links.device != nullptr)
    {
        m_conversation.GetCodec().model = m_links.device->GetModelId();
        viewsSupported = m_links.device->Features().IsLayoutLinkViewSupported(gateMessage);
    }
    for (int kind = 0; kind < kLinkKinds; ++kind)
        for (int controller = 0; controller < kLinkControllers; ++controller)
        {
            auto* link = GetLink(static_cast<LinkKind>(kind), controller);
            if (link == nullptr)
                continue;
            link->valueRequest.Clear();
            if (IsView(static_cast<LinkKind>(kind)))
            {
                link->setEnabled(viewsSupported);
                // Leaving the link unbound keeps ReadDueValues and SendLinkChange away from it.
                // The tooltip then carries the message from the feature check, and "--" stands in
                // for a value.
                if (!viewsSupported)
                {
                    link->effectId = 0;
                    link->paramId = kUnbound;
                    link->setTooltip(gateMessage);
                    link->ShowText("--");
                    continue;
                }
                // Puts the usual tooltip back, since an earlier Show may have left the gate
                // message there.
                link->setTooltip(kChoiceTip);
            }
            const auto param = LayoutLinkParam(static_cast<LinkKind>(kind), controller, layout, switchIndex);
            link->effectId = param.effectId;
            link->paramId = param.paramId;
        }
    if (auto* title = GetTitleLabel())
        title->setText(LayoutLinksTitle(layout, switchIndex), juce::dontSendNotification);
    ShowFrame();
    if (auto* first = GetLink(LinkKind::TapLayout, 0); first != nullptr && first->isShowing())
        first->grabKeyboardFocus();
}

void FcLayoutLinksDlg::ReadDueValues(juce::uint32 nowMs)
{
    for (auto* link : DropDowns())
        if (link->paramId != kUnbound && link->valueRequest.ShouldSend(nowMs))
            m_conversation.SendCommand27(link->effectId, link->paramId);
}

// Matches the effect id as well as the parameter number, because LayoutLinkParam supplies both for
// each link. A reply that fits no current binding is ignored.
void FcLayoutLinksDlg::ShowLink(const comm::ParamValueEntry& entry)
{
    for (auto* link : DropDowns())
        if (link->paramId == entry.parameterId && link->effectId == entry.effectId)
        {
            link->valueRequest.Clear();
            link->SetSelectedId(static_cast<uint32_t>(entry.integerValue), false);
            return;
        }
}

void FcLayoutLinksDlg::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value)
{
    SendLinkChange(widget, ValueChanged, value);
}

// An action carries no value of its own, so an empty one goes along and the request is worked out
// from the link and the action code.
void FcLayoutLinksDlg::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    SendLinkChange(widget, action, {});
}

// Common path for changed values and actions. A widget that is not one of the links, or a link
// left unbound by Show, sends nothing, and neither does a change that yields no request.
void FcLayoutLinksDlg::SendLinkChange(LUMEffectParam& widget, ParamChangeCode code, const ParamWireValue& value)
{
    const auto all = DropDowns();
    const auto found = std::find(all.begin(), all.end(), &widget);
    if (found == all.end() || (*found)->paramId == kUnbound)
        return;
    auto& link = **found;
    if (const auto request = panels::RequestForControlChange(link, code, value, m_links.effects))
        m_conversation.SetParameter({ link.effectId, link.paramId, request->command, request->value },
                                    request->coalesce, nullptr);
}
}
