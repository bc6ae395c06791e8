#include "bundleui/PresetCabBundleImport.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/PaintedButtonBuilder.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include "bundleui/BundleTrace.h"
#include "device/KvDeviceManager.h"
#include "picker/PickerWindow.h"

namespace bundleui
{
namespace
{
constexpr juce::uint32 kEveryCabBank = 0xFFFFFFFFu;
const juce::Colour kImportVeil { 0x7F000000 };
const juce::Colour kFrame { 0xFF444444 };
const juce::Colour kContent { 0xFF2D2D2D };
constexpr int kTitleHeight = 28;

void StartWhenIdle(device::NexoDeviceManager& device, int operation, juce::uint32 argument)
{
    if (!device.Identity().identified || device.Operations().IsRunning(operation))
        return;
    auto& op = device.Operations().Get(operation);
    device.Operations().Start(&op);
    op.m_argumentA = argument;
}
}

PresetCabBundleImport::PresetCabBundleImport(const ImportDialogLinks& links) : m_links(links)
{
    m_model.device = links.device;
    m_model.effects = links.effects;
    m_model.settings = links.settings;
    if (paramctrl::ReadCabPickerSettings(links.skin, m_cabIcons))
        m_model.cabIcons = &m_cabIcons;
    setBounds(0, 0, kWidth, kHeight);
    m_unscaledBounds = getBounds();
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
    Build();
}

PresetCabBundleImport::~PresetCabBundleImport()
{
    AwaitPresetNames(false);
    Listen(false);
    m_table.setModel(nullptr);
}

void PresetCabBundleImport::Build()
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection("PresetCabBundleImport") : nullptr;
    auto& header = m_table.getHeader();
    const auto columnFlags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
    header.addColumn("ITEM", kItemColumn, 100, 30, -1, columnFlags);
    header.addColumn("NAME", kNameColumn, 400, 30, -1, columnFlags);
    header.addColumn("PICK", kPickColumn, 80, 30, -1, columnFlags);
    header.addColumn("SAVE TO", kSaveToColumn, 100, 30, -1, columnFlags);
    header.addColumn("CURRENT CONTENTS (Will be Overwritten)", kContentsColumn, 400, 30, -1, columnFlags);
    if (section == nullptr)
        return;
    // The panel is centred on the content; the widgets below its title strip are placed from its content area.
    const int width = section->getIntAttribute("width");
    const int height = section->getIntAttribute("height");
    m_panel = { kWidth / 2 - width / 2, kHeight / 2 - height / 2, width, height };
    m_content = { m_panel.getX() + 1, m_panel.getY() + kTitleHeight - 1, width - 2, height - kTitleHeight };
    for (const auto* widget : section->getChildIterator())
        if (widget->getTagName().equalsIgnoreCase("Widget"))
            BuildWidget(*widget);
}

