/*
 * Runs a skin-built dialog that looks for MIDI devices on a probe thread and hands the chosen one
 * to its owner. Show stores the port filters and calls Scan, which starts the probe and a timer;
 * the timer polls the thread, and once it has ended copies the results into m_devices for the list
 * to draw. Connect and Cancel end the dialog by setting the state, hiding the panel and sending a
 * change message. A widget the skin leaves out stays null, so code that uses one checks it first.
 */
#include "mainwindow/DeviceEnumerator.h"
#include "app/GuardedXml.h"
#include "app/UiPrompts.h"
#include "comm/wire/DeviceNaming.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/PaintedButtonBuilder.h"
#include "controls/graph/LUMProgressBar.h"
#include "mainwindow/OverlayFrame.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace mainwindow
{
namespace
{
// The longest the destructor blocks while it waits for the probe thread to end.
constexpr int kProbeStopWaitMs = 4000;
// The polling interval: progress moves about ten times a second, and a finished probe is noticed
// about a tenth of a second late at most.
constexpr int kTimerMs = 100;

// Widget coordinates of the section are relative to the dialog.
void MoveIntoDialog(juce::Component& widget, juce::Point<int> origin)
{
    // Shifts by the dialog's corner without changing the size: with the dialog at (200, 100), a
    // widget at (10, 20) lands at (210, 120).
    widget.setBounds(widget.getBounds() + origin);
    // Such a widget also keeps an unscaled copy of its bounds, which has to follow the move or the
    // two would differ by the origin.
    if (auto* resizable = dynamic_cast<skin::LUMResizableComponent*>(&widget))
        resizable->m_unscaledBounds = widget.getBounds();
}
}

DeviceEnumerator::DeviceEnumerator(const appui::PanelServices& services)
    : m_engine(services.engine), m_prompts(*services.prompts)
{
    jassert(services.prompts != nullptr);
    const auto* skin = services.skin;
    // Without a skin or its section no widget is built and the bounds keep their defaults.
    const auto* section = skin != nullptr ? skin->FindSection("DeviceEnumerator") : nullptr;
    if (section != nullptr)
        BuildFromSkin(*skin, *section);
    // Comes after BuildFromSkin, which reads the background rectangle.
    setBounds(m_backgroundBounds);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    // The panel takes the keyboard only while it is shown: Show turns this on, Connect and Cancel
    // turn it off again.
    setWantsKeyboardFocus(false);
}

DeviceEnumerator::~DeviceEnumerator()
{
    // The timer goes first so that no callback looks at the probe during the teardown. The list
    // then lets go of the model, which is a member of this object and reads m_devices.
    stopTimer();
    StopProbeThread();
    if (m_list != nullptr)
        m_list->setModel(nullptr);
}

void DeviceEnumerator::BuildFromSkin(const skin::SkinManager& skin, const juce::XmlElement& section)
{
    // Starts from the current rectangles, so one that ReadOverlayFrame does not set keeps its
    // value.
    OverlayFrame frame { m_backgroundBounds, m_dialogBounds };
    ReadOverlayFrame(section, frame);
    m_backgroundBounds = frame.background;
    m_dialogBounds = frame.dialog;
    m_backgroundColour = skin::ReadSkinHexColour(section.getStringAttribute("backgroundColor"));
    m_dialogColour = skin::ReadSkinHexColour(section.getStringAttribute("dlgColor"));
    m_titleBarColour = skin::ReadSkinHexColour(section.getStringAttribute("titlebarColor"));
    m_titleBarHeight = section.getIntAttribute("titlebarHeight");
    m_cornerRadius = static_cast<float>(section.getDoubleAttribute("dlgCornerRadius"));

    // Widgets are matched by their exact name; an unknown name is skipped, and a repeated one
    // replaces the widget built before it.
    for (const auto* widget : app::ChildrenByTag(section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "labelTitle" || name == "labelDescription")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(&skin, widget, props);
            auto label = controls::CreateLabel(props);
            label->setWantsKeyboardFocus(false);
            if (name == "labelTitle")
            {
                // Already in the panel's coordinates, since it comes from the dialog's own
                // rectangle. That is why the title is missing from the widgets moved at the end.
                label->setBounds(m_dialogBounds.withHeight(m_titleBarHeight));
                m_titleLabel = std::move(label);
            }
            else
            {
                m_descriptionLabel = std::move(label);
            }
        }
        else if (name == "btnClose")
        {
            // The title bar's close box leaves the picker as Cancel does.
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(&skin, widget, props);
            m_closeButton = CreateDrawableButton(props);
            m_closeButton->setWantsKeyboardFocus(false);
            m_closeButton->setComponentID("devices.close");
            m_closeButton->onClick = [this] { Cancel(); };
        }
        else if (name == "listbox")
        {
            m_list = std::make_unique<juce::ListBox>();
            m_list->setBounds(juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds")));
            // The model's font also serves to measure the rows in ShowScanResult, so text and
            // content width agree. If the typeface is not found, the default font stays.
            if (auto typeface = skin.GetTypeface(widget->getStringAttribute("font")))
                m_model.m_font = juce::Font(typeface).withHeight(18.0f);
            m_list->setModel(&m_model);
            m_list->setOutlineThickness(1);
            const auto background = widget->getStringAttribute("backgroundColor", "white");
            m_list->setColour(juce::ListBox::backgroundColourId, skin::GetSkinColour(background));
            // An attribute that is absent leaves the list's or the model's own default colour in
            // place.
            if (widget->hasAttribute("outlineColor"))
                m_list->setColour(juce::ListBox::outlineColourId,
                                  skin::GetSkinColour(widget->getStringAttribute("outlineColor")));
            if (widget->hasAttribute("fontColor"))
                m_model.m_textColour = skin::GetSkinColour(widget->getStringAttribute("fontColor"));
            if (widget->hasAttribute("selectionColor"))
                m_model.m_selectionColour = skin::GetSkinColour(widget->getStringAttribute("selectionColor"));
        }
        else if (name == "btnCancel" || name == "btnConnect" || name == "btnScan" || name == "btnPing")
        {
            auto button = controls::BuildPaintedButtonFromWidget(&skin, widget);
            // The matching member stays null and the panel works without that button.
            if (button == nullptr)
                continue;
            if (name == "btnCancel")
            {
                // Capturing this is sound because the panel owns the button, which cannot outlive
                // it.
                button->onClick = [this] { Cancel(); };
                m_cancelButton = std::move(button);
            }
            else if (name == "btnConnect")
            {
                button->onClick = [this] { Connect(); };
                m_connectButton = std::move(button);
            }
            else if (name == "btnScan")
            {
                button->onClick = [this] { Scan(); };
                m_scanButton = std::move(button);
            }
            else
            {
                button->onClick = [this] { Test(); };
                m_testButton = std::move(button);
            }
        }
        else if (name == "progressBar")
        {
            m_progressBar = std::make_unique<LUMProgressBar>();
            m_progressBar->setBounds(juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds")));
            // The leading byte is the alpha: 0x22 is 34 of 255, so the foreground is about 13
            // percent opaque.
            m_progressBar->setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0x22909090));
            m_progressBar->setColour(juce::ProgressBar::backgroundColourId, juce::Colour(0xff222222));
        }
    }

    const auto origin = m_dialogBounds.getPosition();
    if (m_titleLabel != nullptr)
        addAndMakeVisible(*m_titleLabel);
    juce::Component* moved[] = { m_closeButton.get(),  m_descriptionLabel.get(), m_list.get(),
                                 m_cancelButton.get(), m_connectButton.get(),    m_scanButton.get(),
                                 m_testButton.get(),   m_progressBar.get() };
    for (auto* widget : moved)
    {
        if (widget == nullptr)
            continue;
        MoveIntoDialog(*widget, origin);
        addChildComponent(*widget);
        // The progress bar stays hidden until Scan shows it.
        widget->setVisible(widget != m_progressBar.get());
    }
}

