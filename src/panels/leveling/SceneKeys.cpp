/*
 * Turns a key press into a scene index by its command modifier and key code.
 */
#include "panels/leveling/SceneKeys.h"

namespace panels::leveling
{
namespace
{
constexpr int kControlEightOnX11 = 0x7F;
constexpr int kSceneCount = 8;
}

int SceneOfKey(const juce::KeyPress& key)
{
    if (!key.getModifiers().isCommandDown())
        return -1;
    const int code = key.getKeyCode();
    if (code == kControlEightOnX11)
        return kSceneCount - 1;
    // '3' gives 2; '0' gives -1 and '9' gives 8, both refused.
    const int scene = code - '1';
    return scene >= 0 && scene < kSceneCount ? scene : -1;
}
}
