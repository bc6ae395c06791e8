/*
 * Draws the four groups of level meters and keeps them supplied with readings. PollMeters sends a
 * cycle of requests, one for each meter of the enabled groups, and lets the conversation handle
 * its transactions; the handler registered in the constructor parses a reply and hands the level
 * to the meters with that id. Adding or clearing rows runs BuildMeters, which measures the groups,
 * asks LayOutMeters for the places and resizes the panel. A group's enabled flag governs requests,
 * readings and colours alike, and a click on its toggle also updates the bits in the settings.
 */
#include "panels/meters/MetersPanel.h"
#include "app/GuardedXml.h"
#include "appui/ShownInWindow.h"
#include "app/NexoGlobalConfiguration.h"
#include "appui/PanelCommContext.h"
#include "panels/meters/MeterWire.h"
#include "skin/SkinManager.h"

namespace panels::meters
{
namespace
{
const juce::Colour kBackground { 0xFF191919 };
const juce::Colour kDisabledOutline { 0xFF555555 };
const juce::Colour kDisabledMeter { 0xFF000000 };
const juce::Colour kInputOn { 0xFF00DBFF }, kInputOff { 0xFF004955 };
const juce::Colour kOutputOn { 0xFF00DB00 }, kOutputOff { 0xFF004900 };
constexpr int kQueueLimit = 50;

// One row of the standard set; an id of -1 leaves that side of the row without a meter.
struct StandardPair
{
    int group, id1, id2;
    const char *label1, *label2;
};
// Four rows for each group, which is exactly kMaxPairs, so none of them is refused by CreateMeter.
const StandardPair kStandardPairs[] = {
    { 0, 0, -1, "INST", "" }, { 0, 2, 3, "2L", "2R" },   { 0, 4, 5, "3L", "3R" },   { 0, 6, 7, "4L", "4R" },
    { 1, 8, 9, "1L", "1R" },  { 1, 10, 11, "2L", "2R" }, { 1, 12, 13, "3L", "3R" }, { 1, 14, 15, "4L", "4R" },
    { 2, 16, 17, "1", "2" },  { 2, 18, 19, "3", "4" },   { 2, 20, 21, "5", "6" },   { 2, 22, 23, "7", "8" },
    { 3, 24, 25, "1", "2" },  { 3, 26, 27, "3", "4" },   { 3, 28, 29, "5", "6" },   { 3, 30, 31, "7", "8" },
};
const char* const kTitles[kGroupCount] = { "ANALOG IN", "ANALOG OUT", "USB IN", "USB OUT" };

std::unique_ptr<LUMMeter> NewMeter()
{
    controls::MeterProps props;
    props.bounds = { 0, 0, 20, 120 };
    props.type = controls::MeterGain;
    props.preClipMark = 1.0f;
    props.clipMark = 1.0f;
    auto meter = controls::CreateMeter(props);
    // Clicks pass through the bar to the panel behind it.
    meter->setInterceptsMouseClicks(false, false);
    return meter;
}

// A font size of zero or less keeps the font's own height. BuildMeters measures titles with the
// same font that paint draws them with, so the two must go on sharing this.
juce::Font FontOf(const controls::LabelProps& props)
{
    auto font = props.font;
    if (props.fontSize > 0.0f)
        font.setHeight(props.fontSize);
    return font;
}
}

MetersPanel::MetersPanel(const appui::PanelServices& services, app::NexoGlobalConfiguration* settings)
    : m_conversation(appui::CommContextOf(services)), m_settings(settings)
{
    m_conversation.Replies().meterLevel.Register([this](const juce::MidiMessage& reply) { TakeMeterReply(reply); });
    for (size_t g = 0; g < m_groups.size(); ++g)
    {
        m_groups[g].title = kTitles[g];
        m_groups[g].isInput = g % 2 == 0;
    }
    // The order matters: the toggles are built from the props read from the skin and named after
    // the titles set above, and the layout measures both titles and toggles.
    ReadSkin(services.skin);
    CreateToggles();
    BuildMeters();
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
}

MetersPanel::~MetersPanel()
{
    // Clearing lays the panel out again, so it happens here, while the toggles and props it reads
    // still exist.
    ClearMeters();
}

void MetersPanel::ReadSkin(const skin::SkinManager* skin)
{
    // Without a skin or its section, the props keep their initial values.
    const auto* section = skin != nullptr ? skin->FindSection("MetersPanel") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "labelTitle")
            controls::ReadLabelProps(skin, widget, m_titleProps);
        else if (name == "labelMeter")
            controls::ReadLabelProps(skin, widget, m_meterLabelProps);
        else if (name == "toggleEnable")
            paramctrl::ReadToggleCtrlProps(skin, widget, m_toggleProps);
    }
}

