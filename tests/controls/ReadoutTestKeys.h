#pragma once
#include "controls/readout/KestrelReadout.h"
#include <gtest/gtest.h>

namespace readouttest
{
// Presses Return or Escape in the readout's open editor; the editor hands such keys on through its message queue.
inline void Press(KestrelReadout& readout, int keyCode)
{
    ASSERT_NE(readout.GetEditor(), nullptr);
    readout.GetEditor()->keyPressed(juce::KeyPress(keyCode));
    for (int round = 0; round < 200 && readout.IsEditing(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    ASSERT_FALSE(readout.IsEditing());
}
}
