#include "PromptPictures.h"
#include "PictureFindings.h"
#include "appui/FileChooserWindow.h"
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

// The file chooser as the player sees it where the desktop offers none of its own (on a Linux desktop without a
// chooser program): the skin's chooser window of the same mode, title, folder and patterns.
void PromptPictures::ShootChooser(const app::ScriptedUiPrompts::Shown& shown, const juce::String& way)
{
    appui::FileChooserWindow window(shown.mode, shown.title, shown.start, shown.patterns);
    window.Show();
    WaitUntilShown(window, [&window] {
        auto* list = window.Browser().getDisplayComponent();
        return list == nullptr || !list->directoryContentsList.isStillLoading();
    });
    if (m_index.Add("Alerts, questions and file choosers", way,
                    window.createComponentSnapshot(window.getLocalBounds(), true, 1.0f), {},
                    PartFindings(window, window, true, true)))
        ++m_taken;
    window.setVisible(false);
}
}
