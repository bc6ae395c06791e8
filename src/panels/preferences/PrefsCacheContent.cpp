/*
 * Offers three buttons that start read operations on the device model, and reports on them in a
 * bubble. A click arrives through ParamValueChanged and ends in Refresh, which starts the
 * operation and returns. The answer comes back separately: the device broadcasts a change, the
 * page asks for the current status, and HandleDeviceStatus turns it into a bubble, a change of the
 * buttons' enablement, both or neither. The page is registered with the device from its
 * constructor to its destructor.
 */
#include "panels/preferences/PrefsCacheContent.h"
#include "controls/ParamChangeCode.h"
#include "controls/WidgetSkinReader.h"
#include "device/NexoDeviceManager.h"
#include "panels/preferences/PageWidgets.h"
#include "skin/SkinWidgets.h"

namespace panels::preferences
{
namespace
{
// The notes' language ids, by note name.
const std::pair<const char*, juce::uint32> kNoteTexts[] = {
    { "presetNamesNotes", 45 },
    { "cabNamesNotes", 44 },
    { "blockDefsNotes", 46 },
};
// Refresh hands this to the cab name and block definition operations as their argument; the preset
// name operation gets none.
constexpr juce::uint32 kAllItems = 0xFFFFFFFFu;
}

PrefsCacheContent::PrefsCacheContent(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links)
    : PreferencesCategory(name, owner), m_links(links)
{
    // The destructor undoes this under the same null test, so the device must outlive the page.
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
    const std::pair<const char*, std::unique_ptr<LUMPaintedButton>*> buttons[] = {
        { "presetNamesRefreshBtn", &m_presetNames },
        { "cabNamesRefreshBtn", &m_cabNames },
        { "blockDefsRefreshBtn", &m_blockDefs },
    };
    const juce::StringArray labels { "presetNamesLabel", "presetNamesNotes", "cabNamesLabel",
                                     "cabNamesNotes",    "blockDefsLabel",   "blockDefsNotes" };
    for (const auto* widget : skin::WidgetsOfSection(m_links.skin, "PreferencesCache"))
    {
        const auto widgetName = widget->getStringAttribute("name");
        if (widgetName == "snapshotBubble")
            ReadBubbleLook(*widget);
        else if (labels.contains(widgetName))
        {
            // add() returns the pointer it was given, so a label that could not be built comes
            // back as null and is passed over.
            if (auto* label = m_labels.add(BuildStringLabel(m_links.skin, *widget).release()))
            {
                addAndMakeVisible(*label);
                // m_notes only points at labels that m_labels owns, and shares its index with
                // kNoteTexts. "cabNamesNotes" goes to m_notes[1], and UpdateControls later gives
                // that slot text 44. The two arrays must keep the same length and order.
                for (size_t i = 0; i < m_notes.size(); ++i)
                    if (widgetName == kNoteTexts[i].first)
                        m_notes[i] = label;
            }
        }
        for (const auto& [buttonName, field] : buttons)
            if (widgetName == buttonName && (*field = BuildFocusButton(m_links.skin, *widget, this)) != nullptr)
                addAndMakeVisible(**field);
    }
    m_bubble.setName("refreshBubble");
    // Unlike addAndMakeVisible, this does not show the bubble; it waits for ShowBubble.
    addChildComponent(m_bubble);
}

PrefsCacheContent::~PrefsCacheContent()
{
    // The page leaves the device's listener list first, so no status change can reach it while its
    // widgets are being destroyed.
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
    m_blockDefs.reset();
    m_cabNames.reset();
    m_presetNames.reset();
    m_labels.clear();
}

void PrefsCacheContent::ReadBubbleLook(const juce::XmlElement& widget)
{
    // The typeface comes first because it replaces the whole font; a height or bold flag set
    // earlier would be lost with the old one.
    const controls::WidgetSkinReader in(m_links.skin, &widget);
    if (in.Text("font").isNotEmpty() && m_links.skin != nullptr)
        if (auto typeface = m_links.skin->GetTypeface(in.Text("font")))
            m_bubbleFont = juce::Font(typeface);
    // The skin's height is kept apart from the font, because ApplyScale needs the unscaled value
    // each time.
    m_bubbleBaseHeight = static_cast<float>(in.Decimal("fontSize"));
    m_bubbleFont.setHeight(m_bubbleBaseHeight);
    if (in.Int("fontBold") != 0)
        m_bubbleFont.setBold(true);
    in.Colour("fontColor", m_bubbleTextColour);
    in.Colour("backgroundColor", m_bubbleBackground);
    // Without this attribute the bubble keeps the default of 2000 ms.
    if (in.Has("bubblePopTime"))
        m_bubbleTimeMs = in.Int("bubblePopTime");
}

juce::Component* PrefsCacheContent::FindWidget(const juce::String& name) const
{
    return FindNamedChild(*this, name);
}

// Gives null for None and also for a button the skin did not supply, so callers have to test the
// result.
LUMPaintedButton* PrefsCacheContent::GetButton(RefreshButton which) const
{
    switch (which)
    {
        case RefreshButton::PresetNames: return m_presetNames.get();
        case RefreshButton::CabNames: return m_cabNames.get();
        case RefreshButton::BlockDefinitions: return m_blockDefs.get();
        case RefreshButton::None: break;
    }
    return nullptr;
}

void PrefsCacheContent::UpdateControls()
{
    if (m_links.language == nullptr)
        return;
    for (size_t i = 0; i < m_notes.size(); ++i)
        if (auto* note = m_notes[i])
        {
            // The text is set before the resize because the label is fitted to the text it holds
            // at that moment. Label listeners are not told of the change.
            note->setText(Translated(m_links.language, kNoteTexts[i].second), juce::dontSendNotification);
            note->ResizeToFitText();
        }
}

void PrefsCacheContent::EnableControls(bool enabled)
{
    for (auto* button : { m_presetNames.get(), m_cabNames.get(), m_blockDefs.get() })
        if (button != nullptr)
            button->setEnabled(enabled);
}

void PrefsCacheContent::ApplyScale(bool apply)
{
    // The bounds are recorded while the stored ones are still empty; once they are at least 1 by
    // 1, later calls keep them.
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
    // The height is worked out from the base, not from the font's present height, so repeated
    // calls do not add up: a base of 12 at scale 1.5 gives 18 the first time and the second time.
    // This runs even when apply is false.
    m_bubbleFont.setHeight(m_bubbleBaseHeight * static_cast<float>(m_scale));
}

void PrefsCacheContent::HandleDeviceStatus(juce::uint32 status)
{
    // The two parts of the reaction are independent. Text id 0 means no bubble, and setsEnabled
    // false leaves the buttons as they are.
    const auto reaction = RefreshPageReactionToStatus(status);
    if (reaction.bubbleTextId != 0 && m_links.language != nullptr)
        ShowBubble(reaction.bubbleTextId, reaction.bubbleAt);
    if (reaction.setsEnabled)
        EnableControls(reaction.enabled);
}

void PrefsCacheContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The change message carries no status of its own, so the current one is read from the device.
    if (m_links.device != nullptr && source == m_links.device)
        HandleDeviceStatus(m_links.device->Operations().CurrentStatus(nullptr, nullptr));
}

