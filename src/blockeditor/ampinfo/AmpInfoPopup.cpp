/*
 * Shows two columns of four labels, one column per amp, and keeps them current from block dumps.
 * Poll sends the due requests through m_reads and then collects replies; each dump comes back
 * through the handler registered in the constructor into UpdateAmpInfo. That method combines the
 * dump with the stride of the current preset and the model names that RequestRefresh cached, so
 * names have to be loaded before a dump can show them. Visibility drives the rest: a change of it
 * renews the window's mouse listener and restarts the reads.
 */
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "app/GuardedXml.h"
#include "appui/PanelCommContext.h"
#include "blockeditor/ValueRules.h"
#include "blockeditor/ampinfo/AmpInfoLines.h"
#include "device/undo/BlockCounterSupport.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "skin/SkinManager.h"

namespace blockeditor::ampinfo
{
namespace
{
constexpr juce::uint32 kPressGuardMs = 11;
const juce::Colour kPopupBackground { 0xFFE7E7E7 };
}

AmpInfoPopup::AmpInfoPopup(const appui::PanelServices& services)
    : m_conversation(appui::CommContextOf(services)), m_device(services.device), m_effects(services.effects),
      m_reads(device::CounterSupportOf(services.device),
              services.clock != nullptr ? *services.clock : app::Clock::System())
{
    m_conversation.SetBlockValueQueries(&m_ampQueries);
    m_conversation.Replies().blockDump.Register(
        [this](juce::uint16 effectId, const comm::BlockDumpImage& image, const juce::MemoryBlock&) {
            UpdateAmpInfo(effectId, image.values);
        });
    setWantsKeyboardFocus(true);
    setComponentID("ampinfo.popup");
    BuildFromSkin(services.skin);
    if (m_device != nullptr)
        m_device->addChangeListener(this);
}

AmpInfoPopup::~AmpInfoPopup()
{
    // The device manager and the top-level window can outlive the pop-up, so both registrations
    // are undone before any member is destroyed.
    if (m_device != nullptr)
        m_device->removeChangeListener(this);
    StopListening();
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it)
        it->reset();
}

void AmpInfoPopup::BuildFromSkin(const skin::SkinManager* skin)
{
    const auto* root = skin != nullptr ? skin->GetRoot() : nullptr;
    const auto* section = root != nullptr ? app::ChildByTag(*root, "AmpInfoPopup", app::TagCase::ignored) : nullptr;
    // Without the section no label is created, and m_lines keeps null pointers; UpdateAmpInfo and
    // GetLine's callers have to allow for that.
    if (section == nullptr)
        return;
    // The bounds are applied before the labels are laid out, since the column and row sizes below
    // come from getWidth() and getHeight().
    const auto bounds = section->getStringAttribute("bounds");
    if (bounds.isNotEmpty())
        setBounds(juce::Rectangle<int>::fromString(bounds));
    // The skin's colour name is not read: a popup with a background always has this one.
    if (section->getStringAttribute("backgroundColor").isNotEmpty())
        m_background = kPopupBackground;
    const auto fontSize = static_cast<float>(section->getStringAttribute("fontSize").getDoubleValue());
    juce::Font font;
    // The skin's font size takes effect only together with a font name; without a name the labels
    // keep the default font and its height.
    const auto fontName = section->getStringAttribute("font");
    if (fontName.isNotEmpty())
    {
        if (auto typeface = skin->GetTypeface(fontName))
            font = juce::Font(typeface);
        font.setHeight(fontSize);
    }
    // The lines' colour, by name or as hexadecimal ARGB; black without one.
    const auto colourText = section->getStringAttribute("fontColor");
    const auto textColour = juce::Colours::findColourForName(colourText, juce::Colour::fromString(colourText));
    const int x1 = section->getIntAttribute("xOffsetLabel1");
    const int x2 = section->getIntAttribute("xOffsetLabel2");
    const int half = getWidth() / 2;
    // Integer division: a height of 102 gives four rows of 25 and leaves 2 pixels free at the
    // bottom.
    const int row = getHeight() / kAmpChannels;
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        // Labels 0 to 3 form the first column and 4 to 7 the second; k is the row within the
        // column, so label 6 sits in row 2.
        const bool first = i < static_cast<size_t>(kAmpChannels);
        const int k = static_cast<int>(i) % kAmpChannels;
        auto& line = m_lines[i];
        line = std::make_unique<juce::Label>();
        line->setFont(font);
        line->setColour(juce::Label::textColourId, colourText.isNotEmpty() ? textColour : juce::Colours::black);
        line->setJustificationType(juce::Justification::centredLeft);
        if (first)
            line->setBounds(x1, k * row, half - x1, row);
        else
            line->setBounds(x2, k * row, half + x2, row);
        line->setInterceptsMouseClicks(false, false);
        line->setComponentID("ampinfo.line." + juce::String(static_cast<int>(i)));
        addAndMakeVisible(*line);
    }
}

