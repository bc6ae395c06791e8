#pragma once
#include "app/UiPrompts.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/menus/MenuItemDef.h"
#include "controls/ParamBinding.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The image button: skin drawables per state, an optional caption label whose colour follows the mouse,
// a choice of operating mouse buttons, per-state image opacity, a short watch after each click and, when given
// one, a right-click menu.
class LUMDrawableButton : public juce::DrawableButton,
                          public juce::Timer,
                          public skin::LUMResizableComponent,
                          public LUMEffectParam_Impl
{
public:
    LUMDrawableButton(const juce::String& name, juce::DrawableButton::ButtonStyle style);
    ~LUMDrawableButton() override;

    // The right-click menu, ended by a table-end row, shown through prompts (which outlive the button).
    void SetMenu(std::unique_ptr<controls::MenuItemDef[]> table, app::UiPrompts& prompts);

    // Whether a mouse event may operate the button (editable, and its mouse button enabled).
    bool Accepts(const juce::ModifierKeys& mods) const;

    uint16_t GetRawValue() override;
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    void UpdateNameLabel() override;
    // Called on the message thread.
    void timerCallback() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void focusGained(FocusChangeType cause) override;
    void clicked(const juce::ModifierKeys& mods) override;
    void buttonStateChanged() override;

    bool leftClickEnabled = true;
    bool rightClickEnabled = true;
    std::unique_ptr<juce::Label> captionLabel;
    juce::Rectangle<int> captionArea;
    float captionFontSize = 10.0f;
    juce::Colour captionNormal { 0xFF000000 }, captionOver { 0xFF000000 }, captionDown { 0xFF000000 };
    juce::ApplicationCommandManager* commandManager = nullptr; // not owned
    bool postOnRelease = false;
    bool useOpacity = false;
    float opacityNormal = 0.0f, opacityDown = 0.0f, opacityOver = 0.0f;
    bool modalSeen = false;
    int watchTicks = 0;

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override
    {
        setToggleState(received.index != 0, juce::dontSendNotification);
    }

private:
    void SetCaptionColour(juce::Colour colour);
    void ShowMenu();

    std::unique_ptr<controls::MenuItemDef[]> m_menuTable;
    // Set with the menu.
    app::UiPrompts* m_prompts = nullptr;
};

// A button made from the record: images, tooltip, accessibility label and opacities.
std::unique_ptr<LUMDrawableButton> CreateDrawableButton(const controls::DrawableButtonProps& props);