void MetersPanel::CreateToggles()
{
    // Without a size from the skin there are no toggles, and the groups are switched through
    // SetGroupEnabled or ApplyEnabledSections alone.
    if (m_toggleProps.bounds.getWidth() <= 0 || m_toggleProps.bounds.getHeight() <= 0)
        return;
    for (size_t g = 0; g < m_groups.size(); ++g)
    {
        auto& group = m_groups[g];
        group.toggle = paramctrl::CreateToggleCtrl(m_toggleProps);
        group.toggle->SetParamName(group.title);
        if (auto* button = group.toggle->GetButton())
        {
            button->setTooltip("Show the " + group.title
                               + " meters. Turn off to reduce the communication with the device.");
            button->setComponentID("meters.group." + juce::String(static_cast<int>(g)));
        }
        // Clicks come back through ParamValueChanged.
        group.toggle->BindListener(this);
        addAndMakeVisible(*group.toggle);
    }
}

void MetersPanel::CreateMeter(int group, int id1, int id2, const juce::String& label1, const juce::String& label2)
{
    jassert(group >= 0 && group < kGroupCount);
    auto& list = m_groups[static_cast<size_t>(group)];
    // A negative id means no meter, so a row with two of them would be empty.
    if ((id1 < 0 && id2 < 0) || list.pairs.size() >= kMaxPairs)
        return;
    MeterPair pair;
    pair.id1 = id1;
    pair.id2 = id2;
    pair.label1 = label1;
    pair.label2 = label2;
    // Pairs each id with the slot its meter goes into. The row is not in the list yet, so the
    // list's size is its index: the second meter of group 1's first row becomes
    // "meters.meter.1.0.2".
    for (auto [id, meter] : { std::make_pair(id1, &pair.meter1), std::make_pair(id2, &pair.meter2) })
    {
        if (id < 0)
            continue;
        *meter = NewMeter();
        (*meter)->setComponentID("meters.meter." + juce::String(group) + "." + juce::String(list.pairs.size()) + "."
                                 + (meter == &pair.meter1 ? "1" : "2"));
        SetMeterColours(**meter, list.isInput, list.enabled);
        addAndMakeVisible(**meter);
    }
    // Moving the pair moves the owning pointers and not the meters, so the panel's child links
    // stay valid.
    list.pairs.push_back(std::move(pair));
    BuildMeters();
}

void MetersPanel::ClearMeters()
{
    for (auto& group : m_groups)
        group.pairs.clear();
    BuildMeters();
}

void MetersPanel::CreateStandardMeters()
{
    // Without clearing first, a second call would find the groups full and add nothing.
    ClearMeters();
    for (const auto& pair : kStandardPairs)
        CreateMeter(pair.group, pair.id1, pair.id2, pair.label1, pair.label2);
}

