#include "bundleui/PresetCabBundleExport.h"
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "bundle/BundleBlockParams.h"
#include "bundle/BundleWriter.h"
#include "device/NexoDeviceManager.h"

namespace bundleui
{
namespace
{
constexpr int kRowHeight = 24;
const juce::Colour kVeil { 0x7F000000 };
const juce::Colour kViewport { 0xFF1F1F1F };
const juce::Colour kYellow { 0xFFF0C020 };

int ChannelSpacing(const ExportBlock& block)
{
    return block.slots == 4 ? 10 : block.slots == 2 ? 6 : 0;
}

void Place(juce::Component& parent, juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds,
           float height, juce::Justification justification = juce::Justification::centredLeft)
{
    label.setText(text, juce::dontSendNotification);
    label.setFont(juce::Font(height));
    label.setJustificationType(justification);
    label.setColour(juce::Label::textColourId, juce::Colours::white);
    label.setBounds(bounds);
    parent.addAndMakeVisible(label);
}
}

PresetCabBundleExport::PresetCabBundleExport(const ExportDialogLinks& links) : m_links(links)
{
    setBounds(0, 0, kWidth, kHeight);
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
    m_export.onClick = [this] { WriteBundleFile(); };
    m_close.onClick = [this] { Close(); };
}

PresetCabBundleExport::~PresetCabBundleExport() = default;

void PresetCabBundleExport::Build(bool withNam)
{
    m_rows.clear();
    m_groups.clear();
    m_withNam = withNam;
    m_built = true;
    Place(*this, m_heading, "Export Preset Bundle:", { 40, 28, 400, 44 }, 30.0f);
    const int headingWidth = juce::roundToInt(std::ceil(m_heading.getFont().getStringWidthFloat(m_heading.getText())))
                             + static_cast<int>(m_heading.getFont().getHeight() * 0.25f);
    Place(*this, m_presetName, {}, { 40 + headingWidth, 28, 1200 - headingWidth, 44 }, 30.0f);
    m_presetName.setColour(juce::Label::textColourId, kYellow);
    Place(*this, m_description,
          withNam ? "A Preset Bundle contains a preset plus any User Cab Impulse Responses (IRs) or NAM models it "
                    "requires. Deselect any items below that you do not want to include in the bundle."
                  : "A Preset Bundle contains one preset plus any User Cab Impulse Responses (IRs) used by that "
                    "preset. Factory cabs cannot be exported/checked.",
          { 40, 80, 880, 56 }, 16.0f, juce::Justification::topLeft);
    Place(*this, m_factory, "Factory Content cannot be exported.", { 80, 846, 420, 28 }, 16.0f);
    Place(*this, m_summary, {}, { 510, 844, 490, 32 }, 16.0f, juce::Justification::centredRight);
    Place(*this, m_warning,
          "When exporting a Preset Bundle to share with others, make sure to exclude any IRs or NAM models that you "
          "do not have permission to redistribute.",
          { 888, 732, 356, 78 }, 14.0f, juce::Justification::topLeft);
    m_export.setBounds(1015, 842, 105, 36);
    m_close.setBounds(1127, 842, 105, 36);
    addAndMakeVisible(m_export);
    addAndMakeVisible(m_close);

    for (const auto& block : ExportBlocks(withNam))
    {
        auto group = std::make_unique<juce::GroupComponent>(block.effectName, block.title);
        group->setBounds(block.bounds);
        group->setColour(juce::GroupComponent::textColourId, juce::Colours::white);
        addAndMakeVisible(*group);
        m_groups.push_back(std::move(group));
        const auto effectId = static_cast<int>(EffectIdOfName(block.effectName));
        for (int channel = 0, k = 0; channel < block.channels; ++channel)
            for (int slot = 0; slot < block.slots; ++slot, ++k)
            {
                Row row;
                row.effectId = effectId;
                row.channel = channel;
                row.slot = slot;
                row.box = std::make_unique<juce::ToggleButton>();
                row.box->setBounds(block.bounds.getX() + 12,
                                   block.bounds.getY() + 40 + k * kRowHeight + channel * ChannelSpacing(block),
                                   block.bounds.getWidth() - 24, kRowHeight);
                row.box->setColour(juce::ToggleButton::textColourId, juce::Colours::white);
                row.box->onClick = [this] { UpdateSummary(); };
                addAndMakeVisible(*row.box);
                m_rows.push_back(std::move(row));
            }
    }
}

void PresetCabBundleExport::Open()
{
    const bool withNam = m_links.device != nullptr && m_links.device->IsNamSupported();
    if (!m_built || withNam != m_withNam)
        Build(withNam);
    m_bundle.Clear();
    if (m_links.record != nullptr)
        m_bundle = *m_links.record;

    juce::Array<device::GridCell> cells;
    if (m_links.device != nullptr)
        m_links.device->GetGridCells(cells);
    const auto present = [&cells](int effectId) {
        for (const auto& cell : cells)
            if (cell.effectId == effectId)
                return true;
        return false;
    };
    for (auto& row : m_rows)
    {
        const auto state = DecideExportRow(m_bundle, row.effectId, row.channel, row.slot, present(row.effectId));
        row.box->setToggleState(state.ticked, juce::dontSendNotification);
        row.box->setEnabled(state.enabled);
        row.box->setButtonText(state.text);
    }
    UpdateSummary();
    const int offset = m_links.settings != nullptr ? m_links.settings->m_presetDisplayOffset : 0;
    m_presetName.setText(PresetNameLine(offset, m_bundle.location, m_bundle.name), juce::dontSendNotification);
    setVisible(true);
    toFront(false);
    m_close.grabKeyboardFocus();
}

void PresetCabBundleExport::Close()
{
    if (!isVisible())
        return;
    setWantsKeyboardFocus(false);
    setVisible(false);
    setWantsKeyboardFocus(true);
}

void PresetCabBundleExport::UpdateSummary()
{
    int irs = 0;
    int nams = 0;
    for (const auto& row : m_rows)
        if (row.box->isEnabled() && row.box->getToggleState())
            ++(bundle::IsNamPlayerBlock(row.effectId) ? nams : irs);
    m_summary.setText(ExportSummary(irs, nams), juce::dontSendNotification);
}

bool PresetCabBundleExport::IsTicked(int effectId, int channel, int slot) const
{
    for (const auto& row : m_rows)
        if (row.effectId == effectId && row.channel == channel && row.slot == slot)
            return row.box->isEnabled() && row.box->getToggleState();
    return false;
}

void PresetCabBundleExport::WriteBundleFile()
{
    auto& prompts = m_links.prompts != nullptr ? *m_links.prompts : app::UiPrompts::System();
    auto written = m_bundle;
    DropUnticked(written, [this](int effectId, int channel, int slot) { return IsTicked(effectId, channel, slot); });
    juce::File folder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    if (m_links.settings != nullptr && juce::File::isAbsolutePath(m_links.settings->m_mruDirectory))
        folder = juce::File(m_links.settings->m_mruDirectory);
    const auto start =
        folder.getChildFile(juce::File::createLegalFileName(written.name.isEmpty() ? "Preset Bundle" : written.name)
                            + bundle::kBundleExtension);
    juce::File chosen;
    if (!prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Preset Bundle", start,
                            juce::String("*") + bundle::kBundleExtension, chosen))
        return;
    const auto failure = bundle::WriteBundleFile(written, chosen);
    if (failure.isNotEmpty())
    {
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Unable to export the preset bundle.\n" + failure,
                            this);
        return;
    }
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
    Close();
}

void PresetCabBundleExport::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(kVeil);
    g.setColour(kViewport);
    g.fillRect(m_panel);
}

bool PresetCabBundleExport::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    Close();
    return true;
}
}
