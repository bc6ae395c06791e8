/*
 * Builds block editor widgets from hand-made layout entries and checks their placement, drawn
 * pixels, label colours, slider direction and typed input. One skin and one control manager are
 * loaded for the whole suite; Make turns an entry into a widget through the manager, and the tests
 * cast the result to the class they examine. Appearance is judged by reading pixels from
 * off-screen snapshots. Pointers got from those casts are borrowed, so the owning widget must
 * outlive their use.
 */
#include "controls/ReadoutTestKeys.h"
#include "controls/slider/LUMSliderBar.h"
#include "paramctrl/KvControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace paramctrl;
namespace K = effects::ControlKind;

namespace
{
struct EditorSkinFactory : public ::testing::Test
{
    static void SetUpTestSuite()
    {
        skin = new skin::SkinManager();
        // A failed ASSERT returns from this function at once, leaving prompts and manager null;
        // TearDownTestSuite still works then, because deleting a null pointer does nothing.
        ASSERT_TRUE(skin::LoadEditorSkin(*skin).wasOk());
        prompts = new app::ScriptedUiPrompts();
        ControlManagerServices services;
        services.prompts = prompts;
        manager = new KvControlManager(services);
        manager->LoadGenericControls(skin);
    }
    static void TearDownTestSuite()
    {
        // Deleted in reverse order of creation: the manager was handed pointers to both the
        // prompts and the skin, so it goes first.
        delete manager;
        delete prompts;
        delete skin;
    }

    // Fills in an entry that is enough for a plain control at (10, 20) with parameter 1, then lets
    // adjust change it. Since adjust runs last, it can override the defaults set here; an empty
    // function tests false and is skipped. The caller owns the widget.
    std::unique_ptr<LUMEffectParam> Make(int kind, const juce::String& name = "Gain",
                                         const std::function<void(effects::KvEditorControl&)>& adjust = {})
    {
        effects::KvEditorControl entry;
        entry.kind = kind;
        entry.name = name;
        entry.hasParameterId = true;
        entry.parameterId = 1;
        entry.hasExactPosition = true;
        entry.exactX = 10;
        entry.exactY = 20;
        entry.text = "Some [font_size=20]help";
        if (adjust)
            adjust(entry);
        return manager->CreateParameterCtrl(0, &entry, nullptr, false);
    }

    static juce::Image Render(juce::Component& c) { return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f); }

    // Counts pixels that are more than half opaque, so faint antialiased edges alone do not pass
    // as drawing.
    static int OpaquePixels(const juce::Image& image)
    {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += image.getPixelAt(x, y).getAlpha() > 128 ? 1 : 0;
        return count;
    }

    // Static because SetUpTestSuite runs once for the suite: a change a test makes to these
    // objects is still there for the tests that run after it.
    static skin::SkinManager* skin;
    static app::ScriptedUiPrompts* prompts;
    static KvControlManager* manager;
};
skin::SkinManager* EditorSkinFactory::skin = nullptr;
app::ScriptedUiPrompts* EditorSkinFactory::prompts = nullptr;
KvControlManager* EditorSkinFactory::manager = nullptr;
}

TEST_F(EditorSkinFactory, BuildsTheBlockEditorWidgetsPlacedAndVisible)
{
    const int kinds[] = { K::kKnob,
                          K::kKnobPerform,
                          K::kSlider,
                          K::kHslider,
                          K::kToggle,
                          K::kTogglePerform,
                          K::kBtnBypass,
                          K::kBtnKillDry,
                          K::kBtnSquareReverse,
                          K::kDropdown1,
                          K::kDropdownExpertSmall,
                          K::kReadoutCtrl,
                          K::kReadoutNameLong,
                          K::kReadoutCabNumber,
                          K::kMeterGainVert,
                          K::kMeterRelHorzNoReadout,
                          K::kGraph3,
                          K::kGraph_looper,
                          K::kPivotCabControl,
                          K::kLabelAttributed };
    for (int kind : kinds)
    {
        auto widget = Make(kind);
        ASSERT_NE(widget, nullptr) << effects::ControlKindName(kind);
        // The factory returns the parameter side of the widget; dynamic_cast crosses over to its
        // juce::Component side, and gives null if the widget has none.
        auto* component = dynamic_cast<juce::Component*>(widget.get());
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->getPosition(), juce::Point<int>(10, 20)) << effects::ControlKindName(kind);
        EXPECT_FALSE(component->getLocalBounds().isEmpty()) << effects::ControlKindName(kind);
        EXPECT_EQ(component->getName(), "Gain");
        EXPECT_EQ(widget->paramId, 1);
        EXPECT_GT(OpaquePixels(Render(*component)), 0) << effects::ControlKindName(kind) << " draws something";
    }
}

