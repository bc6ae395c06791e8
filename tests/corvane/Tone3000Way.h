#pragma once
#include "DrivenEditor.h"
#include "app/FileSecretStore.h"
#include "support/TempFolder.h"
#include "support/t3k/StandInServer.h"
#include <cstdlib>

// The TONE3000 browser as the editor runs reach it: the set-up that signs it in against the stand-in service, the
// searches the stand-in was asked, and the desktop's opener the browser hands addresses to.
namespace tone3000run
{
// Tokens of an earlier sign-in, valid for a day, where the editor keeps them without a session bus: in files
// under its settings folder.
inline bool StoreSignIn(app::FileSecretStore& secrets)
{
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    return secrets.Save("Quillon/TONE3000", "oauth-tokens",
                        "{\"access_token\":\"access-0\",\"refresh_token\":\"refresh-0\",\"expires_at\":"
                            + juce::String(juce::Time::currentTimeMillis() + 24 * 3600000LL) + "}");
}

// Where the editor keeps its secrets without a session bus: in files beside its settings file.
inline juce::File SecretsFolder(const juce::File& settingsFile)
{
    return settingsFile.getParentDirectory().getChildFile("secrets");
}

// The editor's settings that point the browser at the stand-in.
inline juce::StringPairArray ServiceSettings(t3ktest::StandInServer& server)
{
    juce::StringPairArray seed;
    seed.set("TONE3000_API_BASE", server.baseUrl());
    seed.set("TONE3000_CLIENT_ID", t3ktest::StandInServer::clientId);
    return seed;
}

// Starts the editor signed in at the stand-in, as an earlier session left it, and waits until it has ended its
// start-up work with the device; false (the run failed) when a step did not happen.
inline bool StartSignedIn(editortest::DrivenRun& run, t3ktest::StandInServer& server)
{
    app::FileSecretStore secrets(SecretsFolder(run.SettingsFile()));
    if (!StoreSignIn(secrets))
    {
        ADD_FAILURE() << "the sign-in could not be stored";
        return false;
    }
    if (!run.StartDriven(ServiceSettings(server)))
        return false;
    if (!run.WaitForStartUpDone())
    {
        ADD_FAILURE() << "the editor never ended its start-up\n" << run.EditorLog();
        return false;
    }
    return true;
}

// The stand-in's tone searches, in the order asked.
inline std::vector<juce::String> Searches(t3ktest::StandInServer& server)
{
    std::vector<juce::String> found;
    for (const auto& request : server.requests())
        if (request.path == "/api/v1/tones/search")
            found.push_back(request.target);
    return found;
}

inline juce::String SearchesText(t3ktest::StandInServer& server)
{
    juce::String text;
    for (const auto& target : Searches(server))
        text << target << "\n";
    return text;
}

// Stands in for the desktop's opener on the editor's PATH: every address the editor hands to xdg-open is
// written to a file, one a line, and opens nothing.
class RecordingOpener
{
public:
    RecordingOpener()
    {
        auto script = m_folder.getChildFile("xdg-open");
        m_folder.createDirectory();
        // Unix line ends: a carriage return would end up in the interpreter's name.
        script.replaceWithText("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Log().getFullPathName() + "'\n", false, false,
                               "\n");
        script.setExecutePermission(true);
        const char* path = std::getenv("PATH");
        m_path = path != nullptr ? path : "";
        setenv("PATH", (m_folder.getFullPathName() + ":" + juce::String(m_path)).toRawUTF8(), 1);
    }
    ~RecordingOpener()
    {
        setenv("PATH", m_path.c_str(), 1);
        m_folder.deleteRecursively();
    }

    juce::StringArray Opened() const { return juce::StringArray::fromLines(Log().loadFileAsString().trimEnd()); }

private:
    juce::File Log() const { return m_folder.getChildFile("opened.txt"); }

    // The run's own folder: a run beside it never shares or deletes it.
    testsupport::TempFolder m_scratch;
    juce::File m_folder = m_scratch.child("opener");
    std::string m_path;
};
}
