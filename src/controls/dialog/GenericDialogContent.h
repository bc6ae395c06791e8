#pragma once
#include "controls/ParamWidgetListener.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>

// The content of the simple message dialogs: optional logo, one of six icons, a centred message, an optional
// link under it and a closing button. Owners fill the fields, add the children, bind the button to the content
// (its click closes the dialog) and call UpdateLayout. Return, Space and Escape close the dialog wherever in its
// window the keyboard focus is: the window takes the focus when it opens, so the content listens to the keys its
// window is given.
class GenericDialogContent : public juce::Component, public ParamWidgetListener, private juce::KeyListener
{
public:
    ~GenericDialogContent() override;

    // Places logo, message, link and button and sizes the content.
    void UpdateLayout();
    // The image of an icon kind (1 to 6); null for other kinds.
    juce::Image* IconImage(int kind);

    void visibilityChanged() override {}
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void parentHierarchyChanged() override;
    // The closing button's click closes the dialog; its other actions do nothing.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}

    bool showLogo = false;
    juce::String message;
    bool skinned = false;
    juce::Image logoImage;
    juce::Rectangle<int> logoBounds;
    std::array<juce::Image, 6> icons; // kinds 1 to 6
    juce::Font textFont;
    float textFontSize = 0.0f;
    juce::Colour textColour;
    juce::Colour backgroundColour;
    int yOffsetImage = 0;
    int iconKind = 0;
    juce::Rectangle<int> logoRect;
    int iconWidth = 0;
    int iconHeight = 0;
    juce::Rectangle<int> textRect;
    juce::Rectangle<int> linkRect;
    juce::Rectangle<int> buttonRect;
    std::unique_ptr<juce::Component> buttonComponent;
    std::unique_ptr<juce::Component> linkComponent;

private:
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;
    // Listens to the keys of the window the content sits in; stops listening to the one it left.
    void ListenToWindowKeys();
    juce::Font MessageFont() const;
    void CloseDialog();

    juce::Component::SafePointer<juce::Component> m_keyWindow;
};
