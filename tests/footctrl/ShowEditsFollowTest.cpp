#include "footctrl/editor/ShowEditsFollow.h"
#include <gtest/gtest.h>

using namespace footctrl;
using Send = ShowEditsFollow::Send;
using What = ShowEditsFollow::Follow::What;

// Show edits on FC1 and FC3: layout 3, view 2 go to each controller's layout and (from firmware 12.04, where the
// views start at 5648) view, controller by controller; before 12.04 only the layouts.
TEST(ShowEditsFollow, SendsTheLayoutAndViewToTheFollowedControllers)
{
    struct Case
    {
        int viewBase;
        std::vector<Send> expected;
    };
    const Case cases[] = {
        { 5648, { { 2237, 3 }, { 5648, 2 }, { 2239, 3 }, { 5650, 2 } } },
        { 0, { { 2237, 3 }, { 2239, 3 } } },
    };
    for (const auto& c : cases)
    {
        ShowEditsFollow follow;
        follow.Bind({ true, false, true, false }, c.viewBase);
        EXPECT_TRUE(follow.IsActive());
        EXPECT_EQ(follow.Push(2, 1), c.expected) << "view base " << c.viewBase;
    }

    ShowEditsFollow none;
    none.Bind({ false, false, false, false }, 5648);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(none.Push(2, 1).empty());
}

// Each send allows two echoes: the third reply for the parameter moves the editor (value - 1); replies for a
// controller not followed, and any reply before a button is on, change nothing.
TEST(ShowEditsFollow, TwoEchoesAreSwallowedTheThirdReplyIsFollowed)
{
    ShowEditsFollow follow;
    EXPECT_EQ(follow.OnReply(2237, 5).what, What::None);
    follow.Bind({ true, false, false, false }, 5648);
    follow.Push(0, 0);
    for (int echo = 0; echo < ShowEditsFollow::kEchoAllowance; ++echo)
        EXPECT_EQ(follow.OnReply(2237, 1).what, What::None) << "echo " << echo + 1;
    const auto layout = follow.OnReply(2237, 5);
    EXPECT_EQ(layout.what, What::Layout);
    EXPECT_EQ(layout.index, 4);

    EXPECT_EQ(follow.OnReply(5648, 1).what, What::None);
    EXPECT_EQ(follow.OnReply(5648, 1).what, What::None);
    const auto view = follow.OnReply(5648, 2);
    EXPECT_EQ(view.what, What::View);
    EXPECT_EQ(view.index, 1);

    EXPECT_EQ(follow.OnReply(2238, 7).what, What::None) << "FC2 is not followed";
    EXPECT_EQ(follow.OnReply(5649, 2).what, What::None);

    // A new send arms the allowance again.
    follow.Push(4, 0);
    EXPECT_EQ(follow.OnReply(2237, 5).what, What::None);
}
