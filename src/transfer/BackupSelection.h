#pragma once
#include <juce_core/juce_core.h>
#include <array>

namespace transfer
{
// What the player chose to back up: either any set of the whole areas (Everything mode) or exactly one single
// item. Numbers are -1 when not given.
struct BACKUP_SELECTION
{
    std::array<bool, 8> presetBank {};
    bool editBuffer = false;
    bool system = false;
    bool userCabBank1 = false;
    bool userCabBank2 = false;
    bool userCabBankFR = false;
    bool namBank = false;
    bool singlePreset = false;
    int presetNumber = -1;
    bool singleUserCab = false;
    // The cab bank's id (2 and 3 for the standard banks, 6 for the Lumen bank) x 1024 + the 1-based slot.
    int userCabNumber = -1;
    bool singleNam = false;
    int namNumber = -1;
};

// One request of a backup script and what the window does with its replies.
struct BackupRequestInfo
{
    // Prefix of a file named after its content (single items).
    juce::String prefix;
    // Name of the file the replies go to, ".syx" included; empty when the file is named after its content.
    juce::String fileName;
    juce::String progressText;
    // -1 when the step has no progress of its own.
    double progress = -1.0;
    // This request is the last one of its file.
    bool stepDone = false;
};
}
