#include "blockeditor/EffectEditorContent.h"
#include "app/GlobalConfiguration.h"
#include "appui/PanelCommContext.h"
#include "blockeditor/ChannelStrip.h"
#include "blockeditor/DependentControls.h"
#include "blockeditor/PresetHeader.h"
#include "blockeditor/UnknownParameters.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "controls/LabelBuilder.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"
#include "effects/EffectManager.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"

namespace blockeditor
{
EffectEditorContent::EffectEditorContent(const EditorServices& services)
    : comm::KvComponentComm(appui::CommContextOf(services)), m_services(services),
      m_watchedBlocks(device::CounterSupportOf(services.device),
                      services.clock != nullptr ? *services.clock : app::Clock::System()),
      m_paramActions(std::make_unique<ParamActions>(*this)),
      m_modifierShortcuts(std::make_unique<ModifierShortcuts>(*this, *m_paramActions)),
      m_namModels(std::make_unique<EditorNamModels>(*this)), m_remotePage(std::make_unique<EditorRemotePage>(*this))
{
    if (services.effects != nullptr)
    {
        m_ownedEffectLink = std::make_unique<device::EffectModelLink>(*services.effects);
        m_effectLink = m_ownedEffectLink.get();
        m_context.effects = m_effectLink;
    }
    SetBlockValueQueries(&m_watchedQueries);
    setWantsKeyboardFocus(false);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    m_unscaledBounds = { 0, 518, 1280, 414 };
    setBounds(m_unscaledBounds);
    InitializeSkinComponents();
    m_library = std::make_unique<library::EditorLibrary>(*this, services.device, services.prompts);
    m_library->InitializeSkinComponents(services.skin, services.controls);
    m_header = std::make_unique<library::HeaderWidgets>(*this, services.device, services.prompts);
    m_header->InitializeSkinComponents(services.skin, services.controls, m_skin.blockIconBounds);
    if (m_services.skin != nullptr)
        CreatePageTabs();
    UpdateTypeDropdowns(0);
    if (m_services.device != nullptr)
        m_services.device->addChangeListener(this);
}

EffectEditorContent::~EffectEditorContent()
{
    if (m_services.device != nullptr)
        m_services.device->removeChangeListener(this);
    TearDownPage();
    for (auto& pageTab : m_pageTabs)
        pageTab.tab.reset();
}

void EffectEditorContent::InitializeSkinComponents()
{
    ReadEditorSkin(m_services.skin, m_skin);
    if (m_skin.blockName.valid)
    {
        m_blockName = MakeHeaderLabel(m_skin.blockName, 0);
        addAndMakeVisible(*m_blockName);
    }
    m_presetHeader.Create(*this, m_skin);
    if (m_skin.channelLabel.valid)
    {
        m_channelLabel = MakeHeaderLabel(m_skin.channelLabel, 0);
        addAndMakeVisible(*m_channelLabel);
    }
    m_channels.Create(*this, m_skin, *this);
    UpdateChannelButtons();
    m_mixerDividerX = static_cast<int>(m_skin.mixerDivider.bounds.getX());
    m_mixerDividerShown = m_skin.hasMixerDivider;

    ReadPageLayouts(m_services.skin, m_pageLayouts);

    const auto* bubbleSection = m_services.skin != nullptr ? m_services.skin->FindSection("ParamValueBubble") : nullptr;
    paramctrl::SkinFontSet bubble;
    paramctrl::ReadParamValueBubbleProps(m_services.skin, bubbleSection, bubble);
    m_valueBubble = paramctrl::CreateParamValueBubble(bubble);
    if (m_valueBubble != nullptr)
    {
        m_valueBubble->setVisible(false);
        addChildComponent(*m_valueBubble);
    }
}

void EffectEditorContent::CreatePageTabs()
{
    if (m_services.controls == nullptr)
        return;
    const auto& style = m_services.controls->labelPage;
    for (int i = 0; i < kTabCount; ++i)
    {
        auto tab = controls::CreateLabel(style);
        tab->setBounds(style.bounds.getX(), style.bounds.getY() + i * style.bounds.getHeight(), style.bounds.getWidth(),
                       style.bounds.getHeight());
        tab->setText(juce::String::formatted("Page %d", i + 1), juce::dontSendNotification);
        tab->setWantsKeyboardFocus(false);
        tab->notifyOnClick = true;
        tab->addChangeListener(this);
        addChildComponent(*tab);
        m_pageTabs[static_cast<size_t>(i)].tab = std::move(tab);
    }
}

effects::FirmwareVersion EffectEditorContent::Firmware() const
{
    if (m_services.device == nullptr)
        return {};
    const auto& firmware = m_services.device->Identity().firmware;
    return effects::FirmwareVersion::FromDevice(firmware.major, firmware.minor);
}

juce::uint32 EffectEditorContent::ClockMs() const
{
    const auto& clock = m_services.clock != nullptr ? *m_services.clock : app::Clock::System();
    return static_cast<juce::uint32>(clock.NowMs());
}

void EffectEditorContent::SendPlain(juce::uint16 effectId, juce::uint16 paramId, juce::uint32 command, float value)
{
    SetParameter({ effectId, paramId, command, value }, false, nullptr);
}

int EffectEditorContent::CurrentChannelOf(juce::uint16 effectId) const
{
    int channel = 0;
    if (m_services.device == nullptr || !m_services.device->GetBlockChannel(effectId, channel))
        return 0;
    return channel;
}

int EffectEditorContent::ValueIndexOf(juce::uint16 paramId) const
{
    effects::ChannelParamValue value;
    if (m_services.effects == nullptr
        || !m_services.effects->GetChannelValue(m_effectId, paramId,
                                                static_cast<std::uint32_t>(CurrentChannelOf(m_effectId)), value))
        return 0;
    return value.integerValue;
}

void EffectEditorContent::SetEditedBlock(juce::uint16 effectId)
{
    m_effectId = effectId;
    m_blockType = static_cast<juce::uint32>(std::max(0, effects::EffectIdToBlockType(effectId)));
    const auto* info = effects::FindBlockTypeInfo(static_cast<int>(m_blockType));
    const bool hasType = effectId != 0 && info != nullptr && info->typeParam >= 0;
    m_typeParamId = hasType ? static_cast<juce::uint16>(info->typeParam) : juce::uint16(0xFFFF);
    m_typeSelectorParamId = m_typeParamId;
    m_pageFrameVisible = false;
    m_undoManager.clearUndoHistory();
    UpdateTypeDropdowns(effectId);
    UpdateChannelButtons();
}

void EffectEditorContent::UpdateTypeDropdowns(juce::uint16 effectId)
{
    juce::String name;
    if (effects::IsNamedShuntId(effectId))
        name = "Shunt";
    else if (effectId != 0)
        effects::GetEffectName(effectId, name);
    if (m_blockName != nullptr)
    {
        m_blockName->setText(name, juce::dontSendNotification);
        m_blockName->setVisible(effectId != 0);
    }
    const auto* info = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(effectId));
    const bool hasChannels = effectId != 0 && info != nullptr && info->channels > 1;
    if (m_channelLabel != nullptr)
        m_channelLabel->setVisible(hasChannels);
    m_presetHeader.SetVisible(m_isOnline && effectId == 0);
    if (m_library != nullptr)
        m_library->UpdateVisibility(effectId, m_page != nullptr && m_page->showBlockLibrary);
    if (m_header != nullptr)
        m_header->Update(effectId, m_isOnline, m_typeParamId);
}

