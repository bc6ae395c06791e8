#pragma once
#include "GalleryIndex.h"
#include "gallery/MenuWays.h"
#include "support/ScreenChecks.h"
#include <set>

namespace gallery
{
// Takes the pictures of a gallery: the main window, each menu of its menu bar, each window a menu item opens and
// each page of every block type, into the index.
class GalleryRun
{
public:
    GalleryRun(WindowRig& rig, GalleryIndex& index) : m_rig(rig), m_index(index) {}

    void MainWindow();
    void Menus();
    void CommandWindows();
    void BlockPages(const std::vector<int>& blockTypes);

private:
    static constexpr int kAboutCommand = 2301;
    static constexpr int kPreferencesCommand = 1400;

    void PreferencesPages(const juce::String& way);
    void ShootOtherPages(const std::set<juce::Component*>& before, const juce::String& way);
    // Pictures of the windows shown now that were not shown before; the number taken.
    int ShootNewWindows(const std::set<juce::Component*>& before, const juce::String& section, const juce::String& way,
                        const juce::StringArray& notes, bool isWindow = true);
    void CloseNewWindows(const std::set<juce::Component*>& before);
    juce::StringArray PromptsSince(size_t first) const;
    void Settle();

    WindowRig& m_rig;
    GalleryIndex& m_index;
};
}
