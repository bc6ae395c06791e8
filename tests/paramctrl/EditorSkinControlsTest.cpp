/*
 * Loads the real editor skin and checks that it gives each control kind what it needs to be drawn.
 * LoadEditorSkin fills a SkinManager, LoadGenericControls reads the properties from it into a
 * KvControlManager, and the tests then look them up by kind. The gallery test reads the skin's XML
 * sections directly instead. Every test loads its own skin and stops at once if that fails,
 * because all later checks depend on it.
 */
#include "paramctrl/KvControlManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace paramctrl;
namespace K = effects::ControlKind;

// The editor skin styles every control kind the block editor layouts use.
TEST(EditorSkinControls, EveryKindHasItsRecord)
{
    // Declared before the manager, which is given a pointer to it, so the skin is destroyed last.
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    KvControlManager manager { ControlManagerServices {} };
    manager.LoadGenericControls(&skin);

    // The loops walk from a first to a last constant, so they rely on the kinds of one family
    // being numbered in a row. A kind added inside such a range is checked without any change
    // here.
    for (int kind = K::kKnob; kind <= K::kKnobPerform; ++kind)
    {
        const auto& knob = *manager.Knob(kind);
        EXPECT_TRUE(knob.loaded) << effects::ControlKindName(kind);
        EXPECT_NE(knob.knobBase, nullptr) << effects::ControlKindName(kind);
        EXPECT_NE(knob.knobTop, nullptr) << effects::ControlKindName(kind);
        // The base image's rectangle is in float coordinates and is rounded to whole pixels before
        // the test, so an overhang of less than half a pixel can pass.
        EXPECT_TRUE(knob.bounds.contains(knob.knobBaseRect.toNearestInt())) << effects::ControlKindName(kind);
    }
    // Only the plain knob is required to have the Global Mix image; the loop above does not ask
    // for it on the other kinds.
    EXPECT_NE(manager.Knob(K::kKnob)->globalMixUp, nullptr);
    for (int kind : { K::kSlider, K::kSliderMiniA, K::kSliderMiniB, K::kHslider })
    {
        const auto& slider = *manager.Slider(kind);
        EXPECT_TRUE(slider.loaded) << effects::ControlKindName(kind);
        EXPECT_NE(slider.imageSlot, nullptr) << effects::ControlKindName(kind);
        EXPECT_NE(slider.imageFader, nullptr) << effects::ControlKindName(kind);
    }
    EXPECT_EQ(manager.Slider(K::kHslider)->indicatorType, 2);
    EXPECT_EQ(manager.Slider(K::kSliderMiniB)->indicatorType, 5);
    for (int kind = K::kToggle; kind <= K::kTogglePerform; ++kind)
    {
        EXPECT_FALSE(manager.Toggle(kind)->bounds.isEmpty()) << effects::ControlKindName(kind);
        EXPECT_NE(manager.Toggle(kind)->svgButton.imageNormalOn, nullptr) << effects::ControlKindName(kind);
    }
    for (int kind = K::kBtnRectangle; kind <= K::kBtnSquare; ++kind)
        EXPECT_TRUE(manager.PaintedButton(kind)->valid) << effects::ControlKindName(kind);
    for (int kind = K::kBtnBypass; kind <= K::kBtnSquareReverse; ++kind)
        EXPECT_TRUE(manager.Button(kind)->btn.valid) << effects::ControlKindName(kind);
    for (int kind = K::kDropdown1; kind <= K::kDropdownNamType; ++kind)
        EXPECT_FALSE(manager.DropDown(kind)->bounds.isEmpty()) << effects::ControlKindName(kind);
    EXPECT_DOUBLE_EQ(manager.DropDown(K::kDropdown1mhz)->label.minHorzScale, 0.85);
    for (int kind = K::kMeterRelVertNoReadout; kind <= K::kMeterGainHeadroom; ++kind)
        EXPECT_FALSE(manager.Meter(kind)->meter.bounds.isEmpty()) << effects::ControlKindName(kind);
    for (int kind = K::kReadoutCtrl; kind <= K::kReadoutLeftLabel; ++kind)
    {
        // The manager may return null for a kind in this range, and such a kind is passed over.
        // The cab number and MIDI block readouts are checked below through their own lookups.
        if (auto* readout = manager.Readout(kind))
        {
            EXPECT_FALSE(readout->readout.bounds.isEmpty()) << effects::ControlKindName(kind);
        }
    }
    EXPECT_FALSE(manager.cabNumber.readout.bounds.isEmpty());
    EXPECT_EQ(manager.EditField(K::kReadoutMidiBlock)->maxLength, 3);
    EXPECT_FALSE(manager.Label(K::kSectionLabel)->bounds.isEmpty());
    EXPECT_FALSE(manager.labelPage.bounds.isEmpty());
    EXPECT_FALSE(manager.sliderExpert.bounds.isEmpty());
}

