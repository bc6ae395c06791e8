/*
 * Opens real Tone3000Window objects and checks the button the skin puts in their title bar. The
 * fixture owns what the view is linked to: a local server, a secret store, a launcher, prompts and
 * the skin manager. Links loads the skin and hands out pointers to those members, so a window must
 * go before its fixture does; that holds here because the windows live inside the test bodies.
 */
#include "app/Launcher.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/QuietXErrors.h"
#include "support/t3k/StandInServer.h"
#include "t3kview/Tone3000Window.h"
#include <gtest/gtest.h>

namespace t3kview
{
namespace
{
// Stands in for the editor's image buttons: a plain button where the skin places the widget.
std::unique_ptr<juce::Button> PlainTitleButton(const skin::SkinManager&, const juce::XmlElement& widget,
                                               const juce::String& name)
{
    auto button = std::make_unique<juce::TextButton>(name);
    button->setBounds(widget.getIntAttribute("positionX"), widget.getIntAttribute("positionY"), 22, 20);
    return button;
}

struct Window : ::testing::Test
{
    t3ktest::StandInServer server;
    app::MemorySecretStore store;
    skin::KvSkinManager skinManager;
    app::RecordingLauncher launcher;
    app::ScriptedUiPrompts prompts;

    void SetUp() override { testsupport::InstallQuietXErrorHandler(); }

    Tone3000View::Links Links()
    {
        // A fatal ASSERT needs a function returning void, so a failed load is recorded here and
        // the links are still returned.
        EXPECT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
        Tone3000View::Links links;
        links.service.baseUrl = server.baseUrl();
        links.service.clientId = t3ktest::StandInServer::clientId;
        links.store = &store;
        links.launcher = &launcher;
        links.prompts = &prompts;
        links.skin = &skinManager;
        return links;
    }
};
}

// The skin's normal-size button sits in the title bar at its place from the right edge, whatever the window's
// size, and gives the view its design size back.
TEST_F(Window, TheSkinsNormalSizeButtonRestoresTheDesignSize)
{
    Tone3000Window window("Corvane", Links(), nullptr, PlainTitleButton);
    auto* button = window.GetNormalSizeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParentComponent(), &window);
    EXPECT_FALSE(button->getWantsKeyboardFocus());
    const auto border = window.getContentComponentBorder();
    const juce::Point<int> normal(1280 + border.getLeftAndRight(), 932 + border.getTopAndBottom());
    EXPECT_EQ(juce::Point<int>(window.getWidth(), window.getHeight()), normal);
    const int frame = window.getBorderThickness().getLeftAndRight();
    // The place is counted inside the frame: x is the width less both frame sides less 106. At the
    // width of 700 set below, that is 594 less the frame.
    EXPECT_EQ(button->getX(), window.getWidth() - frame - 106);

    window.setBounds(40, 30, 700, 520);
    EXPECT_EQ(button->getX(), 700 - frame - 106) << "it follows the right edge";
    // Calling the handler directly needs no mouse event, so the restored size can be read on the
    // next line.
    button->onClick();
    EXPECT_EQ(juce::Point<int>(window.getWidth(), window.getHeight()), normal);
    EXPECT_EQ(window.getContentComponent()->getWidth(), 1280);
    EXPECT_EQ(window.GetView().getTransform().mat00, 1.0f);
    EXPECT_EQ(button->getX(), window.getWidth() - frame - 106);
}

TEST_F(Window, WithoutTheSkinsButtonTheWindowHasNone)
{
    // The temporary window lives to the end of the full expression, so the pointer is compared
    // while its owner still exists.
    EXPECT_EQ(Tone3000Window("Corvane", Links(), nullptr).GetNormalSizeButton(), nullptr) << "no builder";
    auto links = Links();
    links.skin = nullptr;
    EXPECT_EQ(Tone3000Window("Corvane", links, nullptr, PlainTitleButton).GetNormalSizeButton(), nullptr) << "no skin";
}
}