// Works in three steps: describe the groups as shapes, lay them out, and copy the places back to
// the components and to the bounds that paint uses. Call it after a change to rows, titles or
// toggle sizes.
void MetersPanel::BuildMeters()
{
    std::array<MeterGroupShape, kGroupCount> shapes;
    const auto titleFont = FontOf(m_titleProps);
    for (size_t g = 0; g < m_groups.size(); ++g)
    {
        const auto& group = m_groups[g];
        for (const auto& pair : group.pairs)
            shapes[g].pairs.emplace_back(pair.meter1 != nullptr, pair.meter2 != nullptr);
        // Rounded up, so that a fraction of a pixel does not cut the title's end.
        shapes[g].titleWidth =
            group.title.isEmpty() ? 0 : static_cast<int>(std::ceil(titleFont.getStringWidthFloat(group.title)));
        if (group.toggle != nullptr)
            shapes[g].toggle = group.toggle->getLocalBounds();
    }
    const auto layout = LayOutMeters(shapes);
    for (size_t g = 0; g < m_groups.size(); ++g)
    {
        auto& group = m_groups[g];
        const auto& place = layout.groups[g];
        group.titleBounds = place.title;
        if (group.toggle != nullptr)
        {
            // A group without meters has width 0 in the layout, and its toggle hides with it.
            group.toggle->setVisible(place.width > 0 && place.toggle.has_value());
            if (place.toggle)
                group.toggle->setTopLeftPosition(*place.toggle);
        }
        for (size_t i = 0; i < group.pairs.size() && i < place.pairs.size(); ++i)
        {
            auto& pair = group.pairs[i];
            if (pair.meter1 != nullptr && place.pairs[i].meter1)
                pair.meter1->setBounds(*place.pairs[i].meter1);
            if (pair.meter2 != nullptr && place.pairs[i].meter2)
                pair.meter2->setBounds(*place.pairs[i].meter2);
            pair.label1Bounds = place.pairs[i].label1;
            pair.label2Bounds = place.pairs[i].label2;
        }
    }
    // The owner has to follow this size; MetersWindow copies it to its holder.
    setSize(layout.size.x, layout.size.y);
    // setSize does not repaint when the size stays the same, though labels or titles may have
    // changed.
    repaint();
}

// All three zones of the bar share one colour, so it does not change near clipping. A disabled
// meter is black whether lit or not, which leaves the outline from paint to show where it is.
void MetersPanel::SetMeterColours(LUMMeter& meter, bool isInput, bool enabled)
{
    auto props = meter.GetProps();
    const auto on = !enabled ? kDisabledMeter : isInput ? kInputOn : kOutputOn;
    const auto off = !enabled ? kDisabledMeter : isInput ? kInputOff : kOutputOff;
    props.onColor = props.onPreClipColor = props.onClipColor = on;
    props.offColor = props.offPreClipColor = props.offClipColor = off;
    props.clipMark = juce::jlimit(0.0f, 1.0f, props.clipMark);
    meter.SetProps(props);
}

// Switches a group without writing to the settings; ParamValueChanged does that for clicks. The
// bars drop to zero in both directions, so no old reading stays on show when the group comes back.
void MetersPanel::SetGroupEnabled(int group, bool enabled)
{
    jassert(static_cast<size_t>(group) < m_groups.size());
    auto& list = m_groups[static_cast<size_t>(group)];
    list.enabled = enabled;
    if (list.toggle != nullptr)
    {
        if (auto* button = list.toggle->GetButton())
            button->setToggleState(enabled, juce::dontSendNotification);
        list.toggle->UpdateToggleTooltip();
    }
    for (auto& pair : list.pairs)
        for (auto* meter : { pair.meter1.get(), pair.meter2.get() })
            if (meter != nullptr)
            {
                meter->SetLevel(0.0f);
                SetMeterColours(*meter, list.isInput, enabled);
            }
    repaint();
}

void MetersPanel::ApplyEnabledSections()
{
    const int bits = m_settings != nullptr ? m_settings->m_metersEnabledSections : 0;
    // Bit g stands for group g: a value of 5 enables groups 0 and 2, the two inputs.
    for (int g = 0; g < kGroupCount; ++g)
        SetGroupEnabled(g, (bits >> g) & 1);
}

