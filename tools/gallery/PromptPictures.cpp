#include "PromptPictures.h"
#include "PictureFindings.h"
#include "appui/PromptAlert.h"

namespace gallery
{
namespace
{
// Lets the dialog come onto the screen and its folder be read (a file chooser lists it on a thread of its own).
void WaitUntilShown(juce::Component& dialog, const std::function<bool()>& ready)
{
    const auto end = juce::Time::getMillisecondCounter() + 5000;
    while ((!dialog.isShowing() || dialog.getPeer() == nullptr || !ready())
           && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
}

int ChooserFlags(app::UiPrompts::ChooserMode mode)
{
    using Browser = juce::FileBrowserComponent;
    switch (mode)
    {
        case app::UiPrompts::ChooserMode::OpenFile: return Browser::openMode | Browser::canSelectFiles;
        case app::UiPrompts::ChooserMode::SaveFile:
            return Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;
        case app::UiPrompts::ChooserMode::ChooseFolder: return Browser::openMode | Browser::canSelectDirectories;
    }
    return Browser::openMode | Browser::canSelectFiles;
}
}

PromptPictures::PromptPictures(WindowRig& rig, GalleryIndex& index) : m_rig(rig), m_index(index)
{
    m_rig.rig.prompts.onShown = [this](const app::ScriptedUiPrompts::Shown& shown) { Shoot(shown); };
}

PromptPictures::~PromptPictures()
{
    m_rig.rig.prompts.onShown = nullptr;
}

void PromptPictures::Shoot(const app::ScriptedUiPrompts::Shown& shown)
{
    const auto way = m_way + " [" + (shown.title.isNotEmpty() ? shown.title : juce::String("untitled")) + "]";
    if (shown.isChooser)
    {
        ShootChooser(shown, way);
        return;
    }
    if (shown.buttons.isEmpty())
        return;
    auto alert = appui::CreatePromptAlert({ shown.icon, shown.title, shown.message, shown.buttons }, m_rig.content,
                                          shown.primary);
    alert->addToDesktop(alert->getLookAndFeel().getAlertBoxWindowFlags());
    alert->setVisible(true);
    WaitUntilShown(*alert, [] { return true; });
    // An alert is answered by its buttons: it has no title bar or close control of its own.
    if (m_index.Add("Alerts, questions and file choosers", way,
                    alert->createComponentSnapshot(alert->getLocalBounds(), true, 1.0f), {},
                    PartFindings(*alert, *alert, false, true)))
        ++m_taken;
}

// The file chooser as JUCE shows it where the desktop offers none of its own, as on the player's Linux desktop
// without a chooser program: its dialog box around a file browser of the same mode, folder and patterns.
void PromptPictures::ShootChooser(const app::ScriptedUiPrompts::Shown& shown, const juce::String& way)
{
    const int flags = ChooserFlags(shown.mode);
    const bool files = (flags & juce::FileBrowserComponent::canSelectFiles) != 0;
    const bool folders = (flags & juce::FileBrowserComponent::canSelectDirectories) != 0;
    juce::WildcardFileFilter filter(files ? (shown.patterns.isEmpty() ? juce::String("*") : shown.patterns)
                                          : juce::String(),
                                    folders ? "*" : juce::String(), {});
    juce::FileBrowserComponent browser(flags, shown.start, &filter, nullptr);
    juce::FileChooserDialogBox box(shown.title, {}, browser,
                                   (flags & juce::FileBrowserComponent::warnAboutOverwriting) != 0,
                                   browser.findColour(juce::AlertWindow::backgroundColourId));
    box.centreWithDefaultSize(nullptr);
    box.setVisible(true);
    WaitUntilShown(box, [&browser] {
        auto* list = browser.getDisplayComponent();
        return list == nullptr || !list->directoryContentsList.isStillLoading();
    });
    if (m_index.Add("Alerts, questions and file choosers", way,
                    box.createComponentSnapshot(box.getLocalBounds(), true, 1.0f), {},
                    PartFindings(box, box, true, true)))
        ++m_taken;
    box.setVisible(false);
}
}
