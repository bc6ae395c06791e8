#pragma once
#include "app/UiPrompts.h"
#include "appui/PanelServices.h"
#include "comm/engine/DeviceEnumeratorThread.h"
#include "skin/LUMResizableComponent.h"
#include <memory>
#include <vector>

class LUMLabelComponent;
class LUMDrawableButton;
class LUMPaintedButton;
class LUMProgressBar;
namespace comm
{
class MidiProcessing;
}
namespace skin
{
class SkinManager;
}

namespace mainwindow
{
// The device picker: probes the MIDI port pairs for devices on its thread, lists those that answered and
// lets the user connect to one. Its owner hears the outcome as a change message and reads the state. Used
// on the message thread only; the probe thread keeps its own results until the timer collects them.
class DeviceEnumerator : public juce::Component,
                         private juce::Timer,
                         public juce::ChangeBroadcaster,
                         public skin::LUMResizableComponent
{
public:
    enum State : juce::uint32
    {
        Idle = 0,
        Shown = 1,
        Connected = 2,
        Cancelled = 3
    };

    // Built hidden from the skin section "DeviceEnumerator" of the services' skin; a null engine means the
    // process-wide engine, null prompts the program's dialogs.
    explicit DeviceEnumerator(const appui::PanelServices& services);
    ~DeviceEnumerator() override;

    // Shows the panel and starts a scan of the ports whose names contain the filters.
    void Show(const juce::String& inputFilter, const juce::String& outputFilter);

    juce::uint32 GetState() const;
    void SetState(juce::uint32 state);
    // The ports of the device chosen by Connect; after ForgetSelectedPorts empty names at index -1.
    void ForgetSelectedPorts();
    void GetSelectedPorts(juce::String& inputName, int& inputIndex, juce::String& outputName, int& outputIndex) const;

    void Scan();
    void Test();
    void Connect();
    void Cancel();
    bool IsProbing() const;

    const std::vector<comm::DiscoveredDevice>& GetDevices() const { return m_devices; }
    juce::ListBox* GetList() const { return m_list.get(); }
    juce::Rectangle<int> GetDialogBounds() const { return m_dialogBounds; }
    LUMPaintedButton* GetConnectButton() const { return m_connectButton.get(); }
    LUMPaintedButton* GetTestButton() const { return m_testButton.get(); }
    LUMProgressBar* GetProgressBar() const { return m_progressBar.get(); }

    // "name - model (firmware) Ports[ in, out ]"; without a name it starts with the model.
    static juce::String FormatDeviceRow(const comm::DiscoveredDevice& device);

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

protected:
    virtual std::unique_ptr<comm::DeviceEnumeratorThread> CreateProbeThread();
    comm::MidiProcessing* m_engine;

private:
    class ListModel : public juce::ListBoxModel
    {
    public:
        explicit ListModel(DeviceEnumerator& owner) : m_owner(owner) {}
        int getNumRows() override;
        void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
        void listBoxItemDoubleClicked(int row, const juce::MouseEvent&) override;
        void returnKeyPressed(int row) override;

        juce::Font m_font;
        // The rows' text and the selected row's fill: the skin's, black on light blue unless it names them.
        juce::Colour m_textColour { juce::Colours::black };
        juce::Colour m_selectionColour { juce::Colours::lightblue };

    private:
        DeviceEnumerator& m_owner;
    };

    void timerCallback() override;
    void BuildFromSkin(const skin::SkinManager& skin, const juce::XmlElement& section);
    void ShowScanResult();
    void StopProbeThread();
    const comm::DiscoveredDevice* SelectedDevice() const;

    app::UiPrompts& m_prompts;
    juce::Colour m_backgroundColour { 0xff000000 };
    juce::Rectangle<int> m_backgroundBounds;
    juce::Colour m_dialogColour { 0xff808080 };
    juce::Rectangle<int> m_dialogBounds;
    float m_cornerRadius = 6.0f;
    juce::Colour m_titleBarColour;
    int m_titleBarHeight = 0;

    juce::uint32 m_state = Idle;
    comm::DiscoveredDevice m_selection;
    juce::String m_inputFilter;
    juce::String m_outputFilter;

    ListModel m_model { *this };
    std::vector<comm::DiscoveredDevice> m_devices;
    bool m_showTestButton = true;
    std::unique_ptr<comm::DeviceEnumeratorThread> m_probe;

    std::unique_ptr<LUMLabelComponent> m_titleLabel;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    std::unique_ptr<LUMLabelComponent> m_descriptionLabel;
    std::unique_ptr<juce::ListBox> m_list;
    std::unique_ptr<LUMPaintedButton> m_connectButton;
    std::unique_ptr<LUMPaintedButton> m_cancelButton;
    std::unique_ptr<LUMPaintedButton> m_scanButton;
    std::unique_ptr<LUMPaintedButton> m_testButton;
    std::unique_ptr<LUMProgressBar> m_progressBar;
};

// The picker of this device family: its probe asks each device for its name.
class NexoDeviceEnumerator : public DeviceEnumerator
{
public:
    using DeviceEnumerator::DeviceEnumerator;

protected:
    std::unique_ptr<comm::DeviceEnumeratorThread> CreateProbeThread() override;
};
}
