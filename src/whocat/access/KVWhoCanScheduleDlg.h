// Chooses the users who may put items on the current user's schedule.
#pragma once

#include "engine/whocat/OXScheduleRights.h"
#include "whocat/access/UserRightsDialog.h"

class KVWhoCanScheduleDlg : public UserRightsDialog {
public:
    explicit KVWhoCanScheduleDlg(QWidget* parent);

private:
    KVGenericRecord& Table() override { return m_rights; }
    bool HasRight(int user) const override { return m_rights.Has(user); }
    Result SetRights(const WhoCatBitSet& listed, const WhoCatBitSet& holders) override;

    OXScheduleRights m_rights;
};
