#include "panels/tuner/TunerContent.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "panels/tuner/TunerSwitch.h"

namespace panels::tuner
{
namespace
{
constexpr int kScaleSteps = 5;
constexpr int kScaleEndCents = 50;
constexpr float kCentreMarkOverhang = 4.0f;
const juce::Rectangle<int> kSettingsBounds { 272, 266, 736, 446 };

void SetLabelText(juce::Label* label, const juce::String& text)
{
    if (label != nullptr)
        label->setText(text, juce::dontSendNotification);
}

juce::Path Triangle(const TunerArrow& arrow)
{
    juce::Path path;
    path.addTriangle(arrow.points[0], arrow.points[1], arrow.points[2]);
    return path;
}
}

TunerContent::TunerContent(const appui::PanelServices& services, effects::EffectLayoutManager* layouts,
                           paramctrl::NexoControlManager* controls)
    : comm::KvComponentComm(appui::CommContextOf(services)), m_services(services),
      m_settingsPage(*this, { layouts, controls, services.effects, services.device })
{
    setBounds(0, 0, kWidth, kHeight);
    setComponentID("tuner.content");
    ApplyScale(false);
    ReadSkin(services.skin);
    m_settingsPage.setComponentID("tuner.settingsPage");
    m_settingsPage.setBounds(kSettingsBounds);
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
        GetCodec().model = device->GetModelId();
    }
    // The device model's own polls would compete with the readings while the tuner shows.
    if (m_services.device != nullptr)
        m_services.device->PollHolds().SetTunerActive(true);
    m_readings.Reset(displayMode);
    for (auto* label : { m_noteLabel.get(), m_stringLabel.get(), m_frequencyLabel.get(), m_centsLabel.get() })
        SetLabelText(label, {});
    SendSwitch(kTunerOnCode);
    setVisible(true);
    toFront(false);
    if (m_offsetsLabel != nullptr)
        m_offsetsLabel->setVisible(false);
    setWantsKeyboardFocus(true);
    grabKeyboardFocus();
}

void TunerContent::Close()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!isVisible())
        return;
    ShowSettings(false);
    setVisible(false);
    setWantsKeyboardFocus(false);
    SendSwitch(kTunerOffCode);
    if (m_services.device != nullptr)
        m_services.device->PollHolds().SetTunerActive(false);
}

void TunerContent::ShowSettings(bool show)
{
    m_settingsPage.Clear();
    if (show)
        m_settingsPage.Build();
    m_settingsPage.setVisible(show);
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
    m_switch = SendMessage(TunerSwitchMessage(GetCodec().model, code));
}

void TunerContent::WaitUntilSwitchSent(juce::uint32 boundMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto& pending = GetPending();
    const bool held = std::any_of(pending.begin(), pending.end(),
                                  [this](const comm::TransactionPtr& t) { return t.get() == m_switch; });
    if (m_switch == nullptr || !held)
        return;
    const auto start = juce::Time::getMillisecondCounter();
    while (m_switch->GetState() == comm::SysExTransaction::Pending
           && juce::Time::getMillisecondCounter() - start < boundMs)
        juce::Thread::sleep(2);
}

void TunerContent::OnCommandReply25(const comm::ParamValueEntry& entry)
{
    ShowReadings(m_readings.Apply(entry.effectId, entry.parameterId, entry.value, entry.integerValue));
}

void TunerContent::ShowReadings(const ReadingChanges& changes)
{
    if (changes.note)
        SetLabelText(m_noteLabel.get(), m_readings.GetNoteText());
    if (changes.frequency)
        SetLabelText(m_frequencyLabel.get(), m_readings.GetFrequencyText());
    if (changes.cents)
        SetLabelText(m_centsLabel.get(), m_readings.GetCentsText());
    if (changes.string)
        SetLabelText(m_stringLabel.get(), m_readings.GetStringText());
    if (changes.offsets && m_offsetsLabel != nullptr)
        m_offsetsLabel->setVisible(m_readings.AreOffsetsActive());
    if (changes.scaleMoved)
        repaint(ScaleRepaintArea());
}

// The scale with its marks and indicator, and the two arrows.
juce::Rectangle<int> TunerContent::ScaleRepaintArea() const
{
    const float margin = std::max(m_indicatorWidth, m_markWidth) + 2.0f;
    auto area = m_field.bounds.expanded(margin, 6.0f);
    const auto arrows = Triangle(m_flatArrow).getBounds().getUnion(Triangle(m_sharpArrow).getBounds());
    area = area.getUnion(arrows.expanded(2.0f));
    return area.getSmallestIntegerContainer().getIntersection(getLocalBounds());
}

float TunerContent::IndicatorCentreX() const
{
    const auto& field = m_field.bounds;
    const float centre = field.getX() + field.getWidth() / 2.0f;
    return centre + static_cast<float>(m_readings.GetScalePosition()) * (field.getWidth() / 2.0f) / kScaleEndCents;
}

void TunerContent::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(juce::Colour(0x7f000000));
    g.setColour(juce::Colour(0xff444444));
    g.fillRoundedRectangle(m_panelBounds.toFloat(), 6.0f);
    g.setColour(juce::Colour(0xff2d2d2d));
    g.fillRoundedRectangle(m_contentBounds.toFloat(), 6.0f);
    g.fillRect(m_contentBounds.withHeight(100));
    controls::PaintSkinPanel(g, m_field);

    const auto& field = m_field.bounds;
    const float centre = field.getX() + field.getWidth() / 2.0f;
    const float step = (field.getWidth() / 2.0f) / kScaleSteps;
    g.setColour(m_markColour);
    for (int k = 1; k <= kScaleSteps; ++k)
        for (const float x : { centre + k * step, centre - k * step })
            g.fillRect(juce::Rectangle<float>(x - m_markWidth / 2.0f, field.getY(), m_markWidth, field.getHeight()));
    g.fillRect(juce::Rectangle<float>(centre - m_markWidth / 2.0f, field.getY() - kCentreMarkOverhang, m_markWidth,
                                      field.getHeight() + 2.0f * kCentreMarkOverhang));

    g.setColour(m_indicatorColour);
    g.fillRect(juce::Rectangle<float>(IndicatorCentreX() - m_indicatorWidth / 2.0f, field.getY(), m_indicatorWidth,
                                      field.getHeight()));

    const auto lights = GetArrowLights();
    for (const auto* arrow : { &m_flatArrow, &m_sharpArrow })
    {
        const auto triangle = Triangle(*arrow);
        if (triangle.getBounds().isEmpty())
            continue;
        const bool lit = arrow == &m_flatArrow ? lights.flat : lights.sharp;
        g.setColour(lit ? arrow->on : arrow->off);
        g.fillPath(triangle);
    }
}

void TunerContent::mouseDown(const juce::MouseEvent& e)
{
    if (!m_panelBounds.contains(e.getPosition()))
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
