#include <gtest/gtest.h>
#include "appui/FileChooserWindow.h"
#include "appui/JuceUiPrompts.h"
#include "skin/SkinArchive.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include "support/ComponentChecks.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"

#include <optional>

namespace
{
using Mode = app::UiPrompts::ChooserMode;

constexpr int kWaitLimitMs = 20000;

// The skin's look as the editor installs it, on a display, with a folder of its own holding one preset file.
class SkinChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        m_gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        ASSERT_TRUE(skin::LoadEditorSkin(m_skin).wasOk());
        m_look = std::make_unique<skin::LumLookAndFeel>();
        m_look->InitializeSkin(&m_skin);
        juce::LookAndFeel::setDefaultLookAndFeel(m_look.get());
        m_preset = m_folder.getFile().getChildFile("First Night.syx");
        ASSERT_TRUE(m_folder.getFile().createDirectory());
        ASSERT_TRUE(m_preset.replaceWithText("F0 F7"));
    }

    void TearDown() override
    {
        m_prompts.reset();
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        m_look.reset();
        m_gui.reset();
    }

    // Opens an asynchronous chooser of the editor's prompts with the desktop's own choosers left out, and
    // waits until its window shows with its folder read.
    appui::FileChooserWindow* Open(Mode mode, const juce::File& start)
    {
        m_prompts = std::make_unique<appui::JuceUiPrompts>(false);
        m_prompts->ChooseFileAsync(mode, "Import Preset", start, "*.syx",
                                   [this](const juce::File& file) { m_answer = file; });
        appui::FileChooserWindow* window = nullptr;
        WaitFor([&] {
            for (int i = 0; i < juce::Desktop::getInstance().getNumComponents() && window == nullptr; ++i)
                window = dynamic_cast<appui::FileChooserWindow*>(juce::Desktop::getInstance().getComponent(i));
            auto* list = window != nullptr ? window->Browser().getDisplayComponent() : nullptr;
            return window != nullptr && window->isShowing() && list != nullptr
                   && !list->directoryContentsList.isStillLoading();
        });
        return window;
    }

    static bool WaitFor(const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + kWaitLimitMs;
        while (!done() && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return done();
    }

    bool Answered()
    {
        return WaitFor([this] { return m_answer.has_value(); });
    }

    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> m_gui;
    skin::SkinManager m_skin;
    std::unique_ptr<skin::LumLookAndFeel> m_look;
    juce::TemporaryFile m_folder;
    juce::File m_preset;
    std::unique_ptr<appui::JuceUiPrompts> m_prompts;
    std::optional<juce::File> m_answer;
};
}

// The chooser is a window of the skin: its title in the skin's title bar beside a close control, and nothing of its
// own (no resize grip) drawn over the list or the buttons.
TEST_F(SkinChooser, ShowsTheSkinsTitleBarAndCloseControl)
{
    auto* window = Open(Mode::OpenFile, m_folder.getFile());
    ASSERT_NE(window, nullptr) << "no chooser window showed";
    EXPECT_EQ(window->getName(), "Import Preset");
    EXPECT_FALSE(window->isUsingNativeTitleBar());
    EXPECT_EQ(window->getTitleBarHeight(), m_look->m_titleBarHeight);
    ASSERT_NE(window->getCloseButton(), nullptr);
    EXPECT_TRUE(window->getCloseButton()->isShowing());
    for (const auto& conflict : testsupport::PartConflicts(*window))
        ADD_FAILURE() << conflict.kind << ": " << conflict.first->getName() << " / " << conflict.second->getName()
                      << " at " << conflict.box.toString();
}

// Every way of leaving the chooser without choosing answers "no file", so that the part that asked does nothing.
TEST_F(SkinChooser, EveryWayOutAnswersNoFile)
{
    struct Case
    {
        const char* way;
        Mode mode;
        std::function<void(appui::FileChooserWindow&)> leave;
    };
    const auto escape = [](appui::FileChooserWindow& window) {
        window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
    };
    const Case cases[] = {
        { "close control", Mode::OpenFile, [](auto& window) { window.getCloseButton()->triggerClick(); } },
        { "Cancel", Mode::SaveFile, [](auto& window) { window.CancelButton().triggerClick(); } },
        { "Escape in the list", Mode::OpenFile, escape },
        { "Escape in the name box", Mode::SaveFile, escape },
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.way);
        m_answer.reset();
        auto* window = Open(test.mode, test.mode == Mode::SaveFile ? m_preset : m_folder.getFile());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([window] { return window->StartingFocus()->hasKeyboardFocus(true); }));
        test.leave(*window);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(*m_answer, juce::File());
        EXPECT_FALSE(window->isVisible());
    }
}

// A save chooser starts in its name box with the proposed name; an open chooser starts in the list with the name
// box empty, in the nearest folder that exists when the folder it was given does not; a folder chooser the same.
TEST_F(SkinChooser, KeyboardStartsWhereTheModeNeedsIt)
{
    struct Case
    {
        const char* what;
        Mode mode;
        juce::File start;
        juce::String name;
        bool inNameBox;
    };
    const auto missing = m_folder.getFile().getChildFile("Documents");
    const Case cases[] = {
        { "save a proposed file", Mode::SaveFile, m_folder.getFile().getChildFile("Copy.syx"), "Copy.syx", true },
        { "open in a folder", Mode::OpenFile, m_folder.getFile(), "", false },
        { "open in a missing folder", Mode::OpenFile, missing, "", false },
        { "choose a folder in a missing one", Mode::ChooseFolder, missing, "", false },
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        auto* window = Open(test.mode, test.start);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Browser().getRoot(), m_folder.getFile());
        auto* focus = window->StartingFocus();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(WaitFor([focus] { return focus->hasKeyboardFocus(true); })) << "the keyboard is elsewhere";
        EXPECT_EQ(dynamic_cast<juce::TextEditor*>(focus) != nullptr, test.inNameBox);
        juce::TextEditor* nameBox = nullptr;
        for (auto* child : window->Browser().getChildren())
            if (auto* editor = dynamic_cast<juce::TextEditor*>(child))
                nameBox = editor;
        ASSERT_NE(nameBox, nullptr);
        EXPECT_EQ(nameBox->getText(), test.name);
    }
}

// The mode's button answers the file in the name box; a save chooser asks before it replaces a file that exists.
TEST_F(SkinChooser, SaveAsksBeforeReplacing)
{
    auto* window = Open(Mode::SaveFile, m_preset);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->ActionButton().isEnabled());
    window->ActionButton().triggerClick();
    juce::AlertWindow* question = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        question = dynamic_cast<juce::AlertWindow*>(juce::Component::getCurrentlyModalComponent());
        return question != nullptr;
    })) << "no question before replacing";
    EXPECT_FALSE(m_answer.has_value());
    EXPECT_TRUE(question->getDescription().contains(m_preset.getFileName())) << question->getDescription();
    question->exitModalState(1);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(*m_answer, m_preset);
}
