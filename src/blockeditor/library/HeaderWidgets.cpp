/*
 * Builds the widgets of the block editor's header from the skin, keeps them in step with the
 * edited block, and turns clicks and name edits into commands or device writes.
 * InitializeSkinComponents makes the widgets hidden and hooks this object to the preset header's
 * labels; the destructor undoes those hooks. SetLinks supplies menus, images and the command
 * callback, and Update then decides what a block shows. A widget the skin does not describe stays
 * null, so the methods test before use. Clicks arrive in ParamActed and finished name edits in
 * labelTextChanged.
 */
#include "blockeditor/library/HeaderWidgets.h"
#include "app/GuardedXml.h"
#include "app/UiPrompts.h"
#include "appui/ClipboardText.h"
#include "blockeditor/ParamAttachments.h"
#include "blockeditor/PresetHeader.h"
#include "blockeditor/library/HeaderEditor.h"
#include "panelkit/library/SortedNameEntries.h"
#include "controls/ArrowBesideText.h"
#include "controls/LabelBuilder.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/ImageDepot.h"
#include "skin/SkinValues.h"

namespace blockeditor::library
{
namespace
{
constexpr int kPresetNameLabel = PresetHeader::kPresetNameLabel;
constexpr int kFirstSceneNumberLabel = PresetHeader::kFirstSceneNumberLabel;
constexpr int kFirstSceneNameLabel = PresetHeader::kFirstSceneNameLabel;
// Stands for "no type parameter"; UpdateTypeDropDown hides the drop-down when it is given this id.
constexpr juce::uint16 kNoParam = 0xFFFF;
// The printable ASCII characters from space to tilde, which editorShown hands to the input guard
// as the set for names.
const char* const kHeaderNameCharacters = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                          "abcdefghijklmnopqrstuvwxyz{|}~";

juce::String EffectNameOf(juce::uint16 effectId)
{
    juce::String name;
    effects::GetEffectName(effectId, name);
    return name;
}

void MakeNameEditable(LUMLabelComponent& label)
{
    // A double click opens the editor, a single click does not. The last argument keeps the typed
    // text when the focus is lost, so clicking elsewhere commits the name.
    label.setEditable(false, true, false);
    label.setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::white);
    label.setColour(juce::Label::textWhenEditingColourId, juce::Colours::black);
}
}

HeaderWidgets::HeaderWidgets(HeaderEditor& editor, device::NexoDeviceManager* device, app::UiPrompts* prompts)
    : m_editor(editor), m_device(device), m_prompts(prompts)
{
}

HeaderWidgets::~HeaderWidgets()
{
    // The labels belong to the preset header, not to this object, so the header must still exist
    // while this destructor runs.
    CloseNameEditors();
    for (int i = kPresetNameLabel; i < kFirstSceneNameLabel + kSceneCount; ++i)
        if (auto* label = m_editor.GetPresetHeader().Label(i))
        {
            // Removing a listener that was never added does nothing, so the loop need not know
            // which labels SetUpNameLabels hooked.
            label->removeListener(this);
            // A label that has since been bound to another listener keeps that binding.
            if (label->BoundListener() == this)
                label->BindListener(nullptr);
        }
    // UpdateIcon releases its drawing into the icon as a raw child, and a juce component does not
    // delete its children itself; without this call the last drawing would leak.
    if (m_blockIcon != nullptr)
        m_blockIcon->deleteAllChildren();
}

