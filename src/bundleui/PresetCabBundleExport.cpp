/*
 * Shows the export dialog and writes the ticked items to a bundle file. Open chooses the skin
 * section, builds the widgets if another section was built before, takes over the linked record
 * and sets the rows from it. From then on the check boxes hold the user's choice: the summary and
 * IsTicked read them directly, and WriteBundleFile drops the unticked entries from a copy of the
 * bundle. A skin may leave widgets out, so the pointers to the named ones are tested before use.
 */
#include "bundleui/PresetCabBundleExport.h"
#include "app/GuardedXml.h"
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "bundle/BundleBlockParams.h"
#include "bundle/BundleWriter.h"
#include "bundleui/BundleTrace.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/PaintedButtonBuilder.h"
#include "device/NexoDeviceManager.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace bundleui
{
namespace
{
// Black at alpha 0x7F, about half, so what lies behind the dialog stays visible but dimmed.
const juce::Colour kExportVeil { 0x7F000000 };
const char* const kExportSection = "PresetCabBundleExport";
const char* const kExportNamSection = "PresetCabBundleExportNAM";

// The section's child element named name, or null.
const juce::XmlElement* WidgetNamed(const juce::XmlElement* parent, const juce::String& name)
{
    // A null parent is accepted, because BuildBlocks passes on the result of its own search
    // unchecked. Tags match in any case, names only exactly.
    if (parent != nullptr)
        for (const auto* widget : app::ChildrenByTag(*parent, "Widget", app::TagCase::ignored))
            if (widget->getStringAttribute("name") == name)
                return widget;
    return nullptr;
}
}

PresetCabBundleExport::PresetCabBundleExport(const ExportDialogLinks& links) : m_links(links)
{
    // No widgets are made here; Open builds them, since the section depends on the device and the
    // skin.
    setBounds(0, 0, kWidth, kHeight);
    m_unscaledBounds = getBounds();
    setWantsKeyboardFocus(true);
    // Makes the Tab key move among the dialog's own children.
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

PresetCabBundleExport::~PresetCabBundleExport() = default;

// Returns to the state before a Build. Deleting a JUCE component also takes it out of its parent,
// so the widgets need no separate removal. The empty m_section makes the next Open build again.
void PresetCabBundleExport::Clear()
{
    m_rows.clear();
    m_groups.clear();
    m_title.reset();
    m_heading.reset();
    m_description.reset();
    m_preset.reset();
    m_presetName.reset();
    m_cabs.reset();
    m_cabsInfo.reset();
    m_factory.reset();
    m_exportInfo.reset();
    m_warning.reset();
    m_close.reset();
    m_cancel.reset();
    m_export.reset();
    m_footer = {};
    m_titleBarHeight = 28;
    m_dialogColour = juce::Colour(0xFF444444);
    m_viewportColour = juce::Colour(0xFF2D2D2D);
    m_dialog = m_viewport = {};
    m_section.clear();
}

void PresetCabBundleExport::Build(const juce::String& sectionName)
{
    Clear();
    // Noted before the lookup, so a section the skin lacks leaves an empty dialog, and Open does
    // not try it again while it wants the same section.
    m_section = sectionName;
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection(sectionName) : nullptr;
    if (section == nullptr)
        return;
    m_titleBarHeight = section->getIntAttribute("titleBarHeight", 28);
    // A missing colour keeps the default that Clear has just set; the same holds for the viewport.
    if (section->getStringAttribute("dialogColor").isNotEmpty())
        m_dialogColour = skin::GetSkinColour(section->getStringAttribute("dialogColor"));
    if (section->getStringAttribute("viewportColor").isNotEmpty())
        m_viewportColour = skin::GetSkinColour(section->getStringAttribute("viewportColor"));
    const int width = section->getIntAttribute("width");
    const int height = section->getIntAttribute("height");
    // Centres the dialog in the component. The halves are integers, so a width of 601 puts the
    // left edge 300 from the middle.
    m_dialog = { kWidth / 2 - width / 2, kHeight / 2 - height / 2, width, height };
    // Below a title bar the viewport leaves a border of one pixel at the sides and the bottom:
    // with a title bar of 28 and a height of 400 it starts at 27 and is 372 high, ending at 399.
    // Without a title bar it is the whole dialog.
    m_viewport = m_titleBarHeight > 0 ? juce::Rectangle<int>(
                     m_dialog.getX() + 1, m_dialog.getY() + m_titleBarHeight - 1, width - 2, height - m_titleBarHeight)
                                      : m_dialog;
    // The dialog and viewport rectangles must be set by now, because the widgets are placed
    // against them.
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        BuildWidget(*widget);
    // The preset's name follows the heading's text on the same line.
    if (m_heading != nullptr && m_presetName != nullptr)
    {
        // Done after all widgets are built, since the skin may list the two labels in either
        // order. The right edge stays, so a longer heading narrows the name. A heading at 20 with
        // text 100.3 wide and a font height of 16 puts the name at 20 + 101 + 4 = 125.
        const auto font = m_heading->getFont();
        const auto text = m_heading->getText();
        const int textWidth = text.isEmpty() ? 0 : juce::roundToInt(std::ceil(font.getStringWidthFloat(text)));
        const auto right = m_presetName->getRight();
        m_presetName->setBounds(m_presetName->getBounds()
                                    .withX(m_heading->getX() + textWidth + static_cast<int>(font.getHeight() * 0.25f))
                                    .withRight(right));
    }
    BuildBlocks(*section);
}

void PresetCabBundleExport::BuildWidget(const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    // Skin positions count from the corner of the viewport; the title and the close button go by
    // the dialog's corner instead.
    const auto origin = m_viewport.getPosition();
    juce::Component* made = nullptr;
    // This list and labelNames run in parallel: each name belongs to the member at the same index,
    // so a new label must take the same place in both.
    std::unique_ptr<LUMLabelComponent>* labels[] = { &m_heading,  &m_description, &m_preset,     &m_presetName, &m_cabs,
                                                     &m_cabsInfo, &m_factory,     &m_exportInfo, &m_warning };
    const char* const labelNames[] = { "labelHeading",    "labelDescription", "labelPreset",
                                       "labelPresetName", "labelCabs",        "labelCabsInfo",
                                       "labelFactory",    "labelExportInfo",  "labelWarning" };
    for (size_t i = 0; i < std::size(labelNames); ++i)
        if (name == labelNames[i])
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, &widget, props);
            *labels[i] = controls::CreateLabel(props);
            (*labels[i])->setBounds((*labels[i])->getBounds() + origin);
            made = labels[i]->get();
        }
    if (name == "labelTitle")
    {
        controls::LabelProps props;
        controls::ReadLabelProps(m_links.skin, &widget, props);
        m_title = controls::CreateLabel(props);
        // The title fills the whole bar, whatever bounds the skin gives it.
        m_title->setBounds(m_dialog.withHeight(m_titleBarHeight));
        made = m_title.get();
    }
    else if (name == "btnClose")
    {
        controls::DrawableButtonProps props;
        controls::ReadDrawableButtonProps(m_links.skin, &widget, props);
        m_close = CreateDrawableButton(props);
        m_close->setTopLeftPosition(
            m_dialog.getPosition()
            + juce::Point<int>(widget.getIntAttribute("positionX"), widget.getIntAttribute("positionY")));
        // Keeps the button out of keyboard focus; Escape closes the dialog from the keyboard.
        m_close->setWantsKeyboardFocus(false);
        // The title label covers the whole bar and may be added later, so without this it could
        // lie over the button and take its clicks.
        m_close->setAlwaysOnTop(true);
        m_close->onClick = [this] { Close(); };
        m_close->setComponentID("bundle.exportClose");
        made = m_close.get();
    }
    else if (name == "btnCancel" || name == "btnExport")
    {
        auto button = controls::BuildPaintedButtonFromWidget(m_links.skin, &widget);
        if (button == nullptr)
            return;
        // The builder gives bounds as the skin has them, so they are moved by the viewport's
        // corner like those of the labels.
        button->setBounds(button->getBounds() + origin);
        if (name == "btnCancel")
            button->onClick = [this] { Close(); };
        else
            button->onClick = [this] { WriteBundleFile(); };
        button->setComponentID(name == "btnCancel" ? "bundle.exportCancel" : "bundle.export");
        // Taken before the move, which leaves button null.
        made = button.get();
        (name == "btnCancel" ? m_cancel : m_export) = std::move(button);
    }
    else if (name == "fieldFooter")
    {
        // The footer is no component: only its data is kept here, and paint draws it.
        controls::ReadPanelProps(&widget, m_footer);
        m_footer.bounds = m_footer.bounds + origin.toFloat();
    }
    // A widget with an unknown name has made nothing and is passed over.
    if (made != nullptr)
        addAndMakeVisible(made);
}

