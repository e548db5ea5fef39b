// The base of the searches that tick some of a fixed set of choices.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "ui/OXDialog.h"

#include <map>

class QCheckBox;

class ChoiceSearchDialog : public OXDialog {
protected:
    ChoiceSearchDialog(HelpContext context, QWidget* parent, const QString& title, ChoiceMask& mask);

    /// The box is named "choice" and its number. One that the subclass disables takes no part.
    QCheckBox* CreateChoice(int number, const QString& label);
    /// Lays out a box for each name, with All and None.
    void AddNamedChoices(const QStringList& names);

    virtual void CmClear();

private:
    bool CanClose() override;
    void CheckAll(bool checked);

    ChoiceMask& m_mask;
    std::map<int, QCheckBox*> m_boxes;
};
