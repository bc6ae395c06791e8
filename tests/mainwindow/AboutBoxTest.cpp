/*
 * Builds the About box's close button and update link through the mainwindow factories and checks
 * their looks, layout and reaction to a click without opening a real dialog window. Each test
 * first loads the editor skin into a look-and-feel, since the fonts, colours and button pictures
 * compared here come from its icon set. The link tests then fill a GenericDialogContent by hand:
 * skin values first, then the child components and the message, then UpdateLayout, whose
 * rectangles the checks read. Clicks are answered through the JUCE message loop, so the tests pump
 * it in short slices up to a limit.
 */
#include "controls/ParamChangeCode.h"
#include "controls/buttons/LUMToggleButton.h"
#include "controls/dialog/GenericDialogContent.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "app/Launcher.h"
#include "mainwindow/AboutBox.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"
#include "support/ParamPostRecorder.h"
#include "support/TempFolder.h"
#include <juce_data_structures/juce_data_structures.h>

namespace
{
// The About box's content in the skin's dialog type and colour, at its first size.
void SkinContent(GenericDialogContent& content, const skin::DialogIconSet& icons)
{
    // These values have to be in place before MakeAboutLink is called: the link gets its font and
    // colour from the content it is handed, not from the icon set.
    content.skinned = true;
    content.textFont = icons.textFont;
    content.textFontSize = icons.textFontSize;
    content.textColour = icons.textColour;
    content.setSize(390, 245);
}
}

// The About box closes with the skin's dialog button: a toggle showing the button picture with "OK" in
// 12-point type, which reports its click to the listener bound to it.
TEST(AboutBox, CloseButtonIsTheSkinsPictureWithTwelvePointText)
{
    skin::LumLookAndFeel look;
    look.InitializeSkin(&testsupport::EditorSkin());
    const auto& icons = look.GetDialogIconSet();
    ASSERT_TRUE(icons.loaded);
    auto button = mainwindow::MakeAboutCloseButton(&icons);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBounds(), icons.okButtonUp.getBounds());
    EXPECT_EQ(button->items[0].text, "OK");
    EXPECT_FLOAT_EQ(button->items[0].fontHeight, 12.0f);
    EXPECT_EQ(button->items[0].justification, juce::Justification::centred);
    EXPECT_TRUE(button->offImage.isValid());

    // The sample point is 4 pixels from the left edge at mid-height, away from the centred "OK",
    // so an opaque pixel there comes from the picture and not from the letters.
    const auto image = button->createComponentSnapshot(button->getLocalBounds());
    EXPECT_GT(image.getPixelAt(4, button->getHeight() / 2).getAlpha(), 0) << "the button picture is drawn";

    // The recorder is bound before the press, as a code sent earlier would not reach it.
    testsupport::ParamPostRecorder recorder { *button, ButtonClicked };
    const auto centre = button->getLocalBounds().getCentre().toFloat();
    const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), centre,
                                 juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, button.get(), button.get(), juce::Time::getCurrentTime(), centre,
                                 juce::Time::getCurrentTime(), 1, false);
    // The press is handed straight to the component, with no window or real mouse, and no release
    // follows it. The loop below gives the report up to 200 x 10 ms, about two seconds, and ends
    // as soon as a code arrives.
    button->mouseDown(click);
    for (int wait = 0; wait < 200 && recorder.codes.empty(); ++wait)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_FALSE(recorder.codes.empty());
    EXPECT_EQ(recorder.codes.back(), static_cast<uint32_t>(ButtonClicked));

    // A null icon set is a valid argument: the button then has no picture and draws its own
    // background instead.
    const auto plain = mainwindow::MakeAboutCloseButton(nullptr);
    EXPECT_EQ(plain->items[0].text, "OK") << "without the skin the button still reads OK";
    EXPECT_TRUE(plain->drawBackground);
}

