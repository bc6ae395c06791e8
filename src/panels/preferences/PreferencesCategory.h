#pragma once
#include "skin/LUMResizableComponent.h"

namespace panels::preferences
{
class PreferencesDialog;

// One page of the preferences dialog: built from its own skin section, it shows settings and writes them.
class PreferencesCategory : public juce::Component, public skin::LUMResizableComponent
{
public:
    PreferencesCategory(const juce::String& name, PreferencesDialog* owner) : m_owner(owner), m_categoryName(name) {}

    // Shows the settings as they are now.
    virtual void UpdateControls() = 0;
    // Enables or disables the page's interactive widgets.
    virtual void EnableControls(bool enabled) = 0;

    // The name the skin section gives, shown in the dialog's category list.
    const juce::String& GetCategoryName() const { return m_categoryName; }

protected:
    PreferencesDialog* m_owner;

private:
    juce::String m_categoryName;
};
}
