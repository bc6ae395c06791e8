#pragma once
#include "support/driver/DriverClient.h"
#include <gtest/gtest.h>
#include <vector>

// Steps of the driven runs over Manage Presets: its list's cells by index, their marks, a choice from a cell's
// right-click menu and SAVE.
namespace drivenmanager
{
constexpr auto kList = "manager.list";
// The manager skin's "savedColor" and "pendingColor", the number colours of a stored and of a changed cell.
const juce::String kSavedColour { "FF529E61" };
const juce::String kPendingColour { "FFE05A4F" };
// The name an empty slot's cell shows.
const juce::String kEmptyName { "<EMPTY>" };

inline juce::String Cell(int index)
{
    return juce::String(kList) + ".cell." + juce::String(index);
}

// The name a cell shows, without the padding the list draws it with.
inline juce::String NameOf(driver::DriverClient& driver, int index)
{
    return driver.Get(Cell(index), "text").trim();
}

// Waits until the cell shows the name; false, with the name it showed last, when it never did.
inline testing::AssertionResult ShowsName(driver::DriverClient& driver, int index, const juce::String& name,
                                          int limitMs)
{
    juce::String last;
    if (driver.WaitFor(
            Cell(index), "text", [&](const juce::String& text) { return text.trim() == name; }, limitMs, &last))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Cell(index) << " shows " << last.trim() << ", not " << name;
}

// Waits until the manager's list shows the device's current preset selected, as the manager opens on it.
inline testing::AssertionResult SelectsCurrent(driver::DriverClient& driver, const juce::String& current, int limitMs)
{
    if (driver.WaitForValue(kList, "selected", current, limitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the current preset " << current
                                       << " was not selected: " << driver.Get(kList, "selected");
}

// Waits until no question or message with an OK button shows over the manager (the manager itself is the front
// modal component beneath them).
inline bool NoQuestionShows(driver::DriverClient& driver, int limitMs)
{
    return driver.Poll(
        [&] {
            const auto reply = driver.Ask({ "get", "modal.OK", "showing" });
            return !reply.ok || reply.Value() != "1";
        },
        limitMs);
}

// Right-clicks the device list's cell once it takes clicks, waits for the menu the manager shows for it to offer
// the item, enabled, and chooses it. The manager shows the menu after the click, from its message loop, and
// opens no other menu until the chosen item has run: a caller waits for a state the item leaves behind (its job
// ended, the cell marked anew) before the next right click.
inline testing::AssertionResult ChooseFromCellMenu(driver::DriverClient& driver, int cell, const juce::String& item,
                                                   int limitMs)
{
    driver::Reply reply;
    driver.Poll(
        [&] {
            reply = driver.Ask({ "click", Cell(cell), "right" });
            return reply.ok || !reply.problem.startsWith("not ready");
        },
        limitMs);
    if (!reply.ok)
        return testing::AssertionFailure() << "the right click on " << Cell(cell) << " was refused: " << reply.problem;
    if (!driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(item); }, limitMs))
        return testing::AssertionFailure() << "the menu of " << Cell(cell) << " did not offer " << item << ": "
                                           << driver.Ask({ "menu" }).values.joinIntoString(", ");
    reply = driver.Ask({ "choose", item });
    if (!reply.ok)
        return testing::AssertionFailure() << "choosing " << item << " was refused: " << reply.problem;
    return testing::AssertionSuccess();
}

// SAVE once the list takes input again: its question is answered OK and the worker starts writing the changed
// cells to the device.
inline testing::AssertionResult StartSave(driver::DriverClient& driver, int limitMs)
{
    if (!driver.WaitForValue(kList, "enabled", "1", limitMs))
        return testing::AssertionFailure() << "the list never took input before SAVE";
    const auto clicked = driver.Ask({ "click", "manager.btnSave" });
    if (!clicked.ok)
        return testing::AssertionFailure() << "the click on SAVE was refused: " << clicked.problem;
    if (!driver.WaitForValue("modal.OK", "showing", "1", limitMs))
        return testing::AssertionFailure() << "SAVE asked nothing before it wrote";
    // The save warning, with its tick box that turns it off and a Cancel that keeps the changes pending.
    const auto message = driver.Ask({ "message" }).values.joinIntoString(" ");
    const auto buttons = driver.Ask({ "buttons" }).values;
    if (!message.contains("Are you sure you want to save the changes?") || !message.contains("WARNING!")
        || !buttons.contains("Don't show this message again") || !buttons.contains("Cancel"))
        return testing::AssertionFailure()
               << "SAVE asked without its warning or tick box: " << message << " / " << buttons.joinIntoString(" | ");
    const auto answered = driver.Ask({ "press", "OK" });
    if (!answered.ok)
        return testing::AssertionFailure() << "OK of the question was refused: " << answered.problem;
    return testing::AssertionSuccess();
}

// SAVE of the cells, each showing as changed: they show as saved once written, and the list takes input again.
inline testing::AssertionResult SaveChanges(driver::DriverClient& driver, const std::vector<int>& cells, int limitMs)
{
    for (const int index : cells)
        if (driver.Get(Cell(index), "numbercolour") != kPendingColour)
            return testing::AssertionFailure()
                   << Cell(index)
                   << " does not show as changed before SAVE: " << driver.Get(Cell(index), "numbercolour");
    const auto started = StartSave(driver, limitMs);
    if (!started)
        return started;
    for (const int index : cells)
    {
        juce::String last;
        if (!driver.WaitFor(
                Cell(index), "numbercolour", [](const juce::String& colour) { return colour == kSavedColour; }, limitMs,
                &last))
            return testing::AssertionFailure() << Cell(index) << " never showed as saved: " << last;
    }
    if (!driver.WaitForValue(kList, "enabled", "1", limitMs))
        return testing::AssertionFailure() << "the list stayed disabled after SAVE";
    return testing::AssertionSuccess();
}
}