void HeaderWidgets::InitializeSkinComponents(const skin::SkinManager* skin, paramctrl::NexoControlManager* controls,
                                             juce::Rectangle<int> iconBounds)
{
    m_controls = controls;
    // Prompts are a precondition here, since the drop-down and the global-block control take them
    // by reference.
    jassert(m_prompts != nullptr);
    auto& prompts = *m_prompts;
    if (!iconBounds.isEmpty())
    {
        m_iconBounds = iconBounds;
        m_blockIcon = std::make_unique<juce::ImageComponent>("blockIcon");
        m_blockIcon->setImagePlacement(juce::RectanglePlacement::centred);
        m_blockIcon->setBounds(iconBounds);
        m_blockIcon->setWantsKeyboardFocus(false);
        m_editor.EditorComponent().addChildComponent(*m_blockIcon);
    }
    // Without a skin or without this section no skin widget is made, but the name labels below are
    // still set up, as they come from the preset header.
    if (const auto* section = skin != nullptr ? skin->FindSection("EffectEditorSkin") : nullptr)
        for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
            ReadWidget(skin, *widget, prompts);
    SetUpNameLabels();
}

// Chooses what to build by the element's "name" attribute; an element with another name is passed
// over. The arrows also need the control manager and are left out without it.
void HeaderWidgets::ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& element, app::UiPrompts& prompts)
{
    const auto* widget = &element;
    auto* controls = m_controls;
    const auto name = widget->getStringAttribute("name");
    if ((name == "labelChannelArrow" || name == "labelBlockArrow") && controls != nullptr)
    {
        auto arrow = controls->CreateMenuArrowLabel(nullptr);
        arrow->setTopLeftPosition(widget->getIntAttribute("positionX"), widget->getIntAttribute("positionY"));
        arrow->setTitle(widget->getStringAttribute("accessibilityLabel"));
        arrow->BindListener(this);
        if (name == "labelBlockArrow")
        {
            // Kept because PlaceBlockArrowAfter moves the arrow, after which its own x no longer
            // tells the skin's position.
            m_blockArrowSkinX = arrow->getX();
            arrow->setTooltip(widget->getStringAttribute("tooltip"));
            const auto normal = widget->getStringAttribute("normalTextColor");
            const auto perform = widget->getStringAttribute("performTextColor");
            // Both colours must be given before ShowPerformMode may switch between them. With one
            // missing, the arrow keeps the colour it got here.
            m_blockArrowHasPerformColour = normal.isNotEmpty() && perform.isNotEmpty();
            if (normal.isNotEmpty())
            {
                m_blockArrowNormal = skin::GetSkinColour(normal);
                arrow->SetNormalTextColour(m_blockArrowNormal);
            }
            if (perform.isNotEmpty())
                m_blockArrowPerform = skin::GetSkinColour(perform);
            m_editor.EditorComponent().addChildComponent(*arrow);
            m_blockArrow = std::move(arrow);
        }
        else
        {
            arrow->setComponentID("editor.channelArrow");
            m_editor.EditorComponent().addChildComponent(*arrow);
            m_channelArrow = std::move(arrow);
        }
    }
    else if (name == "labelPerformWarning")
    {
        controls::LabelProps props;
        controls::ReadLabelProps(skin, widget, props);
        m_performHint = controls::CreateLabel(props);
        // Centred across the panel, at the skin's height.
        m_performHint->setTopLeftPosition(m_editor.EditorComponent().getWidth() / 2 - m_performHint->getWidth() / 2,
                                          m_performHint->getY());
        m_performHint->setComponentID("editor.performHint");
        // Clicks pass through the hint to whatever lies under it.
        m_performHint->setInterceptsMouseClicks(false, false);
        m_editor.EditorComponent().addChildComponent(*m_performHint);
    }
    else if (name == "dropdownType")
    {
        paramctrl::DropDownKindProps props;
        paramctrl::ReadDropDownCtrlProps(skin, widget, props);
        // The attachment is dropped before the next assignment destroys the drop-down it was made
        // for, should the skin be read again.
        m_typeAttachment.reset();
        m_typeDropDown = paramctrl::CreateDropDownCtrl(props, prompts);
        m_typeDropDown->setName(props.accessibilityLabel);
        m_typeDropDown->setComponentID("editor.type");
        m_typeDropDown->pickerThreshold = 25;
        m_typeAttachment = m_editor.Attachments().Attach(*m_typeDropDown, ParamAttachment::Place::Header);
        m_editor.EditorComponent().addChildComponent(*m_typeDropDown);
    }
    else if (name == "dropdownGlobalBlock")
    {
        paramctrl::GlobalBlockCtrlProps props;
        paramctrl::ReadGlobalBlockCtrlProps(skin, widget, props);
        m_globalBlock = std::make_unique<paramctrl::GlobalBlockCtrl>(props, prompts);
        m_globalBlock->OnChange(
            [this](juce::uint32 request, juce::uint16 block) { SendGlobalBlockLink(request, block); });
        m_editor.EditorComponent().addChildComponent(*m_globalBlock);
    }
}

