#pragma once
#include "GalleryIndex.h"
#include "gallery/GalleryRig.h"

namespace gallery
{
// While it lives, pictures every message, question and file chooser the editor shows, as the player sees it before
// answering it (the alert of the editor's look, the skin's file chooser window), under the way that opened it; the
// scripted prompts then answer it as before.
class PromptPictures
{
public:
    PromptPictures(WindowRig& rig, GalleryIndex& index);
    ~PromptPictures();

    // The way the next prompts are shown by: "Preset > Clear Preset".
    void SetWay(const juce::String& way) { m_way = way; }
    int Taken() const { return m_taken; }

private:
    void Shoot(const app::ScriptedUiPrompts::Shown& shown);
    void ShootChooser(const app::ScriptedUiPrompts::Shown& shown, const juce::String& way);

    WindowRig& m_rig;
    GalleryIndex& m_index;
    juce::String m_way;
    int m_taken = 0;
};
}
