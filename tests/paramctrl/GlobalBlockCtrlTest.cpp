/*
 * Checks the control that links a block to a global block: its menu, the requests it sends to its
 * owner, its skin properties and its scaling. A click or the Return key opens a menu whose answer
 * the test has queued in the prompts. The chosen item id is split into a request code and a block
 * index, which reach the OnChange callback only when the message loop runs. Tests therefore queue
 * the answer, trigger the control, call Deliver and then read the listener.
 */
#include "app/UiPrompts.h"
#include "paramctrl/widgets/GlobalBlockCtrl.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
// The requests the control posts to its owner, as (code, block index).
struct LinkListener
{
    std::vector<std::pair<int, int>> seen;
};

// The prompts and the listener are declared before the control, so they exist when it is built and
// are still there when it is destroyed.
struct GlobalBlockTest : public ::testing::Test
{
    app::ScriptedUiPrompts prompts;
    LinkListener listener;
    std::unique_ptr<GlobalBlockCtrl> control;

    GlobalBlockTest()
    {
        GlobalBlockCtrlProps props;
        props.bounds = { 0, 0, 160, 40 };
        props.label.bounds = { 0, 0, 160, 16 };
        props.labelValue.bounds = { 0, 18, 160, 22 };
        control = std::make_unique<GlobalBlockCtrl>(props, prompts);
        // The callback captures the fixture by pointer, which holds because the fixture owns the
        // control.
        control->OnChange([this](juce::uint32 code, juce::uint16 index) {
            listener.seen.push_back({ static_cast<int>(code), static_cast<int>(index) });
        });
    }

    // Runs the JUCE message loop for 5 ms. A test that expects no request needs this too, or it
    // would pass before anything could arrive.
    void Deliver() { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); }
    // Calls the control's handler directly and names the target as the component that was hit. The
    // position is zero for each target, so only that component tells a click on the caption from
    // one on the value.
    void ClickOn(juce::Component& target)
    {
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, &target, &target, juce::Time::getCurrentTime(), {},
                                     juce::Time::getCurrentTime(), 1, false);
        control->mouseDown(event);
    }
    // Finds the item of that text under the submenu of that name ("" for the top level).
    static const juce::PopupMenu::Item* Find(const juce::PopupMenu& menu, const juce::String& submenu,
                                             const juce::String& text)
    {
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        {
            auto& item = it.getItem();
            if (submenu.isEmpty() && item.text == text)
                return &item;
            if (item.text == submenu && item.subMenu != nullptr)
                return Find(*item.subMenu, {}, text);
        }
        return nullptr;
    }
};
}

TEST_F(GlobalBlockTest, MenuItems)
{
    const auto menu = control->BuildMenu();
    const struct
    {
        const char* submenu;
        const char* text;
        int id;
        bool enabled;
    } rows[] = {
        { "Link", "1", 1, true },
        { "Link", "8", (7 << 16) + 1, true },
        { "Link-to and Load-from", "8", (7 << 16) + 3, true },
        { "Load", "3", (2 << 16) + 2, true },
        { "", "Unlink", 4, false },
    };
    for (const auto& row : rows)
    {
        const auto* item = Find(menu, row.submenu, row.text);
        ASSERT_NE(item, nullptr) << row.submenu << " " << row.text;
        EXPECT_EQ(item->itemID, row.id) << row.submenu << " " << row.text;
        EXPECT_EQ(item->isEnabled, row.enabled) << row.submenu << " " << row.text;
        EXPECT_FALSE(item->isTicked);
    }
    // Index 4 is the item "5". An unavailable block can still be linked to, but the two choices
    // that load from it are disabled.
    control->blockAvailable[4] = false;
    // Unlink carries the index of the linked block, so it becomes enabled and its id is (6 << 16)
    // + 4 = 393220.
    control->linkedBlock = 6;
    const auto changed = control->BuildMenu();
    EXPECT_TRUE(Find(changed, "Link", "5")->isEnabled);
    EXPECT_FALSE(Find(changed, "Load", "5")->isEnabled);
    EXPECT_FALSE(Find(changed, "Link-to and Load-from", "5")->isEnabled);
    EXPECT_EQ(Find(changed, "", "Unlink")->itemID, (6 << 16) + 4);
    EXPECT_TRUE(Find(changed, "", "Unlink")->isEnabled);
}

