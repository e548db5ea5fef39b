// Chooses the users who may add and modify shared categories, besides the managers.
#pragma once

#include "engine/whocat/KVWhoCatRights.h"
#include "whocat/access/UserRightsDialog.h"

class OXWhoCanAddModSharedWhoCatDlg : public UserRightsDialog {
public:
    explicit OXWhoCanAddModSharedWhoCatDlg(QWidget* parent);

private:
    KVGenericRecord& Table() override { return m_rights; }
    bool HasRight(int user) const override { return m_rights.CanAddModifyShared(user); }
    Result SetRights(const WhoCatBitSet& listed, const WhoCatBitSet& holders) override;

    KVWhoCatRights m_rights;
};
