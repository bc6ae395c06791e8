/*
 * Runs the row of channel buttons and keeps the type names of the block's channels. Create makes
 * the buttons and stores the click callback; Update then lights, hides and centres them from the
 * device's current preset. A click only reports its channel through the callback, and the device
 * is told separately by SwitchChannel. Type names are a snapshot that stays until the next
 * ReadTypeNames or ClearTypeNames.
 */
#include "blockeditor/ChannelStrip.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
void ChannelStrip::Create(juce::Component& parent, const EditorSkinRecords& skin,
                          std::function<void(int channel)> clicked)
{
    m_clicked = std::move(clicked);
    m_field = skin.channelField.bounds;
    if (!skin.channelButton.valid)
        return;
    for (int i = 0; i < kButtonCount; ++i)
    {
        auto button = CreatePaintedButton(skin.channelButton);
        if (button == nullptr)
            return;
        // Each button starts one width further right: with the skin's x at 10 and a width of 30,
        // the third stands at 70. Update later moves them sideways but keeps the first button's y.
        button->setTopLeftPosition(button->getX() + i * button->getWidth(), button->getY());
        const auto letter = static_cast<char>('A' + i);
        button->SetParamName(juce::String::charToString(letter));
        button->setButtonText(juce::String::charToString(letter));
        button->setTooltip(juce::String("Channel ") + letter);
        button->setComponentID(juce::String("editor.channel.") + letter);
        button->setWantsKeyboardFocus(false);
        button->BindListener(this);
        parent.addAndMakeVisible(*button);
        m_buttons[static_cast<size_t>(i)] = std::move(button);
    }
}

int ChannelStrip::Update(juce::uint16 effectId, device::NexoDeviceManager* device, bool enabled)
{
    device::BlockStateRecord state;
    // The record must also carry the id asked for; a record of another block counts as unknown.
    const bool known = effectId != 0 && device != nullptr && device->CurrentPreset().GetBlockState(effectId, state)
                       && state.EffectId() == effectId;
    if (!known)
    {
        for (auto& button : m_buttons)
            if (button != nullptr)
            {
                button->setToggleState(false, juce::dontSendNotification);
                button->setVisible(false);
            }
        return -1;
    }
    const auto channel = static_cast<int>(state.Channel());
    // A block reporting more channels than there are buttons, say 8, shows just 6.
    const int count = static_cast<int>(std::min<juce::uint32>(state.ChannelCount(), kButtonCount));
    const auto* first = m_buttons[0].get();
    // Without buttons there is nothing to lay out, yet the caller still gets the channel.
    if (first == nullptr)
        return channel;
    const int width = first->getWidth();
    // Half the row's width is taken off the field's middle. A field at x 100, 200 wide, with four
    // buttons of 30 gives 100 + 100 - 60 = 140, so they stand at 140, 170, 200 and 230.
    int x = static_cast<int>(m_field.getX() + (m_field.getWidth() * 0.5f - static_cast<float>(count * width) * 0.5f));
    for (int i = 0; i < kButtonCount; ++i)
    {
        auto* button = m_buttons[static_cast<size_t>(i)].get();
        button->setToggleState(i == channel, juce::dontSendNotification);
        button->setEnabled(i < count && enabled);
        button->setVisible(i < count);
        button->setTopLeftPosition(x, first->getY());
        x += width;
    }
    return channel;
}

void ChannelStrip::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // The sender is recognised by address, and its position in the array is the channel number.
    for (int i = 0; i < kButtonCount; ++i)
        if (&widget == m_buttons[static_cast<size_t>(i)].get())
        {
            if (m_clicked)
                m_clicked(i);
            return;
        }
}

void ChannelStrip::ReadTypeNames(juce::uint16 effectId, const comm::BlockDumpImage& image,
                                 device::NexoDeviceManager* device, effects::EffectManager* effects)
{
    m_typeNames.clear();
    if (effectId == 0 || effects::IsShuntBlockId(effectId) || effects == nullptr || device == nullptr)
        return;
    const int blockType = effects::EffectIdToBlockType(effectId);
    // These two delays have a fixed type parameter here; other blocks take theirs from the block
    // type table, where a negative number ends the read with no names.
    int typeParam = blockType == kestrel::kBlockTypeMultiDelay  ? 114
                    : blockType == kestrel::kBlockTypePlexDelay ? 90
                                                                : -1;
    if (typeParam < 0)
        if (const auto* info = effects::FindBlockTypeInfo(blockType))
            typeParam = info->typeParam;
    if (typeParam < 0)
        return;
    device::BlockStateRecord state;
    if (!device->CurrentPreset().GetBlockState(effectId, state))
        return;
    const auto channels = static_cast<size_t>(state.ChannelCount());
    // The image holds the channels one after another in equal parts. 480 values in 4 channels make
    // a stride of 120, so parameter 114 of channel 2 is at 2 * 120 + 114 = 354. A stride not above
    // the parameter's number would reach into the next channel, so the loop then reads nothing.
    const auto stride = channels > 0 ? image.values.size() / channels : 0;
    const auto definition = effects->FindParamDef(effectId, static_cast<std::uint32_t>(typeParam));
    for (size_t c = 0; c < channels && stride > static_cast<size_t>(typeParam); ++c)
    {
        juce::String text;
        const auto index = image.values[c * stride + static_cast<size_t>(typeParam)];
        if (definition != nullptr && definition->GetValueText(static_cast<int>(index), text))
            m_typeNames.add(text);
    }
}

void ChannelStrip::ClearTypeNames()
{
    m_typeNames.clear();
    m_typeNames.minimiseStorageOverheads();
}

juce::String ChannelStrip::TypeName(int channel) const
{
    return channel >= 0 && channel < m_typeNames.size() ? m_typeNames[channel].trim() : juce::String();
}

void ChannelStrip::SwitchChannel(int channel, juce::uint16 effectId, device::NexoDeviceManager* device)
{
    // A negative channel, such as the -1 Update returns for an unknown block, is dropped here
    // before the cast to unsigned.
    if (channel < 0 || device == nullptr || effectId == 0 || !device->IsDeviceOnline())
        return;
    device->SetChannel(effectId, static_cast<juce::uint16>(channel));
}
}