void DeviceEnumerator::Show(const juce::String& inputFilter, const juce::String& outputFilter)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_state = Shown;
    // Kept for later scans, which the Scan button and the Return key start without naming filters.
    m_inputFilter = inputFilter;
    m_outputFilter = outputFilter;
    setVisible(true);
    // The order matters: toFront(true) can take the keyboard focus only for a component that is
    // showing and wants it, and keyPressed depends on that focus.
    setWantsKeyboardFocus(true);
    toFront(true);
    Scan();
}

juce::uint32 DeviceEnumerator::GetState() const
{
    JUCE_ASSERT_MESSAGE_THREAD
    return m_state;
}

void DeviceEnumerator::SetState(juce::uint32 state)
{
    // Sends no change message; Connect and Cancel do that themselves.
    JUCE_ASSERT_MESSAGE_THREAD
    m_state = state;
}

void DeviceEnumerator::ForgetSelectedPorts()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_selection = {};
}

void DeviceEnumerator::GetSelectedPorts(juce::String& inputName, int& inputIndex, juce::String& outputName,
                                        int& outputIndex) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    inputName = m_selection.inputPortName;
    inputIndex = m_selection.inputPortIndex;
    outputName = m_selection.outputPortName;
    outputIndex = m_selection.outputPortIndex;
}