void PresetCabBundleImport::BuildWidget(const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const auto origin = m_content.getPosition();
    juce::Component* made = nullptr;
    if (name == "btnClose")
    {
        controls::DrawableButtonProps props;
        controls::ReadDrawableButtonProps(m_links.skin, &widget, props);
        m_close = CreateDrawableButton(props);
        m_close->setTopLeftPosition(
            m_panel.getPosition()
            + juce::Point<int>(widget.getIntAttribute("positionX"), widget.getIntAttribute("positionY")));
        m_close->setWantsKeyboardFocus(false);
        m_close->setAlwaysOnTop(true);
        m_close->onClick = [this] { Close(); };
        m_close->setComponentID("bundle.importClose");
        made = m_close.get();
    }
    else if (name == "labelTitle" || name == "labelDescription" || name == "labelItemCount"
             || name == "labelItemsSelected" || name == "labelImportHelp")
    {
        controls::LabelProps props;
        controls::ReadLabelProps(m_links.skin, &widget, props);
        auto label = controls::CreateLabel(props);
        if (name == "labelTitle")
            label->setBounds(m_panel.withHeight(kTitleHeight));
        else
            label->setBounds(label->getBounds() + origin);
        if (name == "labelDescription")
        {
            m_descriptionText = label->getText();
            m_descriptionNam = widget.getStringAttribute("textNAM", m_descriptionText);
        }
        made = label.get();
        (name == "labelTitle"           ? m_title
         : name == "labelDescription"   ? m_description
         : name == "labelItemCount"     ? m_itemCount
         : name == "labelItemsSelected" ? m_itemsSelected
                                        : m_importHelp) = std::move(label);
    }
    else if (name == "btnAutoPick" || name == "btnUnlock" || name == "btnCancel" || name == "btnImport")
    {
        auto button = controls::BuildPaintedButtonFromWidget(m_links.skin, &widget);
        if (button == nullptr)
            return;
        button->setBounds(button->getBounds() + origin);
        button->onClick = name == "btnAutoPick" ? std::function<void()>([this] { AutoPick(); })
                          : name == "btnUnlock" ? std::function<void()>([this] { ConfirmUseCurrent(); })
                          : name == "btnCancel" ? std::function<void()>([this] { Close(); })
                                                : std::function<void()>([this] { BeginImport(); });
        button->setComponentID(name == "btnAutoPick" ? "bundle.autopick"
                               : name == "btnUnlock" ? "bundle.usecurrent"
                               : name == "btnCancel" ? "bundle.importCancel"
                                                     : "bundle.import");
        made = button.get();
        (name == "btnAutoPick" ? m_autoPick
         : name == "btnUnlock" ? m_useCurrent
         : name == "btnCancel" ? m_cancel
                               : m_import) = std::move(button);
    }
    else if (name == "itemTable")
    {
        m_table.setBounds(juce::Rectangle<int>::fromString(widget.getStringAttribute("bounds")) + origin);
        m_table.setModel(&m_model);
        made = &m_table;
    }
    else if (name == "tableModel")
        ReadTableLook(widget);
    if (made != nullptr)
        addAndMakeVisible(made);
}

void PresetCabBundleImport::ReadTableLook(const juce::XmlElement& widget)
{
    const std::pair<const char*, juce::Colour*> colours[] = {
        { "rowColorEven", &m_model.rowColorEven },           { "rowColorOdd", &m_model.rowColorOdd },
        { "rowColorSelected", &m_model.rowColorSelected },   { "pickClrLockBg", &m_model.pickClrLockBg },
        { "pickClrLockName", &m_model.pickClrLockName },     { "pickClrUnlockBg", &m_model.pickClrUnlockBg },
        { "pickClrUnlockName", &m_model.pickClrUnlockName }, { "fontColor", &m_model.fontColor },
    };
    for (const auto& [attribute, colour] : colours)
        if (widget.hasAttribute(attribute))
            *colour = skin::GetSkinColour(widget.getStringAttribute(attribute));
    const auto font = widget.getStringAttribute("font");
    if (font.isNotEmpty() && m_links.skin != nullptr)
        if (const auto typeface = m_links.skin->GetTypeface(font))
            m_model.font = juce::Font(typeface).withHeight(m_model.font.getHeight());
    const auto size = widget.getStringAttribute("fontSize");
    if (size.isNotEmpty())
        m_model.font.setHeight(static_cast<float>(size.getIntValue()));
}

void PresetCabBundleImport::ApplyScale(bool applyTransform)
{
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    if (m_close != nullptr)
    {
        m_close->AdoptScaleOf(*this);
        m_close->ApplyScale(false);
    }
}