// The gallery shows every kind that the skin styles, and only those.
TEST(EditorSkinControls, GalleryShowsEveryKind)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    const auto* controls = skin.FindSection("GenericControls");
    const auto* gallery = skin.FindSection("Gallery");
    ASSERT_NE(controls, nullptr);
    ASSERT_NE(gallery, nullptr);
    // Stays null if the gallery has no parameterKinds widget; the assertion after the search then
    // stops the test before the pointer is used.
    const juce::XmlElement* kinds = nullptr;
    for (auto* widget : gallery->getChildWithTagNameIterator("Widget"))
        if (widget->getStringAttribute("name") == "parameterKinds")
            kinds = widget;
    ASSERT_NE(kinds, nullptr);

    juce::StringArray styled, shown;
    // labelPage is styled in this section but has no place in the gallery list, so it is left out
    // of the comparison.
    for (auto* widget : controls->getChildWithTagNameIterator("Widget"))
        if (widget->getStringAttribute("name") != "labelPage")
            styled.add(widget->getStringAttribute("name"));
    for (auto* widget : kinds->getChildWithTagNameIterator("Widget"))
    {
        shown.add(widget->getStringAttribute("name"));
        // A zero result would mean that the gallery shows a name which is no control kind.
        EXPECT_NE(effects::FindControlKind(shown.strings.getLast()), 0) << shown.strings.getLast();
    }
    // StringArray compares element by element, so the order must match as well as the names, and a
    // duplicate on one side fails.
    EXPECT_EQ(shown, styled);
    EXPECT_EQ(styled.size(), effects::ControlKind::kCount - 2) << "all kinds but the spacer and btnKillDry";
}

// Every knob and slider kind paints its modifier dot inside the control and clear of its value field, and a knob's
// dot clear of its value arc too, so that the dot never lies over a value however wide its text.
TEST(EditorSkinControls, ModifierDotsKeepClearOfTheValue)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    KvControlManager manager { ControlManagerServices {} };
    manager.LoadGenericControls(&skin);

    // A hidden value field takes up no space to protect, so it is clear of any dot.
    const auto clearOfField = [](const juce::Rectangle<float>& dot, const ValueFieldProps& field) {
        return field.fieldHide || !dot.intersects(field.fieldRect.toFloat());
    };
    for (int kind = K::kKnob; kind <= K::kKnobPerform; ++kind)
    {
        const auto& knob = *manager.Knob(kind);
        const auto dot = knob.modifier.bounds;
        const auto name = effects::ControlKindName(kind);
        // An empty rectangle intersects nothing, so a dot without a size would pass the overlap
        // check below without proving anything.
        ASSERT_FALSE(dot.isEmpty()) << name;
        EXPECT_TRUE(knob.bounds.toFloat().contains(dot)) << name << ": the dot lies outside the knob";
        EXPECT_TRUE(clearOfField(dot, knob.field)) << name << ": the dot lies over the value field";
        // The arc is treated as a circle whose outer edge touches its bounds, so half the width is
        // the outer radius.
        const auto centre = knob.arcBounds.getCentre();
        const auto outerRadius = knob.arcBounds.getWidth() * 0.5f;
        // Clamping the arc's centre to the dot's rectangle gives the point of the dot nearest to
        // that centre. Take an arc with centre 30, 30 and width 40, and a dot that starts at 46,
        // 46: the nearest point is 46, 46, about 22.6 away, which is more than the radius 20. The
        // dot passes although it overlaps the corner of the arc's bounding box.
        const auto nearest = juce::Point<float>(juce::jlimit(dot.getX(), dot.getRight(), centre.x),
                                                juce::jlimit(dot.getY(), dot.getBottom(), centre.y));
        // The comparison is strict, so a dot that just touches the arc's edge fails. A dot that
        // covers the centre has distance 0 and fails too.
        EXPECT_GT(nearest.getDistanceFrom(centre), outerRadius) << name << ": the dot lies on the value arc";
    }
    // Sliders have no value arc, so only the bounds and the value field are checked for them.
    for (int kind : { K::kSlider, K::kSliderMiniA, K::kSliderMiniB, K::kHslider })
    {
        const auto& slider = *manager.Slider(kind);
        const auto dot = slider.modifier.bounds;
        const auto name = effects::ControlKindName(kind);
        ASSERT_FALSE(dot.isEmpty()) << name;
        EXPECT_TRUE(slider.bounds.toFloat().contains(dot)) << name << ": the dot lies outside the slider";
        EXPECT_TRUE(clearOfField(dot, slider.field)) << name << ": the dot lies over the value field";
    }
}
