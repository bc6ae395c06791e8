/*
 * Shows the leveling panel in a desktop window of its own, filling it on the way in and emptying
 * it on the way out. Toggle chooses between Show and closeButtonPressed by visibility, and Escape
 * or the command key with L closes along the same path, so the window's place is stored either
 * way. Keys that name a scene become commands performed on the command target from the links.
 */
#include "panels/leveling/PresetLevelingWindow.h"
#include "app/AppCommandIds.h"
#include "app/NexoGlobalConfiguration.h"
#include "skin/lookandfeel/SkinTitleBar.h"
#include "panels/leveling/SceneKeys.h"

namespace panels::leveling
{
namespace
{
constexpr int kFirstSceneCommand = app::cmd::kChooseScene1;
}

PresetLevelingWindow::PresetLevelingWindow(const juce::String& programName, const LevelingLinks& links)
    : juce::DocumentWindow("Preset Leveling - " + programName, juce::Colours::black, juce::DocumentWindow::closeButton,
                           false),
      m_settings(links.settings), m_commandTarget(links.commandTarget), m_panel(links)
{
    // The holder takes the panel's size first, because setContentNonOwned fits the window to it.
    m_holder.setSize(m_panel.getWidth(), m_panel.getHeight());
    m_panel.setVisible(false);
    m_holder.addChildComponent(m_panel);
    setResizable(false, false);
    skin::UseSkinTitleBar(*this);
    setContentNonOwned(&m_holder, true);
    if (m_settings != nullptr && m_settings->m_levelingWindowState.isNotEmpty())
        restoreWindowStateFromString(m_settings->m_levelingWindowState);
    // A restored state can carry another size, so the content goes back to the panel's size.
    setContentComponentSize(m_holder.getWidth(), m_holder.getHeight());
}

PresetLevelingWindow::~PresetLevelingWindow()
{
    // The base class outlives m_holder during destruction, so it lets go of the content while the
    // holder still exists.
    clearContentComponent();
}

void PresetLevelingWindow::Toggle(juce::uint8 deviceModel)
{
    if (isVisible())
        closeButtonPressed();
    else
        Show(deviceModel);
}

void PresetLevelingWindow::Show(juce::uint8 deviceModel)
{
    m_panel.Fill(deviceModel);
    m_holder.setSize(m_panel.getWidth(), m_panel.getHeight());
    setContentComponentSize(m_holder.getWidth(), m_holder.getHeight());
    // The window goes on the desktop the first time it shows, not when the editor builds it.
    if (!isOnDesktop())
        addToDesktop();
    if (m_settings == nullptr || m_settings->m_levelingWindowState.isEmpty())
        centreWithSize(getWidth(), getHeight());
    setVisible(true);
    toFront(true);
    // The window takes the keyboard once it is on the screen, so its keys work at once.
    juce::MessageManager::callAsync([window = juce::Component::SafePointer<PresetLevelingWindow>(this)] {
        if (window != nullptr && window->isVisible())
            window->toFront(true);
    });
}

void PresetLevelingWindow::closeButtonPressed()
{
    if (m_settings != nullptr)
        m_settings->m_levelingWindowState = getWindowStateAsString();
    m_panel.setWantsKeyboardFocus(false);
    m_panel.setVisible(false);
    m_panel.Empty();
    setVisible(false);
}

bool PresetLevelingWindow::keyPressed(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::escapeKey || (mods.isCommandDown() && key.getKeyCode() == 'L'))
    {
        closeButtonPressed();
        return true;
    }
    const int scene = SceneOfKey(key);
    if (scene < 0)
        return false;
    if (m_commandTarget != nullptr)
    {
        // Relies on the scene commands having consecutive ids: Command-3 gives scene 2 and so
        // kChooseScene1 + 2.
        juce::ApplicationCommandTarget::InvocationInfo info(kFirstSceneCommand + scene);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
        m_commandTarget->perform(info);
    }
    // The key counts as used even without a command target.
    return true;
}
}