void HeaderWidgets::ShowPerformMode(bool panelShown, bool hintShown)
{
    // The colour follows the panel and the hint has its own flag. Each is touched on a change
    // alone, so repeated calls with the same state cause no repainting.
    if (m_blockArrow != nullptr && m_blockArrowHasPerformColour)
    {
        const auto colour = panelShown ? m_blockArrowPerform : m_blockArrowNormal;
        if (m_blockArrow->normalTextColor != colour)
        {
            m_blockArrow->SetNormalTextColour(colour);
            m_blockArrow->repaint();
        }
    }
    if (m_performHint != nullptr && m_performHint->isVisible() != hintShown)
    {
        m_performHint->setVisible(hintShown);
        // Raises the hint above its siblings without taking the keyboard focus.
        if (hintShown)
            m_performHint->toFront(false);
    }
}

void HeaderWidgets::SetUpNameLabels()
{
    if (auto* presetName = m_editor.GetPresetHeader().Label(kPresetNameLabel))
    {
        MakeNameEditable(*presetName);
        presetName->addListener(this);
    }
    for (int k = 0; k < kSceneCount; ++k)
    {
        if (auto* number = m_editor.GetPresetHeader().Label(kFirstSceneNumberLabel + k))
        {
            // Scene numbers act as buttons and report to ParamActed, while the names next to them
            // are edited and report to labelTextChanged.
            number->notifyOnClick = true;
            number->BindListener(this);
        }
        if (auto* sceneName = m_editor.GetPresetHeader().Label(kFirstSceneNameLabel + k))
        {
            MakeNameEditable(*sceneName);
            sceneName->addListener(this);
        }
    }
}

void HeaderWidgets::SetLinks(const HeaderLinks& links)
{
    m_links = links;
    // The links may bring another image depot, so the icon is looked up again for the block
    // already being edited.
    UpdateIcon(m_editor.GetEffectId());
}

void HeaderWidgets::Update(juce::uint16 effectId, bool online, juce::uint16 typeParamId)
{
    // The block menu belongs beside an edited block's name: without a block it would stand alone below the grid.
    if (m_blockArrow != nullptr)
        m_blockArrow->setVisible(online && effectId != 0);
    UpdateIcon(effectId);
    const auto* info = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(effectId));
    // A block with a single channel has nothing to choose, and an unknown block type counts as
    // having none.
    if (m_channelArrow != nullptr)
        m_channelArrow->setVisible(effectId != 0 && info != nullptr && info->channels > 1);
    UpdateTypeDropDown(effectId, typeParamId);
    if (m_globalBlock != nullptr)
    {
        m_globalBlock->effectId = effectId;
        if (effectId == 0 && m_globalBlock->GetValueLabel() != nullptr)
            m_globalBlock->GetValueLabel()->setText({}, juce::dontSendNotification);
        // Hidden on every update, so ShowGlobalLink has to be called afterwards for a block whose
        // link is to be seen.
        m_globalBlock->setVisible(false);
    }
}

void HeaderWidgets::PlaceBlockArrowAfter(const juce::Label& name)
{
    // Passes the skin's x rather than the arrow's present one, so that placements after a series
    // of names do not build on each other.
    if (m_blockArrow != nullptr)
        controls::StandArrowAfterText(*m_blockArrow, name, m_blockArrowSkinX);
}