TEST_F(EditorSkinFactory, KnobArcFollowsTheValue)
{
    auto widget = Make(K::kKnob);
    auto* knob = dynamic_cast<KvRotaryKnob*>(widget.get());
    ASSERT_NE(knob, nullptr);
    // Dividing by kArcDegree turns the angle into degrees. maxAngle is half the sweep: 150 degrees
    // to either side of the middle make 300.
    EXPECT_NEAR(knob->maxAngle / kArcDegree, 150.0f, 1e-3) << "the factory sets a 300 degree sweep";
    EXPECT_FLOAT_EQ(knob->GetArcOrigin(), knob->GetArcStart());
    ASSERT_GT(knob->arcBounds.getWidth(), 0.0f);

    // The arc's top point at 12 o'clock: covered once the value passes the middle.
    const auto centre = knob->arcBounds.getCentre();
    const auto radius = ArcRadius(knob->arcBounds, knob->arcWidth);
    // Image rows count downwards, so subtracting the radius moves up: a centre at y 30 with a
    // radius of 20 samples row 10.
    const juce::Point<int> top((int) centre.x, juce::roundToInt(centre.y - radius));
    knob->SetPosition(0);
    const auto low = Render(*knob).getPixelAt(top.x, top.y);
    knob->SetPosition(127);
    const auto high = Render(*knob).getPixelAt(top.x, top.y);
    EXPECT_NE(low, high);
    EXPECT_GT(high.getBlue(), high.getRed()) << "the value arc's blue";
}

// "ctrl_label_color" colours a knob's name, also after the pointer has passed over it; "knobDirection" sets where
// an expert slider's track grows from.
TEST_F(EditorSkinFactory, TheLayoutColoursAKnobsNameAndDirectsAnExpertSlider)
{
    const auto redPixelsOfName = [](LUMLabelComponent& label) {
        const auto image = Render(label);
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                // The limits leave room for text edges blended with the background. Pure
                // 0xFFFF0000 reads as 255, 0, 0 and counts; white reads as 255, 255, 255 and fails
                // on green, so a bright label is not mistaken for a red one.
                const auto pixel = image.getPixelAt(x, y);
                count += pixel.getRed() > 200 && pixel.getGreen() < 60 && pixel.getBlue() < 60 ? 1 : 0;
            }
        return count;
    };
    auto plain = Make(K::kKnob);
    auto coloured = Make(K::kKnob, "Gain", [](effects::KvEditorControl& entry) {
        entry.hasLabelColour = true;
        entry.labelColour = 0xFFFF0000;
    });
    auto* plainKnob = dynamic_cast<KvRotaryKnob*>(plain.get());
    auto* colouredKnob = dynamic_cast<KvRotaryKnob*>(coloured.get());
    ASSERT_TRUE(plainKnob != nullptr && colouredKnob != nullptr);
    ASSERT_TRUE(plainKnob->captionLabel != nullptr && colouredKnob->captionLabel != nullptr);
    auto& label = *colouredKnob->captionLabel;
    EXPECT_EQ(redPixelsOfName(*plainKnob->captionLabel), 0) << "the skin's colour without the layout's";
    EXPECT_GT(redPixelsOfName(label), 0);
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent over(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                &label, &label, now, {}, now, 0, false);
    // The handlers are called directly with a made-up event, so no real pointer is needed. Exit
    // must follow enter, because the colour is checked after it has been restored.
    label.mouseEnter(over);
    label.mouseExit(over);
    EXPECT_EQ(label.findColour(juce::Label::textColourId), juce::Colour(0xFFFF0000)) << "after a hover";

    struct Case
    {
        int knobDirection;
        controls::BarDirection bar;
    };
    // The number is a selector rather than a plain sign: 1 means growing both ways (bipolar), and
    // 0 is the ordinary forward bar.
    for (const auto c : { Case { 0, controls::BarDirection::forward }, Case { -1, controls::BarDirection::reverse },
                          Case { 1, controls::BarDirection::bipolar } })
    {
        auto widget = Make(K::kSliderExpert, "Gain",
                           [&](effects::KvEditorControl& entry) { entry.knobDirection = c.knobDirection; });
        auto* bar = dynamic_cast<LUMSliderBar*>(widget.get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetDirection(), c.bar) << "knobDirection " << c.knobDirection;
    }
}

