#include "ircapture/CipherKeyAdvice.h"
#include "ir/CaptureCipher.h"

namespace ircapture
{
juce::String MissingCipherKeyAdvice(const juce::File& settingsFile)
{
    const auto where = settingsFile != juce::File()
                           ? "the settings file\n" + settingsFile.getFullPathName() + "\n"
                           : juce::String("the file Corvane.settings in the editor's settings folder (Preferences, "
                                          "Workspace, Global Settings, Show opens it) ");
    return juce::String("Corvane cannot read the Kestrel's capture results: the key the Kestrel uses to encipher "
                        "them is not set on this computer.\n\n")
           + "To set it, quit Corvane, open " + where + "in a text editor and write the key (32 hex digits) "
           + "between the empty quotes of the line\n<VALUE name=\"" + ir::kCipherKeySetting
           + "\" val=\"\"/>\nThen start Corvane again and press Test once more.";
}
}
