#pragma once
#include "bundle/ImportPlan.h"
#include "picker/PickerTypes.h"
#include <juce_gui_basics/juce_gui_basics.h>

class PickerWindow;
namespace paramctrl
{
struct CabPickerSettings;
}
namespace app
{
class GlobalConfiguration;
}
namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectManager;
}

namespace bundleui
{
// The import table's columns.
enum ImportColumn
{
    kItemColumn = 1,
    kNameColumn = 2,
    kPickColumn = 3,
    kSaveToColumn = 4,
    kContentsColumn = 5
};

// The import table: one row per bundle item with where it goes and what that place holds now; PICK opens the
// shared picker with the row's possible destinations and writes the chosen one into the bundle copy. Message
// thread only.
class BundleModel : public juce::TableListBoxModel, public juce::ChangeListener
{
public:
    BundleModel() = default;

    device::NexoDeviceManager* device = nullptr;
    effects::EffectManager* effects = nullptr;
    const app::GlobalConfiguration* settings = nullptr; // the preset display offset
    PickerWindow* picker = nullptr;
    const paramctrl::CabPickerSettings* cabIcons = nullptr; // how cab rows mark their IR kind; null: unmarked

    bundle::BUNDLE_DATA bundle;
    bundle::ImportRows rows;

    juce::Colour rowColorEven { 0xFFE9EAEA }, rowColorOdd { 0xFFDBDEE3 }, rowColorSelected { 0xFFA2C2F4 };
    juce::Colour pickClrLockBg { 0xFFC99785 }, pickClrLockName { 0xFF964E96 };
    juce::Colour pickClrUnlockBg { 0xFFAFCEBB }, pickClrUnlockName { 0xFF4F7760 };
    juce::Colour fontColor { juce::Colours::black };
    juce::Font font { 15.0f };

    // The text of a data cell; blank for PICK and for rows without an entry.
    juce::String CellText(int row, int columnId) const;
    void SetDestination(int row, int destination);
    bool IsPickerOpen() const { return m_pickerOpen; }
    int GetPickRow() const { return m_pickRow; }

    int getNumRows() override { return rows.size(); }
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool selected) override;
    void cellClicked(int row, int columnId, const juce::MouseEvent& e) override;
    void cellDoubleClicked(int row, int columnId, const juce::MouseEvent& e) override;
    // Opens the picker with the row's destinations.
    void returnKeyPressed(int row) override;
    // The device model's name refreshes reopen the picker; the picker's answers set, refresh or close.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    int PresetOffset() const;
    const bundle::BUNDLE_CAB_DATA* CabOf(int row) const;
    const bundle::BUNDLE_NAM_DATA* NamOf(int row) const;
    void ShowPresetPicker();
    void ShowCabPicker(const bundle::BUNDLE_CAB_DATA& cab);
    void ShowNamPicker(const bundle::BUNDLE_NAM_DATA& nam);
    void ShowItems(juce::OwnedArray<SLC_ITEM>& items, const juce::Array<PICKER_BANK>& banks, int current, int category);
    void OnPickerAnswer();
    void StartRefresh();

    bool m_pickerOpen = false;
    int m_pickRow = 0;
};
}
