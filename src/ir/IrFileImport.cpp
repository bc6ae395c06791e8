#include "ir/IrFileImport.h"
#include "ir/IrFile.h"

namespace ir
{
bool ImportIrFile(const juce::MemoryBlock& file, IR_IMPORT& record, const CaptureKey& key)
{
    uint32_t count = 0;
    uint8_t flag = 0;
    juce::String name;
    record.Ok = DecipherIrFile(file, record.Samples, &count, &flag, name, key);
    if (!record.Ok)
        return false;
    record.Name = name;
    record.NativeLength = static_cast<int32_t>(std::min<uint32_t>(count, INT32_MAX));
    record.PreProcessed = flag != 0;
    record.FromFile = true;
    record.NumChannels = 1;
    return true;
}
}