void EffectEditorContent::UpdateChannelButtons()
{
    const auto channel = m_channels.Update(m_effectId, m_services.device, m_panelEnabled);
    if (channel >= 0)
        m_channel = channel;
}

void EffectEditorContent::SetOnline(bool online)
{
    m_isOnline = online;
    if (!online)
    {
        m_presetHeader.SetPresetInfo(false, 0, {}, {});
        SetEditedBlock(0);
        m_variant = nullptr;
        m_page = nullptr;
        m_builtPage = nullptr;
        m_refreshedEffectId = 0xFFFF;
        m_refreshedChannel = -1;
        SetPanelEnabled(false);
        TearDownPage();
        HideTabButtons();
        UpdateBlockHeader();
    }
    UpdateTypeDropdowns(m_effectId);
}

void EffectEditorContent::SetPanelEnabled(bool enable)
{
    m_panelEnabled = enable;
    for (auto& pageTab : m_pageTabs)
        if (pageTab.tab != nullptr)
            pageTab.tab->setEnabled(enable && pageTab.page != nullptr);
    for (auto* control : m_paramControls)
        if (auto* component = dynamic_cast<juce::Component*>(control))
            SetControlEnabled(*component, enable);
    if (m_library != nullptr)
        m_library->SetEnabled(enable);
    if (m_header != nullptr)
        m_header->SetEnabled(enable);
    UpdateChannelButtons();
}

