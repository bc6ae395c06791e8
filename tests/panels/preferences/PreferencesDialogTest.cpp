/*
 * Drives the preferences dialog through opening, closing, keys, presses, device status codes and
 * skins that lack a section. The first Open builds the category labels and their pages from the
 * skin, so a test has to open the dialog before it asks for either. Whether the pages are enabled
 * is read from one widget on each, and whether they were refreshed from a button caption that
 * follows the settings only on a refresh. Selections and changed settings travel as JUCE change
 * messages, which the tests deliver by hand.
 */
#include "PreferencesRig.h"
#include "panels/preferences/PrefsCabImport.h"
#include "panels/preferences/PrefsCacheContent.h"
#include "panels/preferences/PrefsGeneralContent.h"
#include "panels/preferences/PrefsPromptsContent.h"
#include "panels/preferences/PrefsWorkspaceContent.h"

using namespace panels::preferences;

namespace dialogtest
{
// The target is both the event's component and its origin, so the position is in the target's own
// coordinates.
juce::MouseEvent PressAt(juce::Component& target, juce::Point<float> at)
{
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &target, &target, juce::Time(), at, juce::Time(), 1, false);
}

class PrefsDialog : public preferencestest::PreferencesRig
{
protected:
    // One interactive widget of each page, in list order, to see whether the pages are enabled.
    std::vector<juce::Component*> PageControls()
    {
        // The indices hold only for a skin with all five sections; without one of them, the later
        // pages move down by one.
        return { PageAt<PrefsGeneralContent>(0).FindWidget("btnKnobControl"),
                 PageAt<PrefsWorkspaceContent>(1).FindWidget("blockLibBrowse"),
                 PageAt<PrefsCacheContent>(2).GetButton(RefreshButton::PresetNames),
                 PageAt<PrefsPromptsContent>(3).FindBox("checkShowTooltips"),
                 PageAt<PrefsCabImport>(4).FindButton("btnIrOutput") };
    }

    // A widget counts as enabled in JUCE only if its parents are too, so this also notices a page
    // that was disabled as a whole. The ASSERT leaves just this helper; the calling test goes on.
    void ExpectEnabled(bool enabled, const char* what)
    {
        for (int i = 0; i < dialog->GetCategoryCount(); ++i)
            EXPECT_EQ(dialog->GetCategoryLabel(i)->isEnabled(), enabled) << what << ", label " << i;
        const auto controls = PageControls();
        for (size_t page = 0; page < controls.size(); ++page)
        {
            ASSERT_NE(controls[page], nullptr) << "page " << page;
            EXPECT_EQ(controls[page]->isEnabled(), enabled) << what << ", page " << page;
        }
    }

    // Format 1 reads "Normal" and 2 reads "Velvet". The caption keeps its old text until the page
    // is refreshed, which lets a test tell a refresh from a mere change of the setting.
    juce::String IrOutputCaption() { return PageAt<PrefsCabImport>(4).FindButton("btnIrOutput")->getButtonText(); }
};

// Counts the dialog's change messages and reads its code on each, as the block editor does.
struct CodeReader : juce::ChangeListener
{
    void changeListenerCallback(juce::ChangeBroadcaster* source) override
    {
        ++calls;
        // The cast holds only because the reader is registered with a PreferencesDialog and
        // nothing else.
        code = static_cast<PreferencesDialog*>(source)->GetLockedState();
    }
    int calls = 0;
    int code = -1;
};
}

using dialogtest::PrefsDialog;

TEST_F(PrefsDialog, FirstOpeningBuildsTheCategoriesInTheirFixedOrder)
{
    Open();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getBounds(), juce::Rectangle<int>(0, 0, 1280, 932));
    const char* const names[] = { "General", "Workspace", "Refresh", "Options", "Cabinet Import" };
    ASSERT_EQ(dialog->GetCategoryCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        auto* label = dialog->GetCategoryLabel(i);
        EXPECT_EQ(label->getText(), names[i]);
        // Rows are 22 pixels apart: the first label is at y 298 and the fifth at 298 + 88 = 386.
        EXPECT_EQ(label->getBounds(), juce::Rectangle<int>(233, 298 + 22 * i, 148, 18)) << names[i];
        EXPECT_EQ(label->getComponentID(), "prefs.category." + juce::String(i));
        EXPECT_EQ(dialog->GetPage(i)->getBounds(), PreferencesDialog::PageBounds());
        EXPECT_EQ(dialog->GetPage(i)->isVisible(), i == 0) << names[i];
        EXPECT_EQ(label->selected, i == 0) << names[i];
    }
    ASSERT_NE(dialog->GetCloseButton(), nullptr);
    EXPECT_TRUE(PreferencesDialog::CardBounds().contains(dialog->GetCloseButton()->getBounds()));
}

