// Fuzzes the ".nam" reader: any text must give a read model or a refusal with a reset record.
#include "app/Utf8Text.h"
#include "nam/NamFileReader.h"
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = app::TextFromUtf8(data, size);
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 code = 7;
    const bool ok = LUM_NAM::ReadNamA2Model(text, *model, &code);
    if (ok != (code == 0) || code > 2 || (ok && model->valid != 1))
        __builtin_trap();
    return 0;
}