void MetersPanel::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    for (int g = 0; g < kGroupCount; ++g)
    {
        auto& group = m_groups[static_cast<size_t>(g)];
        // A group without a toggle has a null pointer here, which never equals the widget's
        // address.
        if (&widget != group.toggle.get())
            continue;
        SetGroupEnabled(g, group.toggle->GetState() != 0);
        if (m_settings != nullptr)
        {
            const int bit = 1 << g;
            auto& bits = m_settings->m_metersEnabledSections;
            // Changes this group's bit alone: switching group 2 on turns 1 into 5, and switching
            // it off gives 1 again.
            bits = group.enabled ? (bits | bit) : (bits & ~bit);
        }
    }
}

void MetersPanel::PollMeters(juce::uint32 nowMs, juce::uint32 intervalMs, int queuedTransactions)
{
    // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x10 is 32. An interval of 0 stops the requests.
    if (appui::IsShownInWindow(*this) && intervalMs != 0 && nowMs - m_lastPollMs > intervalMs
        && queuedTransactions < kQueueLimit)
    {
        SendCycle();
        // Moves on only after a cycle was sent, so a cycle held back by a full queue is tried
        // again at the next call.
        m_lastPollMs = nowMs;
    }
    m_conversation.PollTransactions();
}

void MetersPanel::SendCycle()
{
    // The model in the codec selects the command in MeterRequest, so it must be set before
    // polling; MetersWindow::Show does that.
    const auto model = m_conversation.GetCodec().model;
    for (const auto& group : m_groups)
    {
        if (!group.enabled)
            continue;
        for (const auto& pair : group.pairs)
            for (const int id : { pair.id1, pair.id2 })
                if (id >= 0)
                    m_conversation.SendMessage(MeterRequest(model, id));
    }
}

void MetersPanel::TakeMeterReply(const juce::MidiMessage& reply)
{
    // Replies that ReadMeterReply rejects leave the bars as they are.
    if (const auto reading = ReadMeterReply(reply))
        ApplyReading(reading->meterIndex, reading->level);
}

void MetersPanel::ApplyReading(int meterIndex, float level)
{
    for (auto& group : m_groups)
    {
        // A reply can arrive after its group was switched off; it must not raise a bar that
        // SetGroupEnabled has just cleared.
        if (!group.enabled)
            continue;
        for (auto& pair : group.pairs)
            for (auto [id, meter] :
                 { std::make_pair(pair.id1, pair.meter1.get()), std::make_pair(pair.id2, pair.meter2.get()) })
                if (meter != nullptr && id == meterIndex)
                    meter->SetLevel(level);
    }
}

void MetersPanel::paint(juce::Graphics& g)
{
    g.fillAll(kBackground);
    for (const auto& group : m_groups)
    {
        if (group.pairs.empty())
            continue;
        g.setFont(FontOf(m_titleProps));
        g.setColour(m_titleProps.fontColor);
        g.drawText(group.title, group.titleBounds, juce::Justification::centredLeft, false);
        g.setFont(FontOf(m_meterLabelProps));
        g.setColour(m_meterLabelProps.fontColor);
        for (const auto& pair : group.pairs)
        {
            if (pair.meter1 != nullptr)
                g.drawText(pair.label1, pair.label1Bounds, juce::Justification::centredTop, false);
            if (pair.meter2 != nullptr)
                g.drawText(pair.label2, pair.label2Bounds, juce::Justification::centredTop, false);
        }
        if (group.enabled)
            continue;
        g.setColour(kDisabledOutline);
        for (const auto& pair : group.pairs)
            for (const auto* meter : { pair.meter1.get(), pair.meter2.get() })
                if (meter != nullptr)
                    g.drawRect(meter->getBounds().toFloat().expanded(0.75f), 0.75f);
    }
}
}