// The link "For updates please visit ..." is sized to its text in the dialog's message type and colour, and the
// laid-out dialog is wide enough to show it whole below the message.
TEST(AboutBox, TheUpdateLinkIsSizedToItsTextInsideTheDialog)
{
    skin::LumLookAndFeel look;
    look.InitializeSkin(&testsupport::EditorSkin());
    const auto& icons = look.GetDialogIconSet();
    ASSERT_TRUE(icons.loaded);
    GenericDialogContent content;
    SkinContent(content, icons);
    auto link = mainwindow::MakeAboutLink(content, nullptr, nullptr);
    ASSERT_NE(link, nullptr);
    const auto& button = link->Link();
    EXPECT_TRUE(button.getButtonText().startsWith("For updates please visit https://"));
    // The text is measured at the height the dialog uses; at the font's own height the width could
    // differ from what the link draws.
    const auto font = icons.textFont.withHeight(icons.textFontSize);
    EXPECT_GE(link->getWidth(), font.getStringWidth(button.getButtonText()));
    EXPECT_GE(link->getHeight(), static_cast<int>(font.getHeight()));
    EXPECT_EQ(button.getBounds(), link->getLocalBounds()) << "the link fills its place in the dialog";
    EXPECT_EQ(button.findColour(juce::HyperlinkButton::textColourId), icons.textColour);

    // The child is added while the local pointer still owns it. After the move that pointer is
    // null, but the component stays at the same address, so the parent's child entry remains good.
    content.addChildComponent(*link);
    content.linkComponent = std::move(link);
    content.message = mainwindow::AboutMessage();
    content.UpdateLayout();
    const auto bounds = content.linkComponent->getBounds();
    EXPECT_FALSE(bounds.isEmpty());
    EXPECT_TRUE(content.getLocalBounds().contains(bounds)) << bounds.toString() << " in " << content.getWidth();
    EXPECT_GE(bounds.getY(), content.textRect.getBottom()) << "the link lies over the message";
}

namespace
{
// A desktop where no web browser starts: every page is refused.
class NoBrowserLauncher final : public app::Launcher
{
public:
    bool OpenUrl(const juce::String& url) override
    {
        // The request is noted before it is refused, so a test can tell a refused page from a
        // launcher that was not asked.
        asked.add(url);
        return false;
    }
    bool OpenFile(const juce::File&) override { return false; }

    juce::StringArray asked;
};

// The player's language for the About box's link and note, read from the language file as the editor reads it.
struct TranslatedTexts
{
    // The %1 takes the page address, so the button reads "Nouvelles versions : " followed by the
    // address.
    static constexpr const char* kLink = "Nouvelles versions : %1";
    static constexpr const char* kNote = "Aucun navigateur n'a pu ouvrir la page.\nCopiez cette adresse :";

    TranslatedTexts()
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile file(folder.child("english.laxml"), options);
        file.setValue(app::GetIdText(app::LanguageKeyTable, app::kTextAboutUpdateLink), kLink);
        file.setValue(app::GetIdText(app::LanguageKeyTable, app::kTextAboutNoBrowser), kNote);
        // The file is written before the language is chosen and the tables are set below, so the
        // texts are on disk by then. The result is kept because a constructor cannot use
        // ASSERT_TRUE; the test asserts it.
        saved = file.save();
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
    }

    // The folder must be declared before the language manager, which is built from its path.
    // Destruction runs the other way round, so the folder outlasts the manager.
    testsupport::TempFolder folder;
    app::LanguageManager language { folder.get() };
    bool saved = false;
};
}

