#pragma once
#include "manager/ManagerSession.h"
#include "manager/ManagerSkinValues.h"

namespace manager
{
// FC Banks: the presets list grouped by foot-controller bank, with the bank size in the settings. The entries are
// striped by bank, or the list outlines each bank when the skin gives the outline colour, and the columns hold
// whole banks. Message thread only.
class ManagerBankView
{
public:
    ManagerBankView(ManagerSession& session, const ManagerSkinValues& skinValues);

    // The bank view on (with a bank size in the settings) or off.
    void UpdateItemMarks(bool bankView);
    // The bank size the list is grouped by; 0 while the bank view is off.
    int GetFcBankSize() const { return m_fcBankSize; }

private:
    ManagerSession& m_session;
    const ManagerSkinValues& m_skinValues;
    int m_fcBankSize = 0;
};
}