// Each block is a framed group with one tick box per channel and IR slot; where the skin has row labels, the
// channel letter and slot number stand beside the boxes instead of in their texts.
void PresetCabBundleExport::BuildBlocks(const juce::XmlElement& section)
{
    const auto* controls = app::ChildByTag(section, "IR_BLOCK_CTRL", app::TagCase::ignored);
    const auto* checkbox = WidgetNamed(controls, "checkbox");
    // The checkbox widget is the pattern for each row, so without it there are no blocks at all.
    if (checkbox == nullptr)
        return;
    const auto boxBounds = juce::Rectangle<int>::fromString(checkbox->getStringAttribute("bounds"));
    const auto* channelWidget = WidgetNamed(controls, "labelChannel");
    const auto* slotWidget = WidgetNamed(controls, "labelSlot");
    // Makes a label from its pattern, moved to the row. The caller stores the returned pointer in
    // the Row, which owns the label; adding it as a child does not pass on ownership.
    const auto rowLabel = [this](const juce::XmlElement* widget, const juce::String& text, juce::Point<int> offset) {
        controls::LabelProps props;
        controls::ReadLabelProps(m_links.skin, widget, props);
        auto label = controls::CreateLabel(props);
        label->setText(text, juce::dontSendNotification);
        label->setBounds(label->getBounds() + offset);
        addAndMakeVisible(*label);
        return label;
    };
    // Without a height of its own, a row is 2 pixels higher than its box: a box of 20 gives rows
    // of 22.
    for (const auto& block : ReadExportBlocks(section, boxBounds.getHeight() + 2))
    {
        const auto origin = block.bounds.getPosition() + m_dialog.getPosition();
        // Added before its boxes, so the frame lies behind them and does not take their clicks.
        auto group = std::make_unique<juce::GroupComponent>(block.title, block.title);
        group->setBounds(block.bounds + m_dialog.getPosition());
        group->setColour(juce::GroupComponent::textColourId, juce::Colours::white);
        addAndMakeVisible(*group);
        m_groups.push_back(std::move(group));
        const bool nam = bundle::IsNamPlayerBlock(static_cast<int>(block.effectId));
        for (int channel = 0, k = 0; channel < block.channels; ++channel)
            for (int slot = 0; slot < block.slots; ++slot, ++k)
            {
                // k runs on through all channels of the block, and the extra spacing is added once
                // for each channel before this one. With two slots, rows of 20 and a spacing of 6,
                // channel 1 slot 0 has k = 2 and lies 46 below the block's top.
                const auto offset = origin + juce::Point<int>(0, k * block.rowHeight + channel * block.channelSpacing);
                Row row;
                row.effectId = static_cast<int>(block.effectId);
                row.channel = channel;
                row.slot = slot;
                row.box = controls::BuildCheckBoxFromWidget(m_links.skin, checkbox);
                // k still advances, so a row that could not be built leaves its gap and the others
                // keep their places.
                if (row.box == nullptr)
                    continue;
                row.box->setBounds(boxBounds + offset);
                row.box->onClick = [this] { UpdateSummary(); };
                addAndMakeVisible(*row.box);
                const auto letter = juce::String::charToString(static_cast<juce::juce_wchar>('A' + channel));
                // The letter stands only beside the first slot of a channel.
                if (channelWidget != nullptr && slot == 0)
                    row.channelLabel = rowLabel(channelWidget, letter, offset);
                // A NAM row gets no slot number, just as its text would have none.
                if (channelWidget != nullptr && slotWidget != nullptr && !nam)
                    row.slotLabel = rowLabel(slotWidget, juce::String(slot + 1), offset);
                m_rows.push_back(std::move(row));
            }
    }
}

