/*
 * Builds the block editor panel, keeps its record of the edited block and passes state changes on
 * to its parts. The constructor wires the conversation, the attachments and the skin-made widgets
 * together; SetEditedBlock later derives the block's type, type parameter and channel from an
 * effect id and updates the header to suit. SetOnline and SetPanelEnabled spread connection and
 * enabled state over the same parts. Effect id 0 means that no block is edited: the preset header
 * can then show and only the background is painted.
 */
#include "blockeditor/EffectEditorContent.h"
#include "app/GlobalConfiguration.h"
#include "app/NexoGlobalConfiguration.h"
#include "comm/wire/BlockTypeIds.h"
#include "appui/PanelCommContext.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
// The parts receive this editor while it is still being constructed. ModifierShortcuts also takes
// *m_paramActions, which works because m_paramActions is declared, and therefore built, before it.
EffectEditorContent::EffectEditorContent(const EditorServices& services)
    : m_conversation(appui::CommContextOf(services)), m_services(services),
      m_watchedBlocks(device::CounterSupportOf(services.device),
                      services.clock != nullptr ? *services.clock : app::Clock::System()),
      m_paramActions(std::make_unique<ParamActions>(*this)),
      m_modifierShortcuts(std::make_unique<ModifierShortcuts>(*this, *m_paramActions)),
      m_namModels(std::make_unique<EditorNamModels>(*this)), m_remotePage(std::make_unique<EditorRemotePage>(*this))
{
    // Without an effects model there is no link, and the conversation runs without one.
    if (services.effects != nullptr)
    {
        m_ownedEffectLink = std::make_unique<device::EffectModelLink>(*services.effects);
        m_effectLink = m_ownedEffectLink.get();
        m_conversation.UseEffectModel(m_effectLink);
    }
    m_conversation.SetBlockValueQueries(&m_watchedQueries);
    auto& parts = m_attachments.Parts();
    parts.paramActions = m_paramActions.get();
    parts.modifiers = m_modifierShortcuts.get();
    parts.namModels = m_namModels.get();
    RegisterReplies();
    setWantsKeyboardFocus(false);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    m_unscaledBounds = { 0, 518, 1280, 414 };
    setBounds(m_unscaledBounds);
    // Has to run before the library and the header are set up: it fills m_skin, whose
    // blockIconBounds the header takes below, and creates the title that UpdateTypeDropdowns uses.
    InitializeSkinComponents();
    m_library = std::make_unique<library::EditorLibrary>(*this, services.device, services.prompts);
    m_library->InitializeSkinComponents(services.skin, services.controls);
    m_header = std::make_unique<library::HeaderWidgets>(*this, services.device, services.prompts);
    m_header->InitializeSkinComponents(services.skin, services.controls, m_skin.blockIconBounds);
    parts.library = m_library.get();
    parts.header = m_header.get();
    if (m_services.skin != nullptr && m_services.controls != nullptr)
        m_tabs.Create(*this, m_services.controls->labelPage, *this);
    // "Amp blocks open on the Ideal page": the Amplifier's remembered page starts at its second page.
    if (const auto* settings = dynamic_cast<const app::NexoGlobalConfiguration*>(services.settings);
        settings != nullptr && settings->m_defaultAmpIdeal)
        m_tabs.Remembered(kestrel::kBlockTypeAmplifier) = 1;
    UpdateTypeDropdowns(0);
    if (m_services.device != nullptr)
        m_services.device->addChangeListener(this);
}

// The listener is removed first, since the device would otherwise keep a pointer to a destroyed
// editor. The page and the tabs go next, while the members they use are still alive.
EffectEditorContent::~EffectEditorContent()
{
    if (m_services.device != nullptr)
        m_services.device->removeChangeListener(this);
    TearDownPage();
    m_tabs.Destroy();
}