void HeaderWidgets::ShowGlobalLink(bool visible, int linkedBlock, const juce::String& text, bool linked)
{
    if (m_globalBlock == nullptr)
        return;
    m_globalBlock->setVisible(visible);
    if (!visible)
        return;
    // Clamped before narrowing to 16 bits, with both ends allowed: -3 becomes 0, and a number
    // above kBlockCount becomes kBlockCount.
    m_globalBlock->linkedBlock =
        static_cast<juce::uint16>(juce::jlimit(0, paramctrl::GlobalBlockCtrl::kBlockCount, linkedBlock));
    if (auto* value = m_globalBlock->GetValueLabel())
    {
        value->setText(text, juce::dontSendNotification);
        value->selected = linked;
        value->UpdateColours();
    }
}

void HeaderWidgets::UpdateIcon(juce::uint16 effectId)
{
    if (m_blockIcon == nullptr)
        return;
    const auto* images =
        m_links.imageDepot != nullptr && effectId != 0 ? m_links.imageDepot->FindBlockImages(effectId) : nullptr;
    // Done before the early return below, so that a block without images does not keep the
    // previous block's drawing.
    m_blockIcon->deleteAllChildren();
    if (images == nullptr)
    {
        m_blockIcon->setVisible(false);
        return;
    }
    // Images compare equal when they share the same pixel data, so an update for the same block
    // does not set the image again.
    if (!(m_blockIcon->getImage() == images->bgNormal))
        m_blockIcon->setImage(images->bgNormal);
    if (images->svgNormal != nullptr)
    {
        // The depot keeps its own drawable. The icon gets a copy because it is scaled to this icon
        // and deleted with the icon's children.
        auto copy = images->svgNormal->createCopy();
        copy->setTransformToFit(m_blockIcon->getLocalBounds().toFloat(), juce::RectanglePlacement::centred);
        m_blockIcon->addAndMakeVisible(copy.release());
    }
    m_blockIcon->setVisible(true);
}

void HeaderWidgets::UpdateTypeDropDown(juce::uint16 effectId, juce::uint16 typeParamId)
{
    if (m_typeDropDown == nullptr)
        return;
    const int blockType = effects::EffectIdToBlockType(effectId);
    // No block, the NAM player, a block without a type parameter, or no control manager to ask for
    // the values: in these cases there is no list to offer.
    if (effectId == 0 || blockType == kestrel::kBlockTypeNamPlayer || typeParamId == kNoParam || m_controls == nullptr)
    {
        m_typeDropDown->setVisible(false);
        return;
    }
    juce::StringArray labels, texts;
    juce::Array<int> values;
    juce::Array<bool> flags;
    // Fills four parallel lists, in which one index stands for the same choice; they are passed on
    // together to Configure.
    m_controls->GetValueList(effectId, typeParamId, labels, texts, values, flags);
    m_typeDropDown->Configure(m_controls->GetPicker(), labels, texts, values, flags, -1);
    // The amp, reverb and drive types can be given colours in the picker, kept per block type.
    auto& options = m_typeDropDown->pickerOptions;
    options.colourAssignment = blockType == kestrel::kBlockTypeAmplifier || blockType == kestrel::kBlockTypeReverb
                               || blockType == kestrel::kBlockTypeDrive;
    options.colourListKind = blockType;
    m_typeDropDown->effectId = effectId;
    m_typeDropDown->paramId = typeParamId;
    m_typeDropDown->setVisible(true);
}

void HeaderWidgets::SetEnabled(bool enable)
{
    // Open editors are closed before their labels are disabled, which discards a half-typed name.
    if (!enable)
        CloseNameEditors();
    for (juce::Component* c :
         { static_cast<juce::Component*>(m_typeDropDown.get()), static_cast<juce::Component*>(m_globalBlock.get()) })
        if (c != nullptr)
            c->setEnabled(enable);
    // Starts at 1, so a label with index 0 keeps its state; indices without a label are skipped.
    // The two menu arrows are not disabled here either.
    for (int i = 1; i < kFirstSceneNameLabel + kSceneCount; ++i)
        if (auto* label = m_editor.GetPresetHeader().Label(i))
            label->setEnabled(enable);
}

