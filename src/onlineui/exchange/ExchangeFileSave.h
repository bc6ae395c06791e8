#pragma once
#include "online/exchange/TulvarChangeItem.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
class GlobalConfiguration;
class UiPrompts;
}

namespace onlineui::exchange
{
// Saves a downloaded preset or cab where the player chooses, as a .syx file: the chooser starts in the last
// folder saved to (the documents folder at first), a name that gains ".syx" is asked about again before it
// replaces a file, and the file is written whole or not at all. A failure says what could not be written.
class ExchangeFileSave
{
public:
    // settings (may be null) holds the folder saves start in; the prompts (never null when saving) show over owner.
    ExchangeFileSave(app::UiPrompts* prompts, app::GlobalConfiguration* settings, juce::Component& owner)
        : m_prompts(prompts), m_settings(settings), m_owner(owner)
    {
    }

    // siteName is the file's name on the exchange site.
    void Save(const juce::MemoryBlock& data, online::exchange::ItemKind kind, const juce::String& siteName);

private:
    app::UiPrompts* m_prompts;
    app::GlobalConfiguration* m_settings;
    juce::Component& m_owner;
};
}
