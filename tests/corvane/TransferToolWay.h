#pragma once
#include "support/driver/DriverClient.h"
#include <juce_data_structures/juce_data_structures.h>

namespace editortest
{
// The transfer tool's command, Tools > "Pakrun..." (its key, F10).
constexpr const char* kTransferToolCommand = "1300";
// The tool's connection line once it has identified the emulated Kestrel.
inline juce::String ConnectedToEmulatedKestrel()
{
    return juce::String::fromUTF8("Connected \xe2\x80\x94 Firmware 33.02");
}

// Names folder as the tool's receive folder in its own settings under configHome, as a player's earlier choice
// would have; false when the settings could not be written.
inline bool SeedReceiveFolder(const juce::File& configHome, const juce::File& folder)
{
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = -1;
    juce::PropertiesFile settings(configHome.getChildFile("Quillon/Pakrun/Pakrun.settings"), options);
    settings.setValue("RCV_DIR", folder.getFullPathName());
    return settings.save();
}

// Whether the editor shows a window of that name.
inline bool WindowShows(driver::DriverClient& driver, const juce::String& name)
{
    const auto reply = driver.Ask({ "windows" });
    return reply.ok && reply.values.contains(name);
}

// Carries out the tool's command once it can be carried out; true once the tool's window shows.
inline bool OpenTransferTool(driver::DriverClient& driver, int limitMs)
{
    if (!driver::DriverClient::Poll(
            [&] {
                return driver.Ask({ "enabled", kTransferToolCommand }).Value() == "1";
            },
            limitMs))
        return false;
    if (!driver.Ask({ "command", kTransferToolCommand }).ok)
        return false;
    return driver.WaitForValue("transfer.tool", "showing", "1", limitMs);
}

// Opens the tool as OpenTransferTool does; true once it also names the emulated Kestrel as connected.
inline bool OpenConnectedTransferTool(driver::DriverClient& driver, int limitMs)
{
    return OpenTransferTool(driver, limitMs)
           && driver.WaitForValue("transfer.labelConnected", "text", ConnectedToEmulatedKestrel(), limitMs);
}

// Waits until the tool shows the sheet with that heading.
inline bool WaitForSheet(driver::DriverClient& driver, const juce::String& heading, int limitMs)
{
    return driver::DriverClient::Poll(
        [&] {
            return driver.Get("transfer.sheet", "showing") == "1" && driver.Get("transfer.sheet", "text") == heading;
        },
        limitMs);
}

// Waits until no sheet shows over the tool.
inline bool WaitForSheetGone(driver::DriverClient& driver, int limitMs)
{
    return driver::DriverClient::Poll(
        [&] { return driver.Get("transfer.sheet", "exists") == "0" || driver.Get("transfer.sheet", "showing") == "0"; },
        limitMs);
}

// Waits until the tool's window has gone.
inline bool WaitForToolClosed(driver::DriverClient& driver, int limitMs)
{
    return driver::DriverClient::Poll(
        [&] { return driver.Get("transfer.tool", "showing") != "1" && !WindowShows(driver, "Pakrun"); }, limitMs);
}
}