void AmpInfoPopup::RequestRefresh()
{
    m_modelNames.clear();
    if (m_device != nullptr)
        m_modelId = m_device->GetModelId();
    // A model id of 0 counts as not known yet, and the codec then keeps the model it already had.
    if (m_modelId != 0)
        m_conversation.GetCodec().model = m_modelId;
    // The value texts of Amp 1's parameter 0 serve both amps. Without that definition the list
    // stays empty, and a channel that has data shows an empty line.
    if (m_effects != nullptr)
        if (auto type = m_effects->FindParamDef(kAmp1, 0))
            m_modelNames = type->GetValueTexts();
}

// Takes the stride from the parameter count of the first amp in the preset whose block state can
// be read, and uses it for either amp's dump. Returns 0 when there is none, which makes
// AmpInfoLines report all four channels as not used.
int AmpInfoPopup::AmpStride() const
{
    device::PresetStateBlock block;
    if (m_device == nullptr || !m_device->CurrentPreset().Get(block))
        return 0;
    for (const auto& step : AmpInfoPlan(block.cells, true))
    {
        device::BlockStateRecord state;
        if (step.present && m_device->CurrentPreset().GetBlockState(step.effectId, state))
            return static_cast<int>(state.ParameterCount());
    }
    return 0;
}

void AmpInfoPopup::UpdateAmpInfo(juce::uint16 effectId, const std::vector<juce::uint32>& values)
{
    if (effectId != kAmp1 && effectId != kAmp2)
        return;
    // Clears the pending mark before the text is built, so the request counts as answered even
    // when no label exists.
    m_reads.Received(effectId);
    const auto lines = AmpInfoLines(effectId == kAmp1 ? "Amp 1" : "Amp 2", AmpStride(), values, m_modelNames);
    // Amp 1 fills labels 0 to 3 and Amp 2 labels 4 to 7, so Amp 2's channel B (c = 1) goes to
    // label 5.
    const size_t first = effectId == kAmp1 ? 0 : static_cast<size_t>(kAmpChannels);
    for (size_t c = 0; c < lines.size(); ++c)
        if (auto& line = m_lines[first + c])
            line->setText(lines[c], juce::dontSendNotification);
}

void AmpInfoPopup::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_device == nullptr || source != m_device)
        return;
    if (isVisible() && ReactionToStatus(m_device->Operations().CurrentStatus(nullptr, nullptr)).refreshAmpInfo)
        RequestRefresh();
}

void AmpInfoPopup::Poll(juce::uint32 now, juce::uint32 intervalMs)
{
    // An amp missing from the preset is passed on with an empty dump, which turns its four lines
    // to "Not Used". Replies are collected below even while the pop-up is hidden.
    if (isVisible() && m_device != nullptr)
        for (const auto amp : m_reads.Poll(now, intervalMs, *m_device, true, m_conversation).notUsed)
            UpdateAmpInfo(amp, {});
    m_conversation.PollTransactions();
}

bool AmpInfoPopup::ClosesOnOutsidePress() const
{
    // The unsigned difference stays right when the millisecond counter wraps: shown at 0xFFFFFFFA
    // and pressed at 5 gives 11, which is just enough to close.
    return isVisible() && nowMs() - m_shownAtMs >= kPressGuardMs;
}

void AmpInfoPopup::mouseDown(const juce::MouseEvent& e)
{
    if (!ClosesOnOutsidePress())
        return;
    if (e.eventComponent != nullptr && e.eventComponent->getName() == kLauncherName)
        return;
    setVisible(false);
}

bool AmpInfoPopup::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    setVisible(false);
    return true;
}

void AmpInfoPopup::StopListening()
{
    // The weak reference reads as null once the window has been deleted, so no listener is removed
    // from a dead component.
    if (auto* top = m_topLevel.get())
        top->removeMouseListener(this);
    m_topLevel = nullptr;
}

void AmpInfoPopup::visibilityChanged()
{
    // Detaching first keeps at most one registration, also when the pop-up is shown again under
    // another top-level component.
    StopListening();
    if (isVisible())
    {
        m_shownAtMs = nowMs();
        if (auto* top = getTopLevelComponent())
        {
            top->addMouseListener(this, true);
            m_topLevel = top;
        }
        // isVisible() is only this component's own flag; keyboard focus can be taken only when its
        // parents are showing as well.
        if (isShowing())
            grabKeyboardFocus();
    }
    // Showing again asks for fresh dumps of both amps.
    m_reads.Restart();
}

void AmpInfoPopup::paint(juce::Graphics& g)
{
    g.fillAll(m_background);
}
}
