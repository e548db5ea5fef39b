// The Rights dialog: who besides its owner may view, modify and delete an entry.
#pragma once

#include "entry/dates/EditMode.h"
#include "entry/questions/OXMultQuestion.h"
#include "entry/rights/RightsChoice.h"
#include "ui/OXDialog.h"

#include <map>

class OXEntry;
class QCheckBox;
class QListWidget;
enum class AssignmentField;

/// It is read-only for all but the owner. OK stores the rights and marks them as changed; for a multiple modify also
/// the users to take away (in the reference copy), the entry's ModifyOptions and the DeleteRight mark.
class OXRightsDialog : public OXDialog {
public:
    using LastChoices = std::map<AssignmentField, MultipleChoice>;

    /// A multiple modify proposes for each side the answer that was last given to its question in `lastChoices`, and
    /// keeps the new answers there.
    OXRightsDialog(OXEntry& entry, EditMode mode, QWidget* parent, LastChoices* lastChoices = nullptr);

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
    LastChoices m_ownChoices;
    LastChoices& m_lastChoices;
    QListWidget* m_viewList;
    QListWidget* m_modifyList;
    QCheckBox* m_mayDelete;
};
