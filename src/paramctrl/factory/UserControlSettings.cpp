/*
 * Brings a control that already exists into line with the user's preferences. The control's
 * dynamic type decides whether drag mode and arc opacity apply, while the wheel flags are set on
 * every control.
 */
#include "paramctrl/factory/UserControlSettings.h"
#include "app/NexoGlobalConfiguration.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"

namespace paramctrl
{
float ArcOpacityOfContrast(int contrast)
{
    return contrast == 1 ? 0.5f : (contrast == 2 ? 0.75f : 1.0f);
}

float ContrastOpacity(const app::GlobalConfiguration* settings)
{
    // The cast also gives null for null settings, so both that case and another configuration type
    // end at full opacity.
    const auto* kestrel = dynamic_cast<const app::NexoGlobalConfiguration*>(settings);
    return kestrel != nullptr ? ArcOpacityOfContrast(kestrel->m_knobContrast) : 1.0f;
}

void ApplyUserControlSettings(LUMEffectParam& control, const app::GlobalConfiguration* settings)
{
    if (settings == nullptr)
        return;
    if (auto* knob = dynamic_cast<KvRotaryKnob*>(&control))
    {
        knob->dragMode = settings->m_knobTracking == 2 ? LUMRotaryKnob::CircularDrag : LUMRotaryKnob::LinearDrag;
        const auto opacity = ContrastOpacity(settings);
        if (opacity != knob->GetArcOpacity())
            knob->SetArcOpacity(opacity);
    }
    else if (auto* meter = dynamic_cast<KvMeterCtrl*>(&control))
        meter->Configure(ContrastOpacity(settings));
    // A setting of 2 gives enabled and reversed, 3 gives disabled and not reversed, and other
    // values give enabled and not reversed.
    const auto wheelEnabled = static_cast<uint8_t>(settings->m_mouseScrolling != 3 ? 1 : 0);
    const auto wheelReversed = static_cast<uint8_t>(settings->m_mouseScrolling == 2 ? 1 : 0);
    // Both flags are stored before the single notification, so the control reacts to the complete
    // new state, and not at all when nothing changed.
    if (control.stepping.wheelEnabled != wheelEnabled || control.stepping.wheelReversed != wheelReversed)
    {
        control.stepping.wheelEnabled = wheelEnabled;
        control.stepping.wheelReversed = wheelReversed;
        control.OnWheelOptionsChanged();
    }
}
}
