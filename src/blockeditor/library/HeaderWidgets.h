#pragma once
#include "app/UiPrompts.h"
#include "app/AppCommandIds.h"
#include "blockeditor/ParamAttachment.h"
#include "controls/LUMLabelComponent.h"
#include "controls/ParamWidgetListener.h"
#include "controls/menus/MenuItemDef.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/GlobalBlockCtrl.h"
#include <functional>

namespace device
{
class NexoDeviceManager;
}
namespace skin
{
class ImageDepot;
}

namespace blockeditor
{
namespace library
{
class HeaderEditor;

// What the block header's menus and icon need from the window; any member may be null or empty.
struct HeaderLinks
{
    juce::ApplicationCommandManager* commandManager = nullptr;
    const controls::MenuItemDef* channelMenu = nullptr; // blocks with five or six channels
    const controls::MenuItemDef* channel4Menu = nullptr; // blocks with up to four channels
    const skin::ImageDepot* imageDepot = nullptr;
    // Performs a command id (with its argument in the upper 16 bits) as from a menu.
    std::function<void(juce::uint32)> performCommand;
};

// The block header beside the name and channel buttons: the block icon, the type drop-down, the global-block
// control, the channel and block menu arrows, and the preset and scene labels' renaming by double-click and
// scene choice by click. The menu arrows and scene numbers are bound to it; it takes their clicks. Message thread
// only.
class HeaderWidgets : public juce::Label::Listener, private ParamWidgetListener
{
public:
    static constexpr int kSceneCount = 8;
    static constexpr juce::uint32 kSelectSceneCommand = app::cmd::kChooseScene1;
    static constexpr juce::uint32 kSelectEffectCommand = app::cmd::kSelectEffect;
    static constexpr juce::uint32 kSoftResetAmpCommand = app::cmd::kSoftResetAmpChannel;

    HeaderWidgets(HeaderEditor& editor, device::NexoDeviceManager* device, app::UiPrompts* prompts);
    ~HeaderWidgets() override;

    // Builds the widgets from "EffectEditorSkin" into the editor and sets up the name labels.
    void InitializeSkinComponents(const skin::SkinManager* skin, paramctrl::NexoControlManager* controls,
                                  juce::Rectangle<int> iconBounds);
    void SetLinks(const HeaderLinks& links);

    // The header for an effect id (0: no block).
    void Update(juce::uint16 effectId, bool online, juce::uint16 typeParamId);
    // Stands the block menu's arrow just after the block's name as shown, where a player looks for the name's menu;
    // never further right than the skin places it.
    void PlaceBlockArrowAfter(const juce::Label& name);
    void SetEnabled(bool enable);
    // The global-block control as the device reports the block's link: hidden, or the linked block's number
    // (0: none) with its text, lit while linked.
    void ShowGlobalLink(bool visible, int linkedBlock, const juce::String& text, bool linked);
    // While the performance panel shows, the block menu arrow takes its performance colour; hintShown shows the
    // hint that a page control dragged to a slot becomes a performance control.
    void ShowPerformMode(bool panelShown, bool hintShown);

    // Cancels editing of the preset and scene names, dropping what was typed.
    void CloseNameEditors();
    void labelTextChanged(juce::Label* label) override;
    void editorShown(juce::Label* label, juce::TextEditor& editor) override;

    // Performs a command id (argument in the upper 16 bits) through the command link.
    void Perform(juce::uint32 commandId) const;

    juce::PopupMenu BuildChannelMenu() const;
    juce::PopupMenu BuildBlockMenu() const;

    paramctrl::KvDropDownCtrl* GetTypeDropDown() const { return m_typeDropDown.get(); }
    paramctrl::GlobalBlockCtrl* GetGlobalBlockCtrl() const { return m_globalBlock.get(); }
    LUMLabelComponent* GetChannelArrow() const { return m_channelArrow.get(); }
    LUMLabelComponent* GetBlockArrow() const { return m_blockArrow.get(); }
    juce::ImageComponent* GetBlockIcon() const { return m_blockIcon.get(); }
    LUMLabelComponent* GetPerformHint() const { return m_performHint.get(); }

private:
    // A click on a menu arrow shows its menu; on a scene number, selects the scene.
    void ParamValueChanged(LUMEffectParam&, const ParamWireValue&) override {}
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;

    void ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& widget, app::UiPrompts& prompts);
    void SetUpNameLabels();
    void UpdateIcon(juce::uint16 effectId);
    void UpdateTypeDropDown(juce::uint16 effectId, juce::uint16 typeParamId);
    void ShowMenu(const juce::PopupMenu& menu, juce::Component* target, bool runResult);
    // The global-block control's request goes out as the link of the edited block to that global block.
    void SendGlobalBlockLink(juce::uint32 request, juce::uint16 block);

    HeaderEditor& m_editor;
    device::NexoDeviceManager* m_device;
    app::UiPrompts* m_prompts;
    paramctrl::NexoControlManager* m_controls = nullptr;
    HeaderLinks m_links;
    std::unique_ptr<juce::ImageComponent> m_blockIcon;
    juce::Rectangle<int> m_iconBounds;
    std::unique_ptr<paramctrl::KvDropDownCtrl> m_typeDropDown;
    std::unique_ptr<ParamAttachment> m_typeAttachment;
    std::unique_ptr<paramctrl::GlobalBlockCtrl> m_globalBlock;
    std::unique_ptr<LUMLabelComponent> m_channelArrow, m_blockArrow;
    juce::Colour m_blockArrowNormal, m_blockArrowPerform;
    int m_blockArrowSkinX = 0;
    bool m_blockArrowHasPerformColour = false;
    std::unique_ptr<LUMLabelComponent> m_performHint;
};

// Names of the preset and scene labels: input up to 31 printable ASCII characters.
constexpr int kHeaderNameLength = 31;
}
}
