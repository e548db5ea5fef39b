// Setup of assignees and of categories: adding, changing and deleting them, and the user's defaults.
#pragma once

#include "whocat/items/WhocatDialog.h"

class WhocatSetupDialog : public WhocatDialog {
public:
    WhocatSetupDialog(QWidget* parent, WhoCatFamily family);

private:
    void CreateItemButtons();
    void CreateDefaultButtons();
    void UpdateButtons() override;

    void CmModifyItem();
    void CmDeleteItem();
    void CmUseNameService();
    void ShowDefaultAssignment();
    void SetDefaultAssignment();
    void ShowDefaultSearch();
    void SetDefaultSearch();

    /// Those that work on the caret's item, and those that store the marked ones.
    std::vector<QPushButton*> m_itemButtons;
    std::vector<QPushButton*> m_setButtons;
};

/// Runs the dialog, and brings the views up to date with what was changed in it.
void RunWhoCatSetup(QWidget* parent, WhoCatFamily family);
