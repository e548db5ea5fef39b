// Chooses the users who may work as the current user.
#pragma once

#include "engine/whocat/UserRecord.h"
#include "whocat/access/UserRightsDialog.h"

class OXProxyGrantRevokeDlg : public UserRightsDialog {
public:
    explicit OXProxyGrantRevokeDlg(QWidget* parent);

private:
    KVGenericRecord& Table() override { return m_user; }
    bool HasRight(int user) const override { return m_user.GetProxyGrants().HasUser(user); }
    Result SetRights(const WhoCatBitSet& listed, const WhoCatBitSet& holders) override;

    UserRecord m_user;
};
