#pragma once
#include "comm/wire/DumpRecords.h"
#include "transfer/BackupSelection.h"
#include "transfer/LUMSpinControl.h"
#include "transfer/SheetContext.h"
#include "transfer/pkBackupPanel.h"
#include <map>
#include <memory>

namespace transfer
{
// The Kestrel's backup selection: "Everything selected below" (any set of preset banks, user cab banks, the
// NAM models bank and the system area) or one single preset, the edit buffer, one user cab or one NAM model.
// What it offers follows the unit (Mark I or Mark II) and its firmware; its texts come from the skin section
// "KestrelBackupSkin", "KestrelBackupSkin-markI-NAM" or "KestrelBackupSkin-markII-NAM".
class KestrelBackupDialog : public pkBackupPanel, private juce::ComboBox::Listener, private juce::ChangeListener
{
public:
    // Its alerts show as sheets of the context, which outlives the panel.
    KestrelBackupDialog(const skin::SkinManager* skin, const SheetContext& sheets);
    ~KestrelBackupDialog() override;

    void SetDeviceFacts(juce::uint8 model, const comm::FirmwareVersionInfo& version, const comm::DeviceInfoRecord& info,
                        int firstPreset) override;
    void Configure() override;

    void GetSelection(BACKUP_SELECTION& selection) const override;
    bool Validate() override;
    void SetAll(int how) override;
    void SetBackupMode(bool everything, bool singlePreset, bool singleUserCab, bool singleNam);
    void buttonClicked(juce::Button* button) override;

    // The section read for the facts given.
    juce::String SectionName() const;
    bool IsMarkII() const { return m_markII; }
    int GetNamSlotCount() const { return m_namSlots; }
    juce::Component* FindPart(const juce::String& name) const;

    // The frame's own parts, then the options of the section that fits the device facts.
    void InitializeSkinComponents(const skin::SkinManager* skin) override;

private:
    void DeleteSkinComponents();
    juce::ToggleButton* Toggle(const juce::String& name) const;
    LUMSpinControl* Field(const juce::String& name) const;
    juce::ComboBox* BankCombo() const;
    void comboBoxChanged(juce::ComboBox* combo) override;
    // A number field clicked while disabled selects its option; Return and Escape in it change nothing here.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void LayoutRows();
    void Alert(const juce::String& text);

    const SheetContext& m_sheets;
    juce::uint8 m_model = 0;
    comm::FirmwareVersionInfo m_version;
    comm::DeviceInfoRecord m_info;
    int m_firstPreset = 0;
    bool m_markII = false, m_namSupported = false, m_frBank = false;
    int m_cabBanks = 2, m_namSlots = 0;
    std::map<juce::String, std::unique_ptr<juce::Component>> m_parts;
};
}