TEST_F(PrefsDialog, ReopensAtTheLastCategoryWithEveryPageRefreshed)
{
    Open();
    dialog->SelectCategory(1);
    dialog->Close();
    EXPECT_FALSE(dialog->isVisible());
    // The settings change while the dialog is hidden, so only the next Open can bring them to the
    // pages. The values belong to three different pages, two of which stay hidden, to show that
    // the refresh isn't limited to the selected one.
    settings->m_irOutputFormat = 1;
    settings->m_knobContrast = 1;
    settings->m_snapshotsDir = "/elsewhere/snapshots/";
    Open();
    EXPECT_EQ(dialog->GetSelectedCategory(), 1);
    EXPECT_TRUE(dialog->GetPage(1)->isVisible());
    EXPECT_FALSE(dialog->GetPage(0)->isVisible());
    EXPECT_EQ(IrOutputCaption(), "Normal");
    auto& general = PageAt<PrefsGeneralContent>(0);
    EXPECT_EQ(static_cast<juce::Button*>(general.FindWidget("btnKnobRing"))->getButtonText(), "Low");
    auto* field = dynamic_cast<juce::TextEditor*>(PageAt<PrefsWorkspaceContent>(1).FindWidget("snapshotEditBox"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "/elsewhere/snapshots/");
    EXPECT_TRUE(field->isReadOnly());
}

// Start codes of the watched operations disable every label and page, even while hidden; their end codes
// enable them and refresh every page; status 1 enables without refreshing; anything else changes nothing.
TEST_F(PrefsDialog, DeviceStatusTable)
{
    struct Case
    {
        juce::uint32 status;
        bool startEnabled;
        bool enabledAfter;
        bool refreshed;
    };
    // The first ten rows are the start codes 3, 7, 9, 19 and 21 and their end codes, each one
    // higher. Status 2 appears from both states, because a code that changes nothing must leave
    // disabled pages disabled and enabled ones enabled.
    const Case cases[] = {
        { 3, true, false, false },   { 7, true, false, false }, { 9, true, false, false }, { 19, true, false, false },
        { 21, true, false, false },  { 4, false, true, true },  { 8, false, true, true },  { 10, false, true, true },
        { 20, false, true, true },   { 22, false, true, true }, { 1, false, true, false }, { 2, false, false, false },
        { 23, false, false, false }, { 15, true, true, false }, { 2, true, true, false },
    };
    Open();
    dialog->Close();
    for (const auto& c : cases)
    {
        const auto what = "status " + std::to_string(c.status);
        settings->m_irOutputFormat = 2;
        // Brings each case to a known state whatever the last one left: 20 enables everything and
        // refreshes, so the caption reads "Velvet", and 19 then disables again where the case asks
        // for it.
        dialog->HandleDeviceStatus(20);
        if (!c.startEnabled)
            dialog->HandleDeviceStatus(19);
        ExpectEnabled(c.startEnabled, (what + " before").c_str());
        // Changed without a refresh, so the caption turns to "Normal" only if the status under
        // test refreshes the pages. Status 1, for example, enables them but leaves "Velvet".
        settings->m_irOutputFormat = 1;
        dialog->HandleDeviceStatus(c.status);
        ExpectEnabled(c.enabledAfter, what.c_str());
        EXPECT_EQ(IrOutputCaption(), c.refreshed ? "Normal" : "Velvet") << what;
        EXPECT_FALSE(dialog->isVisible()) << what;
    }
}

TEST_F(PrefsDialog, StatusBeforeTheFirstOpeningFindsNothingToChange)
{
    settings = std::make_unique<app::KvGlobalConfiguration>(prompts, locations);
    dialog = std::make_unique<PreferencesDialog>(Links());
    // There is no label or page to disable yet, and the status isn't kept for later: the labels
    // built by the Open below start enabled.
    dialog->HandleDeviceStatus(19);
    EXPECT_EQ(dialog->GetCategoryCount(), 0);
    EXPECT_FALSE(dialog->isVisible());
    Open();
    for (int i = 0; i < dialog->GetCategoryCount(); ++i)
        EXPECT_TRUE(dialog->GetCategoryLabel(i)->isEnabled()) << i;
    EXPECT_TRUE(PageAt<PrefsGeneralContent>(0).FindWidget("btnKnobControl")->isEnabled());
    EXPECT_FALSE(PageAt<PrefsCacheContent>(2).GetButton(RefreshButton::PresetNames)->isEnabled())
        << "without open ports the Refresh page starts disabled";
}

TEST_F(PrefsDialog, KeysWrapRoundTheListAndEscapeHides)
{
    Open();
    // The selection wraps over the five categories: up from 0 gives 4, and down from 4 gives 0.
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    EXPECT_EQ(dialog->GetSelectedCategory(), 4) << "Up on General selects Cabinet Import";
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    EXPECT_EQ(dialog->GetSelectedCategory(), 0) << "Down on Cabinet Import selects General";
    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));

    // Disabled categories still follow the arrows; the page shown keeps its controls disabled.
    dialog->HandleDeviceStatus(19);
    dialog->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_EQ(dialog->GetSelectedCategory(), 1);
    EXPECT_TRUE(dialog->GetPage(1)->isVisible());
    EXPECT_FALSE(PageAt<PrefsWorkspaceContent>(1).FindWidget("blockLibBrowse")->isEnabled());

    // Escape works while the categories are disabled, and hiding keeps the selection for the next
    // opening.
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey))) << "handled while hidden too";
    EXPECT_EQ(dialog->GetSelectedCategory(), 1);
}

