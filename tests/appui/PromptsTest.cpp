#include <gtest/gtest.h>
#include "appui/JuceUiPrompts.h"
#include "appui/PromptAlert.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"

TEST(UiPromptsMenu, ScriptedAnswersThenDismisses)
{
    app::ScriptedUiPrompts prompts;
    prompts.menuAnswers = { 42 };
    app::UiPrompts& ui = prompts;

    juce::PopupMenu menu;
    EXPECT_EQ(ui.ShowMenu(menu), 42);
    EXPECT_EQ(ui.ShowMenu(menu), 0);
}

// The question with a tick box shows the box's text once, beside the box: the alert paints a custom component's
// name above it, so the box has none. Ticked and answered OK, the answer and the tick come back.
TEST(JuceUiPrompts, TickBoxTextShowsOnceBesideTheBox)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    juce::ScopedJuceInitialiser_GUI gui;
    juce::String name = "not seen", text;
    juce::MessageManager::callAsync([&] {
        auto* alert = dynamic_cast<juce::AlertWindow*>(juce::Component::getCurrentlyModalComponent());
        if (alert == nullptr)
            return;
        if (auto* toggle = dynamic_cast<juce::ToggleButton*>(alert->findChildWithID("promptToggle")))
        {
            name = toggle->getName();
            text = toggle->getButtonText();
            toggle->setToggleState(true, juce::dontSendNotification);
        }
        alert->exitModalState(1);
    });
    bool ticked = false;
    appui::JuceUiPrompts juceDialogs;
    app::UiPrompts& dialogs = juceDialogs;
    EXPECT_TRUE(dialogs.AskOkCancelWithToggle(app::UiPrompts::Icon::Warning, "Manage Presets",
                                              "Are you sure you want to save the changes?",
                                              "Don't show this message again", ticked));
    EXPECT_EQ(text, "Don't show this message again");
    EXPECT_EQ(name, "");
    EXPECT_TRUE(ticked);
}

// Each kind of box shows its icon; a plain box shows none.
TEST(SystemPrompts, EachKindOfBoxShowsItsIcon)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    juce::ScopedJuceInitialiser_GUI gui;
    using Icon = app::UiPrompts::Icon;
    const std::pair<Icon, juce::MessageBoxIconType> kinds[] = {
        { Icon::Info, juce::MessageBoxIconType::InfoIcon },
        { Icon::Warning, juce::MessageBoxIconType::WarningIcon },
        { Icon::Question, juce::MessageBoxIconType::QuestionIcon },
        { Icon::Plain, juce::MessageBoxIconType::NoIcon },
    };
    for (const auto& [kind, shown] : kinds)
    {
        const auto alert =
            appui::CreatePromptAlert({ kind, "Manage Presets", "This tool allows you to edit.", { "OK" } }, nullptr,
                                     app::UiPrompts::Primary::First);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getAlertType(), shown) << static_cast<int>(kind);
    }
}
