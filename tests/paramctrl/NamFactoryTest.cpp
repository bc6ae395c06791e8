/*
 * Builds the NAM widgets through the control manager with the real editor skin and checks their
 * type, position, options and drawing. One skin, one prompts object and one manager serve the
 * whole suite, and MakeNam asks that manager for a fresh widget of a given kind. Because the
 * manager also keeps the picker's sort and filter choice, a test that changes it has to put it
 * back.
 */
#include "paramctrl/KvControlManager.h"
#include "paramctrl/nam/NamMetadataText.h"
#include "paramctrl/nam/NamModelDropdown.h"
#include "paramctrl/widgets/CabNameLabel.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
struct NamEditorSkinFactory : public ::testing::Test
{
    // Order matters: Services() copies the namPrompts pointer, so the prompts must exist before
    // the manager is made, and the generic controls must be loaded before a test asks for a
    // widget. A failed skin load returns early and leaves the other pointers null.
    static void SetUpTestSuite()
    {
        namSkin = new skin::SkinManager();
        ASSERT_TRUE(skin::LoadEditorSkin(*namSkin).wasOk());
        namPrompts = new app::ScriptedUiPrompts();
        namManager = new KvControlManager(Services());
        namManager->LoadGenericControls(namSkin);
    }
    // The manager goes first because it was handed the prompts and the skin as plain pointers.
    static void TearDownTestSuite()
    {
        delete namManager;
        delete namPrompts;
        delete namSkin;
    }

    static ControlManagerServices Services()
    {
        ControlManagerServices services;
        services.prompts = namPrompts;
        return services;
    }

    // The entry lives on this stack frame, so it is valid just for the duration of the call. Its
    // exact position (7, 9) and parameter id 3 are the values the tests look for on the finished
    // widget.
    static std::unique_ptr<LUMEffectParam> MakeNam(int kind)
    {
        effects::KvEditorControl entry;
        entry.kind = kind;
        entry.name = "Type";
        entry.hasParameterId = true;
        entry.parameterId = 3;
        entry.hasExactPosition = true;
        entry.exactX = 7;
        entry.exactY = 9;
        return namManager->CreateParameterCtrl(0, &entry, nullptr, false);
    }

    static skin::SkinManager* namSkin;
    static app::ScriptedUiPrompts* namPrompts;
    static KvControlManager* namManager;
};
skin::SkinManager* NamEditorSkinFactory::namSkin = nullptr;
app::ScriptedUiPrompts* NamEditorSkinFactory::namPrompts = nullptr;
KvControlManager* NamEditorSkinFactory::namManager = nullptr;
}

TEST_F(NamEditorSkinFactory, ModelDropDown)
{
    auto widget = MakeNam(effects::ControlKind::kDropdownNamType);
    // The factory returns the parameter interface, so the cast both checks which class was built
    // and gives access to its component side.
    auto* dropDown = dynamic_cast<NamModelDropdown*>(widget.get());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->getPosition(), juce::Point<int>(7, 9));
    EXPECT_FALSE(dropDown->getLocalBounds().isEmpty());
    EXPECT_EQ(dropDown->paramId, 3);
    EXPECT_TRUE(dropDown->pickerOptions.showManageButton);
    EXPECT_TRUE(dropDown->pickerOptions.showColumnDividers);
    EXPECT_TRUE(dropDown->pickerOptions.listLayoutFlag);
    EXPECT_FALSE(dropDown->pickerOptions.showSortFilter);
    EXPECT_TRUE(dropDown->prefixShortText);
    EXPECT_EQ(dropDown->modelByte, 0) << "no device model";
}

