#pragma once
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"
#include "controls/PostedChange.h"
#include <array>

namespace paramctrl
{
// The skin record of the global block control ("dropdownGlobalBlock").
struct GlobalBlockCtrlProps
{
    juce::Rectangle<int> bounds;
    controls::PanelProps field;
    controls::LabelProps label;
    controls::LabelProps labelValue;
};

// Resets the record, then reads the widget's "bounds" and its child Widgets "label", "labelValue", "field".
void ReadGlobalBlockCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget,
                              GlobalBlockCtrlProps& props);

// Ties the edited block to one of the device's eight global blocks. Not bound to a parameter: the player's
// request posts to the owner as its RequestCode with the chosen block's index, from the message loop.
class GlobalBlockCtrl : public juce::Component,
                        public controls::PostedChange<juce::uint32, juce::uint16>,
                        public skin::LUMResizableComponent
{
public:
    enum RequestCode : juce::uint32
    {
        Link = 1,
        Load = 2,
        LinkAndLoad = 3,
        Unlink = 4,
        Activated = 5
    };
    static constexpr int kBlockCount = 8;

    explicit GlobalBlockCtrl(const GlobalBlockCtrlProps& props, app::UiPrompts& prompts);
    ~GlobalBlockCtrl() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void resized() override {}
    void ApplyScale(bool apply) override;

    // The menu as it would open now; item ids are (block index << 16) + request code.
    juce::PopupMenu BuildMenu() const;

    LUMLabelComponent* GetLabel() const { return label.get(); }
    LUMLabelComponent* GetValueLabel() const { return labelValue.get(); }

    juce::uint16 effectId = 0; // the block the editor shows; the control does not read it
    juce::uint16 linkedBlock = 0; // 1-8, 0 for none
    std::array<bool, kBlockCount> blockAvailable { true, true, true, true, true, true, true, true };

private:
    void Post(juce::uint32 code, juce::uint16 index);
    void OpenMenu();
    bool IsUsable() const;
    void AddLabel(std::unique_ptr<LUMLabelComponent>& target, const controls::LabelProps& props);

    app::UiPrompts& m_prompts;
    controls::PanelProps field;
    std::unique_ptr<LUMLabelComponent> label, labelValue;
};
}
