#pragma once
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LabelProps.h"
#include "controls/parts/WidgetSlotLocation.h"
#include <memory>

namespace app
{
class GlobalConfiguration;
}
namespace device
{
class KvDeviceManager;
}

namespace paramctrl
{
// The cab block's name field of one cab slot, coloured by the cab's resolution. A dropped file or
// "Import Cab..." brings an impulse response into the slot; "Export Cab..." saves a user cab to ".syx".
// Message thread only.
class CabNameLabel : public LUMLabelComponent,
                     public juce::FileDragAndDropTarget,
                     public juce::ChangeListener,
                     public WidgetSlotLocation
{
public:
    CabNameLabel(device::KvDeviceManager* deviceManager, app::GlobalConfiguration* configuration,
                 app::UiPrompts& prompts);
    ~CabNameLabel() override;

    // Shows the name and resolution of the cab at (bank, slot); nothing changes for an unknown bank.
    void Refresh();
    void ShowSlotLocation(int newBank, int newSlot) override;
    // The import road for one file; every refusal is an alert.
    void ImportCabFile(const juce::File& file);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragMove(const juce::StringArray& files, int x, int y) override;
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    bool IsDragOver() const { return dragOver; }

    int bank = -1;
    int slot = -1;

private:
    bool IsUsable() const;
    void Alert(const juce::String& text);
    void ChooseImportFile();
    void StartExport();
    void SaveExportedCab();
    void StopListening();

    device::KvDeviceManager* m_device;
    app::GlobalConfiguration* m_configuration;
    app::UiPrompts& m_prompts;
    bool dragOver = false;
    bool listening = false;
    juce::Colour dropOutlineColour { 0xFFFFBC00 };
};

// A cab name label of the record's look; null when the record was never loaded from the skin.
std::unique_ptr<CabNameLabel> CreateCabNameLabel(const controls::LabelProps& record,
                                                 device::KvDeviceManager* deviceManager,
                                                 app::GlobalConfiguration* configuration, app::UiPrompts& prompts);
}