TEST_F(PrefsDialog, PressOutsideTheCardHides)
{
    // The points sit on both sides of the card's edges. The left edge belongs to the card, so x
    // 211 stays open and 210 hides; the right and bottom edges don't, so 1068 and 711 are the last
    // pixels inside, and 1069 and 712 hide.
    const std::pair<juce::Point<float>, bool> cases[] = {
        { { 211.0f, 220.0f }, true },  { { 1068.0f, 711.0f }, true }, { { 1069.0f, 220.0f }, false },
        { { 211.0f, 712.0f }, false }, { { 210.0f, 400.0f }, false }, { { 5.0f, 5.0f }, false },
    };
    for (const auto& [at, staysOpen] : cases)
    {
        // An earlier point may have hidden the dialog, so each one starts by opening it again.
        Open();
        dialog->mouseDown(dialogtest::PressAt(*dialog, at));
        EXPECT_EQ(dialog->isVisible(), staysOpen) << at.toString();
    }
}

TEST_F(PrefsDialog, ClickedLabelSelectsItsCategoryUnlessDisabled)
{
    Open();
    auto* options = dialog->GetCategoryLabel(3);
    options->mouseDown(dialogtest::PressAt(*options, { 4.0f, 4.0f }));
    // The label announces the press by a change message, which waits for the message loop; without
    // this call the dialog would not have heard of it yet.
    options->dispatchPendingMessages();
    EXPECT_EQ(dialog->GetSelectedCategory(), 3);

    dialog->HandleDeviceStatus(21);
    auto* general = dialog->GetCategoryLabel(0);
    general->mouseDown(dialogtest::PressAt(*general, { 4.0f, 4.0f }));
    // Delivered here as well, so the unchanged selection comes from the disabled state and not
    // from a message still waiting.
    general->dispatchPendingMessages();
    EXPECT_EQ(dialog->GetSelectedCategory(), 3);
}

