#include "controls/ParamChangeCode.h"
#include "controls/buttons/LUMToggleButton.h"
#include "controls/dialog/GenericDialogContent.h"
#include "mainwindow/AboutBox.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

namespace
{
class ChangeCounter : public juce::ChangeListener
{
public:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override
    {
        if (auto* binding = dynamic_cast<LUMEffectParam*>(source))
            codes.push_back(binding->GetChangeCode());
    }
    std::vector<uint32_t> codes;
};
}

// The About box closes with the skin's dialog button: a toggle showing the button picture with "OK" in
// 12-point type, which reports its click through its change message.
TEST(AboutBox, CloseButtonIsTheSkinsPictureWithTwelvePointText)
{
    skin::LumLookAndFeel look;
    look.InitializeSkin(&testsupport::EditorSkin());
    const auto& icons = look.GetDialogIconSet();
    ASSERT_TRUE(icons.loaded);
    auto button = mainwindow::MakeAboutCloseButton(&icons);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBounds(), icons.okButtonUp.getBounds());
    EXPECT_EQ(button->items[0].text, "OK");
    EXPECT_FLOAT_EQ(button->items[0].fontHeight, 12.0f);
    EXPECT_EQ(button->items[0].justification, juce::Justification::centred);
    EXPECT_TRUE(button->offImage.isValid());

    const auto image = button->createComponentSnapshot(button->getLocalBounds());
    EXPECT_GT(image.getPixelAt(4, button->getHeight() / 2).getAlpha(), 0) << "the button picture is drawn";

    ChangeCounter counter;
    button->addChangeListener(&counter);
    const auto centre = button->getLocalBounds().getCentre().toFloat();
    const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), centre,
                                 juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, button.get(), button.get(), juce::Time::getCurrentTime(), centre,
                                 juce::Time::getCurrentTime(), 1, false);
    button->mouseDown(click);
    for (int wait = 0; wait < 200 && counter.codes.empty(); ++wait)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_FALSE(counter.codes.empty());
    EXPECT_EQ(counter.codes.back(), static_cast<uint32_t>(ButtonClicked));
    button->removeChangeListener(&counter);

    const auto plain = mainwindow::MakeAboutCloseButton(nullptr);
    EXPECT_EQ(plain->items[0].text, "OK") << "without the skin the button still reads OK";
    EXPECT_TRUE(plain->drawBackground);
}

// The link "For updates please visit ..." is sized to its text in the dialog's message type and colour, and the
// laid-out dialog is wide enough to show it whole below the message.
TEST(AboutBox, TheUpdateLinkIsSizedToItsTextInsideTheDialog)
{
    skin::LumLookAndFeel look;
    look.InitializeSkin(&testsupport::EditorSkin());
    const auto& icons = look.GetDialogIconSet();
    ASSERT_TRUE(icons.loaded);
    GenericDialogContent content;
    content.skinned = true;
    content.textFont = icons.textFont;
    content.textFontSize = icons.textFontSize;
    content.textColour = icons.textColour;
    content.setSize(390, 245);
    auto link = mainwindow::MakeAboutLink(content, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->getButtonText().startsWith("For updates please visit https://"));
    const auto font = icons.textFont.withHeight(icons.textFontSize);
    EXPECT_GE(link->getWidth(), font.getStringWidth(link->getButtonText()));
    EXPECT_GE(link->getHeight(), static_cast<int>(font.getHeight()));
    EXPECT_EQ(link->findColour(juce::HyperlinkButton::textColourId), icons.textColour);

    content.addChildComponent(*link);
    content.linkComponent = std::move(link);
    content.message = mainwindow::AboutMessage();
    content.UpdateLayout();
    const auto bounds = content.linkComponent->getBounds();
    EXPECT_FALSE(bounds.isEmpty());
    EXPECT_TRUE(content.getLocalBounds().contains(bounds)) << bounds.toString() << " in " << content.getWidth();
    EXPECT_GE(bounds.getY(), content.textRect.getBottom()) << "the link lies over the message";
}