void PresetCabBundleExport::Open()
{
    // The layout with NAM blocks needs both a device that supports them and a skin that has the
    // section; otherwise the plain layout serves.
    const bool withNam = m_links.device != nullptr && m_links.device->Features().IsNamSupported()
                         && m_links.skin != nullptr && m_links.skin->FindSection(kExportNamSection) != nullptr;
    const juce::String section = withNam ? kExportNamSection : kExportSection;
    // Widgets are kept from one opening to the next; the loop below sets each row anew, so ticks
    // from last time do not stay.
    if (section != m_section)
        Build(section);
    // Cleared first, so that without a record the dialog shows an empty bundle and not the last
    // one.
    m_bundle.Clear();
    if (m_links.record != nullptr)
        m_bundle = *m_links.record;

    // Read once and then searched for each row. Without a device the list stays empty, so no block
    // counts as present and each row is disabled.
    juce::Array<device::GridCell> cells;
    if (m_links.device != nullptr)
        m_links.device->CurrentPreset().GetGridCells(cells);
    const auto present = [&cells](int effectId) {
        for (const auto& cell : cells)
            if (cell.effectId == effectId)
                return true;
        return false;
    };
    // Counts the IR rows that start ticked. Unlike the summary, the text made from it does not
    // follow later clicks.
    int cabsUsed = 0;
    for (auto& row : m_rows)
    {
        // A row with a label beside it leaves the channel and slot out of its text; a row without
        // one gets the prefix.
        const auto state = DecideExportRow(m_bundle, row.effectId, row.channel, row.slot, present(row.effectId),
                                           row.channelLabel == nullptr && row.slotLabel == nullptr);
        // Set silently, because a notification would run onClick and work out the summary for rows
        // that are only partly set; one update follows the loop.
        row.box->setToggleState(state.ticked, juce::dontSendNotification);
        row.box->setEnabled(state.enabled);
        row.box->setButtonText(state.text);
        if (state.ticked && !bundle::IsNamPlayerBlock(row.effectId))
            ++cabsUsed;
    }
    UpdateSummary();
    const int offset = m_links.settings != nullptr ? m_links.settings->m_presetDisplayOffset : 0;
    if (m_presetName != nullptr)
    {
        juce::StringArray presets;
        if (m_links.device != nullptr)
            m_links.device->GetPresetNames(presets, false);
        m_presetName->setText(PresetNameLine(offset, m_bundle.location, presets.size(), m_bundle.name),
                              juce::dontSendNotification);
    }
    if (m_cabsInfo != nullptr)
        m_cabsInfo->setText(juce::String::formatted("(This preset uses %d Cabs, detailed below)", cabsUsed),
                            juce::dontSendNotification);
    setVisible(true);
    toFront(false);
    // A component can take the keyboard focus only while it is on screen, so this is skipped when
    // a parent is hidden.
    if (m_cancel != nullptr && isShowing())
        m_cancel->grabKeyboardFocus();
    AnnounceBundle("export shows " + SummaryText());
}

