#include "bundleui/PresetCabBundleImport.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "device/KvDeviceManager.h"
#include "picker/PickerWindow.h"

namespace bundleui
{
namespace
{
constexpr int kPanelWidth = 1140;
constexpr int kPanelHeight = 700;
constexpr juce::uint32 kEveryCabBank = 0xFFFFFFFFu;
const juce::Colour kImportVeil { 0x7F000000 };
const juce::Colour kFrame { 0xFF444444 };
const juce::Colour kContent { 0xFF2D2D2D };
const juce::Colour kLabelText { 0xFFBEBEBE };

const char* const kDescription = "This utility unpacks a Preset Bundle and saves it ready-for-use to your Kestrel.\n"
                                 "A Preset Bundle contains one preset plus all of the User Cab impulse Response "
                                 "(IRs) it requires.\n"
                                 "To proceed, you must select a location to save each of the items listed below.\n"
                                 "The preset will be updated automatically to refer to the location(s) you selected "
                                 "for the Cab(s).";
const char* const kDescriptionNam = "This utility unpacks a Preset Bundle and saves it ready-for-use to your Kestrel.\n"
                                    "A Preset Bundle contains a preset plus any User Cab Impulse Responses (IRs) or "
                                    "NAM models it requires.\n"
                                    "To proceed, you must select a location to save each of the items listed below.\n"
                                    "The preset will be updated automatically to refer to the location(s) you "
                                    "selected for the Cab(s).";

void Style(juce::Component& parent, juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds,
           float height, juce::Colour colour)
{
    label.setText(text, juce::dontSendNotification);
    label.setFont(juce::Font(height));
    label.setJustificationType(juce::Justification::centredLeft);
    label.setColour(juce::Label::textColourId, colour);
    label.setBounds(bounds);
    parent.addAndMakeVisible(label);
}

void StartWhenIdle(device::NexoDeviceManager& device, int operation, juce::uint32 argument)
{
    if (!device.IsIdentified() || device.IsOperationRunning(operation))
        return;
    auto& op = device.GetOperation(operation);
    device.StartOperation(&op);
    op.m_argumentA = argument;
}
}

PresetCabBundleImport::PresetCabBundleImport(const ImportDialogLinks& links) : m_links(links)
{
    m_model.device = links.device;
    m_model.effects = links.effects;
    m_model.settings = links.settings;
    setBounds(0, 0, kWidth, kHeight);
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
    Build();
}

PresetCabBundleImport::~PresetCabBundleImport()
{
    Listen(false);
    m_table.setModel(nullptr);
}

void PresetCabBundleImport::Build()
{
    m_panel = { (kWidth - kPanelWidth) / 2, (kHeight - kPanelHeight) / 2, kPanelWidth, kPanelHeight };
    m_content = { m_panel.getX() + 1, m_panel.getY() + 27, kPanelWidth - 2, kPanelHeight - 28 };
    const auto at = [this](int x, int y, int w, int h) {
        return juce::Rectangle<int>(x, y, w, h) + m_content.getPosition();
    };

    Style(*this, m_title, "Import Preset Bundle", m_panel.withHeight(28), 17.0f, juce::Colours::white);
    m_title.setJustificationType(juce::Justification::centred);
    Style(*this, m_description, kDescription, at(20, 10, 1100, 75), 17.0f, kLabelText);
    Style(*this, m_itemCount, {}, at(18, 110, 100, 20), 15.0f, kLabelText);
    Style(*this, m_itemsSelected, {}, at(120, 110, 380, 20), 15.0f, kLabelText);
    Style(*this, m_importHelp,
          "Import button remains disabled until you set a SAVE TO location for at least one item above.",
          at(18, 610, 700, 20), 15.0f, kLabelText);

    m_close.setBounds(m_panel.getRight() - 30, m_panel.getY() + 4, 22, 20);
    m_close.setTooltip("Close");
    m_close.setWantsKeyboardFocus(false);
    m_autoPick.setBounds(at(520, 110, 80, 20));
    m_autoPick.setTooltip("Chooses the first available EMPTY slot for each item.");
    m_useCurrent.setBounds(at(620, 110, 100, 20));
    m_useCurrent.setTooltip("Use the currently selected SAVE TO locations.");
    m_cancel.setBounds(at(944, 618, 83, 35));
    m_import.setBounds(at(1037, 618, 83, 35));
    m_close.onClick = [this] { Close(); };
    m_cancel.onClick = [this] { Close(); };
    m_autoPick.onClick = [this] { AutoPick(); };
    m_useCurrent.onClick = [this] { ConfirmUseCurrent(); };
    m_import.onClick = [this] { BeginImport(); };
    for (auto* button : { &m_close, &m_autoPick, &m_useCurrent, &m_cancel, &m_import })
        addAndMakeVisible(*button);
    m_close.setAlwaysOnTop(true);

    auto& header = m_table.getHeader();
    const auto columnFlags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
    header.addColumn("ITEM", kItemColumn, 100, 30, -1, columnFlags);
    header.addColumn("NAME", kNameColumn, 400, 30, -1, columnFlags);
    header.addColumn("PICK", kPickColumn, 80, 30, -1, columnFlags);
    header.addColumn("SAVE TO", kSaveToColumn, 100, 30, -1, columnFlags);
    header.addColumn("CURRENT CONTENTS (Will be Overwritten)", kContentsColumn, 400, 30, -1, columnFlags);
    m_table.setBounds(at(20, 135, 1100, 465));
    m_table.setModel(&m_model);
    addAndMakeVisible(m_table);
}

app::UiPrompts& PresetCabBundleImport::Prompts() const
{
    return m_links.prompts != nullptr ? *m_links.prompts : app::UiPrompts::System();
}

void PresetCabBundleImport::Listen(bool on)
{
    if (m_links.device == nullptr || on == m_listening)
        return;
    m_listening = on;
    if (on)
    {
        m_links.device->addChangeListener(this);
        m_links.device->addChangeListener(&m_model);
    }
    else
    {
        m_links.device->removeChangeListener(this);
        m_links.device->removeChangeListener(&m_model);
    }
}

void PresetCabBundleImport::SetBundle(const bundle::BUNDLE_DATA* source)
{
    auto* device = m_links.device;
    const auto* kestrel = dynamic_cast<const device::KvDeviceManager*>(device);
    bundle::ImportDeviceFacts facts;
    if (device != nullptr)
    {
        facts.slotIndexLimit = bundle::SlotIndexLimitOf(device->IsIdentified(), device->GetModelId());
        facts.namSupported = device->IsNamSupported() && device->IsIdentified();
        facts.namSlotCount = device->GetNamSlotCount();
    }
    if (kestrel != nullptr)
    {
        kestrel->GetCabBanks(true, false, false, facts.userBanks);
        kestrel->GetCabBanks(false, true, false, facts.fullResolutionBanks);
        facts.isWritableBank = [kestrel](int bank) {
            return bank >= 0 && kestrel->IsWritableCabBank(static_cast<juce::uint32>(bank));
        };
    }
    Listen(true);
    m_description.setText(facts.namSupported ? kDescriptionNam : kDescription, juce::dontSendNotification);

    m_model.bundle.Clear();
    if (source != nullptr)
        m_model.bundle = *source;
    m_model.rows = bundle::PrepareImport(m_model.bundle, facts);
    if (device != nullptr && facts.namSupported && !m_model.bundle.nams.isEmpty())
    {
        juce::Array<device::NamModelInfo> models;
        device->GetNamModelList(models);
        if (static_cast<juce::uint32>(models.size()) != facts.namSlotCount)
            device->RefreshNamModels();
    }

    m_table.updateContent();
    m_table.repaint();
    m_itemCount.setText(juce::String::formatted("ITEMS: %d", m_model.rows.size()), juce::dontSendNotification);
    ShowSelectionCount();
    setVisible(true);
    toFront(false);
    m_cancel.grabKeyboardFocus();
}

void PresetCabBundleImport::Close()
{
    if (isVisible())
    {
        setWantsKeyboardFocus(false);
        setVisible(false);
        setWantsKeyboardFocus(true);
    }
    Listen(false);
}

void PresetCabBundleImport::AutoPick()
{
    auto* device = m_links.device;
    if (device == nullptr)
        return;
    auto& bundle = m_model.bundle;
    auto& rows = m_model.rows;
    juce::StringArray names;
    device->GetPresetNames(names, true);
    const auto preset = bundle::FirstEmptyPreset(names);
    if (preset >= 0)
        bundle::SetDestination(bundle, rows, 0, preset);

    if (const auto* kestrel = dynamic_cast<const device::KvDeviceManager*>(device))
    {
        const auto firstEmpty = [kestrel](juce::uint32 bank, int from) {
            const auto slot = kestrel->FindEmptyCabSlot(bank, static_cast<juce::uint32>(juce::jmax(0, from)));
            return slot > 0x3FFu ? -1 : static_cast<int>(slot);
        };
        for (const bool full : { false, true })
        {
            juce::Array<juce::uint32> banks;
            kestrel->GetCabBanks(!full, full, false, banks);
            bundle::AutoPickCabs(bundle, rows, full, banks, firstEmpty);
        }
    }
    bundle::AutoPickNams(bundle, rows, device->GetNamSlotCount(), [device](int slot) {
        device::NamModelInfo info;
        if (!device->GetNamModelInfo(slot, info))
            return false;
        const auto name = info.Name();
        return name.isEmpty() || name == bundle::kEmptySlotName;
    });
    m_table.repaint();
}

void PresetCabBundleImport::ConfirmUseCurrent()
{
    if (!Prompts().AskOkCancel(app::UiPrompts::Icon::Info, "Corvane",
                               "Are you sure you want to overwrite the selected locations?", "OK", "Cancel", this))
        return;
    bundle::UseCurrentLocations(m_model.bundle, m_model.rows);
    m_table.repaint();
}

void PresetCabBundleImport::BeginImport()
{
    if (bundle::CountPicked(m_model.rows) < m_model.rows.size()
        && !Prompts().AskOkCancel(app::UiPrompts::Icon::Info, "Corvane",
                                  "WARNING: You have not selected all required items to import this bundle. Press "
                                  "CANCEL to go back and check your selections, or press OK to proceed with "
                                  "incomplete selections.",
                                  "OK", "Cancel", this))
        return;
    auto* device = m_links.device;
    if (device == nullptr || m_links.record == nullptr || device->IsOperationRunning(device::OP_IMPORT_PRESET_BUNDLE))
        return;
    *m_links.record = m_model.bundle;
    device->StartOperation(&device->GetOperation(device::OP_IMPORT_PRESET_BUNDLE));
}

void PresetCabBundleImport::FinishImport()
{
    m_table.repaint();
    Close();
    auto* device = m_links.device;
    if (device == nullptr)
        return;
    StartWhenIdle(*device, device::OP_REFRESH_PRESET_NAMES, 0);
    if (bundle::AnyCabSelected(m_model.bundle))
        StartWhenIdle(*device, device::OP_REFRESH_CAB_NAMES, kEveryCabBank);
    if (bundle::AnyNamSelected(m_model.bundle) && device->IsNamSupported())
        device->RefreshNamModels();
}

void PresetCabBundleImport::UpdateSelectionCount(juce::uint32 nowMs, juce::uint32 intervalMs)
{
    if (!isVisible() || intervalMs == 0 || nowMs - m_lastCountUpdateMs <= intervalMs)
        return;
    m_lastCountUpdateMs = nowMs;
    ShowSelectionCount();
}

void PresetCabBundleImport::ShowSelectionCount()
{
    const auto picked = bundle::CountPicked(m_model.rows);
    m_itemsSelected.setText(juce::String::formatted("LOCATIONS SELECTED: %d", picked), juce::dontSendNotification);
    m_import.setEnabled(picked > 0);
}

void PresetCabBundleImport::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_links.device == nullptr || source != m_links.device)
        return;
    const auto status = m_links.device->GetOperationStatus(nullptr, nullptr);
    if (status == app::kStatusRefreshNamModelsEnd)
        m_table.repaint();
    else if (status == app::kStatusImportPresetBundleEnd)
        FinishImport();
}

void PresetCabBundleImport::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(kImportVeil);
    g.setColour(kFrame);
    g.fillRoundedRectangle(m_panel.toFloat(), 6.0f);
    g.setColour(kContent);
    g.fillRoundedRectangle(m_content.toFloat(), 6.0f);
    g.fillRect(m_content.withHeight(100));
}

bool PresetCabBundleImport::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    Close();
    return true;
}
}