app::UiPrompts& PresetCabBundleImport::Prompts() const
{
    jassert(m_links.prompts != nullptr);
    return *m_links.prompts;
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
        if (!m_presetNamesAwaited)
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
        facts.slotIndexLimit = bundle::SlotIndexLimitOf(device->Identity().identified, device->GetModelId());
        facts.namSupported = device->Features().IsNamSupported() && device->Identity().identified;
        facts.namSlotCount = device->Features().GetNamSlotCount();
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
    if (m_description != nullptr)
        m_description->setText(facts.namSupported ? m_descriptionNam : m_descriptionText, juce::dontSendNotification);

    m_model.bundle.Clear();
    if (source != nullptr)
        m_model.bundle = *source;
    m_model.rows = bundle::PrepareImport(m_model.bundle, facts);
    if (device != nullptr && facts.namSupported && !m_model.bundle.nams.isEmpty())
    {
        juce::Array<device::NamModelInfo> models;
        device->Nam().GetNamModelList(models);
        if (static_cast<juce::uint32>(models.size()) != facts.namSlotCount)
            device->Nam().RefreshNamModels();
    }

    m_table.updateContent();
    m_table.repaint();
    const auto count = juce::String::formatted("ITEMS: %d", m_model.rows.size());
    if (m_itemCount != nullptr)
        m_itemCount->setText(count, juce::dontSendNotification);
    ShowSelectionCount();
    setVisible(true);
    toFront(false);
    if (m_cancel != nullptr && isShowing())
        m_cancel->grabKeyboardFocus();
    AnnounceBundle("import shows " + count);
}

void PresetCabBundleImport::Close()
{
    if (isVisible())
    {
        setWantsKeyboardFocus(false);
        setVisible(false);
        setWantsKeyboardFocus(true);
    }
    AwaitPresetNames(false);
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
    bundle::AutoPickNams(bundle, rows, device->Features().GetNamSlotCount(), [device](int slot) {
        device::NamModelInfo info;
        if (!device->Nam().GetNamModelInfo(slot, info))
            return false;
        const auto name = info.Name();
        return name.isEmpty() || name == bundle::kEmptySlotName;
    });
    m_table.repaint();
    AnnounceBundle(juce::String::formatted("import auto picked %d of %d", bundle::CountPicked(rows), rows.size()));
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
    if (device == nullptr || m_links.record == nullptr
        || device->Operations().IsRunning(device::OP_IMPORT_PRESET_BUNDLE))
        return;
    *m_links.record = m_model.bundle;
    device->Operations().Start(&device->Operations().Get(device::OP_IMPORT_PRESET_BUNDLE));
    AnnounceBundle("import started");
}

void PresetCabBundleImport::FinishImport()
{
    m_table.repaint();
    Close();
    AnnounceBundle("import finished");
    auto* device = m_links.device;
    if (device == nullptr)
        return;
    // The refreshed list says what the device now holds where the preset went.
    if (m_model.bundle.importPreset)
        AwaitPresetNames(true);
    StartWhenIdle(*device, device::OP_REFRESH_PRESET_NAMES, 0);
    if (bundle::AnyCabSelected(m_model.bundle))
        StartWhenIdle(*device, device::OP_REFRESH_CAB_NAMES, kEveryCabBank);
    if (bundle::AnyNamSelected(m_model.bundle) && device->Features().IsNamSupported())
        device->Nam().RefreshNamModels();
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
    if (m_itemsSelected != nullptr)
        m_itemsSelected->setText(juce::String::formatted("LOCATIONS SELECTED: %d", picked), juce::dontSendNotification);
    if (m_import != nullptr)
        m_import->setEnabled(picked > 0);
}

void PresetCabBundleImport::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_links.device == nullptr || source != m_links.device)
        return;
    const auto status = m_links.device->Operations().CurrentStatus(nullptr, nullptr);
    if (status == app::kStatusRefreshNamModelsEnd)
        m_table.repaint();
    else if (status == app::kStatusImportPresetBundleEnd && isVisible())
        FinishImport();
    else if (status == app::kStatusRefreshPresetNamesEnd && m_presetNamesAwaited)
        AnnounceImportedPreset();
}

void PresetCabBundleImport::AwaitPresetNames(bool on)
{
    if (m_links.device == nullptr || on == m_presetNamesAwaited)
        return;
    m_presetNamesAwaited = on;
    if (on)
        m_links.device->addChangeListener(this);
    else if (!m_listening)
        m_links.device->removeChangeListener(this);
}

void PresetCabBundleImport::AnnounceImportedPreset()
{
    AwaitPresetNames(false);
    juce::StringArray names;
    m_links.device->GetPresetNames(names, true);
    const auto location = m_model.bundle.location;
    AnnounceBundle("preset " + juce::String(location) + " reads " + names[location].trim());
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