// The block editor rebuilds its drop-downs with every page: the picker's sort and filter live with the manager,
// so a later drop-down of the same manager opens with the player's choice and another manager's does not.
TEST_F(NamEditorSkinFactory, PickerChoiceLivesWithTheManager)
{
    // The lambda returns a value, which rules out ASSERT macros inside it. A widget of the wrong
    // class is therefore recorded as a failure and yields a default config, so the test goes on
    // without touching a null pointer.
    const auto choiceOf = [](LUMEffectParam* widget) {
        PICKER_SORT_FILTER config;
        auto* dropDown = dynamic_cast<NamModelDropdown*>(widget);
        EXPECT_NE(dropDown, nullptr);
        if (dropDown != nullptr)
        {
            EXPECT_TRUE(dropDown->GetNamPickerSortFilter(config));
        }
        return config;
    };
    auto first = MakeNam(effects::ControlKind::kDropdownNamType);
    auto chosen = choiceOf(first.get());
    ASSERT_TRUE(chosen.onChange);
    // The callback belongs to a copied config, yet it has to reach the manager's stored choice.
    // The first drop-down is then destroyed, so the values read next cannot come from it.
    chosen.onChange(1, 3);
    first.reset();

    // The temporary widget lives until the end of this statement, and the config is returned by
    // value, so it may be used afterwards.
    const auto later = choiceOf(MakeNam(effects::ControlKind::kDropdownNamType).get());
    EXPECT_EQ(later.sortIndex, 1);
    EXPECT_EQ(later.filterIndex, 3);

    // This second manager shares the skin and the prompts, which leaves the picker choice as the
    // difference under test.
    KvControlManager otherManager(Services());
    otherManager.LoadGenericControls(namSkin);
    effects::KvEditorControl entry;
    entry.kind = effects::ControlKind::kDropdownNamType;
    const auto other = choiceOf(otherManager.CreateParameterCtrl(0, &entry, nullptr, false).get());
    EXPECT_EQ(other.sortIndex, 0);
    EXPECT_EQ(other.filterIndex, 0);
    // The suite's manager outlives this test; without the reset, later tests would start with sort
    // 1 and filter 3.
    namManager->namPickerChoice = NamPickerChoice();
}

TEST_F(NamEditorSkinFactory, MetadataTexts)
{
    auto full = MakeNam(effects::ControlKind::kTextNamMetadata);
    auto* text = dynamic_cast<NamMetadataText*>(full.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPosition(), juce::Point<int>(7, 9));
    EXPECT_TRUE(text->GetLabels().isVisible());
    EXPECT_FALSE(text->getLocalBounds().isEmpty());

    auto noteWidget = MakeNam(effects::ControlKind::kTextNamNote);
    auto* note = dynamic_cast<NamMetadataText*>(noteWidget.get());
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->GetLabels().isVisible()) << "the skin's textNamNote is note-only";
    // With the labels hidden, the values take over the whole widget.
    EXPECT_EQ(note->GetValues().getBounds(), note->getLocalBounds());
}

TEST_F(NamEditorSkinFactory, PickerIconsFromTheSkin)
{
    ASSERT_TRUE(namManager->hasNamPickerIcons);
    const auto& icons = namManager->namPickerIcons;
    EXPECT_EQ(icons.iconSize, 22);
    EXPECT_EQ(icons.iconSpacing, 3);
    for (const auto* image : { &icons.amp, &icons.cab, &icons.pedal })
    {
        ASSERT_TRUE(image->isValid());
        EXPECT_EQ(image->getBounds(), juce::Rectangle<int>(0, 0, 64, 64));
    }
    EXPECT_EQ(icons.other.getWidth(), 155);

    SLC_COLUMN typeCell, iconCell;
    // The slots have a fixed order of amp, cab, pedal. A missing gear keeps its slot as a null
    // entry, so the icons line up from row to row.
    GetNamTypeIcon("amp_cab", true, icons, typeCell, iconCell);
    ASSERT_EQ(iconCell.icons.size(), 3u);
    EXPECT_NE(iconCell.icons[0], nullptr);
    EXPECT_NE(iconCell.icons[1], nullptr);
    EXPECT_EQ(iconCell.icons[2], nullptr);
}

TEST_F(NamEditorSkinFactory, CabNameLabel)
{
    auto widget = MakeNam(effects::ControlKind::kLabelCabName);
    auto* label = dynamic_cast<CabNameLabel*>(widget.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getName(), "Type");
    EXPECT_EQ(label->getPosition(), juce::Point<int>(7, 9));
    EXPECT_TRUE(label->notifyOnClick);
}

TEST_F(NamEditorSkinFactory, GalleryKindsDrawSomething)
{
    namespace K = effects::ControlKind;
    for (int kind : { K::kDropdownNamType, K::kLabelCabName, K::kTextNamMetadata, K::kTextNamNote })
    {
        auto widget = MakeNam(kind);
        auto* component = dynamic_cast<juce::Component*>(widget.get());
        ASSERT_NE(component, nullptr) << effects::ControlKindName(kind);
        // A label gets a sample text here, so that the snapshot has glyphs to count.
        if (auto* label = dynamic_cast<juce::Label*>(component))
            label->setText("Cab 1", juce::dontSendNotification);
        const auto image = component->createComponentSnapshot(component->getLocalBounds(), true, 1.0f);
        // Counts pixels that are more than half opaque; a single one is enough to show that the
        // widget painted something.
        int opaque = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                opaque += image.getPixelAt(x, y).getAlpha() > 128 ? 1 : 0;
        EXPECT_GT(opaque, 0) << effects::ControlKindName(kind);
    }
}
