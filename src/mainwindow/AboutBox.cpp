/*
 * Assembles the About dialog as a local content object and runs it modally until the user closes
 * it. ShowAboutBox first copies the skin's look into the content, then makes the closing button
 * and the link from that look, hands both to the content to own, sets the message and lays
 * everything out. The look has to come first, because MakeAboutLink reads its font and colour from
 * the content. Without a loaded skin, each part falls back to plain fonts, colours and sizes.
 */
#include "mainwindow/AboutBox.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "controls/buttons/LUMToggleButton.h"
#include "controls/dialog/GenericDialogContent.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace mainwindow
{
namespace
{
const char* const kProductPage = "https://www.quillon.example/corvane";
constexpr float kButtonFontHeight = 12.0f;
constexpr float kPlainLinkHeight = 15.0f;
const juce::Rectangle<int> kPlainButtonBounds { 0, 0, 96, 28 };
}

std::unique_ptr<LUMToggleButton> MakeAboutCloseButton(const skin::DialogIconSet* icons)
{
    auto button = std::make_unique<LUMToggleButton>();
    button->setComponentID("aboutOkButton");
    // The up picture decides the whole style: without a valid one the button takes the plain size
    // and a drawn background, even if other pictures exist.
    const bool pictured = icons != nullptr && icons->okButtonUp.isValid();
    button->setBounds(pictured ? icons->okButtonUp.getBounds() : kPlainButtonBounds);
    button->imageArea = button->getLocalBounds();
    auto& label = button->items[0];
    label.bounds = button->getLocalBounds();
    label.justification = juce::Justification::centred;
    label.fontHeight = kButtonFontHeight;
    label.text = "OK";
    if (pictured)
    {
        button->offImage = icons->okButtonUp;
        // A skin without a down picture shows the up picture in both states, so the button never
        // loses its image.
        button->onImage = icons->okButtonDown.isValid() ? icons->okButtonDown : icons->okButtonUp;
        label.font = icons->okLabelFont;
        label.useStateColours = true;
        label.normalColour = icons->okLabelColour;
        label.overColour = icons->okLabelColourOver;
        label.pressedColour = icons->okLabelColourDown;
        label.onColour = icons->okLabelColourActive;
    }
    else
    {
        button->drawBackground = true;
        button->backgroundColour = juce::Colour(0xFFE0E0E0);
    }
    return button;
}

std::unique_ptr<AboutUpdateLink> MakeAboutLink(const GenericDialogContent& content, app::Launcher* launcher,
                                               const app::LanguageManager* language)
{
    // Reads fields that the caller must have filled already; an unskinned content gives a plain
    // font 15 high.
    const auto font =
        content.skinned ? content.textFont.withHeight(content.textFontSize) : juce::Font(kPlainLinkHeight);
    AboutLinkTexts texts;
    // The address replaces a "%1" in the translated text, so a translation without that mark shows
    // no address, though a click still opens the page.
    texts.link = app::LanguageText(language, app::kTextAboutUpdateLink).replace("%1", kProductPage);
    texts.noBrowserNote = app::LanguageText(language, app::kTextAboutNoBrowser);
    return std::make_unique<AboutUpdateLink>(
        kProductPage, texts, font, content.skinned ? std::optional(content.textColour) : std::nullopt, launcher);
}

juce::String AboutMessage()
{
    // The .2 precision pads to two digits: 3 becomes 03, while 15 stays 15.
    return juce::String::formatted("Version %d.%0.2d.%0.2d", 1, 15, 3) + "\n\n" + "Copyright "
           + juce::String(juce::Time::getCurrentTime().getYear()) + " Quillon. All rights reserved.";
}

void ShowAboutBox(const skin::LumLookAndFeel* lookAndFeel, app::Launcher* launcher,
                  const app::LanguageManager* language, juce::Component* centreOn)
{
    GenericDialogContent content;
    const skin::DialogIconSet* iconSet = lookAndFeel != nullptr ? &lookAndFeel->GetDialogIconSet() : nullptr;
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

    // The content closes the dialog when the button reports its click.
    auto button = MakeAboutCloseButton(iconSet != nullptr && iconSet->loaded ? iconSet : nullptr);
    button->BindListener(&content);
    content.addAndMakeVisible(*button);
    content.buttonComponent = std::move(button);

    auto link = MakeAboutLink(content, launcher, language);
    // The note and address shown where no browser opens the page take more room than the link.
    link->onGrown = [&content] { content.UpdateLayout(); };
    // Added without being made visible, so a link that hid itself for want of text stays hidden.
    content.addChildComponent(*link);
    content.linkComponent = std::move(link);

    content.message = AboutMessage();
    content.UpdateLayout();
    const auto background = content.skinned ? content.backgroundColour : juce::Colours::lightgrey;
    // Blocks until the dialog closes, which is why the local content, and the references to it
    // held by the button and onGrown, stay valid throughout. The final true lets Escape close the
    // dialog.
    juce::DialogWindow::showModalDialog(juce::String("About ") + "Corvane", &content, centreOn, background, true);
}
}
