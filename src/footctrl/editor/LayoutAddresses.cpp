/*
 * Maps a parameter id back to its layout and sign-extends reply words; both functions work from
 * their argument alone.
 */
#include "footctrl/editor/LayoutAddresses.h"

namespace footctrl
{
int LayoutOfParameter(int parameterId)
{
    struct Field
    {
        int base;
        int perLayout;
    };
    static constexpr Field kFields[] = { { 0, 12 },    { 108, 12 },   { 216, 12 },   { 324, 72 },
                                         { 972, 12 },  { 1080, 12 },  { 1188, 12 },  { 1296, 72 },
                                         { 1944, 32 }, { 2241, 132 }, { 3429, 132 }, { 4618, 12 } };
    // Parameter 2500 falls in the run 2241 to 3428, so (2500 - 2241) / 132 gives layout 1.
    for (const auto& field : kFields)
        if (parameterId >= field.base && parameterId < field.base + fcparam::kLayoutCount * field.perLayout)
            return (parameterId - field.base) / field.perLayout;
    return -1;
}

int SignedWord(std::int64_t replyValue)
{
    // 0xFFFF becomes -1.
    return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(replyValue & 0xFFFF)));
}
}
