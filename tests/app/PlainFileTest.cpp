/*
 * This test makes one entry of each kind in a temporary folder and checks that IsPlainFile accepts
 * only a regular file or a link that leads to one.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/PlainFile.h"

#include <sys/stat.h>
#include <unistd.h>

TEST(PlainFile, OnlyPlainFilesAndLinksToThemAreRead)
{
    testsupport::TempFolder temp;
    const auto plain = temp.child("bank.syx");
    ASSERT_TRUE(plain.replaceWithText("F0 F7"));
    ASSERT_TRUE(temp.child("folder.syx").createDirectory());
    // Opening a pipe that has no writer blocks the reader, so it must be told apart without being
    // opened.
    ASSERT_EQ(::mkfifo(temp.child("pipe.syx").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_EQ(::symlink(plain.getFullPathName().toRawUTF8(), temp.child("link.syx").getFullPathName().toRawUTF8()), 0);
    // gone.syx is never created, so this link exists but leads nowhere.
    ASSERT_EQ(::symlink(temp.child("gone.syx").getFullPathName().toRawUTF8(),
                        temp.child("dangling.syx").getFullPathName().toRawUTF8()),
              0);

    const std::pair<const char*, bool> cases[] = {
        { "bank.syx", true },  { "link.syx", true },      { "folder.syx", false },
        { "pipe.syx", false }, { "dangling.syx", false }, { "missing.syx", false },
    };
    for (const auto& [name, plainFile] : cases)
        EXPECT_EQ(app::IsPlainFile(temp.child(name)), plainFile) << name;
    // A device can deliver bytes without end, so existing is not enough to be accepted.
    EXPECT_FALSE(app::IsPlainFile(juce::File("/dev/zero")));
}
