/*
 * Runs the life of the tuner overlay. Open holds back the device model's polls and switches the
 * device's tuner on; readings then pass from m_conversation through m_readings to m_display, while
 * setting replies go to the settings page. Close switches the tuner off and lets the polls go on,
 * so each Open needs its Close. The player's ways out go through RequestClose, which can refuse,
 * whereas Close itself acts at once.
 */
#include "panels/tuner/TunerContent.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "panels/tuner/TunerSwitch.h"

namespace panels::tuner
{
namespace
{
// In the overlay's coordinates and centred across its width: (1280 - 736) / 2 = 272.
const juce::Rectangle<int> kSettingsBounds { 272, 266, 736, 446 };
}

TunerContent::TunerContent(const appui::PanelServices& services, effects::EffectLayoutManager* layouts,
                           paramctrl::NexoControlManager* controls)
    : m_conversation(appui::CommContextOf(services)), m_services(services),
      m_settingsPage(m_conversation, { layouts, controls, services.effects, services.device })
{
    // The handlers capture this, which holds because the conversation they are registered with is
    // a member of the same object.
    m_conversation.Replies().readValue.Register([this](const comm::ParamValueEntry& entry) { ShowReading(entry); });
    const auto applySetting = [this](const comm::ParamValueEntry& entry) { m_settingsPage.ApplyValue(entry); };
    m_conversation.Replies().value.Register(applySetting);
    m_conversation.Replies().getInteger.Register(applySetting);
    setBounds(0, 0, kWidth, kHeight);
    setComponentID("tuner.content");
    ApplyScale(false);
    ReadSkin(services.skin);
    m_settingsPage.setComponentID("tuner.settingsPage");
    m_settingsPage.setBounds(kSettingsBounds);
    // Added after the skin's widgets, so the page lies in front of them, except for the close
    // button, which is set to stay on top.
    addChildComponent(m_settingsPage);
    setVisible(false);
}

TunerContent::~TunerContent()
{
    m_settingsPage.Clear();
    if (m_closeButton != nullptr)
        m_closeButton->removeListener(this);
    if (m_settingsButton != nullptr)
        m_settingsButton->removeListener(this);
}

void TunerContent::Open()
{
    JUCE_ASSERT_MESSAGE_THREAD
    DisplayModeParam displayMode;
    if (const auto* device = m_services.device; device != nullptr && device->Identity().versionKnown)
    {
        displayMode = DisplayModeParamOf(device->GetModelId(), device->Identity().firmware.major);
        // SendSwitch builds its message from the codec's model, so this must come before the
        // switch is sent. While the version is unknown, the codec keeps the model it had and the
        // display mode stays at its default.
        m_conversation.GetCodec().model = device->GetModelId();
    }
    // The device model's own polls would compete with the readings while the tuner shows.
    if (m_services.device != nullptr)
        m_services.device->PollHolds().SetTunerActive(true);
    // Readings and display are emptied before the switch goes out, so no note from the last
    // session shows while the first reading is awaited.
    m_readings.Reset(displayMode);
    m_display.Clear();
    SendSwitch(kTunerOnCode);
    setVisible(true);
    toFront(false);
    m_display.setVisible(true);
    m_display.toFront(false);
    setWantsKeyboardFocus(true);
    grabKeyboardFocus();
}

void TunerContent::Close()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!isVisible())
        return;
    // Must come before the display is hidden: the overlay is still visible here, so leaving the
    // settings page shows the display again.
    ShowSettings(false);
    m_display.setVisible(false);
    setVisible(false);
    setWantsKeyboardFocus(false);
    SendSwitch(kTunerOffCode);
    if (m_services.device != nullptr)
        m_services.device->PollHolds().SetTunerActive(false);
}

void TunerContent::ShowSettings(bool show)
{
    // The page is emptied on both paths, so showing it builds it afresh and hiding it leaves no
    // controls behind.
    m_settingsPage.Clear();
    if (show)
        m_settingsPage.Build();
    m_settingsPage.setVisible(show);
    // The settings page takes the display's place in the dialog.
    m_display.setVisible(!show && isVisible());
    // Without dontSendNotification the change of state would count as a click and come back here
    // through buttonClicked.
    if (m_settingsButton != nullptr)
        m_settingsButton->setToggleState(show, juce::dontSendNotification);
    repaint();
}

void TunerContent::RequestClose()
{
    // A value being typed on the settings page is kept: the tuner stays until it is entered or cancelled.
    if (m_settingsPage.IsValueEditorOpen())
        return;
    Close();
}

void TunerContent::SendSwitch(juce::uint8 code)
{
    m_switch = m_conversation.SendMessage(TunerSwitchMessage(m_conversation.GetCodec().model, code));
}

void TunerContent::WaitUntilSwitchSent(juce::uint32 boundMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto& pending = m_conversation.GetPending();
    // m_switch is a raw pointer to a transaction that the conversation may have let go. Only its
    // address is compared until it is found among the pending ones, and only then is it
    // dereferenced.
    const bool held = std::any_of(pending.begin(), pending.end(),
                                  [this](const comm::TransactionPtr& t) { return t.get() == m_switch; });
    if (m_switch == nullptr || !held)
        return;
    // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x10 it gives 32.
    const auto start = juce::Time::getMillisecondCounter();
    while (m_switch->GetState() == comm::SysExTransaction::Pending
           && juce::Time::getMillisecondCounter() - start < boundMs)
        juce::Thread::sleep(2);
}

void TunerContent::ShowReading(const comm::ParamValueEntry& entry)
{
    // Apply updates the readings and returns what changed before Show runs, so Show reads the new
    // values.
    m_display.Show(m_readings, m_readings.Apply(entry.effectId, entry.parameterId, entry.value, entry.integerValue));
}

// The dimmed window and the dialog's frame; the display paints the body in front.
void TunerContent::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(juce::Colour(0x7f000000));
    TunerFrame::Paint(g);
}

void TunerContent::mouseDown(const juce::MouseEvent& e)
{
    if (!GetPanelBounds().contains(e.getPosition()))
        RequestClose();
}

bool TunerContent::keyPressed(const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    // Escape ends the typing of a value, not the tuner: the value's editor takes it.
    if (m_settingsPage.IsValueEditorOpen())
        return false;
    RequestClose();
    return true;
}

void TunerContent::buttonClicked(juce::Button* button)
{
    if (button == m_closeButton.get())
        RequestClose();
    else if (button != nullptr && button == m_settingsButton.get())
        ShowSettings(!IsSettingsShown());
}
}
