#pragma once
#include "t3kview/ToneList.h"

namespace t3kview
{
// The your-tones tab: three chips choose the favourite, created or downloaded tones, a summary line beside them
// counts what is shown, and one list holds the tones.
class YourTonesPage : public juce::Component
{
public:
    YourTonesPage();

    // Another chip was chosen.
    std::function<void()> onFilterChanged;
    juce::String summary;

    // 0 favourites, 1 created, 2 downloaded.
    int GetKind() const { return m_kind; }
    // Chooses a chip as a click does: a new choice calls onFilterChanged.
    void ChooseKind(int kind);
    juce::TextButton& GetChip(int kind) { return *m_chips[(size_t) kind]; }
    ToneList& List() { return m_list; }
    // Places the chips and the list and sets the page's height.
    void Layout();

    void paint(juce::Graphics& g) override;

    static constexpr int kListTop = 56;

private:
    std::vector<std::unique_ptr<juce::TextButton>> m_chips;
    ToneList m_list;
    int m_kind = 0;
};
}
