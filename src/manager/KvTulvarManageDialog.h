#pragma once
#include "manager/TulvarManageDialog.h"

namespace manager
{
// The manager window of the Kestrel: its jobs run on the Kestrel's worker, which has the amp soft reset.
class KvTulvarManageDialog : public TulvarManageDialog
{
public:
    using TulvarManageDialog::TulvarManageDialog;

protected:
    std::unique_ptr<managerjobs::TulvarManageThread> CreateManageThread() const override;
};
}
