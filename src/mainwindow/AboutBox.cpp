#include "mainwindow/AboutBox.h"
#include "app/Launcher.h"
#include "controls/dialog/GenericDialogContent.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace mainwindow
{
namespace
{
const char* const kProductPage = "https://www.quillon.example/corvane";
}

juce::String AboutMessage()
{
    return juce::String::formatted("Version %d.%0.2d.%0.2d", 1, 15, 3) + "\n\n" + "Copyright "
           + juce::String(juce::Time::getCurrentTime().getYear()) + " Quillon. All rights reserved.";
}

void ShowAboutBox(const skin::LumLookAndFeel* lookAndFeel, juce::Component* centreOn)
{
    GenericDialogContent content;
    if (lookAndFeel != nullptr)
    {
        const auto& icons = lookAndFeel->GetDialogIconSet();
        content.skinned = icons.loaded;
        content.showLogo = icons.logo.isValid();
        content.logoImage = icons.logo;
        content.logoBounds = icons.logoBounds;
        content.textFont = icons.textFont;
        content.textFontSize = icons.textFontSize;
        content.textColour = icons.textColour;
        content.backgroundColour = icons.backgroundColour;
        content.yOffsetImage = icons.imageYOffset;
    }
    content.setSize(390, 245);

    auto button = std::make_unique<juce::TextButton>("OK");
    button->onClick = [&content] {
        if (auto* dialog = content.findParentComponentOfClass<juce::DialogWindow>())
            dialog->exitModalState(0);
    };
    content.addAndMakeVisible(*button);
    content.buttonComponent = std::move(button);

    const juce::String linkText = juce::String("For updates please visit ") + kProductPage;
    // The page opens through the launcher, never through the shell.
    auto link = std::make_unique<juce::HyperlinkButton>(linkText, juce::URL());
    link->onClick = [] { app::Launcher::System().OpenUrl(kProductPage); };
    link->setVisible(linkText.isNotEmpty());
    content.addChildComponent(*link);
    content.linkComponent = std::move(link);

    content.message = AboutMessage();
    content.UpdateLayout();
    juce::DialogWindow::showModalDialog(juce::String("About ") + "Corvane", &content, centreOn,
                                        juce::Colours::lightgrey, true);
}
}