void HeaderWidgets::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    if (action != Activated)
        return;
    // The channel menu's result is not performed by ShowMenu: command items in a juce menu are
    // invoked through their command manager, and performing them again would run them twice.
    if (&widget == m_channelArrow.get())
        return ShowMenu(BuildChannelMenu(), m_channelArrow.get(), false);
    if (&widget == m_blockArrow.get())
        return ShowMenu(BuildBlockMenu(), nullptr, true);
    // The scene is added to the command id, so the third number label (k = 2) performs
    // kSelectSceneCommand + 2.
    for (int k = 0; k < kSceneCount; ++k)
        if (&widget == m_editor.GetPresetHeader().Label(kFirstSceneNumberLabel + k))
            return Perform(kSelectSceneCommand + static_cast<juce::uint32>(k));
}

// Ignores a request outside Link to Unlink, and any request while no block is edited.
void HeaderWidgets::SendGlobalBlockLink(juce::uint32 request, juce::uint16 block)
{
    if (request < paramctrl::GlobalBlockCtrl::Link || request > paramctrl::GlobalBlockCtrl::Unlink
        || m_editor.GetEffectId() == 0)
        return;
    const bool unlink = request == paramctrl::GlobalBlockCtrl::Unlink;
    // For a link the load mode is the request less one, so request 1 gives mode 0; unlinking sends
    // 0.
    const auto loadMode = unlink ? 0u : request - 1u;
    // The block goes out counted from one, which leaves 0 free for unlinking: block 0 is sent as
    // 1. Mind the order of SendCommand's parameters, where arg3 comes before arg2.
    m_editor.SendCommand(m_editor.GetEffectId(), unlink ? 0u : static_cast<juce::uint32>(block) + 1u, loadMode);
}

juce::PopupMenu HeaderWidgets::BuildChannelMenu() const
{
    juce::PopupMenu menu;
    const auto effectId = m_editor.GetEffectId();
    device::BlockStateRecord state;
    const bool known = m_device != nullptr && m_device->CurrentPreset().GetBlockState(effectId, state);
    // The larger table needs a known state with more than four channels; without a device or a
    // block state the four-channel table is used.
    const auto* table = known && state.ChannelCount() > 4 ? m_links.channelMenu : m_links.channel4Menu;
    if (table != nullptr)
        controls::BuildMenuFromTable(&menu, table, m_links.commandManager, {});
    if (m_device != nullptr && m_device->Features().IsAmpSoftResetSupported()
        && m_editor.GetBlockType() == kestrel::kBlockTypeAmplifier && m_links.commandManager != nullptr)
        menu.addCommandItem(m_links.commandManager, static_cast<juce::CommandID>(kSoftResetAmpCommand));
    menu.addSeparator();
    juce::String clipboard = "[Clipboard empty]";
    if (m_device != nullptr)
    {
        const auto& held = m_device->Clipboards().Channel();
        // The channel number becomes a letter: channel 2 is 'A' + 2, so the header ends in "-C]".
        if (!held.blockDumps.empty())
            clipboard = "[Clipboard: " + EffectNameOf(held.blockId)
                        + juce::String::formatted("-%c", static_cast<char>('A' + static_cast<int>(held.channel))) + "]";
    }
    menu.addSectionHeader(clipboard);
    return menu;
}