TEST_F(EditorSkinFactory, ModifierMarkShowsWhenAssignable)
{
    for (int kind : { K::kSlider, K::kBtnBypass, K::kToggle })
    {
        auto widget = Make(kind);
        auto* component = dynamic_cast<juce::Component*>(widget.get());
        // The test reaches the mark's style through the concrete classes, so each cast is tried in
        // turn. A kind that matches none leaves style null and stops at the ASSERT below.
        const controls::OnOffStyle* style = nullptr;
        if (auto* slider = dynamic_cast<KvSliderComponent*>(widget.get()))
            style = &slider->modifierStyle;
        if (auto* button = dynamic_cast<KvPaintedButton*>(widget.get()))
            style = &button->modifierStyle;
        if (auto* toggle = dynamic_cast<KvToggleCtrl*>(widget.get()))
            style = &toggle->modifierStyle;
        ASSERT_NE(style, nullptr) << effects::ControlKindName(kind);
        // Empty bounds mean there is no area to sample for this kind, and the centre of an empty
        // rectangle would pick an unrelated pixel.
        if (style->bounds.isEmpty())
            continue;
        const auto mark = style->bounds.getCentre().toInt();
        widget->modifierAssignable = 1;
        widget->modifierEnabled = 1;
        // Both colours go through getPixelARGB, which premultiplies by alpha. Comparing in that
        // form keeps the check fair for a translucent onColor, whose channels lose precision when
        // stored in an image.
        EXPECT_EQ(Render(*component).getPixelAt(mark.x, mark.y).getPixelARGB().getInARGBMaskOrder(),
                  style->onColor.getPixelARGB().getInARGBMaskOrder())
            << effects::ControlKindName(kind);
    }
}

TEST_F(EditorSkinFactory, ReadoutInputRules)
{
    auto name = Make(K::kReadoutNameLong);
    auto* readout = dynamic_cast<KvReadoutCtrl*>(name.get())->GetReadout();
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->maxLength, 31);
    EXPECT_EQ(readout->acceptedCharacters.length(), 95);

    auto cab = Make(K::kReadoutCabNumber);
    auto* cabNumber = dynamic_cast<CabNumReadout*>(cab.get());
    ASSERT_NE(cabNumber->GetReadout(), nullptr);
    EXPECT_EQ(cab->stepping.stepMode, 1u);
    // The field shows one more than the stored value: entering 12 gives 11, both as the raw
    // integer and as the numeric float.
    cabNumber->GetReadout()->SetText("12");
    EXPECT_EQ(cab->GetRawValue(), 11);
    EXPECT_FLOAT_EQ(cab->GetNumericValue(), 11.0f);
}

// The readouts that carry a name label show the control's name over their field: the cab number's stood
// unlabelled between the Cabinet's slots.
TEST_F(EditorSkinFactory, ReadoutsShowTheirNameOverTheirField)
{
    for (const int kind : { K::kReadoutCtrl, K::kReadoutCabNumber })
    {
        // Adds the kind's name to failures in this pass of the loop, including the ASSERTs that
        // carry no message.
        SCOPED_TRACE(effects::ControlKindName(kind));
        auto widget = Make(kind, "Cab 1 Number");
        auto* container = dynamic_cast<ReadoutContainer*>(widget.get());
        ASSERT_NE(container, nullptr);
        ASSERT_NE(container->GetNameLabel(), nullptr);
        EXPECT_EQ(container->GetNameLabel()->getText(), "Cab 1 Number");
    }
}

// A number field opens its editor on "0", not on the binding's name: the number typed over it is what it reports.
TEST_F(EditorSkinFactory, NumberFieldsAreTypedOverTheirZero)
{
    const struct
    {
        int kind;
        const char* typed;
        float reported;
    } cases[] = { { K::kReadoutValueFloat, "50", 50.0f },
                  { K::kReadoutValueFloat, "2.5", 2.5f },
                  { K::kReadoutValueInt, "-12", -12.0f } };
    for (const auto& c : cases)
    {
        auto widget = Make(c.kind, "Set All Value");
        auto* field = dynamic_cast<KestrelReadout*>(widget.get());
        ASSERT_NE(field, nullptr) << effects::ControlKindName(c.kind);
        EXPECT_EQ(field->GetText(), "0") << effects::ControlKindName(c.kind);
        // The editor is fetched after ShowEditor, which opens it; the pointer is for use before
        // Return is pressed.
        field->ShowEditor();
        auto* editor = field->GetEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->getText(), "0");
        // insertTextAtCaret replaces selected text, so this also checks that the zero opens
        // selected. With the caret merely behind it, typing -12 would leave "0-12" in the field.
        editor->insertTextAtCaret(c.typed);
        readouttest::Press(*field, juce::KeyPress::returnKey);
        EXPECT_FLOAT_EQ(widget->GetNumericValue(), c.reported) << c.typed;
    }
}
