// Fuzzes the reading of ".fclayout" files as the import does it: any bytes either give no document, a refused
// version, or layouts that the checks, the block translation and the printable-text pass take without fault;
// what is read is written and read again to the same number of layouts.
#include "app/GuardedXml.h"
#include "footctrl/files/LayoutImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto root = app::ParseXml(data, size);
    if (root == nullptr)
        return 0;
    footctrl::LayoutFileHeader header;
    device::FcLayoutList layouts;
    if (footctrl::ReadLayoutDocument(*root, header, layouts).failed())
        return 0;
    if (header.version == 1 && layouts.size() != 1)
        __builtin_trap();
    const footctrl::LayoutFileHeader kestrel { 2, 16, 33, 0 };
    if (footctrl::NeedsBlockTranslation(header, kestrel))
        footctrl::TranslateBlocks(layouts, header, kestrel);
    footctrl::CompatibilityQuestion(header, kestrel);
    footctrl::ModeCheckMessage(layouts.size(), true);
    footctrl::CheckLayoutRanges(layouts);
    footctrl::MakeTextsPrintable(layouts);
    for (const auto& layout : layouts)
        for (auto c : layout.name)
            if (c < 0x20 || c > 0x7E)
                __builtin_trap();

    const auto written = footctrl::BuildLayoutDocument(kestrel, layouts);
    const auto again = app::ParseXml(written->toString());
    footctrl::LayoutFileHeader headerAgain;
    device::FcLayoutList layoutsAgain;
    if (again == nullptr || footctrl::ReadLayoutDocument(*again, headerAgain, layoutsAgain).failed()
        || layoutsAgain.size() != layouts.size())
        __builtin_trap();
    return 0;
}
