/*
 * Loads generic control records from small skin sections and checks what the manager keeps for
 * each control kind. The fixture pairs one skin with one manager; Load replaces the skin's XML and
 * has the manager read it, and the tests then look records up by kind. They pin down case rules,
 * defaults, the effect of widget order and the sharing of drawables. The last test covers
 * positioned images, which need the skin but not the manager.
 */
#include "TestSkin.h"
#include "paramctrl/KvControlManager.h"
#include "paramctrl/PositionedImage.h"

using namespace paramctrl;
namespace K = effects::ControlKind;

namespace
{
const char* const kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)";

struct ManagerSkin : public ::testing::Test
{
    // Members are destroyed in reverse order, so the skin outlives the manager that holds records
    // pointing to its drawables.
    skin::SkinManager skin;
    KvControlManager manager { ControlManagerServices {} };

    void Load(const juce::String& body)
    {
        paramctrltest::LoadSkinXml(skin, body);
        manager.LoadGenericControls(&skin);
    }
};
}

TEST(ControlKinds, NamesMatchExactly)
{
    EXPECT_EQ(effects::FindControlKind("knob"), K::kKnob);
    EXPECT_EQ(effects::FindControlKind("Knob"), 0) << "an entry of an unknown kind is dropped";
    EXPECT_EQ(effects::FindControlKind(""), 0);
}

TEST_F(ManagerSkin, SectionTagIgnoresCaseWidgetNameDoesNot)
{
    // Element tags are matched without regard to case, while the name attribute must match
    // exactly: WIDGET is read but "Slider" is not.
    Load(R"(<genericCONTROLS>
        <Widget name="knob" controlWidth="60" controlHeight="70"/>
        <Widget name="Slider" vertical="1"/>
        <WIDGET name="labelBold" bounds="1,2,3,4"/>
        <Widget name="labelPage" bounds="5,6,7,8"/>
        <Widget name="spacer"/><Widget name="meterOutputVuVert"/>
        </genericCONTROLS>)");
    ASSERT_TRUE(manager.Knob(K::kKnob)->loaded);
    // controlWidth and controlHeight alone give bounds at the origin.
    EXPECT_EQ(manager.Knob(K::kKnob)->bounds, juce::Rectangle<int>(0, 0, 60, 70));
    EXPECT_FALSE(manager.Knob(K::kKnobCompact)->loaded);
    EXPECT_FALSE(manager.Slider(K::kSlider)->loaded) << "a Widget name differing in case is skipped";
    EXPECT_EQ(manager.Label(K::kLabelBold)->bounds, juce::Rectangle<int>(1, 2, 3, 4));
    EXPECT_EQ(manager.labelPage.bounds, juce::Rectangle<int>(5, 6, 7, 8));
}

TEST_F(ManagerSkin, RecordsByKind)
{
    // Records exist before any skin is loaded, and several kinds may share one: the two buttons
    // return the same pointer. A kind from another family yields null, so callers must check
    // before using the result.
    EXPECT_EQ(manager.Button(K::kBtnKillDry), manager.Button(K::kBtnBypass));
    EXPECT_EQ(manager.Knob(K::kSlider), nullptr);
    EXPECT_NE(manager.DropDown(K::kDropdownNamType), nullptr);
    EXPECT_EQ(manager.DropDown(K::kMeterVuVert), nullptr);
    EXPECT_NE(manager.Graph(K::kGraph_cabZoom_mm), nullptr);
    EXPECT_NE(manager.Label(K::kEmptyControl), nullptr);
    EXPECT_EQ(manager.Label(K::kLabelAttributed), nullptr);
    EXPECT_NE(manager.EditField(K::kReadoutMidiBlock), nullptr);
    EXPECT_NE(manager.Readout(K::kReadoutLeftLabel), nullptr);
    EXPECT_EQ(manager.Readout(K::kReadoutCabNumber), nullptr);
}

TEST_F(ManagerSkin, MissingSectionKeepsDefaults)
{
    Load("<Other/>");
    EXPECT_FALSE(manager.Knob(K::kKnob)->loaded);
    EXPECT_EQ(manager.pivotCab.diameterRing, 12);
    EXPECT_EQ(manager.Graph(K::kGraph3)->labels.size(), 20u);
    EXPECT_TRUE(manager.Graph(K::kGraph3)->graphCenterYZero);
    // A null skin must be accepted without a crash.
    manager.LoadGenericControls(nullptr);
}

TEST_F(ManagerSkin, MhzDropDownIsACopyOfTheDropDownBeforeIt)
{
    // Widgets are read in document order, and dropdown1mhz starts as a copy of dropdown1 as it
    // stands at that moment. Here dropdown1 still has its defaults, so the copy has empty bounds
    // and only its own scale of 0.85. With the order swapped below, it takes over the bounds and
    // the scale stays 0.7.
    Load(R"(<GenericControls>
        <Widget name="dropdown1mhz" minHorzScale=".85"/>
        <Widget name="dropdown1" bounds="1,2,3,4"><Widget name="label" bounds="0,0,9,9"/></Widget>
        </GenericControls>)");
    EXPECT_EQ(manager.DropDown(K::kDropdown1mhz)->bounds, juce::Rectangle<int>()) << "copied before dropdown1 was read";
    EXPECT_DOUBLE_EQ(manager.DropDown(K::kDropdown1mhz)->label.minHorzScale, 0.85);

    KvControlManager second { ControlManagerServices {} };
    paramctrltest::LoadSkinXml(skin, R"(<GenericControls>
        <Widget name="dropdown1" bounds="1,2,3,4"/><Widget name="dropdown1mhz"/></GenericControls>)");
    second.LoadGenericControls(&skin);
    EXPECT_EQ(second.DropDown(K::kDropdown1mhz)->bounds, juce::Rectangle<int>(1, 2, 3, 4));
    EXPECT_DOUBLE_EQ(second.DropDown(K::kDropdown1mhz)->label.minHorzScale, 0.7);
}

