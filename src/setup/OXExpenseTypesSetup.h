// Setup > Expense Types: renames the sixteen expense types.
#pragma once

#include "ui/OXDialog.h"

class OXEdit;
class OXExpenseType;

class OXExpenseTypesSetup : public OXDialog {
    Q_OBJECT

public:
    /// `types` is a reserved working copy.
    OXExpenseTypesSetup(QWidget* parent, OXExpenseType& types);

private:
    bool CanClose() override;

    OXExpenseType& m_types;
    QList<OXEdit*> m_edits;
};