void PresetCabBundleExport::Close()
{
    // A second call, such as Escape on a dialog already closed, does nothing.
    if (!isVisible())
        return;
    // The dialog does not want the keyboard focus while it is being hidden, and wants it again
    // afterwards for the next Open.
    setWantsKeyboardFocus(false);
    setVisible(false);
    setWantsKeyboardFocus(true);
}

juce::String PresetCabBundleExport::SummaryText() const
{
    int irs = 0;
    int nams = 0;
    for (const auto& row : m_rows)
        if (row.box->isEnabled() && row.box->getToggleState())
            ++(bundle::IsNamPlayerBlock(row.effectId) ? nams : irs);
    return ExportSummary(irs, nams);
}

void PresetCabBundleExport::UpdateSummary()
{
    if (m_exportInfo != nullptr)
        m_exportInfo->setText(SummaryText(), juce::dontSendNotification);
}

bool PresetCabBundleExport::IsTicked(int effectId, int channel, int slot) const
{
    for (const auto& row : m_rows)
        if (row.effectId == effectId && row.channel == channel && row.slot == slot)
            return row.box->isEnabled() && row.box->getToggleState();
    // A row the layout does not have counts as unticked, so DropUnticked leaves out entries for
    // which the skin shows no box.
    return false;
}

void PresetCabBundleExport::WriteBundleFile()
{
    // Unlike the other links used here, prompts is required.
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    // Entries are dropped from a copy only. m_bundle stays whole, so after a cancelled or failed
    // save the user can change the ticks and export again.
    auto written = m_bundle;
    DropUnticked(written, [this](int effectId, int channel, int slot) { return IsTicked(effectId, channel, slot); });
    juce::File folder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    // juce::File needs an absolute path, so an empty or relative remembered folder falls back to
    // the documents folder.
    if (m_links.settings != nullptr && juce::File::isAbsolutePath(m_links.settings->m_mruDirectory))
        folder = juce::File(m_links.settings->m_mruDirectory);
    // Characters that file names may not contain are removed: "Lead/Clean" suggests "LeadClean". A
    // bundle without a name is offered as "Preset Bundle".
    const auto start =
        folder.getChildFile(juce::File::createLegalFileName(written.name.isEmpty() ? "Preset Bundle" : written.name)
                            + bundle::kBundleExtension);
    juce::File chosen;
    if (!prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Preset Bundle", start,
                            juce::String("*") + bundle::kBundleExtension, chosen))
        return;
    const auto failure = bundle::WriteBundleFile(written, chosen);
    // An empty text means success. After a failure the dialog stays open, so another place can be
    // tried.
    if (failure.isNotEmpty())
    {
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Unable to export the preset bundle.\n" + failure,
                            this);
        return;
    }
    // Remembered only after a successful write, so a folder that could not be written to is not
    // offered next time.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
    AnnounceBundle("export wrote " + chosen.getFileName());
    Close();
}