TEST_F(ManagerSkin, DropDownCopiesShareTheSkinDrawables)
{
    // The image entry has to be present before the section is read, since the drawables are looked
    // up during reading.
    paramctrltest::LoadEntry(skin, "svg/a.svg", kSquareSvg);
    Load(R"(<GenericControls><Widget name="dropdown1">
        <LabelImage image="svg/a.svg"/><LabelImage image="svg/none.svg"/><labelimage image="svg/a.svg"/>
        </Widget></GenericControls>)");
    const auto& source = *manager.DropDown(K::kDropdown1);
    ASSERT_EQ(source.valueImages.size(), 3);
    EXPECT_NE(source.valueImages[0], nullptr);
    // A missing image keeps a null slot, so later images stay at their index and users must check
    // each one.
    EXPECT_EQ(source.valueImages[1], nullptr);

    // Assignment, self-assignment and destruction in turn must leave the pointers intact: copies
    // refer to the skin's drawables and must not delete them. A copy that owned them would leave
    // the remaining users with dangling pointers.
    auto first = std::make_unique<DropDownKindProps>(source);
    auto second = std::make_unique<DropDownKindProps>();
    *second = *first;
    *second = *second;
    first.reset();
    EXPECT_EQ(second->valueImages[2], source.valueImages[2]);
    EXPECT_FALSE(second->valueImages[2]->getDrawableBounds().isEmpty());
    second.reset();
    EXPECT_FALSE(source.valueImages[0]->getDrawableBounds().isEmpty()) << "the skin's drawables outlive the copies";
}

TEST_F(ManagerSkin, ReadersResetBeforeReading)
{
    // The second btnBypass replaces the whole record: its bounds win, and the modifier colour of
    // the first is gone, not merged.
    Load(R"(<GenericControls>
        <Widget name="btnBypass"><Widget name="btn" bounds="1,1,5,5"/><Widget name="modifier" onColor="FF00FF00"/></Widget>
        <Widget name="btnBypass"><Widget name="btn" bounds="2,2,6,6"/></Widget>
        <Widget name="readoutCtrl" bounds="0,0,40,20"><Widget name="readout" input_restrictions_length="3"/></Widget>
        <Widget name="toggle" bounds="0,0,30,30"><Widget name="label" bounds="0,20,30,10"/></Widget>
        </GenericControls>)");
    const auto& button = *manager.Button(K::kBtnBypass);
    EXPECT_EQ(button.btn.bounds, juce::Rectangle<int>(2, 2, 6, 6));
    EXPECT_EQ(button.modifier.onColor, juce::Colour()) << "nothing of the first reading is kept";
    // A length attribute alone switches the restriction on, and only for the readout that carries
    // it.
    EXPECT_TRUE(manager.Readout(K::kReadoutCtrl)->readout.hasInputRestriction);
    EXPECT_EQ(manager.Readout(K::kReadoutCtrl)->readout.maxLength, 3);
    EXPECT_EQ(manager.Toggle(K::kToggle)->label.bounds, juce::Rectangle<int>(0, 20, 30, 10));
    EXPECT_FALSE(manager.Readout(K::kReadoutCtrl8)->readout.hasInputRestriction);
    EXPECT_TRUE(manager.EditField(K::kReadoutValueInt)->acceptedCharacters.containsChar(' '));
}

TEST_F(ManagerSkin, PositionedImages)
{
    paramctrltest::LoadEntry(skin, "svg/a.svg", kSquareSvg);
    paramctrltest::LoadSkinXml(skin, "<Dialog/>");
    struct Case
    {
        const char* xml;
        bool made;
        juce::Rectangle<float> bounds;
    };
    // The result's bounds are the position plus the image's own size: 12, 7 with a 10 by 10
    // square. Missing positions count as 0, and an image that is absent or not found gives null.
    const Case cases[] = {
        { R"(<Widget image="svg/a.svg" positionX="12" positionY="7"/>)", true, { 12, 7, 10, 10 } },
        { R"(<Widget image="svg/a.svg"/>)", true, { 0, 0, 10, 10 } },
        { R"(<Widget image="svg/none.svg"/>)", false, {} },
        { R"(<Widget/>)", false, {} },
    };
    for (const auto& c : cases)
    {
        const auto widget = paramctrltest::Element(c.xml);
        const auto image = ApplyPositionedImage(&skin, widget.get());
        ASSERT_EQ(image != nullptr, c.made) << c.xml;
        if (image != nullptr)
        {
            EXPECT_EQ(image->getBoundingBox().getBoundingBox(), c.bounds) << c.xml;
        }
    }
    EXPECT_EQ(ApplyPositionedImage(nullptr, nullptr), nullptr);
}
