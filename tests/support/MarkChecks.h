/*
 * Finds modifier dots that land on readable text. DotsOverText collects the seen components once,
 * gets each one's dot from PaintedDotOf and the texts from DrawnTextIn, brings both into root's
 * coordinates and reports each overlapping pair. Both areas are worked out from the controls'
 * state, not from pixels, so the layout here has to follow what the controls paint.
 */
#pragma once
#include "controls/readout/KestrelReadout.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "support/ComponentChecks.h"
#include "support/ScreenChecks.h"
#include <optional>

namespace testsupport
{
// The modifier dot a control paints, in the control's coordinates; none when the control paints no dot.
inline std::optional<juce::Rectangle<float>> PaintedDotOf(juce::Component& component)
{
    auto* param = dynamic_cast<LUMEffectParam*>(&component);
    // A control whose parameter takes no modifier has no dot, even if its style holds bounds.
    if (param == nullptr || param->modifierAssignable == 0)
        return std::nullopt;
    // Each of these classes has its own modifierStyle, so the concrete type must be tried; a
    // control of another class leaves style null and counts as having no dot.
    const controls::OnOffStyle* style = nullptr;
    if (auto* knob = dynamic_cast<paramctrl::KvRotaryKnob*>(&component))
        style = &knob->modifierStyle;
    else if (auto* slider = dynamic_cast<paramctrl::KvSliderComponent*>(&component))
        style = &slider->modifierStyle;
    else if (auto* dropDown = dynamic_cast<paramctrl::DropDownCtrl*>(&component))
        style = &dropDown->modifierStyle;
    else if (auto* toggle = dynamic_cast<paramctrl::KvToggleCtrl*>(&component))
        style = &toggle->modifierStyle;
    else if (auto* button = dynamic_cast<paramctrl::KvPaintedButton*>(&component))
        style = &button->modifierStyle;
    if (style == nullptr || style->bounds.isEmpty())
        return std::nullopt;
    return style->bounds;
}

// Where a text is drawn in root: a label's glyphs, a readout's value in its text box.
inline std::optional<juce::Rectangle<int>> DrawnTextIn(juce::Component& root, juce::Component& component)
{
    // DrawnBounds is read as an area in the label's parent, hence the conversion from there and
    // not from the label.
    if (auto* label = dynamic_cast<juce::Label*>(&component); label != nullptr && label->getText().trim().isNotEmpty())
        return root.getLocalArea(component.getParentComponent(), DrawnBounds(*label));
    if (auto* readout = dynamic_cast<KestrelReadout*>(&component);
        readout != nullptr && readout->GetText().trim().isNotEmpty() && !readout->textRect.isEmpty())
    {
        juce::GlyphArrangement glyphs;
        const auto area = readout->textRect.toFloat();
        // Lays the value out on one line with the readout's own font, justification and least
        // scale, to get the extent of the glyphs: the text box may be wider, and a dot in its
        // blank part covers nothing.
        glyphs.addFittedText(readout->font, readout->GetText().trim(), area.getX(), area.getY(), area.getWidth(),
                             area.getHeight(), readout->justification, 1, readout->minHorizontalScale);
        const auto text = glyphs.getBoundingBox(0, -1, false).getSmallestIntegerContainer();
        return root.getLocalArea(&component, text.getIntersection(readout->getLocalBounds()));
    }
    return std::nullopt;
}

inline juce::String TextShownBy(juce::Component& component)
{
    if (auto* readout = dynamic_cast<KestrelReadout*>(&component))
        return readout->GetText().trim();
    return ShownTextOf(component);
}

// A dot a control paints (its modifier dot) laid over a text a player reads: its own caption, its value or a
// neighbour's. Painted, not a component, it escapes the checks of parts in conflict.
inline std::vector<ScreenFault> DotsOverText(juce::Component& root)
{
    const auto seen = SeenComponents(root);
    std::vector<ScreenFault> faults;
    for (auto* control : seen)
    {
        const auto dot = PaintedDotOf(*control);
        if (!dot)
            continue;
        // Rounded outwards, so a partly covered pixel counts: a dot from x 3.4 to 8.4 becomes 3 to
        // 9.
        const auto dotArea = root.getLocalArea(control, dot->getSmallestIntegerContainer());
        // The control itself is among the texts tried, which catches a dot over its own value. One
        // dot can give several faults; areas that only touch at an edge give none.
        for (auto* text : seen)
            if (const auto drawn = DrawnTextIn(root, *text); drawn && drawn->intersects(dotArea))
                faults.push_back({ "dot over text",
                                   "the modifier dot of " + Described(*control) + " at " + dotArea.toString()
                                       + " covers \"" + TextShownBy(*text) + "\"",
                                   "the modifier dot of " + Named(*control) + " covers " + Named(*text),
                                   drawn->getIntersection(dotArea) });
    }
    return faults;
}
}
