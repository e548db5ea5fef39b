// The Rights dialog: who besides its owner may view, modify and delete an entry.
#pragma once

#include "entry/dates/EditMode.h"
#include "entry/questions/OXMultQuestion.h"
#include "entry/rights/RightsChoice.h"
#include "ui/OXDialog.h"

class OXEntry;
class QCheckBox;
class QListWidget;

/// It is read-only for all but the owner. OK stores the rights and marks them as changed; for a multiple modify also
/// the users to take away (in the reference copy), the entry's ModifyOptions and the DeleteRight mark.
class OXRightsDialog : public OXDialog {
public:
    OXRightsDialog(OXEntry& entry, EditMode mode, QWidget* parent);

private:
    bool CanClose() override;
    QListWidget* CreateList(const QString& name, RightsSide side);
    void SetUpDeleteBox();
    void Choose(RightsSide side, std::optional<Sharing> sharing);
    void Share(RightsSide side);
    void ShowStates();

    OXEntry& m_entry;
    EditMode m_mode;
    RightsChoice m_choice;
    MultipleChoice m_lastChoice = MultipleChoice::SelectMore;
    QListWidget* m_viewList;
    QListWidget* m_modifyList;
    QCheckBox* m_mayDelete;
};
