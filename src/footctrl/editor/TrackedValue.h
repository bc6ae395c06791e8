#pragma once
#include "effects/MirroredValue.h"

namespace footctrl
{
// One device value the foot-controller editors keep current: the polled record every panel shares.
using TrackedValue = effects::MirroredValue;

// The ten cached values of one function (tap or hold) of the switch being edited.
struct FunctionValueSet
{
    static constexpr int kValueCount = 6;

    TrackedValue category;
    TrackedValue function;
    TrackedValue display;
    TrackedValue custom; // the custom label, its text in text
    TrackedValue values[kValueCount];

    void Clear() { *this = FunctionValueSet(); }
};

// The device's default ring colours of switch categories 1-7, 10, 11, 12 and 13 (Global parameters).
struct CategoryRingColours
{
    static constexpr int kCount = 11;
    static constexpr int kParameters[kCount] = { 6105, 6106, 6107, 6108, 6109, 6110, 6111, 7502, 14645, 14646, 14647 };

    TrackedValue colours[kCount];
};
}
