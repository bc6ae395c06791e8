#pragma once
#include "transfer/pkMultiFirmwarePanel.h"

namespace transfer
{
// The Kestrel's firmware package panel: before a firmware file that moves a Mark I from below firmware 33 to 33 or
// later (which turns User Cab Bank 2 into NAM storage and erases its IRs) it asks the owner; Cancel closes the
// panels and sends nothing.
class KestrelMultiFirmwarePanel : public pkMultiFirmwarePanel
{
public:
    using pkMultiFirmwarePanel::pkMultiFirmwarePanel;
    void BeginFile(FileRow* row, int index) override;
};

extern const char* const kCabBankConsentTitle;
extern const char* const kCabBankConsentText;
}
