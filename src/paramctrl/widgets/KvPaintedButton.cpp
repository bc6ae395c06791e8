/*
 * Draws the modifier mark on a painted button and builds such buttons from skin records.
 */
#include "paramctrl/widgets/KvPaintedButton.h"

namespace paramctrl
{
void KvPaintedButton::paint(juce::Graphics& g)
{
    juce::Button::paint(g);
    // Painted after the button so that its face does not cover the mark.
    if (modifierAssignable)
        controls::PaintOnOffStyle(g, modifierStyle, modifierEnabled != 0);
}

std::unique_ptr<KvPaintedButton> CreatePaintedButtonCtrl(const ButtonKindProps& record)
{
    if (!record.btn.valid)
        return nullptr;
    auto button = std::make_unique<KvPaintedButton>();
    button->setBounds(record.btn.bounds);
    button->SetProperties(record.btn);
    button->modifierStyle = record.modifier;
    button->setWantsKeyboardFocus(true);
    button->repaint();
    return button;
}
}
