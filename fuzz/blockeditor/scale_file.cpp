// Fuzzes the global-scale file reader: any bytes read through the guarded XML parse give an error or
// values; a document written from the values reads back with as many.
#include "app/GuardedXml.h"
#include "blockeditor/globalscale/ScaleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto root = app::ParseXml(data, size);
    juce::StringArray values;
    const auto error = blockeditor::globalscale::ReadScaleDocument(root.get(), values);
    if (error != blockeditor::globalscale::ScaleReadError::None && !values.isEmpty())
        __builtin_trap();
    if (error != blockeditor::globalscale::ScaleReadError::None)
        return 0;
    for (const auto& value : values)
        (void) blockeditor::globalscale::LeadingInteger(value);
    const auto text = blockeditor::globalscale::WriteScaleDocument(values, { 16, 33, 1 });
    const auto again = app::ParseXml(text);
    juce::StringArray reread;
    if (again == nullptr
        || blockeditor::globalscale::ReadScaleDocument(again.get(), reread)
               != blockeditor::globalscale::ScaleReadError::None)
        __builtin_trap();
    if (reread.size() != values.size())
        __builtin_trap();
    return 0;
}