void EffectEditorContent::UpdateBlockHeader()
{
    m_presetHeader.Update(m_services.settings != nullptr ? m_services.settings->m_presetDisplayOffset : 0);
}

void EffectEditorContent::GetChannelTypeName(juce::uint16 effectId, int channel, juce::String& out) const
{
    out = effectId == m_effectId ? m_channels.TypeName(channel) : juce::String();
}

void EffectEditorContent::GetPageName(const effects::EffectPage* page, juce::String& name) const
{
    name = page != nullptr ? page->name : juce::String();
}

void EffectEditorContent::paint(juce::Graphics& g)
{
    if (m_effectId == 0)
        return;
    controls::PaintSkinPanel(g, m_skin.blockIconField);
    if (m_pageFrameVisible)
    {
        controls::PaintSkinPanel(g, m_skin.separatorField);
        controls::PaintSkinPanel(g, m_skin.paramFieldStroke);
        controls::PaintSkinPanel(g, m_skin.paramPageStroke);
        controls::PaintSkinPanel(g, m_skin.paramFieldFill);
        controls::PaintSkinPanel(g, m_skin.paramPageFill);
        if (m_mixerDividerShown)
        {
            auto divider = m_skin.mixerDivider;
            divider.bounds.setX(static_cast<float>(m_mixerDividerX));
            controls::PaintSkinPanel(g, divider);
        }
    }
    const auto* info = effects::FindBlockTypeInfo(static_cast<int>(m_blockType));
    if (info != nullptr && info->channels > 1)
        controls::PaintSkinPanel(g, m_skin.channelField);
}

void EffectEditorContent::mouseEnter(const juce::MouseEvent& e)
{
    auto* knob = dynamic_cast<LUMRotaryKnob*>(e.eventComponent);
    if (knob == nullptr || m_valueBubble == nullptr
        || ClockMs() - m_lastKnobMouseUpMs < paramctrl::ParamValueBubble::kQuietAfterMouseUpMs)
        return;
    m_valueBubble->setAlwaysOnTop(true);
    m_valueBubble->ShowForKnob(*knob, knob->effectId != 0 ? knob->effectId : m_effectId,
                               getLocalArea(knob->getParentComponent(), knob->getBounds()));
}

void EffectEditorContent::mouseExit(const juce::MouseEvent& e)
{
    if (m_valueBubble != nullptr && dynamic_cast<LUMRotaryKnob*>(e.eventComponent) != nullptr)
        m_valueBubble->RequestVisibility(false);
}

void EffectEditorContent::mouseDrag(const juce::MouseEvent& e)
{
    m_performAssign.MouseDrag(e);
}

void EffectEditorContent::mouseUp(const juce::MouseEvent& e)
{
    m_performAssign.MouseUp();
    m_lastKnobMouseUpMs = dynamic_cast<LUMRotaryKnob*>(e.eventComponent) != nullptr ? ClockMs() : 0;
}

void EffectEditorContent::OnCommandReply81(juce::uint32 status)
{
    if (m_library != nullptr)
        m_library->OnToneMatchExported(status);
}

void EffectEditorContent::UpdateDependentControls(juce::uint16 paramId)
{
    if (m_services.controls == nullptr || m_effectId == 0)
        return;
    for (const auto dependent : DependentParams(static_cast<int>(m_blockType), paramId))
    {
        juce::Array<LUMEffectParam*> shown;
        FindParameterControls(m_effectId, dependent, shown);
        for (auto* control : shown)
            if (auto* dropDown = dynamic_cast<paramctrl::KvDropDownCtrl*>(control))
                RefillDropDown(*dropDown, *m_services.controls, m_effectId, dependent);
    }
}
}
