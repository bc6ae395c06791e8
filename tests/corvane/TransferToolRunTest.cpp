#include "DrivenEditor.h"
#include "TransferToolWay.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// Tools > "Pakrun..." opens the transfer tool over the editor: it identifies the emulated Kestrel on the editor's
// ports, names it and the ports in its drop-downs, blinks its eyes at the queries, and Escape closes it back to the editor.
TEST_F(DrivenRun, TransferToolIdentifiesTheKestrelAndClosesOnEscape)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(editortest::OpenTransferTool(driver, kStartLimitMs)) << "the tool never showed\n" << EditorLog();
    juce::String line;
    EXPECT_TRUE(driver.WaitFor(
        "transfer.labelConnected", "text",
        [](const juce::String& text) { return text == editortest::ConnectedToEmulatedKestrel(); }, kStartLimitMs,
        &line))
        << "the tool's connection line reads " << line << "\n"
        << EditorLog();
    // The drop-downs show what is chosen: the device and the editor's ports.
    EXPECT_EQ(driver.Get("transfer.ddDevice", "text"), "Kestrel") << "the device list names another device";
    EXPECT_EQ(driver.Get("transfer.ddInput", "text"), "Kestrel Virtual 1") << "the input list names another port";
    EXPECT_EQ(driver.Get("transfer.ddOutput", "text"), "Kestrel Virtual 1") << "the output list names another port";
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: eyes"); }, kStartLimitMs)) << EditorLog();

    Act({ "key", "transfer.tool", "escape" });
    EXPECT_TRUE(editortest::WaitForToolClosed(driver, kStartLimitMs)) << "Escape did not close the tool";
    // The editor runs on over its ports and quits cleanly.
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