// A click on the update link opens the product page in the browser; where no browser opens it, the About box says
// so (in the player's language) and shows the page's address whole, in a field the player can select and copy,
// inside the laid-out dialog.
TEST(AboutBox, TheUpdateLinkShowsTheAddressToCopyWhenNoBrowserOpens)
{
    skin::LumLookAndFeel look;
    look.InitializeSkin(&testsupport::EditorSkin());
    const auto& icons = look.GetDialogIconSet();
    ASSERT_TRUE(icons.loaded);
    app::RecordingLauncher browser;
    NoBrowserLauncher noBrowser;
    TranslatedTexts translated;
    ASSERT_TRUE(translated.saved);
    const auto english = app::LanguageText(nullptr, app::kTextAboutNoBrowser);
    struct Case
    {
        const char* desktop;
        app::Launcher* launcher;
        const app::LanguageManager* language;
        bool opens;
        juce::String linkStart;
        juce::String note;
    };
    // A null launcher is expected to end like a refusal, with the note and the address shown. A
    // null language gives the English texts.
    for (const auto& [desktop, launcher, language, opens, linkStart, note] :
         { Case { "a browser", &browser, nullptr, true, "For updates please visit ", {} },
           Case { "no browser", &noBrowser, nullptr, false, "For updates please visit ", english },
           Case { "no launcher", nullptr, nullptr, false, "For updates please visit ", english },
           Case { "no browser, another language", &noBrowser, &translated.language, false,
                  "Nouvelles versions : ", TranslatedTexts::kNote } })
    {
        SCOPED_TRACE(desktop);
        // Two cases share this launcher; without the reset the second would find two addresses
        // where one is expected.
        noBrowser.asked.clear();
        GenericDialogContent content;
        SkinContent(content, icons);
        content.buttonComponent = mainwindow::MakeAboutCloseButton(&icons);
        content.addAndMakeVisible(*content.buttonComponent);
        auto made = mainwindow::MakeAboutLink(content, launcher, language);
        // The reference is taken before ownership moves to the content and stays valid, because
        // moving a unique_ptr does not move the component.
        auto& link = *made;
        // The link grows when it shows the note, and this callback lets the dialog lay itself out
        // again. Without it the height check at the end would fail.
        link.onGrown = [&content] { content.UpdateLayout(); };
        content.addChildComponent(link);
        content.linkComponent = std::move(made);
        content.message = mainwindow::AboutMessage();
        content.UpdateLayout();
        const auto heightBefore = content.getHeight();
        ASSERT_TRUE(link.Link().getButtonText().startsWith(linkStart)) << link.Link().getButtonText();
        // The expected address is cut from the link's own text, so the test holds no copy of it:
        // what follows "Nouvelles versions : " is the page.
        const auto page = link.Link().getButtonText().fromFirstOccurrenceOf(linkStart, false, false);
        ASSERT_TRUE(page.startsWith("https://"));

        link.Link().triggerClick();
        // triggerClick only posts the click, so the loop must run before anything happens. Either
        // outcome ends the wait, and a wrong one fails in the checks below instead of using up the
        // five seconds.
        const auto answered = [&] { return link.ShowsAddressToCopy() || !browser.opened.isEmpty(); };
        for (int wait = 0; wait < 500 && !answered(); ++wait)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        ASSERT_TRUE(answered()) << "the click on the link did nothing";

        EXPECT_EQ(link.ShowsAddressToCopy(), !opens);
        EXPECT_EQ(link.Link().isVisible(), opens) << "the link stays only where the page opened";
        if (opens)
        {
            EXPECT_EQ(browser.opened, juce::StringArray(page));
            browser.opened.clear();
            continue;
        }
        if (launcher != nullptr)
        {
            EXPECT_EQ(noBrowser.asked, juce::StringArray(page)) << "the launcher was asked for the product page";
        }
        const auto* shownNote = dynamic_cast<juce::Label*>(link.findChildWithID("aboutNoBrowser"));
        const auto* address = dynamic_cast<juce::TextEditor*>(link.findChildWithID("aboutAddress"));
        ASSERT_NE(shownNote, nullptr);
        ASSERT_NE(address, nullptr);
        EXPECT_TRUE(shownNote->isVisible());
        EXPECT_EQ(shownNote->getText(), note);
        EXPECT_TRUE(address->isVisible());
        EXPECT_EQ(address->getText(), page);
        EXPECT_TRUE(address->isReadOnly()) << "the address is shown, not edited";
        EXPECT_EQ(address->getHighlightedText(), page) << "the address is selected, ready to copy";
        EXPECT_GE(address->getWidth(), address->getFont().getStringWidth(page)) << "the address is cut off";
        // The note has a line break, so each line is measured by itself; the width of the whole
        // string would say nothing about the longest line.
        for (const auto& line : juce::StringArray::fromLines(note))
            EXPECT_GE(shownNote->getWidth(), shownNote->getFont().getStringWidth(line)) << "the note is cut off";
        EXPECT_GT(content.getHeight(), heightBefore) << "the dialog did not grow to hold the note";
        // The link's bounds are converted to the content's coordinates, in which textRect and
        // buttonRect are given. The grown link must fit between those two.
        const auto inContent = content.getLocalArea(&link, link.getLocalBounds());
        EXPECT_TRUE(content.getLocalBounds().contains(inContent)) << inContent.toString();
        EXPECT_GE(inContent.getY(), content.textRect.getBottom()) << "the note lies over the message";
        EXPECT_LE(inContent.getBottom(), content.buttonRect.getY()) << "the note lies over the OK button";
    }
}