std::unique_ptr<comm::DeviceEnumeratorThread> DeviceEnumerator::CreateProbeThread()
{
    // Derived pickers supply their own probe here. It is called from Scan and Test rather than the
    // constructor, where a virtual call would not reach the override.
    return std::make_unique<comm::DeviceEnumeratorThread>(m_engine);
}

bool DeviceEnumerator::IsProbing() const
{
    // Turns false as soon as the thread ends, which can be a timer tick before the results are in
    // m_devices.
    return m_probe != nullptr && m_probe->isThreadRunning();
}

const comm::DiscoveredDevice* DeviceEnumerator::SelectedDevice() const
{
    // No selection gives row -1 and so null; with three devices only rows 0 to 2 give one. The
    // pointer leads into m_devices and is good only until the next scan clears or refills it.
    const int row = m_list != nullptr ? m_list->getSelectedRow() : -1;
    return juce::isPositiveAndBelow(row, static_cast<int>(m_devices.size())) ? &m_devices[static_cast<size_t>(row)]
                                                                             : nullptr;
}

void DeviceEnumerator::Scan()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_probe == nullptr)
        m_probe = CreateProbeThread();
    // A request during a running scan or test is dropped, not queued.
    if (m_probe->isThreadRunning())
        return;
    // Timer callbacks arrive on this same thread, so none can come between here and Start and take
    // the unstarted probe for a finished one.
    startTimer(kTimerMs);
    m_devices.clear();
    // The list has to read the row count again whenever m_devices changes.
    if (m_list != nullptr)
        m_list->updateContent();
    if (m_progressBar != nullptr)
        m_progressBar->setVisible(true);
    // Testing needs a selected device, and there is none during a scan; ShowScanResult brings the
    // button back.
    if (m_testButton != nullptr)
        m_testButton->setVisible(false);
    m_probe->Start(comm::DeviceEnumeratorThread::Scan, m_inputFilter, m_outputFilter);
}

void DeviceEnumerator::Test()
{
    if (m_probe == nullptr)
        m_probe = CreateProbeThread();
    if (m_probe->isThreadRunning())
        return;
    const auto* device = SelectedDevice();
    if (device == nullptr)
        return;
    // Each test gets a new thread object. The check above ensures that the one replaced here is
    // not running.
    m_probe = CreateProbeThread();
    // The two strings that carry filters for a scan carry the selected device's port names here.
    m_probe->Start(comm::DeviceEnumeratorThread::Ping, device->inputPortName, device->outputPortName);
    startTimer(kTimerMs);
}

void DeviceEnumerator::Connect()
{
    const auto* device = SelectedDevice();
    // Also the case during a scan, when the list is empty. The panel stays open so that the user
    // can choose.
    if (device == nullptr)
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Please select a device.");
        return;
    }
    // A copy, so the choice outlives later scans that clear m_devices. It and the state are set
    // before the message, because listeners read them while it is being sent.
    m_selection = *device;
    m_state = Connected;
    setWantsKeyboardFocus(false);
    setVisible(false);
    // At once: a heartbeat between hiding and a posted message would reopen the previous ports.
    sendSynchronousChangeMessage();
}

void DeviceEnumerator::Cancel()
{
    setWantsKeyboardFocus(false);
    setVisible(false);
    // Set before the message is posted, so listeners find the new state when it arrives. A running
    // probe is not stopped; the timer still collects it behind the hidden panel.
    SetState(Cancelled);
    sendChangeMessage();
}

void DeviceEnumerator::timerCallback()
{
    if (m_probe == nullptr)
    {
        stopTimer();
        return;
    }
    if (m_probe->GetMode() == comm::DeviceEnumeratorThread::Scan && m_probe->isThreadRunning())
    {
        if (m_progressBar != nullptr)
            m_progressBar->progressValue = m_probe->GetProgress();
        return;
    }
    // A running test has no progress to show and is just waited for.
    if (m_probe->isThreadRunning())
        return;
    stopTimer();
    if (m_probe->GetMode() == comm::DeviceEnumeratorThread::Scan)
        ShowScanResult();
    // Only after ShowScanResult, which reads the results from the probe. A finished test changes
    // nothing in the list.
    m_probe.reset();
}

