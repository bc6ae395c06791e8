#pragma once
#include <gtest/gtest.h>
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"

namespace testsupport
{
// Our editor skin, loaded once per test program.
inline skin::KvSkinManager& EditorSkin()
{
    static skin::KvSkinManager manager;
    static const bool loaded = skin::LoadEditorSkin(manager).wasOk();
    EXPECT_TRUE(loaded);
    return manager;
}
}