// Reads the skin records first, as the title, preset header and channel strip are created from
// them.
void EffectEditorContent::InitializeSkinComponents()
{
    ReadEditorSkin(m_services.skin, m_skin);
    m_title.Create(*this, m_skin);
    m_presetHeader.Create(*this, m_skin);
    // The callback reads m_effectId when a button is clicked, not now, so the same buttons serve
    // every block edited later.
    m_channels.Create(*this, m_skin,
                      [this](int channel) { ChannelStrip::SwitchChannel(channel, m_effectId, m_services.device); });
    UpdateChannelButtons();
    // The cast drops the fraction, so 812.6 becomes 812. The position counts only while
    // m_mixerDividerShown is set; otherwise MixerDividerX reports -1.
    m_mixerDividerX = static_cast<int>(m_skin.mixerDivider.bounds.getX());
    m_mixerDividerShown = m_skin.hasMixerDivider;

    ReadPageLayouts(m_services.skin, m_pageLayouts);

    m_valueBubble.Create(m_services.skin, *this);
}

effects::FirmwareVersion EffectEditorContent::Firmware() const
{
    return FirmwareOf(m_services);
}

juce::uint32 EffectEditorContent::ClockMs() const
{
    return ClockMsOf(m_services);
}

void EffectEditorContent::SendPlain(juce::uint16 effectId, juce::uint16 paramId, juce::uint32 command, float value)
{
    SetParameter({ effectId, paramId, command, value }, false, nullptr);
}

int EffectEditorContent::CurrentChannelOf(juce::uint16 effectId) const
{
    return ChannelOf(m_services, effectId);
}

int EffectEditorContent::ValueIndexOf(juce::uint16 paramId) const
{
    return blockeditor::ValueIndexOf(m_services, m_effectId, paramId);
}

// Sets everything derived from the block id but builds no page; the caller has to see to that. The
// undo history is cleared, so no step of the former block can be undone here.
void EffectEditorContent::SetEditedBlock(juce::uint16 effectId)
{
    m_effectId = effectId;
    // An id without a block type yields a negative number, which would become a huge value in the
    // unsigned member; it is stored as 0.
    m_blockType = static_cast<juce::uint32>(std::max(0, effects::EffectIdToBlockType(effectId)));
    const auto* info = effects::FindBlockTypeInfo(static_cast<int>(m_blockType));
    const bool hasType = effectId != 0 && info != nullptr && info->typeParam >= 0;
    // Both type members start out equal: a typeParam of 10 gives 10 in both, and a negative one,
    // an unknown type or effect id 0 gives 0xFFFF in both.
    m_typeParamId = hasType ? static_cast<juce::uint16>(info->typeParam) : juce::uint16(0xFFFF);
    m_typeSelectorParamId = m_typeParamId;
    // The attachments keep their own copy of these four values, so this must be called after any
    // of them changes.
    ShareEditedBlock();
    m_pageFrameVisible = false;
    m_undoManager.clearUndoHistory();
    UpdateTypeDropdowns(effectId);
    UpdateChannelButtons();
    device::PresetStateBlock preset;
    const bool presetValid = m_services.device != nullptr && m_services.device->CurrentPreset().Get(preset);
    // Comes after UpdateChannelButtons, so that the history is tied to the new block's channel.
    // Without a valid preset the number is -1.
    KeepUndoHistoryTo(presetValid ? (int) preset.presetNumber : -1, m_channel);
}

void EffectEditorContent::ShareEditedBlock()
{
    m_attachments.SetEdited({ m_effectId, static_cast<int>(m_blockType), m_typeParamId, m_typeSelectorParamId });
}

// Shows the header parts that fit the block: the preset labels only while online with no block,
// the library also by the page's showBlockLibrary. The title is set before the header, whose block
// arrow is placed against the title's name label.
void EffectEditorContent::UpdateTypeDropdowns(juce::uint16 effectId)
{
    m_title.Show(effectId);
    m_presetHeader.SetVisible(m_isOnline && effectId == 0);
    if (m_library != nullptr)
        m_library->UpdateVisibility(effectId, m_page != nullptr && m_page->showBlockLibrary);
    if (m_header != nullptr)
    {
        m_header->Update(effectId, m_isOnline, m_typeParamId);
        if (const auto* name = m_title.NameLabel())
            m_header->PlaceBlockArrowAfter(*name);
    }
}