juce::PopupMenu HeaderWidgets::BuildBlockMenu() const
{
    std::vector<panelkit::library::NameEntry> entries;
    juce::Array<device::GridCell> cells;
    if (m_device != nullptr)
        m_device->CurrentPreset().GetGridCells(cells);
    // Empty cells and shunts are left out, as neither is a block to edit.
    for (const auto& cell : cells)
        if (cell.effectId != 0 && !effects::IsShuntBlockId(cell.effectId))
            panelkit::library::InsertSortedNameEntry(entries, { EffectNameOf(cell.effectId), cell.effectId });
    const auto edited = m_editor.GetEffectId();
    juce::PopupMenu menu;
    // Packs the effect id into the upper 16 bits above the command: id 58 gives 58 * 65536 =
    // 3801088 plus kSelectEffectCommand. The id is widened before the shift so that a large one
    // does not overflow a signed int. The block being edited is listed but cannot be picked.
    for (const auto& entry : entries)
        menu.addItem(static_cast<int>((static_cast<juce::uint32>(entry.effectId) << 16) + kSelectEffectCommand),
                     entry.name, entry.effectId != edited);
    menu.addSeparator();
    // These two do not come from the grid, so they are offered for any preset, after the sorted
    // blocks and in this fixed order.
    for (const auto& fixed :
         { panelkit::library::NameEntry { "Controllers", 2 }, panelkit::library::NameEntry { "Global", 1 } })
        menu.addItem(static_cast<int>((static_cast<juce::uint32>(fixed.effectId) << 16) + kSelectEffectCommand),
                     fixed.name, fixed.effectId != edited);
    return menu;
}

void HeaderWidgets::ShowMenu(const juce::PopupMenu& menu, juce::Component* target, bool runResult)
{
    if (m_prompts == nullptr)
        return;
    const auto chosen = static_cast<juce::uint32>(m_prompts->ShowMenu(menu, target));
    // Zero means the menu was closed without a choice.
    if (!runResult || chosen == 0)
        return;
    const auto effectId = static_cast<juce::uint16>(chosen >> 16);
    juce::Array<device::GridCell> cells;
    // The grid is read again after the menu has closed, because the preset can change while it is
    // open; a block that has left the grid by then is not selected.
    if (m_device != nullptr)
        m_device->CurrentPreset().GetGridCells(cells);
    const bool inGrid =
        std::any_of(cells.begin(), cells.end(), [effectId](const auto& cell) { return cell.effectId == effectId; });
    if (effectId == kestrel::kEffectIdGlobal || effectId == kestrel::kEffectIdControllers || inGrid)
        Perform(chosen);
}

void HeaderWidgets::Perform(juce::uint32 commandId) const
{
    if (m_links.performCommand)
        m_links.performCommand(commandId);
}

void HeaderWidgets::CloseNameEditors()
{
    for (const int index : { kPresetNameLabel, kFirstSceneNameLabel, kFirstSceneNameLabel + 1, kFirstSceneNameLabel + 2,
                             kFirstSceneNameLabel + 3, kFirstSceneNameLabel + 4, kFirstSceneNameLabel + 5,
                             kFirstSceneNameLabel + 6, kFirstSceneNameLabel + 7 })
        if (auto* label = m_editor.GetPresetHeader().Label(index))
            label->hideEditor(true);
}

void HeaderWidgets::editorShown(juce::Label*, juce::TextEditor& editor)
{
    // A label creates a new text editor each time it is opened, so the limits have to be set each
    // time too.
    appui::GuardTextInput(editor, kHeaderNameLength, kHeaderNameCharacters);
}

void HeaderWidgets::labelTextChanged(juce::Label* label)
{
    if (m_device == nullptr || label == nullptr)
        return;
    // Spaces at the ends are not sent: "  Lead " reaches the device as "Lead". A name left empty
    // is sent as well.
    const auto text = label->getText().trim();
    if (label == m_editor.GetPresetHeader().Label(kPresetNameLabel))
    {
        m_device->SetPresetName(text);
        return;
    }
    for (int k = 0; k < kSceneCount; ++k)
        if (label == m_editor.GetPresetHeader().Label(kFirstSceneNameLabel + k))
            m_device->SetSceneName(static_cast<juce::uint32>(k), text);
}
}
