// The base of the dialogs that give a right to some users of the database and take it from the others.
#pragma once

#include "engine/values/WhoCatBitSet.h"
#include "os/Result.h"
#include "ui/OXDialog.h"

class KVGenericRecord;
class OXWhoCatListBox;

class UserRightsDialog : public OXDialog {
protected:
    UserRightsDialog(HelpContext context, QWidget* parent, const QString& title, const QString& prompt,
                     const WhoCatBitSet& users);

    /// Reads the subclass's table and marks who has the right. When that fails, the dialog says so and closes.
    void ShowRights();

    virtual KVGenericRecord& Table() = 0;
    virtual bool HasRight(int user) const = 0;
    /// Changes the reserved table; `holders` are those of the listed users who are marked.
    virtual Result SetRights(const WhoCatBitSet& listed, const WhoCatBitSet& holders) = 0;

private:
    bool CanClose() override;
    Result StoreRights();

    OXWhoCatListBox* m_list;
};
