/*
 * Checks how FileSecretStore keeps the client's tokens on disk: their exact text, the modes of
 * folder and file, and what happens with damaged bytes and symbolic links. Tokens are mostly
 * written through Client::saveTokens and read back through Load or by a new Client on the same
 * store, which loads them afresh.
 */
#include "support/TempFolder.h"
#include "app/FileSecretStore.h"
#include "t3k/Client.h"
#include <gtest/gtest.h>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// lstat looks at a link itself and not at its target. A failed lookup gives -1, which cannot match
// a mode.
int modeOf(const juce::File& file)
{
    struct stat info = {};
    return ::lstat(file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

struct TokenFileStore : ::testing::Test
{
    // The order of declaration matters: folder comes from temp, store from folder, and item and
    // client from store.
    testsupport::TempFolder temp;
    juce::File folder = temp.child("settings/secrets");
    app::FileSecretStore store { folder };
    juce::File item = store.ItemFile("Quillon/TONE3000", "oauth-tokens");
    t3k::Client client { { "https://api.example", "id" }, store };
};

TEST_F(TokenFileStore, KeepsOneLineOfJsonPrivately)
{
    client.saveTokens({ "acc", "ref", 1700000000000 }, false);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(item), 0600);
    // The expiry does not fit in 32 bits and must come out as plain digits.
    EXPECT_EQ(item.loadFileAsString(),
              "{\"access_token\": \"acc\", \"refresh_token\": \"ref\", \"expires_at\": 1700000000000}");
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 1) << "no temporary file is left";

    client.saveTokens({ "acc2", "ref2", 1 }, false);
    EXPECT_TRUE(item.loadFileAsString().contains("\"acc2\""));
    EXPECT_EQ(modeOf(item), 0600);

    // This client takes its tokens from the file. Their expiry of 1 does not keep isConnected from
    // being true.
    t3k::Client reloaded({ "https://api.example", "id" }, store);
    EXPECT_TRUE(reloaded.isConnected());

    client.saveTokens({}, true);
    EXPECT_FALSE(item.existsAsFile());
}

// A damaged item file reads as valid text: its tokens keep what is readable, and a cut-off end is no JSON.
TEST_F(TokenFileStore, DamagedBytesReadAsValidText)
{
    ASSERT_TRUE(folder.createDirectory());
    // The byte C0 cannot occur in valid UTF-8. sizeof counts the closing null as well, so 1 is
    // taken off when writing.
    const char damaged[] = "{\"access_token\": \"a\xC0\", \"refresh_token\": \"r\", \"expires_at\": 1}";
    ASSERT_TRUE(item.replaceWithData(damaged, sizeof(damaged) - 1));
    const auto text = store.Load("Quillon/TONE3000", "oauth-tokens");
    EXPECT_TRUE(juce::CharPointer_UTF8::isValidString(text.toRawUTF8(), (int) std::strlen(text.toRawUTF8())));
    EXPECT_TRUE(t3k::Client({ "https://api.example", "id" }, store).isConnected());

    // EC opens a three-byte character and the data ends there, inside an unfinished object, so no
    // tokens are taken.
    const char cutOff[] = "{\"access_token\": \xEC";
    ASSERT_TRUE(item.replaceWithData(cutOff, sizeof(cutOff) - 1));
    EXPECT_FALSE(t3k::Client({ "https://api.example", "id" }, store).isConnected());
}

TEST_F(TokenFileStore, ALooseFolderIsMadePrivate)
{
    ASSERT_TRUE(folder.createDirectory());
    ::chmod(folder.getFullPathName().toRawUTF8(), 0755);
    client.saveTokens({ "a", "r", 1 }, false);
    EXPECT_EQ(modeOf(folder), 0700);
}

TEST_F(TokenFileStore, SymbolicLinksAreNeverFollowed)
{
    ASSERT_TRUE(folder.createDirectory());
    const auto outside = temp.child("outside.txt");
    // The outside file holds usable tokens, so following the link would show as a text that is not
    // empty.
    ASSERT_TRUE(outside.replaceWithText("{\"access_token\": \"x\", \"refresh_token\": \"y\", \"expires_at\": 1}"));
    ASSERT_EQ(::symlink(outside.getFullPathName().toRawUTF8(), item.getFullPathName().toRawUTF8()), 0);

    EXPECT_TRUE(store.Load("Quillon/TONE3000", "oauth-tokens").isEmpty()) << "a linked item is not read";
    client.saveTokens({ "a", "r", 1 }, false);
    EXPECT_TRUE(outside.loadFileAsString().contains("\"x\"")) << "the linked file is untouched";
    EXPECT_FALSE(item.isSymbolicLink());

    // The folder now holds a saved item, so an empty Load is due to the link and not to a missing
    // file.
    const auto linkedFolder = temp.child("linked");
    ASSERT_EQ(::symlink(folder.getFullPathName().toRawUTF8(), linkedFolder.getFullPathName().toRawUTF8()), 0);
    app::FileSecretStore throughLink(linkedFolder);
    EXPECT_FALSE(throughLink.Save("s", "a", "secret"));
    EXPECT_TRUE(throughLink.Load("Quillon/TONE3000", "oauth-tokens").isEmpty());
    EXPECT_FALSE(throughLink.Remove("Quillon/TONE3000", "oauth-tokens"));
}
}