void PresetCabBundleExport::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(kExportVeil);
    // With a title bar, the dialog colour is painted first and stays visible as the bar and the
    // thin border round the viewport.
    if (m_titleBarHeight > 0)
    {
        g.setColour(m_dialogColour);
        g.fillRoundedRectangle(m_dialog.toFloat(), 6.0f);
        g.setColour(m_viewportColour);
        g.fillRoundedRectangle(m_viewport.toFloat(), 6.0f);
        // Squares off the rounded upper corners, so the viewport meets the title bar in a straight
        // edge and only the lower corners stay round.
        g.fillRect(m_viewport.withHeight(100));
    }
    else
    {
        g.setColour(m_viewportColour);
        // A viewport that covers the whole component is drawn square, since rounded corners would
        // let the veil show through.
        if (m_viewport.contains(getLocalBounds()))
            g.fillRect(m_viewport);
        else
            g.fillRoundedRectangle(m_viewport.toFloat(), 6.0f);
    }
    // Without a "fieldFooter" widget the bounds stay empty and nothing is drawn.
    if (m_footer.bounds.getWidth() > 0 && m_footer.bounds.getHeight() > 0)
        controls::PaintSkinPanel(g, m_footer);
}

bool PresetCabBundleExport::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    // Returning true marks the key as used; for other keys, false lets JUCE offer them to the
    // parent component.
    Close();
    return true;
}

void PresetCabBundleExport::ApplyScale(bool applyTransform)
{
    // The base class goes first, so the close button adopts the dialog's scale after it has been
    // applied.
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    if (m_close != nullptr)
    {
        m_close->AdoptScaleOf(*this);
        m_close->ApplyScale(false);
    }
}
}