void PrefsCacheContent::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // A button that was not built is null here and cannot match, since the address of the widget
    // is not null.
    for (auto which : { RefreshButton::PresetNames, RefreshButton::CabNames, RefreshButton::BlockDefinitions })
        if (&widget == GetButton(which))
            return Refresh(which);
}

// A click while the operation runs, or before the firmware version is known (the names are read by it), is
// dropped; the definitions need no version.
void PrefsCacheContent::Refresh(RefreshButton which)
{
    auto* device = m_links.device;
    if (device == nullptr)
        return;
    // None falls into the last branch too, so the next test has to turn it away before the
    // operation is used.
    const int operation = which == RefreshButton::PresetNames ? device::OP_REFRESH_PRESET_NAMES
                          : which == RefreshButton::CabNames  ? device::OP_REFRESH_CAB_NAMES
                                                              : device::OP_QUERY_ALL_PARAM_DEFINITIONS;
    if (which == RefreshButton::None || device->Operations().IsRunning(operation))
        return;
    if (which != RefreshButton::BlockDefinitions && !device->Identity().versionKnown)
        return;
    auto& op = device->Operations().Get(operation);
    device->Operations().Start(&op);
    if (which != RefreshButton::PresetNames)
        op.m_argumentA = kAllItems;
}

void PrefsCacheContent::ShowBubble(juce::uint32 textId, RefreshButton at)
{
    juce::AttributedString text;
    text.setJustification(juce::Justification::left);
    text.setWordWrap(juce::AttributedString::byWord);
    text.setLineSpacing(0.0f);
    // The font is taken as it is now, so the bubble's text has the height that ApplyScale last
    // set.
    text.append(Translated(m_links.language, textId), m_bubbleFont, m_bubbleTextColour);
    m_bubble.setColour(juce::BubbleComponent::backgroundColourId, m_bubbleBackground);
    juce::Component* anchor = GetButton(at);
    // Without a button to point at, the bubble is anchored to the page itself.
    if (anchor == nullptr)
        anchor = this;
    m_bubble.ShowText(text, *anchor, m_bubbleTimeMs);
}
}