void EffectEditorContent::UpdateChannelButtons()
{
    const auto channel = m_channels.Update(m_effectId, m_services.device, m_panelEnabled);
    // A negative result means no channel was found, and the last known one is kept: after channel
    // 2, a result of -1 leaves m_channel at 2.
    if (channel >= 0)
        m_channel = channel;
}

// Going offline empties the editor. Going online only restores the header; the panel stays
// disabled until SetPanelEnabled is called with true.
void EffectEditorContent::SetOnline(bool online)
{
    m_isOnline = online;
    if (!online)
    {
        m_presetHeader.SetPresetInfo(false, 0, {}, {});
        SetEditedBlock(0);
        m_variant = nullptr;
        m_page = nullptr;
        // With no built page and no refreshed block or channel on record, the next
        // RefreshFromDevice with a block treats it as new, even if it is the one edited before the
        // connection was lost.
        m_builtPage = nullptr;
        m_refreshedEffectId = 0xFFFF;
        m_refreshedChannel = -1;
        SetPanelEnabled(false);
        TearDownPage();
        HideTabButtons();
        UpdateBlockHeader();
    }
    // Needed after going offline too: SetEditedBlock ran while m_page was still set, so the
    // library's visibility is worked out again without it.
    UpdateTypeDropdowns(m_effectId);
}

// The flag is stored before UpdateChannelButtons, which passes it to the channel strip. The
// library and header may not exist yet and are skipped then.
void EffectEditorContent::SetPanelEnabled(bool enable)
{
    m_panelEnabled = enable;
    m_tabs.SetEnabled(enable);
    m_pageControls.SetEnabled(enable);
    if (m_library != nullptr)
        m_library->SetEnabled(enable);
    if (m_header != nullptr)
        m_header->SetEnabled(enable);
    UpdateChannelButtons();
}

void EffectEditorContent::UpdateBlockHeader()
{
    // The display offset is read on each call, so a changed setting shows at the next refresh;
    // without settings it is 0.
    m_presetHeader.Update(m_services.settings != nullptr ? m_services.settings->m_presetDisplayOffset : 0);
}

void EffectEditorContent::GetChannelTypeName(juce::uint16 effectId, int channel, juce::String& out) const
{
    // Type names are held for the edited block only, so any other block gets an empty name.
    out = effectId == m_effectId ? m_channels.TypeName(channel) : juce::String();
}

void EffectEditorContent::GetPageName(const effects::EffectPage* page, juce::String& name) const
{
    name = page != nullptr ? page->name : juce::String();
}

void EffectEditorContent::paint(juce::Graphics& g)
{
    g.fillAll(m_skin.background);
    if (m_effectId == 0)
        return;
    const auto* info = effects::FindBlockTypeInfo(static_cast<int>(m_blockType));
    // The channel field is painted only for types with more than one channel; a type with one, or
    // an unknown type, goes without it.
    PaintEditorFrame(g, m_skin, m_pageFrameVisible, MixerDividerX(), info != nullptr && info->channels > 1);
}

void EffectEditorContent::mouseEnter(const juce::MouseEvent& e)
{
    // The event may come from a widget the editor listens to, so the control is looked up from
    // eventComponent.
    m_valueBubble.MouseEnter(m_pageControls.ControlOf(e.eventComponent), *this, m_effectId, ClockMs());
}

void EffectEditorContent::mouseExit(const juce::MouseEvent& e)
{
    m_valueBubble.MouseExit(m_pageControls.ControlOf(e.eventComponent));
}

void EffectEditorContent::mouseDrag(const juce::MouseEvent& e)
{
    m_performAssign.MouseDrag(e);
}

void EffectEditorContent::mouseUp(const juce::MouseEvent&)
{
    m_performAssign.MouseUp();
}

void EffectEditorContent::ShowToneMatchExport(juce::uint32 status)
{
    if (m_library != nullptr)
        m_library->OnToneMatchExported(status);
}

void EffectEditorContent::UpdateDependentControls(juce::uint16 paramId)
{
    m_attachments.UpdateDependentControls(paramId);
}
}