void DeviceEnumerator::ShowScanResult()
{
    // The thread has ended by now, so it no longer adds to its results while they are taken over.
    m_devices = m_probe->GetFoundDevices();
    if (m_list != nullptr)
    {
        int widest = 0;
        for (const auto& device : m_devices)
            widest = juce::jmax(
                widest, static_cast<int>(std::ceil(m_model.m_font.getStringWidthFloat(FormatDeviceRow(device)))));
        // The 10 pixels cover the 4 pixel inset of paintListBoxItem and leave 6 spare: a text
        // 251.3 wide rounds up to 252 and gives 262. A longer row then scrolls sideways instead of
        // being cut.
        m_list->setMinimumContentWidth(widest + 10);
        m_list->updateContent();
        // Needs the updated row count. With the first device selected Connect works at once; with
        // no devices nothing is selected.
        m_list->selectRow(0);
    }
    if (m_progressBar != nullptr)
    {
        m_progressBar->progressValue = 0.0;
        m_progressBar->setVisible(false);
    }
    if (m_testButton != nullptr && m_showTestButton)
        m_testButton->setVisible(true);
}

// A thread that has not ended within the wait is left running rather than deleted under itself.
void DeviceEnumerator::StopProbeThread()
{
    if (m_probe == nullptr)
        return;
    m_probe->signalThreadShouldExit();
    // A negative answer means the thread was still running when the wait ran out.
    if (!m_probe->waitForThreadToExit(kProbeStopWaitMs))
    {
        (void) m_probe.release();
        return;
    }
    m_probe.reset();
}

juce::String DeviceEnumerator::FormatDeviceRow(const comm::DiscoveredDevice& device)
{
    juce::String model, firmware;
    comm::DescribeDeviceModel(device.version, model, firmware);
    juce::String row;
    // A device named "Stage" gives "Stage - model (firmware) Ports[ In 1, Out 1 ]"; without a name
    // the dash goes too.
    if (device.name.isNotEmpty())
        row << device.name << " - ";
    row << model << " (" << firmware << ") "
        << "Ports[ " << device.inputPortName << ", " << device.outputPortName << " ]";
    return row;
}

void DeviceEnumerator::paint(juce::Graphics& g)
{
    g.fillAll(m_backgroundColour);
    g.setColour(m_dialogColour);
    g.fillRoundedRectangle(m_dialogBounds.toFloat(), m_cornerRadius);
    if (m_titleBarHeight > 0)
    {
        g.setColour(m_titleBarColour);
        // Drawn after the dialog and with square corners, so it lies over the rounded upper ones.
        g.fillRect(m_dialogBounds.withHeight(m_titleBarHeight));
    }
}

bool DeviceEnumerator::keyPressed(const juce::KeyPress& key)
{
    // Reaches the panel only when the focused child has not used the key: on a selected list row
    // Return connects instead.
    if (key == juce::KeyPress::returnKey)
    {
        Scan();
        return true;
    }
    if (key == juce::KeyPress::escapeKey)
    {
        Cancel();
        return true;
    }
    return false;
}

int DeviceEnumerator::ListModel::getNumRows()
{
    return static_cast<int>(m_owner.m_devices.size());
}

void DeviceEnumerator::ListModel::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    // JUCE may ask for rows past the last one to fill the visible area.
    if (!juce::isPositiveAndBelow(row, getNumRows()))
        return;
    if (selected)
        g.fillAll(m_selectionColour);
    g.setColour(m_textColour);
    g.setFont(m_font);
    g.drawText(FormatDeviceRow(m_owner.m_devices[static_cast<size_t>(row)]), 4, 0, width - 4, height,
               juce::Justification::centredLeft, true);
}

void DeviceEnumerator::ListModel::listBoxItemDoubleClicked(int, const juce::MouseEvent&)
{
    // Goes through the button, so a double click takes the same path as pressing Connect.
    if (m_owner.m_connectButton != nullptr)
        m_owner.m_connectButton->triggerClick();
}

void DeviceEnumerator::ListModel::returnKeyPressed(int)
{
    if (m_owner.m_connectButton != nullptr)
        m_owner.m_connectButton->triggerClick();
}

std::unique_ptr<comm::DeviceEnumeratorThread> NexoDeviceEnumerator::CreateProbeThread()
{
    // Only the probe's type differs; scanning, polling and stopping stay in the base class, which
    // uses it through the base type.
    return std::make_unique<comm::NexoDeviceEnumeratorThread>(m_engine);
}
}
