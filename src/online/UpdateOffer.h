#pragma once
#include "online/VersionTriple.h"

namespace online
{
// One software offer as read from an update feed.
struct UpdateOffer
{
    juce::uint32 major = 0;
    juce::uint32 minor = 0;
    juce::uint32 revision = 0;
    // The device firmware the offered version needs.
    juce::uint32 fwMajor = 0;
    juce::uint32 fwMinor = 0;
    juce::uint32 fwRevision = 0;
    // The offered version is the application's last.
    bool eol = false;
    // The installer is stored wrapped.
    bool encrypted = false;
    // False: the offer must be installed by hand.
    bool compatibility = false;
    juce::String url;
    juce::String releaseNotes;
    juce::String eolNotes;
    juce::String extension;

    VersionTriple Version() const { return { major, minor, revision }; }
    VersionTriple Firmware() const { return { fwMajor, fwMinor, fwRevision }; }
};

// The fixed texts that stand for notes that are missing or came back as a web page.
constexpr const char* kNoReleaseNotes = "No release notes available.";
constexpr const char* kNoNotes = "No notes available.";
}
