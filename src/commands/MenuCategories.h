/*
 * Gives the menu tables one shared spelling for each category; the constants are pointers with
 * internal linkage, so each including source has its own, and categories should be compared by
 * text, not by address.
 */
#pragma once

// The category names under which the menu tables file their commands.
namespace commands
{
constexpr const char* kPreset = "Preset";
constexpr const char* kBlock = "Block";
constexpr const char* kTools = "Tools";
constexpr const char* kSettings = "Settings";
constexpr const char* kHelp = "Help";
constexpr const char* kScene = "Scene";
constexpr const char* kChannel = "Channel";
constexpr const char* kLibrary = "Blocks Library";
constexpr const char* kSnapshots = "Snapshots";
constexpr const char* kBrowser = "Browser";
constexpr const char* kPerform = "Perform";
constexpr const char* kSong = "Song";
constexpr const char* kSection = "Section";
constexpr const char* kSetlist = "Setlist";
constexpr const char* kManage = "Tulvar-Manage";
}