TEST_F(GlobalBlockTest, ChoicesBecomeRequests)
{
    const struct
    {
        int menuAnswer;
        std::vector<std::pair<int, int>> seen;
    } rows[] = {
        { (2 << 16) + 2, { { 2, 2 } } },
        { (7 << 16) + 3, { { 3, 7 } } },
        { 0, {} },
    };
    for (const auto& row : rows)
    {
        listener.seen.clear();
        // The answer has to be queued before the click, because the click opens the menu that
        // takes it.
        prompts.menuAnswers.push_back(row.menuAnswer);
        ClickOn(*control->GetValueLabel());
        Deliver();
        EXPECT_EQ(listener.seen, row.seen) << row.menuAnswer;
    }
}

TEST_F(GlobalBlockTest, CaptionReturnAndDisabled)
{
    // The caption sends code 5 with index 0 directly; no menu answer is queued for it.
    ClickOn(*control->GetLabel());
    Deliver();
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0], std::make_pair(5, 0));

    listener.seen.clear();
    ClickOn(*control);
    Deliver();
    EXPECT_TRUE(listener.seen.empty()) << "a click outside both labels does nothing";

    // Return opens the same menu as a click on the value: answer 1 is code 1 for index 0. Other
    // keys, such as 'a', are reported as not handled.
    prompts.menuAnswers.push_back(1);
    EXPECT_TRUE(control->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_FALSE(control->keyPressed(juce::KeyPress('a')));
    Deliver();
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0], std::make_pair(1, 0));

    listener.seen.clear();
    control->setEnabled(false);
    // An answer is waiting, so a disabled control that still opened its menu would send a request
    // and fail the check below.
    prompts.menuAnswers.push_back(1);
    ClickOn(*control->GetValueLabel());
    EXPECT_FALSE(control->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    Deliver();
    EXPECT_TRUE(listener.seen.empty());
}

TEST_F(GlobalBlockTest, TwoPostsReachTheListenerOnce)
{
    // Both clicks come before the loop runs. The second request replaces the first, code and index
    // together, so (4 << 16) + 2 arrives alone as (2, 4). With a Deliver between the clicks there
    // would be two calls.
    prompts.menuAnswers = { (1 << 16) + 1, (4 << 16) + 2 };
    ClickOn(*control->GetValueLabel());
    ClickOn(*control->GetValueLabel());
    Deliver();
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0], std::make_pair(2, 4)) << "the later request, with its block";
}

TEST_F(GlobalBlockTest, SkinReaderAndZoom)
{
    juce::XmlElement widget("Widget");
    widget.setAttribute("bounds", "4,6,150,44");
    // The parent element owns the child that it creates, so the child needs no delete.
    auto* value = widget.createNewChildElement("widget");
    value->setAttribute("name", "labelValue");
    value->setAttribute("bounds", "0,20,150,24");
    // The skin has no content, so the bounds can only come from the XML element.
    skin::SkinManager emptySkin;
    GlobalBlockCtrlProps props;
    ReadGlobalBlockCtrlProps(&emptySkin, &widget, props);
    EXPECT_EQ(props.bounds, juce::Rectangle<int>(4, 6, 150, 44));
    EXPECT_EQ(props.labelValue.bounds, juce::Rectangle<int>(0, 20, 150, 24));

    // Default properties give an empty rectangle, yet both labels are created, so callers can use
    // them without a layout.
    GlobalBlockCtrl bare(GlobalBlockCtrlProps {}, prompts);
    EXPECT_TRUE(bare.getBounds().isEmpty());
    EXPECT_NE(bare.GetLabel(), nullptr);
    EXPECT_NE(bare.GetValueLabel(), nullptr);

    // Setting m_scale alone is not enough: ApplyScale passes the factor on to the value label and
    // sets the control's transform.
    control->m_scale = 2.0;
    control->ApplyScale(true);
    EXPECT_EQ(control->GetValueLabel()->m_scale, 2.0);
    EXPECT_FALSE(control->getTransform().isIdentity());
}