TEST_F(PrefsDialog, SkinWithoutTheRefreshSectionKeepsTheFixedRows)
{
    // The fixture keeps only a plain pointer to the skin, so this owner has to live until the
    // test's last use of the dialog.
    const auto partial = preferencestest::EditorSkinWithout({ "PreferencesCache" });
    skin = partial.get();
    Open();
    ASSERT_EQ(dialog->GetCategoryCount(), 4);
    // Each entry is index, name and row. Indices and component IDs close the gap, but rows don't:
    // Options has index 2 and stays in row 3, at 298 + 66 = 364.
    const std::tuple<int, const char*, int> rows[] = {
        { 0, "General", 0 }, { 1, "Workspace", 1 }, { 2, "Options", 3 }, { 3, "Cabinet Import", 4 }
    };
    for (const auto& [index, name, row] : rows)
    {
        auto* label = dialog->GetCategoryLabel(index);
        EXPECT_EQ(label->getText(), name);
        EXPECT_EQ(label->getComponentID(), "prefs.category." + juce::String(index));
        EXPECT_EQ(label->getY(), 298 + 22 * row) << name;
    }
    EXPECT_EQ(dialog->GetRefreshPage(), nullptr);
    dialog->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_EQ(dialog->GetSelectedCategory(), 3) << "Up on General selects Cabinet Import";

    auto* options = dialog->GetCategoryLabel(2);
    options->mouseDown(dialogtest::PressAt(*options, { 4.0f, 4.0f }));
    options->dispatchPendingMessages();
    EXPECT_EQ(dialog->GetSelectedCategory(), 2);
    EXPECT_NE(dynamic_cast<PrefsPromptsContent*>(dialog->GetPage(2)), nullptr);
    EXPECT_TRUE(dialog->GetPage(2)->isVisible());
    // Nothing is expected of these two calls except that they return: both have to cope with the
    // Refresh page being null.
    dialog->HandleDeviceStatus(20);
    dialog->FollowConnection();
}

TEST_F(PrefsDialog, SkinWithoutTheDialogSectionBuildsNothing)
{
    const auto partial = preferencestest::EditorSkinWithout({ "PreferencesDialog" });
    skin = partial.get();
    Open();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetCategoryCount(), 0);
    // With no category built, -1 stands for no selection. An arrow key still counts as handled,
    // though there is nothing for it to select.
    EXPECT_EQ(dialog->GetSelectedCategory(), -1);
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    dialog->HandleDeviceStatus(19);
    EXPECT_EQ(dialog->getNumChildComponents(), 0);
}

TEST_F(PrefsDialog, TwoChangedSettingsBeforeTheLoopReachTheListenerAsTheLast)
{
    Open();
    dialogtest::CodeReader reader;
    dialog->addChangeListener(&reader);
    EXPECT_EQ(dialog->GetLockedState(), PreferencesDialog::NothingChanged);
    dialog->SetLockedState(PreferencesDialog::RingBrightnessChanged);
    dialog->SetLockedState(PreferencesDialog::MouseWheelChanged);
    // JUCE merges change messages that are still waiting, so two changes give a single call. The
    // code is read at that moment, when the second one has already replaced the first.
    dialog->dispatchPendingMessages();
    EXPECT_EQ(reader.calls, 1);
    EXPECT_EQ(reader.code, PreferencesDialog::MouseWheelChanged);
    // The reader is a local and goes before the fixture's dialog, which must not be left holding a
    // pointer to it.
    dialog->removeChangeListener(&reader);
}

// The darkened window, the card's title band and body in the skin's colours, a port mark while it shows, the
// menus' field standing out from the body.
TEST_F(PrefsDialog, PaintsTheCardThePortMarksAndTheMenus)
{
    Open();
    auto& page = PageAt<PrefsGeneralContent>(0);
    // Only the input mark is shown, so the output mark's place can serve as the counterexample
    // below.
    page.FindWidget("MidiInCheck")->setVisible(true);
    const auto image = dialog->createComponentSnapshot(dialog->getLocalBounds(), true, 1.0f);
    const auto pixel = [&](int x, int y) { return image.getPixelAt(x, y); };
    const auto* section = skin->FindSection("PreferencesDialog");
    ASSERT_NE(section, nullptr);
    // The expected colours come from the skin itself, so recolouring the skin doesn't break the
    // test.
    const auto skinColour = [&](const char* key) { return juce::Colour::fromString(section->getStringAttribute(key)); };
    const auto body = skinColour("bodyColor");
    EXPECT_EQ(pixel(100, 100), skinColour("overlayColor"));
    EXPECT_EQ(pixel(640, 224), skinColour("titleBandColor"));
    EXPECT_EQ(pixel(700, 700), body);
    // This is the point (742, 338); the output mark's place is 34 pixels further down, at y 372.
    const auto mark = pixel(387 + 352 + 3, 294 + 34 + 10);
    // Asks for clearly more green than red and not for an exact colour, so shading or blended
    // edges in the mark do no harm.
    EXPECT_GT(mark.getGreen(), mark.getRed() + 40) << mark.toDisplayString(true);
    EXPECT_EQ(pixel(387 + 352 + 3, 294 + 68 + 10), body) << "the output mark is hidden";
    EXPECT_NE(pixel(387 + 84 + 225, 294 + 30 + 5), body) << "the input menu's field";
}
